/*
 * Connects a control to a text engine that does the editing and draws the text. Create builds the
 * engine from the fields, so font, colours and options have to be set before it, while text and
 * maximum length can be passed on later. Keyboard focus and the active engine are two separate
 * settings, and TakeFocus moves them together.
 */
#include "2DControl/CtlEdit.h"

#include "2DControl/edit/EditBoxList.h"
#include "2DControl/edit/EditText.h"
#include "system/input/InputEvent.h"
#include "system/render/FontMgr.h"
#include "ui/QelUIMgr.h"

namespace Ctl2D {

CCtlEdit::CCtlEdit() = default;

CCtlEdit::~CCtlEdit()
{
    // The engine leaves the edit-box list before the control is gone.
    m_engine.reset();
    ForgetKeyFocus(this);
}

bool CCtlEdit::Create(const char* picName, const SRectI* rect, CCtlBase* parent)
{
    if (!C2DElement::Create(picName, rect))
        return false;
    // Weight 700 forces height 12, and this must happen before Init, which receives the height.
    if (m_weight == 700) {
        m_fontHeight = 12;
        if (CFontMgr* fonts = CFontMgr::Get())
            m_font = fonts->GetFont(m_fontName.c_str(), 0, 12, 700, false);
    }
    m_engine = std::make_unique<CEditText>(this);
    // The engine's rectangle starts at the box's own corner: a box 200 by 20 gives (0, 0, 200, 20)
    // wherever it stands.
    const SRectI inner{0, 0, m_localRect.right - m_localRect.left, m_localRect.bottom - m_localRect.top};
    m_engine->Init(GetEditHostWindow(), inner, m_options, m_textColour, m_backColour, m_fontHeight, m_reserved,
                   m_weight);
    // The engine starts with a caret of no opacity; a box shows its caret opaque white.
    m_engine->m_caretColour = kCaretColour;
    m_engine->SetText(nullptr);
    m_engine->SetMaxLength(m_maxLength);
    m_engine->SetCaretIndex(-1);
    SetActiveEdit(m_engine.get());
    return Attach(picName, parent);
}

void CCtlEdit::SetText(const char* text)
{
    if (m_engine)
        m_engine->SetText(text);
}

const std::string& CCtlEdit::GetText()
{
    // Gives the returned reference something to refer to while no engine exists.
    static const std::string empty;
    return m_engine ? m_engine->GetText() : empty;
}

void CCtlEdit::SetMaxLength(int32_t n)
{
    // Kept in the field as well, so that a value set before Create reaches the engine there.
    m_maxLength = n;
    if (m_engine)
        m_engine->SetMaxLength(n);
}

void CCtlEdit::TakeFocus()
{
    if (m_engine)
        SetActiveEdit(m_engine.get());
    SetKeyFocus(this);
}

bool CCtlEdit::OnInput(const SInputEvent& event)
{
    const auto x = static_cast<int16_t>(event.nData & 0xFFFF);
    const auto y = static_cast<int16_t>(event.nData >> 16);
    // Key events carry no position, so they skip the hover tracking and leave this method with
    // false.
    const bool mouse = event.nType != INPUT_KEY_DOWN && event.nType != INPUT_KEY_UP;
    const bool inside = mouse && HitTest({static_cast<float>(x), static_cast<float>(y)});
    if (mouse)
        TrackHover(event, inside);
    // A click reaches this box even when it lands elsewhere. If the clicked edit box has already
    // taken the focus, this test fails and the spare box does not take it away again.
    const bool hasFocus = m_engine && GetActiveEdit() == m_engine.get();
    if (event.nType == INPUT_LBUTTON_DOWN && !inside && hasFocus) {
        // Clicking elsewhere leaves no visible box with the focus: the spare box takes it.
        CQelUIMgr* ui = CQelUIMgr::Get();
        if (auto* spare = ui ? dynamic_cast<CCtlEdit*>(ui->GetSpareEdit()) : nullptr)
            spare->TakeFocus();
    }
    if (!inside || !TakeHover())
        return false;
    if (event.nType == INPUT_LBUTTON_DOWN) {
        TakeFocus();
        Raise(kOnClick, 0, reinterpret_cast<uintptr_t>(static_cast<ICtlInput*>(this)), 0);
        if (CQelUIMgr* ui = CQelUIMgr::Get())
            ui->SetPressFlag(1);
    }
    return true;
}

void CCtlEdit::UpdateInput()
{
    UpdateTip();
    // Asked on every update, since a parent can disable the box without calling its SetEnable.
    if (m_engine)
        m_engine->SetEnabled(!IsDisabled());
}

bool CCtlEdit::Draw(C2DElement* parent)
{
    if (!CCtlStatic::Draw(parent))
        return false;
    // Drawn after the static, so the text lies over the picture.
    if (m_engine)
        m_engine->Draw(m_textColour);
    return true;
}

} // namespace Ctl2D
