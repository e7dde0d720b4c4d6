#pragma once
// The analysis panel for screen readers: a table whose rows are the five nutrients and whose
// columns are Nutrient, Food, Meal, Day and % Goal (CAnalysisPanel::cellText). The factory is
// installed by the first panel made.
class QWidget;

namespace zel {

void InstallAnalysisPanelAccessibility();
// Tells screen readers that a painted column of the panel shows new values.
void NotifyAccessibleColumn(QWidget* panel, int paintedColumn);

} // namespace zel
