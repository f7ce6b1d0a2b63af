// The ranking screen of the web screen (state 17) on fakes: the starter layout, a recording
// network client and a person's mouse through the UI manager. The lists' rows against bytes
// written out by hand, the page caches, the cells, the paging, the own row, the pop-up menu and
// its friend; the side buttons' hall actions and the love-house invitations.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/TestCtl.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "net/Msg.h"
#include "state/StateMgr.h"
#include "state/lobby/LobbyUi.h"
#include "state/web/StateWeb.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "support/render/RecordingOpener.h"
#include "support/starter/WebStarter.h"
#include "system/input/InputEvent.h"
#include "system/options/GameOption.h"
#include "ui/QelUIMgr.h"

namespace statewebranktest {

using Bytes = std::vector<uint8_t>;
using Ctl2D::CCtlReportList;

void I32(Bytes& b, int32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(uint8_t(uint32_t(v) >> (8 * i)));
}
void Field(Bytes& b, const char* text, size_t width)
{
    for (size_t i = 0; i < width; ++i)
        b.push_back(i < std::strlen(text) ? uint8_t(text[i]) : 0);
}
void Str(Bytes& b, const std::string& text)
{
    b.push_back(uint8_t(text.size()));
    b.push_back(uint8_t(text.size() >> 8));
    b.insert(b.end(), text.begin(), text.end());
}

// A 32-byte row (level: experience then presence; the others: presence then value).
Bytes Row32(int32_t rank, const char* name, uint8_t sex, int32_t a, int32_t b)
{
    Bytes r;
    I32(r, rank);
    Field(r, name, 17);
    r.push_back(sex);
    r.push_back(0);
    r.push_back(0);
    I32(r, a);
    I32(r, b);
    return r;
}
// A 60-byte integrate row.
Bytes Row60(int32_t rank, int32_t previous, const char* name, const int32_t (&values)[7] = {1, 2, 3, 4, 5, 6, 7})
{
    Bytes r;
    I32(r, 0);
    Field(r, name, 13);
    r.push_back(1);
    r.push_back(0);
    r.push_back(0);
    I32(r, 1);
    for (int32_t v : values)
        I32(r, v);
    I32(r, rank);
    I32(r, previous);
    return r;
}
Bytes Page(const std::vector<Bytes>& rows)
{
    Bytes b{uint8_t(rows.size())};
    for (const Bytes& r : rows)
        b.insert(b.end(), r.begin(), r.end());
    return b;
}

class StateWebRank : public ::testing::Test {
protected:
    void SetUp() override
    {
        net = new CFakeNetHandler;
        net->SetConnected(true);
        fx = std::make_unique<testsupport::CLoginFixture>(net);
        CPlayerInfo own{};
        std::strcpy(own.m_name, "我自己");
        own.m_gender = 1;
        fx->players->AddOrUpdatePlayer(own, true, true);
    }
    void Enter(int kind = CStateWeb::kPageRanking, int from = 16)
    {
        fx->options->SetWebPage(kind);
        state = new CStateWeb;
        fx->Enter(state);
        state->SetReturnState(from);
    }
    void Deliver(uint16_t id, const Bytes& body)
    {
        CMsg msg(id, body.data(), body.size());
        state->OnNetMsg(&msg);
    }
    // A person's click (or right press) on a point, through the UI manager.
    void ClickAt(int x, int y, bool right = false)
    {
        const uint32_t down = right ? INPUT_RBUTTON_DOWN : INPUT_LBUTTON_DOWN;
        const uint32_t up = right ? INPUT_RBUTTON_UP : INPUT_LBUTTON_UP;
        for (uint32_t type : {uint32_t(INPUT_MOUSE_MOVE), down, up})
            fx->ui->OnInput(testctl::Mouse(type, x, y));
    }
    void Press(const char* name)
    {
        Ctl2D::CCtlBase* c = fx->Ctl(name);
        ASSERT_NE(c, nullptr) << name;
        ASSERT_TRUE(c->IsVisible()) << name;
        Ctl2D::SRectI r = c->m_localRect;
        c->LocalToScreen(&r);
        ClickAt((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    CCtlReportList* List(const char* name) const { return dynamic_cast<CCtlReportList*>(fx->Ctl(name)); }
    std::string Cell(const char* list, int row, int column) const
    {
        std::string text;
        List(list)->GetItemText(row, column, text);
        return text;
    }
    uint32_t CellColour(const char* list, int row, int column) const { return List(list)->GetRow(row)->cells[size_t(column)].colour; }
    uint32_t CellPicture(const char* list, int row, int column) const { return List(list)->GetRow(row)->cells[size_t(column)].picture; }
    static uint32_t Picture(const char* name)
    {
        const std::vector<STexRect> frames = lobbyui::Frames(name);
        return frames.empty() ? 0 : frames.front().handle;
    }
    std::vector<Bytes> Sent(uint16_t id) const { return net->SentBodies(id); }
    std::string Label(int j) const
    {
        auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(fx->Ctl(("RankNum" + std::to_string(j)).c_str()));
        return label ? label->GetText() : "";
    }
    bool Visible(const char* name) const { return fx->Ctl(name) && fx->Ctl(name)->IsVisible(); }
    // Closes the notice with the button of that name, as its click does.
    void AnswerNotice(const char* button)
    {
        auto* box = dynamic_cast<CNoticeDlg*>(fx->ui->GetNoticeDlg());
        ASSERT_NE(box, nullptr);
        Ctl2D::CCtlButton control;
        control.m_name = button;
        box->OnButton(0, &control, 0);
    }

    testsupport::CRecordingOpener opener;
    CFakeNetHandler* net = nullptr;
    std::unique_ptr<testsupport::CLoginFixture> fx;
    CStateWeb* state = nullptr;
};

// The screen opens on the integrate list with label 1 selected and asks for page 0, the own row
// and the count.
TEST_F(StateWebRank, TheScreenOpensOnTheIntegrateListAndAsksForItsFirstPage)
{
    Enter();
    EXPECT_EQ(Sent(55000), (std::vector<Bytes>{{0, 0, 0, 0}}));
    EXPECT_EQ(Sent(55014), (std::vector<Bytes>{{0, 0, 0, 0}}));
    EXPECT_EQ(Sent(55020), (std::vector<Bytes>{{}}));
    EXPECT_TRUE(Visible("IntegrateRank"));
    EXPECT_FALSE(Visible("LevelRank"));
    EXPECT_TRUE(lobbyui::IsChecked(fx->Ctl("IntegrateCheck")));
    EXPECT_FALSE(lobbyui::IsChecked(fx->Ctl("LevelCheck")));
    auto* label0 = dynamic_cast<Ctl2D::CCtlLabel*>(fx->Ctl("RankNum0"));
    auto* label1 = dynamic_cast<Ctl2D::CCtlLabel*>(fx->Ctl("RankNum1"));
    ASSERT_TRUE(label0 && label1);
    EXPECT_EQ(label0->GetTextColor(), CStateWeb::kLabelSelected);
    EXPECT_EQ(label1->GetTextColor(), CStateWeb::kLabelColour);
    EXPECT_EQ(Label(4), "5");
    EXPECT_TRUE(lobbyui::IsChecked(label0));
}

// An empty answer shows ten blank rows and caches ten blanks: back on the list, no new query.
TEST_F(StateWebRank, AnEmptyPageShowsTenBlankRowsAndIsNotAskedForAgain)
{
    Enter();
    Deliver(55001, {0});
    ASSERT_EQ(List("IntegrateRankList")->GetRowCount(), 10);
    EXPECT_EQ(CellPicture("IntegrateRankList", 0, 0), Picture("StateWeb\\empty.an"));
    for (int i = 0; i < 10; ++i)
        ASSERT_NE(state->GetCachedRow(0, i), nullptr) << i;
    EXPECT_EQ(state->GetCachedRow(0, 0)->presence, 0);
    net->m_sent.clear();
    Press("LevelCheck");
    Press("IntegrateCheck");
    EXPECT_TRUE(Sent(55000).empty()) << "page 0 comes from the cache";
    EXPECT_TRUE(lobbyui::IsChecked(fx->Ctl("IntegrateCheck")));
    EXPECT_FALSE(lobbyui::IsChecked(fx->Ctl("LevelCheck")));
    EXPECT_EQ(Sent(55014), (std::vector<Bytes>{{1, 0, 0, 0}, {0, 0, 0, 0}}));
    EXPECT_EQ(List("IntegrateRankList")->GetRowCount(), 10);
}

// A short page shows its rows on arrival and ten (the rest blank) from the cache; the admire
// list keeps no blanks, so its page is asked for again.
TEST_F(StateWebRank, AShortPageShowsItsRowsThenTenFromTheCache)
{
    Enter();
    Deliver(55001, Page({Row60(1, 1, "阿杰"), Row60(2, 2, "小舞")}));
    EXPECT_EQ(List("IntegrateRankList")->GetRowCount(), 2);
    EXPECT_EQ(Cell("IntegrateRankList", 1, 3), "小舞");
    Press("LevelCheck");
    EXPECT_EQ(Sent(55002), (std::vector<Bytes>{{0, 0, 0, 0}}));
    Press("IntegrateCheck");
    ASSERT_EQ(List("IntegrateRankList")->GetRowCount(), 10);
    EXPECT_EQ(Cell("IntegrateRankList", 0, 3), "阿杰");
    EXPECT_EQ(Cell("IntegrateRankList", 5, 3), "");

    Press("AdmireCheck");
    Deliver(55023, Page({Row32(1, "小美", 0, 1, 9)}));
    EXPECT_EQ(Cell("AdmireRankList", 0, 3), "9");
    EXPECT_EQ(state->GetCachedRow(7, 1), nullptr) << "the admire list stores nothing for missing rows";
}

// Rows of every fixed form at their offsets, against bytes written out by hand.
TEST_F(StateWebRank, RowsAreReadAtTheirOffsets)
{
    Enter();
    // 55001: one 60-byte row: 阿杰 (GBK b0 a2 bd dc), rank 4 from 7, values 10..70.
    const Bytes integrate = {
        0x01,                                                                   // n
        0x99, 0x00, 0x00, 0x00,                                                 // not shown
        0xb0, 0xa2, 0xbd, 0xdc, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, // name, 13
        0x01, 0x00, 0x00,                                                       // sex, padding
        0x01, 0x00, 0x00, 0x00,                                                 // presence
        0x0a, 0x00, 0x00, 0x00, 0x14, 0x00, 0x00, 0x00, 0x1e, 0x00, 0x00, 0x00, 0x28, 0x00, 0x00, 0x00,
        0x32, 0x00, 0x00, 0x00, 0x3c, 0x00, 0x00, 0x00, 0x46, 0x00, 0x00, 0x00, // seven values
        0x04, 0x00, 0x00, 0x00,                                                 // rank
        0x07, 0x00, 0x00, 0x00,                                                 // previous rank
    };
    ASSERT_EQ(integrate.size(), 61u);
    Deliver(55001, integrate);
    const RankRow* r = state->GetCachedRow(0, 0);
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r->name, "\xb0\xa2\xbd\xdc");
    EXPECT_EQ(r->rank, 4);
    EXPECT_EQ(r->previousRank, 7);
    EXPECT_EQ(r->values[0], 10);
    EXPECT_EQ(r->values[6], 70);
    EXPECT_EQ(Cell("IntegrateRankList", 0, 2), "↑3");
    EXPECT_EQ(Cell("IntegrateRankList", 0, 10), "70");

    // 55005: a 36-byte angel row: rank 2, "ab", sex 0, presence 1, value 300, second 12.
    Press("AngelCheck");
    const Bytes angel = {0x01, 0x02, 0x00, 0x00, 0x00, 'a', 'b', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                         0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x2c, 0x01, 0x00, 0x00, 0x0c, 0x00, 0x00, 0x00};
    ASSERT_EQ(angel.size(), 37u);
    Deliver(55005, angel);
    EXPECT_EQ(Cell("AngelRankList", 0, 2), "ab");
    EXPECT_EQ(Cell("AngelRankList", 0, 3), "300");
    EXPECT_EQ(Cell("AngelRankList", 0, 4), "12");
    EXPECT_EQ(CellPicture("AngelRankList", 0, 0), Picture("StateWeb\\HeadRed.an"));
    EXPECT_EQ(CellPicture("AngelRankList", 0, 1), Picture("StateWeb\\Number2.an"));

    // 55025: the intimate row field by field (i32 count).
    Press("IntimateCheck");
    Bytes intimate;
    I32(intimate, 1);
    I32(intimate, 5);
    Str(intimate, "  ab ");
    Str(intimate, "cd");
    intimate.push_back(1);
    I32(intimate, 1);
    I32(intimate, 7540);
    Deliver(55025, intimate);
    EXPECT_EQ(Cell("IntimateRankList", 0, 2), "ab") << "blanks trimmed";
    EXPECT_EQ(Cell("IntimateRankList", 0, 3), "cd");
    EXPECT_EQ(Cell("IntimateRankList", 0, 4), "24");
    EXPECT_EQ(Cell("IntimateRankList", 0, 5), "7540");
    EXPECT_STREQ(state->GetCachedRow(8, 0)->name, "ab");
}

// Ranks 1-3 show their pictures, 4 the empty picture and its number; the movement by colour.
TEST_F(StateWebRank, TheIntegrateCellsShowRankPicturesAndMovement)
{
    Enter();
    Deliver(55001, Page({Row60(1, 4, "a"), Row60(4, 2, "b"), Row60(5, 5, "c")}));
    EXPECT_EQ(CellPicture("IntegrateRankList", 0, 1), Picture("StateWeb\\Number1.an"));
    EXPECT_EQ(Cell("IntegrateRankList", 0, 1), "");
    EXPECT_EQ(CellPicture("IntegrateRankList", 1, 1), Picture("StateWeb\\empty.an"));
    EXPECT_EQ(Cell("IntegrateRankList", 1, 1), "4");
    EXPECT_EQ(Cell("IntegrateRankList", 0, 2), "↑3");
    EXPECT_EQ(CellColour("IntegrateRankList", 0, 2), CStateWeb::kRiseColour);
    EXPECT_EQ(Cell("IntegrateRankList", 1, 2), "↓2");
    EXPECT_EQ(CellColour("IntegrateRankList", 1, 2), CStateWeb::kDropColour);
    EXPECT_EQ(Cell("IntegrateRankList", 2, 2), "-");
    // From the cache the top three carry their number too.
    Press("LevelCheck");
    Press("IntegrateCheck");
    EXPECT_EQ(Cell("IntegrateRankList", 0, 1), "1");
}

// The level column: 191 and 195 animate, 196 shows S1 with an orange name, 198 S3 and a full bar.
TEST_F(StateWebRank, TheLevelColumnShowsPicturesAndTopLevels)
{
    Enter();
    Press("LevelCheck");
    const int32_t top = LevelThreshold(197);
    Deliver(55003, Page({Row32(1, "a", 1, LevelThreshold(190), 1), Row32(2, "b", 1, LevelThreshold(194), 1),
                         Row32(3, "c", 1, LevelThreshold(195), 1), Row32(4, "d", 1, top + 5, 1),
                         Row32(5, "e", 1, 100, 1)}));
    const char* list = "LevelRankList";
    const struct {
        int row;
        bool animated;
        const char* text;
        bool orange;
    } cases[] = {{0, true, "", false}, {1, true, "", false}, {2, false, "S1", true}, {3, false, "S3", true}, {4, false, "1", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        const auto& cell = List(list)->GetRow(c.row)->cells[4];
        EXPECT_EQ(dynamic_cast<Ctl2D::CCtlStatic*>(cell.ctl.get()) != nullptr, c.animated);
        EXPECT_EQ(Cell(list, c.row, 4), c.text);
        EXPECT_EQ(CellColour(list, c.row, 2) == CStateWeb::kTopNameColour, c.orange);
    }
    EXPECT_EQ(Cell(list, 3, 6), "100.00%");
    EXPECT_EQ(Cell(list, 4, 6), "50.00%") << "100 of level 1's 200";
}

TEST(RankLevels, TheLevelTablesPlaceTheirValues)
{
    const struct {
        int (*level)(int32_t);
        int32_t points;
        int expected;
    } cases[] = {
        {IntimacyLevelFromPoints, 29, 0}, {IntimacyLevelFromPoints, 30, 1}, {IntimacyLevelFromPoints, 7540, 24},
        {IntimacyLevelFromPoints, 1 << 30, 24}, {FameLevelFromPoints, 14, 1}, {FameLevelFromPoints, 15, 2},
        {FameLevelFromPoints, 37000, 44}, {FameLevelFromPoints, 729723, 80}, {FameLevelFromPoints, -5, 1},
        {CharmLevelFromPoints, 14, 0}, {CharmLevelFromPoints, 15, 1}, {CharmLevelFromPoints, 99040, 48},
        {LevelFromExperience, 0, 1}, {LevelFromExperience, 199, 1}, {LevelFromExperience, 200, 2},
        {LevelFromExperience, -100, 1}, {LevelFromExperience, 0x7FFFFFFF, 198},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.level(c.points), c.expected) << c.points;
}

// FlashStar on page 0 only; T = 123 gives 13 pages: 末页 shows labels 9 to 13, a label past T is
// refused, and the pages come from their own queries.
TEST_F(StateWebRank, PagingFollowsTheIntegrateCount)
{
    Enter();
    Deliver(55021, {123, 0, 0, 0});
    Deliver(55001, Page({Row60(1, 1, "a")}));
    EXPECT_TRUE(Visible("FlashStar"));
    Press("RankNum1");
    EXPECT_EQ(Sent(55000).back(), (Bytes{1, 0, 0, 0}));
    Deliver(55001, Page({Row60(11, 11, "k")}));
    EXPECT_FALSE(Visible("FlashStar"));
    EXPECT_EQ(state->GetRankOffset(), 10);
    EXPECT_TRUE(lobbyui::IsChecked(fx->Ctl("RankNum1")));
    EXPECT_FALSE(lobbyui::IsChecked(fx->Ctl("RankNum0")));
    Press("LastPage");
    EXPECT_EQ(state->GetPageBase(), 8);
    EXPECT_EQ(Label(0), "9");
    EXPECT_EQ(Label(4), "13");
    EXPECT_EQ(Sent(55000).back(), (Bytes{9, 0, 0, 0})) << "label 2 of the group: page 10";
    Press("RankNum4");
    EXPECT_EQ(state->GetPageLabel(), 4);
    Press("FirstPage");
    EXPECT_EQ(state->GetPageBase(), 0);
    EXPECT_EQ(state->GetPageLabel(), 0);
    // With T = 12 only pages 1 and 2 exist: label 3 is refused, 下一组 goes to page 2.
    Deliver(55021, {12, 0, 0, 0});
    Press("RankNum2");
    EXPECT_EQ(state->GetPageLabel(), 0);
    Press("RightPage");
    EXPECT_EQ(state->GetPageBase(), 0) << "the base never goes below 0";
    EXPECT_EQ(state->GetPageLabel(), 1);
    auto* label2 = dynamic_cast<Ctl2D::CCtlLabel*>(fx->Ctl("RankNum2"));
    EXPECT_EQ(label2->GetTextColor(), CStateWeb::kLabelGrey);
}

// The other lists have 50 pages; the intimate list pages its labels without asking.
TEST_F(StateWebRank, TheFixedListsHaveFiftyPagesAndTheIntimateListLoadsNothing)
{
    Enter();
    Press("CharmCheck");
    Deliver(55009, Page({Row32(1, "a", 1, 1, 14), Row32(2, "b", 1, 1, 15)}));
    EXPECT_EQ(Cell("CharmRankList", 0, 3), "0");
    EXPECT_EQ(Cell("CharmRankList", 1, 3), "1");
    Press("LastPage");
    EXPECT_EQ(Label(0), "46");
    EXPECT_EQ(Label(4), "50");
    EXPECT_EQ(Sent(55008).back(), (Bytes{45, 0, 0, 0}));
    net->m_sent.clear();
    Press("RightPage");
    EXPECT_TRUE(Sent(55008).empty()) << "page 51 does not exist";
    Press("IntimateCheck");
    net->m_sent.clear();
    Press("RightPage");
    EXPECT_EQ(Label(0), "6");
    EXPECT_TRUE(Sent(55024).empty());
}

// An answer is filed under the page asked for: a late one never fills the page shown.
TEST_F(StateWebRank, ALateAnswerIsFiledUnderItsOwnPage)
{
    Enter();
    Deliver(55021, {100, 0, 0, 0});
    Deliver(55001, Page({Row60(1, 1, "a")}));
    Press("RankNum1"); // asks for page 1
    Press("RankNum0"); // page 0 from the cache
    Deliver(55001, Page({Row60(11, 11, "late")}));
    EXPECT_EQ(Cell("IntegrateRankList", 0, 3), "a");
    ASSERT_NE(state->GetCachedRow(0, 10), nullptr);
    EXPECT_STREQ(state->GetCachedRow(0, 10)->name, "late");
    // Rows past ten are read and dropped.
    Press("FamousCheck");
    std::vector<Bytes> rows;
    for (int i = 0; i < 11; ++i)
        rows.push_back(Row32(i + 1, "f", 1, 1, 14));
    Deliver(55013, Page(rows));
    EXPECT_EQ(List("FamousRankList")->GetRowCount(), 10);
    EXPECT_EQ(state->GetCachedRow(6, 10), nullptr);
    EXPECT_EQ(Cell("FamousRankList", 0, 3), "1");
}

// The own row: listed, it shows the record ("未上榜" for the integrate's unlisted values);
// unlisted, the own name with the NoNumber picture, but nothing for the admire list.
TEST_F(StateWebRank, TheOwnRowShowsTheOwnPosition)
{
    Enter();
    Bytes listed = {0, 0, 0, 0};
    const Bytes row = Row60(3, 3, "我自己", {0, 5, 0, 0, 0, 1000, 7});
    listed.insert(listed.end(), row.begin(), row.end());
    Deliver(55015, listed);
    EXPECT_EQ(Cell("MyIntegrateRankList", 0, 4), "未上榜");
    EXPECT_EQ(Cell("MyIntegrateRankList", 0, 5), "5");
    EXPECT_EQ(Cell("MyIntegrateRankList", 0, 9), "未上榜");
    EXPECT_EQ(Cell("MyIntegrateRankList", 0, 10), "7");
    ASSERT_NE(state->GetMyRow(0), nullptr);

    Press("LevelCheck");
    Deliver(55015, {1, 0, 0, 0});
    ASSERT_EQ(List("MyLevelRankList")->GetRowCount(), 1);
    EXPECT_EQ(CellPicture("MyLevelRankList", 0, 1), Picture("StateWeb\\NoNumber.an"));
    EXPECT_EQ(CellPicture("MyLevelRankList", 0, 0), Picture("StateWeb\\HeadGreen.an"));
    EXPECT_EQ(Cell("MyLevelRankList", 0, 2), "我自己");

    Press("AdmireCheck");
    Deliver(55015, {1, 0, 0, 0});
    EXPECT_FALSE(Visible("MyAdmireRankList"));
}

// A right press on a row opens the menu at the cursor; 加为好友 asks for the row's player, and
// the answer counts the friend.
TEST_F(StateWebRank, ARowsMenuAddsAFriend)
{
    Enter();
    Deliver(55001, Page({Row60(1, 1, "阿杰"), Row60(2, 2, "小舞")}));
    const int x = testsupport::kRankListX + 200, y = testsupport::kRankListTop + testsupport::kRankRowHeight + 10;
    ClickAt(x, y, true);
    ASSERT_TRUE(Visible("Rank_Pop_Menu"));
    EXPECT_EQ(lobbyui::IsVisible("Rank_Pop1"), true);
    auto* add = dynamic_cast<Ctl2D::CCtlLabel*>(fx->Ctl("Rank_Pop1"));
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->GetText(), "加为好友");
    const int friends = fx->players->m_friendCount;
    Press("Rank_Pop1");
    EXPECT_FALSE(Visible("Rank_Pop_Menu"));
    Bytes expected;
    Str(expected, "\xd0\xa1\xce\xe8"); // 小舞 in GBK
    EXPECT_EQ(Sent(2033), (std::vector<Bytes>{expected}));
    EXPECT_EQ(net->m_flags.back(), 1);
    Bytes ack = expected;
    I32(ack, 0);
    Deliver(2034, ack);
    EXPECT_EQ(fx->players->m_friendCount, friends + 1);
    EXPECT_EQ(fx->NoticeText(), "已将小舞添加到好友列表");
    Bytes refused = expected;
    I32(refused, 1);
    Deliver(2034, refused);
    EXPECT_EQ(fx->NoticeText(), CStateWeb::kAddFriendFailed);
}

// The side buttons: 家族中心 stays disabled; the menus' items leave with their hall actions.
TEST_F(StateWebRank, TheShortcutsLeaveWithTheirHallActions)
{
    Enter();
    EXPECT_TRUE(fx->Ctl("rankfamily")->IsDisabled());
    EXPECT_FALSE(Visible("rankrank"));
    Press("rankhouse");
    ASSERT_TRUE(Visible("Apply_Pop_Menu"));
    EXPECT_TRUE(fx->Ctl("Apply_Pop3")->IsDisabled());
    Press("rankwedding");
    EXPECT_TRUE(Visible("Formal_Pop_Menu"));
    EXPECT_FALSE(Visible("Apply_Pop_Menu")) << "one menu hides the other";
    EXPECT_TRUE(fx->Ctl("Formal_Pop3")->IsDisabled());
    Press("Formal_Pop0");
    EXPECT_EQ(fx->states->GetHallPage(), 28);
    EXPECT_EQ(fx->states->GetHallFirst(), 1);
    EXPECT_EQ(state->GetNextStateOverride(), CStateWeb::kStateFamilyCenter);
    EXPECT_TRUE(state->IsLeaving());
}

TEST_F(StateWebRank, AHouseShortcutOfTheBlogPageStoresItsActionAndEndsInTheHall)
{
    Enter(CStateWeb::kPageBlog, 16);
    Press("rankhouse");
    Press("Apply_Pop2");
    EXPECT_EQ(fx->states->GetHallPage(), 27);
    EXPECT_EQ(fx->states->GetHallFirst(), 1);
    EXPECT_EQ(state->GetNextStateOverride(), CStateWeb::kStateMyHouse);
    EXPECT_TRUE(state->IsLeaving()) << "the blog page ends in the hall whatever the override (MainStep)";
}

TEST_F(StateWebRank, AShortcutFromAStateBeyondTheReturnRangeDoesNotLeave)
{
    Enter(CStateWeb::kPageRanking, 28);
    Press("rankexit");
    EXPECT_EQ(fx->states->GetHallPage(), 14);
    EXPECT_FALSE(state->IsLeaving());
}

// The love-house invitation: "no" sends 13003 {0, name, value}; another answer sends nothing;
// "yes" accepts. 13006 result 0 leaves for the house with action 27.
TEST_F(StateWebRank, TheLoveHouseInvitationIsAnswered)
{
    Enter();
    Bytes invite;
    Str(invite, "abc");
    invite.push_back(9);
    Deliver(13002, invite);
    EXPECT_EQ(fx->NoticeText(), "abc邀请您与他一起同住爱的小屋，您是否愿意呢？如果您愿意的话，你们将会直接进入你们的新家哦");
    AnswerNotice("Dialog-Close");
    EXPECT_TRUE(Sent(13003).empty()) << "a question closed otherwise sends nothing";
    Deliver(13002, invite);
    AnswerNotice("Dialog-No");
    EXPECT_EQ(Sent(13003), (std::vector<Bytes>{{0, 3, 0, 'a', 'b', 'c', 9}}));
    Deliver(13002, invite);
    AnswerNotice("Dialog-Yes");
    EXPECT_EQ(Sent(13003).back(), (Bytes{1, 3, 0, 'a', 'b', 'c', 9}));

    Deliver(13001, {0xF8, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(fx->NoticeText(), "该玩家目前正处于等待房间中，只有在大厅中的玩家才能被邀请");
    Deliver(13006, {0, 0, 0, 0});
    EXPECT_EQ(fx->states->GetHallPage(), 27);
    EXPECT_EQ(fx->states->GetHallFirst(), 1);
    EXPECT_EQ(state->GetNextStateOverride(), CStateWeb::kStateCohabitHouse);
}

} // namespace statewebranktest
