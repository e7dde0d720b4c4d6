// Backup archives: any bytes are read through libarchive's zip reader and our checks without a
// crash, every name handed on is relative and never climbs, and no entry passes its limit.
#include "core/backup/BackupLayout.h"
#include "core/backup/ZipFile.h"
#include "core/common/FileError.h"

#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

class Checker : public zel::IZipVisitor {
public:
    std::uint64_t Accept(const zel::CZipEntry& entry) override {
        const std::string& name = entry.name;
        if (name.empty() || name.starts_with('/') || IsClimbing(name))
            std::abort();
        m_read = 0;
        if (entry.folder)
            return zel::IsBackupFolder(name) ? 0 : Refuse();
        std::string why;
        m_place = zel::PlaceBackupEntry(name, why);
        return m_place ? m_place->maxBytes : Refuse();
    }
    void Content(std::string_view piece) override {
        m_read += piece.size();
        if (!m_place || m_read > m_place->maxBytes)
            std::abort();
    }
    void Finish(const zel::CZipEntry&) override {}

private:
    static bool IsClimbing(const std::string& name) {
        return name == ".." || name.starts_with("../") || name.ends_with("/..") ||
               name.find("/../") != std::string::npos;
    }
    static std::uint64_t Refuse() {
        throw zel::FileError(zel::FileErrorKind::BadFormat, "fuzz.zip", "foreign");
    }

    std::optional<zel::CBackupEntryPlace> m_place;
    std::uint64_t m_read = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Checker checker;
    zel::CZipLimits limits;
    limits.totalBytes = 64u << 20; // the fuzzer's memory stays small; the checks are the same
    try {
        zel::ReadZipEntries(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.zip", limits,
                            checker);
    } catch (const zel::FileError&) {
    }
    return 0;
}
