// The relationship messages with bodies written by hand: the requests' bytes, the answers'
// texts by kind, result and reading dialog, and the refreshes that follow them in order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dialog/lovers/LoversMsgs.h"
#include "net/Msg.h"
#include "platform/clock/LocalTime.h"
#include "support/FakeNetHandler.h"
#include "system/InstanceMgr.h"

namespace loversmsgstest {

using Bytes = std::vector<uint8_t>;

// Copies the whole body, so a comparison also catches missing or extra bytes at the end.
Bytes Body(const CMsg& m)
{
    return Bytes(m.GetBody(), m.GetBody() + m.GetBodySize());
}

CMsg Answer(uint16_t id, const Bytes& body)
{
    return CMsg(id, body.data(), body.size());
}

// A kind byte and a little-endian result.
Bytes KindResult(uint8_t kind, int32_t result)
{
    // Made unsigned so that the shifts work on the plain bit pattern: -10 becomes 0xFFFFFFF6 and
    // is written as F6 FF FF FF.
    const uint32_t r = uint32_t(result);
    return {kind, uint8_t(r), uint8_t(r >> 8), uint8_t(r >> 16), uint8_t(r >> 24)};
}

class LoversMsgs : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The raw pointer is kept only to look at the traffic, and the fixture does not delete it.
        // The send functions take no handler, so the instance that receives this one has to exist
        // before they are called.
        net = new CFakeNetHandler;
        instance = std::make_unique<CInstanceMgr>(nullptr, CreateLocalTime(), net);
    }
    std::vector<std::pair<uint16_t, Bytes>> Sent() const
    {
        std::vector<std::pair<uint16_t, Bytes>> out;
        for (const CMsg& m : net->m_sent)
            out.emplace_back(m.GetID(), Body(m));
        return out;
    }
    CFakeNetHandler* net = nullptr;
    std::unique_ptr<CInstanceMgr> instance;
};

TEST_F(LoversMsgs, TheRequestsBytes)
{
    // One message serves three builds in a row. Each build has to replace the id and the body, or
    // the bytes of "ab" would stand in front of the next request.
    CMsg held;
    lovers::BuildApply(held, "ab", "hi!", 7, lovers::RELATION_LOVERS);
    EXPECT_EQ(held.GetID(), 6500);
    // Name and text each start with a two-byte length. Then come the ring in one byte and the
    // relation in four: 4 + 5 + 1 + 4 makes fourteen bytes.
    EXPECT_EQ(Body(held), (Bytes{2, 0, 'a', 'b', 3, 0, 'h', 'i', '!', 7, 0, 0, 0, 0}));
    // Built anew on every attempt.
    lovers::BuildApply(held, "c", "", 2, lovers::RELATION_CLOSE_FRIENDS);
    EXPECT_EQ(Body(held), (Bytes{1, 0, 'c', 0, 0, 2, 1, 0, 0, 0}));
    lovers::BuildBreakUp(held);
    EXPECT_EQ(held.GetID(), 6502);
    EXPECT_EQ(Body(held), (Bytes{0, 0}));
    // Sends the message as last built, here the 6502. It is the only one of these four to go out
    // with flag 1.
    lovers::SendConfirmed(held);
    lovers::SendLoversRingChange(9);
    lovers::SendBagRefresh();
    lovers::SendEmpty(7017);
    EXPECT_EQ(Sent(), (std::vector<std::pair<uint16_t, Bytes>>{
                          {6502, {0, 0}}, {6506, {9, 0, 0, 0, 0, 0, 0}}, {7000, {0, 0, 0, 0}}, {7017, {}}}));
    EXPECT_EQ(net->m_flags, (std::vector<int>{1, 0, 0, 0}));
}

TEST_F(LoversMsgs, ApplyAnswersByKindResultAndReader)
{
    struct SCase {
        uint8_t kind;
        int32_t result;
        // The reader matters as much as the kind. For kind 1, result -2 has a text only in the
        // close-friend dialog, and -10 has one only in the lovers dialog. A kind of 2 has no text
        // even for result 0 and does not lead back to the main screen.
        lovers::EReader reader;
        const char* text; // null: none
        bool backToMain;
    } cases[] = {
        {0, 0, lovers::READER_LOVERS, "您的情侣申请已发送,请耐心等待回复", true},
        {0, -7, lovers::READER_CLOSE_FRIEND, "您已经有一个合法伴侣了", false},
        {0, -18, lovers::READER_LOVERS, "对方正处于游戏房间中，无法对其发出申请", false},
        {0, -10, lovers::READER_LOVERS, "未知错误。", false},
        {0, -19, lovers::READER_LOVERS, "未知错误。", false},
        {0, 3, lovers::READER_CLOSE_FRIEND, "未知错误。", false},
        {1, -10, lovers::READER_CLOSE_FRIEND, nullptr, false},
        {1, -10, lovers::READER_LOVERS, "未知错误。", false},
        {1, -19, lovers::READER_LOVERS, "双方性别不一致 或非女女", false},
        {1, -2, lovers::READER_LOVERS, "未知错误。", false},
        {1, -2, lovers::READER_CLOSE_FRIEND, "同性别不能成为密友", false},
        {1, 0, lovers::READER_LOVERS, "您的密友申请已发送,请耐心等待回复", true},
        {1, -20, lovers::READER_CLOSE_FRIEND, nullptr, false},
        {2, 0, lovers::READER_LOVERS, nullptr, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.result) + " " + std::to_string(c.reader));
        CMsg msg = Answer(6501, KindResult(c.kind, c.result));
        const lovers::SAnswer a = lovers::ReadApplyAnswer(msg, c.reader);
        EXPECT_TRUE(a.read);
        // A null text is replaced before the strings are built, since making a std::string from a
        // null pointer is undefined. It also lets a mismatch be printed.
        EXPECT_EQ(a.text ? std::string(a.text) : "<none>", c.text ? std::string(c.text) : "<none>");
        EXPECT_EQ(a.backToMain, c.backToMain);
        EXPECT_TRUE(a.refreshPlayer) << "2000 follows every answer";
        EXPECT_FALSE(a.refreshBag);
    }
    // The kind and one of the four result bytes. The answer counts as unread and has no text, but
    // the refresh of the player is still asked for.
    CMsg cut = Answer(6501, {0, 1});
    const lovers::SAnswer a = lovers::ReadApplyAnswer(cut, lovers::READER_LOVERS);
    EXPECT_FALSE(a.read);
    EXPECT_EQ(a.text, nullptr);
    EXPECT_TRUE(a.refreshPlayer);
}

TEST_F(LoversMsgs, BreakUpAnswersAndTheirRefreshesInOrder)
{
    struct SCase {
        uint8_t kind;
        int32_t result;
        const char* text;
        // 7000 is sent only after a success of kind 0 or 1, and before 2000. Kind 3 with result 0
        // has no text and gets only 2000.
        std::vector<uint16_t> sent;
    } cases[] = {
        {0, 0, "您的解除情侣申请已递交，解除情侣成功。", {7000, 2000}},
        {0, -1, "解除情侣必须拥有忘情水,请去商城购买", {2000}},
        {0, -2, "您没有情侣,不能解除情侣", {2000}},
        {0, 5, nullptr, {2000}},
        {1, 0, "您的解除密友申请已递交，解除情侣成功", {7000, 2000}},
        {1, -1, "没有忘情水", {2000}},
        {1, -2, "没结婚或密友", {2000}},
        {3, 0, nullptr, {2000}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.result));
        // Emptied for each row, as the ids are compared with the whole list of sent messages.
        net->m_sent.clear();
        CMsg msg = Answer(6503, KindResult(c.kind, c.result));
        const lovers::SAnswer a = lovers::ReadBreakUpAnswer(msg);
        EXPECT_EQ(a.text ? std::string(a.text) : "<none>", c.text ? std::string(c.text) : "<none>");
        lovers::ShowAndRefresh(a);
        std::vector<uint16_t> ids;
        for (const CMsg& m : net->m_sent)
            ids.push_back(m.GetID());
        EXPECT_EQ(ids, c.sent);
    }
    EXPECT_EQ(Body(net->m_sent.back()), Bytes{});
    // Shorter than its result: nothing at all.
    net->m_sent.clear();
    // The kind and two of the result's four bytes. Unlike a short 6501, this one does not even ask
    // for the refresh of the player.
    CMsg cut = Answer(6503, {0, 0, 0});
    lovers::ShowAndRefresh(lovers::ReadBreakUpAnswer(cut));
    EXPECT_TRUE(net->m_sent.empty());
}

TEST_F(LoversMsgs, RingChangeAnswersAndNoticesAsTheLoversDialogReadsThem)
{
    const std::pair<int32_t, const char*> cases[] = {
        {0, "更换戒指申请成功，请等待配偶回复"},
        {-1, "您没有情侣,不能更换戒指"},
        {-2, "您没有新戒指"},
        {-3, "情侣双方需同时在线且处于同一频道中"},
        {-4, "对方正处于游戏房间中，无法对其发出申请"},
        {-5, "对方没有您所指定的情侣戒指，不能更换"},
        {1, "未知错误。"},
        {7, "未知错误。"},
    };
    for (const auto& [result, text] : cases) {
        const uint32_t r = uint32_t(result);
        // 6507 has no kind byte, so the body is the four result bytes alone and KindResult cannot
        // build it.
        CMsg msg = Answer(6507, {uint8_t(r), uint8_t(r >> 8), uint8_t(r >> 16), uint8_t(r >> 24)});
        const lovers::SAnswer a = lovers::ReadLoversRingChangeAnswer(msg);
        EXPECT_STREQ(a.text, text) << result;
        // Only an accepted request returns to the main screen, and no result of this answer asks
        // for the player's refresh.
        EXPECT_EQ(a.backToMain, result == 0);
        EXPECT_FALSE(a.refreshPlayer);
    }
    CMsg cut = Answer(6507, {1});
    EXPECT_FALSE(lovers::ReadLoversRingChangeAnswer(cut).read);
    // Kinds 0 to 3 give this reader no text; 4 and 200 stand for those above. The rest of the body
    // stays the same, a string of one letter and a byte, so only the first byte decides.
    for (uint8_t sub : {0, 1, 2, 3, 4, 200}) {
        CMsg notice = Answer(6513, {sub, 1, 0, 'x', 5});
        const lovers::SAnswer a = lovers::ReadLoversNotice(notice);
        EXPECT_EQ(a.text != nullptr, sub > 3) << int(sub);
    }
}

} // namespace loversmsgstest
