// The agency's friends on fakes: the friend list and its pages (63066 bytes by hand), the
// friends' companies (63067), a visit and the way back, the visited company's stars (63073)
// and help with their study (63025 / 63026); the satisfaction purchase and the help pages
// opened from the screen's buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/buttons/CtlButton.h"
#include "dialog/superstar/StarAgencyDialogLinks.h"
#include "dialog/superstar/SuperStarApproveDlg.h"
#include "dialog/superstar/SuperStarHelpDlg.h"
#include "state/superstar/StarAgencyTimers.h"
#include "ui/QelUIMgr.h"

#include "StarAgencyFixture.h"

namespace staragencystatetest {

class StarAgencyFriends : public StarAgencyState {
protected:
    void AddFriends(int n)
    {
        for (int i = 0; i < n; ++i) {
            CPlayerInfo record;
            std::snprintf(record.m_name, sizeof record.m_name, "f%d", i);
            record.m_gender = uint8_t(i % 2);
            fx->players->AddOrUpdatePlayer(record, false, false);
        }
    }
    // 2032: result 0, the count, per friend a name, two bytes and an int32.
    static Bytes FriendList(int n)
    {
        Bytes body = Cat({I32(0), I32(n)});
        for (int i = 0; i < n; ++i)
            body = Cat({body, Str("f" + std::to_string(i)), {0, 0}, I32(0)});
        return body;
    }
    // One 63067 company: name, level, kinds, two values, two bytes, five body slots, no items.
    static Bytes Company(const std::string& name, int32_t level)
    {
        return Cat({Str(name), I32(level), I32(2), I32(0), I32(0), {0, 0}, I32(1454), I32(1455), I32(1456), I32(1457),
                    I32(0), I32(0)});
    }
    // One 63073 star: id, name, level, sex, state, product, output, remaining, five slots, no items.
    static Bytes Star(int32_t id, const std::string& name, int32_t state)
    {
        return Cat({I32(id), Str(name), I32(2), I32(0), I32(state), I32(0), I32(0), I32(0), I32(0), I32(0), I32(0), I32(0),
                    I32(0), I32(0)});
    }
    bool Checked(const std::string& name) const
    {
        auto* box = dynamic_cast<Ctl2D::CCtl3StateButton*>(fx->Ctl(name.c_str()));
        return box && box->GetCheck();
    }
    // The own company with 15 friends listed, the first page shown: f0 of level 3, f1 of 0.
    void ListFifteen()
    {
        HoldCompany(1, 0);
        AddFriends(15);
        Enter();
        Deliver(2032, FriendList(15));
        Deliver(63067, Cat({I32(0), I32(2), Company("f0", 3), Company("f1", 0)}));
    }
    // A visit to f0: the fields copied, the screen built anew around them.
    void VisitF0()
    {
        ListFifteen();
        fx->Click("FriendCheck_0");
        state->Leave();
        Enter();
    }
};

TEST_F(StarAgencyFriends, FifteenFriendsMakeThreePages)
{
    HoldCompany(1, 0);
    AddFriends(15);
    Enter();
    fx->Click("Friend_btn");
    ASSERT_EQ(Sent(2031).size(), 1u);
    EXPECT_EQ(net->m_flags.back(), 1);
    Deliver(2032, FriendList(15));
    EXPECT_EQ(fx->players->m_friendCount, 15);
    ASSERT_EQ(Sent(63066).size(), 1u);
    EXPECT_EQ(Sent(63066)[0], Cat({I32(7), Str("f0"), Str("f1"), Str("f2"), Str("f3"), Str("f4"), Str("f5"), Str("f6")}));
    Deliver(63067, Cat({I32(0), I32(2), Company("f0", 3), Company("f1", 0)}));
    EXPECT_EQ(Text("Page_Label"), "1 / 3");
    EXPECT_FALSE(Enabled("Pre_btn"));
    EXPECT_TRUE(Enabled("Next_btn"));
    EXPECT_EQ(Text("FriendName_0"), "f0");
    EXPECT_EQ(Text("FriendName_1"), "f1");
    EXPECT_TRUE(Visible("FriendAvt_0"));
    EXPECT_TRUE(Enabled("FriendCheck_0"));
    // A friend whose company is of level 0 is listed, not to be visited.
    EXPECT_FALSE(Enabled("FriendCheck_1"));
    // Friends without a company on the page show nothing.
    EXPECT_EQ(Text("FriendName_2"), "");
    EXPECT_FALSE(Visible("Win_SuperStarBtnLst1"));
    EXPECT_TRUE(Visible("Win_SuperStarBtnLst2"));
    EXPECT_TRUE(Visible("Back_btn"));

    fx->Click("Next_btn");
    Deliver(63067, Cat({I32(0), I32(0)}));
    fx->Click("Next_btn");
    ASSERT_EQ(Sent(63066).size(), 3u);
    EXPECT_EQ(Sent(63066)[2], Cat({I32(1), Str("f14")}));
    Deliver(63067, Cat({I32(0), I32(0)}));
    EXPECT_EQ(Text("Page_Label"), "3 / 3");
    EXPECT_FALSE(Enabled("Next_btn"));
    EXPECT_TRUE(Enabled("Pre_btn"));
    fx->Click("Next_btn"); // nothing past the last page
    EXPECT_EQ(Sent(63066).size(), 3u);
}

// No friends: the notice, no page asked for. Counts past the body stop; long names are cut.
TEST_F(StarAgencyFriends, EmptyAndBadLists)
{
    HoldCompany(1, 0);
    AddFriends(2);
    Enter();
    Deliver(2032, Cat({I32(0), I32(0)}));
    EXPECT_EQ(fx->NoticeText(), "您目前没有好友");
    EXPECT_TRUE(Sent(63066).empty());
    // Two named, a thousand claimed: the two are listed.
    Deliver(2032, Cat({I32(0), I32(1000), Str("f0"), {0, 0}, I32(0), Str("f1"), {0, 0}, I32(0)}));
    ASSERT_EQ(Sent(63066).size(), 1u);
    EXPECT_EQ(Sent(63066)[0], Cat({I32(2), Str("f0"), Str("f1")}));
    // A company name of 30 bytes keeps 19; a claimed count past the body stops.
    const std::string longName(30, 'x');
    Deliver(63067, Cat({I32(0), I32(50), Company(longName, 3)}));
    CompanyRecord kept;
    EXPECT_TRUE(company->FindFriendCompany(std::string(19, 'x'), kept));
    EXPECT_EQ(kept.level, 3);
}

// A visit copies the company's fields, marks its entry, keeps the company past the leaving
// (no goodbye, 63091) and the new screen asks for the friend's stars (63072).
TEST_F(StarAgencyFriends, AVisitKeepsTheFriendsCompany)
{
    ListFifteen();
    fx->Click("FriendCheck_0");
    EXPECT_TRUE(Checked("FriendCheck_0"));
    EXPECT_TRUE(state->IsLeaving());
    EXPECT_TRUE(state->HasBackgroundFlag());
    EXPECT_EQ(state->GetNextState(), CStateSuperStar::kStateId);
    ASSERT_NE(company->GetCompany(), nullptr);
    EXPECT_STREQ(company->GetCompany()->name, "f0");
    EXPECT_EQ(company->GetCompany()->level, 3);
    EXPECT_EQ(company->GetCompany()->customerKinds, 2);
    EXPECT_EQ(company->GetCompany()->avatar[1], 1454);
    net->m_sent.clear();
    state->Leave();
    EXPECT_TRUE(Sent(63091).empty());
    ASSERT_NE(company->GetCompany(), nullptr);
    state = new CStateSuperStar;
    fx->Enter(state);
    ASSERT_EQ(Sent(63072).size(), 1u);
    EXPECT_EQ(Sent(63072)[0], Str("f0"));
    // Back: the company goes with the screen, which says goodbye; the next asks for the own.
    fx->Click("Back_btn");
    EXPECT_TRUE(state->IsLeaving());
    EXPECT_EQ(state->GetNextState(), CStateSuperStar::kStateId);
    net->m_sent.clear();
    state->Leave();
    EXPECT_EQ(Sent(63091).size(), 1u);
    EXPECT_EQ(company->GetCompany(), nullptr);
    state = new CStateSuperStar;
    fx->Enter(state);
    EXPECT_EQ(Sent(63001).size(), 1u);
}

// A friend's list that shrank after the page was shown: the stale entry visits nobody.
TEST_F(StarAgencyFriends, AStaleEntryDoesNothing)
{
    ListFifteen();
    data->ClearFriends();
    state->RequestFriendPage();
    state->OnFriendChecked(0);
    EXPECT_FALSE(state->IsLeaving());
    EXPECT_STREQ(company->GetCompany()->name, "me");
}

// The own company's stars come with the player's own information: 63073 adds none of them.
TEST_F(StarAgencyFriends, OwnCompanyStarsAreNotAdded)
{
    HoldCompany(1, 0);
    Enter();
    Deliver(63073, Cat({I32(0), I32(1), Star(5, "甲", kStarStudying)}));
    EXPECT_EQ(data->GetStarCount("me"), 0);
}

// The visited company's studying stars in the help window; a help sends 63025 and waits; result
// 1 removes the star and shows the next; result 0 unfinished thanks and changes nothing more.
TEST_F(StarAgencyFriends, HelpWithStudy)
{
    VisitF0();
    Deliver(63073, Cat({I32(0), I32(3), Star(5, "A", kStarStudying), Star(6, "B", kStarStudying), Star(7, "C", kStarIdle)}));
    EXPECT_EQ(data->GetStarCount("f0"), 3);
    EXPECT_TRUE(Visible("Win_HelpStudy"));
    EXPECT_EQ(Text("Star_Name"), "A");
    EXPECT_EQ(state->GetActiveCustomers(), 4);
    EXPECT_FALSE(Visible("Win_SuperStarBtnLst1"));
    fx->Click("HelpStudy_btn");
    ASSERT_EQ(Sent(63025).size(), 1u);
    EXPECT_EQ(Sent(63025)[0], Cat({Str("f0"), Str("A")}));
    EXPECT_EQ(net->m_flags.back(), 1);
    for (const char* name : {"Left_btn", "Right_btn", "HelpStudy_btn"})
        EXPECT_FALSE(Enabled(name)) << name;
    Deliver(63026, Cat({I32(1), Str("A")}));
    EXPECT_EQ(fx->NoticeText(), "该明星已经学习完毕");
    EXPECT_EQ(Text("Star_Name"), "B");
    EXPECT_EQ(data->FindStar("f0", "A"), nullptr);
    fx->ui->CloseNotice(); // the box holds the screen while it is open
    for (const char* name : {"Left_btn", "Right_btn", "HelpStudy_btn"})
        EXPECT_TRUE(Enabled(name)) << name;
    Deliver(63026, Cat({I32(0), {0}, Str("B")}));
    EXPECT_EQ(fx->NoticeText(), "多谢帮助！(B缩短了10分钟学习时间)");
    EXPECT_NE(data->FindStar("f0", "B"), nullptr);
    EXPECT_EQ(Text("Star_Name"), "B");
    // A name is an argument of the text, never its format.
    Deliver(63026, Cat({I32(0), {1}, Str("%s%n")}));
    EXPECT_EQ(fx->NoticeText(), "由于你的帮助，%s%n顺利完成了学习！");
    Deliver(63026, Cat({I32(3)}));
    EXPECT_EQ(fx->NoticeText(), "今天该好友处获得的满意值已满，不能再帮助该好友");
    Deliver(63026, Cat({I32(6)}));
    EXPECT_EQ(fx->NoticeText(), "满意度已到上限！不能帮助好友！");
    // The last studying star helped to its end: the window goes with it.
    Deliver(63026, Cat({I32(1), Str("B")}));
    EXPECT_FALSE(Visible("Win_HelpStudy"));
    EXPECT_EQ(data->FindStar("f0", "B"), nullptr);
}

class StarAgencyDialogs : public StarAgencyState {
protected:
    void SetUp() override
    {
        StarAgencyState::SetUp();
        LinkStarAgencyDialogs(true);
        HoldCompany(1, 0);
        company->GetCompany()->satisfaction = 60;
        Enter();
    }
    IUIDialog* Open(const char* button)
    {
        fx->Click(button);
        IUIDialog* dialog = state->GetOpenDialog();
        if (dialog)
            dialog->Run(); // the first frame builds it
        return dialog;
    }
    bool Checked(int i) const
    {
        auto* box = dynamic_cast<Ctl2D::CCtl3StateButton*>(fx->Ctl(("Chk_Item_" + std::to_string(i)).c_str()));
        return box && box->GetCheck();
    }
};

TEST_F(StarAgencyDialogs, ApproveOpensOnTheFirstOfferAndBuysIt)
{
    auto* dialog = dynamic_cast<CSuperStarApproveDlg*>(Open("BuyApprove"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(Checked(0));
    EXPECT_FALSE(Checked(1));
    fx->Click("Btn_ApproveAccept");
    EXPECT_EQ(fx->NoticeText(), "当前满意值为60, 是否需要购买满意值?");
    fx->Click("Dialog-Yes");
    ASSERT_EQ(Sent(63092).size(), 1u);
    EXPECT_EQ(Sent(63092)[0], Bytes{0});
    EXPECT_EQ(net->m_flags.back(), 0);
    // The third offer; a checked box clicked again stays checked.
    fx->Click("Chk_Item_2");
    fx->Click("Chk_Item_2");
    EXPECT_TRUE(Checked(2));
    EXPECT_FALSE(Checked(0));
    EXPECT_EQ(dialog->GetChosen(), 2u);
    fx->Click("Btn_ApproveAccept");
    fx->Click("Dialog-No");
    EXPECT_EQ(Sent(63092).size(), 1u);
    fx->Click("Btn_ApproveAccept");
    fx->Click("Dialog-Yes");
    ASSERT_EQ(Sent(63092).size(), 2u);
    EXPECT_EQ(Sent(63092)[1], Bytes{2});
}

TEST_F(StarAgencyDialogs, HelpPagesCloseOnlyFromTheLast)
{
    auto* dialog = dynamic_cast<CSuperStarHelpDlg*>(Open("Help_btn"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetPage(), 0u);
    EXPECT_EQ(dialog->GetPageCount(), 4u);
    EXPECT_EQ(dialog->GetPagePicture(3), "help_LabPage_3.an");
    EXPECT_FALSE(Visible("Btn_HelpPre"));
    EXPECT_TRUE(Visible("Btn_HelpNext"));
    EXPECT_FALSE(Visible("Btn_HelpClose"));
    fx->Click("Btn_HelpNext");
    EXPECT_TRUE(Visible("Btn_HelpPre"));
    EXPECT_TRUE(Visible("Btn_HelpNext"));
    EXPECT_FALSE(Visible("Btn_HelpClose"));
    fx->Click("Btn_HelpNext");
    fx->Click("Btn_HelpNext");
    EXPECT_EQ(dialog->GetPage(), 3u);
    EXPECT_TRUE(Visible("Btn_HelpPre"));
    EXPECT_FALSE(Visible("Btn_HelpNext"));
    EXPECT_TRUE(Visible("Btn_HelpClose"));
    fx->Click("Btn_HelpPre");
    EXPECT_EQ(dialog->GetPage(), 2u);
}

} // namespace staragencystatetest
