#pragma once
// What one start of the desktop program says to the one that already runs for the same user, and
// the answer. A request is the bytes "ZEL" 1, a kind byte, a 32-bit big-endian count of file
// paths, then each path as a 32-bit big-endian length and its bytes, exactly as the command line
// gave them (absolute, never empty, no NUL). The reply is "ZEL" 1 and one status byte.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

enum class InstanceRequestKind : std::uint8_t {
    kOpenFiles = 1,    // one diet window per file
    kNewWindow = 2,    // a new empty day
    kBringForward = 3, // only raise the running program
};

struct CInstanceRequest {
    InstanceRequestKind kind = InstanceRequestKind::kNewWindow;
    std::vector<std::string> files; // only for kOpenFiles, at least one

    bool operator==(const CInstanceRequest&) const = default;
};

enum class InstanceReply : std::uint8_t {
    kTaken = 1,   // the running program handles the request
    kRefused = 2, // it is closing: the sender must wait for it to end and then run itself
};

inline constexpr std::size_t MAX_INSTANCE_REQUEST_BYTES = std::size_t{1} << 20;
inline constexpr std::size_t MAX_INSTANCE_FILES = 4096;
inline constexpr std::size_t MAX_INSTANCE_PATH_BYTES = 4095;
inline constexpr std::size_t INSTANCE_REPLY_BYTES = 5;

// nullopt when the request breaks a rule above or would pass a limit.
std::optional<std::string> EncodeInstanceRequest(const CInstanceRequest& request);

enum class DecodeStatus { kIncomplete, kInvalid, kComplete };
struct CDecodedRequest {
    DecodeStatus status = DecodeStatus::kIncomplete;
    CInstanceRequest request; // for kComplete
};
// Everything one connection has sent so far: kComplete only when it is exactly one request;
// kIncomplete while every byte so far may still begin one.
CDecodedRequest DecodeInstanceRequest(std::string_view bytes);

std::string EncodeInstanceReply(InstanceReply reply);
// nullopt unless `bytes` is exactly one reply.
std::optional<InstanceReply> DecodeInstanceReply(std::string_view bytes);

} // namespace zel
