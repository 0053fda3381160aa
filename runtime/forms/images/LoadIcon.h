// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QString>

namespace qha::runtime::forms {

// The form's icon from a folder holding it drawn at each size, one image a
// file: the title bar, the task bar and the window list each take the size
// they need. An empty icon if the folder holds no image.
QIcon LoadIcon(const QString& folder);

}  // namespace qha::runtime::forms
