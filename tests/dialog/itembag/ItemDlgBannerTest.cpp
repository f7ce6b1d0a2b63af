// The banner and call-card window and the super radar: the friend list, expressions, the queue
// question, the requests by item (bytes by hand), the answers, and the radar's search and texts.
#include "ItemDlgFixture.h"

#include "2DControl/CtlEdit.h"
#include "dialog/itembag/ItemDlgUi.h"
#include "data/ServerList.h"
#include "dialog/notice/BannerMgr.h"
#include "system/services/RecentNameList.h"

namespace item_dlg_banner_test {
using namespace item_dlg_test;

class ItemDlgBanner : public ItemDlg {
protected:
    // The names are set before the bag opens; row 1 of the window's list is the second one.
    ItemDlgBanner() { m_names.m_vNames = {"阿杰", "小舞"}; }
    // Opens the bag and uses the item, which opens the banner window.
    void OpenWith(uint32_t item)
    {
        AddOwn(8);
        Open();
        Deliver(BagList({{120, item, 3}}));
        m_dlg->DoubleClickCabinetSlot(0);
        Clear();
    }
    std::string Edit(const char* name)
    {
        auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(m_fx.Ctl(name));
        return edit ? edit->GetText() : "<none>";
    }
    void Fill(const char* receiver, const char* text)
    {
        m_fx.SetEditText("BannerReceiver", receiver);
        m_fx.SetEditText("BannerText", text);
    }
    // A body of little-endian 32-bit values and nothing else; passing fewer values makes a short
    // answer.
    static CMsg I32s(uint16_t id, std::initializer_list<int32_t> values)
    {
        CMsg msg(id);
        for (int32_t v : values)
            msg.Write<int32_t>(v);
        return msg;
    }

    CRecentNameList m_names;
};

TEST_F(ItemDlgBanner, TheFriendListFillsTheReceiver)
{
    OpenWith(100051);
    EXPECT_TRUE(Visible("WinBannerUse"));
    EXPECT_TRUE(Enabled("WinBannerUse"));
    EXPECT_FALSE(Visible("BannerObjList"));
    // The handler is called directly, so the tick that goes with an open list is set by hand.
    itembag::Tick(m_fx.Ctl("BannerObj"), true);
    m_dlg->OnBannerObjClick(0, nullptr, 0);
    EXPECT_TRUE(Visible("BannerObjList"));
    EXPECT_TRUE(Visible("ReportListWin"));
    auto* list = dynamic_cast<Ctl2D::CCtlReportList*>(m_fx.Ctl("BannerObjList"));
    // The pick copies the chosen row into the receiver and then hides the list, its window and the
    // tick together.
    list->SelectRow(1);
    m_dlg->OnBannerFriendPick(nullptr, 1);
    EXPECT_EQ(Edit("BannerReceiver"), "小舞");
    EXPECT_FALSE(Visible("BannerObjList"));
    EXPECT_FALSE(Visible("ReportListWin"));
    EXPECT_FALSE(itembag::IsTicked(m_fx.Ctl("BannerObj")));
    // No row chosen: nothing changes.
    list->ClearSelection();
    m_fx.SetEditText("BannerReceiver", "x");
    // Row 7 is also past the two names, so neither the argument nor the selection gives a name to
    // copy.
    m_dlg->OnBannerFriendPick(nullptr, 7);
    EXPECT_EQ(Edit("BannerReceiver"), "x");
}

TEST_F(ItemDlgBanner, EmptyFieldsAreRefusedAndAFullOneAsksForTheQueue)
{
    OpenWith(100051);
    // The receiver is checked before the text, and both before anything is sent, so each click
    // here stops at the first empty field.
    m_fx.Click("SendBanner");
    Frame();
    EXPECT_EQ(m_fx.NoticeText(), "请输入对象");
    Answer("Dialog-Close");
    m_fx.SetEditText("BannerReceiver", "阿杰");
    m_fx.Click("SendBanner");
    Frame();
    EXPECT_EQ(m_fx.NoticeText(), "输入内容不能为空");
    Answer("Dialog-Close");
    EXPECT_TRUE(m_net->m_sent.empty());
    m_fx.SetEditText("BannerText", "hi");
    m_fx.Click("SendBanner");
    // With both filled the banner itself is not sent yet: 2159 goes out with an empty body to ask
    // about the queue.
    ASSERT_EQ(SentIds(), (std::vector<int>{2159}));
    EXPECT_EQ(Hex(m_net->m_sent[0]), "");
    EXPECT_EQ(m_net->m_flags[0], 1);
}

TEST_F(ItemDlgBanner, TheQueueAnswerAsksPlaceAndMinutes)
{
    OpenWith(100051);
    Fill("阿杰", "hi");
    // The first value 0 means there is a queue, and the second is the number ahead. Place and
    // minutes are both that number plus one, so 4 gives 5. INT32_MAX gives 2147483648, which needs
    // a sum wider than 32 bits.
    const struct {
        CMsg answer;
        const char* text;
    } cases[] = {
        {I32s(2160, {0, 0}), "您的横幅排在第1位,预计还需要1分钟排队时间!是否确认发送横幅。"},
        {I32s(2160, {0, 4}), "您的横幅排在第5位,预计还需要5分钟排队时间!是否确认发送横幅。"},
        {I32s(2160, {0, INT32_MAX}), "您的横幅排在第2147483648位,预计还需要2147483648分钟排队时间!是否确认发送横幅。"},
    };
    for (const auto& c : cases) {
        Deliver(c.answer);
        Frame();
        EXPECT_EQ(m_fx.NoticeText(), c.text);
        EXPECT_EQ(m_fx.NoticeKind(), 6);
        // No sends nothing and leaves the window open, so the next case can start from it.
        Answer("Dialog-No");
        EXPECT_TRUE(m_net->m_sent.empty());
        EXPECT_TRUE(Visible("WinBannerUse"));
    }
    // Yes sends the banner: item id, receiver, text, a 0 byte.
    Deliver(I32s(2160, {0, 0}));
    Answer("Dialog-Yes");
    ASSERT_EQ(SentIds(), (std::vector<int>{2054}));
    // The id 100051 is 0x186d3, low byte first. Each string has a two-byte length before its
    // bytes: 0400 for two characters of two bytes, 0200 for "hi".
    EXPECT_EQ(Hex(m_net->m_sent[0]), "d3860100" "0400b0a2bddc" "02006869" "00");
    EXPECT_EQ(m_net->m_flags[0], 0);
    // A short queue answer does nothing.
    Clear();
    // The first value asks for the question, but the number ahead is missing.
    Deliver(I32s(2160, {0}));
    Deliver(CMsg(2160));
    EXPECT_TRUE(m_net->m_sent.empty());
}

TEST_F(ItemDlgBanner, NoQueueAndAnIdleBannerSendAtOnce)
{
    // The manager has to exist before the answer arrives, since sending marks the player's own
    // banner as pending in it.
    CBannerMgr banners;
    OpenWith(100051);
    Fill("阿杰", "hi");
    // The value 1 means no queue, so the banner goes out without a question, in the same bytes as
    // after Yes.
    Deliver(I32s(2160, {1}));
    ASSERT_EQ(SentIds(), (std::vector<int>{2054}));
    EXPECT_EQ(Hex(m_net->m_sent[0]), "d3860100" "0400b0a2bddc" "02006869" "00");
    EXPECT_TRUE(banners.IsOwnBannerPending());
    // The window closes; the receiver and text are gone, the item stays.
    EXPECT_FALSE(Visible("WinBannerUse"));
    EXPECT_TRUE(Enabled("WinItemMain"));
    EXPECT_EQ(Edit("BannerReceiver"), "");
    EXPECT_EQ(Edit("BannerText"), "");
    EXPECT_EQ(m_dlg->m_bannerItemId, 100051);
}

// Both cards share the banner's window; the item in use decides the message id. The body holds the
// two strings alone, unlike the banner's.
TEST_F(ItemDlgBanner, CallCardsGoWithoutIdOrByte)
{
    const struct {
        uint32_t item;
        int id;
    } cases[] = {{101046, 2124}, {101175, 2133}};
    for (const auto& c : cases) {
        OpenWith(c.item);
        Fill("阿杰", "hi");
        m_dlg->SendBanner();
        ASSERT_EQ(SentIds(), (std::vector<int>{c.id}));
        EXPECT_EQ(Hex(m_net->m_sent[0]), "0400b0a2bddc" "02006869");
        EXPECT_EQ(m_net->m_flags[0], 0);
        // The next case opens a new dialog, so the old one is deleted here; the null keeps the
        // freed one out of reach after the last case.
        delete m_dlg;
        m_dlg = nullptr;
    }
}

TEST_F(ItemDlgBanner, ALongReceiverIsCutOnACharacter)
{
    OpenWith(100051);
    // 9 two-byte characters and a tail: 19 bytes would split the tenth.
    // The layout's box takes 16 bytes; a receiver picked from a list or typed into a wider box
    // may be longer.
    dynamic_cast<Ctl2D::CCtlEdit*>(m_fx.Ctl("BannerReceiver"))->SetMaxLength(40);
    // Eleven characters make 22 bytes, more than the message takes.
    Fill("阿杰阿杰阿杰阿杰阿杰阿", "hi");
    m_dlg->SendBanner();
    ASSERT_EQ(SentIds(), (std::vector<int>{2054}));
    const std::string hex = Hex(m_net->m_sent[0]);
    // The first eight hex digits are the item id, and the next four are the receiver's length.
    // 1200 is 18, so nine whole characters remain and no half one is sent.
    EXPECT_EQ(hex.substr(8, 4), "1200"); // 18 bytes
}

TEST_F(ItemDlgBanner, AnExpressionStaysWithinTheTextLimit)
{
    OpenWith(100051);
    m_fx.SetEditText("BannerText", "a");
    m_dlg->OnExpressionPick(0);
    // The expression goes in as text behind what was typed, so the "a" stays in front.
    const std::string one = Edit("BannerText");
    EXPECT_GT(one.size(), 1u);
    EXPECT_EQ(one.substr(0, 1), "a");
    auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(m_fx.Ctl("BannerText"));
    // A box takes no more than its width shows unless asked twice (the second call is kept).
    edit->SetMaxLength(1000);
    edit->SetMaxLength(1000);
    // Near the limit: an expression still has to be added to the 255 bytes, but the sum may not
    // pass 259.
    m_fx.SetEditText("BannerText", std::string(255, 'x').c_str());
    m_dlg->OnExpressionPick(0);
    EXPECT_LE(Edit("BannerText").size(), 259u);
    EXPECT_GT(Edit("BannerText").size(), 255u);
    // An index past the table adds nothing.
    m_fx.SetEditText("BannerText", "a");
    m_dlg->OnExpressionPick(100000);
    EXPECT_EQ(Edit("BannerText"), "a");
}

TEST_F(ItemDlgBanner, TheExpressionButtonMakesOnePanelAtATime)
{
    OpenWith(100051);
    m_fx.Click("SuperSweetExp");
    ASSERT_NE(m_dlg->m_expressionPanel, nullptr);
    EXPECT_TRUE(Visible("expression"));
    // A second click replaces the panel and does not stack another over it.
    m_fx.Click("SuperSweetExp");
    EXPECT_NE(m_dlg->m_expressionPanel, nullptr); // the first one was released (the sanitiser sees a leak else)
    // Picking from the panel fills the text box, which was empty until now.
    m_fx.Click("BtExpSel_0");
    EXPECT_GT(Edit("BannerText").size(), 0u);
}

TEST_F(ItemDlgBanner, SendAnswersAndBroadcasts)
{
    OpenWith(100051);
    // Result 0 reports success and asks for 2153 with the value 2; the two failures show a text
    // and send nothing.
    const struct {
        int32_t result;
        const char* text;
        bool page;
    } cases[] = {{0, "横幅已发送成功！", true}, {-2, "你的发送消费金额超出了你的实际拥有金额！", false}, {5, "排队上限已满，请稍后再发", false}};
    for (const auto& c : cases) {
        Clear();
        Deliver(I32s(2161, {c.result}));
        Frame();
        EXPECT_EQ(m_fx.NoticeText(), c.text);
        if (c.page) {
            ASSERT_EQ(SentIds(), (std::vector<int>{2153}));
            EXPECT_EQ(Hex(m_net->m_sent[0]), "02000000");
            EXPECT_EQ(m_net->m_flags[0], 0);
        } else {
            EXPECT_TRUE(m_net->m_sent.empty());
        }
        Answer("Dialog-Close");
    }
    // The player's own banner shown while the window is open asks for the bag; another's does not.
    Clear();
    // A banner shown to everyone: result 0, a number, then the sender's name. The name decides
    // whether it is the player's own, which used up an item and so needs a new bag list.
    CMsg own(2055);
    own.Write<int32_t>(0);
    own.Write<int32_t>(3);
    own << "Me" << "rest";
    Deliver(own);
    EXPECT_EQ(SentIds(), (std::vector<int>{7017}));
    EXPECT_EQ(m_net->m_flags[0], 1);
    Clear();
    CMsg other(2055);
    other.Write<int32_t>(0);
    other.Write<int32_t>(3);
    other << "小舞";
    Deliver(other);
    EXPECT_TRUE(m_net->m_sent.empty());
    // A refusal while the window shows.
    m_fx.Ctl("WinBannerUse")->SetEnable(false);
    Deliver(I32s(2055, {-1}));
    Frame();
    EXPECT_EQ(m_fx.NoticeText(), "当前正在显示其他横幅，请稍后再试");
    Answer("Dialog-Close");
    EXPECT_TRUE(Enabled("WinBannerUse"));
    Deliver(I32s(2125, {-1}));
    Frame();
    EXPECT_EQ(m_fx.NoticeText(), "当前正在显示其它呼叫卡，请稍后再试");
    Answer("Dialog-Close");
    // The own call card shown: the window closes, the bag is asked for.
    Clear();
    // Unlike the refusals, the player's own card being shown ends the window, but the item id is
    // kept.
    CMsg card(2134);
    card.Write<int32_t>(0);
    card << "Me";
    Deliver(card);
    EXPECT_EQ(SentIds(), (std::vector<int>{7017}));
    EXPECT_FALSE(Visible("WinBannerUse"));
    EXPECT_EQ(m_dlg->m_bannerItemId, 100051);
}

TEST_F(ItemDlgBanner, TheCloseButtonResetsTheWindow)
{
    OpenWith(100051);
    Fill("阿杰", "hi");
    itembag::Tick(m_fx.Ctl("BannerObj"), true);
    m_fx.Click("CloseBanner");
    EXPECT_FALSE(Visible("WinBannerUse"));
    EXPECT_TRUE(Enabled("WinItemMain"));
    EXPECT_EQ(Edit("BannerReceiver"), "");
    EXPECT_FALSE(itembag::IsTicked(m_fx.Ctl("BannerObj")));
    // Closing by the button also forgets the item, while sending and the shown card keep it.
    EXPECT_EQ(m_dlg->m_bannerItemId, INT_MAX);
}

class ItemDlgRadar : public ItemDlg {
protected:
    // The radar 100141 in use at its bag position 5: equipped row 1 of the first page.
    void OpenWithRadar()
    {
        AddOwn(8);
        Open();
        Deliver(BagList({{5, 100141, 1, 1}}));
        Clear();
    }
    // Builds a radar answer: the name looked for, then the result, then server and channel if the
    // player was found. Leaving values out gives a short answer.
    static CMsg Answer2051(const char* name, std::initializer_list<int32_t> values)
    {
        CMsg msg(2051);
        msg << name;
        for (int32_t v : values)
            msg.Write<int32_t>(v);
        return msg;
    }
};

TEST_F(ItemDlgRadar, OnlyTheRadarRowOpensTheWindow)
{
    OpenWithRadar();
    // Rows 0, 2 and 7 belong to other categories, and -1 and 8 lie outside the page's rows 0 to 7.
    for (int row : {0, 2, 7, -1, 8})
        m_dlg->RightPressEquippedRow(row);
    EXPECT_FALSE(Visible("WinRadarUse"));
    // On the last page 32 + 7 = 39, but the categories end at 37, so this row must be refused
    // before any table is read with it.
    m_dlg->m_equipOffset = 32; // past the categories from row 6 on
    m_dlg->RightPressEquippedRow(7);
    EXPECT_FALSE(Visible("WinRadarUse"));
    m_dlg->m_equipOffset = 0;
    // Category 1 at offset 0 is the radar; its window then locks the main one beneath it.
    m_dlg->RightPressEquippedRow(1);
    EXPECT_TRUE(Visible("WinRadarUse"));
    EXPECT_FALSE(Enabled("WinItemMain"));
}

TEST_F(ItemDlgRadar, TheSearchAndEveryAnswerEndWithTheRecordAndTheBag)
{
    OpenWithRadar();
    m_dlg->RightPressEquippedRow(1);
    // An empty name is refused before anything is sent.
    m_fx.Click("UseRadar");
    Frame();
    EXPECT_EQ(m_fx.NoticeText(), "请输入搜索对象");
    Answer("Dialog-Close");
    EXPECT_TRUE(m_net->m_sent.empty());
    m_fx.SetEditText("RadarObj", "abc");
    m_fx.Click("UseRadar");
    ASSERT_EQ(SentIds(), (std::vector<int>{2050}));
    EXPECT_EQ(Hex(m_net->m_sent[0]), "0300616263");
    EXPECT_EQ(m_net->m_flags[0], 1);
    // The window stays disabled until the answer, so a second click cannot send another search.
    EXPECT_FALSE(Enabled("WinRadarUse"));

    // Server 0 of the list is "一区" with channel 1 "二线".
    m_fx.servers->SetServerName(0, "一区");
    CMsg channels(1003);
    // The count must match the two channels the loop below writes, both for server 0.
    channels.Write<int32_t>(2);
    channels.Write<uint8_t>(0);
    for (uint16_t c : {0, 1}) {
        channels.Write<uint16_t>(0);
        channels.Write<uint16_t>(c);
        channels << (c == 0 ? "一线" : "二线");
        for (int32_t v : {100, 20, 1, 0})
            channels.Write<int32_t>(v);
    }
    channels << "";
    m_fx.servers->ReadFromMsg(channels);

    // Result 0 needs server and channel: -1 or 99 finds no name and leaves the place empty, while
    // a body without them gives no notice. The last name has 22 bytes and is cut to nine whole
    // characters, 18 bytes, as the banner's receiver is.
    const struct {
        CMsg answer;
        const char* text; // "" no notice
    } cases[] = {
        {Answer2051("abc", {1}), "超级雷达搜索到玩家abc不在线"},
        {Answer2051("abc", {0, 0, 1}), "超级雷达搜索到玩家abc在\r\n一区二线"},
        {Answer2051("abc", {0, -1, 1}), "超级雷达搜索到玩家abc在\r\n"},
        {Answer2051("abc", {0, 99, 99}), "超级雷达搜索到玩家abc在\r\n"},
        {Answer2051("abc", {2}), "超级雷达未搜索到玩家abc"},
        {Answer2051("abc", {3}), "请去商城购买超级雷达"},
        {Answer2051("abc", {4}), ""},
        {Answer2051("abc", {0}), ""},
        {CMsg(2051), ""},
        {Answer2051("阿杰阿杰阿杰阿杰阿杰阿", {2}), "超级雷达未搜索到玩家阿杰阿杰阿杰阿杰阿"},
    };
    for (const auto& c : cases) {
        Clear();
        // The previous answer closed the window, so it is opened again for each case.
        m_dlg->RightPressEquippedRow(1);
        Deliver(c.answer);
        Frame();
        EXPECT_EQ(m_fx.NoticeText(), c.text);
        // Both requests go out whatever the answer holds, even for an empty body, so a bad answer
        // cannot leave the bag out of date or the main window locked.
        EXPECT_EQ(SentIds(), (std::vector<int>{2000, 7017})) << c.text;
        EXPECT_EQ(m_net->m_flags, (std::vector<int>{0, 0}));
        EXPECT_FALSE(Visible("WinRadarUse"));
        // Cases without a text opened no notice, so there is nothing to close.
        if (*c.text)
            Answer("Dialog-Close");
        EXPECT_TRUE(Enabled("WinItemMain"));
    }
}

} // namespace item_dlg_banner_test
