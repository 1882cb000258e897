#pragma once

#include "base/ColorRef.h"
#include "controls/BoardLook.h"
#include "controls/DegitFace.h"
#include "controls/DegitGlyphs.h"
#include "controls/DegitLook.h"
#include "controls/DegitValue.h"

#include <QImage>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace fb {

// A segment display of Keta digits: unlit "8"s in a dim colour with the value's characters
// lit over them from the right.
class M_Degit : public QWidget
{
    Q_OBJECT
public:
    explicit M_Degit(QWidget *parent = nullptr);

    ColorRef BaseForeColor() const;
    void SetBaseForeColor(ColorRef c);
    ColorRef DegitForeColor() const;
    void SetDegitForeColor(ColorRef c);
    int16_t FillZero() const;
    void SetFillZero(int16_t v);
    int16_t ZeroMode() const;
    void SetZeroMode(int16_t v);
    int16_t Shift() const;
    void SetShift(int16_t v);
    int16_t Keta() const;
    void SetKeta(int16_t v);
    int16_t DegitSize() const;
    void SetDegitSize(int16_t v);
    int16_t DegitStyle() const;
    void SetDegitStyle(int16_t v);
    DegitValue Value() const;
    void SetValue(const DegitValue &v);
    bool UserSet() const;
    void SetUserSet(bool v);
    ColorRef BackColor() const;
    void SetBackColor(ColorRef c);
    // BackColor, BaseForeColor and DegitForeColor, in this order, as the options apply them.
    void SetColors(ColorRef back, ColorRef unlit, ColorRef lit);

    // The look of the segments: the design's, or lit on black with a glow; the colours of the
    // options stay, the lit one lights the segments in both.
    BoardLook Look() const { return m_boardLook; }
    void SetLook(BoardLook look);

    int32_t ShowSetDlg();
    void ResetDegit(bool nMode);

    // Tests replace the settings dialog; by default it is Call_dlg100.
    using SettingsDialog = std::function<int32_t(QWidget *owner, int16_t keta, int16_t *zeroMode,
                                                 int16_t *shift, int16_t *fillZero)>;
    void SetSettingsDialog(SettingsDialog dialog);

    // The characters the last drawing lit, spaces included.
    std::string shownText() const;

    QSize sizeHint() const override;

signals:
    void DblClick();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void DrawDegit();
    void resizeToKeta();
    void dropImages();
    const DegitFace &face();
    const QImage &unlitImage(qreal ratio);
    const QImage &picture(qreal ratio);
    QImage ledPicture(qreal ratio);
    // Draws the lit text as it stands, in the lit colour.
    void drawLit(QPainter &painter, qreal ratio);

    ColorRef m_baseForeColor = 9868950;
    ColorRef m_degitForeColor = 7525112;
    int16_t m_fillZero = 0;
    int16_t m_zeroMode = 0;
    int16_t m_shift = 0;
    int16_t m_keta = 4;
    int16_t m_degitSize = 0;
    int16_t m_degitStyle = 0;
    DegitValue m_value = int16_t(0);
    bool m_userSet = true;
    ColorRef m_backColor = 8421504;
    DegitLook m_look;
    BoardLook m_boardLook = BoardLook::Lcd;
    SettingsDialog m_dialog;

    // Nothing but the background shows until the first drawing.
    bool m_drawn = false;
    std::string m_shown;
    std::optional<DegitFace> m_face;
    DegitGlyphs m_glyphs;
    QImage m_unlit;
    QImage m_picture;
};

} // namespace fb
