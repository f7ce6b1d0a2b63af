#pragma once
// A person's mouse on the running client's window, as SDL events the next frame's poll reads:
// the window's activation, and a click on a control (the move to its middle, the left button
// down and up between two frames, as a quick click gives it; or the right button).
namespace testsupport {

// The window system's activation of the client's window (its input devices take input after).
void PushWindowFocus();
// False when no control has the name.
bool PushClickOn(const char* name);
bool PushRightClickOn(const char* name);
// Two left clicks on the control between two frames: a double click.
bool PushDoubleClickOn(const char* name);
// A click at a point of the window (the move there, the left button down and up).
void PushClickAt(int x, int y);
void PushRightClickAt(int x, int y);
// A key of the keyboard going down (or up), by its SDL key code.
void PushKey(bool down, int sdlKey);

} // namespace testsupport
