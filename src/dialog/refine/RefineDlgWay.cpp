// The refinement window of the refine dialog: stone slots, multiplier, protective stone, the
// confirmation and the two animation phases before the refine request.
#include <cstdio>

#include "2DControl/CtlBase.h"
#include "2DControl/effects/EftBase.h"
#include "data/player/PlayerInfo.h"
#include "dialog/DlgControls.h"
#include "dialog/popups/PopupSupport.h"
#include "dialog/refine/RefineDlg.h"
#include "dialog/refine/RefineDlgSupport.h"
#include "net/Msg.h"
#include "state/StateNet.h"

using namespace Ctl2D;

namespace {
constexpr int kMaterialLines = 4;
// Every picture ShowProtectPictures may show. It hides this whole set first, so a picture left out
// of the list would stay visible after the stone changes.
const char* const kProtectPictures[] = {"wanbishi", "wanbishitou", "wanbishi2", "wanbishitou2", "wanbishiguan"};

// Restarts the layout effects of a control (the swirl's fade and rotation).
void RestartEffects(CCtlBase* control)
{
    if (!control)
        return;
    for (size_t i = 0; i < control->GetEffectCount(); ++i)
        if (CEftBase* effect = control->GetEffect(i)) {
            effect->Reset();
            effect->Start();
        }
}
void StopEffects(CCtlBase* control)
{
    if (!control)
        return;
    for (size_t i = 0; i < control->GetEffectCount(); ++i)
        if (CEftBase* effect = control->GetEffect(i))
            effect->Reset();
}
} // namespace

void CRefineDlg::ShowPercent()
{
    popups::SetNumber(FindDlgCtl("numper"), m_way.ShownPercent());
}

// Slots count from 0 and control names from 1: slot 2 draws on "stone3" and "baoshi3" and takes
// its second picture from the FR_SLOT34 list. The level is the frame number in both lists, and a
// level beyond a list's end leaves the old picture.
void CRefineDlg::ShowSlot(int slot)
{
    const int level = m_way.SlotLevel(slot);
    const int list = slot < 2 ? FR_SLOT12 : slot < 4 ? FR_SLOT34 : FR_SLOT5;
    refine::SetFrame(refine::Ctl("stone", slot + 1), m_frames[FR_LEVEL], level);
    refine::SetFrame(refine::Ctl("baoshi", slot + 1), m_frames[list], level);
}

void CRefineDlg::ShowProtectPictures()
{
    for (const char* name : kProtectPictures)
        ShowCtl(FindDlgCtl(name), false);
    switch (m_way.m_protectStone) {
    case 1:
        ShowCtl(FindDlgCtl("wanbishi"), true);
        ShowCtl(FindDlgCtl("wanbishitou"), true);
        break;
    case 2:
        ShowCtl(FindDlgCtl("wanbishi2"), true);
        ShowCtl(FindDlgCtl("wanbishitou2"), true);
        break;
    default:
        ShowCtl(FindDlgCtl("wanbishiguan"), true);
        break;
    }
}

// Blanks all lines before writing, so a recipe with fewer needs than the previous one leaves no
// old text, and a missing recipe leaves them empty. Needs beyond kMaterialLines are not shown. A
// count of 2 with multiplier 3 reads " X6".
void CRefineDlg::SetMaterialLines(int multiplier)
{
    for (int k = 1; k <= kMaterialLines; ++k)
        popups::SetText(refine::Ctl("ditem", k), "");
    const CRefineTable* recipe = m_book.Recipe(m_way.Product());
    if (!recipe)
        return;
    for (size_t k = 0; k < recipe->m_needs.size() && k < kMaterialLines; ++k) {
        char amount[24];
        std::snprintf(amount, sizeof(amount), " X%d", recipe->m_needs[k].m_count * multiplier);
        popups::SetText(refine::Ctl("ditem", static_cast<int>(k) + 1), recipe->m_needs[k].m_name + amount);
    }
}

void CRefineDlg::OnOpenRefineWay(int, ICtlInput*, int)
{
    // The highest checked cell wins; with no box checked, the cell chosen last time is used. Cells
    // are counted from 0 within the visible grid, so m_gridTop 6 and cell 2 give product 8.
    int checked = -1;
    for (int k = 1; k <= CRefineBook::kGridCells; ++k)
        if (popups::IsChecked(refine::Ctl("check", k)))
            checked = k - 1;
    if (checked < 0)
        checked = m_selectedCell;
    const CRefineTable* recipe = m_book.Recipe(m_gridTop + checked);
    if (checked < 0 || !recipe)
        return;
    m_selectedCell = checked;
    CPlayerInfo* own = refine::OwnInfo();
    m_way.Open(m_gridTop + checked, own ? own->m_wornItems[4] : 0);
    ShowProtectPictures();
    // The window below is disabled while this one is open, and OnCloseRefineWay enables it again.
    // The refinement window itself must be enabled explicitly, because StartSwirl leaves it
    // disabled.
    EnableCtl(FindDlgCtl("win_refine"), false);
    CCtlBase* way = FindDlgCtl("win_refineWay");
    ShowCtl(way, true);
    EnableCtl(way, true);
    SetMaterialLines(1);
    popups::SetCheck(FindDlgCtl("time2"), false);
    popups::SetCheck(FindDlgCtl("time3"), false);
    popups::SetText(FindDlgCtl("itemname"), recipe->m_name);
    for (int s = 0; s < CRefineWay::kSlots; ++s)
        ShowSlot(s);
    ShowPercent();
    popups::Notice(1, m_way.OpeningText());
    m_swirlEffect.Stop();
    m_revealEffect.Stop();
}

void CRefineDlg::OnCloseRefineWay(int, ICtlInput*, int)
{
    ShowCtl(FindDlgCtl("win_refineWay"), false);
    EnableCtl(FindDlgCtl("win_refine"), true);
}

void CRefineDlg::OnStoneSlotLeft(int, ICtlInput* sender, int)
{
    const int slot = TrailingNumber(sender) - 1;
    // An empty text means the step may be drawn; otherwise the text is shown and the slot and
    // percentage are left as drawn.
    const std::string notice = m_way.StepSlot(slot, false);
    if (!notice.empty()) {
        popups::Notice(1, notice);
        return;
    }
    ShowSlot(slot);
    ShowPercent();
}

void CRefineDlg::OnStoneSlotRight(int, ICtlInput* sender, int)
{
    const int slot = TrailingNumber(sender) - 1;
    const std::string notice = m_way.StepSlot(slot, true);
    if (!notice.empty()) {
        popups::Notice(1, notice);
        return;
    }
    ShowSlot(slot);
    ShowPercent();
}

void CRefineDlg::OnProtectStone(int, ICtlInput* sender, int)
{
    CCtlBase* control = CtlFromInput(sender);
    const bool right = control && control->m_name == "rgou6";
    const uint8_t before = m_way.m_protectStone;
    const std::string notice = m_way.StepProtect(right);
    // Redrawing depends on the stone really changing, not on the notice, since a step can bring a
    // text as well as a change.
    if (m_way.m_protectStone != before)
        ShowProtectPictures();
    if (!notice.empty())
        popups::Notice(1, notice);
}

void CRefineDlg::OnMultiplier(int, ICtlInput* sender, int)
{
    // The clicked box has toggled itself; a checked box unchecks the other.
    CCtlBase* control = CtlFromInput(sender);
    CCtlBase* x2 = FindDlgCtl("time2");
    CCtlBase* x3 = FindDlgCtl("time3");
    // Checking "time2" clears "time3" and the reverse. Unchecking a box touches nothing else, so
    // both may end up unchecked.
    if (control && popups::IsChecked(control))
        popups::SetCheck(control == x2 ? x3 : x2, false);
    m_way.SetMultiplier(popups::IsChecked(x2), popups::IsChecked(x3));
    const std::string notice = m_way.MultiplierText();
    if (!notice.empty())
        popups::Notice(1, notice);
    // The member holds what is added to the single amount: an extra of 2 makes 3, and a need of 4
    // then reads " X12".
    SetMaterialLines(m_way.m_multiplierExtra + 1);
    ShowPercent();
}

void CRefineDlg::OnRefineClick(int, ICtlInput*, int)
{
    bool confirm = false;
    // The call also sets confirm: false means the text is only a notice and the click ends here,
    // true means it is a question.
    const std::string text = m_way.RefineClickText(confirm);
    if (!confirm) {
        popups::Notice(1, text);
        return;
    }
    std::weak_ptr<bool> alive = m_alive;
    refine::NoticeThen(6, text, alive, [this](int code) {
        if (code == 3)
            OnRefineConfirmed();
    });
}

void CRefineDlg::OnRefineConfirmed()
{
    // Checked after the answer as well as at the click, because the question box does not block
    // and the state may have changed while it was open.
    const std::string refusal = m_way.ConfirmCheck();
    if (!refusal.empty()) {
        popups::Notice(1, refusal);
        return;
    }
    StartSwirl();
}

// Begins the first of two timed phases. Nothing is sent yet: Update moves from swirl to reveal and
// sends the request when the reveal ends.
void CRefineDlg::StartSwirl()
{
    refine::Sound(kSoundSwirl);
    ShowCtl(FindDlgCtl("xuanwo"), true);
    RestartEffects(FindDlgCtl("xuanwo"));
    m_swirlEffect.Stop();
    m_swirlEffect.PlayAt(kSwirlEffect, {8.0f, 55.0f, 20.0f}, {0.0f, 0.0f, 0.0f}, {50.0f, 50.0f, 50.0f}, 2, 0);
    m_swirlStart = refine::Now();
    m_swirlRunning = 1;
    // Kept apart from m_way so that the product this run was started for stays known.
    m_refinedProduct = m_way.Product();
    // SendRefine reads m_way only after both phases, so the window is locked to keep the player
    // from altering slots or multiplier in between.
    EnableCtl(FindDlgCtl("win_refineWay"), false);
}

// Runs the two phases by their stamps and flags. Each flag is cleared when its phase ends, so the
// reveal starts once and the request goes out once per swirl.
void CRefineDlg::Update()
{
    if (m_swirlRunning && refine::Elapsed(&m_swirlStart, kSwirlMs)) {
        ShowCtl(FindDlgCtl("xuanwo"), false);
        StopEffects(FindDlgCtl("xuanwo"));
        m_swirlEffect.Stop();
        m_revealEffect.Stop();
        m_revealEffect.PlayAt(kRevealEffect, {10.0f, 45.0f, 20.0f}, {0.0f, 0.0f, 0.0f}, {40.0f, 40.0f, 40.0f}, 2, 0);
        m_revealStart = refine::Now();
        m_revealRunning = 1;
        refine::Sound(kSoundReveal);
        m_swirlRunning = 0;
        // The reveal was stamped just now, so its own time is first tested on the next call.
        return;
    }
    if (m_revealRunning && refine::Elapsed(&m_revealStart, kRevealMs)) {
        m_revealEffect.Stop();
        SendRefine();
        m_revealRunning = 0;
    }
}

// The request is built from m_way as it stands now, not from a copy taken at the confirmation.
void CRefineDlg::SendRefine()
{
    CMsg msg(CRefineWay::kRefineRequest);
    m_way.WriteRequest(msg);
    StateNetSend(msg, 0);
}
