// SPDX-License-Identifier: MIT
#include "runtime/forms/controls/CutToFit.h"

#include <QStringView>
#include <algorithm>

namespace qha::runtime::forms {
namespace {

// How many characters of `text`, at least `least` and at most `most`, fit
// before the ellipsis and `after`; least - 1 when not even `least` do. A
// longer start is never narrower, so halving finds it: a pasted blob of
// thousands of characters takes a dozen measurements, not thousands.
qsizetype MostThatFit(const QString& text, const QString& after, qsizetype least, qsizetype most,
                      const std::function<bool(const QString&)>& fits) {
    qsizetype fitting = least - 1;
    qsizetype tooMany = most + 1;
    while (tooMany - fitting > 1) {
        const qsizetype middle = fitting + (tooMany - fitting) / 2;
        if (fits(text.left(middle) + kEllipsis + after)) {
            fitting = middle;
        } else {
            tooMany = middle;
        }
    }
    // Never half a character that takes two UTF-16 units.
    if (fitting > 0 && text.at(fitting - 1).isHighSurrogate()) --fitting;
    return fitting;
}

bool AllDigits(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The exponent of a number in the run-time's exponent form, -?[0-9]*.?[0-9]+
// then E, a sign and digits: "E+32" of "1.6236E+32". Empty for any other
// text. Read by hand: a regular expression is compiled on its first use,
// which every start makes.
QStringView ExponentOf(QStringView text) {
    const qsizetype e = text.lastIndexOf(u'E');
    if (e < 0) return {};
    const QStringView exponent = text.sliced(e);
    if (exponent.size() < 3 || (exponent[1] != u'+' && exponent[1] != u'-') || !AllDigits(exponent.sliced(2)))
        return {};
    QStringView mantissa = text.first(e);
    if (mantissa.startsWith(u'-')) mantissa = mantissa.sliced(1);
    const qsizetype point = mantissa.indexOf(u'.');
    const QStringView whole = point < 0 ? QStringView() : mantissa.first(point);
    const QStringView fraction = point < 0 ? mantissa : mantissa.sliced(point + 1);
    if (fraction.isEmpty() || !AllDigits(whole) || !AllDigits(fraction)) return {};
    return exponent;
}

}  // namespace

bool LostItsExponent(const QString& text, const QString& shown) {
    const QStringView exponent = ExponentOf(text);
    return !exponent.isEmpty() && !shown.endsWith(exponent);
}

QString CutToFit(const QString& text, const std::function<bool(const QString&)>& fits) {
    if (fits(text)) return text;

    if (const QString exponent = ExponentOf(text).toString(); !exponent.isEmpty()) {
        const qsizetype kept = MostThatFit(text, exponent, 0, text.size() - exponent.size() - 1, fits);
        if (kept >= 0) return text.left(kept) + kEllipsis + exponent;
    }
    const qsizetype kept = MostThatFit(text, {}, 1, text.size() - 1, fits);
    return text.left(std::max<qsizetype>(kept, 0)) + kEllipsis;
}

}  // namespace qha::runtime::forms
