// The results dialog against the scripted test peer over TLS: the report and activity requests
// at creation, the rows from the peer's results message, presents answered by 2162 and 57025,
// and the leave. The gameplay state that reads the results message is not this dialog's: a
// stand-in owner reads a short form of it (count, then name, seat, place, perfect, bad, score).
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "dialog/results/StatisticFixture.h"
#include "net/NetHandler.h"
#include "platform/Settings.h"
#include "support/net/PeerScript.h"
#include "support/net/Pump.h"
#include "support/net/TestPeer.h"

namespace statispeer {

// Serves the dialog as its owner and the client as a listener, so one object passes network
// traffic on to the dialog.
class CStandInOwner : public statistest::CRecordingOwner {
public:
    void OnNetMsg(CMsg* msg)
    {
        // The listener is added before the dialog exists, so whatever arrives in between is
        // dropped here.
        if (!dlg)
            return;
        if (msg->GetID() != 4018) {
            dlg->OnNetMsg(msg);
            return;
        }
        msg->Clear();
        uint8_t count = 0;
        msg->Read(count);
        dlg->SetRevealCount(count);
        // At most six rows are read, even when the count in the message is larger.
        for (int i = 0; i < count && i < 6; ++i) {
            CPlayerInfo r;
            std::string name;
            *msg >> name;
            std::strncpy(r.m_name, name.c_str(), sizeof r.m_name - 1);
            // The order and widths must match the script's send line: "Me" u8:0 u8:1 i32:7 i32:1
            // i32:5000 gives seat 0, place 1, 7 perfect, 1 bad and, read next, score 5000.
            msg->Read(r.m_seat).Read(r.m_profileByte2).Read(r.m_statValues[2]).Read(r.m_statValues[4]);
            msg->Read(r.m_statValues[1]);
            r.m_onlineTimeHidden = 1;
            dlg->FillResults(r, i);
        }
        // Counted after the last row is filled, so a test that waits for results == 1 finds the
        // whole table in place.
        ++results;
    }
    // Not owned; the test sets it once the dialog is built.
    CStatisticDlg* dlg = nullptr;
    int results = 0;
};

class StatisticPeer : public ::testing::Test {
protected:
    StatisticPeer() : client(CreateQN()), fx(client) {}
    void TearDown() override
    {
        // The listener goes first, because owner.dlg still points at the dialog and a late message
        // would be passed to a destroyed object.
        client->RemoveListener(MakeNetDelegate(&owner, &CStandInOwner::OnNetMsg));
        dlg.reset();
        // The settings are shared by the whole process, so the entry is taken out before another
        // test connects.
        plat::GetSettings().Erase("net.caFile");
    }
    bool Frames(const std::function<bool()>& done)
    {
        // The condition passed to the pump also does the frame's work: each time it is asked, the
        // clock, the dialog and the interface advance once, and then done() is tested.
        return PumpUntil(*client, [&] {
            fx.clock->now += 5; // short frames: the answers come well inside the countdown
            if (dlg)
                dlg->Run();
            fx.ui->Update();
            return done();
        }, 20000);
    }

    INetHandler* client;
    testsupport::CLoginFixture fx;
    CStandInOwner owner;
    std::unique_ptr<CStatisticDlg> dlg;
};

TEST_F(StatisticPeer, ReportRowsPresentsAndLeave)
{
    testsupport::WriteStatisFiles(fx.cwd.Path());
    CPlayerInfo me;
    std::strcpy(me.m_name, "Me");
    me.m_gender = 1;
    // These are the starting stocks that the presents draw on: the chocolate takes m_values2[6]
    // from 3 to 2, and the rose takes the coins from 50000 to 30000.
    me.m_gCoins = 50000;
    me.m_values2[6] = 3;
    fx.players->AddOrUpdatePlayer(me, true, false);
    CPlayerInfo ann;
    std::strcpy(ann.m_name, "Ann");
    ann.m_gender = 0;
    fx.players->AddOrUpdatePlayer(ann, false, false);
    fx.room->localSeat = 0;
    fx.room->seatPlayers[0] = fx.players->GetOwnInfo();
    fx.room->seatPlayers[1] = fx.players->FindPlayer("Ann");
    fx.room->seatStates[0] = fx.room->seatStates[1] = 1;
    // The owner's room is filled before the dialog is built, so the dialog finds these values from
    // its constructor on.
    owner.room.eventKind = 3;
    owner.room.presentFlag = 1;
    owner.room.priceIndex = 1;

    CTestPeer peer;
    std::string error;
    // One step per line, played in order. The 2 and 80 in the first expected message match the
    // mission and percentage given to the dialog below, and the 4018 line must keep the layout
    // that OnNetMsg reads.
    ASSERT_TRUE(LoadPeerScript("timeout 20000\n"
                               "accept\n"
                               "expect 4016 u8:0 u8:2 u8:80\n"
                               "expect 2090\n"
                               "expect 2120\n"
                               "send 4018 u8:2 str:\"Me\" u8:0 u8:1 i32:7 i32:1 i32:5000 str:\"Ann\" u8:1 u8:2 i32:4 i32:4 i32:3000\n"
                               "expect 2114 i32:101251 str:\"Ann\" i32:1\n"
                               "send 2162 i32:0 i32:2\n"
                               "expect 57024 str:\"Ann\" i32:0\n"
                               "send 57025 i32:0\n"
                               "expect 57017\n",
                               peer, error))
        << error;
    // Has to precede Connect, since the client needs to trust the peer's certificate during the
    // TLS handshake.
    peer.TrustInSettings();
    peer.Start();
    client->AddListener(MakeNetDelegate(&owner, &CStandInOwner::OnNetMsg));
    ASSERT_TRUE(client->Connect("127.0.0.1", peer.GetPort()));
    ASSERT_TRUE(PumpUntil(*client, [&] { return client->IsReady(); }, 20000)) << peer.GetFailure();

    dlg = std::make_unique<CStatisticDlg>(&owner, 0, 2, 0, 0, 0, 80);
    // Set before any frame is pumped; with a null pointer the 4018 message would be dropped and
    // results would stay 0.
    owner.dlg = dlg.get();
    dlg->SetOwnerSeat(0);
    ASSERT_TRUE(Frames([&] { return owner.results == 1; })) << peer.GetFailure();
    EXPECT_EQ(fx.Ctl("nick2") ? dynamic_cast<Ctl2D::CCtlLabel*>(fx.Ctl("nick2"))->GetText() : "", "Ann");
    EXPECT_EQ(dlg->GetGradeFrame(0), 4); // 7 of 8
    fx.Click("GiftChocolate2");
    // Waiting for the stock to change means the answer 2162 has arrived before the rose is
    // clicked, which keeps the sends in the script's order.
    ASSERT_TRUE(Frames([&] { return fx.players->GetOwnInfo()->m_values2[6] == 2; })) << peer.GetFailure();
    fx.Click("GiftRose2");
    ASSERT_TRUE(Frames([&] { return fx.players->GetOwnInfo()->m_gCoins == 30000; })) << peer.GetFailure();
    // The countdown closes the rose window once (57017); then OK leaves for the room.
    ASSERT_TRUE(Frames([&] { return dlg->GetCountdown() < 0 && peer.IsDone(); })) << peer.GetFailure();
    EXPECT_TRUE(peer.WaitDone(5000));
    // Reaching the end and passing are checked separately, so a failed step is reported with the
    // peer's own reason.
    EXPECT_TRUE(peer.Passed()) << peer.GetFailure();
    EXPECT_EQ(dlg->GetRevealedRows(), 2);
    fx.Click("ok");
    EXPECT_TRUE(dlg->IsLeaving());
    EXPECT_EQ(dlg->GetNextState(), 6);
}

} // namespace statispeer
