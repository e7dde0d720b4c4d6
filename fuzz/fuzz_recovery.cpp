// Recovery files: any input either reads as a recovered day or fails with a FileError, and a day
// that reads writes back to a file that reads as the same day.
#include "core/common/FileError.h"
#include "core/diet/RecoveryFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zel::CRecoveredDay recovered;
    try {
        recovered = zel::ParseRecovery(std::span<const std::uint8_t>(data, size), "fuzz.zrec");
    } catch (const zel::FileError&) {
        return 0;
    }
    const zel::CRecoveredDay again = zel::ParseRecovery(zel::SerializeRecovery(recovered));
    if (again.title != recovered.title || again.path != recovered.path ||
        again.changed != recovered.changed || !(again.day == recovered.day))
        std::abort();
    return 0;
}
