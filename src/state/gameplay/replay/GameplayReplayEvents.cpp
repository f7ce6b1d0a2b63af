// The recorded events a replay applies in the song state, one per frame: players leaving, moves,
// walks and turns, judgement effects, PK rounds with their songs and duelists, couple hearts,
// poses and photos, break dances and move-up segments; and the two events the song records
// from its own steps (break dance 22, move-up segment 24). A seat, couple, round, song or
// segment an event names is checked before use; a bad event is logged and skipped.
#include <cmath>
#include <cstring>
#include <string>
#include <utility>

#include "2DControl/CtlBase.h"
#include "avatar/AvatarModel.h"
#include "avatar/Dancer.h"
#include "note/replay/ReplayRecorder.h"
#include "note/chart/SongRecord.h"
#include "sound/SoundMgr.h"
#include "state/gameplay/GameplayLog.h"
#include "state/gameplay/replay/GameplayReplayRoom.h"
#include "state/gameplay/StateGameplay.h"
#include "state/replay/ReplayGlide.h"
#include "system/effect/EffectInstance.h"
#include "system/motion/DanceSeq.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/SceneMgr.h"
#include "system/scene/SceneNode.h"

namespace replayevents {

// ApplyReplayEvent takes one event from PlayReplay, checks what it names and passes it to the
// method for its kind. In PK a round change picks the next duelists and stops the segments; the
// next-round event then opens the song and starts the dance, and PlayReplay resumes the recorded
// segments after it. Couple events work on m_replayPairs, m_replayHearts and m_heartMove, which
// share one couple index and must be changed together. The two Record methods at the end write
// times in milliseconds, which the matching Replay methods turn back into seconds.
constexpr char kFunction[] = "CStateGameplay::ApplyReplayEvent";
constexpr int32_t kLongestTimeMs = 3600 * 1000; // no recorded budget or seek is longer than an hour
constexpr int kPoseEffect = 19;
constexpr float kPoseEffectScale = 30.0f;

void Warn(const std::string& text)
{
    GameplayLogWarning(kFunction, text);
}

// Does nothing without a scene, a root or a node, so a dancer without a companion needs no test at
// the call.
void Detach(CSceneNode* node)
{
    CSceneMgr* scene = CSceneMgr::Get();
    if (scene && scene->GetRoot() && node)
        scene->GetRoot()->RemoveChild(node);
}

// PK duelists by round: six players (0, 3), (1, 4), (2, 5); four players (0, 2), (1, 3).
constexpr int kPairingSix[3][2] = {{0, 3}, {1, 4}, {2, 5}};
constexpr int kPairingFour[2][2] = {{0, 2}, {1, 3}};
// Where the last round's duelists turn while they wait, by the new round (1, 2).
constexpr float kWaitLeftSix[2] = {305.0f, 330.0f};
// Index 0 is for new round 1, index 1 for round 2. The numbers equal the headings of stage rows 4
// and 5 in PkTables.cpp, as the left ones equal rows 1 and 2, so both tables have to change
// together.
constexpr float kWaitRightSix[2] = {30.0f, 55.0f};
constexpr float kWaitLeftFour = 305.0f;
constexpr float kWaitRightFour = 30.0f;

} // namespace replayevents


void CStateGameplay::ApplyReplayEvent(const SReplayEvent& e)
{
    const uint8_t seat = e.seat;
    const int32_t kind = e.kind;
    // Most cases go through this check: it gives the dancer of the event's seat, or logs the event
    // and gives null, and the case then does nothing.
    auto seatDancer = [&]() -> CDancer* {
        if (seat < kSlots && m_pSeatDancer[seat])
            return m_pSeatDancer[seat];
        replayevents::Warn("event " + std::to_string(kind) + " for seat " + std::to_string(seat) + " without a dancer: skipped");
        return nullptr;
    };
    const bool couple = ReplayGameMode() == 2;
    // Positions are stored as whole numbers. The same words mean other things for other kinds:
    // kind 24 reads words 16 and 20 as its seek and budget in milliseconds.
    const float at[3] = {float(e.Word(16)), float(e.Word(20)), float(e.Word(24))};
    switch (kind) {
    case 1:
        if (seatDancer())
            ReplayPlayerLeft(seat);
        break;
    case 2:
        // In couple mode a seat byte from 240 up names a couple in its low four bits. 241 gives
        // couple 1 and the call ReplayMove(-2, at); 255 gives 15, which is refused when it is past
        // the couples.
        if (couple && seat >= 240) {
            const int pair = seat & 15;
            if (pair >= kCouplePairs) {
                replayevents::Warn("heart move of couple " + std::to_string(pair) + ": skipped");
                break;
            }
            ReplayMove(-1 - pair, at);
        } else if (seatDancer()) {
            ReplayMove(seat, at);
        }
        break;
    case 3:
        if (seatDancer())
            ReplayMove(seat, at);
        break;
    case 4:
        // Outside PK this kind is ignored without a warning, as is kind 10.
        if (ReplayIsPk())
            ReplayNextRound();
        break;
    case 5:
        if (CDancer* d = seatDancer())
            d->PlayCategoryMotion(e.Byte(33));
        break;
    case 6:
        // A negative judgement word is dropped silently, while a seat without a dancer is logged.
        if (CDancer* d = seatDancer(); d && e.Word(28) >= 0)
            d->ShowJudgeEffect(e.Word(28));
        break;
    case 7:
        ApplyReplayMonsterEvent(7);
        // PlayReplay starts segments at step 2 only, so none begins while step 4 stands. Events
        // and glides still go on.
        m_nReplayStep = 4;
        break;
    case 37:
    case 38:
        ApplyReplayMonsterEvent(int(e.kind));
        break;
    case 8:
        if (CDancer* d = seatDancer()) {
            // The recorded position is set before the walk begins, so the dancer walks from where
            // the recording had it.
            d->m_vBasePos = {at[0], at[1], at[2]};
            d->StartWalk(e.Byte(32));
        }
        break;
    case 9:
        if (CDancer* d = seatDancer()) {
            d->SetFacing(e.Byte(32));
            d->CheckWalkArrival({at[0], at[1], at[2]});
        }
        break;
    case 10:
        if (ReplayIsPk())
            ReplayRoundChange();
        break;
    case 12:
        if (couple)
            ReplayCoupleHearts(seat);
        break;
    case 13:
        if (CDancer* d = seatDancer())
            ReplayPose(seat, d, e.Byte(33), e.Byte(34));
        break;
    case 14:
        if (CCameraMgr* cameras = CCameraMgr::Get())
            cameras->ResetTracks();
        break;
    case 15:
        // The seat byte is a couple number here, so it skips the dancer check and ReplayPhoto
        // tests its range.
        ReplayPhoto(seat);
        break;
    case 22:
        if (CDancer* d = seatDancer())
            ReplayBreak(d, e.Byte(32), e.Byte(33), e.Word(28));
        break;
    case 23:
        if (CDancer* d = seatDancer())
            d->StopBreakEffect();
        break;
    case 24:
        if (CDancer* d = seatDancer())
            ReplayMoveUpSegment(d, e.Word(28), e.Word(16), e.Word(20));
        break;
    default:
        break; // kinds this player has no use for
    }
}

// Takes a player off the stage and out of the duel and couple lists. The dancer is not deleted and
// stays in m_pSeatDancer. The seat must have a dancer; ApplyReplayEvent has checked that.
void CStateGameplay::ReplayPlayerLeft(int seat)
{
    CDancer* d = m_pSeatDancer[seat];
    replayevents::Detach(d->GetAvatar());
    replayevents::Detach(d->GetCompanion());
    m_pReplayRecorder->FinishSeatEvents(seat);
    d->StopStageEffect();
    if (m_pPlayerTag[seat])
        m_pPlayerTag[seat]->SetVisible(false);
    if (ReplayIsPk()) {
        bool listed = false;
        for (int s : m_vecLeftSeats)
            listed = listed || s == seat;
        // SetDuelists reads this list to keep the seat out of later rounds. A repeated event adds
        // no second entry.
        if (!listed)
            m_vecLeftSeats.push_back(seat);
        // If the player is in the current duel, seat and pointer are cleared as a pair:
        // StartReplaySegments reads the seat and ReplayNextRound the pointer.
        if (m_nDuelSeatLeft == seat) {
            m_nDuelSeatLeft = -1;
            m_pDuelistLeft = nullptr;
        }
        if (m_nDuelSeatRight == seat) {
            m_nDuelSeatRight = -1;
            m_pDuelistRight = nullptr;
        }
    }
    if (ReplayGameMode() == 2) {
        for (int p = 0; p < kCouplePairs; ++p) {
            for (uint8_t& s : m_replayPairs[p])
                if (s == seat)
                    s = 255;
            // The hearts stay while one partner is left and go when both places are empty.
            if (m_replayPairs[p][0] == 255 && m_replayPairs[p][1] == 255)
                m_replayHearts[p].exists = 0;
        }
    }
}

// `who` is a seat 0..5, or -1 - p for the heart billboard of couple p.
void CStateGameplay::ReplayMove(int who, const float (&to)[3])
{
    const uint32_t now = Now();
    if (who >= 0) {
        // A new move overwrites one still under way, so the dancer heads for the newest target.
        m_seatMove[who] = SReplayMove{1, who, {to[0], to[1], to[2]}, now};
        return;
    }
    const int p = -1 - who;
    m_heartMove[p] = SReplayMove{1, p, {to[0], to[1], to[2]}, now};
    const int q = m_nHeartMovePending;
    // If couple 0 is still gliding when couple 1 sets off, p is 1 and q is 0. Slot 0 then gets
    // couple 1's hearts and seats, slot 1 gets couple 0's.
    if (q >= 0 && q != p && m_heartMove[q].active) {
        // A second couple set off before the first arrived: the two couples change billboards,
        // so each shows up where the other was going. The billboards keep their places and moves.
        SReplayHearts a = m_replayHearts[p], b = m_replayHearts[q];
        // Both copies take over the other slot's place before either is written back, so only the
        // contents cross and no billboard jumps.
        std::memcpy(a.pos, m_replayHearts[q].pos, sizeof a.pos);
        std::memcpy(b.pos, m_replayHearts[p].pos, sizeof b.pos);
        m_replayHearts[q] = a;
        m_replayHearts[p] = b;
        // The seats have to change slots with the hearts, or ReplayPose and ReplayPhoto would find
        // the wrong couple under the number.
        std::swap(m_replayPairs[p], m_replayPairs[q]);
        m_nHeartMovePending = -1;
        return;
    }
    m_nHeartMovePending = p;
}

// Sets both duel sides for a round. They are emptied first, so a round out of range or a player
// who has left gives -1 and null instead of the last round's duelist. With six players, round 1
// pairs seats 1 and 4; if seat 4 has left, seat 1 stands alone.
void CStateGameplay::SetDuelists(int round)
{
    m_pDuelistLeft = m_pDuelistRight = nullptr;
    m_nDuelSeatLeft = m_nDuelSeatRight = -1;
    const bool six = ReplaySixPlayers();
    if (round < 0 || round >= (six ? 3 : 2))
        return;
    const int* pair = six ? replayevents::kPairingSix[round] : replayevents::kPairingFour[round];
    for (int side = 0; side < 2; ++side) {
        const int seat = pair[side];
        bool left = false;
        for (int s : m_vecLeftSeats)
            left = left || s == seat;
        if (left || !m_pSeatDancer[seat])
            continue;
        (side == 0 ? m_nDuelSeatLeft : m_nDuelSeatRight) = seat;
        (side == 0 ? m_pDuelistLeft : m_pDuelistRight) = m_pSeatDancer[seat];
    }
}

void CStateGameplay::ReplayRoundChange()
{
    const int next = m_nRoundList + 1;
    if (next >= ReplayRoundCount()) {
        replayevents::Warn("PK round change to round " + std::to_string(next) + " of " + std::to_string(ReplayRoundCount()) +
             ": skipped");
        return;
    }
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->StopGameMusic();
    m_nRoundList = next;
    // Step 0 matches no branch in PlayReplay, so the old round's segments stop here. The step
    // returns to 1 after ReplayNextRound has opened a song and its first segment has run.
    m_nReplayStep = 0;
    const bool six = ReplaySixPlayers();
    // The old duelists must be turned before SetDuelists, which replaces the pointers. The new
    // round is 1 or more here, so next - 1 starts at index 0.
    if (m_pDuelistLeft)
        m_pDuelistLeft->m_fHeading = six ? replayevents::kWaitLeftSix[next - 1] : replayevents::kWaitLeftFour;
    if (m_pDuelistRight)
        m_pDuelistRight->m_fHeading = six ? replayevents::kWaitRightSix[next - 1] : replayevents::kWaitRightFour;
    SetDuelists(next);
    // The new pair takes headings 270 and 90, the same as the first left and right rows of the
    // stage table.
    if (m_pDuelistLeft)
        m_pDuelistLeft->m_fHeading = 270.0f;
    if (m_pDuelistRight)
        m_pDuelistRight->m_fHeading = 90.0f;
}

void CStateGameplay::ReplayNextRound()
{
    const int round = m_nRound + 1;
    if (round >= ReplayRoundCount()) {
        replayevents::Warn("PK round " + std::to_string(round) + " of " + std::to_string(ReplayRoundCount()) + ": skipped");
        return;
    }
    // The round counts on before the song is checked, so after a refused round the next event
    // tries the following one instead of the same one again.
    m_nRound = round;
    const int32_t id = ReplayRoundSongId(round);
    const SSongRecord* record = ReplayFindSong(id);
    if (!record) {
        replayevents::Warn("PK round " + std::to_string(round) + " has the unknown song id " + std::to_string(id) +
             ": nothing opened");
        return;
    }
    const std::string file = record->FileName();
    // The last four characters are cut off below as the extension, and size() - 4 would wrap for a
    // shorter name. "abcd.xyz" becomes "music\abcd.ogg".
    if (file.size() < 4) {
        replayevents::Warn("PK round " + std::to_string(round) + " has the song file name \"" + file + "\": nothing opened");
        return;
    }
    int level = m_pReplayRecorder->GetRoomBlock()[gameplay::kReplayLevelAt];
    // The level is one recorded byte and can be up to 255. Anything past 2 falls back to 0 before
    // it is used to ask the record for measures and play time.
    if (level > 2) {
        replayevents::Warn("PK round " + std::to_string(round) + " recorded the level " + std::to_string(level) + ": level 0");
        level = 0;
    }
    CDanceSeq* seq = ReplayRoundSeq(round);
    const uint32_t measures = record->MeasureCount(level);
    const uint32_t beats = seq ? seq->GetHeaderValue() : 0;
    // A missing dance gives 0 beats above, so this test ends before it reaches seq->GetSegment. It
    // also keeps the division for the beat length from dividing by zero.
    if (measures == 0 || beats == 0 || !seq->GetSegment(0)) {
        replayevents::Warn("PK round " + std::to_string(round) + " has " + std::to_string(measures) + " measures of " +
             std::to_string(beats) + " beats: round refused");
        return;
    }
    // The state keeps its own copy of the song record, made only after all checks have passed, so
    // a refused round leaves the old one in place.
    std::memcpy(m_songRecord, record->bytes, sizeof m_songRecord);
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->LoadGameMusic(("music\\" + file.substr(0, file.size() - 4) + ".ogg").c_str());
    // PlayReplay waits on this flag and on m_nSegmentMs, counted from m_dwSegmentStart.
    m_bRoundSongPending = 1;
    m_dwSegmentStart = Now();
    if (m_nKeyStyle == 3)
        m_dwBeatStart = m_dwSegmentStart;
    // 120 s with 60 measures of 4 beats gives 120000 / 240 = 500 ms a beat, and a first segment of
    // 8 beats then lasts 4000 ms. StartReplaySegments uses the same beat length for its waits.
    m_nMsPerBeat = int32_t(double(record->PlayTime(level)) * 1000.0 / (double(measures) * double(beats)));
    m_nSegmentMs = int32_t(seq->GetSegmentLength(0)) * m_nMsPerBeat;
    for (CDancer* d : {m_pDuelistLeft, m_pDuelistRight}) {
        if (!d)
            continue;
        d->SetDanceSequence(seq->GetSegment(0), seq->GetSegmentDuration(0));
        d->PlayNextDanceStep();
    }
}

void CStateGameplay::ReplayCoupleHearts(uint8_t seat)
{
    const replayhearts::SHeartHit hit = replayhearts::Decode(seat);
    // hit.couple and hit.side are used as indices right below, so each byte that names no couple
    // has to come out of Decode as HEART_NONE.
    if (hit.what == replayhearts::HEART_NONE) {
        replayevents::Warn("hearts of seat byte " + std::to_string(seat) + ": no couple, skipped");
        return;
    }
    SReplayHearts& h = m_replayHearts[hit.couple];
    if (hit.what == replayhearts::HEART_COUNT)
        replayhearts::Raise(h.count[hit.side]);
    else if (hit.what == replayhearts::HEART_LOW_MARK)
        h.starMark = 1;
    else
        h.secondMark = 1;
}

void CStateGameplay::ReplayPose(int seat, CDancer* d, uint8_t kind, uint8_t side)
{
    // A seat that belongs to no couple keeps -1, which skips the moves and the effect; it still
    // plays its motion at the end.
    int pair = -1;
    for (int p = 0; p < kCouplePairs && pair < 0; ++p)
        if (m_replayPairs[p][0] == seat || m_replayPairs[p][1] == seat)
            pair = p;
    if (pair >= 0) {
        // Either partner may be missing. The one who remains is still moved.
        CDancer* first = ReplayPairSeat(pair, 0) >= 0 ? m_pSeatDancer[ReplayPairSeat(pair, 0)] : nullptr;
        CDancer* other = ReplayPairSeat(pair, 1) >= 0 ? m_pSeatDancer[ReplayPairSeat(pair, 1)] : nullptr;
        // Moves along x of the pair's first and second seat by pose kind and side.
        float firstDx = 0.0f, otherDx = 0.0f;
        // Kind 14 with side 0 shifts both by -15, kind 15 with side 0 brings them 3.5 closer from
        // each side, and kind 16 with side 1 moves them by 5 and -35. Other combinations, side 255
        // among them, move nobody.
        if (kind == 14 && side == 0) {
            firstDx = otherDx = -15.0f;
        } else if ((kind == 14 || kind == 15) && side == 1) {
            otherDx = -40.0f;
        } else if (kind == 15 && side == 0) {
            firstDx = 3.5f;
            otherDx = -3.5f;
        } else if (kind == 16 && (side == 0 || side == 1)) {
            firstDx = 5.0f;
            otherDx = side == 1 ? -35.0f : 0.0f;
        }
        // The shifts are added to the present position, so they build up over several poses until
        // the position is set anew, as ReplayPhoto does.
        if (first)
            first->m_vBasePos.x += firstDx;
        if (other)
            other->m_vBasePos.x += otherDx;
        // Only kind 16 sets 5.0f, and the value is assigned, not computed, so the exact comparison
        // holds. The effect is placed after the move and follows the dancer's new position.
        if (first && firstDx == 5.0f) {
            delete m_pPoseEffect;
            m_pPoseEffect = new CEffectInstance;
            const auto& p = first->m_vBasePos;
            m_pPoseEffect->PlayAt(replayevents::kPoseEffect, {p.x, p.y + 45.0f, p.z + 10.0f}, {0.0f, 0.0f, 0.0f},
                                  {replayevents::kPoseEffectScale, replayevents::kPoseEffectScale, replayevents::kPoseEffectScale}, 0, 1);
        }
    }
    // A side of 255 asks for a random pose of the kind and for no companion motion.
    d->PlayEventMotion(kind, side, side == 255 ? 0 : uint32_t(d->m_nPetKind), d->m_nPetStage);
}

void CStateGameplay::ReplayPhoto(uint8_t seat)
{
    delete m_pPoseEffect;
    m_pPoseEffect = nullptr;
    for (int order = 0; order < ReplayPlayerCount(); ++order) {
        const int s = ReplaySeatAt(order);
        // All recorded dancers go to one spot below and behind the stage centre. The chosen couple
        // is brought back further down, so the order of the two loops matters.
        if (s >= 0 && m_pSeatDancer[s])
            m_pSeatDancer[s]->m_vBasePos = {0.0f, -50.0f, -150.0f};
    }
    // The stage has been cleared by now, so a couple number out of range leaves nobody in the
    // picture.
    if (seat >= kCouplePairs) {
        replayevents::Warn("photo of couple " + std::to_string(seat) + ": nobody posed");
        return;
    }
    for (int side = 0; side < 2; ++side) {
        const int s = ReplayPairSeat(seat, side);
        CDancer* d = s >= 0 ? m_pSeatDancer[s] : nullptr;
        if (!d)
            continue;
        // The partners stand 40 apart around the centre, with m_bMale equal to 1 at x = 20 and any
        // other value at x = -20.
        d->m_vBasePos = {d->m_bMale == 1 ? 20.0f : -20.0f, 0.0f, 0.0f};
        d->m_fHeading = 0.0f;
        m_bPosed[s] = 1;
    }
}

// Plays a break dance with the recorded level, index and length. The level must be 0..2 and the
// length from 0 to one hour.
void CStateGameplay::ReplayBreak(CDancer* d, uint8_t level, uint8_t index, int32_t lengthMs)
{
    if (level > 2) {
        replayevents::Warn("break dance of level " + std::to_string(level) + ": skipped");
        return;
    }
    if (lengthMs < 0 || lengthMs > replayevents::kLongestTimeMs) {
        replayevents::Warn("break dance of " + std::to_string(lengthMs) + " ms: skipped");
        return;
    }
    CDanceSeq* seq = d->LoadBreakingSequence(level, index);
    if (seq && seq->GetSegment(0)) {
        // SetDanceSequence takes its budget in seconds, so 4500 ms becomes 4.5.
        d->SetDanceSequence(seq->GetSegment(0), float(lengthMs) / 1000.0f);
        d->PlayNextDanceStep();
    }
    // The effect starts even when no break sequence could be loaded; the dancer then keeps the
    // dance it had.
    d->StartBreakEffect();
}

void CStateGameplay::ReplayMoveUpSegment(CDancer* d, int32_t segment, int32_t seekMs, int32_t budgetMs)
{
    // The negative test must come first, since -1 turned into uint32_t would be a very large
    // number.
    if (!m_pDanceSeq || segment < 0 || uint32_t(segment) >= m_pDanceSeq->GetSegmentCount()) {
        replayevents::Warn("move-up segment " + std::to_string(segment) + ": skipped");
        return;
    }
    if (seekMs < 0 || seekMs > replayevents::kLongestTimeMs || budgetMs < 0 || budgetMs > replayevents::kLongestTimeMs) {
        replayevents::Warn("move-up segment with seek " + std::to_string(seekMs) + " ms and budget " + std::to_string(budgetMs) +
             " ms: skipped");
        return;
    }
    d->SetDanceSequence(m_pDanceSeq->GetSegment(uint32_t(segment)), float(budgetMs) / 1000.0f);
    // The seek applies to the sequence set on the line before, so the two calls can't change
    // places.
    d->SeekDanceSequence(float(seekMs) / 1000.0f);
}

// ---- recording ------------------------------------------------------------------------------

void CStateGameplay::RecordBreakEvent(int seat, int level, int index, int32_t lengthMs)
{
    if (!m_pReplayRecorder || seat < 0 || seat >= kSlots)
        return;
    // Stays 0 if GetPlayTime writes nothing.
    uint32_t t = 0;
    GetPlayTime(&t);
    // Level and index are cut to one byte each, the size in which ReplayBreak receives them.
    m_pReplayRecorder->AddGameEvent(seat, t, uint8_t(level), uint8_t(index), lengthMs, 0, 0, 0);
}

void CStateGameplay::RecordMoveUpEvent(int seat, uint32_t segment, float seekSeconds, float budgetSeconds)
{
    if (!m_pReplayRecorder || seat < 0 || seat >= kSlots)
        return;
    uint32_t t = 0;
    GetPlayTime(&t);
    // Seconds are rounded to whole milliseconds, since a plain cast would cut the fraction off.
    // 2.5 s is stored as 2500, and ReplayMoveUpSegment divides by 1000 to get 2.5 again. It
    // refuses values below 0 or above one hour.
    m_pReplayRecorder->AddGameEvent2(seat, t, int32_t(segment), int32_t(std::lround(seekSeconds * 1000.0f)),
                                     int32_t(std::lround(budgetSeconds * 1000.0f)));
}
