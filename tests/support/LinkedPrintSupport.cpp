// Test programs link the print module rather than look for it next to themselves, and hand it to
// the program's code before any test runs.
#include "gui/printing/PrintModule.h"

namespace {

const bool kPrintSupportLinked = (zel::UsePrintSupport(zel_print_support()), true);

} // namespace
