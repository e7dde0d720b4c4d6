// The yardstick for the desktop program's start-up: a bare titled Qt main window, built with the
// same flags, shown the same way.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare Qt window"));
    window.showMaximized();
    return QApplication::exec();
}
