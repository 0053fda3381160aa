// SPDX-License-Identifier: MIT
#include "ui/drawing/MatchingSectionDrawing.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace qha::ui {
namespace {

using namespace drawing;

constexpr qreal kMidY = (kTopCableY + kBottomCableY) / 2;
constexpr qreal kCableWidth = 7;          // jacket, outline included
constexpr qreal kConnectorLength = 11;
constexpr qreal kLeftConnectorX = 20;     // outer end of the left connectors
constexpr qreal kRightConnectorX = 288;   // outer end of the right connectors
constexpr qreal kCoilRadius = 24;         // half the coil's height on the picture
constexpr qreal kCoilTilt = 0.5;          // how far we look along the coil's axis
constexpr qreal kBendLength = 22;         // the S-bend up onto the mast and back down

// Front and back of the coil in two blues, so the back half of each turn
// reads as lying behind the mast.
struct CableShade {
    QColor outline;
    QColor jacket;
    QColor shine;
};
const CableShade kFrontShade{QColor(12, 40, 118), QColor(32, 88, 204), QColor(120, 170, 240)};
const CableShade kBackShade{QColor(70, 105, 170), QColor(122, 158, 222), QColor(170, 198, 240)};
const QColor kLeadRed(206, 28, 28);
const QColor kSilver(204, 206, 212);
const QColor kSilverEdge(118, 120, 128);
const QColor kSilverShine(238, 240, 244);

// A crimped plug on the cable end: a silver sleeve a little fatter than the
// jacket, with a ring where the ferrule meets the body.
void drawConnector(QPainter& painter, qreal outerX, qreal y, bool facingLeft) {
    const qreal left = facingLeft ? outerX : outerX - kConnectorLength;
    const QRectF sleeve(left, y - 4.5, kConnectorLength, 9);
    painter.setPen(QPen(kSilverEdge, 1));
    painter.setBrush(kSilver);
    painter.drawRoundedRect(sleeve, 1.5, 1.5);
    painter.setPen(QPen(kSilverShine, 1.2));
    painter.drawLine(QPointF(sleeve.left() + 1.5, y - 2.4), QPointF(sleeve.right() - 1.5, y - 2.4));
    const qreal ringX = facingLeft ? sleeve.left() + 4 : sleeve.right() - 4;
    painter.setPen(QPen(kSilverEdge, 1));
    painter.drawLine(QPointF(ringX, sleeve.top() + 1), QPointF(ringX, sleeve.bottom() - 1));
}

// The centre conductor and the braid of one cable, fanned out as two red
// leads to where they are soldered to the antenna's wires.
void drawLeads(QPainter& painter, qreal fromX, qreal cableY, qreal toX, qreal upperEndY, qreal lowerEndY) {
    painter.setPen(QPen(kLeadRed, 1.8, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    const qreal bend = (toX - fromX) * 0.55;
    for (const auto& [startY, endY] : {std::pair{cableY - 1.5, upperEndY}, std::pair{cableY + 1.5, lowerEndY}}) {
        QPainterPath lead(QPointF(fromX, startY));
        lead.cubicTo(QPointF(fromX + bend, startY), QPointF(toX - bend * 0.6, endY), QPointF(toX, endY));
        painter.drawPath(lead);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(kLeadRed.darker(125));
    painter.drawEllipse(QPointF(toX, upperEndY), 1.6, 1.6);
    painter.drawEllipse(QPointF(toX, lowerEndY), 1.6, 1.6);
}

// A point on a cable's way from one connector to the other, and whether it
// lies in front of the mast or behind it.
struct RoutePoint {
    QPointF at;
    bool inFront;
};
using Route = std::vector<RoutePoint>;

// The coil: the pair's centre line is a helix round the mast, seen a little
// along the axis so that each turn opens into a loop; the two cables lie
// touching either side of it. The helix starts and ends on top of the mast.
// 240 points a turn, for the tight loops under the mast; simplified() drops
// the ones the pixels do not need.
void appendCoil(Route& route, qreal side) {
    constexpr int kStepsPerTurn = 240;
    const int steps = kStepsPerTurn * kCoilTurns;
    const qreal sweep = 2 * std::numbers::pi * kCoilTurns;
    const qreal pitch = (kCoilEndX - kCoilStartX) / sweep;  // along the axis per radian
    const qreal step = sweep / steps;
    for (int i = 0; i <= steps; ++i) {
        const qreal angle = step * i;
        const qreal sine = std::sin(angle);
        const qreal cosine = std::cos(angle);
        const QPointF centre(kCoilStartX + pitch * angle + kCoilTilt * kCoilRadius * sine,
                             kMidY - kCoilRadius * cosine);
        const QPointF along(pitch + kCoilTilt * kCoilRadius * cosine, kCoilRadius * sine);
        const QPointF normal = QPointF(-along.y(), along.x()) / std::sqrt(QPointF::dotProduct(along, along));
        route.push_back({centre + normal * (side * kCableWidth / 2), sine >= 0});
    }
}

// From the straight run up onto the top of the mast, or back down from it:
// an S-bend with level ends, a cubic Bézier curve in 24 even steps of its
// parameter.
void appendBend(Route& route, QPointF from, QPointF to) {
    const qreal middleX = (from.x() + to.x()) / 2;
    constexpr int kSteps = 24;
    for (int i = 1; i < kSteps; ++i) {
        const qreal t = qreal(i) / kSteps;
        const qreal u = 1 - t;
        const qreal fromLevel = u * u * (u + 3 * t);  // the start and the control point level with it
        route.push_back({QPointF(u * u * u * from.x() + 3 * u * t * middleX + t * t * t * to.x(),
                                 fromLevel * from.y() + (1 - fromLevel) * to.y()),
                         true});
    }
    route.push_back({to, true});
}

// One cable from its left connector to its right one; side -1 is the upper
// cable, +1 the lower, and in the coil the side of the pair it lies on.
Route cableRoute(qreal side) {
    const qreal runY = side < 0 ? kTopCableY : kBottomCableY;
    const qreal onTopY = kMidY - kCoilRadius + side * kCableWidth / 2;
    Route route;
    route.push_back({QPointF(kLeftConnectorX + kConnectorLength - 0.5, runY), true});
    route.push_back({QPointF(kCoilStartX - kBendLength, runY), true});
    appendBend(route, route.back().at, QPointF(kCoilStartX, onTopY));
    appendCoil(route, side);
    appendBend(route, route.back().at, QPointF(kCoilEndX + kBendLength, runY));
    route.push_back({QPointF(kRightConnectorX - kConnectorLength + 0.5, runY), true});
    return route;
}

// A stretch of cable as the points its centre line passes through.
using Polyline = std::vector<QPointF>;

// A cable's route cut where it passes behind the mast and comes out again;
// each piece starts where the one before ended, so they join without a gap.
struct Pieces {
    std::vector<Polyline> front;
    std::vector<Polyline> back;
};

Pieces splitRoute(const Route& route) {
    Pieces pieces;
    for (std::size_t i = 0; i < route.size(); ++i) {
        std::vector<Polyline>& side = route[i].inFront ? pieces.front : pieces.back;
        if (i == 0)
            side.emplace_back();
        else if (route[i].inFront != route[i - 1].inFront)
            side.push_back({route[i - 1].at});
        if (side.back().empty() || side.back().back() != route[i].at)
            side.back().push_back(route[i].at);
    }
    return pieces;
}

QPointF unit(QPointF v) {
    return v / std::sqrt(QPointF::dotProduct(v, v));
}

// Drops the points of `line` that a chord between the points kept passes so
// close to that no edge of the pen moves by more than about `tolerance`: how far
// the centre line strays from the chord, plus how far the edges swing with
// the change of direction. The first and last segment stay as they are:
// the flat ends of a piece, where the cable goes behind the mast, stand
// square to them.
Polyline simplified(const Polyline& line, qreal tolerance) {
    if (line.size() < 4)
        return line;
    constexpr qreal kHalfWidth = kCableWidth / 2;
    std::vector<QPointF> heading(line.size() - 1);
    for (std::size_t k = 0; k + 1 < line.size(); ++k)
        heading[k] = unit(line[k + 1] - line[k]);
    const auto fits = [&](std::size_t from, std::size_t to) {
        const QPointF chord = line[to] - line[from];
        if (chord.isNull())
            return false;
        const QPointF way = unit(chord);
        for (std::size_t k = from; k < to; ++k) {
            const QPointF off = line[k] - line[from];
            const qreal away = std::abs(off.x() * way.y() - off.y() * way.x());
            const qreal swing = kHalfWidth * (1 - QPointF::dotProduct(heading[k], way));
            if (away + swing > tolerance)
                return false;
        }
        return true;
    };
    const std::size_t last = line.size() - 1;
    Polyline kept{line[0], line[1]};
    for (std::size_t from = 1; from + 1 < last;) {
        std::size_t to = from + 1;
        while (to + 1 < last && fits(from, to + 1))
            ++to;
        kept.push_back(line[to]);
        from = to;
    }
    kept.push_back(line[last]);
    return kept;
}

// A piece of cable ready to be outlined: its points both ways round, with
// the unit normal on the left of each segment, the side QStroker puts the
// first edge of a stroke on; and the corners where it turns back on itself
// by more than a right angle, at the cusps of the tight loops under the
// mast.
struct Centreline {
    Polyline there;
    Polyline back;
    std::vector<QPointF> thereNormals;
    std::vector<QPointF> backNormals;
    Polyline sharpCorners;
};

Centreline centreline(Polyline points) {
    Centreline line{points, Polyline(points.rbegin(), points.rend()), {}, {}, {}};
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
        const QPointF way = unit(points[k + 1] - points[k]);
        line.thereNormals.emplace_back(way.y(), -way.x());
        if (k > 0 && QPointF::dotProduct(line.thereNormals[k - 1], line.thereNormals[k]) < 0)
            line.sharpCorners.push_back(points[k]);
    }
    for (auto normal = line.thereNormals.rbegin(); normal != line.thereNormals.rend(); ++normal)
        line.backNormals.push_back(-*normal);
    return line;
}

// One edge of the band a pen `halfWidth` either side of `line` covers, walked
// from its first point to its last: round joins where the edge lies outside
// a turn, as the pen's; inside a turn the edge goes straight to where the
// two offset segments cross. QStroker goes back to the centre line there
// instead, which covers nothing more but hands the rasterizer two more edges
// at every point, each reaching across the band; where the segments do not
// cross (the cusps of the tight loops under the mast) we do as it does.
void appendEdge(QPolygonF& outline, const Polyline& line, const std::vector<QPointF>& normals, qreal halfWidth) {
    constexpr qreal kArcStep = 0.15;  // radians per chord of a round join: a hundredth of a pixel off the arc
    const qreal kArcStepCosine = std::cos(kArcStep);
    QPointF at = line[0] + normals[0] * halfWidth;
    outline << at;
    for (std::size_t i = 1; i + 1 < line.size(); ++i) {
        const QPointF corner = line[i];
        const QPointF normal = normals[i - 1];
        const QPointF nextNormal = normals[i];
        const QPointF endOfThis = corner + normal * halfWidth;
        const QPointF startOfNext = corner + nextNormal * halfWidth;
        const qreal sine = normal.x() * nextNormal.y() - normal.y() * nextNormal.x();
        const qreal cosine = QPointF::dotProduct(normal, nextNormal);
        if (sine > 0) {
            // Outside of a right turn: round the corner.
            outline << endOfThis;
            if (cosine < kArcStepCosine) {
                const qreal turn = std::atan2(sine, cosine);
                const int chords = int(std::ceil(turn / kArcStep));
                for (int k = 1; k < chords; ++k) {
                    const qreal c = std::cos(turn * k / chords);
                    const qreal s = std::sin(turn * k / chords);
                    const QPointF turned(normal.x() * c - normal.y() * s, normal.x() * s + normal.y() * c);
                    outline << corner + turned * halfWidth;
                }
            }
            outline << startOfNext;
            at = startOfNext;
            continue;
        }
        if (sine == 0 && cosine > 0) {
            at = startOfNext;  // straight on, nothing to join
            continue;
        }
        // Inside of a turn: where this offset segment meets the next, if it
        // does so on both and ahead of where the edge has got to.
        const QPointF thisWay = endOfThis - at;
        const QPointF nextWay = line[i + 1] + nextNormal * halfWidth - startOfNext;
        const QPointF gap = startOfNext - at;
        const qreal det = thisWay.x() * nextWay.y() - thisWay.y() * nextWay.x();
        const qreal t = det != 0 ? (gap.x() * nextWay.y() - gap.y() * nextWay.x()) / det : -1;
        const qreal u = det != 0 ? (gap.x() * thisWay.y() - gap.y() * thisWay.x()) / det : -1;
        if (t >= 0 && t <= 1 && u >= 0 && u <= 1) {
            at += thisWay * t;
            outline << at;
        } else {
            outline << endOfThis << corner << startOfNext;
            at = startOfNext;
        }
    }
    outline << line.back() + normals.back() * halfWidth;
}

// The region a pen of `width` with flat caps and round joins covers along
// the line, as one closed polygon: one edge there, the other back.
QPolygonF strokeOutline(const Centreline& line, qreal width) {
    QPolygonF outline;
    outline.reserve(int(line.there.size()) * 2 + 16);
    appendEdge(outline, line.there, line.thereNormals, width / 2);
    appendEdge(outline, line.back, line.backNormals, width / 2);
    return outline;
}

// The whole round end of the pen, for a corner where the line turns back on
// itself: the segments either side are too short there to cover what the
// join on the outside of the turn leaves open. Wound the same way round as
// the outlines, so that the winding fill adds it to them.
QPolygonF penDisc(QPointF centre, qreal width) {
    constexpr int kChords = 48;
    QPolygonF disc;
    disc.reserve(kChords);
    for (int k = 0; k < kChords; ++k) {
        const qreal angle = 2 * std::numbers::pi * k / kChords;
        disc << centre + QPointF(std::cos(angle), std::sin(angle)) * (width / 2);
    }
    return disc;
}

// The pieces of both cables along one half turn of the coil (or one end of
// the pair) lie side by side and touch, so they are filled at once, and where
// they meet the edges are blended once, as in a single stroke. Half turns on
// the same side of the mast lie apart, so filling each on its own changes no
// pixel; but it spares Qt's antialiasing rasterizer, which works in bands of
// scan lines and walks every edge it was given once for each band, so that
// its work grows with the square of what it is given at once.
using Group = std::vector<Centreline>;

std::vector<Group> sideBySide(const std::vector<Polyline>& upper, const std::vector<Polyline>& lower, qreal tolerance) {
    std::vector<Group> groups(std::max(upper.size(), lower.size()));
    for (const std::vector<Polyline>* pieces : {&upper, &lower})
        for (std::size_t n = 0; n < pieces->size(); ++n)
            if ((*pieces)[n].size() >= 2)
                groups[n].push_back(centreline(simplified((*pieces)[n], tolerance)));
    return groups;
}

// What a pen of `width` would cover along a group, filled in one go.
void fillStroke(QPainter& painter, const Group& group, qreal width, const QColor& colour, QPointF shift = {}) {
    QPainterPath region;
    region.setFillRule(Qt::WindingFill);
    for (const Centreline& line : group) {
        region.addPolygon(strokeOutline(line, width).translated(shift));
        region.closeSubpath();
        for (const QPointF corner : line.sharpCorners) {
            region.addPolygon(penDisc(corner + shift, width));
            region.closeSubpath();
        }
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(region);
}

// The cables on one side of the mast: dark outline, blue jacket, a thin shine
// along the top.
void drawCable(QPainter& painter, const std::vector<Group>& groups, const CableShade& shade) {
    for (const Group& group : groups)
        fillStroke(painter, group, kCableWidth, shade.outline);
    for (const Group& group : groups)
        fillStroke(painter, group, kCableWidth - 2, shade.jacket);
    for (const Group& group : groups)
        fillStroke(painter, group, 1.2, shade.shine, QPointF(0, -1.2));
}

// Both pieces of coax, wound together into the balun towards the right: the
// back half of every turn first, so the front half lies over it. The pen's
// edges follow the route to a fiftieth of a device pixel.
void drawCables(QPainter& painter, qreal ratio) {
    const Pieces upper = splitRoute(cableRoute(-1));
    const Pieces lower = splitRoute(cableRoute(1));
    const qreal tolerance = 0.02 / ratio;
    drawCable(painter, sideBySide(upper.back, lower.back, tolerance), kBackShade);
    drawCable(painter, sideBySide(upper.front, lower.front, tolerance), kFrontShade);
}

}  // namespace

QImage MatchingSectionDrawing(qreal devicePixelRatio) {
    // Not a number fails the comparison and ends up at 1.
    const qreal ratio = devicePixelRatio >= 1 ? std::min(devicePixelRatio, qreal(8)) : qreal(1);
    QImage image(qRound(kWidth * ratio), qRound(kHeight * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawCables(painter, ratio);
    for (const qreal y : {kTopCableY, kBottomCableY}) {
        drawConnector(painter, kLeftConnectorX, y, true);
        drawConnector(painter, kRightConnectorX, y, false);
    }
    drawLeads(painter, kLeftConnectorX, kTopCableY, 3, 9, 25);
    drawLeads(painter, kLeftConnectorX, kBottomCableY, 3, 49, 65);
    drawLeads(painter, kRightConnectorX, kTopCableY, kWidth - 3, 9, 25);
    drawLeads(painter, kRightConnectorX, kBottomCableY, kWidth - 3, 49, 65);
    return image;
}

}  // namespace qha::ui
