#pragma once
// The one rule for text bytes read from the program's files: text that is valid UTF-8 is taken as
// it is, any other byte string is Latin-1, as the files of older versions are.
#include <string>
#include <string_view>

namespace zel {

bool IsValidUtf8(std::string_view bytes);

// The text as UTF-8: itself when valid, else each byte as the Latin-1 character of that code.
std::string TextAsUtf8(std::string_view bytes);

} // namespace zel
