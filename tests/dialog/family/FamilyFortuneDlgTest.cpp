// The family bank on the starter layout: the two list requests, the page buttons by record
// count, both lists' rows with the goods names by code, the tabs, and the donation with its
// checks, its answer and the thanks once the refreshed list has come.
#include "FamilyDlgFixture.h"

#include "dialog/family/FamilyFortuneDlg.h"
#include "support/files/FamilyGoodsWriter.h"

namespace familyfortunedlgtest {

using familydlgtest::Bytes;

// Builds the body of a 7558 answer: the result, the count written twice, then n records of name,
// amount and fourteen-digit time. Record i is "d" plus i with the amount 100 + i, so a row's text
// tells which record it came from: "d5" is the sixth one, with 105.
CMsg Donations(int n, int32_t result = 0)
{
    CMsg m(7558);
    m.Write(result);
    // A refusal ends after the result, so n plays no part then: Donations(0, -1) is a body of just
    // four bytes.
    if (result != 0)
        return m;
    m.Write(int32_t(n)).Write(int32_t(n));
    for (int i = 0; i < n; ++i) {
        m << ("d" + std::to_string(i));
        m.Write(int32_t(100 + i));
        m << "20081015083000";
    }
    return m;
}

// Builds a 7560 answer that always succeeds, with one record per goods code in the given order.
// Buyer, price 50 and time are the same throughout, so rows differ by their goods name alone.
CMsg Spendings(const std::vector<int32_t>& codes)
{
    CMsg m(7560);
    m.Write(int32_t(0)).Write(int32_t(codes.size())).Write(int32_t(codes.size()));
    for (int32_t code : codes) {
        m << "buyer";
        m.Write(code).Write(int32_t(50));
        m << "20081015083000";
    }
    return m;
}

class FamilyFortune : public familydlgtest::FamilyDlgFixture {
public:
    CFamilyFortuneDlg* dlg = nullptr;
    // Opens the dialog over a known state and hands it out through dlg, because ASSERT_TRUE needs
    // a function that returns void.
    void OpenBank()
    {
        // Two of the six sections get names. Code 1 is the first entry of section 0 and 201 the
        // first of section 1, so 1, 3 and 201 find a name, while 4 and 202 fall just past the
        // filled entries.
        testsupport::FamilyGoodsSections goods(6);
        goods[0] = {{"a1"}, {"a2"}, {"a3"}};
        goods[1] = {{"b1"}};
        ASSERT_TRUE(testsupport::WriteFamilyGoodsFile(fx->cwd.Path(), goods));
        // The goods file, the own money of 40 and the bank's 500 are all in place before Open,
        // since the creation test reads the labels without delivering any answer.
        MakeOwn(255, 40);
        family->m_myFamily.m_bankMoney = 500;
        dlg = Open<CFamilyFortuneDlg>();
    }
    // The index counts from zero while the caption and GetPage count from one: CBNum5 reads "6".
    std::string Page(int i) const { return "CBNum" + std::to_string(i); }
};

TEST_F(FamilyFortune, CreationAsksForBothListsAndShowsTheFigures)
{
    OpenBank();
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{7557, 7559}));
    // The body is a four-byte little-endian 7; the donation request later starts with the same
    // four bytes.
    EXPECT_EQ(Sent(7557)[0], (Bytes{7, 0, 0, 0}));
    EXPECT_EQ(Sent(7559)[0], (Bytes{7, 0, 0, 0}));
    EXPECT_EQ(net->m_flags, (std::vector<int>{1, 1}));
    EXPECT_EQ(Notice(), "请稍候……");
    EXPECT_EQ(Text("LabelPlayerName_inFortuneDlg"), "me");
    EXPECT_EQ(Text("LabelFamName_inFortuneDlg"), "星光舞社");
    EXPECT_EQ(Text("LabelFamCash_inFortuneDlg"), "500");
    EXPECT_EQ(Text("LabelMyMoney_inFortuneDlg"), "40");
    EXPECT_FALSE(Visible("BnPrimeInFortuneDlg"));
    EXPECT_FALSE(Visible("WinComeDown"));
    EXPECT_TRUE(Visible("FamDonationList"));
    EXPECT_FALSE(Visible("FamConsumeList"));
    EXPECT_EQ(Text("CBNum5"), "6");
    // No list has come yet, but the first page already counts as current and the second is grey.
    EXPECT_EQ(TextColour("CBNum0"), CFamilyFortuneDlg::kCurrent);
    EXPECT_EQ(TextColour("CBNum1"), CFamilyFortuneDlg::kUnavailable);
}

TEST_F(FamilyFortune, PageButtonsByTheNumberOfRecords)
{
    OpenBank();
    // Five records fill a page and there are six buttons: 6 records need a second page, 30 fill
    // all six, and 31 still give six.
    for (auto [records, pages] : {std::pair{0, 0}, std::pair{5, 1}, std::pair{6, 2}, std::pair{30, 6}, std::pair{31, 6}}) {
        SCOPED_TRACE(records);
        Deliver(Donations(records));
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(Enabled(Page(i).c_str()), i < pages) << i;
            // With at least one page, button 0 has the colour of the current page and is checked
            // after the loop; with no records it must be grey like the rest.
            if (i > 0 || pages == 0)
                EXPECT_EQ(TextColour(Page(i).c_str()), i < pages ? CFamilyFortuneDlg::kAvailable : CFamilyFortuneDlg::kUnavailable) << i;
        }
        if (pages)
            EXPECT_EQ(TextColour("CBNum0"), CFamilyFortuneDlg::kCurrent);
        EXPECT_EQ(Rows("FamDonationList"), std::min(records, 5));
    }
    // The last list delivered was the one of 31 records, still on page 1, so row 0 is record 0
    // with its amount of 100.
    EXPECT_EQ(Cell("FamDonationList", 0, 0), "d0");
    EXPECT_EQ(Cell("FamDonationList", 0, 1), "100 M币");
    EXPECT_EQ(Cell("FamDonationList", 0, 2), "2008-10-15");
    // Six records leave one for page 2, the record with index 5.
    Deliver(Donations(6));
    Click("CBNum1");
    EXPECT_EQ(dlg->GetPage(), 2);
    EXPECT_EQ(Rows("FamDonationList"), 1);
    EXPECT_EQ(Cell("FamDonationList", 0, 0), "d5");
    EXPECT_EQ(TextColour("CBNum1"), CFamilyFortuneDlg::kCurrent);
    // A shorter list keeps the page: it shows no rows.
    Deliver(Donations(3));
    EXPECT_EQ(Rows("FamDonationList"), 0);
}

TEST_F(FamilyFortune, TheSpendingTabNamesTheGoodsByCode)
{
    OpenBank();
    Deliver(Donations(12));
    // Page 3 is chosen first so that the switch of tabs has a page to reset; page 1 is expected
    // afterwards.
    Click("CBNum2");
    // Six codes make a full page of five and a second page, which takes the last code, 0.
    Deliver(Spendings({1, 3, 201, 4, 202, 0}));
    Click("CBConsume");
    EXPECT_EQ(dlg->GetTab(), 0);
    EXPECT_EQ(dlg->GetPage(), 1);
    EXPECT_TRUE(Visible("FamConsumeList"));
    EXPECT_FALSE(Visible("FamDonationList"));
    EXPECT_TRUE(Visible("WinBG_Consume"));
    EXPECT_FALSE(Visible("WinBG_Donation"));
    EXPECT_EQ(Rows("FamConsumeList"), 5);
    // A code without a name keeps its row and shows the bare prefix, as for 4 and 202.
    const char* names[] = {"购买a1", "购买a3", "购买b1", "购买", "购买"};
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(Cell("FamConsumeList", row, 1), names[row]) << row;
    EXPECT_EQ(Cell("FamConsumeList", 0, 2), "50 M币");
    EXPECT_EQ(Cell("FamConsumeList", 0, 3), "2008-10-15");
    EXPECT_TRUE(Enabled("CBNum1"));
    EXPECT_FALSE(Enabled("CBNum2")) << "six spendings: two pages";
    EXPECT_EQ(dlg->GetGoodsName(601), "");
    Click("CBDonation");
    // Tab 1 is the donations and 0 the spendings. The buttons are counted again from the twelve
    // donations delivered earlier, with no new answer needed.
    EXPECT_EQ(dlg->GetTab(), 1);
    EXPECT_TRUE(Enabled("CBNum2")) << "twelve donations: three pages";
}

TEST_F(FamilyFortune, ADonationOfNothingIsRefusedBeforeSending)
{
    OpenBank();
    // Drops the two list requests sent on opening, so the check for an empty list further down
    // speaks for the donations alone.
    net->m_sent.clear();
    Click("BnDonation");
    EXPECT_TRUE(Visible("WinComeDown"));
    // The main window is disabled while the amount is asked for, so every way out has to enable it
    // again, as the cancel below does.
    EXPECT_FALSE(Enabled("WinFamFortune"));
    for (const char* amount : {"", "0", "00"}) {
        fx->SetEditText("Edit_HowMuch2ComeDown", amount);
        Click("BnConfirm_inFortune");
        EXPECT_EQ(Notice(), "最少捐款1M币") << amount;
    }
    EXPECT_TRUE(net->m_sent.empty());
    Click("BnCancel_inFortune");
    EXPECT_FALSE(Visible("WinComeDown"));
    EXPECT_TRUE(Enabled("WinFamFortune"));
}

TEST_F(FamilyFortune, LongAmountsStopAtTheLargest)
{
    OpenBank();
    net->m_sent.clear();
    Click("BnDonation");
    dlg->OnDonateClick(0, nullptr, 0);
    auto* box = dynamic_cast<Ctl2D::CCtlEdit*>(fx->Ctl("Edit_HowMuch2ComeDown"));
    ASSERT_NE(box, nullptr);
    // The amount is above what an int32_t holds. It must stop at 2147483647 and not wrap, and go
    // out as FF FF FF 7F, low byte first.
    box->SetText("99999999999");
    Click("BnConfirm_inFortune");
    EXPECT_EQ(dlg->GetDonateAmount(), 2147483647);
    EXPECT_EQ(Sent(7561), (std::vector<Bytes>{{7, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F}}));
}

TEST_F(FamilyFortune, AnAcceptedDonationRefreshesAndThanksOnceTheListHasCome)
{
    OpenBank();
    Deliver(Donations(1));
    Click("BnDonation");
    fx->SetEditText("Edit_HowMuch2ComeDown", "12");
    net->m_sent.clear();
    Click("BnConfirm_inFortune");
    EXPECT_EQ(Sent(7561), (std::vector<Bytes>{{7, 0, 0, 0, 12, 0, 0, 0}}));
    EXPECT_TRUE(Visible("WinComeDown")) << "the window waits for the answer";
    net->m_sent.clear();
    // A successful answer carries the money left after the result: 40 - 12 = 28. It must reach
    // both the own player and the dialog.
    Deliver(CMsg(7562).Write(int32_t(0)).Write(int32_t(28)));
    EXPECT_FALSE(Visible("WinComeDown"));
    EXPECT_TRUE(Enabled("WinFamFortune"));
    EXPECT_EQ(Own()->m_mCoins, 28);
    EXPECT_EQ(dlg->GetMyMoney(), 28);
    // Success asks for the family details and the donations again, but not for the spendings.
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{7545, 7557}));
    EXPECT_EQ(Notice(), "请稍候……");
    family->m_myFamily.m_bankMoney = 512; // as the details answer leaves it
    Deliver(Donations(2));
    // The thanks wait for the list because the wait notice stands until then; the same list
    // delivered again must not repeat them.
    EXPECT_EQ(Notice(), "捐献成功");
    EXPECT_EQ(Text("LabelFamCash_inFortuneDlg"), "512");
    Deliver(Donations(2));
    EXPECT_EQ(Notice(), "") << "thanked once";
}

TEST_F(FamilyFortune, RefusalsCloseTheWindowWithTheirTexts)
{
    OpenBank();
    const std::pair<int32_t, const char*> cases[] = {
        {-1, "数据库错误"}, {-2, "对不起，你拥有的M币不够"}, {-3, "不是本家族成员或职能不符"}};
    for (const auto& [result, text] : cases) {
        // Each refusal closes the amount window, so every case has to open it anew.
        Click("BnDonation");
        Deliver(CMsg(7562).Write(result));
        EXPECT_EQ(Notice(), text);
        EXPECT_FALSE(Visible("WinComeDown"));
        EXPECT_TRUE(Enabled("WinFamFortune"));
    }
    Click("BnDonation");
    Deliver(CMsg(7562).Write(int32_t(4)));
    EXPECT_TRUE(Visible("WinComeDown")) << "other results leave the window open";
    // A failed list answer reports the database error as well, here with the amount window still
    // open.
    Deliver(Donations(0, -1));
    EXPECT_EQ(Notice(), "数据库错误");
}

} // namespace familyfortunedlgtest
