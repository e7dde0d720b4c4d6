// The backup module: core/backup (and so libarchive) behind IBackupSupport. The program opens it
// at the first export or restore, so nothing here may run before then. Every call catches what
// the core throws and hands it back as a CBackupFailure: no exception leaves the module.
#include "gui/backup/BackupSupport.h"

#include "core/common/FileError.h"

#include <exception>
#include <new>

namespace zel {
namespace {

// Runs work and turns whatever it throws into failure (naming `path` when the error names none).
template <typename Work>
void Guarded(const std::filesystem::path& path, CBackupFailure& failure, Work&& work) {
    failure = {};
    try {
        work();
    } catch (const FileError& e) {
        failure = {e.Path(),
                   e.Detail().empty() ? std::string("it could not be read or written") : e.Detail()};
    } catch (const std::bad_alloc&) {
        failure = {path.string(), "there is not enough memory"};
    } catch (const std::exception& e) {
        failure = {path.string(), e.what()[0] ? e.what() : "unexpected error"};
    } catch (...) {
        failure = {path.string(), "unexpected error"};
    }
}

class CRestore final : public IBackupRestore {
public:
    CRestore(const std::filesystem::path& zip, const std::filesystem::path& dataFolder,
             const std::filesystem::path& settingsFile)
        : m_zip(zip), m_plan(zip, dataFolder, settingsFile) {}

    const std::vector<CRestoreItem>& Items() const override { return m_plan.Items(); }

    std::filesystem::path Apply(bool withSettings, CBackupFailure& failure) override {
        std::filesystem::path kept;
        Guarded(m_zip, failure, [&] { kept = m_plan.Apply(withSettings); });
        return kept;
    }

private:
    std::filesystem::path m_zip;
    CRestorePlan m_plan;
};

class CArchiveBackupSupport final : public IBackupSupport {
public:
    CExportSummary Export(const CBackupSources& sources, const std::filesystem::path& zip,
                          CBackupFailure& failure) override {
        CExportSummary summary;
        Guarded(zip, failure, [&] { summary = ExportBackup(sources, zip); });
        return summary;
    }

    std::unique_ptr<IBackupRestore> Read(const std::filesystem::path& zip,
                                         const std::filesystem::path& dataFolder,
                                         const std::filesystem::path& settingsFile,
                                         CBackupFailure& failure) override {
        std::unique_ptr<IBackupRestore> restore;
        Guarded(zip, failure, [&] { restore = std::make_unique<CRestore>(zip, dataFolder, settingsFile); });
        return restore;
    }

    std::string DiaryElsewhere(const std::vector<CRestoreItem>& items,
                               const std::filesystem::path& dataFolder,
                               const std::filesystem::path& diaryFolder) override {
        try {
            return zel::DiaryElsewhere(items, dataFolder, diaryFolder);
        } catch (...) {
            return {};
        }
    }
};

} // namespace
} // namespace zel

extern "C" __attribute__((visibility("default"))) zel::IBackupSupport* zel_backup_support() {
    static zel::CArchiveBackupSupport support;
    return &support;
}
