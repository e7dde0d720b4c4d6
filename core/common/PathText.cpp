/*
 * Carries file names between raw bytes and UTF-16 without loss, and makes paths absolute.
 * PathBytesToText decodes one UTF-8 sequence at a time through Utf8Sequence and escapes a byte
 * that begins none; PathTextToBytes undoes both steps with AppendUtf8. The round trip holds
 * because Utf8Sequence rejects encoded surrogates, so an escape unit can never come from valid
 * input. AbsolutePath works on the text alone, whereas CanonicalPath asks the file system.
 */
#include "core/common/PathText.h"

#include <cstdlib>
#include <memory>
#include <vector>

#include <unistd.h>

namespace zel {

namespace {

// A byte that is not part of valid UTF-8 is added to this base, so 0xE9 becomes U+DCE9. Bytes
// below 0x80 are always valid by themselves, which leaves U+DC80 to U+DCFF as the range in use.
constexpr char16_t kEscapeBase = 0xDC00;

// The length of the valid UTF-8 sequence at the start of `s` (0 when there is none) and its
// code point.
std::size_t Utf8Sequence(std::string_view s, char32_t& code) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    // The first byte is read unchecked, so the caller must not pass an empty view. The code point
    // may already be partly filled when 0 is returned and counts only with a length above 0.
    const unsigned char b0 = byte(0);
    if (b0 < 0x80) {
        code = b0;
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // 0xC0 and 0xC1 could only begin overlong forms, so they are refused along with stray
    // continuation bytes and everything above 0xF4.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
        code = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        code = b0 & 0x0F;
        if (b0 == 0xE0)
            low = 0xA0; // no overlong forms
        if (b0 == 0xED)
            high = 0x9F; // no surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        code = b0 & 0x07;
        if (b0 == 0xF0)
            low = 0x90;
        if (b0 == 0xF4)
            high = 0x8F; // nothing past U+10FFFF
    } else {
        return 0;
    }
    if (s.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char b = byte(i);
        // Only the second byte has the narrowed range. Without it ED B3 A9 would decode to U+DCE9,
        // the same unit as the escaped byte E9, and the way back would yield one byte instead of
        // three.
        if (b < (i == 1 ? low : 0x80) || b > (i == 1 ? high : 0xBF))
            return 0;
        code = (code << 6) | (b & 0x3F);
    }
    return length;
}

void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::string CurrentFolder() {
    // With a null buffer getcwd allocates the result itself, so it is released with free. Failure
    // gives an empty string.
    std::unique_ptr<char, decltype(&std::free)> cwd(::getcwd(nullptr, 0), &std::free);
    return cwd ? std::string(cwd.get()) : std::string();
}

} // namespace

std::u16string PathBytesToText(std::string_view bytes) {
    std::u16string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        char32_t code = 0;
        std::size_t length = Utf8Sequence(bytes, code);
        if (length == 0) {
            // Only this one byte is consumed, so valid characters right after a bad byte are still
            // decoded.
            text += static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(bytes.front()));
            length = 1;
        } else if (code >= 0x10000) {
            // U+1F600 less 0x10000 is 0xF600, whose upper and lower ten bits give the pair D83D
            // DE00.
            text += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            text += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            text += static_cast<char16_t>(code);
        }
        bytes.remove_prefix(length);
    }
    return text;
}

std::string PathTextToBytes(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        // Pairs must be tested before escapes, because the low half can lie in the escape range:
        // D83D DC80 is the character U+1F480, not a high surrogate followed by the byte 0x80.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            AppendUtf8(bytes, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF) {
            bytes += static_cast<char>(unit - kEscapeBase);
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            AppendUtf8(bytes, 0xFFFD);
        } else {
            AppendUtf8(bytes, unit);
        }
    }
    return bytes;
}

std::string AbsolutePath(std::string_view path) {
    std::string joined;
    if (path.empty() || path.front() != '/') {
        joined = CurrentFolder();
        if (joined.empty())
            return {};
        joined += '/';
    }
    joined += path;
    // The parts are views into `joined`, which must stay unchanged until the cleaned path is
    // built.
    std::vector<std::string_view> parts;
    std::string_view rest(joined);
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        if (part.empty() || part == ".")
            continue;
        // At the root ".." has nothing to remove and is dropped, so "/../a" gives "/a". Links are
        // not followed, so behind a linked folder the result can differ from CanonicalPath.
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
            continue;
        }
        parts.push_back(part);
    }
    std::string cleaned;
    for (std::string_view part : parts) {
        cleaned += '/';
        cleaned += part;
    }
    return cleaned.empty() ? std::string("/") : cleaned;
}

std::optional<std::string> CanonicalPath(const std::string& path) {
    // realpath allocates the result, hence free. It returns null for other failures too, such as a
    // folder on the way that may not be searched.
    std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
    if (!real)
        return std::nullopt;
    return std::string(real.get());
}

} // namespace zel
