#pragma once
// zel-cli's JSON: the core's (core/exports/Json.h), printed one value to a line.
#include "core/exports/Json.h"

namespace zel::cli {

// Writes the value on one line to standard output.
void PrintJson(const Json& value);

} // namespace zel::cli
