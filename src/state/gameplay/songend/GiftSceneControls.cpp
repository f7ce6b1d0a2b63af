// The gift shows' shared handling of a seat's gift overlays (GiftSceneControls.h).
#include "state/gameplay/songend/GiftSceneControls.h"

#include <algorithm>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/effects/EftBase.h"
#include "2DControl/labels/CtlNumLabel.h"

namespace gameplay {

// The screen builds its gift controls the way its layout reads (rows as placed, the window's
// controls by name); the shows address them by role and kind. This is the one place that says
// which control plays which part.
SGiftScene GiftSceneOf(const SGiftOverlay& g)
{
    SGiftScene o;
    // The thrower's envelope (or present) over its head with how many it gave; the window's
    // start effects carry it off.
    o.sentPicture[0] = g.winBigUp;
    o.sentPicture[1] = g.winSmallUp;
    o.sentCounter[0] = dynamic_cast<Ctl2D::CCtlNumLabel*>(g.bigCount);
    o.sentCounter[1] = dynamic_cast<Ctl2D::CCtlNumLabel*>(g.smallCount);
    o.flightEffect[0] = g.bigStart;
    o.flightEffect[1] = g.smallStart;
    o.flight = g.burst;
    for (int i = 0; i < SGiftScene::kRows + 2; ++i)
        o.packet[i] = g.picture[i];
    // The local player's own rows ("my" counters, the opened envelopes).
    for (int r = 0; r < SGiftScene::kRows; ++r) {
        o.rowText[r] = g.arrivalText[r];
        for (int i = 0; i < 2; ++i) {
            o.rowCounter[r][i] = g.arrivalCount[r][i];
            o.rowPicture[r][i] = g.arrivalPicture[r][i];
        }
    }
    // What the other dancers received ("other" pictures and counters), two rows.
    for (int r = 0; r < 2; ++r)
        for (int i = 0; i < 2; ++i) {
            o.totalPicture[r][i] = g.senderPicture[r][i];
            o.totalCounter[r][i] = g.senderCount[r][i];
        }
    o.noGift = g.winCrow;
    o.noGiftEffect = g.crowStart;
    return o;
}

void ShowGiftControl(Ctl2D::CCtlBase* control, bool show)
{
    if (control)
        control->SetVisible(show);
}

void ShowGiftPicture(Ctl2D::CCtlStatic* picture)
{
    if (!picture)
        return;
    picture->SetVisible(true);
    picture->RestartAnimation();
}

void ShowGiftCount(Ctl2D::CCtlNumLabel* counter, size_t count, size_t cap)
{
    if (!counter)
        return;
    counter->SetVisible(true);
    counter->SetNumber(uint32_t(std::min(count, cap)));
}

void StartGiftEffect(Ctl2D::CEftBase* effect)
{
    if (effect) {
        effect->m_paused = 0;
        effect->Start();
    }
}

void ShowNoGift(SGiftScene& scene)
{
    ShowGiftControl(scene.noGift);
    StartGiftEffect(scene.noGiftEffect);
}

void ShowGiftTotals(SGiftScene& o, size_t big, size_t small, size_t cap)
{
    if (big && small) {
        ShowGiftPicture(o.totalPicture[0][0]);
        ShowGiftCount(o.totalCounter[0][0], big, cap);
        ShowGiftPicture(o.totalPicture[1][1]);
        ShowGiftCount(o.totalCounter[1][1], small, cap);
        ShowGiftPicture(o.packet[SGiftScene::kRows]);
        ShowGiftPicture(o.packet[SGiftScene::kRows + 1]);
    } else if (big || small) {
        const int kind = big ? 0 : 1;
        ShowGiftPicture(o.totalPicture[1][kind]);
        ShowGiftCount(o.totalCounter[1][kind], big ? big : small, cap);
        ShowGiftPicture(o.packet[SGiftScene::kRows + 1]);
    } else {
        ShowNoGift(o);
    }
}

} // namespace gameplay
