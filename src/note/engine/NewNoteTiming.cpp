// The engine's play clock and tick walk. The position is a function of the local clock,
// anchored at the tick and millisecond of the last tempo change (or of the cut of a short
// measure), so the same chart reaches the same tick at the same millisecond whatever the frame
// steps; the track advances the engine to each key's stamp before judging it.
#include <algorithm>
#include <cmath>

#include "2DControl/batch/2DElement.h"
#include "note/draw/JudgeEffects.h"
#include "note/script/JudgeScript.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteFeedback.h"
#include "note/engine/NoteContext.h"
#include "platform/clock/LocalTime.h"
#include "platform/clock/TimeSource.h"
#include "sound/SoundMgr.h"
#include "system/InstanceMgr.h"
#include "system/base/LogMgr.h"
#include "system/base/RuntimeRand.h"
#include "system/services/SoundCue.h"

namespace {

bool IsSpeedItem(uint32_t id)
{
    switch (id) {
    case 1000003: case 1000009: case 1000010: case 1000307: case 1000309: case 1000310:
        return true;
    default:
        return false;
    }
}

} // namespace

// The order matters: ResetState reads m_keyStyle for the lane tables and judge windows and calls
// Init on m_effects, so both have to be set before it.
CNewNote::CNewNote() : m_states(chart::kMaxNotes)
{
    m_longNotes.reserve(100);
    INoteContext& room = Context();
    m_keyStyle = room.KeyStyle();
    m_lastLaneChannel = LastLaneChannel(m_keyStyle);
    m_effects = std::make_unique<CJudgeEffects>();
    m_drawElement = std::make_unique<Ctl2D::C2DSprite>();
    // The effects read time through this engine, so a clock set in m_clock drives the ready and go
    // words as well as the notes.
    m_effects->SetClock([this] { return ReadClock(); });
    m_effects->IconListeners().push_back([this](int icon, int) { OnEffectIcon(icon); });
    ResetState();
    for (int i = 0; i < 5; ++i)
        m_comboVoices[i] = std::make_unique<CSoundCue>();
    const bool plimo = room.PlimoValue() == 2;
    if (plimo)
        m_judgeLineOffset = 497;
    else if (m_keyStyle == 5)
        m_judgeLineOffset = room.NoteView() == 2 ? 502 : 492;
    else
        m_judgeLineOffset = room.DisplayValue() != 0 ? 482 : 484;
    m_script = std::make_unique<CJudgeScript>();
    InitPanelMove();
}

CNewNote::~CNewNote() { UnloadNote(); }

INoteContext& CNewNote::Context() const { return m_context ? *m_context : INoteContext::Get(); }

ILocalTime* CNewNote::LocalClock() const
{
    if (m_clock)
        return m_clock;
    if (CInstanceMgr* mgr = CInstanceMgr::Get())
        return mgr->GetLocalTime();
    return nullptr;
}

// Unlike LocalClock, which may return null, this falls back to the steady time source and so has a
// time to return even without an instance manager.
uint32_t CNewNote::ReadClock() const
{
    if (m_clock)
        return m_clock->GetTime();
    if (CInstanceMgr* mgr = CInstanceMgr::Get())
        if (ILocalTime* local = mgr->GetLocalTime())
            return local->GetTime();
    return plat::clock::GetSteadyTimeSource().NowMs();
}

// Clearing m_longNotes also makes the next StartPlay collect the long notes again, since it does
// so only when the list is empty.
void CNewNote::ClearPlayState()
{
    for (auto& q : m_queues)
        q.clear();
    m_longNotes.clear();
    for (int l = 0; l < chart::kLanes; ++l) {
        m_held[l] = m_countdown[l] = m_released[l] = 0;
        m_pressed[l] = 0;
        m_lastJudgement[l] = 0;
        m_lastHit[l] = 0;
    }
    m_combo = m_streak = m_class4 = m_class3 = m_class2 = m_missCount = 0;
    m_specialCount = m_moveUpCounter = 0;
    m_consecutive = m_charges = 0;
    m_scriptFlag = 0;
    m_lastMissTime = 0;
    m_moveUpStop = 0;
}

void CNewNote::ResetState()
{
    m_playState = PLAY_IDLE;
    m_keySoundDelay = 0;
    m_musicStart = 0;
    m_firstBackground = 0;
    m_mirrorReady = m_mirrorApplied = 0;
    m_anchored = m_advancing = false;
    m_position = m_lastProcessed = 0;
    for (int32_t& t : m_hitFlash)
        t = -1;
    ClearPlayState();
    // SetLaneTables has to come before Init, because it works out m_centred, which is part of the
    // room description handed to the effects.
    SetLaneTables();
    SetJudgeWindows();
    m_effects->Init(CJudgeEffects::SRoom{m_keyStyle, Context().PlimoValue() == 2, Context().ModeByte() == 1,
                                         Context().RoomKind() == 6, m_centred || Context().NoteView() == 1 || IsNewLean(),
                                         m_noteModFlags});
}

void CNewNote::SetJudgeWindows()
{
    INoteContext& room = Context();
    // The first value is the look-ahead in ticks and the other three become m_window. With a
    // nonzero catalogue byte, no plimo room and key style 4, the look-ahead is 23 and the windows
    // are 19, 13 and 5. In all four rows the look-ahead is at least as large as the first window.
    int w[4];
    if (room.CatalogueByte() == 0)
        w[0] = 25, w[1] = 20, w[2] = 15, w[3] = 6;
    else if (room.PlimoValue() == 2)
        w[0] = 25, w[1] = 25, w[2] = 18, w[3] = 6;
    else if (m_keyStyle == 4)
        w[0] = 23, w[1] = 19, w[2] = 13, w[3] = 5;
    else
        w[0] = 20, w[1] = 16, w[2] = 10, w[3] = 5;
    m_lookAhead = w[0];
    for (int i = 0; i < 3; ++i)
        m_window[i] = w[i + 1];
    if (m_keyStyle == 3) {
        static const int kMoveUp[6] = {0, 20, 16, 10, 5, 1};
        for (int i = 0; i < 6; ++i)
            m_moveUpValues[i] = kMoveUp[i];
    }
}

void CNewNote::SetLaneTables()
{
    INoteContext& room = Context();
    const int view = room.NoteView();
    // Centring needs the option and also a room that permits it; the lane tables and the effects
    // use this combined result, not the bare option.
    m_centred = room.NotePanelCentred() && room.ModeByte() != 1 && room.GameMode() != 5 && room.SpecialMode() != 2 &&
                room.RoomKind() != 6;
    const bool flat = view == 0 || view == 2;
    const int ks = m_keyStyle;
    int first = 0, step = 0, panel = 0;
    bool set = true;
    // The first matching branch wins, so the centred cases stand before the wider ones that would
    // also match them. Lanes are then evenly spaced: key style 5, view 0, centred gives 230, 276
    // and so on up to 506. Plimo lanes are uneven and are written directly, so set is cleared to
    // keep the formula from overwriting them.
    if (room.PlimoValue() == 2) {
        static const int kPlimo[7] = {8, 36, 58, 86, 118, 146, 168};
        for (int i = 0; i < 7; ++i)
            m_laneX[i] = kPlimo[i];
        m_panelX = 0;
        set = false;
    } else if (ks == 3) {
        first = 245, step = 35;
    } else if ((ks == 5 || ks == 6) && flat && m_centred) {
        first = 230, step = 46, panel = 243;
    } else if ((ks == 5 || ks == 6) && view <= 2) {
        first = -13, step = 46;
    } else if ((ks == 2 && m_centred) || (ks == 0 && flat && m_centred) || (ks == 7 && flat)) {
        first = 242, step = 69, panel = 243;
    } else if (ks == 2 || (ks == 0 && view <= 2) || (ks == 7 && view == 1) || ks == 4) {
        first = -1, step = 69;
    } else {
        // Lane positions and panel position keep whatever values they had before.
        set = false; // key style 1, above 7, or a view the options never give
    }
    if (set) {
        for (int i = 0; i < 7; ++i)
            m_laneX[i] = first + step * i;
        m_panelX = panel;
    }
    if (ks == 7) {
        static const int kFlatL[7] = {152, 146, 180, 184, 288, 402, 476}, kFlatR[7] = {512, 506, 520, 549, 628, 632, 676};
        static const int kTiltL[7] = {-101, -107, -73, -59, 35, 149, 223}, kTiltR[7] = {269, 263, 277, 306, 385, 389, 433};
        for (int i = 0; i < 7; ++i) {
            m_newLeanLeft[i] = flat ? kFlatL[i] : kTiltL[i];
            m_newLeanRight[i] = flat ? kFlatR[i] : kTiltR[i];
        }
    }
}

uint16_t CNewNote::StartPlay(int startTick)
{
    INoteContext& room = Context();
    const uint32_t item = room.WornSpeedItem();
    if (m_speedSwitch && room.RoomKind() != 5 && room.RoomKind() != 6 && room.GameMode() != 6 && IsSpeedItem(item)) {
        // The chance grows by 2 for five levels: level 12 gives step 2 and chance 9, level 50
        // gives step 10 and chance 25. From level 55 on the step exceeds 10 and m_speedChance
        // keeps its earlier value.
        const uint32_t step = room.WornSpeedItemLevel() / 5;
        if (step <= 10)
            m_speedChance = 5 + 2 * static_cast<int>(step);
    }
    float tempo = m_header.StartTempo();
    if (!std::isfinite(tempo) || tempo <= 0) {
        NoteWarn("CNewNote::StartPlay", "chart start tempo is not a positive number; the notes stand still");
        tempo = 0;
    }
    m_tempo = tempo;
    // A tempo of 120 gives 120 * 48 / 60 / 1000 = 0.096 ticks per millisecond. A tempo of 0 gives
    // 0, which TimeAt checks before dividing.
    m_ticksPerMs = static_cast<double>(tempo) * 48.0 / 60.0 / 1000.0;
    m_factor = 0;
    m_frameSeconds = m_secondsSinceStart = 0;
    m_prevFrameSeconds = 0.0001f;
    // The division is on integers: the constructor's offsets, 482 to 502, all give 1, so play
    // starts one measure before startTick.
    m_position = startTick - (m_judgeLineOffset / 384) * kTicks;
    m_startPosition = static_cast<float>(m_position);
    m_scrolled = static_cast<float>(m_position * m_pixelsPerTick);
    // ProcessTicks begins one tick after m_lastProcessed, so this makes the start position itself
    // the first tick walked.
    m_lastProcessed = m_position - 1;
    // The equal start and last-frame stamps are how GetFrameSeconds recognises the first frame.
    m_startStamp = m_lastFrameStamp = m_nowStamp = m_frameStartStamp = ReadClock();
    m_anchored = false;
    m_endTick = (m_measureCount + 1) * kTicks;
    if (m_longNotes.empty())
        CollectLongNotes();
    m_playState = PLAY_RUNNING;
    if (m_keyStyle == 2)
        m_mirrorReady = 1;
    return PLAY_RUNNING;
}

float CNewNote::GetFrameSeconds()
{
    const uint32_t now = ReadClock();
    m_nowStamp = now;
    m_secondsSinceStart = static_cast<float>(now - m_startStamp) * 0.001f;
    m_prevFrameSeconds = m_frameSeconds;
    m_frameSeconds = static_cast<float>(now - m_lastFrameStamp) * 0.001f;
    const bool first = m_lastFrameStamp == m_startStamp;
    m_lastFrameStamp = now;
    // While the last stamp still equals the start stamp, this returns the frame time from before
    // the call, which is 0 after StartPlay, so the length of the intro is not reported as one huge
    // frame.
    return first ? m_prevFrameSeconds : m_frameSeconds;
}

// The inverse of PositionAt, but never earlier than the anchor. With the anchor at 1000 ms and
// tick 0 and 0.096 ticks per millisecond, tick 96 is reached at 2000 ms. When the notes stand
// still, any tick maps to the anchor time.
double CNewNote::TimeAt(double tick) const
{
    if (m_ticksPerMs <= 0)
        return m_anchorMs;
    const double t = m_anchorMs + (tick - m_anchorTick) / m_ticksPerMs;
    return t < m_anchorMs ? m_anchorMs : t;
}

double CNewNote::PositionAt(double ms) const { return m_anchorTick + (ms - m_anchorMs) * m_ticksPerMs; }

// Both values must describe the same moment under the speed in force, or the position jumps.
// Callers in the middle of a walk recompute m_position afterwards.
void CNewNote::Reanchor(double ms, double tick)
{
    m_anchorMs = ms;
    m_anchorTick = tick;
}

void CNewNote::ApplyMirrorMarks()
{
    for (uint16_t serial : m_mirrorPicks)
        for (const SMirrorCandidate& c : m_mirrorCandidates)
            if (c.serial == serial && c.channel >= 2 && c.channel <= 8) {
                // Indexing creates the tick's record if there is none. The mark 16 at channel + 8
                // is what IsMirrorNote looks for, so the two must agree on that index; channels 2
                // to 8 use entries 10 to 16.
                TickRecord& rec = m_tickMap[c.measure * kTicks + c.tick];
                rec[0] = c.measure;
                rec[1] = c.tick;
                rec[static_cast<size_t>(c.channel + 8)] = 16;
            }
    m_mirrorApplied = 1;
}

// Drives the intro by the effects' phase: 0 starts the ready word, 2 starts the go word, and 4
// lets the notes move. Until phase 4 m_advancing stays false, so AdvanceTo does nothing. The
// mirror marks are written in phase 0, before a tick is walked, because notes choose their queue
// when they are queued.
void CNewNote::BeginFrame()
{
    m_advancing = false;
    m_frameStartStamp = m_nowStamp;
    m_nowStamp = ReadClock();
    if (m_playState != PLAY_RUNNING)
        return;
    CJudgeEffects& fx = *m_effects;
    if (fx.GetPhase() == 0) {
        if (m_keyStyle == 2 && m_mirrorReady && !m_mirrorApplied)
            ApplyMirrorMarks();
        fx.StartReadyWord(400, 300, 100);
        NotePlayEffect(Context().ModeByte() == 1 ? 76 : 38);
    }
    if (fx.GetPhase() == 2)
        fx.StartGoWord(400, 300, 100);
    if (fx.GetPhase() != 4)
        return;
    // Saved before GetFrameSeconds overwrites m_lastFrameStamp with the current time.
    m_frameStartStamp = m_lastFrameStamp;
    GetFrameSeconds();
    if (!m_anchored) {
        // The first frame of play starts from the start position, however long the intro took.
        Reanchor(Rel(m_nowStamp), m_position);
        m_frameStartStamp = m_nowStamp;
        m_anchored = true;
    }
    m_advancing = true;
}

// Finishes the walk up to the frame's stamp, after keys handled since BeginFrame may have advanced
// part of the way. Moving m_musicStart from 1 to 2 keeps the listeners from being called again
// next frame. The effects are updated even when the notes stand still, since the intro phases
// depend on them.
void CNewNote::EndFrame()
{
    if (m_advancing)
        AdvanceTo(m_nowStamp);
    m_advancing = false;
    if (m_musicStart == 1) {
        for (auto& l : musicStartListeners)
            l(0, this);
        m_musicStart = 2;
    }
    m_effects->Update();
}

void CNewNote::Update()
{
    if (m_playState != PLAY_RUNNING)
        return;
    BeginFrame();
    EndFrame();
}

// The comparison includes equality, so a chance of 9 hits on remainders 0 to 9, which is ten
// values of the hundred.
void CNewNote::DrawSpeedItem() { m_speedHit = m_speedChance >= RuntimeRand() % 100 ? 1 : 0; }

// May run several times in a frame, with key stamps first and the frame stamp last. A stamp older
// than the time already reached is raised to that time, so a late key cannot move the notes back.
void CNewNote::AdvanceTo(uint32_t stamp)
{
    if (!m_advancing || m_playState != PLAY_RUNNING)
        return;
    double t = Rel(stamp);
    const double reached = TimeAt(m_position);
    if (t < reached)
        t = reached; // never back
    const double p = PositionAt(t);
    m_position = p;
    m_scrolled = static_cast<float>(p * m_pixelsPerTick);
    // A cut can fall between two whole ticks. Without this test the early return below would put
    // off the jump to the next measure until another whole tick had passed.
    const bool pastCut = m_factor != 0 && p > m_factorMeasure * kTicks + static_cast<double>(m_factor) * kTicks;
    if (std::trunc(p) <= std::trunc(m_lastProcessed) && !pastCut)
        return;
    if (p >= m_endTick) {
        m_playState = PLAY_OVER;
        return;
    }
    m_currentMeasure = (static_cast<int>(std::trunc(m_lastProcessed)) + 1) / kTicks;
    ProcessTicks(t);
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->SetShownMeasure(m_shownMeasure);
    // Stores m_position rather than p, because a tempo change or a short measure inside
    // ProcessTicks may have moved the position.
    m_lastProcessed = m_position;
}

// A package spreads its rows evenly over the measure, so 4 rows lie kTicks / 4 apart and ticks
// between them have no row. The row argument is written only when a package is returned.
const SNotePackage* CNewNote::RowAt(int tick, int channel, int& row) const
{
    if (tick < 0)
        return nullptr;
    const SNotePackage* p = GetPackage(tick / kTicks, channel);
    if (!p || p->count == 0)
        return nullptr;
    const int step = kTicks / p->count;
    const int r = tick % kTicks;
    if (r % step != 0 || r / step >= p->count)
        return nullptr;
    row = r / step;
    return p;
}

bool CNewNote::SkipShortMeasure(int& j, double frameMs)
{
    // Once the position passes the cut of a short measure (and every tick up to the cut was
    // walked), it continues at the next measure from the moment the cut was reached.
    if (m_factor == 0)
        return false;
    double cut = static_cast<double>(m_factorMeasure) * kTicks + static_cast<double>(m_factor) * kTicks;
    // The factor may be read at a tick beyond its own cut. The cut then moves up to the last
    // walked tick, so ticks already played are not counted as skipped.
    if (cut < j - 1)
        cut = j - 1;
    if (m_position <= cut || j <= static_cast<int>(std::floor(cut)))
        return false;
    const int next = (m_factorMeasure + 1) * kTicks;
    // With factor 0.5 in measure 3, tick 3.5 * kTicks and tick 4 * kTicks become the same moment.
    // TimeAt is evaluated before the anchor changes and so still uses the old one. Clearing
    // m_factor below makes the cut apply once.
    Reanchor(TimeAt(cut), static_cast<double>(next));
    m_skipFrom = j;
    m_skipTo = next;
    m_factor = 0;
    m_position = PositionAt(frameMs);
    m_lastProcessed = next - 1;
    j = next;
    return true;
}

// Walks the whole ticks after m_lastProcessed up to the position. Within a tick the channels go in
// ascending order, so the measure factor (0) and the tempo (1) take effect before the lanes and
// the background channels. The limit is worked out again for each tick, because those two events
// can move m_position during the walk.
void CNewNote::ProcessTicks(double frameMs)
{
    const int highest = static_cast<int>(m_highestChannel < chart::kChannels ? m_highestChannel : chart::kChannels - 1);
    int j = static_cast<int>(std::trunc(m_lastProcessed)) + 1;
    // One draw per walk; a walk that starts again after a short measure draws again.
    DrawSpeedItem();
    for (;;) {
        if (SkipShortMeasure(j, frameMs))
            DrawSpeedItem();
        // A tempo change may carry the position past the end of the song within this walk.
        const double last = std::min(m_position, static_cast<double>(m_endTick) - 1);
        if (j > static_cast<int>(std::trunc(last)))
            break;
        const int m = j / kTicks;
        for (int i = 0; i <= highest; ++i) {
            if (i <= 1) {
                int row = 0;
                const SNotePackage* p = RowAt(j, i, row);
                if (!p)
                    continue;
                const float v = chart::EventFloat(p->events[static_cast<size_t>(row)]);
                if (v == 0)
                    continue;
                if (i == 0) {
                    m_factor = v;
                    m_factorMeasure = m;
                } else {
                    // The anchor must be set before m_ticksPerMs changes, since TimeAt(j) has to
                    // use the old tempo up to this tick. The position is then recomputed so that
                    // the rest of the frame runs at the new tempo.
                    Reanchor(TimeAt(j), j);
                    m_tempo = v;
                    m_ticksPerMs = static_cast<double>(v) * 48.0 / 60.0 / 1000.0;
                    m_position = PositionAt(frameMs);
                }
                continue;
            }
            if (i > m_lastLaneChannel) {
                PlayChannelEvent(m, i, j);
                continue;
            }
            const bool autoPlay = (m_autoPlay & 1) || (m_script->IsAutoPlay() && Context().ChatDebugSwitch());
            // PlayChannelEvent returns true only when the tick holds an event on this channel, so
            // the lane is not pressed on empty ticks.
            if (autoPlay && PlayChannelEvent(m, i, j))
                AutoPlayLane(m, i, j);
            if (Context().CatalogueByte() == 0)
                PlayChannelEvent(m, i, j);
            if (m_keyStyle == 4)
                HoldDrumRoll(j, i);
            CheckPassedNote(j, i);
            QueuePendingNote(j, i);
            if (m_laneCountSwitch & 1)
                CountLanePass(j, i);
        }
        ++j;
    }
}

void CNewNote::AutoPlayLane(int /*measure*/, int channel, int tick)
{
    const int lane = channel - 2;
    int row = 0;
    const SNotePackage* p = RowAt(tick, channel, row);
    const int kind = p && !p->drumKind.empty() ? p->drumKind[static_cast<size_t>(row)] : 0;
    bool held = false;
    // A long note in state 2 is being held, so the next event on its lane is taken as its end and
    // releases the key instead of pressing it. Drum channel 2 has no release and is judged by kind
    // in both cases.
    for (const LongNoteEntry& e : m_longNotes)
        if (e.lane == lane && e.state == 2)
            held = true;
    if (held) {
        if (m_keyStyle == 4 && channel == 2)
            JudgeDrumKey(kind, false);
        else
            KeyUp(lane);
    } else if (m_keyStyle == 4 && channel == 2) {
        JudgeDrumKey(kind, false);
    } else if (m_keyStyle == 3) {
        JudgeMoveUpKey(lane, false);
    } else {
        KeyDown(lane, false);
    }
}

bool CNewNote::PlayChannelEvent(int measure, int channel, int tick)
{
    if (tick < 0)
        return false;
    // Key style 6 announces the music at the first background channel walked, before the row is
    // looked up, so it happens even if that tick has no event. m_firstBackground limits it to once
    // until ResetState.
    if (m_keyStyle == 6 && channel > m_lastLaneChannel && !m_firstBackground) {
        m_firstBackground = 1;
        for (auto& l : musicStartListeners)
            l(0, this);
    }
    int row = 0;
    const SNotePackage* p = RowAt(tick, channel, row);
    if (!p || p->measure != measure)
        return false;
    const uint32_t e = p->events[static_cast<size_t>(row)];
    if (!e)
        return false;
    PlayKeySound(e, channel);
    return true;
}

// Carries a tick that lies past the cut over the removed part of the measure. With factor 0.75 a
// quarter of kTicks is added, so a tick exactly on the cut becomes the start of the next measure.
int CNewNote::SkipCut(int t) const
{
    if (m_factor != 0 && t >= 0 && m_factor * kTicks <= t % kTicks)
        t += static_cast<int>((1 - m_factor) * kTicks);
    return t;
}

// Drum notes queue by kind, with a package without kinds counting as kind 0, and other notes queue
// by lane. A marked mirror note in key style 2 swaps sides, lane 1 going to queue 2. The result -1
// makes QueuePendingNote drop the note with a warning.
int CNewNote::QueueOf(const PendingNote& n, const SNotePackage* p, int row) const
{
    if (m_keyStyle == 4) {
        const int kind = p->drumKind.empty() ? 0 : p->drumKind[static_cast<size_t>(row)];
        return kind >= 0 && kind < chart::kLanes ? kind : -1;
    }
    const int lane = n.channel - 2;
    if (m_keyStyle == 2 && lane >= 0 && lane <= 3 && IsMirrorNote(n))
        return 3 - lane;
    return lane;
}

bool CNewNote::IsMirrorNote(const PendingNote& n) const
{
    // Uses find rather than indexing, so asking about an unmarked tick does not add a record to
    // the map.
    auto it = m_tickMap.find(n.Tick());
    return it != m_tickMap.end() && n.channel >= 2 && n.channel <= 8 && it->second[n.channel + 8u] == 16;
}

void CNewNote::QueuePendingNote(int tick, int channel)
{
    // Notes enter their queue m_lookAhead ticks early: with a look-ahead of 20, walking tick 100
    // queues the note at tick 120. That is what makes an early press find its note.
    const int t = SkipCut(tick + m_lookAhead);
    if (t < 0 || t >= static_cast<int>(m_endTick))
        return;
    int row = 0;
    const SNotePackage* p = RowAt(t, channel, row);
    if (!p || !p->events[static_cast<size_t>(row)])
        return;
    PendingNote n;
    n.measure = static_cast<uint16_t>(t / kTicks);
    n.channel = static_cast<uint16_t>(channel);
    n.tick = static_cast<uint16_t>(t % kTicks);
    n.event = p->events[static_cast<size_t>(row)];
    n.count = p->count;
    n.drumLong = p->drumLong.empty() ? 0 : p->drumLong[static_cast<size_t>(row)];
    const int q = QueueOf(n, p, row);
    if (q < 0 || q >= chart::kLanes) {
        NoteWarn("CNewNote::QueuePendingNote", "drum note of a kind without a queue skipped");
        return;
    }
    m_queues[q].push_back(n);
}

void CNewNote::CountLanePass(int tick, int channel)
{
    // The height is a divisor below, so a value of 0 or less is replaced by 384.
    const int ppm = m_pixelsPerMeasure > 0 ? m_pixelsPerMeasure : 384;
    const int t = SkipCut(tick + m_judgeLineOffset % ppm + m_judgeLineOffset / ppm * kTicks);
    if (t < 0 || t >= static_cast<int>(m_endTick))
        return;
    int row = 0;
    const SNotePackage* p = RowAt(t, channel, row);
    if (p && p->events[static_cast<size_t>(row)] && channel - 2 >= 0 && channel - 2 < chart::kLanes)
        ++m_countdown[channel - 2];
}

// Looks at the tick just walked and acts only if its note is still at the front of its queue, that
// is, not yet taken by a press.
void CNewNote::HoldDrumRoll(int tick, int channel)
{
    const int t = SkipCut(tick - 1);
    if (t < 0)
        return;
    int row = 0;
    const SNotePackage* p = RowAt(t, channel, row);
    if (!p || !p->events[static_cast<size_t>(row)] || p->drumKind.empty())
        return;
    const int d = p->drumKind[static_cast<size_t>(row)];
    if (d < 0 || d >= chart::kLanes || m_queues[d].empty())
        return;
    const PendingNote& front = m_queues[d].front();
    if (front.Tick() != t)
        return;
    if (m_countdown[d] > 0)
        --m_countdown[d];
    if (chart::NoteType(front.event) == 2)
        for (LongNoteEntry& e : m_longNotes)
            if (e.lane == d && e.measure == front.measure && e.startTick == front.tick) {
                // State 2 is what AutoPlayLane takes as held. The entry has to match in lane,
                // measure and start tick, since one lane can have several long notes.
                e.state = 2;
                break;
            }
}
