// The match's chat input on a fake network client, through the edit box's and the lists' own
// handlers as the screen bound them: a table of typed lines (room, whisper with and without the
// blank, self, the family command with and without its blank and without a family, flood, the
// friend line to the friends online, each friend once however often the list names it) against
// the bytes sent, the edit box's text and the mode; Enter on an empty line disarms the chat; the
// debug keyword only under the developer setting; a picked line starts a whisper.
#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <iterator>
#include <string>
#include <vector>

#include "2DControl/CtlEdit.h"
#include "2DControl/CtlInput.h"
#include "2DControl/edit/EditText.h"
#include "2DControl/lists/CtlTextList.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "dialog/chat/ChatSysMgr.h"
#include "platform/Settings.h"
#include "state/gameplay/ChatSentBytes.h"
#include "state/gameplay/GameplayChat.h"
#include "state/matchplay/MatchFixture.h"
#include "state/matchplay/StateGameplayMatch.h"
#include "system/services/RecentNameList.h"
#include "ui/QelUIMgr.h"
#include "ui/chat/ChatHelper.h"

namespace matchchattest {

using namespace chatbytes;

class MatchChat : public matchfixture::MatchTest {
protected:
    MatchChat()
    {
        gameplay::ChatHistory() = gameplay::SChatHistory{};
        CStateGameplayMatch::MatchFriendNames().clear();
        MakeRoom({0, 1});
        CPlayerInfo own;
        std::snprintf(own.m_name, sizeof own.m_name, "%s", "Me");
        m_fx.players->AddOrUpdatePlayer(own, true, true);
        for (const char* name : {"Ann", "Bob", "Cid"}) {
            CPlayerInfo f;
            std::snprintf(f.m_name, sizeof f.m_name, "%s", name);
            f.m_inUserList = std::string(name) != "Bob"; // Bob is not online
            m_fx.players->AddOrUpdatePlayer(f, false, true);
        }
        // The friend list names Ann twice and Dee, who has no player record.
        m_names.m_vNames = {"Ann", "Bob", "Ann", "Cid", "Dee"};
        m_state = EnterDancing<CStateGameplayMatch>();
        m_state->CopyFriendNames();
        // The chat manager's own Enter handler on the same edit box (bound by the attach) is the
        // chat manager's business: these tests read the match's sender alone.
        m_chat.DetachControls();
    }
    ~MatchChat() override
    {
        delete m_fx.current; // before the chat manager goes
        m_fx.current = nullptr;
        gameplay::ChatHistory() = gameplay::SChatHistory{};
        CStateGameplayMatch::MatchFriendNames().clear();
        plat::GetSettings().Erase("debug.developerStates");
    }
    Ctl2D::CCtlEdit* Edit() { return dynamic_cast<Ctl2D::CCtlEdit*>(m_fx.Ctl("ChatEdit")); }
    // Types a line and presses Enter in the edit box.
    std::vector<SSent> Type(const std::string& line, uint32_t pause = 3100)
    {
        ClearSent();
        m_fx.clock->now += pause; // 3100: past both flood guards
        Edit()->GetEngine()->SetTextNoNotify(line.c_str());
        Edit()->EnterHandlers().Raise(reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(Edit())), 0);
        return SentOf(*m_net);
    }
    int Rows(const char* list)
    {
        auto* l = dynamic_cast<Ctl2D::CCtlTextList*>(m_fx.Ctl(list));
        return l ? int(l->GetRowCount()) : -1;
    }
    // The text of a list's rows from `first` on, a wrapped line joined again.
    std::string TextFrom(const char* list, int first)
    {
        auto* l = dynamic_cast<Ctl2D::CCtlTextList*>(m_fx.Ctl(list));
        std::string out, row;
        for (int i = first; l && i < int(l->GetRowCount()); ++i)
            if (l->GetItemText(i, 0, row))
                out += row;
        return out;
    }
    void SetFamily(bool on)
    {
        CPlayerInfo* own = m_fx.players->GetOwnInfo();
        own->m_familyId = on ? 7 : 0;
        own->m_familyByte = on ? 1 : 0;
        std::snprintf(own->m_familyName, sizeof own->m_familyName, "%s", on ? "Fam" : "");
    }

    CChatHelper m_helper;
    CChatSysMgr m_chat;
    CRecentNameList m_names;
    CStateGameplayMatch* m_state = nullptr;
};

TEST_F(MatchChat, LinesToTheirChannels)
{
    const std::string fam = "/家族 ";
    struct SRow {
        const char* name;
        std::string typed;
        bool family, familyShown, friendsShown;
        std::vector<SSent> sent;
        std::string edit;
        uint8_t mode;
        std::string notice; // what ChatList shows
    } rows[] = {
        {"room", "hello", false, false, false, {{3011, Str("hello")}}, "", 0, ""},
        {"whisper", "[ab] hi", false, false, false, {{2017, Cat({Str("ab"), Str("hi"), {0}})}}, "[ab] ", 1, ""},
        {"no blank: a room line", "[ab]hi", false, false, false, {{3011, Str("[ab]hi")}}, "", 0, ""},
        {"self", "[Me] hi", false, false, false, {}, "", 1, ""},
        {"family", fam + "yo", true, false, false, {{7529, Cat({Str("Fam"), Str("yo")})}}, fam, 2, ""},
        {"the family command alone", fam, true, false, false, {}, fam, 2, ""},
        {"no blank: a room line", "/家族", true, false, false, {{3011, Str("/家族")}}, "", 0, ""},
        {"no family", fam + "yo", false, false, false, {}, fam + "yo", 2, "你没有家族"},
        {"family list", "hey", true, true, false, {{7529, Cat({Str("Fam"), Str("hey")})}}, fam, 2, ""},
        {"whisper beside the family list", "[ab] x", true, true, false, {{2017, Cat({Str("ab"), Str("x"), {0}})}},
         "[ab] ", 1, ""},
        {"friends online, each once",
         "hey all",
         false,
         false,
         true,
         {{2017, Cat({Str("Me"), Str("hey all"), {1}})},
          {2017, Cat({Str("Ann"), Str("hey all"), {1}})},
          {2017, Cat({Str("Cid"), Str("hey all"), {1}})}},
         "hey all",
         0,
         ""},
    };
    for (const SRow& row : rows) {
        SetFamily(row.family);
        m_fx.Ctl("FamilyChatList")->SetVisible(row.familyShown);
        m_fx.Ctl("FriendChatList")->SetVisible(row.friendsShown);
        const int before = Rows("ChatList");
        EXPECT_EQ(Type(row.typed), row.sent) << row.name;
        EXPECT_EQ(Edit()->GetText(), row.edit) << row.name;
        EXPECT_EQ(m_state->ChatMode(), row.mode) << row.name;
        EXPECT_EQ(m_state->FriendChat(), row.friendsShown) << row.name;
        EXPECT_EQ(TextFrom("ChatList", before), row.notice) << row.name;
    }
    // Only the lines with text reach the history, as typed.
    EXPECT_EQ(gameplay::ChatHistory().lines.size(), std::size(rows) - 1);
    EXPECT_EQ(gameplay::ChatHistory().lines.front(), "hello");
    EXPECT_EQ(gameplay::ChatHistory().fresh, 1);
}

TEST_F(MatchChat, FloodAndEmptyLines)
{
    EXPECT_EQ(Type("one").size(), 1u);
    // A different line within the second: dropped silently, the text stays.
    EXPECT_TRUE(Type("two", 500).empty());
    EXPECT_EQ(Edit()->GetText(), "two");
    // The same line within three seconds: the warning in yellow, nothing sent.
    const int before = Rows("ChatList");
    EXPECT_TRUE(Type("one", 1100).empty());
    EXPECT_EQ(TextFrom("ChatList", before), "请休息片刻，禁止刷屏！");
    EXPECT_EQ(gameplay::ChatHistory().lines, (std::deque<std::string>{"one"}));
    // Enter on an empty line disarms the chat: the next Enter outside the box arms it again
    // without taking the focus.
    m_fx.room->keyboardPlay = 1;
    m_state->OnKey(28, 0);
    EXPECT_TRUE(m_state->ChatArmed());
    EXPECT_TRUE(Type("").empty());
    EXPECT_FALSE(m_state->ChatArmed());
}

TEST_F(MatchChat, KeywordTogglesOnlyForDevelopers)
{
    EXPECT_EQ(Type("vomba"), (std::vector<SSent>{{3011, Str("vomba")}}));
    EXPECT_EQ(m_chat.GetDebugFlag(), 0);
    plat::GetSettings().SetInt("debug.developerStates", 1);
    EXPECT_EQ(Type("vomba"), (std::vector<SSent>{{3011, Str("vomba")}}));
    EXPECT_EQ(m_chat.GetDebugFlag(), 1);
}

TEST_F(MatchChat, PickedLineStartsAWhisper)
{
    auto* list = dynamic_cast<Ctl2D::CCtlTextList*>(m_fx.Ctl("ChatList"));
    ASSERT_NE(list, nullptr);
    m_chat.AppendLine(list, "Ann: hi", 0xFFFFFFFF, "Ann", false);
    m_chat.AppendLine(list, "Me: hi", 0xFFFFFFFF, "Me", false);
    const int rows = int(list->GetRowCount());
    Edit()->GetEngine()->SetTextNoNotify("typed");
    list->m_clickHandlers.Raise(0, uintptr_t(rows - 1)); // the own line: nothing
    EXPECT_EQ(Edit()->GetText(), "typed");
    list->m_clickHandlers.Raise(0, uintptr_t(rows - 2));
    EXPECT_EQ(Edit()->GetText(), "[Ann] ");
    EXPECT_EQ(m_fx.ui->GetKeyFocus(), static_cast<Ctl2D::ICtlInput*>(Edit()));
}

} // namespace matchchattest
