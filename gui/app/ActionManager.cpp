/*
 * Builds one QAction for each entry of the command table and sends every trigger to a single
 * callback with the command's id. The actions are children of the manager and the manager is a
 * child of the window, so Qt deletes them and the map holds plain pointers.
 */
#include "gui/app/ActionManager.h"

#include "gui/common/Icons.h"
#include "gui/shell/CommandIds.h"
#include "gui/shell/CommandTable.h"

#include <QAction>
#include <QWidget>

namespace zel {

CActionManager::CActionManager(QWidget* window, std::function<void(int)> trigger) : QObject(window) {
    for (const CCommandInfo& info : AllCommands()) {
        auto* action = new QAction(QString::fromLatin1(info.menuText), this);
        action->setObjectName(QStringLiteral("command%1").arg(info.id));
        action->setData(info.id);
        const QString prompt = CommandPrompt(info);
        action->setStatusTip(prompt);
        action->setWhatsThis(prompt);
        if (info.toolTip) {
            action->setToolTip(QString::fromLatin1(info.toolTip));
            action->setIcon(ToolbarIcon(static_cast<unsigned>(info.id)));
        }
        action->setShortcuts(CommandShortcuts(info.id));
        action->setShortcutContext(Qt::WindowShortcut);
        // Stays off until the frame's UpdateActions has asked the command's target for its state.
        action->setEnabled(false);
        if (info.id == ID_SHOW_PERSONAL_PERCENT)
            action->setCheckable(true);
        const int id = info.id;
        connect(action, &QAction::triggered, this, [trigger, id] { trigger(id); });
        // A shortcut works only while its action belongs to a widget, so this keeps the keys alive
        // for commands in no menu.
        window->addAction(action);
        m_actions.emplace(info.id, action);
    }
}

QAction* CActionManager::Action(int id) const {
    const auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

} // namespace zel
