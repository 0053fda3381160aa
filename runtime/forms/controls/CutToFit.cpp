// SPDX-License-Identifier: MIT
#include "runtime/forms/controls/CutToFit.h"

#include <QRegularExpression>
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

const QRegularExpression& ExponentForm() {
    static const QRegularExpression exponentForm(QStringLiteral("^-?[0-9]*\\.?[0-9]+(E[+-][0-9]+)$"));
    return exponentForm;
}

}  // namespace

bool LostItsExponent(const QString& text, const QString& shown) {
    const QRegularExpressionMatch number = ExponentForm().match(text);
    return number.hasMatch() && !shown.endsWith(number.captured(1));
}

QString CutToFit(const QString& text, const std::function<bool(const QString&)>& fits) {
    if (fits(text)) return text;

    if (const QRegularExpressionMatch number = ExponentForm().match(text); number.hasMatch()) {
        const QString exponent = number.captured(1);
        const qsizetype kept = MostThatFit(text, exponent, 0, text.size() - exponent.size() - 1, fits);
        if (kept >= 0) return text.left(kept) + kEllipsis + exponent;
    }
    const qsizetype kept = MostThatFit(text, {}, 1, text.size() - 1, fits);
    return text.left(std::max<qsizetype>(kept, 0)) + kEllipsis;
}

}  // namespace qha::runtime::forms
