#pragma once
// Every modal dialog and message box of the program runs through RunModal. The program gets a
// plain exec(); a test installs a driver that works the dialog's widgets and closes it, so no test
// ever waits on a window.
#include <QDialog>
#include <QString>

#include <functional>

class QFileDialog;
class QWidget;

namespace zel {

// Called with the dialog shown (offscreen in tests); it should accept() or reject() it. A dialog
// the driver leaves open counts as rejected.
using DialogDriver = std::function<void(QDialog& dialog)>;

// QDialog::Accepted or QDialog::Rejected.
int RunModal(QDialog& dialog);

// Installs drivers for the next dialogs, first in first out, for the lifetime of the object.
// A dialog that finds no driver left while one is installed fails the run loudly (it would block).
class ScopedDialogDrivers {
public:
    ScopedDialogDrivers();
    ~ScopedDialogDrivers();
    ScopedDialogDrivers(const ScopedDialogDrivers&) = delete;
    ScopedDialogDrivers& operator=(const ScopedDialogDrivers&) = delete;

    void push(DialogDriver driver);
    // Drivers not yet used.
    int pending() const;
    // Dialogs that ran while installed, with their window titles, in order.
    const QStringList& titles() const;
};

// Runs a file dialog through RunModal: the file it chose (repaired with RepairListedPath), empty
// when it was cancelled.
QString RunFileDialog(QFileDialog& dialog);

// A message box captioned "Velmora Nutrition Series" with an OK button.
void ShowMessageBox(QWidget* parent, const QString& text);

// Gives every control of `root` that a label names (QLabel::setBuddy) that label's text as its
// accessible name, where it has none: lists and a few other controls do not take it by
// themselves. RunModal does it for every dialog.
void NameControlsByTheirLabels(QWidget& root);

// Centres a dialog over its owner (or the screen without one) once it has its size.
void CentreOverOwner(QWidget& dialog);

} // namespace zel
