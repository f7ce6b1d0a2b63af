#pragma once
// What the replay state's tests share: a fake-client state fixture with a log, the record folder,
// the song in the normal list and its dance of four even segments (four beats of 500 ms each),
// and replays of that song from the replay writer.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../gameplay/GameplayFixture.h"
#include "../gameplay/GameplayStateFixture.h"
#include "note/chart/SongListMgr.h"
#include "note/replay/ReplayRecorder.h"
#include "state/StateFactory.h"
#include "state/StateMgr.h"
#include "state/replay/StateReplay.h"
#include "system/options/GameOption.h"
#include "ui/QelUIMgr.h"
#include "support/files/ReplayWriter.h"
#include "support/files/SceneFiles.h"
#include "system/base/LogMgr.h"
#include "system/base/LogTarget.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/SceneMgr.h"

namespace replaystatefixture {

using testsupport::CReplayWriter;
constexpr int32_t kSongId = 77;
constexpr int32_t kMsPerBeat = 500;

inline SReplayPlayer Named(const char* name)
{
    SReplayPlayer p;
    std::strncpy(p.name, name, sizeof p.name - 1);
    p.petIndex = -1;
    p.babyIndex = -1;
    return p;
}

class CReplayStateTest : public gameplayfixture::StateTest {
protected:
    CReplayStateTest()
    {
        m_log = std::make_unique<CLogMgr>((m_fx.cwd.Path() + "/replay-log.xml").c_str());
        std::filesystem::create_directories(Root() + "/record");
        auto* record = new SSongRecord(testsupport::MakeSongRecord("song01.ogg", kSongId, 1, 120.0f, "Song", "song01.dps"));
        m_songs.m_songs[CSongListMgr::MODE_NORMAL].push_back(record);
        std::filesystem::create_directories(Root() + "/Datas/Dance");
        gameplayfixture::WriteFile(Root() + "/Datas/Dance/song01.dps", fixture::WriteDps(3, 4, fixture::EvenDance(4)));
    }

    // The state goes before the scene and camera managers below, as in the client, where the
    // managers outlive every state: its dancers and hearts hang in their scene.
    ~CReplayStateTest() override
    {
        delete m_fx.current;
        m_fx.current = nullptr;
    }

    std::string Root() const { return m_fx.cwd.Path(); }
    void Save(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        gameplayfixture::WriteFile(Root() + "/record/" + name, bytes);
    }
    unsigned Warnings() const { return m_log->GetDefaultTarget()->GetEventCount(); }
    // A replay of the song with players at the given seats, in game mode `mode`.
    static CReplayWriter Song(std::initializer_list<int> seats, uint8_t mode = 0)
    {
        CReplayWriter w;
        w.Mode(mode).Seated(int32_t(seats.size()));
        std::memcpy(w.block + 24, &kSongId, 4);
        std::memcpy(w.block + 140, &kMsPerBeat, 4);
        int n = 0;
        for (int s : seats) {
            w.Player(s);
            char name[8];
            std::snprintf(name, sizeof name, "P%d", n++);
            w.FilePlayer(s, Named(name));
        }
        return w;
    }

    std::unique_ptr<CLogMgr> m_log;
    CSongListMgr m_songs;
    CSceneMgr m_scene;
    CCameraMgr m_cameras;
};

// The replay state entered from state kCameFrom, so that leaving has a state to go back to; a
// file of the writer saved and named in the options; frames on the fake clock.
class CReplayPlayTest : public CReplayStateTest {
protected:
    static constexpr int kCameFrom = 15;

    CReplayPlayTest()
    {
        CStateFactory::Register(kCameFrom, [] { return static_cast<IState*>(nullptr); });
        CStateFactory::Register(18, [] { return static_cast<IState*>(nullptr); });
        m_fx.states->ChangeState(kCameFrom);
        m_fx.states->Update();
        m_fx.states->ChangeState(18);
        m_fx.states->Update();
    }
    ~CReplayPlayTest() override { CStateFactory::ClearRegistered(); }

    // The song as the song state records it: its id in round 0 too.
    static CReplayWriter Song(std::initializer_list<int> seats, uint8_t mode = 0)
    {
        CReplayWriter w = CReplayStateTest::Song(seats, mode);
        w.RoundSong(0, kSongId);
        return w;
    }
    template <class TState>
    TState* EnterAs(const CReplayWriter& w, int tag)
    {
        gameplayfixture::WriteFile(Root() + "/record/r.rec", w.FileBytes(tag, 0));
        m_fx.options->SetReplayFileName("r.rec");
        auto* st = new TState;
        st->SetBaseFolder(Root() + "/");
        m_fx.Enter(st);
        return st;
    }
    // One frame of `ms` on the fake clock: the fade is drawn, then the state steps.
    void Frame(CStateReplay* st, uint32_t ms)
    {
        m_fx.clock->now += ms;
        m_fx.ui->RenderFade();
        st->Update();
    }
    // Events handed out so far.
    static int Taken(const CStateReplay* st)
    {
        int n = 0;
        for (const SReplayEvent& e : st->GetRecorder()->GetEvents())
            n += e.status != REPLAY_PENDING && e.status != REPLAY_DUE;
        return n;
    }
};

} // namespace replaystatefixture
