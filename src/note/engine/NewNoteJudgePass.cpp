// Notes the player lets pass: the walk checks every lane channel look-ahead + 1 walked ticks
// behind the position and judges a note still waiting at the front of its queue.
#include <cmath>

#include "note/draw/JudgeEffects.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteFeedback.h"
#include "note/engine/NoteContext.h"
#include "sound/SoundMgr.h"

namespace {

} // namespace

// Example: with a cut from 150 to 192 and a look-ahead of 9, tick 149 checks 139 and the next
// walked tick, 192, gives 182, which becomes 140. A shifted result lies before m_skipFrom.
int CNewNote::WalkedBack(int t) const
{
    // Ticks cut from a short measure were never walked: counting back across the cut continues
    // before it, so the notes just before the cut are checked like every other note.
    if (t >= m_skipFrom && t < m_skipTo)
        t -= m_skipTo - m_skipFrom;
    return t;
}

void CNewNote::CheckPassedNote(int tick, int channel)
{
    const int t = WalkedBack(tick - (m_lookAhead + 1));
    if (t < 0)
        return;
    int row = 0;
    const SNotePackage* p = RowAt(t, channel, row);
    if (!p)
        return;
    const uint32_t e = p->events[static_cast<size_t>(row)];
    if (!e)
        return;
    PendingNote n;
    n.measure = static_cast<uint16_t>(t / kTicks);
    n.channel = static_cast<uint16_t>(channel);
    n.tick = static_cast<uint16_t>(t % kTicks);
    n.event = e;
    n.count = p->count;
    const int q = QueueOf(n, p, row);
    // This comes before the queue test, so the event moves the panel even when its note is no
    // longer waiting.
    if (e == 501 && IsNewLean()) {
        CommitPanelMove(0, 0, 1);
        m_panel.blinkStart = 1;
        m_panel.shadowArmed = 1;
        if (m_panel.atTarget == 0)
            for (auto& l : panelListeners)
                l(8);
    }
    if (q < 0 || q >= chart::kLanes || m_queues[q].empty())
        return;
    const PendingNote front = m_queues[q].front();
    // A front with another time means that this note has already left the queue, so it must not be
    // judged here.
    if (front.measure != n.measure || front.tick != n.tick)
        return;
    const int lane = front.channel - 2;
    if (lane < 0 || lane >= chart::kLanes)
        return;
    if (m_countdown[lane] > 0)
        --m_countdown[lane];
    m_queues[q].pop_front();

    INoteContext& room = Context();
    const int serial = p->serial[static_cast<size_t>(row)];
    // A serial outside the model's range, such as -1, yields a zeroed scratch state, so that note
    // skips the branch below.
    SNoteState& st = NoteState(serial);
    const uint32_t type = chart::NoteType(e);
    const uint32_t now = ReadClock();
    ComputeWordInterval();
    // Either byte makes the passed note count as class 4 without a key press. Long note starts and
    // ends stop after the judgement and leave the bytes and m_specialCount as they were.
    if (st.b[0] || st.b[9]) {
        ApplyJudgement(4, lane);
        if (type != 2 && type != 3) {
            m_effects->ShowJudgement(6, m_wordInterval);
            st.b[1] = 1;
            st.b[0] = 0;
            ++m_specialCount;
        }
        return;
    }
    if (type == 2) {
        if (m_keyStyle == 4) {
            // The drum style judges only when it finds a matching entry that is not a roll, so a
            // roll start that passes costs nothing. The other styles apply class 1 even when no
            // entry matches.
            for (LongNoteEntry& le : m_longNotes)
                if (le.lane == lane && le.measure == front.measure && le.startTick == front.tick && !le.roll) {
                    le.state = 4;
                    ApplyDrumJudgement(1, lane, channel - 2, 0);
                    break;
                }
        } else {
            for (LongNoteEntry& le : m_longNotes)
                if (le.lane == lane && le.measure == front.measure && le.startTick == front.tick) {
                    le.state = 4;
                    break;
                }
            ApplyJudgement(1, lane);
        }
        return;
    }
    if (type == 3) {
        if (room.CatalogueByte() != 0) {
            for (LongNoteEntry& le : m_longNotes) {
                // endTick is compared with the whole tick t, unlike startTick above, which counts
                // within its measure. A matching entry in a state other than 2 or 4 is left
                // unjudged.
                if (le.lane != lane || le.endTick != t || le.roll)
                    continue;
                if (le.state == 2 || le.state == 4) {
                    ApplyJudgement(1, lane);
                    le.state = 5;
                    m_effects->EndLongNoteEffect(lane);
                    m_lastMissTime = now;
                }
                break;
            }
        } else {
            m_effects->EndLongNoteEffect(lane);
        }
        return;
    }
    if (type == 1)
        return;
    if (m_keyStyle == 3) {
        const bool stopRule = room.MoveUpStopSwitch() && !m_moveUpStop;
        if (channel == 8) {
            ApplyMoveUpJudgement(1, 6, 0);
            m_laneKeySound[6] = e;
            if (stopRule)
                m_effects->ShowJudgement(9, m_wordInterval);
            WriteResult(front, 6);
            // Lifted last, because the judgement above reads the stop to decide whether to clear
            // m_class4 and play the miss sound.
            m_moveUpStop = 0;
            return;
        }
        // The first note to pass under the stop rule gets the full judgement, which sets the stop.
        // Otherwise the listeners are told of class 1 and no miss is counted.
        if (stopRule) {
            ApplyMoveUpJudgement(1, lane, 0);
        } else if (m_playState != PLAY_JUDGE_OFF) {
            int c = 1;
            for (auto& l : judgementListeners)
                l(&c);
            m_lastJudgement[lane] = static_cast<uint16_t>(c);
        }
        m_laneKeySound[lane] = e;
        m_lastMissTime = now;
        WriteResult(front, lane);
        return;
    }
    if (!m_scriptFlag) {
        ApplyJudgement(1, lane);
        WriteResult(front, lane);
        return;
    }
    // While the rules script holds its flag, passing notes count as played.
    if (m_keyStyle == 4)
        ApplyDrumJudgement(4, lane, channel - 2, 0);
    else
        ApplyJudgement(4, lane);
    NotePlaySpeedItemSound(room.WornSpeedItem());
    if (m_keyStyle == 4)
        m_effects->StartHitEffect(JudgePointX(0), JudgePointY(0), 30, 2, 0);
    else
        m_effects->StartHitEffect(JudgePointX(lane) + PanelOffset(), JudgePointY(lane), 30, 2, lane);
    st.b[1] = 1;
    st.b[0] = 0;
    ++m_specialCount;
}
