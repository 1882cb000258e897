/*
 * Keeps one white-backed image, shows it at a fixed widget size and copies it to the clipboard
 * from a right-click menu. SizePreview replaces the image and resizes the widget together, and
 * painting just draws the stored image. Code that draws through Image() therefore has to call
 * update() before the result shows.
 */
#include "preview/SeirikenPreviewBox.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace fb {

namespace {
// Sizes a plug-in may report are not checked by the caller; keep the image within reason.
constexpr int MaxSide = 2000;
} // namespace

SeirikenPreviewBox::SeirikenPreviewBox(QWidget *parent)
    : QWidget(parent)
    , m_menu(new QMenu(this))
{
    setObjectName(QStringLiteral("picSeirikenPrev"));
    m_menu->setObjectName(QStringLiteral("MnuHide"));
    QAction *copy = m_menu->addAction(QStringLiteral("コピー(&C)"));
    copy->setObjectName(QStringLiteral("MnuHideCopy"));
    connect(copy, &QAction::triggered, this, &SeirikenPreviewBox::MnuHideCopy_Click);
    // Until this call m_image is null, so it gives the first paint and the first copy something to
    // use.
    SizePreview(100, 100);
}

void SeirikenPreviewBox::SizePreview(int width, int height)
{
    // A width of 0 becomes 1 and 5000 becomes 2000; a QImage with a zero side would be null.
    const int w = std::clamp(width, 1, MaxSide);
    const int h = std::clamp(height, 1, MaxSide);
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    // What was drawn before stays where it fits.
    if (!m_image.isNull()) {
        QPainter p(&image);
        p.drawImage(0, 0, m_image);
    }
    m_image = image;
    setFixedSize(w, h);
    // Needed when the size is unchanged, because setFixedSize alone then causes no repaint.
    update();
}

void SeirikenPreviewBox::ClearToWhite()
{
    m_image.fill(Qt::white);
    update();
}

void SeirikenPreviewBox::MnuHideCopy_Click()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setImage(m_image);
}

QSize SeirikenPreviewBox::sizeHint() const
{
    return m_image.size();
}

void SeirikenPreviewBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.drawImage(0, 0, m_image);
}

void SeirikenPreviewBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        m_menu->popup(event->globalPosition().toPoint());
}

} // namespace fb
