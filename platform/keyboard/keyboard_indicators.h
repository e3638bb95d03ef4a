#pragma once
// The Caps Lock and Num Lock indicators of the keyboard, where the display
// tells them: an X display read through its keyboard extension. Elsewhere
// (offscreen, Wayland, a build without the X library) they are unknown.

namespace platform {

struct TKeyboardIndicators {
    bool known = false; // false: the display does not tell
    bool capsLock = false;
    bool numLock = false;
};

TKeyboardIndicators ReadKeyboardIndicators();

} // namespace platform
