// The prompts answered in the shop on fakes: the requests built from the player's answers (bytes
// written out by hand), the ring names, the promoter replies and the love house's way in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/room/CohabitRoomSession.h"
#include "state/shop/ShopFixture.h"

namespace shopprompttest {
using namespace shoptest;
using Bytes = std::vector<uint8_t>;

void Put(Bytes& b, const std::string& text)
{
    b.push_back(uint8_t(text.size()));
    b.push_back(uint8_t(text.size() >> 8));
    b.insert(b.end(), text.begin(), text.end());
}
void PutI32(Bytes& b, int32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(uint8_t(uint32_t(v) >> (8 * i)));
}

class ShopPrompts : public ShopFixture {
protected:
    void Open()
    {
        catalog->BuildCategories();
        MakeOwn(1);
        Enter();
        fx->ui->CloseNotice();
        net->m_sent.clear();
        net->m_flags.clear();
    }
    void Deliver(uint16_t id, const Bytes& body)
    {
        CMsg msg(id, body.data(), body.size());
        shop->OnNetMsg(&msg);
    }
    // The last request's id and body.
    std::pair<uint16_t, Bytes> Last() const
    {
        if (net->m_sent.empty())
            return {0, {}};
        const CMsg& m = net->m_sent.back();
        return {m.GetID(), Bytes(m.GetBody(), m.GetBody() + m.GetBodySize())};
    }
    std::string Notice() const { return fx->NoticeText(); }
    CPlayerInfo* Own() const { return fx->players->GetOwnInfo(); }
};

TEST_F(ShopPrompts, AnswersSendTheirRequests)
{
    Open();
    // No to a close friend's application: 0, name, extra, kind 1, text.
    Bytes apply{1};
    PutI32(apply, 1);
    Put(apply, "ann");
    apply.push_back(9);
    Put(apply, "vow");
    Deliver(6501, apply);
    EXPECT_EQ(Notice(), "玩家ann向你申请密友:\nvow\n你愿意吗？");
    EXPECT_EQ(fx->NoticeKind(), 6);
    fx->Click("Dialog-No");
    EXPECT_EQ(Last(), (std::pair<uint16_t, Bytes>{6504, {0, 3, 0, 'a', 'n', 'n', 9, 1, 3, 0, 'v', 'o', 'w'}}));
    EXPECT_EQ(net->m_flags.back(), 1);

    // Yes to a ring change: 1, ring, kind.
    Deliver(6507, {1, 0, 0, 0, 0, 4});
    EXPECT_EQ(Notice(), "您的另一半希望把戒指换为卡迪奥 红宝石戒");
    fx->Click("Dialog-Yes");
    EXPECT_EQ(Last(), (std::pair<uint16_t, Bytes>{6510, {1, 4, 0}}));

    // OK to a stage invitation: room, empty password, 1; then no invitation is kept.
    Bytes stage;
    Put(stage, "bob");
    stage.push_back(12);
    stage.push_back(5);
    Deliver(2058, stage);
    EXPECT_EQ(Notice(), "玩家bob邀请你进入舞台12游戏，是否同意？");
    fx->Click("Dialog-OK");
    EXPECT_EQ(Last(), (std::pair<uint16_t, Bytes>{3002, {12, 0, 0, 1}}));
    EXPECT_EQ(shop->GetStageRoom(), 255);

    // A pupil's application said yes: 0 and the name, flag 0.
    Bytes pupil;
    Put(pupil, "kid");
    Deliver(4514, pupil);
    EXPECT_EQ(Notice(), "学员kid想您成为您的学员");
    fx->Click("Dialog-Yes");
    EXPECT_EQ(Last(), (std::pair<uint16_t, Bytes>{4515, {0, 3, 0, 'k', 'i', 'd'}}));
    EXPECT_EQ(net->m_flags.back(), 0);

    // A promoter's invitation said no: 1, name, id; the server's receipt then changes nothing.
    Bytes promoter;
    Put(promoter, "t");
    PutI32(promoter, 77);
    Deliver(4504, promoter);
    fx->Click("Dialog-No");
    EXPECT_EQ(Last(), (std::pair<uint16_t, Bytes>{4505, {1, 1, 0, 't', 77, 0, 0, 0}}));
    Own()->m_listByte1 = 0;
    Deliver(4506, {});
    EXPECT_EQ(Own()->m_listByte1, 0);
    EXPECT_EQ(Notice(), "回复消息已经向推广员传递");

    // A love house invitation said yes: 1, inviter, house byte.
    Bytes house;
    Put(house, "amy");
    house.push_back(2);
    Deliver(13002, house);
    fx->Click("Dialog-Yes");
    EXPECT_EQ(Last(), (std::pair<uint16_t, Bytes>{13003, {1, 3, 0, 'a', 'm', 'y', 2}}));
}

TEST_F(ShopPrompts, AFormatInANameIsText)
{
    Open();
    Bytes pupil;
    Put(pupil, "%s%n");
    Deliver(4514, pupil);
    EXPECT_EQ(Notice(), "学员%s%n想您成为您的学员");
    // An inviter longer than its 17 bytes is cut on a whole character.
    Bytes house;
    Put(house, std::string(15, 'a') + "\xC4\xE3" + "zz");
    house.push_back(2);
    Deliver(13002, house);
    EXPECT_EQ(std::string(shop->GetCohabitInviter()), std::string(15, 'a'));
}

TEST_F(ShopPrompts, CloseFriendRingAcceptedIsNamedAndStored)
{
    Open();
    Own()->m_closeFriendRing = 0;
    Deliver(6511, {1, 1, 1, 0, 0, 0, 3});
    EXPECT_EQ(Notice(), "密友戒指已成功更换成K-GOLD纯金戒。");
    EXPECT_EQ(shop->RingNameAt(18), "K-GOLD纯金戒");
    EXPECT_EQ(shop->RingNameAt(21), "HelloKitty戒指");
    EXPECT_EQ(Own()->m_closeFriendRing, 3);
    EXPECT_EQ(Last().first, 2000);
    EXPECT_EQ(net->m_flags.back(), 0);
    const struct {
        uint8_t kind, answer;
        int32_t result;
        const char* text;
    } rows[] = {
        {0, 1, 1, "情侣戒指已成功更换成K-GOLD纯金戒。"},
        {1, 0, 1, "您的另一半拒绝了更换戒指"},
        {1, 0, -1, "密友双方需同时在线且处于同一频道中"},
        {0, 0, -9, "未知错误。"},
    };
    for (const auto& row : rows) {
        fx->ui->CloseNotice();
        Bytes body{row.kind, row.answer};
        PutI32(body, row.result);
        if (row.result == 1)
            body.push_back(3);
        Deliver(6511, body);
        EXPECT_EQ(Notice(), row.text) << row.result;
    }
}

TEST_F(ShopPrompts, RelationResults)
{
    Open();
    const struct {
        uint8_t answer, kind;
        int32_t result;
        const char* text;
    } rows[] = {
        {1, 0, 1, "恭喜您与玩家ann正式结为情侣。请到邮件箱领取情侣礼品。"},
        {0, 1, 1, "玩家ann已经谢绝了您的密友请求~"},
        {0, 0, -14, "对方没有您所指定的情侣戒指，不能申请情侣"},
        {0, 1, -3, "等级不够 要大于10级"},
        {0, 1, -2, "未知错误。"},
        {0, 2, -2, ""},
    };
    for (const auto& row : rows) {
        fx->ui->CloseNotice();
        net->m_sent.clear();
        Bytes body{row.answer, row.kind};
        PutI32(body, row.result);
        if (row.result == 1)
            Put(body, "ann");
        Deliver(6505, body);
        EXPECT_EQ(Notice(), row.text) << row.result;
        EXPECT_EQ(Last(), (std::pair<uint16_t, Bytes>{2000, {}}));
    }
}

TEST_F(ShopPrompts, APromotersRefusalReasonGoesIntoTheOpenBox)
{
    Open();
    Bytes other;
    Put(other, "x");
    Deliver(4514, other);
    const int kind = fx->NoticeKind();
    Bytes reply;
    Put(reply, "t");
    reply.push_back(0);
    reply.push_back(1);
    Deliver(4517, reply);
    EXPECT_EQ(Notice(), "学员已满");
    EXPECT_EQ(fx->NoticeKind(), kind) << "no new box";
}

TEST_F(ShopPrompts, StageInvitationsIgnoredAndTheRoomsWayIn)
{
    Open();
    Bytes none;
    Put(none, "bob");
    none.push_back(255);
    none.push_back(0);
    Deliver(2058, none);
    EXPECT_EQ(Notice(), "");
    Bytes refused;
    PutI32(refused, -3);
    PutI32(refused, -3);
    Deliver(3003, refused);
    EXPECT_EQ(Notice(), "密码输入错误");
    fx->ui->CloseNotice();
    Deliver(13006, {0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(Notice(), "没有爱的小屋");
    EXPECT_TRUE(net->m_sent.empty());
    EXPECT_EQ(shop->GetNextState(), -1);
}

TEST_F(ShopPrompts, AStageInvitationWhileTheCatalogueIsAwaitedIsIgnored)
{
    MakeOwn(1);
    Enter(); // the catalogue is not ready: the wait notice is up
    ASSERT_TRUE(shop->IsWaiting());
    Bytes stage;
    Put(stage, "bob");
    stage.push_back(12);
    stage.push_back(0);
    const std::string before = Notice();
    Deliver(2058, stage);
    EXPECT_EQ(Notice(), before);
    EXPECT_EQ(shop->GetStageRoom(), 255);
}

TEST_F(ShopPrompts, TheJoinAnswerMarksTheHouseEntry)
{
    CCohabitRoomSession session;
    Open();
    CCohabitRoomSession* house = CCohabitRoomSession::Get();
    ASSERT_EQ(house, &session);
    house->entry = 0;
    Deliver(13056, {0, 0, 0, 0});
    EXPECT_EQ(Last(), (std::pair<uint16_t, Bytes>{13005, {}}));
    EXPECT_EQ(house->entry, 1);
}

// The stage's OK (3003 with 0) leaves for the room once the fade has run; the love house's way
// in (13006 with 0) goes to the shared house with its hall choice and asks for the house (13020).
TEST_F(ShopPrompts, TheWaysIntoTheRoomAndTheLoveHouse)
{
    Open();
    Deliver(3003, {0, 0, 0, 0});
    EXPECT_EQ(shop->GetNextState(), 6);
    shop->MainStep();
    EXPECT_EQ(fx->states->GetRequestedStateId(), 0) << "not before the fade";
    PassFade();
    shop->MainStep();
    EXPECT_EQ(fx->states->GetRequestedStateId(), 6);

    fx.reset();
    fx = std::make_unique<testsupport::CLoginFixture>(net = new CFakeNetHandler);
    net->SetConnected(true);
    Open();
    Deliver(13006, {0, 0, 0, 0});
    EXPECT_EQ(shop->GetNextState(), 26);
    EXPECT_EQ(fx->states->GetHallChoice(), 16);
    EXPECT_EQ(fx->states->GetHallFirst(), 1);
    EXPECT_EQ(fx->NoticeKind(), 0);
    EXPECT_EQ(Last(), (std::pair<uint16_t, Bytes>{13020, {}}));
    EXPECT_EQ(net->m_flags.back(), 1);
}

TEST_F(ShopPrompts, PupilRepliesAndALongApplicantName)
{
    Open();
    const struct {
        Bytes tail;
        const char* text;
    } rows[] = {
        {{1}, "玩家kid已经拒绝您的请求"},
        {{0, 0}, "玩家kid已经接受您的请求，已经成为您的学员"},
        {{0, 3}, "被申请玩家需处于同一频道中"},
        {{0, 9}, ""},
        {{2}, ""},
    };
    for (const auto& row : rows) {
        fx->ui->CloseNotice();
        Bytes body;
        Put(body, "kid");
        body.insert(body.end(), row.tail.begin(), row.tail.end());
        Deliver(4507, body);
        EXPECT_EQ(Notice(), row.text) << int(row.tail[0]);
        EXPECT_EQ(fx->NoticeKind(), 1);
    }
    // An applicant's name past its 100 bytes is cut on a whole character, and sent back so.
    Bytes apply{0};
    PutI32(apply, 1);
    Put(apply, std::string(98, 'a') + "\xC4\xE3" + "b");
    apply.push_back(0);
    Put(apply, "vow");
    Deliver(6501, apply);
    EXPECT_EQ(std::string(shop->GetApplicantName()), std::string(98, 'a'));
    EXPECT_EQ(Notice(), "玩家" + std::string(98, 'a') + "向你申请情侣:\nvow\n你愿意吗？");
}

} // namespace shopprompttest
