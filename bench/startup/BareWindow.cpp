// The reference of the start-up benchmark: a bare Qt Widgets program that shows one window the
// size of the board.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare-window"));
    window.resize(690, 248);
    window.show();
    return app.exec();
}
