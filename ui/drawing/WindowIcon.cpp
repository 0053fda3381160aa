// SPDX-License-Identifier: MIT
#include "ui/drawing/WindowIcon.h"

#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <span>

namespace qha::ui {
namespace {

const QColor kFrame(28, 40, 78);
const QColor kTitleBlue(18, 78, 206);
const QColor kTitleShine(84, 138, 236);
const QColor kBody(238, 238, 234);
const QColor kCaptionBox(226, 232, 246);
const QColor kFieldEdge(150, 152, 160);
const QColor kFieldFace(255, 255, 255);

// One whole-pixel rectangle of the icon, painted in order.
struct Layer {
    QRect rect;
    const QColor& colour;
};

// Each size laid out by hand: at 16 px a three-row title bar with two caption
// boxes and two text lines; at 32 and 48 a shine row on the title bar, three
// boxes, and the form's two text boxes and a button.
const Layer k16[] = {
    {{0, 1, 16, 14}, kFrame},      {{1, 2, 14, 4}, kTitleBlue},  {{9, 3, 2, 2}, kCaptionBox},
    {{12, 3, 2, 2}, kCaptionBox},  {{1, 6, 14, 8}, kBody},       {{3, 8, 10, 1}, kFieldEdge},
    {{3, 11, 6, 1}, kFieldEdge},
};
const Layer k32[] = {
    {{0, 3, 32, 26}, kFrame},      {{1, 4, 30, 7}, kTitleBlue},  {{1, 4, 30, 1}, kTitleShine},
    {{18, 6, 3, 3}, kCaptionBox},  {{22, 6, 3, 3}, kCaptionBox}, {{26, 6, 3, 3}, kCaptionBox},
    {{1, 11, 30, 17}, kBody},      {{5, 14, 22, 5}, kFieldEdge}, {{6, 15, 20, 3}, kFieldFace},
    {{5, 21, 13, 5}, kFieldEdge},  {{6, 22, 11, 3}, kFieldFace}, {{20, 21, 7, 5}, kTitleBlue},
};
const Layer k48[] = {
    {{0, 4, 48, 40}, kFrame},      {{2, 6, 44, 10}, kTitleBlue}, {{2, 6, 44, 1}, kTitleShine},
    {{27, 8, 5, 5}, kCaptionBox},  {{33, 8, 5, 5}, kCaptionBox}, {{39, 8, 5, 5}, kCaptionBox},
    {{2, 16, 44, 26}, kBody},      {{7, 20, 34, 7}, kFieldEdge}, {{8, 21, 32, 5}, kFieldFace},
    {{7, 30, 20, 7}, kFieldEdge},  {{8, 31, 18, 5}, kFieldFace}, {{30, 30, 11, 7}, kTitleBlue},
};

struct Layout {
    int size;
    std::span<const Layer> layers;
};
const Layout kLayouts[] = {{16, k16}, {32, k32}, {48, k48}};

}  // namespace

QImage WindowIconImage(int size) {
    const auto layout = std::find_if(std::begin(kLayouts), std::end(kLayouts),
                                     [size](const Layout& l) { return l.size == size; });
    if (layout == std::end(kLayouts))
        return {};
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Whole-pixel rectangles only: no antialiasing, nothing to blur.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const Layer& layer : layout->layers)
        painter.fillRect(layer.rect, layer.colour);
    return image;
}

QIcon WindowIcon() {
    QIcon icon;
    for (const int size : kWindowIconSizes)
        icon.addPixmap(QPixmap::fromImage(WindowIconImage(size)));
    return icon;
}

}  // namespace qha::ui
