#pragma once

#include "platform/DirectStrip.h"

#include <QObject>
#include <QPointer>
#include <QWindow>

#include <cstdint>

struct xcb_connection_t;

namespace fb {

// The direct strip on X11: the picture as a pixmap of the server, copied into the top-level
// window at the widget's place. Only a window whose pixels are the picture's bytes as they are
// (24-bit true colour in 32-bit pixels) takes it.
class XcbDirectStrip : public QObject, public DirectStrip
{
public:
    XcbDirectStrip(QWidget &widget, xcb_connection_t *connection);
    ~XcbDirectStrip() override;

    bool Show(const QImage &picture, const QRect &source, const QPoint &target,
              const QRegion &ground, const QColor &colour) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool takesPicture(uint32_t window);
    void upload(const QImage &picture, uint32_t window);
    void setClip(const QRegion &visible);
    void setForeground(const QColor &colour);
    void release();

    QWidget &m_widget;
    xcb_connection_t *m_connection;
    QPointer<QWindow> m_watched;
    uint32_t m_checkedWindow = 0;
    bool m_windowTakes = false;
    uint32_t m_gc = 0; // clipped to the widget
    uint32_t m_uploadGc = 0; // unclipped, for the pixmap
    uint32_t m_pixmap = 0;
    qint64 m_pictureKey = 0;
    QRegion m_clip;
    bool m_clipSet = false;
    uint32_t m_foreground = 0;
    bool m_foregroundSet = false;
};

} // namespace fb
