#pragma once

namespace fb {

// Without a session bus address the D-Bus library tries to start a bus through dbus-launch for
// each library that asks (SDL's audio, Qt's own services) and waits for it; the board needs no
// bus. An address that is set is left alone. Call before QApplication.
void NoSessionBusAutolaunch();

} // namespace fb
