#pragma once
// The one rule for text bytes read from the program's files: text that is valid UTF-8 is taken as
// it is, any other byte string is Latin-1, as the files of older versions are.
#include <string>
#include <string_view>

namespace zel {

bool IsValidUtf8(std::string_view bytes);

// The text as UTF-8: itself when valid, else each byte as the Latin-1 character of that code.
std::string TextAsUtf8(std::string_view bytes);

// The characters of a UTF-8 text as a person counts them: every byte that does not continue a
// sequence starts one, so "é" is one character and a stray byte of another encoding one too.
inline std::size_t CharacterCount(std::string_view utf8) {
    std::size_t n = 0;
    for (unsigned char c : utf8)
        n += (c & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

} // namespace zel
