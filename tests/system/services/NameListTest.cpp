#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "net/Msg.h"
#include "support/FakeNetHandler.h"
#include "system/InstanceMgr.h"
#include "system/input/KeyMap.h"
#include "system/input/KeyPressReport.h"
#include "system/services/RecentNameList.h"
#include "system/services/RecommendClient.h"

namespace {
CMsg FromBytes(uint16_t id, std::vector<uint8_t> body) { return CMsg(id, body.data(), body.size()); }
} // namespace

TEST(RecentNameListTest, WholeListAddAndRemove)
{
    CRecentNameList list;
    EXPECT_EQ(CRecentNameList::Get(), &list);
    // 2032: result 0, count 2, then {name, 2 bytes, u32} twice.
    CMsg all = FromBytes(2032, {0, 0, 0, 0, 2, 0, 0, 0,
                                3, 0, 'a', 'm', 'y', 1, 2, 9, 9, 9, 9,
                                2, 0, 'b', 'o', 0, 0, 0, 0, 0, 0});
    list.OnNetMsg(&all);
    EXPECT_EQ(list.m_nCount, 2);
    EXPECT_EQ(list.m_vNames, (std::vector<std::string>{"amy", "bo"}));

    struct Case {
        CMsg msg;
        std::vector<std::string> names;
        int32_t count;
    } cases[] = {
        {FromBytes(2034, {2, 0, 'c', 'y', 0, 0, 0, 0}), {"amy", "bo", "cy"}, 3},
        {FromBytes(2034, {2, 0, 'd', 'i', 1, 0, 0, 0}), {"amy", "bo", "cy"}, 3},   // refused: unchanged
        {FromBytes(2036, {2, 0, 'b', 'o', 0, 0, 0, 0}), {"amy", "cy"}, 2},
        {FromBytes(2036, {2, 0, 'z', 'z', 0, 0, 0, 0}), {"amy", "cy"}, 1},         // not there: count still lowered
        {FromBytes(2036, {3, 0, 'a', 'm', 'y', 5, 0, 0, 0}), {"amy", "cy"}, 1},    // refused
        {FromBytes(2032, {1, 0, 0, 0}), {"amy", "cy"}, 1},                         // error result: list kept
        {FromBytes(2032, {0, 0, 0, 0, 0, 0, 0, 0}), {}, 0},
    };
    for (auto& c : cases) {
        list.OnNetMsg(&c.msg);
        EXPECT_EQ(list.m_vNames, c.names) << c.msg.GetID();
        EXPECT_EQ(list.m_nCount, c.count) << c.msg.GetID();
    }
}

TEST(RecentNameListTest, ACountLargerThanTheMessageTakesWhatIsThere)
{
    CRecentNameList list;
    CMsg lying = FromBytes(2032, {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 1, 0, 'x', 0, 0, 0, 0, 0, 0, 2, 0, 'y'});
    list.OnNetMsg(&lying);
    EXPECT_EQ(list.m_vNames, std::vector<std::string>{"x"});
    EXPECT_EQ(list.m_nCount, 1) << "the count never exceeds the names held";
}

TEST(KeyPressReportTest, CountIsCappedSentAndReset)
{
    auto* net = new CFakeNetHandler;
    CInstanceMgr inst(nullptr, nullptr, net);
    CKeyMap map;
    struct Case {
        uint16_t presses;
        std::vector<uint8_t> body;
    } cases[] = {{65000, {0x60, 0xEA}}, {60000, {0x60, 0xEA}}, {1234, {0xD2, 0x04}}, {0, {0, 0}}};
    for (const Case& c : cases) {
        map.SetPressCount(c.presses);
        SendKeyPressCount();
        ASSERT_FALSE(net->m_sent.empty());
        const CMsg& sent = net->m_sent.back();
        EXPECT_EQ(sent.GetID(), 4076);
        EXPECT_EQ(std::vector<uint8_t>(sent.GetBody(), sent.GetBody() + sent.GetBodySize()), c.body) << c.presses;
        EXPECT_EQ(map.GetPressCount(), 0);
    }
}

namespace {
// A recommendation library in the test: log-in waits until the test lets it finish.
struct FakeLibrary {
    static inline std::mutex lock;
    static inline std::condition_variable cv;
    static inline bool release = false;
    static inline int inits = 0, exits = 0, logouts = 0;
    static inline std::string lastText;
    static inline int lastNumber = 0;
    static inline const char* answer = "12 7 x 300";
    static int Init() { return ++inits; }
    static int LogIn(const void*, uint32_t)
    {
        std::unique_lock<std::mutex> g(lock);
        cv.wait(g, [] { return release; });
        return 0;
    }
    static int Recommend(const void*, uint32_t, int number, const char* text, int mode, char** out, int* len)
    {
        lastText = text;
        lastNumber = number * 100 + mode;
        *len = int(std::strlen(answer));
        *out = static_cast<char*>(std::malloc(size_t(*len) + 1));
        std::memcpy(*out, answer, size_t(*len) + 1);
        return 0;
    }
    static void LogOut() { ++logouts; }
    static void Exit() { ++exits; }
};
} // namespace

TEST(RecommendClientTest, NoRecommendationsBeforeTheLogInHasReturned)
{
    CRecommendClient::SApi api;
    api.Init = &FakeLibrary::Init;
    api.LogIn = &FakeLibrary::LogIn;
    api.Recommend = &FakeLibrary::Recommend;
    api.LogOut = &FakeLibrary::LogOut;
    api.Exit = &FakeLibrary::Exit;
    CRecommendClient client(api);
    EXPECT_EQ(FakeLibrary::inits, 1);
    std::vector<uint32_t> ids;
    client.StartLoginThread();
    client.StartLoginThread(); // once per run
    EXPECT_EQ(client.Recommend("hat", 3, ids), -1);
    {
        std::lock_guard<std::mutex> g(FakeLibrary::lock);
        FakeLibrary::release = true;
    }
    FakeLibrary::cv.notify_all();
    for (int i = 0; i < 5000 && !client.IsLoggedIn(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(client.IsLoggedIn());
    EXPECT_EQ(client.Recommend("hat", 3, ids), 0);
    EXPECT_EQ(ids, (std::vector<uint32_t>{12, 7, 0, 300}));
    EXPECT_EQ(FakeLibrary::lastText, "hat");
    EXPECT_EQ(FakeLibrary::lastNumber, 306);
    FakeLibrary::answer = "";
    EXPECT_EQ(client.Recommend("hat", 3, ids), -1);
    client.LogOut();
    EXPECT_FALSE(client.IsLoggedIn());
    EXPECT_EQ(FakeLibrary::logouts, 1);
    client.Shutdown();
    EXPECT_EQ(FakeLibrary::exits, 1);
}

TEST(RecommendClientTest, RunsWithoutTheLibrary)
{
    CRecommendClient client; // no such library beside the test program
    EXPECT_FALSE(client.HasLibrary());
    client.StartLoginThread();
    std::vector<uint32_t> ids;
    EXPECT_EQ(client.Recommend("x", 1, ids), -1);
    EXPECT_TRUE(ids.empty());
    client.LogOut();
    client.Shutdown();
}
