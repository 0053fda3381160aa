// SPDX-License-Identifier: MIT
#include "FontSpec.h"

#include <QStringList>
#include <cmath>

namespace qha::runtime::forms {

QFont ToQFont(const FontSpec& spec) {
    QFont font;
    // Asked for by families rather than one name: fontconfig would answer
    // "MS Sans Serif" alone with DejaVu Sans, too wide for the help box.
    font.setFamilies({QStringLiteral("MS Sans Serif"), spec.fallback == Fallback::Narrow
                                                           ? QStringLiteral("Liberation Sans Narrow")
                                                           : QStringLiteral("Liberation Sans")});
    font.setPixelSize(static_cast<int>(std::lround(spec.points * 96.0 / 72.0)));
    font.setWeight(spec.bold ? QFont::Bold : QFont::Normal);
    return font;
}

}  // namespace qha::runtime::forms
