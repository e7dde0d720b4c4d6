/*
 * Runs byte strings through TextAsUtf8 and expects valid UTF-8 back unchanged and malformed text
 * converted byte by byte from Latin-1.
 */
#include "core/common/Utf8.h"

#include <gtest/gtest.h>

using namespace zel;

TEST(Utf8, ValidTextStaysOtherBytesAreLatin1) {
    struct Case {
        std::string bytes;
        std::string utf8;
    };
    // A converted byte from 0x80 to 0xBF gets 0xC2 in front; one from 0xC0 up becomes 0xC3 and the
    // byte less 0x40, so 0xEB gives C3 AB.
    const Case cases[] = {
        {"plain", "plain"},
        {"Zo\xC3\xAB", "Zo\xC3\xAB"},                             // already UTF-8
        {"Zo\xEB", "Zo\xC3\xAB"},                                 // Latin-1 e with diaeresis
        {"\xF0\x9F\x8D\x8E", "\xF0\x9F\x8D\x8E"},                 // four-byte form
        {"\xC3", "\xC3\x83"},                                     // cut short
        {"\xC0\xAF", "\xC3\x80\xC2\xAF"},                         // overlong slash
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80"},             // surrogate
        {"\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xC2\x80\xC2\x80"}, // past U+10FFFF
        {"\xFF\xFE", "\xC3\xBF\xC3\xBE"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextAsUtf8(c.bytes), c.utf8) << c.bytes;
        EXPECT_TRUE(IsValidUtf8(TextAsUtf8(c.bytes)));
    }
}
