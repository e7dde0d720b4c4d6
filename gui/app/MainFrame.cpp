#include "gui/app/MainFrame.h"

#include "core/calculators/Calculators.h"
#include "core/common/AskUser.h"
#include "core/common/FileError.h"
#include "core/common/StringTable.h"
#include "core/pyramid/MenuGenerator.h"
#include "gui/app/ActionManager.h"
#include "gui/app/AppContext.h"
#include "gui/app/CommandIds.h"
#include "gui/app/HelpPages.h"
#include "gui/app/ToolbarTable.h"
#include "gui/calculators/CalculatorDialogs.h"
#include "gui/common/Icons.h"
#include "gui/document/DocManager.h"
#include "gui/document/ZelDoc.h"
#include "gui/view/DietWindow.h"
#include "gui/view/MouseOptionDialog.h"
#include "gui/view/ZelView.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWhatsThis>

#include <algorithm>
#include <array>

namespace zel {

namespace {

constexpr unsigned IDS_MAIN_TITLE = 2;
const char* const kIndicatorTexts[3] = {"CAP", "NUM", "SCRL"};

// The commands the frame and the application answer whether or not a diet window is open.
constexpr std::array<int, 27> kFrameCommands = {
    ID_FILE_NEW,           ID_FILE_OPEN,           ID_FILE_PRINT_SETUP,   ID_FILE_MRU_FILE1,
    ID_FILE_MRU_FILE1 + 1, ID_FILE_MRU_FILE1 + 2,  ID_FILE_MRU_FILE1 + 3, ID_APP_EXIT,
    ID_HELP_INDEX,         ID_HELP_USING,          ID_CONTEXT_HELP,       ID_HELP,
    ID_DEFAULT_HELP,       ID_APP_ABOUT,           ID_WEIGHT_PLANNER,     ID_DESIRABLE_WEIGHT,
    ID_BODY_MASS_INDEX,    ID_TARGET_HEART_RATE,   ID_WEIGHT_TRACKER,     ID_DIET_TRACKER,
    ID_CALORIC_NEED,       ID_CALORIC_EXPENDITURE, ID_MOUSE_OPTION,       ID_REVIEW_GROUPS,
    ID_WINDOW_CASCADE,     ID_WINDOW_TILE_HORZ,    ID_WINDOW_ARRANGE,
};

QString Text(unsigned id) {
    return QString::fromStdString(LoadString(id));
}

bool IsRecentFileCommand(int id) {
    return id >= ID_FILE_MRU_FILE1 && id < ID_FILE_MRU_FILE1 + RECENT_FILE_COUNT;
}

} // namespace

// One entry of a menu description: a command, a separator (id 0, no title) or a submenu of the
// seven personal groups starting at firstGroupId.
struct CMainFrame::MenuItem {
    int id = 0;
    const char* submenu = nullptr;
    int firstGroupId = 0;
};

CMainFrame::CMainFrame(AppContext& context, QWidget* parent) : QMainWindow(parent), m_context(context) {
    setObjectName(QStringLiteral("mainFrame"));
    setWindowIcon(ProgramIcon());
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
}

CMainFrame::~CMainFrame() {
    qApp->removeEventFilter(this);
    SaveAtExit();
    // The diet windows go while the frame is still whole: hiding them reports activations.
    disconnect(m_mdiArea, nullptr, this, nullptr);
    delete m_mdiArea;
    m_mdiArea = nullptr;
}

// ---- menus, toolbar and status bar

QMenu* CMainFrame::BuildMenu(const QString& title, const std::vector<MenuItem>& items) {
    auto* menu = new QMenu(title, this);
    for (const MenuItem& item : items) {
        if (item.submenu) {
            QMenu* groups = menu->addMenu(QString::fromLatin1(item.submenu));
            for (int k = 0; k < PERSONAL_GROUP_COUNT; ++k)
                groups->addAction(m_actions->Action(item.firstGroupId + k));
            m_groupMenus.push_back(groups);
        } else if (item.id == 0) {
            menu->addSeparator();
        } else if (item.id == ID_FILE_MRU_FILE1) {
            for (int i = 0; i < RECENT_FILE_COUNT; ++i)
                menu->addAction(m_actions->Action(ID_FILE_MRU_FILE1 + i));
        } else {
            menu->addAction(m_actions->Action(item.id));
        }
    }
    return menu;
}

void CMainFrame::BuildMenus() {
    const std::vector<MenuItem> tools = {
        {ID_WEIGHT_PLANNER}, {ID_DESIRABLE_WEIGHT}, {ID_BODY_MASS_INDEX}, {ID_TARGET_HEART_RATE},
        {ID_WEIGHT_TRACKER}, {ID_DIET_TRACKER},     {ID_CALORIC_NEED},    {ID_CALORIC_EXPENDITURE}};
    const std::vector<MenuItem> help = {{ID_HELP_INDEX}, {ID_HELP_USING}, {}, {ID_APP_ABOUT}};

    m_frameMenus = {
        BuildMenu(QStringLiteral("&File"), {{ID_FILE_NEW},
                                            {ID_FILE_OPEN},
                                            {ID_FILE_PRINT_SETUP},
                                            {},
                                            {ID_FILE_MRU_FILE1},
                                            {},
                                            {ID_APP_EXIT}}),
        BuildMenu(QStringLiteral("&Tools"), tools),
        BuildMenu(QStringLiteral("&Help"), help),
    };

    std::vector<MenuItem> documentTools = {{ID_CALORIC_ANALYSIS}, {ID_NUTRIENT_ANALYSIS}, {}};
    documentTools.insert(documentTools.end(), tools.begin(), tools.end());
    QMenu* groups =
        BuildMenu(QStringLiteral("&Personal Food Groups"), {{0, "Add &food > to", ID_GROUP_ADD_FOOD},
                                                            {0, "Add &meal foods < to", ID_GROUP_ADD_MEAL},
                                                            {0, "&Show foods in", ID_GROUP_SHOW},
                                                            {0, "&Delete food > from", ID_GROUP_DELETE_FOOD},
                                                            {},
                                                            {ID_REVIEW_GROUPS}});
    connect(groups, &QMenu::aboutToShow, this, &CMainFrame::FillPersonalGroupMenus);
    m_windowMenu = BuildMenu(QStringLiteral("&Window"),
                             {{ID_WINDOW_CASCADE}, {ID_WINDOW_TILE_HORZ}, {ID_WINDOW_ARRANGE}});
    connect(m_windowMenu, &QMenu::aboutToShow, this, &CMainFrame::FillWindowMenu);
    m_documentMenus = {
        BuildMenu(QStringLiteral("&File"), {{ID_FILE_NEW},
                                            {ID_FILE_OPEN},
                                            {ID_FILE_CLOSE},
                                            {ID_FILE_SAVE},
                                            {ID_FILE_SAVE_AS},
                                            {},
                                            {ID_FILE_PRINT},
                                            {ID_FILE_PRINT_SETUP},
                                            {},
                                            {ID_FILE_MRU_FILE1},
                                            {},
                                            {ID_APP_EXIT}}),
        BuildMenu(QStringLiteral("Ed&it"), {{ID_EDIT_CUT}, {ID_EDIT_COPY}, {ID_EDIT_PASTE}, {ID_EDIT_CLEAR}}),
        BuildMenu(QStringLiteral("&Tools"), documentTools),
        BuildMenu(QStringLiteral("&Options"), {{ID_PRINTER_FONT},
                                               {ID_SCREEN_COLOR},
                                               {},
                                               {ID_FAT_WARNING},
                                               {ID_INTAKE_PREFERENCE},
                                               {ID_SHOW_PERSONAL_PERCENT},
                                               {},
                                               {ID_MOUSE_OPTION},
                                               {ID_REVERSE_GROUPS}}),
        BuildMenu(QStringLiteral("Data&base"), {{ID_ADD_PERSONAL_FOOD},
                                                {},
                                                {ID_SHOW_FOOD_GROUPS},
                                                {ID_SHOW_PERSONAL_FOODS},
                                                {ID_SEARCH_BY_NAME},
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

void CMainFrame::ShowMenuFor(bool documentOpen) {
    if (documentOpen == m_documentMenuShown && !menuBar()->actions().isEmpty())
        return;
    m_documentMenuShown = documentOpen;
    menuBar()->clear();
    for (QMenu* menu : documentOpen ? m_documentMenus : m_frameMenus)
        menuBar()->addMenu(menu);
}

void CMainFrame::BuildToolBar() {
    m_toolBar = new QToolBar(QStringLiteral("Toolbar"), this);
    m_toolBar->setObjectName(QStringLiteral("toolBar"));
    m_toolBar->setMovable(false);
    addToolBar(Qt::TopToolBarArea, m_toolBar);
    const int screenHeight = screen() ? screen()->geometry().height() : 768;
    const std::optional<ToolbarSizes> sizes = ToolbarButtonSizes(screenHeight);
    if (sizes)
        m_toolBar->setIconSize(sizes->image);
    for (const ToolbarEntry& entry : ToolbarTable(screenHeight)) {
        if (entry.style == ToolbarStyle::kSeparator) {
            m_toolBar->addSeparator();
            continue;
        }
        QAction* action = m_actions->Action(entry.id);
        m_toolBar->addAction(action);
        if (sizes) {
            if (QWidget* button = m_toolBar->widgetForAction(action))
                button->setFixedSize(sizes->button);
        }
    }
}

void CMainFrame::BuildStatusBar() {
    m_messageLine = new QLabel(this);
    m_messageLine->setObjectName(QStringLiteral("messageLine"));
    statusBar()->addWidget(m_messageLine, 1);
    const QFontMetrics fm(font());
    for (int i = 0; i < 3; ++i) {
        auto* pane = new QLabel(this);
        pane->setObjectName(QString::fromLatin1(kIndicatorTexts[i]));
        pane->setFrameShape(QFrame::Panel);
        pane->setFrameShadow(QFrame::Sunken);
        pane->setAlignment(Qt::AlignCenter);
        pane->setMinimumWidth(fm.horizontalAdvance(QStringLiteral("SCRL")) + 12);
        statusBar()->addPermanentWidget(pane);
        m_indicators[i] = pane;
    }
    UpdateIndicators();
}

void CMainFrame::FillWindowMenu() {
    for (QAction* action : m_windowMenu->actions())
        if (action->property("windowListEntry").toBool()) {
            m_windowMenu->removeAction(action);
            action->deleteLater();
        }
    const std::vector<CDietWindow*> windows = DietWindows();
    if (windows.empty())
        return;
    QAction* separator = m_windowMenu->addSeparator();
    separator->setProperty("windowListEntry", true);
    const QStringList texts = WindowListTexts();
    CDietWindow* active = ActiveDietWindow();
    for (std::size_t i = 0; i < windows.size(); ++i) {
        CDietWindow* window = windows[i];
        QAction* action = m_windowMenu->addAction(texts[static_cast<qsizetype>(i)]);
        action->setProperty("windowListEntry", true);
        action->setCheckable(true);
        action->setChecked(window == active);
        connect(action, &QAction::triggered, this, [this, window] { m_mdiArea->setActiveSubWindow(window); });
    }
}

QStringList CMainFrame::WindowListTexts() const {
    QStringList texts;
    int n = 0;
    for (CDietWindow* window : DietWindows()) {
        QString title = window->Document().Title();
        title.replace(QLatin1Char('&'), QStringLiteral("&&"));
        texts << QStringLiteral("&%1 %2").arg(++n).arg(title);
    }
    return texts;
}

void CMainFrame::FillPersonalGroupMenus() {
    for (QMenu* menu : m_groupMenus) {
        const QList<QAction*> items = menu->actions();
        for (int k = 0; k < items.size(); ++k) {
            const std::string fallback = "Personal list " + std::to_string(k + 1);
            QString name = QString::fromStdString(
                m_context.Settings().GetSettingText("FoodGroups", std::to_string(k + 1), fallback));
            items[k]->setText(name);
        }
    }
}

QString CMainFrame::MessageText() const {
    return m_messageLine->text();
}

QString CMainFrame::IndicatorText(int pane) const {
    return pane >= 1 && pane <= 3 ? m_indicators[pane - 1]->text() : QString();
}

void CMainFrame::UpdateIndicators() {
    m_lockState = QueryKeyLockState();
    const KeyLockState state = m_lockState.value_or(KeyLockState{});
    const bool on[3] = {state.capsLock, state.numLock, state.scrollLock};
    for (int i = 0; i < 3; ++i)
        m_indicators[i]->setText(on[i] ? QString::fromLatin1(kIndicatorTexts[i]) : QString());
}

void CMainFrame::UpdateEquivalenceLine() {
    m_messageLine->setText(QString::fromStdString(
        CaloricEquivalenceText(m_context.Settings(), m_context.EquivalenceCalories())));
}

void CMainFrame::ShowMenuStatus(std::uint16_t target) {
    m_messageLine->setText(QString::fromStdString(MenuStatusMessage(target)));
    m_indicators[1]->setText(QString::fromStdString(MenuStatusPane(target)));
    statusBar()->repaint();
    // The lock panes come back once the menu is made, as after any other command.
    QTimer::singleShot(0, this, &CMainFrame::UpdateIndicators);
}

QString CMainFrame::FrameTitle() const {
    QString title = Text(IDS_MAIN_TITLE);
    if (CDietWindow* window = ActiveDietWindow())
        title += QStringLiteral(" - ") + window->Document().Title();
    return title;
}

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
    switch (event->type()) {
    case QEvent::KeyRelease: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_CapsLock || key == Qt::Key_NumLock || key == Qt::Key_ScrollLock)
            UpdateIndicators();
        break;
    }
    case QEvent::ApplicationActivate:
        UpdateIndicators();
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---- documents and windows

void CMainFrame::Start(const StartupRequest& request) {
    switch (request.action) {
    case StartupAction::kNewDay:
        NewDocument();
        break;
    case StartupAction::kOpenFile:
        OpenDocumentFile(request.fileName);
        break;
    case StartupAction::kWait:
        break;
    }
}

CDietWindow* CMainFrame::NewDocument() {
    return AddDietWindow(m_docManager->NewDocument());
}

CDietWindow* CMainFrame::OpenDocumentFile(const QString& path) {
    const QFileInfo info(path);
    const QString wanted = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
    for (CDietWindow* window : DietWindows()) {
        const QFileInfo open(window->Document().PathName());
        if (!window->Document().PathName().isEmpty() &&
            (open.exists() ? open.canonicalFilePath() : open.absoluteFilePath()) == wanted) {
            m_mdiArea->setActiveSubWindow(window);
            return window;
        }
    }
    std::unique_ptr<CZelDoc> doc = m_docManager->OpenDocumentFile(path);
    if (!doc)
        return nullptr;
    return AddDietWindow(std::move(doc));
}

CDietWindow* CMainFrame::AddDietWindow(std::unique_ptr<CZelDoc> doc) {
    m_context.SetMenuCalorieTarget(ReadMenuCalorieTarget(m_context.Settings()));
    CDietWindow* active = ActiveDietWindow();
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
    if (maximise)
        window->showMaximized();
    else
        window->show();
    m_mdiArea->setActiveSubWindow(window);
    OnSubWindowActivated();
    view.OnInitialUpdate();
    UpdateActions();
    return window;
}

CDietWindow* CMainFrame::ActiveDietWindow() const {
    if (!m_mdiArea)
        return nullptr;
    auto* window = qobject_cast<CDietWindow*>(m_mdiArea->currentSubWindow());
    return window && !window->IsClosed() ? window : nullptr;
}

std::vector<CDietWindow*> CMainFrame::DietWindows() const {
    std::vector<CDietWindow*> windows;
    if (!m_mdiArea)
        return windows;
    for (QMdiSubWindow* sub : m_mdiArea->subWindowList(QMdiArea::CreationOrder))
        if (auto* window = qobject_cast<CDietWindow*>(sub); window && !window->IsClosed())
            windows.push_back(window);
    return windows;
}

void CMainFrame::OnSubWindowActivated() {
    ShowMenuFor(!DietWindows().empty());
    UpdateTitle();
    UpdateActions();
    if (CDietWindow* window = ActiveDietWindow()) {
        // The view passes the focus on to "I Eat".
        window->View().setFocus();
    }
}

void CMainFrame::RefreshAllViews() {
    for (CDietWindow* window : DietWindows())
        window->View().RefreshSharedOptions();
    UpdateEquivalenceLine();
    UpdateActions();
}

void CMainFrame::OpenRecentFile(int index) {
    CRecentFileList& recent = m_docManager->RecentFiles();
    if (index < 0 || index >= recent.Files().size())
        return;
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
        x += size.width();
    }
}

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
    m_savedAtExit = true;
    m_docManager->WriteRecentFiles();
    try {
        m_context.SaveAttributes();
    } catch (const FileError& error) {
        m_context.Ask().ShowMessage(error.what());
    }
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    if (!CloseAllDocuments()) {
        event->ignore();
        return;
    }
    SaveAtExit();
    event->accept();
}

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
            OpenDocumentFile(url.toLocalFile());
}

// ---- commands

ICommandTarget* CMainFrame::RouteCommand(int id) const {
    if (CDietWindow* window = ActiveDietWindow(); window && window->HandlesCommand(id))
        return window;
    if (HandlesCommand(id))
        return const_cast<CMainFrame*>(this);
    return nullptr;
}

void CMainFrame::RunCommand(int id) {
    ICommandTarget* target = RouteCommand(id);
    if (target && target->QueryCommand(id).enabled)
        target->OnCommand(id);
    UpdateActions();
}

void CMainFrame::UpdateActions() {
    for (const auto& [id, action] : m_actions->Actions()) {
        const ICommandTarget* target = RouteCommand(id);
        const CommandState state = target ? target->QueryCommand(id) : CommandState{};
        if (action->isEnabled() != state.enabled)
            action->setEnabled(state.enabled);
        if (action->isCheckable() && action->isChecked() != state.checked)
            action->setChecked(state.checked);
        if (state.text && action->text() != *state.text)
            action->setText(*state.text);
    }
    // With no recent file the first item reads "Recent File", disabled; otherwise one item a file.
    const int files = static_cast<int>(m_docManager->RecentFiles().Files().size());
    for (int i = 0; i < RECENT_FILE_COUNT; ++i)
        m_actions->Action(ID_FILE_MRU_FILE1 + i)->setVisible(i < files || (i == 0 && files == 0));
}

bool CMainFrame::HandlesCommand(int id) const {
    return std::find(kFrameCommands.begin(), kFrameCommands.end(), id) != kFrameCommands.end();
}

CommandState CMainFrame::QueryCommand(int id) const {
    CommandState state;
    if (IsRecentFileCommand(id)) {
        const CRecentFileList& recent = m_docManager->RecentFiles();
        const int index = id - ID_FILE_MRU_FILE1;
        state.enabled = index < recent.Files().size();
        state.text = state.enabled ? recent.MenuText(index) : QStringLiteral("Recent File");
        return state;
    }
    switch (id) {
    case ID_FILE_NEW:
    case ID_FILE_OPEN:
    case ID_APP_EXIT:
    case ID_HELP_INDEX:
    case ID_HELP_USING:
    case ID_CONTEXT_HELP:
    case ID_HELP:
    case ID_DEFAULT_HELP:
    case ID_APP_ABOUT:
    case ID_CALORIC_NEED:
    case ID_CALORIC_EXPENDITURE:
    case ID_MOUSE_OPTION:
        state.enabled = true;
        break;
    case ID_WINDOW_CASCADE:
    case ID_WINDOW_TILE_HORZ:
    case ID_WINDOW_ARRANGE:
        state.enabled = !DietWindows().empty();
        break;
    default:
        // Print setup, the planner, healthy weight, body mass index, heart rate, the trackers and
        // the personal group names are not part of this program yet.
        break;
    }
    return state;
}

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
    case ID_FILE_OPEN:
        if (const QString path = m_docManager->PromptOpenFileName(this); !path.isEmpty())
            OpenDocumentFile(path);
        break;
    case ID_APP_EXIT:
        close();
        break;
    case ID_HELP_INDEX:
    case ID_DEFAULT_HELP:
        OpenHelpPage(QString::fromLatin1(HELP_INDEX_PAGE));
        break;
    case ID_HELP_USING:
        OpenHelpPage(QString::fromLatin1(HELP_USING_PAGE));
        break;
    case ID_HELP:
        OpenHelpPage(QString::fromLatin1(ActiveDietWindow() ? HELP_DIET_WINDOW_PAGE : HELP_INDEX_PAGE));
        break;
    case ID_CONTEXT_HELP:
        QWhatsThis::enterWhatsThisMode();
        break;
    case ID_APP_ABOUT:
        ShowAboutBox(this);
        break;
    case ID_CALORIC_NEED:
        if (RunCaloricNeedDialog(this, settings)) {
            m_context.Goals().RequirementsChanged = true;
            RefreshAllViews();
        }
        break;
    case ID_CALORIC_EXPENDITURE:
        if (RunCaloricExpenditureDialog(this, settings))
            m_context.Goals().RequirementsChanged = true;
        // The favourite activity is stored even when the dialog is cancelled.
        RefreshAllViews();
        break;
    case ID_MOUSE_OPTION:
        RunMouseOptionDialog(this, settings, m_context.MouseOptions());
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
