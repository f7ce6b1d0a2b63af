// The mode displays while the song plays (phase 5): the hunt's hit flashes, blink and catch
// result; the shrunk dancers; the item timers; the life bar with its end mark; the drum rolls;
// the move-up and ShowTime level meters with the ShowTime countdown and the lean gauge; the
// other players' ShowTime dances; the monster's dance loop; the angel-pass task check.
#include <cstdio>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlByName.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "2DControl/labels/CtlNumLabel.h"
#include "avatar/AvatarModel.h"
#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteTrack.h"
#include "note/replay/ReplayRecorder.h"
#include "platform/clock/LocalTime.h"
#include "platform/clock/TimeSource.h"
#include "sound/SoundMgr.h"
#include "state/StateServices.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/GameplayTables.h"
#include "state/gameplay/screen/GameplayUiSteps.h"
#include "state/gameplay/StateGameplay.h"
#include "system/effect/EffectInstance.h"
#include "system/effect/EffectMeter.h"
#include "system/effect/EffectMgr.h"
#include "system/files/Package.h"
#include "system/motion/AnimController.h"
#include "state/gameplay/BreakDance.h"
#include "state/gameplay/screen/LifeEndMark.h"
#include "state/gameplay/screen/ShowTimeRules.h"
#include "system/motion/DanceSeq.h"
#include "system/motion/Hierarchy.h"
#include "system/options/GameOption.h"
#include "system/render/TextureMgr.h"
#include "system/scene/CameraMgr.h"

using namespace gameplay;

namespace {

// Turns the state's counters, flags and time stamps into controls, effects and meters, frame by
// frame. StepPlayDisplays leads to the items, the key style's displays and the other dancers' show
// times, while StepHuntDisplays and StepMonsterLoop serve the hunt. Timed steps compare a stored
// stamp with the clock, while rolls and break dances follow the current song segment. Pictures
// have to be loaded before the items can draw them and are released together. Ends of rolls and
// show times also go to the replay recorder when there is one.
constexpr uint32_t kMonsterTint = 0xFFFE877A;
// Used twice: the wait between an item's arrival and its effect, and the time the bonus score
// stays up after the effect has ended.
constexpr uint32_t kItemDelayMs = 2000;
// One kind for three endings: a drum roll, another dancer's break dance and the local show time.
constexpr int kEndEventKind = 23;


void StopSoundEffects()
{
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->StopEffects(1);
}


// Null both for a control that does not exist and for one that is not a progress bar, so callers
// need one test.
Ctl2D::CCtlProgressBar* Bar(const char* name)
{
    return dynamic_cast<Ctl2D::CCtlProgressBar*>(GetCtlByName(name));
}

void SetBarPos(const char* name, int32_t value)
{
    if (Ctl2D::CCtlProgressBar* bar = Bar(name))
        bar->SetPos(value);
}

void ShowIf(const char* name, bool shown) { ShowCtlByName(name, shown); }

void ResetRenderAddressMode()
{
    if (CEffectMgr* effects = CEffectMgr::Get()) {
        effects->SetRenderAddressMode(0, 0);
        effects->SetRenderAddressMode(0, 0);
    }
}

} // namespace

// ---- Pure rules ----

uint32_t CStateGameplay::ItemDuration(int senderSex, int localSex)
{
    // A negative code means that the sex is unknown and gives the middle length. Otherwise 0 with
    // 0 gives 10000 ms, 1 with 1 gives 4000 ms, and a mixed pair such as 0 with 1 gives 6000 ms.
    if (senderSex < 0 || localSex < 0)
        return 6000;
    if (senderSex == 0 && localSex == 0)
        return 10000;
    if (senderSex == 1 && localSex == 1)
        return 4000;
    return 6000;
}

CStateGameplay::SEndMark CStateGameplay::LifeEndMark(int32_t life, int32_t barLeft, uint32_t barWidth,
                                                     uint32_t markWidth, int32_t markRange)
{
    const gameplay::SLifeEndMark m = gameplay::LifeEndMark(life, barLeft, barWidth, markWidth, markRange);
    return {m.left, m.value};
}

int CStateGameplay::LeanGaugeAngle(int32_t v, const int32_t (&t)[3])
{
    return gameplay::LeanGaugeAngle(v, t);
}

int CStateGameplay::LeanGaugePicture(int32_t v, const int32_t (&t)[3])
{
    return gameplay::LeanGaugePicture(v, t);
}

// Searches the seat table backwards, from slot to seat. If several seats name the same slot the
// lowest wins; a slot without a seat gives kNone, which callers have to test before using it as an
// index.
uint8_t CStateGameplay::FirstSeatOfSlot(int slot) const
{
    for (int seat = 0; seat < kSlots; ++seat)
        if (m_nSeatToSlot[seat] == slot)
            return uint8_t(seat);
    return kNone;
}

// Stops the effects of all item panels, whoever started them. The item timers, the drum rolls, the
// end of the show time and FreeIntroDisplays share it.
void CStateGameplay::StopPlayEffects()
{
    for (int i = 0; i < kItemPanelEffects; ++i)
        ItemPanelEffect(i).Stop();
}

// ---- Pictures ----

void CStateGameplay::LoadDisplayPictures()
{
    CTextureMgr* textures = CTextureMgr::Get();
    if (!textures)
        return;
    // The package is a current setting, not an argument, so it has to be reset after the loads or
    // later file reads would go to the UI archive.
    SetCurrentPackage("Datas\\UI.bin");
    char name[64];
    // Loaded once, for ShowTime songs: index 0 is the empty gauge, 1 to 15 its filled pictures.
    // Each result is appended as it comes, so the list index stays equal to the picture number.
    if (m_bShowTime && m_texEnergyLean.empty())
        for (int i = 0; i < 16; ++i) {
            if (i == 0)
                std::snprintf(name, sizeof name, "gameplay\\PlayShowTime\\energy_lean\\empty.png");
            else
                std::snprintf(name, sizeof name, "gameplay\\PlayShowTime\\energy_lean\\%d.png", i);
            m_texEnergyLean.push_back(textures->LoadTextureInfo(name, 1, false, false));
        }
    ResetCurrentPackage();
    // Called after the reset because it selects and resets the package itself.
    if (m_nGameMode == 5 || m_nGameMode == 11)
        LoadItemPictures();
}

// The sixteen item pictures, loaded once from the UI archive (the item battle's board and the
// items' arrival display share them); released with the other display pictures.
void CStateGameplay::LoadItemPictures()
{
    CTextureMgr* textures = CTextureMgr::Get();
    if (!textures || !m_texItem.empty())
        return;
    SetCurrentPackage("Datas\\UI.bin");
    char name[64];
    for (int i = 0; i < kItemPictures; ++i) {
        std::snprintf(name, sizeof name, "gameplay\\PlayItem\\item\\Item%d.png", i);
        // The position in this list is the item's code, which SetItemPicture uses directly as an
        // index.
        m_texItem.push_back(textures->LoadTextureInfo(name, 1, false, false));
    }
    ResetCurrentPackage();
}

void CStateGameplay::ReleaseDisplayPictures()
{
    CTextureMgr* textures = CTextureMgr::Get();
    for (auto* list : {&m_texEnergyLean, &m_texItem}) {
        if (textures)
            for (const STexRect& t : *list)
                if (t.handle)
                    textures->ReleaseTexture(t.handle);
        // The empty lists also rearm the loaders, which skip a list that is already filled.
        // Without a texture manager the handles are dropped and not released.
        list->clear();
    }
}

// ---- Monster hunt, first thing every frame ----

void CStateGameplay::StepHuntDisplays()
{
    ILocalTime* clock = Clock();
    if (m_pHuntDancer)
        m_pHuntDancer->UpdateEffects();
    const uint32_t now = Now();
    for (int seat = 0; seat < kSlots; ++seat) {
        // The flash ends 1500 ms after the hit. Clearing the flag below makes its closing effect
        // start once.
        if (!m_bHunterHitShown[seat] || now - m_dwHunterHitTime[seat] < 1500)
            continue;
        char name[32];
        std::snprintf(name, sizeof name, "Transwinplayer0%d", seat);
        StartEffect(name);
        m_bHunterHitShown[seat] = 0;
    }
    // The flag tells what is on screen now: 1 untinted, 0 tinted. Each elapsed 100 ms swaps the
    // two, so a full blink takes about 200 ms.
    if (m_bHuntMonsterActive && clock && clock->IsElapsed(&m_dwMonsterBlinkTime, 100, true)) {
        CAvatarModel* monster = m_pHuntDancer ? m_pHuntDancer->GetCompanion() : nullptr;
        if (!m_bHuntMonsterShown) {
            if (monster)
                monster->ClearTintColor();
            m_bHuntMonsterShown = 1;
        } else {
            if (monster)
                monster->SetTintColor(kMonsterTint);
            m_bHuntMonsterShown = 0;
        }
    }
    // The attack effect lasts 2000 ms before the outcome is played. If no result is known by then,
    // the attack simply ends.
    if (m_bHuntAttackBusy && clock && clock->IsElapsed(&m_dwHuntAttackTime, 2000, true)) {
        if (m_effHuntAttack)
            m_effHuntAttack->Stop();
        if (m_bHuntResultKnown) {
            if (m_pHuntDancer) {
                // Both outcome effects are stopped before one starts, so the result of an earlier
                // attack cannot stay beside the new one.
                m_pHuntDancer->StopEffect152();
                m_pHuntDancer->StopEffect151();
                if (m_bHuntCaught)
                    m_pHuntDancer->StartEffect152();
                else
                    m_pHuntDancer->StartEffect151();
                m_pHuntDancer->SwitchHeadOverlay(m_bHuntCaught ? 0 : 1);
            }
            PlaySoundEffect(m_bHuntCaught ? 324 : 325);
        }
        m_bHuntAttackBusy = 0;
        m_bHuntResultKnown = 0;
    }
    const int32_t life = m_pHuntDancer ? m_pHuntDancer->m_nLife : 0;
    // The catch key is offered while the monster is alive but below half its life, with at least
    // one ball or a count of -1. With a full life of 1000, 499 qualifies and 500 does not. The
    // doubling is done in 64 bits so that it cannot overflow.
    const bool hint = m_pHuntDancer && life >= 1 && int64_t(life) * 2 < int64_t(m_nHuntLife) && !m_bHuntKeyLock &&
                      (m_nCatchBallCount >= 1 || m_nCatchBallCount == -1);
    ShowIf("Key_Ctrl", hint);
}

// ---- Phase 5 ----

void CStateGameplay::StepPlayDisplays()
{
    // The play clock starts with the first frame of this phase, not when the flag was set.
    if (m_bPlayClockPending) {
        m_dwPlayClockStart = Now();
        m_bPlayClockPending = 0;
    }
    // Shrunk dancers: the dancer of slot i wears the record of the seat that slot i holds.
    if (m_room && !GameplayRoomValues().fullSize) {
        for (int i = 0; i < m_nPlayerCount && i < kSlots; ++i) {
            // Goes from slot to seat to player record. A slot without a seat fails the range test
            // and keeps its size.
            const uint8_t seat = FirstSeatOfSlot(i);
            const CPlayerInfo* record = seat < kSlots ? m_room->seatPlayers[seat] : nullptr;
            CAvatarModel* avatar = m_pDancer[i] ? m_pDancer[i]->GetAvatar() : nullptr;
            if (record && record->m_room.shrink && avatar)
                avatar->SetScale(0.5f, 0.5f, 0.5f);
        }
    }
    // StepItems and StepKeyStyleDisplays use the own dancer without testing it, so this check has
    // to stay in front of them.
    if (!m_bOnlooker && m_pMyDancer) {
        if (m_nGameMode == 11 || m_nGameMode == 5)
            StepItems();
        // Mode 11 runs both the items and the key style's displays; mode 5 has the items alone.
        if (m_nGameMode != 5)
            StepKeyStyleDisplays();
    }
    // Outside the check above, so onlookers see these dances too.
    if (m_bShowTime)
        StepOthersShowTime();
}

// Runs two items side by side: entry 0 of the dancer's pair is the received item, entry 1 the self
// item. The steps go in order, so an item that starts in step 2 is already counted by step 3 with
// zero time passed.
void CStateGameplay::StepItems()
{
    ILocalTime* clock = Clock();
    const uint32_t now = Now();
    CDancer& me = *m_pMyDancer;
    if (m_nGameMode == 5) {
        // Hidden first and shown again if a target panel is still playing, so the frame goes away
        // together with the last of them.
        Hide("itemavtar");
        char name[32];
        for (int k = 0; k < kSlots; ++k) {
            std::snprintf(name, sizeof name, "avttarget%d", k);
            auto* panel = dynamic_cast<Ctl2D::CCtlAvtShow*>(GetCtlByName(name));
            if (!panel || !panel->m_pMain)
                continue;
            if (ModelPlaying(panel->m_pMain))
                Show("itemavtar");
            else
                panel->SetVisible(false);
        }
    }
    // 1. The length by the sexes of the sender and the receiver.
    int senderSex = -1, localSex = -1;
    // The seat is tested before it is used as an index. Without a sender both codes stay at -1,
    // which gives 6000 ms.
    if (m_room && m_nPendingItemSeat < kRoomSeats && m_room->seatPlayers[m_nPendingItemSeat]) {
        senderSex = m_room->seatPlayers[m_nPendingItemSeat]->m_gender;
        if (m_room->localSeat < kRoomSeats && m_room->seatPlayers[m_room->localSeat])
            localSex = m_room->seatPlayers[m_room->localSeat]->m_gender;
    }
    // Worked out anew in every frame from the sender's seat. That seat therefore has to be kept
    // until the item ends; cleared at the start, it would turn a running 10000 ms item into a 6000
    // ms one.
    const uint32_t d = ItemDuration(senderSex, localSex);
    // 2. An item takes effect 2000 ms after it arrived.
    if (m_nPendingItem && m_dwPendingItemTime && clock && clock->IsElapsed(&m_dwPendingItemTime, kItemDelayMs, false)) {
        if (m_pNoteTrack)
            m_pNoteTrack->ClearNotesBlink();
        if (GetCtlByName("AddPerScore")) {
            m_nShownBonus = 0;
            Show("AddPerScore");
        }
        m_dwItemEffectTime = now;
        me.m_nItemBattle[0] = m_nPendingItem;
        if (m_pNoteTrack)
            m_pNoteTrack->StartItemEffect(m_nPendingItem);
        for (const char* name : {"itemtimer_progress", "itemtimer_progress1"})
            if (Ctl2D::CCtlProgressBar* bar = Bar(name)) {
                // The bars begin full and run down: with 10000 ms, they stand at 7500 after 2500
                // ms.
                bar->SetRange(0, int32_t(d));
                bar->SetPos(int32_t(d));
            }
        m_nItemHits = m_nItemHits2 = 0;
        // Cleared together with its time, or the same item would start again in the next frame.
        m_nPendingItem = 0;
        m_dwPendingItemTime = 0;
        m_bItemActive = 1;
    }
    // 3. The running item.
    if (me.m_nItemBattle[0] == 0 || m_dwItemEffectTime == 0) {
        // After an item the stamp holds the time of its end, so the bonus score stays up for 2000
        // ms more before it rolls back and disappears.
        if (now - m_dwItemEffectTime >= kItemDelayMs) {
            m_dwItemEffectTime = 0;
            if (auto* bonus = dynamic_cast<Ctl2D::CCtlNumLabel*>(GetCtlByName("AddPerScore"))) {
                m_nShownBonus = 0;
                bonus->RollTo(0);
                bonus->SetVisible(false);
            }
        }
    } else if (now - m_dwItemEffectTime < d) {
        // Both items use the same two bars and the self item has them first; the received one
        // keeps running without being drawn.
        if (me.m_nItemBattle[1] == 0) {
            SetBarPos("itemtimer_progress", int32_t(d - (now - m_dwItemEffectTime)));
            SetBarPos("itemtimer_progress1", int32_t(d - (now - m_dwItemEffectTime)));
        }
    } else {
        if (m_pNoteTrack)
            m_pNoteTrack->EndItemEffect(me.m_nItemBattle[0]);
        m_nPendingItemSeat = kNone;
        // Cleared before SetItemPicture, which reads this entry to choose the picture.
        me.m_nItemBattle[0] = 0;
        if (m_nGameMode == 5)
            SetItemPicture();
        // The stamp changes its meaning here, from the item's start to its end, for the bonus
        // score's delay above.
        m_dwItemEffectTime = now;
        m_bItemActive = 0;
    }
    // 4. The self item.
    if (me.m_nItemBattle[1] != 0 && m_dwSelfItemTime != 0) {
        const uint32_t since = now - m_dwSelfItemTime;
        if (since < kSelfItemMs) {
            SetBarPos("itemtimer_progress", int32_t(kSelfItemMs - since));
            SetBarPos("itemtimer_progress1", int32_t(kSelfItemMs - since));
        } else {
            // Of the self items, 15 alone has an effect in the note track that must be ended.
            if (me.m_nItemBattle[1] == 15 && m_pNoteTrack)
                m_pNoteTrack->EndItemEffect(15);
            // With the self item cleared first, the picture falls back to the received item if one
            // is still running.
            me.m_nItemBattle[1] = 0;
            if (m_nGameMode == 5)
                SetItemPicture();
            m_dwSelfItemTime = 0;
            StopPlayEffects();
        }
    }
}

// The self item takes the place of the received one; with neither, code 0 selects the first
// picture. The control's number comes from the item order of the own slot, not from the slot
// itself.
void CStateGameplay::SetItemPicture()
{
    if (m_nMySlot >= kSlots || !m_pMyDancer)
        return;
    const uint8_t kind = m_pMyDancer->m_nItemBattle[1] ? m_pMyDancer->m_nItemBattle[1] : m_pMyDancer->m_nItemBattle[0];
    char name[16];
    std::snprintf(name, sizeof name, "item%d", m_nItemOrder[m_nMySlot]);
    auto* picture = dynamic_cast<Ctl2D::CCtlStatic*>(GetCtlByName(name));
    // A code beyond the loaded pictures, or an empty list, leaves the old picture in place.
    if (picture && kind < m_texItem.size())
        picture->SetPicture(m_texItem[kind]);
}

void CStateGameplay::StepKeyStyleDisplays()
{
    if (m_nKeyStyle == 3 && m_pEnergyMeter) {
        const CNewNote* note = m_pNoteTrack ? m_pNoteTrack->GetNote() : nullptr;
        // The meter and its hint wait for the note engine's move-up pictures, and the hint goes
        // once more than four judgements have been counted.
        const bool ready = note && note->IsMoveUpPicturesReady();
        m_pEnergyMeter->SetVisible(ready);
        ShowIf("MoveUpSpace", ready && m_nMoveUpJudgeCount <= 4);
        m_pEnergyMeter->Render();
        // Set after Render, so a new level is drawn from the next frame on.
        m_pEnergyMeter->SetValue(m_pMyDancer->m_nLevel);
    }
    // One of these displays per song: ShowTime comes before the drum and seven-lane styles, and
    // the plain life bar is what remains.
    if (m_bShowTime) {
        StepShowTimeDisplays();
    } else if (m_nKeyStyle == 4) {
        StepDrumRolls();
    } else if (m_nKeyStyle == 6) {
        SetBarPos("PLIhp_progress", m_pMyDancer->m_nLife);
        ShowIf("PLIFullHp", m_pMyDancer->m_nLife >= 1000);
    } else {
        StepLifeBar();
    }
}

void CStateGameplay::StepLifeBar()
{
    const int32_t life = m_pMyDancer->m_nLife;
    const bool hunt = m_nSpecialMode == 2;
    // Matches the songs for which EndIntro shows the plain bar and its end mark.
    const bool plainBar = m_nGameMode != 1 && !m_bShowTime && m_nKeyStyle != 6 && !hunt;
    if (m_nGameMode != 1 && !hunt)
        SetBarPos("myhp_progress", life);
    else if (hunt)
        SetBarPos("MonsterMyhp_progress", life);
    // A life of -149 still places the mark; from -150 down it is not moved any more, and the plain
    // bar hides it.
    if (life < -149) {
        if (plainBar)
            Hide("HpEft_Progress");
    } else if (hunt || plainBar) {
        gameplay::PlaceLifeEndMark(life, Bar(hunt ? "MonsterMyhp_progress" : "myhp_progress"),
                                   Bar(hunt ? "MonsterMyhpEft_Progress" : "HpEft_Progress"));
    }
    if (m_nSpecialMode != 1 && !hunt && m_nSpecialMode != 3)
        ShowIf("MyFullHp", life >= 1000);
}

void CStateGameplay::StepDrumRolls()
{
    CNewNote* note = m_pNoteTrack ? m_pNoteTrack->GetNote() : nullptr;
    const bool over = note && note->GetState() == CNewNote::PLAY_OVER;
    const uint8_t slot = m_nMySlot;
    const uint8_t mySeat = m_room ? m_room->localSeat : kNone;
    // A broken combo starts the count again. After a roll at 50, a break at 70 and a new combo,
    // the next roll comes at 50 and not at 100.
    if (m_nComboCount == 0)
        m_nComboAtRoll = 0;
    if (slot < kSlots) {
        // Needs 50 more combo than at the last roll, a note panel that is still playing and no
        // roll in progress.
        if (m_nComboCount - m_nComboAtRoll >= 50 && !over && !m_bRollActive[slot]) {
            StartDrumRoll();
            m_nComboAtRoll = m_nComboCount;
        }
        if (m_bRollActive[slot] && !m_bSlotDrumStarted[slot])
            m_bSlotDrumStarted[slot] = m_bSlotDrumPending[slot] = 1;
        // The drum mode ends 20 ms after the sound's length has passed. Zeroing the length keeps
        // this from running again for the same sound.
        if (m_bRollActive[slot] && m_nDrumSoundLen != 0 &&
            Now() - m_dwDrumSoundTime > uint32_t(m_nDrumSoundLen) + 20u) {
            if (note)
                note->EndAltDrumMode();
            m_dwDrumSoundTime = 0;
            m_nDrumSoundLen = 0;
        }
        if (m_bRollActive[slot] && m_nRollSegEnd[slot] <= m_nCurSegment) {
            if (note)
                note->SetAltDrumBoard(false);
            m_bRollActive[slot] = m_bSlotDrumStarted[slot] = 0;
            m_nShowTimeLength = 0;
            StopPlayEffects();
            // When the panel is already over, the sounds are left to play out.
            if (!over)
                StopSoundEffects();
            Hide("DrumSpace");
            ResetRenderAddressMode();
            if (m_pReplayRecorder) {
                uint32_t t = 0;
                GetPlayTime(&t);
                m_pReplayRecorder->AddEvent(mySeat, kEndEventKind, t);
            }
        }
    }
    // The other players' rolls; the own seat is skipped because it was handled above. State is
    // kept by slot, while the recorder takes the seat.
    for (int seat = 0; seat < kSlots && m_room; ++seat) {
        if (seat == mySeat || !m_room->seatPlayers[seat])
            continue;
        const uint8_t s = m_nSeatToSlot[seat];
        if (s >= kSlots || !m_pDancer[s] || !m_bRollActive[s])
            continue;
        // A roll may start in its first four segments: with start 10, segments 10 to 13 are
        // accepted and 14 is too late.
        if (!m_bSlotDrumStarted[s] && !m_bSlotDrumPending[s] && m_nCurSegment - m_nRollSegStart[s] < 4u)
            m_bSlotDrumStarted[s] = m_bSlotDrumPending[s] = 1;
        if (m_nRollSegEnd[s] <= m_nCurSegment) {
            m_bRollActive[s] = m_bSlotDrumStarted[s] = 0;
            if (m_pReplayRecorder) {
                uint32_t t = 0;
                GetPlayTime(&t);
                m_pReplayRecorder->AddEvent(seat, kEndEventKind, t);
            }
            m_nShowLength[s] = 0;
        }
    }
}

// ---- The own show time: the shared steps (ShowTimePlay.h) and this state's answers ----

CDancer* CStateGameplay::ShowTimeDancer() const { return m_pMyDancer; }
const CStateGameplay::Thresholds& CStateGameplay::ShowTimeThresholds() const { return m_nLevelThreshold; }
CNoteTrack* CStateGameplay::ShowTimeTrack() const { return m_pNoteTrack; }
CEffectMeter* CStateGameplay::ShowTimeMeter() const { return m_pEnergyMeter; }
// Reads the stamp that StepShowTimeIntro sets at the start of the demonstration and clears when
// the meter has filled.
bool CStateGameplay::ShowTimeMeterDemo() const { return m_dwMeterDemoTime != 0; }
uint8_t CStateGameplay::ShowTimeKeyStyle() const { return m_nKeyStyle; }
uint32_t CStateGameplay::ShowTimeDisplayClock() const { return Now(); }
// The running show time counts on the system clock, as its start does (StartShowTimeBreak).
uint32_t CStateGameplay::ShowTimeDanceClock() const { return SystemMs(); }
const std::vector<STexRect>& CStateGameplay::ShowTimeLeanPictures() const { return m_texEnergyLean; }

void CStateGameplay::OnLocalShowTimeEnded()
{
    End3DNotesShowTime();
    StopPlayEffects();
    // In view 1 this effect goes on after the show time; FreeIntroDisplays stops it in any view.
    if (gameplay::NoteViewOption() != 1)
        m_effShowTime[0].Stop();
}

void CStateGameplay::RecordLocalShowTimeEnd()
{
    if (m_pReplayRecorder && m_room) {
        uint32_t t = 0;
        GetPlayTime(&t);
        m_pReplayRecorder->AddEvent(m_room->localSeat, kEndEventKind, t);
    }
}

void CStateGameplay::StepOthersShowTime()
{
    for (int s = 0; s < kSlots; ++s) {
        CDancer* d = m_pDancer[s];
        if (!d)
            continue;
        const uint8_t seat = FirstSeatOfSlot(s);
        // Zero in the elapsed entry means waiting, 1 means dancing. With start 8 and end 12 the
        // dance begins in any segment from 8 to 11, so a late frame still starts it. The level
        // test also keeps out kNone, which marks a dance already used.
        if (m_nShowElapsed[s] == 0 && m_nShowSegStart[s] <= m_nCurSegment && m_nCurSegment < m_nShowSegEnd[s] &&
            m_nShowLevel[s] < 3) {
            const uint8_t level = m_nShowLevel[s];
            gameplay::StartBreakDance(*d, level, m_nShowLength[s]);
            // Recorded after the start, with the break index the dancer then holds, and before the
            // length is cleared below.
            RecordBreakEvent(seat, level, d->m_nBreakIndex, m_nShowLength[s]);
            m_nShowElapsed[s] = 1;
            m_nShowLevel[s] = kNone;
            m_nShowSegStart[s] = 0;
            m_nShowLength[s] = 0;
        }
        // Ends in the first frame at or after the end segment. The recorder is told only if the
        // slot has a seat.
        if (m_nShowElapsed[s] == 1 && m_nShowSegEnd[s] <= m_nCurSegment) {
            d->StopBreakEffect();
            m_nShowElapsed[s] = 0;
            m_nShowSegEnd[s] = 0;
            if (m_pReplayRecorder && seat != kNone) {
                uint32_t t = 0;
                GetPlayTime(&t);
                m_pReplayRecorder->AddEvent(seat, kEndEventKind, t);
            }
        }
    }
}

// ---- The monster's dance ----

void CStateGameplay::StartMonsterLoop()
{
    // Time and segment are set even without a dance sequence, so StepMonsterLoop has a defined
    // place to go on from.
    m_dwMonsterSegmentTime = Now();
    m_nMonsterSegment = 4;
    const CDanceSeq::SSegment* seg = m_pHuntDanceSeq ? m_pHuntDanceSeq->GetSegment(4) : nullptr;
    if (m_pHuntDancer && seg) {
        m_pHuntDancer->SetPetDanceSequence(seg, m_pHuntDanceSeq->GetSegmentDuration(4));
        m_pHuntDancer->PlayNextPetDanceStep();
    }
}

void CStateGameplay::StepMonsterLoop()
{
    // The next segment waits until the dancer's present clip has ended; monster state 2 holds the
    // loop.
    if (m_nSpecialMode != 2 || !m_pHuntDancer || ModelPlaying(m_pHuntDancer->GetAvatar()) || m_nHuntMonsterState == 2)
        return;
    const uint32_t index = uint32_t(m_nMonsterSegment);
    if (const CDanceSeq::SSegment* seg = m_pHuntDanceSeq ? m_pHuntDanceSeq->GetSegment(index) : nullptr) {
        m_pHuntDancer->SetPetDanceSequence(seg, m_pHuntDanceSeq->GetSegmentDuration(index));
        m_pHuntDancer->PlayNextPetDanceStep();
    }
    // The check comes before the increment: after segment 50 the counter goes to 4 and then to 5,
    // so later rounds run from 5 to 50.
    if (m_nMonsterSegment > 49)
        m_nMonsterSegment = 4;
    ++m_nMonsterSegment;
    // A new segment also ends the blink that StepHuntDisplays runs, and the tint is taken off in
    // case it stopped in its tinted half.
    m_bHuntMonsterActive = m_bHuntMonsterShown = 0;
    if (CAvatarModel* monster = m_pHuntDancer->GetCompanion())
        monster->ClearTintColor();
    m_dwMonsterSegmentTime = Now();
}

// ---- The angel pass ----

void CStateGameplay::CheckAngelTasks()
{
    if (!m_pMyDancer)
        return;
    const CDancer& me = *m_pMyDancer;
    const uint32_t* c = me.m_nJudgeCount; // codes 4, 3, 2 and the misses
    const int32_t hundredths = AngelHitHundredths(c);
    // The callback fills in the value for the kind of task it is asked about. An unknown kind
    // leaves both values as they were passed.
    OfferAngelTasks([&](int32_t kind, int32_t& value, int32_t& second) {
        switch (kind) {
        case 1: value = me.m_nScore; break;
        // The one kind with two values: the counts of codes 3 and 2 are handed over separately.
        case 5: value = int32_t(c[1]), second = int32_t(c[2]); break;
        case 7: value = int32_t(c[3]); break;
        case 8: value = hundredths; break;
        // Whole percent after integer division: 9999 hundredths give 99 and the value 0, while
        // 10000 give 100 and the value 999.
        case 9: value = hundredths / 100 == 100 ? 999 : 0; break;
        default: break;
        }
    });
}
