#include <cctype>
#include <string>
#include <vector>

#include "2DControl/CtlEdit.h"
#include "2DControl/edit/EditBoxList.h"
#include "2DControl/edit/EditText.h"
#include "2DControl/edit/GbkChars.h"
#include "platform/TextInput.h"
#include "platform/Window.h"
#include "platform/WindowMessage.h"
#include "system/StateMgrAccess.h"

namespace Ctl2D {

namespace {

bool OwnerUsable(const CEditText* e)
{
    const CCtlEdit* owner = e->GetOwner();
    return owner && owner->IsVisible() && !owner->IsDisabled();
}

void Activate(CEditText* e)
{
    SetActiveEdit(e);
    if (CCtlEdit* owner = e->GetOwner())
        SetKeyFocus(owner);
}

// Tab: the next engine after A that may take input, wrapping round.
void TabToNext(CEditText* a)
{
    const std::vector<CEditText*>& list = GetEditBoxList();
    const size_t n = list.size();
    size_t at = 0;
    while (at < n && list[at] != a)
        ++at;
    for (size_t k = 1; k < n; ++k) {
        CEditText* e = list[(at + k) % n];
        if (e == a)
            continue;
        if (e->m_enabled && !(e->GetOptions() & CEditText::kNotReachable) && OwnerUsable(e)) {
            Activate(e);
            return;
        }
    }
}

// A left press: the first box whose screen rectangle holds the point decides.
void ClickActivate(intptr_t lParam)
{
    const int x = static_cast<int16_t>(lParam & 0xFFFF);
    const int y = static_cast<int16_t>((lParam >> 16) & 0xFFFF);
    for (CEditText* e : GetEditBoxList()) {
        SRectI r = e->m_rect;
        if (CCtlEdit* owner = e->GetOwner())
            owner->LocalToScreen(&r);
        if (x < r.left || x >= r.right || y < r.top || y >= r.bottom)
            continue;
        if (e->m_enabled && !(e->GetOptions() & CEditText::kNotReachable))
            Activate(e);
        return;
    }
}

void KeepWithinMaximum(CEditText* a)
{
    CEditBuffer& buf = a->Buffer();
    const int max = a->GetMaxLength();
    if (static_cast<int>(buf.m_text.size()) <= max)
        return;
    std::vector<std::string> pieces;
    SplitByBytes(buf.m_text, static_cast<size_t>(max), pieces);
    std::string first = pieces.empty() ? std::string() : pieces.front();
    if (static_cast<int>(first.size()) > max && max > 1) {
        pieces.clear();
        SplitByBytes(buf.m_text, static_cast<size_t>(max - 1), pieces);
        first = pieces.empty() ? std::string() : pieces.front();
    }
    if (static_cast<int>(first.size()) > max)
        first.clear();
    buf.ReplaceText(first);
}

intptr_t OnKeyDown(CEditText* a, plat::Window& window, intptr_t wParam, intptr_t lParam)
{
    if (GetMsgBoxFlag())
        return 0;
    const uint32_t mods = plat::GetKeyModifiers();
    const bool ctrl = (mods & plat::KEYMOD_CTRL) != 0;
    const bool shift = (mods & plat::KEYMOD_SHIFT) != 0;
    const bool locked = ctrl && (a->GetOptions() & (CEditText::kPassword | CEditText::kDigitsOnly));
    if (!locked) {
        const int vk = static_cast<int>(wParam);
        if (vk == plat::VK_UP || vk == plat::VK_DOWN) {
            a->MoveCaretLine(vk == plat::VK_UP, shift);
        } else if (static_cast<int>(a->Buffer().m_text.size()) > a->GetMaxLength()) {
            a->Buffer().ReplaceText(a->GetText());
        } else {
            a->Buffer().OnKeyDown(vk);
            KeepWithinMaximum(a);
        }
        if (vk == plat::VK_RETURN)
            a->RaiseEnter();
    }
    return CallSavedProc(window, plat::WM_KEYDOWN, wParam, lParam);
}

intptr_t OnChar(CEditText* a, plat::Window& window, intptr_t wParam, intptr_t lParam)
{
    if (wParam == '\t') {
        if (!(a->GetOptions() & CEditText::kKeepsFocus))
            TabToNext(a);
        return CallSavedProc(window, plat::WM_CHAR, wParam, lParam);
    }
    uint32_t code = static_cast<uint32_t>(wParam);
    const uint32_t opts = a->GetOptions();
    if (code >= 32 && code < 0x80) {
        if (opts & CEditText::kUpperCase)
            code = static_cast<uint32_t>(std::toupper(static_cast<int>(code)));
        else if (opts & CEditText::kLowerCase)
            code = static_cast<uint32_t>(std::tolower(static_cast<int>(code)));
        else if ((opts & CEditText::kDigitsOnly) && !(code >= '0' && code <= '9'))
            return 0;
    }
    const int length = static_cast<int>(a->Buffer().m_text.size());
    const int max = a->GetMaxLength();
    if (code != 8) {
        if (length > max)
            return 0;
        if (length == max && !a->Buffer().HasSelection())
            return CallSavedProc(window, plat::WM_CHAR, static_cast<intptr_t>(code), lParam);
    }
    a->Buffer().OnChar(code);
    return CallSavedProc(window, plat::WM_CHAR, static_cast<intptr_t>(code), lParam);
}

} // namespace

intptr_t EditWndProc(plat::Window& window, uint32_t message, intptr_t wParam, intptr_t lParam)
{
    if (message == plat::WM_DESTROY) {
        ReleaseEditWndProc(window);
        return window.SendMessage(message, wParam, lParam);
    }
    if (message == plat::WM_CLOSE) {
        if (GetMsgBoxFlag())
            return 0;
        // The exit dialogs answer the close; without them the window closes as it would.
        if (OpenQuitQuestion())
            return 0;
        return CallSavedProc(window, message, wParam, lParam);
    }
    CEditText* a = GetActiveEdit();
    const bool takesInput =
        a && a->m_enabled && a->GetOwner() && GetKeyFocus() == static_cast<ICtlInput*>(a->GetOwner());
    if (!takesInput) {
        if (message == plat::WM_CHAR && wParam == '\t' && a && a->GetOwner())
            SetKeyFocus(a->GetOwner());
        return CallSavedProc(window, message, wParam, lParam);
    }
    if (!(a->GetOptions() & CEditText::kNoIme)) {
        const bool room = a->GetMaxLength() >= static_cast<int>(a->Buffer().m_text.size()) + 2;
        if (room || a->Buffer().HasSelection())
            a->OnImeMessage(message, wParam, lParam);
    }
    switch (message) {
    case plat::WM_KEYDOWN:
        return OnKeyDown(a, window, wParam, lParam);
    case plat::WM_CHAR:
        return OnChar(a, window, wParam, lParam);
    case plat::WM_IME_STARTCOMPOSITION:
    case plat::WM_IME_ENDCOMPOSITION:
    case plat::WM_IME_COMPOSITION:
        return 0;
    case plat::WM_LBUTTONDOWN:
        if (!(a->GetOptions() & CEditText::kKeepsFocus))
            ClickActivate(lParam);
        return CallSavedProc(window, message, wParam, lParam);
    default:
        return CallSavedProc(window, message, wParam, lParam);
    }
}

} // namespace Ctl2D
