// The frame's menus, toolbar and status bar, and the title.
#include "gui/app/MainFrame.h"

#include "core/calculators/Calculators.h"
#include "core/common/Settings.h"
#include "core/common/StringTable.h"
#include "core/pyramid/MenuGenerator.h"
#include "gui/app/ActionManager.h"
#include "gui/app/FontPreload.h"
#include "gui/app/ToolbarTable.h"
#include "gui/common/ButtonAccelerators.h"
#include "gui/document/ZelDoc.h"
#include "gui/shell/AppContext.h"
#include "gui/shell/CommandIds.h"
#include "gui/view/DietWindow.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

namespace zel {

namespace {

// Builds the frame's menus, toolbar and status bar from tables of command ids and keeps their
// changing parts up to date. Menu items and buttons take their actions from the action manager, so
// that object has to exist before any of the building starts. Both menu sets are made up front,
// and switching between them only changes what the menu bar holds. The window list is rebuilt
// whenever its menu opens, while the lock panes and the title follow events. The message line is
// shared by the caloric-equivalence text and the progress of menu generation, whichever was
// written last.
constexpr unsigned IDS_MAIN_TITLE = 2;
const char* const kIndicatorTexts[3] = {"CAP", "NUM", "SCRL"};

QString Text(unsigned id) {
    return QString::fromStdString(LoadString(id));
}

} // namespace

// One entry of a menu description: a command, a separator (id 0, no title) or a submenu of the
// seven personal groups starting at firstGroupId.
struct CMainFrame::MenuItem {
    int id = 0;
    const char* submenu = nullptr;
    int firstGroupId = 0;
};

// ---- menus, toolbar and status bar

QMenu* CMainFrame::BuildMenu(const QString& title, const std::vector<MenuItem>& items) {
    // The frame is the parent, so the menu belongs to it and lives on while it is absent from the
    // menu bar.
    auto* menu = new QMenu(title, this);
    for (const MenuItem& item : items) {
        // The submenu test has to come first: submenu entries also carry id 0 and would otherwise
        // turn into separators.
        if (item.submenu) {
            QMenu* groups = menu->addMenu(QString::fromLatin1(item.submenu));
            // The ids of a submenu's groups must be consecutive: with seven groups, k runs from 0
            // to 6 and the last action is firstGroupId + 6.
            for (int k = 0; k < PERSONAL_GROUP_COUNT; ++k)
                groups->addAction(m_actions->Action(item.firstGroupId + k));
            m_groupMenus.push_back(groups);
        } else if (item.id == 0) {
            menu->addSeparator();
        } else if (item.id == ID_FILE_MRU_FILE1) {
            // One table entry stands for the whole recent-file list and expands to
            // RECENT_FILE_COUNT actions with consecutive ids.
            for (int i = 0; i < RECENT_FILE_COUNT; ++i)
                menu->addAction(m_actions->Action(ID_FILE_MRU_FILE1 + i));
        } else {
            menu->addAction(m_actions->Action(item.id));
        }
    }
    return menu;
}

// Fills m_frameMenus and m_documentMenus in the order the menu bar shows them. It is meant to run
// once: BuildMenu appends to m_groupMenus, so a second run would add the personal group submenus
// again beside the old ones.
void CMainFrame::BuildMenus() {
    const std::vector<MenuItem> tools = {
        {ID_WEIGHT_PLANNER},    {ID_DESIRABLE_WEIGHT}, {ID_BODY_MASS_INDEX},
        {ID_TARGET_HEART_RATE}, {ID_WEIGHT_TRACKER},   {ID_DIET_TRACKER},
        {ID_DAYS_REPORT},       {ID_CALORIC_NEED},     {ID_CALORIC_EXPENDITURE}};
    const std::vector<MenuItem> help = {{ID_HELP_INDEX}, {ID_HELP_USING}, {}, {ID_APP_ABOUT}};

    m_frameMenus = {
        BuildMenu(QStringLiteral("&File"), {{ID_FILE_NEW},
                                            {ID_FILE_OPEN},
                                            {ID_FILE_TODAY},
                                            {ID_FILE_PRINT_SETUP},
                                            {},
                                            {ID_EXPORT_ALL_DATA},
                                            {ID_RESTORE_BACKUP},
                                            {},
                                            {ID_FILE_MRU_FILE1},
                                            {},
                                            {ID_APP_EXIT}}),
        BuildMenu(QStringLiteral("&Tools"), tools),
        BuildMenu(QStringLiteral("&Help"), help),
    };

    // The document version of Tools is the two analyses, a separator and then the nine shared
    // tools, twelve entries in all. A tool added to the shared list therefore appears in both menu
    // sets.
    std::vector<MenuItem> documentTools = {{ID_CALORIC_ANALYSIS}, {ID_NUTRIENT_ANALYSIS}, {}};
    documentTools.insert(documentTools.end(), tools.begin(), tools.end());
    QMenu* groups =
        BuildMenu(QStringLiteral("&Personal Food Groups"), {{0, "Add &food > to", ID_GROUP_ADD_FOOD},
                                                            {0, "Add &meal foods < to", ID_GROUP_ADD_MEAL},
                                                            {0, "&Show foods in", ID_GROUP_SHOW},
                                                            {0, "&Delete food > from", ID_GROUP_DELETE_FOOD},
                                                            {},
                                                            {ID_REVIEW_GROUPS}});
    // The signal comes each time the menu is about to open, before it is drawn, so the group names
    // are current when the user sees them.
    connect(groups, &QMenu::aboutToShow, this, &CMainFrame::FillPersonalGroupMenus);
    // Kept in a member because FillWindowMenu later adds the open windows below these three fixed
    // commands.
    m_windowMenu = BuildMenu(QStringLiteral("&Window"),
                             {{ID_WINDOW_CASCADE}, {ID_WINDOW_TILE_HORZ}, {ID_WINDOW_ARRANGE}});
    connect(m_windowMenu, &QMenu::aboutToShow, this, &CMainFrame::FillWindowMenu);
    m_documentMenus = {
        BuildMenu(QStringLiteral("&File"), {{ID_FILE_NEW},
                                            {ID_FILE_OPEN},
                                            {ID_FILE_TODAY},
                                            {ID_PREVIOUS_DAY},
                                            {ID_NEXT_DAY},
                                            {ID_FILE_CLOSE},
                                            {ID_FILE_SAVE},
                                            {ID_FILE_SAVE_AS},
                                            {},
                                            {ID_FILE_PRINT},
                                            {ID_FILE_PRINT_SETUP},
                                            {ID_FILE_EXPORT_PDF},
                                            {},
                                            {ID_EXPORT_ALL_DATA},
                                            {ID_RESTORE_BACKUP},
                                            {},
                                            {ID_FILE_MRU_FILE1},
                                            {},
                                            {ID_APP_EXIT}}),
        BuildMenu(QStringLiteral("Ed&it"), {{ID_EDIT_UNDO},
                                            {ID_EDIT_REDO},
                                            {},
                                            {ID_EDIT_CUT},
                                            {ID_EDIT_COPY},
                                            {ID_EDIT_PASTE},
                                            {ID_EDIT_CLEAR},
                                            {},
                                            {ID_REPEAT_PREVIOUS_DAY}}),
        BuildMenu(QStringLiteral("&Tools"), documentTools),
        BuildMenu(QStringLiteral("&Options"), {{ID_PRINTER_FONT},
                                               {ID_SCREEN_COLOR},
                                               {},
                                               {ID_FAT_WARNING},
                                               {ID_INTAKE_PREFERENCE},
                                               {ID_SHOW_PERSONAL_PERCENT},
                                               {},
                                               {ID_MOUSE_OPTION},
                                               {ID_REVERSE_GROUPS},
                                               {},
                                               {ID_DIARY_FOLDER}}),
        BuildMenu(QStringLiteral("Data&base"), {{ID_ADD_PERSONAL_FOOD},
                                                {ID_ADD_FROM_CATALOGUE},
                                                {ID_SAVE_MEAL_AS_RECIPE},
                                                {ID_EDIT_PERSONAL_FOOD},
                                                {ID_DELETE_PERSONAL_FOOD},
                                                {},
                                                {ID_SHOW_FOOD_GROUPS},
                                                {ID_SHOW_PERSONAL_FOODS},
                                                {ID_SEARCH_BY_NAME},
                                                {ID_QUICK_ADD},
                                                {ID_MORE_NUTRIENTS},
                                                {},
                                                {ID_HIDE_SELECTED},
                                                {ID_HIDE_MEAL_FOODS},
                                                {ID_HIDE_LISTED_FOODS},
                                                {},
                                                {ID_SHOW_HIDDEN},
                                                {ID_UNHIDE_SELECTED}}),
        groups,
        BuildMenu(QStringLiteral("Food &Pyramid"),
                  {{ID_CALORIE_OPTIONS}, {ID_GENERATE_MENU}, {}, {ID_PYRAMID_ANALYSIS}}),
        m_windowMenu,
        BuildMenu(QStringLiteral("&Help"), help),
    };
}

// Puts one of the two prepared menu sets into the menu bar. The emptiness test matters for the
// first call: m_documentMenuShown starts as false, so a request for the short menu would look
// already satisfied and leave the bar empty.
void CMainFrame::ShowMenuFor(bool documentOpen) {
    if (documentOpen == m_documentMenuShown && !menuBar()->actions().isEmpty())
        return;
    m_documentMenuShown = documentOpen;
    // Clearing takes the menus off the bar without deleting them, since the frame owns them, so
    // the same objects can be put back at the next switch.
    menuBar()->clear();
    for (QMenu* menu : documentOpen ? m_documentMenus : m_frameMenus)
        menuBar()->addMenu(menu);
}

void CMainFrame::BuildToolBar() {
    m_toolBar = new QToolBar(QStringLiteral("Toolbar"), this);
    // QMainWindow uses object names to identify toolbars when it saves or restores its state.
    m_toolBar->setObjectName(QStringLiteral("toolBar"));
    m_toolBar->setMovable(false);
    addToolBar(Qt::TopToolBarArea, m_toolBar);
    // The screen height chooses both the button sizes and the table of entries, so both calls must
    // get the same value. A height of 768 stands in when the window has no screen.
    const int screenHeight = screen() ? screen()->geometry().height() : 768;
    const CToolbarSizes sizes = ToolbarButtonSizes(screenHeight);
    m_toolBar->setIconSize(sizes.image);
    for (const CToolbarEntry& entry : ToolbarTable(screenHeight)) {
        if (entry.style == ToolbarStyle::kSeparator) {
            m_toolBar->addSeparator();
            continue;
        }
        QAction* action = m_actions->Action(entry.id);
        m_toolBar->addAction(action);
        // The button exists only after addAction, because the toolbar creates it for the action;
        // the lookup can return null, hence the test.
        if (QWidget* button = m_toolBar->widgetForAction(action)) {
            button->setFixedSize(sizes.button);
            // A command with no menu text is named by its tip for screen readers.
            if (action->text().isEmpty())
                button->setAccessibleName(action->toolTip());
        }
    }
    // The toolkit's button for the buttons that do not fit ("»") has no text of its own.
    if (auto* more = m_toolBar->findChild<QWidget*>(QStringLiteral("qt_toolbar_ext_button")))
        more->setAccessibleName(QStringLiteral("More toolbar buttons"));
}

// Creates the message line and the three lock panes. The final UpdateIndicators writes to all
// three labels, so it must stay after the loop that stores them.
void CMainFrame::BuildStatusBar() {
    // The status bar measures the first text of the window: the font configuration read ahead
    // must be there by now.
    FinishFontPreload();
    m_messageLine = new QLabel(this);
    m_messageLine->setObjectName(QStringLiteral("messageLine"));
    // The stretch of 1 gives the message line the width the panes do not need, while permanent
    // widgets stay at the right-hand end.
    statusBar()->addWidget(m_messageLine, 1);
    const QFontMetrics fm(font());
    for (int i = 0; i < 3; ++i) {
        auto* pane = new QLabel(this);
        pane->setObjectName(QString::fromLatin1(kIndicatorTexts[i]));
        pane->setFrameShape(QFrame::Panel);
        pane->setFrameShadow(QFrame::Sunken);
        pane->setAlignment(Qt::AlignCenter);
        // Each pane is at least as wide as the text "SCRL" plus 12 pixels, so the panes do not
        // shrink or shift when their text is cleared.
        pane->setMinimumWidth(fm.horizontalAdvance(QStringLiteral("SCRL")) + 12);
        statusBar()->addPermanentWidget(pane);
        m_indicators[i] = pane;
    }
    UpdateIndicators();
}

// Rebuilds the list of open windows at the end of the Window menu. Entries added here carry the
// windowListEntry property, which is how the next call tells them from the fixed commands. The
// separator is marked too; otherwise one more would stay behind at each opening.
void CMainFrame::FillWindowMenu() {
    // actions() returns a copy of the list, so removing entries from the menu inside the loop does
    // not disturb the iteration.
    for (QAction* action : m_windowMenu->actions())
        if (action->property("windowListEntry").toBool()) {
            m_windowMenu->removeAction(action);
            // Deletion is put off until control returns to the event loop, so an action is not
            // destroyed while one of its own signals may still be in progress.
            action->deleteLater();
        }
    const std::vector<CDietWindow*> windows = DietWindows();
    if (windows.empty())
        return;
    QAction* separator = m_windowMenu->addSeparator();
    separator->setProperty("windowListEntry", true);
    const QStringList texts = WindowListTexts();
    CDietWindow* active = ActiveDietWindow();
    // Texts and windows are paired by index. This holds because WindowListTexts walks
    // DietWindows() itself and gives one text per window in the same order.
    for (std::size_t i = 0; i < windows.size(); ++i) {
        CDietWindow* window = windows[i];
        QAction* action = m_windowMenu->addAction(texts[static_cast<qsizetype>(i)]);
        action->setProperty("windowListEntry", true);
        action->setCheckable(true);
        action->setChecked(window == active);
        // The lambda holds a plain window pointer. The list is made anew each time the menu opens,
        // which keeps entries in step with the windows then open.
        connect(action, &QAction::triggered, this, [this, window] { m_mdiArea->setActiveSubWindow(window); });
    }
}

QStringList CMainFrame::WindowListTexts() const {
    QStringList texts;
    int n = 0;
    for (CDietWindow* window : DietWindows()) {
        QString title = window->Document().Title();
        // A single ampersand in a menu text marks the access key, so those in the title are
        // doubled. A first window titled "Ham & Eggs" becomes "&1 Ham && Eggs" and is shown as "1
        // Ham & Eggs" with 1 as its key.
        title.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The title is filled in last, so percent signs in it are not taken for place markers.
        texts << QStringLiteral("&%1 %2").arg(++n).arg(title);
    }
    return texts;
}

void CMainFrame::FillPersonalGroupMenus() {
    // The diet view names the group items (and counts the foods of "&Show foods in") afresh.
    UpdateActions();
}

QString CMainFrame::MessageText() const {
    return m_messageLine->text();
}

// Panes are numbered from 1 here but from 0 in the array: pane 2 reads m_indicators[1], the NUM
// label. A number outside 1 to 3 gives an empty string, as does a lock that is off.
QString CMainFrame::IndicatorText(int pane) const {
    return pane >= 1 && pane <= 3 ? m_indicators[pane - 1]->text() : QString();
}

// Asks for the lock keys' state and writes all three panes afresh. The answer is kept in
// m_lockState as received, possibly without a value; in that case the panes show a default
// CKeyLockState. With only Caps Lock on, the texts become "CAP", empty and empty.
void CMainFrame::UpdateIndicators() {
    m_lockState = QueryKeyLockState();
    const CKeyLockState state = m_lockState.value_or(CKeyLockState{});
    const bool on[3] = {state.capsLock, state.numLock, state.scrollLock};
    for (int i = 0; i < 3; ++i)
        m_indicators[i]->setText(on[i] ? QString::fromLatin1(kIndicatorTexts[i]) : QString());
}

void CMainFrame::UpdateEquivalenceLine() {
    m_messageLine->setText(QString::fromStdString(
        CaloricEquivalenceText(m_context.Settings(), m_context.EquivalenceCalories())));
}

// Shows progress while a menu is generated, borrowing the message line and the NUM pane. Only the
// pane is restored by the timer; the message stays until something else writes that line.
void CMainFrame::ShowMenuStatus(std::uint16_t target) {
    m_messageLine->setText(QString::fromStdString(MenuStatusMessage(target)));
    m_indicators[1]->setText(QString::fromStdString(MenuStatusPane(target)));
    // Setting a label's text only schedules painting. Repainting at once makes the message visible
    // even if the work that follows keeps the event loop waiting.
    statusBar()->repaint();
    // The lock panes come back once the menu is made, as after any other command.
    QTimer::singleShot(0, this, &CMainFrame::UpdateIndicators);
}

// The program's title alone, or with the active diet window's document title after a dash.
QString CMainFrame::FrameTitle() const {
    QString title = Text(IDS_MAIN_TITLE);
    if (CDietWindow* window = ActiveDietWindow())
        title += QStringLiteral(" - ") + window->Document().Title();
    return title;
}

// The comparison is what ends a loop: setWindowTitle raises a WindowTitleChange event, changeEvent
// handles it by calling this method again, and the second pass finds the title equal and stops.
void CMainFrame::UpdateTitle() {
    const QString title = FrameTitle();
    if (windowTitle() != title)
        setWindowTitle(title);
}

void CMainFrame::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // A maximised diet window writes its own title into the frame's; the frame's stays ours.
    if (event->type() == QEvent::WindowTitleChange && m_mdiArea)
        UpdateTitle();
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    // Accelerators get the event first; when one clicks a button, returning true ends the event's
    // handling here and the watched object does not receive it.
    if (ClickButtonOnAccelerator(watched, event))
        return true;
    switch (event->type()) {
    // The panes are read on release, after the key press has changed the lock. The event is not
    // consumed and still goes on to its receiver.
    case QEvent::KeyRelease: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_CapsLock || key == Qt::Key_NumLock || key == Qt::Key_ScrollLock)
            UpdateIndicators();
        break;
    }
    // Lock keys may have been pressed while another program had the keyboard, and those releases
    // do not arrive here, so the state is read again when the program becomes active.
    case QEvent::ApplicationActivate:
        UpdateIndicators();
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace zel
