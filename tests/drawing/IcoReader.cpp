// SPDX-License-Identifier: MIT
#include "tests/drawing/IcoReader.h"

#include <QtEndian>

namespace qha::tests {
namespace {

// Decodes an icon's directory, then each entry's pixels and mask, stopping at the first failed
// check with a reason and no images. Bytes reads little-endian numbers without checking bounds, so
// ReadIco must pass each region through has() before reading it. A directory of zero entries gives
// neither error nor images.
class Bytes {
public:
    explicit Bytes(const QByteArray& bytes) : bytes_(bytes) {}
    bool has(qint64 at, qint64 count) const { return at >= 0 && count >= 0 && at + count <= bytes_.size(); }
    quint8 u8(qint64 at) const { return quint8(bytes_[at]); }
    quint16 u16(qint64 at) const { return qFromLittleEndian<quint16>(bytes_.constData() + at); }
    quint32 u32(qint64 at) const { return qFromLittleEndian<quint32>(bytes_.constData() + at); }

private:
    const QByteArray& bytes_;
};

IcoContents failed(const QString& why) { return {why, {}}; }

}  // namespace

IcoContents ReadIco(const QByteArray& file) {
    const Bytes bytes(file);
    if (!bytes.has(0, 6)) return failed("shorter than ICONDIR");
    if (bytes.u16(0) != 0 || bytes.u16(2) != 1) return failed("ICONDIR is not an icon's");
    const int count = bytes.u16(4);
    if (!bytes.has(6, 16 * qint64(count))) return failed("entries run past the end");

    IcoContents contents;
    for (int i = 0; i < count; ++i) {
        const qint64 entry = 6 + 16 * qint64(i);
        const QString where = QStringLiteral("entry %1: ").arg(i);
        const int size = bytes.u8(entry) == 0 ? 256 : bytes.u8(entry);
        const int height = bytes.u8(entry + 1) == 0 ? 256 : bytes.u8(entry + 1);
        const quint32 length = bytes.u32(entry + 8);
        const quint32 offset = bytes.u32(entry + 12);
        if (height != size) return failed(where + "not square");
        if (bytes.u16(entry + 4) != 1 || bytes.u16(entry + 6) != 32) return failed(where + "planes or bit count");
        // The image may not overlap the directory. With the exact length required below, this
        // keeps every later header, pixel and mask read inside the file.
        if (offset < 6 + 16 * quint32(count) || !bytes.has(offset, length))
            return failed(where + "image outside the file");
        // Mask rows are padded to whole 32-bit words: 33 px take 8 bytes, 16 px take 4. A 16 px
        // image is thus 40 + 1024 + 64 = 1128 bytes.
        const qint64 maskRow = (size + 31) / 32 * 4;
        if (length != 40 + qint64(size) * size * 4 + maskRow * size)
            return failed(where + "size in the directory does not fit the image");
        // The header's height counts the colour rows and the mask rows together, hence twice the
        // size.
        if (bytes.u32(offset) != 40 || bytes.u32(offset + 4) != quint32(size) ||
            bytes.u32(offset + 8) != quint32(2 * size) || bytes.u16(offset + 12) != 1 || bytes.u16(offset + 14) != 32 ||
            bytes.u32(offset + 16) != 0)
            return failed(where + "BITMAPINFOHEADER");

        IcoImage image{size, QImage(size, size, QImage::Format_ARGB32), QImage(size, size, QImage::Format_Mono)};
        image.clear.fill(0);
        const qint64 colours = offset + 40;
        const qint64 mask = colours + qint64(size) * size * 4;
        for (int row = 0; row < size; ++row) {
            const int y = size - 1 - row;  // bottom row first
            for (int x = 0; x < size; ++x) {
                const qint64 at = colours + (qint64(row) * size + x) * 4;
                // Stored as blue, green, red, alpha.
                image.colours.setPixel(x, y, qRgba(bytes.u8(at + 2), bytes.u8(at + 1), bytes.u8(at), bytes.u8(at + 3)));
                // The leftmost pixel is the highest bit: x = 9 reads byte 1, shifted right by 6.
                image.clear.setPixel(x, y, (bytes.u8(mask + row * maskRow + x / 8) >> (7 - x % 8)) & 1);
            }
        }
        contents.images.push_back(image);
    }
    return contents;
}

}  // namespace qha::tests
