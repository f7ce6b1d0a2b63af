#pragma once
// What the couple's dialogs (the baby dialog, the love tree) share over their controls and
// services: lookup by name in the dialog layer, texts, tips, bars, label looks,
// notices, requests, sounds and the log. A control missing from the layout is skipped.
#include <cstdint>
#include <functional>
#include <string>

class CMsg;
namespace Ctl2D {
class CCtlBase;
class CDelegate;
} // namespace Ctl2D

namespace coupledlg {

Ctl2D::CCtlBase* Ctl(const char* name);
// The control named by a format with one number ("check%d").
Ctl2D::CCtlBase* Ctl(const char* format, int number);
std::string Named(const char* format, int number);
// Binds the handler to the control's event list; deletes it when there is no such control.
void Bind(Ctl2D::CCtlBase* control, int event, Ctl2D::CDelegate* handler);
// A label's text, or a progress bar's text label.
void SetText(Ctl2D::CCtlBase* control, const std::string& text);
std::string GetText(Ctl2D::CCtlBase* control);
void SetTip(Ctl2D::CCtlBase* control, const std::string& text);
// A progress bar's range and position (the position clamped into the range).
void SetRange(Ctl2D::CCtlBase* control, int32_t minimum, int32_t maximum);
void SetBar(Ctl2D::CCtlBase* control, int32_t value);
// Shadow colour and mode, and text colour, of a label or of a progress bar's text label.
void Shadow(Ctl2D::CCtlBase* control, uint32_t shadow, int mode);
void TextColour(Ctl2D::CCtlBase* control, uint32_t argb);
// A notice of the kind with the text (never a format) and, when given, its answer handler.
void Notice(int kind, const std::string& text, std::function<void(int)> listener = nullptr);
void Send(const CMsg& msg, int flag);
void Sound(int effect);
void Log(const char* source, const char* function, const std::string& text);
// The local clock (ms) and its stamp test (`ILocalTime::IsElapsed` with reset).
uint32_t Now();
bool Elapsed(uint32_t* stamp, uint32_t interval);

} // namespace coupledlg
