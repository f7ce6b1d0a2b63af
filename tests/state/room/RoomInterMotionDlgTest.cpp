// The room's interaction-motion dialog on the starter layout: the partners it offers (the other
// free dancers), an onlooker's empty entry, a typed name, the grey rows of motions the worn
// cards do not unlock, the descriptions by sex, and the invitation 2128 against bytes written
// here after the checks in their order.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/lists/CtlReportList.h"
#include "avatar/RoomAvatar.h"
#include "dialog/popups/PopupSupport.h"
#include "dialog/room/InterMotionDlg.h"
#include "state/room/InterMotionTable.h"
#include "state/room/RoomRealFixture.h"

namespace roomintermotiondlgtest {

using roomtest::Bytes;
using roomtest::PutI32;

// Each test sets up players, cards and busy seats first and then calls Open(), which enters the
// room, presses the room's button and builds the dialog. From there the tests call the dialog's
// own handlers and Invite() and compare the returned text, the session's pending fields and the
// messages sent since the dialog was built.
class RoomInterMotionDlg : public roomtest::RoomReal {
protected:
    void SetUp() override
    {
        RoomReal::SetUp();
        // The player has the same sex as bob and the other sex than ann and cat, which the
        // opposite-sex check of the invitation relies on.
        own->m_gender = 1;
        ann = Player(1, "ann", 0, 0);
        bob = Player(2, "bob", 0, 1);
        cat = Player(4, "cat", 0, 0);
    }
    // Enters, opens the dialog from the room's button and builds it.
    CInterMotionDlg* Open()
    {
        EnterRoom();
        // Dancers can be marked busy only once the room is entered, and must be before the button
        // is pressed. So a test fills busySeats before it calls Open().
        for (int seat : busySeats)
            if (CRoomAvatar* a = real->GetSeatActor(seat))
                a->m_bModelHold = 1;
        real->OnInterMotionButton(0, nullptr, 0);
        auto* dlg = dynamic_cast<CInterMotionDlg*>(real->GetDialog(RDLG_INTER_MOTION));
        if (dlg)
            dlg->Run();
        // Marks how many messages had gone out by now, so that entering the room does not count as
        // traffic of the dialog.
        afterEntry = net->m_sent.size();
        return dlg;
    }
    // Reads as many entries as there are candidates, so an onlooker's empty entry is not among
    // them.
    std::vector<std::string> Partners(CInterMotionDlg& dlg) const
    {
        std::vector<std::string> out;
        auto* group = dynamic_cast<Ctl2D::CCtlComboButton*>(dlg.Ctl("playerlist"));
        for (int i = 0; group && i < dlg.GetCandidateCount(); ++i)
            out.push_back(popups::TextOf(group->GetChild(i)));
        return out;
    }
    bool InviteOn(CInterMotionDlg& dlg) const { return !dlg.Ctl("bt_yaoqing")->IsDisabled(); }
    CPlayerInfo *ann = nullptr, *bob = nullptr, *cat = nullptr;
    std::vector<int> busySeats;
};

TEST_F(RoomInterMotionDlg, OffersTheOtherFreeDancersInSeatOrder)
{
    // Seat 2 is bob, so ann in seat 1 and cat in seat 4 remain.
    busySeats = {2};
    CInterMotionDlg* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(Partners(*dlg), (std::vector<std::string>{"ann", "cat"}));
    EXPECT_TRUE(InviteOn(*dlg));
    EXPECT_FALSE(dlg->Ctl("playerlist")->IsVisible());
    dlg->OnDropDownClick(0, nullptr, 0);
    EXPECT_TRUE(dlg->Ctl("playerlist")->IsVisible());
    // The index is a place in the offered list, not a seat: 1 is cat, who sits in seat 4.
    dlg->OnPlayerSelected(nullptr, 1);
    EXPECT_FALSE(dlg->Ctl("playerlist")->IsVisible());
    EXPECT_EQ(popups::TextOf(dlg->Ctl("PlayerName")), "cat");
}

TEST_F(RoomInterMotionDlg, AnOnlookerGetsOneEmptyEntryAndNoInvite)
{
    fx->room->localSeat = 7;
    // The player moves from dancing seat 0 to seat 7, before Open() enters the room with these
    // seats.
    fx->room->seatPlayers[0] = nullptr;
    Seat(7, own);
    CInterMotionDlg* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->GetCandidateCount(), 0);
    EXPECT_FALSE(InviteOn(*dlg));
}

TEST_F(RoomInterMotionDlg, RowsOfUnwornCardsAreGreyAndRefused)
{
    own->m_room.interactionCards[intermotion::kCardC] = 101182;
    CInterMotionDlg* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    // Card C alone unlocks rows 3 to 5; row 0 belongs to another card and is refused below.
    for (int row = 0; row < 20; ++row)
        EXPECT_EQ(dlg->IsAvailable(row), row >= 3 && row <= 5) << row;
    EXPECT_STREQ(dlg->Invite("ann", 0), "请先装备交互动作卡，或去商城购买");
    EXPECT_TRUE(Sent().empty());
}

TEST_F(RoomInterMotionDlg, InviteChecksInOrderThenSends2128)
{
    // A 5 is enough to unlock the rows; the message below still carries 101180 for card A, not
    // this value.
    own->m_room.interactionCards[intermotion::kCardA] = 5;
    own->m_room.interactionCards[intermotion::kCardB] = 5;
    CInterMotionDlg* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    struct SCase {
        std::string name;
        int row;
        const char* text;
    };
    ann->m_room.presetOutfit = 3;
    bob->m_itemFlags[9] = 1;
    // Several cases would fail more than one check, which fixes the order: bob carries item flag 9
    // throughout, yet a missing row and then the same sex are reported first. Row 6 has no such
    // sex rule, so only there does the flag show.
    const SCase cases[] = {
        {"", 0, "请先选择一位玩家与你一起播放动作吧"},
        {"ann", 0, "对不起，不能在变身的时候做其他动作！"},
        {"bob", -1, "请选择交互动作！"},
        {"bob", 0, "同性玩家不能播放该动作，请邀请异性玩家吧！"},
        {"bob", 6, "该玩家装备了筋斗云，不能邀请该玩家做交互动作！"},
        {"nobody", 6, "未找到该玩家"},
    };
    for (const SCase& c : cases)
        EXPECT_STREQ(dlg->Invite(c.name, c.row), c.text) << c.name << " " << c.row;
    EXPECT_TRUE(Sent().empty());
    bob->m_itemFlags[9] = 0;
    // A typed name need not be in the list; "扛起" is the second motion of card A.
    EXPECT_EQ(dlg->Invite("bob", 7), nullptr);
    // Seat 2, the name's length as two bytes with the low one first, and the name. Card A starts
    // at row 6, so row 7 goes out as its motion 2, counted from 1.
    Bytes body{2, 3, 0, 'b', 'o', 'b'};
    PutI32(body, 101180);
    body.push_back(2);
    EXPECT_EQ(Sent(), (std::vector<std::pair<uint16_t, Bytes>>{{2128, body}}));
    EXPECT_EQ(net->m_flags.back(), 1);
    // An accepted invitation stays pending in the session with the partner's seat.
    EXPECT_EQ(fx->room->pendingInviteFlag, 1);
    EXPECT_EQ(fx->room->pendingInviteSeat, 2);
}

TEST_F(RoomInterMotionDlg, TheInviteButtonClosesTheDialogWithItsText)
{
    CInterMotionDlg* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    // OnInvite takes the name from this control, so emptying it leads to the first refusal.
    popups::SetText(dlg->Ctl("PlayerName"), "");
    dlg->OnInvite(0, nullptr, 0);
    EXPECT_EQ(fx->NoticeText(), "请先选择一位玩家与你一起播放动作吧");
    // The dialog may be only marked closed or already be gone from the room; both count.
    EXPECT_TRUE(dlg->IsClosed() || real->GetDialog(RDLG_INTER_MOTION) == nullptr);
}

TEST_F(RoomInterMotionDlg, DescriptionsFollowTheRowAndSex)
{
    EXPECT_STREQ(CInterMotionDlg::Description(1, 1), "女方微微低着头，男方在对方头上轻轻的摸2下，女方头部微微摇动");
    EXPECT_STREQ(CInterMotionDlg::Description(1, 0), "男方微微低着头，女方在对方头上轻轻的摸2下，男方头部微微摇动");
    // This row's text names both sexes alike.
    EXPECT_STREQ(CInterMotionDlg::Description(12, 0), "男女玩家在等待房间内将展现一段令人赞叹的性感舞蹈");
    EXPECT_STREQ(CInterMotionDlg::Description(19, 1), "你最漂亮");
    // Rows run from 0 to 19; one past the end gives an empty text, not null.
    EXPECT_STREQ(CInterMotionDlg::Description(20, 1), "");
}

TEST_F(RoomInterMotionDlg, NothingOpensOverAnotherDialogOrABusyMotion)
{
    EnterRoom();
    // The busy motion has to be set between entering and the button press, so Open() cannot be
    // used here.
    real->SetBusyMotion(1, 0);
    real->OnInterMotionButton(0, nullptr, 0);
    EXPECT_EQ(real->GetDialog(RDLG_INTER_MOTION), nullptr);
    EXPECT_EQ(fx->NoticeText(), "对不起，有玩家正在做其他动作！");
}

} // namespace roomintermotiondlgtest
