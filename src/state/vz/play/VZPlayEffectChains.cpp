// The song screen's UI effects run one after another: when one ends, the state starts the next
// of its chain and shows or hides the windows involved. The judgement words (the local player's
// and each player window's), the logo, the finishing-move and free-style banners, the crazy
// gauge's release and its reset, and the gift show after the results.
#include "2DControl/CtlBase.h"
#include "2DControl/effects/EftBase.h"
#include "state/gameplay/screen/GameplayScreenFind.h"
#include "state/vz/play/StateGamePlayVZ.h"
#include "state/vz/play/VZPlayTables.h"

namespace vzplaychains {

using gameplay::screen::Show;

void StartEffect(Ctl2D::CEftBase* e)
{
    if (e)
        e->Start();
}

void RewindEffect(Ctl2D::CEftBase* e)
{
    if (e)
        e->Reset();
}

// One word's chain: its stars come in after the word's scale-in, fade out after the first star's
// fade-in, the word fades out after the first star's fade-out and hides after its scale-out.
void WordChain(vzplay::SJudgeWord& w, const Ctl2D::CEftBase* e)
{
    if (!e)
        return;
    const int stars = w.stars < vzplay::SJudgeWord::kMaxStars ? w.stars : vzplay::SJudgeWord::kMaxStars;
    if (e == w.scaleIn) {
        for (int k = 0; k < stars; ++k) {
            RewindEffect(w.circ[k]);
            StartEffect(w.scaleStar[k]);
            Show(w.starPicture[k], true);
            StartEffect(w.starIn[k]);
            Show(w.starWindow[k], true);
        }
    }
    if (stars > 0 && e == w.starIn[0])
        for (int k = 0; k < stars; ++k)
            StartEffect(w.starOut[k]);
    if (stars > 0 && e == w.starOut[0]) {
        for (int k = 0; k < stars; ++k) {
            Show(w.starWindow[k], false);
            Show(w.starPicture[k], false);
        }
        StartEffect(w.alphaOut);
        StartEffect(w.scaleOut);
    }
    if (e == w.scaleOut)
        Show(w.window, false);
}

// A banner's ten moves in order, then its three ways out; the fade-out hides it.
void BannerChain(vzplay::SBanner& b, const Ctl2D::CEftBase* e)
{
    if (!e)
        return;
    if (e == b.scaleIn)
        StartEffect(b.trans[0]);
    for (int k = 0; k < 9; ++k)
        if (e == b.trans[k])
            StartEffect(b.trans[k + 1]);
    if (e == b.trans[9]) {
        StartEffect(b.transOut);
        StartEffect(b.scaleOut);
        StartEffect(b.alphaOut);
    }
    if (e == b.alphaOut)
        Show(b.window, false);
}

} // namespace vzplaychains

using namespace vzplaychains;

void CStateGamePlay_VZ::OnUIEffectEnd(uintptr_t effect)
{
    const auto* e = reinterpret_cast<const Ctl2D::CEftBase*>(effect);
    if (!e)
        return;
    vzplay::SScreenRefs& r = m_ui;
    for (vzplay::SJudgeWord& w : r.words.word)
        WordChain(w, e);
    for (vzplay::SSeatWindow& seat : r.seat)
        for (vzplay::SJudgeWord& w : seat.words.word)
            WordChain(w, e);
    if (e == r.logoOut)
        Show(r.winLogo, false);
    BannerChain(r.finish, e);
    BannerChain(r.freeStyle, e);
    if (vzplay::IsCrazyMode(m_nModeByte)) {
        vzplay::SCrazyRefs& c = r.crazy;
        if (e == c.moveIn[1]) {
            Show(c.crazy, false);
            Show(c.move, false);
            Show(c.crazy1, true);
            Show(c.move1, true);
            StartEffect(c.crazyMove[0]);
        }
        for (int k = 0; k < 9; ++k)
            if (e == c.crazyMove[k])
                StartEffect(c.crazyMove[k + 1]);
        if (e == c.crazyMove[9]) {
            Show(c.crazy1, false);
            Show(c.move1, false);
        }
        // ScaleSmall1, 2, TransSmall1, ScaleSmall3, 4, TransSmall2, ScaleSmall5, 6, then the main fade.
        Ctl2D::CEftBase* const order[9] = {c.scaleSmall[0], c.scaleSmall[1], c.transSmall[0],
                                           c.scaleSmall[2], c.scaleSmall[3], c.transSmall[1],
                                           c.scaleSmall[4], c.scaleSmall[5], r.crazyMoveMain};
        for (int k = 0; k < 8; ++k)
            if (order[k] && e == order[k])
                StartEffect(order[k + 1]);
        if (r.crazyMoveMain && e == r.crazyMoveMain) {
            // The gauge's reset ends the release's show (also when no release was sent).
            for (Ctl2D::CEftBase* x : {c.scaleSmall[2], c.scaleSmall[3], c.transSmall[1], c.scaleSmall[4],
                                       c.scaleSmall[5], r.largeMove, c.scaleSmall[0], c.scaleSmall[1], c.transSmall[0]})
                RewindEffect(x);
            ResetCrazyGauge();
            for (Ctl2D::CCtlBase* p : r.levelPicture)
                Show(p, false);
            Show(r.levelPicture[0], true);
        }
    }
    // The gift show after the results: the window an effect brought in goes when it ends.
    if (m_bStageShow)
        for (gameplay::SGiftOverlay& g : r.gifts.gift) {
            if (g.bigStart && e == g.bigStart)
                Show(g.winBigUp, false);
            if (g.smallStart && e == g.smallStart)
                Show(g.winSmallUp, false);
            if (g.crowStart && e == g.crowStart)
                Show(g.winCrow, false);
        }
}
