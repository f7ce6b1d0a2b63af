// The love tree on the starter layout: the tree from the server's bytes (points, the two tree
// pictures, the bar, the slots and the glows), lighting, the refresh questions, the pages, the
// milestone prizes and claiming (bytes by hand), the exchange pages, the answers' texts and the
// request for the own record when the dialog goes.
#include "../baby/CoupleDlgFixture.h"

#include "2DControl/CtlStatic.h"
#include "system/effect/EffectInstance.h"

namespace lovetreesystemdlgtest {

using namespace coupledlgtest;

// The values of one tree answer, with defaults that tests change field by field. A slot is a pair
// of icon number and lit flag, so by default icons 1 and 3 are unlit while 2 and 4 are lit.
struct STree {
    int32_t points = 0, value = 0, refreshes = 0;
    int32_t slots[4][2] = {{1, 0}, {2, 1}, {3, 0}, {4, 1}};
    int32_t icons[5] = {1, 2, 3, 5, 6};
};

// A result other than 0 ends the body after its four bytes. Otherwise the fields follow in the
// order the dialog reads them: 17 numbers, 68 bytes.
Bytes TreeBody(const STree& t, int32_t result = 0)
{
    Bytes out;
    I32(out, result);
    if (result != 0)
        return out;
    I32(out, t.points);
    I32(out, t.value);
    I32(out, t.refreshes);
    for (const auto& slot : t.slots) {
        I32(out, slot[0]);
        I32(out, slot[1]);
    }
    for (int32_t icon : t.icons)
        I32(out, icon);
    return out;
}

// Ten records of six numbers follow the result; the second number of each is the claimed flag.
// `claimed` is indexed without a check, so it must hold at least ten entries.
Bytes Prizes(const std::vector<int32_t>& claimed)
{
    Bytes out;
    I32(out, 0);
    for (int k = 0; k < 10; ++k) {
        I32(out, k + 1);
        I32(out, claimed[size_t(k)]);
        I32(out, 0);
        I32(out, 30000 + k);
        I32(out, 0);
        I32(out, 0);
    }
    return out;
}

// One exchange entry: its price in fragments, the item's number, how long it lasts and its name. A
// `days` of -1 is shown as permanent.
struct SOffer {
    int32_t fragments, item, days;
    std::string name;
};

// The default count of -2 means "as many as there are offers". Any other value is written as it
// stands, so a test can announce 5000 entries and send one, or send -1 as a real count.
Bytes Offers(int32_t owned, const std::vector<SOffer>& offers, int32_t count = -2)
{
    Bytes out;
    I32(out, 0);
    I32(out, owned);
    I32(out, count == -2 ? int32_t(offers.size()) : count);
    for (const SOffer& o : offers) {
        I32(out, 0);
        I32(out, o.fragments);
        I32(out, o.item);
        Str(out, o.name);
        I32(out, 0);
        I32(out, o.days);
    }
    return out;
}

// Adds to the couple fixture a typed pointer to the open dialog and a short way to deliver a tree.
// Tests call Open first, because it sets m_tree.
class LoveTree : public CoupleDlg {
protected:
    void Open()
    {
        m_tree = OpenDialog<CLoveTreeSystemDlg>();
    }
    void Tree(const STree& t) { Answer(16001, TreeBody(t)); }
    CLoveTreeSystemDlg* m_tree = nullptr; // owned by the fixture
};

TEST_F(LoveTree, OpeningAsksForTheTreeAndShowsOnlyTheTreePage)
{
    Open();
    // The exact list also proves that nothing but the one request, with an empty body, went out.
    ASSERT_EQ(SentIds(), std::vector<uint16_t>{16000});
    EXPECT_EQ(Sent(16000)[0], Bytes{});
    EXPECT_TRUE(Visible("WinLoveTree"));
    // Both tree pictures, LoveAn and LoveAn1, stay hidden here, since no answer has said which one
    // applies.
    for (const char* page : {"WinHelp", "WinPrize", "WinDraw", "LoveAn", "LoveAn1"})
        EXPECT_FALSE(Visible(page)) << page;
    EXPECT_EQ(Text("m_pTreePointAll"), "16");
    auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(Ctl("loveTreeAmount"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetTextColor(), 0xFFFFE23Du);
}

TEST_F(LoveTree, TreePointsChooseTheTreePictureAndTheBar)
{
    struct SCase {
        int32_t points;
        bool full;
        int bar;
    };
    // 139 and 140 stand on either side of the change of picture. The bar values fit a third of the
    // points, rounded down and held at 99: 140 gives 46, while 400 would give 133 and shows 99.
    const SCase cases[] = {{139, false, 46}, {140, true, 46}, {0, false, 0}, {400, true, 99}};
    Open();
    // One dialog takes all the answers in turn, so going from 140 to 0 also shows that the full
    // picture is taken away again.
    for (const SCase& c : cases) {
        STree t;
        t.points = c.points;
        t.value = 7;
        t.refreshes = 2;
        Tree(t);
        EXPECT_EQ(Visible("LoveAn"), c.full) << c.points;
        EXPECT_EQ(Visible("LoveAn1"), !c.full) << c.points;
        EXPECT_EQ(BarPos("lovexperience"), c.bar) << c.points;
        EXPECT_EQ(Text("loveTreeAmount"), std::to_string(c.points));
        EXPECT_EQ(Text("loveTreeUpdate"), "2");
        EXPECT_EQ(Text("loveTreeNow"), "7");
    }
}

TEST_F(LoveTree, AnIconGlowsOnlyWhileItsSlotIsUnlit)
{
    Open();
    STree t; // slots: 1 unlit, 2 lit, 3 unlit, 4 lit; icons 1, 2, 3, 5, 6
    Tree(t);
    // The match is by icon number, not by position: button 3 shows icon 5, which is in no slot, so
    // it stays dark although slot 3 is unlit.
    const bool glows[5] = {true, false, true, false, false};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Visible(("IconEft" + std::to_string(i)).c_str()), glows[i]) << i;
    // The slots' own effects follow the lit flag directly, the opposite of the glow on a button
    // that shows the same icon.
    const bool lit[4] = {false, true, false, true};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Visible(("IconTreeEft" + std::to_string(i)).c_str()), lit[i]) << i;
    EXPECT_EQ(CLoveTreeSystemDlg::GetIconPicture(3), "LoveTreeSys\\ICON3.an");
}

TEST_F(LoveTree, ClickingAnIconLightsItWithItsEffectAndSendsItsIndex)
{
    Open();
    Tree(STree{});
    // Drops the request sent on opening, so the list below holds only what the click causes.
    ClearSent();
    Click("IconBtn2");
    ASSERT_EQ(SentIds(), std::vector<uint16_t>{16004});
    // The button's index 2 goes out as a little-endian number, not icon number 3, which the button
    // shows.
    EXPECT_EQ(Sent(16004)[0], (Bytes{2, 0, 0, 0}));
    EXPECT_EQ(m_sounds, std::vector<int>{350});
    EXPECT_EQ(m_tree->Effect().GetEffectId(), 687);
    EXPECT_EQ(m_tree->Effect().GetPosition().x, 6.0f);
    EXPECT_EQ(m_tree->Effect().GetScale().x, 2.0f);
    // The effect is placed by button: x is -39 for button 0 and was 6 for button 2 above.
    m_tree->PlayLightEffect(0);
    EXPECT_EQ(m_tree->Effect().GetPosition().x, -39.0f);
    EXPECT_EQ(m_tree->Effect().GetPosition().y, 1.0f);
    // This answer has no body. It puts another effect with its own place and scale into the same
    // Effect() object.
    Answer(16014, {});
    EXPECT_EQ(m_tree->Effect().GetEffectId(), 686);
    EXPECT_EQ(m_tree->Effect().GetPosition().y, 50.0f);
    EXPECT_EQ(m_tree->Effect().GetScale().z, 5.0f);
}

TEST_F(LoveTree, TheRefreshQuestionFollowsGlowsAndRefreshesLeft)
{
    struct SCase {
        bool glow;
        int32_t refreshes;
        const char* text;
    };
    // Two choices make four texts: a glowing button adds the warning, and having no refreshes left
    // replaces the count with the price.
    const SCase cases[] = {
        {true, 3, "当前按钮中已经拥有可点亮按钮,是否继续刷新,当前还拥有3次刷新"},
        {true, 0, "当前按钮中已经拥有可点亮按钮,是否继续刷新,继续刷新需要花费500M币刷新"},
        {false, 2, "当前还拥有2次刷新,是否刷新"},
        {false, 0, "是否花费500M币刷新"},
    };
    for (const SCase& c : cases) {
        Open();
        STree t;
        t.refreshes = c.refreshes;
        // With every slot lit no icon can glow, which gives the cases without the warning.
        if (!c.glow)
            for (auto& slot : t.slots)
                slot[1] = 1;
        Tree(t);
        ClearSent();
        Click("LoveUpdate");
        EXPECT_EQ(NoticeText(), c.text);
        // Answer 1 confirms. The sent list was emptied before the click, so question and
        // confirmation together account for exactly one 16002.
        AnswerNotice(1);
        EXPECT_EQ(SentIds(), std::vector<uint16_t>{16002});
        // The notice is closed and some frames run before the next round opens the dialog and
        // clicks again.
        m_ui->CloseNotice();
        Frames(30);
    }
    // The refresh's answer: the count and the five icons.
    Bytes body;
    I32(body, 0);
    I32(body, 4);
    for (int32_t icon : {3, 3, 3, 3, 3})
        I32(body, icon);
    Answer(16003, body);
    EXPECT_EQ(m_tree->RefreshesLeft(), 4);
    EXPECT_EQ(Text("loveTreeUpdate"), "4");
    // The tree on show is still the last case's, with all four slots lit, so five buttons with
    // icon 3 have no glow.
    EXPECT_FALSE(Visible("IconEft0"));
    Answer(16003, Result(2));
    EXPECT_EQ(NoticeText(), "您的M币不足");
}

TEST_F(LoveTree, PagesOpenAndCloseAndAskForTheirLists)
{
    Open();
    Click("LoveHelp");
    EXPECT_TRUE(Visible("WinHelp"));
    // Help lies over the tree page, which is disabled but stays shown; the prize page below hides
    // it instead.
    EXPECT_FALSE(Enabled("WinLoveTree"));
    Click("HelpClose");
    EXPECT_FALSE(Visible("WinHelp"));
    EXPECT_TRUE(Enabled("WinLoveTree"));
    ClearSent();
    Click("LovePrize");
    EXPECT_TRUE(Visible("WinPrize"));
    EXPECT_FALSE(Visible("WinLoveTree"));
    EXPECT_EQ(SentIds(), std::vector<uint16_t>{16006});
    Click("PrizeExchange");
    EXPECT_TRUE(Visible("WinDraw"));
    // Nothing was cleared since the prize page opened, so the list holds both requests in order.
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{16006, 16010}));
    Click("DrawX");
    EXPECT_FALSE(Visible("WinDraw"));
    Click("PrizeClose");
    EXPECT_FALSE(Visible("WinPrize"));
    EXPECT_TRUE(Visible("WinLoveTree"));
}

TEST_F(LoveTree, PrizesShowClaimedReachedAndNotReachedAndClaimTheFirstUnclaimed)
{
    Open();
    STree t;
    t.points = 40;
    Tree(t);
    Click("LovePrize");
    // Only the first prize is claimed: its text replaces the number of points. For the other rows
    // PrizeLabel marks reached and PrizeLabelB not reached, and just one of the two shows.
    Answer(16007, Prizes({1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Text("PrizeLabelTex0"), "已领取");
    EXPECT_FALSE(Visible("PrizeLabelB0"));
    // 30 and 40 (equal to the points) are reached.
    EXPECT_EQ(Text("PrizeLabelTex1"), "30");
    EXPECT_TRUE(Visible("PrizeLabel1"));
    EXPECT_TRUE(Visible("PrizeLabel2"));
    EXPECT_FALSE(Visible("PrizeLabelB2"));
    // The row after 40 is beyond the tree's points, so the pair is the other way round.
    EXPECT_FALSE(Visible("PrizeLabel3"));
    EXPECT_TRUE(Visible("PrizeLabelB3"));
    EXPECT_EQ(Text("PrizeLabelTex9"), "130");
    ClearSent();
    Click("PrizeDraw");
    ASSERT_EQ(SentIds(), std::vector<uint16_t>{16008});
    // The number sent is the row's index from zero: row 0 is claimed, so 1 goes out, although that
    // record carries the number 2.
    EXPECT_EQ(Sent(16008)[0], (Bytes{1, 0, 0, 0}));
    Answer(16007, Prizes(std::vector<int32_t>(10, 1)));
    ClearSent();
    Click("PrizeDraw");
    // With all ten claimed the search finds no row, and the number sent is 10, one past the last
    // index.
    EXPECT_EQ(Sent(16008).at(0), (Bytes{10, 0, 0, 0}));
}

TEST_F(LoveTree, ClaimAnswersSpeakAndAskForThePrizesAgain)
{
    struct SCase {
        std::vector<int32_t> fields;
        const char* text;
        bool again;
    };
    // The fields are result, kind of prize and amount. Kinds 1 and 2 put the amount into the text,
    // and kind 3 carries none. A refusal has the result alone, and result 4 shows no notice.
    const SCase cases[] = {
        {{0, 1, 500}, "你已经领取500G币 ,请到邮箱中查看", true},
        {{0, 2, 30}, "你已经领取30H币 ,请到邮箱中查看", true},
        {{0, 3}, "领取成功,请到邮箱中查看", true},
        {{2}, "心数不够", false},
        {{3}, "当天的次数已用完", false},
        {{4}, "<none>", false},
    };
    Open();
    for (const SCase& c : cases) {
        m_ui->CloseNotice();
        Frames(30);
        // The refusals expect no sound although the rows before them made one, so every round has
        // to start with the sounds emptied as well as the messages.
        ClearSent();
        Bytes body;
        for (int32_t f : c.fields)
            I32(body, f);
        Answer(16009, body);
        EXPECT_EQ(NoticeText(), c.text);
        EXPECT_EQ(!Sent(16006).empty(), c.again) << c.text;
        EXPECT_EQ(m_sounds.empty(), !c.again) << c.text;
    }
}

TEST_F(LoveTree, TwoExchangeEntriesFillPageZeroAndPageOneIsEmpty)
{
    Open();
    Click("LovePrize");
    Click("PrizeExchange");
    // The body says 12 fragments are owned and gives two entries. A page has three rows, so the
    // third must come out empty rather than keep some other text.
    Answer(16011, Offers(12, {{5, 30001, -1, "ring"}, {8, 30002, 7, "hat"}}));
    EXPECT_EQ(Text("DrawNum"), "当前碎片数量: 12");
    EXPECT_EQ(Text("DrawName0"), "ring(永久)");
    EXPECT_EQ(Text("DrawName1"), "hat(7天)");
    EXPECT_EQ(Text("DrawTime1"), "需要碎片: 8");
    EXPECT_EQ(Text("DrawName2"), "");
    Click("DrawBack");
    EXPECT_EQ(NoticeText(), "已经是第一页了");
    m_ui->CloseNotice();
    Frames(30);
    // The next page opens even though two entries do not reach it; the notice about the last page
    // comes only when leaving page 1.
    Click("DrawNext");
    EXPECT_EQ(m_tree->ExchangePage(), 1);
    for (const char* row : {"DrawName0", "DrawName1", "DrawName2"})
        EXPECT_EQ(Text(row), "") << row;
    Click("DrawNext");
    EXPECT_EQ(NoticeText(), "已经是最后一页了");
}

TEST_F(LoveTree, ExchangingTwiceOnPageOneAsksAboutTheSameEntry)
{
    Open();
    Click("LovePrize");
    Click("PrizeExchange");
    std::vector<SOffer> offers;
    // Six entries fill both pages: item0 to item2 on page 0, item3 to item5 on page 1.
    for (int i = 0; i < 6; ++i)
        offers.push_back({i + 1, 30001 + i, 1, "item" + std::to_string(i)});
    Answer(16011, Offers(20, offers));
    Click("DrawNext");
    // Row 1 on page 1 is entry 1 * 3 + 1 = 4, which is why item4 is asked about and 4 is sent.
    Click("DrawOn1");
    EXPECT_EQ(m_tree->SelectedRow(), 1);
    EXPECT_TRUE(dynamic_cast<Ctl2D::CCtlButton*>(Ctl("DrawOn1"))->m_pushed);
    EXPECT_FALSE(dynamic_cast<Ctl2D::CCtlButton*>(Ctl("DrawOn0"))->m_pushed);
    // The second round selects nothing anew: page and row must survive the first confirmation, or
    // another entry would be asked about.
    for (int i = 0; i < 2; ++i) {
        ClearSent();
        Click("DrawDraw");
        EXPECT_EQ(NoticeText(), "是否兑换item4");
        AnswerNotice(1);
        ASSERT_EQ(SentIds(), std::vector<uint16_t>{16012});
        EXPECT_EQ(Sent(16012)[0], (Bytes{4, 0, 0, 0}));
        m_ui->CloseNotice();
        Frames(30);
    }
    // After the result the answer carries the new number of fragments, which replaces the 20 from
    // the list.
    Bytes done = Result(0);
    I32(done, 15);
    Answer(16013, done);
    EXPECT_EQ(Text("DrawNum"), "当前碎片数量: 15");
    EXPECT_EQ(NoticeText(), "兑换成功");
    EXPECT_EQ(m_sounds.back(), 352);
}

TEST_F(LoveTree, BadExchangeListsAreLoggedAndBounded)
{
    Open();
    std::vector<SOffer> eight;
    for (int i = 0; i < 8; ++i)
        eight.push_back({1, 30001 + i, -1, "item" + std::to_string(i)});
    Answer(16011, Offers(1, eight));
    // Six is two pages of three rows; the two entries beyond that are dropped.
    EXPECT_EQ(m_tree->ExchangeEntries().size(), 6u);
    // A count past the body and a negative count change nothing.
    Answer(16011, Offers(1, {{1, 1, -1, "x"}}, 5000));
    Answer(16011, Offers(1, {}, -1));
    EXPECT_EQ(m_tree->ExchangeEntries().size(), 6u);
    // A name longer than its field is cut to 51 bytes.
    Answer(16011, Offers(1, {{1, 1, -1, std::string(80, 'n')}}));
    ASSERT_EQ(m_tree->ExchangeEntries().size(), 1u);
    EXPECT_EQ(std::string(m_tree->ExchangeEntries()[0].name), std::string(51, 'n'));
    // Short trees and refusals.
    Answer(16001, Result(0));
    EXPECT_EQ(m_tree->TreePoints(), 0);
    Answer(16001, Result(2));
    EXPECT_EQ(NoticeText(), "当天的次数已用完");
}

TEST_F(LoveTree, ClosingAsksForTheOwnRecord)
{
    Open();
    ClearSent();
    Click("TreeBtnClose");
    // The close takes some frames, and IsClosed is read before the reset below, because m_tree
    // points into the dialog that goes there.
    Frames(50);
    EXPECT_TRUE(m_tree->IsClosed());
    m_dialog.reset();
    EXPECT_EQ(SentIds(), std::vector<uint16_t>{2000});
}

} // namespace lovetreesystemdlgtest
