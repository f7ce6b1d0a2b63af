// The round machine: the five rounds' music data asked one after another (2503 -> 2504) and
// loaded on the main thread, the end of loading (4068, 2511), the countdown to a round's start
// on the game clock, the start of a round, the song's end (4021) and the change to the next
// round after 4022.
#include <cstdio>
#include <cstring>
#include <string>

#include "2DControl/effects/EftBase.h"
#include "avatar/Dancer.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "note/chart/ChartTypes.h"
#include "note/chart/SongListMgr.h"
#include "note/chart/SongRecord.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteTrack.h"
#include "note/replay/ReplayRecorder.h"
#include "sound/SoundMgr.h"
#include "state/StateMgr.h"
#include "state/StateNet.h"
#include "state/gameplay/GameplayTables.h"
#include "state/gameplay/screen/GameplayScreenFind.h"
#include "state/gameplay/screen/GameplayUiSteps.h"
#include "state/gameplay/screen/ShowTimeRules.h"
#include "system/effect/EffectMeter.h"
#include "state/matchplay/MatchLog.h"
#include "state/matchplay/MatchTables.h"
#include "state/matchplay/StateGameplayMatch.h"
#include "system/base/QelException.h"
#include "system/files/Package.h"
#include "system/motion/DanceSeq.h"
#include "ui/QelUIMgr.h"

namespace roundscpp {

// Carries a match through its rounds, from fetching their data to the end of each song. Loading is
// a chain: StartLoadingRounds asks for round 0, each accepted reply loads its round and asks for
// the next, and StepLoadingRounds reports when m_loadRound reaches kRounds. After that
// OnStartValue sets the start time, StepCountdown waits for it and StartRound begins play.
// StepSongOver reports a finished song, and the next start value leads through ChangeRound back to
// the countdown. m_matchPhase guards the message handlers, while m_round picks the track, dance
// and song in use.
constexpr size_t kChartRecord = 84;

// The body of 2504, read whole before any of it is used.
struct SMusicData {
    int32_t result = 0;
    int32_t musicId = 0;
    uint8_t level = 0;
    SChartKeyBlock keyboard, mat;
    uint8_t columns = 0, rows = 0;
    std::vector<uint8_t> items;
};

// True means the body was read without an error, not that music was granted: a nonzero result
// returns true with the other fields at their defaults, so the caller must test result too.
bool ReadMusicData(CMsg& msg, bool itemMatch, SMusicData& out)
{
    msg.Read(out.result);
    if (msg.HasError() || out.result != 0)
        return !msg.HasError();
    msg.Read(out.musicId).Read(out.level);
    msg.ReadData(out.keyboard.bytes, int(kChartRecord)).ReadData(out.mat.bytes, int(kChartRecord));
    if (itemMatch) {
        msg.Read(out.columns).Read(out.rows);
        const size_t n = size_t(out.columns) * out.rows;
        // The size is checked before the resize, so the announced numbers alone cannot cause an
        // allocation larger than the body. A table of 4 columns and 3 rows needs 12 bytes left; an
        // empty table is accepted and reads nothing.
        if (!msg.HasError() && n <= msg.GetRemaining()) {
            out.items.resize(n);
            if (n)
                msg.ReadData(out.items.data(), int(n));
        } else if (!msg.HasError()) {
            return false; // a table larger than the whole body
        }
    }
    return !msg.HasError();
}

} // namespace roundscpp

const SSongRecord* CStateGameplayMatch::FindRoundSong(int32_t musicId) const
{
    const CSongListMgr* songs = CSongListMgr::Get();
    if (!songs || !m_room)
        return nullptr;
    // Only the low 16 bits of the id are looked up here: 0x10005 finds song 5. FindRoundChartSong
    // searches with the whole id.
    return CSongListMgr::FindSongByIdAndKind(musicId & 0xFFFF, songs->m_songs[CSongListMgr::MODE_NORMAL],
                                             m_room->keyboardPlay);
}

const SSongRecord* CStateGameplayMatch::FindRoundChartSong(int32_t musicId) const
{
    const CSongListMgr* songs = CSongListMgr::Get();
    if (!songs || !m_room)
        return nullptr;
    // keyboardPlay 1 searches list 0, any other value list 1. The song found here names the chart
    // file, while the one from FindRoundSong gives title, tempo and dance.
    return CSongListMgr::FindSongById(musicId, songs->m_availableByKind[m_room->keyboardPlay == 1 ? 0 : 1]);
}

void CStateGameplayMatch::StartLoadingRounds()
{
    m_matchPhase = MATCH_LOADING;
    m_loadRound = 0;
    // The tracks and dances are raw pointers made once. Without the flag a second start of loading
    // would overwrite them and leak the first set.
    if (!m_roundsAllocated) {
        for (int r = 0; r < kRounds; ++r) {
            m_roundTracks[r] = new CNoteTrack;
            m_roundTracks[r]->CreateNote();
            m_roundDances[r] = new CDanceSeq;
        }
        m_roundsAllocated = true;
    }
    CMsg ask(kMsgAskMusic);
    // Only round 0 is asked for here; OnXGBATCHNMusicDataAck asks for the others one by one.
    ask.Write<uint8_t>(0);
    StateNetSend(ask, 1);
}

void CStateGameplayMatch::StepLoadingRounds()
{
    DrawLoadingPicture(0, 1, 4);
    // The picture above is drawn on every call, but what follows runs once: m_roundsLoaded is set
    // as soon as all rounds are through, and it is needed because m_loadRound goes back to 0.
    if (m_loadRound < kRounds || m_roundsLoaded)
        return;
    m_loadRound = 0;
    m_roundsLoaded = true;
    if (m_keyStyle == 2) {
        CMsg tables(kMsgArrangementOut);
        for (CNoteTrack* track : m_roundTracks) {
            const CNewNote* note = track ? track->GetNote() : nullptr;
            for (size_t i = 0; i < matchplay::kArrangementEntries; ++i) {
                // Every round writes the same number of entries, with 0xFFFF where there is no
                // note or no pick, so the message keeps a fixed size. It goes out before the
                // message that loading is done.
                uint16_t v = 0xFFFF;
                if (note && i < note->GetMirrorPicks().size())
                    v = note->GetMirrorPicks()[i];
                tables.Write<uint16_t>(v);
            }
        }
        StateNetSend(tables, 1);
    }
    StateNetSend(CMsg(kMsgRoundsLoaded), 1);
}

// Every call logs its text, but only the first one leaves. With a UI manager the fade begins and
// m_nextState holds the target; without one the state changes at once.
void CStateGameplayMatch::LeaveOnFatal(const char* text)
{
    // The round cannot be loaded: the match is over for this player, but the program goes on.
    MatchLogWarning("CStateGameplayMatch::OnXGBATCHNMusicDataAck", text);
    if (m_fatal)
        return;
    m_fatal = true;
    m_nextState = kStateMatchRoom;
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->StartFadeOut(1000);
    else if (CStateMgr* states = CStateMgr::Get())
        states->ChangeState(m_nextState);
}

void CStateGameplayMatch::OnXGBATCHNMusicDataAck(CMsg* msg)
{
    if (m_fatal)
        return;
    // The flag is tested besides the counter because StepLoadingRounds sets the counter back to 0:
    // a late reply would otherwise load round 0 again.
    if (m_matchPhase != MATCH_LOADING || m_roundsLoaded || m_loadRound >= kRounds) {
        LogBad("CStateGameplayMatch::OnXGBATCHNMusicDataAck",
               "music data 2504 in match phase " + std::to_string(m_matchPhase) + " after round " +
                   std::to_string(m_loadRound) + ": dropped");
        return;
    }
    // Nothing read from the reply tells its round, so it belongs to the one asked for last. This
    // holds because the next request goes out only after this reply is handled.
    const int r = m_loadRound;
    char text[96];
    roundscpp::SMusicData data;
    if (!roundscpp::ReadMusicData(*msg, m_gameMode == 5, data) || data.result != 0) {
        std::snprintf(text, sizeof text, "Fatal error during query music data!! ROUND=%d", r);
        LeaveOnFatal(text);
        return;
    }
    m_roundMusicId[r] = CRoomSession::ReceivedSong(data.musicId);
    m_roundLevel[r] = data.level;

    // The song labels of the loading screen always name round 0.
    if (const SSongRecord* first = FindRoundSong(m_roundMusicId[0])) {
        SetLabel("s_musicname", first->Title().c_str());
        std::snprintf(text, sizeof text, "%d", first->LevelRating(m_roundLevel[0]));
        SetLabel("s_musiclevel", text);
        std::snprintf(text, sizeof text, "%d", int(first->Tempo()));
        SetLabel("s_musicbpm", text);
    }
    const SSongRecord* song = FindRoundSong(m_roundMusicId[r]);
    const SSongRecord* chartSong = FindRoundChartSong(m_roundMusicId[r]);
    // Both look-ups must succeed, and a song missing from either list ends the match. A chart that
    // fails to load below is only logged, and loading goes on with the next round.
    if (!song || !chartSong) {
        std::snprintf(text, sizeof text, "Fatal error during query music data!! ROUND=%d", r);
        LeaveOnFatal((std::string(text) + " (song " + std::to_string(m_roundMusicId[r]) + " is not listed)").c_str());
        return;
    }
    // The tables and row counts are kept per round, but matchItemColumns and matchItemRowCount
    // hold the values of the round received last.
    if (m_gameMode == 5 && m_room) {
        m_room->matchItemColumns = data.columns;
        m_room->matchItemRows[r] = data.rows;
        m_room->matchItemRowCount = data.rows;
        m_room->matchItemTables[r] = std::move(data.items);
    }

    // The chart of the input device.
    CNewNote* note = m_roundTracks[r] ? m_roundTracks[r]->GetNote() : nullptr;
    const uint8_t device = m_room ? m_room->keyboardPlay : 0;
    if (note) {
        // Speed, level, round and input style are set before LoadNote, so the chart is loaded with
        // this round's settings already in the note.
        note->SetScrollSpeed(m_room ? m_room->scrollSpeedIndex : 3);
        note->SetLevel(m_roundLevel[r]);
        note->SetRound(uint8_t(r));
        SNoteLoadInput input;
        input.keyStyle = m_keyStyle;
        input.gameMode = uint8_t(m_gameMode);
        note->SetLoadInput(input);
        const std::string chart = "Music\\" + chartSong->FileName();
        // keyboardPlay 1 takes the mat block and 0 the keyboard block. Any other value gives no
        // key, and LoadNote is not called.
        SChartKeyBlock* key = device == 1 ? &data.mat : device == 0 ? &data.keyboard : nullptr;
        bool loaded = false;
        // An exception from the loader stops here: loaded stays false, the error is logged and the
        // request for the next round still goes out.
        try {
            loaded = key && note->LoadNote(chart.c_str(), key);
        } catch (const CQelException& e) {
            LogBad("CStateGameplayMatch::OnXGBATCHNMusicDataAck", "chart " + chart + ": " + e.GetMessage());
        }
        if (!loaded)
            LogBad("CStateGameplayMatch::OnXGBATCHNMusicDataAck",
                   "chart " + chart + " of round " + std::to_string(r) + " did not load");
        matchplay::ShowTimeThresholds(note->GetNoteCount(), m_showTimeThresholds[r]);
    }
    if (m_gameMode == 0 || m_gameMode == 1 || m_gameMode == 2 || m_gameMode == 5)
        SetLifeRule(m_room ? m_room->difficulty : 0);

    if (CDanceSeq* dance = m_roundDances[r]) {
        // The current package is shared by all loading: the dance file is read with Dance.bin
        // selected, its motions with Motion.bin. The order matters, as ResolveMotions works on the
        // dance just loaded.
        SetCurrentPackage("Datas\\Dance.bin");
        dance->LoadFromFile(song->DanceFile().c_str());
        SetCurrentPackage("Datas\\Motion.bin");
        dance->ResolveMotions();
    }
    // This beat is of the round just loaded, while the segment length below comes from the dance
    // of m_round. ComputeBeat sets both again for the round that is played.
    m_msPerBeat = matchplay::MsPerBeat(note ? note->GetSongTime() : 0, note ? note->GetMeasureCount() : 0,
                                       m_roundDances[r] ? m_roundDances[r]->GetHeaderValue() : 0);
    // Counted up before the request, so the number sent is that of the next round. After the last
    // round no request follows, and StepLoadingRounds sees the full count.
    ++m_loadRound;
    if (m_loadRound < kRounds) {
        CMsg ask(kMsgAskMusic);
        ask.Write<uint8_t>(m_loadRound);
        StateNetSend(ask, 1);
    }
    const CDanceSeq* current = m_roundDances[m_round];
    m_segmentMs = current ? int32_t(current->GetSegmentLength(m_segmentIndex)) * m_msPerBeat : 0;
    // True only after round 0 has loaded: the play screen's labels name the first song, and
    // ShowRoundLabels changes them at each later round.
    if (m_loadRound == 1) {
        SetLabel("musicname", song->Title().c_str());
        std::snprintf(text, sizeof text, "%d", song->LevelRating(m_roundLevel[0]));
        SetLabel("musiclev", text);
        m_songSeconds = int32_t(song->PlayTime(m_room ? m_room->difficulty : 0));
        ShowTimeLabelIdle();
    }
}

void CStateGameplayMatch::ShowTimeLabelIdle()
{
    char text[64];
    // A song of 125 seconds shows "2 : 05" followed by dashes for the time not yet running.
    std::snprintf(text, sizeof text, "%d : %02d    -- : --", m_songSeconds / 60, m_songSeconds % 60);
    SetLabel("musictime", text);
}

void CStateGameplayMatch::UpdateTimeLabel()
{
    SetLabel("musictime", gameplay::MusicTimeText(m_songSeconds).c_str());
}

void CStateGameplayMatch::StepCountdown()
{
    const uint32_t now = GameTime();
    // Wrap-safe: the start is past when now lies in the half of the clock after it.
    if (now - m_roundStartTime >= m_roundStartTime - now)
        return;
    // The show-time match opens with its meter's demonstration.
    if (m_showTime) {
        // While the demonstration runs, the countdown phase stays and each call passes the time
        // since the start. The effects below begin once it reports that it is finished.
        if (StepShowTimeIntro(now - m_roundStartTime))
            return;
        if (Ctl2D::CEftBase* e = gameplay::screen::Effect("TransShowTime2"))
            e->Start();
        gameplay::PlayRotation("Cirwin1");
        gameplay::PlayRotation("Cirwin2");
    }
    // The item match opens with its logo and stars for 5000 ms.
    if (m_gameMode == 5) {
        const uint32_t elapsed = now - m_roundStartTime;
        if (elapsed < kItemIntroMs) {
            StepItemIntro(elapsed);
            return;
        }
        if (!m_isOnlooker)
            ShowCtl("winitemgame", true);
        if (Ctl2D::CEftBase* e = gameplay::screen::Effect("TransItemBattle2"))
            e->Start();
    }
    StartRound();
}

// Works for the round in m_round, so it must run after that changes. A missing note or dance puts
// 0 into the beat formula, and without a dance the segment length is 0.
void CStateGameplayMatch::ComputeBeat()
{
    CNewNote* note = m_roundTracks[m_round] ? m_roundTracks[m_round]->GetNote() : nullptr;
    const CDanceSeq* dance = m_roundDances[m_round];
    m_msPerBeat = matchplay::MsPerBeat(note ? note->GetSongTime() : 0, note ? note->GetMeasureCount() : 0,
                                       dance ? dance->GetHeaderValue() : 0);
    m_segmentMs = dance ? int32_t(dance->GetSegmentLength(m_segmentIndex)) * m_msPerBeat : 0;
}

// Must run once per round: it adds listeners to the round's own note, and a second run would make
// each judgement and item pickup count twice.
void CStateGameplayMatch::StartRound()
{
    m_matchPhase = MATCH_PLAYING;
    m_playersAtStart = m_dancerCount;
    m_endState = 0;
    m_endStep = 0;
    CNewNote* note = m_roundTracks[m_round] ? m_roundTracks[m_round]->GetNote() : nullptr;
    if (note) {
        if (m_isOnlooker)
            note->SetShowTimeMark(1);
        note->SetRound(m_round);
        // The combo saved by ChangeRound goes on in the new note, so a round change does not break
        // it.
        note->SetCombo(m_carryCombo);
        note->StartPlay(0);
    }
    if (m_gameMode == 5 && gameplay::NoteViewOption() == 1)
        ShowCtl("TimeBack1", true);
    // Load2DInterface hid these controls; they are shown in the first round and need no second
    // call in later ones.
    if (m_round == 0 && !m_showTime)
        for (const char* name : {"myhp_progress", "HpEft_Progress", "MyFullHp", "MyHpBack"})
            ShowCtl(name, true);
    if (const SSongRecord* song = FindRoundSong(m_roundMusicId[m_round])) {
        const std::string file = song->FileName();
        CSoundMgr* sound = CSoundMgr::Get();
        if (file.size() < 4)
            LogBad("CStateGameplayMatch::StartRound", "song file name \"" + file + "\" too short: no music");
        else if (sound)
            sound->LoadGameMusic(("music\\" + file.substr(0, file.size() - 4) + ".ogg").c_str());
    }
    if (m_round > 0)
        RestartTitleBanner();
    if (note) {
        // The lambdas hold this, so the state must live as long as the notes can call them.
        note->judgementListeners.push_back([this](int* cls) { OnJudgement(cls); });
        note->musicStartListeners.push_back([this](int, CNewNote*) { OnSongStart(); });
        // The item match picks up the chart's item drops (the engine calls the lanes that carry
        // them).
        if (m_gameMode == 5)
            for (auto& lane : note->itemListeners)
                lane.push_back([this](int* code) {
                    if (code)
                        OnItemPickup(*code);
                });
    }
    ComputeBeat();
}

void CStateGameplayMatch::OnSongStart()
{
    m_danceStarted = 1;
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->StartGameMusic();
}

// Returns true on every call once the note is over, not just the first time, so callers need their
// own flag for what may happen only once. Without a track or note it returns false.
bool CStateGameplayMatch::StepRoundTrack()
{
    CNoteTrack* track = m_roundTracks[m_round];
    if (!track)
        return false;
    track->Update(!m_isOnlooker);
    CNewNote* note = track->GetNote();
    m_currentCombo = note ? note->GetCombo() : 0;
    if (!note || note->GetState() != CNewNote::PLAY_OVER)
        return false;
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->StopGameMusic();
    return true;
}

void CStateGameplayMatch::StepSongOver()
{
    if (!StepRoundTrack())
        return;
    // Rounds 0 to 3 report the song's end once and then wait here until 4022 clears
    // m_roundEndSent. Round 4, or a match that is already over, goes on to HandleSongEnd.
    if (!m_matchOver && m_round <= 3) {
        if (!m_roundEndSent) {
            StateNetSend(CMsg(kMsgSongOver), 0);
            m_roundEndSent = 1;
        }
        return;
    }
    HandleSongEnd();
}

void CStateGameplayMatch::OnStartValue(CMsg* msg)
{
    uint32_t start = 0;
    msg->Read(start);
    if (msg->HasError()) {
        LogBad("CStateGameplayMatch::OnStartValue", "start value " + std::to_string(msg->GetID()) + " cut short");
        return;
    }
    if (msg->GetID() == kMsgStart) {
        // The start is taken only in the stage phase. A repeated 4028 finds MATCH_COUNTDOWN or
        // later and cannot move the start time of a running round.
        if (m_matchPhase != MATCH_STAGE) {
            LogBad("CStateGameplayMatch::OnStartValue",
                   "start 4028 in match phase " + std::to_string(m_matchPhase) + ": dropped");
            return;
        }
        m_roundStartTime = start;
        CopyFriendNames();
        ShowCtl("win2", true);
        m_titleArmed = true;
        m_matchPhase = MATCH_COUNTDOWN;
        return;
    }
    // 4022: the next round; only while a round plays and one is left.
    if (m_matchPhase < MATCH_PLAYING || m_matchPhase == MATCH_OVER || m_round + 1 >= kRounds) {
        LogBad("CStateGameplayMatch::OnStartValue", "next round 4022 in match phase " + std::to_string(m_matchPhase) +
                                                        " of round " + std::to_string(m_round) + ": dropped");
        return;
    }
    // Stored before ChangeRound goes back to the countdown, which compares the clock with this
    // value.
    m_roundStartTime = start;
    if (m_showTime)
        ShowCtl("space", false);
    m_roundEndSent = 0;
    if (!m_matchOver)
        m_danceStarted = 0;
    ChangeRound();
}

// Everything that ends the old round comes before ++m_round, since the note, the combo and the
// show-time track are found through m_round. What follows it sets up the new round.
void CStateGameplayMatch::ChangeRound()
{
    RecordEvent(-1, 10);
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->StopGameMusic();
    if (CNewNote* note = m_roundTracks[m_round] ? m_roundTracks[m_round]->GetNote() : nullptr) {
        m_carryCombo = note->GetCombo();
        // Ends the old note even if its song was still running when 4022 arrived.
        note->SetState(CNewNote::PLAY_OVER);
    }
    if (m_gameMode == 5) {
        SetBar("itemtimer_progress", 0);
        SetBar("itemtimer_progress1", 0);
        ShowCtl("TimeBack1", false);
    }
    if (m_showTime)
        ResetShowTime();
    ++m_round;
    m_segmentIndex = 0;
    // The own dancer and the meter get the same three thresholds, worked out from the new round's
    // note count when its chart was loaded.
    if (m_showTime && m_ownDancer)
        for (int i = 0; i < 3; ++i)
            m_ownDancer->m_nLevelThreshold[i] = m_showTimeThresholds[m_round][i];
    if (m_showTime && m_levelMeter) {
        // The meter is made again for the new round's thresholds (hidden in the tilted view).
        m_levelMeter->Reset();
        m_levelMeter.reset(gameplay::CreateLevelMeter(22, 14, 510, 29, m_showTimeThresholds[m_round], false));
        if (m_levelMeter) {
            m_levelMeter->SetValue(0);
            m_levelMeter->SetVisible(gameplay::NoteViewOption() != 1);
        }
    }
    m_matchPhase = MATCH_COUNTDOWN;
    ShowRoundLabels(m_round, true);
}

void CStateGameplayMatch::ResetShowTime()
{
    // The new round starts without show time: no level, no solo, no points, the level and
    // effect pictures hidden, the gauge empty for the new round's thresholds.
    ClearShowTimeFields();
    StopSoloEffects();
    // Back to the first step, so the demonstration can run again in the next countdown.
    m_showIntroStep = 0;
    m_showIntroTime = 0;
    ShowCtl("space", false);
    char name[32];
    for (int i = 1; i <= 3; ++i) {
        std::snprintf(name, sizeof name, "EnergyLevel%d", i);
        ShowCtl(name, false);
        std::snprintf(name, sizeof name, "EnergyEft%d", i);
        ShowCtl(name, false);
        std::snprintf(name, sizeof name, "EnergyProgress%d", i);
        SetBar(name, 0);
    }
    // m_round is still the old round here, so it is the track just played that leaves show time.
    if (CNoteTrack* track = m_roundTracks[m_round])
        track->EndShowTime();
    if (m_ownDancer) {
        m_ownDancer->StopBreakEffect();
        m_ownDancer->m_nLevel = 0;
    }
}

// With both set, the loading screen's labels change along with the play screen's. An unlisted song
// leaves all labels and m_songSeconds as they were.
void CStateGameplayMatch::ShowRoundLabels(int round, bool both)
{
    const SSongRecord* song = FindRoundSong(m_roundMusicId[round]);
    if (!song)
        return;
    char text[64];
    SetLabel("musicname", song->Title().c_str());
    std::snprintf(text, sizeof text, "%d", song->LevelRating(m_roundLevel[round]));
    SetLabel("musiclev", text);
    if (both) {
        SetLabel("s_musicname", song->Title().c_str());
        // text still holds the level rating here; the tempo overwrites it on the next line, so the
        // order matters.
        SetLabel("s_musiclevel", text);
        std::snprintf(text, sizeof text, "%d", int(song->Tempo()));
        SetLabel("s_musicbpm", text);
    }
    // UpdateTimeLabel works from this length too, so it must change together with the title.
    m_songSeconds = int32_t(song->PlayTime(m_roundLevel[round]));
    ShowTimeLabelIdle();
}
