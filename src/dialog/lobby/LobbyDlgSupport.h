#pragma once
// What the room dialogs of the lobby share: sending with the send flag, a warning in the log,
// the check mark of a check box, and a notice whose answer reaches the dialog only while it
// lives.
#include <functional>
#include <memory>
#include <string>

class CMsg;
namespace Ctl2D {
class CCtlBase;
}

namespace lobbydlg {

constexpr const char* kSource = ".\\dialog\\lobby";

// Sends with send flag 1 (nothing without a network client).
void Send(const CMsg& msg);
void LogWarning(const char* function, const std::string& text);
void SetChecked(Ctl2D::CCtlBase* box, bool checked);
bool IsChecked(Ctl2D::CCtlBase* box);
// A notice box of the kind with the text; `onAnswer` gets the box's answer code while `alive`
// still holds (a dialog deleted before the answer is never called).
void Notice(int kind, const std::string& text, const std::weak_ptr<bool>& alive = {},
            std::function<void(int code)> onAnswer = nullptr);

} // namespace lobbydlg
