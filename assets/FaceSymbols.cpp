// Symbol outlines: chosen so each keeps a silhouette of its own at 21 pixels across.
#include "assets/FaceSymbols.h"

#include <QPolygonF>
#include <QTransform>
#include <QtMath>

#include <array>
#include <initializer_list>
#include <stdexcept>

namespace {

// Path operations flatten curves with a fixed tolerance in path units, so the symbols are
// built this many times larger than the unit square and scaled down at the end.
constexpr double kBuild = 100.0;

QPainterPath Disc(double cx, double cy, double r) {
    QPainterPath p;
    p.addEllipse(QPointF(cx, cy) * kBuild, r * kBuild, r * kBuild);
    return p;
}

QPainterPath Box(double x, double y, double w, double h) {
    QPainterPath p;
    p.addRect(x * kBuild, y * kBuild, w * kBuild, h * kBuild);
    return p;
}

QPainterPath Polygon(std::initializer_list<QPointF> points) {
    QPolygonF poly;
    for (const QPointF& pt : points) poly << pt * kBuild;
    QPainterPath p;
    p.addPolygon(poly);
    p.closeSubpath();
    return p;
}

QPainterPath Star(int points, double outer, double inner) {
    QPolygonF poly;
    for (int i = 0; i < 2 * points; ++i) {
        const double a = -M_PI / 2 + i * M_PI / points;
        const double r = i % 2 == 0 ? outer : inner;
        poly << QPointF(0.5 + r * std::cos(a), 0.54 + r * std::sin(a)) * kBuild;
    }
    QPainterPath p;
    p.addPolygon(poly);
    p.closeSubpath();
    return p;
}

QPainterPath Heart() {
    const auto at = [](double x, double y) { return QPointF(x, y) * kBuild; };
    QPainterPath p;
    p.moveTo(at(0.5, 0.96));
    p.cubicTo(at(0.30, 0.76), at(0.0, 0.58), at(0.02, 0.32));
    p.cubicTo(at(0.04, 0.08), at(0.36, -0.02), at(0.5, 0.24));
    p.cubicTo(at(0.64, -0.02), at(0.96, 0.08), at(0.98, 0.32));
    p.cubicTo(at(1.0, 0.58), at(0.70, 0.76), at(0.5, 0.96));
    p.closeSubpath();
    return p;
}

QPainterPath Club() {
    return Disc(0.5, 0.27, 0.22)
        .united(Disc(0.25, 0.6, 0.22))
        .united(Disc(0.75, 0.6, 0.22))
        .united(Disc(0.5, 0.5, 0.14))
        .united(Polygon({{0.5, 0.5}, {0.68, 1.0}, {0.32, 1.0}}));
}

QPainterPath Built_Symbol(int symbol) {
    switch (symbol) {
    case 0:  // disc
        return Disc(0.5, 0.5, 0.5);
    case 1:  // square, a little inset so it weighs as much as the disc
        return Box(0.06, 0.06, 0.88, 0.88);
    case 2:  // triangle, point up
        return Polygon({{0.5, 0.0}, {1.0, 0.94}, {0.0, 0.94}});
    case 3:  // diamond
        return Polygon({{0.5, 0.0}, {0.92, 0.5}, {0.5, 1.0}, {0.08, 0.5}});
    case 4:  // five-pointed star
        return Star(5, 0.52, 0.24);
    case 5:
        return Heart();
    case 6:  // plus
        return Box(0.32, 0.03, 0.36, 0.94).united(Box(0.03, 0.32, 0.94, 0.36));
    case 7:  // crescent, horns to the right
        return Disc(0.5, 0.5, 0.5).subtracted(Disc(0.78, 0.38, 0.42));
    case 8:
        return Club();
    case 9:  // lightning bolt, its arms wide enough to show a fill inside
        return Polygon({{0.56, 0.0}, {0.08, 0.6}, {0.44, 0.6}, {0.3, 1.0}, {0.92, 0.36}, {0.58, 0.36}, {0.82, 0.0}});
    case 10:  // ring
        return Disc(0.5, 0.5, 0.5).subtracted(Disc(0.5, 0.5, 0.24));
    }
    throw std::out_of_range("no such symbol");
}

}  // namespace

QPainterPath Symbol_Path(int symbol) {
    return QTransform::fromScale(1 / kBuild, 1 / kBuild).map(Built_Symbol(symbol));
}

QString Symbol_Name(int symbol) {
    static constexpr std::array<const char*, kSymbolCount> kNames{
        "circle", "square", "triangle", "diamond", "star", "heart", "cross", "crescent", "club", "bolt", "ring"};
    return QLatin1String(kNames.at(static_cast<size_t>(symbol)));
}
