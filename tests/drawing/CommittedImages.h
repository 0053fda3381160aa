// SPDX-License-Identifier: MIT
// Where the committed images are, and which there are.
#pragma once

#include <QImage>
#include <QString>

namespace qha::tests {

inline const QString kIconDir = QStringLiteral(QHA_ICON_DIR);
inline const QString kPictureDir = QStringLiteral(QHA_PICTURE_DIR);

// Every size the icon is drawn at: the window offers them and the install
// puts them in the hicolor theme, but for 24, which only the Windows program
// file's icon holds.
inline constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// The sizes of qha-balun.ico, the Windows program file's icon, in its order.
inline constexpr int kProgramFileIconSizes[] = {16, 24, 32, 48, 64, 256};

// The device pixel ratios the picture is drawn for.
inline constexpr int kPictureScales[] = {1, 2, 3};

inline QString IconFile(int size) { return kIconDir + QStringLiteral("/qha-balun-%1.png").arg(size); }

inline QString PictureFile(int scale) {
    return kPictureDir + (scale == 1 ? QStringLiteral("/matching-section.png")
                                     : QStringLiteral("/matching-section@%1x.png").arg(scale));
}

// A committed image as ARGB32 (null if it does not load), at `ratio`.
inline QImage LoadCommitted(const QString& path, qreal ratio = 1) {
    QImage image(path);
    if (image.isNull()) return image;
    image = image.convertToFormat(QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    return image;
}

}  // namespace qha::tests
