// Draws the printed background of the sample barcode ticket: a pale tint with wave lines.
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <iostream>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::cerr << "usage: ticket_background OUT.png\n";
        return 2;
    }
    QImage image(180, 260, QImage::Format_RGB32);
    image.fill(QColor(0xEE, 0xF7, 0xE8));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xC6, 0xE2, 0xBE), 1.0));
    for (int row = -2; row < 30; ++row) {
        QPainterPath path;
        for (int x = 0; x <= 180; x += 2) {
            const double y = row * 10 + 4 * std::sin(x / 12.0 + row * 0.7);
            if (x == 0)
                path.moveTo(x, y);
            else
                path.lineTo(x, y);
        }
        p.drawPath(path);
    }
    p.setPen(QPen(QColor(0x1C, 0x4E, 0x2C), 3));
    p.drawRect(QRectF(1.5, 1.5, 177, 257));
    p.end();
    return image.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
