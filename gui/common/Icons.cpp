#include "gui/common/Icons.h"

#include <QFile>
#include <QImageReader>

#include <utility>

// The icons live in the zelgui static library; naming their initialiser here makes the linker
// keep them in every program that uses an icon.
static void InitIconResources() { Q_INIT_RESOURCE(icons); }

namespace zel {

namespace {

bool CanDrawSvg() {
    static const bool can = QImageReader::supportedImageFormats().contains("svg");
    return can;
}

struct CommandIcon {
    unsigned command;
    const char* name;
};

// The toolbar's commands and their pictures.
constexpr CommandIcon kToolbarIcons[] = {
    {57600, "file-new"},          {57601, "file-open"},         {57603, "file-save"},
    {57607, "file-print"},        {32936, "find-lowest"},       {32937, "find-highest"},
    {57635, "meal-cut"},          {57634, "meal-copy"},         {57637, "meal-paste"},
    {57633, "meal-clear"},        {32769, "caloric-need"},      {32909, "caloric-expenditure"},
    {32943, "heart-rate"},        {32794, "intake-preference"}, {32780, "weight-planner"},
    {32942, "pyramid"},           {32950, "generate-menu"},     {32944, "weight-tracker"},
    {32945, "diet-tracker"},      {32793, "screen-color"},      {32772, "search-food"},
    {32773, "food-groups"},       {32777, "personal-foods"},    {32785, "caloric-analysis"},
    {32786, "nutrient-analysis"}, {32782, "fat-warning-level"}, {32947, "mouse-input"},
    {57664, "help-about"},        {57668, "help-context"},
};

} // namespace

QIcon IconFromResources(const QString& baseName) {
    static const bool initialised = (InitIconResources(), true);
    (void)initialised;
    QIcon icon;
    const QString stem = QStringLiteral(":/icons/") + baseName;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString file = stem + QLatin1Char('-') + QString::number(size) + QStringLiteral(".png");
        if (QFile::exists(file))
            icon.addFile(file, QSize(size, size));
    }
    if (CanDrawSvg() && QFile::exists(stem + QStringLiteral(".svg")))
        icon.addFile(stem + QStringLiteral(".svg"));
    return icon;
}

QIcon ProgramIcon() {
    static const QIcon icon = IconFromResources(QStringLiteral("velmora"));
    return icon;
}

QIcon ToolbarIcon(unsigned commandId) {
    for (const CommandIcon& c : kToolbarIcons)
        if (c.command == commandId)
            return IconFromResources(QStringLiteral("toolbar/") + QLatin1String(c.name));
    return {};
}

QIcon PictureIcon(ViewPicture picture) {
    static const std::pair<ViewPicture, const char*> kNames[] = {
        {ViewPicture::kFatNormal, "fat-normal"},
        {ViewPicture::kFatWarning, "fat-warning"},
        {ViewPicture::kFoodGraph, "food-graph"},
        {ViewPicture::kSortAscending, "sort-ascending"},
        {ViewPicture::kSortAscendingShown, "sort-ascending-active"},
        {ViewPicture::kSortDescending, "sort-descending"},
        {ViewPicture::kSortDescendingShown, "sort-descending-active"},
        {ViewPicture::kOrderNormal, "order-normal"},
        {ViewPicture::kOrderNormalCurrent, "order-normal-on"},
        {ViewPicture::kOrderReverse, "order-reverse"},
        {ViewPicture::kOrderReverseCurrent, "order-reverse-on"},
        {ViewPicture::kGlobalSearch, "global-search"},
        {ViewPicture::kLocalSearch, "local-search"},
    };
    for (const auto& [p, name] : kNames)
        if (p == picture)
            return IconFromResources(QStringLiteral("pictures/") + QLatin1String(name));
    return {};
}

} // namespace zel
