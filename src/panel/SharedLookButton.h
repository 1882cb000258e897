#pragma once

#include <QPushButton>

namespace fb {

// A push button drawn with the look of another, hidden one that holds the style sheet. Many
// buttons of one look then share one sheet's style, where a sheet on each would cost the
// start-up a style of its own for every button; the pixels are the same.
class SharedLookButton : public QPushButton
{
public:
    // look: a button under the same parent with the sheet, kept hidden.
    SharedLookButton(const QString &text, QPushButton &look, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    QPushButton &m_look;
};

} // namespace fb
