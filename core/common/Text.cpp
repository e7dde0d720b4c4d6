/*
 * Turns raw bytes into UTF-8 one piece at a time: a well-formed sequence is copied, and a byte
 * that starts none is converted as a Latin-1 character, so one text may mix both encodings.
 */
#include "core/common/Text.h"

namespace zel {

namespace {

// The length of the well-formed UTF-8 sequence at the start of s, 0 when there is none
// (no overlong forms, no surrogates, nothing above U+10FFFF).
std::size_t Utf8SequenceLength(std::string_view s) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const auto continuation = [&](std::size_t i) { return i < s.size() && (byte(i) & 0xC0) == 0x80; };
    // Reads s[0] unchecked, so s must not be empty; the loop in TextFromFileBytes sees to that.
    const unsigned char b = byte(0);
    if (b < 0x80)
        return 1;
    if (b >= 0xC2 && b <= 0xDF)
        return continuation(1) ? 2 : 0;
    if (b >= 0xE0 && b <= 0xEF) {
        if (!continuation(1) || !continuation(2))
            return 0;
        // After E0 a second byte below A0 is an overlong form; after ED one from A0 up is a
        // surrogate.
        if ((b == 0xE0 && byte(1) < 0xA0) || (b == 0xED && byte(1) >= 0xA0))
            return 0;
        return 3;
    }
    if (b >= 0xF0 && b <= 0xF4) {
        if (!continuation(1) || !continuation(2) || !continuation(3))
            return 0;
        if ((b == 0xF0 && byte(1) < 0x90) || (b == 0xF4 && byte(1) >= 0x90))
            return 0;
        return 4;
    }
    return 0;
}

} // namespace

std::string TextFromFileBytes(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    while (!bytes.empty()) {
        if (const std::size_t n = Utf8SequenceLength(bytes); n > 0) {
            out.append(bytes.substr(0, n));
            bytes.remove_prefix(n);
            continue;
        }
        const auto latin1 = static_cast<unsigned char>(bytes.front());
        // Bytes below 0x80 never get here, so two bytes suffice: 0xE9 becomes C3 A9.
        out += static_cast<char>(0xC0 | (latin1 >> 6));
        out += static_cast<char>(0x80 | (latin1 & 0x3F));
        bytes.remove_prefix(1);
    }
    return out;
}

} // namespace zel
