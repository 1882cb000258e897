#pragma once

namespace fb {

// One thing the operator does on the control panel, whatever it came from: a button, a key
// or an outside control. The panel runs it through the same handler as the button.
struct OperatorAction
{
    enum class Kind {
        KeypadKey, // CommandButton1(index): digits 0..9, 10 "系統", 11 "区間"
        KeypadBackspace, // takes back the last digit of the keypad's current display
        RouteSet, // Command1(index) "リセット": 0 the list panel, 1 the keypad panel
        Step, // Command2(index): 0 "データ戻し", 1 "データ送り"
        DisplayClear, // Check1 "表示消去" turned on or off
        LateNight, // Check2 "深夜料金" ticked or not; it counts from the next refresh
        Backlight, // Option4(index): 0 OFF, 1 ON1, 2 ON2
        TapeNext, // cmdTapeNext "送り"
        TapeBack, // cmdTapeBack "戻し"
        TapeStop, // cmdTapeStop "■"
        TapeAdjust, // cmdTapeSet "調整"
        Options, // Command4 "設定..."
        Version, // Command8 "ﾊﾞｰｼﾞｮﾝ"
    };

    Kind kind = Kind::Step;
    int index = 0;
    bool on = false;
};

} // namespace fb
