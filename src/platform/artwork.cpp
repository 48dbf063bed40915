/*
 * Derives a resource path from a name and loads the file only if it exists. A cursor takes its
 * picture from the SVG, rendered at the screen's scale, and its hot spot from an attribute in the
 * text of that same file.
 */
#include "platform/artwork.h"

#include "platform/files.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QRegularExpression>

namespace korvitan {
namespace {

constexpr QSize kCursorSize{32, 32};

QString ResourceName(const QString& folder, QString name) {
    // Matches positions, not characters, so no letter is lost. The second alternative splits a run
    // of capitals before its last one: "DNAMap" becomes "dna_map".
    static const QRegularExpression wordStart("(?<=[a-z0-9])(?=[A-Z])|(?<=[A-Z])(?=[A-Z][a-z])");
    return QString(":/%1/%2.svg").arg(folder, name.replace(wordStart, "_").toLower());
}

QPoint HotSpotOf(const QString& svg) {
    static const QRegularExpression attribute(R"re(data-hot-spot="(\d+) (\d+)")re");
    if (const QRegularExpressionMatch match = attribute.match(svg); match.hasMatch())
        return {match.captured(1).toInt(), match.captured(2).toInt()};
    return {kCursorSize.width() / 2, kCursorSize.height() / 2};
}

} // namespace

QIcon LoadIcon(const QString& name) {
    const QString resource = ResourceName("icons", name);
    return QFile::exists(resource) ? QIcon(resource) : QIcon();
}

std::optional<QCursor> LoadCursor(const QString& name) {
    const QString resource = ResourceName("cursors", name);
    if (!QFile::exists(resource))
        return std::nullopt;

    const qreal scale = qGuiApp->devicePixelRatio();
    QImageReader reader(resource);
    reader.setScaledSize(kCursorSize * scale);
    QPixmap picture = QPixmap::fromImageReader(&reader);
    if (picture.isNull())
        return std::nullopt;
    // At a ratio of 2 the picture has 64 pixels a side but still counts as 32 units.
    picture.setDevicePixelRatio(scale);
    const QPoint hotSpot = HotSpotOf(ReadFile(resource));
    return QCursor(picture, hotSpot.x(), hotSpot.y());
}

} // namespace korvitan
