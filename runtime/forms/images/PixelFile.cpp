// SPDX-License-Identifier: MIT
#include "runtime/forms/images/PixelFile.h"

#include <QList>
#include <QSysInfo>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <optional>

namespace qha::runtime::forms {
namespace {

// Turns the bytes of a pixel file into a QImage, either by copying the rows or by wrapping them
// where they lie. Both ways first go through LayoutOf, which checks the header against the byte
// count, so the reads of table and rows after it need no bounds checks of their own. A null image
// is the one sign of failure.
constexpr char kMagic[8] = {'Q', 'H', 'A', 'P', 'I', 'X', 'L', '1'};
constexpr qsizetype kHeaderBytes = sizeof kMagic + 4 * 4;
constexpr quint32 kRgb32 = 1;
constexpr quint32 kIndexed8 = 2;
constexpr quint32 kArgb32 = 3;
// Larger than any picture or icon of a form; keeps the sizes' products small.
constexpr quint32 kMostPixelsASide = 16384;

// Works at an unaligned address too; the caller makes sure that four bytes lie at `at`.
quint32 WordAt(QByteArrayView bytes, qsizetype at) { return qFromLittleEndian<quint32>(bytes.data() + at); }

// Where a pixel file holds what, from its header, checked against its length.
struct Layout {
    int width;
    int height;
    QImage::Format format;
    quint32 colourCount;
    qsizetype rowBytes;
    qsizetype tableAt;
    qsizetype rowsAt;
};

std::optional<Layout> LayoutOf(QByteArrayView bytes) {
    if (bytes.size() < kHeaderBytes || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) return {};
    const quint32 width = WordAt(bytes, 8);
    const quint32 height = WordAt(bytes, 12);
    const quint32 kind = WordAt(bytes, 16);
    const quint32 colourCount = WordAt(bytes, 20);
    if (width == 0 || height == 0 || width > kMostPixelsASide || height > kMostPixelsASide) return {};
    const bool words = kind == kRgb32 || kind == kArgb32;
    // A word kind must have no table; an indexed one needs 1 to 256 colours, as many as a one-byte
    // index can reach.
    if (words ? colourCount != 0 : kind != kIndexed8 || colourCount == 0 || colourCount > 256) return {};
    // Indexed rows round up to whole words: a width of 5 takes 8 bytes, against 20 in a word kind.
    const qsizetype rowBytes = words ? 4 * qsizetype(width) : (qsizetype(width) + 3) / 4 * 4;
    const qsizetype rowsAt = kHeaderBytes + 4 * qsizetype(colourCount);
    // The length must match exactly, so trailing bytes are refused as well as missing ones.
    // Indexed, 5 by 2 with 3 colours: rows at 24 + 12 = 36, length 36 + 2 * 8 = 52.
    if (bytes.size() != rowsAt + rowBytes * qsizetype(height)) return {};
    const QImage::Format format = kind == kRgb32    ? QImage::Format_RGB32
                                  : kind == kArgb32 ? QImage::Format_ARGB32
                                                    : QImage::Format_Indexed8;
    return Layout{int(width), int(height), format, colourCount, rowBytes, kHeaderBytes, rowsAt};
}

}  // namespace

QImage ImageFromPixelFile(QByteArrayView bytes) {
    const std::optional<Layout> layout = LayoutOf(bytes);
    if (!layout) return {};
    QImage image(layout->width, layout->height, layout->format);
    if (image.isNull()) return image;  // no memory for it
    const char* rows = bytes.data() + layout->rowsAt;
    if (layout->format != QImage::Format_Indexed8) {
        for (int y = 0; y < image.height(); ++y)
            qFromLittleEndian<quint32>(rows + y * layout->rowBytes, layout->width, image.scanLine(y));
        return image;
    }
    QList<QRgb> colours(layout->colourCount);
    qFromLittleEndian<quint32>(bytes.data() + layout->tableAt, layout->colourCount, colours.data());
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const uchar*>(rows + y * layout->rowBytes);
        // Only the pixels are checked, not the padding after them; with 3 colours the highest
        // index allowed is 2.
        if (*std::max_element(row, row + layout->width) >= layout->colourCount) return {};
        std::memcpy(image.scanLine(y), row, layout->width);
    }
    image.setColorTable(colours);
    return image;
}

QImage ImageInPixelFile(QByteArrayView bytes, QImageCleanupFunction release, void* owner) {
    // Qt holds an RGB32 or ARGB32 pixel as a word in the host's order; the
    // file's words are little-endian. An Indexed8 file's indexes are checked
    // against its table as they are copied.
    if constexpr (QSysInfo::ByteOrder != QSysInfo::LittleEndian) return {};
    const std::optional<Layout> layout = LayoutOf(bytes);
    if (!layout || layout->format == QImage::Format_Indexed8) return {};
    const auto* rows = reinterpret_cast<const uchar*>(bytes.data() + layout->rowsAt);
    // QImage needs each row of a wrapped buffer to start on a 32-bit boundary; rowBytes is a
    // multiple of 4 here, so checking the first row covers the rest.
    if (reinterpret_cast<quintptr>(rows) % alignof(quint32) != 0) return {};
    return QImage(rows, layout->width, layout->height, layout->rowBytes, layout->format, release, owner);
}

}  // namespace qha::runtime::forms
