// Replay playback inside the song state: once the replay recorder plays back, the recorded
// players' seat dancers take the stage, dance their recorded segments in time (in PK replays only
// the round's two duelists), glide to their recorded places, and the recorded events are applied
// one per frame (GameplayReplayEvents.cpp). Everything the recorder's room block, segment lists
// and events give is bounded here: a replay file may come from anybody.
#include <cmath>
#include <cstring>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "avatar/AvatarModel.h"
#include "avatar/Dancer.h"
#include "data/room/RoomSession.h"
#include "note/replay/ReplayRecorder.h"
#include "note/chart/SongListMgr.h"
#include "note/chart/SongRecord.h"
#include "state/gameplay/GameplayLog.h"
#include "state/gameplay/replay/GameplayReplayRoom.h"
#include "state/gameplay/screen/GameplayScreenFind.h"
#include "state/gameplay/GameplayTables.h"
#include "state/gameplay/StateGameplay.h"
#include "state/replay/ReplayGlide.h"
#include "system/effect/EffectInstance.h"
#include "system/files/Package.h"
#include "system/motion/DanceSeq.h"
#include "system/scene/SceneMgr.h"
#include "system/scene/SceneNode.h"

namespace replayplayback {

// SetupReplay clears the live dancers off the stage, copies the couples from the room block, shows
// the recorded seats and loads the PK dances. After that PlayReplay runs once a frame and does
// nothing unless the recorder is playing. Two counters carry the progress: m_nReplayStep goes 1,
// 3, 2 over successive frames, and at 2 m_nReplaySegState lets StartReplaySegments hand out the
// recorded dance segments. Events applied in between change the same counters, the duelists and
// the moves. ReleaseReplay drops the dances, the duelists and the pose effect.
constexpr char kFunction[] = "CStateGameplay::PlayReplay";

void Warn(const std::string& text)
{
    GameplayLogWarning(kFunction, text);
}

using gameplay::screen::Show;

// Null while there is no scene manager; Detach and Attach then do nothing. Both also accept a null
// node, so callers pass GetCompanion() without a test.
CSceneNode* SceneRoot()
{
    CSceneMgr* scene = CSceneMgr::Get();
    return scene ? scene->GetRoot() : nullptr;
}

// The dancers' models hang from the scene root (a removed node keeps its parent field, so the
// root's own list says what is on the stage).
void Detach(CSceneNode* node)
{
    if (CSceneNode* root = SceneRoot(); root && node)
        root->RemoveChild(node);
}

void Attach(CSceneNode* node)
{
    if (CSceneNode* root = SceneRoot(); root && node)
        root->AddChild(node); // never twice
}

} // namespace replayplayback


// ---- the recorder's room block ----------------------------------------------------------------

int CStateGameplay::ReplayGameMode() const
{
    // With a recorder the recorded mode wins over the mode of the running state, so the PK and
    // couple branches follow the recording.
    return m_pReplayRecorder ? m_pReplayRecorder->GetRoomBlock()[gameplay::kReplayModeAt] : m_nGameMode;
}

bool CStateGameplay::ReplayIsPk() const
{
    return gameplay::ModeGroup(ReplayGameMode()) == gameplay::GROUP_PK;
}

bool CStateGameplay::ReplaySixPlayers() const
{
    return m_pReplayRecorder && gameplay::ReplayRoomWord(m_pReplayRecorder->GetRoomBlock(), gameplay::kReplaySeatedAt) == 6;
}

// The count comes from the recording, so it is held to 0..kSlots. StartReplaySegments fills an
// array of kSlots seats with it and relies on that limit.
int CStateGameplay::ReplayPlayerCount() const
{
    const int n = m_pReplayRecorder ? m_pReplayRecorder->GetPlayerCount() : 0;
    return n < 0 ? 0 : (n > kSlots ? kSlots : n);
}

// Turns a place in the recorded player order into a seat. A seat word outside the stage gives -1,
// which callers must test before they index m_pSeatDancer.
int CStateGameplay::ReplaySeatAt(int order) const
{
    if (!m_pReplayRecorder || order < 0 || order >= kSlots)
        return -1;
    const int32_t seat = gameplay::ReplayRoomWord(m_pReplayRecorder->GetRoomBlock(), gameplay::kReplaySeatOrderAt + 4 * order);
    return seat >= 0 && seat < kSlots ? seat : -1;
}

int CStateGameplay::ReplayRoundCount() const
{
    if (!ReplayIsPk())
        return 1;
    return ReplaySixPlayers() ? 3 : 2;
}

// The result is -1 without a recorder or for a round outside the block. LoadReplayRoundSeqs takes
// the same value in the block itself as a round without a song.
int32_t CStateGameplay::ReplayRoundSongId(int round) const
{
    if (!m_pReplayRecorder || round < 0 || round >= CReplayRecorder::kStages)
        return -1;
    return gameplay::ReplayRoomWord(m_pReplayRecorder->GetRoomBlock(), gameplay::kReplayRoundSongsAt + 4 * round);
}

// Null outside PK, where the list is empty, and also for a PK round whose dance was missing or did
// not open.
CDanceSeq* CStateGameplay::ReplayRoundSeq(int round) const
{
    return round >= 0 && size_t(round) < m_vecRoundSeqs.size() ? m_vecRoundSeqs[size_t(round)].get() : nullptr;
}

int CStateGameplay::ReplayPairSeat(int pair, int side) const
{
    if (pair < 0 || pair >= kCouplePairs || side < 0 || side > 1)
        return -1;
    // An empty place holds 255, which fails the kSlots test and comes back as -1.
    const uint8_t seat = m_replayPairs[pair][side];
    return seat < kSlots ? seat : -1;
}

bool CStateGameplay::ReplayDances(int seat) const
{
    if (seat < 0 || seat >= kSlots || !m_pSeatDancer[seat] || !m_pReplayRecorder)
        return false;
    const int state = m_pReplayRecorder->GetSeatPlayState(seat);
    return state != 2 && state != 4;
}

const SSongRecord* CStateGameplay::ReplayFindSong(int32_t id) const
{
    CSongListMgr* songs = CSongListMgr::Get();
    if (!songs || !m_pReplayRecorder)
        return nullptr;
    // Keyboard byte 1 picks song list 0 and any other value picks list 1, so an id is looked up in
    // one list, not in both.
    const bool keyboard = m_pReplayRecorder->GetRoomBlock()[gameplay::kReplayKeyboardAt] == 1;
    return CSongListMgr::FindSongById(id, songs->m_availableByKind[keyboard ? 0 : 1]);
}

// ---- set-up -------------------------------------------------------------------------------------

void CStateGameplay::LoadReplayRoundSeqs()
{
    m_vecRoundSeqs.clear();
    if (!ReplayIsPk())
        return;
    // The list gets its full size first and failed rounds are skipped, so index r stays the round
    // number. If round 1 of 3 fails, its entry is null and round 2 is still found at index 2.
    m_vecRoundSeqs.resize(size_t(ReplayRoundCount()));
    for (int r = 0; r < ReplayRoundCount(); ++r) {
        const int32_t id = ReplayRoundSongId(r);
        if (id == -1)
            continue;
        const SSongRecord* record = ReplayFindSong(id);
        if (!record) {
            replayplayback::Warn("PK round " + std::to_string(r) + " has the unknown song id " + std::to_string(id) + ": no dance");
            continue;
        }
        auto seq = std::make_unique<CDanceSeq>();
        SetCurrentPackage("Datas\\Dance.bin");
        if (!seq->LoadFromFile(record->DanceFile().c_str())) {
            replayplayback::Warn("PK round " + std::to_string(r) + ": the dance " + record->DanceFile() + " does not open");
            continue;
        }
        // The current package is switched between the two steps: the dance file is opened with
        // Dance.bin current, its motions are resolved with Motion.bin current. The loop sets
        // Dance.bin again for the next round.
        SetCurrentPackage("Datas\\Motion.bin");
        seq->ResolveMotions();
        m_vecRoundSeqs[size_t(r)] = std::move(seq);
    }
}

// Puts one recorded dancer on the stage with its companion, name, tag and, for the local seat, the
// arrow. SetupReplay calls it after the stage has been emptied and passes a dancer it has checked
// for null.
void CStateGameplay::ShowReplaySeat(int seat, CDancer* d)
{
    d->StartStageEffect();
    replayplayback::Attach(d->GetAvatar());
    if (d->GetCompanion() && m_nGameMode != 6 && m_bCompanionEffect)
        d->StartEffect55();
    replayplayback::Attach(d->GetCompanion());
    if (d->m_nTeam > 7)
        replayplayback::Warn("seat " + std::to_string(seat) + " has the name colour " + std::to_string(d->m_nTeam) +
                             ": white");
    if (Ctl2D::CCtlLabel* label = m_pNameLabel[seat]) {
        label->SetText(d->m_szName);
        label->SetTextColor(gameplay::TeamColour(d->m_nTeam));
    }
    replayplayback::Show(m_pPlayerTag[seat], true);
    if (m_room && m_room->localSeat == seat)
        replayplayback::Show(m_pSelfArrow[seat], true);
}

void CStateGameplay::SetupReplay()
{
    if (!m_pReplayRecorder)
        return;
    m_bReplaySetUp = 1;
    SetKeysEnabled(false); // a replay plays itself
    m_nReplayStep = 1;
    m_dwReplayStart = Now();
    m_nArrowFrame = 0;
    // All tags, arrows and live dancers go before any recorded seat is shown, so a seat the
    // recording doesn't name ends up without tag or arrow.
    for (int i = 0; i < kSlots; ++i) {
        replayplayback::Show(m_pPlayerTag[i], false);
        replayplayback::Show(m_pSelfArrow[i], false);
        if (CDancer* d = m_pDancer[i]) {
            replayplayback::Detach(d->GetCompanion());
            replayplayback::Detach(d->GetAvatar());
            d->StopStageEffect();
            d->StopItemEffects();
        }
    }
    SetupReplayMonster();
    // The couples of the block: a seat outside the stage leaves its place in the pair empty.
    const uint8_t* block = m_pReplayRecorder->GetRoomBlock();
    const bool couple = ReplayGameMode() == 2;
    for (int p = 0; p < kCouplePairs; ++p) {
        for (int side = 0; side < 2; ++side) {
            // The block stores the first seats of the couples, then the second seats, with a
            // stride of 3. The second seat of couple 1 is therefore at offset 3 * 1 + 1 = 4.
            uint8_t seat = block[gameplay::kReplayPairsAt + 3 * side + p];
            if (seat != 255 && seat >= kSlots) {
                replayplayback::Warn("couple " + std::to_string(p) + " has the seat " + std::to_string(seat) + ": left empty");
                seat = 255;
            }
            m_replayPairs[p][side] = seat;
        }
        m_replayHearts[p] = SReplayHearts{};
        // One seat is enough for a couple to have hearts, and ReplayPlayerLeft keeps the same rule
        // when partners leave.
        m_replayHearts[p].exists = couple && (m_replayPairs[p][0] != 255 || m_replayPairs[p][1] != 255);
    }
    for (int order = 0; order < ReplayPlayerCount(); ++order) {
        const int seat = ReplaySeatAt(order);
        CDancer* d = seat >= 0 ? m_pSeatDancer[seat] : nullptr;
        if (!d) {
            replayplayback::Warn("recorded player " + std::to_string(order) + " has no dancer on the stage (seat word " +
                 std::to_string(gameplay::ReplayRoomWord(block, gameplay::kReplaySeatOrderAt + 4 * order)) + ")");
            continue;
        }
        ShowReplaySeat(seat, d);
    }
    for (int order = 0; order < ReplayPlayerCount(); ++order) {
        const int seat = ReplaySeatAt(order);
        if (seat >= 0 && m_pDanceSeq)
            StartSegmentOnDancer(m_pSeatDancer[seat], 0, m_pDanceSeq->GetSegmentDuration(0));
    }
    LoadReplayRoundSeqs();
    // The first pair is chosen here because StartReplaySegments takes PK seats from the duelist
    // fields, not from the player order.
    if (ReplayIsPk())
        SetDuelists(0);
}

// The pose effect is owned and deleted here. The duelist pointers are only borrowed from
// m_pSeatDancer, so they are cleared and not deleted.
void CStateGameplay::ReleaseReplay()
{
    m_vecRoundSeqs.clear();
    m_pDuelistLeft = m_pDuelistRight = nullptr;
    m_nDuelSeatLeft = m_nDuelSeatRight = -1;
    delete m_pPoseEffect;
    m_pPoseEffect = nullptr;
}

// ---- the frame ----------------------------------------------------------------------------------

void CStateGameplay::PlayReplay()
{
    CReplayRecorder* rec = m_pReplayRecorder;
    if (!rec || rec->GetState() != CReplayRecorder::STATE_PLAYING)
        return;
    const uint32_t now = Now();
    const bool pk = ReplayIsPk();
    const bool couple = ReplayGameMode() == 2;
    // Polling comes before TakeDueEvent further down, so an event that falls due in this frame can
    // be taken in the same frame.
    rec->PollDueEvents();
    if (m_nReplayStep == 1) {
        m_nReplayStep = 3;
    } else if (m_nReplayStep == 3) {
        // Resetting the state and the index here makes each pass through step 3 begin the recorded
        // lists at entry 0. A new PK round depends on it, since it comes back through step 1.
        m_nReplayStep = 2;
        m_nReplaySegState = 0;
        m_nReplaySegIndex = 0;
        if (!pk && !couple)
            rec->RewindEvents(true);
    }
    if (couple)
        RefreshReplayHearts();
    // Step 3 has just become 2 when this runs, so the first segments start in that same frame.
    if (m_nReplayStep == 2 && m_nReplaySegState == 0)
        StartReplaySegments(true);
    StepReplayMonster();
    if (m_nReplayStep == 2 && (m_nReplaySegState == 1 || m_nReplaySegState == 2) &&
        now - m_dwReplaySegTime >= uint32_t(m_fReplaySegMs))
        StartReplaySegments(false);
    SReplayEvent e;
    // An event is applied before StepReplayMoves, so a move it starts gets its first glide step in
    // this frame.
    if (rec->TakeDueEvent(&e))
        ApplyReplayEvent(e);
    StepReplayMoves();
    // ReplayNextRound has put the duelists on segment 0 of the new dance. Once that segment's time
    // is over, step 1 leads back to the recorded segments, now read from the new round's lists.
    if (pk && m_bRoundSongPending && now - m_dwSegmentStart >= uint32_t(m_nSegmentMs)) {
        m_bRoundSongPending = 0;
        m_nReplayStep = 1;
        m_dwReplayStart = now;
    }
}

// Gives each dancing seat its entry at m_nReplaySegIndex, then moves the index on for all of them
// together. `first` marks the opening call of a pass; later calls come when the wait in
// m_fReplaySegMs is over.
void CStateGameplay::StartReplaySegments(bool first)
{
    const bool pk = ReplayIsPk();
    int seats[kSlots];
    int n = 0;
    if (pk) {
        // An empty duel side holds -1 and is passed over in the loop, so the remaining duelist
        // dances alone.
        seats[n++] = m_nDuelSeatLeft;
        seats[n++] = m_nDuelSeatRight;
    } else {
        for (int order = 0; order < ReplayPlayerCount(); ++order)
            seats[n++] = ReplaySeatAt(order);
    }
    const int round = m_nRoundList;
    const bool roundKnown = round >= 0 && round < CReplayRecorder::kStages;
    size_t recorded = 0;
    for (int i = 0; i < n && roundKnown; ++i) {
        const int seat = seats[i];
        if (seat < 0)
            continue;
        const auto& list = m_pReplayRecorder->GetSeatRecords(round, seat);
        // Takes the longest list of the seats, before the test whether a seat dances. A seat that
        // no longer dances can therefore still keep the segments running.
        recorded = list.size() > recorded ? list.size() : recorded;
        if (!ReplayDances(seat) || size_t(m_nReplaySegIndex) >= list.size())
            continue;
        CDanceSeq* seq = pk ? ReplayRoundSeq(round) : m_pDanceSeq;
        if (!seq)
            continue;
        const replaysteps::SStep entry = replaysteps::Read(list[size_t(m_nReplaySegIndex)]);
        if (entry.segment < 0 || uint32_t(entry.segment) >= seq->GetSegmentCount()) {
            // A bad segment number is reported on the opening call only, so a list full of them
            // doesn't write a warning at each segment.
            if (first)
                replayplayback::Warn("seat " + std::to_string(seat) + " recorded the segment " + std::to_string(entry.segment) +
                     " of a dance of " + std::to_string(seq->GetSegmentCount()) + ": skipped");
            continue;
        }
        // The budget is a raw float from the recording. NaN and infinity have to go before
        // SetDanceSequence, and NaN would pass a plain test for negative values.
        if (!std::isfinite(entry.parameter) || entry.parameter < 0.0f) {
            replayplayback::Warn("seat " + std::to_string(seat) + " recorded a budget that is no time: skipped");
            continue;
        }
        CDancer* d = m_pSeatDancer[seat];
        d->SetDanceSequence(seq->GetSegment(uint32_t(entry.segment)), entry.parameter);
        d->PlayNextDanceStep();
        // GetSegmentLength counts beats: 8 beats at 500 ms make a wait of 4000 ms. One wait serves
        // all seats, so the last seat that got a segment sets it; if none did, the earlier wait
        // stays.
        m_fReplaySegMs = float(seq->GetSegmentLength(uint32_t(entry.segment))) * float(m_nMsPerBeat);
    }
    m_nReplaySegState = first ? 1 : 2;
    // PK never reaches state 3 and keeps counting past the end of its lists, so the cap keeps the
    // index from overflowing.
    if (m_nReplaySegIndex < (1 << 24))
        ++m_nReplaySegIndex;
    // The index already points past the entry just started. With 5 entries, the call that starts
    // entry 4 raises the index to 5 and ends the pass, while that last segment still plays out.
    if (!first && !pk && size_t(m_nReplaySegIndex) >= recorded)
        m_nReplaySegState = 3;
    m_dwReplaySegTime = Now();
}

void CStateGameplay::RefreshReplayHearts()
{
    // One clock serves all hearts, so they change frames on the same tick however often the
    // function runs.
    const bool tick = Now() - m_dwHeartStepTime >= kHeartStepMs;
    if (tick)
        m_dwHeartStepTime = Now();
    for (SReplayHearts& h : m_replayHearts) {
        if (!h.exists)
            continue;
        // The shown flags are rebuilt on each call: index 0 is the star mark, then come
        // kHeartsPerSide places for side 0 and as many for side 1. Counts of 2 and 1 light indices
        // 1, 2 and 1 + kHeartsPerSide. Counts above kHeartsPerSide light no more.
        std::memset(h.shown, 0, sizeof h.shown);
        h.shown[0] = h.starMark;
        for (int i = 0; i < h.count[0] && i < kHeartsPerSide; ++i)
            h.shown[1 + i] = 1;
        for (int i = 0; i < h.count[1] && i < kHeartsPerSide; ++i)
            h.shown[1 + kHeartsPerSide + i] = 1;
        for (int i = 0; i < kHeartSteps; ++i) {
            // A hidden heart goes back to frame 0, so it starts its animation from the beginning
            // when it appears.
            if (!h.shown[i])
                h.frame[i] = 0;
            else if (tick)
                h.frame[i] = uint8_t(h.frame[i] + 1 >= kHeartStepFrames ? 0 : h.frame[i] + 1);
        }
    }
}

void CStateGameplay::StepReplayMoves()
{
    const uint32_t now = Now();
    const bool pk = ReplayIsPk();
    auto glide = [now](SReplayMove& mv, float (&pos)[3]) { return replayglide::Step(mv, pos, now); };
    for (SReplayMove& mv : m_seatMove) {
        if (!mv.active)
            continue;
        // A seat outside the stage becomes a null dancer here instead of an index past the array.
        CDancer* d = mv.seat >= 0 && mv.seat < kSlots ? m_pSeatDancer[mv.seat] : nullptr;
        if (replayglide::StepDancer(mv, d, now) && pk)
            d->ResetMoveTarget();
    }
    if (ReplayGameMode() != 2)
        return;
    for (int p = 0; p < kCouplePairs; ++p) {
        SReplayMove& mv = m_heartMove[p];
        if (mv.active && glide(mv, m_replayHearts[p].pos)) {
            mv = SReplayMove{};
            // Once the billboard has arrived it must stop being the pending one, or the next
            // couple to set off would be taken for a crossing in ReplayMove.
            if (m_nHeartMovePending == p)
                m_nHeartMovePending = -1;
        }
    }
}

// ---- the idle dancers of a replay (the frame's replay step) ------------------------------------

void CStateGameplay::UpdateIdleDancers()
{
    if (m_nSpecialMode == 2 && GetHuntDancer2())
        GetHuntDancer2()->UpdateEffects();
    for (int order = 0; order < ReplayPlayerCount(); ++order) {
        const int seat = ReplaySeatAt(order);
        CDancer* d = seat >= 0 ? m_pSeatDancer[seat] : nullptr;
        if (!d)
            continue;
        d->PlayIdleMotion(m_nGameMode);
        // In special mode 2 the seat dancers get their idle motion but no Update from here; the
        // hunt dancer's effects are updated above instead.
        if (m_nSpecialMode != 2)
            d->Update();
    }
}
