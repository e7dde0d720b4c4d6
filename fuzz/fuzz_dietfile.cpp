// Diet files: any input either loads or fails with a FileError, and a loaded day writes and
// reloads unchanged. (Written bytes need not equal the input: a class may be described twice.)
#include "core/common/FileError.h"
#include "core/diet/DietFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::span<const std::uint8_t> input(data, size);
    zel::CDay day;
    try {
        day = zel::DeserializeDay(input, "fuzz.qd");
    } catch (const zel::FileError&) {
        return 0;
    }
    if (!(zel::DeserializeDay(zel::SerializeDay(day)) == day))
        std::abort();
    (void)zel::GetDayNutrients(day);
    (void)zel::GetDayPyramidServings(day);
    return 0;
}
