#pragma once
// Finding and opening the program's private modules (the print module and the backup module):
// next to the program (its build folder), then in the program's library folder of an installed
// tree. A module is opened once and never closed: what it hands out lives in it until the program
// ends.
#include <QString>
#include <QStringList>

class QWidget;

namespace zel {

// The folders a private module is looked for in, in order.
QStringList PrivateModuleFolders();

// Opens `fileName` from the first of `folders` that holds it and finds its entry point
// `entryName`; nullptr with the reason in `error` (naming the module and the folders when none of
// them holds it).
void* OpenPrivateModuleEntry(const QString& fileName, const char* entryName, const QStringList& folders,
                             QString& error);

// The same, and calls the entry point for the support the module hands out.
template <class Support>
Support* OpenPrivateModule(const QString& fileName, const char* entryName, const QStringList& folders,
                           QString& error) {
    using Entry = Support* (*)();
    void* entry = OpenPrivateModuleEntry(fileName, entryName, folders, error);
    return entry ? reinterpret_cast<Entry>(entry)() : nullptr;
}

// Tells the user `notOpened` (which names the module and what is not available) and the reason.
void TellPrivateModuleNotOpened(QWidget* parent, const QString& notOpened, const QString& error);

// The run's support: `chosen` when set, else opened by `open` from PrivateModuleFolders() and kept;
// nullptr when the module cannot be opened, after telling the user why (parent owns the message).
template <class Support>
Support* ChosenOrOpenedSupport(Support*& chosen, Support* (*open)(const QStringList&, QString&),
                               QWidget* parent, const QString& notOpened) {
    if (!chosen) {
        QString error;
        chosen = open(PrivateModuleFolders(), error);
        if (!chosen)
            TellPrivateModuleNotOpened(parent, notOpened, error);
    }
    return chosen;
}

} // namespace zel
