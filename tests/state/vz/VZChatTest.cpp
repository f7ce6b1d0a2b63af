// The song screen's chat lines: what each kind of received line shows (rows, colours, senders),
// a whisper from oneself, the 200-row list, a picked line, the expressions and a typed line's message.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "2DControl/CtlEdit.h"
#include "2DControl/lists/CtlTextList.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/chat/ChatSysMgr.h"
#include "net/Msg.h"
#include "VZPlayFixture.h"

using vzplayfixture::CVZPlayFixture;

namespace {

// A ready song screen for the chat tests, with P0 of family FamA as the local player and Bad on
// the blacklist. Both are registered before EnterReady, so the state finds them from its first
// frame.
struct SChatFixture {
    // The arguments are the mode, the occupied seats and the local player's seat, so P0 sits at
    // seat 0 and seat 1 is the other dancer.
    SChatFixture() : fx(0, {0, 1}, 0)
    {
        chat = std::make_unique<CChatSysMgr>();
        CPlayerInfo own{};
        std::snprintf(own.m_name, sizeof own.m_name, "P0");
        std::snprintf(own.m_familyName, sizeof own.m_familyName, "FamA");
        fx.m_fx.players->AddOrUpdatePlayer(own, true, true);
        CPlayerInfo blocked{};
        std::snprintf(blocked.m_name, sizeof blocked.m_name, "Bad");
        blocked.m_blacklisted = 1;
        fx.m_fx.players->AddOrUpdatePlayer(blocked, false, true);
        st = fx.EnterReady<vzplayfixture::CDancing>();
    }
    Ctl2D::CCtlTextList* List() const { return st->Screen().chatList; }
    std::string Text(Ctl2D::CCtlTextList* list, int row) const
    {
        std::string out;
        list->GetItemText(row, 0, out);
        return out;
    }
    // A missing row or one without cells gives 0, which no shown line has as its colour, so a lost
    // row fails the comparison instead of being read through null.
    uint32_t Colour(Ctl2D::CCtlTextList* list, int row) const
    {
        const Ctl2D::SListRow* r = list->GetRow(row);
        return r && !r->cells.empty() ? r->cells[0].colour : 0;
    }
    // Members are destroyed in reverse order, so the chat goes before the fixture it was created
    // on; keep fx declared first.
    CVZPlayFixture fx;
    std::unique_ptr<CChatSysMgr> chat;
    vzplayfixture::CDancing* st = nullptr;
};

// Builds a received message from its texts, in the order the handler reads them. Clear comes after
// the last write and leaves the texts in place, since the handlers still read them.
CMsg Strings(std::initializer_list<std::string> texts)
{
    CMsg msg(1);
    for (const std::string& t : texts)
        msg << t;
    msg.Clear();
    return msg;
}

} // namespace

TEST(VZChat, ReceivedLinesShowTheirTextsColoursAndSenders)
{
    SChatFixture f;
    auto* list = f.List();
    ASSERT_NE(list, nullptr);
    // Rows are counted from here, so lines that entering the state may have left in the list do
    // not matter.
    const int32_t before = list->GetRowCount();
    CMsg line = Strings({"P1", "hi"});
    f.st->OnChatLine(line);
    CMsg blocked = Strings({"Bad", "spam"});
    f.st->OnChatLine(blocked);
    CMsg family = Strings({"FamA", "P1", "fam"});
    f.st->OnFamilyChat(family);
    CMsg otherFamily = Strings({"FamB", "P1", "no"});
    f.st->OnFamilyChat(otherFamily);
    CMsg whisper = Strings({"P1", "psst"});
    f.st->OnWhisper(whisper);
    EXPECT_EQ(f.st->GetWhisperPrefix(), "[P1] ");
    // Five messages make three rows: the line from the blacklisted Bad and the one for FamB, which
    // is not the local player's family, add nothing.
    ASSERT_EQ(list->GetRowCount(), before + 3);
    EXPECT_EQ(f.Text(list, before), "P1:hi");
    EXPECT_EQ(f.Colour(list, before), 0xFFFFFFFFu);
    EXPECT_EQ(f.chat->LineSender(list, before), "P1");
    EXPECT_EQ(f.Text(list, before + 1), "<家族>P1:fam");
    EXPECT_EQ(f.Colour(list, before + 1), 0xFF00FF00u);
    EXPECT_EQ(f.Text(list, before + 2), "P1对你说:psst");
    EXPECT_EQ(f.Colour(list, before + 2), 0xFF1EFFFFu);

    // The result is looked at first: 5 reports the target as absent and the text "yo" is not
    // shown. With result 0 the echo byte chooses the wording and the colour, 1 for a line without
    // a target's name and 0 for one that names P1.
    struct SAck {
        int32_t result;
        const char* name;
        uint8_t echo;
        const char* text;
        uint32_t colour;
    } acks[] = {{0, "P0", 1, "你说:yo", 0xFFEBBED7}, {0, "P1", 0, "你对P1说:yo", 0xFF1EFFFF},
                {5, "P1", 0, "P1不在当前频道", 0xFF1EFFFF}};
    for (const SAck& a : acks) {
        CMsg ack(1);
        ack.Write<int32_t>(a.result);
        ack << std::string(a.name) << std::string("yo");
        ack.Write<uint8_t>(a.echo);
        ack.Clear();
        f.st->OnWhisperAck(ack);
        EXPECT_EQ(f.Text(list, list->GetRowCount() - 1), a.text);
        EXPECT_EQ(f.Colour(list, list->GetRowCount() - 1), a.colour);
    }
}

// A whisper whose sender is the local player (the server relaying the player's own whisper back)
// shows in neither list and leaves the reply prefix on the last other whisperer.
TEST(VZChat, AWhisperFromOneselfShowsNothingAndKeepsTheReplyPrefix)
{
    SChatFixture f;
    Ctl2D::CCtlTextList* all = f.List();
    Ctl2D::CCtlTextList* friends = f.st->Screen().friendChatList;
    ASSERT_TRUE(all && friends);
    CMsg whisper = Strings({"P1", "psst"});
    f.st->OnWhisper(whisper);
    ASSERT_EQ(f.st->GetWhisperPrefix(), "[P1] ");
    // Counted after P1's whisper, which went into both lists, so a row added to either by the own
    // whisper would show.
    const int32_t allRows = all->GetRowCount(), friendRows = friends->GetRowCount();
    ASSERT_EQ(f.Text(friends, friendRows - 1), "P1对你说:psst");
    CMsg own = Strings({"P0", "me"});
    f.st->OnWhisper(own);
    EXPECT_EQ(f.st->GetWhisperPrefix(), "[P1] ");
    EXPECT_EQ(all->GetRowCount(), allRows);
    EXPECT_EQ(friends->GetRowCount(), friendRows);
    EXPECT_EQ(f.Text(all, allRows - 1), "P1对你说:psst");
    EXPECT_EQ(f.Text(friends, friendRows - 1), "P1对你说:psst");
}

TEST(VZChat, SpeakerLinesByItemAndResult)
{
    SChatFixture f;
    auto* list = f.List();
    // The handler decides the prefix and the item number the colour. Item 5, far from the other
    // numbers, still shows its line, in 0xFFFF8400. A null text stands for a result that must add
    // no row.
    struct SCase {
        int32_t result;
        int32_t item;
        bool big;
        const char* text;
        uint32_t colour;
    } cases[] = {{0, 100070, false, "[小喇叭]P1:x", 0xFFFF2525}, {0, 100071, true, "[大喇叭]P1:x", 0xFF6F58FF},
                 {0, 100072, false, "[小喇叭]P1:x", 0xFF5DFF4C}, {0, 100891, true, "[大喇叭]P1:x", 0xFFFFFFFF},
                 {0, 5, false, "[小喇叭]P1:x", 0xFFFF8400},      {3, 100070, false, nullptr, 0}};
    for (const SCase& c : cases) {
        const int32_t before = list->GetRowCount();
        CMsg msg(1);
        // The order of the fields is the order they are read in: result, speaker's name, item,
        // text.
        msg.Write<int32_t>(c.result);
        msg << std::string("P1");
        msg.Write<int32_t>(c.item);
        msg << std::string("x");
        msg.Clear();
        if (c.big)
            f.st->OnBigSpeaker(msg);
        else
            f.st->OnSmallSpeaker(msg);
        if (!c.text) {
            EXPECT_EQ(list->GetRowCount(), before);
            continue;
        }
        ASSERT_EQ(list->GetRowCount(), before + 1);
        EXPECT_EQ(f.Text(list, before), c.text);
        EXPECT_EQ(f.Colour(list, before), c.colour);
    }
}

TEST(VZChat, TheListKeepsTwoHundredRowsAndNamesAreCut)
{
    SChatFixture f;
    auto* list = f.List();
    for (int i = 0; i < 201; ++i) {
        CMsg line = Strings({"P1", "line " + std::to_string(i)});
        f.st->OnChatLine(line);
    }
    EXPECT_EQ(list->GetRowCount(), 200);
    EXPECT_EQ(f.Text(list, 0), "P1:line 1");
    // A line that wraps into several rows still leaves 200.
    CMsg wide = Strings({"P1", std::string(2000, 'w')});
    f.st->OnChatLine(wide);
    EXPECT_EQ(list->GetRowCount(), 200);
    // The name has 20 letters and the sender kept for the row has the first 16, A to P.
    CMsg longName = Strings({"ABCDEFGHIJKLMNOPQRST", "t"});
    f.st->OnChatLine(longName);
    EXPECT_EQ(f.chat->LineSender(list, list->GetRowCount() - 1), "ABCDEFGHIJKLMNOP");
}

TEST(VZChat, ExpressionsAndPickedLines)
{
    SChatFixture f;
    Ctl2D::CCtlEdit* edit = f.st->Screen().chatEdit;
    ASSERT_NE(edit, nullptr);
    // The text may hold 259 bytes. At 259 nothing is added; at 257 two of the three bytes of "/05"
    // fit, so the code itself can be cut; at 258 one byte is left, too little for a two-byte
    // character, which is dropped whole.
    EXPECT_EQ(vzplay::WithExpressionCode(std::string(259, 'a'), "/05"), std::string(259, 'a'));
    EXPECT_EQ(vzplay::WithExpressionCode(std::string(257, 'a'), "/05"), std::string(257, 'a') + "/0");
    // A double-byte character is never cut in half.
    EXPECT_EQ(vzplay::WithExpressionCode(std::string(258, 'a'), "\xC4\xE3"), std::string(258, 'a'));
    edit->SetText("");
    // 48 and -1 are outside the range of expressions and must leave the box empty, while 0 is a
    // valid index and puts some text in it.
    f.st->InsertExpression(48);
    f.st->InsertExpression(-1);
    EXPECT_EQ(edit->GetText(), "");
    f.st->InsertExpression(0);
    EXPECT_FALSE(edit->GetText().empty());
}

// A click on a received line (the list's click binding) prepares a whisper to its speaker; the
// own line, and a line without a speaker, leave the edit box as it is.
TEST(VZChat, ClickedLineWhispersToItsSpeakerButNeverToOneself)
{
    SChatFixture f;
    Ctl2D::CCtlTextList* list = f.List();
    Ctl2D::CCtlEdit* edit = f.st->Screen().chatEdit;
    ASSERT_TRUE(list && edit);
    CMsg own = Strings({"P0", "mine"});
    f.st->OnChatLine(own);
    // The row is noted at once as the last one. The list is far from its 200 rows, so the next
    // line does not shift it.
    const int ownRow = list->GetRowCount() - 1;
    CMsg other = Strings({"P1", "hello"});
    f.st->OnChatLine(other);
    const int otherRow = list->GetRowCount() - 1;
    ASSERT_GT(otherRow, ownRow);
    // Selects the row before raising the handlers, so a handler that reads the selection and one
    // that takes the row from its argument see the same line.
    auto click = [&](int row) {
        list->SelectRow(row);
        list->m_clickHandlers.Raise(reinterpret_cast<uintptr_t>(list), uintptr_t(row));
    };
    edit->SetText("");
    click(ownRow);
    EXPECT_EQ(edit->GetText(), "");
    click(otherRow);
    EXPECT_EQ(edit->GetText(), "[P1] ");
    // With an empty box a click that clears the text would look like one that does nothing;
    // "typed" tells the two apart.
    edit->SetText("typed");
    click(ownRow);
    EXPECT_EQ(edit->GetText(), "typed");
    // With the room list disabled a click reads nothing from it.
    list->SetEnable(false);
    // The friends list is switched off as well, so it cannot supply a row in place of the room
    // list.
    if (Ctl2D::CCtlTextList* friends = f.st->Screen().friendChatList)
        friends->SetEnable(false);
    // This row gave "[P1] " a moment ago, so the unchanged text is due to the disabled lists.
    click(otherRow);
    EXPECT_EQ(edit->GetText(), "typed");
}
