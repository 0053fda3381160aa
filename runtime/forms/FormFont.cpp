// SPDX-License-Identifier: MIT
#include "FormFont.h"

#include <QStringList>
#include <cmath>

namespace qha::runtime::forms {

QFont ToQFont(const FormFont& font) {
    QFont qfont;
    // Asked for by families rather than one name: fontconfig would answer
    // "MS Sans Serif" alone with DejaVu Sans, too wide for the help box.
    qfont.setFamilies({QStringLiteral("MS Sans Serif"), font.fallback == Fallback::Narrow
                                                           ? QStringLiteral("Liberation Sans Narrow")
                                                           : QStringLiteral("Liberation Sans")});
    qfont.setPixelSize(static_cast<int>(std::lround(font.points * 96.0 / 72.0)));
    qfont.setWeight(font.bold ? QFont::Bold : QFont::Normal);
    return qfont;
}

}  // namespace qha::runtime::forms
