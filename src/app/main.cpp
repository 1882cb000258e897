#include <QApplication>
#include <QLabel>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("fareboard"));
    window.resize(690, 248);
    window.show();
    return app.exec();
}
