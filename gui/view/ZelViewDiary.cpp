// The diet view's part in the diary: the arrows to the day before and after, and Repeat from
// Previous Day.
#include "gui/view/ZelView.h"

#include "core/common/AskUser.h"
#include "core/diary/DatedDay.h"
#include "gui/common/FilePath.h"
#include "gui/document/ZelDoc.h"
#include "gui/shell/AppContext.h"
#include "gui/shell/CommandIds.h"
#include "gui/shell/CommandTable.h"

#include <QToolButton>

namespace zel {

// Must run before UpdateDayButtons, which uses both pointers unchecked. Each button is a child of
// the view, so Qt deletes it together with the view.
void CZelView::CreateDayButtons() {
    const auto make = [this](int id, Qt::ArrowType arrow, const char* name, const char* objectName) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(objectName));
        button->setArrowType(arrow);
        // Alt+Left and Alt+Right reach them from anywhere in the window; Tab keeps its stops.
        button->setFocusPolicy(Qt::NoFocus);
        const QString text = QString::fromLatin1(name);
        button->setAccessibleName(text);
        const QList<QKeySequence> keys = CommandShortcuts(id);
        // With a shortcut the tip reads like "Previous Day (Alt+Left)", in the platform's own key
        // names. Only the first shortcut is shown, and a command without one gets the bare name.
        button->setToolTip(keys.isEmpty() ? text
                                          : QStringLiteral("%1 (%2)").arg(
                                                text, keys.first().toString(QKeySequence::NativeText)));
        if (const CCommandInfo* info = FindCommand(id))
            button->setWhatsThis(CommandPrompt(*info) + QLatin1Char('.'));
        // The id is captured by value because this lambda outlives the call that made the button.
        // A click only sends the command on; the view does not change the day here.
        connect(button, &QToolButton::clicked, this, [this, id] { emit commandRequested(id); });
        return button;
    };
    m_previousDay = make(ID_PREVIOUS_DAY, Qt::LeftArrow, "Previous Day", "previousDayButton");
    m_nextDay = make(ID_NEXT_DAY, Qt::RightArrow, "Next Day", "nextDayButton");
}

bool CZelView::ShowsDatedDay() const {
    return m_context.DiaryDateOf(PathToBytes(m_doc.PathName())).has_value();
}

// The command state is announced on every call, even when the buttons stay as they were.
void CZelView::UpdateDayButtons() {
    const bool dated = ShowsDatedDay();
    m_previousDay->setVisible(dated);
    m_nextDay->setVisible(dated);
    emit commandStateChanged();
}

void CZelView::RepeatFromPreviousDay() {
    const std::optional<CDiaryDate> date = m_context.DiaryDateOf(PathToBytes(m_doc.PathName()));
    if (!date)
        return;
    const CPreviousDayMeal previous =
        ReadPreviousDayMeal(m_context.DiaryFolder(), *date, m_logic->CurrentMeal());
    // A message takes the place of a meal: it is shown and the current meal is left untouched.
    if (!previous.message.empty()) {
        m_context.Ask().ShowMessage(previous.message);
        return;
    }
    // The repeat goes through the editor, and the changes it reports are applied to the view.
    ApplyChanges(m_editor->RepeatMeal(previous.meal));
}

} // namespace zel
