#pragma once
// The Days Report window: a range of diary days (a named range, two dates from a calendar, or
// diet files from the file dialog), one row per day with the average, a chart of the five
// nutrients, the best and worst days and the further nutrients' averages; printed or exported
// as PDF. Everything it shows comes from CDaysReportModel.
#include "core/diary/DaysReportModel.h"

#include <QAbstractTableModel>
#include <QWidget>

#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QTableView;
class QTableWidget;

namespace zel {

class CAppContext;

// The day table as a Qt model over the core model: texts, goal colours, dim days.
class CDaysTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit CDaysTableModel(const CDaysReportModel& model, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // The core model changed as a whole.
    void Reset();

private:
    const CDaysReportModel& m_model;
};

// The chart, painted by the same code as the printout's.
class CDaysChartWidget : public QWidget {
    Q_OBJECT
public:
    explicit CDaysChartWidget(const CDaysReportModel& model, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {640, 420}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const CDaysReportModel& m_model;
};

class CDaysReportWindow : public QWidget {
    Q_OBJECT
public:
    // The choices offered in the range box, in its order.
    enum Choice { kThisWeek, kLastWeek, kThisMonth, kLast7, kLast14, kLast30, kDates, kFiles };

    CDaysReportWindow(CAppContext& context, std::filesystem::path diaryFolder, QWidget* parent = nullptr);
    ~CDaysReportWindow() override;

    const CDaysReportModel& Model() const { return *m_model; }
    // Reads the days of a choice (for kFiles, asks for the files first) and shows them; false
    // when the reading was cancelled.
    bool Choose(int choice);
    bool ChooseFiles(const QStringList& files);
    bool ChooseDates(const QDate& from, const QDate& to);

    void Print();
    void ExportPdf();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool ReadDays();
    void ShowDays();

    CAppContext& m_context;
    std::unique_ptr<CDaysReportModel> m_model;
    CDaysTableModel* m_table = nullptr;
    QComboBox* m_range = nullptr;
    QDateEdit* m_from = nullptr;
    QDateEdit* m_to = nullptr;
    QLabel* m_heading = nullptr;
    QLabel* m_damaged = nullptr;
    QTableView* m_days = nullptr;
    CDaysChartWidget* m_chart = nullptr;
    QTableWidget* m_extremes = nullptr;
    QTableWidget* m_more = nullptr;
    QCheckBox* m_withFoods = nullptr;
    bool m_updating = false;
};

// Tools "Days &Report ...": opens the window over the diary folder (or brings it forward).
CDaysReportWindow* OpenDaysReport(CAppContext& context, const std::filesystem::path& diaryFolder,
                                  QWidget* parent);

} // namespace zel
