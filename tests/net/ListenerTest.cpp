/*
 * Drives a handler's listener list and the list of protected message ids without a connection.
 * Messages go straight into the base class's delivery, and two recorders note who was called, in
 * what order, and which byte each call read first. The id list is shared by the whole process, so
 * a test that sets it leaves it for the next one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "net/Msg.h"
#include "net/NetHandler.h"

namespace {

// Only the listener vector and the protected-id list are exercised here; a handler with no
// transport is enough.
class CNoTransport : public INetHandler {
public:
    bool Connect(const char*, int) override { return false; }
    void Close() override {}
    bool IsConnected() const override { return false; }
    bool IsReady() const override { return false; }
    bool IsConnecting() const override { return false; }
    void SetLoginPending(int) override {}
    bool IsLoginPending() const override { return false; }
    bool Send(const CMsg&, int, int) override { return false; }
    int ProcessMessages() override { return 0; }
    ENetClose GetCloseReason() const override { return ENetClose::None; }
    std::string GetLastErrorText() const override { return {}; }
    // Opens the base class's Deliver to the tests, so a message reaches the listeners without a
    // socket or a queue.
    void Push(CMsg& m) { Deliver(m); }
};

struct Recorder {
    std::vector<int> seen;
    std::vector<uint8_t> firstBytes;
    int tag = 0;
    void OnNetMsg(CMsg* m) {
        uint8_t b = 0;
        m->Read(b);  // each listener reads from the first field
        seen.push_back(tag);
        firstBytes.push_back(b);
    }
    // Records the negated tag, so a result shows which of the two methods ran. It returns an int,
    // which a delegate must accept as well as void.
    int OnOther(CMsg*) { seen.push_back(-tag); return 1; }
};

class NetListener : public ::testing::Test {
protected:
    void SetUp() override {
        a.tag = 1;
        b.tag = 2;
    }
    CNoTransport h;
    Recorder a, b;
};

TEST_F(NetListener, DeliveredInOrderAndRewoundForEach) {
    h.AddListener(MakeNetDelegate(&a, &Recorder::OnNetMsg));
    h.AddListener(MakeNetDelegate(&b, &Recorder::OnNetMsg));
    h.AddListener(MakeNetDelegate(&a, &Recorder::OnNetMsg));
    CMsg m(3);
    // Two different bytes make a missing rewind visible: the second listener would then read 43
    // instead of 42.
    m.Write<uint8_t>(42).Write<uint8_t>(43);
    h.Push(m);
    EXPECT_EQ(a.seen, (std::vector<int>{1, 1}));
    EXPECT_EQ(a.firstBytes, (std::vector<uint8_t>{42, 42}));
    EXPECT_EQ(b.firstBytes, (std::vector<uint8_t>{42}));
}

TEST_F(NetListener, RemoveTakesFirstSameTargetAndMethod) {
    h.AddListener(MakeNetDelegate(&a, &Recorder::OnNetMsg));
    h.AddListener(MakeNetDelegate(&b, &Recorder::OnNetMsg));
    h.AddListener(MakeNetDelegate(&a, &Recorder::OnOther));
    h.AddListener(MakeNetDelegate(&a, &Recorder::OnNetMsg));
    EXPECT_TRUE(h.RemoveListener(MakeNetDelegate(&a, &Recorder::OnNetMsg)));
    // b is registered, but with its other method. A match needs both target and method, so nothing
    // is removed.
    EXPECT_FALSE(h.RemoveListener(MakeNetDelegate(&b, &Recorder::OnOther)));
    ASSERT_EQ(h.GetListeners().size(), 3u);
    CMsg m(3);
    h.Push(m);
    // The entry removed was the one in front of OnOther. Had the last one gone instead, this would
    // be {1, -1}.
    EXPECT_EQ(a.seen, (std::vector<int>{-1, 1}));
    EXPECT_EQ(b.seen, (std::vector<int>{2}));
}

TEST_F(NetListener, ListenerMayRemoveItselfWhileDelivered) {
    int calls = 0;
    int tag = 0;
    h.AddListener(new CNetFunctionListener(&tag, [&](CMsg*) {
        ++calls;
        // The listener given for the removal has a null function and is still matched, so the
        // target, here the address of tag, decides and not the function. The list changes while
        // Deliver is walking it, and the second Push then finds nobody.
        h.RemoveListener(new CNetFunctionListener(&tag, nullptr));
    }));
    CMsg m(1);
    h.Push(m);
    h.Push(m);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(h.GetListeners().empty());
}

TEST(EncMsgIds, KeptInOrderAndHonoured) {
    const uint16_t ids[] = {1000, 1002, 1009, 1004, 10001, 2041, 2039, 2066, 1011, 1013, 1015, 1006};
    SetEncMsgId(ids, 12);
    EXPECT_EQ(GetEncMsgIds(), std::vector<uint16_t>(ids, ids + 12));
    EXPECT_TRUE(IsEncMsgId(10001));
    EXPECT_FALSE(IsEncMsgId(1001));
    // A listed id passes only with the second argument true; an unlisted one such as 1001 passes
    // with false too.
    EXPECT_FALSE(MaySendMsg(1000, false));
    EXPECT_TRUE(MaySendMsg(1000, true));
    EXPECT_TRUE(MaySendMsg(1001, false));
}

TEST(EncMsgIds, BadListsAreBounded) {
    // Values that don't fit 16 bits are dropped, not cut down: 70000 would otherwise turn into id
    // 4464 and -1 into 65535.
    const int mixed[] = {-1, 70000, 2066};
    SetEncMsgId(mixed, 3);
    EXPECT_EQ(GetEncMsgIds(), std::vector<uint16_t>{2066});
    // A null list counts as empty whatever the count says, and it replaces the ids set before.
    SetEncMsgId(static_cast<const uint16_t*>(nullptr), 5);
    EXPECT_TRUE(GetEncMsgIds().empty());
    // Equal ids are not merged, so the thousand sevens fill the list up to its cap.
    std::vector<unsigned int> many(1000, 7);
    SetEncMsgId(many.data(), static_cast<int>(many.size()));
    EXPECT_EQ(GetEncMsgIds().size(), static_cast<size_t>(kMaxEncMsgIds));
    // Empties the shared list so that these ids don't affect later tests.
    SetEncMsgId(static_cast<const uint16_t*>(nullptr), 0);
}

} // namespace
