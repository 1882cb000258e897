/*
 * Creates labels and number lists that belong to the given Qt parent, which deletes them.
 */
#include "OptionWidgets.h"

#include <QComboBox>
#include <QLabel>

namespace fb {

QLabel *label(const char *text, QWidget *parent)
{
    return new QLabel(QString::fromUtf8(text), parent);
}

QLabel *wrappedLabel(const char *text, QWidget *parent)
{
    QLabel *l = label(text, parent);
    l->setWordWrap(true);
    return l;
}

QComboBox *numberList(int last, QWidget *parent)
{
    auto *list = new QComboBox(parent);
    // The entry for number n has index n - 1, so "1" is at index 0.
    for (int i = 1; i <= last; ++i)
        list->addItem(QString::number(i));
    list->setCurrentIndex(0);
    list->setMaxVisibleItems(12);
    return list;
}

} // namespace fb
