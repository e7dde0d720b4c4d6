/*
 * Shows a dialog that works out a body mass index from weight, height and sex, and compares
 * mortality for a chosen cause, with a graph beside the figures. The model holds the state and
 * does the calculations; the dialog only forwards input to it. Each spin, click or selection
 * returns a CDialogUpdate naming the controls that changed, and rewrite refreshes just those from
 * the model. RunBodyMassIndexDialog creates the model from the settings and saves it back only
 * when the dialog is accepted.
 */
#include "core/calculators/BodyMassIndexModel.h"
#include "gui/calculators/ToolDialogParts.h"
#include "gui/calculators/ToolDialogs.h"
#include "gui/common/HelpRequest.h"
#include "gui/controls/Graph.h"
#include "gui/shell/HelpPages.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zel {

namespace {

using namespace tool_dialogs;

// Keeps a reference to the caller's model, which must outlive the dialog. Control ids come from
// the model and serve three ends: the object names, the calls into the model and the lookup of
// labels in rewrite.
class CBodyMassIndexDialog : public QDialog {
public:
    CBodyMassIndexDialog(QWidget* parent, CBodyMassIndexModel& model) : QDialog(parent), m_model(model) {
        using M = CBodyMassIndexModel;
        setObjectName(QStringLiteral("bodyMassIndexDialog"));
        setWindowTitle(QStringLiteral("Body Mass Index"));
        SetHelpPage(*this, HELP_BODY_MASS_INDEX_PAGE);

        // The helpers below create each control already showing the model's current state, so no
        // first refresh is needed once the layout is built.
        auto* weight = spin(M::kWeightSpin);
        auto* height = spin(M::kHeightSpin);
        SpinValueFrom(weight, this,
                      {{M::kPoundsText, QStringLiteral("lbs")}, {M::kKilogramsText, QStringLiteral("kg")}});
        SpinValueFrom(height, this, {{M::kCentimetresText, QString()}, {M::kHeightText, QString()}});
        auto* weightLabel = new QLabel(QStringLiteral("Your &weight:"), this);
        weightLabel->setBuddy(weight);
        auto* heightLabel = new QLabel(QStringLiteral("Your &height:"), this);
        heightLabel->setBuddy(height);
        auto* inputs = new QGridLayout;
        inputs->addWidget(weightLabel, 0, 0);
        inputs->addWidget(value(M::kPoundsText), 0, 1);
        inputs->addWidget(new QLabel(QStringLiteral("lbs"), this), 0, 2);
        inputs->addWidget(value(M::kKilogramsText), 0, 3);
        inputs->addWidget(new QLabel(QStringLiteral("kg"), this), 0, 4);
        inputs->addWidget(weight, 0, 5);
        inputs->addWidget(heightLabel, 1, 0);
        inputs->addWidget(value(M::kHeightText, QStringLiteral("0'00\"")), 1, 1);
        inputs->addWidget(value(M::kCentimetresText, QStringLiteral("000 cm")), 1, 3, 1, 2);
        inputs->addWidget(height, 1, 5);

        auto* male = radio(M::kMale, QStringLiteral("&Male"));
        auto* female = radio(M::kFemale, QStringLiteral("&Female"));
        // The group makes the two buttons exclusive: checking one unchecks the other without a
        // call to the model.
        auto* sexes = new QButtonGroup(this);
        sexes->addButton(male);
        sexes->addButton(female);
        auto* sexRow = new QHBoxLayout;
        sexRow->addWidget(male);
        sexRow->addWidget(female);
        sexRow->addStretch();

        auto* index = new QHBoxLayout;
        index->addWidget(new QLabel(QStringLiteral("Your BMI value:"), this));
        index->addWidget(text(M::kIndexText, QStringLiteral("000.0")));
        index->addWidget(new QLabel(QStringLiteral("or"), this));
        index->addWidget(text(M::kPercentText, QStringLiteral("000")));
        index->addWidget(new QLabel(QStringLiteral("% of average weight."), this));
        index->addStretch();

        m_cause = new QComboBox(this);
        m_cause->setObjectName(QStringLiteral("c%1").arg(M::kCauseCombo));
        for (const std::string& name : M::CauseNames())
            m_cause->addItem(Qs(name));
        // Filling the box and setting its index both emit currentIndexChanged, so the connection
        // is made afterwards. Otherwise opening the dialog would count as a choice by the user,
        // and rewrite could reach m_graph before it is created.
        m_cause->setCurrentIndex(m_model.ComboSelection());
        connect(m_cause, &QComboBox::currentIndexChanged, this,
                [this](int i) { rewrite(m_model.SelectCause(i)); });
        auto* causeLabel = new QLabel(QStringLiteral("to those of average weight &in:"), this);
        causeLabel->setBuddy(m_cause);
        auto* ratio = new QHBoxLayout;
        ratio->addWidget(new QLabel(QStringLiteral("is"), this));
        ratio->addWidget(text(M::kMortalityText, QStringLiteral("000")));
        ratio->addWidget(new QLabel(QStringLiteral("%."), this));
        ratio->addStretch();

        m_graph = new CGraph(this);
        m_graph->setAccessibleName(QStringLiteral("Body mass index: average, obese and yours"));
        m_graph->setObjectName(QStringLiteral("g%1").arg(M::kGraph));
        m_graph->setMinimumSize(260, 200);
        // Needs m_graph to be set, since it and setGraphValues write straight to it.
        setUpGraph();

        auto* print = new QPushButton(QStringLiteral("&Print"), this);
        print->setObjectName(QStringLiteral("b%1").arg(M::kPrintButton));
        // Push buttons in a dialog are auto-default, so without this Enter could start a print
        // when the focus is on this button.
        print->setAutoDefault(false);
        connect(print, &QPushButton::clicked, this, [this] {
            // The graph prints itself, in colour.
            m_graph->setProperty("PrintStyle", 1);
            m_graph->setProperty("DrawMode", 5);
        });
        auto* ok = OkButton(this);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);

        auto* left = new QVBoxLayout;
        left->addLayout(inputs);
        left->addLayout(sexRow);
        left->addLayout(index);
        left->addWidget(new QLabel(QStringLiteral("Estimate mortality ratio comparing"), this));
        left->addWidget(causeLabel);
        left->addWidget(m_cause);
        left->addLayout(ratio);
        left->addStretch();
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(print);
        buttons->addWidget(ok);
        auto* right = new QVBoxLayout;
        right->addWidget(m_graph, 1);
        right->addLayout(buttons);
        auto* layout = new QHBoxLayout(this);
        layout->addLayout(left);
        layout->addLayout(right, 1);
        // Each call places its second widget right after its first, so the calls have to follow
        // the chain from the weight spin button to OK. A new control needs both of its neighbours'
        // calls changed.
        setTabOrder(weight, height);
        setTabOrder(height, male);
        setTabOrder(male, female);
        setTabOrder(female, m_cause);
        setTabOrder(m_cause, print);
        setTabOrder(print, ok);
        weight->setFocus();
        CentreOverOwner(*this);
    }

private:
    // The id is captured by value, so one handler serves both spin buttons and the model tells
    // from the id whether weight or height is stepped.
    CSpinButton* spin(int id) {
        auto* s = IdSpin(this, id, CBodyMassIndexModel::kSpinDelay,
                         [this, id](SpinDirection d) { rewrite(m_model.Spin(id, d)); });
        s->setProperty("ForeColor", static_cast<int>(CBodyMassIndexModel::kSpinForeColor));
        return s;
    }

    // The right-aligned statics of the inputs and the left-aligned results.
    QLabel* value(int id, const QString& widest = QStringLiteral("000")) {
        // The label starts with the model's text, and m_texts is handed over as the map in which
        // rewrite later finds labels by id.
        return ValueLabel(this, id, Qs(m_model.Text(id)), m_texts, widest);
    }
    QLabel* text(int id, const QString& widest) {
        QLabel* label = value(id, widest);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        return label;
    }

    QRadioButton* radio(int id, const QString& caption) {
        auto* button = new QRadioButton(caption, this);
        button->setObjectName(QStringLiteral("r%1").arg(id));
        button->setChecked(m_model.IsChecked(id));
        // Uses clicked rather than toggled: toggled would also fire for the button being
        // unchecked, and so report one change of sex twice.
        connect(button, &QRadioButton::clicked, this, [this, id] { rewrite(m_model.Click(id)); });
        return button;
    }

    // Three points with their labels and palette colours, then the values.
    void setUpGraph() {
        // One snapshot supplies the type, labels and colours, so the number of points matches the
        // values it holds. Labels and colours are set only here; later refreshes send values
        // alone.
        const CGraphData graph = m_model.Graph();
        m_graph->setProperty("GraphType", graph.graphType);
        m_graph->setProperty("NumSets", 1);
        m_graph->setProperty("NumPoints", static_cast<int>(graph.values.size()));
        m_graph->setProperty("DataReset", 4);
        for (const std::string& label : graph.labels)
            m_graph->setProperty("LabelText", Qs(label));
        for (std::size_t i = 0; i < graph.pointColours.size(); ++i) {
            // ThisPoint counts from 1 while the vector counts from 0, so colour 0 goes to point 1
            // and colour 2 to point 3. It must be set before ColorData, which applies to the point
            // selected.
            m_graph->setProperty("ThisPoint", static_cast<int>(i) + 1);
            m_graph->setProperty("ColorData", graph.pointColours[i]);
        }
        setGraphValues();
    }

    void setGraphValues() {
        m_graph->setProperty("DataReset", 1);
        // The same property is written once per value, in the model's order, so the values line up
        // with the labels and colours set earlier. The reset comes before the first value and the
        // draw mode after the last, so drawing is asked for with the full set in place.
        for (float v : m_model.Graph().values)
            m_graph->setProperty("GraphData", v);
        m_graph->setProperty("DrawMode", 2);
    }

    // Shows the update's message first, then refreshes the listed controls. For an update naming
    // the index text and the graph, one label is rewritten and the graph's values are sent again.
    // An id that is neither the graph nor in m_texts is passed over, so the model may list
    // controls that have no label here.
    void rewrite(const CDialogUpdate& update) {
        ShowUpdateMessage(this, update);
        for (int id : update.controls) {
            if (id == CBodyMassIndexModel::kGraph)
                setGraphValues();
            else if (auto it = m_texts.find(id); it != m_texts.end())
                it->second->setText(Qs(m_model.Text(id)));
        }
    }

    // Input changes this model at once, even if the dialog is later cancelled; the settings change
    // only through Save.
    CBodyMassIndexModel& m_model;
    QComboBox* m_cause;
    CGraph* m_graph;
    std::map<int, QLabel*> m_texts;
};

} // namespace

bool RunBodyMassIndexDialog(QWidget* parent, CSettingsStore& settings) {
    // Declared before the dialog, so it is destroyed after it and the dialog's reference stays
    // valid throughout.
    CBodyMassIndexModel model(settings);
    CBodyMassIndexDialog dialog(parent, model);
    // Closing the dialog in any way but acceptance returns here, and the edited model is dropped
    // without being saved.
    if (RunModal(dialog) != QDialog::Accepted)
        return false;
    model.Save(settings);
    return true;
}

} // namespace zel
