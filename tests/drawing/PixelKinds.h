// SPDX-License-Identifier: MIT
// What a pixel of the drawings looks like, by broad colour, so the tests hold
// however the shading is tuned.
#pragma once

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cmath>

namespace qha::tests {

// Coax jacket: any of the blues, front or back of the coil, and their edges.
inline bool IsBlue(QRgb c) {
    return qBlue(c) - qRed(c) >= 50 && qBlue(c) - qGreen(c) >= 30;
}

inline bool IsRed(QRgb c) {
    return qRed(c) >= 150 && qRed(c) - qGreen(c) >= 80 && qRed(c) - qBlue(c) >= 80;
}

inline bool IsWhite(QRgb c) {
    return qRed(c) == 255 && qGreen(c) == 255 && qBlue(c) == 255;
}

// Silver or light grey: bright, nearly colourless, and not the white ground.
inline bool IsLightGrey(QRgb c) {
    const int low = std::min({qRed(c), qGreen(c), qBlue(c)});
    const int high = std::max({qRed(c), qGreen(c), qBlue(c)});
    return low >= 150 && high <= 245 && high - low <= 20;
}

// Window body and text boxes: every channel bright.
inline bool IsLight(QRgb c) {
    return std::min({qRed(c), qGreen(c), qBlue(c)}) >= 200;
}

// The pixel under logical point (x, y) of an image painted at its device
// pixel ratio: the tests are written in the drawing's own 308 by 74 pixels.
inline QRgb LogicalPixel(const QImage& image, qreal x, qreal y) {
    const qreal ratio = image.devicePixelRatio();
    const int dx = std::clamp(int(std::floor((x + 0.5) * ratio)), 0, image.width() - 1);
    const int dy = std::clamp(int(std::floor((y + 0.5) * ratio)), 0, image.height() - 1);
    return image.pixel(dx, dy);
}

}  // namespace qha::tests
