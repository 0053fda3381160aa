// SPDX-License-Identifier: MIT
#include "runtime/forms/UserLocale.h"

namespace qha::runtime::forms {

DecimalMark DecimalMarkOf(const QLocale& locale) {
    return locale.decimalPoint() == QStringLiteral(",") ? DecimalMark::PointOrComma : DecimalMark::Point;
}

DecimalMark UserDecimalMark() { return DecimalMarkOf(QLocale::system()); }

}  // namespace qha::runtime::forms
