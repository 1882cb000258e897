/*
 * Declares the sound page, whose control arrays share their indexes with the settings:
 * txtSelectSound[i] shows SelectSound[i]. The small private helpers pair radio buttons with the
 * values they stand for, and both the constructor and refresh use them.
 */
#pragma once

#include "settings/OptionPage.h"

#include <array>

class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace fb {

// The page of the sound files and how the step and pre-broadcast sounds play.
class SoundPage : public OptionPage
{
public:
    SoundPage(OptionContext &context, QWidget *parent);
    void refresh() override;

    // Index 2 has no control.
    std::array<QLineEdit *, 11> txtSelectSound {};
    std::array<QPushButton *, 11> cmdSelectSound {};
    // Option5[i] brings up Frame2[i]: 0 is the pre-broadcast frame, 1 the step frame.
    std::array<QPushButton *, 2> Option5 {};
    std::array<QGroupBox *, 2> Frame2 {};
    QGroupBox *Frame8 = nullptr;
    QGroupBox *Frame9 = nullptr;
    std::array<QRadioButton *, 2> Option6 {};
    std::array<QRadioButton *, 2> Option7 {};
    std::array<QRadioButton *, 4> Option2 {};
    QComboBox *Combo1 = nullptr;

    void cmdSelectSound_Click(int index);
    void Option5_Click(int index);

private:
    void addSoundRow(int index, QWidget *parent, QGridLayout *grid, int row, QWidget *caption);
    // The rows "「1」の場合" .. "「3」の場合" for sounds firstIndex .. firstIndex + 2.
    void addCaseRows(int firstIndex, QWidget *parent, QGridLayout *grid, int firstRow);
    QGroupBox *buildStepFrame();
    QGroupBox *buildPreBroadcastFrame();
    // Position and value run opposite ways here: the first button, synchronous, stands for 1 and
    // the second for 0.
    ChoiceButtons stepSync() const { return {{Option6[0], 1}, {Option6[1], 0}}; }
    ChoiceButtons preBroadcastSync() const { return {{Option7[0], 1}, {Option7[1], 0}}; }
    ChoiceButtons stepBy() const { return {{Option2[0], 0}, {Option2[1], 1}}; }
    ChoiceButtons preBroadcastBy() const { return {{Option2[2], 0}, {Option2[3], 1}}; }
};

} // namespace fb
