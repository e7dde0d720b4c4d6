/*
 * Builds the planner window over a model that holds the plan and supplies the figures; the window
 * computes none itself. A spin, an addition or a removal goes to the model, which answers with an
 * update, and rewrite() shows its message and then refreshes the controls it lists by id. The
 * graph and the printout read diet files, and a FileError from them ends as a message box.
 * Printing gets its device from a chooser that can be replaced. Saving waits until the window has
 * closed with Done, when RunWeightControlPlannerDialog calls the model.
 */
#include "core/calculators/WeightControlPlanner.h"
#include "core/common/FileError.h"
#include "core/common/Settings.h"
#include "core/diet/DietFile.h"
#include "gui/analysis/AnalysisDialogs.h"
#include "gui/calculators/ToolDialogParts.h"
#include "gui/calculators/ToolDialogs.h"
#include "gui/common/HelpRequest.h"
#include "gui/controls/ThreeDButton.h"
#include "gui/printing/PainterCanvas.h"
#include "gui/printing/PrintModule.h"
#include "gui/printing/ReportPrinting.h"
#include "gui/shell/HelpPages.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace zel {

namespace {

using namespace tool_dialogs;
namespace P = planner;

// The spin buttons of the planner: weight and days step every 100 ms, activity every 150 ms.
constexpr int kWeightDelay = 100;
constexpr int kActivityDelay = 150;
constexpr int kDaysDelay = 100;

// Keeps the chooser in a local static, built on the first call, and returns it by reference so
// that SetPlanPrinterChooser can assign over the default. The default takes the run's printer and
// shows the print dialog for it. A missing printer and a cancelled dialog both give nullptr, which
// printPlan takes as nothing to print.
PlanPrinterChooser& Chooser() {
    static PlanPrinterChooser chooser = [](QWidget* parent, CPrintSetup& printing) -> QPagedPaintDevice* {
        QPagedPaintDevice* printer = printing.Printer(parent);
        if (!printer)
            return nullptr;
        const std::unique_ptr<QDialog> dialog = PrintSupport(parent)->NewPrintDialog(*printer, parent);
        return RunModal(*dialog) == QDialog::Accepted ? printer : nullptr;
    };
    return chooser;
}

// Control ids become object names with a prefix for the kind: "t" for value texts, "s" for spin
// buttons, "b" for buttons and "l" for lists. The constructor creates all the widgets before a
// click can arrive, so the slots may use m_plan and m_print without a null check.
class CWeightControlPlannerDialog : public QDialog {
public:
    CWeightControlPlannerDialog(QWidget* parent, CWeightControlPlannerModel& model,
                                const CSettingsStore& settings, CPrintSetup& printing)
        : QDialog(parent), m_model(model), m_settings(settings), m_printing(printing) {
        setObjectName(QStringLiteral("weightControlPlannerDialog"));
        setWindowTitle(QStringLiteral("WEIGHT CONTROL PLANNER"));
        SetHelpPage(*this, HELP_WEIGHT_PLANNER_PAGE);

        // ---- current status
        auto* weight = spin(P::kWeightSpin, kWeightDelay);
        auto* activity = spin(P::kActivitySpin, kActivityDelay);
        // The value labels need not exist yet: SpinValueFrom looks them up by object name each
        // time the text is asked for. That search covers nested children, so it still finds a
        // label after a layout has moved it into the group box.
        SpinValueFrom(weight, this, {{P::kWeightText, QStringLiteral("lbs")}});
        SpinValueFrom(activity, this, {{P::kActivity, QString()}});
        auto* status = new QGroupBox(QStringLiteral("Current Status"), this);
        auto* statusGrid = new QGridLayout(status);
        auto* weightLabel = new QLabel(QStringLiteral("Your &weight"), status);
        weightLabel->setBuddy(weight);
        auto* activityLabel = new QLabel(QStringLiteral("Acti&vity level"), status);
        activityLabel->setBuddy(activity);
        statusGrid->addWidget(weightLabel, 0, 0);
        statusGrid->addWidget(value(P::kWeightText), 0, 1);
        statusGrid->addWidget(new QLabel(QStringLiteral("lbs."), status), 0, 2);
        statusGrid->addWidget(weight, 0, 3);
        statusGrid->setColumnStretch(4, 1);
        statusGrid->addWidget(activityLabel, 1, 0);
        statusGrid->addWidget(value(P::kActivity), 1, 1);
        statusGrid->addWidget(activity, 1, 3);
        statusGrid->addWidget(new QLabel(QStringLiteral("[ 1 = Sedentary   to   10 = Strenuous ]"), status),
                              2, 0, 1, 4);
        statusGrid->addWidget(new QLabel(QStringLiteral("Calories required to maintain your"), status), 3, 0,
                              1, 4);
        auto* maintain = new QHBoxLayout;
        maintain->addWidget(new QLabel(QStringLiteral("current weight:"), status));
        maintain->addWidget(value(P::kMaintain));
        maintain->addWidget(new QLabel(QStringLiteral("Calories a day."), status));
        maintain->addStretch();
        statusGrid->addLayout(maintain, 4, 0, 1, 4);

        // ---- the two lists
        m_files = new QListWidget(this);
        m_files->setObjectName(QStringLiteral("l%1").arg(P::kDietFileList));
        for (const std::string& name : m_model.DietFiles())
            m_files->addItem(Qs(name));
        m_plan = new QListWidget(this);
        m_plan->setObjectName(QStringLiteral("l%1").arg(P::kPlanList));
        // Both lists get the same minimum width, measured in their own font, so a name of eight
        // wide letters with its extension fits at any font size.
        for (QListWidget* list : {m_files, m_plan})
            list->setMinimumSize(list->fontMetrics().horizontalAdvance(QStringLiteral("MMMMMMMM.qd")) + 24,
                                 120);
        auto* filesLabel = new QLabel(QStringLiteral("Daily &consumption:"), this);
        filesLabel->setBuddy(m_files);
        auto* planLabel = new QLabel(QStringLiteral("-day p&lan:"), this);
        planLabel->setBuddy(m_plan);
        // Three labels form one heading, such as "Your 7-day plan:". The number is a label of its
        // own so that rewrite() can change it alone, and the narrow spacing makes the pieces read
        // as one phrase.
        auto* planHeading = new QHBoxLayout;
        planHeading->setSpacing(2);
        planHeading->addWidget(new QLabel(QStringLiteral("Your"), this));
        planHeading->addWidget(value(P::kPlanDays, QStringLiteral("00")));
        planHeading->addWidget(planLabel);
        planHeading->addStretch();

        auto* add = button(P::kAddToPlan, QStringLiteral("&Add to Plan"));
        auto* remove = button(P::kRemoveFromPlan, QStringLiteral("&Remove from Plan"));
        // Repeats the naming and the auto-default setting of button(), because that helper creates
        // a plain QPushButton.
        auto* graph = new CThreeDButton(QStringLiteral("&Graph"), this);
        graph->setObjectName(QStringLiteral("b%1").arg(P::kGraphButton));
        graph->setAutoDefault(false);
        graph->setToolTip(QStringLiteral("Show the graph of the selected plan day"));
        // The row is read at the moment of the click. With nothing selected it is -1, and the
        // model gets that value as it is.
        connect(add, &QPushButton::clicked, this, [this] { addToPlan(m_files->currentRow()); });
        connect(m_files, &QListWidget::itemDoubleClicked, this,
                [this](QListWidgetItem* item) { addToPlan(m_files->row(item)); });
        connect(remove, &QPushButton::clicked, this,
                [this] { rewrite(m_model.RemoveFromPlan(m_plan->currentRow())); });
        connect(graph, &QPushButton::clicked, this, &CWeightControlPlannerDialog::showPlanDay);

        auto* lists = new QGridLayout;
        lists->addWidget(filesLabel, 0, 0);
        lists->addLayout(planHeading, 0, 2);
        lists->addWidget(m_files, 1, 0);
        lists->addWidget(graph, 1, 1, Qt::AlignCenter);
        lists->addWidget(m_plan, 1, 2);
        lists->addWidget(add, 2, 0);
        lists->addWidget(remove, 2, 2);

        // ---- projection
        auto* projection = new QGroupBox(QStringLiteral("Projection"), this);
        auto* projectionGrid = new QGridLayout(projection);
        int row = 0;
        // Adds one projection row and moves `row` on, so the order of the calls below is the order
        // on screen. The three ids tested here go through text(), left-aligned with no reserved
        // width; the others are right-aligned with room for four digits.
        auto line = [&](const char* before, int id, const char* after) {
            projectionGrid->addWidget(new QLabel(QLatin1String(before), projection), row, 0);
            projectionGrid->addWidget(id == P::kAverageEnergy || id == P::kFatPercent || id == P::kDirection
                                          ? text(id)
                                          : value(id, QStringLiteral("0000")),
                                      row, 1);
            projectionGrid->addWidget(new QLabel(QLatin1String(after), projection), row, 2);
            ++row;
        };
        line("Average daily caloric intake:", P::kAverageEnergy, "");
        line("Average fat content of plan:", P::kFatPercent, "%");
        line("With this plan, on average, you", P::kDirection, "");
        line("", P::kPerWeek, "lbs. per week.");
        line("", P::kPerMonth, "lbs. per month.");
        line("", P::kPerQuarter, "lbs. per quarter.");
        projectionGrid->setColumnStretch(2, 1);

        auto* days = spin(P::kDaysSpin, kDaysDelay);
        SpinValueFrom(days, this, {{P::kDays, QStringLiteral("days")}});
        auto* daysLabel = new QLabel(QStringLiteral("da&ys."), this);
        daysLabel->setBuddy(days);
        auto* target = new QHBoxLayout;
        target->addWidget(new QLabel(QStringLiteral("In other words, you should weigh"), this));
        // Room for the widest target ("NA " up to a gain of thousands of pounds, in tenths), so
        // the days' spin button beside it never moves under the pointer.
        target->addWidget(value(P::kTargetWeight, QStringLiteral("00000.0")));
        target->addWidget(new QLabel(QStringLiteral("lbs. in"), this));
        target->addWidget(value(P::kDays, QStringLiteral("000")));
        target->addWidget(daysLabel);
        target->addWidget(days);
        target->addStretch();

        m_print = button(P::kPrintPlan, QStringLiteral("&Print Plan"));
        // Sets only the opening state; later changes come through rewrite() when an update lists
        // kPrintPlan.
        m_print->setEnabled(m_model.IsPrintEnabled());
        connect(m_print, &QPushButton::clicked, this, &CWeightControlPlannerDialog::printPlan);
        auto* done = new QPushButton(QStringLiteral("&Done"), this);
        done->setObjectName(QStringLiteral("ok"));
        // Enter presses Done wherever the focus is among the other push buttons, because those
        // have auto-default turned off. Otherwise a focused one would become the default in its
        // place.
        done->setDefault(true);
        connect(done, &QPushButton::clicked, this, &QDialog::accept);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(m_print);
        buttons->addWidget(done);

        auto* layout = new QVBoxLayout(this);
        layout->addWidget(status);
        layout->addLayout(lists, 1);
        layout->addWidget(projection);
        layout->addLayout(target);
        layout->addLayout(buttons);
        // Each call places its second widget right after its first, so the chain has to be built
        // from front to back. It leads from the current status through the diet files to the plan,
        // then to the days and the bottom buttons.
        setTabOrder(weight, activity);
        setTabOrder(activity, m_files);
        setTabOrder(m_files, add);
        setTabOrder(add, graph);
        setTabOrder(graph, m_plan);
        setTabOrder(m_plan, remove);
        setTabOrder(remove, days);
        setTabOrder(days, m_print);
        setTabOrder(m_print, done);
        weight->setFocus();
        CentreOverOwner(*this);
    }

private:
    // Each arrow press asks the model to spin this id and passes the resulting update straight to
    // rewrite(), so the model decides which other figures change too. The properties are set by
    // name: a misspelt one would still compile and merely add an unused dynamic property.
    CSpinButton* spin(int id, int delay) {
        auto* s = IdSpin(this, id, delay, [this, id](SpinDirection d) { rewrite(m_model.Spin(id, d)); });
        s->setProperty("SpinOrientation", CSpinButton::kHorizontal);
        s->setProperty("BorderThickness", 1);
        s->setProperty("TdThickness", 2);
        return s;
    }

    QPushButton* button(int id, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QStringLiteral("b%1").arg(id));
        b->setAutoDefault(false);
        return b;
    }

    // Creates the label with the model's present text and registers it in m_texts. Registration is
    // what lets rewrite() refresh it; a label made without this helper keeps its first text.
    QLabel* value(int id, const QString& widest = QStringLiteral("00000")) {
        return ValueLabel(this, id, Qs(m_model.Text(id)), m_texts, widest);
    }
    QLabel* text(int id) {
        // A null string as the widest text measures zero, so the label has no minimum width and
        // can follow the length of its words.
        QLabel* label = value(id, QString());
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        return label;
    }

    void addToPlan(int row) {
        // The exception has to be caught here, since Qt does not support exceptions passing out of
        // a slot through its event loop. When AddToPlan throws, rewrite() is not reached and the
        // controls stay as they were.
        try {
            rewrite(m_model.AddToPlan(row));
        } catch (const FileError& error) {
            // A damaged diet file joins no plan; the user learns which file it was.
            ShowMessageBox(this, QString::fromUtf8(error.what()));
        }
    }

    void showPlanDay() {
        const int row = m_plan->currentRow();
        std::string path;
        // The model fills `path` for the chosen day. An update with a message means there is no
        // graph to show, and rewrite() then does the reporting.
        const CDialogUpdate update = m_model.ShowPlanDayGraph(row, path);
        if (!update.message.empty()) {
            rewrite(update);
            return;
        }
        try {
            // The row indexes the plan unchecked, so this relies on the model having answered an
            // unusable row with a message above: -1 would turn into a huge index.
            ShowEnergyShareGraphs(this, ReadDayNutrients(path),
                                  m_model.Plan()[static_cast<std::size_t>(row)]);
        } catch (const FileError& error) {
            ShowMessageBox(this, QString::fromUtf8(error.what()));
        }
    }

    void printPlan() {
        CPlanPrintout printout;
        try {
            // The printout is gathered before a printer is chosen, so an unreadable diet file is
            // reported without first taking the user through the print dialog.
            printout = m_model.Printout();
        } catch (const FileError& error) {
            ShowMessageBox(this, QString::fromUtf8(error.what()));
            return;
        }
        QPagedPaintDevice* printer = Chooser()(this, m_printing);
        if (!printer)
            return;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The name has to be set before the painter is created, because constructing a QPainter on
        // the printer already starts the document.
        if (IPrintSupport* support = PrintSupport(this))
            support->SetDocumentName(*printer, QStringLiteral("WCP"));
        QPainter painter(printer);
        // A printer that cannot start the document prints nothing.
        if (painter.isActive()) {
            CPainterCanvas canvas(painter);
            // The font is prepared for the character height of this canvas, so it can be chosen
            // only once the painter is active.
            const CReportFont& font =
                m_printing.PrinterFont().Prepare(m_settings, canvas.DefaultCharHeight());
            LayOutPlanPrintout(canvas, printout, PrintColumnEnabled(m_settings), font,
                               [printer] { printer->newPage(); });
            painter.end();
        }
        QApplication::restoreOverrideCursor();
    }

    // The plan list keeps its selection while entries are added; a removal leaves none.
    void refillPlan() {
        // Both values must be read before clear(), which empties the list and drops the current
        // row. With three entries and row 1 selected, an addition gives 4 > 3 and row 1 is
        // selected again; a removal gives 2 and the selection becomes -1.
        const int before = m_plan->count();
        const int selected = m_plan->currentRow();
        m_plan->clear();
        for (const std::string& name : m_model.Plan())
            m_plan->addItem(Qs(name));
        m_plan->setCurrentRow(m_plan->count() > before ? selected : -1);
    }

    void rewrite(const CDialogUpdate& update) {
        ShowUpdateMessage(this, update);
        // Texts are fetched from the model again, so it must already be in its new state when the
        // update arrives. An id with no branch and no entry in m_texts is passed over.
        for (int id : update.controls) {
            if (id == P::kPlanList)
                refillPlan();
            else if (id == P::kPrintPlan)
                m_print->setEnabled(m_model.IsPrintEnabled());
            else if (auto it = m_texts.find(id); it != m_texts.end())
                it->second->setText(Qs(m_model.Text(id)));
        }
    }

    // The three references are not owned and must outlive the dialog. The settings are const here:
    // the dialog only reads them, for printing.
    CWeightControlPlannerModel& m_model;
    const CSettingsStore& m_settings;
    CPrintSetup& m_printing;
    QListWidget* m_files;
    QListWidget* m_plan;
    QPushButton* m_print;
    // Qt's parent-child tree owns the labels; the map only finds them by id.
    std::map<int, QLabel*> m_texts;
};

} // namespace

void SetPlanPrinterChooser(PlanPrinterChooser chooser) {
    Chooser() = std::move(chooser);
}

bool RunWeightControlPlannerDialog(QWidget* parent, CSettingsStore& settings, CPrintSetup& printing,
                                   const std::filesystem::path& folder) {
    // The model is declared first because the dialog refers to it and must be destroyed before it.
    CWeightControlPlannerModel model(settings, folder);
    CWeightControlPlannerDialog dialog(parent, model, settings, printing);
    if (RunModal(dialog) != QDialog::Accepted)
        return false;
    // A failed save is reported but the result is still true, since it tells that the dialog
    // closed with Done.
    if (!model.Done())
        ShowMessageBox(parent, QStringLiteral("The settings could not be written to %1.")
                                   .arg(QString::fromStdString(settings.Path().string())));
    return true;
}

} // namespace zel
