// SPDX-License-Identifier: MIT
#include "tools/render-images/MatchingSectionDrawing.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace qha::render {
namespace {

using namespace drawing;

constexpr qreal kMidY = (kTopCableY + kBottomCableY) / 2;
constexpr qreal kCableWidth = 7;  // jacket, outline included
constexpr qreal kConnectorLength = 11;
constexpr qreal kLeftConnectorX = 20;    // outer end of the left connectors
constexpr qreal kRightConnectorX = 288;  // outer end of the right connectors
constexpr qreal kCoilRadius = 24;        // half the coil's height on the picture
constexpr qreal kCoilTilt = 0.5;         // how far we look along the coil's axis
constexpr qreal kBendLength = 22;        // the S-bend up onto the mast and back down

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

// One cable's jacket: dark outline, blue body, a thin shine along the top.
void drawCable(QPainter& painter, const QPainterPath& path, const CableShade& shade) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(shade.outline, kCableWidth, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.setPen(QPen(shade.jacket, kCableWidth - 2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.setPen(QPen(shade.shine, 1.2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.drawPath(path.translated(0, -1.2));
}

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
void appendCoil(Route& route, qreal side) {
    constexpr int kStepsPerTurn = 240;
    const int steps = kStepsPerTurn * kCoilTurns;
    const qreal sweep = 2 * std::numbers::pi * kCoilTurns;
    const auto centre = [sweep](qreal angle) {
        const qreal axial = kCoilStartX + (kCoilEndX - kCoilStartX) * angle / sweep;
        const qreal depth = kCoilRadius * std::sin(angle);
        return QPointF(axial + kCoilTilt * depth, kMidY - kCoilRadius * std::cos(angle));
    };
    const qreal step = sweep / steps;
    for (int i = 0; i <= steps; ++i) {
        const qreal angle = step * i;
        const QPointF along = centre(angle + step) - centre(angle - step);
        const QPointF normal = QPointF(-along.y(), along.x()) / std::hypot(along.x(), along.y());
        route.push_back({centre(angle) + normal * (side * kCableWidth / 2), std::sin(angle) >= 0});
    }
}

// From the straight run up onto the top of the mast, or back down from it:
// an S-bend with level ends.
void appendBend(Route& route, QPointF from, QPointF to) {
    QPainterPath bend(from);
    const qreal middleX = (from.x() + to.x()) / 2;
    bend.cubicTo(QPointF(middleX, from.y()), QPointF(middleX, to.y()), to);
    constexpr int kSteps = 24;
    for (int i = 1; i <= kSteps; ++i) route.push_back({bend.pointAtPercent(qreal(i) / kSteps), true});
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

// Splits a route where it passes behind the mast and comes out again; each
// piece starts where the one before ended, so they join without a gap.
void splitRoute(const Route& route, QPainterPath& front, QPainterPath& back) {
    for (std::size_t i = 0; i < route.size(); ++i) {
        QPainterPath& path = route[i].inFront ? front : back;
        if (i == 0) path.moveTo(route[i].at);
        else if (route[i].inFront != route[i - 1].inFront) path.moveTo(route[i - 1].at);
        path.lineTo(route[i].at);
    }
}

// Both pieces of coax, wound together into the balun towards the right: the
// back half of every turn first, so the front half lies over it.
void drawCables(QPainter& painter) {
    QPainterPath front;
    QPainterPath back;
    for (const qreal side : {-1.0, 1.0}) splitRoute(cableRoute(side), front, back);
    drawCable(painter, back, kBackShade);
    drawCable(painter, front, kFrontShade);
}

}  // namespace

QImage MatchingSectionDrawing(int scale) {
    QImage image(kWidth * scale, kHeight * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawCables(painter);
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

}  // namespace qha::render
