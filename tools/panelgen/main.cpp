// panelgen: draws the built-in panel picture of the fare board (691 x 249) into a PNG.
#include "board/BoardFace.h"

#include <QApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: panelgen OUT.png\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!fb::BoardFace::AtScale(1).save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "panelgen: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
