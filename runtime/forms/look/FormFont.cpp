// SPDX-License-Identifier: MIT
#include "runtime/forms/look/FormFont.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <QtGlobal>
#include <cmath>

namespace qha::runtime::forms {
namespace {

const QString kFormFace = QStringLiteral("MS Sans Serif");

QString StandIn(Fallback fallback) {
    return fallback == Fallback::Narrow ? QStringLiteral("Liberation Sans Narrow") : QStringLiteral("Liberation Sans");
}

// Asked for by families rather than one name: fontconfig would answer
// "MS Sans Serif" alone with DejaVu Sans, too wide for the help box. The
// form's face is asked for only where it is installed: a first family the
// database lacks sends every font of the window through a fallback search
// of its own (about a twentieth of the start-up) to end on the same face.
// Windows' "MS Sans Serif" is a bitmap face at fixed sizes: the Windows
// program draws with the faces it carries alone (CarriedFaces.h).
QStringList FamiliesOf(Fallback fallback) {
#ifndef Q_OS_WIN
    static const bool formFaceInstalled = QFontDatabase::families().contains(kFormFace, Qt::CaseInsensitive);
    if (formFaceInstalled) return {kFormFace, StandIn(fallback)};
#endif
    return {StandIn(fallback)};
}

}  // namespace

QFont ToQFont(const FormFont& font) {
    QFont qfont;
    qfont.setFamilies(FamiliesOf(font.fallback));
    qfont.setPixelSize(static_cast<int>(std::lround(font.points * 96.0 / 72.0)));
    qfont.setWeight(font.bold ? QFont::Bold : QFont::Normal);
#ifdef Q_OS_WIN
    // Hinted in height alone, with the faces' own advances, as the Linux
    // build's fontconfig asks for (hintslight): Qt's FreeType engine hints
    // fully on Windows, and its rounded-up advances take the one pixel
    // "2.169601" has to spare in Text6.
    qfont.setHintingPreference(QFont::PreferVerticalHinting);
#endif
    return qfont;
}

QFont NarrowOf(const QFont& font) {
    QFont narrow = font;
    narrow.setFamilies(FamiliesOf(Fallback::Narrow));
    return narrow;
}

std::optional<std::string> MissingFormFaces() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // Asked of the font database's families, read already for the window's
    // fonts: a probe font would load a face of its own, and the narrow one
    // at the default size is drawn only once a box shows a unit.
    const QStringList installed = QFontDatabase::families();
    const bool formFaceInstalled = installed.contains(kFormFace, Qt::CaseInsensitive);
    QStringList missing;
    QString shownInstead;
    for (const Fallback fallback : {Fallback::Regular, Fallback::Narrow}) {
        if (formFaceInstalled || installed.contains(StandIn(fallback), Qt::CaseInsensitive)) continue;
        missing << StandIn(fallback);
        if (!shownInstead.isEmpty()) continue;
        shownInstead = QFontInfo(ToQFont({kDefaultFont.points, false, fallback})).family();
        // The font database names no face at all when fontconfig offers none.
        if (shownInstead.isEmpty()) {
            return "no font is installed (package fonts-liberation): every text of the window will show as empty "
                   "boxes";
        }
    }
    if (missing.isEmpty()) return std::nullopt;
    const bool regularMissing = missing.front() == StandIn(Fallback::Regular);
    return (missing.join(QStringLiteral(" and ")) +
            (missing.size() > 1 ? QStringLiteral(" are") : QStringLiteral(" is")) +
            QStringLiteral(" not installed (package fonts-liberation): the window shows its texts in ") + shownInstead +
            QStringLiteral(" instead, so ") +
            (regularMissing ? QStringLiteral("the help text may be cut short and other texts may not fit their boxes")
                            : QStringLiteral("\"meters\" may not fit its box")))
        .toStdString();
#else
    // Windows and macOS have fonts of their own and no fonts-liberation to install.
    return std::nullopt;
#endif
}

}  // namespace qha::runtime::forms
