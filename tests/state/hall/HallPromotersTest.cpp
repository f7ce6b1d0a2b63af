// The hall's promoter and trainee exchanges on fakes, bodies written out by hand: the pop menu's
// acknowledgements only while it is held, the offer and application questions with their answers
// (any answer but accept refuses), the confirmations, the other side's answers with the error
// texts, and the promoter bytes of a listed player.
#include "state/hall/HallFixture.h"

#include <cstring>

#include "2DControl/lists/CtlReportList.h"

namespace hall_promoters_test {

using namespace halltest;

Bytes Str(const std::string& s)
{
    Bytes b = {uint8_t(s.size()), uint8_t(s.size() >> 8)};
    b.insert(b.end(), s.begin(), s.end());
    return b;
}
Bytes With(Bytes b, std::initializer_list<uint8_t> tail)
{
    b.insert(b.end(), tail);
    return b;
}

class HallPromoters : public HallFixture {
public:
    void SetUp() override
    {
        HallFixture::SetUp();
        FakeDialogs();
        Enter(3);
        hall->EnterLobbyView();
        CPlayerInfo own;
        std::strcpy(own.m_name, "me");
        own.m_inUserList = 1;
        fx->players->AddOrUpdatePlayer(own, true, true);
        net->m_sent.clear();
        net->m_flags.clear();
        // The entry's connecting notice closes with the item list.
        fx->ui->CloseNotice();
    }
    void TearDown() override
    {
        if (fx)
            fx->ui->CloseNotice();
        HallFixture::TearDown();
    }
    void OpenMenuOnOwnRow()
    {
        Deliver(2011, {0, 0, 0, 0, 0});
        auto* list = dynamic_cast<Ctl2D::CCtlReportList*>(fx->Ctl("AllUserList"));
        list->m_rightClickHandlers.Raise(0, 0);
    }
};

TEST_F(HallPromoters, MenuAcknowledgementsOnlyWhileTheMenuIsHeld)
{
    Deliver(4503, {0, 0, 0, 0});
    EXPECT_EQ(fx->NoticeText(), "");
    OpenMenuOnOwnRow();
    ASSERT_TRUE(Visible("Pop_SPMenu"));
    Deliver(4503, {0, 0, 0, 0});
    EXPECT_EQ(fx->NoticeText(), "招募请求已发送，等待对方答复");
    EXPECT_FALSE(Visible("Pop_SPMenu"));
    // Once answered the menu is no longer held.
    fx->ui->CloseNotice();
    Deliver(4503, {0, 0, 0, 0});
    EXPECT_EQ(fx->NoticeText(), "");
    OpenMenuOnOwnRow();
    Deliver(4503, {3, 0, 0, 0});
    EXPECT_EQ(fx->NoticeText(), "被申请玩家需处于同一频道中");
    OpenMenuOnOwnRow();
    Deliver(4513, {0, 0, 0, 0});
    EXPECT_EQ(fx->NoticeText(), "学员申请已经发送，请等待推广员回应");
    OpenMenuOnOwnRow();
    Deliver(4513, {1, 0, 0, 0});
    EXPECT_EQ(fx->NoticeText(), "学员申请失败");
}

TEST_F(HallPromoters, ApplicationQuestionRefusesUnlessAccepted)
{
    Deliver(4514, Str("Kid"));
    EXPECT_EQ(fx->NoticeKind(), 6);
    EXPECT_EQ(fx->NoticeText(), "学员Kid想您成为您的学员");
    // Closed by replacing the notice: any answer but accept refuses (4515 {u8 1, "Kid"}, flag 0).
    fx->Click("Dialog-No");
    EXPECT_EQ(Body(4515), (Bytes{1, 3, 0, 'K', 'i', 'd'}));
    EXPECT_EQ(net->m_flags, (std::vector<int>{0}));
    net->m_sent.clear();
    Deliver(4514, Str("Kid"));
    fx->Click("Dialog-Yes");
    EXPECT_EQ(Body(4515), (Bytes{0, 3, 0, 'K', 'i', 'd'}));
    // 4516 asks for the trainee list only while the player information dialog is open.
    net->m_sent.clear();
    Deliver(4516, {});
    EXPECT_EQ(fx->NoticeText(), "回复消息已经向学员传递");
    EXPECT_TRUE(SentIds().empty());
    hall->OpenDialog(HALL_PLAYER_INFO);
    Deliver(4516, {});
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{4520}));
}

TEST_F(HallPromoters, OfferAnswerAndItsConfirmation)
{
    Bytes offer = Str("Pro");
    offer.insert(offer.end(), {7, 0, 0, 0});
    Deliver(4504, offer);
    EXPECT_EQ(fx->NoticeText(), "推广员Pro邀请您成为其学员,是否同意\n(学员可以从推广员处获得学习点数以强化属性)");
    fx->Click("Dialog-Yes");
    // 4505 {u8 0, "Pro", i32 7}.
    EXPECT_EQ(Body(4505), (Bytes{0, 3, 0, 'P', 'r', 'o', 7, 0, 0, 0}));
    EXPECT_EQ(hall->promoterReplyFlag, 0);
    // The confirmation makes the own record a trainee once.
    Deliver(4506, {});
    EXPECT_EQ(fx->players->GetOwnInfo()->m_listByte1, 1);
    EXPECT_EQ(hall->promoterReplyFlag, 255);
    EXPECT_EQ(fx->NoticeText(), "回复消息已经向推广员传递");
    fx->players->GetOwnInfo()->m_listByte1 = 0;
    Deliver(4506, {});
    EXPECT_EQ(fx->players->GetOwnInfo()->m_listByte1, 0);
}

TEST_F(HallPromoters, AnswersOfTheOtherSide)
{
    const struct {
        uint16_t id;
        Bytes body;
        const char* text;
    } cases[] = {
        {4517, With(Str("Pro"), {1}), "推广员Pro已经拒绝您的请求"},
        {4517, With(Str("Pro"), {0, 6}), "您只能加入一个推广员系统"},
        {4517, With(Str("Pro"), {0, 9}), ""},
        {4507, With(Str("Kid"), {1}), "玩家Kid已经拒绝您的请求"},
        {4507, With(Str("Kid"), {0, 0}), "玩家Kid已经接受您的请求，已经成为您的学员"},
        {4507, With(Str("Kid"), {0, 1}), "学员已满"},
        {4517, With(Str("Pro"), {0, 0}), "推广员Pro已经接受您的请求"},
    };
    for (const auto& c : cases) {
        fx->ui->CloseNotice();
        Deliver(c.id, c.body);
        EXPECT_EQ(fx->NoticeText(), c.text) << c.id;
    }
    EXPECT_EQ(fx->players->GetOwnInfo()->m_listByte1, 1);
}

TEST_F(HallPromoters, PromoterBytesRedrawTheRoleIcon)
{
    CPlayerInfo p;
    std::strcpy(p.m_name, "Pal");
    p.m_gender = 1;
    p.m_inUserList = 1;
    p.m_statusByte = 255;
    fx->players->AddOrUpdatePlayer(p, false, false);
    Deliver(2011, {0, 0, 0, 0, 0});
    Deliver(4528, With(Str("Pal"), {1, 1}));
    const CPlayerInfo* stored = fx->players->FindPlayer("Pal");
    EXPECT_EQ(stored->m_listByte2, 1);
    EXPECT_EQ(stored->m_promoterState, 1);
    // A cut body or an unknown name changes nothing.
    Deliver(4528, Str("Pal"));
    Deliver(4528, With(Str("Nobody"), {0, 0}));
    EXPECT_EQ(stored->m_promoterState, 1);
}

} // namespace hall_promoters_test
