// Seats, teams and players entering and leaving on the starter room screen: the team buttons and
// 4005, the seat status 3009, the refused move 3023, a move to an onlooker seat (3022), the seat
// buttons' rule, 3004 with its announcements, 3007, 3014 and the small player updates. The room
// session's seats are set by hand as the session would have left them.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/lists/CtlTextList.h"
#include "avatar/AvatarModel.h"
#include "avatar/RoomAvatar.h"
#include "dialog/chat/ChatSysMgr.h"
#include "net/Msg.h"
#include "sound/SoundMgr.h"
#include "state/lobby/LobbyUi.h"
#include "state/room/RoomSeatsFixture.h"
#include "support/RoomMsgWriter.h"
#include "system/scene/Camera.h"

namespace roomseatsteamstest {

using namespace roomtest;


class RoomTeams : public RoomSeats {
protected:
    void SetUp() override
    {
        RoomSeats::SetUp();
        for (int e : {240, 251})
            WriteWave(CSoundMgr::GetEffectPath(e), e + 1);
        fx->room->roomNumber = 1;
        own->m_seat = 1;
    }
    Ctl2D::CCtlBase* Ctl(const char* name) const { return fx->ui->FindCtl(name); }
    bool Visible(const char* name) const { return Ctl(name) && Ctl(name)->IsVisible(); }
    bool Enabled(const char* name) const { return Ctl(name) && !Ctl(name)->IsDisabled(); }
    bool Checked(const char* name) const { return lobbyui::IsChecked(Ctl(name)); }
    // Every row of the room's chat list, joined.
    std::string ChatText() const
    {
        auto* list = dynamic_cast<Ctl2D::CCtlTextList*>(Ctl("AllChatList"));
        std::string all, row;
        for (int32_t r = 0; list && r < list->GetRowCount(); ++r)
            if (list->GetItemText(r, 0, row))
                all += row + "\n";
        return all;
    }
    CMsg Bytes(uint16_t id, const std::vector<uint8_t>& bytes) { return MakeBytes(id, bytes); }
    CChatSysMgr chat;
};

// A click on teamB checks it at once, unchecks the others and asks for team 2 (send flag 1); the
// answer for the local seat checks the team the server chose.
TEST_F(RoomTeams, TeamClickAndTheServersTeam)
{
    Enter();
    const size_t before = net->m_sent.size();
    room->OnTeamButton(0, Ctl("teamB"), 0);
    EXPECT_TRUE(Checked("teamB"));
    for (const char* n : {"teamA", "teamC", "teamFreedom"})
        EXPECT_FALSE(Checked(n)) << n;
    ASSERT_EQ(net->m_sent.size(), before + 1);
    CMsg& sent = net->m_sent.back();
    EXPECT_EQ(sent.GetID(), 4004);
    EXPECT_EQ(net->m_flags.back(), 1);
    sent.Clear();
    int32_t team = -1;
    sent.Read(team);
    EXPECT_EQ(team, 2);
    own->m_roomTeam = 3;
    Deliver(Bytes(4005, {0, 3}));
    EXPECT_TRUE(Checked("teamC"));
    EXPECT_FALSE(Checked("teamB"));
    // A button that is no team button is refused.
    EXPECT_ANY_THROW(room->OnTeamButton(0, Ctl("start"), 0));
}

// 4005 for an onlooker changes no label; a team past the four on the local seat checks nothing
// (logged) instead of ending the program; another seat's bad team keeps team 0's colour.
TEST_F(RoomTeams, TeamAnswersForOnlookersAndBadTeams)
{
    Other(7, "bea");
    Other(2, "cid");
    Enter();
    const uint32_t onlookerColour = room->GetPlate(7).name->GetTextColor();
    Deliver(Bytes(4005, {7, 2}));
    EXPECT_EQ(room->GetPlate(7).name->GetTextColor(), onlookerColour);
    Deliver(Bytes(4005, {2, 1}));
    EXPECT_EQ(room->GetPlate(2).name->GetTextColor(), 0xFFFFA500u);
    Deliver(Bytes(4005, {2, 200}));
    EXPECT_EQ(room->GetPlate(2).name->GetTextColor(), 0xFFFFFECFu);
    room->SetTeam(0);
    Deliver(Bytes(4005, {0, 200}));
    for (const char* n : {"teamA", "teamB", "teamC", "teamFreedom"})
        EXPECT_FALSE(Checked(n)) << n;
    Deliver(Bytes(4005, {16, 1})); // past the seats: nothing
}

// 3009: 255 shows the anti-kick notice and leaves the seats; a closed playing seat shows its
// closed picture; a removed player loses his dancer and plate; a seat above 15 acts on nothing.
TEST_F(RoomTeams, SeatStatus)
{
    Other(2, "cid");
    Other(3, "dan");
    Enter();
    Deliver(Bytes(3009, {2, 255}));
    EXPECT_EQ(fx->NoticeText(), "该玩家装备防踢卡，无法踢出舞台");
    EXPECT_NE(room->GetSeatActor(2), nullptr);
    fx->room->seatStates[4] = 2;
    Deliver(Bytes(3009, {4, 2}));
    EXPECT_TRUE(Visible("close4"));
    fx->room->seatStates[3] = 3;
    fx->room->seatPlayers[3] = nullptr;
    Deliver(Bytes(3009, {3, 3}));
    EXPECT_EQ(room->GetSeatActor(3), nullptr);
    EXPECT_FALSE(room->GetPlate(3).plate->IsVisible());
    EXPECT_NE(room->GetSeatActor(2), nullptr);
    Deliver(Bytes(3009, {200, 3})); // logged; the seats are refreshed as the session holds them
    EXPECT_NE(room->GetSeatActor(2), nullptr);
}

TEST_F(RoomTeams, RefusedMoves)
{
    Enter();
    struct Row {
        int32_t result;
        const char* text;
    } const rows[] = {{-1, "旁观位置已满，无法旁观"},
                      {-2, "玩家栏的位置已满，无法进入"},
                      {-3, "您的同屋伙伴不在房间中，您无法旁观"}};
    for (const Row& r : rows) {
        CMsg m(3023);
        m.Write(r.result);
        Deliver(m);
        EXPECT_EQ(fx->NoticeText(), r.text) << r.result;
        fx->ui->CloseNotice();
    }
    CMsg zero(3023);
    zero.Write(int32_t(0));
    Deliver(zero);
    EXPECT_EQ(fx->NoticeKind(), -1);
}

// The local player moves from seat 0 to onlooker seat 7: a new camera; play shown and enabled
// (fewer than six play), look hidden, ready hidden, cancel_ready shown but disabled, the team
// buttons disabled; the dancer stands at its onlooker place.
TEST_F(RoomTeams, LocalPlayerBecomesAnOnlooker)
{
    Other(1, "ann")->m_seat = 1;
    Enter();
    CCamera* before = cameras.GetCurrentCamera();
    fx->room->seatPlayers[7] = own;
    fx->room->seatStates[7] = 1;
    fx->room->seatPlayers[0] = nullptr;
    fx->room->seatStates[0] = 0;
    fx->room->localSeat = 7;
    fx->room->hostSeat = 1;
    Deliver(Bytes(3022, {0, 7, 1, 0}));
    EXPECT_NE(cameras.GetCurrentCamera(), before);
    EXPECT_TRUE(Visible("play"));
    EXPECT_TRUE(Enabled("play"));
    EXPECT_FALSE(Visible("look"));
    EXPECT_FALSE(Visible("ready"));
    EXPECT_TRUE(Visible("cancel_ready"));
    EXPECT_FALSE(Enabled("cancel_ready"));
    for (const char* n : {"teamA", "teamB", "teamC", "teamFreedom"})
        EXPECT_FALSE(Enabled(n)) << n;
    EXPECT_EQ(room->GetSeatActor(0), nullptr);
    ASSERT_NE(room->GetSeatActor(7), nullptr);
    EXPECT_EQ(room->GetSeatActor(7)->m_vPos.z, 12.0f) << "a man's place of seat 7";
    // The onlooker's camera looks at the new place from 280 behind.
    EXPECT_FLOAT_EQ(cameras.GetCurrentCamera()->GetEyePosition().z, 12.0f - 280.0f);
    Deliver(Bytes(3022, {0, 99, 1, 0})); // past the seats: nothing
}

// The seat buttons of a server-7 room hide ready, start, look and play; special mode 3 keeps
// them; a room with nobody present disables the whole screen until someone is.
TEST_F(RoomTeams, SeatButtonRules)
{
    Enter();
    room->RefreshSeatButtons();
    EXPECT_TRUE(Visible("start")) << "the host";
    fx->room->specialMode = 3;
    lobbyui::Show(Ctl("start"), true);
    room->RefreshSeatButtons();
    EXPECT_TRUE(Visible("start")) << "special mode 3 keeps the buttons";
    fx->room->specialMode = 0;
    own->m_seat = 2; // in another room: nobody present
    room->RefreshSeatButtons();
    EXPECT_TRUE(fx->ui->GetLayer(3)->IsDisabled());
    own->m_seat = 1;
    room->RefreshSeatButtons();
    EXPECT_TRUE(!fx->ui->GetLayer(3)->IsDisabled());
}

TEST_F(RoomTeams, Server7RoomHidesTheStartButtons)
{
    fx->room->lineKind = 7;
    Enter();
    room->RefreshSeatButtons();
    for (const char* n : {"ready", "start", "look", "play"})
        EXPECT_FALSE(Visible(n)) << n;
    for (const char* n : {"teamA", "songselect", "changeroomname"})
        EXPECT_FALSE(Enabled(n)) << n;
}

// 3004: the announcement bands by fame (with the flag set), the entry line always, 58003 last.
struct SFameCase {
    int32_t fame;
    bool flag;
    const char* announced; // "" none
};
class RoomEntryFame : public RoomTeams, public ::testing::WithParamInterface<SFameCase> {};

TEST_P(RoomEntryFame, AnnouncementAndEntryLine)
{
    const SFameCase& c = GetParam();
    Enter();
    fx->players->m_lobbyFlag2 = c.flag ? 1 : 0;
    CPlayerInfo* ann = Other(2, "ann");
    ann->m_famePoints = c.fame;
    const size_t before = net->m_sent.size();
    Deliver(Bytes(3004, {0, 2}));
    ASSERT_NE(room->GetSeatActor(2), nullptr);
    const std::string text = ChatText();
    if (*c.announced) {
        EXPECT_NE(text.find(c.announced), std::string::npos) << text;
        EXPECT_EQ(LastEffect(), 251);
    } else {
        EXPECT_EQ(text.find("知名度"), std::string::npos) << text;
    }
    EXPECT_NE(text.find("ann 进入舞台游戏"), std::string::npos) << text;
    ASSERT_GT(net->m_sent.size(), before);
    EXPECT_EQ(net->m_sent.back().GetID(), 58003);
}

INSTANTIATE_TEST_SUITE_P(Fame, RoomEntryFame,
                         ::testing::Values(SFameCase{311, true, ""}, SFameCase{312, true, "玩家ann(知名度312)闪亮登场"},
                                           SFameCase{46107, true, "天空一声巨响！ann(知名度46107)闪亮登场"},
                                           SFameCase{121968, true, ""}, SFameCase{5000, false, ""}));

// An entering onlooker with wings 910100 is built without them (the model has no wings child);
// a second 3004 for a seat with a dancer replaces it; a seat past the seats or without a player
// builds nothing, yet 58003 goes out.
TEST_F(RoomTeams, EntryWingsReplacementAndBadSeats)
{
    Enter();
    CPlayerInfo* bea = Other(8, "bea");
    bea->m_wornItems[8] = 910100;
    Deliver(Bytes(3004, {0, 8}));
    ASSERT_NE(room->GetSeatActor(8), nullptr);
    EXPECT_EQ(room->GetSeatActor(8)->GetModel()->m_pWingsChild, nullptr);
    EXPECT_NE(ChatText().find("bea 进入舞台旁观"), std::string::npos);
    CRoomAvatar* first = room->GetSeatActor(8);
    Deliver(Bytes(3004, {0, 8}));
    EXPECT_NE(room->GetSeatActor(8), nullptr);
    (void)first; // the first actor is deleted (the sanitiser sees a leak otherwise)
    for (uint8_t seat : {uint8_t(5), uint8_t(40)}) {
        const size_t before = net->m_sent.size();
        Deliver(Bytes(3004, {0, seat}));
        ASSERT_EQ(net->m_sent.size(), before + 1) << int(seat);
        EXPECT_EQ(net->m_sent.back().GetID(), 58003);
    }
    EXPECT_EQ(room->GetSeatActor(5), nullptr);
}

// 3007: the leave line, the dancer and plate gone, the invitation of that seat cleared, 58003.
TEST_F(RoomTeams, PlayerLeaves)
{
    Other(3, "dan");
    Enter();
    fx->room->pendingInviteFlag = 1;
    fx->room->pendingInviteSeat = 3;
    Deliver(Bytes(3007, {3}));
    EXPECT_NE(ChatText().find("dan 离开舞台"), std::string::npos);
    EXPECT_EQ(room->GetSeatActor(3), nullptr);
    EXPECT_FALSE(room->GetPlate(3).plate->IsVisible());
    EXPECT_EQ(fx->room->pendingInviteFlag, 0);
    EXPECT_EQ(fx->room->pendingInviteSeat, -1);
    EXPECT_EQ(net->m_sent.back().GetID(), 58003);
    Deliver(Bytes(3007, {77}));
    EXPECT_EQ(net->m_sent.back().GetID(), 58003) << "a seat past the seats still asks";
}

// 3014 in special mode 4 with the local host drawing: scene 37 and no 4002; a player whose baby
// id is -1 (no baby) plays no baby motion.
TEST_F(RoomTeams, RefreshInSpecialModeFour)
{
    fx->room->specialMode = 4;
    fx->room->sceneByte = 1;
    Other(1, "ann")->m_babyId = -1;
    Enter();
    const size_t before = CountSent(4002);
    Deliver(CMsg(3014));
    EXPECT_EQ(fx->room->sceneId, 37);
    EXPECT_EQ(CountSent(4002), before);
    EXPECT_NE(room->GetSeatActor(1), nullptr);
}

// 4009 plays sound 240 and shows the ready mark of a ready guest; 58005 keeps its byte.
TEST_F(RoomTeams, ReadyAndRoomFlag)
{
    CPlayerInfo* ann = Other(1, "ann");
    ann->m_seat = 1;
    Enter();
    ann->m_roomReady = 1;
    Deliver(Bytes(4009, {1, 1}));
    EXPECT_EQ(LastEffect(), 240);
    EXPECT_TRUE(Visible("charready1"));
    Deliver(Bytes(58005, {6}));
    EXPECT_EQ(fx->room->roomFlag58005, 6);
}

// The player manager stores a seated player's record anew (as a room refresh does): the seat's
// dancer reads the new record, never the one that went.
TEST_F(RoomTeams, DancerFollowsAMovedRecord)
{
    CPlayerInfo ann;
    std::snprintf(ann.m_name, sizeof ann.m_name, "ann");
    fx->players->AddOrUpdatePlayer(ann, false, false);
    Seat(2, fx->players->FindPlayer("ann"));
    Enter();
    ASSERT_NE(room->GetSeatActor(2), nullptr);
    fx->players->AddOrUpdatePlayer(ann, false, false);
    EXPECT_EQ(room->GetSeatActor(2)->m_pRecord, fx->players->FindPlayer("ann"));
    EXPECT_EQ(fx->room->seatPlayers[2], fx->players->FindPlayer("ann"));
    Frame();
}

// Changed records (an equipped honour) show every seat's badges again, once.
TEST_F(RoomTeams, ChangedRecordsShowTheBadgesAgain)
{
    Other(2, "cid");
    Enter();
    room->GetPlate(2).title->SetText("stale");
    fx->players->m_honoursChanged = 1;
    Frame();
    EXPECT_EQ(fx->players->m_honoursChanged, 0);
    EXPECT_NE(room->GetPlate(2).title->GetText(), "stale");
}

} // namespace roomseatsteamstest
