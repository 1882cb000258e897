#pragma once

#include "settings/OptionPage.h"

#include <array>

class QLineEdit;
class QPushButton;

namespace fb {

// The page of the fare and announcement data folders.
class DataFolderPage : public OptionPage
{
public:
    DataFolderPage(OptionContext &context, QWidget *parent);
    void refresh() override;

    std::array<QLineEdit *, 2> Text2 {};
    std::array<QPushButton *, 2> Command3 {};
    std::array<QPushButton *, 2> Command10 {};

    void Command3_Click(int index);
    void Command10_Click(int index);
};

} // namespace fb
