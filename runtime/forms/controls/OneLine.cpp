// SPDX-License-Identifier: MIT
#include "runtime/forms/controls/OneLine.h"

#include <algorithm>

namespace qha::runtime::forms {
namespace {

// By hand, not by a regular expression: a pasted blob may hold half of a
// character beyond the basic plane, and a regular expression matches
// nothing at all in such a text.
QString BreaksAsSpaces(const QString& text) {
    QString spaced;
    spaced.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) continue;
        spaced += c == QLatin1Char('\r') || c == QLatin1Char('\n') ? QChar(QLatin1Char(' ')) : c;
    }
    return spaced;
}

}  // namespace

QString OneLine(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && (text.at(end - 1) == QLatin1Char('\n') || text.at(end - 1) == QLatin1Char('\r'))) --end;
    return BreaksAsSpaces(text.left(end));
}

QValidator::State OneLineValidator::validate(QString& input, int& position) const {
    if (!input.contains(QLatin1Char('\n')) && !input.contains(QLatin1Char('\r'))) return Acceptable;
    const QString kept = OneLine(input);
    position = std::min(int(BreaksAsSpaces(input.left(position)).size()), int(kept.size()));
    input = kept;
    return Acceptable;
}

}  // namespace qha::runtime::forms
