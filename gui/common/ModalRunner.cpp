/*
 * Prepares a dialog's caption, control names and help key, then either runs exec() or hands the
 * shown dialog to the next queued driver. The queue and the titles sit in one shared state that a
 * ScopedDialogDrivers resets at both ends of its life. File dialogs and message boxes go through
 * the same path.
 */
#include "gui/common/ModalRunner.h"

#include "core/common/StringTable.h"
#include "gui/common/DialogCaption.h"
#include "gui/common/FilePath.h"
#include "gui/common/HelpRequest.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QStringList>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <deque>

namespace zel {

namespace {

struct DriverState {
    bool installed = false;
    std::deque<DialogDriver> drivers;
    QStringList titles;
};

DriverState& State() {
    static DriverState state;
    return state;
}

} // namespace

void NameControlsByTheirLabels(QWidget& root) {
    for (QLabel* label : root.findChildren<QLabel*>()) {
        // A control two labels point at keeps the name from the first, since by then its name is
        // set.
        QWidget* buddy = label->buddy();
        if (!buddy || !buddy->accessibleName().isEmpty())
            continue;
        // "Daily &consumption:" reads "Daily consumption:"; "&&" is one "&".
        QString text = label->text();
        // The pair is parked as \x01 so that removing single ampersands spares it: "Salt && &fat"
        // becomes "Salt \x01 fat", then "Salt & fat".
        text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
        text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
        buddy->setAccessibleName(text.trimmed());
    }
}

int RunModal(QDialog& dialog) {
    WidenForCaption(dialog);
    NameControlsByTheirLabels(dialog);
    InstallHelpKey(dialog);
    DriverState& state = State();
    if (!state.installed)
        return dialog.exec();
    state.titles << dialog.windowTitle();
    if (state.drivers.empty()) {
        // A test that did not expect this dialog would hang on it; stop at once instead.
        std::fprintf(stderr, "RunModal: no driver for the dialog \"%s\"\n", qPrintable(dialog.windowTitle()));
        std::abort();
    }
    // Taken off the queue before it runs, because a driver may open a further dialog that comes
    // back here and needs the next driver in front.
    DialogDriver driver = std::move(state.drivers.front());
    state.drivers.pop_front();
    // exec() resets the result itself but show() does not, so a code left from an earlier run
    // would otherwise count.
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    driver(dialog);
    // accept() and reject() hide the dialog, so one still visible was not closed. This has to be
    // read before hide().
    const int result = dialog.isVisible() ? QDialog::Rejected : dialog.result();
    dialog.hide();
    return result;
}

ScopedDialogDrivers::ScopedDialogDrivers() {
    State() = DriverState{};
    State().installed = true;
}

ScopedDialogDrivers::~ScopedDialogDrivers() {
    State() = DriverState{};
}

void ScopedDialogDrivers::push(DialogDriver driver) {
    State().drivers.push_back(std::move(driver));
}

int ScopedDialogDrivers::pending() const {
    return static_cast<int>(State().drivers.size());
}

const QStringList& ScopedDialogDrivers::titles() const {
    return State().titles;
}

QString RunFileDialog(QFileDialog& dialog) {
    if (RunModal(dialog) != QDialog::Accepted || dialog.selectedUrls().isEmpty())
        return {};
    return RepairListedPath(PathFromUrl(dialog.selectedUrls().constFirst()));
}

void ShowMessageBox(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(LoadString(IDS_APP_TITLE)), text,
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("messageBox"));
    RunModal(box);
}

void CentreOverOwner(QWidget& dialog) {
    dialog.adjustSize();
    const QWidget* owner = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    QRect area;
    if (owner && owner->isVisible())
        area = owner->frameGeometry();
    else if (const QScreen* screen = dialog.screen())
        area = screen->availableGeometry();
    if (area.isEmpty())
        return;
    QRect frame = dialog.frameGeometry();
    frame.moveCenter(area.center());
    // Keep the title bar on the screen even when the owner hangs off it.
    if (const QScreen* screen = dialog.screen()) {
        const QRect avail = screen->availableGeometry();
        // On a screen from 0 to 1919, a frame 400 wide at 1700 moves to 1519. One 2000 wide gets
        // -81 from the inner min, and the outer max puts it at 0, keeping its left edge in view.
        frame.moveLeft(std::max(avail.left(), std::min(frame.left(), avail.right() - frame.width())));
        frame.moveTop(std::max(avail.top(), std::min(frame.top(), avail.bottom() - frame.height())));
    }
    dialog.move(frame.topLeft());
}

} // namespace zel
