// Game over and the song's end in the modes that play one song with free dancing (0, 5, 6, 8,
// 9, 11): players whose life ran out, the local player's final report and the game-over
// animation; the song-end step that starts the ceremony or, after a game over, opens the
// results at once; the challenge check and the couple poses.
#include <algorithm>

#include "2DControl/CtlByName.h"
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
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/songend/GameplaySongEndTables.h"
#include "state/gameplay/GameplayTables.h"
#include "state/gameplay/SegmentReport.h"
#include "state/gameplay/StateGameplay.h"
#include "system/motion/DanceSeq.h"
#include "system/motion/MotionLib.h"

namespace {

// A null dancer counts as not out, so a caller may dereference the pointer once this has returned
// true.
bool IsOut(const CDancer* d)
{
    return d && d->m_nLife <= CDancer::kLifeFloor;
}

} // namespace

void CStateGameplay::CheckGameOver()
{
    if (gameplay::ModeGroup(m_nGameMode) == gameplay::GROUP_COUPLE)
        CheckCoupleGameOver();
    if (gameplay::ModeGroup(m_nGameMode) != gameplay::GROUP_NORMAL)
        return;
    UpdateGameOver();
    if (m_nPlayPhase == PLAY_END)
        OnSongEndNormal();
}

void CStateGameplay::OnSongEnd()
{
    // The phase is only ever raised here; a later phase is not pulled back to PLAY_END.
    if (m_nPlayPhase < PLAY_END)
        m_nPlayPhase = PLAY_END;
    if (gameplay::ModeGroup(m_nGameMode) == gameplay::GROUP_NORMAL)
        OnSongEndNormal();
    else if (m_nGameMode == 1 || m_nGameMode == 7)
        OnPkSongOver();
    else if (m_nGameMode == 2)
        OnCoupleSongOver();
}

void CStateGameplay::SendGameOverReport()
{
    if (m_pMyDancer && StateNetIsConnected()) {
        gameplay::SSegmentReport r;
        // The report names the sequence's segment count as its segment, or 0 when there is no
        // dance sequence.
        r.segment = m_pDanceSeq ? m_pDanceSeq->GetSegmentCount() : 0;
        r.budget = 0.0f;
        std::copy(m_nReportCount, m_nReportCount + 4, r.counts);
        r.maxCombo = m_pMyDancer->m_nMaxCombo;
        r.lifeOrLevel = CDancer::kLifeFloor;
        r.bonusScore = m_nBonusScore;
        if (m_nGameMode == 2) {
            // The couple game reports the score where the others report the best combo.
            r.maxCombo = uint32_t(m_pMyDancer->m_nScore);
            r.bonusScore = 0;
        }
        CMsg msg(GameplayRoomValues().plimoFlag == 2 ? kMsgSegmentReportPlimo : kMsgSegmentReport);
        gameplay::WriteSegmentReport(msg, r);
        // Key style 3 carries one more 32-bit zero, which has to follow the report body because
        // the fields are written in sequence.
        if (m_nKeyStyle == 3)
            msg.Write<int32_t>(0);
        StateNetSend(msg, 0);
    }
    // This stands outside the connection test, so the pending counts reach the totals even when
    // nothing was sent. Clearing them afterwards keeps the same hits from being added twice.
    for (int i = 0; i < 4; ++i)
        m_nJudgeTotal[i] += m_nReportCount[i];
    ClearReportCounts();
}

// The local player alone out ends the song (its report sent, game-over kind 1); with more
// players every dancer that went out is counted (the local one reports) and marked `outMark`,
// and once all are out the kind is 3, which ends the song for a player and for an onlooker.
void CStateGameplay::DetectOutDancers(int32_t outMark)
{
    if (!m_bOnlooker) {
        if (m_nSeatedNow == 1) {
            if (IsOut(m_pMyDancer) && m_nGameOverState == 0) {
                SendGameOverReport();
                m_nOutState = 1;
                m_nGameOverState = 1;
                m_pMyDancer->m_bLifeLocked = 3;
            }
        } else if (m_nOutState == 3 && m_nGameOverState == 0) {
            // m_nOutState becomes 3 in the loop further down, so a player's game over starts one
            // call after the last dancer went out, while an onlooker's starts in the same call.
            m_nGameOverState = 1;
        }
    }
    if (m_nSeatedNow > 1 || m_bOnlooker) {
        int considered = 0, locked = 0;
        for (int k = 0; k < m_nPlayerCount && k < kSlots; ++k) {
            CDancer* d = m_pDancer[k];
            if (!d)
                continue;
            // The lock doubles as the "already counted" mark: without the test for 0 a dancer
            // lying at the floor would be counted, and the local one reported, on every call.
            if (IsOut(d) && d->m_bLifeLocked == 0) {
                if (k == m_nMySlot)
                    SendGameOverReport();
                ++m_nOutPlayers;
                d->m_bLifeLocked = outMark;
            }
            ++considered;
            locked += d->m_bLifeLocked != 0;
        }
        // Empty slots are left out of both counts: with three dancers in four slots, three locks
        // are enough. The test for more than 0 keeps an empty stage from passing as all out, since
        // 0 equals 0.
        if (considered > 0 && locked == considered) {
            m_nOutState = 3;
            if (m_bOnlooker && m_nGameOverState == 0)
                m_nGameOverState = 1;
        }
    }
}

void CStateGameplay::UpdateGameOver()
{
    if (m_nSpecialMode == 2 && !m_bOnlooker && IsOut(m_pMyDancer)) {
        if (m_room && m_room->localSeat < kSlots)
            m_nHunterHit[m_room->localSeat] = 0;
        HideCtlByName("MonsterMyhpEft_Progress");
    }
    DetectOutDancers(1);
    // BeginGameOverAnimation moves the state on to 2, so this block runs once for each game over.
    if (m_nGameOverState == 1) {
        BeginGameOverAnimation(0);
        StopMonsterAtGameOver();
    }
    StepGameOverFrames();
    // Runs only while some, but not all, of the players are out.
    if (m_nOutPlayers && m_nOutPlayers < m_nPlayerCount)
        AdvanceDancerStates();
}

void CStateGameplay::BeginGameOverAnimation(int soundFlag)
{
    if (CNewNote* note = m_pNoteTrack ? m_pNoteTrack->GetNote() : nullptr)
        note->SetState(CNewNote::PLAY_OVER);
    StartGameOverAnimation();
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->PlayEffect(44, soundFlag, false);
    // StepGameOverFrames measures from this time, so it has to be set together with state 2; an
    // old value would make the animation skip ahead.
    m_dwGameOverTime = Now();
}

void CStateGameplay::StepGameOverFrames()
{
    if (m_nGameOverState != 2)
        return;
    // Without game-over frames there is nothing to show: the animation ends at once instead of
    // dividing by the frame count.
    if (m_nGameOverFrames <= 0) {
        m_nGameOverFrame = 0;
        m_nGameOverState = 3;
        return;
    }
    const uint32_t now = Now();
    // A late call catches up: after 3.5 frame times three frames are stepped, and the remaining
    // half stays in m_dwGameOverTime for the next call.
    while (m_nGameOverState == 2 && now - m_dwGameOverTime >= kGameOverFrameMs) {
        m_dwGameOverTime += kGameOverFrameMs;
        // With 3 frames the number runs 1, 2, 3 from the starting 0, and reaching 3 ends the
        // animation.
        m_nGameOverFrame = m_nGameOverFrame % m_nGameOverFrames + 1;
        if (m_nGameOverFrame >= m_nGameOverFrames)
            m_nGameOverState = 3;
    }
}

void CStateGameplay::StartGameOverAnimation()
{
    m_nGameOverFrame = 0;
    m_nGameOverState = 2;
    if (m_nSpecialMode == 4)
        StopLeanHints();
}

void CStateGameplay::OnSongEndNormal()
{
    if (m_bSongEndDone)
        return;
    // Nobody's game over is pending, so the song ended normally and the ceremony begins at its
    // first step.
    if (m_nGameOverState == 0) {
        m_bSongEndDone = 1;
        m_nCeremonyStep = 1;
        if (m_bShowTime) {
            auto* score = dynamic_cast<Ctl2D::CCtlNumLabel*>(GetCtlByName("EnergyScore"));
            auto* bonus = dynamic_cast<Ctl2D::CCtlNumLabel*>(GetCtlByName("EnergyBonus"));
            // The bonus is copied before its label is sent to 0. With a score target of 12000 and
            // a bonus of 800, the score rolls to 12800 while the bonus rolls down to 0.
            const int32_t b = bonus ? bonus->m_target : 0;
            if (score)
                score->RollTo(score->m_target + b);
            if (bonus)
                bonus->RollTo(0);
            if (b > 0)
                if (CSoundMgr* sound = CSoundMgr::Get())
                    sound->PlayEffect(84, 0, false);
        }
        return;
    }
    // In states 1 and 2 the latch stays open, so CheckGameOver comes back here until the animation
    // has finished.
    if (m_nGameOverState != 3)
        return;
    m_bSongEndDone = 1;
    m_nChallengeResult = CheckChallenge();
    SendSongEndTokens();
    StopPartnerEffects();
    OpenStatisticDlg(m_nChallengeResult, MarkedHitPercentage());
    if (m_bOnlooker)
        if (CSoundMgr* sound = CSoundMgr::Get())
            sound->PlayMusic(-1, true);
    HideCtlByName("win2");
    ReleaseEnergyMeter();
}

// Gathers the local player's results and the room's values for ChallengeMet. Without a local
// dancer the challenge counts as not met; without own player info the challenge number passed is
// 0.
bool CStateGameplay::CheckChallenge() const
{
    if (!m_pMyDancer)
        return false;
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    const SGameplayRoomValues& values = GameplayRoomValues();
    gameplay::SChallengePlay p;
    p.level = m_nSongLevel;
    p.combo = m_pMyDancer->m_nMaxCombo;
    p.misses = m_pMyDancer->m_nJudgeCount[3];
    p.hitRatio = m_pMyDancer->GetHitRatio();
    p.topRatio = m_pMyDancer->GetTopRatio();
    p.roomValue = values.challengeValue;
    p.keyStyle = m_nKeyStyle;
    p.gameMode = m_nGameMode;
    p.centreSwitch = values.centreSwitch != 0;
    p.counters[0] = values.infoCounters[0];
    p.counters[1] = values.infoCounters[1];
    return gameplay::ChallengeMet(own ? own->m_challenge : 0, p);
}

void CStateGameplay::PlacePairs()
{
    if (m_vecPairs.empty())
        return;
    const size_t n = m_vecPairs.size();
    // m_vecPairs is a flat list in which pair j holds entries 2j and 2j + 1; with 4 entries, pair
    // 1 is entries 2 and 3. Any size other than 2, 4 or 6 gives no pairs, and all dancers then get
    // the motion for the unpaired below.
    const int k = n == 2 ? 1 : n == 4 ? 2 : n == 6 ? 3 : 0;
    CMotionLib* motions = CMotionLib::Get();
    bool paired[kSlots] = {};
    for (int j = 0; j < k; ++j)
        for (int second = 0; second < 2; ++second) {
            const int32_t slot = m_vecPairs[size_t(2 * j + second)];
            CDancer* d = slot >= 0 && slot < kSlots ? m_pDancer[slot] : nullptr;
            if (!d)
                continue;
            gameplay::CouplePosePosition(k, j, second != 0, d->m_vBasePos);
            if (motions)
                d->PlayMotionOnce(motions->GetMotion(86, uint32_t(second), d->m_bMale));
            d->SetFacing(3);
            d->Update();
            // The role follows the place in the pair: 1 for the first entry, 2 for the second.
            m_nPairRole[slot] = second ? 2 : 1;
            paired[slot] = true;
        }
    for (int s = 0; s < kSlots; ++s)
        if (m_pDancer[s] && !paired[s] && motions)
            m_pDancer[s]->PlayMotionOnce(motions->GetMotion(36, 6, m_pDancer[s]->m_bMale));
}
