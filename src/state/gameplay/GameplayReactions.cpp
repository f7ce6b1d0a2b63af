// What the state does when the local note engine announces an event: play start (once), the
// token notes (silent once the local dancer's life is spent), the partner section's windows and
// percentage, the move-up judgement, and the event-token report of the song's end.
#include <cstdio>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlByName.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/effects/EftBase.h"
#include "avatar/AvatarModel.h"
#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "sound/SoundMgr.h"
#include "state/StateNet.h"
#include "state/gameplay/screen/GameplayScreenEffects.h"
#include "state/gameplay/StateGameplay.h"
#include "system/files/Package.h"
#include "system/options/GameOption.h"
#include "system/scene/SceneNode.h"
#include "ui/QelUIMgr.h"

namespace reactionscpp {

constexpr uint16_t kMsgToken1 = 4090;
constexpr uint16_t kMsgToken2 = 63215;
constexpr uint16_t kMsgToken3 = 63500;
constexpr uint16_t kMsgAngelToken = 57023;
constexpr uint16_t kMsgEventTokens = 4129;

void SendEmpty(uint16_t id)
{
    CMsg msg(id);
    StateNetSend(msg, 0);
}

// With unlessRunning set, an effect that is still running is left to finish; without it Start is
// called again in any case. A missing UI manager or an unknown effect name makes the call do
// nothing.
void StartEffect(const char* name, bool unlessRunning)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    Ctl2D::CEftBase* e = ui ? ui->FindEffect(name) : nullptr;
    if (e && !(unlessRunning && e->IsRunning()))
        e->Start();
}

// Also false when there are no options, so the callers then leave their windows where the layout
// put them.
bool NotePanelLeft()
{
    const CGameOption* options = CGameOption::Get();
    return options && options->GetNotePadPos() == 0;
}

} // namespace reactionscpp

void CStateGameplay::OnPlayStart()
{
    if (m_bPlayStarted)
        return;
    // Set before the exits below, so a start in game mode 6 counts as done too and a second
    // announcement does nothing.
    m_bPlayStarted = 1;
    CSoundMgr* sound = CSoundMgr::Get();
    // Key style 6 keeps its music running. Without a room the style is unknown and the music is
    // paused.
    if (sound && !(m_room && m_room->keyStyle == 6))
        sound->PauseGameMusic();
    if (m_nGameMode == 6)
        return;
    if (!m_bOnlooker) {
        const CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
        const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
        // Either a pet or a baby is enough. The control shown here is the one OnMoveUpJudge later
        // plays the companion's motions on.
        if (own && (own->m_pCurrentPet || own->m_pBaby)) {
            if (sound)
                sound->PlayEffect(142, 0, false);
            ShowCtlByName("PetShow", true);
        }
    }
    // The companions leave the stage in a puff while their players dance.
    for (int slot = 0; slot < m_nPlayerCount && slot < kSlots; ++slot) {
        CDancer* d = m_pDancer[slot];
        if (!d || !d->GetCompanion())
            continue;
        d->StopEffect55();
        CSceneNode* companion = d->GetCompanion();
        // A companion without a parent node has nothing to be taken from, but the effect below is
        // still restarted for its dancer.
        if (CSceneNode* parent = companion->GetParent())
            parent->RemoveChild(companion);
        d->StartEffect55();
    }
}

// A life of -149 still plays and -150 is the first silent value, which is what ReportBubbles
// writes to end the local dancer's game. LocalDancerInGame draws the same line from the other
// side, so change both together. Without a local dancer the answer is false and the notes are
// reported.
bool CStateGameplay::TokensSilent() const
{
    return m_pMyDancer && m_pMyDancer->m_nLife < -149;
}

void CStateGameplay::OnTokenNote1()
{
    if (!TokensSilent())
        reactionscpp::SendEmpty(reactionscpp::kMsgToken1);
}

void CStateGameplay::OnTokenNote2()
{
    // A spent dancer leaves the room flag untouched as well, so the flag goes up only together
    // with a sent message. OnTokenNote3 follows the same rule with the second flag.
    if (TokensSilent())
        return;
    reactionscpp::SendEmpty(reactionscpp::kMsgToken2);
    if (m_room)
        m_room->eventFlags[0] = 1;
}

void CStateGameplay::OnTokenNote3()
{
    if (TokensSilent())
        return;
    reactionscpp::SendEmpty(reactionscpp::kMsgToken3);
    if (m_room)
        m_room->eventFlags[1] = 1;
}

void CStateGameplay::OnCountToken(const uint8_t* remaining)
{
    if (TokensSilent() || !remaining)
        return;
    // The sum is cut to one byte before it is stored: 250 plus 10 gives 4.
    m_nEventTokenCount = uint8_t(m_nEventTokenCount + *remaining);
}

void CStateGameplay::OnAngelToken()
{
    if (TokensSilent())
        return;
    reactionscpp::SendEmpty(reactionscpp::kMsgAngelToken);
    MarkAngelTokenStage();
}

// Both edges of the section arrive here. The value is tested for null before it is read, and
// without a note track neither edge changes anything.
void CStateGameplay::OnPartnerSection(const uint8_t* on)
{
    if (!m_pNoteTrack || !on)
        return;
    m_bPartnerSection = *on ? 1 : 0;
    if (*on) {
        Ctl2D::CCtlBase* win = GetCtlByName("winFriendStart");
        if (win && reactionscpp::NotePanelLeft())
            win->m_x -= 200;
        if (win && !win->IsVisible())
            win->SetVisible(true);
        // A start effect still running from before is not begun again, whereas the end effect
        // further down is restarted each time.
        reactionscpp::StartEffect("AlphaTranFriendStart", true);
        PlayPartnerEffects();
        return;
    }
    // Undoes the PlayPartnerEffects call of the section's opening edge, before the result window
    // appears.
    StopPartnerEffects();
    if (Ctl2D::CCtlBase* win = GetCtlByName("winFriendEnd")) {
        if (reactionscpp::NotePanelLeft()) {
            win->m_x -= 265;
            win->m_y += 26;
        }
        win->SetVisible(true);
    }
    // Widening the first count makes the whole sum unsigned 32-bit. Only the first of the four
    // counts scores: 30, 10, 5 and 5 give 3000 / 50 = 60, and the division drops the fraction, so
    // 1 of 3 shows 33.
    const uint32_t sum = uint32_t(m_wMarkedJudge[0]) + m_wMarkedJudge[1] + m_wMarkedJudge[2] + m_wMarkedJudge[3];
    // A section without a judged note shows 0.
    const uint32_t percent = sum ? uint32_t(m_wMarkedJudge[0]) * 100 / sum : 0;
    if (auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(GetCtlByName("FriendPercent"))) {
        char text[16];
        std::snprintf(text, sizeof text, "%u", percent);
        label->SetText(text);
    }
    reactionscpp::StartEffect("AlphaTranFriendEnd", false);
}

// Turns one judgement into the dancer's hit flag and combo, the companion's reaction and the
// report to the server. Codes from 3 up are hits, but only code 5 lengthens the combo: a 4 raises
// the flag and plays the effect, yet resets the combo to 0.
void CStateGameplay::OnMoveUpJudge(int32_t value, uint8_t code)
{
    if (m_bOnlooker || !m_pMyDancer)
        return;
    CDancer* me = m_pMyDancer;
    me->m_bMoveUpHit = code >= 3 ? 1 : 0;
    if (code >= 3)
        gameplay::PlayScreenEffect(m_effMoveUp, 53, false, {-25, -90, 0}, {0, 0, 0}, {25, 25, 25});
    if (code == 5)
        ++me->m_nCombo;
    else
        me->m_nCombo = 0;
    const CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    auto* show = dynamic_cast<Ctl2D::CCtlAvtShow*>(GetCtlByName("PetShow"));
    // The rows of a hit: the early combo (3..9 before the rise) and the long one (above 9).
    struct SRow {
        // The first value is the motion of a pet in stage 1 to 3, the next pair serves a pet in
        // another stage, and the last pair a baby. The fade values are passed on as the final
        // argument of the control's call.
        int staged, plain, plainFade, baby, babyFade;
    };
    static constexpr SRow kEarly{0, 6, 1, 1, 1}, kLong{20, 5, 1, 3, 1}, kOther{7, 4, 0, 4, 0};
    auto react = [&](const SRow& r) {
        if (!own || !show)
            return;
        std::string package;
        // The motions are looked up with their own package current, and that setting is shared, so
        // the caller's package is remembered here and put back at the end.
        const bool hadPackage = GetCurrentPackage(package);
        if (const CPetInfo* pet = own->m_pCurrentPet) {
            SetCurrentPackage("Datas\\petmotion.bin");
            if (pet->m_stage >= 1 && pet->m_stage <= 3)
                show->SetItemMotionEx(r.staged, pet->m_kind, 1, 0, pet->m_stage);
            else
                show->SetItemMotion(r.plain, me->m_nPetKind, 1, r.plainFade);
        }
        // Not an alternative to the pet: a player who has both gets both calls, the baby's last.
        if (own->m_pBaby) {
            SetCurrentPackage("Datas\\Baby\\BabyMotion.bin");
            show->SetHeldItem(r.baby, int32_t(own->m_pBaby->m_value1), 1, r.babyFade);
        }
        // When no package was current on entry there is no name to put back, so the setting is
        // cleared instead.
        if (hadPackage)
            SetCurrentPackage(package.c_str());
        else
            ResetCurrentPackage();
    };
    if (code != 5) {
        react(kOther);
    } else {
        // The two tests read different counters: m_nComboCount, which this method leaves alone,
        // and the dancer's own combo, already raised above. They are independent, so both rows can
        // play in one call. A dancer's combo going from 9 to 10 is the first to play the long row.
        if (m_nComboCount >= 3 && m_nComboCount <= 9)
            react(kEarly);
        if (me->m_nCombo > 9)
            react(kLong);
    }
    // Misses are counted and reported like hits; only an onlooker or a missing dancer skips this.
    ++m_nMoveUpJudgeCount;
    SendMoveUpReport(value, code);
}

void CStateGameplay::SendEventTokens(int32_t count)
{
    CMsg msg(reactionscpp::kMsgEventTokens);
    msg.Write<int32_t>(count);
    StateNetSend(msg, 0);
}
