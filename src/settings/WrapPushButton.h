#pragma once

#include <QPushButton>

namespace fb {

// A push button whose caption wraps onto as many centred lines as its width needs.
class WrapPushButton : public QPushButton
{
public:
    explicit WrapPushButton(const QString &text, QWidget *parent = nullptr);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    static constexpr int Padding = 4;
};

} // namespace fb
