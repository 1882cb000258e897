#include "controls/ChimeiCtl_B.h"

#include "controls/ChimeiFont.h"
#include "controls/ChimeiGlyph.h"
#include "controls/ChimeiLayout.h"
#include "controls/ChimeiPiece.h"
#include "controls/LedGlow.h"
#include "platform/Clock.h"
#include "platform/DirectStrip.h"
#include "platform/QtColor.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <utility>

namespace fb {

namespace {

constexpr int StripWidth = 37;
// The shortest time between two ticks; the timer sleeps longer when the strip will not move a
// whole pixel sooner, and through the pauses.
constexpr int TickMs = 16;
// A stalled event loop (a modal wait, a suspended machine) slows the scroll down by what it
// holds up beyond this, instead of making it jump.
constexpr double LongestLateMs = 100;

} // namespace

ChimeiCtl_B::ChimeiCtl_B(const Clock &clock, QWidget *parent)
    : QWidget(parent)
    , m_clock(clock)
    , m_direct(MakeDirectStrip(*this))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(sizeHint());
    clearStrip(ChimeiLayout::WindowHeight);
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &ChimeiCtl_B::Tick);
}

ChimeiCtl_B::~ChimeiCtl_B() = default;

void ChimeiCtl_B::SetSpeed(int16_t v)
{
    m_speed = v;
    if (m_scroll.active() && !m_timer.isActive())
        scheduleTick();
}

void ChimeiCtl_B::SetScrollStartWait(int32_t ms)
{
    m_scrollStartWait = ms;
    // A running pause follows the new wait from the next tick on.
    if (m_scroll.active()) {
        m_longestTickMs = TickMs + LongestLateMs;
        m_timer.start(TickMs);
    }
}

void ChimeiCtl_B::Tick()
{
    const std::chrono::microseconds now = m_clock.Monotonic();
    const double elapsedMs = static_cast<double>((now - m_lastTick).count()) / 1000.0;
    m_lastTick = now;
    advance(std::min(elapsedMs, m_longestTickMs));
    scheduleTick();
}

void ChimeiCtl_B::scheduleTick()
{
    const double ms = m_scroll.msUntilNextRow(m_speed, m_scrollStartWait);
    if (ms < 0) {
        m_timer.stop();
        return;
    }
    const int delay = std::max(TickMs, static_cast<int>(std::ceil(ms)));
    m_longestTickMs = delay + LongestLateMs;
    m_timer.start(delay);
}

void ChimeiCtl_B::SetChimei(const QString &text)
{
    const std::string utf8 = text.toStdString();
    if (utf8.empty()) {
        // Nothing would show of a running scroll: end it rather than move a blank strip.
        clearStrip(ChimeiLayout::WindowHeight);
        m_scroll.stop();
        m_timer.stop();
        update();
        return;
    }
    const ChimeiLayout layout = ChimeiLayout::forText(utf8, m_mode);
    clearStrip(layout.stripHeight());
    for (const ChimeiLayout::Cell &cell : layout.cells()) {
        QString piece = QString::fromStdString(cell.piece);
        DrawDot16(2, cell.top, piece);
    }
    if (layout.scrolls()) {
        m_scroll.start(layout.stripHeight(), m_windowSize.height());
        m_lastTick = m_clock.Monotonic();
        scheduleTick();
    } else {
        m_scroll.stop();
        m_timer.stop();
    }
    m_lastPaintedRow = paintedRow();
    update();
}

void ChimeiCtl_B::DrawDot16(int32_t x, int32_t y, QString &text)
{
    if (text.isEmpty())
        return;
    const std::string utf8 = text.toStdString();
    const ChimeiPiece piece = ChimeiPiece::forPiece(utf8, m_fontMode);
    if (utf8 == ChimeiPiece::LongVowelMark)
        text = QString::fromUtf8(ChimeiPiece::VerticalStroke);
    const QImage cell = ChimeiGlyph::print(QString::fromStdString(piece.drawn),
                                           ChimeiFont::faceForPiece(m_fontMode, piece.drawn),
                                           m_fontBold, piece.offsetX, piece.offsetY);
    const QRgb dot = toQColor(m_foreColor).rgb();
    for (int p = 0; p < ChimeiGlyph::Size; ++p) {
        for (int q = 0; q < ChimeiGlyph::Size; ++q) {
            if (!ChimeiGlyph::isDot(cell, p, q))
                continue;
            const int64_t dx = x + 2 * static_cast<int64_t>(piece.turned ? q : p);
            const int64_t dy = y + 2 * static_cast<int64_t>(piece.turned ? p : q);
            if (dx >= 0 && dy >= 0 && dx < m_strip.width() && dy < m_strip.height())
                m_strip.setPixel(static_cast<int>(dx), static_cast<int>(dy), dot);
        }
    }
}

void ChimeiCtl_B::Refresh()
{
    update();
}

void ChimeiCtl_B::SetBackColor(ColorRef c)
{
    // Like a retained canvas given a new background: the name is erased until the next one.
    m_backColor = c;
    clearStrip(m_strip.height());
    update();
}

void ChimeiCtl_B::SetAppearance(int16_t v)
{
    m_appearance = v;
    m_windowSize = v == 0 ? QSize(35, 185) : QSize(37, 195);
    m_scroll.setWindowHeight(m_windowSize.height());
    update();
}

void ChimeiCtl_B::AdvanceScroll(int ms)
{
    advance(ms);
}

void ChimeiCtl_B::SetLook(BoardLook look)
{
    m_look = look;
    m_strips.clear();
    update();
}

void ChimeiCtl_B::SetDirectStrip(std::unique_ptr<DirectStrip> direct)
{
    m_direct = std::move(direct);
    m_shownDirect = false;
    update();
}

QColor ChimeiCtl_B::groundColour() const
{
    return m_look == BoardLook::Led ? QColor(LedGlow::Black) : toQColor(m_backColor);
}

const QImage &ChimeiCtl_B::stripAt(int scale)
{
    if (m_look == BoardLook::Lcd && scale == 1)
        return m_strip;
    if (m_stripsSource != m_strip.cacheKey()) {
        m_strips.clear();
        m_stripsSource = m_strip.cacheKey();
    }
    QImage &made = m_strips[scale];
    if (made.isNull()) {
        made = m_look == BoardLook::Led
            ? ledStrip(scale)
            : m_strip.scaled(m_strip.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        made.setDevicePixelRatio(scale);
    }
    return made;
}

QImage ChimeiCtl_B::ledStrip(int scale) const
{
    QImage strip(m_strip.size() * scale, QImage::Format_RGB32);
    strip.fill(LedGlow::Black);
    const QImage dot = LedGlow::Dot(toQColor(m_foreColor), 2 * scale + scale % 2);
    // The dot's middle on the middle of the strip's pixel.
    const int back = scale / 2 + scale % 2;
    const QRgb ground = toQColor(m_backColor).rgb();
    QPainter painter(&strip);
    // Glows that meet take the brighter of the two, not their sum.
    painter.setCompositionMode(QPainter::CompositionMode_Lighten);
    for (int y = 0; y < m_strip.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(m_strip.constScanLine(y));
        for (int x = 0; x < m_strip.width(); ++x) {
            if (row[x] != ground)
                painter.drawImage(QPoint(x * scale - back, y * scale - back), dot);
        }
    }
    painter.end();
    return strip;
}

void ChimeiCtl_B::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QColor back = groundColour();
    // Only the part of the strip inside the window is drawn, from the strip at the device's
    // scale, so that the dots stay sharp.
    const int row = paintedRow();
    const QRect visible = visibleStrip(row);
    // Where the strip leaves the control uncovered it shows the ground.
    QRegion ground(event->rect());
    ground -= visible.translated(0, row);
    for (const QRect &r : ground)
        painter.fillRect(r, back);
    if (visible.isEmpty())
        return;
    // The device's scale, as render() into a larger image asks for it, or the screen's.
    qreal ratio = painter.deviceTransform().m11();
    if (ratio <= 0 || painter.deviceTransform().m12() != 0)
        ratio = devicePixelRatioF();
    const int scale = std::max(1, static_cast<int>(std::lround(ratio)));
    if (scale == 1) {
        // The common case, drawn straight from the strip: it runs for every pixel of a scroll.
        const QRect target = visible.translated(0, row);
        painter.drawImage(target.topLeft(), stripAt(1), visible);
        return;
    }
    painter.setClipRect(QRect(QPoint(0, 0), m_windowSize).intersected(rect()));
    painter.drawImage(QPointF(0, row + visible.top()), stripAt(scale),
                      QRectF(visible.topLeft() * scale, visible.size() * scale));
}

QRect ChimeiCtl_B::visibleStrip(int row) const
{
    const QRect window = QRect(QPoint(0, 0), m_windowSize).intersected(rect());
    return QRect(0, -row, window.width(), window.height()).intersected(m_strip.rect());
}

void ChimeiCtl_B::clearStrip(int32_t height)
{
    m_strip = QImage(StripWidth, std::max(1, height), QImage::Format_RGB32);
    m_strip.fill(toQColor(m_backColor));
}

void ChimeiCtl_B::advance(double ms)
{
    if (!m_scroll.active())
        return;
    int16_t speed = m_speed;
    m_scroll.advance(ms, speed, m_scrollStartWait);
    if (speed != m_speed)
        m_speed = speed;
    updateIfMoved();
    if (m_shownDirect && m_scroll.pausing()) {
        m_shownDirect = false;
        update();
    }
}

void ChimeiCtl_B::updateIfMoved()
{
    const int row = paintedRow();
    if (row == m_lastPaintedRow)
        return;
    m_lastPaintedRow = row;
    if (!showDirect(row))
        update();
}

bool ChimeiCtl_B::showDirect(int row)
{
    if (!m_direct)
        return false;
    // In the device pixels of the window the strip goes to.
    const int scale = std::max(1, m_direct->Scale());
    const QRect source = visibleStrip(row);
    const QRect target = source.translated(0, row);
    QRegion ground;
    for (const QRect &r : QRegion(rect()) - target)
        ground += QRect(r.topLeft() * scale, r.size() * scale);
    if (!m_direct->Show(stripAt(scale), QRect(source.topLeft() * scale, source.size() * scale),
                        target.topLeft() * scale, ground, groundColour()))
        return false;
    m_shownDirect = true;
    return true;
}

int ChimeiCtl_B::paintedRow() const
{
    return static_cast<int>(std::floor(StripTop()));
}

} // namespace fb
