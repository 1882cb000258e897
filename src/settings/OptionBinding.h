#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace fb {

// Mirrors between option controls and their Settings fields. bind* makes every change of the
// control write the field at once (and run the rules, when given); show* writes the control from
// the field.
void bindText(QLineEdit *edit, std::string &field);
void showText(QLineEdit *edit, const std::string &value);

void bindCheck(QCheckBox *box, int16_t &field, std::function<void()> rules = {});
void showCheck(QCheckBox *box, int16_t value);

// -1 when nothing is selected.
void bindIndex(QComboBox *list, int16_t &field);
void showIndex(QComboBox *list, int16_t value);

// A choice: each button stands for one value of the field; -1 when none is selected.
using ChoiceButtons = std::vector<std::pair<QRadioButton *, int16_t>>;
void bindChoice(const ChoiceButtons &buttons, int16_t &field, std::function<void()> rules = {});
void showChoice(const ChoiceButtons &buttons, int16_t value);

// Makes the push buttons one exclusive group of their own.
void groupButtons(const std::vector<QAbstractButton *> &buttons);

} // namespace fb
