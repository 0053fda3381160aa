// SPDX-License-Identifier: MIT
#include "tools/render-images/ExactPalette.h"

#include <QList>
#include <QSet>

namespace qha::exactpalette {

QImage WithExactPalette(const QImage& image) {
    if (image.isNull()) return image;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QList<QRgb> table;
    QSet<QRgb> seen;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (seen.contains(line[x])) continue;
            if (table.size() == 256) return image;
            seen.insert(line[x]);
            table.append(line[x]);
        }
    }
    // Every pixel's colour is in the table, so its nearest entry is itself.
    return argb.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither | Qt::AvoidDither);
}

}  // namespace qha::exactpalette
