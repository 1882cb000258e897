/*
 * Holds the settings of a digit display and paints it from cached images. DrawDegit turns the
 * value into characters and, when they changed or the picture was dropped, schedules a repaint;
 * paintEvent then has picture() build what is missing. The caches are layered: the face and glyphs
 * hang on style and size class, the unlit image also on digit count and two colours, the picture
 * on everything. A setter therefore drops what depends on it before it calls DrawDegit. The
 * setters for zero fill, zero mode and shift only store, and act at the next drawing.
 */
#include "M_Degit.h"

#include "companion/Call_dlg100.h"
#include "controls/DegitFace.h"
#include "controls/DegitText.h"
#include "controls/LedGlow.h"
#include "platform/QtColor.h"

#include <QPainter>

#include <algorithm>

namespace fb {

M_Degit::M_Degit(QWidget *parent)
    : QWidget(parent)
    , m_look(degitLookFor(reportedOsVersion()))
    , m_dialog(Call_dlg100)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The picture covers the whole control.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resizeToKeta();
}

ColorRef M_Degit::BaseForeColor() const
{
    return m_baseForeColor;
}

void M_Degit::SetBaseForeColor(ColorRef c)
{
    if (c != m_baseForeColor) {
        m_baseForeColor = c;
        dropImages();
    }
    DrawDegit();
}

ColorRef M_Degit::DegitForeColor() const
{
    return m_degitForeColor;
}

void M_Degit::SetDegitForeColor(ColorRef c)
{
    if (c != m_degitForeColor) {
        m_degitForeColor = c;
        // The unlit image does not use this colour and stays; the empty picture is what gets
        // DrawDegit past its early return.
        m_picture = QImage();
    }
    DrawDegit();
}

int16_t M_Degit::FillZero() const
{
    return m_fillZero;
}

void M_Degit::SetFillZero(int16_t v)
{
    // Held against the current digit count, so Keta must be set first: with 4 digits, 6 is stored
    // as 4. A negative width is kept and fills nothing.
    m_fillZero = std::min(v, m_keta);
}

int16_t M_Degit::ZeroMode() const
{
    return m_zeroMode;
}

void M_Degit::SetZeroMode(int16_t v)
{
    // Only the upper end is limited; a negative mode matches no case in degitShownText and leaves
    // the value as it is.
    m_zeroMode = v < 4 ? v : int16_t(0);
}

int16_t M_Degit::Shift() const
{
    return m_shift;
}

void M_Degit::SetShift(int16_t v)
{
    // SetKeta keeps the digit count at 1 or more, so the upper bound is never negative. With 4
    // digits a shift of 7 becomes 3, which leaves one position for the value.
    m_shift = std::clamp<int16_t>(v, 0, int16_t(m_keta - 1));
}

int16_t M_Degit::Keta() const
{
    return m_keta;
}

void M_Degit::SetKeta(int16_t v)
{
    // Out of range means the default of 4, not the nearest bound: 16 gives 4, not 15.
    const int16_t keta = v <= 0 || v >= 16 ? int16_t(4) : v;
    if (keta != m_keta) {
        m_keta = keta;
        dropImages();
    }
    resizeToKeta();
    DrawDegit();
}

int16_t M_Degit::DegitSize() const
{
    return m_degitSize;
}

void M_Degit::SetDegitSize(int16_t v)
{
    const int16_t size = v == 1 || v == 2 || v == 3 ? v : int16_t(0);
    if (size != m_degitSize) {
        m_degitSize = size;
        // The face is measured for one size class and the glyphs are drawn from it, so both go
        // together; face() builds the next one on demand.
        m_face.reset();
        m_glyphs.clear();
        dropImages();
    }
    resizeToKeta();
    DrawDegit();
}

int16_t M_Degit::DegitStyle() const
{
    return m_degitStyle;
}

void M_Degit::SetDegitStyle(int16_t v)
{
    if (v != m_degitStyle) {
        m_degitStyle = v;
        m_face.reset();
        m_glyphs.clear();
        dropImages();
    }
    DrawDegit();
}

DegitValue M_Degit::Value() const
{
    return m_value;
}

void M_Degit::SetValue(const DegitValue &v)
{
    m_value = v;
    DrawDegit();
}

bool M_Degit::UserSet() const
{
    return m_userSet;
}

void M_Degit::SetUserSet(bool v)
{
    m_userSet = v;
}

ColorRef M_Degit::BackColor() const
{
    return m_backColor;
}

void M_Degit::SetBackColor(ColorRef c)
{
    if (c != m_backColor) {
        m_backColor = c;
        dropImages();
    }
    DrawDegit();
}

int32_t M_Degit::ShowSetDlg()
{
    // The dialog works on copies, so the display keeps its rules while it is open. With no dialog
    // set, the same values are written back and the result is 0.
    int16_t zeroMode = m_zeroMode;
    int16_t shift = m_shift;
    int16_t fillZero = m_fillZero;
    const int32_t result = m_dialog ? m_dialog(this, m_keta, &zeroMode, &shift, &fillZero) : 0;
    m_zeroMode = zeroMode;
    m_shift = shift;
    m_fillZero = fillZero;
    DrawDegit();
    return result;
}

void M_Degit::ResetDegit(bool nMode)
{
    const int16_t shift = m_shift;
    const int16_t zeroMode = m_zeroMode;
    const int16_t fillZero = m_fillZero;
    // The rules are neutral while the test text goes in; a shift of 1 would turn "8888" into "888
    // ".
    SetShift(0);
    SetZeroMode(0);
    SetFillZero(0);
    SetValue(nMode ? std::string(size_t(std::max<int16_t>(m_keta, 0)), '8') : std::string());
    // These setters do not redraw, so the restored rules leave the eights or the blank display
    // standing until the next drawing.
    SetShift(shift);
    SetZeroMode(zeroMode);
    SetFillZero(fillZero);
}

void M_Degit::SetSettingsDialog(SettingsDialog dialog)
{
    m_dialog = std::move(dialog);
}

std::string M_Degit::shownText() const
{
    return m_shown;
}

QSize M_Degit::sizeHint() const
{
    // Logical pixels: 4 digits of size class 0 make 4 * 13 = 52 by 20.
    return QSize(m_keta * DegitFace::cellWidth(m_degitSize), DegitFace::cellHeight(m_degitSize));
}

void M_Degit::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The device scale, not the widget's: render() into a larger image asks for more pixels
    // too. The picture is drawn at that scale so the segments stay sharp.
    qreal ratio = painter.deviceTransform().m11();
    // Under rotation, shear or mirroring m11 is no usable scale, so the widget's own ratio serves
    // instead.
    if (ratio <= 0 || painter.deviceTransform().m12() != 0)
        ratio = devicePixelRatioF();
    painter.drawImage(QPoint(0, 0), picture(ratio));
}

void M_Degit::mouseDoubleClickEvent(QMouseEvent *)
{
    emit DblClick();
}

void M_Degit::DrawDegit()
{
    const std::string shown
        = degitShownText(m_value, DegitTextRules {m_zeroMode, m_fillZero, m_shift, m_keta});
    // Setting the same value again costs no repaint. The null check lets a setter through that
    // dropped the picture while the text stayed the same.
    if (m_drawn && shown == m_shown && !m_picture.isNull())
        return;
    m_drawn = true;
    m_shown = shown;
    m_picture = QImage();
    update();
}

void M_Degit::resizeToKeta()
{
    resize(sizeHint());
    updateGeometry();
}

void M_Degit::dropImages()
{
    m_unlit = QImage();
    m_picture = QImage();
}

const DegitFace &M_Degit::face()
{
    if (!m_face)
        m_face.emplace(m_degitStyle, m_degitSize, m_look);
    return *m_face;
}

const QImage &M_Degit::unlitImage(qreal ratio)
{
    if (!m_unlit.isNull() && m_unlit.devicePixelRatio() == ratio)
        return m_unlit;
    const QSize size = sizeHint();
    m_unlit = QImage(size * ratio, QImage::Format_RGB32);
    m_unlit.setDevicePixelRatio(ratio);
    m_unlit.fill(toQColor(m_backColor));
    QPainter painter(&m_unlit);
    const DegitFace &face = this->face();
    painter.setFont(face.font());
    painter.setPen(toQColor(m_baseForeColor));
    painter.drawText(QPoint(0, face.baseline()), QString(m_keta, QLatin1Char('8')));
    return m_unlit;
}

const QImage &M_Degit::picture(qreal ratio)
{
    if (!m_picture.isNull() && m_picture.devicePixelRatio() == ratio)
        return m_picture;
    if (!m_drawn) {
        m_picture = QImage(sizeHint() * ratio, QImage::Format_RGB32);
        m_picture.setDevicePixelRatio(ratio);
        m_picture.fill(m_boardLook == BoardLook::Led ? QColor(LedGlow::Black)
                                                     : toQColor(m_backColor));
        return m_picture;
    }
    if (m_boardLook == BoardLook::Led) {
        m_picture = ledPicture(ratio);
        return m_picture;
    }
    // Lit characters go onto a copy, so the unlit image can be reused for the next value.
    m_picture = unlitImage(ratio).copy();
    QPainter painter(&m_picture);
    drawLit(painter, ratio);
    return m_picture;
}

void M_Degit::drawLit(QPainter &painter, qreal ratio)
{
    const DegitFace &face = this->face();
    const QString drawn = DegitFace::drawnText(QString::fromStdString(m_shown));
    const QColor lit = toQColor(m_degitForeColor);
    const int width = sizeHint().width();
    // The glyph cache refuses a text with other characters, such as letters; that text is laid out
    // by the font instead, ending at the same right edge.
    if (!m_glyphs.draw(painter, face, lit, ratio, drawn, width)) {
        painter.setFont(face.font());
        painter.setPen(lit);
        painter.drawText(QPoint(width - face.textWidth(drawn), face.baseline()), drawn);
    }
}

QImage M_Degit::ledPicture(qreal ratio)
{
    // Black, the unlit segments faintly, the lit ones glowing over them.
    const QSize size = sizeHint() * ratio;
    QImage picture(size, QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(LedGlow::Black);
    const DegitFace &face = this->face();
    {
        // The block ends this painter before Compose opens its own on the same image.
        QPainter painter(&picture);
        painter.setFont(face.font());
        painter.setPen(LedGlow::Unlit(toQColor(m_degitForeColor)));
        painter.drawText(QPoint(0, face.baseline()), QString(m_keta, QLatin1Char('8')));
    }
    QImage lit(size, QImage::Format_ARGB32_Premultiplied);
    lit.setDevicePixelRatio(ratio);
    // The ground must be transparent, since Compose blurs the whole image and only the lit shapes
    // may glow.
    lit.fill(Qt::transparent);
    {
        QPainter painter(&lit);
        drawLit(painter, ratio);
    }
    LedGlow::Compose(picture, lit);
    return picture;
}

void M_Degit::SetLook(BoardLook look)
{
    if (look == m_boardLook)
        return;
    m_boardLook = look;
    dropImages();
    // The characters are unchanged, so a repaint is enough and DrawDegit is not needed.
    update();
}

void M_Degit::SetColors(ColorRef back, ColorRef unlit, ColorRef lit)
{
    SetBackColor(back);
    SetBaseForeColor(unlit);
    SetDegitForeColor(lit);
}

} // namespace fb
