// SPDX-License-Identifier: MIT
#pragma once

#include <QValidator>

namespace qha::runtime::forms {

// What a single-line box keeps of a text with line breaks, such as a line
// copied from a web page or a file and pasted ("137.5\n"). The box cannot
// show a line break, and one kept unseen makes a number that looks right
// read as no number. Line breaks at the end are dropped; one inside the text
// (LF, CR or CR LF) becomes a space, which the box shows.
QString OneLine(const QString& text);

// Applies OneLine to every change of a line edit's text: typed, pasted,
// dropped or set.
class OneLineValidator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};

}  // namespace qha::runtime::forms
