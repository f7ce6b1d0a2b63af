// The song screen's reactions around the note engine's events that are pure presentation: the
// chains of finished screen effects (the crows of the award stage, the tilted show-time title,
// the item battle's opening), the framing of the pet show, the partner section's 3D effects and
// the angel token's stage marks.
#include "2DControl/CtlBase.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/effects/EftBase.h"
#include "avatar/AvatarModel.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteTrack.h"
#include "state/gameplay/screen/PetShowParts.h"
#include "state/gameplay/screen/GameplayScreenEffects.h"
#include "state/gameplay/GameplayTables.h"
#include "state/gameplay/StateGameplay.h"
#include "platform/clock/NormalTimer.h"
#include "system/InstanceMgr.h"
#include "system/options/GameOption.h"

using plat::math::Vector3;

namespace uieffectscpp {

// The item battle's opening chains only run this long after the song's start.
constexpr uint32_t kItemOpeningMs = 5000;

// A chained effect starts at once: running, no start delay, not paused.
void StartNow(Ctl2D::CEftBase* e)
{
    if (!e)
        return;
    e->Start();
    e->m_startTime = 0;
}

void Hide(Ctl2D::CCtlBase* c)
{
    if (c)
        c->SetVisible(false);
}

// The game clock the start value of 4028 is given on (the local clock without it).
uint32_t GameClockNow(uint32_t fallback)
{
    CInstanceMgr* instance = CInstanceMgr::Get();
    INormalTimer* timer = instance ? instance->GetNormalTimer() : nullptr;
    return timer ? timer->GetTime() : fallback;
}

} // namespace uieffectscpp

void CStateGameplay::OnUiEffectDone(Ctl2D::CEftBase* e)
{
    using uieffectscpp::StartNow;
    if (!e)
        return;
    gameplay::SPanelRefs& p = m_ui.panels;

    // 1. The crows of the award stage fly once and go.
    if (m_bAwardStage || m_bAwardStage2) {
        for (gameplay::SGiftOverlay& g : m_ui.overlays.gift)
            if (g.crowStart == e)
                uieffectscpp::Hide(g.winCrow);
    }

    // 2. The show-time title of the tilted view: two moves, then three turns.
    if (m_bShowTime && gameplay::NoteViewOption() == 1) {
        if (e == p.transShowTimeLean[0])
            StartNow(p.transShowTimeLean[1]);
        else if (e == p.transShowTimeLean[1])
            StartNow(p.cirShowTimeLeanN[0]);
        else if (e == p.cirShowTimeLeanN[0])
            StartNow(p.cirShowTimeLeanN[1]);
        else if (e == p.cirShowTimeLeanN[1])
            StartNow(p.cirShowTimeLeanN[2]);
    }

    // 3. The item battle: the engine's three item slots are ready for use (their own flag: the
    // lanes' held flags are the keys' and stay theirs); the opening's scales and stars chain
    // during its first seconds only.
    if (m_nGameMode != 5)
        return;
    if (CNewNote* note = m_pNoteTrack ? m_pNoteTrack->GetNote() : nullptr)
        for (int slot = 0; slot < 3; ++slot)
            note->SetItemSlotActive(slot, 1);
    const uint32_t sinceStart = uieffectscpp::GameClockNow(Now()) - m_nStartValue;
    if (sinceStart > uieffectscpp::kItemOpeningMs || e == p.transItemBattle[0] || e == p.scaleItem[0])
        return;
    if (e == p.scaleItem[1])
        StartNow(p.scaleItem[2]);
    else if (e == p.scaleItem[2])
        StartNow(p.scaleItem[3]);
    else if (e == p.transItemBattle[1])
        uieffectscpp::Hide(p.itemBattle[0]);
    for (int n = 0; n < 6; ++n) {
        if (e == p.scaleItemStar[0][n])
            StartNow(p.scaleItemStar[1][n]);
        else if (e == p.scaleItemStar[1][n])
            StartNow(p.scaleItemStar[2][n]);
        else if (e == p.scaleItemStar[2][n])
            StartNow(p.scaleItemStar[1][n]); // the last two twinkle on
    }
}

void CStateGameplay::SetupPetShow(Ctl2D::CCtlAvtShow* show, const CPetInfo* pet)
{
    gameplay::ApplyPetShowParts(show, m_ui.overlays.petShow, pet);
}

void CStateGameplay::PlayPartnerEffects()
{
    StopPartnerEffects();
    static constexpr int kEffects[4] = {226, 226, 228, 228};
    struct SPlace {
        Vector3 position, rotation;
    };
    const int view = gameplay::NoteViewOption();
    const bool tilted = view == 1;
    SPlace places[4];
    Vector3 size;
    if (tilted) {
        places[0] = {{275, -500, 0}, {90, 0, 0}};
        places[1] = {{-305, -500, 0}, {90, 0, -1.2f}};
        places[2] = {{275, -500, 0}, {90, 0, 180}};
        places[3] = {{-305, -500, 0}, {90, 0, -1.2f}};
        size = Vector3(100, 210, 150);
    } else if (view == 0 || view == 2) {
        const CGameOption* options = CGameOption::Get();
        const bool left = options && options->GetNotePadPos() == 0;
        const float a = left ? -520.0f : -225.0f, b = left ? -100.0f : 205.0f;
        places[0] = {{a, -400, 0}, {0, 0, 0}};
        places[1] = {{b, -400, 0}, {0, 0, 0}};
        places[2] = {{a, -400, 0}, {0, 0, 180}};
        places[3] = {{b, -400, 0}, {0, 0, 0}};
        size = Vector3(70, 70, 70);
    } else {
        return;
    }
    for (int i = 0; i < 4; ++i)
        gameplay::PlayScreenEffect(m_effPartner[i], kEffects[i], tilted, places[i].position, places[i].rotation, size);
}

void CStateGameplay::StopPartnerEffects()
{
    for (CEffectInstance& e : m_effPartner)
        e.Stop();
}

void CStateGameplay::MarkAngelTokenStage()
{
    const CGameOption* options = CGameOption::Get();
    if (!m_room || !options || options->GetServerMode() != 3)
        return;
    if (!(IsPlainRoom() || m_nGameMode == 2) || m_room->angelSwitch != 1)
        return;
    if (m_room->angelStage == 1)
        m_room->angelStart = 1;
    else if (m_room->angelStage == 2 || m_room->angelStage == 3)
        m_room->angelEnd = 1;
}

void CStateGameplay::StopUiEffects()
{
    StopPartnerEffects();
    for (CEffectInstance* e : {&m_effLeanHint[0], &m_effLeanHint[1], &m_effLeanFocus, &m_effMoveUp, &m_effLevelUp})
        e->Stop();
}
