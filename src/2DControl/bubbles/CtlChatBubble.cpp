/*
 * Runs a chain of text bubbles together with an edit box, an add label and one icon per size
 * class. Keys open the edit box, and Enter hands its text to the text handlers; a bubble appears
 * only when AddBubble or AddBubbleText is called. FitSizeClass picks the size for a text, and
 * m_sizeClass carries that choice to the edit rectangle and the icon. The links from m_newest
 * through m_older are the real order, from which Renumber rebuilds the array and indices after
 * each change. Edit box, label and icons belong under the parent, the bubbles under this control,
 * so they are deleted in different ways.
 */
#include "2DControl/bubbles/CtlChatBubble.h"

#include <cstdio>

#include "2DControl/CtlEdit.h"
#include "2DControl/bubbles/BubbleClock.h"
#include "2DControl/bubbles/CtlButtonEx.h"
#include "2DControl/edit/EditBoxList.h"
#include "2DControl/edit/EditText.h"
#include "2DControl/effects/EftAnimation.h"
#include "system/files/Package.h"
#include "system/render/FontD3DWin.h"
#include "system/render/FontMgr.h"
#include "system/input/InputEvent.h"
#include "ui/PicFolder.h"
#include "ui/QelUIMgr.h"

namespace Ctl2D {

namespace {

// Keys that never open the input: Escape, F1, F4, SysRq and the arrows.
bool IsIgnoredKey(uint32_t key) {
    switch (key) {
    case 1: case 59: case 62: case 183: case 200: case 203: case 205: case 208:
        return true;
    default:
        return false;
    }
}

bool IsEnterKey(uint32_t key) { return key == 28 || key == 156; }

// Whether `ctl` is still in its parent's child chain (a parent being torn down has already let
// go of its chain, which then deletes `ctl` itself).
bool LinkedUnderParent(const CCtlBase* ctl) {
    if (!ctl->m_parent)
        return false;
    for (const CCtlBase* c = ctl->m_parent->m_firstChild; c; c = c->m_nextSibling)
        if (c == ctl)
            return true;
    return false;
}

// Deletes a part the control made under its parent, unless the parent's teardown owns it now.
template <class T>
void DeletePart(T*& part) {
    if (!part)
        return;
    if (!part->m_parent) {
        delete part;
    } else if (LinkedUnderParent(part)) {
        part->RemoveFromParent();
        // Deleting a control takes its following siblings along, as Clear relies on; a link left
        // set here would delete other controls of the parent.
        part->m_nextSibling = nullptr;
        delete part;
    }
    part = nullptr;
}

// Deletes a control that failed to create, after taking it out of its parent's chain.
void DiscardUnlinked(CCtlBase* ctl) {
    // DeleteOldest uses this for working bubbles too: with the sibling link cleared, the delete
    // cannot take other bubbles along.
    ctl->RemoveFromParent();
    ctl->m_parent = nullptr;
    ctl->m_nextSibling = nullptr;
    delete ctl;
}

} // namespace

// The edit box exists from construction on, unlike the labels, so SetTextColor can reach it before
// Create.
CCtlChatBubble::CCtlChatBubble() : m_input(new CCtlEdit()) { m_input->m_maxLength = kInputMaxLength; }

CCtlChatBubble::~CCtlChatBubble() {
    // These parts hang under the parent rather than this control, so the control base would not
    // delete them.
    DeletePart(m_input);
    DeletePart(m_addLabel);
    for (CCtlLabel*& icon : m_icons)
        DeletePart(icon);
    // The bubbles are the control's children: the control base deletes them.
}

void CCtlChatBubble::SetTextColor(uint32_t argb) {
    // Kept for bubbles made later; those already in the chain keep their colour.
    m_bubbleTextColour = static_cast<int32_t>(argb);
    if (!m_input)
        return;
    m_input->SetTextColor(argb);
    if (CEditText* engine = m_input->GetEngine())
        engine->m_textColour = argb;
}

bool CCtlChatBubble::Create(const SRectI* area, CCtlBase* parent, bool inputEnabled) {
    if (!area || !m_input)
        return false;
    m_inputEnabled = inputEnabled ? 1 : 0;
    m_input->SetEnable(inputEnabled);
    m_input->SetVisible(inputEnabled);
    m_input->SetSingleLine(false);
    CPicFolderScope folder(m_folder);
    if (!m_input->Create("empty.an", area, parent))
        return false;
    m_input->m_options |= CEditText::kKeepsFocus;
    if (CEditText* engine = m_input->GetEngine()) {
        engine->m_options |= CEditText::kKeepsFocus;
        engine->SetRect(CCtlButtonEx::kTextRects[0]);
    }
    m_input->ChangeHandlers().Add(MakeDelegate(this, &CCtlChatBubble::OnEditChange));
    auto makeLabel = [&](const char* picName) -> CCtlLabel* {
        auto* label = new CCtlLabel();
        if (!label->Create(picName, area, parent, -1)) {
            DiscardUnlinked(label);
            return nullptr;
        }
        label->SetVisible(false);
        return label;
    };
    if (!m_addLabel && !(m_addLabel = makeLabel("addani.an")))
        return false;
    for (int i = 0; i < CCtlButtonEx::kSizeClassCount; ++i) {
        // Labels that already exist are kept, so only the gaps are filled.
        if (m_icons[i])
            continue;
        char name[16];
        // File numbers start at 1: index 0 loads T1.an and index 10 loads T11.an.
        std::snprintf(name, sizeof name, "T%d.an", i + 1);
        if (!(m_icons[i] = makeLabel(name)))
            return false;
    }
    if (!CCtlLabel::Create(nullptr, area, parent, -1))
        return false;
    // Only the size of the area is kept, because bubbles are placed relative to this control:
    // (100, 50, 300, 130) becomes (0, 0, 200, 80).
    m_area[0] = 0;
    m_area[1] = 0;
    m_area[2] = area->right - area->left;
    m_area[3] = area->bottom - area->top;
    AddHandler(kOnKeyDown, MakeDelegate(this, &CCtlChatBubble::Hook1));
    return true;
}

// Takes the first class whose rectangle has room for the text by area and by line count; the last
// class is the fallback and is not tested. If each class had one row, 30 pixels of text and one
// code would need 30 + 24 = 54 pixels: class 0 offers 46, so class 1 with 55 is taken.
int32_t CCtlChatBubble::FitSizeClass(const std::string& text) {
    ExpressionList codes;
    CChatHelper::FindExpressionCodes(text, &codes);
    // The text without its codes; each code stands for a 24-pixel picture.
    std::string rest;
    int32_t pictures = 0;
    int32_t pos = 0;
    for (const auto& code : codes) {
        // The end of a code is inclusive: after a code from 2 to 4 copying resumes at 5, and a
        // code starting at 3 overlaps it and is not counted.
        if (code->start < pos)
            continue;
        rest.append(text, static_cast<size_t>(pos), static_cast<size_t>(code->start - pos));
        pos = code->end + 1;
        ++pictures;
    }
    if (pos < static_cast<int32_t>(text.size()))
        rest.append(text, static_cast<size_t>(pos), std::string::npos);

    // Stays 0 without a font manager or when measuring fails; the pictures and the line count then
    // decide alone.
    int32_t width = 0;
    if (CFontMgr* fonts = CFontMgr::Get()) {
        const uint32_t font = m_input && m_input->m_font ? m_input->m_font : fonts->GetDefaultFont();
        SFontSize size;
        if (fonts->MeasureText(font, rest.c_str(), static_cast<int32_t>(rest.size()), 32, &size) >= 0)
            width = size.cx;
    }
    CEditText* engine = m_input ? m_input->GetEngine() : nullptr;
    int32_t result = CCtlButtonEx::kSizeClassCount - 1;
    for (int32_t k = 0; k < CCtlButtonEx::kSizeClassCount - 1; ++k) {
        const SRectI& r = CCtlButtonEx::kTextRects[k];
        const int32_t rows = (r.bottom - r.top) / kRowHeight;
        const int32_t lines = engine ? engine->MeasureLines(r, rest.c_str()) : 1;
        // Area alone is not enough, since wrapping can leave rows partly empty and need more lines
        // than the rectangle has. The 64-bit sums keep a very long text from overflowing.
        if (int64_t(r.right - r.left) * rows >= int64_t(width) + int64_t(kExpressionWidth) * pictures && rows >= lines) {
            result = k;
            break;
        }
    }
    // Measuring lays out another text: the engine shows its own again.
    if (engine)
        engine->SyncText();
    return result;
}

// Gives the edit box the same rectangle that a bubble of the fitting class uses for its label, so
// the text is laid out in the space it will get.
void CCtlChatBubble::RefitInput() {
    if (!m_input)
        return;
    const std::string text = m_input->GetText();
    m_sizeClass = FitSizeClass(text);
    m_input->SetSingleLine(false);
    if (CEditText* engine = m_input->GetEngine())
        engine->SetRect(CCtlButtonEx::kTextRects[m_sizeClass]);
}

void CCtlChatBubble::OnEditChange() {
    if (!m_inputEnabled)
        return;
    RefitInput();
    // Typing only switches the icon; ShowSizeIcon also restarts its animation.
    ShowIcon(m_sizeClass);
}

CCtlButtonEx* CCtlChatBubble::MakeBubble(int32_t sizeClass) {
    auto* bubble = new CCtlButtonEx();
    // Class and folder must be set before creation, which builds the file names and picks the text
    // rectangle from them.
    bubble->m_sizeClass = sizeClass;
    bubble->m_folder = m_folder;
    const SRectI rect{m_area[0], m_area[1], m_area[2], m_area[3]};
    if (!bubble->CreateForSizeClass(&rect, this)) {
        DiscardUnlinked(bubble);
        return nullptr;
    }
    // The inner label exists only from here on; a colour set earlier would be dropped.
    bubble->SetTextColor(static_cast<uint32_t>(m_bubbleTextColour));
    return bubble;
}

void CCtlChatBubble::DeleteOldest() {
    CCtlButtonEx* oldest = m_newest;
    while (oldest && oldest->m_older)
        oldest = oldest->m_older;
    if (!oldest)
        return;
    // The next newer bubble becomes the end of the chain; if there is none, the chain is now
    // empty.
    if (CCtlButtonEx* second = oldest->m_newer)
        second->m_older = nullptr;
    else
        m_newest = nullptr;
    oldest->m_newer = nullptr;
    DiscardUnlinked(oldest);
    if (m_count > 0)
        --m_count;
    Renumber();
}

void CCtlChatBubble::Renumber() {
    int32_t i = 0;
    CCtlButtonEx* last = nullptr;
    for (CCtlButtonEx* b = m_newest; b && i < kMaxBubbles; b = b->m_older, ++i) {
        m_bubbles[i] = b;
        b->m_chainIndex = static_cast<uint8_t>(i);
        char name[32];
        std::snprintf(name, sizeof name, "第 %d  个泡泡", i);
        b->SetName(name);
        last = b;
    }
    // Clears the slots past the chain so that GetBubble gives null instead of a deleted bubble.
    for (int32_t j = i; j < kMaxBubbles; ++j)
        m_bubbles[j] = nullptr;
    if (m_newest) {
        m_newest->m_newer = nullptr;
        // The newest bubble rests where it is now, which ends any easing: one at y 80 on its way
        // to 50 stays at 80.
        m_newest->m_rest[0] = m_newest->m_x;
        m_newest->m_rest[1] = m_newest->m_y;
    }
    if (last)
        last->m_older = nullptr;
}

bool CCtlChatBubble::AddBubble(int32_t sizeClass) {
    // Set before the bubble is made, so even a failed attempt puts off the expiry.
    m_lastActivity = LocalNow();
    bool added = false;
    {
        CPicFolderScope folder("");
        SetCurrentPackage("Datas\\UI.bin");
        const bool full = m_newest && m_count >= m_maxBubbles;
        if (full) {
            // The oldest goes first; the count follows the bubbles that exist even when the new
            // one then fails.
            DeleteOldest();
        }
        if (CCtlButtonEx* bubble = MakeBubble(sizeClass)) {
            if (full)
                bubble->SetSingleLine(false);
            if (m_newest) {
                bubble->m_older = m_newest;
                m_newest->m_newer = bubble;
            }
            m_newest = bubble;
            ++m_count;
            added = true;
        }
        Renumber();
    }
    RefitInput();
    return added;
}

bool CCtlChatBubble::AddBubbleText(const std::string& text) {
    if (!AddBubble(FitSizeClass(text)))
        return false;
    // After a successful AddBubble the newest bubble is the one just made.
    m_newest->SetText(text);
    return true;
}

void CCtlChatBubble::Clear() {
    // The control lets go of the chain before it is deleted, so its child list never points at
    // deleted bubbles.
    m_firstChild = nullptr;
    if (m_newest) {
        m_newest->m_parent = nullptr;
        delete m_newest; // the older bubbles are its siblings and go with it
    }
    m_newest = nullptr;
    for (CCtlButtonEx*& b : m_bubbles)
        b = nullptr;
    m_count = 0;
    if (m_input) {
        m_input->SetText("");
        m_input->SetVisible(false);
    }
    m_sizeClass = 0;
    // While this is 0, OnKey and OnEditChange return at once.
    m_inputEnabled = 0;
    ShowIcon(-1);
}

// Hides all icons first, then shows what the index asks for: -1 nothing, 1 to 10 that icon, 0
// either the first icon or the add label. An index past the last class leaves the add label as it
// was.
void CCtlChatBubble::ShowIcon(int32_t index) {
    for (CCtlLabel* icon : m_icons)
        if (icon)
            icon->SetVisible(false);
    auto showAdd = [this](bool on) {
        if (m_addLabel)
            m_addLabel->SetVisible(on);
    };
    if (index == -1) {
        showAdd(false);
    } else if (index >= 1 && index < CCtlButtonEx::kSizeClassCount) {
        if (m_icons[index])
            m_icons[index]->SetVisible(true);
        showAdd(false);
    } else if (index == 0) {
        CEftAnimation* anim = m_addLabel ? m_addLabel->GetAnimation() : nullptr;
        // While the add label's animation runs, the label stands in for the first icon. A missing
        // label or animation counts as paused, so the icon shows.
        const bool paused = !anim || anim->IsPaused();
        if (m_icons[0])
            m_icons[0]->SetVisible(paused);
        showAdd(!paused);
    }
}

void CCtlChatBubble::ShowSizeIcon() {
    ShowIcon(m_sizeClass);
    if (CCtlLabel* icon = GetSizeIcon(m_sizeClass))
        icon->RestartAnimation();
}

CCtlButtonEx* CCtlChatBubble::GetBubble(int32_t index) const {
    return index >= 0 && index < kMaxBubbles ? m_bubbles[index] : nullptr;
}

CCtlLabel* CCtlChatBubble::GetSizeIcon(int32_t index) const {
    return index >= 0 && index < CCtlButtonEx::kSizeClassCount ? m_icons[index] : nullptr;
}

bool CCtlChatBubble::InputHasFocus() const {
    CEditText* active = GetActiveEdit();
    if (!active)
        return false;
    if (m_input && active == m_input->GetEngine())
        return true;
    CQelUIMgr* ui = CQelUIMgr::Get();
    // The spare edit counts as well, so a key pressed while it has the focus can still open the
    // input.
    auto* spare = ui ? dynamic_cast<CCtlEdit*>(ui->GetSpareEdit()) : nullptr;
    return spare && active == spare->GetEngine();
}

void CCtlChatBubble::MoveNewestUp() {
    if (!m_newest)
        return;
    const float gap = m_newest->Gap();
    // A bubble already a full gap or more above the top is not raised further: with a gap of 28,
    // one at y 0 gets its rest moved up by 28, one at y -30 stays.
    if (m_newest->m_y > -gap) {
        // FollowStep ignores easing while a drift runs, so the drift must end for the bubble to
        // head for its new rest.
        m_newest->m_drifting = 0;
        m_newest->m_rest[1] -= gap;
    }
}

void CCtlChatBubble::OpenInput() {
    m_editing = 1;
    if (m_input)
        m_input->TakeFocus();
    if (m_addLabel)
        m_addLabel->SetVisible(true);
    MoveNewestUp();
}

// Passes on the key that OnInput raises; it arrives as the first argument, already cut to its low
// byte.
void CCtlChatBubble::Hook1(uintptr_t key, uintptr_t, uintptr_t) { OnKey(static_cast<uint32_t>(key)); }

void CCtlChatBubble::OnKey(uint32_t key) {
    if (!m_inputEnabled || !m_input || !InputHasFocus())
        return;
    if (CQelUIMgr* ui = CQelUIMgr::Get(); ui && ui->IsDialogOpen())
        return;
    // Done before the ignored keys are sorted out, so an arrow key refits the box too.
    RefitInput();
    if (IsIgnoredKey(key))
        return;
    // Enter has two roles: it finishes the text while editing and opens the input otherwise.
    if (IsEnterKey(key)) {
        if (m_editing) {
            // Handlers get only a pointer into this copy, so it must outlive the Raise call; a
            // handler that needs the text later has to copy it.
            const std::string text = m_input->GetText();
            m_input->SetVisible(false);
            ShowIcon(-1);
            m_editing = 0;
            if (text.empty()) {
                m_input->SetText("");
                if (m_newest)
                    m_newest->m_rest[1] += m_newest->Gap();
            } else {
                m_textHandlers.Raise(reinterpret_cast<uintptr_t>(this), reinterpret_cast<uintptr_t>(text.c_str()));
                m_input->SetText("");
                m_input->SetVisible(false);
            }
            return;
        }
        m_input->SetVisible(true);
        OpenInput();
        ShowSizeIcon();
        return;
    }
    m_input->SetVisible(true);
    // Any other key carries on an edit already open or starts one; MoveNewestUp runs only on the
    // start, so typing does not push the bubble up again and again.
    if (m_editing) {
        m_input->TakeFocus();
        RefitInput();
    } else {
        OpenInput();
    }
    ShowSizeIcon();
}

bool CCtlChatBubble::OnInput(const SInputEvent& event) {
    if (event.nType == INPUT_LBUTTON_DOWN && m_input && m_input->GetEngine() &&
        GetActiveEdit() == m_input->GetEngine()) {
        const SPointF p{static_cast<float>(static_cast<int16_t>(event.nData & 0xFFFF)),
                        static_cast<float>(static_cast<int16_t>(event.nData >> 16))};
        // A click outside this control while its edit box is active hands the focus to the spare
        // edit.
        if (!HitTest(p)) {
            CQelUIMgr* ui = CQelUIMgr::Get();
            if (auto* spare = ui ? dynamic_cast<CCtlEdit*>(ui->GetSpareEdit()) : nullptr)
                spare->TakeFocus();
        }
    }
    // Create's handler leads from here to OnKey. The key is still reported as not taken, since the
    // mouse test below returns false for it.
    if (event.nType == INPUT_KEY_DOWN)
        Raise(kOnKeyDown, event.nParam & 0xFF, event.nData, reinterpret_cast<uintptr_t>(static_cast<ICtlInput*>(this)));
    // Only mouse events reach the bubbles: a key event carries no point.
    if (!m_mouseEnabled || event.nType < INPUT_LBUTTON_DOWN || event.nType > INPUT_WHEEL)
        return false;
    // The newest bubble is asked first and the first to take the event ends the walk, so where
    // bubbles overlap the newer one wins.
    for (CCtlButtonEx* b = m_newest; b; b = b->m_older) {
        if (b->OnMouse(event)) {
            // Mouse use counts as activity and puts off the expiry.
            m_lastActivity = LocalNow();
            return true;
        }
    }
    return false;
}

void CCtlChatBubble::UpdateInput() {
    // The elapsed test restarts the timer, so bubbles go one at a time: with an m_expiry of 5000
    // and no activity, three bubbles go after about 5, 10 and 15 seconds. With no bubbles the
    // timer is left alone.
    if (m_count > 0 && LocalElapsed(&m_lastActivity, static_cast<uint32_t>(m_expiry)))
        DeleteOldest();
    CCtlLabel::UpdateInput();
}

} // namespace Ctl2D
