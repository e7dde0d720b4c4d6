#pragma once
// Keeps the recovery copy of one diet window's day: written a few seconds after the last change
// while the day is modified, removed when the day is saved, read again or closed.
#include "core/diet/RecoveryFile.h"

#include <QObject>
#include <QTimer>

#include <cstdint>

namespace zel {

class CZelDoc;

class CRecoveryKeeper : public QObject {
    Q_OBJECT

public:
    static constexpr int kDelayMs = 2000;

    // Lives as long as the document (its parent).
    CRecoveryKeeper(const CRecoveryStore& store, int window, CZelDoc& doc, std::int64_t changed);
    ~CRecoveryKeeper() override;

    // Writes the copy at once (a recovered day, so that a second crash loses nothing either).
    void WriteNow();

private:
    CRecoveryStore m_store;
    int m_window;
    CZelDoc& m_doc;
    std::int64_t m_changed; // seconds since 1970 of the last change
    QTimer m_delay;
};

} // namespace zel
