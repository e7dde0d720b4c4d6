/*
 * Runs the main window: it keeps the diet windows in an MDI area and holds the menus, title and
 * nutrient window in step with the active one. A triggered action reaches RunCommand, where
 * RouteCommand picks the active diet window or else the frame, QueryCommand confirms that the
 * command is enabled and OnCommand carries it out. Documents come from the document manager and
 * get their window in AddDietWindow, while a file already open is brought forward instead. Closing
 * settles all unsaved documents before the first window goes, then writes the settings once.
 */
#include "gui/app/MainFrame.h"

#include "core/common/AskUser.h"
#include "core/common/DataFolder.h"
#include "core/common/FileError.h"
#include "core/pyramid/MenuGenerator.h"
#include "gui/analysis/MoreNutrientsWindow.h"
#include "gui/app/ActionManager.h"
#include "gui/calculators/CalculatorDialogs.h"
#include "gui/calculators/ToolDialogs.h"
#include "gui/common/FilePath.h"
#include "gui/common/HelpRequest.h"
#include "gui/common/Icons.h"
#include "gui/diary/DaysReportWindow.h"
#include "gui/document/DocManager.h"
#include "gui/document/DocumentPrompts.h"
#include "gui/document/ZelDoc.h"
#include "gui/fooddb/FoodDbDialogs.h"
#include "gui/printing/ReportPrinting.h"
#include "gui/shell/AppContext.h"
#include "gui/shell/CommandIds.h"
#include "gui/shell/HelpPages.h"
#include "gui/trackers/TrackerDialogs.h"
#include "gui/view/DietWindow.h"
#include "gui/view/MouseOptionDialog.h"
#include "gui/view/ZelView.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMimeData>
#include <QStatusBar>
#include <QWhatsThis>

#include <algorithm>
#include <array>

namespace zel {

namespace {

// The commands the frame and the application answer whether or not a diet window is open.
constexpr int kFrameCommands[] = {
    ID_FILE_NEW,
    ID_FILE_OPEN,
    ID_FILE_TODAY,
    ID_PREVIOUS_DAY,
    ID_NEXT_DAY,
    ID_DIARY_FOLDER,
    ID_FILE_PRINT_SETUP,
    ID_EXPORT_ALL_DATA,
    ID_RESTORE_BACKUP,
    ID_FILE_MRU_FILE1,
    ID_FILE_MRU_FILE1 + 1,
    ID_FILE_MRU_FILE1 + 2,
    ID_FILE_MRU_FILE1 + 3,
    ID_APP_EXIT,
    ID_HELP_INDEX,
    ID_HELP_USING,
    ID_CONTEXT_HELP,
    ID_HELP,
    ID_DEFAULT_HELP,
    ID_APP_ABOUT,
    ID_WEIGHT_PLANNER,
    ID_DESIRABLE_WEIGHT,
    ID_BODY_MASS_INDEX,
    ID_TARGET_HEART_RATE,
    ID_WEIGHT_TRACKER,
    ID_DIET_TRACKER,
    ID_DAYS_REPORT,
    ID_CALORIC_NEED,
    ID_CALORIC_EXPENDITURE,
    ID_MOUSE_OPTION,
    ID_REVIEW_GROUPS,
    ID_WINDOW_CASCADE,
    ID_WINDOW_TILE_HORZ,
    ID_WINDOW_ARRANGE,
    ID_EDIT_PERSONAL_FOOD,
    ID_DELETE_PERSONAL_FOOD,
    ID_MORE_NUTRIENTS,
};

// The recent file ids are consecutive, so id minus ID_FILE_MRU_FILE1 is the index in the list. The
// table above spells out four of them; a larger RECENT_FILE_COUNT needs more entries there, or
// RouteCommand finds no target for the added items.
bool IsRecentFileCommand(int id) {
    return id >= ID_FILE_MRU_FILE1 && id < ID_FILE_MRU_FILE1 + RECENT_FILE_COUNT;
}

} // namespace

// The order matters: the document manager and the actions must exist before UpdateActions, which
// walks the actions and reads the recent file list.
CMainFrame::CMainFrame(CAppContext& context, QWidget* parent) : QMainWindow(parent), m_context(context) {
    setObjectName(QStringLiteral("mainFrame"));
    setAcceptDrops(true);
    m_docManager = std::make_unique<CDocManager>(context);
    m_mdiArea = new QMdiArea(this);
    m_mdiArea->setObjectName(QStringLiteral("mdiArea"));
    setCentralWidget(m_mdiArea);
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, &CMainFrame::OnSubWindowActivated);
    m_actions = new CActionManager(this, [this](int id) { RunCommand(id); });
    BuildMenus();
    BuildToolBar();
    BuildStatusBar();
    qApp->installEventFilter(this);
    ShowMenuFor(false);
    UpdateTitle();
    UpdateActions();
    // The handler captures this frame, so the destructor clears it first. A request that names no
    // widget is shown on behalf of the frame.
    SetHelpHandler([this](const QString& page, QWidget* from) { ShowHelp(page, from ? from : this); });
}

// Qt would delete the child widgets only after the members of this class are gone. The MDI area is
// deleted by hand so that the diet windows, which were given a reference to the document manager,
// go before it does. SaveAtExit does nothing here when closeEvent has already saved.
CMainFrame::~CMainFrame() {
    SetHelpHandler({});
    qApp->removeEventFilter(this);
    SaveAtExit();
    // The diet windows go while the frame is still whole: hiding them reports activations.
    disconnect(m_mdiArea, nullptr, this, nullptr);
    delete m_mdiArea;
    // ActiveDietWindow and DietWindows test for null and then report that there are no windows.
    m_mdiArea = nullptr;
}

// ---- documents and windows

void CMainFrame::Start(const CStartupRequest& request) {
    for (const std::string& message : m_context.TakeStartupMessages())
        m_context.Ask().ShowMessage(message);
    switch (request.action) {
    case StartupAction::kNewDay:
        NewDocument();
        break;
    case StartupAction::kOpenFiles:
        // A file that cannot be opened gives no window, and the loop goes on with the next one.
        for (const std::string& file : request.files)
            OpenDocumentFile(PathFromBytes(file));
        break;
    case StartupAction::kWait:
        break;
    }
    // Done for every action, kWait included. Each added window becomes the active one, so
    // recovered days end up in front of what the request opened.
    for (std::unique_ptr<CZelDoc>& doc : m_docManager->RecoverDays(this))
        AddDietWindow(std::move(doc));
}

CDietWindow* CMainFrame::NewDocument() {
    return AddDietWindow(m_docManager->NewDocument());
}

// Both paths go through ComparablePath, so they are compared in one common form. A document
// without a path, such as an unsaved new day, never matches.
CDietWindow* CMainFrame::WindowShowing(const QString& path) const {
    const QString wanted = ComparablePath(path);
    for (CDietWindow* window : DietWindows()) {
        const QString open = window->Document().PathName();
        if (!open.isEmpty() && ComparablePath(open) == wanted)
            return window;
    }
    return nullptr;
}

// A file that is already open is activated, so two windows never edit the same path. Returns
// nullptr when the document could not be opened, which OpenRecentFile relies on.
CDietWindow* CMainFrame::OpenDocumentFile(const QString& path) {
    if (CDietWindow* window = WindowShowing(path)) {
        m_mdiArea->setActiveSubWindow(window);
        return window;
    }
    std::unique_ptr<CZelDoc> doc = m_docManager->OpenDocumentFile(path);
    if (!doc)
        return nullptr;
    return AddDietWindow(std::move(doc));
}

// Works like OpenDocumentFile, but the path is made from the date and the diary folder, and the
// document manager's OpenDiaryDay supplies the document. Returns nullptr when that yields none.
CDietWindow* CMainFrame::OpenDiaryDay(CDiaryDate date) {
    const QString path = PathFromBytes(DiaryFilePath(m_context.DiaryFolder(), date).string());
    if (CDietWindow* window = WindowShowing(path)) {
        m_mdiArea->setActiveSubWindow(window);
        return window;
    }
    std::unique_ptr<CZelDoc> doc = m_docManager->OpenDiaryDay(path);
    if (!doc)
        return nullptr;
    return AddDietWindow(std::move(doc));
}

// Moves the active window itself to the neighbouring day instead of opening another window. Does
// nothing without an active window or when its path has no diary date, the same test QueryCommand
// uses to enable the two commands.
void CMainFrame::StepDiaryDay(bool forward) {
    CDietWindow* window = ActiveDietWindow();
    if (!window)
        return;
    const std::optional<CDiaryDate> date = m_context.DiaryDateOf(PathToBytes(window->Document().PathName()));
    if (!date)
        return;
    const CDiaryDate to = forward ? NextDay(*date) : PreviousDay(*date);
    const QString path = PathFromBytes(DiaryFilePath(m_context.DiaryFolder(), to).string());
    // A day open in another window is shown there, never twice.
    if (CDietWindow* other = WindowShowing(path)) {
        m_mdiArea->setActiveSubWindow(other);
        return;
    }
    m_docManager->MoveToDiaryDay(window, window->Document(), path);
    UpdateTitle();
}

void CMainFrame::ChooseDiaryFolder() {
    const QString chosen =
        m_context.Prompts().ChooseDiaryFolder(this, PathFromBytes(m_context.DiaryFolder().string()));
    // An empty path means that no folder was chosen, and the current one stays.
    if (chosen.isEmpty())
        return;
    // The folder must be set before the loop, since the titles and day buttons are worked out
    // again from it.
    m_context.SetDiaryFolder(PathToBytes(AbsoluteFilePath(chosen)));
    // Which windows show dated days may have changed with it.
    for (CDietWindow* window : DietWindows()) {
        window->Document().RefreshTitle();
        window->View().UpdateDayButtons();
    }
    UpdateTitle();
}

// Takes over the document, wraps it in a window, wires its signals to the frame and makes it the
// active one. After the move below, doc is empty, so the document is reached through
// window->Document().
CDietWindow* CMainFrame::AddDietWindow(std::unique_ptr<CZelDoc> doc) {
    m_context.SetMenuCalorieTarget(ReadMenuCalorieTarget(m_context.Settings()));
    CDietWindow* active = ActiveDietWindow();
    // Worked out before the new window joins the area, or the list would never be empty here. The
    // first window opens maximised; a later one follows the active window, so beside a restored
    // one it opens at normal size.
    const bool maximise = DietWindows().empty() || (active && active->isMaximized());
    auto* window = new CDietWindow(m_context, *m_docManager, std::move(doc));
    m_mdiArea->addSubWindow(window);
    CZelView& view = window->View();
    connect(window, &CDietWindow::commandStateChanged, this, &CMainFrame::UpdateActions);
    connect(window, &CDietWindow::closed, this, &CMainFrame::OnSubWindowActivated);
    connect(&window->Document(), &CZelDoc::titleChanged, this, &CMainFrame::UpdateTitle);
    connect(&view, &CZelView::equivalenceChanged, this, &CMainFrame::UpdateEquivalenceLine);
    connect(&view, &CZelView::sharedOptionsChanged, this, &CMainFrame::RefreshAllViews);
    connect(&view, &CZelView::menuGenerationStarting, this, &CMainFrame::ShowMenuStatus);
    // Changes in a background window are ignored, because the nutrient window shows the active day
    // only.
    connect(&view, &CZelView::analysisChanged, this, [this, window] {
        if (window == ActiveDietWindow())
            UpdateMoreNutrients();
    });
    connect(&view, &CZelView::commandRequested, this, &CMainFrame::RunCommand);
    if (maximise)
        window->showMaximized();
    else
        window->show();
    m_mdiArea->setActiveSubWindow(window);
    // Called directly so that menus, title and focus are right before OnInitialUpdate, whether or
    // not the area has signalled the activation. The UpdateActions after it picks up what the
    // initial update changed.
    OnSubWindowActivated();
    view.OnInitialUpdate();
    UpdateActions();
    return window;
}

CDietWindow* CMainFrame::ActiveDietWindow() const {
    if (!m_mdiArea)
        return nullptr;
    // currentSubWindow keeps its answer while another application has the focus, where
    // activeSubWindow may give null. A window that has been closed but is still in the area does
    // not count as active.
    auto* window = qobject_cast<CDietWindow*>(m_mdiArea->currentSubWindow());
    return window && !window->IsClosed() ? window : nullptr;
}

// Returns a separate list in creation order, so callers can close windows while they walk it.
std::vector<CDietWindow*> CMainFrame::DietWindows() const {
    std::vector<CDietWindow*> windows;
    if (!m_mdiArea)
        return windows;
    for (QMdiSubWindow* sub : m_mdiArea->subWindowList(QMdiArea::CreationOrder))
        if (auto* window = qobject_cast<CDietWindow*>(sub); window && !window->IsClosed())
            windows.push_back(window);
    return windows;
}

// Also serves the closed signal and AddDietWindow, so it takes no window from the signal and works
// everything out afresh from the area.
void CMainFrame::OnSubWindowActivated() {
    ShowMenuFor(!DietWindows().empty());
    UpdateTitle();
    UpdateActions();
    if (CDietWindow* window = ActiveDietWindow()) {
        // The view passes the focus on to "I Eat".
        window->View().setFocus();
    }
    UpdateMoreNutrients();
}

void CMainFrame::ShowMoreNutrients() {
    // Created at the first use and kept, so later calls leave it where the user has moved it.
    if (!m_moreNutrients) {
        m_moreNutrients = new CMoreNutrientsWindow(m_context.Settings(), this);
        // Over the right-hand side of the frame, leaving the meal list and its buttons in view.
        const QRect frame = frameGeometry();
        // With a frame from x 0 to 1919 and a window 500 wide, the left edge lands at 1419. When
        // the window is wider than the frame, max() keeps it at the frame's left edge.
        m_moreNutrients->move(std::max(frame.left(), frame.right() - m_moreNutrients->width()),
                              frame.top() + 60);
    }
    m_moreNutrients->refreshReferences();
    // Must come before UpdateMoreNutrients, which returns at once while the window is hidden.
    m_moreNutrients->show();
    UpdateMoreNutrients();
    m_moreNutrients->raise();
    m_moreNutrients->activateWindow();
}

void CMainFrame::UpdateMoreNutrients() {
    // A hidden nutrient window is not kept up to date; ShowMoreNutrients fills it when it comes
    // back.
    if (!m_moreNutrients || !m_moreNutrients->isVisible())
        return;
    CDietWindow* window = ActiveDietWindow();
    if (!window) {
        m_moreNutrients->showNoDay();
        return;
    }
    const CDietViewLogic& logic = window->View().Logic();
    m_moreNutrients->showDay(logic.Day(), logic.CurrentMeal(), logic.SelectedMealRow(),
                             window->Document().Title());
}

void CMainFrame::RefreshAllViews() {
    for (CDietWindow* window : DietWindows())
        window->View().RefreshSharedOptions();
    // The caloric need may name another age or life stage.
    if (m_moreNutrients)
        m_moreNutrients->refreshReferences();
    UpdateEquivalenceLine();
    UpdateActions();
}

void CMainFrame::OpenRecentFile(int index) {
    CRecentFileList& recent = m_docManager->RecentFiles();
    if (index < 0 || index >= recent.Files().size())
        return;
    // The path is copied and its position looked up again for the removal, so nothing here depends
    // on the list keeping its order while the file is opened.
    const QString path = recent.Files()[index];
    if (!OpenDocumentFile(path))
        recent.Remove(recent.Files().indexOf(path));
    UpdateActions();
}

void CMainFrame::ArrangeIcons() {
    // Minimised diet windows line up along the bottom edge, left to right.
    int x = 0;
    for (CDietWindow* window : DietWindows()) {
        if (!window->isMinimized())
            continue;
        const QSize size = window->size();
        window->move(x, m_mdiArea->viewport()->height() - size.height());
        // Each icon starts where the one before it ended: with widths of 160 they stand at 0, 160
        // and 320.
        x += size.width();
    }
}

// Works in two passes. Everything is asked first, so cancelling at the third document leaves all
// the windows open, though days already saved stay saved. Only then do the windows close, without
// asking again.
bool CMainFrame::CloseAllDocuments() {
    const std::vector<CDietWindow*> windows = DietWindows();
    for (CDietWindow* window : windows)
        if (!m_docManager->SaveModified(window, window->Document()))
            return false;
    for (CDietWindow* window : windows)
        window->CloseWithoutAsking();
    return true;
}

void CMainFrame::SaveAtExit() {
    if (m_savedAtExit)
        return;
    // Set before writing, so after a failed save the destructor neither tries again nor shows the
    // message twice.
    m_savedAtExit = true;
    m_docManager->WriteRecentFiles();
    try {
        m_context.SaveAttributes();
    } catch (const FileError& error) {
        m_context.Ask().ShowMessage(error.what());
    }
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // Raised before the save prompts so that it holds while they are on screen, and lowered again
    // when the closing is called off.
    m_closing = true;
    if (!CloseAllDocuments()) {
        m_closing = false;
        event->ignore();
        return;
    }
    SaveAtExit();
    event->accept();
}

// Accepts a drag that carries any URLs; OpenDroppedFiles sorts out at the drop which of them are
// local files.
void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
    OpenDroppedFiles(*event->mimeData());
    event->acceptProposedAction();
    activateWindow();
}

void CMainFrame::OpenDroppedFiles(const QMimeData& dropped) {
    for (const QUrl& url : dropped.urls())
        if (url.isLocalFile())
            OpenDocumentFile(PathFromUrl(url));
}

// ---- commands

ICommandTarget* CMainFrame::RouteCommand(int id) const {
    // The diet window is asked first, so it can take over a command the frame also lists. Without
    // a target the result is null, and UpdateActions then uses a default CCommandState.
    if (CDietWindow* window = ActiveDietWindow(); window && window->HandlesCommand(id))
        return window;
    if (HandlesCommand(id))
        return const_cast<CMainFrame*>(this);
    return nullptr;
}

void CMainFrame::RunCommand(int id) {
    ICommandTarget* target = RouteCommand(id);
    // The state is queried again because a view's commandRequested arrives without passing through
    // an action. The target is not touched after OnCommand, since the command may have closed that
    // window.
    if (target && target->QueryCommand(id).enabled)
        target->OnCommand(id);
    UpdateActions();
}

void CMainFrame::UpdateActions() {
    for (const auto& [id, action] : m_actions->Actions()) {
        const ICommandTarget* target = RouteCommand(id);
        const CCommandState state = target ? target->QueryCommand(id) : CCommandState{};
        if (action->isEnabled() != state.enabled)
            action->setEnabled(state.enabled);
        if (action->isCheckable() && action->isChecked() != state.checked)
            action->setChecked(state.checked);
        // A target that supplies no text leaves the present label alone.
        if (state.text && action->text() != *state.text)
            action->setText(*state.text);
    }
    // With no recent file the first item reads "Recent File", disabled; otherwise one item a file.
    const int files = static_cast<int>(m_docManager->RecentFiles().Files().size());
    // With no files only item 0 is visible; with two files items 0 and 1 are, and the rest are
    // hidden. Action() is used without a null check, so the command table must contain all the
    // recent file ids.
    for (int i = 0; i < RECENT_FILE_COUNT; ++i)
        m_actions->Action(ID_FILE_MRU_FILE1 + i)->setVisible(i < files || (i == 0 && files == 0));
}

// A new frame command needs an entry in kFrameCommands, a case in QueryCommand that enables it and
// a case in OnCommand. Without the first, RouteCommand never picks the frame for it.
bool CMainFrame::HandlesCommand(int id) const {
    return std::find(std::begin(kFrameCommands), std::end(kFrameCommands), id) != std::end(kFrameCommands);
}

CCommandState CMainFrame::QueryCommand(int id) const {
    CCommandState state;
    if (IsRecentFileCommand(id)) {
        const CRecentFileList& recent = m_docManager->RecentFiles();
        const int index = id - ID_FILE_MRU_FILE1;
        // With two files, index 1 is enabled and carries its file's text, while index 2 is
        // disabled and reads "Recent File".
        state.enabled = index < recent.Files().size();
        state.text = state.enabled ? recent.MenuText(index) : QStringLiteral("Recent File");
        return state;
    }
    switch (id) {
    case ID_PREVIOUS_DAY:
    case ID_NEXT_DAY: {
        CDietWindow* window = ActiveDietWindow();
        state.enabled =
            window && m_context.DiaryDateOf(PathToBytes(window->Document().PathName())).has_value();
        break;
    }
    case ID_FILE_NEW:
    case ID_FILE_OPEN:
    case ID_FILE_TODAY:
    case ID_DIARY_FOLDER:
    case ID_APP_EXIT:
    case ID_HELP_INDEX:
    case ID_HELP_USING:
    case ID_CONTEXT_HELP:
    case ID_HELP:
    case ID_DEFAULT_HELP:
    case ID_APP_ABOUT:
    case ID_FILE_PRINT_SETUP:
    case ID_EXPORT_ALL_DATA:
    case ID_RESTORE_BACKUP:
    case ID_CALORIC_NEED:
    case ID_CALORIC_EXPENDITURE:
    case ID_MOUSE_OPTION:
    case ID_WEIGHT_PLANNER:
    case ID_DESIRABLE_WEIGHT:
    case ID_BODY_MASS_INDEX:
    case ID_TARGET_HEART_RATE:
    case ID_WEIGHT_TRACKER:
    case ID_DIET_TRACKER:
    case ID_DAYS_REPORT:
    case ID_REVIEW_GROUPS:
        state.enabled = true;
        break;
    case ID_WINDOW_CASCADE:
    case ID_WINDOW_TILE_HORZ:
    case ID_WINDOW_ARRANGE:
        state.enabled = !DietWindows().empty();
        break;
    case ID_EDIT_PERSONAL_FOOD:
    case ID_DELETE_PERSONAL_FOOD:
        state.enabled = SelectedPersonalFood().has_value();
        break;
    case ID_MORE_NUTRIENTS:
        // A diet window is needed to open the nutrient window, but not to keep it: when the last
        // one closes, UpdateMoreNutrients switches it to showNoDay.
        state.enabled = ActiveDietWindow() != nullptr;
        break;
    default:
        break;
    }
    return state;
}

void CMainFrame::ShowHelp(const QString& page, QWidget* from) {
    // "Own Window" of section "Help" asks for the program's help window even with a browser.
    ShowHelpPage(page, from, m_context.Settings().GetSettingInt("Help", "Own Window", 0) != 0);
}

// RunCommand has already checked that the command is enabled, so the cases do not ask again.
void CMainFrame::OnCommand(int id) {
    if (IsRecentFileCommand(id)) {
        OpenRecentFile(id - ID_FILE_MRU_FILE1);
        return;
    }
    CSettingsStore& settings = m_context.Settings();
    switch (id) {
    case ID_FILE_NEW:
        NewDocument();
        break;
    case ID_MORE_NUTRIENTS:
        ShowMoreNutrients();
        break;
    case ID_FILE_TODAY:
        OpenDiaryDay(LocalToday());
        break;
    case ID_PREVIOUS_DAY:
    case ID_NEXT_DAY:
        StepDiaryDay(id == ID_NEXT_DAY);
        break;
    case ID_DIARY_FOLDER:
        ChooseDiaryFolder();
        break;
    case ID_EDIT_PERSONAL_FOOD:
    case ID_DELETE_PERSONAL_FOOD:
        ChangePersonalFood(id == ID_DELETE_PERSONAL_FOOD);
        break;
    case ID_FILE_OPEN:
        // An empty path means the file dialog was cancelled.
        if (const QString path = m_docManager->PromptOpenFileName(this); !path.isEmpty())
            OpenDocumentFile(path);
        break;
    case ID_APP_EXIT:
        // Goes through closeEvent, so the user can still call off the exit at a save prompt.
        close();
        break;
    case ID_HELP_INDEX:
    case ID_DEFAULT_HELP:
        RequestHelp(QString::fromLatin1(HELP_INDEX_PAGE), this);
        break;
    case ID_HELP_USING:
        RequestHelp(QString::fromLatin1(HELP_USING_PAGE), this);
        break;
    case ID_HELP: {
        // A diary day's window opens the diary's page, which leads on to the diet window's.
        CDietWindow* window = ActiveDietWindow();
        const char* page = !window                          ? HELP_INDEX_PAGE
                           : window->View().ShowsDatedDay() ? HELP_DIARY_PAGE
                                                            : HELP_DIET_WINDOW_PAGE;
        RequestHelp(QString::fromLatin1(page), this);
        break;
    }
    case ID_CONTEXT_HELP:
        // The next click on a menu or toolbar item then shows the prompt that CActionManager
        // stored as its What's This text.
        QWhatsThis::enterWhatsThisMode();
        break;
    case ID_APP_ABOUT:
        ShowAboutBox(this, m_context.WorkingDirectory());
        break;
    case ID_FILE_PRINT_SETUP:
        RunPrintSetup(this, m_context.Printing());
        break;
    case ID_EXPORT_ALL_DATA:
        ExportAllData();
        break;
    case ID_RESTORE_BACKUP:
        RestoreFromBackup();
        break;
    case ID_CALORIC_NEED:
        if (RunCaloricNeedDialog(this, settings)) {
            // Set before the refresh so that the views find it when they update. A cancelled
            // dialog changes nothing and skips both steps.
            m_context.Goals().RequirementsChanged = true;
            RefreshAllViews();
        }
        break;
    case ID_CALORIC_EXPENDITURE:
        // Unlike the caloric need above, only the flag depends on the dialog's result; the refresh
        // below runs either way.
        if (RunCaloricExpenditureDialog(this, settings))
            m_context.Goals().RequirementsChanged = true;
        // The favourite activity is stored even when the dialog is cancelled.
        RefreshAllViews();
        break;
    case ID_MOUSE_OPTION:
        RunMouseOptionDialog(this, settings, m_context.MouseOptions());
        break;
    // The planner and the trackers work on the files of the working directory.
    case ID_WEIGHT_PLANNER:
        RunWeightControlPlannerDialog(this, settings, m_context.Printing(), m_context.WorkingDirectory());
        break;
    case ID_DESIRABLE_WEIGHT:
        RunHealthyWeightDialog(this, settings);
        break;
    case ID_BODY_MASS_INDEX:
        RunBodyMassIndexDialog(this, settings);
        break;
    case ID_TARGET_HEART_RATE:
        RunTargetHeartRateDialog(this, settings);
        break;
    case ID_WEIGHT_TRACKER:
        RunWeightTrackerDialog(this, m_context.WorkingDirectory());
        break;
    case ID_DIET_TRACKER:
        RunDietTrackerDialog(this, m_context.WorkingDirectory());
        break;
    case ID_DAYS_REPORT:
        OpenDaysReport(m_context, m_context.DiaryFolder(), this);
        break;
    case ID_REVIEW_GROUPS:
        // The group items take the new names when the commands are next updated.
        RunRenameGroupsDialog(this, settings, m_context.Attributes());
        break;
    case ID_WINDOW_CASCADE:
        m_mdiArea->cascadeSubWindows();
        break;
    case ID_WINDOW_TILE_HORZ:
        m_mdiArea->tileSubWindows();
        break;
    case ID_WINDOW_ARRANGE:
        ArrangeIcons();
        break;
    default:
        break;
    }
}

} // namespace zel
