#pragma once
// What the edit boxes ask of the desktop's text input, in place of IMM32 and the keyboard state
// functions: the input context of the main window (the composition being typed and the last
// result), the position of the input method's window, the Shift and Ctrl state of the key
// message being handled, and the clipboard in GBK. The event pump fills the context from SDL's
// text editing and text input events. Main thread only.
#include <cstddef>
#include <cstdint>
#include <string>

namespace plat {

struct ImeContext {
    std::string composition; // GBK, shown at the caret until the input method gives a result
    std::string result;      // GBK, the text of the last result message
    bool composing = false;
};

// The one input context (the client has one window that takes text).
ImeContext& GetImeContext();
// ImmGetCompositionString: the composition (GCS_COMPSTR) or the result (GCS_RESULTSTR), at most
// `maxBytes` bytes, never cut inside a double-byte character.
std::string GetCompositionString(intptr_t which, size_t maxBytes);
// ImmNotifyIME with CPS_CANCEL: the input method drops its composition.
void CancelComposition();
// Where the input method shows its window: the caret's screen rectangle.
void SetTextInputRect(int x, int y, int width, int height);

enum : uint32_t { KEYMOD_SHIFT = 1, KEYMOD_CTRL = 2, KEYMOD_ALT = 4 };
// The modifier keys held when the key message being handled was made (GetKeyState).
uint32_t GetKeyModifiers();
void SetKeyModifiers(uint32_t mods);

// The clipboard as GBK text. Setting converts to UTF-8; reading converts at most the part that
// can give `maxBytes` GBK bytes, so that a huge clipboard costs no more than the edit box takes.
bool SetClipboardGbk(const std::string& gbk);
std::string GetClipboardGbk(size_t maxBytes);

} // namespace plat
