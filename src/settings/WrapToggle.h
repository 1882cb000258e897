/*
 * Gives check boxes and radio buttons a wrapped caption by replacing their measuring and painting,
 * while the checked state stays with the Qt base class. The indicator size and the indent come
 * from the current style, and the height, the size hints and the painting all build on them, so a
 * change there moves layout and drawing together.
 */
#pragma once

#include <QCheckBox>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>
#include <type_traits>

namespace fb {

// A check box or option button whose caption wraps beside the indicator, so long captions
// stay whole in narrow frames. The whole widget takes the click.
template<typename Toggle> class WrapToggle : public Toggle
{
    // Picks the style metrics and the indicator shape; a Toggle other than QCheckBox is treated as
    // a radio button.
    static constexpr bool IsCheck = std::is_same_v<Toggle, QCheckBox>;

public:
    explicit WrapToggle(const QString &text, QWidget *parent = nullptr)
        : Toggle(text, parent)
    {
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        // The base class is a template parameter, so its members are found only through this->.
        this->setSizePolicy(policy);
    }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        // Only the width right of the indent is open to the text; it is held at 1 or more when the
        // widget is narrower than the indent.
        const QRect r = this->fontMetrics().boundingRect(
            QRect(0, 0, std::max(1, width - indent()), 10000), Qt::TextWordWrap, this->text());
        // The indicator sets the least height, so a short or empty caption cannot cut it off. The
        // extra 2 makes room for the one-pixel offset at the top.
        return std::max(indicatorSize().height(), r.height()) + 2;
    }
    QSize sizeHint() const override
    {
        const int width = indent() + this->fontMetrics().horizontalAdvance(this->text()) + 2;
        return {width, heightForWidth(width)};
    }
    QSize minimumSizeHint() const override
    {
        // Short captions keep their line; long ones may wrap down to a few characters a line.
        const int width
            = std::min(sizeHint().width(),
                       indent() + this->fontMetrics().horizontalAdvance(QStringLiteral("MMMMMM")));
        // Takes the height of the unwrapped caption; the lines needed at a narrower width come
        // from heightForWidth.
        return {width, heightForWidth(sizeHint().width())};
    }

protected:
    // Makes the lower lines of a wrapped caption react to a click as well.
    bool hitButton(const QPoint &pos) const override { return this->rect().contains(pos); }

    void paintEvent(QPaintEvent *) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        this->initStyleOption(&option);
        const QSize box = indicatorSize();
        // Centres the indicator on the first text line, not on the whole widget. A font height of
        // 16 and a box of 13 give 3 / 2 + 1, so it starts at y = 2.
        option.rect = QRect(0, (this->fontMetrics().height() - box.height()) / 2 + 1, box.width(),
                            box.height());
        painter.drawPrimitive(
            IsCheck ? QStyle::PE_IndicatorCheckBox : QStyle::PE_IndicatorRadioButton, option);
        painter.setPen(this->palette().color(
            this->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        // The top offset of 1 matches the + 1 in the indicator's position.
        painter.drawText(this->rect().adjusted(indent(), 1, 0, 0),
                         Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, this->text());
    }

private:
    QSize indicatorSize() const
    {
        const QStyle::PixelMetric w
            = IsCheck ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth;
        const QStyle::PixelMetric h
            = IsCheck ? QStyle::PM_IndicatorHeight : QStyle::PM_ExclusiveIndicatorHeight;
        return {this->style()->pixelMetric(w, nullptr, this),
                this->style()->pixelMetric(h, nullptr, this)};
    }
    // A 13-pixel indicator with a spacing of 4 makes the text start at x = 17.
    int indent() const
    {
        const QStyle::PixelMetric s
            = IsCheck ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing;
        return indicatorSize().width() + this->style()->pixelMetric(s, nullptr, this);
    }
};

using WrapCheckBox = WrapToggle<QCheckBox>;
using WrapRadioButton = WrapToggle<QRadioButton>;

} // namespace fb
