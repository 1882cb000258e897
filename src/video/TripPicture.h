#pragma once

#include <QImage>
#include <QObject>
#include <QRegion>
#include <QSize>

#include <array>

class QWidget;

namespace fb {

// One frame of a trip video: the board at its scale and, when given, the control panel at
// scale 1 centred under it; a side of odd length gets one more black row or column.
//
// Only what the windows have asked to repaint is drawn again: their paint requests are taken
// in here instead of going to their screen buffers, so a still board costs next to nothing
// and a scrolling name costs its own strip.
class TripPicture : public QObject
{
public:
    TripPicture(QWidget &board, int scale, QWidget *panel);
    ~TripPicture() override;

    QSize Size() const { return m_size; }
    // The windows as they are now.
    QImage Compose();
    // Whether the last Compose drew anything again: when not, it gave the frame before.
    bool Changed() const { return m_changed; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // One window as drawn so far, and what it has asked to repaint since.
    struct Layer
    {
        QWidget *window = nullptr;
        int scale = 1;
        QImage image;
        QRegion dirty;
    };
    // Draws again what the window asked to repaint; false when it asked for nothing.
    bool redraw(Layer &layer);
    Layer *layerOf(QWidget *window);

    std::array<Layer, 2> m_layers; // the board, then the panel (window nullptr without one)
    QSize m_size;
    QImage m_frame;
    bool m_changed = true;
    bool m_rendering = false; // drawing the frame: the paints are its own
    bool m_syncing = false; // taking the windows' repaint requests
};

} // namespace fb
