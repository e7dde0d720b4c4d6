// The settings file, read and edited in memory as the store does it: any content reads, a value
// written into it reads back, and every other value stays as it was.
#include "core/common/Settings.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    const auto fat = zel::FindSettingInText(bytes, "Options", "Fat Warning Percent");
    (void)zel::FindSettingInText(bytes, "FoodGroups", "1");
    (void)zel::FindSettingInText(bytes, "NIP", "F1");
    if (fat)
        (void)zel::LeadingNumber(*fat);

    const std::string edited = zel::SetSettingInText(bytes, "Color", "View LW", "-32768");
    const std::vector<std::uint8_t> after(edited.begin(), edited.end());
    if (zel::FindSettingInText(after, "color", "view lw") != "-32768")
        std::abort();
    if (zel::FindSettingInText(after, "Options", "Fat Warning Percent") != fat)
        std::abort();
    return 0;
}
