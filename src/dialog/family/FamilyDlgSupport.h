#pragma once
// What the family room's dialogs (message board, check-in, family bank) share: the wait and
// error notices, requests with the send flag, reading counts and texts from answers without
// leaving their bounds, label looks, and the own family's details kept from 7546.
#include <cstddef>
#include <cstdint>
#include <string>

class CMsg;
class CPlayerInfo;
namespace Ctl2D {
class CCtlBase;
}

namespace familydlg {

constexpr const char* kWaitText = "请稍候……";

// The notice box with "请稍候……" (kind 0), an OK notice of `text` (kind 1), and closing the box.
void ShowWait();
void ShowError(const char* text);
void CloseNotice();
// Closes the notice and enables the screen below the dialogs.
void CloseNoticeAndEnable();
// Sends at once with the send flag set.
void Send(const CMsg& msg);

// The own player record (null before log-in).
CPlayerInfo* Own();

// The count of records of an answer: a negative count is read as none (logged).
int32_t ReadCount(CMsg& msg, const char* source, const char* function);
// A text of an answer cut to `size - 1` bytes on a whole character (a cut is logged).
void ReadField(CMsg& msg, char* field, size_t size, const char* source, const char* function);
template <size_t N>
void ReadField(CMsg& msg, char (&field)[N], const char* source, const char* function)
{
    ReadField(msg, field, N, source, function);
}
// Logs that an answer ended before the records it announced (the whole ones are kept).
void LogCut(const char* source, const char* function, int32_t announced, size_t read);

// The leading decimal digits of a text, as the C conversion reads them (an empty text or one
// without digits gives 0), held at 2147483647 when the digits pass it.
int32_t LeadingNumber(const std::string& text);

// A label's text (a button's or check box's caption too), colour and shadow.
void SetLabel(Ctl2D::CCtlBase* control, const std::string& text);
void SetLook(Ctl2D::CCtlBase* control, uint32_t textColour, int shadowMode);
void SetShadow(Ctl2D::CCtlBase* control, uint32_t shadowColour, int shadowMode);
std::string LabelText(Ctl2D::CCtlBase* control);
// A button's pushed look (a check box's tick).
void Press(Ctl2D::CCtlBase* control, bool pressed);
void Tick(Ctl2D::CCtlBase* control, bool ticked);

// 7546: the family details; the own family's fields go into the family data's own family
// (its slogan, notice and lists stay). Other results and cut bodies change nothing.
void KeepOwnFamilyDetails(CMsg& msg);

// Starts a layout effect from its start: running, no step made, not paused.
void StartEffect(const char* name);

} // namespace familydlg
