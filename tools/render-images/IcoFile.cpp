// SPDX-License-Identifier: MIT
#include "tools/render-images/IcoFile.h"

#include <QDataStream>
#include <QIODevice>

namespace qha::icofile {
namespace {

constexpr quint32 kIconDirBytes = 6;
constexpr quint32 kEntryBytes = 16;
constexpr quint32 kInfoHeaderBytes = 40;  // BITMAPINFOHEADER

// AND mask rows are 1 bit a pixel, padded to whole 32-bit words.
int MaskRowBytes(int width) { return (width + 31) / 32 * 4; }

quint32 DibBytes(int size) {
    return kInfoHeaderBytes + quint32(size) * quint32(size) * 4 + quint32(MaskRowBytes(size)) * quint32(size);
}

// The DIB of one entry: its header says twice the height, because the
// colour rows and the mask rows are stacked; both run bottom row first.
void WriteDib(QDataStream& out, const QImage& image) {
    const int size = image.width();
    out << kInfoHeaderBytes << qint32(size) << qint32(2 * size) << quint16(1) << quint16(32)
        << quint32(0) /* BI_RGB */ << DibBytes(size) - kInfoHeaderBytes << qint32(0) << qint32(0) << quint32(0)
        << quint32(0);
    for (int y = size - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < size; ++x)
            out << quint8(qBlue(row[x])) << quint8(qGreen(row[x])) << quint8(qRed(row[x])) << quint8(qAlpha(row[x]));
    }
    for (int y = size - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        QByteArray mask(MaskRowBytes(size), '\0');
        for (int x = 0; x < size; ++x)
            if (qAlpha(row[x]) == 0) mask[x / 8] = char(mask[x / 8] | (0x80 >> (x % 8)));
        out.writeRawData(mask.constData(), int(mask.size()));
    }
}

}  // namespace

QByteArray IcoFile(const QList<QImage>& images) {
    for (const QImage& image : images)
        if (image.isNull() || image.width() != image.height() || image.width() > 256) return {};

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) /* icon */ << quint16(images.size());
    quint32 offset = kIconDirBytes + kEntryBytes * quint32(images.size());
    for (const QImage& image : images) {
        const int size = image.width();
        // A width or height of 256 is written as 0.
        out << quint8(size % 256) << quint8(size % 256) << quint8(0) << quint8(0) << quint16(1) << quint16(32)
            << DibBytes(size) << offset;
        offset += DibBytes(size);
    }
    for (const QImage& image : images) WriteDib(out, image.convertToFormat(QImage::Format_ARGB32));
    return bytes;
}

}  // namespace qha::icofile
