#pragma once
// Enter and Escape on a small dialog, as a player expects them: Enter answers with the default
// button, Escape with the one that backs out. The keys are read on the dialog's own main window
// (every key reaches every shown window). A key counts only when it also went down while the
// window was there: the Enter that sent the log-in, released after the server's question opened
// this dialog, does not answer the question.
#include <cstdint>
#include <functional>

namespace Ctl2D {
class CCtlBase;
class ICtlInput;
} // namespace Ctl2D

class CDlgKeys {
public:
    // Keyboard scan codes of the keys.
    static constexpr uint32_t kKeyEscape = 1, kKeyEnter = 28, kKeyPadEnter = 156;

    // Binds the keys on `window` (nothing without one). An empty action leaves its key alone.
    void Bind(Ctl2D::CCtlBase* window, std::function<void()> onEnter, std::function<void()> onEscape);

    void OnKeyDown(uint32_t key, uint32_t param, Ctl2D::ICtlInput* sender);
    void OnKeyUp(uint32_t key, uint32_t param, Ctl2D::ICtlInput* sender);

private:
    std::function<void()> m_onEnter;
    std::function<void()> m_onEscape;
    bool m_enterDown = false;
    bool m_escapeDown = false;
};
