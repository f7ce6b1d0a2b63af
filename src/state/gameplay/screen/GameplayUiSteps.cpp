/*
 * The steps on effects and controls look their target up by name on every call and keep no
 * pointer, so they act on what the UI holds at that moment. The effect steps share FindEffect and
 * test its null before acting.
 */
#include "state/gameplay/screen/GameplayUiSteps.h"

#include "2DControl/CtlBase.h"
#include "2DControl/CtlByName.h"
#include "2DControl/effects/EftBase.h"
#include "2DControl/effects/EftCircumgyrate.h"
#include "avatar/AvatarModel.h"
#include "state/StateServices.h"
#include "system/motion/AnimController.h"
#include "system/motion/Hierarchy.h"
#include "system/options/GameOption.h"
#include "ui/QelUIMgr.h"

namespace gameplay {

Ctl2D::CEftBase* FindEffect(const char* name)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    return ui ? ui->FindEffect(name) : nullptr;
}

// Sorted by time, not by star number: ItemStar5 leads at 1800 ms and ItemStar3 ends at 2600 ms, so
// an index here is the order of appearance.
const SItemStar kItemStars[6] = {{"ItemStar5", 1800, "ScaleItemStar5"}, {"ItemStar4", 2000, "ScaleItemStar4"},
                                 {"ItemStar6", 2150, "ScaleItemStar6"}, {"ItemStar2", 2200, "ScaleItemStar2"},
                                 {"ItemStar1", 2350, "ScaleItemStar1"}, {"ItemStar3", 2600, "ScaleItemStar3"}};

void StartEffect(const char* name)
{
    if (Ctl2D::CEftBase* e = FindEffect(name))
        e->Start();
}

void StartEffectOnce(const char* name)
{
    // A repeated call leaves a running effect alone; once IsRunning turns false, the next call
    // starts it again.
    if (Ctl2D::CEftBase* e = FindEffect(name); e && !e->IsRunning())
        e->Start();
}

bool EffectRunning(const char* name)
{
    Ctl2D::CEftBase* e = FindEffect(name);
    return e && e->IsRunning();
}

void PlayRotation(const char* name)
{
    // The cast gives null both for a missing name and for an effect of another type, so one test
    // covers both.
    if (auto* r = dynamic_cast<Ctl2D::CEftCircumgyrate*>(FindEffect(name)))
        r->Play();
}

void RotateTo(const char* name, float degrees, float unused, float startAngle, int repeatTimes)
{
    if (auto* r = dynamic_cast<Ctl2D::CEftCircumgyrate*>(FindEffect(name)))
        r->RotateTo(degrees, unused, startAngle, repeatTimes);
}

bool Shown(const char* name)
{
    Ctl2D::CCtlBase* c = GetCtlByName(name);
    return c && c->IsVisible();
}

void Show(const char* name) { ShowCtlByName(name, true); }

void Hide(const char* name) { ShowCtlByName(name, false); }

void PlaySoundEffect(int effect)
{
    CStateServices& services = GetStateServices();
    if (services.playEffect)
        services.playEffect(effect, 0, 0);
}


bool ModelPlaying(CAvatarModel* model)
{
    CHierarchy* skeleton = model ? model->GetSkeleton() : nullptr;
    CAnimController* c = skeleton ? skeleton->GetAnimController() : nullptr;
    return c && c->IsPlaying();
}

} // namespace gameplay
