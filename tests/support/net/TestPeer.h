#pragma once
// The scripted test peer: a server on 127.0.0.1 that speaks the client's wire format over
// TLS 1.3 with a certificate made at run time, and plays a script of messages it expects and
// messages it sends. The first difference ends the run and is reported in words.
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "net/Msg.h"
#include "support/net/TestCert.h"

// A u32 body field that the peer fills as it sends: its game time (milliseconds since the peer
// was made, wrapping) plus `offset`, written little-endian at byte `at` of the body.
struct SPeerGameTime {
    size_t at = 0;
    int32_t offset = 0;
};

// A u32 body field of a rule's answer that the peer fills from what the client has sent since
// the last answer that held such a field, the last message whose rule gathers anew, or the
// client's connection, whichever came latest: `sum` adds up the
// terms over every message received meanwhile, `last` takes the first term of the latest such
// message (0 when none came). A term reads a little-endian number of `width` bytes at byte
// `offset` of each message with its id and multiplies it by `factor`; a counting term takes 1
// instead of the number where the number equals its value, and 0 elsewhere.
struct SPeerGathered {
    struct STerm {
        uint16_t id = 0;
        size_t offset = 0;
        int width = 4;
        bool isSigned = false;
        int64_t factor = 1;
        bool counts = false; // "=VALUE": the term is 1 where the number equals `equals`, else 0
        int64_t equals = 0;
    };
    size_t at = 0;
    bool sum = true; // false: the latest message's value
    std::vector<STerm> terms;
};

// An i32 body field of a rule's answer that the peer fills with the value of one of its
// counters (a running balance) for the player of the connection, after the rule has taken from it.
struct SPeerCounterField {
    size_t at = 0;
    std::string name;
};

struct SPeerStep {
    enum EKind { kAccept, kExpect, kSend, kSendRaw, kWait, kClose, kExpectClosed, kEcho, kFlood, kReset, kUntil };
    EKind kind = kWait;
    uint16_t id = 0;
    std::vector<uint8_t> bytes;  // expected or sent body (kExpect / kSend), raw bytes (kSendRaw)
    bool anyBody = false;        // kExpect: only the id is compared
    bool prefix = false;         // kExpect: the body starts with `bytes`; what follows is not compared
    // kExpect: a check of its own instead of the exact body; returns false with a reason.
    std::function<bool(CMsg&, std::string&)> check;
    std::string what;            // how the step is named in a failure report
    int timeoutMs = -1;          // -1: the peer's default
    int count = 0;               // kWait: ms; kEcho, kFlood: messages
    int line = 0;                // line of a text script, 0 when built in code
    std::vector<SPeerGameTime> gameTimes; // kSend: fields filled at the moment of sending
};

// A reactive rule: once the script's steps are done, each message from the client is answered
// by the first rule whose id (and body start, when given) matches it. `ignore` rules answer
// nothing and print nothing; a client that goes away is replaced by the next one to connect.
struct SPeerRule {
    uint16_t id = 0;
    std::vector<uint8_t> prefix;
    bool ignore = false;
    bool logged = false; // an ignored message that still goes to the log
    // Matches only the first message of each name in a run: the name is the body's leading
    // string (its u16 length and bytes), such as the account of a log-in request.
    bool firstPerName = false;
    // Matches only while the room last joined is this one (-1: in any room or none). The room
    // last joined is the first byte of the last room entry request (3002) that a rule answered
    // with an entry (3003 whose result, its first i32, is 0). The rules of the room last joined
    // are tried before all others, wherever they stand in the script.
    int room = -1;
    // The peer's mode the rule needs (empty: any); a rule's `mode` sets the peer's mode once it
    // has answered (`-`: none). A new client starts without a mode. Modes let a script answer
    // the same message differently on different paths, such as a game's rounds.
    std::string inMode;
    bool setsMode = false;
    std::string newMode;
    // Once the rule has matched, the `sum` and `last` fields of later answers count only what
    // the client sends after this message (the start of a song, so that its results hold
    // nothing of an earlier song's reports).
    bool gathersAnew = false;
    // The answer's `sum` and `last` fields leave the point they gather from where it was (a
    // running total answered to each report while the song's results still count them all).
    bool keepsSums = false;
    // A rule that takes `takes` from the counter `takesFrom` (empty: none) matches only while the
    // player's counter holds that much, and lowers it once it has matched (a purchase paid from a
    // running balance; a later rule answers a purchase the balance cannot pay).
    std::string takesFrom;
    int64_t takes = 0;
    struct SReply {
        uint16_t id = 0;
        std::vector<uint8_t> bytes;
        std::vector<SPeerGameTime> gameTimes;
        std::vector<SPeerGathered> gathered;
        std::vector<SPeerCounterField> counters;
        // The answered message's body follows the fields (a server passing a chat line on).
        bool asked = false;
    };
    std::vector<SReply> replies;
    int line = 0;
};

// Ids whose bodies carry secrets (the log-in request, the card answers and the security
// password's check): reports never show
// them.
bool IsProtectedPeerId(uint16_t id);

class CTestPeer {
public:
    // Listens on 127.0.0.1 (`port` 0: any free port) with `cert`, or with a fresh certificate for
    // "localhost" and 127.0.0.1. Throws std::runtime_error when it cannot listen.
    explicit CTestPeer(uint16_t port = 0, const CTestCert* cert = nullptr);
    ~CTestPeer();
    CTestPeer(const CTestPeer&) = delete;
    CTestPeer& operator=(const CTestPeer&) = delete;

    uint16_t GetPort() const { return m_port; }
    // The peer's game time: milliseconds since it was made (u32, wraps), the time base of the
    // `gametime` fields it sends.
    uint32_t GameTime() const;
    const CTestCert& GetCert() const { return m_cert; }
    // A file holding the certificate (made on first use, removed with the peer).
    const std::string& GetCertFile();
    // Points the client's "net.caFile" setting at this peer's certificate.
    void TrustInSettings();

    // Building the script.
    CTestPeer& SetDefaultTimeout(int ms) { m_defaultTimeout = ms; return *this; }
    CTestPeer& Accept(int timeoutMs = -1);
    CTestPeer& Expect(const CMsg& msg, int timeoutMs = -1);
    CTestPeer& ExpectId(uint16_t id, int timeoutMs = -1);
    // The body must start with the body of `msg`.
    CTestPeer& ExpectPrefix(const CMsg& msg, int timeoutMs = -1);
    CTestPeer& ExpectIf(uint16_t id, std::function<bool(CMsg&, std::string&)> check, std::string what,
                        int timeoutMs = -1);
    CTestPeer& Send(const CMsg& msg);
    CTestPeer& SendRaw(std::vector<uint8_t> bytes);
    CTestPeer& Wait(int ms);
    CTestPeer& Close();
    CTestPeer& ExpectClosed(int timeoutMs = -1);
    // Reads `count` messages and sends each straight back.
    CTestPeer& Echo(int count, int timeoutMs = -1);
    // Sends `count` copies of `msg` as fast as the client takes them (the time limit applies
    // to each piece of about 64 KiB, so a client that stops reading for that long fails it).
    CTestPeer& Flood(const CMsg& msg, int count, int timeoutMs = -1);
    // Ends the connection with a TCP reset: no TLS close, and whatever was sent before it
    // (half a frame, say) is all the client gets.
    CTestPeer& Reset();
    // Reads the client's messages until one with this id arrives (the others are received, not
    // compared).
    CTestPeer& Until(uint16_t id, int timeoutMs = -1);
    CTestPeer& AddStep(SPeerStep step);
    CTestPeer& AddRule(SPeerRule rule);
    size_t GetRuleCount() const { return m_rules.size(); }
    // A counter each player starts with at `start` (a balance the rules take from and report).
    // The player is the account of the connection's log-in request (1000); before one, "".
    CTestPeer& AddCounter(const std::string& name, int64_t start);
    bool HasCounter(const std::string& name) const { return m_counterStarts.count(name) != 0; }
    // The counter's value for that player now (its start when the player has not used it); safe
    // while the peer runs.
    int64_t CounterOf(const std::string& player, const std::string& name) const;
    // Ties the rule added last to a room (SPeerRule::room).
    void SetLastRuleRoom(int room)
    {
        if (!m_rules.empty())
            m_rules.back().room = room;
    }
    // Where the rule loop reports what it sees (nothing when empty).
    void SetLog(std::function<void(const std::string&)> log) { m_log = std::move(log); }
    // Ends a rule loop (or a running step) from another thread or a signal handler.
    void RequestStop() { m_stop = true; }
    size_t GetStepCount() const { return m_steps.size(); }
    const std::vector<SPeerStep>& GetSteps() const { return m_steps; }

    // Runs the script on the peer's own thread.
    void Start();
    // Waits for the end of the script (at most `timeoutMs`); true when it ended.
    bool WaitDone(int timeoutMs);
    bool IsDone() const { return m_done.load(); }
    // Runs the script on the calling thread; true when every step passed.
    bool Run();

    bool Passed() const { return m_done.load() && m_failure.empty(); }
    // The first difference, e.g. "step 3 (line 7): expected message 1000 ..., got ...".
    const std::string& GetFailure() const { return m_failure; }
    // A copy of the messages the peer received so far, in order. A copy, taken under the lock,
    // because tests read it while the peer's thread may still be appending.
    std::vector<CMsg> GetReceived() const
    {
        std::lock_guard<std::mutex> lock(m_receivedLock);
        return m_received;
    }
    // How many messages the peer has received so far; safe while the peer runs.
    size_t ReceivedCount() const;
    // How many of them had this id; safe while the peer runs.
    size_t ReceivedCountOf(uint16_t id) const;
    // Waits (at most `timeoutMs`) until a message with this id has been received, by a step or
    // a rule, while the peer runs; true when one was.
    bool WaitReceived(uint16_t id, int timeoutMs) const;

private:
    struct Conn;
    bool RunStep(size_t index, const SPeerStep& step);
    // Answers by the rules until stopped; clients may come and go.
    bool Serve();
    bool AcceptClient(int timeoutMs, std::string& why);
    void Log(const std::string& text) { if (m_log) m_log(text); }
    bool Fail(size_t index, const SPeerStep& step, const std::string& text);
    int TimeoutOf(const SPeerStep& step) const { return step.timeoutMs >= 0 ? step.timeoutMs : m_defaultTimeout; }

    // `bytes` with its game-time fields filled now.
    std::vector<uint8_t> WithGameTime(const std::vector<uint8_t>& bytes, const std::vector<SPeerGameTime>& fields) const;
    // `bytes` with its gathered fields filled from the messages received since `m_gatherFrom`.
    void FillGathered(std::vector<uint8_t>& bytes, const std::vector<SPeerGathered>& fields) const;

    CTestCert m_cert;
    std::chrono::steady_clock::time_point m_madeAt = std::chrono::steady_clock::now();
    struct ssl_ctx_st* m_ctx = nullptr;
    std::string m_certFile;
    int m_listenFd = -1;
    uint16_t m_port = 0;
    int m_defaultTimeout = 5000;
    std::vector<SPeerStep> m_steps;
    std::vector<SPeerRule> m_rules;
    // The names each first-per-name rule has answered, by the rule's index.
    std::map<size_t, std::set<std::vector<uint8_t>>> m_namesSeen;
    // The room last joined by the connected client (-1: none yet).
    int m_room = -1;
    // The mode the last rule set (empty: none); read and written by the rule loop only.
    std::string m_mode;
    // The first message of m_received that gathered fields read: set when a client connects and
    // after each answer that held a gathered field.
    size_t m_gatherFrom = 0;
    std::map<std::string, int64_t> m_counterStarts;
    // Each player's counters that have changed from their start, by the player's account.
    std::map<std::string, std::map<std::string, int64_t>> m_counters;
    mutable std::mutex m_counterLock; // m_counters while the peer's thread runs
    // The account of the connected client's log-in request ("" until it comes).
    std::string m_player;
    int64_t& Counter(const std::string& name);
    std::function<void(const std::string&)> m_log;
    std::unique_ptr<Conn> m_conn;
    std::thread m_thread;
    std::atomic<bool> m_done{false};
    std::atomic<bool> m_stop{false};
    std::string m_failure;
    std::vector<CMsg> m_received;
    mutable std::mutex m_receivedLock; // m_received while the peer's thread runs
};

// Body bytes shown as hex for reports ("01 02 ff"), cut after `max` bytes.
std::string HexBytes(const uint8_t* data, size_t size, size_t max = 32);
