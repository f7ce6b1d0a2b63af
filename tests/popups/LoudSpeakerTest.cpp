// The loudspeaker and banner dialog on our layout: the input checks in order, the cost question,
// lines on a fake clock, the banner queue and its answers.
#include <memory>

#include "PopupFixture.h"
#include "support/render/FixedFont.h"
#include "system/render/FontMgr.h"
#include "dialog/notice/BannerMgr.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "dialog/popups/LoudSpeakerDlg.h"
#include "dialog/popups/LoudSpeakerRules.h"

namespace {

using popuptest::Body;

// The defaults own 50 small loudspeakers, so a short run without a pencil costs nothing and raises
// no cost question. Each pencil pair is price, then number owned.
struct SSpeakerData {
    uint32_t money = 1000, smallPrice = 10, smallOwned = 50, largePrice = 30, largeOwned = 0;
    uint32_t pencils[4][2] = {{5, 0}, {6, 2}, {7, 0}, {8, 0}};
};

// Builds the data answer in wire order: result 0, part 1, money, price and count for the small and
// the large loudspeaker, then the pencil pairs. A field moved here shifts the ones after it.
CMsg SpeakerData(const SSpeakerData& d)
{
    CMsg msg(CLoudSpeakerDlg::kMsgData);
    msg.Write(int32_t(0)).Write(uint8_t(1)).Write(d.money).Write(d.smallPrice).Write(d.smallOwned);
    msg.Write(d.largePrice).Write(d.largeOwned);
    for (const auto& p : d.pencils)
        msg.Write(p[0]).Write(p[1]);
    return msg;
}

class LoudSpeaker : public popuptest::PopupFixture {
protected:
    // On a second call in one test the new dialog is constructed before the assignment destroys
    // the old one; it runs and gets its data only after that.
    void Open(const SSpeakerData& data = {})
    {
        dlg = std::make_unique<CLoudSpeakerDlg>();
        dlg->Run();
        CMsg msg = SpeakerData(data);
        dlg->OnNetMsg(&msg);
    }
    void Fill(const char* repeats, const char* interval, const char* content)
    {
        SetEdit("submittimes", repeats);
        SetEdit("intervaltimes", interval);
        SetEdit("content", content);
    }
    // Takes the message by value, so a test can deliver the same one twice.
    void Deliver(CMsg msg) { dlg->OnNetMsg(&msg); }
    std::unique_ptr<CLoudSpeakerDlg> dlg;
};

TEST_F(LoudSpeaker, ChecksRunInOrderWithTheirTexts)
{
    // Interval 60 and repeats 99 are the highest values accepted; 0, 61 and 100 lie just outside.
    // An empty field gets its own text, whichever of the three it is.
    const struct {
        const char *repeats, *interval, *content;
        uint32_t money;
        const char* notice; // null: accepted
    } cases[] = {
        {"5", "10", "", 1000, "请输入必要的喇叭信息：次数、间隔及内容"},
        {"", "10", "hi", 1000, "请输入必要的喇叭信息：次数、间隔及内容"},
        {"5", "", "hi", 1000, "请输入必要的喇叭信息：次数、间隔及内容"},
        {"5", "0", "hi", 1000, "您输入的喇叭发送间隔时间有误，请重新输入"},
        {"5", "61", "hi", 1000, "您输入的喇叭发送间隔时间有误，请重新输入"},
        {"5", "60", "hi", 1000, nullptr},
        {"0", "10", "hi", 1000, "您输入的喇叭发送次数有误，请重新输入"},
        {"100", "10", "hi", 1000, "您输入的喇叭发送次数有误，请重新输入"},
        {"99", "10", "hi", 10000, nullptr},
    };
    for (const auto& c : cases) {
        SSpeakerData data;
        data.money = c.money;
        // 100 owned cover even the 99 lines, so the accepted cases start sending without a cost
        // question.
        data.smallOwned = 100;
        Open(data);
        Fill(c.repeats, c.interval, c.content);
        Click("submit");
        if (c.notice) {
            EXPECT_EQ(fx.NoticeText(), c.notice) << c.repeats << "/" << c.interval;
            EXPECT_EQ(fx.NoticeKind(), 1);
            EXPECT_EQ(dlg->GetSendingState(), 0);
        } else {
            EXPECT_EQ(dlg->GetSendingState(), 1) << c.repeats << "/" << c.interval << " " << fx.NoticeText();
        }
        // Drops the notice so that the next case can't read this one's text.
        fx.ui->CloseNotice();
    }
}

TEST_F(LoudSpeaker, MoneyShortOfTheCostIsRefused)
{
    SSpeakerData data;
    data.money = 40;
    // 5 x 10 = 50 is more than the 40 held, so the submit ends in a refusal instead of the cost
    // question.
    data.smallOwned = 0; // five lines at 10 each
    Open(data);
    Fill("5", "10", "hi");
    Click("submit");
    EXPECT_EQ(fx.NoticeText(), "你的发送消费总金额超出了你的实际拥有金额");
    EXPECT_EQ(dlg->GetSendingState(), 0);
}

TEST_F(LoudSpeaker, CostQuestionAndYesSendsTheFirstLineAtOnce)
{
    // Five lines with three loudspeakers owned leave two to buy at 10, and no pencil owned means
    // five at 7: 20 + 35 = 55. Owning more than needed gives 0, not a negative cost.
    EXPECT_EQ(speaker::TotalCost(5, 3, 10, 0, 7), 2 * 10 + 5 * 7);
    EXPECT_EQ(speaker::TotalCost(2, 5, 10, 9, 7), 0);
    SSpeakerData data;
    data.smallOwned = 3;
    Open(data);
    // Row 0 is the entry without a pencil, so row 3 is the third pair of the data, {7, 0}.
    ClickRow("PenColorList", 3); // purple pencil: price 7, none owned
    EXPECT_EQ(dlg->GetPencilId(), 100071);
    EXPECT_EQ(Text("PenColorName"), "紫色铅笔");
    Fill("5", "10", "hello");
    // The total is read after a frame has run on the new input.
    dlg->Run();
    EXPECT_EQ(Text("TotalPrice"), "55");
    Click("submit");
    EXPECT_EQ(fx.NoticeKind(), 6);
    EXPECT_EQ(fx.NoticeText(), "您本次操作需要总计花费55 M币，是否确定继续？");
    // Until the question is answered the dialog is not sending, and no line goes out.
    EXPECT_EQ(dlg->GetSendingState(), 0);
    EXPECT_EQ(CountSent(CLoudSpeakerDlg::kMsgSmallLine), 0u);
    Answer("Dialog-Yes");
    EXPECT_EQ(dlg->GetSendingState(), 1);
    // The body checked below is 100071 = 0x186E7 with its low byte first, a 16-bit length of 5,
    // the text, then a 32-bit 1.
    ASSERT_EQ(CountSent(CLoudSpeakerDlg::kMsgSmallLine), 1u);
    // pencil 100071, "hello", 1
    EXPECT_EQ(Body(LastSent(2045)), (std::vector<uint8_t>{0xE7, 0x86, 0x01, 0x00, 5, 0, 'h', 'e', 'l', 'l', 'o', 1, 0, 0, 0}));
    // Money falls line by line as lines go out, not by the whole 55 agreed to.
    EXPECT_EQ(dlg->GetMoney(), 1000 - 7) << "three loudspeakers owned: only the pencil is paid";
    EXPECT_EQ(Text("RemainPrice"), "993");
}

TEST_F(LoudSpeaker, NoPencilRowCostsNothingAndSendsItsId)
{
    Open();
    // Picking a priced pencil first makes the return to row 0 meaningful: the price text has to
    // become empty again.
    ClickRow("PenColorList", 2);
    ClickRow("PenColorList", 0);
    EXPECT_EQ(dlg->GetPencilId(), 100069);
    EXPECT_EQ(Text("PenPrice"), "");
    Fill("2", "1", "x");
    Click("submit");
    dlg->Run();
    ASSERT_EQ(CountSent(2045), 1u);
    EXPECT_EQ(Body(LastSent(2045))[0], 0xE5); // 100069 = 0x186E5
    EXPECT_EQ(dlg->GetMoney(), 1000);
}

TEST_F(LoudSpeaker, LinesFollowTheIntervalOnTheClock)
{
    for (bool large : {false, true}) {
        SSpeakerData data;
        // Large loudspeakers are owned too, so neither round stops at the cost question.
        data.largeOwned = 50;
        Open(data);
        if (large)
            Click("largeSpeaker");
        const uint16_t id = large ? CLoudSpeakerDlg::kMsgLargeLine : CLoudSpeakerDlg::kMsgSmallLine;
        // Both rounds share one network client, so its log is emptied to let the counts start from
        // zero.
        net->m_sent.clear();
        Fill("3", "2", "go");
        // Ten idle seconds before the submit must not count as missed intervals: just one line
        // goes out.
        Advance(10000);
        Click("submit");
        dlg->Run();
        EXPECT_EQ(CountSent(id), 1u);
        EXPECT_TRUE(Shown("pause"));
        EXPECT_FALSE(Shown("submit"));
        // One millisecond short of the 2 s interval nothing is sent; the next millisecond brings
        // the second line.
        Advance(1999);
        dlg->Run();
        EXPECT_EQ(CountSent(id), 1u);
        Advance(1);
        dlg->Run();
        EXPECT_EQ(CountSent(id), 2u);
        // The chat system's confirmations count the repeats down; at 0 sending stops.
        dlg->SpeakerCounters().remainingRepeats -= 3;
        // Only two lines were sent, yet sending stops: the confirmed count at 0 ends it, not the
        // number of lines sent.
        dlg->Run();
        EXPECT_EQ(dlg->GetSendingState(), 0);
        Advance(5000);
        dlg->Run();
        EXPECT_EQ(CountSent(id), 2u);
        // The other size's message must not appear, so each round proves that the chosen size
        // picks the id.
        EXPECT_EQ(CountSent(large ? CLoudSpeakerDlg::kMsgSmallLine : CLoudSpeakerDlg::kMsgLargeLine), 0u);
    }
}

TEST_F(LoudSpeaker, ShownMoneyFallsByTheLinesBought)
{
    SSpeakerData data;
    data.smallOwned = 0;
    Open(data);
    Fill("3", "1", "go");
    Click("submit");
    Answer("Dialog-Yes"); // 30 M
    // None are owned, so each line costs 10: the first goes out with the Yes (990), the second a
    // second later (980).
    EXPECT_EQ(dlg->GetMoney(), 990);
    Advance(1000);
    dlg->Run();
    EXPECT_EQ(dlg->GetMoney(), 980);
    Click("pause");
    EXPECT_EQ(dlg->GetSendingState(), 0);
}

TEST_F(LoudSpeaker, ContentIsCutAtACharacterBoundary)
{
    Open();
    // 47 ASCII bytes, then a two-byte character across the 49-byte cut.
    const std::string text = std::string(48, 'a') + "\xC4\xE3" + "tail";
    Fill("1", "1", text.c_str());
    Click("submit");
    dlg->Run();
    // 48 letters and the lead byte 0xC4 make 49 bytes, so a plain cut would keep half a character.
    // That byte is dropped too, which leaves 48.
    EXPECT_EQ(dlg->GetContent(), std::string(48, 'a'));
}

TEST_F(LoudSpeaker, BannerQueueAnswers)
{
    Open();
    Click("Banner");
    EXPECT_TRUE(Shown("OptionBannerWindow"));
    EXPECT_FALSE(Shown("OptionSpeakerWindow"));
    // The banner tab asks for its own data with part 2, and sends 2031 as well.
    EXPECT_EQ(Body(LastSent(2153)), (std::vector<uint8_t>{2, 0, 0, 0}));
    EXPECT_EQ(CountSent(2031), 1u);
    // Each submit names the first thing still missing: the banner, then its text, then the
    // recipient. Only the complete form sends 2159.
    Click("submit");
    EXPECT_EQ(fx.NoticeText(), "请选择横幅。");
    ClickRow("BannerList", 1);
    EXPECT_EQ(dlg->GetBannerId(), 100887);
    EXPECT_EQ(Text("BannerDefine"), "让整个大区的朋友都能看到您真诚的新春祝福。");
    Click("submit");
    EXPECT_EQ(fx.NoticeText(), "请输入横幅内容。");
    SetEdit("BannerContent", "hi");
    Click("submit");
    EXPECT_EQ(fx.NoticeText(), "请输入横幅发送对象。");
    SetEdit("PlayerName", "Bob");
    Click("submit");
    EXPECT_EQ(CountSent(2159), 1u);

    // The number in 2160 is how many are already waiting. 100 means full; 99 still has room and
    // gives place 99 + 1 = 100, at one minute for each place.
    CMsg full(2160);
    full.Write(int32_t(0)).Write(uint32_t(100));
    Deliver(full);
    EXPECT_EQ(fx.NoticeText(), "排列上限已满,请稍后再发！");
    CMsg last(2160);
    last.Write(int32_t(0)).Write(uint32_t(99));
    Deliver(last);
    EXPECT_EQ(fx.NoticeText(), "您的横幅排在第100位,预计还需要100分钟排队时间!是否确认发送横幅。");
    // A place in the queue only raises the question; the banner itself, 2054, waits for the Yes.
    EXPECT_EQ(CountSent(2054), 0u);
    Answer("Dialog-Yes");
    ASSERT_EQ(CountSent(2054), 1u);
    // The banner id 100887 = 0x18A17 comes first with its low byte leading, then recipient and
    // text with 16-bit lengths, then a single byte 1.
    EXPECT_EQ(Body(LastSent(2054)),
              (std::vector<uint8_t>{0x17, 0x8A, 0x01, 0x00, 3, 0, 'B', 'o', 'b', 2, 0, 'h', 'i', 1}));
}

TEST_F(LoudSpeaker, RefusedQueueWaitsOnlyWhileBannersRun)
{
    std::unique_ptr<CFontMgr> fonts;
    // A font manager is made only when none exists, and kept in fonts so that the end of the test
    // shuts down just its own.
    if (!CFontMgr::Get()) {
        fonts = std::make_unique<CFontMgr>();
        fonts->SetFactory(new testsupport::CFixedFontFactory);
        fonts->Initialize();
    }
    CBannerMgr banners;
    banners.InitFont();
    Open();
    Click("Banner");
    ClickRow("BannerList", 0);
    SetEdit("BannerContent", "hi");
    SetEdit("PlayerName", "Bob");
    CMsg refused(2160);
    refused.Write(int32_t(-1));
    Deliver(refused);
    EXPECT_EQ(CountSent(2054), 1u) << "the banner manager is idle: sent at once";
    EXPECT_TRUE(banners.IsOwnBannerPending());
    // With a text running, the same refusal no longer sends at once: it asks about place 1, and
    // the count of 2054 stays at 1.
    ASSERT_TRUE(banners.SetText("busy"));
    Deliver(refused);
    EXPECT_EQ(fx.NoticeText(), "您的横幅排在第1位,预计还需要1分钟排队时间!是否确认发送横幅。");
    EXPECT_EQ(CountSent(2054), 1u);
    // Pictures are released before the fonts are shut down.
    banners.ReleasePics();
    if (fonts)
        fonts->Shutdown();
}

TEST_F(LoudSpeaker, BannerResults)
{
    const struct {
        int32_t result;
        const char* text;
    } cases[] = {{0, "横幅已发送成功！"}, {-2, "你的发送消费金额超出了你的实际拥有金额！"}, {5, "排队上限已满，请稍后再发"}};
    Open();
    for (const auto& c : cases) {
        // Also drops what Open sent, so the count below belongs to this result alone. Only a
        // success asks for the data again.
        net->m_sent.clear();
        CMsg msg(2161);
        msg.Write(c.result);
        Deliver(msg);
        EXPECT_EQ(fx.NoticeText(), c.text);
        EXPECT_EQ(CountSent(2153), c.result == 0 ? 1u : 0u);
    }
}

TEST_F(LoudSpeaker, CloseKeepsTheTextAndAsksForTheOwnRecord)
{
    Open();
    SetEdit("content", "kept");
    Click("Close");
    EXPECT_TRUE(dlg->IsClosed());
    EXPECT_EQ(CountSent(2000), 1u);
    EXPECT_EQ(CLoudSpeakerDlg::StoredContent(), "kept");
    // The old dialog is gone before the next opens, so the text can only come from the static
    // store.
    dlg.reset();
    Open();
    EXPECT_EQ(Text("content"), "kept") << "without the chat system the stored text comes back";
    // The store outlives the dialogs and would carry the text into later tests.
    CLoudSpeakerDlg::StoredContent().clear();
}

TEST_F(LoudSpeaker, ChatTextAndExpressions)
{
    Open();
    dlg->SetContent("from chat");
    EXPECT_EQ(Text("content"), "from chat");
    dlg->InsertExpression(0);
    EXPECT_GT(Text("content").size(), std::string("from chat").size());
    // With 258 bytes in the box there is hardly room left, and the insert must not push the text
    // past 259.
    SetEdit("content", std::string(258, 'a').c_str());
    dlg->InsertExpression(0);
    EXPECT_LE(Text("content").size(), 259u);
    Click("Banner");
    dlg->InsertExpression(0);
    EXPECT_FALSE(Text("BannerContent").empty()) << "the banner tab takes the pick";
}

TEST_F(LoudSpeaker, TheUiManagerMakesAndDropsIt)
{
    // The fixture leaves this maker empty, so the test supplies its own.
    ASSERT_FALSE(fx.ui->DialogMakers().speaker);
    fx.ui->DialogMakers().speaker = [] { return new CLoudSpeakerDlg(); };
    fx.ui->ShowSpeakerDlg();
    // The dialog is looked for only after a frame has followed the request, and its removal only
    // after a frame has followed the cancel.
    fx.ui->Update();
    ASSERT_NE(fx.ui->GetSpeakerDlg(), nullptr);
    EXPECT_NE(fx.ui->GetLayer(4)->m_firstChild, nullptr);
    Click("cancel");
    fx.ui->Update();
    EXPECT_EQ(fx.ui->GetSpeakerDlg(), nullptr);
    EXPECT_EQ(fx.ui->GetLayer(4)->m_firstChild, nullptr);
}

} // namespace
