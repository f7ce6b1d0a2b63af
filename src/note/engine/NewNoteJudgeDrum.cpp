// The key path of the drum and move-up key styles.
#include <cmath>
#include <cstdlib>

#include "note/draw/JudgeEffects.h"
#include "note/script/JudgeScript.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteFeedback.h"
#include "note/engine/NoteContext.h"
#include "platform/clock/LocalTime.h"
#include "sound/SoundMgr.h"
#include "system/base/LogMgr.h"
#include "system/render/TextureMgr.h"

namespace {

} // namespace

// Each kit owns three sound numbers in a row: kit 0 starts at 200, kit 2 at 206 and so uses 206 to
// 208. Callers add 0, 1 or 2 and must first test for a negative result, which means no sound.
int CNewNote::DrumKitBase() const
{
    const int kit = Context().DrumKit();
    if (kit > 4) {
        NoteWarn("CNewNote::ApplyDrumJudgement", "drum kit outside 0..4: no drum sound");
        return -1;
    }
    return 200 + 3 * kit;
}

// A press can act twice: it judges the nearest waiting note of its lane, then counts towards a
// held roll. With an empty queue the roll step still runs, but when TakeNearestNote yields nothing
// the press ends there.
void CNewNote::JudgeDrumKey(int pressedLane, bool playSound)
{
    if (pressedLane < 0 || pressedLane > 2)
        return;
    INoteContext& room = Context();
    if (m_queues[pressedLane].empty()) {
        if (playSound && room.CatalogueByte() == 1)
            PlayKeySound(m_laneKeySound[pressedLane], pressedLane + 2);
    } else {
        PendingNote n;
        if (!TakeNearestNote(pressedLane, true, n))
            return;
        const int noteLane = n.channel - 2;
        const uint32_t type = chart::NoteType(n.event);
        int distance = Distance(n.Tick());
        if (!m_script->IsLoaded())
            LogNoScriptOnce();
        // The script can change the flag through its reference argument, so the old value is kept
        // for SpeedItemSound, which runs after m_scriptFlag has been updated.
        const bool before = m_scriptFlag != 0;
        bool flag = before;
        const int cls = m_script->ChoseDrumJudgeResult(distance, flag, m_altDrumBoard != 0);
        m_scriptFlag = flag ? 1 : 0;
        SpeedItemSound(before, true);
        ComputeWordInterval();
        ApplyDrumJudgement(cls, noteLane, pressedLane, n.Tick());
        // For class 0 with a factor set, the distance is taken again from the position shifted by
        // (1 - m_factor) * kTicks. The judgement above used the first value; the long note test
        // below uses this one.
        if (cls == 0 && m_factor != 0)
            distance = std::abs(static_cast<int>(std::trunc(m_position + (1 - m_factor) * kTicks)) - n.Tick());
        if (type == 2) {
            for (LongNoteEntry& e : m_longNotes) {
                if (e.lane != noteLane || e.measure != n.measure || e.startTick != n.tick || e.roll)
                    continue;
                // A distance of 13 still puts the long note in the held state 2; 14 puts it in
                // state 4, the same state CheckPassedNote gives a start that was never pressed,
                // and mutes the key sound below.
                if (distance > 13) {
                    e.state = 4;
                    playSound = false;
                } else {
                    e.state = 2;
                    m_effects->StartLongNoteEffect(JudgePointX(noteLane), JudgePointY(noteLane), 30, 2, noteLane);
                }
            }
        } else if (type == 0) {
            WriteResult(n, noteLane);
        }
        if (playSound && room.CatalogueByte() == 1)
            PlayKeySound(n.event, noteLane + 2);
    }

    // A drum roll being held takes every hit up to its maximum.
    LongNoteEntry* roll = nullptr;
    for (LongNoteEntry& e : m_longNotes)
        if (e.state == 2 && e.roll) {
            roll = &e;
            break;
        }
    if (!roll)
        return;
    const int pos = static_cast<int>(std::trunc(m_factor != 0 ? m_position + (1 - m_factor) * kTicks : m_position));
    const int d = std::abs(pos - roll->endTick);
    // The plain position decides whether the end has passed, while d comes from the shifted one.
    // After the end, hits are still accepted as long as d stays below m_lookAhead.
    const bool beforeEnd = static_cast<int>(std::trunc(m_position)) < roll->endTick;
    bool take;
    if (beforeEnd)
        take = roll->hits < roll->maxHits && !(roll->rollSide == 1 && roll->hits > 0 && pressedLane == 0);
    else
        take = d < m_lookAhead && roll->hits < roll->maxHits && !(roll->rollSide == 2 && roll->hits > 0 && pressedLane == 0);
    if (!take)
        return;
    RaiseStreak();
    m_effects->StartHitEffect(JudgePointX(0), JudgePointY(0), 30, 2, 0);
    ++roll->hits;
    const int base = DrumKitBase();
    if (!m_drumMute && base >= 0)
        NotePlayEffect(base + (beforeEnd ? 2 : 1));
}

void CNewNote::ApplyDrumJudgement(int cls, int noteLane, int pressedLane, int noteTick)
{
    noteLane = Lane7(noteLane);
    const int32_t none[chart::kLanes] = {};
    int c = cls;
    CollectNoteItems(noteLane, c, none);
    if (cls == 0 && static_cast<int>(std::trunc(m_position)) >= noteTick) {
        m_lastMissTime = ReadClock(); // a press after the note's tick is no miss
        return;
    }
    // An early class 0 press counts as class 1: for a note at tick 100, a press at 99 gets here,
    // while one at 100 has already returned.
    ApplyClassSteps(cls == 0 ? 1 : cls, noteLane);
    const int base = DrumKitBase();
    if ((cls == 3 || cls == 4) && !m_drumMute && base >= 0)
        NotePlayEffect(base + (pressedLane == 0 ? 0 : pressedLane == 1 ? 2 : 1));
}

void CNewNote::JudgeMoveUpKey(int lane, bool playSound)
{
    if (lane < 0 || lane >= chart::kLanes)
        return;
    INoteContext& room = Context();
    // While the stop is set, a press returns before TakeNearestNote and uses up no note.
    // CheckPassedNote lifts the stop when it judges a waiting channel 8 note.
    if (room.MoveUpStopSwitch() && m_moveUpStop)
        return;
    PendingNote n;
    if (!TakeNearestNote(lane, false, n))
        return;
    const int noteLane = n.channel - 2;
    if (!m_script->IsLoaded())
        LogNoScriptOnce();
    ComputeWordInterval();
    const int cls = m_script->ChoseMoveupJudgeResult(Distance(n.Tick()), noteLane);
    ApplyMoveUpJudgement(cls, noteLane, n.Tick());
    WriteResult(n, noteLane);
    if (playSound && room.CatalogueByte() == 1)
        PlayKeySound(n.event, noteLane + 2);
}

// A negative argument starts the effect at all six points, 0 to 5 at that point alone. A picture
// 119 high needs no shift; one 100 high lowers y by 19.
void CNewNote::MoveUpKeyEffects(int only)
{
    const float h = static_cast<float>(m_moveUpPicHeight);
    for (int k = 0; k < 6; ++k) {
        if (only >= 0 && k != only)
            continue;
        m_effects->StartHitEffect(m_moveUpPoint[k][0], m_moveUpBaseY - (119 - h) + m_moveUpPoint[k][1], 30, 2, k);
    }
}

// Lane 6 is scored by class and returns early. For the other lanes, classes 0 to 2 can set the
// stop, and classes 3 and 4 only show the effect and record the hit time.
void CNewNote::ApplyMoveUpJudgement(int cls, int lane, int noteTick)
{
    lane = Lane7(lane);
    INoteContext& room = Context();
    if (m_playState != PLAY_JUDGE_OFF) {
        int c = cls;
        if (lane == 6) {
            for (auto& l : moveUpListeners)
                l(m_moveUpCounter, cls);
        } else {
            // Listeners receive a pointer to the copy, so a value they write ends up in
            // m_lastJudgement, while the scoring below still goes by cls.
            for (auto& l : judgementListeners)
                l(&c);
        }
        m_lastJudgement[lane] = static_cast<uint16_t>(c);
    }
    const uint32_t now = ReadClock();
    const bool early = static_cast<int>(std::trunc(m_position)) < noteTick;
    if (lane == 6) {
        auto laneMiss = [&] {
            MissReset();
            ++m_missCount;
            // If the stop is already set, stop() has dealt with m_class4 and the sound, so only
            // the miss itself is added.
            if (!m_moveUpStop) {
                m_class4 = 0;
                if (!m_inputOff)
                    NotePlayEffect(194);
            }
            m_effects->ShowJudgement(9, m_wordInterval);
        };
        switch (cls) {
        case 0:
            if (early)
                laneMiss();
            m_lastMissTime = now;
            break;
        case 1:
            laneMiss();
            m_lastMissTime = now;
            break;
        case 2:
            MissReset();
            ++m_class2;
            m_lastHit[6] = now;
            m_effects->ShowJudgement(8, m_wordInterval);
            m_class4 = 0;
            NotePlayEffect(195);
            break;
        case 3:
        case 4:
            MissReset();
            ++m_class3;
            MoveUpKeyEffects(-1);
            m_lastHit[6] = now;
            m_effects->ShowJudgement(cls == 3 ? 7 : 22, m_wordInterval);
            m_class4 = 0;
            NotePlayEffect(195);
            break;
        case 5:
            RaiseStreak();
            ++m_class4;
            MoveUpKeyEffects(-1);
            m_lastHit[6] = now;
            m_effects->ShowJudgement(6, m_wordInterval);
            // m_class4 was raised just above, so the first class 5 in a run plays 196, the second
            // and third 197, and later ones 198.
            NotePlayEffect(m_class4 >= 4 ? 198 : m_class4 >= 2 ? 197 : 196);
            break;
        default:
            break;
        }
        return;
    }
    const bool stopRule = room.MoveUpStopSwitch() && !m_moveUpStop;
    auto stop = [&] {
        MissReset();
        ++m_missCount;
        m_effects->ShowJudgement(9, m_wordInterval);
        m_moveUpStop = 1;
        m_class4 = 0;
        if (!m_inputOff)
            NotePlayEffect(194);
    };
    switch (cls) {
    case 0:
        if (early && stopRule)
            stop();
        m_lastMissTime = now;
        break;
    case 1:
        if (stopRule) {
            stop();
            m_lastMissTime = now;
        }
        break;
    case 2:
        if (stopRule)
            stop();
        m_lastMissTime = now;
        break;
    case 3:
    case 4:
        MoveUpKeyEffects(lane < 6 ? lane : -1);
        m_lastHit[lane] = now;
        break;
    default:
        break;
    }
}
