// The room screen's seat click, simple requests, pop-menu openers, play-mode help and chat panel.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlEdit.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/edit/EditBoxList.h"
#include "2DControl/lists/CtlTextList.h"
#include "avatar/RoomAvatar.h"
#include "dialog/chat/ChatSysMgr.h"
#include "dialog/events/MoveUpHelpDlg.h"
#include "state/room/RoomDialogs.h"
#include "state/room/RoomRealFixture.h"
#include "system/options/GameOption.h"

namespace roomrequeststest {

using roomtest::Bytes;

// Drives a real room state by calling its click and effect handlers directly, then reads what they
// did from the messages sent, the open dialogs and the controls. Time comes from a clock that the
// tests move by hand. The usual order is EnterRoom, then setting afterEntry to the current send
// count, then the handler, so that Sent() compares just that handler's messages and not those of
// the entry.
class RoomRequests : public roomtest::RoomReal {
protected:
    // The cast yields null both for an unknown name and for a control that takes no input, so
    // tests that dereference the result assert it first.
    Ctl2D::ICtlInput* Input(const std::string& name) const
    {
        return dynamic_cast<Ctl2D::ICtlInput*>(fx->Ctl(name.c_str()));
    }
    // Seats count from 0 but the control names from 1: seat 3 clicks AvatarCtl4.
    void ClickSeat(int seat) { real->OnSeatAvatarClick(0, Input("AvatarCtl" + std::to_string(seat + 1)), 0); }
    // Moves the clock and then runs one frame, so that waits which have run out take effect.
    // Adding to fx->clock->now alone lets time pass with no frame in between.
    void Later(uint32_t ms)
    {
        fx->clock->now += ms;
        Frame();
    }
    Ctl2D::CCtlStatic* Static(const char* name) const { return dynamic_cast<Ctl2D::CCtlStatic*>(fx->Ctl(name)); }
    std::string ChatText() const
    {
        auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(fx->Ctl("ChatEdit"));
        // The question mark keeps a missing edit box from passing for an empty chat line.
        return edit ? edit->GetText() : "?";
    }
    // Whether the chat line holds the keyboard focus (the walking keys and typing look at it).
    bool ChatHasKeyFocus() const
    {
        // Without the null test, no focus at all and a missing ChatEdit would compare equal.
        return Ctl2D::GetKeyFocus() != nullptr && Ctl2D::GetKeyFocus() == static_cast<Ctl2D::ICtlInput*>(fx->Ctl("ChatEdit"));
    }
};

TEST_F(RoomRequests, AGuestOpensAPlayersInformationAtOnceAndNothingOnAnEmptySeat)
{
    // With the host on seat 1 the local player is a guest. A guest has no kick to wait for, so the
    // dialog is there right after the click, with no frame run.
    fx->room->hostSeat = 1;
    Other(1, "host");
    EnterRoom();
    ClickSeat(3);
    EXPECT_EQ(Live("player"), nullptr);
    ClickSeat(1);
    ASSERT_NE(Live("player"), nullptr);
    EXPECT_EQ(Live("player")->args, "host/0");
}

TEST_F(RoomRequests, TheHostsSingleClickOpensLaterAndADoubleClickKicks)
{
    Other(3, "third");
    EnterRoom();
    ClickSeat(3);
    // The wait is bracketed: nothing has opened after 400 ms, and the dialog is there after 400 +
    // 150 = 550 ms.
    Later(400);
    EXPECT_EQ(Live("player"), nullptr);
    Later(150);
    ASSERT_NE(Live("player"), nullptr);
    EXPECT_EQ(Live("player")->args, "third/0");
    // The first dialog has to be gone before the double click, or the last check for no dialog
    // would find this one.
    Live("player")->closed = true;
    Frame();

    ClickSeat(3);
    // Only the clock moves here. The second click comes 200 ms after the first, while the first
    // one's opening is still waiting.
    fx->clock->now += 200;
    afterEntry = net->m_sent.size();
    ClickSeat(3);
    // The kick is one message whose single byte is the seat, counted from 0.
    EXPECT_EQ(Sent(), (std::vector<std::pair<uint16_t, Bytes>>{{3008, {3}}}));
    // 600 ms is past the 550 by which a single click had opened the dialog, so the kick has
    // dropped the waiting opening as well.
    Later(600);
    EXPECT_EQ(Live("player"), nullptr);
}

TEST_F(RoomRequests, ClicksSixHundredMillisecondsApartDoNotKick)
{
    Other(2, "second");
    EnterRoom();
    ClickSeat(2);
    Later(550); // the frames run between the clicks
    EXPECT_NE(Live("player"), nullptr);
    // 550 + 50 puts the second click 600 ms after the first, too late to pair with it.
    fx->clock->now += 50;
    afterEntry = net->m_sent.size();
    ClickSeat(2);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(RoomRequests, LookOffTheSofaThenSwitchSeats)
{
    fx->room->houseRoom = 1;
    EnterRoom();
    CRoomAvatar* actor = real->GetSeatActor(0);
    ASSERT_NE(actor, nullptr);
    // The hold and the invite flag are set by hand so that the click has something to clear.
    actor->m_bModelHold = 1;
    fx->room->pendingInviteFlag = 1;
    afterEntry = net->m_sent.size();
    real->OnLookPlayClick(0, nullptr, 0);
    // The comparison covers the order too: 4125 goes out before 3021, both with empty bodies.
    EXPECT_EQ(Sent(), (std::vector<std::pair<uint16_t, Bytes>>{{4125, {}}, {3021, {}}}));
    EXPECT_EQ(actor->m_bModelHold, 0);
    EXPECT_EQ(fx->room->pendingInviteFlag, 0);
}

TEST_F(RoomRequests, TheInvitationWaitsCancelAloneSends)
{
    EnterRoom();
    afterEntry = net->m_sent.size();
    // Answer 1 sends nothing; answer 2 is the cancel and sends a message without a body.
    real->OnInviteWaitAnswer(1);
    EXPECT_TRUE(Sent().empty());
    real->OnInviteWaitAnswer(2);
    EXPECT_EQ(Sent(), (std::vector<std::pair<uint16_t, Bytes>>{{13071, {}}}));
}

TEST_F(RoomRequests, ThePopMenusFriendRequestsNameTheTarget)
{
    EnterRoom();
    // The handlers get null for the control, so the name can come only from this stored target.
    real->SetPopTarget("Ab");
    afterEntry = net->m_sent.size();
    real->OnPopAddFriendClick(0, nullptr, 0);
    real->OnPopDelFriendClick(0, nullptr, 0);
    // The name as the wire writes a string: its length, then its bytes.
    EXPECT_EQ(Sent(), (std::vector<std::pair<uint16_t, Bytes>>{{2033, {2, 0, 'A', 'b'}}, {2035, {2, 0, 'A', 'b'}}}));
}

TEST_F(RoomRequests, TheHelpWaitsForOpenDialogsAndFollowsTheHelpSwitches)
{
    EnterRoom();
    real->Create(RDLG_OPTION);
    ASSERT_NE(real->GetDialog(RDLG_OPTION), nullptr);
    real->OnMoveUpHelpClick(0, nullptr, 0);
    EXPECT_EQ(real->GetDialog(RDLG_MOVEUP_HELP), nullptr);
    real->Retire(RDLG_OPTION);
    // A sky-dance room of key style 4 asks the drums' switch.
    fx->room->specialMode = 1;
    fx->room->keyStyle = 4;
    // The two switches are set against each other. A room that asked the move-up switch would open
    // the help here, so finding no dialog shows that the drums' switch decides.
    fx->options->SetHelpFlag(CGameOption::HELP_MOVEUP, true);
    fx->options->SetHelpFlag(CGameOption::HELP_DRUM, false);
    real->OnHelpOpenEffectEnd(nullptr);
    EXPECT_EQ(real->GetDialog(RDLG_MOVEUP_HELP), nullptr);
    fx->options->SetHelpFlag(CGameOption::HELP_DRUM, true);
    real->OnHelpOpenEffectEnd(nullptr);
    EXPECT_NE(real->GetDialog(RDLG_MOVEUP_HELP), nullptr);
    real->OnHelpCloseEffectEnd(nullptr);
    EXPECT_EQ(real->GetDialog(RDLG_MOVEUP_HELP), nullptr);
}

TEST_F(RoomRequests, TickingTheMoveUpHelpStopsTheSlideFromOpeningIt)
{
    // The tick is handled inside the dialog, so this test has the table create the real help
    // dialog.
    RoomLinks().dialogs.plain[RDLG_MOVEUP_HELP] = []() -> IUIDialog* { return new CMoveUpHelpDlg(); };
    EnterRoom();
    fx->room->keyStyle = KEYS_MOVE_UP;
    fx->options->SetHelpFlag(CGameOption::HELP_MOVEUP, true);
    real->OnHelpOpenEffectEnd(nullptr);
    IUIDialog* help = real->GetDialog(RDLG_MOVEUP_HELP);
    ASSERT_NE(help, nullptr);
    help->Run();
    ASSERT_TRUE(fx->Ctl("WinMoveUp") && fx->Ctl("WinMoveUp")->IsVisible());
    // The tick as its click raises it (code 1 toggles the box first).
    Ctl2D::ICtlInput* tick = Input("CheckMoveUpHelp");
    ASSERT_NE(tick, nullptr);
    tick->GetCtl()->Raise(Ctl2D::kOnClick, 1, reinterpret_cast<uintptr_t>(tick), 0);
    EXPECT_FALSE(fx->options->GetHelpFlag(CGameOption::HELP_MOVEUP));
    // The dialog is closed first, so that the next opening effect has to ask the switch again.
    real->OnHelpCloseEffectEnd(nullptr);
    real->OnHelpOpenEffectEnd(nullptr);
    EXPECT_EQ(real->GetDialog(RDLG_MOVEUP_HELP), nullptr);
    // A second-play-style room asks the switch its own page's tick governs.
    fx->room->keyStyle = KEYS_NORMAL;
    fx->room->specialMode = 1;
    fx->room->playStyle = CRoomSession::kPlayStyleVZ;
    real->OnHelpOpenEffectEnd(nullptr);
    ASSERT_NE(real->GetDialog(RDLG_MOVEUP_HELP), nullptr);
    real->GetDialog(RDLG_MOVEUP_HELP)->Run();
    // The help was created anew, so its tick is looked up again; the earlier pointer belonged to
    // the closed dialog.
    tick = Input("CheckMoveUpHelp");
    ASSERT_NE(tick, nullptr);
    tick->GetCtl()->Raise(Ctl2D::kOnClick, 1, reinterpret_cast<uintptr_t>(tick), 0);
    EXPECT_FALSE(fx->options->GetHelpFlag(CGameOption::HELP_VZ));
    real->OnHelpCloseEffectEnd(nullptr);
    real->OnHelpOpenEffectEnd(nullptr);
    EXPECT_EQ(real->GetDialog(RDLG_MOVEUP_HELP), nullptr);
    RoomLinks().dialogs.plain[RDLG_MOVEUP_HELP] = nullptr;
}

TEST_F(RoomRequests, TheWheelFollowsTheHoveredList)
{
    EnterRoom();
    Ctl2D::CCtlStatic* chat = Static("win4");
    Ctl2D::CCtlStatic* record = Static("winRecord");
    ASSERT_TRUE(chat && record);
    real->OnOpenRecordClick(0, nullptr, 0);
    real->OnChatListHover(Input("RecordChatList"), 0);
    // Both windows are checked after each hover, because the wheel must leave one when it goes to
    // the other.
    EXPECT_EQ(record->GetNeedScrollWheel(), 1);
    EXPECT_EQ(chat->GetNeedScrollWheel(), 0);
    real->OnChatListHover(Input("FamilyChatList"), 0);
    EXPECT_EQ(chat->GetNeedScrollWheel(), 1);
    EXPECT_EQ(record->GetNeedScrollWheel(), 0);
    // Closing the record list while the chat window has the wheel changes nothing.
    real->OnCloseRecordClick(0, nullptr, 0);
    EXPECT_EQ(chat->GetNeedScrollWheel(), 1);
    // Closing it while the record window has the wheel gives it back, the target kept.
    real->OnOpenRecordClick(0, nullptr, 0);
    real->OnChatListHover(Input("RecordChatList"), 0);
    real->OnCloseRecordClick(0, nullptr, 0);
    EXPECT_EQ(chat->GetNeedScrollWheel(), 1);
    EXPECT_EQ(real->GetWheelTarget(), 1);
}

TEST_F(RoomRequests, AWhisperPreparesTheChatLineButNeverToOneself)
{
    EnterRoom();
    // Focus is cleared first, so that finding it on the chat line afterwards is the whisper's
    // doing.
    Ctl2D::SetKeyFocus(nullptr);
    real->SetPopTarget("Ab");
    real->OnPopWhisperClick(0, nullptr, 0);
    EXPECT_EQ(ChatText(), "[Ab] ");
    EXPECT_TRUE(ChatHasKeyFocus()); // typing goes on behind the prefix
    Ctl2D::SetKeyFocus(nullptr);
    // The local player's own name is refused: the old prefix stays and the focus is not taken.
    real->SetPopTarget("me");
    real->OnPopWhisperClick(0, nullptr, 0);
    EXPECT_EQ(ChatText(), "[Ab] ");
    EXPECT_FALSE(ChatHasKeyFocus());
    // A name past 49 bytes is cut on a whole character.
    std::string longName(48, 'x');
    longName += "\xC4\xE3"; // one double-byte character across the 49th byte
    real->SetPopTarget(longName);
    real->OnPopWhisperClick(0, nullptr, 0);
    // The name has 48 + 2 = 50 bytes. A cut at 49 would split the last character, so the whole
    // pair goes and 48 bytes remain. The new prefix replaces the old one.
    EXPECT_EQ(ChatText(), "[" + std::string(48, 'x') + "] ");
}

// An opener's second click while its dialog is open keeps the first dialog.
TEST_F(RoomRequests, OpenersKeepTheirOpenDialog)
{
    EnterRoom();
    real->OnOpenerClick(0, Input("setting"), 0);
    IUIDialog* first = real->GetDialog(RDLG_OPTION);
    ASSERT_NE(first, nullptr);
    real->OnOpenerClick(0, Input("setting"), 0);
    // Comparing pointers shows that the dialog was kept, not closed and created again.
    EXPECT_EQ(real->GetDialog(RDLG_OPTION), first);
    real->OnOpenerClick(0, Input("NotesButton"), 0);
    EXPECT_NE(real->GetDialog(RDLG_MAIL), nullptr);
    real->OnCohabitInfosClick(0, nullptr, 0);
    ASSERT_NE(Live("CMyCohabitHouseInfoDlg"), nullptr);
    EXPECT_EQ(Live("CMyCohabitHouseInfoDlg")->args, "me");
}

// A line click prepares a whisper to the line's speaker, never to oneself, and does nothing while
// both chat lists are disabled.
TEST_F(RoomRequests, AChatLineClickWhispersToItsSpeaker)
{
    std::unique_ptr<CChatSysMgr> chat;
    // A manager is created only if none exists yet, and then the test owns it until it ends.
    if (!CChatSysMgr::Get())
        chat = std::make_unique<CChatSysMgr>();
    EnterRoom();
    auto* list = dynamic_cast<Ctl2D::CCtlTextList*>(fx->Ctl("AllChatList"));
    ASSERT_NE(list, nullptr);
    CChatSysMgr::Get()->AppendLine(list, "me: hi", 0xffffffff, "me", false);
    CChatSysMgr::Get()->AppendLine(list, "Ab: hello", 0xffffffff, "Ab", false);
    // Rows are counted from the end because the entry may have written lines already. With 5 rows,
    // own is 3 and other is 4.
    const int own = list->GetRowCount() - 2, other = own + 1;
    Ctl2D::SetKeyFocus(nullptr);
    real->OnChatLineClick(nullptr, own);
    EXPECT_EQ(ChatText(), "");
    EXPECT_FALSE(ChatHasKeyFocus());
    real->OnChatLineClick(nullptr, other);
    EXPECT_EQ(ChatText(), "[Ab] ");
    EXPECT_TRUE(ChatHasKeyFocus());
    real->SetPopTarget("Cd");
    list->SetEnable(false);
    if (auto* friends = fx->Ctl("FriendChatList"))
        friends->SetEnable(false);
    real->OnChatLineClick(nullptr, other);
    EXPECT_EQ(ChatText(), "[Ab] ");
}

} // namespace roomrequeststest
