// The room after a song over the whole client: the demo server's own rules (its rule file, not a
// copy) over TLS, the demo's room 1 with the player at seat 0 (its host) and 阿杰 at seat 1, the
// host's 开始 (4010, granted by 4011), the song state with both dancers' name labels over their
// heads, the results' OK back to the room (3013, which the server answers with the room, 3014),
// and then the chat line "couple" that empties 阿杰's seat (3007) and gives it to 小舞 (3014).
// The seat overlays are the UI manager's and outlive every screen: back in the room they hold
// the room's own plates and bubbles only, and once 阿杰 has left no name of his shows over the
// stage. (The song's name labels stood there, where the song last put them, and piled up song
// by song.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "net/NetHandler.h"
#include "state/gameplay/StateGameplay.h"
#include "state/room/RoomPeerHarness.h"
#include "state/room/StateRoom.h"
#include "support/DemoRulesPeer.h"
#include "support/RootTestUi.h"
#include "support/net/TestPeer.h"
#include "system/InstanceMgr.h"
#include "ui/QelUIMgr.h"

namespace roomaftersongroottest {

// What the seat overlays hold: the count of controls hung on them, and the texts of the labels a
// player sees there (each label and every control above it up to its overlay shown).
struct SOverlays {
    int controls = 0;
    std::vector<std::string> texts;
};

void CollectShown(const Ctl2D::CCtlBase* first, std::vector<std::string>& texts)
{
    for (const Ctl2D::CCtlBase* c = first; c; c = c->m_nextSibling) {
        if (!c->IsVisible())
            continue;
        if (const auto* label = dynamic_cast<const Ctl2D::CCtlLabel*>(c); label && !label->GetText().empty())
            texts.push_back(label->GetText());
        CollectShown(c->m_firstChild, texts);
    }
}

SOverlays Overlays()
{
    SOverlays o;
    CQelUIMgr* ui = CQelUIMgr::Get();
    for (int seat = 0; ui && seat < 16; ++seat) {
        const Ctl2D::CCtlBase* overlay = ui->GetSubLayer(seat);
        for (const Ctl2D::CCtlBase* c = overlay ? overlay->m_firstChild : nullptr; c; c = c->m_nextSibling)
            ++o.controls;
        CollectShown(overlay ? overlay->m_firstChild : nullptr, o.texts);
    }
    return o;
}

int Count(const std::vector<std::string>& texts, const std::string& text)
{
    int n = 0;
    for (const std::string& t : texts)
        n += t == text ? 1 : 0;
    return n;
}

struct SSeen {
    int roomVisits = 0;
    bool started = false;
    bool songTags = false; // the song's name labels of both dancers shown
    bool lifeTaken = false;
    bool okPressed = false;
    bool chatSent = false;
    bool coupleRoom = false;
    SOverlays firstRoom, afterSong, afterLeave;
};
SSeen g_seen;

INetHandler* Net()
{
    return CInstanceMgr::Get() ? CInstanceMgr::Get()->GetNetHandler() : nullptr;
}

class CWatchedRoom : public CStateRoom {
public:
    void Initialize() override
    {
        CStateRoom::Initialize();
        m_visit = ++g_seen.roomVisits;
    }
    void MainStep() override
    {
        if (!roompeer::Guard())
            return;
        CStateRoom::Update();
        INetHandler* net = Net();
        const CRoomSession* room = CRoomSession::Get();
        if (!net || !net->IsConnected() || !room || ++m_frames < 20)
            return;
        if (m_visit == 1 && !g_seen.started) {
            // The host starts once 阿杰 got ready (the demo's 4009 after the room's last request).
            const CPlayerInfo* ajie = room->seatPlayers[1];
            if (!ajie || !ajie->m_roomReady || !testsupport::UiUsable("start"))
                return;
            g_seen.firstRoom = Overlays();
            g_seen.started = testsupport::UiClick("start");
            return;
        }
        if (m_visit != 2)
            return;
        if (!g_seen.chatSent) {
            // The room's chat line "couple" (3011), which the demo's server answers.
            g_seen.afterSong = Overlays();
            CMsg chat(3011);
            chat.WriteString("couple");
            net->Send(chat, 1, 0);
            g_seen.chatSent = true;
            return;
        }
        if (g_seen.coupleRoom && m_frames >= m_coupleFrame + 10) {
            g_seen.afterLeave = Overlays();
            roompeer::Run().done = true;
            roompeer::CloseWindow();
        }
    }
    void OnNetMsg(CMsg* msg) override
    {
        CStateRoom::OnNetMsg(msg);
        const CRoomSession* room = CRoomSession::Get();
        if (msg && room && msg->GetID() == 3014 && g_seen.chatSent && room->gameMode == 2 && !g_seen.coupleRoom) {
            g_seen.coupleRoom = true;
            m_coupleFrame = m_frames;
        }
    }

private:
    int m_visit = 0;
    int m_frames = 0;
    int m_coupleFrame = 0;
};

// The song: once both dancers' name labels stand over them, both lives run out (as for players
// who press nothing, only sooner), which ends the song; the results' OK leads back to the room.
class CWatchedSong : public CStateGameplay {
public:
    void MainStep() override
    {
        if (roompeer::Guard()) {
            CStateGameplay::MainStep();
            Watch();
        }
    }

private:
    void Watch()
    {
        if (GetPlayPhase() >= PLAY_HUD && !g_seen.songTags) {
            const Ctl2D::CCtlLabel* first = NameLabel(0);
            const Ctl2D::CCtlLabel* second = NameLabel(1);
            g_seen.songTags = first && second && first->GetText() == "新舞者" && second->GetText() == "阿杰" &&
                              PlayerTag(0) && PlayerTag(0)->IsVisible() && PlayerTag(1) && PlayerTag(1)->IsVisible();
        }
        if (g_seen.songTags && !g_seen.lifeTaken) {
            for (int slot = 0; slot < GetPlayerCount(); ++slot)
                if (CDancer* dancer = GetDancer(slot))
                    dancer->m_nLife = CDancer::kLifeFloor;
            g_seen.lifeTaken = true;
        }
        if (GetStatisticDlg() && !g_seen.okPressed && testsupport::UiUsable("ok"))
            g_seen.okPressed = testsupport::UiClick("ok");
    }
};

class RoomAfterSongRoot : public roompeer::CRoomPeerTest<CWatchedRoom> {
protected:
    void SetUp() override
    {
        CRoomPeerTest::SetUp();
        g_seen = SSeen();
        ASSERT_TRUE(roompeer::PlayDemoSongsWith<CWatchedSong>(m_cwd.Path()));
    }
};

TEST_F(RoomAfterSongRoot, TheSongsNamesGoWithItAndTheSeatsFormerPlayerLeavesNoName)
{
    CTestPeer peer;
    testsupport::CPeerLog log;
    ASSERT_TRUE(testsupport::LoadDemoRules(peer, log));
    peer.TrustInSettings();
    peer.SetDefaultTimeout(60000);
    // The demo's room 1: the player at seat 0 and its host, 阿杰 at seat 1.
    peer.Accept().Send(roompeer::DemoRoomOne({roompeer::SeatSpec(1, "阿杰", 1)}));
    roompeer::RunClient(peer, m_hooks);

    ASSERT_TRUE(g_seen.started);
    ASSERT_TRUE(g_seen.songTags) << "the song showed no name labels over its dancers";
    ASSERT_TRUE(g_seen.okPressed);
    ASSERT_EQ(g_seen.roomVisits, 2);
    ASSERT_TRUE(g_seen.coupleRoom);
    // Before the song: the sixteen plates and the twelve bubbles of the playing seats (with the
    // bubbles' own parts), the player's name over his dancer. (阿杰's plate may show the demo's
    // seat item in its place.)
    EXPECT_GE(g_seen.firstRoom.controls, 16 + 12);
    EXPECT_EQ(Count(g_seen.firstRoom.texts, "新舞者"), 1);
    // Back from the song: the same, nothing of the song's.
    EXPECT_EQ(g_seen.afterSong.controls, g_seen.firstRoom.controls) << "the song's overlays stay on the seat overlays";
    EXPECT_EQ(Count(g_seen.afterSong.texts, "新舞者"), 1);
    EXPECT_LE(Count(g_seen.afterSong.texts, "阿杰"), 1);
    // 阿杰 left his seat and 小舞 took it: no name of his anywhere over the stage.
    EXPECT_EQ(g_seen.afterLeave.controls, g_seen.firstRoom.controls);
    EXPECT_EQ(Count(g_seen.afterLeave.texts, "阿杰"), 0);
    EXPECT_EQ(Count(g_seen.afterLeave.texts, "新舞者"), 1);
}

} // namespace roomaftersongroottest
