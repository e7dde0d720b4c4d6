/*
 * Follows the signals of one document to keep its recovery copy in step with it. Each edit
 * restarts a single timer, and the copy is written when that runs out; a document that stops being
 * modified cancels the timer and removes the copy.
 */
#include "gui/document/RecoveryKeeper.h"

#include "core/common/FileError.h"
#include "gui/common/FilePath.h"
#include "gui/document/ZelDoc.h"

#include <QDateTime>

namespace zel {

CRecoveryKeeper::CRecoveryKeeper(const CRecoveryStore& store, int window, CZelDoc& doc, std::int64_t changed)
    : QObject(&doc), m_store(store), m_window(window), m_doc(doc), m_changed(changed) {
    m_delay.setSingleShot(true);
    m_delay.setInterval(kDelayMs);
    connect(&m_delay, &QTimer::timeout, this, &CRecoveryKeeper::WriteNow);
    connect(&doc, &CZelDoc::edited, this, [this] {
        m_changed = QDateTime::currentSecsSinceEpoch();
        // Starting a running timer begins its 2000 ms again, so steady typing puts the write off
        // until a pause.
        m_delay.start();
    });
    connect(&doc, &CZelDoc::modifiedChanged, this, [this](bool modified) {
        if (!modified) {
            m_delay.stop();
            m_store.Remove(m_window);
        }
    });
}

CRecoveryKeeper::~CRecoveryKeeper() {
    // When the document deletes this child, its own members are already gone, so only the store
    // and the window number may be used here, not m_doc.
    m_store.Remove(m_window);
}

void CRecoveryKeeper::WriteNow() {
    if (!m_doc.IsModified())
        return;
    try {
        m_store.Write(m_window, CRecoveredDay{m_doc.Title().toStdString(), PathToBytes(m_doc.PathName()),
                                              m_changed, m_doc.Day()});
    } catch (const FileError&) {
        // The copy is a safety net; a full disk is reported when the day itself is saved.
    }
}

} // namespace zel
