/*
 * Thin wrappers that let the mini-games handle controls and effects without testing for null
 * first: a missing one turns the call into a no-op or a null result.
 */
#include "dialog/minigame/MiniGameUi.h"

#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/effects/EftBase.h"
#include "dialog/baby/CoupleDlgUi.h"
#include "ui/QelUIMgr.h"

namespace minigame {

void SetChosen(Ctl2D::CCtlBase* box, bool chosen)
{
    // The cast gives null for a missing box or another control type, which is then skipped.
    if (auto* check = dynamic_cast<Ctl2D::CCtl3StateButton*>(box)) {
        check->SetCheck(chosen);
        check->m_pushed = chosen ? 1 : 0;
    }
}

void Restart(Ctl2D::CEftBase* effect)
{
    if (!effect)
        return;
    effect->Reset();
    effect->Start();
    // Written last, so it replaces whatever start time the two calls leave.
    effect->m_startTime = 0;
}

void HoldAtEnd(Ctl2D::CEftBase* effect)
{
    if (effect)
        effect->SetPause(true);
}

Ctl2D::CEftBase* FindEffect(const char* name)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    Ctl2D::CEftBase* effect = ui ? ui->FindEffect(name) : nullptr;
    // A missing UI manager ends here too and is logged as a missing effect.
    if (!effect)
        Log("FindEffect", (std::string("the layout has no effect ") + name).c_str());
    return effect;
}

Ctl2D::CEftBase* OwnEffect(Ctl2D::CCtlBase* control)
{
    return control && control->GetEffectCount() > 0 ? control->GetEffect(0) : nullptr;
}

void Log(const char* function, const char* text) { coupledlg::Log(".\\dialog\\minigame", function, text); }

} // namespace minigame
