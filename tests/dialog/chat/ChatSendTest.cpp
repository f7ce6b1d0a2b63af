// Typed lines: the bytes each screen and mode sends, the edit text left behind, the history
// keys, the flood guard on the fake clock, the keyword actions with a seeded draw, the picks
// of the expression panel and the loudspeaker button.
#include "ChatTestSupport.h"

#include "2DControl/edit/EditBoxList.h"
#include "2DControl/edit/EditText.h"
#include "avatar/RoomAvatar.h"
#include "system/base/LogTarget.h"
#include "dialog/chat/ChatKeywordActions.h"
#include "dialog/chat/ExpressionPanel.h"

namespace chatsend {
using namespace chattest;

// Types lines, presses keys and clicks panel buttons, then compares the messages caught by the
// fake network with bytes written out by hand. A line passes the flood guard, the commands and the
// word filter before it leaves on the channel of the current screen, while the edit box and the
// history keep their own trace of it. Some keyword tests call RunChatKeywordActions directly, to
// choose seat, time and item without a screen. Messages pile up in the fake network until Restart
// or an explicit clear, so several tests compare the whole list so far.
struct SSent {
    uint16_t id;
    std::vector<uint8_t> body;
    bool operator==(const SSent& o) const { return id == o.id && body == o.body; }
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of SSent. A
// failed comparison then prints the id and the body bytes as numbers.
void PrintTo(const SSent& s, std::ostream* os)
{
    *os << s.id << " {";
    for (uint8_t b : s.body)
        *os << ' ' << int(b);
    *os << " }";
}

// Takes ints so that letters, hex bytes and small numbers can stand in one list; each is cut to a
// byte.
std::vector<uint8_t> B(std::initializer_list<int> bytes)
{
    std::vector<uint8_t> out;
    for (int b : bytes)
        out.push_back(static_cast<uint8_t>(b));
    return out;
}

class ChatSend : public ChatTest {
protected:
    // Copies every message caught so far and leaves the network's list as it is, so calling it
    // twice gives the same answer.
    std::vector<SSent> Sent() const
    {
        std::vector<SSent> out;
        for (const CMsg& m : m_net->m_sent)
            out.push_back({m.GetID(), BodyOf(m)});
        return out;
    }
};

// The screen state picks the message: 3 and 10 send 3011, 4 and 16 send 2012, 24 sends 7583. A
// prefix or command in the line overrides that channel and stays in the edit box for the next
// line, while a plain line leaves it empty. The monkey code in the lobby sends nothing but is
// still taken out of the box.
TEST_F(ChatSend, TypedLinesSendOnTheScreensChannel)
{
    struct {
        const char* what;
        int state;
        const char* typed;
        int mode; // 0 public button, 1 friend button, 2 family button
        std::vector<SSent> sent;
        const char* editAfter;
    } cases[] = {
        {"lobby", 3, "hi", 0, {{3011, B({2, 0, 'h', 'i'})}}, ""},
        {"match lobby", 4, "hi", 0, {{2012, B({2, 0, 'h', 'i'})}}, ""},
        {"hall", 16, "hi", 0, {{2012, B({2, 0, 'h', 'i'})}}, ""},
        {"family room", 24, "hi", 0, {{7583, B({2, 0, 'h', 'i'})}}, ""},
        {"gameplay", 10, "hi", 0, {{3011, B({2, 0, 'h', 'i'})}}, ""},
        {"whisper", 3, "[Bob] hi", 0, {{2017, B({3, 0, 'B', 'o', 'b', 2, 0, 'h', 'i', 0})}}, "[Bob] "},
        {"whisper to self", 3, "[Me] hi", 0, {}, ""},
        {"whisper prefix alone", 3, "[Bob] ", 0, {}, "[Bob] "},
        {"family command", 3, "/家族 hi", 0, {{7529, B({3, 0, 'F', 'a', 'm', 2, 0, 'h', 'i'})}}, "/家族 "},
        {"family button", 3, "hi", 2, {{7529, B({3, 0, 'F', 'a', 'm', 2, 0, 'h', 'i'})}}, "/家族 "},
        {"friends", 3, "hi", 1, {{2017, B({2, 0, 'M', 'e', 2, 0, 'h', 'i', 1})}, {2017, B({3, 0, 'A', 'n', 'n', 2, 0, 'h', 'i', 1})}}, ""},
        {"kitty", 3, "/hk03", 0, {{3053, B({2})}}, ""},
        {"monkey in the room", 6, "/yo21", 0, {{3038, B({4, 2})}}, ""},
        {"monkey in the lobby", 3, "/yo21", 0, {}, ""},
        {"debug keyword still goes", 3, "vomba", 0, {{3011, B({5, 0, 'v', 'o', 'm', 'b', 'a'})}}, ""},
    };
    for (const auto& c : cases) {
        Restart();
        m_players->AddOrUpdatePlayer(testsupport::ChatRecord("Ann"), false, false);
        // Two friends are listed but just Ann is a known player. The friends line therefore goes
        // to Me and to Ann, each with the last byte 1, and Gone gets none.
        m_names->m_vNames = {"Ann", "Gone"};
        m_names->m_nCount = 2;
        AttachLobby(c.state);
        // The mode is read from which of the three buttons is visible, so the test switches it by
        // visibility and needs no menu.
        if (c.mode == 1) {
            m_screen.publicBtn->SetVisible(false);
            m_screen.friendBtn->SetVisible(true);
        } else if (c.mode == 2) {
            m_screen.publicBtn->SetVisible(false);
            m_screen.familyBtn->SetVisible(true);
        }
        Type(c.typed);
        EXPECT_EQ(Sent(), c.sent) << c.what;
        EXPECT_EQ(EditText(), c.editAfter) << c.what;
        EXPECT_EQ(m_chat->GetDebugFlag(), 0) << c.what; // not a developer's client
    }
}

TEST_F(ChatSend, FamilyLineWithoutAFamilyStaysLocal)
{
    // Without a family the command is answered on the spot: the row appears in the main and the
    // family list, the family list is shown, and nothing is sent.
    Own()->m_familyByte = 0;
    AttachRoom();
    Type("/家族 hi");
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(MainRows(), std::vector<std::string>{"你没有家族"});
    EXPECT_EQ(testsupport::SChatScreen::Rows(*m_screen.family), std::vector<std::string>{"你没有家族"});
    EXPECT_EQ(MainColour(0), 0xFF00FF00u);
    EXPECT_TRUE(m_screen.family->IsVisible());
}

// There are two waits. The same line needs 3,000 ms: at 2,500 it is refused with a notice, at
// 3,000 it goes, so the refused try did not start the wait again. A different line needs 1,000 ms:
// 800 after the last send it is refused without a notice, and 200 later it goes. A refused line
// stays in the edit box.
TEST_F(ChatSend, FloodGuardOnTheFakeClock)
{
    AttachLobby(3);
    Type("hi");
    Advance(2500);
    Type("hi");
    EXPECT_EQ(Sent().size(), 1u);
    EXPECT_EQ(MainRows(), std::vector<std::string>{"请休息片刻，禁止刷屏！"});
    EXPECT_EQ(EditText(), "hi");
    Advance(500);
    Type("hi");
    EXPECT_EQ(Sent().size(), 2u);
    Advance(800);
    Type("other");
    EXPECT_EQ(Sent().size(), 2u);
    EXPECT_EQ(EditText(), "other"); // silently kept
    Advance(200);
    Type("other");
    EXPECT_EQ(Sent().size(), 3u);
}

TEST_F(ChatSend, BannedWordsAreMaskedBeforeSending)
{
    const std::string file = testsupport::WordFile({"bad", "end"});
    CChatFilter::SetWordList(file.data(), file.size());
    AttachLobby(3);
    Type("so bad");
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0].body, B({6, 0, 's', 'o', ' ', '*', '*', '*'}));
    EXPECT_EQ(m_chat->History(), std::vector<std::string>{"so bad"}); // kept as typed
    // The word list belongs to the class and not to the fixture, so it is emptied here; otherwise
    // later tests would have their lines masked too.
    CChatFilter::SetWordList("", 0);
}

TEST_F(ChatSend, HistoryKeysWalkTheTypedLines)
{
    AttachLobby(3);
    m_screen.edit->TakeFocus();
    for (const char* line : {"one", "two", "three"}) {
        Type(line);
        // Without this second the flood guard would refuse the next line.
        Advance(1000);
    }
    const struct {
        uint32_t key;
        const char* shown;
    } steps[] = {{200, "three"}, {200, "two"}, {200, "one"}, {200, "one"}, {208, "two"}, {208, "three"}, {208, "three"}};
    for (const auto& s : steps) {
        m_chat->OnHistoryKey(s.key);
        EXPECT_EQ(EditText(), s.shown);
    }
    Type("four");
    // Sending a line puts the position behind the newest entry: 208 finds nothing there and shows
    // an empty box, 200 goes back to the line just sent.
    m_chat->OnHistoryKey(208);
    EXPECT_EQ(EditText(), "");
    m_chat->OnHistoryKey(200);
    EXPECT_EQ(EditText(), "four");
}

TEST_F(ChatSend, HistoryKeepsTwentyLines)
{
    AttachLobby(3);
    for (int i = 0; i < 25; ++i) {
        Type("line" + std::to_string(i));
        Advance(1000);
    }
    ASSERT_EQ(m_chat->History().size(), 20u);
    // Of the 25 lines the oldest five, line0 to line4, have been pushed out.
    EXPECT_EQ(m_chat->History().front(), "line5");
}

TEST_F(ChatSend, EnterOnAnEmptyLobbyLineLetsTheKeyboardGo)
{
    AttachLobby(3);
    m_screen.edit->SetText("");
    // One press of Enter arrives twice, here and through the key hook. The first 28 must therefore
    // not take the focus back that this call has just given up; the second 28 stands for a new
    // press and does take it.
    m_chat->OnEnterLobby();
    m_chat->OnHistoryKey(28); // the key hook's Enter only sets the flag again
    EXPECT_FALSE(m_screen.edit->GetEngine()->IsFocused());
    m_chat->OnHistoryKey(28);
    EXPECT_EQ(Ctl2D::GetKeyFocus(), static_cast<Ctl2D::ICtlInput*>(m_screen.edit.get()));
}

struct SKeywordCase {
    const char* what;
    const char* text;
    uint8_t gender;
    // Goes into m_wornItems[4]; INT32_MAX stands for an empty hand.
    int32_t hand;
    std::vector<SSent> sent;
};

// The action goes out before the text, and the text goes out whether or not an action was found.
// The 3040 body is a prop byte and a 32-bit seat mask, low byte first, so seat 0 gives 1, 0, 0, 0.
// The same word can give different props: the candy word sends 33 with item 22958 and 34 with item
// 28489.
TEST_F(ChatSend, KeywordActionsInTheRoom)
{
    const SKeywordCase cases[] = {
        {"hug", "抱", 1, INT32_MAX, {{3034, B({1})}, {3011, B({2, 0, 0xB1, 0xA7})}}},
        {"kneel is the men's", "嫁给我", 0, INT32_MAX, {{3011, B({6, 0, 0xBC, 0xDE, 0xB8, 0xF8, 0xCE, 0xD2})}}},
        {"hot any case", "Hot", 1, 5132, {{3040, B({2, 1, 0, 0, 0})}, {3011, B({3, 0, 'H', 'o', 't'})}}},
        {"candy with the women's onion", "糖果", 0, 22958, {{3040, B({33, 1, 0, 0, 0})}, {3011, B({4, 0, 0xCC, 0xC7, 0xB9, 0xFB})}}},
        {"long onion turns 13 into 34", "糖果", 1, 28489, {{3040, B({34, 1, 0, 0, 0})}, {3011, B({4, 0, 0xCC, 0xC7, 0xB9, 0xFB})}}},
        {"no item, no prop", "打", 1, INT32_MAX, {{3011, B({2, 0, 0xB4, 0xF2})}}},
        {"mirror alone gives the own bit", "照妖", 1, 18060, {{3040, B({19, 1, 0, 0, 0})}, {3011, B({4, 0, 0xD5, 0xD5, 0xD1, 0xFD})}}},
    };
    for (const SKeywordCase& c : cases) {
        Restart();
        Own()->m_gender = c.gender;
        Own()->m_wornItems[4] = c.hand;
        for (int32_t& v : Own()->m_emoteValues)
            v = 1;
        m_room->localSeat = 0;
        m_room->seatPlayers[0] = Own();
        // Seeded again for each case, so a random draw does not depend on how many draws the
        // earlier cases made.
        std::srand(7);
        AttachRoom();
        Type(c.text);
        EXPECT_EQ(Sent(), c.sent) << c.what;
    }
}

TEST_F(ChatSend, ActionWordsRestEightSecondsAndShowTheUnavailableLine)
{
    for (int32_t& v : Own()->m_emoteValues)
        v = 1;
    // With this one emote missing, "mua" brings the row below instead of its action.
    Own()->m_emoteValues[2] = CPlayerInfo::kEmoteMissing;
    m_room->localSeat = 0;
    AttachRoom();
    Type("mua");
    EXPECT_EQ(MainRows(), std::vector<std::string>{"不能连续动作，请休息片刻"});
    // From here the function is called directly, because the test wants to set the game time and
    // the last action time itself.
    SKeywordInput in;
    in.own = Own();
    in.ownSeat = 0;
    in.gameTime = 3000;
    in.lastActionTime = 0;
    in.hasAvatar = true;
    // Typing "mua" may have left messages behind; the checks below count from zero.
    m_net->m_sent.clear();
    EXPECT_EQ(RunChatKeywordActions("抱", in), EKeywordResult::kNone);
    EXPECT_TRUE(Sent().empty()); // within 8,000 ms of the last action
    // The limit itself is enough: 8,000 - 0 is no longer within the rest, while 3,000 was.
    in.gameTime = 8000;
    RunChatKeywordActions("抱", in);
    EXPECT_EQ(Sent(), (std::vector<SSent>{{3034, B({1})}}));
    in.house = true; // the house has no rest
    // One millisecond after time 0 would be far too early in a room, yet the hug goes out a second
    // time.
    in.gameTime = 1;
    RunChatKeywordActions("抱", in);
    EXPECT_EQ(Sent().size(), 2u);
}

TEST_F(ChatSend, PetOrdersGoOnlyToTheNewerKinds)
{
    CPlayerInfo own = testsupport::ChatRecord("Me");
    CPetInfo pet{};
    pet.m_id = 77;
    pet.m_kind = 1000121;
    own.m_pCurrentPet = &pet;
    SKeywordInput in;
    in.own = &own;
    in.ownSeat = 0;
    RunChatKeywordActions("OTL", in);
    EXPECT_TRUE(Sent().empty());
    pet.m_kind = 1000122;
    // "OTL" is a pet word and sends order 10; "hello" is not one and sends 12. An ordinary line
    // thus reaches the pet as well.
    RunChatKeywordActions("OTL", in);
    RunChatKeywordActions("hello", in);
    EXPECT_EQ(Sent(), (std::vector<SSent>{{11028, B({77, 0, 0, 0, 10})}, {11028, B({77, 0, 0, 0, 12})}}));
    EXPECT_EQ(m_net->m_flags[0], 1);
    // pet is declared after own and is destroyed first, so the pointer is cleared before own goes.
    own.m_pCurrentPet = nullptr;
}

// The seat becomes a bit in a 32-bit mask, so 200 cannot be expressed: no request goes out, and
// the log gains an event. Seat 9 gives 1 << 9 = 512, the bytes 0, 2, 0, 0. No text follows because
// the direct call runs just the actions.
TEST_F(ChatSend, OwnSeatOutsideTheRoomSendsNoPropRequest)
{
    CPlayerInfo own = testsupport::ChatRecord("Me");
    own.m_wornItems[4] = 5132;
    SKeywordInput in;
    in.own = &own;
    in.ownSeat = 200;
    const unsigned before = m_log->GetDefaultTarget()->GetEventCount();
    RunChatKeywordActions("HOT", in);
    EXPECT_TRUE(Sent().empty());
    EXPECT_GT(m_log->GetDefaultTarget()->GetEventCount(), before);
    in.ownSeat = 9; // an onlooker's seat still fits the mask
    RunChatKeywordActions("HOT", in);
    EXPECT_EQ(Sent(), (std::vector<SSent>{{3040, B({2, 0, 2, 0, 0})}}));
}

TEST_F(ChatSend, HouseLinesGoAs13066AndOnlyPublic)
{
    m_chat->SetStateOverride(26);
    m_chat->AttachControlsHouse(m_screen.edit.get(), m_screen.main.get(), nullptr, nullptr, nullptr, &m_seats,
                                nullptr);
    Type("hi", true);
    // The second passes so that the flood guard cannot be the reason why the whisper is not sent.
    Advance(1000);
    Type("[Bob] ok", true);
    EXPECT_EQ(Sent(), (std::vector<SSent>{{13066, B({2, 0, 'h', 'i'})}}));
    EXPECT_EQ(EditText(), "[Bob] ok");
    // The refused whisper stays in the edit box and is still entered in the history.
    EXPECT_EQ(m_chat->History().size(), 2u);
}

TEST_F(ChatSend, SpeakerButtonNeedsAnEquippedSpeaker)
{
    AttachLobby(3);
    m_screen.edit->SetText("loud");
    m_chat->OnSpeakerSend();
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(m_notices, std::vector<std::string>{"您没有装备喇叭道具\r\n\r\n\r\n请到商城道具店购买，并在道具包中装备喇叭"});
    // The button works from the equipped item and its count; with the large speaker the line goes
    // as 2052. The first four body bytes are 0x000186E5 = 100069, low byte first, then come the
    // text and four zero bytes.
    Own()->m_speakerItem = CChatSysMgr::kLargeSpeaker;
    Own()->m_bigSpeakerCount = 3;
    m_chat->OnSpeakerSend();
    EXPECT_EQ(Sent(), (std::vector<SSent>{{2052, B({0xE5, 0x86, 0x01, 0, 4, 0, 'l', 'o', 'u', 'd', 0, 0, 0, 0})}}));
    EXPECT_EQ(EditText(), "");
    // 4,000 ms would be enough for a repeated typed line, which waits 3,000, but the loudspeaker
    // has a longer wait of its own.
    Advance(4000);
    m_screen.edit->SetText("loud");
    m_chat->OnSpeakerSend(); // the same loudspeaker line within 5,000 ms
    EXPECT_EQ(Sent().size(), 1u);
    EXPECT_EQ(MainRows(), std::vector<std::string>{"请休息片刻，禁止刷屏！"});
    m_chat->OnSpeakerButton();
    EXPECT_EQ(Sent().back(), (SSent{2153, B({1, 0, 0, 0})}));
}

// With an empty edit box a pick is sent at once, as text for 1 and as its own message for 82 and
// 103. With text in the box, pick 10 is added at the end and nothing is sent.
TEST_F(ChatSend, ExpressionPicksPerScreen)
{
    AttachRoom();
    m_chat->OnExpressionPickRoom(1);
    m_chat->OnExpressionPickRoom(82);
    m_chat->OnExpressionPickRoom(103);
    m_chat->OnExpressionPickRoom(48); // no code: nothing
    m_screen.edit->SetText("go ");
    m_chat->OnExpressionPickRoom(10);
    EXPECT_EQ(Sent(), (std::vector<SSent>{{3011, B({3, 0, '/', 'G', 'O'})}, {3038, B({4, 2})}, {3053, B({3})}}));
    EXPECT_EQ(EditText(), "go /心");
    // The code of pick 10 is a slash and one two-byte character. After 258 letters the limit of
    // 259 leaves room for the slash alone.
    m_screen.edit->SetText(std::string(258, 'a').c_str());
    m_chat->OnExpressionPick(10);
    EXPECT_EQ(EditText(), std::string(258, 'a') + "/"); // at most 259 bytes stay
}

TEST_F(ChatSend, ExpressionPanelPagesTabsAndPicks)
{
    testsupport::SChatPopMenu menu(*m_ui);
    // Two sets are owned, at indexes 1 and 3, so the monkey tab has two pages and the sets between
    // are skipped. The next page shows the background of set 3, and its button 2 sends 4, 2: the
    // set index plus one, then the button.
    Own()->m_monkeySets[1] = 5;
    Own()->m_monkeySets[3] = 5;
    AttachRoom();
    CExpressionPanel* panel = m_chat->GetExpressionPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(menu.Get("expression")->IsVisible());
    EXPECT_TRUE(menu.Get("MonkeyExp")->IsVisible());
    EXPECT_FALSE(menu.Get("HelloKittyExp")->IsVisible());
    menu.Click("MonkeyExp");
    EXPECT_EQ(static_cast<Ctl2D::CCtlLabel*>(menu.Get("TotalPage"))->GetText(), "2");
    menu.Click("nextexp");
    EXPECT_TRUE(menu.Get("MonkeyExpBg3")->IsVisible());
    menu.Click("BtMonkeyExpSel_2");
    EXPECT_EQ(Sent(), (std::vector<SSent>{{3038, B({4, 2})}}));

    // The normal tab turns from page 0 to 1 and wraps back to 0. The label counts from one, so
    // page 0 reads "1".
    menu.Click("NormalExp");
    menu.Click("nextexp");
    EXPECT_EQ(panel->GetCurrentPage(), 1);
    EXPECT_EQ(menu.Get("BtExpSel_0")->m_text1, ""); // no tip window in the fixture
    menu.Click("nextexp");
    EXPECT_EQ(panel->GetCurrentPage(), 0);
    EXPECT_EQ(static_cast<Ctl2D::CCtlLabel*>(menu.Get("CurrentPage"))->GetText(), "1");

    // A panel that is gone leaves its buttons harmless.
    m_chat->DetachControls();
    menu.Click("BtExpSel_0");
    // The one message is the monkey pick from before; the click after detaching added nothing.
    EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(ChatSend, HousePanelHasOnlyTheNormalExpressions)
{
    testsupport::SChatPopMenu menu(*m_ui);
    // Both values would be grounds for the extra tabs, so their absence below comes from the house
    // and not from an empty collection.
    Own()->m_monkeySets[0] = 5;
    Own()->m_kittyValue = 1;
    m_chat->SetStateOverride(26);
    m_chat->AttachControlsHouse(m_screen.edit.get(), m_screen.main.get(), nullptr, nullptr, nullptr, &m_seats,
                                nullptr);
    EXPECT_FALSE(menu.Get("MonkeyExp")->IsVisible());
    EXPECT_FALSE(menu.Get("HelloKittyExp")->IsVisible());
    menu.Click("nextexp");
    // The first button on the second page sends its code at once on the house channel 13066: seven
    // bytes, a slash and three two-byte characters.
    menu.Click("BtExpSel_0");
    EXPECT_EQ(Sent(), (std::vector<SSent>{{13066, B({7, 0, '/', 0xB5, 0xB9, 0xBC, 0xC6, 0xCA, 0xB1})}})); // "/倒计时"
}

TEST_F(ChatSend, ChatModeMenuSwitchesTheLists)
{
    testsupport::SChatPopMenu menu(*m_ui);
    AttachLobby(3);
    menu.Click("chatmode_friend");
    EXPECT_TRUE(m_screen.friends->IsVisible());
    EXPECT_FALSE(m_screen.main->IsVisible());
    EXPECT_TRUE(m_screen.friendBtn->IsVisible());
    EXPECT_FALSE(m_screen.publicBtn->IsVisible());
    menu.Click("chatmode_cur");
    EXPECT_TRUE(m_screen.main->IsVisible());
    EXPECT_TRUE(m_screen.publicBtn->IsVisible());
    Deliver(SBody().Str("Ann").Str("hi").Msg(2019));
    // Answers the last whisperer, so Ann's whisper has to arrive before this click; it fills in
    // the same prefix as "/r ".
    menu.Click("chatmode_talkback");
    EXPECT_EQ(EditText(), "[Ann] ");
}

TEST_F(ChatSend, GameplayMenuMovesByKeyStyle)
{
    testsupport::SChatPopMenu menu(*m_ui);
    // Set before attaching, since the menu's place is checked straight after the attach with no
    // Update between. Key style 4 puts it at -52, 31, partly left of its parent's edge, and it
    // stays hidden until asked for.
    m_room->keyStyle = 4;
    AttachLobby(10);
    EXPECT_EQ(menu.Get("chatmodemenu")->m_x, -52.0f);
    EXPECT_EQ(menu.Get("chatmodemenu")->m_y, 31.0f);
    EXPECT_FALSE(menu.Get("chatmodemenu")->IsVisible());
}

} // namespace chatsend
