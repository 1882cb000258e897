/*
 * Draws one or two windows into a single image, redrawing only the areas they asked to repaint. An
 * event filter on the application gathers the regions of their paint events in each layer's dirty
 * region. Compose has redraw deliver the pending requests of each window and render its dirty
 * region into the layer's image, then joins the images in m_frame. m_rendering and m_syncing tell
 * the filter whether a paint event is to be ignored, swallowed or only noted.
 */
#include "TripPicture.h"

#include "board/BoardImage.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace fb {

namespace {

int even(int n)
{
    return n + n % 2;
}

// Whether the platform delivers the window's repaints; without them every frame is drawn
// whole.
bool exposed(const QWidget &window)
{
    return window.windowHandle() && window.windowHandle()->isExposed();
}

} // namespace

TripPicture::TripPicture(QWidget &board, int scale, QWidget *panel)
{
    m_layers[0].window = &board;
    m_layers[0].scale = scale;
    m_layers[1].window = panel;
    // The scale applies to the board alone: a 300x101 board at scale 2 over a 500x200 panel gives
    // 600x402.
    QSize size = board.size() * scale;
    if (panel)
        size = QSize(std::max(size.width(), panel->width()), size.height() + panel->height());
    m_size = QSize(even(size.width()), even(size.height()));
    for (Layer &layer : m_layers) {
        if (layer.window)
            layer.dirty = layer.window->rect();
    }
    QCoreApplication::instance()->installEventFilter(this);
}

TripPicture::~TripPicture()
{
    // The application object may already be gone when this runs.
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

TripPicture::Layer *TripPicture::layerOf(QWidget *window)
{
    for (Layer &layer : m_layers) {
        if (layer.window && layer.window == window)
            return &layer;
    }
    return nullptr;
}

bool TripPicture::eventFilter(QObject *watched, QEvent *event)
{
    // Rendering sends paint events of its own; noting them would mark the area just drawn as dirty
    // again.
    if (m_rendering || event->type() != QEvent::Paint || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    Layer *layer = layerOf(widget->window());
    if (!layer)
        return false;
    // The event's region is in the widget's own coordinates: a corner at (2, 3) in a child at (40,
    // 10) is noted at (42, 13) of the window.
    layer->dirty += static_cast<QPaintEvent *>(event)->region().translated(
        widget->mapTo(layer->window, QPoint(0, 0)));
    // Nobody sees the screen buffer: the repaints asked for here are drawn into the frame
    // instead. Anybody else's drawing goes ahead.
    return m_syncing;
}

// The way RenderAtScale draws the window whole.
bool TripPicture::redraw(Layer &layer)
{
    QWidget &window = *layer.window;
    // The repaints the window's changes asked for come as posted requests, not on a timer.
    m_syncing = true;
    QCoreApplication::sendPostedEvents(&window, QEvent::UpdateRequest);
    m_syncing = false;
    if (layer.image.isNull() || !exposed(window)) {
        m_rendering = true;
        layer.image = RenderAtScale(window, layer.scale);
        m_rendering = false;
        layer.dirty = QRegion();
        return true;
    }
    const QRegion dirty = layer.dirty.intersected(window.rect());
    layer.dirty = QRegion();
    if (dirty.isEmpty())
        return false;
    // With this ratio the painter works in window coordinates: at scale 2, (10, 5) lands on pixel
    // (20, 10). It goes back to 1 afterwards so that Compose draws the image pixel for pixel.
    layer.image.setDevicePixelRatio(layer.scale);
    {
        // The block ends the painter before the image is changed again below.
        QPainter painter(&layer.image);
        for (const QRect &rect : dirty)
            painter.fillRect(rect, Qt::black);
        m_rendering = true;
        // The region's corner is drawn at the offset given.
        window.render(&painter, dirty.boundingRect().topLeft(), dirty);
        m_rendering = false;
    }
    layer.image.setDevicePixelRatio(1);
    return true;
}

QImage TripPicture::Compose()
{
    m_changed = false;
    for (Layer &layer : m_layers) {
        if (layer.window && redraw(layer))
            m_changed = true;
    }
    const QImage &board = m_layers[0].image;
    // With no panel and no padding the board's image is the frame itself, and m_frame stays
    // unused.
    if (!m_layers[1].window && board.size() == m_size)
        return board;
    if (!m_changed && !m_frame.isNull())
        return m_frame;
    // The black is filled in once; later calls draw over the board and panel areas only, so
    // margins and padding keep it.
    if (m_frame.isNull()) {
        m_frame = QImage(m_size, QImage::Format_RGB32);
        m_frame.fill(Qt::black);
    }
    QPainter painter(&m_frame);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, board);
    // A 500 wide panel in a 600 wide frame starts at x 50.
    if (const QImage &panel = m_layers[1].image; !panel.isNull())
        painter.drawImage(std::max(0, (m_size.width() - panel.width()) / 2), board.height(), panel);
    painter.end();
    return m_frame;
}

} // namespace fb
