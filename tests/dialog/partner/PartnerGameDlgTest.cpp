// The partner shell game on a fake clock: the level from the team points, the swaps, the pick,
// the reward, the give-up, the question to the captain only, the report of the room owner and
// the ways out.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/effects/EftAnimation.h"
#include "data/player/PartnerTeamMgr.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "dialog/partner/PartnerGameDlg.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "support/starter/GameplayPictures.h"
#include "support/starter/PartnerGameLayout.h"
#include "system/render/UIPicMgr.h"
#include "ui/QelUIMgr.h"

namespace partnergamedlgtest {

using Bytes = std::vector<uint8_t>;

// Plays the shell game by stepping a fake clock: Open builds the dialog, RunTo and Wait move time,
// UI and dialog together, and Deliver hands messages straight to the dialog. The phases go from
// waiting over swapping to choosing, and a pick or the end of the countdown leads to the result.
// Two roles are kept apart afterwards: the captain, known by name from the team record, gets the
// question whether to go on, and the room owner, known by seat, sends the report.
class PartnerGame : public ::testing::Test {
protected:
    void SetUp() override
    {
        net = new CFakeNetHandler;
        net->SetConnected(true);
        fx = std::make_unique<testsupport::CLoginFixture>(net);
        pics = std::make_unique<CUIPicMgr>();
        testsupport::WriteUIFiles(fx->cwd.Path(), testsupport::PartnerGameFiles());
        fx->clock->frameTime = 20; // the pictures animate on the frame time
        team.Init();
        team.GetTeam().teamId = 1;
        team.GetTeam().points = 601; // level 5
        std::strcpy(team.GetTeam().captain, "Cap");
        Own("Cap");
    }
    void Own(const char* name)
    {
        CPlayerInfo own;
        own.Reset();
        std::strcpy(own.m_name, name);
        fx->players->AddOrUpdatePlayer(own, true, true);
    }
    std::unique_ptr<CPartnerGameDlg> Open()
    {
        auto dlg = std::make_unique<CPartnerGameDlg>(9);
        dlg->Run();
        return dlg;
    }
    // Frames of `ms` until the phase is reached (or a long time has passed).
    void RunTo(CPartnerGameDlg& dlg, int phase, uint32_t ms = 20)
    {
        // The loop gives up after 20000 frames without reporting it, so the caller's next check
        // has to catch a phase that was not reached.
        for (int i = 0; i < 20000 && dlg.GetPhase() != phase; ++i) {
            fx->clock->now += ms;
            fx->ui->Update();
            dlg.Run();
        }
    }
    void Wait(CPartnerGameDlg& dlg, uint32_t ms)
    {
        // Time moves in frames of 20 ms, so the dialog runs through the moments in between; a wait
        // that is no multiple of 20 is rounded up.
        for (uint32_t t = 0; t < ms; t += 20) {
            fx->clock->now += 20;
            fx->ui->Update();
            dlg.Run();
        }
    }
    void Deliver(CPartnerGameDlg& dlg, uint16_t id, const Bytes& body)
    {
        CMsg msg(id, body.data(), body.size());
        dlg.OnNetMsg(&msg);
    }
    std::vector<uint16_t> Sent() const
    {
        std::vector<uint16_t> ids;
        for (const CMsg& m : net->m_sent)
            ids.push_back(m.GetID());
        return ids;
    }
    bool Visible(const char* name) const
    {
        Ctl2D::CCtlBase* c = fx->Ctl(name);
        return c && c->IsVisible();
    }
    void Click(int object) { fx->Click(("BnGame" + std::to_string(object)).c_str()); }

    CFakeNetHandler* net = nullptr;
    std::unique_ptr<testsupport::CLoginFixture> fx;
    std::unique_ptr<CUIPicMgr> pics;
    CPartnerTeamMgr team;
    void TearDown() override
    {
        // The dialogs are locals of the test bodies, so they are already destroyed when the UI
        // goes away here.
        fx.reset();
        pics.reset();
    }
};

TEST(PartnerGameLevels, FromTheTeamPoints)
{
    // At 600 points the second argument decides between level 4 and 5. At 601 both of its values
    // give 5, so the fixture's points lead to one level whatever that argument is.
    struct Case {
        uint16_t points;
        int r, level;
    } cases[] = {{0, 0, 1}, {150, 1, 2}, {151, 0, 2}, {450, 1, 4}, {600, 0, 4}, {600, 1, 5}, {601, 0, 5}, {601, 1, 5}};
    for (const Case& c : cases)
        EXPECT_EQ(CPartnerGameDlg::LevelOfPoints(c.points, c.r), c.level) << c.points << " " << c.r;
    EXPECT_EQ(CPartnerGameDlg::SwapsOfLevel(5), 30);
    EXPECT_EQ(CPartnerGameDlg::SwapsOfLevel(1), 10);
}

TEST_F(PartnerGame, ThirtySwapsThenTheObjectsStandWhereTheirPlacesSay)
{
    auto dlg = Open();
    ASSERT_EQ(dlg->GetLevel(), 5);
    EXPECT_TRUE(Visible("LabelGame1")) << "the prize shows under the middle object";
    Wait(*dlg, 2900);
    EXPECT_EQ(dlg->GetPhase(), CPartnerGameDlg::PHASE_WAIT);
    RunTo(*dlg, CPartnerGameDlg::PHASE_SWAP);
    EXPECT_FALSE(Visible("LabelGame1"));
    RunTo(*dlg, CPartnerGameDlg::PHASE_CHOOSE);
    EXPECT_EQ(dlg->GetSwapCount(), 30);
    for (int object = 0; object < 3; ++object) {
        Ctl2D::CCtlBase* c = fx->Ctl(("BnGame" + std::to_string(object)).c_str());
        ASSERT_NE(c, nullptr);
        // An object keeps its number through the swaps while its place changes. The control's
        // corner lies 100 pixels left of and above the point listed for the place.
        const int place = dlg->GetPosition(object);
        EXPECT_FLOAT_EQ(c->m_x, float(testsupport::kPartnerGameObjectX[place] - 100)) << object;
        EXPECT_FLOAT_EQ(c->m_y, float(testsupport::kPartnerGameObjectY - 100)) << object;
    }
    EXPECT_TRUE(Visible("Labelmouse"));
}

TEST_F(PartnerGame, AWrongObjectLosesAtOnce)
{
    auto dlg = Open();
    RunTo(*dlg, CPartnerGameDlg::PHASE_CHOOSE);
    // Object 1 is the one that wins, wherever the swaps have put it. A wrong pick is settled
    // without a request to the server.
    Click(0);
    Wait(*dlg, 500);
    EXPECT_EQ(dlg->GetPicked(), 0);
    EXPECT_TRUE(Visible("Labelsorry"));
    EXPECT_TRUE(net->m_sent.empty());
}

TEST_F(PartnerGame, NoClickGivesUpAfterTheCountdown)
{
    auto dlg = Open();
    RunTo(*dlg, CPartnerGameDlg::PHASE_CHOOSE);
    // The two waits bracket the countdown: it is still running after 5900 ms and over by 6100.
    Wait(*dlg, 5900);
    EXPECT_EQ(dlg->GetPhase(), CPartnerGameDlg::PHASE_CHOOSE);
    Wait(*dlg, 200);
    dlg->Run();
    EXPECT_TRUE(Visible("Labelgiveup"));
    EXPECT_FALSE(Visible("Labelsorry"));
}

TEST_F(PartnerGame, TheRightPickIsConfirmedWithItsReward)
{
    // Equal seats make the own player the room owner, and as `Cap` he is the captain too, so both
    // the report and the question are expected.
    fx->room->localSeat = 2;
    fx->room->hostSeat = 2;
    auto dlg = Open();
    RunTo(*dlg, CPartnerGameDlg::PHASE_CHOOSE);
    Click(1);
    ASSERT_EQ(Sent(), (std::vector<uint16_t>{4115}));
    // The single body byte is the 9 that Open passed to the dialog's constructor.
    EXPECT_EQ(Bytes(net->m_sent[0].GetBody(), net->m_sent[0].GetBody() + net->m_sent[0].GetBodySize()), Bytes{9});
    // Two 32-bit values, low byte first: 1, and then the 5 that the notice names as the reward.
    Deliver(*dlg, 4116, {1, 0, 0, 0, 5, 0, 0, 0});
    Wait(*dlg, 500);
    EXPECT_TRUE(dlg->IsWon());
    EXPECT_EQ(fx->NoticeText(), "恭喜您获得5个钻石");
    // After six seconds: the owner's report, then the captain's question.
    Wait(*dlg, 6100);
    EXPECT_EQ(Sent(), (std::vector<uint16_t>{4115, 4119}));
    EXPECT_EQ(dlg->GetPhase(), CPartnerGameDlg::PHASE_ANSWER);
    EXPECT_EQ(fx->NoticeText(), "要继续挑战吗？");
    // No answer within ten seconds: "stop".
    Wait(*dlg, 10100);
    ASSERT_EQ(Sent(), (std::vector<uint16_t>{4115, 4119, 4117}));
    EXPECT_EQ(Bytes(net->m_sent[2].GetBody(), net->m_sent[2].GetBody() + 4), (Bytes{0, 0, 0, 0}));
    EXPECT_EQ(dlg->GetPhase(), CPartnerGameDlg::PHASE_DONE);
}

TEST_F(PartnerGame, TheMemberIsNeverAskedAndOnlyTheOwnerReports)
{
    // Replaces the own player set up as `Cap`; the team record keeps `Cap` as captain, so the
    // dialog now runs for the other member.
    Own("Mem");
    fx->room->localSeat = 1;
    fx->room->hostSeat = 2;
    auto dlg = Open();
    RunTo(*dlg, CPartnerGameDlg::PHASE_CHOOSE);
    Click(2);
    // Twenty seconds go well past the six after which a captain gets the question, yet the phase
    // is still the result and nothing was sent.
    Wait(*dlg, 20000);
    EXPECT_EQ(dlg->GetPhase(), CPartnerGameDlg::PHASE_RESULT);
    EXPECT_TRUE(net->m_sent.empty());
    Deliver(*dlg, 4118, {});
    EXPECT_EQ(dlg->GetExitState(), 4);
}

TEST_F(PartnerGame, TheWaysOut)
{
    {
        auto dlg = Open();
        // 6 is the exit state before any message has set another; 1010 changes it to 2, and the
        // dialog is closed within 100 ms.
        EXPECT_EQ(dlg->GetExitState(), 6);
        Deliver(*dlg, 1010, {});
        EXPECT_EQ(dlg->GetExitState(), 2);
        Wait(*dlg, 100);
        EXPECT_TRUE(dlg->IsClosed());
    }
    auto dlg = Open();
    // Two bytes fall short of the eight in a full answer, so the leading 1 must not count as a
    // win.
    Deliver(*dlg, 4116, {1, 0}); // cut short: nothing
    EXPECT_FALSE(dlg->IsWon());
    EXPECT_EQ(dlg->GetPhase(), CPartnerGameDlg::PHASE_WAIT);
}

} // namespace partnergamedlgtest
