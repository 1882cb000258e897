#pragma once

#include "settings/OptionContext.h"
#include "settings/Settings.h"

#include <QDialog>

#include <array>
#include <functional>
#include <string>

class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace fb {

class ChimeiPage;
class DataFolderPage;
class DigitPage;
class OptionPage;
class PanelPage;
class PreviewPage;
class SoundPage;

// The options dialog: six pages of controls that mirror the Settings both ways. It is hidden,
// never destroyed, between openings, and OK is its only way out.
class frmOption : public QDialog
{
public:
    frmOption(Settings &settings, CustColors &custColors, FileDialogs &dialogs,
              FolderOpener &opener, MsgBox &msgBox, const Clock &clock, QWidget *parent = nullptr);

    // Hooks set by whoever wires the dialog to the board and the panel.
    std::function<void()> onOk;
    std::function<bool(const std::string &path)> setPlgin;
    std::function<void()> clearCompanyList;
    std::function<bool(int &year, int &month, int &day)> pickDate;
    std::function<void(ColorRef back, ColorRef unlit, ColorRef lit)> sampleColorsChanged;

    void SetProp();
    bool SetPlgin(const std::string &path);
    // Writes every control from the settings and runs every enabling rule.
    void RefreshFromSettings();

    QListWidget *List1() const;
    QPlainTextEdit *txtPlginComment() const;
    QWidget *SampleDigitHost() const;

    std::array<QPushButton *, 6> Option1 {};
    std::array<OptionPage *, 6> Frame1 {};
    QPushButton *Command4 = nullptr;

    DataFolderPage *dataFolderPage() const;
    PanelPage *panelPage() const;
    DigitPage *digitPage() const;
    ChimeiPage *chimeiPage() const;
    SoundPage *soundPage() const;
    PreviewPage *previewPage() const;

    void Option1_Click(int index);
    void Command4_Click();

public slots:
    // No cancel: Escape does nothing.
    void reject() override { }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void layOut();

    OptionContext m_context;
};

} // namespace fb
