// icongen: the program's icon from a picture of the board that fbtool render draws: its left
// end (the stop-name display and the first fares) on a square with rounded corners.
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <iostream>

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::cerr << "usage: icongen BOARD.png SIZE OUT.png\n";
        return 2;
    }
    const QImage board(QString::fromLocal8Bit(argv[1]));
    const int size = std::atoi(argv[2]);
    if (board.isNull() || size < 16 || size > 1024) {
        std::cerr << "icongen: cannot read " << argv[1] << " or bad size\n";
        return 1;
    }
    // A square as high as the board, from its left edge.
    const QImage square = board.copy(0, 0, board.height(), board.height());
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(0, 0, size, size), size / 8.0, size / 8.0);
    p.setClipPath(rounded);
    p.drawImage(QRect(0, 0, size, size), square);
    p.end();
    if (!icon.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::cerr << "icongen: cannot write " << argv[3] << "\n";
        return 1;
    }
    return 0;
}
