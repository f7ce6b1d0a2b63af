// State 13 over the whole client on the starter set: from the running login, the room session of
// the root seats two players in a normal `VZ` room and the state manager changes to state 13,
// which loads its screen from the starter set's layouts, its engine on its own thread and reports
// itself ready. Then the server's activity status reaches the game manager's activity prize
// table, the local judgement shows its word, combo and burst on the real screen, results that
// come before their dialog are read when the dialog is made, and the empty gift list fades back
// to the room. A scripted peer over TLS stands in for the server (the states past the login need
// one). A second run plays the starter set's own second-style song: its music.dom row offered by
// the server configuration, its Step_Info.dom rows, its dancers' clips and its tune load as the
// state loads them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlByName.h"
#include "2DControl/CtlLabel.h"
#include "data/ActivityPrizeTable.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "dialog/results/StatisticDlgVZ.h"
#include "net/Msg.h"
#include "note/chart/SongListMgr.h"
#include "note/chart/SongRecord.h"
#include "state/StateMgr.h"
#include "state/login/StateLogin.h"
#include "state/vz/play/StateGamePlayVZ.h"
#include "net/NetHandler.h"
#include "platform/Settings.h"
#include "support/CloseQuestion.h"
#include "support/net/PeerScript.h"
#include "support/net/TestPeer.h"
#include "state/vz/mode/VZMode.h"
#include "state/vz/mode/VZStepTable.h"
#include "support/StarterRootTest.h"
#include "support/starter/StarterSong.h"
#include "support/starter/VZStarterSong.h"
#include "system/InstanceMgr.h"
#include "system/files/Package.h"
#include "system/files/ResourceMgr.h"
#include "system/motion/Motion.h"
#include "system/QelGameMgr.h"
#include "ui/QelUIMgr.h"

namespace vz_play_root_test {

namespace {

struct SSeen {
    bool entered = false;
    bool done = false;
    int frames = 0;
    bool ready = false;
    size_t statusRecords = 0;
    bool wordShown = false;
    bool comboShown = false;
    int32_t burstEffect = -1;
    std::string firstRow;
    bool fading = false;
    int nextState = -1;
    int lastState = -1;
    int lastPhase = -1;
};
SSeen g_seen;
std::vector<std::string> g_boxes;

// What the state loaded of the starter set's own song.
struct SStarterSeen {
    bool offered = false;
    size_t rows = 0;
    size_t stepList = 0;
    size_t stepMaps = 0;
    size_t maleMaps = 0;
    std::vector<float> clipLengths; // of each step row's clip, in row order (0: not loaded)
    size_t maleClips = 0;
    size_t specials = 0;
    std::string songName;
    bool songLoaded = false;
    bool musicOpen = false;
    float tempo = 0;
    int32_t firstBar = 0, lastBar = 0;
};
bool g_useStarterSong = false;
SStarterSeen g_starter;
SMatchSongRecord g_song;
CPlayerInfo g_players[2];

void KeepBox(const std::string&, const std::string& text, plat::MessageBoxIcon)
{
    g_boxes.push_back(text);
}

void Finish()
{
    g_seen.done = true;
    if (CSongListMgr* songs = CSongListMgr::Get())
        songs->m_matchAvailable.clear();
    if (CRoomSession* room = CRoomSession::Get())
        for (auto& p : room->seatPlayers)
            p = nullptr;
    testsupport::CloseClientWindow();
}

uint16_t g_port = 0;

INetHandler* Net()
{
    return CInstanceMgr::Get() ? CInstanceMgr::Get()->GetNetHandler() : nullptr;
}

void EnterSong()
{
    CRoomSession* room = CRoomSession::Get();
    CSongListMgr* songs = CSongListMgr::Get();
    CStateMgr* states = CStateMgr::Get();
    if (!room || !songs || !states) {
        Finish();
        return;
    }
    int32_t songId = testsupport::kStarterVZSongId;
    if (g_useStarterSong) {
        // Offered by the starter server configuration, its row read from the starter music.dom.
        g_starter.offered = CSongListMgr::FindEntryById(songId, songs->m_matchAvailable) != nullptr;
    } else {
        songId = 77;
        g_song.SetId(songId);
        g_song.SetTempo(120);
        g_song.SetPlayBars(2, 8);
        songs->m_matchAvailable.push_back(&g_song);
    }
    for (int s = 0; s < 2; ++s) {
        std::snprintf(g_players[s].m_name, sizeof g_players[s].m_name, "P%d", s);
        room->seatPlayers[s] = &g_players[s];
        room->seatStates[s] = 1;
        room->seatBytesA[s] = 0;
    }
    room->localSeat = 0;
    room->vzMode = 0;
    room->vzSongId = songId;
    room->SetRoomKind(0);
    states->ChangeSceneAndState(13);
    g_seen.entered = true;
}

void PlayMessages(CStateGamePlay_VZ& st)
{
    g_seen.ready = true;
    CMsg status(2097);
    status.Write<int32_t>(0).Write<int32_t>(5);
    st.OnNetMsg(&status);
    if (const CActivityPrizeTable* table = CActivityPrizeTable::Get())
        g_seen.statusRecords = table->GetStatusList().size();
    const int32_t grade = 0;
    const uint8_t streak = 2;
    const int32_t packed = 3 * 256;
    st.OnLocalJudge(&grade, &streak, &packed);
    g_seen.wordShown = st.Screen().words.word[0].window && st.Screen().words.word[0].window->IsVisible();
    g_seen.comboShown = st.Screen().words.combo && st.Screen().words.combo->IsVisible();
    g_seen.burstEffect = st.GetEffect(2).GetEffectId();
    // One row of seat 0, placed 1, before the dialog.
    CMsg results(4083);
    results.Write<uint32_t>(1).Write<uint8_t>(0);
    for (int32_t v : {5, 4, 3, 2, 1, 9, 777})
        results.Write<int32_t>(v);
    results.Write<uint8_t>(1).Write<uint16_t>(0).Write<uint16_t>(0).Write<int32_t>(0).Write<int32_t>(0);
    results.Write<uint8_t>(0).Write<int32_t>(0).Write<uint8_t>(0).Write<uint8_t>(0);
    results.Write<int32_t>(0).Write<int32_t>(0).Write<int32_t>(0).Write<uint8_t>(0).Write<uint8_t>(2);
    st.OnNetMsg(&results);
    CMsg gifts(2116);
    gifts.Write<uint32_t>(0);
    st.OnNetMsg(&gifts);
    CQelUIMgr* ui = CQelUIMgr::Get();
    g_seen.fading = ui && ui->IsFading();
    g_seen.nextState = st.GetNextState();
    auto dlg = std::make_unique<CStatisticDlg_VZ>(&st, 0);
    dlg->SetOwnerSeat(0);
    dlg->Run();
    st.SetResultDialog(std::move(dlg));
    if (auto* nick = dynamic_cast<Ctl2D::CCtlLabel*>(GetCtlByName("nick1")))
        g_seen.firstRow = nick->GetText();
}

float ClipLength(const std::string& name)
{
    CResourceMgr* resources = CResourceMgr::Get();
    IResource* loaded = resources ? resources->LoadMotion(name.c_str()) : nullptr;
    const auto* clip = dynamic_cast<CMotion*>(loaded);
    const float length = clip ? clip->GetLength() : 0.0f;
    if (loaded)
        loaded->Release();
    return length;
}

// The song's data as the loading thread left it, then the song itself as the start loads it.
void SeeStarterSong(CStateGamePlay_VZ& st)
{
    g_seen.ready = true;
    if (const CVZStepTable* table = st.GetStepTable())
        g_starter.rows = table->GetRecords().size();
    g_starter.stepList = g_VZStepList.size();
    g_starter.stepMaps = st.StepMaps().step.size();
    g_starter.maleMaps = st.StepMaps().male.size();
    SetCurrentPackage("Datas\\VZMotion.bin");
    for (size_t row = 0; row < testsupport::StarterVZStepRows().size(); ++row) {
        const auto step = st.StepMaps().step.find(int32_t(row));
        g_starter.clipLengths.push_back(step == st.StepMaps().step.end() ? 0.0f : ClipLength(step->second));
        const auto male = st.StepMaps().male.find(int32_t(row));
        g_starter.maleClips += male != st.StepMaps().male.end() && ClipLength(male->second) > 0;
    }
    for (size_t list : {0u, 1u})
        if (list < st.MotionLists().size())
            for (const CMotion* m : st.MotionLists()[list])
                g_starter.specials += m != nullptr;
    if (st.Screen().songName)
        g_starter.songName = st.Screen().songName->GetText();
    if (CVZMode* mode = st.GetMode()) {
        g_starter.songLoaded = mode->LoadSong(testsupport::kStarterVZSongId);
        g_starter.musicOpen = mode->IsMusicOpen();
        g_starter.tempo = mode->GetTempo();
        g_starter.firstBar = mode->GetStartBar();
        g_starter.lastBar = mode->GetEndBar();
    }
}

void Drive(CQelGameMgr::EEvent event, const char*, bool)
{
    if (event != CQelGameMgr::EEvent::Render || testsupport::AnswerCloseQuestion() || g_seen.done)
        return;
    CStateMgr* mgr = CStateMgr::Get();
    IState* current = mgr ? mgr->GetCurrentState() : nullptr;
    if (!g_seen.entered) {
        auto* login = dynamic_cast<CStateLogin*>(current);
        if (!login || login->GetPhase() != IState::PHASE_RUNNING || !Net())
            return;
        // The states past the login need the server.
        if (!Net()->IsConnected() && !Net()->IsConnecting()) {
            if (!Net()->Connect("127.0.0.1", g_port))
                Finish();
            return;
        }
        if (Net()->IsReady())
            EnterSong();
        return;
    }
    if (++g_seen.frames > 3000) {
        g_seen.lastState = mgr ? mgr->GetCurrentStateId() : -1;
        if (auto* s13 = dynamic_cast<CStateGamePlay_VZ*>(current))
            g_seen.lastPhase = s13->GetPlayPhase();
        Finish();
        return;
    }
    auto* st = dynamic_cast<CStateGamePlay_VZ*>(current);
    if (!st || st->GetPlayPhase() < CStateGamePlay_VZ::PLAY_READY)
        return;
    if (g_useStarterSong)
        SeeStarterSong(*st);
    else
        PlayMessages(*st);
    Finish();
}

class VZPlayRoot : public testsupport::CStarterRootTest {
protected:
    VZPlayRoot() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        g_seen = SSeen{};
        g_starter = SStarterSeen{};
        g_useStarterSong = false;
        g_boxes.clear();
        CStarterRootTest::SetUp();
        CQelGameMgr::SetObserver(&Drive);
    }
    void TearDown() override
    {
        CQelGameMgr::SetObserver(nullptr);
        CStarterRootTest::TearDown();
    }
    // Runs the client against a peer that takes the state's ready and leave messages (a loaded
    // machine may take long to start the client: the peer waits for it).
    void RunClient()
    {
        CTestPeer peer;
        std::string error;
        ASSERT_TRUE(LoadPeerScript("accept 120000\nignore 4027\nignore 3013\n", peer, error)) << error;
        peer.TrustInSettings();
        peer.Start();
        g_port = peer.GetPort();
        const std::string args = "127.0.0.1 " + std::to_string(g_port) + " 0";
        EXPECT_EQ(QelWinMain(args.c_str(), m_hooks), 0);
        peer.RequestStop();
        EXPECT_TRUE(peer.WaitDone(10000));
        plat::GetSettings().Erase("net.caFile");
        EXPECT_TRUE(g_boxes.empty()) << (g_boxes.empty() ? "" : g_boxes.front());
    }
};

} // namespace

TEST_F(VZPlayRoot, MessagesAndJudgementsOverTheRunningClient)
{
    RunClient();
    ASSERT_TRUE(g_seen.done);
    ASSERT_TRUE(g_seen.ready) << "state " << g_seen.lastState << " phase " << g_seen.lastPhase << " after " << g_seen.frames << " frames";
    EXPECT_EQ(g_seen.statusRecords, 1u) << "the game manager's activity prize table";
    EXPECT_TRUE(g_seen.wordShown);
    EXPECT_TRUE(g_seen.comboShown);
    EXPECT_EQ(g_seen.burstEffect, 64) << "three keys, three instances";
    EXPECT_TRUE(g_seen.fading);
    EXPECT_EQ(g_seen.nextState, CStateGamePlay_VZ::kStateRoom);
    EXPECT_EQ(g_seen.firstRow, "P0") << "the results that came first";
}

TEST_F(VZPlayRoot, TheStarterSongLoadsAsTheStateLoadsIt)
{
    ASSERT_TRUE(testsupport::WriteStarterSong(m_cwd.Path()));
    g_useStarterSong = true;
    RunClient();
    ASSERT_TRUE(g_seen.done);
    ASSERT_TRUE(g_seen.ready) << "state " << g_seen.lastState << " phase " << g_seen.lastPhase << " after " << g_seen.frames << " frames";
    EXPECT_TRUE(g_starter.offered) << "music.dom's row in the match list";
    const size_t rows = testsupport::StarterVZStepRows().size();
    EXPECT_EQ(g_starter.rows, rows);
    // The normal mode: every short four-key step (1..5 keys, three each) and every long one of
    // 6..9 keys (three four-key and two eight-key each).
    EXPECT_EQ(g_starter.stepList, 5u * 3u + 4u * (3u + 2u));
    EXPECT_EQ(g_starter.stepMaps, rows);
    EXPECT_EQ(g_starter.maleMaps, rows);
    ASSERT_EQ(g_starter.clipLengths.size(), rows);
    for (size_t row = 0; row < rows; ++row)
        EXPECT_EQ(g_starter.clipLengths[row], testsupport::StarterVZStepClipLength(row)) << "row " << row;
    EXPECT_EQ(g_starter.maleClips, rows);
    EXPECT_EQ(g_starter.specials, 6u) << "both special lists";
    EXPECT_EQ(g_starter.songName, testsupport::kStarterVZSongName);
    EXPECT_TRUE(g_starter.songLoaded);
    EXPECT_TRUE(g_starter.musicOpen) << "VZMusic\\vzdemo01.ogg";
    EXPECT_EQ(g_starter.tempo, testsupport::kStarterVZTempo);
    EXPECT_EQ(g_starter.firstBar, testsupport::kStarterVZFirstBar);
    EXPECT_EQ(g_starter.lastBar, testsupport::kStarterVZLastBar);
}

} // namespace vz_play_root_test
