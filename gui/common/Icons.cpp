#include "gui/common/Icons.h"

#include <QApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>
#include <QResource>
#include <QSet>
#include <QStyle>
#include <QStyleOption>

#include <utility>

// The icons live in the zelgui static library; naming their initialiser here makes the linker
// keep them in every program that uses an icon.
static void InitIconResources() {
    // This macro cannot be used inside a namespace, which is why the function stands outside zel.
    Q_INIT_RESOURCE(icons);
}

namespace zel {

namespace {

// Asks for the SVG reader alone: listing the supported formats would load every image plugin
// there is, before the first paint.
bool CanDrawSvg(const QString& svgFile) {
    static const bool can = [&svgFile] {
        QImageReader reader(svgFile, "svg");
        reader.setAutoDetectImageFormat(false);
        return reader.canRead();
    }();
    return can;
}

// Whether the icon resources hold the file. Their names are listed once: asking the resource tree
// for every size of every icon took some four hundred look-ups before the first paint.
// The tree is walked through QResource: a directory iterator builds a file information record for
// every entry, ten times the cost.
struct ResourceNode : QResource {
    using QResource::children;
    using QResource::isDir;
    using QResource::QResource;
};

void AddResourceFiles(const QString& folder, QSet<QString>& names) {
    const ResourceNode resource(folder);
    if (!resource.isDir()) {
        names.insert(folder);
        return;
    }
    for (const QString& child : resource.children())
        AddResourceFiles(folder + QLatin1Char('/') + child, names);
}

bool HasIconFile(const QString& path) {
    static const QSet<QString> files = [] {
        QSet<QString> names;
        AddResourceFiles(QStringLiteral(":/icons"), names);
        return names;
    }();
    return files.contains(path);
}

// An icon drawn from its PNG sizes, decoding only the size a button or menu asks for when it first
// draws it. Qt's own pixmap icons decode every size as it is added, which made start-up pay for
// some three hundred pictures nobody had looked at yet.
class PngSizesIconEngine : public QIconEngine {
public:
    // The sizes have to be in ascending order: the code below takes the last as the largest and
    // stops at the first that is big enough.
    PngSizesIconEngine(QString stem, QList<int> sizes) : m_stem(std::move(stem)), m_sizes(std::move(sizes)) {}

    // The copy has the same stem and so the same cache keys, which lets it reuse pictures already
    // drawn.
    QIconEngine* clone() const override { return new PngSizesIconEngine(*this); }
    QString key() const override { return QStringLiteral("zel-png-sizes"); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int s : m_sizes)
            sizes.append(QSize(s, s));
        return sizes;
    }

    // Limits a request to the largest picture and does not round it to an existing size. With 256
    // as the largest, 300x300 becomes 256x256, while 20x20 stays and is met by scaling.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int largest = m_sizes.isEmpty() ? 0 : m_sizes.last();
        return size.boundedTo(QSize(largest, largest));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        if (m_sizes.isEmpty() || size.isEmpty())
            return {};
        const QSize wanted = actualSize(size, mode, QIcon::Off);
        const QString cacheKey = QStringLiteral("%1@%2x%3:%4")
                                     .arg(m_stem)
                                     .arg(wanted.width())
                                     .arg(wanted.height())
                                     .arg(mode == QIcon::Disabled ? 1 : 0);
        QPixmap pm;
        if (QPixmapCache::find(cacheKey, &pm))
            return pm;
        // The smallest picture at least as large as asked for, else the largest there is.
        int pick = m_sizes.last();
        for (int s : m_sizes) {
            if (s >= std::max(wanted.width(), wanted.height())) {
                pick = s;
                break;
            }
        }
        // Read as PNG outright: a reader left to guess asks every image plugin first, loading them
        // all.
        QImageReader reader(m_stem + QLatin1Char('-') + QString::number(pick) + QStringLiteral(".png"),
                            "png");
        reader.setAutoDetectImageFormat(false);
        pm = QPixmap::fromImage(reader.read());
        if (!pm.isNull() && pm.size() != wanted)
            pm = pm.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (mode == QIcon::Disabled && !pm.isNull()) {
            QStyleOption option;
            option.palette = QApplication::palette();
            pm = QApplication::style()->generatedIconPixmap(QIcon::Disabled, pm, &option);
        }
        QPixmapCache::insert(cacheKey, pm);
        return pm;
    }

    // Asks for device pixels and draws in logical ones: a 16x16 rectangle at ratio 2 fetches 32x32
    // pixels, which then cover 16x16 again. Setting the ratio changes only this copy, not the
    // cached pixmap. A picture smaller than the rectangle sits at its top left.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap pm = pixmap(rect.size() * ratio, mode, state);
        pm.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect.topLeft(), pm);
    }

private:
    // Resource path without the size and extension: "-24.png" is added to load size 24.
    QString m_stem;
    QList<int> m_sizes;
};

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
    {57664, "help-about"},        {57668, "help-context"},      {32975, "quick-add"},
    {32976, "more-nutrients"},    {32980, "file-today"},        {32992, "usda-catalogue"},
};

} // namespace

QIcon IconFromResources(const QString& baseName) {
    static const bool initialised = (InitIconResources(), true);
    (void)initialised;
    const QString stem = QStringLiteral(":/icons/") + baseName;
    // Where an SVG reader is installed, Qt's own scalable icon is as lazy and sharper still.
    if (const QString svg = stem + QStringLiteral(".svg"); HasIconFile(svg) && CanDrawSvg(svg))
        return QIcon(svg);
    QList<int> sizes;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        if (HasIconFile(stem + QLatin1Char('-') + QString::number(size) + QStringLiteral(".png")))
            sizes.append(size);
    if (sizes.isEmpty())
        return {};
    return QIcon(new PngSizesIconEngine(stem, sizes));
}

// Built on the first call and kept; later calls return a cheap shared copy.
QIcon ProgramIcon() {
    static const QIcon icon = IconFromResources(QStringLiteral("velmora"));
    return icon;
}

// Command 57600, for example, leads to the stem ":/icons/toolbar/file-new". A new QIcon is built
// on each call, but its pixmaps can still come from the cache.
QIcon ToolbarIcon(unsigned commandId) {
    for (const CommandIcon& c : kToolbarIcons)
        if (c.command == commandId)
            return IconFromResources(QStringLiteral("toolbar/") + QLatin1String(c.name));
    return {};
}

// Works like ToolbarIcon, with names under "pictures/". A new ViewPicture value needs a row here,
// or its icon is null.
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
