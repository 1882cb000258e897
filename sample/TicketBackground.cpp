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
    // The size of the ticket in barcode.4SP, which stretches the picture to its ticket.
    const int width = 216;
    const int height = 90;
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(0xEE, 0xF7, 0xE8));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xC6, 0xE2, 0xBE), 1.0));
    for (int row = -1; row <= height / 10 + 1; ++row) {
        QPainterPath path;
        for (int x = 0; x <= width; x += 2) {
            const double y = row * 10 + 4 * std::sin(x / 12.0 + row * 0.7);
            if (x == 0)
                path.moveTo(x, y);
            else
                path.lineTo(x, y);
        }
        p.drawPath(path);
    }
    p.setPen(QPen(QColor(0x1C, 0x4E, 0x2C), 3));
    p.drawRect(QRectF(1.5, 1.5, width - 3, height - 3));
    p.end();
    return image.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
