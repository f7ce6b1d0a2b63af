// The song screen's chat input: a table of typed lines (room, whisper, self, family with and
// without a family, the family and friend lists shown, flood guards, the debug keyword with the
// developer setting off and on, the banned-word filter) against the bytes sent, the edit box's
// text and the history; the 21st line, Enter on an empty line and the friend loop's end.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlEdit.h"
#include "2DControl/lists/CtlTextList.h"
#include "data/ChatFilter.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "dialog/chat/ChatSysMgr.h"
#include "net/Msg.h"
#include "platform/Settings.h"
#include "state/gameplay/ChatSentBytes.h"
#include "state/gameplay/GameplayChat.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/StateGameplay.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "system/services/RecentNameList.h"
#include "ui/chat/ChatHelper.h"
#include "GameplayFixture.h"

namespace gameplaychat {

using namespace chatbytes;

// Drives a loaded song state through typed chat lines and compares the captured messages, the edit
// box, the chat mode and the history. The constructor resets the shared values, links the hooks,
// seeds players and names, then builds the state and copies the names into it. A test normally
// goes through Type, which empties the capture, moves the fake clock, fills the edit box, presses
// Enter and returns what was sent. History, room values, filter words and settings are shared
// beyond one fixture, so the destructor puts them back.
class GameplayChat : public ::testing::Test {
protected:
    GameplayChat() : m_net(new CFakeNetHandler), m_fx(m_net)
    {
        m_net->SetConnected(true);
        GameplayRoomValues() = SGameplayRoomValues{};
        gameplay::ChatHistory() = gameplay::SChatHistory{};
        gameplay::LinkChatHooks(true);
        m_song = std::make_unique<gameplayfixture::CSongRoom>(m_fx.cwd.Path(), *m_fx.room, std::vector<int>{0, 1});
        CPlayerInfo own;
        std::snprintf(own.m_name, sizeof own.m_name, "%s", "Me");
        m_fx.players->AddOrUpdatePlayer(own, true, true);
        for (const char* name : {"Ann", "Bob", "Cid"}) {
            CPlayerInfo f;
            std::snprintf(f.m_name, sizeof f.m_name, "%s", name);
            // Bob keeps a player record but is out of the user list. The friend line therefore
            // skips him, while a direct "[Bob]" whisper is still expected to go out.
            f.m_inUserList = std::string(name) != "Bob"; // Bob is not online
            m_fx.players->AddOrUpdatePlayer(f, false, true);
        }
        m_fx.players->m_friendCount = 7; // more than the names copied
        m_names.m_vNames = {"Ann", "Bob", "Cid"};
        m_state = std::make_unique<CStateGameplay>();
        m_state->Load2DInterface();
        // Must follow the filling of m_names: the state works from its own copy, and names added
        // later are unknown to it until the next call.
        m_state->CopyRecentNames(nullptr);
    }
    ~GameplayChat() override
    {
        // The state goes first, while the chat hooks and the shared history it works with are
        // still in place.
        m_state.reset();
        gameplay::LinkChatHooks(false);
        gameplay::ChatHistory() = gameplay::SChatHistory{};
        CChatFilter::SetWordList("", 0);
        plat::GetSettings().Erase("debug.developerStates");
        GameplayRoomValues() = SGameplayRoomValues{};
    }
    Ctl2D::CCtlEdit* Edit() { return dynamic_cast<Ctl2D::CCtlEdit*>(m_fx.Ctl("ChatEdit")); }
    // Types a line and presses Enter (the edit box's submit handlers, as the screen bound them).
    std::vector<SSent> Type(const std::string& line)
    {
        // Emptied first so that the result holds this line's messages alone.
        m_net->m_sent.clear();
        m_fx.clock->now += 3100; // past both flood guards
        Edit()->SetText(line.c_str());
        Enter();
        return Sent();
    }
    // Calls the state directly and leaves the clock and the capture alone, so a test can choose
    // its own gap between two lines.
    void Enter() { m_state->OnChatEnter(Edit(), 0); }
    std::vector<SSent> Sent() const { return SentOf(*m_net); }
    // Gives -1 when the control is missing or is no text list, which tells that apart from an
    // empty list's 0.
    int Rows(const char* list)
    {
        auto* l = dynamic_cast<Ctl2D::CCtlTextList*>(m_fx.Ctl(list));
        return l ? int(l->GetRowCount()) : -1;
    }
    // Id 0 clears the id, the byte and the name together, so no row inherits half a family from
    // the row before.
    void SetFamily(int32_t id)
    {
        CPlayerInfo* own = m_fx.players->GetOwnInfo();
        own->m_familyId = id;
        own->m_familyByte = id ? 1 : 0;
        std::snprintf(own->m_familyName, sizeof own->m_familyName, "%s", id ? "Fam" : "");
    }

    // Declared before m_fx because members are initialised in declaration order and m_fx is
    // constructed from this pointer.
    CFakeNetHandler* m_net;
    testsupport::CLoginFixture m_fx;
    CChatHelper m_helper;
    CChatSysMgr m_chat;
    CRecentNameList m_names;
    std::unique_ptr<gameplayfixture::CSongRoom> m_song;
    std::unique_ptr<CStateGameplay> m_state;
};

TEST_F(GameplayChat, LinesToTheirChannels)
{
    // The trailing space belongs to the prefix: after a sent family line the edit box holds
    // exactly this text, ready for the next one.
    const std::string fam = "/家族 ";
    // One typed line with its surroundings and the expected outcome: messages in sending order,
    // text left in the edit box, and mode (0 room, 1 whisper, 2 family). The last byte of a 2017
    // message is 0 for a direct whisper and 1 for a friend line's copies.
    struct SRow {
        const char* name;
        std::string typed;
        int32_t family;
        bool familyShown, friendsShown;
        std::vector<SSent> sent;
        std::string edit;
        uint8_t mode;
    } rows[] = {
        {"room", "hello", 0, false, false, {{3011, Str("hello")}}, "", 0},
        {"blanks", "   ", 0, false, false, {{3011, Str("   ")}}, "", 0},
        {"whisper", "[Bob] hi", 0, false, false, {{2017, Cat({Str("Bob"), Str("hi"), {0}})}}, "[Bob] ", 1},
        {"self", "[Me] hi", 0, false, false, {}, "", 1},
        {"family", fam + "yo", 7, false, false, {{7529, Cat({Str("Fam"), Str("yo")})}}, fam, 2},
        {"no family", fam + "yo", 0, false, false, {}, fam + "yo", 2},
        {"family list", "hey", 7, true, false, {{7529, Cat({Str("Fam"), Str("hey")})}}, fam, 2},
        {"family list, no family", "hey", 0, true, false, {}, "hey", 2},
        {"whisper stays", "[Bob] x", 7, true, false, {{2017, Cat({Str("Bob"), Str("x"), {0}})}}, "[Bob] ", 1},
        {"friends",
         "hey all",
         0,
         false,
         true,
         {{2017, Cat({Str("Me"), Str("hey all"), {1}})},
          {2017, Cat({Str("Ann"), Str("hey all"), {1}})},
          {2017, Cat({Str("Cid"), Str("hey all"), {1}})}},
         "hey all",
         0},
        {"whisper beside friends", "[Ann] yo", 0, false, true, {{2017, Cat({Str("Ann"), Str("yo"), {0}})}}, "[Ann] ", 1},
    };
    for (const SRow& row : rows) {
        SetFamily(row.family);
        // A visible list picks the channel for a line without a prefix; a "[name]" prefix wins
        // over it, as the two whisper rows with a list shown check.
        m_fx.Ctl("FamilyChatList")->SetVisible(row.familyShown);
        m_fx.Ctl("FriendChatList")->SetVisible(row.friendsShown);
        // Taken per row because the list keeps its lines from row to row. A whisper to oneself
        // also sends nothing, but its mode is 1, so no new row is expected for it.
        const int before = Rows("ChatList");
        EXPECT_EQ(Type(row.typed), row.sent) << row.name;
        EXPECT_EQ(Edit()->GetText(), row.edit) << row.name;
        EXPECT_EQ(m_state->ChatMode(), row.mode) << row.name;
        // The history takes the line as typed, prefix included, even when nothing was sent.
        EXPECT_EQ(gameplay::ChatHistory().lines.back(), row.typed) << row.name;
        EXPECT_EQ(gameplay::ChatHistory().fresh, 1) << row.name;
        // Only the family line without a family tells so, in the room and family lists.
        EXPECT_EQ(Rows("ChatList") - before, row.sent.empty() && row.mode == 2 ? 1 : 0) << row.name;
        // Set back so that the next row's check for 1 depends on that row's own line.
        gameplay::ChatHistory().fresh = 0;
    }
}

TEST_F(GameplayChat, FloodGuards)
{
    EXPECT_EQ(Type("one").size(), 1u);
    // A different line within the second: dropped silently, the text stays.
    m_net->m_sent.clear();
    // Type would add 3100 ms and step over the guard, so the clock and the edit box are set by
    // hand here.
    m_fx.clock->now += 500;
    Edit()->SetText("two");
    Enter();
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Edit()->GetText(), "two");
    EXPECT_EQ(gameplay::ChatHistory().lines.size(), 1u);
    // The same line within three seconds: the warning.
    const int before = Rows("ChatList");
    // 500 + 1100 puts this 1600 ms after the accepted "one": past the one-second guard, still
    // inside the three seconds for a repeated line.
    m_fx.clock->now += 1100;
    Edit()->SetText("one");
    Enter();
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Rows("ChatList") - before, 1);
    EXPECT_EQ(gameplay::ChatHistory().lines.size(), 1u);
}

TEST_F(GameplayChat, KeywordTogglesOnlyForDevelopers)
{
    EXPECT_EQ(Type("vomba"), (std::vector<SSent>{{3011, Str("vomba")}}));
    EXPECT_EQ(m_chat.GetDebugFlag(), 0);
    plat::GetSettings().SetInt("debug.developerStates", 1);
    // The keyword is sent to the room like any other line even when it also switches the flag.
    EXPECT_EQ(Type("vomba"), (std::vector<SSent>{{3011, Str("vomba")}}));
    EXPECT_EQ(m_chat.GetDebugFlag(), 1);
    m_fx.clock->now += 3000;
    Type("vomba");
    EXPECT_EQ(m_chat.GetDebugFlag(), 0);
}

TEST_F(GameplayChat, HistoryKeepsTheTypedLine)
{
    const char words[] = "bad\n";
    // The length leaves out the terminating zero, so the filter gets the four bytes of "bad" and
    // its line break.
    CChatFilter::SetWordList(words, sizeof words - 1);
    EXPECT_EQ(Type("so bad"), (std::vector<SSent>{{3011, Str("so ***")}}));
    EXPECT_EQ(gameplay::ChatHistory().lines.back(), "so bad");
    for (int i = 1; i <= 20; ++i)
        Type("line " + std::to_string(i));
    ASSERT_EQ(gameplay::ChatHistory().lines.size(), 20u);
    EXPECT_EQ(gameplay::ChatHistory().lines.front(), "line 1");
    EXPECT_EQ(gameplay::ChatHistory().lines.back(), "line 20");
}

TEST_F(GameplayChat, EnterOnAnEmptyLineClosesTheInput)
{
    m_state->SetChatFocus(true);
    EXPECT_TRUE(Type("").empty());
    EXPECT_FALSE(m_state->ChatFocus());
    EXPECT_TRUE(gameplay::ChatHistory().lines.empty());
}

TEST_F(GameplayChat, FriendNamesOnlyOnceAndNoneBeyondTheList)
{
    // The names are copied again at the next start and at every 2032.
    m_state->CopyRecentNames(nullptr);
    m_names.m_vNames.push_back("Dee");
    // Copying again adds just the new name: Ann, Bob and Cid are not doubled.
    m_state->CopyRecentNames(nullptr);
    EXPECT_EQ(m_state->ChatNames(), (std::vector<std::string>{"Ann", "Bob", "Cid", "Dee"}));
    m_fx.Ctl("FriendChatList")->SetVisible(true);
    // Dee has no player record: only the own copy, Ann and Cid.
    EXPECT_EQ(Type("hi").size(), 3u);
    // The friend count also ends the loop: with 1, only the first name, Ann, is tried after the
    // own copy, giving two messages. The earlier 7 exceeded the four names, so there the names
    // ended it.
    m_fx.players->m_friendCount = 1;
    EXPECT_EQ(Type("again").size(), 2u);
}

TEST_F(GameplayChat, PickedNameStartsAWhisper)
{
    auto* list = dynamic_cast<Ctl2D::CCtlTextList*>(m_fx.Ctl("ChatList"));
    ASSERT_NE(list, nullptr);
    m_chat.AppendLine(list, "Ann: hi", 0xFFFFFFFF, "Ann", false);
    m_chat.AppendLine(list, "Me: hi", 0xFFFFFFFF, "Me", false);
    // The second argument is the row. Row 1 carries the player's own name, which starts no
    // whisper, so the edit box stays empty; row 0 then gives Ann's prefix.
    m_state->OnChatNamePicked(0, 1);
    EXPECT_EQ(Edit()->GetText(), "");
    m_state->OnChatNamePicked(0, 0);
    EXPECT_EQ(Edit()->GetText(), "[Ann] ");
}

} // namespace gameplaychat
