#pragma once
// File names are bytes; the desktop's text type is UTF-16. Valid UTF-8 maps to its characters and
// every other byte to one of U+DC80..U+DCFF, so any name survives the way to text and back exactly
// (a name in Latin-1 written by an older program still opens).
#include <optional>
#include <string>
#include <string_view>

namespace zel {

std::u16string PathBytesToText(std::string_view bytes);
// The inverse of PathBytesToText; a lone surrogate that no byte gave becomes U+FFFD.
std::string PathTextToBytes(std::u16string_view text);

// The path made absolute against the current folder and cleaned of ".", ".." and repeated
// slashes, by its text alone (the file need not exist). Empty when the current folder is gone.
std::string AbsolutePath(std::string_view path);
// The real path with every link resolved, or nullopt when the file does not exist.
std::optional<std::string> CanonicalPath(const std::string& path);

} // namespace zel
