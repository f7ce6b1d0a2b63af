// The room's event dialogs driven as a person does: the cheer target kept current while players
// enter and leave, its request on OK; the prize wheel on the fake clock; the boss notice's OK.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/effects/EftCircumgyrate.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/player/PlayerInfo.h"
#include "dialog/events/CheerbandDlg.h"
#include "dialog/events/EventDialogLinks.h"
#include "dialog/events/InviteDlg.h"
#include "dialog/events/TheBossDlg.h"
#include "dialog/events/TurnPlateDlg.h"
#include "EventDlgFixture.h"
#include "state/gameplay/GameplayLinks.h"
#include "state/room/RoomDialogs.h"
#include "ui/QelUIMgr.h"

namespace event_dialogs_test {

using LobbyDlgTest::I32;
using LobbyDlgTest::Str;
using LobbyDlgTest::U8;
using Bytes = std::vector<uint8_t>;

class EventDialogs : public EventDlgTest::EventDlg {
protected:
    void SetUp() override
    {
        EventDlg::SetUp();
        SetCurrentPackage("Datas\\UI.bin");
        ASSERT_TRUE(m_pics.LoadPics("CheerbandDlg\\", 0));
        ASSERT_TRUE(m_pics.LoadPics("TheBossDlg\\", 0));
        ResetCurrentPackage();
        m_players.GetOwnInfo()->m_room.roomItemId = 101300;
    }
    // A player sits at the seat (null empties it).
    void Seat(int seat, const char* name)
    {
        if (!name) {
            m_room.seatPlayers[seat] = nullptr;
            return;
        }
        std::snprintf(m_seated[seat].m_name, sizeof m_seated[seat].m_name, "%s", name);
        m_room.seatPlayers[seat] = &m_seated[seat];
    }
    // The room has already seated or removed the player when it passes the message on.
    void Enter(int seat, const char* name)
    {
        Seat(seat, name);
        Answer(CCheerbandDlg::kMsgPlayerEntered, {0, uint8_t(seat)});
    }
    void Leave(int seat)
    {
        Seat(seat, nullptr);
        Answer(CCheerbandDlg::kMsgPlayerLeft, {uint8_t(seat)});
    }
    Ctl2D::CCtlReportList* List() { return dynamic_cast<Ctl2D::CCtlReportList*>(Ctl("CheckList")); }
    std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        for (int r = 0; List() && r < List()->GetRowCount(); ++r) {
            std::string text;
            List()->GetItemText(r, 0, text);
            rows.push_back(text);
        }
        return rows;
    }
    void PressRow(int row) { EventDlg::PressRow("CheckList", row, testsupport::kCheerbandRowH); }
    Bytes UseRequest(const std::string& name, int32_t item)
    {
        Bytes body;
        Str(body, name);
        I32(body, item);
        return body;
    }
    CPlayerInfo m_seated[6];
};

TEST_F(EventDialogs, TheCheerListFollowsThePlayersLeavingAboveAtAndBelowTheSelection)
{
    struct SCase {
        int leavingSeat;
        std::vector<std::string> rows;
        int selected; // the row selected after the leave
    };
    // Seats 0, 2, 3, 5 sit; the person picks the third row (seat 3).
    const SCase cases[] = {
        {0, {"小舞", "阿杰", "舞林"}, 1}, // above: the selection moves up with its row
        {3, {"ab", "小舞", "舞林"}, 0},   // the selected row: back to the first
        {5, {"ab", "小舞", "阿杰"}, 2},   // below: nothing moves
        {4, {"ab", "小舞", "阿杰", "舞林"}, 2}, // a seat not listed changes nothing
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.leavingSeat);
        Seat(0, "ab");
        Seat(2, "小舞");
        Seat(3, "阿杰");
        Seat(5, "舞林");
        auto* dlg = Open<CCheerbandDlg>();
        ASSERT_EQ(Rows(), (std::vector<std::string>{"ab", "小舞", "阿杰", "舞林"}));
        EXPECT_EQ(List()->GetCurSel(), 0);
        PressRow(2);
        EXPECT_EQ(dlg->GetSelected(), 2);
        Leave(c.leavingSeat);
        EXPECT_EQ(Rows(), c.rows);
        EXPECT_EQ(dlg->GetSelected(), c.selected);
        EXPECT_EQ(List()->GetCurSel(), c.selected);
        Close();
        for (int seat = 0; seat < 6; ++seat)
            Seat(seat, nullptr);
    }
}

TEST_F(EventDialogs, OKUsesTheHeldItemOnTheChosenPlayer)
{
    Seat(1, "ab");
    Seat(4, "阿杰");
    auto* dlg = Open<CCheerbandDlg>();
    PressRow(1);
    Press("OK");
    ASSERT_EQ(Sent(CCheerbandDlg::kMsgUseRoomItem).size(), 1u);
    // The name "阿杰" in GBK as the wire carries it (u16 length, four bytes), then the held item
    // 101300.
    const Bytes expected = {0x04, 0x00, 0xB0, 0xA2, 0xBD, 0xDC, 0xB4, 0x8B, 0x01, 0x00};
    EXPECT_EQ(Sent(CCheerbandDlg::kMsgUseRoomItem)[0], expected);
    Frames(600);
    EXPECT_TRUE(dlg->IsClosed());
}

TEST_F(EventDialogs, ASeatEmptiedBeforeOKSendsNothingAndStillCloses)
{
    Seat(0, "ab");
    Seat(2, "阿杰");
    auto* dlg = Open<CCheerbandDlg>();
    PressRow(1);
    Seat(2, nullptr); // the room emptied the seat; its message has not reached the list yet
    Press("OK");
    EXPECT_TRUE(Sent(CCheerbandDlg::kMsgUseRoomItem).empty());
    Frames(600);
    EXPECT_TRUE(dlg->IsClosed());
}

TEST_F(EventDialogs, TheOwnPlayerAloneIsTheOnlyTarget)
{
    Seat(3, "ab");
    auto* dlg = Open<CCheerbandDlg>();
    EXPECT_EQ(Rows(), std::vector<std::string>{"ab"});
    Press("OK");
    ASSERT_EQ(Sent(CCheerbandDlg::kMsgUseRoomItem).size(), 1u);
    EXPECT_EQ(Sent(CCheerbandDlg::kMsgUseRoomItem)[0], UseRequest("ab", 101300));
    Frames(600);
    EXPECT_TRUE(dlg->IsClosed());
}

TEST_F(EventDialogs, EnteringPlayersAreListedUpToSixAndBadSeatsAreIgnored)
{
    Seat(0, "ab");
    auto* dlg = Open<CCheerbandDlg>();
    Enter(4, "阿杰");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"ab", "阿杰"}));
    EXPECT_EQ(dlg->SeatOfRow(1), 4);
    // A seat outside the room, a message cut short and a leave outside the room change nothing.
    Answer(CCheerbandDlg::kMsgPlayerEntered, {0, 6});
    Answer(CCheerbandDlg::kMsgPlayerEntered, {0});
    Answer(CCheerbandDlg::kMsgPlayerLeft, {200});
    Answer(CCheerbandDlg::kMsgPlayerLeft, {});
    EXPECT_EQ(dlg->GetRowCount(), 2);
    for (int seat : {1, 2, 3, 5})
        Enter(seat, "小舞");
    EXPECT_EQ(dlg->GetRowCount(), 6);
    // A seventh entry (a seat the list holds already) is not added.
    Answer(CCheerbandDlg::kMsgPlayerEntered, {0, 1});
    EXPECT_EQ(dlg->GetRowCount(), 6);
    EXPECT_EQ(List()->GetRowCount(), 6);
}

class PlateProbe : public CTurnPlateDlg {
public:
    std::vector<int> sounds;
    using CTurnPlateDlg::Update;

protected:
    void PlaySound(int id) override { sounds.push_back(id); }
};

TEST_F(EventDialogs, ThePlateRestsOnThePrizeSectorWithItsSound)
{
    struct SCase {
        int32_t index;
        float angle;
        int sound;
    };
    const SCase cases[] = {{7, 1.0471976f, CTurnPlateDlg::kSoundWin},
                           {1, 1.0471976f, CTurnPlateDlg::kSoundWin},
                           {-1, -1.0471976f, CTurnPlateDlg::kSoundNoPrize}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.index);
        auto* plate = new PlateProbe;
        plate->SetResult(c.index);
        m_roomDlg.reset(plate);
        plate->Run();
        auto* cirwin = dynamic_cast<Ctl2D::CEftCircumgyrate*>(m_ui->FindEffect("Cirwin"));
        ASSERT_NE(cirwin, nullptr);
        Frames(1000 + 3000 + 3500 + 2000);
        EXPECT_NEAR(cirwin->m_stopAngle, c.angle, 1e-6);
        EXPECT_EQ(plate->sounds, (std::vector<int>{CTurnPlateDlg::kSoundSpin, c.sound}));
        EXPECT_TRUE(plate->IsClosed());
        Close();
    }
}

TEST_F(EventDialogs, ThePlatePhasesEndAtTheirTimesAndACloseChangesNothing)
{
    auto* plate = new PlateProbe;
    plate->SetResult(2);
    m_roomDlg.reset(plate);
    plate->Run();
    // Each phase ends on the first frame at its time (10 ms frames).
    Frames(990);
    EXPECT_FALSE(plate->IsSpinning());
    Frames(10);
    EXPECT_TRUE(plate->IsSpinning());
    EXPECT_EQ(plate->sounds, std::vector<int>{CTurnPlateDlg::kSoundSpin});
    plate->Close(); // during the spin
    Frames(2990);
    EXPECT_FALSE(plate->IsStopping());
    Frames(10);
    EXPECT_TRUE(plate->IsStopping());
    Frames(3490);
    EXPECT_TRUE(plate->IsSpinning());
    Frames(10);
    EXPECT_FALSE(plate->IsSpinning());
    EXPECT_EQ(plate->sounds.size(), 2u);
    Frames(1990);
    EXPECT_FALSE(plate->IsClosed());
    Frames(10);
    EXPECT_TRUE(plate->IsClosed());
}

TEST_F(EventDialogs, TheBossNoticeClosesOnOKAndIgnoresMessages)
{
    auto* dlg = Open<CTheBossDlg>();
    Answer(3004, {0, 1});
    EXPECT_FALSE(dlg->IsClosed());
    Press("TheBossDlg_Btn_OK");
    Frames(600);
    EXPECT_TRUE(dlg->IsClosed());
}

} // namespace event_dialogs_test

namespace event_dialogs_test {

// The makers the room and the song state call: each makes its dialog, the plate with its prize.
TEST_F(EventDialogs, TheLinksMakeTheDialogsAndTheirRemovalClearsThem)
{
    LinkEventDialogs(true);
    auto& room = RoomLinks().dialogs.plain;
    ASSERT_TRUE(room[RDLG_CHEER] && room[RDLG_INVITE] && room[RDLG_BOSS] && GameplayLinks().turnPlate);
    std::unique_ptr<IUIDialog> cheer(room[RDLG_CHEER]());
    std::unique_ptr<IUIDialog> invite(room[RDLG_INVITE]());
    std::unique_ptr<IUIDialog> boss(room[RDLG_BOSS]());
    EXPECT_NE(dynamic_cast<CCheerbandDlg*>(cheer.get()), nullptr);
    EXPECT_NE(dynamic_cast<CInviteDlg*>(invite.get()), nullptr);
    EXPECT_NE(dynamic_cast<CTheBossDlg*>(boss.get()), nullptr);
    std::unique_ptr<IStateDialog> plate = GameplayLinks().turnPlate(-1);
    ASSERT_NE(dynamic_cast<CTurnPlateDlg*>(plate.get()), nullptr);
    LinkEventDialogs(false);
    EXPECT_FALSE(room[RDLG_CHEER] || room[RDLG_INVITE] || room[RDLG_BOSS] || GameplayLinks().turnPlate);
}

} // namespace event_dialogs_test
