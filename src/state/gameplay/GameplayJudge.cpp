// Every judgement of the local note engine: the dancer's counters, combo, life, gauge and level,
// the segment counts, the companion's reactions and the per-judgement messages (combo 4035,
// milestones 4044, item and pill requests 4048/4054, bubble attacks 4108, revival 4074), the
// item-battle pills and the low-life voice.
#include "2DControl/CtlByName.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/labels/CtlNumLabel.h"
#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteTrack.h"
#include "sound/SoundMgr.h"
#include "state/StateNet.h"
#include "state/gameplay/GameplayTables.h"
#include "state/gameplay/LowLifeVoice.h"
#include "state/gameplay/SegmentReport.h"
#include "state/gameplay/StateGameplay.h"
#include "system/services/SoundCue.h"

namespace judgecpp {

// Turns one judged note into player state and messages. OnJudge is the entry: it logs the class,
// copies the engine's combo, and hands the class by game mode to JudgeNormal, JudgeShowTime or
// OnLocalJudgement. The first two send classes 3 and up through JudgeHit and lower ones through
// JudgeBreak, then move counts and life or level. JudgeNormal ends with the reward checks, which
// read the streaks and life it has just updated, so they must stay last.
constexpr uint16_t kMsgCombo = 4035;
constexpr uint16_t kMsgMilestone = 4044;
constexpr uint16_t kMsgItemRequest = 4048;
constexpr uint16_t kMsgPillRequest = 4054;
constexpr uint16_t kMsgRevival = 4074;
constexpr uint16_t kMsgBubbleAttack = 4108;
constexpr int32_t kRevivalItem = 100889;
constexpr int32_t kRevivalLife = 500;

void SendEmpty(uint16_t id, int flag)
{
    CMsg msg(id);
    StateNetSend(msg, flag);
}

void SendMilestone(uint16_t kind)
{
    CMsg msg(kMsgMilestone);
    msg.Write<uint16_t>(kind);
    StateNetSend(msg, 0);
}

CPlayerInfoMgr* Players() { return CPlayerInfoMgr::Get(); }


} // namespace judgecpp

void CStateGameplay::OnJudge(int* cls)
{
    if (!cls)
        return;
    // Logged before the switch, so the entry holds the class as it arrived; JudgeNormal may later
    // raise *cls to 4. ShowTimeJudgeHistory hands out this same vector.
    m_vecShowTimeInput.push_back(gameplay::JudgeLogEntry(*cls));
    // The listener runs before the engine counts this judgement: the counter is the combo so far.
    if (CNewNote* note = StageNote())
        m_nComboCount = note->GetCombo();
    // Read before the switch because judging moves the life; WarnLowLife gets this old value
    // together with the dancer's new one.
    const int32_t lifeBefore = !m_bOnlooker && m_pMyDancer ? m_pMyDancer->m_nLife : 0;
    switch (m_nGameMode) {
    case 0: case 2: case 5: case 6: case 8: case 9: case 11:
        if (m_bShowTime)
            JudgeShowTime(cls);
        else
            JudgeNormal(cls);
        break;
    case 1: case 7:
        OnLocalJudgement(*cls); // the round's duellist
        break;
    default:
        break; // modes 3, 4 and 10 keep no score
    }
    if (m_bOnlooker || !m_pMyDancer)
        return;
    gameplay::WarnLowLife(m_soundHandle, *m_pMyDancer, lifeBefore, Now());
}

// The pet and the baby are handled separately. A pet at stage 1 to 3 plays the staged motion,
// other stages play plain, and a negative plain or baby skips that part.
void CStateGameplay::PetReaction(int plain, int staged, int baby, int fade)
{
    CPlayerInfo* own = gameplay::OwnPlayerRecord();
    auto* show = dynamic_cast<Ctl2D::CCtlAvtShow*>(GetCtlByName("PetShow"));
    if (!own || !show)
        return;
    if (const CPetInfo* pet = own->m_pCurrentPet) {
        if (pet->m_stage >= 1 && pet->m_stage <= 3)
            show->SetItemMotionEx(staged, pet->m_kind, 1, 0, pet->m_stage);
        else if (plain >= 0)
            show->SetItemMotion(plain, m_pMyDancer ? m_pMyDancer->m_nPetKind : pet->m_kind, 1, fade);
    }
    if (own->m_pBaby && baby >= 0)
        show->SetHeldItem(baby, int32_t(own->m_pBaby->m_value1), 1, fade);
}

// Steps 3 of both judgement forms for a hit (class 3 or 4): combo, companion, combo messages.
void CStateGameplay::JudgeHit(int cls)
{
    CDancer* me = m_pMyDancer;
    // The dancer's own combo includes this hit, whereas m_nComboCount, which ReactToCombo uses,
    // was read before it.
    if (m_nKeyStyle != 3) {
        ++me->m_nCombo;
        me->UpdateMaxCombo();
    }
    if (!m_bShowTime && m_nGameMode == 8 && me->m_nLife > CDancer::kLifeFloor) {
        const uint32_t n = m_room && m_room->difficulty == 0 ? 25 : m_room && m_room->difficulty == 1 ? 50 : 100;
        // Fires on the first hit past a multiple of n; combo 1 also leaves remainder 1, so it is
        // excluded. At difficulty 0, n is 25: combo 26 sends 26 / 25 + 3 = 4, and combo 51 sends
        // 5.
        if (me->m_nCombo != 1 && me->m_nCombo % n == 1) {
            CMsg msg(judgecpp::kMsgBubbleAttack);
            msg.Write<uint32_t>(me->m_nCombo / n + 3);
            StateNetSend(msg, 0);
            if (CSoundMgr* sound = CSoundMgr::Get())
                sound->PlayEffect(268, 0, false);
        }
    }
    if (!m_bShowTime && me->m_nItemBattle[0])
        ++m_nItemHits2;
    (void)cls;
    ReactToCombo();
}

void CStateGameplay::ReactToCombo()
{
    CDancer* me = m_pMyDancer;
    const int32_t c = m_nComboCount;
    if (c >= 11 && c <= 49) {
        PetReaction(6, 0, 1, 1);
    } else if (c > 50) {
        const CPlayerInfo* own = gameplay::OwnPlayerRecord();
        const bool special = own && own->m_pCurrentPet && own->m_pCurrentPet->m_kind == 1000237;
        PetReaction(5, special ? 0 : 20, 3, 1);
    }
    // ComboReportValue both decides whether this count is reported and fills in the value, so the
    // message and the local effect carry the same number.
    if (uint16_t value = 0; gameplay::ComboReportValue(c, value)) {
        CMsg msg(judgecpp::kMsgCombo);
        msg.Write<uint16_t>(value);
        StateNetSend(msg, 0);
        me->ShowJudgeEffect(value);
    }
    const uint16_t kind = gameplay::ComboMilestone(c);
    if (kind != 0xFFFF) {
        judgecpp::SendMilestone(kind);
        OnMilestone(m_nMySlot, kind);
    }
}

// A full gauge is lost on a break but a partly filled one is kept: with a maximum of 100, 100
// falls to 0 and 99 stays. The test for a maximum above 0 keeps an unset gauge out of the
// comparison.
void CStateGameplay::JudgeBreak()
{
    if (m_nKeyStyle != 3)
        m_pMyDancer->m_nCombo = 0;
    if (m_pMyDancer->m_nGaugeMax > 0 && m_pMyDancer->m_nGauge >= m_pMyDancer->m_nGaugeMax)
        m_pMyDancer->m_nGauge = 0;
}

// Both judgement forms call this for classes below 2, after JudgeBreak. AddMissCount returns the
// milestone this miss reached, or 0xFFFF for none.
void CStateGameplay::JudgeMiss()
{
    const uint16_t kind = m_pMyDancer->AddMissCount(1);
    PetReaction(4, 7, 4, 0);
    if (kind != 0xFFFF) {
        judgecpp::SendMilestone(kind);
        OnMilestone(m_nMySlot, kind);
    }
}

void CStateGameplay::AddBonus(int32_t addend)
{
    const bool plain = m_nKeyStyle == 0 && m_room && m_room->gameMode == 11 && !m_bShowTime && m_nSpecialMode == 0 &&
                       !m_bFamilyBattle;
    if (!plain || !m_bItemActive)
        return;
    // Integer division drops the fraction: combo 10 with addend 50 gives (180 + 50) / 50 = 4. For
    // class 2, JudgeBreak has already zeroed the combo, so 20 / 50 adds 0.
    const int32_t add = (int32_t(m_pMyDancer->m_nCombo) * 18 + addend) / 50;
    m_nBonusScore += add;
    m_nShownBonus += add;
    if (auto* label = dynamic_cast<Ctl2D::CCtlNumLabel*>(GetCtlByName("AddPerScore")))
        label->RollTo(m_nShownBonus);
}

void CStateGameplay::ShowPills(int count)
{
    // yaowan0 stands for the first pill, yaowan2 for the third.
    static const char* const kIcons[3] = {"yaowan0", "yaowan1", "yaowan2"};
    for (int i = 0; i < 3; ++i)
        EnableCtlByName(kIcons[i], i < count);
}

void CStateGameplay::JudgeNormal(int* cls)
{
    if (m_bOnlooker || !m_pMyDancer)
        return;
    CDancer* me = m_pMyDancer;
    CPlayerInfoMgr* players = judgecpp::Players();
    if (me->m_nItemBattle[0])
        ++m_nItemHits;
    // In role 1 a held pill turns a class below 3 into 4. This has to come before c is read, so
    // that the combo, counts and life below treat the note as a hit; the write through the pointer
    // also shows the caller the new class.
    if (*cls < 3 && players && players->m_nItemBattleRole == 1 && m_room && m_room->pillCount > 0) {
        *cls = 4;
        --m_room->pillCount;
        ShowPills(m_room->pillCount);
    }
    const int c = *cls;
    if (c >= 3)
        JudgeHit(c);
    else
        JudgeBreak();
    const bool lifeMoves = m_nKeyStyle != 3;
    // Taken before this judgement's AddLife. At -150 or less, hits stop raising the dancer's own
    // counts, while m_nReportCount still grows.
    const bool alive = me->m_nLife > -150;
    auto count = [&](int k) {
        ++m_nReportCount[k];
        if (m_bPartnerSection)
            ++m_wMarkedJudge[k];
    };
    if (c >= 4) {
        if (alive)
            ++me->m_nJudgeCount[0];
        if (lifeMoves)
            me->AddLife(m_nLifeDelta[0]);
        me->AddGaugeValue(2);
        count(0);
        ++m_nHitStreak, ++m_nHitStreak2;
        AddBonus(50);
    } else if (c == 3) {
        if (alive)
            ++me->m_nJudgeCount[1];
        if (lifeMoves)
            me->AddLife(m_nLifeDelta[1]);
        me->AddGaugeValue(1);
        count(1);
        ++m_nHitStreak, ++m_nHitStreak2;
        AddBonus(40);
    } else if (c == 2) {
        ++me->m_nJudgeCount[2];
        if (lifeMoves)
            me->AddLife(m_nLifeDelta[2]);
        count(2);
        m_nHitStreak = m_nHitStreak2 = 0;
        AddBonus(20);
    } else {
        JudgeMiss();
        // Key style 4 is spared the life change of a miss but gets those of the other classes; key
        // style 3 gets none.
        if (lifeMoves && m_nKeyStyle != 4)
            me->AddLife(m_nLifeDelta[3]);
        count(3);
        m_nHitStreak = m_nHitStreak2 = 0;
    }
    JudgeItemStreak();
    JudgePills();
    JudgeHunt();
    JudgeRevival();
    JudgeAngelPass();
}

void CStateGameplay::JudgeItemStreak()
{
    CPlayerInfoMgr* players = judgecpp::Players();
    if (!m_room || !players)
        return;
    const bool itemRoom = (m_room->gameMode == 5 && m_nKeyStyle == 0) ||
                          (m_room->gameMode == 11 && !m_bShowTime && m_nSpecialMode == 0 && !m_bFamilyBattle);
    // Zero is also divisible by 100, so it is tested apart; otherwise each broken streak would
    // count as a full one.
    if (!itemRoom || players->m_nItemCount >= 13 || m_nHitStreak == 0 || m_nHitStreak % 100 != 0)
        return;
    if (!players->m_bAutoItems && m_room->gameMode == 11) {
        for (uint8_t& item : m_room->preparedItems) {
            if (item == kNone)
                continue;
            // Takes the first filled slot and empties it, one item per call. The streak runs on
            // here, so 200 hits bring the next item, while the other two branches reset it and
            // count 100 anew.
            m_nPendingItem = item;
            item = kNone;
            if (m_pNoteTrack)
                m_pNoteTrack->SetNotesBlink();
            m_dwPendingItemTime = Now();
            m_nPendingItemSeat = m_room->localSeat;
            if (CSoundMgr* sound = CSoundMgr::Get())
                sound->PlayEffect(100, 0, false);
            return;
        }
    } else if (!players->m_bAutoItems && m_room->gameMode == 5) {
        judgecpp::SendEmpty(judgecpp::kMsgItemRequest, 1);
        m_nHitStreak = 0;
        ++m_nItemRequests;
    } else if (players->m_bAutoItems) {
        ++m_room->itemCounter;
        ++m_nItemRequests;
        m_nHitStreak = 0;
    }
}

void CStateGameplay::JudgePills()
{
    CPlayerInfoMgr* players = judgecpp::Players();
    if (!m_room || !players || m_room->gameMode != 5 || m_nHitStreak2 == 0)
        return;
    if (players->m_nItemBattleRole == 1) {
        // With 3 pills held the streak runs on, so after one is spent the next comes at the
        // following multiple of 25: spent at 30, gained at 50.
        if (m_nHitStreak2 % 25 == 0 && m_room->pillCount < 3) {
            ++m_room->pillCount;
            m_nHitStreak2 = 0;
            ++m_nPillRounds;
            ShowPills(m_room->pillCount);
        }
    } else if ((players->m_nItemBattleRole == 2 || players->m_nItemBattleRole == 3) && m_room->pillCount == 0 &&
               m_nHitStreak2 == (m_nPillRounds + 2) * 50) {
        // The streak needed grows by round: 100 hits while m_nPillRounds is 0, then 150, then 200,
        // each counted from 0 again.
        judgecpp::SendEmpty(judgecpp::kMsgPillRequest, 1);
        m_nHitStreak2 = 0;
        ++m_nPillRounds;
    }
}

// Has to follow AddLife, since it tests the life this judgement left: -150 or lower, the bound
// that alive uses in JudgeNormal. Life and the revival count change here at once, without waiting
// for an answer.
void CStateGameplay::JudgeRevival()
{
    CPlayerInfoMgr* players = judgecpp::Players();
    if (!players || m_pMyDancer->m_nLife >= -149 || m_nKeyStyle == 3 || m_nKeyStyle == 4 || m_nSpecialMode == 2 ||
        m_nGameMode == 8)
        return;
    if (players->m_nRevivalItem != judgecpp::kRevivalItem || players->m_nRevivalCount <= 0)
        return;
    judgecpp::SendEmpty(judgecpp::kMsgRevival, 0);
    m_pMyDancer->m_nLife = judgecpp::kRevivalLife;
    --players->m_nRevivalCount;
}

// Moves the level where JudgeNormal moves life, and leaves the hit streaks, pills and item rewards
// alone. The report count rises even when the level stands still.
void CStateGameplay::JudgeShowTime(int* cls)
{
    if (m_bOnlooker || !m_pMyDancer)
        return;
    CDancer* me = m_pMyDancer;
    const int c = *cls;
    if (c >= 3)
        JudgeHit(c);
    else
        JudgeBreak();
    // While a show time runs the level value stands; only the counts move.
    CNewNote* note = m_pNoteTrack ? m_pNoteTrack->GetNote() : nullptr;
    const bool levelMoves = !(note && note->IsShowTime());
    const bool alive = me->m_nLife > -150;
    int32_t delta = 0;
    int k = 3;
    if (c >= 4) {
        if (alive)
            ++me->m_nJudgeCount[0];
        delta = 2, k = 0;
    } else if (c == 3) {
        if (alive)
            ++me->m_nJudgeCount[1];
        delta = 1, k = 1;
    } else if (c == 2) {
        ++me->m_nJudgeCount[2];
        delta = -1, k = 2;
    } else {
        JudgeMiss();
        delta = -2;
    }
    if (levelMoves)
        me->ApplyLevelPenalty(delta);
    ++m_nReportCount[k];
}
