#pragma once
// "More Nutrients": a window beside the diet windows with the further nutrients of the active
// day, its current meal or its selected entry against the user's reference intakes, and the top
// sources of the nutrient chosen in it. Everything it shows is CMoreNutrientsModel's; the window
// lays it out. The frame hands it the active diet window's day whenever that changes.
#include "core/nutrients/MoreNutrientsModel.h"

#include <QAbstractTableModel>
#include <QWidget>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QTableView;
class QTreeWidget;

namespace zel {

class CSettingsStore;

// The Qt face of the core model for a QTableView: display texts, alignment, and for the percent
// column the percent (Qt::UserRole) and the class colour (Qt::UserRole + 1) the bar is drawn with.
class CMoreNutrientsTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit CMoreNutrientsTableModel(CMoreNutrientsModel& model, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // Runs a change of the core model, keeping the selection and the current row on the same
    // nutrients wherever the sort moves them.
    void change(const std::function<void()>& edit);
    // The nutrient a row of the view shows.
    int nutrientAt(int row) const;

private:
    CMoreNutrientsModel& m_model;
};

class CMoreNutrientsWindow : public QWidget {
    Q_OBJECT

public:
    explicit CMoreNutrientsWindow(CSettingsStore& settings, QWidget* parent = nullptr);

    // The day of the diet window it follows, with that window's current meal and selected entry.
    void showDay(const CDay& day, int currentMeal, int selectedEntry, const QString& title);
    // No diet window is open.
    void showNoDay();
    // The caloric need changed: the life stage is read again.
    void refreshReferences();

    const CMoreNutrientsModel& model() const { return m_model; }
    // The nutrient whose sources show; -1 for none.
    int chosenNutrient() const;

protected:
    // The frame's keys reach a tool window too; F1 is this window's own.
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void changeScope(int scope);
    void showSources();
    void showScopeTexts();
    void requestHelp();

    CSettingsStore& m_settings;
    CMoreNutrientsModel m_model;
    CMoreNutrientsTableModel* m_tableModel = nullptr;
    QButtonGroup* m_scopes = nullptr;
    QLabel* m_scopeText = nullptr;
    QLabel* m_referenceNote = nullptr;
    QTableView* m_table = nullptr;
    QLabel* m_sourcesTitle = nullptr;
    QTreeWidget* m_sources = nullptr;
    QCheckBox* m_printPage = nullptr;
};

} // namespace zel
