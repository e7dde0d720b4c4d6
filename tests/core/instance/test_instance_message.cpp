/*
 * Checks the byte encoding of instance requests and replies in both directions. Requests are
 * encoded, decoded and compared, and then cut short at each length to show that a partial one is
 * told apart from a bad one. Byte strings built by hand with Header and Path pin the layout
 * without help from the encoder. Malformed input goes to the decoder, and several of the same
 * faults go to the encoder as well, so that both sides keep the same limits.
 */
#include "core/instance/InstanceMessage.h"

#include <gtest/gtest.h>

#include <string>

using namespace zel;

namespace {

// Nine bytes: the four magic bytes, the kind, then the count with its high byte first, so a count
// of 2 ends in 00 00 00 02.
std::string Header(char kind, std::uint32_t count) {
    std::string bytes("ZEL\x01", 4);
    bytes += kind;
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += static_cast<char>((count >> shift) & 0xFF);
    return bytes;
}

// A path is its length in four bytes and then its characters. substr(5) drops the magic and the
// kind from a header and keeps the count, which serves as the length.
std::string Path(std::string_view path) {
    return Header(0, static_cast<std::uint32_t>(path.size())).substr(5) + std::string(path);
}

} // namespace

TEST(InstanceMessage, RequestsRoundTripByteForByte) {
    const CInstanceRequest requests[] = {
        {InstanceRequestKind::kOpenFiles, {"/home/u/day one.qd"}},
        // Names that are not UTF-8 travel as they are, several at once.
        {InstanceRequestKind::kOpenFiles, {"/tmp/\xff\xfe-latin.qd", "/tmp/dir\xe9/x.qd", "/e"}},
        {InstanceRequestKind::kNewWindow, {}},
        {InstanceRequestKind::kBringForward, {}},
    };
    for (const CInstanceRequest& request : requests) {
        const std::optional<std::string> bytes = EncodeInstanceRequest(request);
        ASSERT_TRUE(bytes);
        const CDecodedRequest decoded = DecodeInstanceRequest(*bytes);
        ASSERT_EQ(decoded.status, DecodeStatus::kComplete);
        EXPECT_EQ(decoded.request, request);
        // Every shorter piece of it is a request still on its way.
        for (std::size_t n = 0; n < bytes->size(); ++n)
            EXPECT_EQ(DecodeInstanceRequest(std::string_view(*bytes).substr(0, n)).status,
                      DecodeStatus::kIncomplete)
                << n;
    }
    // A round trip alone would still pass if encoder and decoder changed together, so one request
    // is compared with bytes written out here.
    EXPECT_EQ(*EncodeInstanceRequest({InstanceRequestKind::kOpenFiles, {"/a", "/bc"}}),
              Header(1, 2) + Path("/a") + Path("/bc"));
}

TEST(InstanceMessage, MalformedRequestsAreRefused) {
    // One byte over the limit: the slash plus MAX_INSTANCE_PATH_BYTES letters.
    const std::string longPath = "/" + std::string(MAX_INSTANCE_PATH_BYTES, 'a');
    // Two cases are shorter than a full request and must still be invalid, not incomplete: the
    // wrong magic has no kind or count, and the excessive count has no paths after it. The NUL
    // case gives its length, as the literal would otherwise end at the NUL.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"other magic", "XEL\x01"},
        {"unknown kind", Header(4, 0)},
        {"open without files", Header(1, 0)},
        {"new window with a file", Header(2, 1) + Path("/a")},
        {"too many files", Header(1, MAX_INSTANCE_FILES + 1)},
        {"relative path", Header(1, 1) + Path("day.qd")},
        {"empty path", Header(1, 1) + Path("")},
        {"nul in path", Header(1, 1) + Path(std::string_view("/a\0b", 4))},
        {"path too long", Header(1, 1) + Path(longPath)},
        {"bytes after the request", Header(3, 0) + "x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeInstanceRequest(c.bytes).status, DecodeStatus::kInvalid) << c.what;
    // Nothing the decoder refuses can be written either.
    EXPECT_FALSE(EncodeInstanceRequest({InstanceRequestKind::kOpenFiles, {}}));
    EXPECT_FALSE(EncodeInstanceRequest({InstanceRequestKind::kOpenFiles, {"day.qd"}}));
    EXPECT_FALSE(EncodeInstanceRequest({InstanceRequestKind::kOpenFiles, {longPath}}));
    EXPECT_FALSE(EncodeInstanceRequest({InstanceRequestKind::kBringForward, {"/a"}}));
    // A request may not pass the limit even when each of its paths is within it.
    const std::string path = "/" + std::string(4000, 'a');
    // 300 paths of 4,001 bytes make 1,200,300 bytes before any length is added.
    EXPECT_FALSE(
        EncodeInstanceRequest({InstanceRequestKind::kOpenFiles, std::vector<std::string>(300, path)}));
}

TEST(InstanceMessage, Replies) {
    for (InstanceReply reply : {InstanceReply::kTaken, InstanceReply::kRefused})
        EXPECT_EQ(DecodeInstanceReply(EncodeInstanceReply(reply)), reply);
    // Refused in turn: an unknown code, the magic without a code, and a byte after a good reply. A
    // short reply has no incomplete status, just an empty result.
    EXPECT_FALSE(DecodeInstanceReply(std::string("ZEL\x01\x03", 5)));
    EXPECT_FALSE(DecodeInstanceReply(std::string("ZEL\x01", 4)));
    EXPECT_FALSE(DecodeInstanceReply(EncodeInstanceReply(InstanceReply::kTaken) + "x"));
}
