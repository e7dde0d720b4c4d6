/*
 * Turns requests and replies into bytes for the single-instance socket and back. The encoder
 * refuses a request that breaks the count, path or size rules, and the decoder holds incoming
 * bytes to the same limits. Decoding keeps no state between calls: each call starts from the first
 * byte, so the caller passes everything received so far and tries again when more arrives.
 */
#include "core/instance/InstanceMessage.h"

namespace zel {

namespace {

constexpr std::string_view kMagic("ZEL\x01", 4);
constexpr std::size_t kHeaderBytes = kMagic.size() + 1 + 4;

void AppendUint32(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((value >> shift) & 0xFF);
}

// Needs at least four bytes. The unsigned char cast keeps a byte of 0x80 or more from being
// sign-extended over the higher bits.
std::uint32_t ReadUint32(std::string_view bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
    return value;
}

bool ValidPath(std::string_view path) {
    return !path.empty() && path.size() <= MAX_INSTANCE_PATH_BYTES && path.front() == '/' &&
           path.find('\0') == std::string_view::npos;
}

// A kind and its count must agree: a file request needs 1 to 4096 paths, the other two kinds none.
bool ValidCount(InstanceRequestKind kind, std::uint64_t count) {
    switch (kind) {
    case InstanceRequestKind::kOpenFiles:
        return count >= 1 && count <= MAX_INSTANCE_FILES;
    case InstanceRequestKind::kNewWindow:
    case InstanceRequestKind::kBringForward:
        return count == 0;
    }
    return false;
}

bool ValidKind(unsigned char kind) {
    return kind >= static_cast<unsigned char>(InstanceRequestKind::kOpenFiles) &&
           kind <= static_cast<unsigned char>(InstanceRequestKind::kBringForward);
}

// True while `bytes`, shorter than `expected`, agrees with it so far.
bool PrefixOf(std::string_view bytes, std::string_view expected) {
    // Both sides are cut to the shorter length, so "ZE" passes as the start of the magic, and once
    // more than four bytes are there this tests that they begin with it. Empty input passes.
    return expected.substr(0, bytes.size()) == bytes.substr(0, expected.size());
}

} // namespace

std::optional<std::string> EncodeInstanceRequest(const CInstanceRequest& request) {
    if (!ValidCount(request.kind, request.files.size()))
        return std::nullopt;
    std::string bytes(kMagic);
    bytes += static_cast<char>(request.kind);
    AppendUint32(bytes, static_cast<std::uint32_t>(request.files.size()));
    for (const std::string& path : request.files) {
        if (!ValidPath(path))
            return std::nullopt;
        AppendUint32(bytes, static_cast<std::uint32_t>(path.size()));
        bytes += path;
        // Checked after each path because the count and path limits alone would still allow about
        // 16 MB.
        if (bytes.size() > MAX_INSTANCE_REQUEST_BYTES)
            return std::nullopt;
    }
    return bytes;
}

// Unless the status is kComplete, the returned request may be partly filled and must not be used.
CDecodedRequest DecodeInstanceRequest(std::string_view bytes) {
    CDecodedRequest decoded;
    const auto invalid = [&] {
        decoded.status = DecodeStatus::kInvalid;
        return decoded;
    };
    if (bytes.size() > MAX_INSTANCE_REQUEST_BYTES)
        return invalid();
    if (!PrefixOf(bytes, kMagic))
        return invalid();
    // The kind is judged as soon as its byte arrives, so a bad one is refused at five bytes
    // without waiting for the nine-byte header.
    if (bytes.size() > kMagic.size() && !ValidKind(static_cast<unsigned char>(bytes[kMagic.size()])))
        return invalid();
    if (bytes.size() < kHeaderBytes)
        return decoded;
    decoded.request.kind = static_cast<InstanceRequestKind>(bytes[kMagic.size()]);
    const std::uint32_t count = ReadUint32(bytes.substr(kMagic.size() + 1));
    if (!ValidCount(decoded.request.kind, count))
        return invalid();
    std::string_view rest = bytes.substr(kHeaderBytes);
    for (std::uint32_t i = 0; i < count; ++i) {
        if (rest.size() < 4)
            return decoded;
        const std::uint32_t length = ReadUint32(rest);
        if (length == 0 || length > MAX_INSTANCE_PATH_BYTES)
            return invalid();
        rest.remove_prefix(4);
        // substr stops at the end of what has arrived, so this may be only the start of the path.
        // With a length of 10, "/ho" is incomplete while "ho" is invalid at once.
        const std::string_view path = rest.substr(0, length);
        if ((!path.empty() && path.front() != '/') || path.find('\0') != std::string_view::npos)
            return invalid();
        if (path.size() < length)
            return decoded;
        decoded.request.files.emplace_back(path);
        rest.remove_prefix(length);
    }
    // Bytes after the last path make the whole request invalid, as a connection carries just one.
    if (!rest.empty())
        return invalid();
    decoded.status = DecodeStatus::kComplete;
    return decoded;
}

std::string EncodeInstanceReply(InstanceReply reply) {
    std::string bytes(kMagic);
    bytes += static_cast<char>(reply);
    return bytes;
}

std::optional<InstanceReply> DecodeInstanceReply(std::string_view bytes) {
    if (bytes.size() != INSTANCE_REPLY_BYTES || bytes.substr(0, kMagic.size()) != kMagic)
        return std::nullopt;
    const auto status = static_cast<unsigned char>(bytes.back());
    if (status != static_cast<unsigned char>(InstanceReply::kTaken) &&
        status != static_cast<unsigned char>(InstanceReply::kRefused))
        return std::nullopt;
    return static_cast<InstanceReply>(status);
}

} // namespace zel
