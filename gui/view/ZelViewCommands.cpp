// The commands the diet view answers, their enabling rules, and the initial update's questions.
#include "gui/view/ZelView.h"

#include "core/analysis/Requirements.h"
#include "core/common/AskUser.h"
#include "core/common/Settings.h"
#include "core/common/StringTable.h"
#include "core/history/DayEditor.h"
#include "core/pyramid/MenuGenerator.h"
#include "core/pyramid/PyramidAnalysis.h"
#include "gui/analysis/AnalysisDialogs.h"
#include "gui/analysis/AnalysisPanel.h"
#include "gui/calculators/CalculatorDialogs.h"
#include "gui/common/FilePath.h"
#include "gui/common/HelpRequest.h"
#include "gui/common/ModalRunner.h"
#include "gui/controls/ColorValue.h"
#include "gui/document/ZelDoc.h"
#include "gui/fooddb/FoodDbDialogs.h"
#include "gui/printing/PdfExport.h"
#include "gui/printing/ReportPrinting.h"
#include "gui/pyramid/PyramidDialogs.h"
#include "gui/shell/AppContext.h"
#include "gui/shell/CommandIds.h"
#include "gui/shell/CommandTable.h"
#include "gui/shell/HelpPages.h"
#include "gui/view/FoodListBox.h"
#include "gui/view/PictureButton.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <array>

namespace zel {

namespace {

// String table ids of the titles over the energy share graphs: the first when they show the whole
// day's total, the second when they show the values of one food.
constexpr unsigned IDS_CURRENT_DAY = 20001;
constexpr unsigned IDS_FOOD_ITEM = 20002;
// ChooseScreenColour resets this many custom colour slots of QColorDialog, indexes 0 to 15.
constexpr int kCustomColourCount = 16;

// The commands this view answers. Those whose feature has not been built yet are answered (so
// the frame does not take them) but stay disabled.
constexpr int kViewCommands[] = {
    ID_FILE_PRINT,
    ID_FILE_EXPORT_PDF,
    ID_REPEAT_PREVIOUS_DAY,
    ID_EDIT_UNDO,
    ID_EDIT_REDO,
    ID_EDIT_CUT,
    ID_EDIT_COPY,
    ID_EDIT_PASTE,
    ID_EDIT_CLEAR,
    ID_CALORIC_ANALYSIS,
    ID_NUTRIENT_ANALYSIS,
    ID_CALORIC_NEED,
    ID_PRINTER_FONT,
    ID_SCREEN_COLOR,
    ID_FAT_WARNING,
    ID_INTAKE_PREFERENCE,
    ID_SHOW_PERSONAL_PERCENT,
    ID_REVERSE_GROUPS,
    ID_ADD_PERSONAL_FOOD,
    ID_ADD_FROM_CATALOGUE,
    ID_SHOW_FOOD_GROUPS,
    ID_SHOW_PERSONAL_FOODS,
    ID_SEARCH_BY_NAME,
    ID_QUICK_ADD,
    ID_HIDE_SELECTED,
    ID_HIDE_MEAL_FOODS,
    ID_HIDE_LISTED_FOODS,
    ID_SHOW_HIDDEN,
    ID_UNHIDE_SELECTED,
    ID_CALORIE_OPTIONS,
    ID_GENERATE_MENU,
    ID_PYRAMID_ANALYSIS,
    ID_APP_ABOUT,
    ID_FIND_LOWEST,
    ID_FIND_HIGHEST,
    ID_SAVE_MEAL_AS_RECIPE,
};

// Each personal group command is a run of PERSONAL_GROUP_COUNT consecutive ids, one for each
// group, tested as a half-open range from its first id. The four runs must stay consecutive and
// must not overlap: QueryFoodListCommand and OnFoodListCommand turn the offset within a run into a
// group number and take the first run that matches.
bool IsPersonalGroupCommand(int id) {
    for (int first : {ID_GROUP_ADD_FOOD, ID_GROUP_ADD_MEAL, ID_GROUP_SHOW, ID_GROUP_DELETE_FOOD})
        if (id >= first && id < first + PERSONAL_GROUP_COUNT)
            return true;
    return false;
}

// "&Undo Eat Milk" with the first key of the command; an ampersand of a food name is shown as one.
QString HistoryItemText(bool undo, const std::string& name) {
    // The word alone is a complete item text. It stays so when the history gives no name for the
    // step, and no stray space is left at its end.
    QString text = undo ? QStringLiteral("&Undo") : QStringLiteral("&Redo");
    if (!name.empty())
        text +=
            QLatin1Char(' ') + QString::fromStdString(name).replace(QLatin1Char('&'), QStringLiteral("&&"));
    const QList<QKeySequence> keys = CommandShortcuts(undo ? ID_EDIT_UNDO : ID_EDIT_REDO);
    // Qt menus show what follows a tab in an item's text in the shortcut column. A command without
    // a key gets no tab.
    if (!keys.isEmpty())
        text += QLatin1Char('\t') + keys.first().toString(QKeySequence::NativeText);
    return text;
}

// Tells a missing key from a stored one by asking with a marker as the default: getting the marker
// back means that nothing is stored. An empty text differs from the marker and so counts as
// present.
bool HasSetting(const CSettingsStore& settings, const char* section, const char* key) {
    static constexpr const char* kAbsent = "\x01";
    return settings.GetSettingText(section, key, kAbsent) != kAbsent;
}

} // namespace

void CZelView::OnInitialUpdate() {
    CSettingsStore& settings = m_context.Settings();
    CAnalysisGoals& goals = m_context.Goals();
    // Must come first: the fat warning level below is read from these goals, and the panel is
    // handed their address.
    InitialiseGoals(settings, goals, m_context.Ask());
    SetFatWarningPercent(goals.FatWarningPercent);
    m_panel->setGoals(&goals);
    // The caloric-equivalence line needs a weight. A user who closes the dialog without OK is
    // asked again by the next diet window rather than trapped in it.
    if (!HasSetting(settings, "CalExp", "Current Weight") && m_context.Ask().AskCaloricExpenditure(settings))
        goals.RequirementsChanged = true;
    // Runs after the weight question because a confirmed answer sets RequirementsChanged, which
    // the refresh has to see before the percent column is drawn.
    RedrawGoalColumn();
    // -1 stands for no calorie amount, which leaves the line empty. It is stored before the signal
    // so that a receiver reading the context finds the new value.
    m_context.SetEquivalenceCalories(-1);
    emit equivalenceChanged();
}

// The requirements are refreshed before the panel paints; the other way round the column would
// show percentages of the old goals.
void CZelView::RedrawGoalColumn() {
    RefreshRequirements(m_context.Settings(), m_context.Goals(), m_context.Ask());
    m_panel->redrawGoalColumn();
}

// Says only whether the command belongs to this view, not whether it can run now. A new command
// needs an entry in kViewCommands, an enabling rule in QueryCommand and a branch in OnCommand or
// OnFoodListCommand; with the entry alone, the frame leaves it to the view and nothing happens.
bool CZelView::HandlesCommand(int id) const {
    return std::find(std::begin(kViewCommands), std::end(kViewCommands), id) != std::end(kViewCommands) ||
           IsPersonalGroupCommand(id);
}

CCommandState CZelView::QueryCommand(int id) const {
    // The food list commands get their whole state here, and the switch then fills in the
    // remaining ids. An id known to neither keeps the state of a default item.
    CCommandState state = QueryFoodListCommand(id);
    const CDietViewLogic& logic = *m_logic;
    switch (id) {
    case ID_EDIT_UNDO:
    case ID_EDIT_REDO: {
        const CDayHistory& history = m_editor->History();
        const bool undo = id == ID_EDIT_UNDO;
        state.enabled = undo ? history.CanUndo() : history.CanRedo();
        // The text is rebuilt on each query because it names the step that Undo or Redo would take
        // next.
        state.text = HistoryItemText(undo, undo ? history.UndoName() : history.RedoName());
        break;
    }
    case ID_EDIT_CUT:
        state.enabled = logic.CanCutMeal();
        break;
    case ID_EDIT_COPY:
        state.enabled = logic.CanCopyMeal();
        break;
    case ID_EDIT_CLEAR:
        state.enabled = logic.CanClearMeal();
        break;
    case ID_SAVE_MEAL_AS_RECIPE:
        // An empty meal has nothing to make a recipe of. OnCommand asks this rule again, so
        // SaveMealAsRecipe is not reached from there with an empty meal.
        state.enabled = !logic.Day().Meal(logic.CurrentMeal()).empty();
        break;
    case ID_EDIT_PASTE:
        state.enabled = logic.CanPasteMeal();
        break;
    case ID_GENERATE_MENU:
        state.enabled = true;
        // The item's title depends on the calorie target, so it follows a change made in the
        // calorie options at the next query.
        state.text = QString::fromStdString(GenerateMenuItemText(m_context.MenuCalorieTarget()));
        break;
    case ID_SHOW_PERSONAL_PERCENT:
        state.enabled = true;
        state.checked = m_context.Goals().UsePersonalPreference;
        break;
    case ID_PYRAMID_ANALYSIS:
        // Goes by the weight of the whole day, not of the current meal: one food with a weight in
        // another meal is enough to enable the analysis.
        state.enabled = logic.DayTotal()[kWeight] != 0;
        break;
    case ID_REPEAT_PREVIOUS_DAY:
        // Only a dated day has a day before it to repeat from.
        state.enabled = ShowsDatedDay();
        break;
    case ID_FILE_PRINT:
    case ID_FILE_EXPORT_PDF:
    case ID_PRINTER_FONT:
    case ID_CALORIC_ANALYSIS:
    case ID_NUTRIENT_ANALYSIS:
    case ID_CALORIC_NEED:
    case ID_SCREEN_COLOR:
    case ID_FAT_WARNING:
    case ID_INTAKE_PREFERENCE:
    case ID_REVERSE_GROUPS:
    case ID_SHOW_FOOD_GROUPS:
    case ID_CALORIE_OPTIONS:
    case ID_APP_ABOUT:
    case ID_ADD_PERSONAL_FOOD:
    case ID_ADD_FROM_CATALOGUE:
    case ID_SEARCH_BY_NAME:
    case ID_QUICK_ADD:
        state.enabled = true;
        break;
    // Reached by the food list commands too, whose state was set before the switch and must not be
    // overwritten here.
    default:
        break;
    }
    return state;
}

CCommandState CZelView::QueryFoodListCommand(int id) const {
    const CFoodListCommands& list = *m_listCommands;
    CMenuItemState item;
    // Ids count from 0 within a run while groups count from 1, hence the + 1: ID_GROUP_ADD_FOOD +
    // 2 asks about group 3.
    if (id >= ID_GROUP_ADD_FOOD && id < ID_GROUP_ADD_FOOD + PERSONAL_GROUP_COUNT)
        item = list.AddFoodToGroupItem(id - ID_GROUP_ADD_FOOD + 1);
    else if (id >= ID_GROUP_ADD_MEAL && id < ID_GROUP_ADD_MEAL + PERSONAL_GROUP_COUNT)
        item = list.AddMealToGroupItem(id - ID_GROUP_ADD_MEAL + 1);
    else if (id >= ID_GROUP_SHOW && id < ID_GROUP_SHOW + PERSONAL_GROUP_COUNT)
        item = list.ShowGroupItem(id - ID_GROUP_SHOW + 1);
    else if (id >= ID_GROUP_DELETE_FOOD && id < ID_GROUP_DELETE_FOOD + PERSONAL_GROUP_COUNT)
        item = list.DeleteFoodFromGroupItem(id - ID_GROUP_DELETE_FOOD + 1);
    else if (id == ID_HIDE_SELECTED)
        item = list.HideSelectedItem();
    else if (id == ID_UNHIDE_SELECTED)
        item = list.UnhideSelectedItem();
    else if (id == ID_HIDE_MEAL_FOODS)
        item = list.HideMealFoodsItem();
    else if (id == ID_SHOW_HIDDEN)
        item = list.ShowHiddenItem();
    else if (id == ID_HIDE_LISTED_FOODS || id == ID_SHOW_PERSONAL_FOODS)
        item.enabled = true;
    else if (id == ID_FIND_LOWEST || id == ID_FIND_HIGHEST)
        item.enabled = list.CanFind();
    CCommandState state;
    state.enabled = item.enabled;
    // A command without a text of its own leaves state.text as it was. The personal group commands
    // set it even when it is empty, since their titles come from the list commands.
    if (!item.text.empty() || IsPersonalGroupCommand(id))
        state.text = QString::fromStdString(item.text);
    return state;
}

// Carries out the commands whose state QueryFoodListCommand gives, with the same ranges and the
// same + 1 for the group number, so the two chains must be changed together. The result tells
// whether the id was one of these, not whether anything changed; false sends OnCommand on to its
// own switch.
bool CZelView::OnFoodListCommand(int id) {
    CFoodListCommands& list = *m_listCommands;
    if (id >= ID_GROUP_ADD_FOOD && id < ID_GROUP_ADD_FOOD + PERSONAL_GROUP_COUNT)
        ApplyChanges(list.AddFoodToGroup(id - ID_GROUP_ADD_FOOD + 1));
    else if (id >= ID_GROUP_ADD_MEAL && id < ID_GROUP_ADD_MEAL + PERSONAL_GROUP_COUNT)
        ApplyChanges(list.AddMealToGroup(id - ID_GROUP_ADD_MEAL + 1));
    else if (id >= ID_GROUP_SHOW && id < ID_GROUP_SHOW + PERSONAL_GROUP_COUNT)
        ApplyChanges(list.ShowGroup(id - ID_GROUP_SHOW + 1));
    else if (id >= ID_GROUP_DELETE_FOOD && id < ID_GROUP_DELETE_FOOD + PERSONAL_GROUP_COUNT)
        ApplyChanges(list.DeleteFoodFromGroup(id - ID_GROUP_DELETE_FOOD + 1));
    else if (id == ID_HIDE_SELECTED)
        ApplyChanges(list.HideSelected());
    else if (id == ID_UNHIDE_SELECTED)
        ApplyChanges(list.UnhideSelected());
    else if (id == ID_HIDE_MEAL_FOODS)
        ApplyChanges(list.HideMealFoods());
    else if (id == ID_HIDE_LISTED_FOODS)
        ApplyChanges(list.HideListedFoods());
    else if (id == ID_SHOW_HIDDEN)
        ApplyChanges(list.ShowHiddenFoods());
    else if (id == ID_SHOW_PERSONAL_FOODS)
        ApplyChanges(list.ShowPersonalFoods());
    else if (id == ID_FIND_LOWEST || id == ID_FIND_HIGHEST)
        ShowFindMenu(id == ID_FIND_HIGHEST);
    else
        return false;
    return true;
}

void CZelView::AddPersonalFood() {
    RunAddFoodDialog(this, m_logic->CurrentMealTotal(), m_context.PersonalFoods());
}

void CZelView::AddFromCatalogue() {
    // Called by the dialog for a food to eat, with its id and its amount in grams. It captures
    // this view, so the view must outlive the dialog.
    auto eat = [this](std::uint16_t foodId, std::uint16_t grams) {
        CViewChanges c = m_editor->Eat(foodId, grams);
        // Only an accepted food brings the meal entry into view. Its changes are merged with those
        // of eating, so one ApplyChanges call redraws both.
        if (c.modified)
            c |= m_logic->ShowMealEntry();
        ApplyChanges(c);
        // OnCommand sends its own signal only once the dialog has returned; this one updates Undo
        // and the meal commands after each food.
        emit commandStateChanged();
    };
    RunCatalogueDialog(this, m_context.PersonalFoods(), eat);
}

void CZelView::SaveMealAsRecipe() {
    const int meal = m_logic->CurrentMeal();
    RunMealRecipeDialog(this, m_logic->Day().Meal(meal), meal, m_context.PersonalFoods());
}

void CZelView::OnCommand(int id) {
    // The rule is checked again at the moment of running, so a command that arrives while it is
    // disabled does nothing and sends no signal. The branches below rely on this and do not repeat
    // the checks.
    if (!QueryCommand(id).enabled)
        return;
    if (OnFoodListCommand(id)) {
        emit commandStateChanged();
        return;
    }
    CSettingsStore& settings = m_context.Settings();
    CAnalysisGoals& goals = m_context.Goals();
    switch (id) {
    case ID_EDIT_UNDO:
    case ID_EDIT_REDO:
        StepHistory(id == ID_EDIT_UNDO);
        break;
    case ID_SEARCH_BY_NAME:
        EnterSearchMode();
        break;
    case ID_QUICK_ADD:
        ShowQuickAdd();
        break;
    case ID_REPEAT_PREVIOUS_DAY:
        RepeatFromPreviousDay();
        break;
    case ID_ADD_PERSONAL_FOOD:
        AddPersonalFood();
        break;
    case ID_ADD_FROM_CATALOGUE:
        AddFromCatalogue();
        break;
    case ID_SAVE_MEAL_AS_RECIPE:
        SaveMealAsRecipe();
        break;
    case ID_EDIT_CUT:
        ApplyChanges(m_editor->CutMeal());
        break;
    case ID_EDIT_COPY:
        // Copying leaves the day as it is, so it goes straight to the logic. Cut, paste and clear
        // change the day and go through the editor, which records them for Undo.
        ApplyChanges(m_logic->CopyMeal());
        break;
    case ID_EDIT_PASTE:
        ApplyChanges(m_editor->PasteMeal());
        break;
    case ID_EDIT_CLEAR:
        ApplyChanges(m_editor->ClearMeal());
        break;
    case ID_REVERSE_GROUPS:
        ApplyChanges(m_logic->ToggleGroupOrder());
        break;
    case ID_SHOW_FOOD_GROUPS:
        ShowFoodGroups();
        break;
    case ID_GENERATE_MENU:
        GenerateMenu();
        break;
    case ID_SHOW_PERSONAL_PERCENT:
        TogglePersonalPreference();
        break;
    case ID_SCREEN_COLOR:
        ChooseScreenColour();
        break;
    case ID_CALORIC_ANALYSIS:
        ShowEnergyShareGraphs(this, m_logic->DayTotal(), LoadString(IDS_CURRENT_DAY));
        break;
    case ID_NUTRIENT_ANALYSIS: {
        std::array<CNutrientVector, MEAL_COUNT> totals;
        // Every meal gets its slot, empty ones included, so that the index in the array remains
        // the meal's number.
        for (int meal = 0; meal < MEAL_COUNT; ++meal)
            totals[static_cast<std::size_t>(meal)] = m_logic->MealTotal(meal);
        RunMealGraphDialog(this, settings, totals);
        break;
    }
    case ID_CALORIC_NEED:
        if (RunCaloricNeedDialog(this, settings)) {
            // Set before the signal, so that a redraw it causes finds the flag and recomputes the
            // requirements.
            goals.RequirementsChanged = true;
            emit sharedOptionsChanged();
        }
        break;
    case ID_INTAKE_PREFERENCE:
        if (RunIntakePreferenceDialog(this, settings, goals, m_context.Ask()))
            emit sharedOptionsChanged();
        break;
    case ID_FAT_WARNING:
        if (RunFatWarningDialog(this, settings, goals))
            emit sharedOptionsChanged();
        break;
    case ID_APP_ABOUT:
        ShowAboutBox(this, m_context.WorkingDirectory());
        break;
    case ID_FILE_PRINT:
        PrintReport(this, m_context.Printing(), settings,
                    {m_logic->Day(), m_doc.PathName(), goals.FatWarningPercent});
        break;
    case ID_FILE_EXPORT_PDF:
        ExportReportPdf();
        break;
    case ID_PRINTER_FONT:
        ChoosePrinterFont(this, m_context.Printing(), settings);
        break;
    case ID_PYRAMID_ANALYSIS:
        RunPyramidAnalysisDialog(this, m_logic->Day());
        break;
    case ID_CALORIE_OPTIONS: {
        // The new target retitles "&Generate a Menu!" when the commands are next updated.
        std::uint16_t target = m_context.MenuCalorieTarget();
        // The dialog works on a local copy of the target; the context keeps its old value unless
        // the dialog reports success.
        if (RunCalorieOptionsDialog(this, settings, target))
            m_context.SetMenuCalorieTarget(target);
        break;
    }
    default:
        break;
    }
    // Sent even when a dialog was cancelled; the receivers simply query the states again.
    emit commandStateChanged();
}

void CZelView::ShowFoodGroups() {
    // Leave the search mode: the group box and the order buttons come back.
    m_searchEdit->hide();
    m_globalSearch->hide();
    m_localSearch->hide();
    m_groupBox->show();
    m_normalOrder->show();
    m_reverseOrder->show();
    // The list is filled again even if the view was not in search mode; the hide and show calls
    // then change nothing.
    ApplyChanges(m_logic->FillFoodList());
}

void CZelView::ShowFoodGraphs() {
    ShowEnergyShareGraphs(this, m_logic->FoodValues(), LoadString(IDS_FOOD_ITEM));
}

void CZelView::GenerateMenu() {
    // Read once, so that the status announced by the signal and the generated menu use the same
    // target.
    const std::uint16_t target = m_context.MenuCalorieTarget();
    emit menuGenerationStarting(target);
    ApplyChanges(m_editor->GenerateMenu(m_context.Random(), target).changes);
    // Comes after ApplyChanges and counts the servings of the day as it now stands, with the
    // generated menu in it.
    m_panel->showPyramidFigure(GetAnalysisServings(m_logic->Day()));
}

void CZelView::StepHistory(bool back) {
    CViewChanges c = back ? m_editor->Undo() : m_editor->Redo();
    // A step back can lead to the saved state, so the step itself must not count as a
    // modification. The flag is set last, from the history alone: save, eat a food, undo, and the
    // document is unmodified again; undo once more and it is modified.
    c.modified = false;
    ApplyChanges(c);
    m_doc.SetModifiedFlag(!m_editor->History().IsClean());
}

void CZelView::TogglePersonalPreference() {
    ToggleUsePersonalPreference(m_context.Settings(), m_context.Goals());
    emit sharedOptionsChanged();
}

void CZelView::ChooseScreenColour() {
    QColorDialog dialog(Qt::black, this);
    dialog.setObjectName(QStringLiteral("screenColourDialog"));
    SetHelpPage(dialog, HELP_SCREEN_COLOUR_PAGE);
    // Qt keeps the custom colours for the whole application, not per dialog, so they are set to
    // white at each opening and earlier choices do not reappear.
    for (int i = 0; i < kCustomColourCount; ++i)
        QColorDialog::setCustomColor(i, Qt::white);
    if (RunModal(dialog) != QDialog::Accepted)
        return;
    const auto value = static_cast<std::uint32_t>(ValueFromColor(dialog.currentColor()));
    CSettingsStore& settings = m_context.Settings();
    // The colour is stored as two 16-bit halves, each of which fits an int without a sign:
    // 0x00C0FF80 becomes 192 in "View HW" and 65408 in "View LW". Both keys are written before the
    // signal, because BackgroundColour reads them back.
    settings.WriteSettingInt("Color", "View HW", static_cast<int>(value >> 16));
    settings.WriteSettingInt("Color", "View LW", static_cast<int>(value & 0xFFFFu));
    emit sharedOptionsChanged();
}

void CZelView::ExportReportPdf() {
    // The day's file with .pdf for .qd; an unsaved day is named after its title in the working folder.
    QString suggested = m_doc.PathName();
    if (suggested.isEmpty())
        suggested = QDir(PathFromBytes(m_context.WorkingDirectory().string())).filePath(m_doc.Title());
    // Only this extension is removed, in upper or lower case: "Lunch.QD" gives "Lunch.pdf", while
    // "Lunch.txt" gives "Lunch.txt.pdf".
    if (suggested.endsWith(QStringLiteral(".qd"), Qt::CaseInsensitive))
        suggested.chop(3);
    suggested += QStringLiteral(".pdf");
    // The painting function below holds this job by reference, so it may be called only until
    // RunPdfExport returns.
    const CReportJob job{m_logic->Day(), m_doc.PathName(), m_context.Goals().FatWarningPercent};
    RunPdfExport(this, suggested, QStringLiteral("Nutrient analysis of diet"),
                 [this, &job](QPagedPaintDevice& device) {
                     // A result of zero or less from PaintReport is reported to the export as a
                     // failure.
                     return PaintReport(device, m_context.Printing(), m_context.Settings(), job) > 0;
                 });
}

} // namespace zel
