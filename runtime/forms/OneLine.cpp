// SPDX-License-Identifier: MIT
#include "OneLine.h"

#include <QRegularExpression>
#include <algorithm>

namespace qha::runtime::forms {
namespace {

// Makes one line out of text with line breaks: trailing breaks go, each other one becomes a space,
// CR LF counting as one. The validator rewrites its input this way instead of rejecting it.
QString BreaksAsSpaces(const QString& text) {
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    return QString(text).replace(lineBreak, QStringLiteral(" "));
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
    // The part before the cursor is converted alone, keeping its last break: in "a\r\nb" position
    // 3 becomes 2. The bound catches a cursor among dropped trailing breaks.
    position = std::min(int(BreaksAsSpaces(input.left(position)).size()), int(kept.size()));
    input = kept;
    return Acceptable;
}

}  // namespace qha::runtime::forms
