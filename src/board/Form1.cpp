/*
 * Builds the fare board window from child displays at fixed places and passes values, looks and
 * captions on to them. The digit and label arrays are indexed by ticket number, 1 to 40, with a
 * hidden element 0. Fares, stop names and clock values come in through the BoardView methods,
 * while a double click on a digit opens its dialog and spreads the settings to all forty. Painting
 * covers just the face behind the children, from the picture last set or from a cached drawing by
 * BoardFace.
 */
#include "Form1.h"

#include "board/BoardFace.h"
#include "board/BoardLayout.h"
#include "board/SeirikenLabel.h"
#include "board/SeirikenNumbers.h"
#include "controls/ChimeiCtl_B.h"
#include "controls/M_Degit.h"
#include "platform/AppError.h"
#include "platform/Clock.h"
#include "platform/MsgBox.h"
#include "platform/QtColor.h"
#include "resources/BuiltInPictures.h"
#include "resources/FontMap.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace fb {

namespace {

QLabel *makeLabel(QWidget *parent, const QRect &rect, const QString &caption)
{
    auto *label = new SeirikenLabel(caption, parent);
    label->setGeometry(rect);
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_TranslucentBackground);
    QFont font(InstalledFamily(QStringLiteral("M_NumC2")));
    font.setPointSizeF(9.75);
    label->setFont(font);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(pal);
    return label;
}

} // namespace

Form1::Form1(MsgBox &msgBox, const Clock &clock, QWidget *parent)
    : Form1(msgBox, clock, BuiltInPanelPicture(), parent)
{ }

Form1::Form1(MsgBox &msgBox, const Clock &clock, QImage facePicture, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_msgBox(msgBox)
    , m_clock(clock)
{
    using namespace BoardLayout;
    setWindowTitle(QStringLiteral("Form2"));
    setFixedSize(BoardWidth, BoardHeight);
    move(105 / 15, 105 / 15);
    setAutoFillBackground(false);

    // This only fills the store: the board shows plain grey until SetPicture is called.
    imgRes[0] = std::move(facePicture);

    // Each label is made before its digit so that the digit lies on top where their rectangles
    // share a row or two.
    for (int n = 1; n <= 40; ++n) {
        lblSeiriNum[static_cast<size_t>(n)]
            = makeLabel(this, LabelRect(n), QString::fromStdString(FullWidthNumber(n, false)));
        auto *degit = new M_Degit(this);
        degit->setGeometry(DegitRect(n));
        Degit[static_cast<size_t>(n)] = degit;
        connect(degit, &M_Degit::DblClick, this, [this, n] { Degit_DblClick(n); });
    }

    // Never used by this board model, but part of the window.
    Degit[0] = new M_Degit(this);
    // SetLook walks the whole array, so this element must exist although it stays hidden.
    Degit[0]->setGeometry(2100 / 15, 30 / 15, 780 / 15, 300 / 15);
    Degit[0]->hide();
    lblSeiriNum[0]
        = makeLabel(this, QRect(1185 / 15, 45 / 15, 780 / 15, 240 / 15), QStringLiteral("１"));
    QFont label0Font(InstalledFamily(QStringLiteral("ＭＳ Ｐゴシック")));
    label0Font.setPointSizeF(11.25);
    label0Font.setBold(true);
    lblSeiriNum[0]->setFont(label0Font);
    lblSeiriNum[0]->hide();

    const int timeLefts[2] = {5445, 5850};
    for (int i = 0; i < 2; ++i) {
        auto *clock = new M_Degit(this);
        clock->SetKeta(2);
        clock->move(timeLefts[i] / 15, 30 / 15);
        clock->hide();
        TimeDegit[static_cast<size_t>(i)] = clock;
    }

    ChimeiCtl = new ChimeiCtl_B(m_clock, this);
    ChimeiCtl->setGeometry(ChimeiRect());
    // The board's display is flat, but a stored look is applied without the resize that a
    // write makes, so the window keeps its full 192 rows.
    ChimeiCtl->SetForeColor(8438015);

    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);
}

void Form1::SetPicture(const QImage &picture)
{
    // Copies of an image share its cache key until one is changed, so a store passed in is
    // recognised, while an equal picture read from a file is not. The null test is needed because
    // empty images share key 0 and would match an empty store.
    m_picture = picture;
    // A picture from the stores is the built-in face; one of the user's comes from a file.
    m_builtInFace = !picture.isNull()
        && std::any_of(imgRes.begin(), imgRes.end(),
                       [&](const QImage &store) { return store.cacheKey() == picture.cacheKey(); });
    update();
}

void Form1::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // What the picture leaves uncovered shows the window's grey.
    p.fillRect(rect(), QColor(192, 192, 192));
    // Drawn into a larger image (an enlarged board), the built-in face is drawn anew at that
    // scale, so that its words are as sharp as the digits; a user's picture is enlarged.
    const int scale = std::max(1, static_cast<int>(std::lround(p.deviceTransform().m11())));
    if (m_builtInFace && (scale > 1 || m_look != BoardLook::Lcd)) {
        // The cached face is compared by scale alone, which is enough because SetLook empties it
        // when the look changes. Its pixel ratio makes it cover 691 x 249 board pixels at each
        // scale.
        if (m_drawnFace.isNull() || m_drawnFace.devicePixelRatio() != scale)
            m_drawnFace = BoardFace::AtScale(scale, m_look);
        p.drawImage(0, 0, m_drawnFace);
    } else if (!m_picture.isNull()) {
        p.drawImage(0, 0, m_picture);
    }
}

void Form1::SetLook(BoardLook look)
{
    m_look = look;
    for (M_Degit *degit : Degit)
        degit->SetLook(look);
    for (M_Degit *degit : TimeDegit)
        degit->SetLook(look);
    ChimeiCtl->SetLook(look);
    m_drawnFace = QImage();
    update();
}

void Form1::mousePressEvent(QMouseEvent *event)
{
    // Only the face moves the board: a digit, a label or the stop name keeps its own clicks.
    if (event->button() != Qt::LeftButton || childAt(event->position().toPoint()))
        return;
    // ScaledBoard installs a starter because it shows the board in a window of its own and keeps
    // this one off the screen.
    if (m_moveStarter)
        m_moveStarter();
    else if (QWindow *window = windowHandle())
        window->startSystemMove();
}

void Form1::DegitStyleSet()
{
    for (int n = 1; n <= 40; ++n) {
        Degit[static_cast<size_t>(n)]->SetDegitStyle(1);
        Degit[static_cast<size_t>(n)]->ResetDegit(false);
    }
}

void Form1::SeirikenNumSet(int16_t style, int16_t zeroFill)
{
    try {
        // Worked out before any label is touched, so a failure here leaves the old captions and
        // font standing.
        const SeirikenCaptions captions = SeirikenCaptionsFor(style, zeroFill);
        QLabel *first = lblSeiriNum[1];
        QFont font(InstalledFamily(QString::fromStdString(captions.label1Font)));
        font.setPointSizeF(10);
        if (captions.label1Text)
            first->setText(QString::fromStdString(*captions.label1Text));
        first->setFont(font);
        for (int n = 1; n <= 40; ++n) {
            const auto &caption = captions.captions[static_cast<size_t>(n)];
            // A number without a caption keeps the text it has; for number 1 a caption here
            // replaces the text set above.
            if (caption)
                lblSeiriNum[static_cast<size_t>(n)]->setText(QString::fromStdString(*caption));
        }
    } catch (const AppError &e) {
        m_msgBox.Show(SeirikenErrorText(e.Number(), e.Description()), "エラー！", MsgIcon::Critical,
                      MsgButtons::Ok);
    } catch (const std::exception &e) {
        m_msgBox.Show(SeirikenErrorText(ErrorNumber::Internal, e.what()), "エラー！",
                      MsgIcon::Critical, MsgButtons::Ok);
    }
}

void Form1::SetTicketNumberColor(ColorRef color)
{
    const QColor text = toQColor(color);
    for (int n = 1; n <= 40; ++n) {
        QLabel *label = lblSeiriNum[static_cast<size_t>(n)];
        // Each start applies the options more than once: a palette set again costs its
        // propagation and repaint for nothing.
        if (label->palette().color(QPalette::WindowText) == text)
            continue;
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, text);
        label->setPalette(pal);
    }
}

void Form1::SetTicketNumbersVisible(bool visible)
{
    for (int n = 1; n <= 40; ++n)
        lblSeiriNum[static_cast<size_t>(n)]->setVisible(visible);
}

void Form1::GetFormInfo(int32_t &left, int32_t &top) const
{
    left = pos().x() * 15;
    top = pos().y() * 15;
}

void Form1::SetFormInfo(int32_t left, int32_t top)
{
    // Whole pixels only: 110 twips become 7 pixels and are read back as 105, while a place that
    // GetFormInfo gave returns unchanged.
    const QRect saved(QPoint(left / 15, top / 15), size());
    // A place saved on a screen that is gone would leave a board without a frame out of reach.
    const QList<QScreen *> screens = QGuiApplication::screens();
    // One shared pixel is enough to count as reachable, and with no screen to compare, the place
    // is taken as it is.
    const bool reachable = screens.isEmpty()
        || std::any_of(screens.begin(), screens.end(), [&](const QScreen *screen) {
                               return screen->availableGeometry().intersects(saved);
                           });
    move(reachable ? saved.topLeft() : QPoint(0, 0));
}

void Form1::Degit_DblClick(int index)
{
    M_Degit *clicked = Degit[static_cast<size_t>(index)];
    if (!clicked->UserSet())
        return;
    // The panel comes back even if the dialog throws.
    struct PanelLock
    {
        // May be null, when there is no panel to disable. The lock lives until the method returns,
        // so the panel also stays disabled while the settings are spread.
        QWidget *panel;
        explicit PanelLock(QWidget *p)
            : panel(p)
        {
            if (panel)
                panel->setEnabled(false);
        }
        ~PanelLock()
        {
            if (panel)
                panel->setEnabled(true);
        }
    } lock(m_controlPanel);
    if (clicked->ShowSetDlg() == 1) {
        const int16_t zeroMode = clicked->ZeroMode();
        const int16_t shift = clicked->Shift();
        const int16_t fillZero = clicked->FillZero();
        for (int n = 1; n <= 40; ++n) {
            M_Degit *degit = Degit[static_cast<size_t>(n)];
            // The value is read before the three settings change and written back after them, so
            // the digit shows the same value under the new settings. This goes straight to the
            // digit and leaves m_written alone.
            const DegitValue value = degit->Value();
            degit->SetShift(shift);
            degit->SetFillZero(fillZero);
            degit->SetZeroMode(zeroMode);
            degit->SetValue(value);
        }
    }
}

void Form1::Timer1_Timer()
{
    ShowTimeOfDay(HourMinuteSecondText(m_clock.Now()));
}

void Form1::ShowTimeOfDay(const std::string &hhmmss)
{
    const QString now = QString::fromStdString(hhmmss);
    // From "12:34:56" characters 0 and 1 give 12, characters 3 and 4 give 34, and the seconds are
    // dropped. Text that is no number counts as 0.
    TimeDegit[0]->SetValue(now.mid(0, 2).toDouble());
    TimeDegit[1]->SetValue(now.mid(3, 2).toDouble());
}

void Form1::SetDegitValue(int16_t index, const DegitValue &value)
{
    // An index outside the array throws std::out_of_range, a negative one too, since the cast
    // makes it huge. m_written comes last, so a write that throws is not recorded.
    Degit.at(static_cast<size_t>(index))->SetValue(value);
    m_written.at(static_cast<size_t>(index)) = value;
}

void Form1::ResetDegit(int16_t index, bool lit)
{
    // m_written keeps its entry, so WrittenValue still gives the value from before the reset.
    Degit.at(static_cast<size_t>(index))->ResetDegit(lit);
}

void Form1::SetChimei(const std::string &text)
{
    ChimeiCtl->SetChimei(QString::fromStdString(text));
}

void Form1::SetClockTimerEnabled(bool enabled)
{
    // The first tick comes a full second after the start, and a start while running begins that
    // second anew.
    if (enabled)
        Timer1.start();
    else
        Timer1.stop();
}

bool Form1::ClockVisible() const
{
    // isVisibleTo leaves aside whether the board itself is shown, so the answer also holds before
    // it appears; isVisible would be false then.
    return TimeDegit[0]->isVisibleTo(this);
}

void Form1::SetTimeDegitValue(int16_t index, const DegitValue &value)
{
    TimeDegit.at(static_cast<size_t>(index))->SetValue(value);
}

} // namespace fb
