#pragma once
// What the common pop-ups share: the local clock, sending, the notice box (plain notices and
// Yes/No questions whose answer reaches the dialog only while it lives), and text helpers over
// the controls their layouts registered.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class CMsg;

namespace Ctl2D {
class CCtlBase;
class CCtlListCtrl;
class CDelegate;
} // namespace Ctl2D

namespace popups {

// The local clock's time in ms (0 without an instance manager).
uint32_t Now();
// Sends over the network client (nothing without one).
void Send(const CMsg& msg);
void SendEmpty(uint16_t id);

// A notice box of the kind with the text (shown as it is, never used as a format).
void Notice(int kind, const std::string& text);
// A Yes/No notice (kind 6); `onYes` runs on Yes while `alive` still holds.
void Question(const std::string& text, const std::weak_ptr<bool>& alive, std::function<void()> onYes);

// The label or button's text ("" for any other control), the edit box's text.
std::string TextOf(Ctl2D::CCtlBase* control);
void SetText(Ctl2D::CCtlBase* control, const std::string& text);
void SetNumber(Ctl2D::CCtlBase* control, int64_t value);
// The shadow mode and colour of a label.
void SetShadow(Ctl2D::CCtlBase* control, int mode, uint32_t colour);
void SetTextColour(Ctl2D::CCtlBase* control, uint32_t colour);
// Check boxes: the check mark (nothing for other controls).
void SetCheck(Ctl2D::CCtlBase* control, bool checked);
bool IsChecked(Ctl2D::CCtlBase* control);
// The whole number a text begins with (0 for none; out-of-range values are clamped to int).
int ParseNumber(const std::string& text);
// The first `limit` bytes of a GBK text, never ending inside a double-byte character.
std::string CutGbk(const std::string& text, size_t limit);
// "%02d:%02d" of seconds / 60 and seconds % 60, each taken modulo 256.
std::string MinutesSeconds(int32_t seconds);

// Lists: the list control of a name; the row-click binding (the handler takes the list's input
// part and the row); rows appended with a text in column 0, a cell's text, emptied.
Ctl2D::CCtlListCtrl* FindList(const char* name);
Ctl2D::CCtlListCtrl* BindRowClick(const char* name, Ctl2D::CDelegate* handler);
int AppendRow(Ctl2D::CCtlListCtrl* list, const std::string& text);
void SetCell(Ctl2D::CCtlListCtrl* list, int row, int column, const std::string& text, uint32_t colour = 0);
std::string CellText(Ctl2D::CCtlListCtrl* list, int row, int column);
void ClearList(Ctl2D::CCtlListCtrl* list);
// Plays a frame list (".an" of the current picture folder) on a picture control.
void ShowFrames(Ctl2D::CCtlBase* control, const std::string& frameList);

} // namespace popups
