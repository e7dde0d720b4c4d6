/*
 * Writes a JSON value in compact form, followed by a newline.
 */
#include "cli/Json.h"

#include <iostream>

namespace zel::cli {

void PrintJson(const Json& value) {
    std::cout << value.dump() << "\n";
}

} // namespace zel::cli
