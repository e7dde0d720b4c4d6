/*
 * Shows one diet day and turns what the user does into changes of it. A click, key or menu choice
 * calls the view logic, the day editor or the list commands, which change the state and return a
 * CViewChanges naming what is out of date. ApplyChanges then copies just those parts from the
 * logic into the controls, sets the focus and emits the signals for the rest of the program. The
 * controls hold no state of the day themselves. Menus open without waiting for the choice, so
 * their results come back later through the same path.
 */
#include "gui/view/ZelView.h"

#include "core/common/AskUser.h"
#include "core/common/Settings.h"
#include "core/common/StringTable.h"
#include "core/view/QuickAmount.h"
#include "gui/analysis/AnalysisPanel.h"
#include "gui/controls/ColorValue.h"
#include "gui/document/ZelDoc.h"
#include "gui/shell/AppContext.h"
#include "gui/shell/CommandIds.h"
#include "gui/shell/CommandTable.h"
#include "gui/view/FoodListBox.h"
#include "gui/view/PictureButton.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <QToolButton>

namespace zel {

namespace {

constexpr unsigned IDS_EAT = 20204;
constexpr unsigned IDS_DELETE = 20205;
constexpr unsigned IDS_AMOUNT_OK = 20206;
constexpr unsigned IDS_SEARCH_PROMPT = 20207;

QString Text(unsigned id) {
    return QString::fromStdString(LoadString(id));
}

} // namespace

// The order matters: the editor and the list commands are built on the logic, the controls are
// filled before their signals are connected, and the minimum size needs the controls because
// Metrics asks them for their size hints.
CZelView::CZelView(CAppContext& context, CZelDoc& doc, QWidget* parent)
    : QWidget(parent), m_context(context), m_doc(doc) {
    setObjectName(QStringLiteral("dietView"));
    // Qt no longer clears the widget before painting, so paintEvent has to fill all of the
    // rectangle it is given.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
    m_logic = std::make_unique<CDietViewLogic>(m_doc.Day(), m_context.ViewServices());
    m_editor = std::make_unique<CDayEditor>(*m_logic);
    // The document may have been modified before this view existed; the editor has to start from
    // the same state.
    if (m_doc.IsModified())
        m_editor->MarkDirty();
    m_listCommands =
        std::make_unique<CFoodListCommands>(*m_logic, m_context.Attributes(), m_context.Settings());
    CreateControls();
    ConnectControls();
    // Neither the window commands nor the user shrink a diet window below what its controls need.
    setMinimumSize(minimumSizeHint());
    // The first full rendering: until here the lists, the group box and the panel show nothing of
    // the day.
    ApplyChanges(CDietViewLogic::Everything());
    connect(&m_doc, &CZelDoc::reloaded, this, [this] { ApplyChanges(m_editor->DayReplaced()); });
    // Whether the day is a dated one changes only with its title (or the diary folder).
    connect(&m_doc, &CZelDoc::titleChanged, this, &CZelView::UpdateDayButtons);
    UpdateDayButtons();
    // Every save ends with the flag cleared: the day as it now is equals its file.
    connect(&m_doc, &CZelDoc::modifiedChanged, this, [this](bool modified) {
        if (!modified)
            m_editor->MarkClean();
    });
}

CZelView::~CZelView() = default;

void CZelView::CreateControls() {
    // Created in the order Tab moves through them.
    m_mealBox = new QComboBox(this);
    m_mealBox->setObjectName(QStringLiteral("mealBox"));
    // The box index is the meal number: the names have consecutive string ids, and the index goes
    // unchanged to SelectMeal.
    for (int meal = 0; meal < MEAL_COUNT; ++meal)
        m_mealBox->addItem(Text(IDS_MEAL_NAME_BASE + static_cast<unsigned>(meal)));
    m_groupBox = new QComboBox(this);
    m_groupBox->setObjectName(QStringLiteral("groupBox"));
    m_mealList = new CFoodListBox(this);
    m_mealList->setObjectName(QStringLiteral("mealList"));
    m_foodList = new CFoodListBox(this);
    m_foodList->setObjectName(QStringLiteral("foodList"));
    m_eatButton = new QPushButton(Text(IDS_EAT), this);
    m_eatButton->setObjectName(QStringLiteral("eatButton"));
    m_deleteButton = new QPushButton(Text(IDS_DELETE), this);
    m_deleteButton->setObjectName(QStringLiteral("deleteButton"));
    m_amountOkButton = new QPushButton(Text(IDS_AMOUNT_OK), this);
    m_amountOkButton->setObjectName(QStringLiteral("amountOkButton"));
    m_amountEdit = new QLineEdit(this);
    m_amountEdit->setObjectName(QStringLiteral("amountEdit"));
    m_searchEdit = new QLineEdit(this);
    m_searchEdit->setObjectName(QStringLiteral("searchEdit"));
    m_searchEdit->hide();
    m_searchButton = new QPushButton(QStringLiteral("&Search"), this);
    m_searchButton->setObjectName(QStringLiteral("searchButton"));
    m_searchButton->hide();
    for (QPushButton* button : {m_eatButton, m_deleteButton, m_amountOkButton, m_searchButton}) {
        // Enter presses the button that has the focus.
        button->setAutoDefault(true);
    }
    for (QLineEdit* edit : {m_amountEdit, m_searchEdit})
        edit->installEventFilter(this);
    m_foodList->installEventFilter(this);
    m_mealList->installEventFilter(this);
    // Tab walks the controls in this order and Shift+Tab the same stops backwards. The view passes
    // its own focus on to "I Eat" in focusInEvent rather than by a focus proxy, which would take
    // "I Eat" out of this chain and make Tab skip the boxes and the lists.
    QWidget* previous = m_mealBox;
    for (QWidget* next :
         std::initializer_list<QWidget*>{m_groupBox, m_mealList, m_foodList, m_eatButton, m_deleteButton,
                                         m_amountOkButton, m_amountEdit, m_searchEdit, m_searchButton}) {
        setTabOrder(previous, next);
        previous = next;
    }

    // The two fat pictures are separate buttons in one place, and UpdateFatPictures shows at most
    // one of them. The order pictures start out visible and the search pictures hidden, as
    // EnterSearchMode expects.
    m_fatNormal = new CPictureButton(ViewPicture::kFatNormal, QString(), this);
    m_fatWarning = new CPictureButton(ViewPicture::kFatWarning, QString(), this);
    m_foodGraph = new CPictureButton(ViewPicture::kFoodGraph, QString(), this);
    m_sortAscending = new CPictureButton(ViewPicture::kSortAscending, QString(), this);
    m_sortDescending = new CPictureButton(ViewPicture::kSortDescending, QString(), this);
    m_normalOrder = new CPictureButton(ViewPicture::kOrderNormalCurrent, QStringLiteral("&Normal"), this);
    m_reverseOrder = new CPictureButton(ViewPicture::kOrderReverse, QStringLiteral("&Reverse"), this);
    m_globalSearch = new CPictureButton(ViewPicture::kGlobalSearch, QStringLiteral("&Global"), this);
    m_localSearch = new CPictureButton(ViewPicture::kLocalSearch, QStringLiteral("&Local"), this);
    m_sortAscending->setObjectName(QStringLiteral("sortAscendingPicture"));
    m_sortDescending->setObjectName(QStringLiteral("sortDescendingPicture"));
    m_globalSearch->setObjectName(QStringLiteral("globalSearchPicture"));
    m_localSearch->setObjectName(QStringLiteral("localSearchPicture"));
    m_fatNormal->setObjectName(QStringLiteral("fatNormalPicture"));
    m_fatWarning->setObjectName(QStringLiteral("fatWarningPicture"));
    m_foodGraph->setObjectName(QStringLiteral("foodGraphPicture"));
    m_normalOrder->setObjectName(QStringLiteral("normalOrderPicture"));
    m_reverseOrder->setObjectName(QStringLiteral("reverseOrderPicture"));
    for (CPictureButton* hidden : {m_fatNormal, m_fatWarning, m_foodGraph, m_globalSearch, m_localSearch})
        hidden->hide();

    CreateDayButtons();

    m_panel = new CAnalysisPanel(this);
    m_panel->setObjectName(QStringLiteral("analysisPanel"));
    m_panel->setFatWarningPercent(m_logic->FatWarningPercent());
    m_panel->setGoals(&m_context.Goals());

    // What screen readers call the controls that show no label of their own.
    setAccessibleName(QStringLiteral("Diet day"));
    m_mealBox->setAccessibleName(QStringLiteral("Meal"));
    m_groupBox->setAccessibleName(QStringLiteral("Food group"));
    m_mealList->setAccessibleName(QStringLiteral("Foods in the meal"));
    m_foodList->setAccessibleName(QStringLiteral("Foods to choose from"));
    m_amountEdit->setAccessibleName(QStringLiteral("Amount in grams"));
    m_searchEdit->setAccessibleName(QStringLiteral("Food name to search"));
    m_panel->setAccessibleName(QStringLiteral("Analysis"));
    m_fatNormal->setAccessibleName(QStringLiteral("Fat warning level"));
    m_fatWarning->setAccessibleName(QStringLiteral("Fat warning level, over the level"));
    m_foodGraph->setAccessibleName(QStringLiteral("Graphs of the selected food"));
    m_sortAscending->setAccessibleName(QStringLiteral("Sort foods, lowest first"));
    m_sortDescending->setAccessibleName(QStringLiteral("Sort foods, highest first"));
    m_mealBox->setWhatsThis(QStringLiteral("Choose the meal you are recording."));
    m_groupBox->setWhatsThis(
        QStringLiteral("Choose the food group whose foods the list on the right shows."));
    m_mealList->setWhatsThis(QStringLiteral("The foods of the current meal. Select one to see its values."));
    m_foodList->setWhatsThis(
        QStringLiteral("The foods of the chosen group. Double-click a food to eat one serving."));
    m_eatButton->setWhatsThis(QStringLiteral("Adds one serving of the selected food to the current meal."));
    m_deleteButton->setWhatsThis(QStringLiteral("Removes the selected food from the current meal."));
    m_amountOkButton->setWhatsThis(
        QStringLiteral("Sets the amount of the selected meal entry to the grams typed above."));
    m_amountEdit->setWhatsThis(QStringLiteral("The grams of the selected meal entry."));
    m_panel->setWhatsThis(
        QStringLiteral("The selected food, the current meal and the day: weight, energy, protein, "
                       "carbohydrate and fat, with the day's percent of your goals."));
}

// Connects each control to the logic, the editor or the list commands. Most handlers have the same
// form, an action whose returned changes go straight to ApplyChanges; a handler that dropped them
// would leave the controls showing the old state.
void CZelView::ConnectControls() {
    // Qt emits this signal for a setCurrentIndex from code as well as for the user's choice, so
    // the code that renders the box blocks its signals meanwhile.
    connect(m_mealBox, &QComboBox::currentIndexChanged, this,
            [this](int index) { ApplyChanges(m_logic->SelectMeal(index)); });
    connect(m_groupBox, &QComboBox::currentIndexChanged, this,
            [this](int index) { ApplyChanges(m_logic->SelectGroup(index)); });
    connect(m_mealList, &QListWidget::itemSelectionChanged, this,
            [this] { ApplyChanges(m_logic->SelectMealEntry(m_mealList->selectedRow())); });
    // A click waits out the double-click time before the value popup of a sorted list opens: an
    // open popup would take the second click of a double click, which eats.
    m_valuePopupTimer = new QTimer(this);
    m_valuePopupTimer->setSingleShot(true);
    m_valuePopupTimer->setInterval(QApplication::doubleClickInterval());
    connect(m_valuePopupTimer, &QTimer::timeout, this, [this] { ShowValuePopup(); });
    connect(m_foodList, &QListWidget::itemSelectionChanged, this, [this] {
        m_logic->SelectFoodRow(m_foodList->selectedRow());
        // A button still held means that a click made the selection, so the popup waits for the
        // timer. The arrow keys select with no button down and get the popup at once.
        if (QApplication::mouseButtons() != Qt::NoButton)
            m_valuePopupTimer->start();
        else
            ShowValuePopup();
        emit commandStateChanged();
    });
    connect(m_foodList, &QListWidget::itemDoubleClicked, this, [this] {
        // Stopped before eating, or the popup of the first click would still open after the double
        // click.
        m_valuePopupTimer->stop();
        EatSelectedFood();
    });
    connect(m_eatButton, &QPushButton::clicked, this, [this] { EatSelectedFood(); });
    connect(m_deleteButton, &QPushButton::clicked, this,
            [this] { ApplyChanges(m_editor->DeleteMealEntry()); });
    // Shared by the button and by Enter in the field, so both take the text as it stands at that
    // moment.
    const auto applyAmount = [this] {
        ApplyChanges(m_editor->ApplyAmount(m_amountEdit->text().toStdString()));
    };
    connect(m_amountOkButton, &QPushButton::clicked, this, applyAmount);
    connect(m_amountEdit, &QLineEdit::returnPressed, this, applyAmount);
    connect(m_normalOrder, &QAbstractButton::clicked, this,
            [this] { ApplyChanges(m_logic->SetGroupOrder(true)); });
    connect(m_reverseOrder, &QAbstractButton::clicked, this,
            [this] { ApplyChanges(m_logic->SetGroupOrder(false)); });
    connect(m_fatNormal, &QAbstractButton::clicked, this, [this] { OnCommand(ID_FAT_WARNING); });
    connect(m_fatWarning, &QAbstractButton::clicked, this, [this] { OnCommand(ID_FAT_WARNING); });
    connect(m_foodGraph, &QAbstractButton::clicked, this, &CZelView::ShowFoodGraphs);
    // The picture, the button and Enter in the field all search globally; a local search starts
    // only from its own picture.
    const auto globalSearch = [this] {
        ApplyChanges(m_listCommands->GlobalSearch(m_searchEdit->text().toStdString()));
    };
    connect(m_globalSearch, &QAbstractButton::clicked, this, globalSearch);
    connect(m_searchButton, &QPushButton::clicked, this, globalSearch);
    connect(m_searchEdit, &QLineEdit::returnPressed, this, globalSearch);
    connect(m_localSearch, &QAbstractButton::clicked, this,
            [this] { ApplyChanges(m_listCommands->LocalSearch(m_searchEdit->text().toStdString())); });
    connect(m_sortAscending, &QAbstractButton::clicked, this, [this] { ShowSortMenu(true); });
    connect(m_sortDescending, &QAbstractButton::clicked, this, [this] { ShowSortMenu(false); });
}

// ---- placement

CViewMetrics CZelView::Metrics() const {
    // Reads the font, the style and three controls, so it can be called only after CreateControls.
    // The size hints call it too, not just the placement.
    CViewMetrics m;
    const QFontMetrics fm = fontMetrics();
    m.lineHeight = fm.lineSpacing();
    m.averageCharWidth = fm.averageCharWidth();
    const int iconSide = style()->pixelMetric(QStyle::PM_LargeIconSize, nullptr, this);
    m.icon = QSize(iconSide, iconSide);
    // A widget may have no screen; the height then counts as 768, above the 480 below which the
    // layout shifts the sort pictures.
    m.screenHeight = screen() ? screen()->geometry().height() : 768;
    m.minimumEditHeight = std::max(m_amountEdit->sizeHint().height(), m_mealBox->sizeHint().height());
    QStyleOptionButton option;
    option.initFrom(m_amountOkButton);
    option.text = m_amountOkButton->text();
    // Measures the fixed text rather than the button's own label, and the style adds its frame and
    // padding around it.
    const QSize text(fm.horizontalAdvance(QStringLiteral("Amt. OK")), fm.height());
    m.minimumButtonWidth =
        style()->sizeFromContents(QStyle::CT_PushButton, &option, text, m_amountOkButton).width();
    return m;
}

// Recomputes the whole placement from the present size and moves every control, hidden ones
// included, so a control shown later is already in its place.
void CZelView::PlaceControls() {
    m_layout = CViewLayout::Compute(Metrics(), size());
    const CViewLayout& v = m_layout;
    m_mealBox->setGeometry(v.mealBox);
    m_mealBox->setMaxVisibleItems(v.mealDropLines);
    m_groupBox->setGeometry(v.groupBox);
    m_groupBox->setMaxVisibleItems(v.groupDropLines);
    m_searchEdit->setGeometry(v.searchField);
    m_mealList->setGeometry(v.mealList);
    m_foodList->setGeometry(v.foodList);
    m_deleteButton->setGeometry(v.deleteButton);
    m_amountOkButton->setGeometry(v.amountOkButton);
    m_amountEdit->setGeometry(v.amountField);
    m_searchButton->setGeometry(v.searchButton);
    m_eatButton->setGeometry(v.eatButton);
    // A picture button takes its size through setPictureSize, so only its corner is moved here.
    const auto place = [](CPictureButton* button, const QRect& r) {
        button->setPictureSize(r.size());
        button->move(r.topLeft());
    };
    place(m_fatNormal, v.fatPictures);
    place(m_fatWarning, v.fatPictures);
    place(m_foodGraph, v.foodGraph);
    place(m_normalOrder, v.normalOrder);
    place(m_reverseOrder, v.reverseOrder);
    place(m_globalSearch, v.globalSearch);
    place(m_localSearch, v.localSearch);
    place(m_sortAscending, v.sortAscending);
    place(m_sortDescending, v.sortDescending);
    m_previousDay->setGeometry(v.previousDay);
    m_nextDay->setGeometry(v.nextDay);
    m_panel->setGeometry(v.panel);
}

QSize CZelView::sizeHint() const {
    // On a small screen the normal size leaves room for the frame and a cascade of windows.
    QSize normal = CViewLayout::NormalClientSize(Metrics());
    // Two thirds of a 960 by 720 screen are 640 by 480, so a normal size of 734 by 428 becomes 640
    // by 428. The minimum is applied last and wins over the screen limit, as the controls must
    // fit.
    if (const QScreen* where = screen())
        normal = normal.boundedTo(where->availableSize() * 2 / 3);
    return normal.expandedTo(minimumSizeHint());
}

QSize CZelView::minimumSizeHint() const {
    return CViewLayout::MinimumClientSize(Metrics());
}

void CZelView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceControls();
}

// ---- painting and input

QColor CZelView::BackgroundColour() const {
    // The colour is stored as two 16-bit halves. The casts cut each setting to its half, so the
    // default -1 becomes 0xFFFF without spilling into the upper one; with neither set the value is
    // 0x0000FFFF. The settings are read at every paint, so a repaint is enough to show a new
    // colour.
    const CSettingsStore& settings = m_context.Settings();
    const auto low = static_cast<std::uint16_t>(settings.GetSettingInt("Color", "View LW", -1));
    const auto high = static_cast<std::uint16_t>(settings.GetSettingInt("Color", "View HW", 0));
    return ColorFromValue(static_cast<std::int32_t>((static_cast<std::uint32_t>(high) << 16) | low));
}

void CZelView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), BackgroundColour());
}

// The view keeps the focus for no longer than this call. The reason is handed on, so the button
// can tell a click from Tab.
void CZelView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    m_eatButton->setFocus(event->reason());
}

// Gets the presses that fall on the view's bare background. The left and right buttons each have a
// quick amount menu of their own; any other button is left to the base class.
void CZelView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        ShowAmountMenu(kLeftButton, event->globalPosition().toPoint());
    else if (event->button() == Qt::RightButton)
        ShowAmountMenu(kRightButton, event->globalPosition().toPoint());
    else
        QWidget::mousePressEvent(event);
}

// Returns null when the logic offers no items for this button. Otherwise the menu is open on
// return and nothing has been chosen yet; it deletes itself on closing, so a caller must not keep
// the pointer.
QMenu* CZelView::ShowAmountMenu(int button, const QPoint& globalPos) {
    QMenu* menu = AmountMenu(m_logic->AmountMenu(button));
    if (menu) {
        // Centred on the pointer, with its top at the pointer.
        menu->popup(globalPos - QPoint(menu->sizeHint().width() / 2, 0));
    }
    return menu;
}

// The keyboard's counterpart of ShowAmountMenu, tied to a meal entry instead of the pointer.
// Returns null when the list has neither a selected nor a current row, or when there are no items.
QMenu* CZelView::ShowServingMenu() {
    int row = m_mealList->selectedRow();
    if (row < 0 && m_mealList->currentRow() >= 0) {
        // The keyboard's current row, not yet selected: the menu is for it, so it becomes the entry.
        row = m_mealList->currentRow();
        m_mealList->setSelectedRow(row);
        ApplyChanges(m_logic->SelectMealEntry(row));
    }
    if (row < 0)
        return nullptr;
    QMenu* menu = AmountMenu(AmountMenuItems(kMouseServing));
    if (!menu)
        return nullptr;
    // Below the selected entry, at the list's left edge; the first item is active, so the arrow
    // keys and Enter work it at once.
    QRect at = m_mealList->visualItemRect(m_mealList->item(row));
    // An entry scrolled out of sight leaves an empty rectangle, and the menu then opens at the
    // list's top left corner rather than outside the list.
    at = at.intersected(m_mealList->viewport()->rect());
    const QPoint corner = at.isEmpty() ? QPoint(0, 0) : at.bottomLeft();
    menu->popup(m_mealList->viewport()->mapToGlobal(corner));
    if (!menu->actions().isEmpty())
        menu->setActiveAction(menu->actions().constFirst());
    return menu;
}

// Builds the menu without opening it, as its two callers place it differently. The view owns the
// menu until it closes and deletes itself.
QMenu* CZelView::AmountMenu(const std::vector<CAmountMenuItem>& items) {
    if (items.empty())
        return nullptr;
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("amountMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const CAmountMenuItem& item : items) {
        QAction* action = menu->addAction(QString::fromStdString(item.text));
        // Copied so that the handler does not depend on the item list, which may be gone when the
        // user chooses.
        const unsigned id = item.id;
        connect(action, &QAction::triggered, this, [this, id] {
            // An item with id 0 is only text: choosing it closes the menu and changes nothing.
            if (id != 0)
                ApplyChanges(m_editor->ApplyQuickAmount(id));
        });
    }
    return menu;
}

// Opens a menu halfway down the anchor's left edge, or with its right side at that edge when
// openLeft is set. For an anchor 200 high at (500, 100) and a menu 120 wide, that is (500, 200) or
// (380, 200). Without onChoice the items only show text. Returns null for no items.
QMenu* CZelView::ShowPopup(const std::vector<CAmountMenuItem>& items, QWidget* anchor, bool openLeft,
                           const std::function<void(unsigned)>& onChoice) {
    if (items.empty())
        return nullptr;
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const CAmountMenuItem& item : items) {
        QAction* action = menu->addAction(QString::fromStdString(item.text));
        const unsigned id = item.id;
        if (onChoice)
            connect(action, &QAction::triggered, this, [onChoice, id] { onChoice(id); });
    }
    QPoint at = anchor->mapToGlobal(QPoint(0, anchor->height() / 2));
    if (openLeft)
        at.rx() -= menu->sizeHint().width();
    menu->popup(at);
    return menu;
}

// The direction goes to the list commands when the menu opens, while a choice brings back only the
// item's id. Returns null when there is nothing to list.
QMenu* CZelView::ShowSortMenu(bool ascending) {
    QMenu* menu = ShowPopup(m_listCommands->OpenSortMenu(ascending), m_foodList, false,
                            [this](unsigned id) { ApplyChanges(m_listCommands->OnSortCommand(id)); });
    if (menu)
        menu->setObjectName(QStringLiteral("sortMenu"));
    return menu;
}

// Works as ShowSortMenu does, but opens over the meal list and hands the choice to OnFindCommand.
QMenu* CZelView::ShowFindMenu(bool highest) {
    QMenu* menu = ShowPopup(m_listCommands->OpenFindMenu(highest), m_mealList, false,
                            [this](unsigned id) { ApplyChanges(m_listCommands->OnFindCommand(id)); });
    if (menu)
        menu->setObjectName(QStringLiteral("findMenu"));
    return menu;
}

// A menu used as a display: the items carry id 0 and no handler, so choosing one just closes it.
// It opens to the left so that the food rows stay uncovered. No texts means no popup, so the
// selection handler can call this for any row.
QMenu* CZelView::ShowValuePopup() {
    std::vector<CAmountMenuItem> items;
    for (const std::string& text : m_listCommands->ValuePopupTexts())
        items.push_back({text, 0});
    QMenu* menu = ShowPopup(items, m_foodList, true, {});
    if (menu)
        menu->setObjectName(QStringLiteral("valuePopup"));
    return menu;
}

// Swaps the group box and the order pictures for the search field and the search pictures, which
// take the same places. The prompt is selected once it is set, so the first key typed replaces it.
void CZelView::EnterSearchMode() {
    m_groupBox->hide();
    m_normalOrder->hide();
    m_reverseOrder->hide();
    m_searchEdit->show();
    m_globalSearch->show();
    m_localSearch->show();
    m_searchEdit->setText(Text(IDS_SEARCH_PROMPT));
    m_searchEdit->selectAll();
    m_searchEdit->setFocus();
}

bool CZelView::InSearchMode() const {
    // Asks whether the field was hidden by a call, not whether it is on screen: isVisible would
    // also be false while the window itself is not shown.
    return !m_searchEdit->isHidden();
}

// Sees the events of the two lists and the two edit fields before they do; returning true keeps an
// event from them. The tests for one list come first, so Enter on a food row eats before the
// accelerators are looked at.
bool CZelView::eventFilter(QObject* watched, QEvent* event) {
    // The Menu key and Shift+F10 open the serving menu of the selected meal entry: the keyboard's
    // way to the quick amounts of the mouse buttons.
    if (watched == m_mealList && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Menu ||
            (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier)) {
            ShowServingMenu();
            return true;
        }
    }
    // Only a context menu asked for by keyboard is taken; one from the mouse goes on to the list.
    if (watched == m_mealList && event->type() == QEvent::ContextMenu &&
        static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
        ShowServingMenu();
        return true;
    }
    // Enter on a food row eats it, as "I Eat" does.
    if (watched == m_foodList && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            EatSelectedFood();
            return true;
        }
    }
    // The accelerators come before the edit fields' own keys, so Ctrl+C copies the meal even in
    // the amount field, and the keys nothing answers (Ctrl+Z) do nothing there either.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        // Both event types arrive as a QKeyEvent, so one cast serves them. The ShortcutOverride is
        // held back without being accepted, so the edit field cannot claim the key and the
        // matching shortcut still gets its turn.
        const auto* key = static_cast<QKeyEvent*>(event);
        // Built at the first key and then shared by all diet views, so the accelerators have to be
        // fixed by then.
        static const QList<QKeySequence> accelerators = AllAcceleratorKeys();
        if (accelerators.contains(QKeySequence(key->keyCombination())))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

// ---- rendering the logic's state

void CZelView::FillGroupBox() {
    // Without this, clear() and the first addItem would emit index changes, and SelectGroup would
    // replace the chosen group before the last line reads it.
    const QSignalBlocker blocker(m_groupBox);
    m_groupBox->clear();
    for (const std::string& item : m_logic->GroupBoxItems())
        m_groupBox->addItem(QString::fromStdString(item));
    m_groupBox->setCurrentIndex(m_logic->SelectedGroup());
}

void CZelView::UpdateOrderPictures() {
    const bool normal = m_logic->NormalGroupOrder();
    m_normalOrder->setPicture(normal ? ViewPicture::kOrderNormalCurrent : ViewPicture::kOrderNormal);
    m_reverseOrder->setPicture(normal ? ViewPicture::kOrderReverse : ViewPicture::kOrderReverseCurrent);
}

// At most one picture is marked as current, and neither is while the food list is unsorted,
// whatever direction was used last.
void CZelView::UpdateSortPictures() {
    const bool sorted = m_logic->SortedMode();
    const bool ascending = m_listCommands->SortAscending();
    m_sortAscending->setPicture(sorted && ascending ? ViewPicture::kSortAscendingShown
                                                    : ViewPicture::kSortAscending);
    m_sortDescending->setPicture(sorted && !ascending ? ViewPicture::kSortDescendingShown
                                                      : ViewPicture::kSortDescending);
}

// The graph picture goes with either fat picture; kHidden takes away all three.
void CZelView::UpdateFatPictures() {
    const FatIndicator state = m_logic->FatIndicatorState();
    m_fatNormal->setVisible(state == FatIndicator::kNormal);
    m_fatWarning->setVisible(state == FatIndicator::kWarning);
    m_foodGraph->setVisible(state != FatIndicator::kHidden);
}

// Fields are selected whole as they get the focus, so typing replaces the old text. kNone leaves
// the focus where it is.
void CZelView::SetFocusTo(ViewFocus focus) {
    switch (focus) {
    case ViewFocus::kEatButton:
        m_eatButton->setFocus();
        break;
    case ViewFocus::kDeleteButton:
        m_deleteButton->setFocus();
        break;
    case ViewFocus::kMealBox:
        m_mealBox->setFocus();
        break;
    case ViewFocus::kSearchField:
        m_searchEdit->setFocus();
        m_searchEdit->selectAll();
        break;
    case ViewFocus::kAmountField:
        m_amountEdit->setFocus();
        m_amountEdit->selectAll();
        break;
    case ViewFocus::kNone:
        break;
    }
}

// The one way from the logic's state to the controls. Each flag renders its own part from the
// logic as it is now, not from values in the changes, so the logic must have finished its change
// before this is called. Flags that are not set leave their controls untouched.
void CZelView::ApplyChanges(const CViewChanges& c) {
    // Only ever sets the flag. It is cleared by the document, whose modifiedChanged signal then
    // marks the editor clean.
    if (c.modified)
        m_doc.SetModifiedFlag(true);
    const CDietViewLogic& logic = *m_logic;
    if (c.mealBox) {
        // Setting the index would otherwise count as a choice of the user and run SelectMeal and a
        // second ApplyChanges inside this one.
        const QSignalBlocker blocker(m_mealBox);
        m_mealBox->setCurrentIndex(logic.CurrentMeal());
    }
    // New rows bring their selection along, so the selection alone is set only when the rows stay.
    if (c.mealListRows)
        m_mealList->setRows(logic.MealListRows(), logic.SelectedMealRow());
    else if (c.mealListSelection)
        m_mealList->setSelectedRow(logic.SelectedMealRow());
    if (c.groupBox)
        FillGroupBox();
    if (c.groupOrderButtons)
        UpdateOrderPictures();
    if (c.foodListRows)
        m_foodList->setRows(logic.FoodListRows(), logic.SelectedFoodRow());
    if (c.sortButtons)
        UpdateSortPictures();
    if (c.foodColumn) {
        // With no food to show, the column is cleared so that it does not keep the values of the
        // last one.
        if (logic.FoodColumnShown())
            m_panel->setFoodColumn(logic.FoodValues(), logic.FoodServingText());
        else
            m_panel->clearFoodColumn();
    }
    if (c.mealColumn)
        m_panel->setMealTotal(logic.CurrentMealTotal());
    if (c.dayColumn)
        m_panel->setDayTotal(logic.DayTotal());
    if (c.goalColumn)
        RedrawGoalColumn();
    if (c.fatIndicator)
        UpdateFatPictures();
    if (c.amountField)
        m_amountEdit->setText(QString::fromStdString(logic.AmountText()));
    if (c.equivalence) {
        // Stored in the shared context before the signal, so whoever answers it reads the new
        // value.
        m_context.SetEquivalenceCalories(logic.EquivalenceCalories());
        emit equivalenceChanged();
    }
    // The message comes over what it is about: "No entry found!" over a list already emptied.
    if (!c.message.empty())
        m_context.Ask().ShowMessage(c.message);
    // Has to follow the rendering: setting the amount text after SetFocusTo had selected it would
    // drop the selection.
    SetFocusTo(c.focus);
    if (c.mealBox || c.mealListRows || c.mealListSelection || c.foodColumn || c.mealColumn || c.dayColumn)
        emit analysisChanged();
    // Sent after every change, even an empty one, since what the commands may do can depend on any
    // part of the state.
    emit commandStateChanged();
}

// The logic and the panel each hold the percentage, so both have to be told or they would
// disagree.
void CZelView::SetFatWarningPercent(int percent) {
    m_logic->SetFatWarningPercent(percent);
    m_panel->setFatWarningPercent(percent);
}

// Brings this view up to date with options kept outside it: the fat warning level and the goals
// from the shared context, and the background colour, which the repaint reads again from the
// settings.
void CZelView::RefreshSharedOptions() {
    SetFatWarningPercent(m_context.Goals().FatWarningPercent);
    RedrawGoalColumn();
    update();
}

} // namespace zel
