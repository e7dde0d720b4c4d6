// "Save Meal as Recipe": the current meal's foods become one personal food, one of a number of
// portions of the meal. The dialog shows the serving as it will be stored; the core checks and
// writes it.
#include "core/common/StringTable.h"
#include "core/fooddb/PersonalFoods.h"
#include "core/view/AddFoodModel.h"
#include "core/view/MealRecipe.h"
#include "gui/common/HelpRequest.h"
#include "gui/common/ModalRunner.h"
#include "gui/common/QtText.h"
#include "gui/fooddb/DialogButtons.h"
#include "gui/fooddb/FoodDbDialogs.h"
#include "gui/shell/HelpPages.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <array>

namespace zel {

namespace {

// Each change of a field runs ShowServing, which recomputes the preview from the meal; OK runs
// Save, which builds the same request again and passes it to the core. The outcome is left in
// m_foodId for RunMealRecipeDialog to read after the modal run.
class CMealRecipeDialog : public QDialog {
public:
    // The meal index serves to name the meal in the introduction; the foods themselves come from
    // the meal reference.
    CMealRecipeDialog(QWidget* parent, const CMeal& meal, int mealIndex, CPersonalFoodFile& file)
        : QDialog(parent), m_meal(meal), m_file(file) {
        setObjectName(QStringLiteral("mealRecipeDialog"));
        setWindowTitle(QStringLiteral("Save Meal as Recipe"));
        SetHelpPage(*this, HELP_RECIPES_PAGE);

        // The meal names have consecutive string ids, so index 2 loads IDS_MEAL_NAME_BASE + 2. The
        // index must not be negative, as the cast would turn it into a huge id.
        const QString mealName = Qs(LoadString(IDS_MEAL_NAME_BASE + static_cast<unsigned>(mealIndex)));
        // Each arg call fills the lowest marker left, so the count must come before the name: with
        // 3 foods the first call gives "The 3 foods of %2" and the second puts in the meal's name.
        const QString introText =
            meal.size() == 1
                ? QStringLiteral(
                      "The 1 food of %1 becomes one food of your personal database; one serving is "
                      "one portion of it.")
                      .arg(mealName)
                : QStringLiteral(
                      "The %1 foods of %2 become one food of your personal database; one serving is "
                      "one portion of them.")
                      .arg(meal.size())
                      .arg(mealName);
        auto* intro = new QLabel(introText, this);
        intro->setObjectName(QStringLiteral("introLabel"));
        intro->setWordWrap(true);

        m_name = new QLineEdit(this);
        m_name->setObjectName(QStringLiteral("nameEdit"));
        m_name->setAccessibleName(QStringLiteral("Recipe name"));
        m_name->setMaxLength(static_cast<int>(ADD_FOOD_NAME_MAX));
        m_unit = new QLineEdit(Qs(RECIPE_DEFAULT_UNIT), this);
        m_unit->setObjectName(QStringLiteral("unitEdit"));
        m_unit->setAccessibleName(QStringLiteral("Unit of one serving"));
        m_unit->setMaxLength(static_cast<int>(ADD_FOOD_UNIT_MAX));
        m_portions = new QSpinBox(this);
        m_portions->setObjectName(QStringLiteral("portionsSpin"));
        m_portions->setAccessibleName(QStringLiteral("Number of portions"));
        // The lower bound of 1 means the request cannot ask for a meal split into zero portions.
        m_portions->setRange(1, RECIPE_PORTIONS_MAX);
        m_portions->setValue(1);
        m_group = new QComboBox(this);
        m_group->setObjectName(QStringLiteral("groupList"));
        m_group->setAccessibleName(QStringLiteral("Food group"));
        for (const std::string& item : CAddFoodModel::GroupItems())
            m_group->addItem(Qs(item));
        m_group->setCurrentIndex(0);

        auto* form = new QGridLayout;
        // The fields span columns 1 and 2, because the value rows further down use column 2 for
        // their units.
        const auto addRow = [this, form](int row, const QString& label, QWidget* field) {
            auto* caption = new QLabel(label, this);
            caption->setBuddy(field);
            form->addWidget(caption, row, 0);
            form->addWidget(field, row, 1, 1, 2);
        };
        addRow(0, QStringLiteral("&Name:"), m_name);
        addRow(1, QStringLiteral("&Unit:"), m_unit);
        addRow(2, QStringLiteral("&Portions:"), m_portions);
        addRow(3, QStringLiteral("Food &group:"), m_group);

        auto* heading = new QLabel(QStringLiteral("One serving as it will be stored:"), this);
        form->addWidget(heading, 4, 0, 1, 3);
        const std::array<const char*, NUTRIENT_COUNT> labels = {"Weight", "Energy", "Protein", "Carbohydrate",
                                                                "Total Fat"};
        const std::array<const char*, NUTRIENT_COUNT> units = {"g", "kcal", "g", "g", "g"};
        for (std::size_t k = 0; k < m_values.size(); ++k) {
            // Rows 0 to 3 are the fields and row 4 the heading, so the five values take rows 5 to
            // 9 (Total Fat, k = 4, is on row 9) and the stored text comes on row 10. One more
            // field above would shift all of these numbers.
            const int row = 5 + static_cast<int>(k);
            form->addWidget(new QLabel(QString::fromLatin1(labels[k]), this), row, 0);
            m_values[k] = new QLabel(this);
            m_values[k]->setObjectName(QStringLiteral("perServing%1").arg(k));
            m_values[k]->setAccessibleName(QStringLiteral("%1 per serving, %2").arg(labels[k], units[k]));
            m_values[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The values can be marked and copied but not edited, as they are computed from the
            // meal.
            m_values[k]->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
            form->addWidget(m_values[k], row, 1);
            form->addWidget(new QLabel(QString::fromLatin1(units[k]), this), row, 2);
        }
        m_stored = new QLabel(this);
        m_stored->setObjectName(QStringLiteral("storedLabel"));
        m_stored->setWordWrap(true);
        // A wrapping label has no natural width of its own, and the dialog's size follows its
        // layout; the minimum gives the text room for reasonably long lines.
        m_stored->setMinimumWidth(360);
        form->addWidget(m_stored, 10, 0, 1, 3);

        const CDialogButtons buttons = MakeOkCancelHelp(*this);
        connect(buttons.ok, &QPushButton::clicked, this, &CMealRecipeDialog::Save);
        // Connected after the fields have their starting values and the preview labels exist, so
        // no signal reaches ShowServing while m_stored is still unset. The signals' arguments are
        // dropped, since ShowServing reads the widgets itself.
        connect(m_name, &QLineEdit::textChanged, this, &CMealRecipeDialog::ShowServing);
        connect(m_unit, &QLineEdit::textChanged, this, &CMealRecipeDialog::ShowServing);
        connect(m_portions, &QSpinBox::valueChanged, this, &CMealRecipeDialog::ShowServing);
        connect(m_group, &QComboBox::currentIndexChanged, this, &CMealRecipeDialog::ShowServing);

        auto* layout = new QVBoxLayout(this);
        layout->addWidget(intro);
        layout->addLayout(form);
        layout->addLayout(buttons.row);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        setTabOrder(m_name, m_unit);
        setTabOrder(m_unit, m_portions);
        setTabOrder(m_portions, m_group);
        setTabOrder(m_group, buttons.ok);
        setTabOrder(buttons.ok, buttons.cancel);
        setTabOrder(buttons.cancel, buttons.help);
        // The signals fire on changes alone, so the first preview has to be asked for.
        ShowServing();
        m_name->setFocus();
        CentreOverOwner(*this);
    }

    // Empty until Save has succeeded.
    std::optional<std::uint16_t> FoodId() const { return m_foodId; }

private:
    // Read from the widgets on each call, so the preview and the saved food are built from the
    // same four entries and no copy can go stale.
    CMealRecipeRequest Request() const {
        return {m_name->text().toStdString(), m_unit->text().toStdString(), m_portions->value(),
                m_group->currentIndex()};
    }

    // The values per serving, and the food's text as stored or why it cannot be stored yet.
    void ShowServing() {
        const CMealRecipeRequest request = Request();
        // Of the four entries, the portions alone affect the numbers, so these are shown even
        // while the name or unit is still refused.
        const std::array<std::int32_t, NUTRIENT_COUNT> values = RecipeServingValues(m_meal, request.portions);
        for (std::size_t k = 0; k < values.size(); ++k)
            m_values[k]->setText(QString::number(values[k]));
        std::string line;
        // The check also produces the line for the file. When it finds no problem, that line is
        // parsed back, so the preview shows the name and unit as they read from the stored form
        // and not as typed; when it finds one, the line is left unused and the reason is shown.
        const std::string problem = CheckMealRecipe(m_meal, request, line);
        m_stored->setText(problem.empty()
                              ? QStringLiteral("Stored as: %1").arg(Qs(ParsePersonalLine(line).nameWithUnit))
                              : Qs(problem));
    }

    // A refusal or a failed write keeps the dialog open with what was typed.
    void Save() {
        // The result has two kinds of text: a message means that nothing was accepted and the
        // dialog stays open, whereas a warning accompanies a food that has its id, so it is shown
        // and the dialog closes.
        const CMealRecipeResult result = SaveMealAsRecipe(m_file, m_meal, Request());
        if (!result.message.empty()) {
            ShowMessageBox(this, Qs(result.message));
            return;
        }
        if (!result.warning.empty())
            ShowMessageBox(this, Qs(result.warning));
        // Set before accept, so that the id is in place when the modal run ends.
        m_foodId = result.foodId;
        accept();
    }

    // Held by reference and read again on each change, so the meal must outlive the dialog and
    // stay as it is while the dialog is open.
    const CMeal& m_meal;
    CPersonalFoodFile& m_file;
    QLineEdit* m_name;
    QLineEdit* m_unit;
    QSpinBox* m_portions;
    QComboBox* m_group;
    std::array<QLabel*, NUTRIENT_COUNT> m_values{};
    QLabel* m_stored;
    std::optional<std::uint16_t> m_foodId;
};

} // namespace

std::optional<std::uint16_t> RunMealRecipeDialog(QWidget* parent, const CMeal& meal, int mealIndex,
                                                 CPersonalFoodFile& file) {
    CMealRecipeDialog dialog(parent, meal, mealIndex, file);
    // The modal result is not needed: the id is set on the path that accepts the dialog and
    // nowhere else, so Cancel leaves it empty.
    RunModal(dialog);
    return dialog.FoodId();
}

} // namespace zel
