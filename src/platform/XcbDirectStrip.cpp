/*
 * Draws a picture straight into the X11 window that holds a widget, past Qt's backing store. Show
 * first refuses windows and pictures it can't handle, before anything is drawn. takesPicture then
 * asks the server about a new window once and makes two graphics contexts, upload keeps the
 * picture in a server pixmap, and the ground fill and the copy go out under the widget's clip.
 * Contexts, pixmap and the remembered clip and colour belong together, so release drops them all
 * at once.
 */
#include "XcbDirectStrip.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace fb {

namespace {

// xcb allocates replies with malloc and leaves them to the caller, so they go back through free
// rather than delete.
struct FreeReply
{
    void operator()(void *reply) const { std::free(reply); }
};
template<typename T> using Reply = std::unique_ptr<T, FreeReply>;

constexpr int Depth = 24;

// X11 carries positions as signed and sizes as unsigned 16-bit numbers, so the rectangle has to
// fit those ranges.
xcb_rectangle_t toXcb(const QRect &r)
{
    return {static_cast<int16_t>(r.x()), static_cast<int16_t>(r.y()),
            static_cast<uint16_t>(r.width()), static_cast<uint16_t>(r.height())};
}

std::vector<xcb_rectangle_t> toXcb(const QRegion &region)
{
    std::vector<xcb_rectangle_t> rects;
    for (const QRect &r : region)
        rects.push_back(toXcb(r));
    return rects;
}

// Whether the visual of depth 24 under root lays a pixel out as RGB32 does: 0x00RRGGBB.
bool trueColour(const xcb_setup_t *setup, xcb_window_t root, xcb_visualid_t visual)
{
    // Looks only at the screen that owns root, and there only at depth 24; a visual not found
    // there counts as unsuitable.
    for (auto screens = xcb_setup_roots_iterator(setup); screens.rem; xcb_screen_next(&screens)) {
        if (screens.data->root != root)
            continue;
        for (auto depths = xcb_screen_allowed_depths_iterator(screens.data); depths.rem;
             xcb_depth_next(&depths)) {
            if (depths.data->depth != Depth)
                continue;
            for (auto v = xcb_depth_visuals_iterator(depths.data); v.rem; xcb_visualtype_next(&v)) {
                if (v.data->visual_id == visual)
                    return v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR
                        && v.data->red_mask == 0xFF0000 && v.data->green_mask == 0xFF00
                        && v.data->blue_mask == 0xFF;
            }
        }
    }
    return false;
}

// Whether an image of depth 24 is sent as 32-bit pixels in the byte order of this machine.
bool hostPixels(const xcb_setup_t *setup)
{
    const uint8_t hostOrder = QSysInfo::ByteOrder == QSysInfo::LittleEndian
        ? XCB_IMAGE_ORDER_LSB_FIRST
        : XCB_IMAGE_ORDER_MSB_FIRST;
    if (setup->image_byte_order != hostOrder)
        return false;
    // With 32 bits per pixel each row already ends on a 32-bit boundary, so a pad of up to 32 adds
    // no bytes and the picture's rows can be sent as they lie in memory.
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f)) {
        if (f.data->depth == Depth)
            return f.data->bits_per_pixel == 32 && f.data->scanline_pad <= 32;
    }
    return false;
}

} // namespace

// Returns nullptr when the application does not run on Qt's xcb platform or has no connection; the
// widget must outlive the strip, which keeps a reference to it.
std::unique_ptr<DirectStrip> MakeDirectStrip(QWidget &widget)
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection() || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    return std::make_unique<XcbDirectStrip>(widget, x11->connection());
}

XcbDirectStrip::XcbDirectStrip(QWidget &widget, xcb_connection_t *connection)
    : m_widget(widget)
    , m_connection(connection)
{ }

XcbDirectStrip::~XcbDirectStrip()
{
    if (m_watched)
        m_watched->removeEventFilter(this);
    // The connection ends with the application.
    if (qGuiApp)
        release();
}

bool XcbDirectStrip::Show(const QImage &picture, const QRect &source, const QPoint &target,
                          const QRegion &ground, const QColor &colour)
{
    QWidget *top = m_widget.window();
    QWindow *handle = top->windowHandle();
    // A device pixel ratio of 1 is required because widget coordinates are used below as window
    // pixels without scaling.
    if (!handle || !handle->isExposed() || !m_widget.isVisible() || !m_widget.updatesEnabled()
        || m_widget.devicePixelRatioF() != 1.0 || picture.format() != QImage::Format_RGB32)
        return false;
    // The top-level window can change during the widget's life, so the filter moves along with it.
    // m_watched is a QPointer and turns null if the old window is destroyed, which makes the
    // removal safe to skip.
    if (m_watched != handle) {
        if (m_watched)
            m_watched->removeEventFilter(this);
        handle->installEventFilter(this);
        m_watched = handle;
    }
    // internalWinId reports 0 when there is no native window yet, where winId would create one.
    const auto window = static_cast<uint32_t>(top->internalWinId());
    if (!window || !takesPicture(window))
        return false;
    upload(picture, window);
    // The widget's origin inside the top-level window. Clip, ground and target are given in widget
    // coordinates and all shift by it; source stays in picture coordinates.
    const QPoint at = m_widget.mapTo(top, QPoint());
    setClip(m_widget.visibleRegion().translated(at));
    if (!ground.isEmpty()) {
        setForeground(colour);
        const std::vector<xcb_rectangle_t> rects = toXcb(ground.translated(at));
        xcb_poly_fill_rectangle(m_connection, window, m_gc, static_cast<uint32_t>(rects.size()),
                                rects.data());
    }
    if (!source.isEmpty()) {
        xcb_copy_area(m_connection, m_pixmap, window, m_gc, static_cast<int16_t>(source.x()),
                      static_cast<int16_t>(source.y()), static_cast<int16_t>(target.x() + at.x()),
                      static_cast<int16_t>(target.y() + at.y()),
                      static_cast<uint16_t>(source.width()),
                      static_cast<uint16_t>(source.height()));
    }
    // xcb only queues requests; without the flush the drawing could wait in the buffer until
    // something else sends it.
    xcb_flush(m_connection);
    return true;
}

bool XcbDirectStrip::eventFilter(QObject *watched, QEvent *event)
{
    // The window has from here what the backing store has not: shown again, it must get the
    // widget's paint rather than the backing store's older picture.
    if (event->type() == QEvent::Expose)
        m_widget.update();
    // The base class returns false, so the window still handles the event itself.
    return QObject::eventFilter(watched, event);
}

bool XcbDirectStrip::takesPicture(uint32_t window)
{
    // The answer is kept for refusals as well, so an unsuitable window costs the round trip to the
    // server only once.
    if (window == m_checkedWindow)
        return m_windowTakes;
    // A new window may stand on another screen: the pixmap and the context are made again.
    release();
    m_checkedWindow = window;
    m_windowTakes = false;
    // Both requests are sent before either reply is awaited, which makes one wait of two.
    const auto attributesCookie = xcb_get_window_attributes(m_connection, window);
    const auto geometryCookie = xcb_get_geometry(m_connection, window);
    const Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(m_connection, attributesCookie, nullptr));
    const Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(m_connection, geometryCookie, nullptr));
    const xcb_setup_t *setup = xcb_get_setup(m_connection);
    if (!attributes || !geometry || geometry->depth != Depth || !hostPixels(setup)
        || !trueColour(setup, geometry->root, attributes->visual))
        return false;
    // Without this the server would answer every copy with an exposure or no-exposure event.
    const uint32_t noExposures[] = {0};
    m_gc = xcb_generate_id(m_connection);
    xcb_create_gc(m_connection, m_gc, window, XCB_GC_GRAPHICS_EXPOSURES, noExposures);
    // Uploads need a context of their own: the clip set on m_gc is in window coordinates and would
    // cut pieces out of the pixmap.
    m_uploadGc = xcb_generate_id(m_connection);
    xcb_create_gc(m_connection, m_uploadGc, window, XCB_GC_GRAPHICS_EXPOSURES, noExposures);
    m_windowTakes = true;
    return true;
}

void XcbDirectStrip::upload(const QImage &picture, uint32_t window)
{
    // The cache key changes when the image's contents change, so an unchanged picture is sent once
    // and later calls only copy it within the server.
    if (m_pixmap && picture.cacheKey() == m_pictureKey)
        return;
    if (m_pixmap)
        xcb_free_pixmap(m_connection, m_pixmap);
    m_pixmap = xcb_generate_id(m_connection);
    xcb_create_pixmap(m_connection, Depth, m_pixmap, window, static_cast<uint16_t>(picture.width()),
                      static_cast<uint16_t>(picture.height()));
    // Several requests when the picture is longer than one request may carry.
    const auto stride = static_cast<uint32_t>(picture.bytesPerLine());
    // The limit comes in units of 4 bytes. With 65535 units and a 24-byte header, 262116 bytes
    // remain; a picture 1000 pixels wide has a stride of 4000, so 65 rows fit, and 150 rows go as
    // 65, 65 and 20.
    const uint32_t room
        = xcb_get_maximum_request_length(m_connection) * 4 - sizeof(xcb_put_image_request_t);
    const int rows = static_cast<int>(std::max<uint32_t>(1, room / stride));
    for (int y = 0; y < picture.height(); y += rows) {
        const int n = std::min(rows, picture.height() - y);
        xcb_put_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_pixmap, m_uploadGc,
                      static_cast<uint16_t>(picture.width()), static_cast<uint16_t>(n), 0,
                      static_cast<int16_t>(y), 0, Depth, static_cast<uint32_t>(n) * stride,
                      picture.constScanLine(y));
    }
    m_pictureKey = picture.cacheKey();
}

void XcbDirectStrip::setClip(const QRegion &visible)
{
    // m_clipSet is needed besides the comparison: a new context has no clip, while m_clip may
    // still hold an equal region from the previous one.
    if (m_clipSet && visible == m_clip)
        return;
    const std::vector<xcb_rectangle_t> rects = toXcb(visible);
    // Unsorted promises the server nothing about the order of the rectangles. An empty list is
    // valid too and stops all drawing through m_gc.
    xcb_set_clip_rectangles(m_connection, XCB_CLIP_ORDERING_UNSORTED, m_gc, 0, 0,
                            static_cast<uint32_t>(rects.size()), rects.data());
    m_clip = visible;
    m_clipSet = true;
}

void XcbDirectStrip::setForeground(const QColor &colour)
{
    // Drops the alpha byte, so 0xFF102030 becomes the pixel 0x102030.
    const uint32_t pixel = colour.rgb() & 0xFFFFFF;
    if (m_foregroundSet && pixel == m_foreground)
        return;
    const uint32_t values[] = {pixel};
    xcb_change_gc(m_connection, m_gc, XCB_GC_FOREGROUND, values);
    m_foreground = pixel;
    m_foregroundSet = true;
}

void XcbDirectStrip::release()
{
    if (m_pixmap)
        xcb_free_pixmap(m_connection, m_pixmap);
    // An id of 0 means the context was never made, as after a refused window.
    for (const uint32_t gc : {m_gc, m_uploadGc}) {
        if (gc)
            xcb_free_gc(m_connection, gc);
    }
    m_pixmap = 0;
    m_gc = 0;
    m_uploadGc = 0;
    m_pictureKey = 0;
    // The next context starts with the server's defaults, so clip and foreground must be sent
    // again even if their values are the same.
    m_clipSet = false;
    m_foregroundSet = false;
}

} // namespace fb
