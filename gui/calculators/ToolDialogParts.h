#pragma once
// Small pieces the Tools dialogs share: the right-aligned value statics and spin buttons named
// by their control ids (so tests find them as "t<id>" and "s<id>"), and the first steps of
// rewriting after a model event: its message, then its focus.
#include "core/analysis/AnalysisGoals.h"
#include "core/common/DialogUpdate.h"
#include "gui/common/ModalRunner.h"
#include "gui/common/QtText.h"
#include "gui/controls/SpinButton.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zel {
class CSettingsStore;
}

namespace zel::tool_dialogs {

// Runs the dialog of a model whose OK writes the settings and changes requirements
// (Ok(settings, goals)). The goals it is given here are a stand-in: the caller raises
// RequirementsChanged in the program's goals when this returns true.
template <typename Model>
bool RunAndAcceptRequirements(QDialog& dialog, Model& model, CSettingsStore& settings) {
    if (RunModal(dialog) != QDialog::Accepted)
        return false;
    CAnalysisGoals unused;
    model.Ok(settings, unused);
    return true;
}

// The dialog's default button, named "ok"; the caller connects what it does.
inline QPushButton* OkButton(QDialog* dialog, const QString& caption = QStringLiteral("OK")) {
    auto* ok = new QPushButton(caption, dialog);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    return ok;
}

// A row holding the widget at its right end.
inline QHBoxLayout* RightAligned(QWidget* widget) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(widget);
    return row;
}

// A right-aligned static at least `widest` wide, named "t<id>".
inline QLabel* ValueLabel(QWidget* parent, int id, const QString& text,
                          const QString& widest = QStringLiteral("00000")) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("t%1").arg(id));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(widest));
    return label;
}

// The same, kept in `texts` under its id so the dialog can rewrite it.
inline QLabel* ValueLabel(QWidget* parent, int id, const QString& text, std::map<int, QLabel*>& texts,
                          const QString& widest = QStringLiteral("00000")) {
    QLabel* label = ValueLabel(parent, id, text, widest);
    texts[id] = label;
    return label;
}

// A spin button named "s<id>" whose arrows call `step` with the direction.
template <typename Step> CSpinButton* IdSpin(QWidget* parent, int id, int delay, Step step) {
    auto* spin = new CSpinButton(parent);
    spin->setObjectName(QStringLiteral("s%1").arg(id));
    spin->setProperty("Delay", delay);
    QObject::connect(spin, &CSpinButton::spinUp, parent, [step] { step(SpinDirection::kUp); });
    QObject::connect(spin, &CSpinButton::spinDown, parent, [step] { step(SpinDirection::kDown); });
    return spin;
}

// Tells screen readers what `spin` steps: the value texts "t<id>" of `dialog` as they show now,
// each followed by its unit ("165 lbs, 75 kg").
inline void SpinValueFrom(CSpinButton* spin, QWidget* dialog, std::vector<std::pair<int, QString>> parts) {
    spin->setValueText([dialog, parts = std::move(parts)] {
        QStringList texts;
        for (const auto& [id, unit] : parts) {
            if (auto* label = dialog->findChild<QLabel*>(QStringLiteral("t%1").arg(id)))
                texts << (unit.isEmpty() ? label->text().trimmed() : label->text().trimmed() + u' ' + unit);
        }
        return texts.join(QStringLiteral(", "));
    });
}

// The message of an update comes before anything else is rewritten.
inline void ShowUpdateMessage(QWidget* dialog, const CDialogUpdate& update) {
    if (!update.message.empty())
        ShowMessageBox(dialog, Qs(update.message));
}

// The focus (and select-all) of an update, among the dialog's widgets by control id.
inline void ApplyUpdateFocus(const CDialogUpdate& update, const std::map<int, QWidget*>& widgets) {
    if (update.focus == 0)
        return;
    auto it = widgets.find(update.focus);
    if (it == widgets.end())
        return;
    it->second->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(it->second); edit && update.selectAll)
        edit->selectAll();
}

} // namespace zel::tool_dialogs
