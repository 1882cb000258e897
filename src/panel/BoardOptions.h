#pragma once

namespace fb {

class Form1;
class frmCtl;
struct Settings;

// Applies every option that concerns the board's look: ticket-number labels, the fare and
// clock digits, the stop-name display and, through the backlight switch, the panel picture.
void SetProp(const Settings &settings, Form1 &board, frmCtl &panel);

} // namespace fb
