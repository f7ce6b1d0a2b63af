// The match room's avatar menu, social answers, item list, walking keys, emotes and onlooker
// camera on the starter layout with a fake network client.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/CtlInput.h"
#include "2DControl/edit/EditBoxList.h"
#include "2DControl/CtlTipWindow.h"
#include "avatar/RoomAvatar.h"
#include "sound/MusicPlayer.h"
#include "sound/SoundMgr.h"
#include "state/lobby/LobbyHooks.h"
#include "state/matchroom/MatchRoomMenuRules.h"
#include "support/ScriptedInputMgr.h"
#include "MatchRoomFixture.h"

namespace matchroomtest {

// The limits are 800 by 600: a menu 100 wide and 80 high at (790, 590) would end at (890, 670), so
// it moves back to (700, 520). The second row fits exactly and stays, and the last is corrected in
// x alone.
TEST(MatchMenuRules, PlacesTheMenuInsideTheScreen)
{
    struct SCase {
        float cx, cy, w, h, x, y;
    } cases[] = {
        {790, 590, 100, 80, 700, 520},
        {700, 520, 100, 80, 700, 520},
        {0, 0, 100, 80, 0, 0},
        {799, 10, 100, 80, 700, 10},
    };
    for (const SCase& c : cases) {
        const matchmenu::SPoint at = matchmenu::PlacePopMenu(c.cx, c.cy, c.w, c.h);
        EXPECT_EQ(at.x, c.x) << c.cx;
        EXPECT_EQ(at.y, c.y) << c.cy;
    }
}

// NAN marks a seat without a depth. Seat 3 at 120 beats seat 1 at 200, whatever the queue order.
// In the last queue seat 2 has no depth and 40 and -1 lie outside the 16 entries, so nothing is
// chosen.
TEST(MatchMenuRules, NearestQueuedSeatAndLookPoint)
{
    float depths[16];
    for (float& d : depths)
        d = NAN;
    depths[1] = 200;
    depths[3] = 120;
    depths[4] = 120;
    EXPECT_EQ(matchmenu::NearestQueuedSeat({1, 3}, depths), 3);
    EXPECT_EQ(matchmenu::NearestQueuedSeat({4, 3, 1}, depths), 4); // the first on a tie
    EXPECT_EQ(matchmenu::NearestQueuedSeat({2, 40, -1}, depths), -1);
    float look[3] = {250, 0, 0};
    // Each move overshoots on purpose to reach a limit: 250 + 60 stops at x 258, 0 + 500 at z 70,
    // and 258 - 1000 at x -300.
    matchmenu::MoveLookPoint(look, 3, 60);
    EXPECT_EQ(look[0], 258);
    matchmenu::MoveLookPoint(look, 0, 500);
    EXPECT_EQ(look[2], 70);
    matchmenu::MoveLookPoint(look, 1, 1000);
    EXPECT_EQ(look[0], -300);
}

class MatchRoomMenus : public MatchRoom {
protected:
    MatchRoomMenus()
    {
        // The cursor sits near the lower right corner, so a menu opened there has to be pushed
        // back to fit on the screen.
        mouse.x = 790;
        mouse.y = 590;
    }
    std::string Tip(const char* name)
    {
        Ctl2D::CCtlBase* control = fx.Ctl(name);
        auto* tip = control ? dynamic_cast<Ctl2D::CCtlTipWindow*>(control->m_tipWnd) : nullptr;
        return tip && tip->GetCaption() ? tip->GetCaption()->GetText() : "<none>";
    }
    // Builds the answers that carry the name before the i32 result (2034, 2036 and 2064). Answer
    // 2062 has the result first and is written out by hand in its test.
    static CMsg Named(uint16_t id, const char* name, int32_t result)
    {
        CMsg m(id);
        m.WriteString(name);
        m.Write(result);
        return m;
    }
    testsupport::CScriptedInputMgr mouse;
};

TEST_F(MatchRoomMenus, OwnAvatarMenuOffersOnlyInformation)
{
    Seat(0, "me", 0, 1);
    Seat(1, "阿杰", 0, 1);
    Enter(0);
    // The test puts the seat into the queue directly instead of clicking an avatar; the next Step
    // takes it out and opens the menu.
    state->AvatarMenuQueue() = {0};
    Step();
    EXPECT_TRUE(state->AvatarMenuQueue().empty());
    EXPECT_EQ(state->GetTargetName(), "me");
    ASSERT_NE(state->GetPopMenu(), nullptr);
    EXPECT_TRUE(state->GetPopMenu()->IsVisible());
    EXPECT_TRUE(Shown("PopBtn_Info"));
    for (const char* n : {"PopBtn_PrivateChat", "PopBtn_AddFriend", "PopBtn_DelFriend", "PopBtn_SendMail",
                          "PopBtn_AddBlacklist", "PopBtn_DelBlacklist"})
        EXPECT_FALSE(Shown(n)) << n;
}

TEST_F(MatchRoomMenus, AnotherPlayersMenuByHisRecordAndItsButtons)
{
    Seat(0, "me", 0, 1);
    CPlayerInfo* other = Seat(1, "阿杰", 0, 0);
    // Set through the shared record before the menu opens. This flag is why the menu offers to
    // delete the friend and hides the add button; with no blacklist flag set, it offers to add to
    // the blacklist.
    other->m_isFriend = true;
    Enter(0);
    state->AvatarMenuQueue() = {1};
    Step();
    EXPECT_EQ(state->GetTargetName(), "阿杰");
    // The starter set's Room\PopMenu.xml holds the seven buttons.
    for (const char* n : {"Pop_SPMenu", "PopBtn_Info", "PopBtn_PrivateChat", "PopBtn_AddFriend", "PopBtn_DelFriend",
                          "PopBtn_SendMail", "PopBtn_AddBlacklist", "PopBtn_DelBlacklist"})
        ASSERT_NE(fx.Ctl(n), nullptr) << n;
    for (const char* n : {"PopBtn_Info", "PopBtn_PrivateChat", "PopBtn_DelFriend", "PopBtn_SendMail", "PopBtn_AddBlacklist"})
        EXPECT_TRUE(Shown(n)) << n;
    for (const char* n : {"PopBtn_AddFriend", "PopBtn_DelBlacklist"})
        EXPECT_FALSE(Shown(n)) << n;
    // Placed inside the screen from the cursor at (790, 590).
    Ctl2D::CCtlBase* menu = state->GetPopMenu();
    EXPECT_LT(menu->m_x, 790);
    EXPECT_LT(menu->m_y, 590);
    const size_t sent = net->m_sent.size();
    fx.Click("PopBtn_DelFriend");
    // This button is hidden for a friend, yet fx.Click still reaches its handler, so one test
    // covers both requests.
    fx.Click("PopBtn_AddFriend");
    ASSERT_EQ(SentIds(sent), (std::vector<uint16_t>{2035, 2033}));
    // A string is sent as a 16-bit length, low byte first, and then its bytes without a
    // terminator: here 4, then two bytes for each of the two characters.
    EXPECT_EQ(Body(net->m_sent[sent]), (Bytes{4, 0, 0xb0, 0xa2, 0xbd, 0xdc}));
    fx.Click("PopBtn_SendMail");
    EXPECT_EQ(fx.NoticeText(), "游戏等待房间禁止发送短信");
    fx.Click("PopBtn_AddBlacklist");
    EXPECT_EQ(fx.NoticeText(), "确定要将该好友放入黑名单吗？");
    // Cancelling sends nothing, while the OK further down sends 2063. The full id list at the end
    // of the test proves both, and also that the mail button only shows its notice.
    fx.Click("Dialog-Cancel");
    fx.Click("PopBtn_DelBlacklist");
    EXPECT_EQ(fx.NoticeText(), "确定要将该玩家从黑名单中删除吗？");
    fx.Click("Dialog-OK");
    fx.Click("PopBtn_PrivateChat");
    auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(fx.Ctl("ChatEdit"));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(std::string(edit->GetText()), "[阿杰] ");
    EXPECT_EQ(Ctl2D::GetKeyFocus(), static_cast<Ctl2D::ICtlInput*>(edit));
    // The key focus is kept outside the fixture, so it is released here before the edit box goes
    // away with the layout.
    Ctl2D::ForgetKeyFocus(edit);
    EXPECT_EQ(SentIds(sent), (std::vector<uint16_t>{2035, 2033, 2063}));
}

TEST_F(MatchRoomMenus, HostDoubleClickSendsTheSeatAsI32)
{
    Seat(0, "me", 0, 1);
    Seat(2, "小舞", 0, 0);
    Enter(0);
    const size_t sent = net->m_sent.size();
    // Enter(0) made seat 0 both the own seat and the host, so this entry must produce no message.
    state->DoubleClickQueue() = {0};
    Step();
    EXPECT_TRUE(SentIds(sent).empty()); // never the host's own seat
    state->DoubleClickQueue() = {2};
    Step();
    ASSERT_EQ(SentIds(sent), (std::vector<uint16_t>{3008}));
    // The seat takes four bytes, low byte first, although seats are single bytes in messages such
    // as 4034.
    EXPECT_EQ(Body(net->m_sent[sent]), (Bytes{2, 0, 0, 0}));
    EXPECT_TRUE(state->DoubleClickQueue().empty());
}

TEST_F(MatchRoomMenus, FriendAndBlacklistAnswers)
{
    Seat(0, "me", 0, 1);
    Enter(0);
    // Starting at 4 lets the count show both directions: the accepted 2034 raises it to 5, the
    // refused one leaves it there, and the accepted 2036 brings it back to 4. The blacklist
    // answers do not touch it.
    fx.players->m_friendCount = 4;
    struct SCase {
        CMsg msg;
        const char* text;
        int32_t friends;
    };
    // A refusal carries the result alone; the name follows only when the result is 0.
    CMsg refused(2062);
    refused.Write(int32_t(-1));
    CMsg added(2062);
    added.Write(int32_t(0));
    added.WriteString("阿杰");
    SCase cases[] = {
        {Named(2034, "阿杰", 0), "已将阿杰添加到好友列表", 5},
        {Named(2034, "阿杰", 3), "添加好友失败或该用户已在好友列表中", 5},
        {Named(2036, "阿杰", 0), "已将阿杰从好友列表删除", 4},
        {Named(2036, "阿杰", 1), "删除好友失败", 4},
        {refused, "对不起，无法将结婚伴侣加入黑名单！", 4},
        {added, "已将阿杰添加到黑名单", 4},
        {Named(2064, "阿杰", 0), "已将阿杰从黑名单中删除", 4},
        {Named(2064, "阿杰", 2), "删除黑名单失败", 4},
    };
    // As the state manager routes them: the player information manager first, then the room;
    // the count moves once per accepted answer.
    for (SCase& c : cases) {
        // The manager has already read the message when the room gets it, so it is cleared in
        // between. Clearing keeps the body, as the room's notice still contains the name. If both
        // readers changed the count, the first row would give 6 instead of 5.
        fx.players->OnNetMsg(&c.msg);
        c.msg.Clear();
        Deliver(c.msg);
        EXPECT_EQ(fx.NoticeText(), c.text);
        EXPECT_EQ(fx.players->m_friendCount, c.friends) << c.text;
    }
}

TEST_F(MatchRoomMenus, ItemListCountsBigLoudspeakers)
{
    CPlayerInfo* own = Seat(0, "me", 0, 1);
    Enter(0);
    CMsg m(7018);
    // The last value matches the three entries written below and has to change with them.
    m.Write(int32_t(77)).Write(uint8_t(0)).Write(int32_t(3));
    for (auto [kind, item, count, inUse] : {std::tuple<int16_t, int32_t, int16_t, uint8_t>{4, 100140, 3, 1},
                                            {4, 100140, 2, 0}, {0, 100977, 1, 0}}) {
        // Write takes its width from the argument's type, so the types in the tuple fix the layout
        // of an entry; a plain int in place of an int16_t would shift everything after it.
        m.Write(kind).Write(item).Write(count).Write(uint8_t(0)).WriteString("永久").Write(uint8_t(0)).WriteString("道具");
        m.Write(uint16_t(1)).Write(inUse);
    }
    Deliver(m);
    // Both entries of item 100140 are added up, 3 + 2 = 5, whether or not they are in use. The
    // third entry does not add to the sum; its item number is stored in a field of its own.
    EXPECT_EQ(own->m_bigSpeakerCount, 5);
    EXPECT_EQ(own->m_item100977, 100977);
    EXPECT_EQ(Tip("ChatSendButton"), "剩余大喇叭个数: 5");
}

TEST_F(MatchRoomMenus, ArrowKeysWalkTheOwnDancer)
{
    Seat(0, "me", 0, 1);
    Enter(0);
    ASSERT_NE(state->GetOwnActor(), nullptr);
    const size_t sent = net->m_sent.size();
    state->OnShortcutKeyDown(208, 0, nullptr);
    EXPECT_EQ(state->GetHeldDirection(), 2);
    // Called directly rather than through Step, so that only the walking code can add messages.
    state->UpdateOwnWalk();
    ASSERT_EQ(SentIds(sent), (std::vector<uint16_t>{4033, 4033}));
    // Byte 0 of a 4033 is the direction and byte 1 is 0 for walking; the message sent on release
    // has 1 there.
    EXPECT_EQ(Body(net->m_sent[sent + 1])[0], 2);
    EXPECT_EQ(Body(net->m_sent[sent + 1])[1], 0);
    EXPECT_TRUE(state->GetOwnActor()->m_bWalking);
    // Another arrow let go keeps the walk.
    state->OnShortcutKeyUp(203, 0, nullptr);
    EXPECT_EQ(state->GetHeldDirection(), 2);
    EXPECT_TRUE(state->GetOwnActor()->m_bWalking);
    state->OnShortcutKeyUp(208, 0, nullptr);
    EXPECT_EQ(state->GetHeldDirection(), -1);
    EXPECT_FALSE(state->GetOwnActor()->m_bWalking);
    // Three in all: releasing the other arrow sent nothing, and releasing the held one sent a
    // single stop.
    ASSERT_EQ(SentIds(sent).size(), 3u);
    EXPECT_EQ(Body(net->m_sent[sent + 2])[1], 1);
}

TEST_F(MatchRoomMenus, ArrowWithTheChatFocusMovesNothing)
{
    Seat(0, "me", 0, 1);
    Enter(0);
    auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(fx.Ctl("ChatEdit"));
    ASSERT_NE(edit, nullptr);
    // While the chat box has the focus the arrows belong to the text. Both the key handler and the
    // walk update run below, so neither may start a walk; -1 means no direction is held.
    edit->TakeFocus();
    const size_t sent = net->m_sent.size();
    state->OnShortcutKeyDown(208, 0, nullptr);
    state->UpdateOwnWalk();
    EXPECT_EQ(state->GetHeldDirection(), -1);
    EXPECT_TRUE(SentIds(sent).empty());
    Ctl2D::ForgetKeyFocus(edit);
}

TEST_F(MatchRoomMenus, OnlookerHoldsRightForOneSecond)
{
    Seat(0, "p0", 0, 1);
    Seat(7, "me", 0, 1);
    Enter(7);
    // Enter has just made seat 7 the host, so the host is moved to seat 0 to leave the own player
    // a mere onlooker.
    fx.room->hostSeat = 0;
    const float x = state->GetLookPoint()[0];
    state->OnShortcutKeyDown(205, 0, nullptr);
    ASSERT_TRUE(state->IsCameraMoving());
    fx.clock->now += 1000;
    state->UpdateOnlookerCamera();
    // The camera moves 60 units a second up to the limit of 258: from 100 it would reach 160, but
    // from 250 only 258.
    EXPECT_FLOAT_EQ(state->GetLookPoint()[0], std::min(x + 60.0f, 258.0f));
    state->OnShortcutKeyUp(205, 0, nullptr);
    EXPECT_FALSE(state->IsCameraMoving());
}

TEST_F(MatchRoomMenus, WalksAndEmotesOfTheSeats)
{
    Seat(0, "me", 0, 1);
    Seat(1, "阿杰", 0, 1);
    Seat(8, "看客", 0, 1);
    Enter(0);
    // Builds a 4034: seat, direction and state as single bytes, then three floats. The parameter
    // named state hides the fixture's member inside the lambda; 0 means walking.
    auto walk = [](uint8_t seat, uint8_t direction, uint8_t state, float x) {
        CMsg m(4034);
        m.Write(seat).Write(direction).Write(state).Write(x).Write(0.0f).Write(0.0f);
        return m;
    };
    // The own seat and an onlooker seat change nothing but the last walking seat.
    Deliver(walk(0, 1, 0, 40));
    EXPECT_EQ(fx.room->lastUpdatedSeat, 0);
    EXPECT_FALSE(state->GetSeatActor(0)->m_bWalking);
    Deliver(walk(8, 1, 0, 40));
    EXPECT_EQ(fx.room->lastUpdatedSeat, 8);
    EXPECT_FALSE(state->GetSeatActor(8)->m_bWalking);
    Deliver(walk(20, 1, 0, 40)); // outside the room: ignored whole
    EXPECT_EQ(fx.room->lastUpdatedSeat, 8);
    Deliver(walk(1, 3, 0, NAN));
    // A position that is not a number starts no walk. The next message differs only in x and does
    // start one, so the refusal comes from the position alone.
    EXPECT_FALSE(state->GetSeatActor(1)->m_bWalking);
    Deliver(walk(1, 3, 0, 40));
    EXPECT_TRUE(state->GetSeatActor(1)->m_bWalking);
    EXPECT_EQ(state->GetSeatActor(1)->m_nDirection, 3);
    // 3036 plays a seat's emote; 3035 {0, 5, 3} the own one.
    CMsg seatEmote(3036);
    seatEmote.Write(uint8_t(1)).Write(uint8_t(3));
    Deliver(seatEmote);
    EXPECT_TRUE(state->GetSeatActor(1)->m_bActionRunning);
    CMsg refused(3035);
    // Any result but 0 has to leave the dancer still. This comes before the accepted answer
    // because the running flag is still false here, which makes the check meaningful.
    refused.Write(int32_t(1));
    Deliver(refused);
    EXPECT_FALSE(state->GetOwnActor()->m_bActionRunning);
    CMsg own(3035);
    own.Write(int32_t(0)).Write(int32_t(5)).Write(uint8_t(3));
    Deliver(own);
    EXPECT_TRUE(state->GetOwnActor()->m_bActionRunning);
}

TEST_F(MatchRoomMenus, NoteViewChooserAndLean)
{
    Seat(0, "me", 0, 1);
    Enter(0);
    state->OnChoseButton(0, nullptr, 0);
    EXPECT_TRUE(Shown("chose_list"));
    // Choosing an entry both updates the label and closes the list that the button opened.
    state->OnNoteViewChoice(nullptr, 2);
    EXPECT_EQ(Label("CurChose"), "向下");
    EXPECT_FALSE(Shown("chose_list"));
}

TEST_F(MatchRoomMenus, ChatLineWhisperButNotToTheOwnPlayer)
{
    Seat(0, "me", 0, 1);
    Enter(0);
    std::string sender = "me";
    // The lambda holds sender by reference, so assigning a new name below changes the answer
    // without setting the hook again.
    LobbyLinks().chat.lineSender = [&sender](Ctl2D::CCtlBase*, int) { return sender; };
    auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(fx.Ctl("ChatEdit"));
    ASSERT_NE(edit, nullptr);
    state->OnChatListChoice(nullptr, 0);
    // The text stays empty for the own name, whereas another player's name is put in brackets with
    // a space after it, ready for the message.
    EXPECT_EQ(std::string(edit->GetText()), "");
    sender = "小舞";
    state->OnChatListChoice(nullptr, 0);
    EXPECT_EQ(std::string(edit->GetText()), "[小舞] ");
    Ctl2D::ForgetKeyFocus(edit);
}

TEST_F(MatchRoomMenus, MusicNameOnlyWithinTenSecondsOfTheTrack)
{
    CSysMusic music;
    music.SetTrackTitles({"zero", "one", "two"});
    Seat(0, "me", 0, 1);
    Enter(0);
    // Without music files the sound module would start a new track every frame: the track set
    // up here stands for the one playing.
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->SetMusicOff(true);
    // Plain text, so that the label holds the whole name rather than the marquee's window.
    auto* name = dynamic_cast<Ctl2D::CCtlLabel*>(fx.Ctl("MusicName"));
    ASSERT_NE(name, nullptr);
    name->SetTextMode(Ctl2D::CCtlLabel::kPlain);
    CSysMusic::SBackgroundTrack& track = music.GetBackgroundTrack();
    // The kind is an index into the titles counted from 0, so 1 gives "one".
    track.nKind = 1;
    track.nStartTime = fx.clock->now;
    track.bStarted = 1;
    track.bAnnounce = 1;
    // The label keeps its indent before the text.
    auto shown = [this] {
        const std::string text = Label("MusicName");
        // A label that is empty or all spaces gives npos, and substr would throw on that, hence
        // the check in the return.
        const size_t first = text.find_first_not_of(' ');
        return first == std::string::npos ? std::string() : text.substr(first);
    };
    Step();
    EXPECT_EQ(shown(), "one");
    // Naming the track uses up its start flag, so the second half has to set it again.
    EXPECT_EQ(track.bStarted, 0);
    // A track that started more than ten seconds ago is not named.
    track.nKind = 2;
    // Step adds another 16 ms, so the track is 10017 ms old when it is looked at, past the limit
    // of 10000. The label must then keep "one" and not change to "two".
    track.nStartTime = fx.clock->now - 10001;
    track.bStarted = 1;
    Step();
    EXPECT_EQ(shown(), "one");
    EXPECT_EQ(track.bAnnounce, 0);
}

} // namespace matchroomtest
