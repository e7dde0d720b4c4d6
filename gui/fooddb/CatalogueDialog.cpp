// "Add from USDA Catalogue": any SR24 food found by typing, shown as the personal food line it
// will be, and appended to the personal food file (and eaten, with Add and Eat).
#include "core/catalogue/CatalogueAddModel.h"
#include "core/fooddb/PersonalFoods.h"
#include "core/view/AddFoodModel.h"
#include "gui/common/HelpRequest.h"
#include "gui/common/ModalRunner.h"
#include "gui/common/QtText.h"
#include "gui/fooddb/FoodDbDialogs.h"
#include "gui/shell/HelpPages.h"

#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace zel {

namespace {

// The model holds the search, the chosen food and the values to store; the widgets only mirror it.
// A handler passes the user's input to the model and then refreshes from the first part that can
// have changed. The refreshes form a chain: ShowFound calls ShowChosen, that calls ShowAmount, and
// that calls ShowStored, so a new search renews everything and a typed name only the last line.
class CCatalogueDialog : public QDialog {
public:
    // `eat` may be an empty function; the dialog then only adds, and Add and Eat stays disabled.
    // Model and file are held by reference and must outlive the dialog.
    CCatalogueDialog(QWidget* parent, CCatalogueAddModel& model, CPersonalFoodFile& file, CatalogueEat eat)
        : QDialog(parent), m_model(model), m_file(file), m_eat(std::move(eat)) {
        setObjectName(QStringLiteral("catalogueDialog"));
        setWindowTitle(QStringLiteral("Add from USDA Catalogue"));
        SetHelpPage(*this, HELP_USDA_CATALOGUE_PAGE);

        m_search = new QLineEdit(this);
        m_search->setObjectName(QStringLiteral("searchField"));
        m_search->setPlaceholderText(QStringLiteral("Words of the food's name, in any order"));
        m_search->setAccessibleName(QStringLiteral("Search the USDA catalogue"));
        // Lets eventFilter see the keys typed here before the field handles them.
        m_search->installEventFilter(this);
        m_list = new QListWidget(this);
        m_list->setObjectName(QStringLiteral("foodList"));
        m_list->setAccessibleName(QStringLiteral("Foods found, with energy per 100 g"));
        m_list->setUniformItemSizes(true);
        const QFontMetrics fm(font());
        // Sized in units of the font, 44 letters M wide and 12 lines high, so that it grows with
        // larger text.
        m_list->setMinimumSize(fm.horizontalAdvance(QLatin1Char('M')) * 44, fm.height() * 12);
        m_found = new QLabel(this);
        m_found->setObjectName(QStringLiteral("foundLabel"));

        m_measure = new QComboBox(this);
        m_measure->setObjectName(QStringLiteral("measureList"));
        m_measure->setAccessibleName(QStringLiteral("Household measure"));
        m_grams = new QLineEdit(this);
        m_grams->setObjectName(QStringLiteral("gramsEdit"));
        m_grams->setAccessibleName(QStringLiteral("Weight in grams instead of the measure"));
        m_grams->setPlaceholderText(QStringLiteral("grams"));
        m_grams->setMaxLength(8);
        m_serving = new QLabel(this);
        m_serving->setObjectName(QStringLiteral("servingLabel"));
        m_serving->setAccessibleName(QStringLiteral("Values per serving as stored"));
        m_unknown = new QLabel(this);
        m_unknown->setObjectName(QStringLiteral("unknownLabel"));
        m_name = new QLineEdit(this);
        m_name->setObjectName(QStringLiteral("nameEdit"));
        m_name->setAccessibleName(QStringLiteral("Name as stored"));
        m_name->setMaxLength(static_cast<int>(CATALOGUE_NAME_MAX));
        m_unit = new QLineEdit(this);
        m_unit->setObjectName(QStringLiteral("unitEdit"));
        m_unit->setAccessibleName(QStringLiteral("Unit as stored"));
        m_unit->setMaxLength(static_cast<int>(CATALOGUE_UNIT_MAX));
        m_group = new QComboBox(this);
        m_group->setObjectName(QStringLiteral("groupList"));
        m_group->setAccessibleName(QStringLiteral("Pyramid group"));
        // The order must stay the model's, because the row number is passed to SetGroup and set
        // from Group() as it is.
        for (const std::string& item : CAddFoodModel::GroupItems())
            m_group->addItem(Qs(item));
        m_stored = new QLabel(this);
        m_stored->setObjectName(QStringLiteral("storedLabel"));

        auto* add = new QPushButton(QStringLiteral("&Add"), this);
        add->setObjectName(QStringLiteral("addButton"));
        add->setDefault(true);
        m_addEat = new QPushButton(QStringLiteral("Add and &Eat"), this);
        m_addEat->setObjectName(QStringLiteral("addEatButton"));
        m_addEat->setEnabled(static_cast<bool>(m_eat));
        auto* close = new QPushButton(QStringLiteral("&Close"), this);
        close->setObjectName(QStringLiteral("closeButton"));
        auto* help = new QPushButton(QStringLiteral("&Help"), this);
        help->setObjectName(QStringLiteral("helpButton"));
        m_add = add;

        auto* form = new QFormLayout;
        // The buddy makes the label's Alt key move the focus to the field, which a plain text
        // label in front of a layout would not do.
        const auto row = [&](const QString& text, QWidget* field) {
            auto* label = new QLabel(text, this);
            label->setBuddy(field);
            form->addRow(label, field);
        };
        row(QStringLiteral("&Search:"), m_search);
        row(QStringLiteral("&Foods:"), m_list);
        form->addRow(QString(), m_found);
        auto* amount = new QHBoxLayout;
        amount->addWidget(m_measure, 1);
        auto* gramsLabel = new QLabel(QStringLiteral("or &weight:"), this);
        gramsLabel->setBuddy(m_grams);
        amount->addWidget(gramsLabel);
        amount->addWidget(m_grams);
        amount->addWidget(new QLabel(QStringLiteral("g"), this));
        // This row holds several widgets in a layout, so its label is tied to the measure list by
        // hand.
        auto* measureLabel = new QLabel(QStringLiteral("&Measure:"), this);
        measureLabel->setBuddy(m_measure);
        form->addRow(measureLabel, amount);
        form->addRow(QStringLiteral("One serving:"), m_serving);
        form->addRow(QString(), m_unknown);
        row(QStringLiteral("&Name:"), m_name);
        row(QStringLiteral("&Unit:"), m_unit);
        row(QStringLiteral("Pyramid &group:"), m_group);
        form->addRow(QStringLiteral("Stored as:"), m_stored);

        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        for (QPushButton* b : {add, m_addEat, close, help})
            buttons->addWidget(b);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(form);
        layout->addLayout(buttons);

        // Each call places the second widget right after the first, so the calls must run in order
        // from top to bottom. Without them Tab would follow the order of creation.
        setTabOrder(m_search, m_list);
        setTabOrder(m_list, m_measure);
        setTabOrder(m_measure, m_grams);
        setTabOrder(m_grams, m_name);
        setTabOrder(m_name, m_unit);
        setTabOrder(m_unit, m_group);
        setTabOrder(m_group, add);
        setTabOrder(add, m_addEat);
        setTabOrder(m_addEat, close);
        setTabOrder(close, help);

        // Every change of the text searches again, also when it is cleared.
        connect(m_search, &QLineEdit::textChanged, this, [this](const QString& text) {
            m_model.Search(text.toStdString());
            ShowFound();
        });
        connect(m_list, &QListWidget::currentRowChanged, this, [this](int index) {
            // Clearing and filling the list emits this signal as well; without the test, the
            // refresh would choose foods in the model by itself.
            if (m_filling)
                return;
            // The row is used as an index into the foods found, which works because ShowFound adds
            // them in the order of Found().
            m_model.Choose(index);
            ShowChosen();
        });
        connect(m_measure, &QComboBox::currentIndexChanged, this, [this](int index) {
            // Filling the measures moves the current index too, and those moves are not the user's
            // choice.
            if (m_filling)
                return;
            m_model.ChooseMeasure(index);
            ShowAmount();
        });
        // textEdited reports typing only. ShowAmount sets this field by program, which would call
        // back into the handler if textChanged were used.
        connect(m_grams, &QLineEdit::textEdited, this, [this](const QString& text) {
            m_model.TypeGrams(text.toStdString());
            ShowAmount();
        });
        // Only the stored line is refreshed, so the field being typed in is not overwritten.
        connect(m_name, &QLineEdit::textEdited, this, [this](const QString& text) {
            m_model.SetName(text.toStdString());
            ShowStored();
        });
        connect(m_unit, &QLineEdit::textEdited, this, [this](const QString& text) {
            m_model.SetUnit(text.toStdString());
            ShowStored();
        });
        connect(m_group, &QComboBox::currentIndexChanged, this, [this](int index) {
            // Nothing is refreshed here, as the group is passed on to the model and no other
            // widget is updated for it.
            if (!m_filling)
                m_model.SetGroup(index);
        });
        connect(add, &QPushButton::clicked, this, [this] { AddFood(false); });
        connect(m_addEat, &QPushButton::clicked, this, [this] { AddFood(true); });
        connect(close, &QPushButton::clicked, this, &QDialog::reject);
        connect(help, &QPushButton::clicked, this, [this] { RequestHelp(HelpPageOf(this), this); });

        // Brings all widgets in line with the model before the dialog is shown, including which
        // fields and buttons are enabled.
        ShowFound();
        m_search->setFocus();
        CentreOverOwner(*this);
    }

    int Added() const { return m_added; }

protected:
    // Up and Down in the search field move through the foods found; Enter goes to the list.
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Other events of the field and keys of other widgets go on to QDialog unchanged.
        if (watched == m_search && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            const int count = m_list->count();
            if ((key == Qt::Key_Down || key == Qt::Key_Up) && count > 0) {
                const int step = key == Qt::Key_Down ? 1 : -1;
                // The step stops at both ends: with 5 foods, Down on row 4 stays at 4 and Up on
                // row 0 stays at 0. With no current row (-1), Down gives row 0. The move emits
                // currentRowChanged, so the model follows.
                m_list->setCurrentRow(std::clamp(m_list->currentRow() + step, 0, count - 1));
                return true;
            }
            // Returning true keeps Enter from reaching the default button, which would add the
            // food at once. With an empty list the key takes its usual way.
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && count > 0) {
                m_list->setFocus();
                return true;
            }
        }
        return QDialog::eventFilter(watched, event);
    }

private:
    void ShowFound() {
        // Mutes the list's handler while rows are cleared, added and selected.
        m_filling = true;
        m_list->clear();
        for (const CCatalogueFood* food : m_model.Found()) {
            auto* item = new QListWidgetItem(Qs(CCatalogueAddModel::FoundText(*food)), m_list);
            // The tooltip repeats the row, for names wider than the list.
            item->setToolTip(item->text());
        }
        const std::size_t count = m_model.Found().size();
        // The order of the tests matters: an empty search asks for typing rather than saying that
        // nothing was found, and a full list is tested before the plain count because more foods
        // may match than are shown.
        m_found->setText(
            m_search->text().trimmed().isEmpty() ? QStringLiteral("Type to search 7,879 foods.")
            : count == 0                         ? QStringLiteral("No food found.")
            : count >= CCatalogueAddModel::kMaxFound
                ? QStringLiteral("The first %1 foods found; type more words to narrow.").arg(count)
            : count == 1 ? QStringLiteral("1 food found.")
                         : QStringLiteral("%1 foods found.").arg(count));
        // The handler is muted here, so Choose is not called; ShowChosen shows the food the model
        // itself holds as chosen after the search.
        if (count > 0)
            m_list->setCurrentRow(0);
        // Cleared before ShowChosen, which sets and clears the same flag. It is a plain bool, not
        // a counter, so these sections must not be nested.
        m_filling = false;
        ShowChosen();
    }

    void ShowChosen() {
        m_filling = true;
        m_measure->clear();
        // Filled in the model's order, since the index goes back to ChooseMeasure unchanged.
        for (const std::string& item : m_model.MeasureItems())
            m_measure->addItem(Qs(item));
        m_measure->setCurrentIndex(m_model.Measure());
        m_group->setCurrentIndex(m_model.Group());
        // setText does not emit textEdited, so the model's name is not sent back to it as if
        // typed.
        m_name->setText(Qs(m_model.Name()));
        m_filling = false;
        const bool chosen = m_model.Chosen() != nullptr;
        // Without a chosen food there is nothing to measure, name or group, so these inputs are
        // disabled.
        for (QWidget* w : std::initializer_list<QWidget*>{m_measure, m_grams, m_name, m_unit, m_group})
            w->setEnabled(chosen);
        ShowAmount();
    }

    // Runs after a new food, measure or weight. The unit is refreshed here and not in ShowChosen
    // alone, so that it shows the model's value after each of them.
    void ShowAmount() {
        m_grams->setText(Qs(m_model.TypedGrams()));
        m_unit->setText(Qs(m_model.Unit()));
        m_serving->setText(Qs(m_model.ServingText()));
        m_unknown->setText(Qs(m_model.UnknownText()));
        // Hidden when empty, so that no blank label is left showing in the form.
        m_unknown->setVisible(!m_model.UnknownText().empty());
        ShowStored();
    }

    void ShowStored() {
        // The model is asked for the stored text only when a food is chosen.
        m_stored->setText(m_model.Chosen() ? Qs(m_model.StoredText()) : QString());
        // Runs at the end of every refresh, so the buttons follow CanAdd() after each edit that
        // refreshes the dialog.
        m_add->setEnabled(m_model.CanAdd());
        m_addEat->setEnabled(m_model.CanAdd() && m_eat);
    }

    // Serves both buttons and leaves the dialog open, so several foods can be added in one go.
    void AddFood(bool eat) {
        CCatalogueAddResult added = m_model.Add(m_file);
        // No id means that the food was not added: the message says why, and what was typed stays
        // for another try.
        if (!added.foodId) {
            ShowMessageBox(this, Qs(added.message));
            return;
        }
        ++m_added;
        // A warning comes with a food that was added, so it is shown and the work goes on.
        if (!added.warning.empty())
            ShowMessageBox(this, Qs(added.warning));
        // Eating needs the id that the add has just returned, so it can only come second.
        if (eat && m_eat)
            m_eat(*added.foodId, static_cast<std::uint16_t>(m_model.Serving()->grams));
        // Takes the place of the search count until the next search writes it again. The stored
        // text is inserted last, so a percent sign in it is not taken for a place to fill.
        m_found->setText(
            QStringLiteral("Added as food %1: %2").arg(*added.foodId).arg(Qs(m_model.StoredText())));
    }

    CCatalogueAddModel& m_model;
    CPersonalFoodFile& m_file;
    CatalogueEat m_eat;
    QLineEdit* m_search;
    QListWidget* m_list;
    QLabel* m_found;
    QComboBox* m_measure;
    QLineEdit* m_grams;
    QLabel* m_serving;
    QLabel* m_unknown;
    QLineEdit* m_name;
    QLineEdit* m_unit;
    QComboBox* m_group;
    QLabel* m_stored;
    QPushButton* m_add;
    QPushButton* m_addEat;
    // True while code, not the user, changes the lists; their handlers then leave the model alone.
    bool m_filling = false;
    // Counts the foods added, whether or not they were also eaten.
    int m_added = 0;
};

} // namespace

int RunCatalogueDialog(QWidget* parent, CPersonalFoodFile& file, CatalogueEat eat) {
    const CCatalogue& catalogue = GetCatalogue();
    // An empty catalogue is reported before any dialog opens: with its problem when it names one,
    // otherwise as holding no food. The count returned is then 0.
    if (catalogue.Size() == 0) {
        ShowMessageBox(parent, Qs(catalogue.Problem().empty()
                                      ? std::string("The USDA catalogue holds no food.")
                                      : "The USDA catalogue could not be read:\n" + catalogue.Problem()));
        return 0;
    }
    // Must be declared before the dialog that refers to it, so that it is destroyed later.
    CCatalogueAddModel model(catalogue);
    CCatalogueDialog dialog(parent, model, file, std::move(eat));
    // How the dialog was closed does not matter, because each food was stored when its button was
    // pressed.
    RunModal(dialog);
    return dialog.Added();
}

} // namespace zel
