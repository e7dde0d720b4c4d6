#pragma once
// What every command looks like: its menu text, its status-bar prompt, its keys and, for the
// toolbar, its short name. One table, so menus, accelerators and toolbar buttons never disagree.
#include <QKeySequence>
#include <QList>
#include <QString>

#include <span>

namespace zel {

struct CCommandInfo {
    int id;
    const char* menuText; // with & mnemonic and, after a tab, the key name
    const char* prompt;   // the status-bar prompt; nullptr: the string table's text of the command id
    const char* toolTip;  // the toolbar button's name; nullptr for commands off the toolbar
};

std::span<const CCommandInfo> AllCommands();
// nullptr for a number that is no command.
const CCommandInfo* FindCommand(int id);
// The status-bar prompt of a command: its numbered text, else the table's own prompt.
QString CommandPrompt(const CCommandInfo& info);

// The accelerator table: the keys that reach a command in both menu states.
QList<QKeySequence> CommandShortcuts(int id);
// Every key of the accelerator table, including those whose commands nothing answers.
QList<QKeySequence> AllAcceleratorKeys();

} // namespace zel
