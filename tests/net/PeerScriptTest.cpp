#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>

#include <algorithm>
#include <fstream>
#include <mutex>
#include <memory>
#include <vector>

#include "net/Msg.h"
#include "net/NetHandler.h"
#include "platform/Settings.h"
#include "support/net/PeerScript.h"
#include "support/net/Pump.h"
#include "support/net/TestPeer.h"

namespace {

TEST(PeerScript, StepsAndBodiesAsWritten) {
    CTestPeer peer;
    std::string error;
    const char* text =
        "# log-in\n"
        "timeout 2000\n"
        "accept 3000\n"
        "expect 1000 str:\"ab\" u16:10 u16:0xD7 u8:0\n"
        "expect 2066 *\n"
        "send 1001 i32:-2 str:\"登录\" hex:0aff\n"
        "raw 02000000 1027\n"
        "wait 5\n"
        "echo 3 100\n"
        "close\n"
        "\n"
        "expect-close\n"
        "until 2002 700\n"
        "flood 5000000 2013 str:\"a\" str:\"b\"\n"
        "raw 0a000000 dd07\n"
        "reset\n";
    ASSERT_TRUE(LoadPeerScript(text, peer, error)) << error;
    using K = SPeerStep;
    struct Want { K::EKind kind; uint16_t id; std::vector<uint8_t> bytes; bool any; int timeout; int count; int line; };
    const Want want[] = {
        {K::kAccept, 0, {}, false, 3000, 0, 3},
        {K::kExpect, 1000, {0x02, 0x00, 'a', 'b', 0x0A, 0x00, 0xD7, 0x00, 0x00}, false, -1, 0, 4},
        {K::kExpect, 2066, {}, true, -1, 0, 5},
        // 登录 in the UTF-8 script goes out as the GBK bytes b5 c7 c2 bc.
        {K::kSend, 1001, {0xFE, 0xFF, 0xFF, 0xFF, 0x04, 0x00, 0xB5, 0xC7, 0xC2, 0xBC, 0x0A, 0xFF}, false, -1, 0, 6},
        {K::kSendRaw, 0, {0x02, 0x00, 0x00, 0x00, 0x10, 0x27}, false, -1, 0, 7},
        {K::kWait, 0, {}, false, -1, 5, 8},
        {K::kEcho, 0, {}, false, 100, 3, 9},
        {K::kClose, 0, {}, false, -1, 0, 10},
        {K::kExpectClosed, 0, {}, false, -1, 0, 12},
        {K::kUntil, 2002, {}, false, 700, 0, 13},
        {K::kFlood, 2013, {0x01, 0x00, 'a', 0x01, 0x00, 'b'}, false, -1, 5000000, 14},
        {K::kSendRaw, 0, {0x0A, 0x00, 0x00, 0x00, 0xDD, 0x07}, false, -1, 0, 15},
        {K::kReset, 0, {}, false, -1, 0, 16},
    };
    const auto& steps = peer.GetSteps();
    ASSERT_EQ(steps.size(), std::size(want));
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(steps[i].kind, want[i].kind);
        EXPECT_EQ(steps[i].id, want[i].id);
        EXPECT_EQ(steps[i].bytes, want[i].bytes);
        EXPECT_EQ(steps[i].anyBody, want[i].any);
        EXPECT_EQ(steps[i].timeoutMs, want[i].timeout);
        EXPECT_EQ(steps[i].count, want[i].count);
        EXPECT_EQ(steps[i].line, want[i].line);
    }
}

// A date field is a string of the local day the given number of days from today, at the clock
// time written: the family's "today" of the demo server stays today.
TEST(PeerScript, DateFieldsNameTheDayFromToday) {
    CTestPeer peer;
    std::string error;
    ASSERT_TRUE(LoadPeerScript("send 7556 i32:0 date:0:120000 date:-1:203000\n", peer, error)) << error;
    auto day = [](int offset) {
        const std::time_t when = std::time(nullptr) + std::time_t(offset) * 86400;
        std::tm t{};
        localtime_r(&when, &t);
        char text[16];
        std::snprintf(text, sizeof text, "%04d%02d%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
        return std::string(text);
    };
    std::vector<uint8_t> want = {0, 0, 0, 0};
    for (const std::string& text : {day(0) + "120000", day(-1) + "203000"}) {
        want.push_back(uint8_t(text.size()));
        want.push_back(0);
        want.insert(want.end(), text.begin(), text.end());
    }
    ASSERT_EQ(peer.GetSteps().size(), 1u);
    EXPECT_EQ(peer.GetSteps()[0].bytes, want);
    for (const char* bad : {"date:0\n", "date:x:120000\n", "date:0:1200\n", "date:0:12h000\n"}) {
        CTestPeer other;
        EXPECT_FALSE(LoadPeerScript(std::string("send 1 ") + bad, other, error)) << bad;
    }
}

TEST(PeerScript, BadLinesAreReportedWithTheirNumber) {
    struct Case { const char* text; const char* error; } cases[] = {
        {"accept\nbogus 1\n", "line 2: unknown step 'bogus'"},
        {"expect 70000\n", "line 1: expect needs a message id (0 to 65535)"},
        {"send 5 u8:256\n", "line 1: bad u8 value '256'"},
        {"send 5 i16:-32769\n", "line 1: bad i16 value '-32769'"},
        {"send 5 str:\"open\n", "line 1: unterminated quote"},
        {"send 5 hex:abc\n", "line 1: bad hex bytes 'abc'"},
        {"send 5 f32:1\n", "line 1: unknown field 'f32:1'"},
        {"\n\nwait x\n", "line 3: bad time 'x'"},
        {"raw\n", "line 1: raw needs bytes"},
        {"close now\n", "line 1: close takes 0 value(s)"},
        {"echo 0\n", "line 1: echo needs a message count"},
        {"reset 1\n", "line 1: reset takes 0 value(s)"},
        {"flood 0 5\n", "line 1: flood needs a message count and a message id"},
        {"flood 10 5 u8:1 send 6\n", "line 1: flood sends one message"},
        {"until\n", "line 1: until needs a message id (0 to 65535)"},
    };
    for (const auto& c : cases) {
        CTestPeer peer;
        std::string error;
        EXPECT_FALSE(LoadPeerScript(c.text, peer, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(PeerScript, DocumentedExampleLoads) {
    std::ifstream in(std::string(QEL_TEST_SOURCE_DIR) + "/docs/test-peer.md");
    ASSERT_TRUE(in);
    std::string line, script;
    bool inExample = false;
    while (std::getline(in, line)) {
        if (line.rfind("## Example", 0) == 0)
            inExample = true;
        else if (inExample && line.rfind("    ", 0) == 0)
            script += line.substr(4) + "\n";
    }
    ASSERT_FALSE(script.empty());
    CTestPeer peer;
    std::string error;
    EXPECT_TRUE(LoadPeerScript(script, peer, error)) << error;
    EXPECT_EQ(peer.GetStepCount(), 7u);
}

struct Collect {
    std::vector<CMsg> msgs;
    void OnNetMsg(CMsg* m) { msgs.push_back(*m); }
};

// A client connected to the running peer; `got` keeps what it receives.
std::unique_ptr<INetHandler> ConnectedClient(CTestPeer& peer, Collect& got) {
    std::unique_ptr<INetHandler> client(CreateQN());
    client->AddListener(MakeNetDelegate(&got, &Collect::OnNetMsg));
    EXPECT_TRUE(client->Connect("localhost", peer.GetPort()));
    EXPECT_TRUE(PumpUntil(*client, [&] { return client->IsConnected(); })) << client->GetLastErrorText();
    return client;
}

// The peer running `script`, and a client connected to it.
std::unique_ptr<INetHandler> ClientOfScript(CTestPeer& peer, const char* script, Collect& got) {
    std::string error;
    EXPECT_TRUE(LoadPeerScript(script, peer, error)) << error;
    peer.TrustInSettings();
    peer.Start();
    return ConnectedClient(peer, got);
}

TEST(PeerScript, ScriptDrivesTheClientAndReportsTheFirstDifference) {
    struct Case { const char* script; bool pass; const char* failure; } cases[] = {
        {"expect 1000 str:\"ab\" u16:10\nsend 1001 i32:0 str:\"登录\"\n", true, ""},
        {"expect 1000 str:\"ab\" u16:11\n", false,
         "step 1 (line 1): expected message 1000 with a protected body (6 bytes), got message 1000 "
         "with a protected body (6 bytes); first difference at byte 4"},
        {"expect 1000 str:\"ab\" ...\nsend 1001 i32:0 str:\"登录\"\n", true, ""},
        {"expect 1000 str:\"ab\" u16:10 u8:0 ...\n", false,
         "step 1 (line 1): expected message 1000 with a protected body (7 bytes) and more, got message 1000 "
         "with a protected body (6 bytes); first difference at byte 6"},
        {"\n# comment\nexpect 1002 *\n", false,
         "step 1 (line 3): expected message 1002, got message 1000 with a protected body (6 bytes)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        CTestPeer peer;
        std::string error;
        ASSERT_TRUE(LoadPeerScript(c.script, peer, error)) << error;
        peer.TrustInSettings();
        peer.Start();
        std::unique_ptr<INetHandler> client(CreateQN());
        Collect got;
        client->AddListener(MakeNetDelegate(&got, &Collect::OnNetMsg));
        ASSERT_TRUE(client->Connect("localhost", peer.GetPort()));
        ASSERT_TRUE(PumpUntil(*client, [&] { return client->IsConnected(); })) << client->GetLastErrorText();
        CMsg login(1000);
        login << "ab";
        MsgWriteShort(login, 10);
        ASSERT_TRUE(client->Send(login, 1, 0));
        ASSERT_TRUE(PumpUntil(*client, [&] { return peer.IsDone() && (!c.pass || !got.msgs.empty()); }));
        peer.WaitDone(1000);
        EXPECT_EQ(peer.Passed(), c.pass);
        EXPECT_EQ(peer.GetFailure(), c.failure);
        if (c.pass) {
            ASSERT_EQ(got.msgs.size(), 1u);
            int32_t result = -1;
            char nick[8];
            MsgReadInt(got.msgs[0], result) >> nick;
            EXPECT_EQ(result, 0);
            EXPECT_STREQ(nick, "\xB5\xC7\xC2\xBC");
        }
        plat::GetSettings().Erase("net.caFile");
    }
}

TEST(PeerScript, RulesAnswerIgnoreAndOutliveReconnects) {
    CTestPeer peer;
    std::string error;
    ASSERT_TRUE(LoadPeerScript("on 1000 str:\"no\" send 1001 i32:-2\n"
                               "on 1000 send 1001 i32:0 send 2067 u8:1\n"
                               "on 1018 send 1019 txt:\"ab\" u8:0\n"
                               "ignore 2100\n"
                               "log 2101\n",
                               peer, error))
        << error;
    EXPECT_EQ(peer.GetRuleCount(), 5u);
    EXPECT_EQ(peer.GetStepCount(), 0u);
    std::vector<std::string> log;
    std::mutex logLock;
    peer.SetLog([&](const std::string& text) {
        std::lock_guard<std::mutex> g(logLock);
        log.push_back(text);
    });
    peer.TrustInSettings();
    peer.Start();
    for (const char* account : {"no", "yes"}) {
        std::unique_ptr<INetHandler> client(CreateQN());
        Collect got;
        client->AddListener(MakeNetDelegate(&got, &Collect::OnNetMsg));
        ASSERT_TRUE(client->Connect("localhost", peer.GetPort()));
        ASSERT_TRUE(PumpUntil(*client, [&] { return client->IsConnected(); })) << client->GetLastErrorText();
        CMsg keepAlive(2100), login(1000), names(1018), report(2101);
        login << account << "secret";
        report.Write(uint8_t(7));
        client->Send(keepAlive, 0, 0);
        client->Send(report, 0, 0);
        client->Send(login, 1, 0);
        client->Send(names, 1, 0);
        const size_t want = std::string(account) == "no" ? 2u : 3u;
        ASSERT_TRUE(PumpUntil(*client, [&] { return got.msgs.size() >= want; }));
        int32_t result = 1;
        MsgReadInt(got.msgs[0], result);
        EXPECT_EQ(result, std::string(account) == "no" ? -2 : 0);
        const CMsg& nameAnswer = got.msgs.back();
        EXPECT_EQ(nameAnswer.GetID(), 1019);
        EXPECT_EQ(std::vector<uint8_t>(nameAnswer.GetBody(), nameAnswer.GetBody() + nameAnswer.GetBodySize()),
                  (std::vector<uint8_t>{'a', 'b', 0}));
        client->Close();
    }
    peer.RequestStop();
    EXPECT_TRUE(peer.WaitDone(5000));
    std::lock_guard<std::mutex> g(logLock);
    std::string all;
    for (const std::string& line : log)
        all += line + "\n";
    EXPECT_EQ(all.find("2100"), std::string::npos) << all;       // ignored silently
    // Logged, not answered: the answers above were exactly the rules' ones.
    EXPECT_NE(all.find("got message 2101 with body [07] (1 bytes)"), std::string::npos) << all;
    EXPECT_EQ(all.find("73 65 63"), std::string::npos) << all;   // "sec": no password bytes
    EXPECT_NE(all.find("message 1000 with a protected body"), std::string::npos) << all;
    EXPECT_GE(std::count(all.begin(), all.end(), '\n'), 6) << all;
    plat::GetSettings().Erase("net.caFile");
}

// "on-first" answers the first message of each name (the body's leading string) in a run; the
// name's later messages go on to the next rule that matches.
TEST(PeerScript, FirstPerNameRulesAnswerEachNameOnce) {
    CTestPeer peer;
    Collect got;
    std::unique_ptr<INetHandler> client = ClientOfScript(peer,
                                                         "on-first 1000 send 1001 u8:0\n"
                                                         "on 1000 send 1001 u8:1\n",
                                                         got);
    ASSERT_TRUE(client->IsConnected());
    // "ab" and "abc" share a prefix but are two names; the password differs each time.
    const std::pair<const char*, const char*> logIns[] = {{"ab", "1"}, {"ab", "2"}, {"abc", "3"}, {"abc", "4"}, {"ab", "5"}};
    for (const auto& [name, password] : logIns) {
        CMsg login(1000);
        login << name << password;
        client->Send(login, 1, 0);
    }
    ASSERT_TRUE(PumpUntil(*client, [&] { return got.msgs.size() >= 5; }));
    std::vector<uint8_t> answers;
    for (const CMsg& m : got.msgs)
        answers.push_back(m.GetBodySize() == 1 ? m.GetBody()[0] : 9);
    EXPECT_EQ(answers, (std::vector<uint8_t>{0, 1, 0, 1, 1}));
    client->Close();
    peer.RequestStop();
    EXPECT_TRUE(peer.WaitDone(5000));
    plat::GetSettings().Erase("net.caFile");
}

// "in-room N" rules answer only while room N is the room last joined (a 3002 answered by a
// 3003 of result 0), before the rules of any room; a refused entry keeps the room.
TEST(PeerScript, RoomRulesAnswerInTheRoomLastJoined) {
    CTestPeer peer;
    Collect got;
    std::unique_ptr<INetHandler> client = ClientOfScript(peer,
                                                         "on 4010 send 4011 u8:0\n"
                                                         "on 3002 u8:5 send 3003 i32:0 u8:5\n"
                                                         "on 3002 u8:1 send 3003 i32:0 u8:1\n"
                                                         "on 3002 send 3003 i32:1 i32:-2\n"
                                                         "in-room 5 on 4010 send 4079 i32:0 i32:7\n",
                                                         got);
    ASSERT_TRUE(client->IsConnected());
    const int requests[] = {-1, 5, -1, 4, -1, 1, -1}; // -1: the start 4010, else the room asked for
    for (int room : requests) {
        CMsg msg(room < 0 ? 4010 : 3002);
        msg.Write(uint8_t(room < 0 ? 0 : room));
        client->Send(msg, 1, 0);
    }
    ASSERT_TRUE(PumpUntil(*client, [&] { return got.msgs.size() >= 7; }));
    std::vector<uint16_t> ids;
    for (const CMsg& m : got.msgs)
        ids.push_back(m.GetID());
    EXPECT_EQ(ids, (std::vector<uint16_t>{4011, 3003, 4079, 3003, 4079, 3003, 4011}));
    client->Close();
}

// A rule's `mode` moves the peer into a mode; rules under `in` answer only in theirs and go
// before the rules without one that follow; `mode -` leaves it, and a new client starts without.
TEST(PeerScript, ModesChooseTheAnswer) {
    CTestPeer peer;
    std::string error;
    // "10,15": one rule for each of the two ids.
    ASSERT_TRUE(LoadPeerScript("on 10,15 u8:1 send 11 u8:1 mode game\n"
                               "in game on 20 send 21 u8:1 mode end\n"
                               "in end on 20 send 21 u8:2\n"
                               "in end ignore 30 mode -\n"
                               "on 20 send 21 u8:0\n",
                               peer, error))
        << error;
    EXPECT_EQ(peer.GetRuleCount(), 6u);
    peer.TrustInSettings();
    peer.Start();
    auto answers = [&](const std::vector<std::pair<uint16_t, int>>& sent) {
        Collect got;
        std::unique_ptr<INetHandler> client = ConnectedClient(peer, got);
        size_t want = 0;
        for (const auto& [id, byte] : sent) {
            CMsg m(id);
            if (byte >= 0)
                m.Write(uint8_t(byte));
            client->Send(m, 0, 0);
            want += id != 30 ? 1 : 0;
        }
        EXPECT_TRUE(PumpUntil(*client, [&] { return got.msgs.size() >= want; }));
        std::vector<int> out;
        for (const CMsg& m : got.msgs)
            out.push_back(m.GetID() * 10 + (m.GetBodySize() == 1 ? m.GetBody()[0] : 9));
        client->Close();
        return out;
    };
    EXPECT_EQ(answers({{20, -1}, {10, 1}, {20, -1}, {20, -1}, {20, -1}, {30, -1}, {20, -1}}),
              (std::vector<int>{210, 111, 211, 212, 212, 210}));
    // The mode of the last client is gone for the next.
    EXPECT_EQ(answers({{10, 1}}), (std::vector<int>{111}));
    EXPECT_EQ(answers({{20, -1}}), (std::vector<int>{210}));
    EXPECT_EQ(answers({{15, 1}, {20, -1}}), (std::vector<int>{111, 211}));
    peer.RequestStop();
    EXPECT_TRUE(peer.WaitDone(5000));
    plat::GetSettings().Erase("net.caFile");
}

// A rule's answer built from what the client sent: `sum` adds up its terms over the messages
// received since the last such answer (or the client's connection), `last` takes the latest.
TEST(PeerScript, GatheredFieldsAnswerWithWhatTheClientSent) {
    CTestPeer peer;
    std::string error;
    ASSERT_TRUE(LoadPeerScript("ignore 14\n"
                               "ignore 15 sums-anew\n"
                               "on 16 send 18 sum:14@0:u16 sum:14@0:u16*100+14@2:i16*-1 last:14@4:u32 "
                               "sum:14@0:u16=3+14@2:i16=-2*10 u8:7\n",
                               peer, error))
        << error;
    peer.TrustInSettings();
    peer.Start();
    // Each report: u16 a, i16 b, u32 c.
    auto report = [](uint16_t a, int16_t b, uint32_t c) {
        CMsg m(14);
        m.Write(a).Write(b).Write(c);
        return m;
    };
    auto results = [&](const std::vector<CMsg>& reports) {
        Collect got;
        std::unique_ptr<INetHandler> client = ConnectedClient(peer, got);
        std::vector<std::vector<uint8_t>> bodies;
        for (int round = 0; round < 2; ++round) {
            for (const CMsg& m : reports)
                client->Send(CMsg(m), 0, 0);
            client->Send(CMsg(16), 0, 0);
            EXPECT_TRUE(PumpUntil(*client, [&] { return got.msgs.size() > size_t(round); }));
        }
        for (const CMsg& m : got.msgs)
            bodies.emplace_back(m.GetBody(), m.GetBody() + m.GetBodySize());
        client->Close();
        return bodies;
    };
    // Two rounds over one connection: the second counts only its own reports.
    // 5; 200+2+300-4; 9; one report of a = 3 and ten for the one of b = -2.
    const std::vector<uint8_t> played = {5, 0, 0, 0, 0xF2, 0x01, 0, 0, 9, 0, 0, 0, 11, 0, 0, 0, 7};
    EXPECT_EQ(results({report(2, -2, 4), report(3, 4, 9)}), (std::vector<std::vector<uint8_t>>{played, played}));
    // Nothing reported: zeros, on a new connection too.
    const std::vector<uint8_t> none = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7};
    EXPECT_EQ(results({}), (std::vector<std::vector<uint8_t>>{none, none}));
    // A message whose rule gathers anew (a song's start) drops what came before it, even with no
    // answer between: each round counts only the report after its 15.
    const std::vector<uint8_t> second = {3, 0, 0, 0, 0x28, 0x01, 0, 0, 9, 0, 0, 0, 1, 0, 0, 0, 7}; // 3; 300-4; 9; 1
    EXPECT_EQ(results({report(2, -2, 4), CMsg(15), report(3, 4, 9)}),
              (std::vector<std::vector<uint8_t>>{second, second}));
    // Nothing after the fresh start: zeros, although reports came before it.
    EXPECT_EQ(results({report(2, -2, 4), CMsg(15)}), (std::vector<std::vector<uint8_t>>{none, none}));
    peer.RequestStop();
    EXPECT_TRUE(peer.WaitDone(5000));
    plat::GetSettings().Erase("net.caFile");
}

TEST(PeerScript, BadRulesAreReported) {
    const struct { const char* text; const char* error; } cases[] = {
        {"on 1000\n", "line 1: on needs at least one send"},
        {"ignore 5 send 6\n", "line 1: ignore sends nothing"},
        {"log 5 send 6\n", "line 1: log sends nothing"},
        {"on x send 1\n", "line 1: on needs a message id (0 to 65535)"},
        {"on 1,x send 2\n", "line 1: on needs a message id (0 to 65535)"},
        {"on 1, send 2\n", "line 1: on needs a message id (0 to 65535)"},
        {"on 1 send\n", "line 1: send needs a message id (0 to 65535)"},
        {"on 1 send 2 txt:abc\n", "line 1: txt needs a quoted text"},
        {"on 1 gametime:+5 send 2\n", "line 1: gametime is a field the peer sends, not one it expects"},
        {"expect 1 gametime:0\n", "line 1: gametime is a field the peer sends, not one it expects"},
        {"on 1 send 2 gametime:soon\n", "line 1: bad gametime offset 'soon'"},
        {"in-room x on 1 send 2\n", "line 1: in-room needs a room number (0 to 255) and a rule"},
        {"in-room 5 send 2\n", "line 1: in-room needs a room number (0 to 255) and a rule"},
        {"on 1 send 2 mode\n", "line 1: mode needs one name, last on the line"},
        {"on 1 send 2 mode a send 3\n", "line 1: mode needs one name, last on the line"},
        {"in a send 2\n", "line 1: in needs a mode name and a rule"},
        {"in - on 1 send 2\n", "line 1: in needs a mode name and a rule"},
        {"on 1 mode a\n", "line 1: on needs at least one send"},
        {"on 1 sum:2@0:u16 send 3\n", "line 1: sum is a field of a rule's answer"},
        {"send 1 last:2@0:u16\n", "line 1: last is a field of a rule's answer"},
        {"on 1 send 2 sum:2@0:u64\n", "line 1: bad sum term '2@0:u64' (ID@OFFSET:KIND[=VALUE][*FACTOR])"},
        {"on 1 send 2 sum:2@0:u16+\n", "line 1: bad sum term '' (ID@OFFSET:KIND[=VALUE][*FACTOR])"},
        {"on 1 send 2 sum:2@0:u16*3=1\n", "line 1: bad sum term '2@0:u16*3=1' (ID@OFFSET:KIND[=VALUE][*FACTOR])"},
        {"on 1 send 2 sum:2@0:u16=x\n", "line 1: bad sum term '2@0:u16=x' (ID@OFFSET:KIND[=VALUE][*FACTOR])"},
        {"on 1 send 2 last:2@0:u16+2@2:u16\n", "line 1: last takes one term"},
        {"on 1 send 2 sums-anew mode a\n", "line 1: unknown field 'sums-anew'"},
        {"on 1 asked send 2\n", "line 1: asked is a field of a rule's answer"},
        {"send 1 asked\n", "line 1: asked is a field of a rule's answer"},
        {"on 1 send 2 asked u8:1\n", "line 1: asked must be the answer's last field"},
        {"counter m\n", "line 1: counter takes 2 value(s)"},
        {"counter m lots\n", "line 1: bad counter start 'lots'"},
        {"on 1 send 2 counter:m\n", "line 1: unknown counter 'm' (declare it with counter NAME START)"},
        {"on 1 counter:m send 2\n", "line 1: counter is a field of a rule's answer"},
        {"on 1 send 2 takes m 5\n", "line 1: takes from an unknown counter 'm' (declare it with counter NAME START)"},
        {"counter m 9\non 1 send 2 takes m -5\n", "line 2: bad amount '-5' to take"},
    };
    for (const auto& c : cases) {
        CTestPeer peer;
        std::string error;
        EXPECT_FALSE(LoadPeerScript(c.text, peer, error));
        EXPECT_EQ(error, c.error);
    }
}

// A chat line passed on as a server does: the sender's name, then the line's body as it came.
TEST(PeerScript, AnAnswerCarriesTheAskedBody) {
    CTestPeer peer;
    std::string error;
    ASSERT_TRUE(LoadPeerScript("on 3011 str:\"mirror\" send 3042 u8:0\n"
                               "on 3011 send 3012 str:\"ab\" asked\n",
                               peer, error))
        << error;
    peer.TrustInSettings();
    peer.Start();
    std::unique_ptr<INetHandler> client(CreateQN());
    Collect got;
    client->AddListener(MakeNetDelegate(&got, &Collect::OnNetMsg));
    ASSERT_TRUE(client->Connect("localhost", peer.GetPort()));
    ASSERT_TRUE(PumpUntil(*client, [&] { return client->IsConnected(); })) << client->GetLastErrorText();
    CMsg word(3011), line(3011);
    word << "mirror";
    line << "hi";
    client->Send(word, 0, 0);
    client->Send(line, 0, 0);
    ASSERT_TRUE(PumpUntil(*client, [&] { return got.msgs.size() >= 2; }));
    EXPECT_EQ(got.msgs[0].GetID(), 3042); // the chat word's own answer, no echo
    EXPECT_EQ(got.msgs[1].GetID(), 3012);
    EXPECT_EQ(std::vector<uint8_t>(got.msgs[1].GetBody(), got.msgs[1].GetBody() + got.msgs[1].GetBodySize()),
              (std::vector<uint8_t>{0x02, 0x00, 'a', 'b', 0x02, 0x00, 'h', 'i'}));
    client->Close();
    peer.RequestStop();
    EXPECT_TRUE(peer.WaitDone(5000));
    plat::GetSettings().Erase("net.caFile");
}

// A running total answered to each report keeps the reports for the final answer.
TEST(PeerScript, AnAnswerThatKeepsSumsLeavesTheReportsForTheNext) {
    CTestPeer peer;
    std::string error;
    ASSERT_TRUE(LoadPeerScript("on 14 send 15 sum:14@0:u16*10 last:14@0:u16 keeps-sums\n"
                               "on 16 send 18 sum:14@0:u16\n",
                               peer, error))
        << error;
    peer.TrustInSettings();
    peer.Start();
    Collect got;
    std::unique_ptr<INetHandler> client = ConnectedClient(peer, got);
    for (uint16_t a : {2, 5}) {
        CMsg m(14);
        m.Write(a);
        client->Send(CMsg(m), 0, 0);
    }
    client->Send(CMsg(16), 0, 0);
    ASSERT_TRUE(PumpUntil(*client, [&] { return got.msgs.size() >= 3; }));
    std::vector<std::vector<uint8_t>> bodies;
    for (const CMsg& m : got.msgs)
        bodies.emplace_back(m.GetBody(), m.GetBody() + m.GetBodySize());
    EXPECT_EQ(bodies, (std::vector<std::vector<uint8_t>>{{20, 0, 0, 0, 2, 0, 0, 0}, {70, 0, 0, 0, 5, 0, 0, 0}, {7, 0, 0, 0}}));
    client->Close();
    peer.RequestStop();
    EXPECT_TRUE(peer.WaitDone(5000));
}

// A balance kept per player: purchases take their price while the balance pays it, a purchase it
// cannot pay goes to the next rule, and the balance answer reports what is left. Another
// account starts from the start again; the same account after a reconnection keeps its balance.
TEST(PeerScript, CountersKeepARunningBalancePerPlayer) {
    CTestPeer peer;
    std::string error;
    ASSERT_TRUE(LoadPeerScript("counter m 120\n"
                               "on 1000 send 1001 i32:0\n"
                               "on 5002 u32:7 send 5003 i32:0 takes m 80\n"
                               "on 5002 send 5003 i32:-1\n"
                               "on 2086 send 2087 u32:0 counter:m i32:5000\n",
                               peer, error))
        << error;
    peer.TrustInSettings();
    peer.Start();
    auto run = [&](const char* account, std::vector<std::vector<uint8_t>>& bodies) {
        Collect got;
        std::unique_ptr<INetHandler> client = ConnectedClient(peer, got);
        CMsg login(1000), buy(5002), balance(2086);
        login << account << "pw";
        buy.Write(uint32_t(7));
        for (const CMsg* m : {&login, &balance, &buy, &balance, &buy, &balance})
            client->Send(CMsg(*m), 1, 0);
        ASSERT_TRUE(PumpUntil(*client, [&] { return got.msgs.size() >= 6; }));
        for (size_t i = 1; i < got.msgs.size(); ++i)
            bodies.emplace_back(got.msgs[i].GetBody(), got.msgs[i].GetBody() + got.msgs[i].GetBodySize());
        client->Close();
    };
    using Bytes = std::vector<std::vector<uint8_t>>;
    const std::vector<uint8_t> ok = {0, 0, 0, 0}, refused = {0xFF, 0xFF, 0xFF, 0xFF};
    auto left = [](uint8_t m) { return std::vector<uint8_t>{0, 0, 0, 0, m, 0, 0, 0, 0x88, 0x13, 0, 0}; };
    Bytes first, again, other;
    run("ab", first);
    EXPECT_EQ(first, (Bytes{left(120), ok, left(40), refused, left(40)}));
    run("ab", again);
    EXPECT_EQ(again, (Bytes{left(40), refused, left(40), refused, left(40)}));
    run("cd", other);
    EXPECT_EQ(other, (Bytes{left(120), ok, left(40), refused, left(40)}));
    EXPECT_EQ(peer.CounterOf("ab", "m"), 40);
    EXPECT_EQ(peer.CounterOf("new", "m"), 120);
    peer.RequestStop();
    EXPECT_TRUE(peer.WaitDone(5000));
    plat::GetSettings().Erase("net.caFile");
}

TEST(PeerScript, TheDemoServerLoads) {
    CTestPeer peer;
    std::string error;
    ASSERT_TRUE(LoadPeerScriptFile(std::string(QEL_TEST_SOURCE_DIR) + "/tools/demo/frontdoor.peer", peer, error))
        << error;
    EXPECT_EQ(peer.GetStepCount(), 0u);
    EXPECT_EQ(peer.GetRuleCount(), 487u);
}

// The demo's song results count the player's reports since the song's start (4027): the reports
// of an earlier song that got results of its own (a PK round's, a second-style song's) stay out,
// and so do none of the song's own for the progress answered to each.
TEST(PeerScript, TheDemoServersResultsCountTheSongsOwnReports) {
    CTestPeer peer;
    std::string error;
    ASSERT_TRUE(LoadPeerScriptFile(std::string(QEL_TEST_SOURCE_DIR) + "/tools/demo/frontdoor.peer", peer, error))
        << error;
    peer.TrustInSettings();
    peer.Start();
    Collect got;
    std::unique_ptr<INetHandler> client = ConnectedClient(peer, got);
    // A segment report: segment, budget, the counts of classes 4, 3, 2 and misses, the maximum combo.
    auto report = [](uint16_t perfect, uint16_t misses, uint32_t combo) {
        CMsg m(4014);
        m.Write(uint32_t(0)).Write(uint32_t(0)).Write(perfect).Write(uint16_t(0)).Write(uint16_t(0)).Write(misses);
        m.Write(combo);
        return m;
    };
    const CMsg sent[] = {report(9, 0, 9), CMsg(4027), report(2, 1, 2), report(3, 0, 5)};
    for (const CMsg& m : sent)
        client->Send(CMsg(m), 1, 0);
    CMsg end(4016);
    end.Write(uint8_t(0));
    client->Send(end, 1, 0);
    // Each report gets the player's progress (4015), the start its time (4028), the end report
    // the results (4018) and the gift list.
    ASSERT_TRUE(PumpUntil(*client, [&] { return got.msgs.size() >= 6; }));
    std::vector<uint16_t> ids;
    for (const CMsg& m : got.msgs)
        ids.push_back(m.GetID());
    ASSERT_EQ(ids, (std::vector<uint16_t>{4015, 4028, 4015, 4015, 4018, 2116}));
    // The progress of seat 0 after each report of the song: segment 0, 2 s, the score so far
    // (1000 a class-4), no life in these short reports, no counts.
    const auto body = [&](size_t i) {
        return std::vector<uint8_t>(got.msgs[i].GetBody(), got.msgs[i].GetBody() + got.msgs[i].GetBodySize());
    };
    EXPECT_EQ(body(2), (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0, 0, 0x40, 0xD0, 0x07, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                             0, 0, 0, 0}));
    EXPECT_EQ(body(3), (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0, 0, 0x40, 0x88, 0x13, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                             0, 0, 0, 0}));
    // Two rows; the player's seat 0, then 5 class-4, 0, 0, 1 miss, combo 5 and 5000 points: the
    // progress answers left the song's reports to the results.
    const std::vector<uint8_t> player = {2, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                         1, 0, 0, 0, 5, 0, 0, 0, 0x88, 0x13, 0, 0};
    ASSERT_GE(got.msgs[4].GetBodySize(), player.size());
    EXPECT_EQ(std::vector<uint8_t>(got.msgs[4].GetBody(), got.msgs[4].GetBody() + player.size()), player);
    client->Close();
    peer.RequestStop();
    EXPECT_TRUE(peer.WaitDone(5000));
    plat::GetSettings().Erase("net.caFile");
}

} // namespace
