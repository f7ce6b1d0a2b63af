// Received chat messages: the rows, colours, tags and kept groups of each kind of line.
#include "ChatTestSupport.h"

#include "2DControl/bubbles/CtlChatBubble.h"
#include "avatar/RoomAvatar.h"
#include "dialog/chat/ChatSpeakerLink.h"

namespace chatrecv {
using namespace chattest;

// Builds message bodies with SBody, hands them to the chat manager through Deliver and compares
// what the player sees with what the manager keeps. The two are checked apart because a line can
// be shown without being kept, as the star spirit, intimacy and loudspeaker lines are. Controls
// have to be attached first, since the screen state given there decides which messages are
// accepted. Later tests follow one line further: into the reply prefix, the loudspeaker dialog's
// counters, the lists of the next screen and the speaker's bubble. Time moves through Advance on
// the fake clock.
struct SCase {
    const char* what;
    int state;
    CMsg msg;
    std::vector<std::string> main;
    // Compared for the first row when the case expects a row; cases without one carry 0 as a
    // filler.
    uint32_t colour;
    // Expected sizes of Group(0), Group(1) and Group(2). A line can count twice: a whisper is kept
    // in the first and second group, a family line in the first and third.
    size_t group1, group2, group3;
};

TEST_F(ChatTest, ReceivedLinesGoToTheirListsAndGroups)
{
    // In 2018 the leading value is the result, where nonzero gives the "not here" row that is not
    // kept, and the last byte 1 marks a line to all friends, which shows when the name is the own
    // one. Star spirit kind 17 still adds a row, with empty text. The three intimacy cases fit the
    // C++ remainder by 4: 6 gives 2, 8 gives 0 and no row, and -7 gives -3 because the remainder
    // keeps the sign of the dividend.
    const SCase cases[] = {
        {"public", 3, SBody().Str("Ann").Str("hi").Msg(2013), {"Ann:hi"}, 0xFFFFFFFF, 1, 0, 0},
        {"public 3012", 6, SBody().Str("Ann").Str("yo there").Msg(3012), {"Ann:yo there"}, 0xFFFFFFFF, 1, 0, 0},
        {"public in the family room is dropped", 24, SBody().Str("Ann").Str("hi").Msg(2013), {}, 0, 0, 0, 0},
        {"family room line", 24, SBody().Str("Ann").Str("hi").Msg(7584), {"Ann:hi"}, 0xFFFFFFFF, 1, 0, 0},
        {"whisper", 3, SBody().Str("Bob").Str("psst").Msg(2019), {"Bob对你说:psst"}, 0xFF1EFFFF, 1, 1, 0},
        {"own whisper dropped", 3, SBody().Str("Me").Str("psst").Msg(2019), {}, 0, 0, 0, 0},
        {"whisper delivered", 3, SBody().I32(0).Str("Bob").Str("yo").U8(0).Msg(2018), {"你对Bob说:yo"}, 0xFF1EFFFF, 1, 1, 0},
        {"whisper not delivered", 3, SBody().I32(1).Str("Bob").Str("yo").U8(0).Msg(2018), {"Bob不在当前频道"}, 0xFF1EFFFF, 0, 0, 0},
        {"friends echo", 3, SBody().I32(0).Str("Me").Str("all").U8(1).Msg(2018), {"你说:all"}, 0xFFEBBED7, 1, 1, 0},
        {"friends echo to another", 3, SBody().I32(0).Str("Bob").Str("all").U8(1).Msg(2018), {}, 0, 0, 0, 0},
        {"family", 3, SBody().Str("Fam").Str("Kin").Str("hey").Msg(7530), {"<家族>Kin:hey"}, 0xFF00FF00, 1, 0, 1},
        {"other family", 3, SBody().Str("Other").Str("Kin").Str("hey").Msg(7530), {}, 0, 0, 0, 0},
        {"tip 0", 3, SBody().Str("read").U8(0).Msg(2049), {"小贴士:read"}, 0xFFFFFF00, 1, 0, 0},
        {"tip 2", 3, SBody().Str("read").U8(2).Msg(2049), {"read"}, 0xFF6F58FF, 1, 0, 0},
        {"tip 3", 3, SBody().Str("read").U8(3).Msg(2049), {"read"}, 0xFFFF2525, 1, 0, 0},
        {"tip 5 ignored", 3, SBody().Str("read").U8(5).Msg(2049), {}, 0, 0, 0, 0},
        {"star spirit 0", 3, SBody().I32(0).U8(0).I32(3).I32(4).I32(5).Msg(56005),
         {"您在普通模式中收集到了3个星座精灵，本周您通过本模式还可以获得4个，本周您一共还可以获得5个。"}, 0xFFFFFF00, 0, 0, 0},
        {"star spirit 203", 3, SBody().I32(0).U8(203).I32(7).I32(0).I32(0).Msg(56005),
         {"恭喜您，万能聚精卡已成功帮您聚集7个星座精灵！"}, 0xFFFFFF00, 0, 0, 0},
        {"star spirit 17", 3, SBody().I32(0).U8(17).I32(1).I32(1).I32(1).Msg(56005), {""}, 0xFFFFFF00, 0, 0, 0},
        {"intimacy 6", 3, SBody().Str("Ann").I32(6).Msg(58001), {"您与好友Ann亲密度增加2点"}, 0xFFFFFF00, 0, 0, 0},
        {"intimacy 8", 3, SBody().Str("Ann").I32(8).Msg(58001), {}, 0, 0, 0, 0},
        {"intimacy -7", 3, SBody().Str("Ann").I32(-7).Msg(58001), {"您与好友Ann亲密度增加-3点"}, 0xFFFFFF00, 0, 0, 0},
    };
    for (const SCase& c : cases) {
        // A fresh start for each case, so the group sizes and row 0 belong to this message alone.
        Restart();
        AttachLobby(c.state);
        Deliver(c.msg);
        EXPECT_EQ(MainRows(), c.main) << c.what;
        if (!c.main.empty())
            EXPECT_EQ(MainColour(0), c.colour) << c.what;
        EXPECT_EQ(m_chat->Group(0).Size(), c.group1) << c.what;
        EXPECT_EQ(m_chat->Group(1).Size(), c.group2) << c.what;
        EXPECT_EQ(m_chat->Group(2).Size(), c.group3) << c.what;
    }
}

TEST_F(ChatTest, NothingWithoutAnEditBoxAndBlacklistedSendersAreDropped)
{
    // Delivered before any attach: the line is not even kept in the group, so it cannot turn up on
    // a later screen.
    Deliver(SBody().Str("Ann").Str("hi").Msg(2013));
    EXPECT_EQ(m_chat->Group(0).Size(), 0u);
    CPlayerInfo ann = testsupport::ChatRecord("Ann");
    ann.m_blacklisted = 1;
    // The sender is looked up by name among the known players, so the blacklist mark has to be in
    // that store before the messages come. It stops public lines and whispers alike.
    m_players->AddOrUpdatePlayer(ann, false, false);
    AttachLobby(3);
    Deliver(SBody().Str("Ann").Str("hi").Msg(2013));
    Deliver(SBody().Str("Ann").Str("hi").Msg(2019));
    EXPECT_TRUE(MainRows().empty());
}

TEST_F(ChatTest, LongFieldsAreCutOnACharacterBoundary)
{
    AttachLobby(3);
    const std::string longName(30, 'n');
    // The 98 letters leave no room for the whole of 中, which takes two bytes in GBK. Half a
    // character must not stay behind, so the kept text ends after the letters. The name of 30 is
    // cut to 19 bytes.
    const std::string longText = std::string(98, 'a') + "中文";
    Deliver(SBody().Str(longName).Str(longText).Msg(2013));
    ASSERT_EQ(m_chat->Group(0).Size(), 1u);
    EXPECT_EQ(m_chat->Group(0).Lines()[0].text, std::string(19, 'n') + ":" + std::string(98, 'a'));
    // The tag holds the name as cut, the same 19 bytes that the row shows.
    EXPECT_EQ(m_chat->Group(0).Lines()[0].tag, std::string(19, 'n'));
}

// The replacement happens in Update, not when the text is set. Before any whisper there is no one
// to answer, so "/r " turns into an empty line; after Ann's whisper it turns into her prefix, with
// the space that separates it from the text.
TEST_F(ChatTest, WhisperSetsTheReplyPrefixThatSlashRBrings)
{
    AttachLobby(3);
    m_screen.edit->SetText("/r ");
    m_chat->Update();
    EXPECT_EQ(EditText(), "");
    Deliver(SBody().Str("Ann").Str("hi").Msg(2019));
    m_screen.edit->SetText("/r ");
    m_chat->Update();
    EXPECT_EQ(EditText(), "[Ann] ");
}

TEST_F(ChatTest, SpeakerLinesTakeTheStyleColour)
{
    struct {
        uint16_t id;
        int32_t style;
        uint8_t kind;
        const char* line;
        uint32_t colour;
        bool bold;
    } cases[] = {
        {2046, 100891, 0, "[小喇叭]Ann:hey", 0xFFFFFFFF, true},
        {2046, 100070, 1, "[知名度小喇叭]:hey", 0xFFFF2525, false},
        {2053, 100071, 0, "[大喇叭]Ann:hey", 0xFF6F58FF, false},
        {2053, 100072, 1, "[知名度大喇叭]：hey", 0xFF5DFF4C, false},
        {2053, 5, 2, "[家族广播]hey", 0xFFFF8400, false},
        {2053, 5, 3, "[许愿大喇叭]hey", 0xFFFF8400, false},
        {2053, 5, 4, "[VIP大喇叭]hey", 0xFFFF8400, false},
        {2046, 5, 2, "", 0xFFFF8400, false},
    };
    // One attach serves all the cases, so the rows pile up and each case checks the row at its own
    // index. The last case has empty text but still adds a row.
    AttachLobby(3);
    int row = 0;
    for (const auto& c : cases) {
        Deliver(SBody().I32(0).Str("Ann").I32(c.style).Str("hey").U8(c.kind).Msg(c.id));
        ASSERT_EQ(static_cast<int>(MainRows().size()), row + 1) << c.line;
        EXPECT_EQ(MainRows()[row], c.line);
        EXPECT_EQ(MainColour(row), c.colour) << c.line;
        ++row;
    }
    // A nonzero leading value ends the handling: the body carries nothing more, and the row count
    // stays as it was.
    Deliver(SBody().I32(3).Msg(2046));
    EXPECT_EQ(static_cast<int>(MainRows().size()), row);
    EXPECT_EQ(m_chat->Group(0).Size(), 0u); // loudspeaker lines are not kept
}

class CSpeakerDlgStub : public IChatSpeakerDlg {
public:
    void SetContent(const char* text) override { content = text; }
    void InsertExpression(int index) override { picks.push_back(index); }
    void OnChatNetMsg(CMsg* msg) override { ids.push_back(msg->GetID()); }
    void UpdateFromChat() override { ++frames; }
    // Returns a reference, so the chat's countdown writes straight into the stub and the test
    // reads the results from counters.
    SSpeakerDlgCounters& SpeakerCounters() override { return counters; }
    void CloseFromChat() override { closed = true; }
    std::string content;
    std::vector<int> picks;
    std::vector<uint16_t> ids;
    int frames = 0;
    bool closed = false;
    SSpeakerDlgCounters counters;
};

// The own name in a 2046 message is what counts a loudspeaker down. The first line takes the own
// small speakers from 2 to 1, the second from 1 to 0, and at 0 the item is unequipped as well.
TEST_F(ChatTest, OwnSpeakerLineCountsDownAndTheDialogCounters)
{
    Own()->m_smallSpeakerCount = 2;
    Own()->m_speakerItem = CChatSysMgr::kSmallSpeaker;
    AttachLobby(3);
    EXPECT_EQ(m_screen.speakerSend->m_text1.empty(), true); // the tip window is absent: no crash
    CSpeakerDlgStub dlg;
    // After one own line the repeats go from 3 to 2 and the second counter from 2 to 1. The index
    // 4 names the saved counter that receives the new 1.
    dlg.counters = {3, 2, 4, 1, 0};
    m_screen.edit->SetText("draft");
    // Attaching hands the text in the edit box to the dialog at once, so a draft is not lost.
    m_chat->AttachSpeakerDlg(&dlg);
    EXPECT_EQ(dlg.content, "draft");
    Deliver(SBody().I32(0).Str("Me").I32(1).Str("x").U8(0).Msg(2046));
    EXPECT_EQ(Own()->m_smallSpeakerCount, 1);
    EXPECT_EQ(dlg.counters.remainingRepeats, 2);
    EXPECT_EQ(dlg.counters.secondCounter, 1);
    EXPECT_EQ(m_chat->GetSavedSpeakerCounter(4), 1);
    EXPECT_EQ(dlg.counters.smallCount, 0);
    EXPECT_EQ(dlg.ids, std::vector<uint16_t>{2046});

    dlg.counters.counterIndex = 9; // outside the five saved counters: skipped
    Deliver(SBody().I32(0).Str("Me").I32(1).Str("x").U8(0).Msg(2046));
    EXPECT_EQ(Own()->m_smallSpeakerCount, 0);
    // With no speakers left the equipped item becomes INT32_MAX and the slot -1, the values for
    // nothing equipped. The second counter still falls to 0 although its index could not be saved.
    EXPECT_EQ(Own()->m_speakerItem, INT32_MAX);
    EXPECT_EQ(Own()->m_speakerSlot, -1);
    EXPECT_EQ(dlg.counters.secondCounter, 0);

    m_chat->Update();
    EXPECT_EQ(dlg.frames, 1);
    // Detaching closes the dialog and forgets its pointer; dlg is a local of the test, so a kept
    // pointer would outlive it.
    m_chat->DetachControls();
    EXPECT_TRUE(dlg.closed);
    EXPECT_EQ(m_chat->GetSpeakerDlg(), nullptr);
}

TEST_F(ChatTest, KeptGroupsHoldTheLast200AndComeBackAtTheNextAttach)
{
    AttachLobby(3);
    for (int i = 0; i < 250; ++i)
        Deliver(SBody().Str("Ann").Str("line" + std::to_string(i)).Msg(2013));
    // Of 250 lines the oldest 50 go, line0 to line49, from the kept group and from the visible
    // list alike.
    EXPECT_EQ(m_chat->Group(0).Size(), 200u);
    EXPECT_EQ(m_screen.main->GetRowCount(), 200);
    EXPECT_EQ(MainRows().front(), "Ann:line50");
    // Detaching leaves the groups alone. The next attach fills the new list from them, oldest
    // first, with different control objects.
    m_chat->DetachControls();
    testsupport::SChatScreen next;
    m_chat->AttachControls(next.edit.get(), next.main.get(), next.friends.get(), next.family.get(),
                           next.publicBtn.get(), next.friendBtn.get(), next.familyBtn.get(), nullptr, nullptr,
                           nullptr);
    const auto rows = testsupport::SChatScreen::Rows(*next.main);
    ASSERT_EQ(rows.size(), 200u);
    EXPECT_EQ(rows.front(), "Ann:line50");
    EXPECT_EQ(rows.back(), "Ann:line249");
    uintptr_t tag = 0;
    ASSERT_TRUE(next.main->GetItemData(0, &tag));
    // The row data is the address of the sender's name as a zero-terminated string. It is read
    // here before ClearLists empties the groups.
    EXPECT_STREQ(reinterpret_cast<const char*>(tag), "Ann");
    m_chat->ClearLists();
    EXPECT_EQ(m_chat->Group(0).Size(), 0u);
}

TEST_F(ChatTest, GameplayHidesTheListsTenSecondsAfterTheLastLine)
{
    AttachLobby(10);
    Deliver(SBody().Str("Ann").Str("hi").Msg(2013));
    EXPECT_TRUE(m_screen.main->IsVisible());
    // 9,999 ms after the line the lists still show; two more make 10,001 and they go. The hiding
    // happens in Update, so moving the clock alone changes nothing.
    Advance(9999);
    m_chat->Update();
    EXPECT_TRUE(m_screen.main->IsVisible());
    Advance(2);
    m_chat->Update();
    EXPECT_FALSE(m_screen.main->IsVisible());
    EXPECT_FALSE(m_screen.friends->IsVisible());
    Deliver(SBody().Str("Ann").Str("hi").Msg(2013));
    EXPECT_TRUE(m_screen.main->IsVisible());
    EXPECT_FALSE(m_screen.friends->IsVisible()); // only the current mode's list comes back
}

TEST_F(ChatTest, PublicLinesInTheRoomReachTheSpeakersAvatar)
{
    CPlayerInfo ann = testsupport::ChatRecord("Ann");
    m_players->AddOrUpdatePlayer(ann, false, false);
    // The way to the bubble goes from the sender's name to the seat and from the seat to the
    // avatar, so the player and the avatar must stand at the same index, here 2.
    m_room->seatPlayers[2] = m_players->FindPlayer("Ann");
    Ctl2D::CCtlStatic root;
    auto* panel = new Ctl2D::CCtlChatBubble();
    const Ctl2D::SRectI area{100, 200, 280, 300};
    ASSERT_TRUE(panel->Create(&area, &root, true));
    CRoomAvatar actor(nullptr, nullptr, nullptr, 38);
    actor.BindChatInput(panel);
    m_seats.avatars[2] = &actor;
    AttachRoom();
    Deliver(SBody().Str("Ann").Str("抱").Msg(3012));
    Deliver(SBody().Str("Bob").Str("yo").Msg(3012)); // nobody's seat
    EXPECT_EQ(MainRows(), (std::vector<std::string>{"Ann:抱", "Bob:yo"}));
    EXPECT_EQ(testsupport::SChatScreen::Rows(*m_screen.second), (std::vector<std::string>{"Ann:抱", "Bob:yo"}));
    EXPECT_EQ(panel->GetBubbleCount(), 1);
    m_chat->DetachControls();
    // The avatar lets go of the panel before DeleteChildren destroys it as a child of root; in the
    // other order the avatar would hold a dead pointer.
    actor.BindChatInput(nullptr);
    root.DeleteChildren();
}

} // namespace chatrecv
