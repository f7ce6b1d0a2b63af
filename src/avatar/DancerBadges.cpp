// The monster-hunt badges over the companion: a panel on UI layer 0 that follows the
// companion's spine, success and failure badges that grow in and vanish after a second, and the
// attack badge.
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "avatar/Dancer.h"
#include "platform/clock/LocalTime.h"
#include "system/files/Package.h"
#include "ui/PicFolder.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;

namespace {
constexpr const char* kBadgeFolder = "GamePlay\\PlayMonsterHunter\\";
// Left and top serve twice: as the creation rectangle and as the offset from the companion's spine
// on screen in UpdateBadges.
constexpr SRectI kPanelRect{-50, -50, 126, 12};
constexpr SRectI kBadgeRect{-70, 90, 106, 152};
constexpr SRectI kAttackRect{-70, 90, 119, 159};
constexpr uint32_t kGrowTick = 5;
constexpr uint32_t kHoldMs = 1000;
// Ten steps take a badge from nothing to full size.
constexpr float kGrowStep = 0.1f;

// A badge that cannot load its picture stays as an empty control in the tree.
template <class T>
T* MakeControl(const char* picture, const SRectI& rect, CCtlBase* parent)
{
    auto* control = new T;
    // Create can fail with the control already in the tree or still outside it. Only in the second
    // case is it attached by hand, so that the tree owns it.
    if (!control->Create(picture, &rect, parent, -1) && !control->m_parent && parent)
        control->Attach(nullptr, parent);
    // A control without a parent has no owner, so it is deleted here and callers have to expect
    // null.
    if (!control->m_parent) {
        delete control;
        return nullptr;
    }
    return control;
}

void SetScale(CCtlBase* control, float scale)
{
    control->m_scaleX = scale;
    control->m_scaleY = scale;
}
} // namespace

void CDancer::LoadHunterEffects()
{
    // Repeated calls are harmless once the panel exists. If an earlier call could not make the
    // panel, the pointer is still null and the next call tries again.
    if (m_pHunterPanel || !m_pCompanion)
        return;
    CQelUIMgr* ui = CQelUIMgr::Get();
    CCtlBase* layer = ui ? ui->GetLayer(0) : nullptr;
    if (!layer)
        return;
    SetCurrentPackage("Datas\\UI.bin");
    CPicFolderScope folder(kBadgeFolder);
    m_pHunterPanel = MakeControl<CCtlStatic>("cr_empty.an", kPanelRect, layer);
    if (!m_pHunterPanel)
        return;
    m_pHunterPanel->SetVisible(true);
    // The badges hang under the panel, so UpdateBadges positions the panel alone.
    m_pBadge[0] = MakeControl<CCtlLabel>("cr_success.an", kBadgeRect, m_pHunterPanel);
    m_pBadge[1] = MakeControl<CCtlLabel>("cr_failed.an", kBadgeRect, m_pHunterPanel);
    for (CCtlLabel* badge : m_pBadge)
        if (badge)
            badge->SetVisible(false);
}

void CDancer::LoadHunterAttackEffect()
{
    // Needs the panel from LoadHunterEffects; called before it, this does nothing and may be
    // called again later.
    if (m_pAttackBadge || !m_pHunterPanel)
        return;
    SetCurrentPackage("Datas\\UI.bin");
    CPicFolderScope folder(kBadgeFolder);
    m_pAttackBadge = MakeControl<CCtlLabel>("cri_atk.an", kAttackRect, m_pHunterPanel);
    if (m_pAttackBadge)
        m_pAttackBadge->SetVisible(false);
}

// Index 0 shows success and 1 failure. A request made while a badge is growing or holding is
// dropped, not queued. Both badges must exist because one is shown and the other hidden in the
// same step.
void CDancer::SwitchHeadOverlay(int index)
{
    SBadgePhase& phase = m_badge[0];
    if ((index != 0 && index != 1) || phase.grow || phase.hold || !m_pBadge[0] || !m_pBadge[1])
        return;
    phase.scale = 0.0f;
    m_pShownBadge = m_pBadge[index];
    m_pBadge[index]->SetVisible(true);
    m_pBadge[1 - index]->SetVisible(false);
    // Scaled to zero at once, so the badge does not appear at the size left over from its last
    // showing.
    SetScale(m_pShownBadge, 0.0f);
    phase.grow = 1;
    phase.stamp = Now();
}

// The attack badge has a phase of its own and can run alongside a success or failure badge.
void CDancer::ShowExtraOverlay()
{
    SBadgePhase& phase = m_badge[1];
    if (phase.grow || phase.hold || !m_pAttackBadge)
        return;
    phase.scale = 0.0f;
    m_pAttackBadge->SetVisible(true);
    SetScale(m_pAttackBadge, 0.0f);
    phase.grow = 1;
    phase.stamp = Now();
}

// Each group moves from grow to hold to idle, with at most one of the two flags set. Clearing hold
// is what lets the next request in.
void CDancer::UpdateBadges()
{
    ILocalTime& clock = Clock();
    SBadgePhase& shown = m_badge[0];
    if (shown.grow && m_pShownBadge) {
        // At most one step is taken per call, however much time has passed, so a slow frame rate
        // lengthens the growth.
        if (clock.IsElapsed(&shown.stamp, kGrowTick, true)) {
            shown.scale += kGrowStep;
            SetScale(m_pShownBadge, shown.scale);
            if (shown.scale >= 1.0f) {
                shown.grow = 0;
                shown.hold = 1;
            }
        }
    } else if (shown.hold && clock.IsElapsed(&shown.stamp, kHoldMs, true)) {
        if (m_pShownBadge)
            m_pShownBadge->SetVisible(false);
        shown.hold = 0;
    }
    SBadgePhase& attack = m_badge[1];
    if (attack.grow && m_pAttackBadge) {
        // This growth takes one step per call without asking the clock.
        attack.scale += kGrowStep;
        SetScale(m_pAttackBadge, attack.scale);
        if (attack.scale >= 1.0f) {
            attack.grow = 0;
            attack.hold = 1;
            // The stamp still holds the moment the badge was requested, so it is renewed here to
            // count the hold from full size.
            attack.stamp = Now();
        }
    } else if (attack.hold && clock.IsElapsed(&attack.stamp, kHoldMs, true)) {
        if (m_pAttackBadge)
            m_pAttackBadge->SetVisible(false);
        attack.hold = 0;
    }
    int32_t x = 0, y = 0;
    // When the spine cannot be projected the panel stays where it was. A spine at 400, 300 puts
    // the panel at 350, 250.
    if (m_pHunterPanel && m_pCompanion && GetCompanionScreenPosition("Bip01_Spine", &x, &y)) {
        m_pHunterPanel->m_x = float(x + kPanelRect.left);
        m_pHunterPanel->m_y = float(y + kPanelRect.top);
    }
}
