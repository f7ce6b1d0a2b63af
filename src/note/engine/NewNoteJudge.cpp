// The key path of the normal key styles: finding the note a press is meant for, asking the
// rules script for its class, applying the class (combo, counters, words, sparks, results,
// items, bubbles), releases of held long notes, passed notes and key sounds.
#include <cmath>
#include <cstdlib>

#include "note/draw/JudgeEffects.h"
#include "note/script/JudgeScript.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteFeedback.h"
#include "note/engine/NoteContext.h"
#include "platform/OneShotTimer.h"
#include "sound/SoundMgr.h"
#include "system/base/LogMgr.h"
#include "system/base/RuntimeRand.h"
#include "system/services/SoundCue.h"

namespace {

// One timer shared by every CNewNote that has no m_keyTimer of its own. It is created at first use
// and outlives the single objects, so a pending sound survives them.
plat::OneShotTimer& ProcessKeyTimer()
{
    static plat::OneShotTimer timer;
    return timer;
}

// Indexed by combo / 100 - 1, so 100 plays the first entry and 500 the last.
const wchar_t* const kComboVoices[5] = {L"SE\\VOICE_0008.wav", L"SE\\VOICE_0007.wav", L"SE\\VOICE_0006.wav",
                                        L"SE\\VOICE_0005.wav", L"SE\\VOICE_0004.wav"};
} // namespace

// Classes 0 and 1 return the same number because ApplyClassSteps counts both as misses.
int CNewNote::GetCount(int cls) const
{
    switch (cls) {
    case 0:
    case 1: return m_missCount;
    case 2: return m_class2;
    case 3: return m_class3;
    case 4: return m_class4;
    default: return 0;
    }
}

void CNewNote::SetJudgePoint(int lane, float x, float y)
{
    if (lane < 0 || lane >= chart::kLanes)
        return;
    m_judgePoint[lane][0] = x;
    m_judgePoint[lane][1] = y;
}

void CNewNote::SetMoveUpEffectPoint(int k, float x, float yOffset)
{
    if (k < 0 || k >= 6)
        return;
    m_moveUpPoint[k][0] = x;
    m_moveUpPoint[k][1] = yOffset;
}

// The position is cut to a whole tick first: 959.9 against 960 is 1. The sign is lost, so early
// and late presses are judged alike.
int CNewNote::Distance(int noteTick) const { return std::abs(static_cast<int>(std::trunc(m_position)) - noteTick); }

int CNewNote::ModeArgument() const { return Context().PlimoValue() == 2 ? 2 : Context().CatalogueByte(); }

// Song length in seconds, at four beats a measure, divided by nine in whole numbers: 100 measures
// at tempo 120 last 200 seconds and give 22. A tempo that is zero, negative or not finite gives 0
// instead of a division by it.
int CNewNote::ComputeWordInterval()
{
    const float tempo = m_header.StartTempo();
    int v = 0;
    if (std::isfinite(tempo) && tempo > 0) {
        const double ms = static_cast<double>(m_measureCount) * 4 / tempo * 60;
        v = static_cast<int>(std::trunc(ms)) / 9;
    }
    m_wordInterval = v;
    return v;
}

float CNewNote::PanelOffset() const { return IsNewLean() ? static_cast<float>(m_panel.laneShift) : 0.0f; }

void CNewNote::LogNoScriptOnce()
{
    if (m_noScriptLogged)
        return;
    m_noScriptLogged = true;
    NoteWarn("CNewNote::KeyDown", "no rules script loaded: every press is class 0");
}

void CNewNote::MissReset()
{
    m_streak = 0;
    m_combo = 0;
    m_effects->ClearCombo();
}

// Call it after the script's new flag is stored in m_scriptFlag, with the old one in before. The
// normal rule sounds on either change; the drum rule only when the flag goes from on to off.
void CNewNote::SpeedItemSound(bool before, bool drumRule)
{
    const bool after = m_scriptFlag != 0;
    if (drumRule ? !(before && !after) : before == after)
        return;
    NotePlaySpeedItemSound(Context().ActiveSpeedItem());
}

// Returns the index of the note closest to the position, or -1. Long-note ends (type 3) can't win,
// but an end at the front still sets the distance to beat: with it 20 away, a note at 50 gives -1
// and one at 10 gives index 1.
int CNewNote::FindNearestNote(int lane) const
{
    const std::deque<PendingNote>& q = m_queues[lane];
    if (q.empty())
        return -1;
    size_t best = 0;
    int bestD = Distance(q[0].Tick());
    for (size_t i = 1; i < q.size(); ++i) {
        const int d = Distance(q[i].Tick());
        // Strictly less, so of two equally distant notes the one queued first is taken.
        if (d < bestD && chart::NoteType(q[i].event) != 3) {
            best = i;
            bestD = d;
        }
    }
    return chart::NoteType(q[best].event) == 3 ? -1 : static_cast<int>(best);
}

// Copies the note out before erasing it, because the erase invalidates references into the queue.
// False means there is nothing to judge.
bool CNewNote::TakeNearestNote(int lane, bool keepRolls, PendingNote& n)
{
    const int index = FindNearestNote(lane);
    if (index < 0)
        return false;
    n = m_queues[lane][static_cast<size_t>(index)];
    // With keepRolls, a drum roll stays queued so that further presses can hit it again.
    if (!keepRolls || !n.drumLong)
        m_queues[lane].erase(m_queues[lane].begin() + index);
    const int noteLane = n.channel - 2;
    if (chart::NoteType(n.event) == 3 || noteLane < 0 || noteLane >= chart::kLanes)
        return false;
    if (m_countdown[noteLane] > 0)
        --m_countdown[noteLane];
    // Remembered so that a press on an empty lane can repeat the lane's last sound.
    m_laneKeySound[noteLane] = n.event;
    return true;
}

// Files the lane's last judgement under its measure, lane and row, so ApplyJudgement must have run
// first. A count of 0 is refused because the row width is kTicks / count.
void CNewNote::WriteResult(const PendingNote& n, int lane)
{
    if (lane < 0 || lane >= chart::kLanes || n.count == 0)
        return;
    const size_t slot = static_cast<size_t>(n.measure) * chart::kLanes + static_cast<size_t>(lane);
    if (slot >= m_results.size() || !m_results[slot])
        return;
    SResultPackage& r = *m_results[slot];
    const int row = n.tick / (kTicks / n.count);
    if (row >= 0 && static_cast<size_t>(row) < r.rows.size())
        r.rows[static_cast<size_t>(row)] = m_lastJudgement[lane];
}

// Runs in a fixed order: take the note, ask the script, apply the class, then handle special
// notes, long notes and the result, which build on it. The sound comes last because a long note
// pressed too far off silences it.
void CNewNote::KeyDown(int lane, bool playSound)
{
    if (lane < 0 || lane >= chart::kLanes)
        return;
    INoteContext& room = Context();
    // With the lean panel, presses are dropped until the panel is at its target, and also while it
    // runs in stage 1; no note is used up.
    if (IsNewLean() && (m_panel.atTarget != 1 || (m_panel.running && m_panel.stage == 1)))
        return;
    // An empty lane only repeats its last sound; nothing is judged, so the combo survives.
    if (m_queues[lane].empty()) {
        if (playSound && room.CatalogueByte() == 1)
            PlayKeySound(m_laneKeySound[lane], lane + 2);
        return;
    }
    PendingNote n;
    if (!TakeNearestNote(lane, true, n))
        return;
    const int noteLane = n.channel - 2;
    const uint32_t type = chart::NoteType(n.event);

    int row = 0;
    const SNotePackage* p = RowAt(n.Tick(), n.channel, row);
    const int serial = p ? p->serial[static_cast<size_t>(row)] : -1;
    int32_t items[chart::kLanes] = {};
    // A package may leave out an item column altogether; an empty column counts as no item.
    if (p)
        for (int k = 0; k < chart::kLanes; ++k)
            items[k] = p->item[k].empty() ? 0 : p->item[k][static_cast<size_t>(row)];
    SNoteState& st = NoteState(serial);
    const int distance = Distance(n.Tick());
    if (!m_script->IsLoaded())
        LogNoScriptOnce();
    // The old flag is kept because the script may change flag during the call, and SpeedItemSound
    // needs both values.
    const bool before = m_scriptFlag != 0;
    bool flag = before;
    const int cls = m_script->ChoseJudgeResult(distance, flag, noteLane, st.b[0] != 0, st.b[1] != 0, m_showTime != 0,
                                               ModeArgument());
    m_scriptFlag = flag ? 1 : 0;
    SpeedItemSound(before, false);
    ComputeWordInterval();
    // The first item column doubles as the bubble colour. cls goes by value, so a class 2 that a
    // guard charge raises to 4 inside is still 2 in the tests below.
    ApplyJudgement(cls, noteLane, items[0], items, n.Tick());

    // Counts a special note once: clearing b[0] and setting b[1] keeps the same note from passing
    // this test again. Class 2 counts too, but only class 4 shows the effect.
    if (type != 2 && st.b[0] && !st.b[1] && (cls == 4 || cls == 2)) {
        if (cls == 4)
            m_effects->StartSpecialNoteEffect(JudgePointX(noteLane) + PanelOffset(), JudgePointY(noteLane), 30, noteLane);
        st.b[0] = 0;
        st.b[1] = 1;
        ++m_specialCount;
    }
    if (type == 2) {
        for (LongNoteEntry& e : m_longNotes) {
            // The long note is found by lane, measure and start tick; rolls are left out.
            if (e.lane != noteLane || e.measure != n.measure || e.startTick != n.tick || e.roll)
                continue;
            // Too far from the head outside show time, the note goes to state 4 and makes no
            // sound. State 2 marks it as held, and that is the state KeyUp looks for.
            if (distance > m_window[1] && !m_showTime) {
                e.state = 4;
                playSound = false;
            } else {
                e.state = 2;
                const float off = m_keyStyle == 7 ? static_cast<float>(m_panel.laneShift) : 0.0f;
                m_effects->StartLongNoteEffect(JudgePointX(noteLane) + off, JudgePointY(noteLane), 30,
                                               m_keyStyle == 6 ? 13 : 2, noteLane);
            }
        }
    } else if (type == 0) {
        WriteResult(n, noteLane);
    }
    if (playSound && room.CatalogueByte() == 1)
        PlayKeySound(n.event, noteLane + 2);
}

// A charge turns a class 2 into a 4, which then counts toward the next charge. The sixteenth class
// 4 in a row earns one: with 1 charge and 15 in a row, a class 2 spends the charge and wins it
// back. At five charges the run stands still; class 0 does not break it.
void CNewNote::ApplyGuardCharge(int& cls)
{
    if (cls == 2 && m_charges > 0) {
        --m_charges;
        cls = 4;
    }
    if (cls >= 1 && cls <= 3) {
        m_consecutive = 0;
    } else if (cls == 4 && m_charges < 5) {
        if (++m_consecutive > 15) {
            ++m_charges;
            m_consecutive = 0;
        }
    }
}

void CNewNote::CollectNoteItems(int lane, int& cls, const int32_t* items)
{
    if (m_playState == PLAY_JUDGE_OFF)
        return;
    INoteContext& room = Context();
    if (m_keyStyle == 3 && lane == 6) {
        for (auto& l : moveUpListeners)
            l(m_moveUpCounter, cls);
        m_lastJudgement[lane] = static_cast<uint16_t>(cls);
        return;
    }
    // Listeners get a copy they can change. The changed class decides about items and becomes the
    // lane's last judgement, while the caller goes on counting with the original.
    int c = cls;
    for (auto& l : judgementListeners)
        l(&c);
    if (items && (c == 3 || c == 4)) {
        for (int k = 0; k < chart::kLanes; ++k) {
            if (!items[k])
                continue;
            // Column 0 counts only in game mode 6, columns 1 to 3 always, 4 and 5 by their
            // switches, and the rest by the room kind.
            const bool allowed = k == 0   ? room.GameMode() == 6
                                 : k <= 3 ? true
                                 : k == 4 ? room.ItemSwitch(0)
                                 : k == 5 ? room.ItemSwitch(1)
                                          : room.RoomKind() != 0;
            if (!allowed)
                continue;
            // Items are stored one higher so that 0 can mean none: 5 is delivered as 4.
            int value = items[k] - 1;
            for (auto& l : itemListeners[k])
                l(&value);
        }
    }
    if (lane >= 0 && lane < chart::kLanes)
        m_lastJudgement[lane] = static_cast<uint16_t>(c);
}

// The guard charge comes first so that items, bubbles and counters all see the raised class. Lane7
// must also come before the steps, since they index per-lane arrays without a check.
void CNewNote::ApplyJudgement(int cls, int lane, int bubbleColour, const int32_t* items, int /*noteTick*/)
{
    lane = Lane7(lane);
    INoteContext& room = Context();
    if (room.PlimoValue() == 2)
        ApplyGuardCharge(cls);
    CollectNoteItems(lane, cls, items);
    if (room.GameMode() == 8 && !m_bubblesOver) {
        // A coloured note of class 3 or better shoots, and an uncoloured one of class 1 adds
        // garbage; class 2 does neither. Listeners get the popped count, or -1 for garbage.
        if (bubbleColour && cls >= 3) {
            const int popped = ShootBubble(lane, bubbleColour);
            for (auto& l : bubbleListeners)
                l(popped);
        } else if (!bubbleColour && cls == 1) {
            AddGarbageBubble(lane, 1 + RuntimeRand() % 3);
            for (auto& l : bubbleListeners)
                l(-1);
        }
    }
    ApplyClassSteps(cls, lane);
}

// The combo lags one behind the streak: the first good note shows nothing and the fifth shows 4.
void CNewNote::RaiseStreak()
{
    if (++m_streak > 1) {
        ++m_combo;
        m_effects->ShowCombo(m_wordInterval, static_cast<uint32_t>(m_combo));
        PlayComboSound();
    }
}

// Classes 0 to 2 end the combo and 3 and 4 extend it. Only classes 2 and up record the lane's hit
// time; misses share a single m_lastMissTime.
void CNewNote::ApplyClassSteps(int cls, int lane)
{
    const uint32_t now = ReadClock();
    switch (cls) {
    case 0:
    case 1:
        MissReset();
        ++m_missCount;
        m_effects->ShowJudgement(9, m_wordInterval);
        m_lastMissTime = now;
        break;
    case 2:
        MissReset();
        ++m_class2;
        m_lastHit[lane] = now;
        m_effects->ShowJudgement(8, m_wordInterval);
        break;
    case 3:
    case 4:
        RaiseStreak();
        if (cls == 3)
            ++m_class3;
        else
            ++m_class4;
        m_effects->StartHitEffect(JudgePointX(lane) + PanelOffset(), JudgePointY(lane), 30, 2, lane);
        m_lastHit[lane] = now;
        m_effects->ShowJudgement(cls == 3 ? 7 : 6, m_wordInterval);
        break;
    default:
        break; // a class the rules do not name changes only the lane's last judgement
    }
}

void CNewNote::PlayComboSound()
{
    // Only exact hundreds up to 500 speak, which also keeps the index within the five voices: 300
    // gives index 2.
    if (m_combo <= 0 || m_combo > 500 || m_combo % 100 != 0)
        return;
    CSoundCue* cue = m_comboVoices[m_combo / 100 - 1].get();
    if (cue)
        cue->Play(kComboVoices[m_combo / 100 - 1], 0, false, true);
}

// Judges each held long note of the lane by its distance from the end tick. When the catalogue
// byte is 0 nothing is judged here: the release is only noted in m_released.
void CNewNote::KeyUp(int lane)
{
    if (lane < 0 || lane >= chart::kLanes)
        return;
    if (Context().CatalogueByte() == 0) {
        m_effects->EndLongNoteEffect(lane);
        m_released[lane] = 1;
        return;
    }
    bool ringing = false;
    for (LongNoteEntry& e : m_longNotes) {
        if (e.lane != lane || e.state != 2)
            continue;
        if (m_keyStyle == 4 && e.roll)
            break;
        if (!m_script->IsLoaded())
            LogNoScriptOnce();
        bool flag = m_scriptFlag != 0;
        const int cls = m_script->ChoseJudgeResult(std::abs(static_cast<int>(std::trunc(m_position)) - e.endTick), flag,
                                                   lane, false, true, m_showTime != 0, ModeArgument());
        m_scriptFlag = flag ? 1 : 0;
        ComputeWordInterval();
        const int32_t none[chart::kLanes] = {};
        // A release passes no items and no colour, so it can't shoot bubbles, but a class 1
        // release still adds garbage in game mode 8.
        ApplyJudgement(cls, lane, 0, none, e.endTick);
        // Leaves state 2 whatever the class, so a second release can't judge the entry again: 1
        // after a good release, 5 after class 2, 3 after a miss.
        e.state = cls == 0 || cls == 1 ? 3 : cls == 2 ? 5 : cls == 3 || cls == 4 ? 1 : 0;
        if (cls == 3 || cls == 4) {
            ringing = true; // a good release lets the sample ring on
        } else if (!ringing) {
            // The entry keeps the head's event; handed on as a long-note end it stops the
            // ringing sample instead of starting it again.
            PlayKeySound((e.event & ~(3u << 24)) | (3u << 24), lane + 2);
        }
        m_effects->EndLongNoteEffect(lane);
    }
}

// Sample numbers in events start at 1, so 0 becomes -1 and plays nothing. Second-bank samples sit
// 1000 higher. A long-note end stops its sample instead of starting one.
bool CNewNote::PlayKeySound(uint32_t event, int channel)
{
    const int n = static_cast<int>(chart::SampleNumber(event)) - 1;
    // Sample number 1000 also starts the music, but only if m_musicStart is still 0. This runs
    // before the bank is looked at, so either bank can trigger it.
    if (n == 999 && m_musicStart == 0)
        m_musicStart = 1;
    if (n == 997)
        for (auto& l : sample998Listeners)
            l(0);
    CSoundMgr* sound = CSoundMgr::Get();
    const bool end = chart::NoteType(event) == 3;
    if (chart::SecondBank(event)) {
        if (end) {
            if (sound)
                sound->StopKeySample(n + 1000, channel);
        } else if (n >= 0) {
            if (m_keySoundDelay) {
                plat::OneShotTimer& timer = m_keyTimer ? *m_keyTimer : ProcessKeyTimer();
                const int id = n + 1000;
                // The callback holds only the id and channel and fetches the sound manager when it
                // fires, so it doesn't depend on this object still existing. The delayed path does
                // not call keySoundListeners.
                timer.Schedule(40, [id, channel] {
                    if (CSoundMgr* s = CSoundMgr::Get())
                        s->PlayKeySample(id, 16, 8, channel);
                });
            } else {
                for (auto& l : keySoundListeners)
                    l(0, this);
                // Second-bank samples use the fixed 16 and 8; the event's own volume and pan count
                // only in the first bank.
                if (sound)
                    sound->PlayKeySample(n + 1000, 16, 8, channel);
            }
        }
        return true;
    }
    if (n < 0)
        return false;
    if (end) {
        if (sound)
            sound->StopKeySample(n, channel);
        return true;
    }
    // Listeners are told even when there is no sound manager to play the sample.
    for (auto& l : keySoundListeners)
        l(0, this);
    if (sound)
        sound->PlayKeySample(n, static_cast<int>(chart::Volume(event)), static_cast<int>(chart::Pan(event)), channel);
    return true;
}

// Plays the id as given, so a second-bank sample must already include its 1000.
void CNewNote::OnDelayedKeySound(int sampleId, int channel)
{
    if (CSoundMgr* s = CSoundMgr::Get())
        s->PlayKeySample(sampleId, 16, 8, channel);
}
