#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "net/Frame.h"
#include "net/Msg.h"
#include "net/NetHandler.h"
#include "net/NetLog.h"
#include "platform/Settings.h"
#include "support/net/Pump.h"
#include "support/net/TestCert.h"
#include "support/net/TestPeer.h"

namespace {

struct Received {
    std::vector<CMsg> msgs;
    void OnNetMsg(CMsg* m) { msgs.push_back(*m); }
};

class NetClient : public ::testing::Test {
protected:
    void SetUp() override {
        plat::GetSettings().Erase("net.frameLimit");
        plat::GetSettings().SetInt("net.retryMs", 10);
        client.reset(CreateQN());
        client->AddListener(MakeNetDelegate(&received, &Received::OnNetMsg));
    }
    void TearDown() override {
        client.reset();
        for (const char* key : {"net.caFile", "net.frameLimit", "net.retryMs"})
            plat::GetSettings().Erase(key);
    }
    // Connects to `peer` (trusting its certificate) and waits until the connection is up.
    void ConnectTo(CTestPeer& peer) {
        peer.TrustInSettings();
        peer.Start();
        ASSERT_TRUE(client->Connect("127.0.0.1", peer.GetPort()));
        ASSERT_TRUE(PumpUntil(*client, [&] { return client->IsConnected() || !client->IsConnecting(); }));
        ASSERT_TRUE(client->IsConnected()) << client->GetLastErrorText();
    }
    void Finish(CTestPeer& peer) {
        ASSERT_TRUE(PumpUntil(*client, [&] { return peer.IsDone(); }, 20000));
        peer.WaitDone(1000);
        EXPECT_TRUE(peer.Passed()) << peer.GetFailure();
    }

    Received received;
    std::unique_ptr<INetHandler> client;
};

CMsg Mixed(uint16_t id, int i) {
    CMsg m(id);
    m.Write<uint32_t>(static_cast<uint32_t>(i));
    std::string text(static_cast<size_t>((i * 37) % 300), static_cast<char>('a' + i % 26));
    m << text;
    for (int k = 0; k < (i * 131) % 4000; ++k)
        m.Write<uint8_t>(static_cast<uint8_t>(k ^ i));
    return m;
}

TEST_F(NetClient, ThousandMessagesEachWayInOrder) {
    CTestPeer peer;
    for (int i = 0; i < 1000; ++i)
        peer.Expect(Mixed(static_cast<uint16_t>(3000 + i % 50), i));
    for (int i = 0; i < 1000; ++i)
        peer.Send(Mixed(static_cast<uint16_t>(4000 + i % 50), i));
    ConnectTo(peer);
    for (int i = 0; i < 1000; ++i)
        ASSERT_TRUE(client->Send(Mixed(static_cast<uint16_t>(3000 + i % 50), i), 0, 0));
    ASSERT_TRUE(PumpUntil(*client, [&] { return received.msgs.size() >= 1000; }, 20000));
    Finish(peer);
    ASSERT_EQ(received.msgs.size(), 1000u);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(received.msgs[i], Mixed(static_cast<uint16_t>(4000 + i % 50), i)) << i;
}

std::vector<uint8_t> Frames(std::initializer_list<CMsg> msgs) {
    std::vector<uint8_t> out;
    for (const CMsg& m : msgs)
        AppendFrame(m, out);
    return out;
}

TEST_F(NetClient, FragmentedAndCoalescedFrames) {
    CMsg a(2100), b(2101), c(7001);
    b.Write<uint32_t>(60);
    c << "bag" << "\xB0\xFC";
    for (int k = 0; k < 500; ++k)
        c.Write<uint16_t>(static_cast<uint16_t>(k));
    const std::vector<uint8_t> all = Frames({a, b, c, a});
    CTestPeer peer;
    // Three frames and the first 5 bytes of the fourth in one record, then the rest one byte a time.
    const size_t firstCut = all.size() - 3;
    peer.SendRaw({all.begin(), all.begin() + static_cast<long>(firstCut - 3)});
    for (size_t at = firstCut - 3; at < all.size(); ++at) {
        peer.Wait(2);
        peer.SendRaw({all[at]});
    }
    // One frame split inside its length field and inside its body.
    const std::vector<uint8_t> one = Frames({c});
    peer.SendRaw({one.begin(), one.begin() + 2}).Wait(2).SendRaw({one.begin() + 2, one.begin() + 700}).Wait(2);
    peer.SendRaw({one.begin() + 700, one.end()});
    ConnectTo(peer);
    Finish(peer);
    ASSERT_TRUE(PumpUntil(*client, [&] { return received.msgs.size() >= 5; }));
    ASSERT_EQ(received.msgs.size(), 5u);
    const CMsg expect[] = {a, b, c, a, c};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(received.msgs[i], expect[i]) << i;
}

TEST_F(NetClient, OversizedFrameClosesTheConnection) {
    plat::GetSettings().SetInt("net.frameLimit", 1024);
    CMsg ok(2055);
    ok.Write<uint8_t>(1);
    std::vector<uint8_t> bytes = Frames({ok});
    const uint8_t tooBig[] = {0x01, 0x04, 0, 0, 0x10, 0x27};  // 1025 bytes announced
    bytes.insert(bytes.end(), tooBig, tooBig + sizeof tooBig);
    CTestPeer peer;
    peer.ExpectId(1).SendRaw(bytes).ExpectClosed();
    ConnectTo(peer);
    ASSERT_TRUE(client->Send(CMsg(1), 0, 0));
    ASSERT_TRUE(PumpUntil(*client, [&] { return !client->IsConnected(); }));
    Finish(peer);
    EXPECT_EQ(client->GetCloseReason(), ENetClose::FrameTooLarge);
    ASSERT_EQ(received.msgs.size(), 1u);  // what came before the bad frame still arrives
    EXPECT_EQ(received.msgs[0], ok);
    EXPECT_FALSE(client->Send(ok, 0, 0));
}

TEST_F(NetClient, LostConnectionIsReported) {
    CTestPeer peer;
    CMsg bye(2016);
    peer.ExpectId(10001).Send(bye).Close();
    ConnectTo(peer);
    ASSERT_TRUE(client->Send(CMsg(10001), 0, 0));
    ASSERT_TRUE(PumpUntil(*client, [&] { return !client->IsConnected(); }));
    Finish(peer);
    EXPECT_FALSE(client->IsConnecting());
    EXPECT_EQ(client->GetCloseReason(), ENetClose::PeerClosed);
    EXPECT_EQ(received.msgs.size(), 1u);
    EXPECT_FALSE(client->Send(bye, 0, 0));
}

TEST_F(NetClient, UntrustedOrWrongNameCertificateIsRefused) {
    struct Case {
        const char* name;
        std::vector<std::string> peerDns, peerIps;
        bool trustPeer;  // false: the client trusts another certificate
    } cases[] = {
        {"certificate of someone else", {"localhost"}, {"127.0.0.1"}, false},
        {"trusted but for another host", {"other.example"}, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CTestCert peerCert = CTestCert::Make(c.peerDns, c.peerIps);
        CTestPeer peer(0, &peerCert);
        const CTestCert other = CTestCert::Make();
        const std::string otherFile = other.WriteCertFile();
        plat::GetSettings().SetString("net.caFile", c.trustPeer ? peer.GetCertFile() : otherFile);
        peer.Accept(5000);
        peer.Start();
        ASSERT_TRUE(client->Connect("127.0.0.1", peer.GetPort()));
        ASSERT_TRUE(PumpUntil(*client, [&] { return !client->IsConnecting(); }));
        EXPECT_FALSE(client->IsConnected());
        EXPECT_EQ(client->GetCloseReason(), ENetClose::HandshakeFailed) << client->GetLastErrorText();
        peer.WaitDone(10000);
        EXPECT_FALSE(peer.Passed());  // the peer saw its handshake refused
        unlink(otherFile.c_str());
    }
}

uint16_t FreePort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    close(fd);
    return ntohs(addr.sin_port);
}

TEST_F(NetClient, ConnectArgumentsAndRefusedPort) {
    EXPECT_FALSE(client->Connect(nullptr, 80));
    EXPECT_FALSE(client->Connect("", 80));
    EXPECT_FALSE(client->Connect("127.0.0.1", 0));
    EXPECT_FALSE(client->Connect("127.0.0.1", 70000));
    EXPECT_FALSE(client->IsConnecting());

    ASSERT_TRUE(client->Connect("127.0.0.1", FreePort()));
    ASSERT_TRUE(PumpUntil(*client, [&] { return !client->IsConnecting(); }));
    EXPECT_EQ(client->GetCloseReason(), ENetClose::ConnectFailed);
}

// While a log-in waits, an attempt that may go better later is repeated (the log-in's own 30 s
// timer gives up), but a refused port answers the same every time: it ends the attempt at once.
TEST_F(NetClient, PendingLoginEndsAtOnceOnARefusedPortAndWaitsOnAHangingServer) {
    // A certificate file of one entry: the time is the attempt's, not that of reading the
    // system's whole certificate store (which takes seconds under the sanitizers).
    const std::string certFile = CTestCert::Make().WriteCertFile();
    plat::GetSettings().SetString("net.caFile", certFile);
    client->SetLoginPending(1);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(client->Connect("127.0.0.1", FreePort()));
    ASSERT_TRUE(PumpUntil(*client, [&] { return !client->IsConnecting(); }));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_FALSE(client->IsConnected());
    EXPECT_EQ(client->GetCloseReason(), ENetClose::ConnectFailed);

    // A server that takes the connection and never answers the handshake: still connecting.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(listen(fd, 4), 0);
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ASSERT_TRUE(client->Connect("127.0.0.1", ntohs(addr.sin_port)));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    client->ProcessMessages();
    EXPECT_TRUE(client->IsConnecting());
    client->SetLoginPending(0);
    client->Close();
    close(fd);
    std::remove(certFile.c_str());
}

TEST_F(NetClient, CloseInsideDeliveryDropsTheRest) {
    CTestPeer peer;
    peer.ExpectId(1).SendRaw(Frames({CMsg(1), CMsg(2), CMsg(3)})).ExpectClosed();
    int seen = 0;
    int tag = 0;
    client->AddListener(new CNetFunctionListener(&tag, [&](CMsg*) {
        ++seen;
        client->Close();
    }));
    ConnectTo(peer);
    ASSERT_TRUE(client->Send(CMsg(1), 0, 0));
    ASSERT_TRUE(PumpUntil(*client, [&] { return seen > 0; }));
    Finish(peer);
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(received.msgs.size(), 1u);
    EXPECT_EQ(client->GetCloseReason(), ENetClose::ByClient);
    EXPECT_EQ(client->ProcessMessages(), 0);
}

TEST_F(NetClient, ReadingPausesWhileTheMainThreadIsBehindAndLosesNothing) {
    plat::GetSettings().SetInt("net.frameLimit", 1024);
    plat::GetSettings().SetInt("net.queueLimit", 1024);  // a few messages fill it
    CTestPeer peer;
    peer.ExpectId(1);
    std::vector<uint8_t> burst;
    for (int i = 0; i < 300; ++i) {
        CMsg m(static_cast<uint16_t>(i));
        std::vector<uint8_t> body(100, static_cast<uint8_t>(i));
        m.WriteData(body.data(), 100);
        AppendFrame(m, burst);
    }
    peer.SendRaw(burst).ExpectId(2);
    ConnectTo(peer);
    ASSERT_TRUE(client->Send(CMsg(1), 0, 0));
    ASSERT_TRUE(PumpUntil(*client, [&] { return received.msgs.size() >= 300; })) << received.msgs.size() << " " << client->GetLastErrorText();
    ASSERT_TRUE(client->Send(CMsg(2), 0, 0));
    Finish(peer);
    ASSERT_EQ(received.msgs.size(), 300u);
    for (int i = 0; i < 300; ++i) {
        ASSERT_EQ(received.msgs[i].GetID(), i);
        ASSERT_EQ(received.msgs[i].GetBodySize(), 100u);
        ASSERT_EQ(received.msgs[i].GetBody()[99], static_cast<uint8_t>(i));
    }
    plat::GetSettings().Erase("net.queueLimit");
}

TEST_F(NetClient, SendRefusals) {
    EXPECT_FALSE(client->Send(CMsg(1000), 0, 0));  // no connection
    EXPECT_FALSE(client->Send(static_cast<const CMsg*>(nullptr), 0, 0));
    plat::GetSettings().SetInt("net.frameLimit", 64);
    CTestPeer peer;
    CMsg fits(5), tooLarge(6);
    std::vector<uint8_t> body(62, 7);
    fits.WriteData(body.data(), 62);
    body.push_back(7);
    tooLarge.WriteData(body.data(), 63);
    peer.Expect(fits);
    ConnectTo(peer);
    EXPECT_FALSE(client->Send(tooLarge, 0, 0));
    EXPECT_TRUE(client->Send(&fits, 0, 0));
    Finish(peer);
}

} // namespace

namespace net_client_hostile {

// A server that floods the client with tiny frames is slowed down by the client, not the other
// way round: no more than one queue's worth waits for the main thread, no call delivers more than
// that, and nothing is lost or reordered.
TEST_F(NetClient, AFloodOfTinyFramesStaysWithinTheQueueBounds) {
    constexpr int kQueueCount = 256;
    constexpr int kFlood = 200000;
    plat::GetSettings().SetInt("net.queueCount", kQueueCount);
    CTestPeer peer;
    CMsg tiny(7), last(8);
    peer.ExpectId(1).Flood(tiny, kFlood, 20000).Send(last);
    ConnectTo(peer);
    ASSERT_TRUE(client->Send(CMsg(1), 0, 0));
    int largestCall = 0;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2); // a safety net only
    while (received.msgs.empty() || received.msgs.back().GetID() != 8) {
        ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << received.msgs.size() << " " << client->GetLastErrorText();
        largestCall = std::max(largestCall, client->ProcessMessages());
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    Finish(peer);
    ASSERT_EQ(received.msgs.size(), size_t(kFlood) + 1);
    for (size_t i = 0; i < size_t(kFlood); ++i)
        ASSERT_EQ(received.msgs[i].GetID(), 7) << i;
    EXPECT_LE(largestCall, kQueueCount);
    // Reading pauses once the queue is full; one read of 64 KiB (at most 10,923 empty frames of
    // 6 bytes) may land on top of it.
    const SNetQueueStats stats = client->GetQueueStats();
    EXPECT_GT(stats.peakMessages, 0u);
    EXPECT_LE(stats.peakMessages, uint64_t(kQueueCount) + 65536 / 6);
    EXPECT_EQ(stats.peakBytes, stats.peakMessages * sizeof(CMsg)); // empty bodies: the records alone
    plat::GetSettings().Erase("net.queueCount");
}

// A server that dies in the middle of a frame (a reset after half of it), one that starts a frame
// and never finishes it, or one that trickles a frame a byte every 60 ms (each byte well inside
// the time limit, the frame never within it) ends the connection; the cut frame is never
// delivered.
TEST_F(NetClient, AFrameCutByAResetOrBySilenceEndsTheConnection) {
    // Frame of 10 bytes announced (message 2013), 4 of them sent; the trickle's frame announces 32.
    const std::vector<uint8_t> half = {0x0A, 0x00, 0x00, 0x00, 0xDD, 0x07, 0x01, 0x00};
    const std::vector<uint8_t> longHalf = {0x20, 0x00, 0x00, 0x00, 0xDD, 0x07, 0x01, 0x00};
    enum EEnd { kReset, kSilence, kTrickle };
    struct Case {
        const char* name;
        EEnd end;
        ENetClose reason;
    } cases[] = {{"reset", kReset, ENetClose::NetworkError},
                 {"silence", kSilence, ENetClose::BadFrame},
                 {"trickle", kTrickle, ENetClose::BadFrame}};
    plat::GetSettings().SetInt("net.frameTimeoutMs", 200);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        received.msgs.clear();
        CTestPeer peer;
        peer.ExpectId(1).SendRaw(c.end == kTrickle ? longHalf : half);
        if (c.end == kReset)
            peer.Reset();
        else if (c.end == kSilence)
            peer.ExpectClosed(20000);
        else
            for (int i = 0; i < 100; ++i)
                peer.Wait(60).SendRaw({0x01});
        ConnectTo(peer);
        ASSERT_TRUE(client->Send(CMsg(1), 0, 0));
        ASSERT_TRUE(PumpUntil(*client, [&] { return !client->IsConnected(); }, 30000));
        if (c.end == kTrickle) {
            // Its writes after the close may fail or not: the peer's report says nothing here.
            peer.RequestStop();
            peer.WaitDone(10000);
            EXPECT_NE(client->GetLastErrorText().find("frame not finished within 200 ms"), std::string::npos)
                << client->GetLastErrorText();
        } else {
            Finish(peer);
        }
        EXPECT_EQ(client->GetCloseReason(), c.reason) << client->GetLastErrorText();
        EXPECT_TRUE(received.msgs.empty());
        client->Close();
    }
    plat::GetSettings().Erase("net.frameTimeoutMs");
}

// A certificate the client refuses is refused the same way every time: even while a log-in
// waits, the attempt ends at once (no retries until the log-in's timer runs out) with the reason.
TEST_F(NetClient, ARefusedCertificateIsNotRetriedWhileALogInWaits) {
    CTestPeer peer;
    const CTestCert other = CTestCert::Make();
    const std::string otherFile = other.WriteCertFile();
    plat::GetSettings().SetString("net.caFile", otherFile);
    peer.Accept(5000);
    peer.Start();
    client->SetLoginPending(1);
    ASSERT_TRUE(client->Connect("127.0.0.1", peer.GetPort()));
    ASSERT_TRUE(PumpUntil(*client, [&] { return !client->IsConnecting(); }, 20000));
    EXPECT_FALSE(client->IsConnected());
    EXPECT_EQ(client->GetCloseReason(), ENetClose::HandshakeFailed);
    EXPECT_NE(client->GetLastErrorText().find("certificate"), std::string::npos) << client->GetLastErrorText();
    client->SetLoginPending(0);
    peer.WaitDone(10000);
    unlink(otherFile.c_str());
}

namespace {
struct SLogged {
    int type;
    std::string text;
};
std::mutex g_logLock;
std::vector<SLogged> g_logged;
void RecordNetLog(int type, const char*, int, const char*, const char* message) {
    std::lock_guard<std::mutex> lock(g_logLock);
    g_logged.push_back({type, message});
}
size_t ErrorsWith(const std::string& part) {
    std::lock_guard<std::mutex> lock(g_logLock);
    return static_cast<size_t>(std::count_if(g_logged.begin(), g_logged.end(), [&](const SLogged& l) {
        return l.type == NET_LOG_ERROR && l.text.find(part) != std::string::npos;
    }));
}
} // namespace

// A message shorter than the fields its reader takes is logged once as an error, whatever the
// number of listeners and rewinds; a whole one is not. Each end of a connection is logged once
// as an error too, whether the client or the server ended it.
TEST_F(NetClient, EachShortMessageAndEachConnectionEndIsLoggedOnce) {
    g_logged.clear();
    SetNetLogSink(&RecordNetLog);
    struct Reader {
        void OnNetMsg(CMsg* m) {
            int32_t a = 0, b = 0;
            m->Read(a).Read(b);
        }
    } reader;
    client->AddListener(MakeNetDelegate(&reader, &Reader::OnNetMsg));
    client->AddListener(MakeNetDelegate(&reader, &Reader::OnNetMsg));
    CTestPeer peer;
    // 4321 holds one of its two 32-bit fields; 4322 both.
    peer.ExpectId(1).SendRaw({0x06, 0x00, 0x00, 0x00, 0xE1, 0x10, 0x01, 0x00, 0x00, 0x00});
    peer.SendRaw({0x0A, 0x00, 0x00, 0x00, 0xE2, 0x10, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00});
    peer.ExpectClosed(20000);
    ConnectTo(peer);
    ASSERT_TRUE(client->Send(CMsg(1), 0, 0));
    ASSERT_TRUE(PumpUntil(*client, [&] { return received.msgs.size() == 2; }));
    client->Close();
    Finish(peer);
    EXPECT_EQ(ErrorsWith("message 4321 of 4 bytes is shorter than its fields"), 1u);
    EXPECT_EQ(ErrorsWith("message 4322"), 0u);
    EXPECT_EQ(ErrorsWith("closed by client"), 1u);

    // The server's end.
    CTestPeer closing;
    closing.ExpectId(1).Close();
    ConnectTo(closing);
    ASSERT_TRUE(client->Send(CMsg(1), 0, 0));
    ASSERT_TRUE(PumpUntil(*client, [&] { return !client->IsConnected(); }));
    Finish(closing);
    client->Close();
    EXPECT_EQ(ErrorsWith("closed by server"), 1u);
    EXPECT_EQ(ErrorsWith("closed by client"), 1u);
    SetNetLogSink(nullptr);
}

// A server that takes a request and then sends nothing at all ends the connection once the answer
// time has passed, logged once with the request's id. A message the server answers nothing to (the
// keep-alive) starts no wait, and any byte from the server ends a wait.
TEST_F(NetClient, AServerThatStopsAnsweringEndsTheConnection) {
    g_logged.clear();
    SetNetLogSink(&RecordNetLog);
    SetUnansweredMsgIds({2100});
    plat::GetSettings().SetInt("net.answerTimeoutMs", 300);
    CTestPeer peer;
    peer.ExpectId(2100).Wait(1500).Send(CMsg(7));
    peer.ExpectId(2002).Send(CMsg(2003));
    peer.ExpectId(2004).ExpectClosed(20000);
    ConnectTo(peer);
    ASSERT_TRUE(client->Send(CMsg(2100), 0, 0));
    ASSERT_TRUE(PumpUntil(*client, [&] { return !received.msgs.empty() || !client->IsConnected(); }, 20000));
    ASSERT_TRUE(client->IsConnected()) << "the keep-alive awaits nothing: " << client->GetLastErrorText();
    ASSERT_TRUE(client->Send(CMsg(2002), 0, 0));
    ASSERT_TRUE(PumpUntil(*client, [&] { return received.msgs.size() == 2 || !client->IsConnected(); }, 20000));
    ASSERT_TRUE(client->IsConnected()) << client->GetLastErrorText();
    EXPECT_EQ(received.msgs.back().GetID(), 2003);
    ASSERT_TRUE(client->Send(CMsg(2004), 0, 0));
    ASSERT_TRUE(PumpUntil(*client, [&] { return !client->IsConnected(); }, 20000));
    Finish(peer);
    EXPECT_EQ(client->GetCloseReason(), ENetClose::NoAnswer) << client->GetLastErrorText();
    EXPECT_EQ(ErrorsWith("no answer: the server sent nothing for 300 ms after message 2004"), 1u);
    EXPECT_EQ(ErrorsWith("no answer"), 1u);
    client->Close();
    SetNetLogSink(nullptr);
    SetUnansweredMsgIds({});
    plat::GetSettings().Erase("net.answerTimeoutMs");
}

// Sends 1,000-byte messages (id 4000) in rounds of 16 KiB, each round given up to 100 ms to be
// taken off the client's queue, as a game's frames would: a server that reads keeps the queue
// near empty however much goes through. Gives how many were sent before one was refused.
int SendPaced(INetHandler& client, int most) {
    CMsg big(4000);
    const std::vector<uint8_t> body(1000, 0x5A);
    big.WriteData(body.data(), static_cast<int>(body.size()));
    int sent = 0;
    while (sent < most) {
        for (int i = 0; i < 16 && sent < most; ++i, ++sent)
            if (!client.Send(big, 0, 0))
                return sent;
        PumpUntil(client, [&] { return client.GetQueueStats().sendBytes == 0; }, 100);
    }
    return sent;
}

// A server that takes the connection and then reads nothing: the kernel's socket buffers fill,
// then what the client queues for it. Once the bytes waiting would pass "net.sendLimit" the send
// is refused and the connection ends as `SendBlocked`, logged once; without the limit the loop
// below would hold 200 MB of frames for a server that never takes them. A server that reads
// takes 60 times the limit through the same loop and is never cut off.
TEST_F(NetClient, AServerThatReadsNothingEndsTheConnectionAtTheSendLimit) {
    constexpr int kUnreadSends = 200000;
    constexpr int kReadSends = 4000;
    constexpr int64_t kSendLimit = 64 * 1024;
    constexpr uint64_t kFrame = kFrameHeaderSize + 1000;
    g_logged.clear();
    SetNetLogSink(&RecordNetLog);
    plat::GetSettings().SetInt("net.frameLimit", 2048);
    plat::GetSettings().SetInt("net.sendLimit", kSendLimit);
    {
        CTestPeer reader;
        reader.SetDefaultTimeout(60000).Until(9);
        ConnectTo(reader);
        EXPECT_EQ(SendPaced(*client, kReadSends), kReadSends) << client->GetLastErrorText();
        ASSERT_TRUE(client->Send(CMsg(9), 0, 0));
        Finish(reader);
        EXPECT_EQ(reader.ReceivedCountOf(4000), size_t(kReadSends));
        EXPECT_LE(client->GetQueueStats().peakSendBytes, uint64_t(kSendLimit));
        client->Close();
    }
    g_logged.clear();
    CTestPeer peer;
    peer.Accept().Wait(120000);
    ConnectTo(peer);
    const int sent = SendPaced(*client, kUnreadSends);
    ASSERT_LT(sent, kUnreadSends) << "every send was taken";
    EXPECT_FALSE(client->Send(CMsg(1), 0, 0)) << "nothing more is queued once the limit was reached";
    ASSERT_TRUE(PumpUntil(*client, [&] { return !client->IsConnected(); }, 20000));
    EXPECT_EQ(client->GetCloseReason(), ENetClose::SendBlocked) << client->GetLastErrorText();
    const SNetQueueStats stats = client->GetQueueStats();
    EXPECT_GT(stats.peakSendBytes, uint64_t(kSendLimit) - kFrame);
    EXPECT_LE(stats.peakSendBytes, uint64_t(kSendLimit));
    EXPECT_EQ(stats.sendBytes, 0u) << "the refused frames are let go";
    std::printf("unread sends: %d of %d taken, send queue peak %llu bytes\n", sent, kUnreadSends,
                static_cast<unsigned long long>(stats.peakSendBytes));
    EXPECT_EQ(ErrorsWith("server not reading: "), 1u);
    EXPECT_EQ(ErrorsWith("bytes the server had not taken waited to be sent (limit 65536)"), 1u);
    EXPECT_EQ(ErrorsWith("message 4000 and those waiting were not sent"), 1u);
    peer.RequestStop();
    EXPECT_TRUE(peer.WaitDone(10000));
    client->Close();
    EXPECT_EQ(ErrorsWith("closed by client"), 0u) << "a connection ends once";
    SetNetLogSink(nullptr);
    plat::GetSettings().Erase("net.sendLimit");
}

// A hostile server's flood at full size through the real network side over TLS: 5,000,000 empty
// frames, then 100,000 chat lines (sender and text), then one last message. With the default
// queue, no call delivers more than 1,024 messages, what waits for the main thread stays within
// one queue and one read, and the process grows by less than the bound below (the sanitizer keeps
// up to 256 MiB of freed memory in quarantine; before the queue was bounded such a flood grew the
// client by gigabytes). Every message arrives, in order.
TEST_F(NetClient, AFullSizedFloodOfFramesAndChatLinesStaysBounded) {
    constexpr long long kTinyFrames = 5000000;
    constexpr long long kChatLines = 100000;
    constexpr uint64_t kQueueCount = 1024;            // the default
    constexpr uint64_t kOneRead = 65536 / 6;          // empty frames of one 64 KiB read
    constexpr uint64_t kMemoryGrowthBound = 640ull << 20;
    plat::GetSettings().Erase("net.queueCount");
    plat::GetSettings().Erase("net.queueLimit");
    CMsg tiny(65000), chat(2013), last(8);
    chat << std::string("flood") << std::string("line after line");
    CTestPeer peer;
    peer.ExpectId(1).Flood(tiny, kTinyFrames, 120000).Flood(chat, kChatLines, 120000).Send(last);
    ConnectTo(peer);
    const uint64_t rssAtStart = ResidentBytes();
    uint64_t rssPeak = rssAtStart;
    ASSERT_TRUE(client->Send(CMsg(1), 0, 0));
    long long tinySeen = 0, chatSeen = 0;
    int largestCall = 0;
    bool lastSeen = false, inOrder = true;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(10); // a safety net only
    for (uint64_t calls = 0; !lastSeen; ++calls) {
        ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << tinySeen << " " << chatSeen << " " << client->GetLastErrorText();
        ASSERT_TRUE(client->IsConnected()) << client->GetLastErrorText();
        largestCall = std::max(largestCall, client->ProcessMessages());
        for (const CMsg& m : received.msgs) {
            if (m.GetID() == 65000)
                inOrder = inOrder && chatSeen == 0 && ++tinySeen > 0;
            else if (m.GetID() == 2013)
                inOrder = inOrder && tinySeen == kTinyFrames && ++chatSeen > 0 && m.GetBodySize() == chat.GetBodySize();
            else
                lastSeen = m.GetID() == 8;
        }
        received.msgs.clear();
        if (calls % 64 == 0)
            rssPeak = std::max(rssPeak, ResidentBytes());
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    rssPeak = std::max(rssPeak, ResidentBytes());
    Finish(peer);
    EXPECT_TRUE(inOrder);
    EXPECT_EQ(tinySeen, kTinyFrames);
    EXPECT_EQ(chatSeen, kChatLines);
    EXPECT_LE(uint64_t(largestCall), kQueueCount);
    const SNetQueueStats stats = client->GetQueueStats();
    EXPECT_LE(stats.peakMessages, kQueueCount + kOneRead);
    EXPECT_LE(stats.peakBytes, (kQueueCount + kOneRead) * (sizeof(CMsg) + chat.GetBodySize()));
    EXPECT_LE(rssPeak - rssAtStart, kMemoryGrowthBound);
    std::printf("full flood: resident %llu MiB at the start, at most %llu MiB; queue peak %llu messages, %llu bytes\n",
                static_cast<unsigned long long>(rssAtStart >> 20), static_cast<unsigned long long>(rssPeak >> 20),
                static_cast<unsigned long long>(stats.peakMessages), static_cast<unsigned long long>(stats.peakBytes));
}

} // namespace net_client_hostile
