/*
 * Shows the day's servings as a pyramid of half bars beside the details of one food group chosen
 * from a list. The bars are set once from the model when the dialog is built. A new choice in the
 * list goes to the model, which returns the ids of the controls that have changed, and rewrite
 * refreshes just those from the model. The dialog changes nothing outside its model and hands no
 * result back.
 */
#include "core/pyramid/PyramidAnalysis.h"
#include "gui/calculators/ToolDialogParts.h"
#include "gui/common/HelpRequest.h"
#include "gui/controls/ThreeDPanel.h"
#include "gui/pyramid/PyramidDialogs.h"
#include "gui/shell/HelpPages.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <map>

namespace zel {

namespace {

using namespace tool_dialogs;

// Each row of the pyramid is wider than the one above it; a half-bar's full width stands for 20
// servings on the top and bottom rows and 10 on the two middle rows.
constexpr int kRowHalfWidth[] = {70, 100, 130, 160};
// The colour sample beside the group list has the same height.
constexpr int kRowHeight = 30;

// Holds a reference to its model, which must outlive it. The widget pointers are not owned here:
// each widget is deleted through its Qt parent.
class CPyramidAnalysisDialog : public QDialog {
public:
    CPyramidAnalysisDialog(QWidget* parent, CPyramidAnalysisModel& model) : QDialog(parent), m_model(model) {
        setObjectName(QStringLiteral("pyramidAnalysisDialog"));
        setWindowTitle(QStringLiteral("Food Pyramid Analysis"));
        SetHelpPage(*this, HELP_PYRAMID_PAGE);

        // ---- the pyramid: two halves a row, filling outwards from the centre
        auto* pyramid = new QGroupBox(this);
        auto* rows = new QGridLayout(pyramid);
        // Without a gap the two halves of a row meet at the centre line and read as one bar.
        rows->setHorizontalSpacing(0);
        // Keyed by control id. A panel whose id is not listed gets no caption, so a row's words
        // can stand on one half alone.
        const std::map<int, const char*> captions = {{1000, "Fats and"}, {1002, "Milk"}, {1004, "Vegetable"}};
        // What each half bar stands for, for screen readers; the pictured pyramid says it by place.
        static const std::map<int, const char*> kPanelNames = {{1000, "Fats, oils and sweets, left half"},
                                                               {1001, "Fats, oils and sweets, right half"},
                                                               {1002, "Milk group"},
                                                               {1003, "Meat group"},
                                                               {1004, "Vegetable group"},
                                                               {1005, "Fruit group"},
                                                               {1006, "Bread group, left half"},
                                                               {1008, "Bread group, right half"}};
        // The place of a panel follows from its position in the model's list, not from its id:
        // index 5 gives row 2, right half. The list may hold at most eight panels, as the row also
        // indexes the four widths.
        int index = 0;
        for (const CPyramidPanel& bar : m_model.Panels()) {
            const int row = index / 2;
            const bool left = index % 2 == 0;
            auto* panel = new CThreeDPanel(pyramid);
            panel->setObjectName(QStringLiteral("p%1").arg(bar.controlId));
            if (auto it = captions.find(bar.controlId); it != captions.end())
                panel->setCaption(QLatin1String(it->second));
            // The panel is set up through properties by name. A misspelt name would still compile,
            // and Qt would store it as a new dynamic property instead of setting the panel's own.
            panel->setProperty("FloodColor", static_cast<int>(bar.floodColour));
            if (auto it = kPanelNames.find(bar.controlId); it != kPanelNames.end())
                panel->setAccessibleName(QLatin1String(it->second));
            panel->setProperty("FloodType", bar.floodType);
            panel->setProperty("FloodShowPct", 0);
            panel->setProperty("BevelWidth", 0);
            panel->setProperty("BorderWidth", 0);
            panel->setProperty("FloodPercent", bar.floodPercent);
            panel->setFixedSize(kRowHalfWidth[row], kRowHeight);
            // Left halves are pushed right and right halves left, so both touch the centre. The
            // top row, 70 + 70 wide, thus sits in the middle of the 320 that the bottom row takes.
            rows->addWidget(panel, row, left ? 0 : 1, left ? Qt::AlignRight : Qt::AlignLeft);
            ++index;
        }
        auto* pyramidColumn = new QVBoxLayout;
        pyramidColumn->addWidget(pyramid);
        pyramidColumn->addWidget(new QLabel(
            QStringLiteral("Your diet profile above should resemble a well-formed pyramid."), this));

        // ---- the selected group
        m_groups = new QComboBox(this);
        m_groups->setObjectName(QStringLiteral("c%1").arg(kPyramidGroupListId));
        // The items keep the order of GroupNames, since their row number is what the model takes
        // and returns as the selected group.
        for (const std::string& name : CPyramidAnalysisModel::GroupNames())
            m_groups->addItem(Qs(name));
        // Must come before the connect below. Otherwise the index change could call rewrite while
        // m_sample and the two labels are not yet created.
        m_groups->setCurrentIndex(m_model.SelectedGroup());
        // SelectGroup runs first, as the argument, so rewrite already reads the values of the new
        // group.
        connect(m_groups, &QComboBox::currentIndexChanged, this,
                [this](int row) { rewrite(m_model.SelectGroup(row)); });
        m_sample = new CThreeDPanel(this);
        m_sample->setObjectName(QStringLiteral("p%1").arg(kPyramidColourSampleId));
        m_sample->setProperty("FloodType", CThreeDPanel::kFromCentre);
        m_sample->setAccessibleName(QStringLiteral("Colour of the food group"));
        m_sample->setProperty("FloodShowPct", 0);
        // Fixed here and never updated: only the sample's colour follows the chosen group.
        m_sample->setProperty("FloodPercent", 90);
        m_sample->setProperty("BevelWidth", 2);
        m_sample->setProperty("Outline", 1);
        m_sample->setFixedSize(60, kRowHeight);
        m_suggestion = ValueLabel(this, kPyramidSuggestionId, QString(), QStringLiteral("00 - 00 servings"));
        m_eaten = ValueLabel(this, kPyramidYouEatId, QString(), QStringLiteral("00.00 servings"));

        auto* group = new QGroupBox(QStringLiteral("Food Group"), this);
        auto* groupGrid = new QGridLayout(group);
        groupGrid->addWidget(m_groups, 0, 0, 1, 2);
        groupGrid->addWidget(new QLabel(QStringLiteral("Food group color:"), group), 1, 0);
        groupGrid->addWidget(m_sample, 1, 1, Qt::AlignRight);
        groupGrid->addWidget(new QLabel(QStringLiteral("Suggestion:"), group), 2, 0);
        groupGrid->addWidget(m_suggestion, 2, 1);
        groupGrid->addWidget(new QLabel(QStringLiteral("You eat:"), group), 3, 0);
        groupGrid->addWidget(m_eaten, 3, 1);
        // The empty fifth row takes up the spare height, which keeps the rows above it together at
        // the top.
        groupGrid->setRowStretch(4, 1);

        auto* ok = OkButton(this);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
        auto* right = new QVBoxLayout;
        right->addWidget(group, 1);
        right->addWidget(ok, 0, Qt::AlignRight);

        auto* layout = new QHBoxLayout(this);
        layout->addLayout(pyramidColumn);
        layout->addLayout(right);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        setTabOrder(m_groups, ok);
        m_groups->setFocus();
        // Fills all three controls for the group selected at the start, for which no signal has
        // arrived. It needs the sample and both labels to exist.
        rewrite({kPyramidColourSampleId, kPyramidSuggestionId, kPyramidYouEatId});
        CentreOverOwner(*this);
    }

private:
    // Each known id refreshes one control from the model's present state. Other ids are passed
    // over, and an empty list changes nothing.
    void rewrite(const std::vector<int>& ids) {
        for (int id : ids) {
            if (id == kPyramidColourSampleId)
                m_sample->setProperty("FloodColor", static_cast<int>(m_model.SampleColour()));
            else if (id == kPyramidSuggestionId)
                m_suggestion->setText(Qs(m_model.SuggestionText()));
            else if (id == kPyramidYouEatId)
                m_eaten->setText(Qs(m_model.YouEatText()));
        }
    }

    CPyramidAnalysisModel& m_model;
    QComboBox* m_groups;
    CThreeDPanel* m_sample;
    QLabel* m_suggestion;
    QLabel* m_eaten;
};

} // namespace

// The model is declared before the dialog, so it is destroyed after it and the dialog's reference
// stays valid. How the dialog was closed makes no difference, so the result of RunModal is not
// used.
void RunPyramidAnalysisDialog(QWidget* parent, const CDay& day) {
    CPyramidAnalysisModel model(day);
    CPyramidAnalysisDialog dialog(parent, model);
    RunModal(dialog);
}

} // namespace zel
