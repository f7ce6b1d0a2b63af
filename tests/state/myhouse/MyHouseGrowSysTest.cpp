// The own house's plant menu and garden panel through its controls and the server's bytes
// written out here: the menu's two entries, the log and friends answers with their pages and
// paging buttons, the log lines' texts and pictures, and the friend actions' requests byte by
// byte; bad bodies logged and nothing shown from them.
#include "2DControl/CtlLabel.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "data/room/CohabitRoomSession.h"
#include "data/room/GardenData.h"
#include "state/lobby/LobbyUi.h"
#include "state/myhouse/MyHouseFixture.h"

namespace myhousegrowtest {
namespace {

using namespace myhousetest;

// One line of a 13093 answer. The stole byte picks the sentence: 0 tells of watering, 1 of fruit
// taken. The head is the text put before the colon, such as "12:30".
struct SLog {
    std::string visitor;
    uint8_t kind, stole;
    std::string head;
};
// One row of a 13095 answer. Water and pick enable the row's two buttons only when they are
// exactly 1, and value sets its progress bar.
struct SFriend {
    std::string name;
    uint8_t water, pick;
    int32_t value;
};

// Each test starts inside the own house. Answers fed in as bytes end up in garden, so a test can
// check both the stored lists and the controls.
class MyHouseGrowSys : public myhousetest::MyHouseFixture {
protected:
    void SetUp() override
    {
        MyHouseFixture::SetUp();
        Own("me");
        Enter();
        garden.inMyHouse = 1;
    }
    // Writes the line count as 32 bits, then visitor, kind, stole and head for each line. The
    // order is the message's layout, so swapping two writes would make the house read wrong
    // fields.
    static Bytes LogBody(const std::vector<SLog>& lines)
    {
        Bytes b;
        I32(b, int32_t(lines.size()));
        for (const SLog& l : lines) {
            Text(b, l.visitor);
            U8(b, l.kind);
            U8(b, l.stole);
            Text(b, l.head);
        }
        return b;
    }
    // Same shape as the log body, but the two flag bytes come before a 32-bit value.
    static Bytes FriendsBody(const std::vector<SFriend>& friends)
    {
        Bytes b;
        I32(b, int32_t(friends.size()));
        for (const SFriend& f : friends) {
            Text(b, f.name);
            U8(b, f.water);
            U8(b, f.pick);
            I32(b, f.value);
        }
        return b;
    }
    std::string LabelText(const std::string& name) const
    {
        auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(fx->Ctl(name.c_str()));
        return label ? label->GetText() : "<none>";
    }
    bool Visible(const std::string& name) const
    {
        Ctl2D::CCtlBase* c = fx->Ctl(name.c_str());
        return c && c->IsVisible();
    }
    // False for a missing control as well as for a disabled one.
    bool Enabled(const std::string& name) const
    {
        Ctl2D::CCtlBase* c = fx->Ctl(name.c_str());
        return c && !c->IsDisabled();
    }

    CGardenData garden;
};

TEST_F(MyHouseGrowSys, ThePlantMenuOpensTheLogOrChoosesPotOne)
{
    fx->Click("plant");
    ASSERT_NE(fx->Ctl("plantLog"), nullptr) << "the pop menu is made";
    fx->Click("plantLog");
    EXPECT_TRUE(Visible("Win_GrowSys"));
    // Opening the log asks for both lists at once, log first and friends second, each with an
    // empty body.
    ASSERT_EQ(Sent().size(), 2u);
    EXPECT_EQ(Sent()[0], (std::pair<uint16_t, Bytes>{13092, {}}));
    EXPECT_EQ(Sent()[1], (std::pair<uint16_t, Bytes>{13094, {}}));
    EXPECT_EQ(net->m_flags.back(), 1);
    fx->Click("Btn_GrowClose");
    EXPECT_FALSE(Visible("Win_GrowSys"));

    // SelectPot(3) sends a 13041 of its own, so the menu's request is the second of the two.
    // Starting from pot 3 shows that the entry resets the choice to 1 and does not keep the last
    // pot.
    net->m_sent.clear();
    house->SelectPot(3);
    fx->Click("plant");
    fx->Click("plantPlant");
    EXPECT_EQ(house->GetChosenPot(), 1) << "always pot 1";
    ASSERT_EQ(Sent().size(), 2u);
    EXPECT_EQ(Sent()[1], (std::pair<uint16_t, Bytes>{13041, {1}}));
}

TEST_F(MyHouseGrowSys, PagesOfTheLogAndTheFriends)
{
    // The counts lie on both sides of each page border. The last page is counted from 0 and equals
    // (count - 1) / perPage: 14 lines give 13 / 7 = 1, 15 give 14 / 7 = 2. An empty list also has
    // last page 0.
    struct SCase {
        int count, perPage, last;
    } cases[] = {{7, 7, 0}, {8, 7, 1}, {14, 7, 1}, {15, 7, 2}, {5, 5, 0}, {6, 5, 1}, {10, 5, 1}, {11, 5, 2}, {0, 5, 0}};
    for (const SCase& c : cases) {
        // The page size tells the lists apart: 5 rows for friends, 7 for the log.
        const bool friends = c.perPage == 5;
        if (friends) {
            std::vector<SFriend> list;
            for (int i = 0; i < c.count; ++i)
                list.push_back({"f" + std::to_string(i), 1, 1, i});
            Answer(13095, FriendsBody(list));
            // Each answer replaces the list and goes back to page 0, although the case before may
            // have ended on a later page.
            EXPECT_EQ(garden.friendEntries.size(), size_t(c.count));
            EXPECT_EQ(garden.friendPage, 0);
            EXPECT_EQ(garden.friendLastPage, c.last) << c.count;
        } else {
            std::vector<SLog> list;
            for (int i = 0; i < c.count; ++i)
                list.push_back({"v" + std::to_string(i), 19, 0, "h"});
            Answer(13093, LogBody(list));
            EXPECT_EQ(garden.logRecords.size(), size_t(c.count));
            EXPECT_EQ(garden.logPage, 0);
            EXPECT_EQ(garden.logLastPage, c.last) << c.count;
        }
        const std::string up = friends ? "Btn_GrowSysFriendUp" : "Btn_GrowSysLogUp";
        const std::string down = friends ? "Btn_GrowSysFriendDown" : "Btn_GrowSysLogDown";
        // On page 0 there is nothing above, and the down button works only if a second page
        // exists.
        EXPECT_FALSE(Enabled(up)) << c.count;
        EXPECT_EQ(Enabled(down), c.last > 0) << c.count;
        // To the last page and one past it: the page stays at the last.
        for (int i = 0; i <= c.last; ++i)
            fx->Click(down.c_str());
        EXPECT_EQ(friends ? garden.friendPage : garden.logPage, c.last);
        EXPECT_EQ(Enabled(up), c.last > 0) << c.count;
        EXPECT_FALSE(Enabled(down)) << c.count;
    }
}

TEST_F(MyHouseGrowSys, LogLinesTellWhoWateredOrRaided)
{
    // With the seven fillers this makes nine lines: seven on the first page, two on the second.
    std::vector<SLog> lines = {{"小明", 18, 0, "12:30"}, {"小红", 19, 1, "12:31"}};
    for (int i = 0; i < 7; ++i)
        lines.push_back({"x", 20, 0, "h"});
    Answer(13093, LogBody(lines));
    EXPECT_EQ(LabelText("Lab_GrowSysLog_1"), "12:30: 小明来你的小屋给你的果树浇了水。");
    EXPECT_EQ(LabelText("Lab_GrowSysLog_2"), "12:31: 小红来你的小屋偷了你的一品梅果实1个。");
    EXPECT_TRUE(Visible("Lab_GrowSysLogPicture_1"));
    EXPECT_TRUE(Visible("Lab_GrowSysLogPicture_7"));
    fx->Click("Btn_GrowSysLogDown");
    // This is the eighth line, the first of the second page. Kind 20 puts its plant name into the
    // watering text, while kind 18 above adds none.
    EXPECT_EQ(LabelText("Lab_GrowSysLog_1"), "h: x来你的小屋给你的三色堇果树浇了水。");
    // Row 3 held a filler on the first page, so turning the page has to clear its text and hide
    // its picture.
    EXPECT_EQ(LabelText("Lab_GrowSysLog_3"), "");
    EXPECT_FALSE(Visible("Lab_GrowSysLogPicture_3")) << "past the list's end";
    // The friends tab and back.
    fx->Click("Btn_GrowFriend");
    EXPECT_TRUE(Visible("Win_GrowSysFriendPanel"));
    EXPECT_FALSE(Visible("Win_GrowSysLogPanel"));
    // The button of the tab on show is disabled, and changing tabs moves that state to the other
    // button.
    EXPECT_FALSE(Enabled("Btn_GrowFriend"));
    fx->Click("Btn_GrowLog");
    EXPECT_TRUE(Visible("Win_GrowSysLogPanel"));
    EXPECT_FALSE(Enabled("Btn_GrowLog"));
}

TEST_F(MyHouseGrowSys, FriendRowsWaterAndPickByTheirNames)
{
    // Six bytes longer than what is kept. The cut name is also the one sent in the pick request
    // below.
    const std::string longName(25, 'a');
    Answer(13095, FriendsBody({{"amy", 1, 0, 40}, {longName, 2, 1, 1000}}));
    EXPECT_EQ(LabelText("Lab_GrowSysFriendName_1"), "amy");
    EXPECT_EQ(LabelText("Lab_GrowSysFriendName_2"), std::string(19, 'a')) << "names keep 19 bytes";
    EXPECT_TRUE(Enabled("Btn_GrowSysFriendIrrigate_1"));
    EXPECT_FALSE(Enabled("Btn_GrowSysFriendGain_1"));
    // Row 2 has water 2 and pick 1, so only its pick button works. Row 3 has no friend at all.
    EXPECT_FALSE(Enabled("Btn_GrowSysFriendIrrigate_2")) << "only a 1 counts";
    EXPECT_TRUE(Enabled("Btn_GrowSysFriendGain_2"));
    EXPECT_FALSE(Enabled("Btn_GrowSysFriendIrrigate_3"));
    auto* bar = dynamic_cast<Ctl2D::CCtlProgressBar*>(fx->Ctl("Pro_GrowSysFriend_2"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetPos(), 100) << "held within the bar's range";

    // The pot's kind is set to 7 because the pick request is expected to carry that byte.
    garden.pot->kind = 7;
    // The list was fed in without opening the window, and each action closes it, so it is shown by
    // hand before each click.
    lobbyui::Show("Win_GrowSys", true);
    fx->Click("Btn_GrowSysFriendIrrigate_1");
    EXPECT_FALSE(Visible("Win_GrowSys")) << "closed before any answer";
    // The water request puts four bytes before the name, whereas the pick request below starts
    // with the name.
    Bytes water = {1, 4, 1, 0};
    Text(water, "amy");
    U8(water, 0);
    U8(water, 0);
    lobbyui::Show("Win_GrowSys", true);
    fx->Click("Btn_GrowSysFriendGain_2");
    EXPECT_FALSE(Visible("Win_GrowSys"));
    Bytes pick;
    Text(pick, std::string(19, 'a'));
    U8(pick, 1);
    U8(pick, 7);
    I32(pick, 1);
    U8(pick, 0);
    U8(pick, 0);
    ASSERT_EQ(Sent().size(), 2u);
    EXPECT_EQ(Sent()[0], (std::pair<uint16_t, Bytes>{13043, water}));
    EXPECT_EQ(Sent()[1], (std::pair<uint16_t, Bytes>{13050, pick}));
    EXPECT_EQ(net->m_flags.back(), 1);
}

TEST_F(MyHouseGrowSys, BadListsShowNothing)
{
    // A good list goes in first, so that the bad ones have something to leave untouched.
    Answer(13093, LogBody({{"a", 19, 0, "h"}}));
    Bytes huge;
    // Claims 2^30 lines with none following, so the count has to be checked against the body.
    I32(huge, 1 << 30);
    Answer(13093, huge);
    // Dropping the last byte leaves the second line incomplete, so the count of 2 cannot be met.
    Bytes cut = LogBody({{"b", 19, 0, "h"}, {"c", 19, 0, "h"}});
    cut.pop_back();
    Answer(13093, cut);
    EXPECT_EQ(garden.logRecords.size(), 1u) << "the earlier list stays";
    Answer(13095, huge);
    // A negative count must be refused before it is used as a size.
    Bytes negative;
    I32(negative, -1);
    Answer(13095, negative);
    EXPECT_TRUE(garden.friendEntries.empty());
}

TEST(GardenDataLists, IndexesPastTheEndLeaveTheOutputs)
{
    // Runs on the bare data class without a house. Indexes start at 0, so with one record index 1
    // is the first one past the end.
    CGardenData garden;
    garden.AddLogRecord("v", 19, 0, "h");
    garden.AddFriendEntry("f", 3, 1, 2);
    std::string a = "keep", b = "keep", c = "keep";
    uint8_t stole = 9;
    EXPECT_FALSE(garden.GetLogRecord(1, &a, &b, &stole, &c));
    EXPECT_EQ(a, "keep");
    EXPECT_EQ(stole, 9);
    EXPECT_TRUE(garden.GetLogRecord(0, &a, &b, &stole, &c));
    // The kind comes out as a plant name: 19 was stored, its name is returned.
    EXPECT_EQ(b, "一品梅");
    uint32_t value = 77;
    bool first = false, second = true;
    EXPECT_FALSE(garden.GetFriendEntry(1, &a, &value, &first, &second));
    EXPECT_EQ(value, 77u);
    EXPECT_TRUE(garden.GetFriendEntry(0, &a, &value, &first, &second));
    // The 1 reads back as true and the 2 as false, the same exact-1 rule that the buttons follow.
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
}

} // namespace
} // namespace myhousegrowtest
