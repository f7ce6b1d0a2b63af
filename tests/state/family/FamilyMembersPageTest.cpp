// The own family's page: the menu of every own duty on every member duty and the applicant
// menu, the confirmed changes and their requests (bytes by hand), the answers that change the
// lists (transfer, expel on the last page, approve with n 0 and 1), level texts and name
// colours, the lists' paging and the information saved.
#include "FamilyCenterFixture.h"

#include "2DControl/CtlEdit.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/lists/CtlReportList.h"
#include "dialog/family/FamilyNickNameAmendDlg.h"
#include "dialog/password/SecurityPassword.h"
#include "state/family/FamilyMemberMenu.h"

namespace familymemberspagetest {

using familycentertest::Bytes;
using familycentertest::FamilyCenterFixture;
using namespace familycenter;

// Checks the two pure menu functions without a fixture. Vectors compare element by element, so the
// order of the items counts as well as the set. The page tests below rely on that order, because
// they click an item by its slot number.
TEST(FamilyMemberMenu, EveryOwnDutyOnEveryMemberDuty)
{
    using V = std::vector<EMenuItem>;
    struct Case {
        uint8_t own, member;
        V items;
    };
    const V info = {ITEM_PLAYER_INFO};
    // Duty 255 is the head, 2 the vice head, 1 a manager and 0 a plain member. A higher number is
    // not always a higher duty for unknown values: 254 and 3 get an empty menu instead of the
    // nearest known one. The vice head can make or unmake managers, but only the head gets the
    // title, transfer and expel items.
    const Case cases[] = {
        {0, 0, info}, {0, 1, info}, {0, 2, info}, {0, 255, info},
        {1, 0, info}, {1, 1, info}, {1, 2, info}, {1, 255, info},
        {2, 0, {ITEM_PLAYER_INFO, ITEM_APPOINT_MANAGER}},
        {2, 1, {ITEM_PLAYER_INFO, ITEM_DEMOTE_MANAGER}},
        {2, 2, info}, {2, 255, info},
        {255, 0, {ITEM_PLAYER_INFO, ITEM_APPOINT_MANAGER, ITEM_EXPEL}},
        {255, 1, {ITEM_PLAYER_INFO, ITEM_TITLE, ITEM_APPOINT_VICE, ITEM_DEMOTE_MANAGER, ITEM_EXPEL}},
        {255, 2, {ITEM_PLAYER_INFO, ITEM_TITLE, ITEM_TRANSFER_HEAD, ITEM_DEMOTE_VICE, ITEM_EXPEL}},
        {255, 255, {ITEM_PLAYER_INFO, ITEM_TITLE}},
        // Duties outside the four show nothing.
        {3, 0, {}}, {255, 3, {}}, {0, 254, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MemberMenuItems(c.own, c.member), c.items) << int(c.own) << " on " << int(c.member);
    EXPECT_EQ(ApplicantMenuItems(0), info);
    // The applicant menu depends on the own duty alone. Manager, vice head and head get the same
    // three items, while the plain member above keeps just the player information.
    for (uint8_t own : {1, 2, 255})
        EXPECT_EQ(ApplicantMenuItems(own), (V{ITEM_PLAYER_INFO, ITEM_APPROVE, ITEM_REFUSE})) << int(own);
    EXPECT_EQ(ApplicantMenuItems(7), V{});
    EXPECT_STREQ(MenuItemText(ITEM_TRANSFER_HEAD), "转让族长");
    EXPECT_STREQ(MenuItemText(ITEM_REFUSE), "拒绝加入");
}

class FamilyMembersPage : public FamilyCenterFixture {
public:
    // Builds one list entry. The member value is derived from the level, so a test can tell the
    // two columns apart: level 200 gives 2000. Names and titles longer than their fields are cut
    // by snprintf, which still ends them with a zero.
    static CFamilyMember Member(const char* name, int32_t level, uint8_t duty, const char* title = "", uint8_t sex = 1)
    {
        CFamilyMember m;
        std::snprintf(m.m_name, sizeof(m.m_name), "%s", name);
        std::snprintf(m.m_title, sizeof(m.m_title), "%s", title);
        m.m_level = level;
        m.m_duty = duty;
        m.m_sex = sex;
        m.m_memberValue = level * 10;
        return m;
    }
    // Enters with the own duty, the members and applicants arriving after the entry.
    void EnterWith(uint8_t ownDuty, const std::vector<CFamilyMember>& members, const std::vector<CFamilyMember>& applicants)
    {
        MakeOwn(familycentertest::MEMBER);
        // Written after MakeOwn and before Enter, so the centre already finds this duty when it
        // opens. Even the head's tests start from MEMBER and differ only in this value.
        fx->players->GetOwnInfo()->m_familyRole = ownDuty;
        Enter();
        StopEffects();
        // The lists are put in place directly, and the two answers after them have empty bodies
        // and only make the page take the lists up. Callers may pass the entries in any order;
        // they are sorted by the time this helper returns.
        family->m_myFamily.m_members = members;
        family->m_myFamily.m_applicants = applicants;
        Deliver(7550, {});
        Deliver(7548, {});
        // Drops what the entry itself sent, so that a later count such as exactly one 7563 covers
        // only the test's own clicks.
        net->m_sent.clear();
        net->m_flags.clear();
    }
    Ctl2D::CCtlReportList* List(const char* name) const { return dynamic_cast<Ctl2D::CCtlReportList*>(Ctl(name)); }
    // Reads a cell as shown on the current page. In the members' list column 1 is the title, 2 the
    // name, 3 the level and 4 the member value; in the applicants' list 1 is the name and 2 the
    // level.
    std::string Cell(const char* list, int row, int column) const
    {
        std::string text;
        List(list)->GetItemText(row, column, text);
        return text;
    }
    std::string Text(const char* name) const
    {
        auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(Ctl(name));
        // A missing control or one of another type gives a visible marker, so the comparison fails
        // with a readable value instead of passing as an empty text.
        return label ? label->GetText() : "<none>";
    }
    // The shown items of a menu, by their texts.
    std::vector<std::string> Items(const char* format, int slots) const
    {
        std::vector<std::string> out;
        // Slots count from 0, so five slots of Formal_Pop%d are Formal_Pop0 to Formal_Pop4. Hidden
        // slots are skipped, whatever text they still hold.
        for (int i = 0; i < slots; ++i)
            if (Visible(lobbyui::Format(format, i).c_str()))
                out.push_back(Text(lobbyui::Format(format, i).c_str()));
        return out;
    }
    // Reads the family's own data and not the list control, so it shows the sorted order of all
    // members, across pages.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> out;
        for (const CFamilyMember& m : family->m_myFamily.m_members)
            out.emplace_back(m.m_name);
        return out;
    }
    // Calls the centre's handler directly after selecting the row. The row counts within the shown
    // page: on the second page row 0 is the eleventh member.
    void RightClickMember(int row)
    {
        List("formalmember")->SelectRow(row);
        center->OnMemberRightClick(nullptr, row);
    }
    void RightClickApplicant(int row)
    {
        List("applymember")->SelectRow(row);
        center->OnApplicantRightClick(nullptr, row);
    }
};

TEST_F(FamilyMembersPage, TheMenusShowTheItemsOfTheDuties)
{
    // Sorted: head, vice head, manager, member.
    EnterWith(2, {Member("mem", 5, 0), Member("boss", 9, 255), Member("mgr", 7, 1), Member("vice", 8, 2)}, {Member("app", 3, 255)});
    // The sort changes the stored list itself, so rows and indexes into m_members agree on the
    // first page. Row 2 is therefore the manager, although he was passed in third place after the
    // head and a plain member.
    EXPECT_EQ(Names(), (std::vector<std::string>{"boss", "vice", "mgr", "mem"}));
    RightClickMember(2);
    EXPECT_TRUE(Visible("Formal_Pop_Menu"));
    EXPECT_FALSE(Visible("Apply_Pop_Menu"));
    EXPECT_EQ(Items("Formal_Pop%d", 5), (std::vector<std::string>{"玩家信息", "罢免管理员"}));
    // Opening one menu must close the other, so the members' menu left open above is the starting
    // point here.
    RightClickApplicant(0);
    EXPECT_FALSE(Visible("Formal_Pop_Menu"));
    EXPECT_TRUE(Visible("Apply_Pop_Menu"));
    EXPECT_EQ(Items("Apply_Pop%d", 3), (std::vector<std::string>{"玩家信息", "批准加入", "拒绝加入"}));

    // The head on himself; a plain member's applicant menu.
    EnterWith(255, {Member("me", 9, 255)}, {Member("app", 3, 255)});
    RightClickMember(0);
    EXPECT_EQ(Items("Formal_Pop%d", 5), (std::vector<std::string>{"玩家信息", "修改头衔"}));
    EnterWith(0, {Member("boss", 9, 255)}, {Member("app", 3, 255)});
    RightClickApplicant(0);
    EXPECT_EQ(Items("Apply_Pop%d", 3), (std::vector<std::string>{"玩家信息"}));
    // A member of an unknown duty: no item.
    EnterWith(255, {Member("odd", 9, 7)}, {});
    RightClickMember(0);
    EXPECT_EQ(Items("Formal_Pop%d", 5), std::vector<std::string>{});
}

// Follows one change through its stages: the menu click only asks, OK sends the request, and the
// list changes only once the answer arrives with code 0.
TEST_F(FamilyMembersPage, AConfirmedAppointmentSendsItsRequestAndTheAnswerChangesTheList)
{
    EnterWith(255, {Member("boss", 9, 255), Member("阿杰", 5, 0)}, {});
    RightClickMember(1);
    fx->Click("Formal_Pop1"); // 任命管理员
    EXPECT_FALSE(Visible("Formal_Pop_Menu"));
    EXPECT_EQ(fx->NoticeText(), "确定要将阿杰任命为管理员吗？");
    // The question alone must send nothing.
    EXPECT_TRUE(net->m_sent.empty());
    Press("Dialog-OK");
    ASSERT_EQ(Sent(7563).size(), 1u);
    // u8 1, then "阿杰" in GBK after its length.
    EXPECT_EQ(Sent(7563)[0], (Bytes{1, 4, 0, 0xB0, 0xA2, 0xBD, 0xDC}));
    // This request carries flag 0, while the transfer and the approval further down are sent with
    // 1.
    EXPECT_EQ(net->m_flags.back(), 0);
    EXPECT_EQ(Cell("formalmember", 1, 1), "");
    // The answer holds just a four-byte result code, low byte first, and no name. The centre must
    // therefore still know whom the request was about.
    Deliver(7564, {0, 0, 0, 0});
    EXPECT_EQ(fx->NoticeText(), "操作成功！");
    EXPECT_EQ(family->m_myFamily.m_members[1].m_duty, 1);
    EXPECT_EQ(Cell("formalmember", 1, 1), "管理员");
    // A refusal changes nothing.
    RightClickMember(1);
    // The same member now has another menu. As a manager he has title in slot 1, appoint vice in
    // 2, demote in 3 and expel in 4, whereas slot 1 was the appointment while he was plain.
    fx->Click("Formal_Pop3"); // 罢免管理员
    Press("Dialog-OK");
    // The first byte is 0 for the demotion where the appointment had 1. The earlier request is
    // still recorded, hence the look at the last one.
    EXPECT_EQ(Sent(7563).back(), (Bytes{0, 4, 0, 0xB0, 0xA2, 0xBD, 0xDC}));
    Deliver(7564, {0xFE, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(fx->NoticeText(), "权限不对！");
    // The answer was -2 (FE FF FF FF), so the duty stays as the accepted appointment left it.
    EXPECT_EQ(family->m_myFamily.m_members[1].m_duty, 1);
    // Cancel sends nothing.
    RightClickMember(1);
    fx->Click("Formal_Pop4"); // 开除成员
    Press("Dialog-Cancel");
    EXPECT_TRUE(Sent(7512).empty());
}

TEST_F(FamilyMembersPage, TheTransferMakesTheOldHeadPlainAndTheNewHeadFirst)
{
    EnterWith(255, {Member("boss", 9, 255, "家族长"), Member("vice", 8, 2, "副族长"), Member("mgr", 12, 1)}, {});
    // Duty outranks level in the sort: the manager of level 12 stands behind the vice head of
    // level 8 and the head of level 9.
    ASSERT_EQ(Names(), (std::vector<std::string>{"boss", "vice", "mgr"}));
    RightClickMember(1);
    EXPECT_EQ(Items("Formal_Pop%d", 5), (std::vector<std::string>{"玩家信息", "修改头衔", "转让族长", "罢免副族长", "开除成员"}));
    fx->Click("Formal_Pop2");
    EXPECT_EQ(fx->NoticeText(), "确定要将家族长转让给vice吗？");
    Press("Dialog-OK");
    // Without a password check the guarded request goes at once.
    ASSERT_EQ(Sent(7569).size(), 1u);
    EXPECT_EQ(Sent(7569)[0], (Bytes{4, 0, 'v', 'i', 'c', 'e'}));
    EXPECT_EQ(net->m_flags.back(), 1);
    Deliver(7570, {0, 0, 0, 0});
    EXPECT_EQ(fx->NoticeText(), "家族长转让成功");
    // Both duties change and the list is sorted again: the new head 255, the manager 1, the former
    // head 0. Indexes from before the answer no longer name the same people.
    ASSERT_EQ(Names(), (std::vector<std::string>{"vice", "mgr", "boss"}));
    EXPECT_EQ(family->m_myFamily.m_members[0].m_duty, 255);
    // The titles move with the duties. The new head loses his vice title for the head's, and the
    // former head is left with none.
    EXPECT_STREQ(family->m_myFamily.m_members[0].m_title, "家族长");
    EXPECT_EQ(family->m_myFamily.m_members[2].m_duty, 0);
    EXPECT_STREQ(family->m_myFamily.m_members[2].m_title, "");
    EXPECT_EQ(Cell("formalmember", 0, 2), "vice");
    // The player's own duty has changed too, so the page swaps the head's disband button for the
    // plain member's leave button.
    EXPECT_FALSE(Visible("dibandfamily"));
    EXPECT_TRUE(Visible("exitfamily"));
    ASSERT_EQ(Sent(2000).size(), 1u);
    EXPECT_EQ(Sent(2000)[0], Bytes{});
}

// Levels above 195 show as S and the difference to 195: 200 gives S5 and 196 gives S1, while 195
// itself stays a number. A level of -1 shows as question marks and sorts last, since equal duties
// are ordered by falling level.
TEST_F(FamilyMembersPage, LevelsAboveTheTopShowAsStarsInTheirColour)
{
    EnterWith(0, {Member("star", 200, 0), Member("unknown", -1, 0), Member("plain", 195, 0)}, {Member("app", 196, 255)});
    ASSERT_EQ(Names(), (std::vector<std::string>{"star", "plain", "unknown"}));
    EXPECT_EQ(Cell("formalmember", 0, 3), "S5");
    // The cells of a row are indexed one lower than the columns of GetItemText: cells[2] here is
    // column 3, the level, and cells[1] in the applicants' list is column 2.
    EXPECT_EQ(List("formalmember")->GetRow(0)->cells[2].colour, 0xFFFF7600u);
    EXPECT_EQ(Cell("formalmember", 1, 3), "195");
    EXPECT_NE(List("formalmember")->GetRow(1)->cells[2].colour, 0xFFFF7600u);
    EXPECT_EQ(Cell("formalmember", 2, 3), "???");
    EXPECT_EQ(Cell("formalmember", 0, 4), "2000");
    EXPECT_EQ(Cell("applymember", 0, 1), "app");
    EXPECT_EQ(Cell("applymember", 0, 2), "S1");
    EXPECT_EQ(List("applymember")->GetRow(0)->cells[1].colour, 0xFFFF7600u);
}

TEST_F(FamilyMembersPage, ExpellingTheOnlyMemberOfTheLastPageLeavesThatPageEmpty)
{
    std::vector<CFamilyMember> members;
    members.push_back(Member("boss", 99, 255));
    // The levels fall from 50 to 41, so m09 sorts last. With the head that makes eleven members,
    // ten on the first page and m09 alone on the second.
    for (int i = 0; i < 10; ++i)
        members.push_back(Member(lobbyui::Format("m%02d", i).c_str(), 50 - i, 0));
    EnterWith(255, members, {});
    EXPECT_EQ(Text("memberlisttotal"), "2");
    fx->Click("memberpagedown");
    EXPECT_EQ(center->GetMemberFirst(), 10);
    ASSERT_EQ(List("formalmember")->GetRowCount(), 1);
    EXPECT_EQ(Cell("formalmember", 0, 2), "m09");
    RightClickMember(0);
    fx->Click("Formal_Pop2"); // 开除成员
    EXPECT_EQ(fx->NoticeText(), "确定要开除m09吗?");
    Press("Dialog-OK");
    EXPECT_EQ(Sent(7512)[0], (Bytes{3, 0, 'm', '0', '9'}));
    // Unlike the answer to an appointment, this one repeats the name after its code.
    Deliver(7513, {0, 0, 0, 0, 3, 0, 'm', '0', '9'});
    EXPECT_EQ(fx->NoticeText(), "开除m09成功");
    EXPECT_EQ(family->m_myFamily.m_members.size(), 10u);
    // The page start is not moved when the list shrinks. With ten members left and the start still
    // at 10 there are no rows, the current page is 10 / 10 + 1 = 2 and the total is 1.
    EXPECT_EQ(center->GetMemberFirst(), 10);
    EXPECT_EQ(List("formalmember")->GetRowCount(), 0);
    EXPECT_EQ(Text("memberlistcur"), "2");
    EXPECT_EQ(Text("memberlisttotal"), "1");
    // Paging down from past the end comes back to the first page.
    fx->Click("memberpagedown");
    EXPECT_EQ(center->GetMemberFirst(), 0);
    fx->Click("memberpageup");
    EXPECT_EQ(center->GetMemberFirst(), 0); // ten members: the last page is the first
}

TEST_F(FamilyMembersPage, BothApplicantButtonsPageBackFromTheFirstPageToTheLast)
{
    std::vector<CFamilyMember> applicants;
    for (int i = 0; i < 25; ++i)
        applicants.push_back(Member(lobbyui::Format("a%02d", i).c_str(), 100 - i, 255));
    EnterWith(1, {}, applicants);
    // An empty members' list still counts as one page, so the label reads 1 of 1 and not 1 of 0.
    EXPECT_EQ(Text("memberlistcur"), "1");
    EXPECT_EQ(Text("memberlisttotal"), "1");
    fx->Click("applypagedown");
    // Twenty-five applicants fill pages starting at 0, 10 and 20. Both buttons step the start down
    // by ten, and from 0 the step wraps to the last page, which holds five rows.
    EXPECT_EQ(center->GetApplicantFirst(), 20);
    EXPECT_EQ(Text("applylistcur"), "3");
    EXPECT_EQ(List("applymember")->GetRowCount(), 5);
    fx->Click("applypagedown");
    EXPECT_EQ(center->GetApplicantFirst(), 10);
    fx->Click("applypageup");
    EXPECT_EQ(center->GetApplicantFirst(), 0);
}

TEST_F(FamilyMembersPage, AnApprovalAddsTheApplicantOnlyWhenTheServerAdmittedSomebody)
{
    struct Case {
        int32_t n;
        uint8_t approved;
        const char* notice;
        size_t members;
    };
    // The count in the answer and the approve byte are independent. Only an approval with a count
    // above zero makes a member; the other two rows leave the head alone.
    const Case cases[] = {
        {1, 1, "通过了1个人的加入申请", 2},
        {0, 1, "通过了0个人的加入申请", 1}, // nobody admitted: no member made
        {1, 0, "拒绝了1个人的加入申请", 1},
    };
    for (const Case& c : cases) {
        // Entering again for each case restores both lists. The applicant of level 12 sorts before
        // the one of level 3, so row 0 is the one being decided on.
        EnterWith(255, {Member("boss", 9, 255)}, {Member("新人", 12, 255, "", 0), Member("other", 3, 255)});
        RightClickApplicant(0);
        fx->Click(c.approved ? "Apply_Pop1" : "Apply_Pop2");
        Press("Dialog-OK");
        ASSERT_EQ(Sent(7514).size(), 1u) << c.n;
        // u16 1, u8 approve, "新人" in GBK after its length.
        EXPECT_EQ(Sent(7514)[0], (Bytes{1, 0, c.approved, 4, 0, 0xD0, 0xC2, 0xC8, 0xCB})) << c.n;
        EXPECT_EQ(net->m_flags.back(), 1);
        Bytes answer = {uint8_t(c.n), 0, 0, 0, c.approved};
        Deliver(7515, answer);
        EXPECT_EQ(fx->NoticeText(), c.notice) << c.n;
        EXPECT_EQ(family->m_myFamily.m_members.size(), c.members) << c.n;
        // The applicant leaves the list in all three cases, even when the approval admitted
        // nobody.
        ASSERT_EQ(family->m_myFamily.m_applicants.size(), 1u) << c.n;
        EXPECT_STREQ(family->m_myFamily.m_applicants[0].m_name, "other");
        if (c.members == 2) {
            // The new member is built from the applicant's entry: name, level and sex carry over,
            // the applicant's duty 255 becomes 0, and the member value starts at 0 instead of the
            // applicant's 120.
            const CFamilyMember& joined = family->m_myFamily.m_members[1];
            EXPECT_STREQ(joined.m_name, "新人");
            EXPECT_EQ(joined.m_level, 12);
            EXPECT_EQ(joined.m_sex, 0);
            EXPECT_EQ(joined.m_duty, 0);
            EXPECT_EQ(joined.m_memberValue, 0);
        }
    }
    // A refusal code keeps both lists.
    Deliver(7515, {0xFD, 0xFF, 0xFF, 0xFF});
    // The code is -3 and no approve byte follows it, so the notice has to come from the code
    // alone.
    EXPECT_EQ(fx->NoticeText(), "对不起已经达到家族人口上限,请购买家族扩充卡");
}

TEST_F(FamilyMembersPage, TheTitleDialogSendsTheTitleAndTheAnswerSetsIt)
{
    EnterWith(255, {Member("boss", 9, 255), Member("mgr", 7, 1)}, {});
    RightClickMember(1);
    fx->Click("Formal_Pop1"); // 修改头衔
    auto* dialog = dynamic_cast<CFamilyNickNameAmendDlg*>(center->GetDialog(CStateFamilyCenter::SLOT_NICKNAME));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetMemberName(), "mgr");
    // The answer to a title change holds the title but no name, so the member it applies to is the
    // one selected here.
    EXPECT_STREQ(center->GetSelMember().m_name, "mgr");
    Deliver(7568, {0, 0, 0, 0, 4, 0, 's', 't', 'a', 'r'});
    EXPECT_EQ(fx->NoticeText(), "头衔修改成功！");
    EXPECT_STREQ(family->m_myFamily.m_members[1].m_title, "star");
    EXPECT_EQ(Cell("formalmember", 1, 1), "star");
    // A title longer than the field is cut on a whole character.
    Deliver(7568, {0, 0, 0, 0, 14, 0, 'a', 0xD0, 0xC7, 0xB9, 0xE2, 0xCE, 0xE8, 0xC9, 0xE7, 0xD0, 0xC7, 0xB9, 0xE2, 'z'});
    // The 14 bytes sent are one letter, six two-byte characters and a z. The letter and the first
    // five characters stay; the sixth is dropped whole, not halved, and the z goes with it.
    EXPECT_EQ(std::string(family->m_myFamily.m_members[1].m_title), "a星光舞社星");
}

TEST_F(FamilyMembersPage, SavingTheInformationSendsItAndTheAnswerAsksForTheDetails)
{
    EnterWith(255, {}, {});
    // The name is needed because the request for the details at the end is made by name.
    std::snprintf(family->m_myFamily.m_name, sizeof(family->m_myFamily.m_name), "%s", "fam");
    fx->SetEditText("editfamilyinfo", "hi");
    fx->SetEditText("editslogan", "go");
    lobbyui::Check(Ctl("IsOpen"), false);
    fx->Click("SaveInfo");
    ASSERT_EQ(Sent(7551).size(), 1u);
    // The open mark comes first, 0 for the cleared box, then the introduction and the slogan, each
    // after its two-byte length.
    EXPECT_EQ(Sent(7551)[0], (Bytes{0, 2, 0, 'h', 'i', 2, 0, 'g', 'o'}));
    EXPECT_EQ(net->m_flags.back(), 0);
    Deliver(7552, {0xFE, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(fx->NoticeText(), "对不起，您的家族介绍过长！");
    // After the refusal (-2) the details must not be asked for; only the accepted answer below
    // triggers that request.
    EXPECT_TRUE(Sent(7545).empty());
    Deliver(7552, {0, 0, 0, 0});
    EXPECT_EQ(fx->NoticeText(), "家族信息修改成功！");
    ASSERT_EQ(Sent(7545).size(), 1u);
    EXPECT_EQ(Sent(7545)[0], (Bytes{3, 0, 'f', 'a', 'm'}));
    EXPECT_EQ(net->m_flags.back(), 0);
}

} // namespace familymemberspagetest
