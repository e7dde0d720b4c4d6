// Single-instance requests as a running program reads them from a connection: any bytes decode
// without failing; a whole request writes back as exactly the bytes read, and every path it carries
// survives the way to the desktop's text and back.
#include "core/common/PathText.h"
#include "core/instance/InstanceMessage.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const zel::CDecodedRequest decoded = zel::DecodeInstanceRequest(bytes);
    if (decoded.status != zel::DecodeStatus::kComplete)
        return 0;
    const std::optional<std::string> again = zel::EncodeInstanceRequest(decoded.request);
    if (!again || *again != bytes)
        std::abort();
    for (const std::string& path : decoded.request.files)
        if (zel::PathTextToBytes(zel::PathBytesToText(path)) != path)
            std::abort();
    return 0;
}
