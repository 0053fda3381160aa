// SPDX-License-Identifier: MIT
// The yardstick for start-up time and memory: a bare Qt Widgets window of the
// calculator's size with twelve plain widgets of the same kinds, and nothing
// else (no fonts, colours, drawing or icon of ours).
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(470, 353);

    auto place = [&](QWidget* widget, int x, int y, int width, int height) {
        widget->setParent(&window);
        widget->setGeometry(x, y, width, height);
    };
    place(new QPlainTextEdit, 8, 8, 449, 129);
    for (int row = 0; row < 7; ++row) place(new QLineEdit, 8 + 60 * row, 300, 50, 19);
    place(new QPushButton("A"), 304, 240, 73, 25);
    place(new QPushButton("B"), 392, 240, 73, 25);
    place(new QListWidget, 160, 232, 129, 52);
    place(new QWidget, 8, 144, 313, 81);

    window.show();
    return application.exec();
}
