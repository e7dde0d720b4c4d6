// Tracker files, both kinds: any input either loads or fails with a FileError leaving the tracker
// empty, and a loaded tracker writes and reloads unchanged. (Written bytes need not equal the
// input: a short name may have been stored in the long length form.)
#include "core/common/FileError.h"
#include "core/trackers/TrackerFiles.h"

#include <cstdlib>

namespace {

template <typename Tracker> void Check(std::span<const std::uint8_t> input) {
    Tracker tracker;
    tracker.AddUser("stale");
    try {
        zel::DeserializeTracker(input, tracker, "fuzz.dat");
    } catch (const zel::FileError&) {
        if (tracker.GetSize() != 0)
            std::abort();
        return;
    }
    Tracker again;
    zel::DeserializeTracker(zel::SerializeTracker(tracker), again);
    if (!(again == tracker))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::span<const std::uint8_t> input(data, size);
    Check<zel::CWeightTracker>(input);
    Check<zel::CDietTracker>(input);
    return 0;
}
