// The replay's interface effects: the song screen's chains (judgement words and stars, the logo,
// the finish and free-style banners, the crazy gauge's release and reset), with the stars of the
// own judgement turning from their start; the gauge's loop turns; the finish banner and the
// free-style banner that recorded events start; and the seats' windows kept in depth order.
#include "2DControl/CtlBase.h"
#include "2DControl/effects/EftBase.h"
#include "2DControl/effects/EftCircumgyrate.h"
#include "avatar/Dancer.h"
#include "avatar/DancerVZ.h"
#include "sound/SoundMgr.h"
#include "state/gameplay/OverlayOrder.h"
#include "state/gameplay/screen/GameplayScreenFind.h"
#include "state/replay/vz/StateReplayVZ.h"
#include "state/vz/play/VZPlayScreenWords.h"
#include "ui/PicFolder.h"

using gameplay::screen::Show;

namespace vzreplaychains {

constexpr int kFinishSound = 226;
constexpr char kFreeStyleFolder[] = "Gameplay_VZ\\";

} // namespace vzreplaychains

void CStateReplay_VZ::OnUIEffectEnd(uintptr_t effect)
{
    CStateGamePlay_VZ::OnUIEffectEnd(effect);
    // The own judgement's stars turn from their start once their word has come in.
    const auto* e = reinterpret_cast<const Ctl2D::CEftBase*>(effect);
    for (vzplay::SJudgeWord& w : m_ui.words.word)
        if (e && e == w.scaleIn)
            for (int k = 0; k < w.stars && k < vzplay::SJudgeWord::kMaxStars; ++k)
                if (auto* circ = dynamic_cast<Ctl2D::CEftCircumgyrate*>(w.circ[k]))
                    circ->Play();
}

void CStateReplay_VZ::OnUIEffectTurn(uintptr_t effect)
{
    if (!effect)
        return;
    // The gauge's main fade starts the level's blink; the large bonus's move drops the lightning.
    if (effect == reinterpret_cast<uintptr_t>(m_ui.crazyMoveMain))
        m_gaugeBlinkTime = Now();
    else if (effect == reinterpret_cast<uintptr_t>(m_ui.largeMove))
        Show(m_ui.lightningYellow[1], false);
}

void CStateReplay_VZ::StartFinishEffect(int)
{
    // The finish labels keep their text.
    vzplay::SBanner& b = m_ui.finish;
    Show(b.window, false);
    vzplay::StartBanner(b);
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->PlayEffect(vzreplaychains::kFinishSound, 1, false);
}

void CStateReplay_VZ::ShowFreeStyle(const uint8_t& kind)
{
    Ctl2D::CPicFolderScope folder(vzreplaychains::kFreeStyleFolder);
    vzplay::SBanner& b = m_ui.freeStyle;
    Show(b.window, false);
    if (kind != 1 && kind != 2)
        return;
    Show(m_replayUi.freeStyleLabel[0], kind == 1);
    Show(m_replayUi.freeStyleLabel[1], kind == 2);
    vzplay::StartBanner(b);
}

void CStateReplay_VZ::SortPlayerPanels()
{
    // The seats' holders are the last six places of the order; a seat's dancer is m_pDancers[seat].
    CDancer* bySeat[kSeats] = {};
    for (int s = 0; s < kSeats; ++s)
        bySeat[s] = m_pDancers[s];
    gameplay::SortOverlayOrder(m_nOverlayOrder, bySeat);
}
