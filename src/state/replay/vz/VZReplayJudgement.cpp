// The recorded judgements: the recording player's central word with its combo, sounds and
// sparkles; another seat's word and combo in its window; a seat's judgement and score (kind 29)
// with its dance or its waiting move; a companion's judgement (kind 33); and the score event
// with its stage effect and expression.
#include <bit>
#include <vector>

#include "2DControl/labels/CtlNumLabel.h"
#include "avatar/DancerVZ.h"
#include "data/player/PlayerInfo.h"
#include "sound/SoundMgr.h"
#include "state/gameplay/screen/GameplayScreenFind.h"
#include "state/replay/vz/StateReplayVZ.h"
#include "state/vz/play/VZPlayJudgeTables.h"
#include "state/vz/play/VZPlayScreenWords.h"
#include "system/render/UIPicMgr.h"

namespace vzreplayjudgement {

constexpr float kSparkleBaseY = -162.0f;
// Outside the plain, pet and family modes, OnSeatJudgement treats an event as a score event only
// if word 40 is 255 and the bits of word 16, read as a float, are 255.0 as well.
constexpr uint8_t kOwnRecordValue = 255;
constexpr int32_t kStageEffectBonus = 73;
constexpr int32_t kStageEffectShow = 75;
// A pet-mode move value above this names a move by index (the value less it is the level).
constexpr uint8_t kByIndexFrom = 21;
constexpr uint8_t kCompanionLevels = 6;

// Without a sound manager the judgement is simply silent.
void JudgementSound(int number)
{
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->PlayEffect(number, 1, false);
}

void RollLabel(Ctl2D::CCtlNumLabel* label, int32_t value)
{
    if (label)
        label->RollTo(value);
}

// Guards the indexing of the word tables by kind, so it must be asked before words.word[kind] is
// touched.
bool IsJudgement(int32_t kind) { return kind >= vzplay::kGradePerfect && kind <= vzplay::kGradeMiss; }

// The expression pictures of the score event: 1 laugh, 2 cry, 3 happy, 4 surprise.
const char* ExpressionOf(uint8_t expression) { return vzplay::ExpressionPicture(expression); }

} // namespace vzreplayjudgement

using namespace vzreplayjudgement;
using gameplay::screen::Show;

// Replaces the central word: the old one is hidden first, so a kind that is no judgement just
// clears it. The combo appears with perfects only, while the sounds depend on both kind and combo.
// ShowJudgementWithGauge also goes through here.
void CStateReplay_VZ::ShowJudgement(int32_t kind, uint8_t combo, uint8_t count, uint8_t row)
{
    vzplay::SJudgeWords& words = m_ui.words;
    vzplay::HideWords(words);
    if (IsJudgement(kind)) {
        vzplay::StartWord(words.word[kind]);
        if (kind == vzplay::kGradePerfect)
            vzplay::ShowCombo(words, combo);
        for (int sound : vzplay::JudgeSounds(kind, combo))
            JudgementSound(sound);
    }
    // The sparkles stop in every case; a count above the eleven instances plays on those.
    PlayBurst(kind, count, row, kSparkleBaseY);
}

// Does the same for a seat's own window, but without sounds or sparkles. Bad seats and kinds are
// refused here, so callers may pass them unchecked.
void CStateReplay_VZ::ShowSeatJudgement(uint8_t seat, int32_t kind, uint8_t combo)
{
    if (seat >= kSeats || !IsJudgement(kind))
        return;
    vzplay::SJudgeWords& words = m_ui.seat[seat].words;
    vzplay::HideWords(words);
    vzplay::StartWord(words.word[kind]);
    if (kind == vzplay::kGradePerfect)
        vzplay::ShowCombo(words, combo);
}

// Adds the dancer's last gain to the team total, so m_nLastGain must be set before the call. The
// single score label gives way to the team labels, and a seat in neither team changes no total.
void CStateReplay_VZ::AddFamilyScore(uint8_t seat, CDancerVZ& dancer)
{
    Show(m_ui.myScore, false);
    const int team = TeamOf(seat);
    if (team < 0)
        return;
    vzplay::AddScore(m_teamTotals[team], dancer.m_nLastGain);
    // The label of the dancer's colour shows and counts up (enabled first, so that this roll
    // already counts); the team's three labels roll to its total.
    const uint8_t colour = dancer.m_nTeam;
    // Colours 1 to 3 select labels 0 to 2; another colour enables no label, but the team's rolls
    // below still run.
    if (colour >= 1 && colour <= 3)
        if (Ctl2D::CCtlNumLabel* own = m_replayUi.teamScore[team][colour - 1]) {
            own->SetRollEnabled(true);
            own->SetVisible(true);
        }
    for (int n = 0; n < 3; ++n)
        RollLabel(m_replayUi.teamScore[team][n], m_teamTotals[team]);
}

// Books the score first, then turns the judgement into a dance: a miss acts at once, a better one
// queues a move for PlayDueMoves. The seat indexes the arrays unchecked because ApplyEvent has
// already refused seats outside the six.
void CStateReplay_VZ::OnSeatJudgement(const SReplayEvent& e)
{
    const uint8_t seat = e.seat;
    CDancerVZ* d = m_pDancers[seat];
    if (!d)
        return;
    const CPlayerInfo* record = m_seatRecords[seat].get();
    const bool pet = IsPetMode(Mode());
    // In the score event form this word carries the effect number instead of points. A value
    // outside 0 to 255 is then passed as 0, since plain narrowing would turn 257 into effect 1.
    const int32_t gain = e.Word(36);
    const int32_t judgement = e.Byte(32);
    const uint8_t value = e.Byte(34);
    if (pet) {
        if (record)
            d->StopCompanionEffect(*record);
        // Ends the state OnCompanionJudgement set: the companion goes from dancing back to
        // following, timed from now. Clearing the flag makes this happen once per companion
        // judgement.
        if (d->m_bCompanionJudged) {
            d->m_bCompanionFollow = 1;
            d->m_bCompanionDancing = 0;
            d->m_companionStateTime = Now();
            d->m_bCompanionJudged = 0;
        }
    }
    const uint8_t mode = Mode();
    if (mode == 0 || mode == 1 || pet || mode == kFamilyMode) {
        // The overall score also takes the companion's points, whereas m_nScoreSumA leaves them
        // out, and it's the latter that the own label shows.
        vzplay::AddScore(d->m_nScore, gain);
        vzplay::AddScore(d->m_nScoreSumA, gain);
        d->m_nLastGain = gain;
        if (mode == kFamilyMode)
            AddFamilyScore(seat, *d);
        else if (seat == OwnSeat())
            RollLabel(m_ui.myScore, d->m_nScoreSumA);
    } else if (std::bit_cast<float>(e.Word(16)) == float(e.Word(40)) && e.Word(40) == kOwnRecordValue) {
        // The bonus and expression of the crazy and synchronised modes travel in this form.
        OnScoreEvent(seat, e.Word(28), gain >= 0 && gain <= 255 ? uint8_t(gain) : 0, e.Byte(32));
    }
    // The points are already booked by now; a bad judgement loses only its move and its word.
    if (!IsJudgement(judgement)) {
        LogBadEvent(e, "a judgement outside 0..4 shows nothing and adds no move");
        return;
    }
    if (judgement == vzplay::kGradeMiss) {
        // Tempo over 120: a tempo of 180 gives 1.5.
        const float speed = SpeedFactor();
        // Values above 20 are lowered by 20, so 23 means level 3 and 5 stays 5. 26 gives 6, which
        // is past the companion levels and starts no pet dance.
        const uint8_t level = value > 20 ? uint8_t(value - 20) : value;
        if (pet && level < kCompanionLevels && record)
            d->PlayPetDance(*record, speed);
        // A miss with a value up to 20 sends the whole team back to its dance loop; above that
        // only the dancer who missed is affected.
        if (mode == kFamilyMode && value <= 20) {
            const int team = TeamOf(seat);
            for (int place = 0; place < 3 && team >= 0; ++place) {
                const uint8_t s = TeamSeat(team, place);
                if (s < kSeats && m_pDancers[s])
                    m_pDancers[s]->PlayDanceLoop(speed);
            }
        }
        d->PlayDanceLoop(speed);
    } else {
        // The three lists are parallel: one index is one entry for CheckTeamSync, so they must
        // grow and be cleared together. When they are full the move is still queued, only not
        // compared. The key is the low 16 bits of the beat, so beat 65537 gets key 1.
        if (m_syncKeys.size() < kMostSyncEntries) {
            m_syncKeys.push_back(uint16_t(e.Word(40)));
            m_syncJudgements.push_back(uint32_t(judgement));
            m_syncSeats.push_back(seat);
        }
        SReplayMove move;
        move.seat = seat;
        move.motion = int16_t(e.Word(28));
        move.beat = uint32_t(e.Word(40));
        move.phase = std::bit_cast<float>(e.Word(16));
        move.byIndex = value != 0 ? 1 : 0;
        if (pet) {
            // Pet modes read the value differently: 0 to 5 sets companion to 2, 6 to 20 sets
            // neither field, and 21 upwards means a move by index.
            move.byIndex = value >= kByIndexFrom ? 1 : 0;
            move.companion = value < kByIndexFrom && value <= 5 ? 2 : 0;
        }
        AddReplayMove(move);
    }
    // The recording player's central word comes with its own events (kinds 30 and 34).
    if (seat != OwnSeat())
        ShowSeatJudgement(seat, judgement, e.Byte(33));
}

void CStateReplay_VZ::OnCompanionJudgement(const SReplayEvent& e)
{
    const uint8_t seat = e.seat;
    CDancerVZ* d = m_pDancers[seat];
    if (!d)
        return;
    const CPlayerInfo* record = m_seatRecords[seat].get();
    const int32_t judgement = e.Byte(32);
    // Marks the companion as dancing; the seat's next kind 29 event in a pet mode takes this back.
    d->m_bCompanionJudged = 1;
    d->m_bCompanionFollow = 0;
    d->m_bCompanionDancing = 1;
    d->m_companionStateTime = Now();
    vzplay::AddScore(d->m_nScore, e.Word(36));
    vzplay::AddScore(d->m_nScoreSumB, e.Word(36));
    if (seat == OwnSeat())
        RollLabel(m_ui.myPetScore, d->m_nScoreSumB);
    if (judgement == vzplay::kGradePerfect && record)
        d->StartCompanionEffect(*record);
    // A miss needs no beat to wait for and plays immediately, provided the seat has a player
    // record. The other judgements queue a move.
    if (judgement == vzplay::kGradeMiss) {
        if (record)
            d->PlayPetDance(*record, SpeedFactor());
    } else if (IsJudgement(judgement)) {
        SReplayMove move;
        move.seat = seat;
        move.motion = int16_t(e.Word(28));
        move.beat = uint32_t(e.Word(40));
        move.phase = std::bit_cast<float>(e.Word(16));
        // Any nonzero value means by index here, without the threshold of 21 that kind 29 uses in
        // the pet modes.
        move.byIndex = e.Byte(34) != 0 ? 1 : 0;
        move.companion = 1;
        AddReplayMove(move);
    } else {
        LogBadEvent(e, "a judgement outside 0..4 shows nothing and adds no move");
    }
    if (seat != OwnSeat())
        ShowSeatJudgement(seat, judgement, e.Byte(33));
}

// Adds the score, then starts the stage effect for effect 1 or 2 and the expression's bubble.
// Other effect numbers start neither numbered effect.
void CStateReplay_VZ::OnScoreEvent(uint8_t seat, int32_t score, uint8_t effect, uint8_t expression)
{
    CDancerVZ* d = seat < kSeats ? m_pDancers[seat] : nullptr;
    if (!d)
        return;
    d->StopStageEffect();
    // The qualified name calls the base class's version without virtual dispatch; the numbered
    // effects below go through the dancer's own class.
    d->CDancer::StartStageEffect();
    vzplay::AddScore(d->m_nScore, score);
    // Emptied on every score event, so afterwards the list holds this seat alone or nothing.
    m_effect75Seats.clear();
    if (seat == OwnSeat())
        RollLabel(m_ui.myScore, d->m_nScore);
    if (effect == 1) {
        d->StartStageEffect(kStageEffectBonus);
    } else if (effect == 2) {
        d->StartStageEffect(kStageEffectShow);
        m_effect75Seats.push_back(seat);
        m_bEffect75 = true;
        m_effect75Time = Now();
    }
    // An expression without a picture gives null and leaves the dancer's earlier one in place.
    if (const char* picture = ExpressionOf(expression)) {
        d->m_strExpression = picture;
        std::vector<STexRect> frames;
        if (CUIPicMgr* pics = CUIPicMgr::Get())
            pics->GetPic(picture, &frames);
        // The frames are moved into the bubble; without a picture manager it's started with an
        // empty list.
        m_bubbles.Start(seat, std::move(frames), Now());
    }
}
