/*
 * Ties Qt controls to settings fields in both directions. The bind functions capture the field by
 * reference, so the field must outlive the control; the control is also the connection's context,
 * which ends the connection with it. The show functions use the ordinary setters, so showing a
 * different value on a bound control fires its signal and writes the field back.
 */
#include "OptionBinding.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace fb {

void bindText(QLineEdit *edit, std::string &field)
{
    QObject::connect(edit, &QLineEdit::textChanged, edit,
                     [&field](const QString &text) { field = text.toStdString(); });
}

void showText(QLineEdit *edit, const std::string &value)
{
    const QString text = QString::fromStdString(value);
    // setText moves the cursor and drops the selection and undo history, so an equal text is left
    // alone.
    if (edit->text() != text)
        edit->setText(text);
}

void bindCheck(QCheckBox *box, int16_t &field, std::function<void()> rules)
{
    QObject::connect(box, &QCheckBox::toggled, box, [&field, rules](bool on) {
        // Stored before the rules run, so that they see the new value.
        field = on ? 1 : 0;
        if (rules)
            rules();
    });
}

void showCheck(QCheckBox *box, int16_t value)
{
    // Any value but 1 reads as unchecked; an unchanged box leaves such a value in place.
    box->setChecked(value == 1);
}

void bindIndex(QComboBox *list, int16_t &field)
{
    QObject::connect(list, &QComboBox::currentIndexChanged, list,
                     [&field](int index) { field = int16_t(index); });
}

void showIndex(QComboBox *list, int16_t value)
{
    // A value outside the list selects nothing: with 12 entries, 11 picks the last and 12 gives
    // -1. On a bound list that change also stores -1 in the field.
    list->setCurrentIndex(value >= 0 && value < list->count() ? value : -1);
}

// The list must not be empty, as its first button supplies the group's parent.
void bindChoice(const ChoiceButtons &buttons, int16_t &field, std::function<void()> rules)
{
    // An explicit group: Qt's auto-exclusion would also take in the buttons of nested frames.
    auto *group = new QButtonGroup(buttons.front().first->parentWidget());
    for (const auto &entry : buttons)
        group->addButton(entry.first);
    for (const auto &entry : buttons) {
        QObject::connect(entry.first, &QRadioButton::toggled, entry.first,
                         [buttons, &field, rules] {
                             // Switching buttons fires toggled for the old and the new one. Each
                             // run scans the whole list, so the last signal leaves the value of
                             // the button then checked.
                             field = -1;
                             for (const auto &b : buttons)
                                 if (b.first->isChecked())
                                     field = b.second;
                             if (rules)
                                 rules();
                         });
    }
}

void showChoice(const ChoiceButtons &buttons, int16_t value)
{
    for (const auto &b : buttons) {
        // In an exclusive group, checking this one unchecks the others.
        if (b.second == value) {
            b.first->setChecked(true);
            return;
        }
    }
    // No button stands for the value: clear the group, which an exclusive group would refuse.
    QButtonGroup *group = buttons.front().first->group();
    // Buttons that were never bound may have no group.
    if (group)
        group->setExclusive(false);
    for (const auto &b : buttons)
        b.first->setChecked(false);
    if (group)
        group->setExclusive(true);
}

void groupButtons(const std::vector<QAbstractButton *> &buttons)
{
    // The first button's parent owns the group, so the list needs at least one entry.
    auto *group = new QButtonGroup(buttons.front()->parentWidget());
    for (QAbstractButton *b : buttons)
        group->addButton(b);
}

} // namespace fb
