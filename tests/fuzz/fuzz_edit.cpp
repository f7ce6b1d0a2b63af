// Hostile sequences of texts, keys, characters, compositions, results and pastes into an edit
// box through its window procedure: the text must stay within the maximum, hold only whole
// characters (valid pairs only), and the caret must stand inside it on a character boundary.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "2DControl/CtlEdit.h"
#include "2DControl/edit/EditBoxList.h"
#include "2DControl/edit/EditText.h"
#include "2DControl/edit/GbkChars.h"
#include "platform/TextInput.h"
#include "platform/Window.h"
#include "platform/WindowMessage.h"

namespace fuzz_edit_target {

namespace {

// Accepts pos only when GbkWholePrefix, asked about the first pos bytes, gives pos back unchanged.
// The range tests must come first: a negative pos cast to size_t would become a huge length.
bool Whole(const std::string& text, int pos)
{
    return pos >= 0 && static_cast<size_t>(pos) <= text.size() &&
           Ctl2D::GbkWholePrefix(text, static_cast<size_t>(pos)) == static_cast<size_t>(pos);
}

// Tests two texts, the buffer being edited and the one GetText hands out. Text that GbkSanitize
// would alter counts as broken.
void Check(Ctl2D::CCtlEdit& box)
{
    Ctl2D::CEditText* e = box.GetEngine();
    const std::string& work = e->Buffer().m_text;
    const int max = e->GetMaxLength();
    if (static_cast<int>(work.size()) > max || Ctl2D::GbkSanitize(work) != work)
        std::abort();
    if (!Whole(work, e->Buffer().m_caret) || !Whole(work, e->Buffer().m_anchor))
        std::abort();
    const std::string& shown = e->GetText();
    if (static_cast<int>(shown.size()) > max || !Whole(shown, static_cast<int>(shown.size())))
        std::abort();
}

} // namespace

} // namespace fuzz_edit_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_edit_target;
    // Bytes 0 and 1 configure the box, so the operations start at byte 2.
    if (size < 2)
        return 0;
    plat::Window window;
    window.SetProc([](plat::Window&, uint32_t, intptr_t, intptr_t) { return intptr_t(0); });
    // The host is a local, so it is unset again before returning; the inner block destroys the box
    // while the window still exists.
    Ctl2D::SetEditHostWindow(&window);
    {
        Ctl2D::CCtlEdit box;
        // Gives 0 to 40, so a maximum of zero is covered too.
        box.m_maxLength = data[0] % 41;
        box.m_singleLine = (data[1] & 1) ? 1 : 0;
        box.m_options = (data[1] & 2) ? Ctl2D::CEditText::kDigitsOnly : 0;
        // The low two bits are the flags above, the other six widen the box: 0xFF gives 20 + 63 =
        // 83.
        const Ctl2D::SRectI rect{0, 0, 20 + (data[1] >> 2), 40};
        box.Create(nullptr, &rect, nullptr);
        box.TakeFocus();
        size_t at = 2;
        // Cuts n to the bytes left, so at never passes size and the subtraction cannot wrap.
        auto take = [&](size_t n) {
            n = std::min(n, size - at);
            std::string s(reinterpret_cast<const char*>(data + at), n);
            at += n;
            return s;
        };
        while (at < size) {
            const uint8_t op = data[at++];
            const uint8_t arg = at < size ? data[at++] : 0;
            switch (op % 8) {
            // Through c_str() the text ends at its first zero byte, whereas the paste below passes
            // the whole string.
            case 0: box.GetEngine()->SetText(take(arg % 64).c_str()); break;
            case 1: box.GetEngine()->SetTextNoNotify(take(arg % 64).c_str()); break;
            case 2: window.SendMessage(plat::WM_CHAR, arg, 0); break;
            case 3:
                // op % 8 fixes the low three bits, leaving the top three for modifiers: 0xA3
                // selects this case with modifiers 5.
                plat::SetKeyModifiers(op >> 5);
                window.SendMessage(plat::WM_KEYDOWN, arg, 0);
                plat::SetKeyModifiers(0);
                break;
            case 4:
                plat::GetImeContext().composition = take(arg % 32);
                window.SendMessage(plat::WM_IME_COMPOSITION, 0, plat::GCS_COMPSTR);
                break;
            case 5:
                plat::GetImeContext().result = take(arg % 32);
                window.SendMessage(plat::WM_IME_COMPOSITION, 0, plat::GCS_RESULTSTR);
                window.SendMessage(plat::WM_IME_ENDCOMPOSITION, 0, 0);
                break;
            case 6: box.GetEngine()->Buffer().InsertText(take(arg)); break; // a paste
            // The signed cast also yields negative indices: 0xFF becomes -1.
            case 7: box.GetEngine()->SetCaretIndex(static_cast<int8_t>(arg)); break;
            }
            // Checking after each operation stops the run at the one that broke a rule.
            Check(box);
        }
    }
    Ctl2D::SetEditHostWindow(nullptr);
    Ctl2D::SetKeyFocus(nullptr);
    // The context outlives this call, so leftover text would reach the next input.
    plat::GetImeContext() = {};
    return 0;
}
