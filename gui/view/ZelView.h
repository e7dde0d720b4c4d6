#pragma once
// The diet window's view: the meal box and meal list on the left, the group box and food list on
// the right, the buttons and the amount field between them, the picture buttons and the analysis
// panel across the bottom. Every decision is CDietViewLogic's; the view shows its state, turns
// clicks and commands into its calls and redraws what each call reports as changed.
#include "gui/shell/CommandTarget.h"
#include "gui/view/ViewLayout.h"

#include "core/history/DayEditor.h"
#include "core/view/DietViewLogic.h"
#include "core/view/FoodListCommands.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;
class QToolButton;

namespace zel {

class CAnalysisPanel;
class CAppContext;
class CFoodListBox;
class CPictureButton;
class CQuickAddPopup;
class CZelDoc;

class CZelView : public QWidget, public ICommandTarget {
    Q_OBJECT

public:
    CZelView(CAppContext& context, CZelDoc& doc, QWidget* parent = nullptr);
    ~CZelView() override;

    // The rest of the initial update, once the window is on screen: the goals (asking for the
    // caloric need and the intake preference when they were never given), the caloric
    // expenditure while no current weight is stored, then the percent column and an empty
    // caloric-equivalence line.
    void OnInitialUpdate();

    CDietViewLogic& Logic() { return *m_logic; }
    const CDietViewLogic& Logic() const { return *m_logic; }
    // Every change to the day goes through the editor, which keeps it for Undo and Redo.
    CDayEditor& Editor() { return *m_editor; }
    CFoodListCommands& ListCommands() { return *m_listCommands; }
    CZelDoc& Document() { return m_doc; }

    // Redraws what an operation changed, then shows its message over it.
    void ApplyChanges(const CViewChanges& changes);
    // Repaints the percent column after the goals changed (recomputing them when due).
    void RedrawGoalColumn();
    // The program-wide fat warning level changed.
    void SetFatWarningPercent(int percent);
    // Another window changed what every view shows: the goals, the fat level, the colour.
    void RefreshSharedOptions();

    // The quick-amount popup of a mouse button at a screen position; nullptr when the button is
    // Off. The menu deletes itself when closed.
    QMenu* ShowAmountMenu(int button, const QPoint& globalPos);
    // The serving menu of the selected meal entry, below it (the Menu key or Shift+F10 on the meal
    // list), whatever the mouse buttons offer; without a selection the list's current row is
    // selected first. nullptr on an empty meal.
    QMenu* ShowServingMenu();

    // The view's own popups, anchored at the left edge of a list at its middle: sorting (at the
    // food list), finding (at the meal list) and the value of the selected food of a sorted list
    // (opening to the left). nullptr when there is nothing to show; each deletes itself when closed.
    QMenu* ShowSortMenu(bool ascending);
    QMenu* ShowFindMenu(bool highest);
    QMenu* ShowValuePopup();
    // "&Search Food by Name": the search field and the "&Global" and "&Local" buttons replace the
    // group box and the order buttons until "Show Velmora Food &Groups".
    void EnterSearchMode();
    bool InSearchMode() const;
    // "&Quick Add...": the popup over the window; each food it eats goes into the current meal as
    // "I &Eat" adds it. The popup deletes itself when closed.
    CQuickAddPopup* ShowQuickAdd();

    // True when the window shows one of the diary's dated days (a YYYY-MM-DD.qd in its folder).
    bool ShowsDatedDay() const;
    // The diary folder changed or the day's file did: the day arrows show for a dated day only.
    void UpdateDayButtons();

    // The view's colour from section "Color" ("View LW", "View HW"); yellow when never chosen.
    QColor BackgroundColour() const;

    const CViewLayout& Layout() const { return m_layout; }
    // A diet window's normal size and the least one at which its controls show.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    bool HandlesCommand(int id) const override;
    CCommandState QueryCommand(int id) const override;
    void OnCommand(int id) override;

signals:
    // The calorie amount of the caloric-equivalence line changed (CAppContext holds it).
    void equivalenceChanged();
    // The day, its current meal or the selected entry changed: what the analyses show is stale.
    void analysisChanged();
    // Something the menu and toolbar states depend on changed.
    void commandStateChanged();
    // The program-wide options that every view shows changed (goals, fat level, colour).
    void sharedOptionsChanged();
    // A menu is about to be generated for this target (0: random); the frame shows its status.
    void menuGenerationStarting(std::uint16_t target);
    // A button of the view asks for a command the frame answers (the day arrows).
    void commandRequested(int id);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void ConnectControls();
    void PlaceControls();
    CViewMetrics Metrics() const;
    void FillGroupBox();
    void UpdateOrderPictures();
    void UpdateFatPictures();
    void SetFocusTo(ViewFocus focus);
    void ChooseScreenColour();
    // File "Export as PDF...": the printed analysis of the day as a PDF beside the day's file.
    void ExportReportPdf();
    void ShowFoodGraphs();
    void ShowFoodGroups();
    void GenerateMenu();
    // "I Eat", Enter on a food row or a double click: eats the selected food and keeps it first
    // among the recent foods Quick Add shows on an empty field.
    void EatSelectedFood();
    // Undo or Redo; the document is modified unless the day is back where it was saved.
    void StepHistory(bool back);
    void TogglePersonalPreference();
    void UpdateSortPictures();
    // A quick-amount menu of `items`, not yet shown; nullptr when there are none.
    QMenu* AmountMenu(const std::vector<CAmountMenuItem>& items);
    QMenu* ShowPopup(const std::vector<CAmountMenuItem>& items, QWidget* anchor, bool openLeft,
                     const std::function<void(unsigned)>& onChoice);
    bool OnFoodListCommand(int id);
    CCommandState QueryFoodListCommand(int id) const;
    void AddPersonalFood();
    void AddFromCatalogue();
    void SaveMealAsRecipe();
    void CreateDayButtons();
    // Edit > Repeat from Previous Day: the same meal of the day before, as one step of the history.
    void RepeatFromPreviousDay();

    CAppContext& m_context;
    CZelDoc& m_doc;
    std::unique_ptr<CDietViewLogic> m_logic;
    std::unique_ptr<CDayEditor> m_editor;
    std::unique_ptr<CFoodListCommands> m_listCommands;
    CViewLayout m_layout;

    QComboBox* m_mealBox = nullptr;
    QComboBox* m_groupBox = nullptr;
    CFoodListBox* m_mealList = nullptr;
    CFoodListBox* m_foodList = nullptr;
    QPushButton* m_eatButton = nullptr;
    QPushButton* m_deleteButton = nullptr;
    QPushButton* m_amountOkButton = nullptr;
    QLineEdit* m_amountEdit = nullptr;
    QLineEdit* m_searchEdit = nullptr;
    QPushButton* m_searchButton = nullptr;
    CPictureButton* m_fatNormal = nullptr;
    CPictureButton* m_fatWarning = nullptr;
    CPictureButton* m_foodGraph = nullptr;
    CPictureButton* m_sortAscending = nullptr;
    CPictureButton* m_sortDescending = nullptr;
    CPictureButton* m_normalOrder = nullptr;
    CPictureButton* m_reverseOrder = nullptr;
    CPictureButton* m_globalSearch = nullptr;
    CPictureButton* m_localSearch = nullptr;
    QToolButton* m_previousDay = nullptr;
    QToolButton* m_nextDay = nullptr;
    CAnalysisPanel* m_panel = nullptr;
    QTimer* m_valuePopupTimer = nullptr;
};

} // namespace zel
