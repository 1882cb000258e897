#pragma once

#include <QLabel>

namespace fb {

// A ticket-number caption of the board: its text is the full-width caption, but a number of
// two digits is drawn as one number, in the caption's font, place and colour.
class SeirikenLabel : public QLabel
{
public:
    SeirikenLabel(const QString &caption, QWidget *parent);

    // The text as it is drawn.
    QString DrawnText() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace fb
