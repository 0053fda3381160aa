// SPDX-License-Identifier: MIT
// Reads an .ico of 32-bit DIB entries back, on its own terms rather than the
// writer's, checking each field a resource compiler relies on.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <vector>

namespace qha::tests {

struct IcoImage {
    int size = 0;
    QImage colours;  // ARGB32, top row first
    QImage clear;    // Format_Mono: 1 where the AND mask marks the pixel transparent
};

struct IcoContents {
    QString error;  // empty when the file is sound
    std::vector<IcoImage> images;
};

IcoContents ReadIco(const QByteArray& bytes);

}  // namespace qha::tests
