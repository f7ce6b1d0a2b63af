// The other players' judgements and bonuses as the server relays them: 4081 (a player's
// judgement: the record, the score, the dance, the queued move and the seat's word), 4095 (the
// companion's judgement in the pet modes) and 4085 (bonuses, stage effects and expressions).
#include <bit>
#include <climits>
#include <string>

#include "2DControl/effects/EftBase.h"
#include "2DControl/labels/CtlNumLabel.h"
#include "avatar/DancerVZ.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "note/replay/ReplayRecorder.h"
#include "state/gameplay/screen/GameplayScreenFind.h"
#include "state/vz/mode/VZLog.h"
#include "state/vz/mode/VZMode.h"
#include "state/vz/play/StateGamePlayVZ.h"
#include "state/vz/play/VZPlayJudgeTables.h"
#include "state/vz/play/VZPlayScreenWords.h"
#include "state/vz/play/VZPlayTables.h"
#include "system/render/UIPicMgr.h"

namespace vzplayjudgemsgs {

// Shared by both judgement messages, so MoveOf works on either. 4095 carries no special or level,
// and ReadJudge2 leaves them at 0.
struct SJudgeRecord {
    uint8_t seat = 0;
    uint8_t special = 0;
    int16_t moveId = 0;
    int32_t gain = 0;
    uint8_t level = 0;
    uint8_t grade = 0;
    int16_t bar = 0;
    uint8_t streak = 0;
    float offset = 0;
};

// Fields that are not needed must still be read into the skip variables, or each later field would
// be taken from the wrong place. On false the record may be half filled and must not be used.
bool ReadJudge(CMsg& msg, SJudgeRecord& r)
{
    uint8_t skip8 = 0;
    uint16_t skip16 = 0;
    msg.Read(r.seat).Read(skip8).Read(skip8).Read(r.special).Read(skip8).Read(skip8).Read(skip8).Read(skip16);
    msg.Read(r.moveId).Read(r.gain).Read(r.level).Read(r.grade).Read(r.bar).Read(r.streak).Read(skip8).Read(skip8);
    msg.Read(r.offset);
    return !msg.HasError();
}

// The layout differs from 4081: here the gain comes after the streak instead of after the move, so
// the two readers cannot share one order.
bool ReadJudge2(CMsg& msg, SJudgeRecord& r)
{
    uint8_t skip8 = 0;
    msg.Read(r.seat).Read(r.moveId).Read(skip8).Read(r.grade).Read(r.bar).Read(r.streak).Read(r.gain).Read(r.offset);
    return !msg.HasError();
}

// The move a judgement queues for its bar.
CStateGamePlay_VZ::SPendingMove MoveOf(const SJudgeRecord& r, bool special, uint8_t variant)
{
    CStateGamePlay_VZ::SPendingMove move;
    move.seat = r.seat;
    move.moveId = r.moveId;
    move.bar = r.bar;
    move.barOffset = r.offset;
    move.special = special ? 1 : 0;
    move.variant = variant;
    return move;
}

int32_t Bits(float f) { return std::bit_cast<int32_t>(f); }

// Scores count in the normal, free, pet and family modes; in the others only with teams.
bool CountsScore(uint8_t mode, uint8_t teamMode)
{
    return mode == 0 || mode == 1 || mode == 7 || mode == 8 || mode == 9 || teamMode != 0;
}

using vzplay::AddScore;

void Roll(Ctl2D::CCtlNumLabel* label, int32_t value)
{
    if (label)
        label->RollTo(value);
}

} // namespace vzplayjudgemsgs

using namespace vzplayjudgemsgs;

// A full queue keeps the moves it has and drops the new one, so it holds at most kMaxQueued.
void CStateGamePlay_VZ::QueueMove(const SPendingMove& move)
{
    if (m_vPendingMoves.size() >= kMaxQueued) {
        VZLogWarning("CStateGamePlay_VZ::QueueMove", "move queue full: move dropped");
        return;
    }
    m_vPendingMoves.push_back(move);
}

void CStateGamePlay_VZ::ShowSeatGrade(uint8_t seat, uint8_t grade, uint8_t streak)
{
    if (seat >= kSeats || grade > vzplay::kGradeMiss)
        return;
    vzplay::SJudgeWords& words = m_ui.seat[seat].words;
    // The seat's earlier words are hidden first, or two grades could show at once.
    vzplay::HideWords(words);
    vzplay::StartWord(words.word[grade]);
    if (grade == vzplay::kGradePerfect)
        vzplay::ShowCombo(words, streak);
}

// The lists and the replay come first because they need no dancer; then follow effects, score,
// dance or queued move and the seat's word. The ranking comes last so that it sees the new score.
// A message cut short changes nothing.
void CStateGamePlay_VZ::OnPlayerJudge(CMsg* msg)
{
    SJudgeRecord r;
    if (!ReadJudge(*msg, r)) {
        VZLogWarning("CStateGamePlay_VZ::OnPlayerJudge", "judgement 4081 cut short");
        return;
    }
    const bool petMode = vzplay::IsPetMode(m_nModeByte);
    const uint8_t d = SeatToDancer(r.seat);
    // In mode 9 the last gain of every dancer is wiped first, so that after the message at most
    // the judged dancer carries a gain; -1 marks the others.
    if (m_nModeByte == 9)
        for (CDancerVZ* dancer : m_pDancers)
            if (dancer)
                dancer->m_nLastGain = -1;
    // The frame shows the other players' grades (a miss is not shown; a grade outside the table
    // is nothing to show).
    if (r.grade < vzplay::kGradeMiss && m_vOtherJudge.size() < kMaxQueued) {
        // The three lists are filled together, so one index gives the grade, bar and seat of the
        // same judgement, and checking one size is enough.
        m_vOtherJudge.push_back(r.grade);
        m_vOtherBar.push_back(r.bar);
        m_vOtherSeat.push_back(r.seat);
    }
    if (m_pRecorder) {
        // The pet modes pack level and special into one byte: level 5 with special 3 gives 5 + 23
        // = 28, and special 0 leaves the plain 5.
        const uint8_t value = petMode ? uint8_t(r.level + (r.special ? r.special + 20 : 0)) : r.special;
        m_pRecorder->AddEventKind29(r.seat, GetPlayTime(), r.moveId, r.gain, r.grade, r.streak, r.bar, Bits(r.offset),
                                    value);
    }
    CDancerVZ* dancer = d < kSeats ? m_pDancers[d] : nullptr;
    if (!dancer) {
        UpdateRanking();
        return;
    }
    const CPlayerInfo* record = SeatRecord(r.seat);
    dancer->m_nLastGain = r.gain;
    if (petMode) {
        if (record) {
            // The running effect is stopped at each judgement and started again just for a perfect
            // with a special, so it does not outlive the judgement that earned it.
            dancer->StopCompanionEffect(*record);
            if (record->m_pCurrentPet && r.special && r.grade == vzplay::kGradePerfect)
                dancer->StartCompanionEffect(*record);
        }
        // Set by an earlier 4095: the companion's own dance ends with the player's next judgement,
        // and it goes back to following.
        if (dancer->m_bCompanionJudged) {
            dancer->m_bCompanionDancing = 0;
            dancer->m_bCompanionFollow = 1;
            dancer->m_companionStateTime = Now();
            dancer->m_bCompanionJudged = 0;
        }
    }
    if (CountsScore(m_nModeByte, m_nTeamMode)) {
        // The total takes the gains of 4081, 4095 and 4085 alike; sum A holds the part from 4081
        // and sum B the part from 4095.
        AddScore(dancer->m_nScore, r.gain);
        AddScore(dancer->m_nScoreSumA, r.gain);
        const int side = FamilySide(r.seat);
        if (m_nModeByte == 9) {
            if (side >= 0) {
                AddScore(m_nTeamScore[side], r.gain);
                // The labels are numbered from 1: the seat in place 1 of side 0 owns
                // PKscore1_team2.
                const char* const format = side == 0 ? "PKscore1_team%d" : "PKscore2_team%d";
                // The dancer's own family number shows, counting up; the side's labels roll to
                // the side's total.
                for (int place = 0; place < 3 && m_room; ++place)
                    if ((side == 0 ? m_room->vzTeamBytesA[place] : m_room->vzTeamBytesB[place]) == r.seat)
                        if (auto* own = gameplay::screen::As<Ctl2D::CCtlNumLabel>(
                                gameplay::screen::FindF(format, place + 1))) {
                            own->SetRollEnabled(true);
                            own->SetVisible(true);
                        }
                for (int n = 1; n <= 3; ++n)
                    Roll(gameplay::screen::As<Ctl2D::CCtlNumLabel>(gameplay::screen::FindF(format, n)),
                         m_nTeamScore[side]);
            }
        } else if (r.seat == LocalSeat()) {
            Roll(m_ui.myScore, dancer->m_nScoreSumA);
        }
    }
    // Dance speed is relative to a tempo of 120: a tempo of 90 gives 0.75, and without a mode
    // engine it is 1.
    const float speed = (m_pMode ? m_pMode->GetTempo() : 120.0f) / 120.0f;
    if (r.grade == vzplay::kGradeMiss) {
        if (petMode && r.level < 6 && record)
            dancer->PlayPetDance(*record, speed);
        // A family miss without a special sends the whole side back to the dance loop. A negative
        // side makes the loop condition false at once, so no place is read.
        if (m_nModeByte == 9 && r.special == 0 && m_room) {
            const int side = FamilySide(r.seat);
            for (int place = 0; place < 3 && side >= 0; ++place) {
                const uint8_t md = SeatToDancer(side == 0 ? m_room->vzTeamBytesA[place] : m_room->vzTeamBytesB[place]);
                if (md < kSeats && m_pDancers[md])
                    m_pDancers[md]->PlayDanceLoop(speed);
            }
        }
        dancer->PlayDanceLoop(speed);
    } else if (r.grade < vzplay::kGradeMiss) {
        // A special makes the variant 2 whatever the level; without one, level 3 gives 2 and level
        // 7 gives 0. A grade above a miss queues nothing.
        QueueMove(MoveOf(r, r.special != 0, (r.special != 0 || r.level < 6) ? 2 : 0));
    }
    if (r.seat != LocalSeat())
        ShowSeatGrade(r.seat, r.grade, r.streak);
    UpdateRanking();
}

// Unlike with 4081, the gain counts in whatever mode is on, since CountsScore is not asked. The
// move is queued as variant 1 and never as special.
void CStateGamePlay_VZ::OnPlayerJudge2(CMsg* msg)
{
    SJudgeRecord r;
    if (!ReadJudge2(*msg, r)) {
        VZLogWarning("CStateGamePlay_VZ::OnPlayerJudge2", "companion judgement 4095 cut short");
        return;
    }
    if (m_pRecorder)
        m_pRecorder->AddVZEvent(r.seat, GetPlayTime(), r.moveId, r.gain, r.grade, r.streak, r.bar, Bits(r.offset));
    const uint8_t d = SeatToDancer(r.seat);
    CDancerVZ* dancer = d < kSeats ? m_pDancers[d] : nullptr;
    if (!dancer) {
        UpdateRanking();
        return;
    }
    const CPlayerInfo* record = SeatRecord(r.seat);
    const bool hasPet = record && record->m_pCurrentPet;
    if (r.grade == vzplay::kGradePerfect && hasPet)
        dancer->StartCompanionEffect(*record);
    // These flags hold until the next 4081 for this seat in a pet mode, which sees
    // m_bCompanionJudged and turns them back.
    dancer->m_bCompanionJudged = 1;
    dancer->m_bCompanionDancing = 1;
    dancer->m_bCompanionFollow = 0;
    dancer->m_companionStateTime = Now();
    AddScore(dancer->m_nScore, r.gain);
    AddScore(dancer->m_nScoreSumB, r.gain);
    if (r.seat == LocalSeat())
        Roll(m_ui.myPetScore, dancer->m_nScoreSumB);
    if (r.grade == vzplay::kGradeMiss) {
        if (hasPet)
            dancer->PlayPetDance(*record, (m_pMode ? m_pMode->GetTempo() : 120.0f) / 120.0f);
    } else if (r.grade < vzplay::kGradeMiss) {
        QueueMove(MoveOf(r, false, 1));
    }
    if (r.seat != LocalSeat())
        ShowSeatGrade(r.seat, r.grade, r.streak);
    UpdateRanking();
}

// Records read before the message breaks off stay applied, and the ranking is still refreshed for
// them at the end.
void CStateGamePlay_VZ::OnBonusAndExpressions(CMsg* msg)
{
    // Cleared before the count is read, so even a broken message leaves no dancers of the last one
    // behind.
    m_vShowDancers.clear();
    uint8_t count = 0;
    msg->Read(count);
    if (msg->HasError()) {
        VZLogWarning("CStateGamePlay_VZ::OnBonusAndExpressions", "bonus 4085 without its count ignored");
        return;
    }
    for (uint32_t i = 0; i < count; ++i) {
        uint8_t seat = 0, stageEffect = 0, expression = 0;
        int32_t bonus = 0;
        msg->Read(seat).Read(bonus).Read(stageEffect).Read(expression);
        if (msg->HasError()) {
            VZLogWarning("CStateGamePlay_VZ::OnBonusAndExpressions",
                         ("bonus 4085 ends inside record " + std::to_string(i)).c_str());
            break;
        }
        if (m_pRecorder)
            m_pRecorder->AddEventKind29(seat, GetPlayTime(), bonus, stageEffect, expression, 255, 255, Bits(255.0f),
                                        255);
        const uint8_t d = SeatToDancer(seat);
        CDancerVZ* dancer = d < kSeats ? m_pDancers[d] : nullptr;
        if (!dancer)
            continue;
        dancer->StopStageEffect();
        // The qualified call runs the base class's version directly, without virtual dispatch; a
        // numbered effect, if there is one, comes after it.
        dancer->CDancer::StartStageEffect();
        AddScore(dancer->m_nScore, bonus);
        if (seat == LocalSeat())
            Roll(m_ui.myScore, dancer->m_nScore);
        if (stageEffect == 1) {
            dancer->StartStageEffect(73);
        } else if (stageEffect == 2) {
            dancer->StartStageEffect(75);
            // Holds dancer indexes, not seats.
            m_vShowDancers.push_back(d);
            m_bStageRestartPending = 1;
            m_stageRestartTime = Now();
        }
        // An expression byte of 0 or above 4 gives null, and the record then changes no picture or
        // bubble.
        if (const char* picture = vzplay::ExpressionPicture(expression)) {
            dancer->m_strExpression = picture;
            std::vector<STexRect> frames;
            if (CUIPicMgr* pics = CUIPicMgr::Get())
                pics->GetPic(picture, &frames);
            m_bubbles.Start(d, std::move(frames), Now());
        }
    }
    UpdateRanking();
}
