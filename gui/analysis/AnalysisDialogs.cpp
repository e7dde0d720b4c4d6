#include "gui/analysis/AnalysisDialogs.h"

#include "core/analysis/AnalysisGraphs.h"
#include "core/analysis/IntakePreferenceModel.h"
#include "core/common/StringTable.h"
#include "gui/common/HelpRequest.h"
#include "gui/common/ModalRunner.h"
#include "gui/common/QtText.h"
#include "gui/controls/Graph.h"
#include "gui/controls/SpinButton.h"
#include "gui/controls/ThreeDButton.h"
#include "gui/shell/HelpPages.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <map>
#include <vector>

namespace zel {

namespace {

// Hands a chart's data to a graph control by property name, in the order the dialogs set them.
void SetGraphTexts(CGraph& graph, const CGraphData& data) {
    for (const std::string& label : data.labels)
        graph.setProperty("LabelText", Qs(label));
    for (const std::string& legend : data.legends)
        graph.setProperty("LegendText", Qs(legend));
}

void SetGraphValues(CGraph& graph, const CGraphData& data) {
    for (float v : data.values)
        graph.setProperty("GraphData", v);
}

// ---- intake preference

class CIntakePreferenceDialog : public QDialog {
public:
    CIntakePreferenceDialog(QWidget* parent, CIntakePreferenceModel& model, CAnalysisGoals& goals)
        : QDialog(parent), m_model(model), m_goals(goals) {
        setObjectName(QStringLiteral("intakePreferenceDialog"));
        setWindowTitle(QStringLiteral("NUTRIENT INTAKE PREFERENCE"));
        SetHelpPage(*this, HELP_INTAKE_PREFERENCE_PAGE);
        auto* grid = new QGridLayout;
        static const char* const kNames[] = {"&energy", "&protein", "&carbohydrate", "total &fat"};
        static const char* const kUnits[] = {"Cal", "g", "g", "g"};
        for (int line = 1; line <= CIntakePreferenceModel::kLineCount; ++line) {
            const int row = line - 1;
            auto* name = new QLabel(QLatin1String(kNames[row]), this);
            auto* from = makeEdit(CIntakePreferenceModel::kFromEdit + line);
            auto* to = makeEdit(CIntakePreferenceModel::kToEdit + line);
            name->setBuddy(from);
            const QString nutrient = QString::fromLatin1(kNames[row]).remove(QLatin1Char('&'));
            from->setAccessibleName(QStringLiteral("%1 from, %2").arg(nutrient, QLatin1String(kUnits[row])));
            to->setAccessibleName(QStringLiteral("%1 to, %2").arg(nutrient, QLatin1String(kUnits[row])));
            auto* rda = new CThreeDButton(QStringLiteral("Use RDA"), this);
            rda->setObjectName(QStringLiteral("rda%1").arg(line));
            rda->setAutoDefault(false);
            connect(rda, &QPushButton::clicked, this, [this, line] { useRda(line); });
            grid->addWidget(name, row, 0);
            grid->addWidget(new QLabel(QStringLiteral("is from"), this), row, 1);
            grid->addWidget(from, row, 2);
            grid->addWidget(new QLabel(QStringLiteral("to"), this), row, 3);
            grid->addWidget(to, row, 4);
            grid->addWidget(new QLabel(QLatin1String(kUnits[row]), this), row, 5);
            grid->addWidget(rda, row, 6);
            // Tab goes along each line: from, to, its button.
            m_tabOrder.push_back(from);
            m_tabOrder.push_back(to);
            m_tabOrder.push_back(rda);
        }
        auto* ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setObjectName(QStringLiteral("ok"));
        ok->setDefault(true);
        connect(ok, &QPushButton::clicked, this, &CIntakePreferenceDialog::tryOk);
        m_tabOrder.push_back(ok);
        for (std::size_t i = 1; i < m_tabOrder.size(); ++i)
            setTabOrder(m_tabOrder[i - 1], m_tabOrder[i]);

        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(ok);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(QStringLiteral("My preferred daily intake of "), this));
        layout->addLayout(grid);
        layout->addLayout(buttons);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        CentreOverOwner(*this);
    }

private:
    QLineEdit* makeEdit(int id) {
        auto* edit = new QLineEdit(Qs(m_model.EditText(id)), this);
        edit->setObjectName(QStringLiteral("edit%1").arg(id));
        edit->setAlignment(Qt::AlignRight);
        edit->setMaxLength(8);
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00000000")));
        connect(edit, &QLineEdit::textEdited, this,
                [this, id](const QString& text) { m_model.SetEditText(id, text.toStdString()); });
        m_edits[id] = edit;
        return edit;
    }

    void rewrite(const CDialogUpdate& update) {
        // The update names the controls to refresh by id; an id that belongs to no edit field is
        // passed over.
        for (int id : update.controls)
            if (auto it = m_edits.find(id); it != m_edits.end())
                it->second->setText(Qs(m_model.EditText(id)));
    }

    void useRda(int line) { rewrite(m_model.UseRda(line)); }

    // A refused Ok leaves the dialog open. The fields the model names are refreshed first, then
    // its message is shown if there is one, and last the field given by focus is selected whole,
    // so that typing replaces its text.
    void tryOk() {
        CDialogUpdate update;
        if (m_model.Ok(m_goals, update)) {
            accept();
            return;
        }
        rewrite(update);
        if (!update.message.empty())
            ShowMessageBox(this, Qs(update.message));
        if (auto it = m_edits.find(update.focus); it != m_edits.end()) {
            it->second->setFocus();
            it->second->selectAll();
        }
    }

    CIntakePreferenceModel& m_model;
    CAnalysisGoals& m_goals;
    // Non-owning: the fields are children of the dialog, and Qt deletes them with it.
    std::map<int, QLineEdit*> m_edits;
    std::vector<QWidget*> m_tabOrder;
};

// ---- fat warning level

class CFatWarningDialog : public QDialog {
public:
    CFatWarningDialog(QWidget* parent, CFatWarningModel& model) : QDialog(parent), m_model(model) {
        setObjectName(QStringLiteral("fatWarningDialog"));
        setWindowTitle(QStringLiteral("SET FAT WARNING LEVEL"));
        SetHelpPage(*this, HELP_FAT_WARNING_PAGE);
        m_level = new QLabel(Qs(m_model.LevelText()), this);
        m_level->setObjectName(QStringLiteral("level"));
        m_level->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_level->setMinimumWidth(m_level->fontMetrics().horizontalAdvance(QStringLiteral("999")));
        auto* spin = new CSpinButton(this);
        spin->setObjectName(QStringLiteral("spin"));
        spin->setProperty("Delay", CFatWarningModel::kSpinDelay);
        spin->setAccessibleName(QStringLiteral("Fat warning level, percent of calories"));
        spin->setValueText([this] { return m_level->text() + QLatin1Char('%'); });
        connect(spin, &CSpinButton::spinUp, this, [this] { rewrite(m_model.Spin(SpinDirection::kUp)); });
        connect(spin, &CSpinButton::spinDown, this, [this] { rewrite(m_model.Spin(SpinDirection::kDown)); });
        auto* ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setObjectName(QStringLiteral("ok"));
        ok->setDefault(true);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);

        auto* value = new QHBoxLayout;
        value->addWidget(new QLabel(QStringLiteral("from fat exceeds"), this));
        value->addWidget(m_level);
        value->addWidget(new QLabel(QStringLiteral("%."), this));
        value->addWidget(spin);
        value->addStretch();
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(ok);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(QStringLiteral("Warn me when percentage of calories"), this));
        layout->addLayout(value);
        layout->addLayout(buttons);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        setTabOrder(spin, ok);
        spin->setFocus();
        CentreOverOwner(*this);
    }

private:
    void rewrite(const CDialogUpdate& update) {
        if (update.Has(CFatWarningModel::kLevelText))
            m_level->setText(Qs(m_model.LevelText()));
    }

    CFatWarningModel& m_model;
    QLabel* m_level;
};

// ---- meal graph

class CMealGraphDialog : public QDialog {
public:
    CMealGraphDialog(QWidget* parent, CMealGraphModel& model) : QDialog(parent), m_model(model) {
        setObjectName(QStringLiteral("mealGraphDialog"));
        setWindowTitle(QStringLiteral("VelmoGraph"));
        SetHelpPage(*this, HELP_NUTRIENT_ANALYSIS_PAGE);
        m_graph = new CGraph(this);
        m_graph->setObjectName(QStringLiteral("graph"));
        m_graph->setMinimumSize(420, 300);
        auto* list = new QComboBox(this);
        list->setObjectName(QStringLiteral("nutrient"));
        for (const std::string& name : CMealGraphModel::NutrientNames())
            list->addItem(Qs(name));
        list->setCurrentIndex(m_model.Nutrient());
        auto* print = new QPushButton(QStringLiteral("Print"), this);
        print->setObjectName(QStringLiteral("print"));
        print->setAutoDefault(false);
        auto* ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setObjectName(QStringLiteral("ok"));
        ok->setDefault(true);

        const CGraphData initial = m_model.Graph();
        m_graph->setProperty("GraphType", initial.graphType);
        m_graph->setProperty("NumPoints", static_cast<int>(initial.values.size()));
        m_graph->setProperty("GraphTitle", Qs(initial.title));
        m_graph->setProperty("DataReset", 1);
        SetGraphTexts(*m_graph, initial);
        SetGraphValues(*m_graph, initial);

        connect(list, &QComboBox::currentIndexChanged, this, [this](int index) {
            m_model.Select(index);
            const CGraphData now = m_model.Graph();
            m_graph->setProperty("DataReset", 1);
            m_graph->setProperty("GraphTitle", Qs(now.title));
            SetGraphValues(*m_graph, now);
            m_graph->setProperty("DrawMode", 3);
        });
        connect(print, &QPushButton::clicked, this, [this] {
            m_graph->setProperty("PrintStyle", 1);
            m_graph->setProperty("DrawMode", 5);
        });
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);

        auto* side = new QVBoxLayout;
        side->addWidget(list);
        side->addStretch();
        side->addWidget(print);
        side->addWidget(ok);
        auto* layout = new QHBoxLayout(this);
        layout->addWidget(m_graph, 1);
        layout->addLayout(side);
        setTabOrder(list, print);
        setTabOrder(print, ok);
        list->setFocus();
        CentreOverOwner(*this);
    }

private:
    CMealGraphModel& m_model;
    CGraph* m_graph;
};

// ---- energy-share graphs

class CEnergyShareDialog : public QDialog {
public:
    CEnergyShareDialog(QWidget* parent, const CEnergyShareGraphs& graphs)
        : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
        setObjectName(QStringLiteral("energyShareDialog"));
        setAccessibleName(QStringLiteral("Energy shares"));
        SetHelpPage(*this, HELP_CALORIC_ANALYSIS_PAGE);
        auto* left = new CGraph(this);
        left->setObjectName(QStringLiteral("leftGraph"));
        auto* right = new CGraph(this);
        right->setObjectName(QStringLiteral("rightGraph"));
        for (CGraph* g : {left, right}) {
            g->setMinimumSize(300, 260);
            connect(g, &CGraph::clicked, this, &QDialog::accept);
        }
        left->setProperty("GraphTitle", Qs(graphs.left.title));
        SetGraphValues(*left, graphs.left);
        left->setProperty("DrawMode", 3);
        left->setProperty("GraphType", graphs.left.graphType);
        left->setProperty("GraphStyle", graphs.left.graphStyle);
        left->setProperty("NumPoints", static_cast<int>(graphs.left.values.size()));

        right->setProperty("GraphTitle", Qs(graphs.right.title));
        right->setProperty("GraphType", graphs.right.graphType);
        right->setProperty("NumPoints", static_cast<int>(graphs.right.values.size()));
        right->setProperty("FontUse", 2);
        right->setProperty("FontSize", 200);
        SetGraphTexts(*right, graphs.right);
        SetGraphValues(*right, graphs.right);

        auto* layout = new QHBoxLayout(this);
        layout->addWidget(left);
        layout->addWidget(right);
        setFocusPolicy(Qt::StrongFocus);
        CentreOverOwner(*this);
    }

protected:
    // Replaces QDialog's own key handling, so Escape accepts too instead of rejecting.
    void keyPressEvent(QKeyEvent*) override { accept(); }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            accept();
    }
};

} // namespace

bool RunIntakePreferenceDialog(QWidget* parent, CSettingsStore& settings, CAnalysisGoals& goals,
                               IAskUser& ask) {
    CIntakePreferenceModel model(settings, ask);
    CIntakePreferenceDialog dialog(parent, model, goals);
    return RunModal(dialog) == QDialog::Accepted;
}

bool RunFatWarningDialog(QWidget* parent, CSettingsStore& settings, CAnalysisGoals& goals) {
    CFatWarningModel model(settings);
    CFatWarningDialog dialog(parent, model);
    if (RunModal(dialog) != QDialog::Accepted)
        return false;
    model.Ok(settings, goals);
    return true;
}

void RunMealGraphDialog(QWidget* parent, CSettingsStore& settings,
                        const std::array<CNutrientVector, 6>& mealTotals) {
    CMealGraphModel model(settings, mealTotals);
    CMealGraphDialog dialog(parent, model);
    if (RunModal(dialog) == QDialog::Accepted)
        model.Ok(settings);
}

void ShowEnergyShareGraphs(QWidget* parent, const CNutrientVector& v, const std::string& source) {
    CEnergyShareDialog dialog(parent, EnergyShareGraphsFor(v, source));
    // The result is ignored because there is no choice to confirm and nothing to store.
    RunModal(dialog);
}

} // namespace zel
