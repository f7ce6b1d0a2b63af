// Founding a partner team: the name checks on the client, the two requests with their bodies,
// the confirmation, and the answers read from the module.
#include "PartnerDialogsFixture.h"

#include "dialog/partner/PartnerDlg.h"

namespace partnerdialogstest {

// Opens the founding dialog for an own player, drives its controls by name, and checks the notices
// and the recorded requests. The check button sends 12004 and a confirmed create sends 12002,
// while the answers 12005 and 12003 pass through the team module before the dialog gets to show
// their text.
class PartnerDlgTest : public PartnerDialogs {
protected:
    CPartnerDlg* OpenDlg()
    {
        Own("me");
        return Open<CPartnerDlg>();
    }
};

TEST_F(PartnerDlgTest, TheCheckButtonRefusesEmptyAndForbiddenNamesWithoutARequest)
{
    OpenDlg();
    fx->Click("check_name");
    EXPECT_EQ(fx->NoticeText(), "队伍名称不能为空！");
    for (const char* name : {"#abc", "ab#", "a*b", "x^", "~", "舞|团"}) {
        fx->SetEditText("group_name", name);
        fx->Click("check_name");
        EXPECT_EQ(fx->NoticeText(), "您所输入的队伍名称不合法，请重新输入！") << name;
    }
    EXPECT_TRUE(net->m_sent.empty());
    fx->SetEditText("group_name", "ab");
    fx->Click("check_name");
    ASSERT_EQ(Sent(), (std::vector<uint16_t>{12004}));
    // A 16-bit length, low byte first, then the name's bytes with no terminator.
    EXPECT_EQ(SentBody(0), (Bytes{2, 0, 'a', 'b'}));
}

TEST_F(PartnerDlgTest, CreateSendsEvenARefusedNameOnlyAfterOk)
{
    OpenDlg();
    fx->Click("create_group");
    EXPECT_EQ(fx->NoticeText(), "队伍名称不能为空！");
    // Create turns back the empty name, but `#1`, with the `#` that the check button refuses, goes
    // on to the question.
    fx->SetEditText("group_name", "#1");
    fx->Click("create_group");
    EXPECT_EQ(fx->NoticeText(), "队伍名称：#1\n\n确定要创建吗？");
    Answer(2);
    EXPECT_TRUE(net->m_sent.empty()) << "cancel sends nothing";
    fx->Click("create_group");
    Answer(1);
    ASSERT_EQ(Sent(), (std::vector<uint16_t>{12002}));
    EXPECT_EQ(SentBody(0), (Bytes{2, 0, '#', '1'}));
}

TEST_F(PartnerDlgTest, TheAnswersShowTheModulesTextAndASuccessCloses)
{
    auto* dlg = OpenDlg();
    Deliver(12005, I32(-2));
    EXPECT_EQ(fx->NoticeText(), "该队伍名已被使用！");
    Deliver(12005, I32(0));
    EXPECT_EQ(fx->NoticeText(), "您所输入的队伍名称可以使用！");
    Deliver(12003, I32(-4));
    EXPECT_EQ(fx->NoticeText(), "余额不足，创建队伍需要1000M币！");
    // 60 frames of 16 ms, 960 ms in all, pass without closing, so a failed answer leaves the
    // dialog open.
    for (int i = 0; i < 60; ++i)
        Frame();
    EXPECT_FALSE(dlg->IsClosed());
    Deliver(12003, I32(0));
    EXPECT_EQ(fx->NoticeText(), "搭档队伍创建成功！");
    for (int i = 0; i < 120 && !dlg->IsClosed(); ++i)
        Frame();
    EXPECT_TRUE(dlg->IsClosed());
}

} // namespace partnerdialogstest
