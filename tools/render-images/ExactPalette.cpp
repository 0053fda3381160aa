// SPDX-License-Identifier: MIT
#include "ExactPalette.h"

#include <QHash>
#include <QList>

namespace qha::exactpalette {

QImage WithExactPalette(const QImage& image) {
    if (image.isNull()) return image;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QList<QRgb> table;
    QHash<QRgb, int> indexOf;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (indexOf.contains(line[x])) continue;
            if (table.size() == 256) return image;
            indexOf.insert(line[x], int(table.size()));
            table.append(line[x]);
        }
    }
    QImage indexed(argb.size(), QImage::Format_Indexed8);
    indexed.setColorTable(table);
    indexed.setDevicePixelRatio(image.devicePixelRatio());
    indexed.setDotsPerMeterX(image.dotsPerMeterX());
    indexed.setDotsPerMeterY(image.dotsPerMeterY());
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        for (int x = 0; x < argb.width(); ++x) out[x] = static_cast<uchar>(indexOf.value(line[x]));
    }
    return indexed;
}

}  // namespace qha::exactpalette
