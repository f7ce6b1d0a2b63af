#pragma once
// The lobby's small helpers over its screen: controls by name (and by a name with a number),
// showing, enabling, checking, label texts, notices, sound effects, frame lists and clocks.
// A control missing from the layout is skipped, except where MustFind ends the load.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "system/render/TextureMgr.h"

namespace Ctl2D {
class CCtlBase;
class CCtlReportList;
class CDelegate;
} // namespace Ctl2D

namespace lobbyui {

constexpr const char* kSource = ".\\state\\StateLobby";

// Takes the lobby's controls by name from its screen (the layer's root) as it is loaded; until
// ForgetScreenControls the look-ups below find the lobby's own control first.
void TakeScreenControls(Ctl2D::CCtlBase* screen);
void ForgetScreenControls();
Ctl2D::CCtlBase* Find(const char* name);
Ctl2D::CCtlBase* FindF(const char* format, int a, int b = 0);
// Throws the load's exception after logging "Can't find control: Name=%s".
Ctl2D::CCtlBase* MustFind(const char* name, int line);
Ctl2D::CCtlReportList* List(const char* name);

// Hands the handler to the control for `event`; a control the layout lacks gets none, and the
// handler is deleted rather than leaked.
void Bind(Ctl2D::CCtlBase* c, int event, Ctl2D::CDelegate* handler);

void Show(const char* name, bool visible);
void Show(Ctl2D::CCtlBase* c, bool visible);
void Enable(const char* name, bool enable);
void Enable(Ctl2D::CCtlBase* c, bool enable);
bool IsVisible(const char* name);
bool IsChecked(Ctl2D::CCtlBase* c);
void Check(Ctl2D::CCtlBase* c, bool on);
void Check(const char* name, bool on);
// Label (or any text control) texts and colours.
void SetText(Ctl2D::CCtlBase* c, const std::string& text);
void SetText(const char* name, const std::string& text);
void SetTextColour(Ctl2D::CCtlBase* c, uint32_t argb);
void SetTextMode(Ctl2D::CCtlBase* c, uint8_t mode);
void SetTip(const char* name, const char* text);
// A button's hover and click sounds (nothing for another control).
void SetButtonSounds(Ctl2D::CCtlBase* c, bool hover, bool click);
// The frames of a picture animation control.
void SetFrames(Ctl2D::CCtlBase* c, const std::vector<STexRect>& frames);
// Restarts the control's own effects from their first frame.
void RestartEffects(Ctl2D::CCtlBase* c);

// A notice box of `kind` with its text (shown as text, never as a format).
void Notice(int kind, const std::string& text);
// Adds a result listener to the notice on screen.
void OnNoticeResult(std::function<void(int code)> listener);
void PlaySound(int id);
// A sound effect through the state services' entry (the sound module in the client), else
// straight to the sound manager.
void PlayStateEffect(int id);
// A number label's number (a plain label's text on other layouts).
void ShowNumber(const char* name, int64_t value);
// The frame list of a UI picture ("Lobby\\male.an").
std::vector<STexRect> Frames(const char* name);
// The picture of a name-mark item (from the dress table, in Item2D_PackUse\); empty for an
// item the table does not know.
std::vector<STexRect> MarkFrames(int32_t item);

// Sums of server values wrap as the 32-bit fields they are stored in (no overflow).
inline int32_t WrapAdd(int32_t a, int32_t b)
{
    return int32_t(uint32_t(a) + uint32_t(b));
}

// Formats into a string (the format is always the program's own).
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace lobbyui
