#pragma once

#include "settings/OptionPage.h"

#include <array>
#include <functional>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace fb {

// The page of the ticket preview: the plug-in and the date printed on the ticket.
class PreviewPage : public OptionPage
{
public:
    PreviewPage(OptionContext &context, QWidget *parent);
    void refresh() override;

    QCheckBox *chkUseSeiriPrev = nullptr;
    QGroupBox *Frame10 = nullptr;
    QLineEdit *txtSeiriPlgDir = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command11 = nullptr;
    QListWidget *List1 = nullptr;
    QPlainTextEdit *txtPlginComment = nullptr;
    QGroupBox *Frame7 = nullptr;
    std::array<QRadioButton *, 3> Option4 {};
    QLabel *Label10 = nullptr;
    QPushButton *Command7 = nullptr;

    // Set by the dialog: load a plug-in, empty the panel's company list, ask for a date.
    std::function<bool(const std::string &path)> setPlgin;
    std::function<void()> clearCompanyList;
    std::function<bool(int &year, int &month, int &day)> pickDate;

    void Command1_Click();
    void Command11_Click();
    void Command7_Click();
    void applyRules();

private:
    QGroupBox *buildPluginFrame();
    QGroupBox *buildDateFrame();
    ChoiceButtons dateChoice() const { return {{Option4[0], 0}, {Option4[1], 1}, {Option4[2], 2}}; }
};

} // namespace fb
