/*
 * Reads a range of diary days, or diet files picked by hand, and shows them as a table, a chart
 * and two lists of nutrients, with printing and PDF export. One CDaysReportModel holds the
 * results, and the table model and the chart draw from it. A choice goes through Choose,
 * ChooseFiles or ChooseDates to the model, then ReadDays loads the days and ShowDays refreshes the
 * widgets. ShowDays also writes the range back to the input fields, under m_updating so that this
 * does not start another read.
 */
#include "gui/diary/DaysReportWindow.h"

#include "core/analysis/Requirements.h"
#include "core/common/Text.h"
#include "core/diary/DaysChart.h"
#include "gui/common/FilePath.h"
#include "gui/common/HelpRequest.h"
#include "gui/common/QtText.h"
#include "gui/controls/ColorValue.h"
#include "gui/printing/PainterCanvas.h"
#include "gui/printing/PdfExport.h"
#include "gui/printing/ReportPrinting.h"
#include "gui/shell/AppContext.h"
#include "gui/shell/HelpPages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace zel {

namespace {

// The chrono month and day convert explicitly to unsigned only, hence the double casts.
QDate ToQDate(CDiaryDate d) {
    return QDate(static_cast<int>(d.year()), static_cast<int>(static_cast<unsigned>(d.month())),
                 static_cast<int>(static_cast<unsigned>(d.day())));
}

CDiaryDate FromQDate(const QDate& d) {
    return CDiaryDate{std::chrono::year{d.year()}, std::chrono::month{static_cast<unsigned>(d.month())},
                      std::chrono::day{static_cast<unsigned>(d.day())}};
}

// Indexed by the choice number, so the order must match the combo box entries and the run from
// kThisWeek to kLast30. Choose and ShowDays both rely on it.
constexpr DiaryRangeKind kKinds[] = {DiaryRangeKind::kThisWeek,   DiaryRangeKind::kLastWeek,
                                     DiaryRangeKind::kThisMonth,  DiaryRangeKind::kLast7Days,
                                     DiaryRangeKind::kLast14Days, DiaryRangeKind::kLast30Days};

QTableWidgetItem* Item(const std::string& text) {
    auto* item = new QTableWidgetItem(Qs(text));
    // Leaves out the editable flag, so the lists can be selected but not typed into. The table
    // that receives the item with setItem owns it.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

// ---- the day table

CDaysTableModel::CDaysTableModel(const CDaysReportModel& model, QObject* parent)
    : QAbstractTableModel(parent), m_model(model) {}

int CDaysTableModel::rowCount(const QModelIndex& parent) const {
    // A flat table: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : m_model.RowCount();
}

int CDaysTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : DAYS_COLUMN_COUNT;
}

// Views ask once per role, so the same cell is fetched again for its text, colours, font and
// alignment.
QVariant CDaysTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const CDaysCell cell = m_model.Cell(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole:
        return Qs(cell.text);
    case Qt::BackgroundRole:
        // Only cells judged against a goal get a background; the others keep the view's own.
        if (cell.goal)
            return ColorFromValue(static_cast<std::int32_t>(GoalClassRgb(*cell.goal)));
        return {};
    case Qt::ForegroundRole:
        if (cell.dim)
            return QColor(Qt::darkGray);
        return {};
    case Qt::FontRole:
        // The average row is bold. A dim cell is italic in the day column, while elsewhere it is
        // only grey and aligned left. Other cells return nothing and so keep the view's font.
        if (m_model.IsAverageRow(index.row()) || (cell.dim && index.column() == kDaysColumnDay)) {
            QFont font;
            font.setBold(m_model.IsAverageRow(index.row()));
            font.setItalic(cell.dim);
            return font;
        }
        return {};
    case Qt::TextAlignmentRole:
        if (index.column() == kDaysColumnDay || cell.dim)
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant CDaysTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // The unit goes on a second header line, which is left out for columns without one.
    const std::string unit = CDaysReportModel::ColumnUnit(section);
    return Qs(CDaysReportModel::ColumnTitle(section)) +
           (unit.empty() ? QString() : QStringLiteral("\n") + Qs(unit));
}

// Nothing is loaded here: the report model has already changed, and the empty reset makes the view
// drop its old row count and ask again.
void CDaysTableModel::Reset() {
    beginResetModel();
    endResetModel();
}

// ---- the chart

CDaysChartWidget::CDaysChartWidget(const CDaysReportModel& model, QWidget* parent)
    : QWidget(parent), m_model(model) {
    setObjectName(QStringLiteral("daysChart"));
    setMinimumSize(320, 260);
}

void CDaysChartWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    CPainterCanvas canvas(painter);
    CReportFont font;
    // The local variable hides the widget's font(), so this-> is needed here and on the next line.
    font.faceName = this->font().family().toStdString();
    font.height = -std::max(8, QFontMetrics(this->font()).ascent());
    canvas.SelectFont(font);
    // Without a day with food there is nothing to plot, so a message takes the place of the chart.
    if (m_model.Summary().foodDays == 0) {
        canvas.DrawText({0, height() / 2, width(), height()}, "No day with food in this range.",
                        TextAlign::kCentre, false);
        return;
    }
    // Half a character's height is left free on each side, so the margin grows with the font.
    const int h = canvas.CharHeight();
    DrawDaysChart(canvas, {h / 2, h / 2, width() - h / 2, height() - h / 2}, m_model);
}

// ---- the window

CDaysReportWindow::CDaysReportWindow(CAppContext& context, std::filesystem::path diaryFolder, QWidget* parent)
    : QWidget(parent, Qt::Window), m_context(context),
      m_model(std::make_unique<CDaysReportModel>(std::move(diaryFolder), ReadGoals(context.Settings()),
                                                 LocalToday())) {
    // OpenDaysReport looks for an open window by this name, so the two strings must stay the same.
    setObjectName(QStringLiteral("daysReportWindow"));
    setWindowTitle(QStringLiteral("Days Report"));
    SetHelpPage(*this, HELP_DAYS_REPORT_PAGE);
    resize(1180, 900);

    auto* rangeLabel = new QLabel(QStringLiteral("&Range:"), this);
    m_range = new QComboBox(this);
    m_range->setObjectName(QStringLiteral("daysRange"));
    // The position of an entry is the number handed to Choose and set by ShowDays. A new entry
    // must go in at the same place in the choice numbers and, for a named range, in kKinds.
    m_range->addItems({QStringLiteral("This week"), QStringLiteral("Last week"), QStringLiteral("This month"),
                       QStringLiteral("Last 7 days"), QStringLiteral("Last 14 days"),
                       QStringLiteral("Last 30 days"), QStringLiteral("From a date to a date"),
                       QStringLiteral("Chosen diet files")});
    rangeLabel->setBuddy(m_range);
    auto* fromLabel = new QLabel(QStringLiteral("Fro&m:"), this);
    m_from = new QDateEdit(this);
    m_from->setObjectName(QStringLiteral("daysFrom"));
    fromLabel->setBuddy(m_from);
    auto* toLabel = new QLabel(QStringLiteral("&To:"), this);
    m_to = new QDateEdit(this);
    m_to->setObjectName(QStringLiteral("daysTo"));
    toLabel->setBuddy(m_to);
    for (QDateEdit* edit : {m_from, m_to}) {
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(QStringLiteral("ddd yyyy-MM-dd"));
    }
    auto* files = new QPushButton(QStringLiteral("Diet f&iles..."), this);
    files->setObjectName(QStringLiteral("daysFiles"));

    auto* top = new QHBoxLayout;
    top->addWidget(rangeLabel);
    top->addWidget(m_range);
    top->addSpacing(12);
    top->addWidget(fromLabel);
    top->addWidget(m_from);
    top->addWidget(toLabel);
    top->addWidget(m_to);
    top->addSpacing(12);
    top->addWidget(files);
    top->addStretch(1);

    m_heading = new QLabel(this);
    m_heading->setObjectName(QStringLiteral("daysHeading"));
    QFont bold = m_heading->font();
    bold.setBold(true);
    m_heading->setFont(bold);
    m_damaged = new QLabel(this);
    m_damaged->setObjectName(QStringLiteral("daysDamaged"));
    m_damaged->setStyleSheet(QStringLiteral("color: #b00000"));
    m_damaged->setWordWrap(true);
    m_damaged->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // The table model and the chart look at this one report model for as long as the window lives,
    // so a new choice changes it in place rather than replacing it.
    m_table = new CDaysTableModel(*m_model, this);
    m_days = new QTableView(this);
    m_days->setObjectName(QStringLiteral("daysTable"));
    m_days->setAccessibleName(QStringLiteral("Days and their nutrients"));
    m_days->setModel(m_table);
    m_days->verticalHeader()->hide();
    m_days->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_days->setWordWrap(false);
    // One height, taken from the day table's font, serves all three tables, so their rows look
    // alike.
    const int rowHeight = QFontMetrics(m_days->font()).height() + 6;
    m_days->verticalHeader()->setDefaultSectionSize(rowHeight);

    m_chart = new CDaysChartWidget(*m_model, this);
    m_extremes = new QTableWidget(this);
    m_extremes->setObjectName(QStringLiteral("daysExtremes"));
    m_extremes->verticalHeader()->hide();
    m_more = new QTableWidget(this);
    m_more->setObjectName(QStringLiteral("daysMoreNutrients"));
    m_more->verticalHeader()->hide();
    m_extremes->verticalHeader()->setDefaultSectionSize(rowHeight);
    m_more->verticalHeader()->setDefaultSectionSize(rowHeight);
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("daysTabs"));
    tabs->addTab(m_chart, QStringLiteral("Ch&art"));
    tabs->addTab(m_extremes, QStringLiteral("&Best and worst days"));
    tabs->addTab(m_more, QStringLiteral("Further &nutrients (average)"));

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(m_days);
    splitter->addWidget(tabs);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({330, 420});

    m_withFoods = new QCheckBox(QStringLiteral("Print each day's &foods"), this);
    m_withFoods->setObjectName(QStringLiteral("daysWithFoods"));
    auto* print = new QPushButton(QStringLiteral("&Print..."), this);
    print->setObjectName(QStringLiteral("daysPrint"));
    auto* pdf = new QPushButton(QStringLiteral("Export as P&DF..."), this);
    pdf->setObjectName(QStringLiteral("daysPdf"));
    auto* help = new QPushButton(QStringLiteral("&Help"), this);
    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_withFoods);
    bottom->addStretch(1);
    bottom->addWidget(print);
    bottom->addWidget(pdf);
    bottom->addWidget(help);
    bottom->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_heading);
    layout->addWidget(m_damaged);
    layout->addWidget(splitter, 1);
    layout->addLayout(bottom);

    setTabOrder(m_range, m_from);
    setTabOrder(m_from, m_to);
    setTabOrder(m_to, files);
    setTabOrder(files, m_days);

    // The activated signal comes only from the user, not from setCurrentIndex, so ShowDays can
    // correct the entry without starting a read. It also fires when the current entry is picked
    // again, which lets "Chosen diet files" open the file dialog a second time.
    connect(m_range, &QComboBox::activated, this, [this](int index) { Choose(index); });
    // Typing a date changes it digit by digit: the days are read once the typing rests.
    auto* dateRest = new QTimer(this);
    // Each change restarts the single-shot timer, so a date typed in several strokes gives one
    // read, 400 ms after the last.
    dateRest->setSingleShot(true);
    dateRest->setInterval(400);
    connect(dateRest, &QTimer::timeout, this, [this] { ChooseDates(m_from->date(), m_to->date()); });
    auto datesChanged = [this, dateRest] {
        // Without this test, the dates that ShowDays fills in would start the timer and lead to a
        // needless second read.
        if (!m_updating)
            dateRest->start();
    };
    connect(m_from, &QDateEdit::dateChanged, this, datesChanged);
    connect(m_to, &QDateEdit::dateChanged, this, datesChanged);
    connect(files, &QPushButton::clicked, this, [this] { Choose(kFiles); });
    connect(print, &QPushButton::clicked, this, &CDaysReportWindow::Print);
    connect(pdf, &QPushButton::clicked, this, &CDaysReportWindow::ExportPdf);
    connect(help, &QPushButton::clicked, this,
            [this] { RequestHelp(QString::fromLatin1(HELP_DAYS_REPORT_PAGE), this); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // Fills the widgets from the model before anything has been read; the first read is left to
    // whoever opens the window.
    ShowDays();
}

// Defined where CDaysReportModel is a complete type, because the unique_ptr deletes it here.
CDaysReportWindow::~CDaysReportWindow() = default;

// Returns false for an unknown choice, a cancelled file dialog or a read that did not finish. The
// two fields are used as they stand for kDates, without waiting for the typing timer.
bool CDaysReportWindow::Choose(int choice) {
    if (choice >= kThisWeek && choice <= kLast30) {
        // The choice is used directly as an index, so kThisWeek to kLast30 must be 0 to 5.
        m_model->ChooseRange(kKinds[choice]);
    } else if (choice == kDates) {
        m_model->ChooseDates(FromQDate(m_from->date()), FromQDate(m_to->date()));
    } else if (choice == kFiles) {
        const QList<QUrl> urls = QFileDialog::getOpenFileUrls(
            this, QStringLiteral("Diet files for the Days Report"),
            QUrl::fromLocalFile(PathFromBytes(m_context.WorkingDirectory().string())),
            QStringLiteral("Velmora (*.qd);;All Files (*.*)"));
        if (urls.isEmpty()) {
            // The combo box already shows the files entry when the dialog opens. After a cancel
            // the model is unchanged, and showing it again puts the combo box back to the range
            // still on view.
            ShowDays();
            return false;
        }
        QStringList paths;
        for (const QUrl& url : urls)
            paths.push_back(RepairListedPath(PathFromUrl(url)));
        return ChooseFiles(paths);
    } else {
        return false;
    }
    return ReadDays();
}

// Also the way in for a caller that already has the files and needs no dialog.
bool CDaysReportWindow::ChooseFiles(const QStringList& files) {
    std::vector<std::filesystem::path> paths;
    for (const QString& f : files)
        paths.emplace_back(PathToBytes(f));
    m_model->ChooseFiles(std::move(paths));
    return ReadDays();
}

bool CDaysReportWindow::ChooseDates(const QDate& from, const QDate& to) {
    // An invalid date leaves the model and the window as they were.
    if (!from.isValid() || !to.isValid())
        return false;
    m_model->ChooseDates(FromQDate(from), FromQDate(to));
    return ReadDays();
}

// Loads whatever was chosen last; the choice must be made first, because the number of sources
// sets the end of the progress bar.
bool CDaysReportWindow::ReadDays() {
    const auto total = static_cast<int>(m_model->Sources().size());
    QProgressDialog progress(QStringLiteral("Reading the days..."), QStringLiteral("Cancel"), 0, total, this);
    progress.setObjectName(QStringLiteral("daysProgress"));
    // For a modal progress dialog setValue also handles waiting events, and this is how a click on
    // Cancel gets through while the read keeps this thread busy.
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(1000);
    // The callback answers after each report of progress whether to go on; false asks the model to
    // stop.
    const bool read = m_model->Read([&progress](std::size_t done, std::size_t) {
        progress.setValue(static_cast<int>(done));
        return !progress.wasCanceled();
    });
    // Runs after a cancelled read too, so that the widgets match what the model holds now.
    ShowDays();
    return read;
}

// Rebuilds the display from the model alone and reads no files. It must run after each change to
// the model, since nothing else refreshes the table and the lists.
void CDaysReportWindow::ShowDays() {
    m_updating = true;
    const std::optional<CDiaryRange>& range = m_model->Range();
    // A model without a range stands for files picked by hand. In that case the date fields keep
    // their last dates.
    int choice = range ? kDates : kFiles;
    if (range) {
        for (int k = kThisWeek; k <= kLast30; ++k) {
            const CDiaryRange named = DiaryRangeOf(kKinds[k], m_model->Today());
            // Ranges are recognised by their days, not by how they were chosen, so typed dates
            // that equal this week show as "This week". If two named ranges cover the same days,
            // the earlier entry wins.
            if (named.from == range->from && named.to == range->to) {
                choice = k;
                break;
            }
        }
        m_from->setDate(ToQDate(range->from));
        m_to->setDate(ToQDate(range->to));
    }
    m_range->setCurrentIndex(choice);
    // Cleared only after the last setDate, because dateChanged is emitted inside that call.
    m_updating = false;

    // The reset has to come before the column widths are measured, or they would fit the old days.
    m_table->Reset();
    m_days->resizeColumnsToContents();
    m_heading->setText(Qs(Concat({m_model->RangeText(), "  -  ", m_model->FoodDaysText()})));
    const std::string damaged = m_model->DamagedText();
    m_damaged->setText(damaged.empty() ? QString()
                                       : QStringLiteral("Could not be read (the other days are shown):\n") +
                                             Qs(damaged).trimmed());
    // Hidden when every day could be read, so the empty label takes no room in the layout.
    m_damaged->setVisible(!damaged.empty());
    m_chart->update();

    // clear() removes the header items along with the cells, which is why the titles are set again
    // each time.
    m_extremes->clear();
    m_extremes->setColumnCount(CDaysReportModel::kExtremeColumns);
    m_extremes->setRowCount(NUTRIENT_COUNT);
    for (int c = 0; c < CDaysReportModel::kExtremeColumns; ++c)
        m_extremes->setHorizontalHeaderItem(c, Item(CDaysReportModel::ExtremeTitle(c)));
    for (int n = 0; n < NUTRIENT_COUNT; ++n)
        for (int c = 0; c < CDaysReportModel::kExtremeColumns; ++c)
            m_extremes->setItem(n, c, Item(m_model->ExtremeCell(n, c)));
    m_extremes->resizeColumnsToContents();

    const std::vector<CMoreNutrientLine> lines = m_model->MoreNutrientLines();
    m_more->clear();
    m_more->setColumnCount(3);
    // The number of lines comes from the model and may differ from one read to the next, so the
    // row count is set before the cells are filled.
    m_more->setRowCount(static_cast<int>(lines.size()));
    m_more->setHorizontalHeaderItem(0, Item("Nutrient"));
    m_more->setHorizontalHeaderItem(1, Item("Average per day with food"));
    m_more->setHorizontalHeaderItem(2, Item("Counted"));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto row = static_cast<int>(i);
        m_more->setItem(row, 0, Item(lines[i].label));
        QTableWidgetItem* amount = Item(lines[i].amount);
        amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_more->setItem(row, 1, amount);
        m_more->setItem(row, 2, Item(lines[i].note));
    }
    m_more->resizeColumnsToContents();
}

// Prints the days already in memory, so the paper shows the same range as the window.
void CDaysReportWindow::Print() {
    PrintDaysReport(this, m_context.Printing(), m_context.Settings(), *m_model, m_withFoods->isChecked());
}

void CDaysReportWindow::ExportPdf() {
    const std::optional<CDiaryRange>& range = m_model->Range();
    // The suggested name carries the first and last day of the range. Files picked by hand have no
    // range and get a general name.
    const std::string name =
        range ? Concat({"days-", FormatDiaryDate(range->from), "-to-", FormatDiaryDate(range->to), ".pdf"})
              : std::string("days-report.pdf");
    const QString suggested = QDir(PathFromBytes(m_context.WorkingDirectory().string())).filePath(Qs(name));
    // The tick is read now and copied into the callback, so a later change to the box does not
    // alter this export.
    const bool withFoods = m_withFoods->isChecked();
    RunPdfExport(this, suggested, QStringLiteral("Days Report"),
                 [this, withFoods](QPagedPaintDevice& device) {
                     // Only a result above zero is reported as a success.
                     return PaintDaysReport(device, m_context.Printing(), m_context.Settings(), *m_model,
                                            withFoods) > 0;
                 });
}

// A plain QWidget window has no Escape handling of its own, unlike a QDialog, so closing by key is
// done here.
void CDaysReportWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        RequestHelp(QString::fromLatin1(HELP_DAYS_REPORT_PAGE), this);
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Keeps one report window per parent. If one is open it is brought to the front as it is:
// diaryFolder is not applied and nothing is read again. Without a parent there is nowhere to look,
// so each call makes a new window.
CDaysReportWindow* OpenDaysReport(CAppContext& context, const std::filesystem::path& diaryFolder,
                                  QWidget* parent) {
    if (parent)
        if (auto* open = parent->findChild<CDaysReportWindow*>(QStringLiteral("daysReportWindow"),
                                                               Qt::FindDirectChildrenOnly)) {
            open->raise();
            open->activateWindow();
            return open;
        }
    auto* window = new CDaysReportWindow(context, diaryFolder, parent);
    // The window deletes itself after closing, so callers must not keep the returned pointer
    // beyond that. It also means that a later call builds a fresh window instead of finding a
    // closed one.
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Shown before the first read, so the progress dialog of a slow read appears over a visible
    // window.
    window->show();
    // The result is not needed: after a cancelled read the window stays open, and the user can
    // choose again.
    window->Choose(CDaysReportWindow::kThisWeek);
    return window;
}

} // namespace zel
