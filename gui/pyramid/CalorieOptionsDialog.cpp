/*
 * Asks for a daily calorie target in a small modal dialog and hands back the accepted number. The
 * typed text goes unchanged to the model, which decides whether to accept it and reports whether
 * it was stored; the dialog shows the messages and stays open after a refusal. The caller's target
 * changes only when the dialog ends with OK.
 */
#include "core/common/Settings.h"
#include "core/pyramid/MenuGenerator.h"
#include "gui/calculators/ToolDialogParts.h"
#include "gui/common/HelpRequest.h"
#include "gui/common/Icons.h"
#include "gui/pyramid/PyramidDialogs.h"
#include "gui/shell/HelpPages.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace zel {

namespace {

using namespace tool_dialogs;

constexpr int kCaloriesEdit = 227;

// Keeps references to the model and the settings, so both must outlive the dialog. The widgets
// belong to the dialog through their Qt parent.
class CCalorieOptionsDialog : public QDialog {
public:
    CCalorieOptionsDialog(QWidget* parent, CCalorieOptionsModel& model, const CSettingsStore& settings)
        : QDialog(parent), m_model(model), m_settings(settings) {
        setObjectName(QStringLiteral("calorieOptionsDialog"));
        setWindowTitle(QStringLiteral("SET VELMORA OPTIONS for Daderor Udid Idud Izuduvodi"));
        SetHelpPage(*this, HELP_CALORIE_OPTIONS_PAGE);

        // The mascot stands beside the sentence.
        auto* mascot = new QLabel(this);
        mascot->setObjectName(QStringLiteral("mascot"));
        mascot->setAccessibleName(QStringLiteral("Program icon"));
        const int size = style()->pixelMetric(QStyle::PM_LargeIconSize);
        mascot->setPixmap(ProgramIcon().pixmap(size, size));

        m_calories = new QLineEdit(QString::number(m_model.Calories()), this);
        m_calories->setObjectName(QStringLiteral("e%1").arg(kCaloriesEdit));
        m_calories->setAlignment(Qt::AlignRight);
        m_calories->setMaxLength(8);
        // Sized from eight zeros in the field's own font, to match the limit of eight characters.
        m_calories->setFixedWidth(m_calories->fontMetrics().horizontalAdvance(QStringLiteral("00000000")));
        auto* about = new QLabel(QStringLiteral("of &approximately"), this);
        // The ampersand in the label's text makes a shortcut that moves the focus to its buddy,
        // the calories field.
        about->setBuddy(m_calories);

        auto* sentence = new QGridLayout;
        sentence->addWidget(new QLabel(QStringLiteral("Velmora, generate a well-balanced daily diet"), this),
                            0, 0, 1, 3);
        sentence->addWidget(about, 1, 0);
        sentence->addWidget(m_calories, 1, 1);
        sentence->addWidget(new QLabel(QStringLiteral("Calories when requested!"), this), 1, 2);

        auto* ok = OkButton(this);
        connect(ok, &QPushButton::clicked, this, &CCalorieOptionsDialog::tryOk);

        auto* top = new QHBoxLayout;
        top->addWidget(mascot, 0, Qt::AlignTop);
        top->addLayout(sentence);
        auto* buttons = RightAligned(ok);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(top);
        layout->addLayout(buttons);
        // The dialog takes the size its layout asks for, and the user cannot resize it.
        layout->setSizeConstraint(QLayout::SetFixedSize);
        setTabOrder(m_calories, ok);
        m_calories->setFocus();
        m_calories->selectAll();
        // Called last, when everything that decides the dialog's size is in the layout.
        CentreOverOwner(*this);
    }

    // Stays 0 until tryOk has accepted a value, so it is meaningful only after the dialog ended as
    // accepted.
    std::uint16_t Accepted() const { return m_accepted; }

private:
    // A refused value keeps the dialog open on the field, its text selected for retyping.
    void tryOk() {
        const CCalorieOptionsModel::OkResult result = m_model.Ok(m_calories->text().toStdString());
        if (!result.accepted) {
            ShowMessageBox(this, Qs(result.message));
            m_calories->setFocus();
            m_calories->selectAll();
            return;
        }
        // A failed write does not refuse the value: the user is told, then the dialog closes as
        // accepted and the number still reaches the caller.
        if (!result.stored)
            ShowMessageBox(this, QStringLiteral("The settings could not be written to %1.")
                                     .arg(QString::fromStdString(m_settings.Path().string())));
        // Set before accept() ends the modal run, after which the caller reads it.
        m_accepted = result.calories;
        accept();
    }

    CCalorieOptionsModel& m_model;
    const CSettingsStore& m_settings;
    QLineEdit* m_calories;
    std::uint16_t m_accepted = 0;
};

} // namespace

bool RunCalorieOptionsDialog(QWidget* parent, CSettingsStore& settings, std::uint16_t& target) {
    CCalorieOptionsModel model(settings);
    CCalorieOptionsDialog dialog(parent, model, settings);
    if (RunModal(dialog) != QDialog::Accepted)
        return false;
    target = dialog.Accepted();
    return true;
}

} // namespace zel
