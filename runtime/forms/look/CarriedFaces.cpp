// SPDX-License-Identifier: MIT
#include "runtime/forms/look/CarriedFaces.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <QByteArray>
#include <QFontDatabase>
#include <QString>
#endif

namespace qha::runtime::forms {

// Puts Qt's windows platform on FreeType and loads the carried fonts, in two steps around the
// making of the application: Qt reads the variable while it is constructed, and the font database
// needs it to exist. An empty value becomes "windows:fontengine=freetype", and "xcb" comes back
// untouched.
std::string WithFreeTypeFontEngine(const std::string& asked) {
    const std::string engine = "fontengine=freetype";
    if (asked.empty() || asked == "windows") return "windows:" + engine;
    if (asked.rfind("windows:", 0) != 0) return asked;
    if (asked.find("fontengine=") != std::string::npos) return asked;
    return asked + "," + engine;
}

void PrepareCarriedFaces() {
#ifdef Q_OS_WIN
    const QByteArray asked = qgetenv("QT_QPA_PLATFORM");
    qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(WithFreeTypeFontEngine(asked.toStdString())));
#endif
}

bool RegisterCarriedFaces() {
#ifdef Q_OS_WIN
    bool all = true;
    for (const char* file : {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf",
                             "LiberationSansNarrow-Regular.ttf", "LiberationSansNarrow-Bold.ttf"}) {
        // The call stands left of && so that one failure does not keep the remaining faces from
        // being registered.
        all = QFontDatabase::addApplicationFont(QStringLiteral(":/faces/") + QString::fromLatin1(file)) >= 0 && all;
    }
    return all;
#else
    return true;
#endif
}

}  // namespace qha::runtime::forms
