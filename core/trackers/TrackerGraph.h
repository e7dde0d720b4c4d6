#pragma once
// What a tracker dialog hands its graph control: chart kind and style, grid, the points of each
// series and the title. The dialog copies it into the control whenever the model reports the
// graph (control 1000) changed.
#include <string>
#include <vector>

namespace zel {

struct CTrackerGraph {
    int graphType = 0;  // "GraphType": 3 bar, 6 line, 8 area
    int graphStyle = 0; // "GraphStyle"
    int gridStyle = 0;  // "GridStyle"
    int labels = 3;     // "Labels": point and value labels
    int yAxisStyle = 1; // "YAxisStyle": fitted to the data
    int numPoints = 0;  // "NumPoints"; a series may carry one 0.0 point while it is 0
    // "GraphData" per series ("ThisSet" 1, 2, ...; "NumSets" is the count), points in order.
    std::vector<std::vector<float>> sets;
    std::string title;                // "GraphTitle"
    std::vector<int> colours;         // "ColorData" per series, when the dialog sets them
    std::vector<std::string> legends; // "LegendText" per series, when the dialog sets them
    // False until the first refresh: until then the dialog sets only the kind, style, grid,
    // labels, axis, colours and legends, an empty point list, and no title.
    bool refreshed = false;
};

} // namespace zel
