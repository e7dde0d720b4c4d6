#pragma once
// Every command of the program as one QAction, registered under its command id. Menus, the
// toolbar and the accelerators all use these actions, so a command is enabled, checked or
// retitled in one place for all of them.
#include <QObject>

#include <functional>
#include <map>

class QAction;
class QWidget;

namespace zel {

class CActionManager : public QObject {
    Q_OBJECT

public:
    // Creates the actions of the command table; `trigger` runs a command by id. The actions'
    // keys work anywhere inside `window`.
    CActionManager(QWidget* window, std::function<void(int)> trigger);

    // nullptr for an id that is no command.
    QAction* Action(int id) const;
    const std::map<int, QAction*>& Actions() const { return m_actions; }

private:
    std::map<int, QAction*> m_actions;
};

} // namespace zel
