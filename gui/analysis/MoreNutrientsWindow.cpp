/*
 * Shows a tool window with a sortable nutrient table for the day, the current meal or the selected
 * entry, and below it the top sources of the chosen nutrient. The window owns the data model, and
 * the table model is a thin Qt layer over it. Edits to the data go through
 * CMoreNutrientsTableModel::change, which keeps the selection on the same nutrient while rows
 * move. The window then refreshes the texts and sources itself, because such a move does not
 * announce a new current row. The percent bars are painted by a delegate from two extra item
 * roles.
 */
#include "gui/analysis/MoreNutrientsWindow.h"

#include "core/common/Settings.h"
#include "core/nutrients/MoreNutrientsPrintout.h"
#include "gui/analysis/AnalysisPanel.h"
#include "gui/common/HelpRequest.h"
#include "gui/common/QtText.h"
#include "gui/controls/ColorValue.h"
#include "gui/shell/HelpPages.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace zel {

namespace {

// Two roles carry the bar from data() to PercentBarDelegate: the percent as a number and the fill
// colour. An invalid percent tells the delegate that there is no bar to draw.
constexpr int kPercentRole = Qt::UserRole;
constexpr int kColourRole = Qt::UserRole + 1;
constexpr std::size_t kSourceLimit = 10;

// The percent column: a bar of the class colour as long as the percent (full at 100 % and
// beyond), the analysis panel's grey where the scope has no class, the figure over it.
class PercentBarDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QVariant percent = index.data(kPercentRole);
        if (!percent.isValid()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // Lets the style draw the cell without its text, so that selection and alternating row
        // colours stay visible around the bar; the text is drawn last, on top of it.
        QStyleOptionViewItem plain = option;
        initStyleOption(&plain, index);
        plain.text.clear();
        QStyle* style = option.widget ? option.widget->style() : nullptr;
        if (style)
            style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, option.widget);
        const QRect cell = option.rect.adjusted(3, 3, -3, -3);
        // A percent of 37.5 in a cell 80 pixels wide gives a fraction of 0.375 and a bar of 30
        // pixels; 250 is clamped to 1.0 and fills all 80.
        const double fraction = std::clamp(percent.toDouble() / 100, 0.0, 1.0);
        const QRect bar(cell.left(), cell.top(), static_cast<int>(cell.width() * fraction), cell.height());
        // The view uses the same painter for the cells that follow, so the pen must be put back.
        painter->save();
        painter->fillRect(bar, index.data(kColourRole).value<QColor>());
        painter->setPen(QColor(128, 128, 128));
        // A one-pixel outline reaches one pixel beyond the rectangle's width and height, hence the
        // shrinking by one.
        painter->drawRect(cell.adjusted(0, 0, -1, -1));
        painter->setPen(Qt::black);
        painter->drawText(cell.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignRight,
                          index.data(Qt::DisplayRole).toString());
        painter->restore();
    }
};

} // namespace

// ---- the table model

CMoreNutrientsTableModel::CMoreNutrientsTableModel(CMoreNutrientsModel& model, QObject* parent)
    : QAbstractTableModel(parent), m_model(model) {}

int CMoreNutrientsTableModel::rowCount(const QModelIndex& parent) const {
    // A table has no child rows, and Qt expects 0 for a valid parent.
    return parent.isValid() ? 0 : static_cast<int>(m_model.Rows().size());
}

int CMoreNutrientsTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : NUTRIENT_COLUMN_COUNT;
}

QVariant CMoreNutrientsTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const CNutrientRow& row = m_model.Rows()[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return Qs(m_model.CellText(index.row(), index.column()));
    case Qt::TextAlignmentRole:
        if (index.column() == kNutrientAmount || index.column() == kNutrientPercent)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    case kPercentRole:
        // A row without a percent yields an invalid value, which sends the delegate to the
        // ordinary cell painting.
        if (index.column() == kNutrientPercent && row.percent)
            return *row.percent;
        return {};
    case kColourRole:
        if (index.column() != kNutrientPercent || !row.percent)
            return {};
        // A percent without an intake class still gets a bar, in the panel's light grey.
        return row.intakeClass ? ColorFromValue(static_cast<std::int32_t>(IntakeClassRgb(*row.intakeClass)))
                               : CAnalysisPanel::kBackground;
    case Qt::ToolTipRole:
        if (index.column() == kNutrientPercent && row.intakeClass)
            return QStringLiteral("%1: %2").arg(Qs(m_model.CellText(index.row(), kNutrientName)),
                                                QString::fromLatin1(IntakeClassName(*row.intakeClass)));
        return {};
    default:
        return {};
    }
}

QVariant CMoreNutrientsTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return Qs(CMoreNutrientsModel::ColumnTitle(section));
}

// Goes through change() so that the selected nutrient stays selected at its new row.
void CMoreNutrientsTableModel::sort(int column, Qt::SortOrder order) {
    change([&] { m_model.Sort(column, order == Qt::DescendingOrder); });
}

// Returns -1 for a row outside the table. That covers the row -1 of an invalid index, so callers
// can pass the view's current row unchecked.
int CMoreNutrientsTableModel::nutrientAt(int row) const {
    if (row < 0 || row >= rowCount())
        return -1;
    return m_model.Rows()[static_cast<std::size_t>(row)].nutrient;
}

// Runs an edit of the data model and moves Qt's persistent indexes, such as the selection, to
// where their nutrients went. If row 3 was selected and its nutrient lands in row 0, row 0 is
// selected afterwards. Editing the data model without this wrapper would leave the views on the
// old row numbers.
void CMoreNutrientsTableModel::change(const std::function<void()>& edit) {
    emit layoutAboutToBeChanged();
    // Read after the signal, because selection models create persistent indexes in answer to it.
    const QModelIndexList before = persistentIndexList();
    std::vector<int> nutrients;
    // Nutrients have to be noted before the edit, as the old row numbers mean nothing once it has
    // run.
    for (const QModelIndex& index : before)
        nutrients.push_back(nutrientAt(index.row()));
    edit();
    QModelIndexList after;
    for (std::size_t i = 0; i < nutrients.size(); ++i) {
        const int row = m_model.RowOf(nutrients[i]);
        // A nutrient that no longer has a row gets an invalid index, which ends its selection. The
        // column is kept.
        after.append(row < 0 ? QModelIndex() : this->index(row, before[static_cast<qsizetype>(i)].column()));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged();
    // Every figure may have changed with the day, not only the order.
    emit dataChanged(index(0, 0), index(rowCount() - 1, NUTRIENT_COLUMN_COUNT - 1));
}

// ---- the window

CMoreNutrientsWindow::CMoreNutrientsWindow(CSettingsStore& settings, QWidget* parent)
    : QWidget(parent, Qt::Tool), m_settings(settings) {
    setObjectName(QStringLiteral("moreNutrientsWindow"));
    setWindowTitle(QStringLiteral("More Nutrients"));
    setAccessibleName(QStringLiteral("More Nutrients"));
    SetHelpPage(*this, HELP_MORE_NUTRIENTS_PAGE);

    auto* scopeRow = new QHBoxLayout;
    m_scopes = new QButtonGroup(this);
    const struct {
        NutrientScope scope;
        const char* text;
        const char* name;
    } kScopes[] = {
        {NutrientScope::kDay, "The &day", "scopeDay"},
        {NutrientScope::kMeal, "Current &meal", "scopeMeal"},
        {NutrientScope::kEntry, "Selected &entry", "scopeEntry"},
    };
    auto* showLabel = new QLabel(QStringLiteral("Show:"), this);
    scopeRow->addWidget(showLabel);
    for (const auto& s : kScopes) {
        auto* button = new QRadioButton(QString::fromLatin1(s.text), this);
        button->setObjectName(QString::fromLatin1(s.name));
        button->setAccessibleName(QString::fromLatin1(s.text).remove(QLatin1Char('&')));
        // The scope's value serves as the button's id, and changeScope casts it back.
        m_scopes->addButton(button, static_cast<int>(s.scope));
        scopeRow->addWidget(button);
    }
    // Checking a button in code emits no idClicked, so this does not lead to changeScope.
    m_scopes->button(static_cast<int>(NutrientScope::kDay))->setChecked(true);
    scopeRow->addStretch();

    m_scopeText = new QLabel(this);
    m_scopeText->setObjectName(QStringLiteral("scopeText"));
    m_referenceNote = new QLabel(this);
    m_referenceNote->setObjectName(QStringLiteral("referenceNote"));
    m_referenceNote->setWordWrap(true);

    m_tableModel = new CMoreNutrientsTableModel(m_model, this);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("nutrientTable"));
    m_table->setAccessibleName(QStringLiteral("Nutrients"));
    m_table->setAccessibleDescription(
        QStringLiteral("Each nutrient with its amount, unit, reference intake, percent of it and "
                       "how many entries it is known for; click a heading to sort"));
    m_table->setModel(m_tableModel);
    // The view does not take ownership of a delegate, so the table is made its parent to have it
    // deleted.
    m_table->setItemDelegateForColumn(kNutrientPercent, new PercentBarDelegate(m_table));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setAlternatingRowColors(true);
    m_table->verticalHeader()->hide();
    // The six extra pixels make up for the three above and three below that PercentBarDelegate
    // takes off the cell.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    // setSortingEnabled sorts at once by the section the header names. Setting -1, no column,
    // first keeps the table from opening sorted by one of its columns.
    m_table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_table->horizontalHeader()->setSortIndicatorShown(true);
    m_table->setSortingEnabled(true);
    // The reference column takes up the width left over; the other columns are sized from sample
    // texts, so they follow the font.
    m_table->horizontalHeader()->setSectionResizeMode(kNutrientReference, QHeaderView::Stretch);
    const QFontMetrics fm = m_table->fontMetrics();
    m_table->setColumnWidth(kNutrientName, fm.horizontalAdvance(QStringLiteral("Monounsaturated fat")) + 16);
    m_table->setColumnWidth(kNutrientAmount, fm.horizontalAdvance(QStringLiteral("Amount 12345")) + 8);
    m_table->setColumnWidth(kNutrientUnit, fm.horizontalAdvance(QStringLiteral("Unit ")) + 12);
    m_table->setColumnWidth(kNutrientPercent, fm.horizontalAdvance(QStringLiteral("% of reference")) + 24);
    m_table->setColumnWidth(kNutrientKnown, fm.horizontalAdvance(QStringLiteral("12 of 12 entries")) + 12);

    m_sourcesTitle = new QLabel(this);
    m_sourcesTitle->setObjectName(QStringLiteral("sourcesTitle"));
    m_sources = new QTreeWidget(this);
    m_sources->setObjectName(QStringLiteral("sourceTable"));
    m_sources->setAccessibleName(QStringLiteral("Top sources"));
    m_sources->setRootIsDecorated(false);
    m_sources->setColumnCount(SOURCE_COLUMN_COUNT);
    QStringList sourceTitles;
    for (int c = 0; c < SOURCE_COLUMN_COUNT; ++c)
        sourceTitles << Qs(CMoreNutrientsModel::SourceColumnTitle(c));
    m_sources->setHeaderLabels(sourceTitles);
    m_sources->header()->setSectionResizeMode(kSourceFood, QHeaderView::Stretch);
    // Otherwise the last column would stretch too and compete with the food column for the free
    // width.
    m_sources->header()->setStretchLastSection(false);
    // Nine text lines are fewer than the ten sources kSourceLimit allows, so a full list scrolls
    // instead of taking height from the nutrient table.
    m_sources->setMaximumHeight(fm.height() * 9);
    // With a buddy, the & in the title becomes a shortcut that moves the focus to the source list.
    m_sourcesTitle->setBuddy(m_sources);

    auto* help = new QPushButton(QStringLiteral("&Help"), this);
    help->setObjectName(QStringLiteral("helpButton"));
    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("closeButton"));
    m_printPage = new QCheckBox(QStringLiteral("Add these nutrients to the printed &report"), this);
    m_printPage->setObjectName(QStringLiteral("printPage"));
    m_printPage->setAccessibleName(QStringLiteral("Add these nutrients to the printed report"));
    // Set before the toggled signal is connected below, so opening the window writes nothing to
    // the settings.
    m_printPage->setChecked(PrintMoreNutrientsEnabled(m_settings));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_printPage);
    buttons->addStretch();
    buttons->addWidget(close);
    buttons->addWidget(help);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(scopeRow);
    layout->addWidget(m_scopeText);
    layout->addWidget(m_referenceNote);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_sourcesTitle);
    layout->addWidget(m_sources);
    layout->addLayout(buttons);

    connect(m_scopes, &QButtonGroup::idClicked, this, &CMoreNutrientsWindow::changeScope);
    // The selection model comes into being with setModel, so this must follow it; another setModel
    // on the table would bring a new one without this connection.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &CMoreNutrientsWindow::showSources);
    connect(m_printPage, &QCheckBox::toggled, this, [this](bool on) {
        // The store has told the user when it could not write; the box shows what holds.
        if (!SetPrintMoreNutrients(m_settings, on)) {
            // Without the blocker, setting the box back would emit toggled and run this handler
            // again, with another attempt to write.
            const QSignalBlocker blocker(m_printPage);
            m_printPage->setChecked(PrintMoreNutrientsEnabled(m_settings));
        }
    });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(help, &QPushButton::clicked, this, &CMoreNutrientsWindow::requestHelp);

    m_table->horizontalHeader()->setMinimumSectionSize(fm.horizontalAdvance(QStringLiteral("Unit")) + 12);
    setMinimumWidth(fm.averageCharWidth() * 90);
    resize(fm.averageCharWidth() * 140, fm.height() * 44);
    // These two calls fill the texts, table and source list, so they must come after all the
    // widgets they use have been made.
    refreshReferences();
    showNoDay();
}

bool CMoreNutrientsWindow::event(QEvent* event) {
    // Qt offers a key as ShortcutOverride before it looks for a matching shortcut. Accepting plain
    // F1 here makes it arrive as an ordinary key press, so keyPressEvent opens this window's help
    // and no F1 shortcut elsewhere in the program takes it.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void CMoreNutrientsWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        requestHelp();
        return;
    }
    // A plain QWidget, unlike a dialog, does not react to Escape on its own.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CMoreNutrientsWindow::requestHelp() {
    RequestHelp(HelpPageOf(this), this);
}

// The data model is changed first, because the texts and sources are read from it. The sources are
// refreshed explicitly: the chosen nutrient usually stays current, so currentRowChanged does not
// fire although its figures belong to another day.
void CMoreNutrientsWindow::showDay(const CDay& day, int currentMeal, int selectedEntry,
                                   const QString& title) {
    setWindowTitle(QStringLiteral("More Nutrients - %1").arg(title));
    m_tableModel->change([&] { m_model.SetDay(day, currentMeal, selectedEntry); });
    showScopeTexts();
    showSources();
}

void CMoreNutrientsWindow::showNoDay() {
    setWindowTitle(QStringLiteral("More Nutrients"));
    m_tableModel->change([&] { m_model.ClearDay(); });
    showScopeTexts();
    showSources();
}

// Reads the life stage from the settings at the time of the call. The window does not watch the
// settings, so this has to be called after a change there.
void CMoreNutrientsWindow::refreshReferences() {
    m_tableModel->change([&] { m_model.SetLifeStage(ReadLifeStage(m_settings)); });
    showScopeTexts();
}

void CMoreNutrientsWindow::changeScope(int scope) {
    m_tableModel->change([&] { m_model.SetScope(static_cast<NutrientScope>(scope)); });
    showScopeTexts();
    showSources();
}

void CMoreNutrientsWindow::showScopeTexts() {
    m_scopeText->setText(Qs(m_model.ScopeText()));
    m_referenceNote->setText(Qs(m_model.ReferenceNote()));
}

// Gives -1 when the table has no current row, which showSources takes as nothing chosen.
int CMoreNutrientsWindow::chosenNutrient() const {
    return m_tableModel->nutrientAt(m_table->currentIndex().row());
}

void CMoreNutrientsWindow::showSources() {
    // Emptied before the early return, so the sources of an earlier choice do not remain under the
    // prompt. The column titles survive clear().
    m_sources->clear();
    const int nutrient = chosenNutrient();
    if (nutrient < 0) {
        m_sourcesTitle->setText(QStringLiteral("Choose a nutrient to see its top &sources"));
        return;
    }
    const std::vector<CNutrientSource> sources = m_model.Sources(nutrient, kSourceLimit);
    const QString label = QString::fromLatin1(GetNutrientInfo(nutrient).label);
    // An empty list with a nutrient chosen gets its own message, distinct from the prompt to
    // choose one.
    m_sourcesTitle->setText(sources.empty() ? QStringLiteral("No entry has a known %1 above 0").arg(label)
                                            : QStringLiteral("Top &sources of %1").arg(label));
    for (const CNutrientSource& source : sources) {
        // Passing the tree as parent both appends the item and hands over its ownership.
        auto* item = new QTreeWidgetItem(m_sources);
        for (int c = 0; c < SOURCE_COLUMN_COUNT; ++c)
            item->setText(c, Qs(CMoreNutrientsModel::SourceCellText(source, nutrient, c)));
        item->setTextAlignment(kSourceAmount, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(kSourceShare, Qt::AlignRight | Qt::AlignVCenter);
    }
    // Done after filling, since the widths follow the contents; the food column is left out
    // because it stretches.
    m_sources->resizeColumnToContents(kSourceMeal);
    m_sources->resizeColumnToContents(kSourceAmount);
    m_sources->resizeColumnToContents(kSourceShare);
}

} // namespace zel
