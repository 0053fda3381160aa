// SPDX-License-Identifier: MIT
// A Qt generic plugin the startup check loads into the real program through
// QT_QPA_GENERIC_PLUGINS, since the program has no command line to ask it
// anything. Once the event loop runs (the form is loaded and shown by then)
// it prints what the program told Qt about itself and what windows it shows.
#include <QCoreApplication>
#include <QGenericPlugin>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <cstdio>

namespace {

void PrintLine(const char* key, const QString& value) { std::printf("%s=%s\n", key, value.toUtf8().constData()); }

void Report() {
    PrintLine("applicationName", QCoreApplication::applicationName());
    PrintLine("applicationVersion", QCoreApplication::applicationVersion());
    PrintLine("desktopFileName", QGuiApplication::desktopFileName());
    for (const QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible()) PrintLine("visibleWindow", window->title());
    }
    std::printf("probe=done\n");
    std::fflush(stdout);
}

class StartupProbe : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "StartupProbe.json")

public:
    QObject* create(const QString&, const QString&) override {
        auto* probe = new QObject;
        QTimer::singleShot(0, probe, &Report);
        return probe;
    }
};

}  // namespace

#include "StartupProbe.moc"
