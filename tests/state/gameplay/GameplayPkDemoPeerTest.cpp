// The demo server of `./dev.sh run` (its rule file, not a copy) plays its PK room's match with
// the song state over TLS on the starter set's song: the lobby's chat line "pk" and the ready
// report put the peer into the room's rules, then 4027 -> 4028, the local duellist's reports
// answered by the other duellist's relayed progress (4015), the first round's result 4021
// answered by both ends (4020) and the next round (4022), the second round's result by the
// second pair's ends, the results dialog's end report by the four rows (4018), and 3013 when the
// state is left. Every message the client sends on the way has a rule. The room is set up here
// as the demo's 3003 and 4013 leave it: four seated, the player at seat 0 beside seat 1 (team 1),
// seats 2 and 3 (team 2), three rounds' records of the starter song.
// With the turn-plate mark and the player as host, the match ends on the prize wheel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "GameplayDemoPeerFixture.h"
#include "GameplayFixture.h"
#include "GameplayStateFixture.h"
#include "avatar/Dancer.h"
#include "2DControl/effects/EftCircumgyrate.h"
#include "dialog/events/EventDialogLinks.h"
#include "dialog/events/TurnPlateDlg.h"
#include "dialog/results/StatisticDlg.h"
#include "net/Msg.h"
#include "net/NetHandler.h"
#include "note/chart/SongListMgr.h"
#include "platform/Settings.h"
#include "ui/QelUIMgr.h"
#include "state/StateServices.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/StateGameplay.h"
#include "support/LoginFixture.h"
#include "support/net/PeerScript.h"
#include "support/net/Pump.h"
#include "support/net/TestPeer.h"
#include "support/starter/EventDialogsLayout.h"
#include "support/starter/StarterSong.h"
#include "support/starter/StatisLayouts.h"

namespace gameplaypkdemopeer {

class CProbe : public CStateGameplay {
public:
    using CStateGameplay::m_pk;
    using CStateGameplay::m_pDancer;
};

class GameplayPkDemoPeer : public gameplaydemopeer::GameplayDemoPeer {
protected:
    // The demo's PK room as its 3003 and 4013 leave it, the player at seat 0 (the host's seat
    // given), then the lobby's chat line into the room and the player's ready: the match starts.
    void StartMatch(gameplayfixture::CSongRoom& room, uint8_t hostSeat)
    {
        ASSERT_TRUE(testsupport::WriteStarterSong(fx.cwd.Path()));
        room.songs.SetConfigPath(fx.cwd.Path() + "/serverconfig.dat");
        room.songs.LoadServerConfig();
        ASSERT_NE(CSongListMgr::FindSongById(testsupport::kStarterSongId, room.songs.m_availableByKind[0]), nullptr);
        const SChartKeyBlock key = testsupport::StarterSongKey();
        fx.room->songId = testsupport::kStarterSongId;
        fx.room->gameMode = 1;
        fx.room->difficulty = 1;
        fx.room->sceneId = 3;
        fx.room->hostSeat = hostSeat;
        for (int r = 0; r < CRoomSession::kStartBuffers; ++r) {
            fx.room->startValues[r] = r < 3 ? testsupport::kStarterSongId : 0;
            fx.room->SetStartBuffer(0, r, r < 3 ? key.bytes : nullptr);
        }
        for (int s = 0; s < 4; ++s) {
            CPlayerInfo* p = fx.room->seatPlayers[s];
            p->m_roomTeam = s < 2 ? 1 : 2;
            p->m_gender = s < 2 ? 1 : 0;
            fx.room->seatTexts[s] = p->m_name;
            fx.room->seatBytesA[s] = p->m_roomTeam;
        }
        ASSERT_TRUE(Connect());
        int starts = 0;
        client->AddListener(new CNetFunctionListener(this, [&starts](CMsg* m) {
            if (m->GetID() == 4013)
                ++starts;
        }));
        CMsg chat(3011);
        chat.WriteString("pk");
        client->Send(chat, 1, 0);
        CMsg ready(4008);
        ready.Write<uint8_t>(3).Write<uint8_t>(0).Write<uint8_t>(0);
        client->Send(ready, 1, 0);
        ASSERT_TRUE(PumpUntil(*client, [&] { return starts == 1; }, 20000)) << peer.GetFailure();
    }
    // Both rounds played: the player's (against seat 2) with the relayed progress, then the
    // second pair's; the match is over.
    void PlayRounds(CProbe* st)
    {
        const auto synced = [&] { fx.clock->now = peer.GameTime(); };
        const auto standing = [] {};
        const auto stepped = [&] { fx.clock->now += 20; };
        ASSERT_TRUE(Frames(st, synced, [&] { return st->GetPlayPhase() == CStateGameplay::PLAY_READY; }));
        ASSERT_EQ(st->m_pk.count, 2);
        ASSERT_EQ(st->m_pk.duel[0], st->m_pDancer[0]);
        ASSERT_EQ(st->m_pk.duel[1], st->m_pDancer[2]);
        ASSERT_TRUE(Frames(st, standing, [&] { return st->GetPlayPhase() == CStateGameplay::PLAY_INTRO; }));
        fx.clock->now = peer.GameTime();
        ASSERT_TRUE(Frames(st, stepped, [&] { return st->m_pk.index == 1; })) << peer.GetFailure();
        EXPECT_EQ(st->m_pDancer[2]->m_nScore, 16000);
        EXPECT_EQ(st->m_pk.duel[0], st->m_pDancer[1]);
        EXPECT_EQ(st->m_pk.duel[1], st->m_pDancer[3]);
        ASSERT_TRUE(Frames(st, stepped, [&] { return st->m_pk.matchOver != 0; }));
    }
    void ExpectEveryMessageRuled()
    {
        std::lock_guard<std::mutex> lock(logLock);
        for (const std::string& line : log)
            EXPECT_EQ(line.find("(no rule)"), std::string::npos) << line;
    }
};

TEST_F(GameplayPkDemoPeer, MatchOfTheDemoRoomFromReadyToLeaving)
{
    gameplayfixture::CSongRoom room(fx.cwd.Path(), *fx.room, {0, 1, 2, 3});
    ASSERT_NO_FATAL_FAILURE(StartMatch(room, 1));

    auto* st = new CProbe;
    fx.Enter(st);
    const auto stepped = [&] { fx.clock->now += 20; };
    // The first round: the player against seat 2, whose relayed progress reaches its last report;
    // the second round's ends close the match; the ending leads to the results.
    ASSERT_NO_FATAL_FAILURE(PlayRounds(st));
    ASSERT_TRUE(Frames(st, stepped, [&] { return st->GetStatisticDlg() != nullptr; }));
    ASSERT_TRUE(Frames(st, stepped, [&] { return st->GetStatisticDlg()->GetRevealedRows() == 4; }));
    // The women's side first (place 1), each side by score.
    EXPECT_EQ(gameplayfixture::ResultNicks(fx, 4), (std::vector<std::string>{"P2", "P3", "P1", "P0"}));
    fx.Click("ok");
    ASSERT_TRUE(st->GetStatisticDlg()->IsLeaving());
    fx.ui->StopFade();
    ASSERT_TRUE(Frames(st, stepped, [&] { return st->GetStatisticDlg() == nullptr; }));
    EXPECT_EQ(st->GetNextState(), 6);
    st->Leave();
    ASSERT_TRUE(PumpUntil(*client, [&] { return peer.WaitReceived(3013, 0); }, 5000));
    peer.RequestStop();
    ASSERT_TRUE(peer.WaitDone(5000));

    // In order: the ready report, the first round's reports (segments 0..5 and on until the
    // player, pressing nothing, is out of life; then the segment count) and result, the second round's result (the player watches it), the end report, leaving.
    std::vector<uint32_t> path;
    for (const CMsg& m : peer.GetReceived()) {
        if (m.GetID() == 4014 && m.GetBodySize() >= 4) {
            uint32_t segment = 0;
            std::memcpy(&segment, m.GetBody(), 4);
            path.push_back(40140 + segment);
        } else if (m.GetID() == 4027 || m.GetID() == 4021 || m.GetID() == 4016 || m.GetID() == 3013) {
            path.push_back(m.GetID());
        }
    }
    ASSERT_GE(path.size(), 2u);
    EXPECT_EQ(path.front(), 4027u);
    EXPECT_EQ(std::count(path.begin(), path.end(), 4021u), 2);
    const auto firstResult = std::find(path.begin(), path.end(), 4021u);
    const uint32_t lastReport = 40140 + testsupport::kStarterSongSegments;
    EXPECT_EQ(std::vector<uint32_t>(path.begin() + 1, path.begin() + 7),
              (std::vector<uint32_t>{40140, 40141, 40142, 40143, 40144, 40145}));
    EXPECT_NE(std::find(path.begin(), firstResult, lastReport), firstResult);
    EXPECT_EQ(std::vector<uint32_t>(path.end() - 3, path.end()), (std::vector<uint32_t>{4021, 4016, 3013}));
    ExpectEveryMessageRuled();
}

// In a room with the turn-plate mark, where the player is the host: after the ending's effects
// the player's draw (4025) goes to the server, whose plate (4026) gives the player's losing side
// prize 2; the song state opens the prize wheel through its link, runs it until it has turned
// to rest on sector 2 and only then goes on to the closing motions and the results.
TEST_F(GameplayPkDemoPeer, AMatchWithTheTurnPlateMarkEndsOnThePlate)
{
    gameplayfixture::CSongRoom room(fx.cwd.Path(), *fx.room, {0, 1, 2, 3});
    testsupport::WriteEventDialogFiles(fx.cwd.Path());
    LinkEventDialogs(true);
    ASSERT_NO_FATAL_FAILURE(StartMatch(room, 0));
    GameplayRoomValues().turnPlateMark = 1;
    auto* st = new CProbe;
    fx.Enter(st);
    ASSERT_NO_FATAL_FAILURE(PlayRounds(st));
    const auto stepped = [&] { fx.clock->now += 20; };
    ASSERT_TRUE(Frames(st, stepped, [&] { return st->m_pk.endingPhase == 10; })) << peer.GetFailure();
    auto* plate = dynamic_cast<CTurnPlateDlg*>(st->m_pk.ending.plate.get());
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(st->m_pk.ending.plateResult, 2);
    EXPECT_EQ(fx.room->seatPlayers[0]->m_playSide, 2);
    EXPECT_EQ(fx.room->seatPlayers[2]->m_playSide, 255);
    // The wheel's effect turns with the UI manager's frames.
    const auto shown = [&] {
        fx.clock->now += 20;
        fx.ui->Update();
    };
    ASSERT_TRUE(Frames(st, shown, [&] { return plate->IsStopping() && !plate->IsSpinning(); }));
    auto* cirwin = dynamic_cast<Ctl2D::CEftCircumgyrate*>(fx.ui->FindEffect("Cirwin"));
    ASSERT_NE(cirwin, nullptr);
    EXPECT_TRUE(cirwin->IsAtRest());
    EXPECT_NEAR(cirwin->m_angle, CTurnPlateDlg::RestAngle(2), 1e-4);
    ASSERT_TRUE(Frames(st, shown, [&] { return st->m_pk.endingPhase != 10; }));
    EXPECT_EQ(st->m_pk.ending.plate, nullptr);
    ASSERT_TRUE(Frames(st, stepped, [&] { return st->GetStatisticDlg() != nullptr; }));
    LinkEventDialogs(false);
    bool drawn = false;
    for (const CMsg& m : peer.GetReceived())
        drawn = drawn || m.GetID() == 4025;
    EXPECT_TRUE(drawn);
    ExpectEveryMessageRuled();
}

} // namespace gameplaypkdemopeer
