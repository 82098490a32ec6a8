// The workbench's entry point: the window runs the start-up, the event loop runs until the
// window is closed or Exit is chosen, and the window takes the host and then the World with
// it.
#include <QApplication>
#include <QIcon>

#include "gui/main_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("wayscout"));
    QGuiApplication::setDesktopFileName(QStringLiteral("wayscout"));
    wayscout::MainWindow window;
    window.showAtStartUp();
    return QApplication::exec();
}
