/*
 * Paints a ticket onto a QImage: background colour, then the picture, then the elements in the
 * order of the description, so later ones cover earlier ones. Each step opens its own QPainter and
 * ends it before the next begins, because an image takes one active painter at a time.
 * PaintCodabar is static and needs only its arguments; Paint hands it the finished barcode text.
 */
#include "companion/TicketPainter.h"

#include <QFont>
#include <QPainter>
#include <QPen>

#include <zint.h>

#include <memory>

namespace fb {

namespace {

// Splits 0xRRGGBB into its bytes: 0x1A2B3C gives red 26, green 43, blue 60.
QColor rgb(uint32_t c)
{
    return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}

Qt::Alignment alignment(TicketAlign a)
{
    switch (a) {
    case TicketAlign::Left:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case TicketAlign::Center:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case TicketAlign::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// Lets unique_ptr release the symbol through zint's own function on every way out of PaintCodabar.
struct SymbolDeleter
{
    void operator()(zint_symbol *s) const { ZBarcode_Delete(s); }
};

} // namespace

// Only a reference is kept, so the caller must hold the plug-in for as long as the painter is
// used.
TicketPainter::TicketPainter(const TicketPlugin &plugin)
    : m_plugin(plugin)
{ }

bool TicketPainter::PaintCodabar(QImage &canvas, const QRect &box, const std::string &data,
                                 QColor color)
{
    std::unique_ptr<zint_symbol, SymbolDeleter> symbol(ZBarcode_Create());
    if (!symbol)
        return false;
    symbol->symbology = BARCODE_CODABAR;
    symbol->show_hrt = 0;
    const auto *bytes = reinterpret_cast<const unsigned char *>(data.data());
    // Results below ZINT_ERROR are warnings and still leave a drawable symbol.
    if (ZBarcode_Encode_and_Buffer_Vector(symbol.get(), bytes, static_cast<int>(data.size()), 0)
            >= ZINT_ERROR
        || !symbol->vector || symbol->width <= 0)
        return false;

    // Whole pixels per module keep every narrow bar as wide as every other one, so a reader
    // (or a test) can tell narrow from wide.
    const float unit = symbol->vector->width / static_cast<float>(symbol->width);
    // The division rounds down: a box 200 pixels wide and a symbol of 90 modules give 2 pixels a
    // module. The bars then take 180 pixels, and left moves them in by 10 to centre them.
    const int module = std::max(1, box.width() / symbol->width);
    const int left = box.left() + std::max(0, (box.width() - module * symbol->width) / 2);
    QPainter p(&canvas);
    p.setClipRect(box);
    for (const zint_vector_rect *r = symbol->vector->rectangles; r; r = r->next) {
        // Dividing by unit turns zint's scaled coordinates back into whole modules. With a unit of
        // 2, an x of 6 is module 3, which lands 6 pixels right of left when a module is 2 pixels.
        const int x = left + static_cast<int>(std::lround(r->x / unit)) * module;
        const int w = static_cast<int>(std::lround(r->width / unit)) * module;
        // The bar takes its top and height from the box, not from zint's rectangle.
        p.fillRect(QRect(x, box.top(), w, box.height()), color);
    }
    return true;
}

void TicketPainter::Paint(QImage &canvas, const TicketValues &values) const
{
    const TicketDescription &d = m_plugin.description;
    const QRect ticket(0, 0, d.info.PrevWidth, d.info.PrevHeight);
    {
        // This painter's scope ends before the loop, where each element opens another on the same
        // canvas.
        QPainter p(&canvas);
        p.fillRect(ticket, rgb(d.background));
        if (!m_plugin.picture.isNull())
            p.drawImage(ticket, m_plugin.picture);
    }
    for (const TicketElement &e : d.elements) {
        const QRect box(e.x, e.y, e.width, e.height);
        switch (e.kind) {
        case TicketElementKind::Text: {
            QPainter p(&canvas);
            p.setRenderHint(QPainter::TextAntialiasing);
            QFont font(QString::fromStdString(e.font));
            // Pixels rather than points, so the text size does not depend on the image's
            // resolution setting.
            font.setPixelSize(e.size);
            font.setWeight(static_cast<QFont::Weight>(e.weight));
            p.setFont(font);
            p.setPen(rgb(e.color));
            p.setClipRect(box);
            p.drawText(box, alignment(e.align),
                       QString::fromStdString(TicketElementText(d, e, values)));
            break;
        }
        case TicketElementKind::Line: {
            QPainter p(&canvas);
            // A flat cap ends the line at its end points; a square one would lengthen it by half
            // its width.
            p.setPen(QPen(rgb(e.color), e.lineWidth, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(e.x, e.y, e.x2, e.y2);
            break;
        }
        case TicketElementKind::Box: {
            QPainter p(&canvas);
            if (e.filled)
                p.fillRect(box, rgb(e.fill));
            // Width 0 means no frame. It must be skipped here, since Qt draws a pen of width 0 as
            // a one-pixel line.
            if (e.lineWidth > 0) {
                // The frame lies inside the box, whatever its width.
                const int w = e.lineWidth;
                p.setPen(QPen(rgb(e.color), w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
                // A pen straddles its path, so the path moves in by half the width: 4 pixels inset
                // it by 2. QRectF keeps the half pixel of odd widths.
                p.drawRect(QRectF(box).adjusted(w / 2.0, w / 2.0, -w / 2.0, -w / 2.0));
            }
            break;
        }
        case TicketElementKind::Barcode: {
            // A date or a fixed date may hold characters the barcode cannot carry: then it
            // is left out rather than drawn wrong.
            const std::string body = TicketElementText(d, e, values);
            // The start and stop characters are added only after the check, which covers just the
            // data between them: 'A', "123" and 'B' become "A123B".
            if (IsCodabarData(body) && !body.empty())
                PaintCodabar(canvas, box, e.start + body + e.stop, rgb(e.color));
            break;
        }
        }
    }
}

} // namespace fb
