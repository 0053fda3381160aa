// SPDX-License-Identifier: MIT
#include "tools/render-images/WindowIconImage.h"

#include <QPainter>

#include <vector>

namespace qha::render {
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
    QColor colour;
};
using Layers = std::vector<Layer>;

// The caption boxes' glyphs, in the frame's colour, for the sizes with room
// for them: minimise a bar along the bottom, maximise a box with a thick top
// edge, close a cross of `stroke` pixels wide steps.
void addMinimise(Layers& layers, QRect box, int inset, int stroke) {
    layers.push_back(
        {QRect(box.left() + inset, box.bottom() - inset - stroke + 1, box.width() - 2 * inset, stroke), kFrame});
}

void addMaximise(Layers& layers, QRect box, int inset, int stroke) {
    const QRect outline = box.adjusted(inset, inset, -inset, -inset);
    layers.push_back({outline, kFrame});
    layers.push_back({outline.adjusted(stroke / 2, stroke, -stroke / 2, -stroke / 2), kCaptionBox});
}

void addClose(Layers& layers, QRect box, int inset, int stroke) {
    const QRect cross = box.adjusted(inset, inset, -inset, -inset);
    const int steps = cross.width() - stroke + 1;
    for (int i = 0; i < steps; ++i) {
        layers.push_back({QRect(cross.left() + i, cross.top() + i, stroke, 1), kFrame});
        layers.push_back({QRect(cross.right() - i - stroke + 1, cross.top() + i, stroke, 1), kFrame});
    }
    // The last rows, where the strokes end square.
    for (int i = steps; i < cross.height(); ++i) {
        layers.push_back({QRect(cross.right() - stroke + 1, cross.top() + i, stroke, 1), kFrame});
        layers.push_back({QRect(cross.left(), cross.top() + i, stroke, 1), kFrame});
    }
}

// Each size laid out by hand: at 16 px a three-row title bar with two
// caption boxes and two text lines; from 24 px a shine along the title bar,
// three caption boxes, and the form's two text boxes and a button; from
// 128 px the glyphs in the caption boxes and a shine along the button too.
// clang-format off
Layers layout(int size) {
    switch (size) {
    case 16:
        return {
            {{0, 1, 16, 14}, kFrame},      {{1, 2, 14, 4}, kTitleBlue},  {{9, 3, 2, 2}, kCaptionBox},
            {{12, 3, 2, 2}, kCaptionBox},  {{1, 6, 14, 8}, kBody},       {{3, 8, 10, 1}, kFieldEdge},
            {{3, 11, 6, 1}, kFieldEdge},
        };
    case 24:
        return {
            {{0, 2, 24, 20}, kFrame},      {{1, 3, 22, 5}, kTitleBlue},  {{1, 3, 22, 1}, kTitleShine},
            {{13, 5, 2, 2}, kCaptionBox},  {{16, 5, 2, 2}, kCaptionBox}, {{19, 5, 2, 2}, kCaptionBox},
            {{1, 8, 22, 13}, kBody},       {{4, 10, 16, 4}, kFieldEdge}, {{5, 11, 14, 2}, kFieldFace},
            {{4, 16, 10, 4}, kFieldEdge},  {{5, 17, 8, 2}, kFieldFace},  {{15, 16, 5, 4}, kTitleBlue},
        };
    case 32:
        return {
            {{0, 3, 32, 26}, kFrame},      {{1, 4, 30, 7}, kTitleBlue},  {{1, 4, 30, 1}, kTitleShine},
            {{18, 6, 3, 3}, kCaptionBox},  {{22, 6, 3, 3}, kCaptionBox}, {{26, 6, 3, 3}, kCaptionBox},
            {{1, 11, 30, 17}, kBody},      {{5, 14, 22, 5}, kFieldEdge}, {{6, 15, 20, 3}, kFieldFace},
            {{5, 21, 13, 5}, kFieldEdge},  {{6, 22, 11, 3}, kFieldFace}, {{20, 21, 7, 5}, kTitleBlue},
        };
    case 48:
        return {
            {{0, 4, 48, 40}, kFrame},      {{2, 6, 44, 10}, kTitleBlue}, {{2, 6, 44, 1}, kTitleShine},
            {{27, 8, 5, 5}, kCaptionBox},  {{33, 8, 5, 5}, kCaptionBox}, {{39, 8, 5, 5}, kCaptionBox},
            {{2, 16, 44, 26}, kBody},      {{7, 20, 34, 7}, kFieldEdge}, {{8, 21, 32, 5}, kFieldFace},
            {{7, 30, 20, 7}, kFieldEdge},  {{8, 31, 18, 5}, kFieldFace}, {{30, 30, 11, 7}, kTitleBlue},
        };
    case 64:
        return {
            {{0, 5, 64, 54}, kFrame},      {{2, 7, 60, 13}, kTitleBlue}, {{2, 7, 60, 1}, kTitleShine},
            {{35, 10, 7, 7}, kCaptionBox}, {{43, 10, 7, 7}, kCaptionBox}, {{51, 10, 7, 7}, kCaptionBox},
            {{2, 20, 60, 37}, kBody},      {{9, 26, 46, 9}, kFieldEdge}, {{10, 27, 44, 7}, kFieldFace},
            {{9, 40, 27, 9}, kFieldEdge},  {{10, 41, 25, 7}, kFieldFace}, {{40, 40, 15, 9}, kTitleBlue},
        };
    case 128: {
        Layers layers = {
            {{0, 10, 128, 108}, kFrame},   {{3, 13, 122, 26}, kTitleBlue}, {{3, 13, 122, 2}, kTitleShine},
            {{68, 18, 16, 16}, kCaptionBox}, {{86, 18, 16, 16}, kCaptionBox}, {{104, 18, 16, 16}, kCaptionBox},
            {{3, 39, 122, 76}, kBody},     {{18, 52, 92, 18}, kFieldEdge}, {{20, 54, 88, 14}, kFieldFace},
            {{18, 80, 54, 18}, kFieldEdge}, {{20, 82, 50, 14}, kFieldFace}, {{80, 80, 30, 18}, kTitleBlue},
            {{80, 80, 30, 2}, kTitleShine},
        };
        addMinimise(layers, QRect(68, 18, 16, 16), 4, 2);
        addMaximise(layers, QRect(86, 18, 16, 16), 4, 2);
        addClose(layers, QRect(104, 18, 16, 16), 4, 2);
        return layers;
    }
    case 256: {
        Layers layers = {
            {{0, 20, 256, 216}, kFrame},   {{5, 25, 246, 52}, kTitleBlue}, {{5, 25, 246, 4}, kTitleShine},
            {{137, 35, 32, 32}, kCaptionBox}, {{173, 35, 32, 32}, kCaptionBox}, {{209, 35, 32, 32}, kCaptionBox},
            {{5, 77, 246, 154}, kBody},    {{36, 104, 184, 36}, kFieldEdge}, {{39, 107, 178, 30}, kFieldFace},
            {{36, 160, 108, 36}, kFieldEdge}, {{39, 163, 102, 30}, kFieldFace}, {{160, 160, 60, 36}, kTitleBlue},
            {{160, 160, 60, 3}, kTitleShine},
        };
        addMinimise(layers, QRect(137, 35, 32, 32), 8, 4);
        addMaximise(layers, QRect(173, 35, 32, 32), 8, 4);
        addClose(layers, QRect(209, 35, 32, 32), 8, 4);
        return layers;
    }
    default:
        return {};
    }
}
// clang-format on

}  // namespace

QImage WindowIconImage(int size) {
    const Layers layers = layout(size);
    if (layers.empty()) return {};
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Whole-pixel rectangles only: no antialiasing, nothing to blur.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const Layer& layer : layers) painter.fillRect(layer.rect, layer.colour);
    return image;
}

}  // namespace qha::render
