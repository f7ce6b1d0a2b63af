// The shared-house invitations as the own house meets them, by the server's bytes through the
// house's own switch and the notice box's buttons: the invitation answered (the name cut to its
// 17 bytes, the input locked after a yes), the replies to the own invitation (20 bytes of the
// invitee's name), the inviter's word by 2141 and 13056, and the move into the shared house
// without a hall code, followed by the request for the house's information.
#include <gtest/gtest.h>

#include "2DControl/buttons/CtlButton.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "state/myhouse/MyHouseFixture.h"

namespace my_house_cohabit_test {

using namespace myhousetest;

class MyHouseCohabit : public MyHouseFixture {
protected:
    void SetUp() override
    {
        MyHouseFixture::SetUp();
        Own();
        Enter();
    }
    CNoticeDlg* Notice() const { return dynamic_cast<CNoticeDlg*>(fx->ui->GetNoticeDlg()); }
    // The notice box closed by its button of that name, as the button's click gives it.
    void Press(const char* button)
    {
        CNoticeDlg* box = Notice();
        ASSERT_NE(box, nullptr);
        Ctl2D::CCtlButton control;
        control.m_name = button;
        box->OnButton(0, &control, 0);
    }
    static Bytes Code(int32_t v)
    {
        Bytes b;
        I32(b, v);
        return b;
    }
};

TEST_F(MyHouseCohabit, AYesToAnInvitationAnswersWithTheCutNameAndLocksTheInput)
{
    // Nine two-byte characters: the name keeps eight (16 bytes), never half a character.
    const std::string name = "甜蜜的小窝里的你我他";
    Bytes body;
    Text(body, name);
    U8(body, 7);
    Answer(13002, body);
    EXPECT_EQ(fx->NoticeKind(), 6);
    const std::string kept = name.substr(0, 16);
    EXPECT_EQ(fx->NoticeText(), kept + "邀请您与他一起同住爱的小屋，您是否愿意呢？如果您愿意的话，你们将会直接进入你们的新家哦");
    EXPECT_EQ(house->GetInviterValue(), 7);
    fx->ui->SetInputFlag(1);
    Press("Dialog-Yes");
    Bytes answer{1};
    Text(answer, kept);
    U8(answer, 7);
    EXPECT_EQ(Sent(), (std::vector<std::pair<uint16_t, Bytes>>{{13003, answer}}));
    EXPECT_EQ(fx->ui->GetInputFlag(), 0);
    // A no answers with 0 and leaves the input as it is.
    net->m_sent.clear();
    fx->ui->SetInputFlag(1);
    Answer(13002, body);
    Press("Dialog-No");
    answer[0] = 0;
    EXPECT_EQ(Sent(), (std::vector<std::pair<uint16_t, Bytes>>{{13003, answer}}));
    EXPECT_EQ(fx->ui->GetInputFlag(), 1);
}

TEST_F(MyHouseCohabit, TheRepliesToTheOwnInvitationKeepTwentyBytesOfTheName)
{
    // Eleven two-byte characters: the 20-byte field keeps nine (18 bytes).
    const std::string name = "一二三四五六七八九十百";
    const struct {
        int32_t result;
        int kind;
        std::string text;
    } cases[] = {
        {0, 6, name.substr(0, 18) + "已经同意与您同住，现在就去你们的新家看看吧。"},
        {1, 1, "十分遗憾，" + name.substr(0, 18) + "拒绝与您同住。"},
        {-7, 1, "被邀请人已经有爱的小屋"},
        {-9, 1, "未知错误"},
    };
    for (const auto& c : cases) {
        Bytes body = Code(c.result);
        Text(body, name);
        Answer(13001, body);
        EXPECT_EQ(fx->NoticeKind(), c.kind) << c.result;
        EXPECT_EQ(fx->NoticeText(), c.text) << c.result;
    }
    EXPECT_TRUE(net->m_sent.empty());
    // The yes to the reply of result 0 goes to the new house (13005).
    Bytes body = Code(0);
    Text(body, name);
    Answer(13001, body);
    Press("Dialog-Yes");
    EXPECT_EQ(Sent(), (std::vector<std::pair<uint16_t, Bytes>>{{13005, {}}}));
}

TEST_F(MyHouseCohabit, TheInvitersWordComesAsTwentyOneFortyOneOrAsThirteenFiftySix)
{
    for (uint16_t id : {2141, 13056}) {
        net->m_sent.clear();
        fx->ui->CloseNotice();
        Answer(id, Code(-1));
        EXPECT_EQ(fx->NoticeText(), "对不起，邀请者已经和别人同住爱的小屋了！") << id;
        EXPECT_TRUE(net->m_sent.empty()) << id;
        EXPECT_FALSE(house->IsLeaving()) << id;
        Answer(id, Code(3));
        EXPECT_TRUE(net->m_sent.empty()) << id;
        Answer(id, Code(0));
        EXPECT_EQ(Sent(), (std::vector<std::pair<uint16_t, Bytes>>{{13005, {}}})) << id;
    }
}

TEST_F(MyHouseCohabit, TheMoveLeavesForTheSharedHouseWithoutAHallCodeThenAsksForIt)
{
    const struct {
        int32_t result;
        const char* text;
    } refusals[] = {{-1, "没有爱的小屋"}, {-2, "不在等待状态"}, {4, "未知错误"}};
    for (const auto& r : refusals) {
        Answer(13006, Code(r.result));
        EXPECT_EQ(fx->NoticeText(), r.text);
        EXPECT_FALSE(house->IsLeaving());
    }
    fx->states->SetHallPage(5);
    Answer(13006, Code(0));
    EXPECT_TRUE(house->IsLeaving());
    EXPECT_EQ(house->GetNextState(), 26);
    EXPECT_EQ(fx->states->GetHallPage(), 5);
    EXPECT_EQ(fx->states->GetHallFirst(), 0);
    EXPECT_TRUE(fx->ui->IsFadingOut());
    EXPECT_EQ(Sent(), (std::vector<std::pair<uint16_t, Bytes>>{{13020, {}}}));
    fx->ui->StopFade();
    Frame();
    EXPECT_EQ(fx->states->GetRequestedStateId(), 26);
}

} // namespace my_house_cohabit_test
