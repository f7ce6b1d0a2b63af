// The recorded moves and sequences as the music reaches them: a waiting move starts on its beat
// once its recorded phase is 0.1 past (in the family mode the whole team dances it and two moves
// of one key are compared), and the recorded arrow sequences go back to the engine's display.
#include <algorithm>
#include <climits>
#include <cstring>

#include "avatar/AvatarModel.h"
#include "avatar/DancerVZ.h"
#include "data/player/PlayerInfo.h"
#include "note/replay/ReplayRecorder.h"
#include "state/replay/vz/StateReplayVZ.h"
#include "state/vz/mode/VZLog.h"
#include "state/vz/mode/VZMode.h"
#include "state/vz/mode/VZStep.h"
#include "state/vz/stage/VZLeaders.h"
#include "system/motion/MotionLib.h"

namespace vzreplaymoves {

constexpr uint32_t kIdleCategory = 21;
constexpr uint32_t kSpecialIdleCategory = 45;
constexpr uint32_t kLoop = 1;

// The fields of a 136-byte sequence record.
constexpr size_t kTimeAt = 0, kCountAt = 4, kKeysAt = 5, kValuesAt = 28, kSpareAt = 116, kReverseAt = 120,
                 kMatchedAt = 124, kHardPetAt = 128, kPetAt = 132;

uint32_t RecordWord(const SReplayStepRecord& r, size_t at)
{
    uint32_t v = 0;
    std::memcpy(&v, r.bytes + at, 4);
    return v;
}

} // namespace vzreplaymoves

using namespace vzreplaymoves;

void CStateReplay_VZ::AddReplayMove(const SReplayMove& move)
{
    if (m_replayMoves.size() >= kMostReplayMoves) {
        VZLogWarning("CStateReplay_VZ::AddReplayMove", "too many recorded moves: the move is left out");
        return;
    }
    m_replayMoves.push_back(move);
}

void CStateReplay_VZ::PlayDueMoves()
{
    if (!m_pMode)
        return;
    const bool family = Mode() == kFamilyMode;
    const bool pet = IsPetMode(Mode());
    for (size_t i = 0; i < m_replayMoves.size(); ++i) {
        SReplayMove& m = m_replayMoves[i];
        if (m.done)
            continue;
        // The song's own rule: the beat reached and the phase 0.1 past the recorded one; a move a
        // whole bar late (or of a phase that is no number) starts at its beginning.
        const int32_t beat = int32_t(std::min<uint32_t>(m.beat, uint32_t(INT32_MAX)));
        const auto start = vzstage::QueuedMoveStart(m_pMode->GetNearestBar(), m_pMode->GetCurrentBar(),
                                                     m_pMode->GetPhase(), m_pMode->GetBarLength(), beat, m.phase);
        if (!start)
            continue;
        m.done = 1;
        const SReplayMove move = m; // CheckTeamSync reads the list
        const float ms = *start;
        const int32_t at = ms > 0 && ms < float(INT32_MAX) ? int32_t(ms) : 0;
        if (pet) {
            PlaySeatMotion(move.seat, move.motion, move.byIndex, at, move.companion);
        } else if (family && !move.byIndex) {
            const int team = TeamOf(move.seat);
            for (int place = 0; place < 3 && team >= 0; ++place) {
                const uint8_t s = TeamSeat(team, place);
                // Seats outside the six (255 for an empty place) are skipped.
                if (s < kSeats && m_pDancers[s])
                    PlaySeatMotion(s, move.motion, 0, at, 0);
            }
            CheckTeamSync();
        } else {
            PlaySeatMotion(move.seat, move.motion, move.byIndex, at, 0);
        }
    }
}

void CStateReplay_VZ::CheckTeamSync()
{
    const size_t n = std::min({m_syncKeys.size(), m_syncJudgements.size(), m_syncSeats.size()});
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; ++j) {
            if (i == j || m_syncKeys[i] != m_syncKeys[j])
                continue;
            const uint16_t key = m_syncKeys[i];
            for (const SReplayMove& m : m_replayMoves)
                if (!m.done && uint16_t(m.beat) == key)
                    return; // the other move of the pair is still to be danced
            const uint32_t judgeI = m_syncJudgements[i], judgeJ = m_syncJudgements[j];
            const uint8_t seatI = m_syncSeats[i], seatJ = m_syncSeats[j];
            m_syncKeys.clear();
            m_syncJudgements.clear();
            m_syncSeats.clear();
            if (judgeI == judgeJ)
                return; // a draw, or two perfects
            const bool iBetter = judgeI < judgeJ;
            const uint32_t worse = iBetter ? judgeJ : judgeI;
            const uint8_t worseSeat = iBetter ? seatJ : seatI;
            const int winner = TeamOf(iBetter ? seatI : seatJ);
            if (winner < 0 || worse == 0)
                return;
            CMotionLib* lib = CMotionLib::Get();
            const int other = 1 - winner;
            for (int place = 0; place < 3 && lib; ++place) {
                const uint8_t s = TeamSeat(other, place);
                CDancerVZ* d = s < kSeats ? m_pDancers[s] : nullptr;
                if (!d || s == worseSeat || !d->GetAvatar())
                    continue;
                const CPlayerInfo* record = m_seatRecords[s].get();
                const uint32_t category = record && record->m_costumeFlag ? kSpecialIdleCategory : kIdleCategory;
                d->GetAvatar()->PlayMotion(lib->GetRandomMotion(category, d->m_bMale), kLoop, true, 0, 0, -1, -1);
            }
            return;
        }
}

void CStateReplay_VZ::WidenSequenceRecord(const SReplayStepRecord& record, VZStep& out)
{
    out = VZStep{};
    // The record keeps 22 keys: a larger count (a hostile file) is cut to them.
    out.count = std::min<uint32_t>(record.bytes[kCountAt], VZStep::kMaxKeys);
    for (int k = 0; k < VZStep::kMaxKeys; ++k) {
        out.keys[k] = record.bytes[kKeysAt + size_t(k)];
        out.times[k] = RecordWord(record, kValuesAt + 4 * size_t(k));
    }
    out.spare = int32_t(RecordWord(record, kSpareAt));
    out.reverseMask = RecordWord(record, kReverseAt);
    out.matched = record.bytes[kMatchedAt];
    out.hardPetMask = RecordWord(record, kHardPetAt);
    out.petMask = RecordWord(record, kPetAt);
}

void CStateReplay_VZ::ApplyDueSequences()
{
    if (!m_pMode || !m_pRecorder || m_pRecorder->GetState() != CReplayRecorder::STATE_PLAYING)
        return;
    const uint32_t position = m_pMode->GetSmoothedPosition();
    auto reached = [position](const SReplayStepRecord& r) { return RecordWord(r, kTimeAt) <= position; };
    std::vector<std::vector<SReplayStepRecord>>& lists = m_pMode->ReplaySequenceLists();
    for (auto list = lists.begin(); list != lists.end(); ++list) {
        if (std::none_of(list->begin(), list->end(), reached))
            continue;
        std::vector<VZStep>& shown = m_pMode->ShownSequences();
        shown.clear();
        for (const SReplayStepRecord& r : *list) {
            VZStep step;
            WidenSequenceRecord(r, step);
            shown.push_back(step);
        }
        lists.erase(list);
        break;
    }
    std::vector<SReplayStepRecord>& single = m_pMode->ReplaySingleList();
    if (const auto it = std::find_if(single.begin(), single.end(), reached); it != single.end()) {
        WidenSequenceRecord(*it, m_pMode->ShownInput());
        single.erase(it);
    }
}
