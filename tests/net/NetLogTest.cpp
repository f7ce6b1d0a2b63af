/*
 * Checks that network log events reach an installed sink and vanish without one. Record is the
 * sink and appends to the shared g_events, which the fixture empties before each test and detaches
 * from afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/NetHandler.h"
#include "net/NetLog.h"

namespace {

struct Event {
    int type;
    std::string file;
    std::string function;
    std::string message;
};
std::vector<Event> g_events;

void Record(int type, const char* file, int, const char* function, const char* message)
{
    // The strings are copied here, so an event stays readable after the caller's pointers expire;
    // none may be null.
    g_events.push_back({type, file, function, message});
}

class NetLogEvents : public ::testing::Test {
protected:
    void SetUp() override { g_events.clear(); }
    void TearDown() override
    {
        // Detached first, so nothing the next call logs is recorded.
        SetNetLogSink(nullptr);
        SetEncMsgId(static_cast<const int*>(nullptr), 0);
    }
};

} // namespace

TEST_F(NetLogEvents, LibraryEventsGoToTheInstalledSink)
{
    SetNetLogSink(&Record);
    SetEncMsgId(static_cast<const int*>(nullptr), -1);
    ASSERT_EQ(g_events.size(), 1u);
    EXPECT_EQ(g_events[0].type, NET_LOG_WARNING);
    EXPECT_EQ(g_events[0].file, ".\\net\\NetHandler");
    EXPECT_EQ(g_events[0].function, "SetEncMsgId");
    EXPECT_EQ(g_events[0].message, "protected id list refused: no list or negative count");
}

TEST_F(NetLogEvents, WithoutASinkEventsAreDropped)
{
    SetEncMsgId(static_cast<const int*>(nullptr), -1);
    NetLog(NET_LOG_ERROR, "f", 1, "g", "text");
    EXPECT_TRUE(g_events.empty());
    // Installing a sink must not replay the two events dropped above.
    SetNetLogSink(&Record);
    SetNetLogSink(nullptr);
    NetLog(NET_LOG_ERROR, "f", 1, "g", "text");
    EXPECT_TRUE(g_events.empty());
}
