// The family centre's membership requests on fakes: every answer code with its notice and
// buttons, the creation form's checks in order, the name check on the filtered name, the emblem
// after scrolling, the confirmations (cancel sends nothing), the head's leave behind the
// security password, and the request bytes written out by hand.
#include "FamilyCenterFixture.h"

#include "2DControl/CtlEdit.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlScrollBar.h"
#include "data/ChatFilter.h"
#include "dialog/password/SecurityPassword.h"

namespace familycentertest {

class FamilyMembership : public FamilyCenterFixture {
protected:
    // The word list and the password check are shared by the whole process and outlive the
    // fixture. Left as they were, a filtered word or a required password would change the outcome
    // of whichever test runs next.
    void TearDown() override
    {
        CChatFilter::SetWordList("", 0);
        CSecurityPassword::Instance()->Restart();
        FamilyCenterFixture::TearDown();
    }
    // Fills the creation form; `emblemBox` < 0 checks none.
    void FillForm(const char* name, const char* slogan, const char* intro, int emblemBox)
    {
        // All three texts are written each time, so an empty argument clears a box filled earlier.
        fx->SetEditText("EditFamilyName", name);
        fx->SetEditText("EditAffiche", slogan);
        fx->SetEditText("EditIntro", intro);
        if (emblemBox >= 0)
            fx->Click(("emblemcheck" + std::to_string(emblemBox)).c_str());
    }
    void Scroll(int position)
    {
        auto* bar = dynamic_cast<Ctl2D::CCtlScrollBar*>(Ctl("familycreat_scoll"));
        ASSERT_NE(bar, nullptr);
        bar->SetPos(position);
        // The handler is called by hand with the position read back from the bar, so a value the
        // bar had limited would reach the centre in its limited form.
        center->OnEmblemScroll(bar, bar->GetPos());
    }
    // Builds a text as the requests carry it: a two-byte length, low byte first, then the bytes.
    // The high byte is fixed at 0, which is enough for texts up to 255 bytes.
    static Bytes Text(std::initializer_list<uint8_t> bytes)
    {
        Bytes out = {uint8_t(bytes.size()), 0};
        out.insert(out.end(), bytes.begin(), bytes.end());
        return out;
    }
};

TEST_F(FamilyMembership, EveryAnswerCodeHasItsNoticeAndButtons)
{
    struct Case {
        uint16_t id;
        int32_t result;
        EMembership membership;
        const char* text; // "" no notice
        const char* shown; // the membership button shown afterwards ("" unchanged)
        bool refresh;      // 2000 sent
    };
    // Rows with an empty text are codes without a meaning for that answer, which must stay silent.
    // 7507 with 0 appears twice because its notice depends on whether the player was a member or
    // the head. 7501 with 0 is left to the next test, since it opens the form.
    const Case cases[] = {
        {7501, -1, NO_FAMILY, "您的等级尚未达到要求", "", false},
        {7501, -2, NO_FAMILY, "尚未开放家族功能", "", false},
        {7501, -3, NO_FAMILY, "已加入其他家族", "", false},
        {7501, -4, NO_FAMILY, "申请家族请准备家族创建卡,在商城中可以购买获得", "", false},
        {7501, -5, NO_FAMILY, "已申请加入其他家族", "", false},
        {7501, 3, NO_FAMILY, "", "", false},
        {7526, -1, NO_FAMILY, "家族名称不合法或已被使用", "", false},
        {7526, 0, NO_FAMILY, "此家族名称可以使用", "", false},
        {7526, 1, NO_FAMILY, "", "", false},
        {7503, 0, NO_FAMILY, "家族创建成功！", "seemyfamily", true},
        {7503, -1, NO_FAMILY, "家族信息错误", "", false},
        {7503, -2, NO_FAMILY, "家族名称已经存在,请重新申请", "", false},
        {7503, -5, NO_FAMILY, "数据库错误", "", false},
        {7503, -3, NO_FAMILY, "", "", false},
        {7511, 0, NO_FAMILY, "您的申请已经提交给家族族长,请耐心等待回复", "CancelApplyJoin", true},
        {7511, 1, NO_FAMILY, "您已经有一个家族", "", false},
        {7511, 2, NO_FAMILY, "您所申请加入的家族不存在", "", false},
        {7511, -5, NO_FAMILY, "数据库错误", "", false},
        {7511, -1, NO_FAMILY, "", "", false},
        {7532, 0, APPLYING, "您已经成功取消申请，现在可以提交其他申请", "ApplyJoin", true},
        {7532, 1, APPLYING, "您已经是家族正式成员，不能取消申请", "", true},
        {7532, 2, APPLYING, "您的申请已被拒绝", "", true},
        {7532, -100, APPLYING, "数据库错误", "", false},
        {7532, 5, APPLYING, "", "", false},
        {7507, 0, MEMBER, "退出家族成功", "ApplyJoin", true},
        {7507, 0, HEAD, "解散家族成功！", "ApplyJoin", true},
        {7507, -2, HEAD, "没有家族解散卡,请去商城购买", "", false},
        {7507, -3, HEAD, "数据库错误", "", false},
        {7507, -4, HEAD, "家族中还有其他成员，无法解散！", "", false},
        {7507, -1, HEAD, "", "", false},
        {7542, -1, MEMBER, "数据库错误", "", false},
        {7542, -2, MEMBER, "已在某个会所当中", "", false},
        {7542, -3, MEMBER, "没有这样的家族!", "", false},
        {7542, -5, MEMBER, "对不起，该家族未开放!", "", false},
        {7542, -4, MEMBER, "", "", false},
    };
    for (const Case& c : cases) {
        MakeOwn(c.membership);
        Enter();
        StopEffects();
        // Clears the entry's own requests, so the check for 2000 sees only what the answer caused.
        net->m_sent.clear();
        const std::string what = std::to_string(c.id) + " " + std::to_string(c.result);
        const uint32_t r = uint32_t(c.result);
        // Splits the signed code into four bytes, low byte first: -2 becomes FE FF FF FF.
        Deliver(c.id, {uint8_t(r), uint8_t(r >> 8), uint8_t(r >> 16), uint8_t(r >> 24)});
        EXPECT_EQ(fx->NoticeText(), c.text) << what;
        if (c.text[0])
            EXPECT_EQ(fx->NoticeKind(), 1) << what;
        // Exactly one of the three membership buttons may show after a change, so the other two
        // are checked to be hidden.
        if (c.shown[0])
            for (const char* button : {"ApplyJoin", "CancelApplyJoin", "seemyfamily"})
                EXPECT_EQ(Visible(button), std::string(button) == c.shown) << what << " " << button;
        EXPECT_EQ(!Sent(2000).empty(), c.refresh) << what;
        EXPECT_FALSE(center->IsLeaving()) << what;
        // The notice would otherwise stay up, and the next row expecting no notice would read this
        // one's text.
        fx->ui->CloseNotice();
    }
}

TEST_F(FamilyMembership, SuccessfulAnswersMoveThePagesAndTheLists)
{
    // Founding: the own family's members are asked for, the head's buttons shown, the create
    // page closes towards the list.
    MakeOwn(NO_FAMILY);
    Enter();
    StopEffects();
    // A placeholder member, there so that the emptying of the list by the answer can be seen.
    family->m_myFamily.m_members.emplace_back();
    Deliver(7503, {0, 0, 0, 0});
    EXPECT_TRUE(family->m_myFamily.m_members.empty());
    EXPECT_EQ(Sent(7549).size(), 1u);
    // The founder becomes the head at once, so he gets the disband button and not the leave
    // button.
    EXPECT_TRUE(Visible("dibandfamily"));
    EXPECT_FALSE(Visible("exitfamily"));
    EXPECT_TRUE(Running("tranwin22"));
    EXPECT_EQ(center->GetPage(), 1);

    // The form opens on 7501 0 with its boxes emptied.
    fx->SetEditText("EditFamilyName", "old");
    Deliver(7501, {0, 0, 0, 0});
    EXPECT_TRUE(Visible("Family0.1"));
    EXPECT_EQ(center->GetHeldMsg().GetID(), 0);
    auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(Ctl("EditFamilyName"));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->GetText(), "");

    // Any 7532 shows the family list anew.
    StopEffects();
    Deliver(7532, {7, 0, 0, 0});
    // The effects were stopped just before, so this one can only come from the 7532 answer and not
    // from the founding above. Code 7 has no notice of its own but still brings the list back.
    EXPECT_TRUE(Running("tranwin22"));

    // Leaving clears the own family and closes the own page.
    MakeOwn(MEMBER);
    Enter();
    StopEffects();
    family->m_myFamily.m_familyId = 7;
    Deliver(7507, {0, 0, 0, 0});
    // A left family is marked by the id -1, not by 0.
    EXPECT_EQ(family->m_myFamily.m_familyId, -1);
    EXPECT_TRUE(Running("tranwin42"));
}

TEST_F(FamilyMembership, CreationChecksRunInTheirOrder)
{
    struct Case {
        const char *name, *slogan, *intro;
        int emblemBox;
        const char* text;
    };
    // The first row fails every presence check and must report the emblem. Each following row
    // fills one field more, which fixes the order emblem, name, slogan, introduction. Forbidden
    // characters are looked for only when everything is filled in.
    const Case cases[] = {
        {"", "", "", -1, "请选择家族徽章"},
        {"", "s", "i", 2, "请输入家族名称"},
        {"n", "", "", 2, "请输入家族口号"},
        {"n", "s", "", 2, "请输入家族简介"},
        {"a%b", "s", "i", 2, "名称包含非法字符，请重新输入"},
        {"坏蛋社", "s", "i", 2, "名称包含非法字符，请重新输入"},
    };
    // The length counts GBK bytes: two characters of two bytes each and the line end make 5.
    CChatFilter::SetWordList("坏蛋\n", 5);
    for (const Case& c : cases) {
        Enter();
        FillForm(c.name, c.slogan, c.intro, c.emblemBox);
        fx->Click("submitcreate");
        EXPECT_EQ(fx->NoticeText(), c.text) << c.name;
        // A refused form must not even leave a creation request waiting for a confirmation.
        EXPECT_NE(center->GetHeldMsg().GetID(), 7502) << c.name;
        fx->ui->CloseNotice();
    }
    EXPECT_TRUE(Sent(7502).empty());
}

// The name check and the creation treat a filtered word differently: creation refuses it, as the
// test above shows, while the check sends the name with the word masked. A percent sign is refused
// by both when it stands after the first character.
TEST_F(FamilyMembership, TheNameCheckSendsTheMaskedNameAndRefusesALatePercent)
{
    CChatFilter::SetWordList("坏蛋\n", 5);
    struct Case {
        const char* typed;
        Bytes sent; // empty: refused
        const char* text;
    };
    // The masked word takes one asterisk per character, not per byte, so the name goes out as two
    // asterisks and the two bytes of the last character, four bytes in all.
    const Case cases[] = {
        // "坏蛋" masked to two asterisks, then "社" (C9 E7).
        {"坏蛋社", Text({'*', '*', 0xC9, 0xE7}), ""},
        {"%ab", Text({'%', 'a', 'b'}), ""},
        {"a%b", {}, "名称包含非法字符，请重新输入"},
        {"", {}, "请输入家族名称"},
    };
    for (const Case& c : cases) {
        Enter();
        net->m_sent.clear();
        fx->SetEditText("EditFamilyName", c.typed);
        fx->Click("checkname");
        // A name that was sent brings no notice yet; that comes with the server's answer 7526.
        EXPECT_EQ(fx->NoticeText(), c.text) << c.typed;
        const std::vector<Bytes> sent = Sent(7525);
        if (c.sent.empty()) {
            EXPECT_TRUE(sent.empty()) << c.typed;
        } else {
            ASSERT_EQ(sent.size(), 1u) << c.typed;
            EXPECT_EQ(sent[0], c.sent) << c.typed;
        }
        fx->ui->CloseNotice();
    }
    // "%" in first place passes creation too.
    Enter();
    FillForm("%ab", "s", "i", 0);
    fx->Click("submitcreate");
    // The request is only held at this point and waits for the confirmation, so the held message
    // is checked and not the sent ones.
    EXPECT_EQ(center->GetHeldMsg().GetID(), 7502);
}

TEST_F(FamilyMembership, TheEmblemFollowsTheScrollAndCancelKeepsTheRequestUnsent)
{
    Enter();
    FillForm("ab", "s", "i", 3);
    EXPECT_EQ(center->ChosenEmblem(), 3);
    Scroll(10);
    // The chosen emblem is the ticked box plus the scroll position: box 3 at position 10 gives 13,
    // and box 1 then gives 11. The tick stays on its box while the emblems move under it.
    EXPECT_EQ(center->ChosenEmblem(), 13);
    // A second box replaces the first.
    fx->Click("emblemcheck1");
    EXPECT_FALSE(Checked("emblemcheck3"));
    EXPECT_EQ(center->ChosenEmblem(), 11);

    fx->Click("submitcreate");
    EXPECT_EQ(fx->NoticeText(), "确定要建立“ab”家族吗？");
    EXPECT_EQ(fx->NoticeKind(), 3);
    Press("Dialog-Cancel");
    EXPECT_TRUE(Sent(7502).empty());

    // The cancelled question has left the form as it was, so submitting again needs no new input.
    fx->Click("submitcreate");
    Press("Dialog-OK");
    ASSERT_EQ(Sent(7502).size(), 1u);
    // name "ab", slogan "s", introduction "i", emblem 11.
    EXPECT_EQ(Sent(7502)[0], (Bytes{2, 0, 'a', 'b', 1, 0, 's', 1, 0, 'i', 11, 0}));
    // Nothing else may be sent after the creation request.
    EXPECT_EQ(net->m_sent.back().GetID(), 7502);
}

TEST_F(FamilyMembership, JoiningWithdrawingAndEnteringSendTheirBytes)
{
    MakeOwn(NO_FAMILY);
    Enter();
    // An empty information panel asks nothing.
    fx->Click("ApplyJoin");
    EXPECT_EQ(fx->NoticeText(), "");
    // The name to join is taken from the information panel's label, so setting the label stands in
    // for picking a family.
    lobbyui::SetText(Ctl("Info1"), "ab");
    fx->Click("ApplyJoin");
    EXPECT_EQ(fx->NoticeText(), "确定要加入ab吗?");
    Press("Dialog-OK");
    ASSERT_EQ(Sent(7510).size(), 1u);
    EXPECT_EQ(Sent(7510)[0], (Bytes{2, 0, 'a', 'b'}));
    // The buttons switch before the server answers, and a refusal leaves them so.
    EXPECT_TRUE(Visible("CancelApplyJoin"));
    EXPECT_FALSE(Visible("ApplyJoin"));
    Deliver(7511, {1, 0, 0, 0});
    // Code 1 refuses the application, yet the buttons keep the state they took when the request
    // was sent.
    EXPECT_TRUE(Visible("CancelApplyJoin"));
    fx->ui->CloseNotice();

    fx->Click("CancelApplyJoin");
    EXPECT_EQ(fx->NoticeText(), "确定要取消加入家族申请吗？");
    Press("Dialog-OK");
    ASSERT_EQ(Sent(7531).size(), 1u);
    EXPECT_EQ(Sent(7531)[0], Bytes{});
    EXPECT_TRUE(Visible("ApplyJoin"));

    // A closed family's room is refused; an open one is entered.
    CFamilyInfo closed, open;
    std::snprintf(closed.m_name, sizeof(closed.m_name), "ab");
    closed.m_familyId = 0x0102;
    closed.m_infoOpen = 0;
    std::snprintf(open.m_name, sizeof(open.m_name), "cd");
    open.m_familyId = 0x0304;
    // The room button looks the panel's name up among the shown families to get the id and the
    // open mark. The panel still reads ab, so the closed family is tried first.
    center->ShownFamilies() = {closed, open};
    fx->Click("EnterFamilyRoom");
    EXPECT_EQ(fx->NoticeText(), "对不起，该家族未开放!");
    EXPECT_TRUE(Sent(7541).empty());
    fx->ui->CloseNotice();
    lobbyui::SetText(Ctl("Info1"), "cd");
    fx->Click("EnterFamilyRoom");
    ASSERT_EQ(Sent(7541).size(), 1u);
    // The id goes out as four bytes, low byte first: 0x0304 becomes 04 03 00 00.
    EXPECT_EQ(Sent(7541)[0], (Bytes{0x04, 0x03, 0, 0}));
    // The visited family is remembered when the request is sent, before any answer has come.
    EXPECT_EQ(family->m_visitedFamilyId, 0x0304);
    EXPECT_STREQ(family->m_visitedFamilyName, "cd");

    // The own family's room and details.
    MakeOwn(MEMBER);
    Enter();
    net->m_sent.clear();
    family->m_myFamily.m_familyId = 5;
    std::snprintf(family->m_myFamily.m_name, sizeof(family->m_myFamily.m_name), "ef");
    fx->Click("enterfrommyfamily");
    EXPECT_EQ(Sent(7541).back(), (Bytes{5, 0, 0, 0}));
    EXPECT_EQ(family->m_visitedFamilyId, 5);
    EXPECT_STREQ(family->m_visitedFamilyName, "ef");
    fx->Click("seemyfamily");
    // The details button does not take its name from m_myFamily, which holds ef here. It sends the
    // eight bytes of a name of four GBK characters.
    EXPECT_EQ(Sent(7545).back(), (Bytes{8, 0, 0xD0, 0xC7, 0xB9, 0xE2, 0xCE, 0xE8, 0xC9, 0xE7}));
    fx->Click("CreatFamily");
    EXPECT_EQ(Sent(7500).back(), Bytes{});
}

TEST_F(FamilyMembership, TheHeadsLeaveWaitsForTheSecurityPassword)
{
    CSecurityPassword& password = *CSecurityPassword::Instance();
    password.Restart();
    // Both values are set so that guarded requests are held back, unlike in the members' page
    // tests, where they go out at once.
    password.m_hasPassword = 1;
    password.m_required = 1;

    // A member leaves at once, without the password; a member may not disband.
    MakeOwn(MEMBER);
    Enter();
    fx->Click("dibandfamily");
    // Without the head's duty the disband button does not even ask.
    EXPECT_EQ(fx->NoticeText(), "");
    fx->Click("exitfamily");
    EXPECT_EQ(fx->NoticeText(), "确定要退出家族吗？");
    Press("Dialog-OK");
    EXPECT_EQ(Sent(7506).size(), 1u);

    MakeOwn(HEAD);
    Enter();
    // Leaving and disbanding use the same request id, so the member's 7506 from above has to go
    // before the head's is counted.
    net->m_sent.clear();
    fx->Click("dibandfamily");
    EXPECT_EQ(fx->NoticeText(), "确定要解散该家族？");
    Press("Dialog-Cancel");
    EXPECT_TRUE(Sent(7506).empty());
    fx->Click("dibandfamily");
    Press("Dialog-OK");
    EXPECT_TRUE(Sent(7506).empty()); // held until the password is accepted
    // Stands for the accepted password: the held request is sent now, once and with an empty body.
    password.ResendHeld();
    ASSERT_EQ(Sent(7506).size(), 1u);
    EXPECT_EQ(Sent(7506)[0], Bytes{});
}

TEST_F(FamilyMembership, AnAnswerAfterTheCentreHasGoneIsDropped)
{
    Enter();
    FillForm("ab", "s", "i", 0);
    fx->Click("submitcreate");
    // The state goes; its confirmation stays on screen and its OK sends nothing.
    delete fx->current;
    // Both pointers named the deleted state and are cleared together, so that nothing later in the
    // test or its teardown reaches it.
    fx->current = center = nullptr;
    // The open question outlives the centre that asked it, so its OK must not call back into the
    // deleted object.
    Press("Dialog-OK");
    EXPECT_TRUE(Sent(7502).empty());
}

} // namespace familycentertest
