// SPDX-License-Identifier: MIT
#include "runtime/forms/images/PixelFile.h"

#include <QList>
#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace qha::runtime::forms {
namespace {

constexpr char kMagic[8] = {'Q', 'H', 'A', 'P', 'I', 'X', 'L', '1'};
constexpr qsizetype kHeaderBytes = sizeof kMagic + 4 * 4;
constexpr quint32 kRgb32 = 1;
constexpr quint32 kIndexed8 = 2;
// Larger than any picture or icon of a form; keeps the sizes' products small.
constexpr quint32 kMostPixelsASide = 16384;

quint32 WordAt(QByteArrayView bytes, qsizetype at) { return qFromLittleEndian<quint32>(bytes.data() + at); }

}  // namespace

QImage ImageFromPixelFile(QByteArrayView bytes) {
    if (bytes.size() < kHeaderBytes || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) return {};
    const quint32 width = WordAt(bytes, 8);
    const quint32 height = WordAt(bytes, 12);
    const quint32 kind = WordAt(bytes, 16);
    const quint32 colourCount = WordAt(bytes, 20);
    if (width == 0 || height == 0 || width > kMostPixelsASide || height > kMostPixelsASide) return {};
    if (kind == kRgb32 ? colourCount != 0 : kind != kIndexed8 || colourCount == 0 || colourCount > 256) return {};
    const qsizetype rowBytes = kind == kRgb32 ? 4 * qsizetype(width) : (qsizetype(width) + 3) / 4 * 4;
    const qsizetype tableAt = kHeaderBytes;
    const qsizetype rowsAt = tableAt + 4 * qsizetype(colourCount);
    if (bytes.size() != rowsAt + rowBytes * qsizetype(height)) return {};

    QImage image(int(width), int(height), kind == kRgb32 ? QImage::Format_RGB32 : QImage::Format_Indexed8);
    if (image.isNull()) return image;  // no memory for it
    const char* rows = bytes.data() + rowsAt;
    if (kind == kRgb32) {
        for (int y = 0; y < image.height(); ++y)
            qFromLittleEndian<quint32>(rows + y * rowBytes, width, image.scanLine(y));
        return image;
    }
    QList<QRgb> colours(colourCount);
    qFromLittleEndian<quint32>(bytes.data() + tableAt, colourCount, colours.data());
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const uchar*>(rows + y * rowBytes);
        if (*std::max_element(row, row + width) >= colourCount) return {};
        std::memcpy(image.scanLine(y), row, width);
    }
    image.setColorTable(colours);
    return image;
}

}  // namespace qha::runtime::forms
