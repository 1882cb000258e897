#pragma once

#include <QImage>
#include <QWidget>

class QMenu;

namespace fb {

// The ticket picture of the control panel: a white image kept across repaints, which a
// right click offers to copy.
class SeirikenPreviewBox : public QWidget
{
    Q_OBJECT

public:
    explicit SeirikenPreviewBox(QWidget *parent = nullptr);

    QImage &Image() { return m_image; }
    const QImage &Image() const { return m_image; }
    // The widget and its image take the plug-in's picture size.
    void SizePreview(int width, int height);
    void ClearToWhite();
    // Puts the image on the clipboard.
    void MnuHideCopy_Click();
    QMenu *MnuHide() const { return m_menu; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QImage m_image;
    QMenu *m_menu;
};

} // namespace fb
