/*
 * Runs a scripted TLS server on the loopback address, so that a test can play the other side of a
 * network client. A test queues steps and rules through chained calls, then starts a thread that
 * runs the steps in order and, if they all pass, answers messages by the rules until it is told to
 * stop. Bytes go from the TLS session through a frame reader into an inbox, from which steps and
 * rules take whole messages. Steps and rules are read without a lock, so they must be complete
 * before the thread starts. Received messages and counters have a mutex each, because the test
 * thread may query them during the run.
 */
#include "support/net/TestPeer.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <chrono>
#include <cstdio>
#include <deque>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>

#include "net/Frame.h"
#include "platform/Settings.h"

namespace {

using Clock = std::chrono::steady_clock;

// What a wait, read or write came to. kData means success in general: the socket is ready, the
// handshake is complete or all bytes were written, depending on the call.
enum EIo { kData, kTimeout, kClosed, kError, kStopped };

// An absolute end point on a clock that never jumps; passing it through nested waits keeps retries
// from stretching the total time.
Clock::time_point Deadline(int ms) { return Clock::now() + std::chrono::milliseconds(ms); }

// Reports the oldest queued error and drops the rest, so that leftovers do not turn up in a later
// failure's text.
std::string OpenSslError() {
    const unsigned long e = ERR_get_error();
    if (!e)
        return "no detail";
    char buf[256];
    ERR_error_string_n(e, buf, sizeof buf);
    ERR_clear_error();
    return buf;
}

void SetNonBlocking(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL, 0) | O_NONBLOCK); }

// Used for logs and failure texts. For protected ids only the size is given, so the body's bytes
// do not end up in test output.
std::string Describe(uint16_t id, const uint8_t* body, size_t size) {
    if (IsProtectedPeerId(id))
        return "message " + std::to_string(id) + " with a protected body (" + std::to_string(size) + " bytes)";
    return "message " + std::to_string(id) + " with body [" + HexBytes(body, size) + "] (" + std::to_string(size) +
           " bytes)";
}

} // namespace

bool IsProtectedPeerId(uint16_t id) {
    // The log-in, the card answers and the security password's digest.
    return id == 1000 || id == 1025 || id == 1027 || id == 2155;
}

// Two hex digits per byte with spaces between, cut after `max` bytes: the bytes 01 ff with a max
// of 1 give "01 ...".
std::string HexBytes(const uint8_t* data, size_t size, size_t max) {
    std::string out;
    char buf[4];
    for (size_t i = 0; i < size && i < max; ++i) {
        std::snprintf(buf, sizeof buf, "%02x", data[i]);
        if (!out.empty())
            out += ' ';
        out += buf;
    }
    if (size > max)
        out += " ...";
    return out;
}

// One client's connection, owning its socket and TLS session. Messages still in the inbox are lost
// when it is destroyed.
struct CTestPeer::Conn {
    int fd = -1;
    SSL* ssl = nullptr;
    // A frame's length counts the two-byte id as well as the body, hence the 2 added to the limit.
    CFrameReader reader{static_cast<uint32_t>(CMsg::kMaxBodySize + 2)};
    std::deque<CMsg> inbox;
    uint8_t buffer[64 * 1024];
    // Points at the peer's stop flag, so that a wait inside a long step ends when the peer is
    // destroyed.
    const std::atomic<bool>* stop = nullptr;

    ~Conn() {
        // SSL_free neither closes a descriptor given through SSL_set_fd nor tells the client
        // goodbye; the socket is closed separately, and an orderly end needs SSL_shutdown
        // beforehand.
        if (ssl)
            SSL_free(ssl);
        if (fd >= 0)
            close(fd);
    }

    // Waits for `events` on the socket until the deadline, in short slices so that a stopping
    // peer is not held up.
    EIo WaitFor(short events, Clock::time_point deadline) const {
        for (;;) {
            if (stop && stop->load())
                return kStopped;
            // Rounded down to whole milliseconds, so less than one millisecond left already counts
            // as a timeout.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0)
                return kTimeout;
            pollfd p{fd, events, 0};
            // With 120 ms left and nothing arriving, this polls for 50, 50 and then about 20 ms,
            // looking at the stop flag before each slice.
            const int r = poll(&p, 1, static_cast<int>(std::min<long long>(left, 50)));
            // A hang-up or socket error also makes poll return a positive number; the SSL call
            // that follows finds out which it was.
            if (r > 0)
                return kData;
            if (r < 0 && errno != EINTR)
                return kError;
        }
    }

    // Drives one SSL call that may want to read or write.
    EIo Retry(int result, Clock::time_point deadline) const {
        // Must directly follow the SSL call whose result it gets, on the same thread. A kData
        // answer means the socket is ready and the same call should be repeated; it does not mean
        // that the call succeeded.
        switch (SSL_get_error(ssl, result)) {
        case SSL_ERROR_WANT_READ: return WaitFor(POLLIN, deadline);
        case SSL_ERROR_WANT_WRITE: return WaitFor(POLLOUT, deadline);
        case SSL_ERROR_ZERO_RETURN: return kClosed;
        case SSL_ERROR_SYSCALL: return kClosed;  // the other side went away without notice
        default: return kError;
        }
    }

    EIo Handshake(Clock::time_point deadline) {
        for (;;) {
            const int r = SSL_accept(ssl);
            if (r == 1)
                return kData;
            const EIo io = Retry(r, deadline);
            // A client that leaves in mid-handshake is reported as an error, which makes
            // AcceptClient add OpenSSL's own detail to the text.
            if (io != kData)
                return io == kClosed ? kError : io;
        }
    }

    // Reads what is there (waiting up to the deadline) into the inbox.
    EIo ReadSome(Clock::time_point deadline) {
        for (;;) {
            // Reading comes before waiting because OpenSSL may hold decrypted bytes that poll
            // cannot see. It also means that data already there is taken even when the deadline
            // has passed.
            const int n = SSL_read(ssl, buffer, sizeof buffer);
            if (n > 0) {
                // The bytes may complete no message or several, so kData does not promise a filled
                // inbox and callers have to check it. A refused frame ends the read with kError;
                // the reader keeps the reason and length for ReadEndText.
                if (reader.Feed(buffer, static_cast<size_t>(n), inbox) != CFrameReader::kOk)
                    return kError;
                return kData;
            }
            const EIo io = Retry(n, deadline);
            if (io != kData)
                return io;
        }
    }

    EIo NextMessage(Clock::time_point deadline, CMsg& out) {
        // One read can bring several messages; the later ones stay in the inbox, and the next call
        // returns them without touching the socket.
        while (inbox.empty()) {
            const EIo io = ReadSome(deadline);
            if (io != kData)
                return io;
        }
        out = std::move(inbox.front());
        inbox.pop_front();
        return kData;
    }

    EIo WriteAll(const std::vector<uint8_t>& bytes, Clock::time_point deadline) {
        size_t at = 0;
        while (at < bytes.size()) {
            // SSL_write takes an int length, so large buffers go out in pieces of at most 1 MiB.
            // `at` moves only on success, so a retry repeats the same pointer and length, as
            // OpenSSL demands after a call that could not finish.
            const int chunk = static_cast<int>(std::min<size_t>(bytes.size() - at, 1 << 20));
            const int n = SSL_write(ssl, bytes.data() + at, chunk);
            if (n > 0) {
                at += static_cast<size_t>(n);
                continue;
            }
            const EIo io = Retry(n, deadline);
            if (io != kData)
                return io;
        }
        return kData;
    }
};

namespace {

// The caller owns the returned context. It copies nothing from `cert` by reference: the PEM text
// is parsed here and may go away afterwards.
SSL_CTX* MakeServerContext(const CTestCert& cert) {
    SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
    if (!ctx)
        throw std::runtime_error("test peer: no TLS context: " + OpenSslError());
    // The same minimum and maximum pin the version: a client that cannot speak TLS 1.3 fails its
    // handshake.
    SSL_CTX_set_min_proto_version(ctx, TLS1_3_VERSION);
    SSL_CTX_set_max_proto_version(ctx, TLS1_3_VERSION);
    // By default a TLS 1.3 server sends session tickets after the handshake; with none, such
    // records do not mix with the script's traffic.
    SSL_CTX_set_num_tickets(ctx, 0);
    // A client that simply drops the connection counts as closed, not as an error.
    SSL_CTX_set_options(ctx, SSL_OP_IGNORE_UNEXPECTED_EOF);
    BIO* cb = BIO_new_mem_buf(cert.certPem.data(), static_cast<int>(cert.certPem.size()));
    X509* x = PEM_read_bio_X509(cb, nullptr, nullptr, nullptr);
    BIO_free(cb);
    BIO* kb = BIO_new_mem_buf(cert.keyPem.data(), static_cast<int>(cert.keyPem.size()));
    EVP_PKEY* k = PEM_read_bio_PrivateKey(kb, nullptr, nullptr, nullptr);
    BIO_free(kb);
    // The certificate is loaded first so that OpenSSL can refuse a key that does not belong to it.
    // The context takes its own references, so both local objects are freed whatever the outcome;
    // freeing null does nothing.
    const bool ok = x && k && SSL_CTX_use_certificate(ctx, x) == 1 && SSL_CTX_use_PrivateKey(ctx, k) == 1;
    X509_free(x);
    EVP_PKEY_free(k);
    if (!ok) {
        SSL_CTX_free(ctx);
        throw std::runtime_error("test peer: certificate or key refused: " + OpenSslError());
    }
    return ctx;
}

const char* IoText(EIo io);

// What ended a read, in words: a refused frame by its length, a frame the client cut short by
// closing, or the plain reason.
std::string ReadEndText(const CFrameReader& reader, EIo io) {
    // The reader's verdict is looked at only after kError, which may equally come from the socket
    // or TLS; in that case the plain text at the end is used. A frame announcing length 1 gives
    // "frame of length 1 (the id alone takes 2 bytes)".
    if (io == kError && reader.GetResult() == CFrameReader::kTooShort)
        return "frame of length " + std::to_string(reader.GetRefusedLength()) + " (the id alone takes 2 bytes)";
    if (io == kError && reader.GetResult() == CFrameReader::kTooLarge)
        return "frame length " + std::to_string(reader.GetRefusedLength()) + " over the limit of " +
               std::to_string(CMsg::kMaxBodySize + 2) + " bytes";
    if (io == kClosed && reader.GetBufferedSize() > 0)
        return "the client closed the connection with a frame cut at byte " + std::to_string(reader.GetBufferedSize());
    return IoText(io);
}

const char* IoText(EIo io) {
    switch (io) {
    case kData: return "data";
    case kTimeout: return "timed out";
    case kClosed: return "the client closed the connection";
    case kError: return "connection error";
    case kStopped: return "peer stopped";
    }
    return "?";
}

} // namespace

// Without a certificate the peer makes its own for localhost and 127.0.0.1. A given one is copied,
// so the caller need not keep it.
CTestPeer::CTestPeer(uint16_t port, const CTestCert* cert) : m_cert(cert ? *cert : CTestCert::Make()) {
    // OpenSSL writes to the socket with write(): a client that has gone away must give the
    // peer an error, not end the test program with SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    m_ctx = MakeServerContext(m_cert);
    m_listenFd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listenFd < 0)
        throw std::runtime_error("test peer: no socket");
    const int one = 1;
    // Lets a test bind a fixed port again while connections of an earlier run still linger in the
    // system.
    setsockopt(m_listenFd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The destructor does not run for an object whose constructor throws, so the socket and
    // context are released by hand.
    if (bind(m_listenFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(m_listenFd, 4) != 0) {
        close(m_listenFd);
        SSL_CTX_free(m_ctx);
        throw std::runtime_error("test peer: cannot listen on 127.0.0.1:" + std::to_string(port));
    }
    // Port 0 asks the system for a free port, and only after bind can the real number be read
    // back.
    socklen_t len = sizeof addr;
    getsockname(m_listenFd, reinterpret_cast<sockaddr*>(&addr), &len);
    m_port = ntohs(addr.sin_port);
    // A client may vanish between poll and accept; on a blocking socket accept would then hang
    // past every deadline.
    SetNonBlocking(m_listenFd);
}

CTestPeer::~CTestPeer() {
    // The order matters: the thread uses the connection, the listening socket and the context, so
    // it is stopped and joined before any of them is released.
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    m_conn.reset();
    if (m_listenFd >= 0)
        close(m_listenFd);
    SSL_CTX_free(m_ctx);
    if (!m_certFile.empty())
        unlink(m_certFile.c_str());
}


const std::string& CTestPeer::GetCertFile() {
    // Written on first request and then reused, so repeated calls give the same path. The
    // destructor deletes the file.
    if (m_certFile.empty())
        m_certFile = m_cert.WriteCertFile();
    return m_certFile;
}

void CTestPeer::TrustInSettings() { plat::GetSettings().SetString("net.caFile", GetCertFile()); }

CTestPeer& CTestPeer::AddStep(SPeerStep step) {
    m_steps.push_back(std::move(step));
    return *this;
}

namespace {

SPeerStep Step(SPeerStep::EKind kind, int timeoutMs = -1, uint16_t id = 0, std::vector<uint8_t> bytes = {}) {
    SPeerStep s;
    s.kind = kind;
    s.timeoutMs = timeoutMs;
    s.id = id;
    s.bytes = std::move(bytes);
    return s;
}

// Copies the body into the step, so the message passed to a builder can be a temporary.
std::vector<uint8_t> BodyOf(const CMsg& msg) { return {msg.GetBody(), msg.GetBody() + msg.GetBodySize()}; }

} // namespace

CTestPeer& CTestPeer::Accept(int timeoutMs) { return AddStep(Step(SPeerStep::kAccept, timeoutMs)); }

CTestPeer& CTestPeer::Expect(const CMsg& msg, int timeoutMs) {
    return AddStep(Step(SPeerStep::kExpect, timeoutMs, msg.GetID(), BodyOf(msg)));
}

CTestPeer& CTestPeer::ExpectId(uint16_t id, int timeoutMs) {
    SPeerStep s = Step(SPeerStep::kExpect, timeoutMs, id);
    s.anyBody = true;
    return AddStep(std::move(s));
}

CTestPeer& CTestPeer::ExpectPrefix(const CMsg& msg, int timeoutMs) {
    SPeerStep s = Step(SPeerStep::kExpect, timeoutMs, msg.GetID(), BodyOf(msg));
    s.prefix = true;
    return AddStep(std::move(s));
}

// The check runs on the peer's thread while the script is running, so whatever it captures must
// live until the run ends, and data shared with the test thread needs its own synchronisation.
CTestPeer& CTestPeer::ExpectIf(uint16_t id, std::function<bool(CMsg&, std::string&)> check, std::string what,
                               int timeoutMs) {
    SPeerStep s = Step(SPeerStep::kExpect, timeoutMs, id);
    s.check = std::move(check);
    s.what = std::move(what);
    return AddStep(std::move(s));
}

CTestPeer& CTestPeer::Send(const CMsg& msg) { return AddStep(Step(SPeerStep::kSend, -1, msg.GetID(), BodyOf(msg))); }

// The bytes go out exactly as given, with no frame added, so a test can send broken, partial or
// joined frames. The id in the step is unused.
CTestPeer& CTestPeer::SendRaw(std::vector<uint8_t> bytes) {
    return AddStep(Step(SPeerStep::kSendRaw, -1, 0, std::move(bytes)));
}

CTestPeer& CTestPeer::Wait(int ms) {
    SPeerStep s = Step(SPeerStep::kWait);
    // The duration is kept in `count`, not in the timeout.
    s.count = ms;
    return AddStep(std::move(s));
}

CTestPeer& CTestPeer::Close() { return AddStep(Step(SPeerStep::kClose)); }

CTestPeer& CTestPeer::ExpectClosed(int timeoutMs) { return AddStep(Step(SPeerStep::kExpectClosed, timeoutMs)); }

CTestPeer& CTestPeer::Flood(const CMsg& msg, int count, int timeoutMs) {
    SPeerStep s = Step(SPeerStep::kFlood, timeoutMs, msg.GetID(), BodyOf(msg));
    s.count = count;
    return AddStep(std::move(s));
}

CTestPeer& CTestPeer::Reset() { return AddStep(Step(SPeerStep::kReset)); }

CTestPeer& CTestPeer::Until(uint16_t id, int timeoutMs) { return AddStep(Step(SPeerStep::kUntil, timeoutMs, id)); }

CTestPeer& CTestPeer::Echo(int count, int timeoutMs) {
    SPeerStep s = Step(SPeerStep::kEcho, timeoutMs);
    s.count = count;
    return AddStep(std::move(s));
}

void CTestPeer::Start() {
    // Cleared before the thread exists, so WaitDone cannot see the result of an earlier run. That
    // run must have been joined, because assigning to a joinable std::thread ends the program.
    m_done = false;
    m_thread = std::thread([this] { Run(); });
}

// Tells whether the run has ended, not whether it passed. The join makes the thread's writes, such
// as m_failure, visible to the caller. While rules are being served the run goes on until stopped,
// so this normally waits out its timeout.
bool CTestPeer::WaitDone(int timeoutMs) {
    const auto deadline = Deadline(timeoutMs);
    while (!m_done.load() && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (m_done.load() && m_thread.joinable())
        m_thread.join();
    return m_done.load();
}

bool CTestPeer::Run() {
    m_failure.clear();
    bool ok = true;
    for (size_t i = 0; i < m_steps.size() && ok; ++i)
        ok = RunStep(i, m_steps[i]);
    // Rules come into play only after every step has passed; a peer with no steps serves them at
    // once.
    if (ok && !m_rules.empty())
        ok = Serve();
    // Set last, when m_failure has its final value.
    m_done = true;
    return ok;
}

bool CTestPeer::AcceptClient(int timeoutMs, std::string& why) {
    const auto deadline = Deadline(timeoutMs);
    // The old connection goes first, along with any messages in its inbox that were not taken yet.
    m_conn.reset();
    auto conn = std::make_unique<Conn>();
    conn->stop = &m_stop;
    conn->fd = m_listenFd;  // wait on the listening socket first
    const EIo io = conn->WaitFor(POLLIN, deadline);
    // WaitFor needed the listening descriptor, but the Conn must not own it: without this line an
    // early return would let the destructor close the listening socket.
    conn->fd = -1;
    if (io != kData) {
        why = std::string("no client connected: ") + IoText(io);
        return false;
    }
    // Non-blocking mode is set for the new socket itself, since Linux does not pass it on from the
    // listening one. The read and write loops depend on it to keep their deadlines.
    conn->fd = accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (conn->fd < 0) {
        why = "accept failed";
        return false;
    }
    const int one = 1;
    // Small frames leave at once instead of being held back to be joined with later ones.
    setsockopt(conn->fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    conn->ssl = SSL_new(m_ctx);
    SSL_set_fd(conn->ssl, conn->fd);
    // A client that has connected gets time for its handshake even when the wait for it was
    // short (the rule loop polls every 200 ms): a busy machine may take longer than that.
    constexpr int kHandshakeMs = 10000;
    // The later of the two ends wins: a 200 ms poll still gives the handshake 10 seconds, while a
    // step with 25 seconds left keeps its 25.
    const EIo hs = conn->Handshake(std::max(deadline, Deadline(kHandshakeMs)));
    if (hs != kData) {
        why = std::string("TLS handshake failed: ") + (hs == kError ? OpenSslError() : std::string(IoText(hs)));
        return false;
    }
    // Stored only after a complete handshake, so a non-null m_conn always has a TLS session ready
    // for messages.
    m_conn = std::move(conn);
    return true;
}

size_t CTestPeer::ReceivedCount() const {
    std::lock_guard<std::mutex> lock(m_receivedLock);
    return m_received.size();
}

size_t CTestPeer::ReceivedCountOf(uint16_t id) const {
    std::lock_guard<std::mutex> lock(m_receivedLock);
    return size_t(std::count_if(m_received.begin(), m_received.end(), [id](const CMsg& m) { return m.GetID() == id; }));
}

// Searches everything recorded so far, so a message that came before the call counts too. The list
// is checked before the clock, so a timeout of 0 still looks once, and the lock is released before
// sleeping to let the peer's thread record more.
bool CTestPeer::WaitReceived(uint16_t id, int timeoutMs) const {
    const auto deadline = Deadline(timeoutMs);
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(m_receivedLock);
            for (const CMsg& m : m_received)
                if (m.GetID() == id)
                    return true;
        }
        if (Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// Milliseconds since m_madeAt, cut to 32 bits, so it wraps to 0 after about 49.7 days.
uint32_t CTestPeer::GameTime() const {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - m_madeAt).count();
    return static_cast<uint32_t>(ms);
}

// Works on a copy, leaving the template for the next use. All fields get the same `now`, and each
// is stored as four bytes, lowest first: 0x01020304 becomes 04 03 02 01. Bytes that would fall
// past the end are dropped; the body never grows.
std::vector<uint8_t> CTestPeer::WithGameTime(const std::vector<uint8_t>& bytes,
                                             const std::vector<SPeerGameTime>& fields) const {
    std::vector<uint8_t> out = bytes;
    const uint32_t now = GameTime();
    for (const SPeerGameTime& f : fields) {
        const uint32_t value = now + static_cast<uint32_t>(f.offset);
        for (size_t i = 0; i < 4 && f.at + i < out.size(); ++i)
            out[f.at + i] = static_cast<uint8_t>(value >> (8 * i));
    }
    return out;
}

void CTestPeer::FillGathered(std::vector<uint8_t>& bytes, const std::vector<SPeerGathered>& fields) const {
    std::lock_guard<std::mutex> lock(m_receivedLock);
    for (const SPeerGathered& f : fields) {
        int64_t value = 0;
        // Only messages from m_gatherFrom onwards count; Serve moves that index forward to start a
        // new collection without deleting the record.
        for (size_t m = m_gatherFrom; m < m_received.size(); ++m) {
            const CMsg& got = m_received[m];
            bool matched = false;
            int64_t here = 0;
            for (const SPeerGathered::STerm& t : f.terms) {
                // A term applies only when the id matches and its whole number lies inside the
                // body, so a short message is passed over instead of being read beyond its end.
                if (got.GetID() != t.id || t.offset + size_t(t.width) > size_t(got.GetBodySize()))
                    continue;
                uint64_t raw = 0;
                for (int i = 0; i < t.width; ++i)
                    raw |= uint64_t(got.GetBody()[t.offset + size_t(i)]) << (8 * i);
                int64_t number = int64_t(raw);
                // Sign extension by hand: two bytes FF FF read as 65535, the top bit is set, and
                // subtracting 65536 gives -1. At a width of 8 the conversion above has already
                // done it, and the shift would be out of range.
                if (t.isSigned && t.width < 8 && (raw >> (8 * t.width - 1)) & 1)
                    number -= int64_t(1) << (8 * t.width);
                // A counting term adds its factor when the number equals the wanted value and 0
                // otherwise; other terms add the number times the factor.
                here += (t.counts ? int64_t(number == t.equals) : number) * t.factor;
                matched = true;
                // Without `sum` the first matching term of a message decides, and of several
                // matching messages the last one wins. With it, all matching terms of all messages
                // are added up.
                if (!f.sum)
                    break;
            }
            if (matched)
                value = f.sum ? value + here : here;
        }
        const uint32_t bits = static_cast<uint32_t>(value);
        for (size_t i = 0; i < 4 && f.at + i < bytes.size(); ++i)
            bytes[f.at + i] = static_cast<uint8_t>(bits >> (8 * i));
    }
}

CTestPeer& CTestPeer::AddCounter(const std::string& name, int64_t start) {
    m_counterStarts[name] = start;
    return *this;
}

// Reads without creating an entry: the player's own value if there is one, else the start value,
// else 0.
int64_t CTestPeer::CounterOf(const std::string& player, const std::string& name) const {
    std::lock_guard<std::mutex> lock(m_counterLock);
    const auto own = m_counters.find(player);
    if (own != m_counters.end())
        if (const auto it = own->second.find(name); it != own->second.end())
            return it->second;
    const auto start = m_counterStarts.find(name);
    return start == m_counterStarts.end() ? 0 : start->second;
}

// Called with m_counterLock held.
int64_t& CTestPeer::Counter(const std::string& name) {
    // The first use copies the start value into the player's own entry. With a start of 100, a
    // rule taking 30 leaves this player 70 while others still begin at 100. Before a log-in the
    // player's name is empty.
    auto& own = m_counters[m_player];
    const auto it = own.find(name);
    if (it != own.end())
        return it->second;
    const auto start = m_counterStarts.find(name);
    return own[name] = start == m_counterStarts.end() ? 0 : start->second;
}

CTestPeer& CTestPeer::AddRule(SPeerRule rule) {
    // Order counts: among rules that match equally well, the one added first answers.
    m_rules.push_back(std::move(rule));
    return *this;
}

namespace {
// The room entry request and its answer: they tell the room last joined.
constexpr uint16_t kRoomEntryId = 3002;
constexpr uint16_t kRoomEntryAnswerId = 3003;
// The log-in request: its leading string names the player whose counters the rules use.
constexpr uint16_t kLogInId = 1000;

// The body's leading string field (length and bytes), or the whole body when it holds none.
std::vector<uint8_t> LeadingString(const std::vector<uint8_t>& body) {
    if (body.size() < 2)
        return body;
    // The length is two bytes, low byte first, and the result includes them: 03 00 41 42 43 09
    // gives the first five bytes. A length beyond the body is cut to what is there.
    const size_t length = body[0] | size_t(body[1]) << 8;
    return std::vector<uint8_t>(body.begin(), body.begin() + std::min(body.size(), 2 + length));
}
} // namespace

bool CTestPeer::Serve() {
    constexpr int kPollMs = 200;
    while (!m_stop.load()) {
        if (!m_conn) {
            std::string why;
            if (!AcceptClient(kPollMs, why))
                continue; // nobody yet, or a handshake that failed: wait for the next client
            Log("client connected");
            // A new client starts without room, mode or player, and gathers only its own messages.
            // Counters and the names already seen carry over from earlier clients.
            m_room = -1;
            m_mode.clear();
            m_player.clear();
            std::lock_guard<std::mutex> lock(m_receivedLock);
            m_gatherFrom = m_received.size();
        }
        CMsg got;
        const EIo io = m_conn->NextMessage(Deadline(kPollMs), got);
        if (io == kTimeout)
            continue;
        if (io != kData) {
            if (io != kStopped)
                Log(std::string("client gone: ") + IoText(io));
            m_conn.reset();
            continue;
        }
        {
            // Recorded before a rule is chosen, so gathered fields include this very message. It
            // also means that WaitReceived may return before the reply is sent.
            std::lock_guard<std::mutex> lock(m_receivedLock);
            m_received.push_back(got);
        }
        const std::vector<uint8_t> body(got.GetBody(), got.GetBody() + got.GetBodySize());
        if (got.GetID() == kLogInId) {
            const std::vector<uint8_t> account = LeadingString(body);
            // Skips the two length bytes to leave the bare name; a body shorter than that gives an
            // empty one.
            m_player.assign(account.begin() + std::min<size_t>(2, account.size()), account.end());
        }
        // Held until the replies are built, so CounterOf never sees a state between taking an
        // amount and answering. m_receivedLock is taken inside it in places; taking the two in the
        // opposite order elsewhere could deadlock.
        std::unique_lock<std::mutex> counters(m_counterLock);
        const SPeerRule* rule = nullptr;
        // The rules of the room last joined first, then those of any room; a rule of a mode
        // matches only in that mode.
        for (int pass = 0; pass < 2 && !rule; ++pass)
            for (size_t i = 0; i < m_rules.size() && !rule; ++i) {
                const SPeerRule& r = m_rules[i];
                // Having joined room 5, the first pass admits only rules with room 5 and the
                // second only those with a negative room. Rules of other rooms never match, and
                // before any room is joined the first pass finds nothing.
                if ((pass == 0 ? r.room < 0 || r.room != m_room : r.room >= 0) || r.id != got.GetID() ||
                    (!r.inMode.empty() && r.inMode != m_mode) || body.size() < r.prefix.size() ||
                    !std::equal(r.prefix.begin(), r.prefix.end(), body.begin()))
                    continue;
                // Tested before firstPerName on purpose: that test records the name as it runs, so
                // a rule that cannot pay must not use the name up.
                if (!r.takesFrom.empty() && Counter(r.takesFrom) < r.takes)
                    continue; // the balance cannot pay: a later rule answers
                if (r.firstPerName && !m_namesSeen[i].insert(LeadingString(body)).second)
                    continue; // this name was answered by the rule before
                rule = &r;
            }
        // Taken before the replies are built, so a counter field in them shows the new balance.
        if (rule && !rule->takesFrom.empty())
            Counter(rule->takesFrom) -= rule->takes;
        // The rule is already chosen, so the new mode first matters for the next message.
        if (rule && rule->setsMode)
            m_mode = rule->newMode;
        // Empties the collection before the replies are filled: this message is left out too, and
        // gathered fields in this answer come out as 0.
        if (rule && rule->gathersAnew) {
            std::lock_guard<std::mutex> lock(m_receivedLock);
            m_gatherFrom = m_received.size();
        }
        // The amount taken and the mode change above still apply; only the log line and the
        // replies are skipped.
        if (rule && rule->ignore && !rule->logged)
            continue;
        Log("got " + Describe(got.GetID(), got.GetBody(), got.GetBodySize()) +
            (rule ? " (rule of line " + std::to_string(rule->line) + ")" : " (no rule)"));
        if (!rule)
            continue;
        // All replies are framed into one buffer and written together, in the rule's order.
        std::vector<uint8_t> out;
        bool gathered = false;
        const std::vector<uint8_t> asked = body;
        for (const SPeerRule::SReply& reply : rule->replies) {
            // Only an answer starting with four zero bytes counts as having entered. The room is
            // then the first byte of the request: 07 sets m_room to 7, which selects the rules
            // from the next message on.
            if (got.GetID() == kRoomEntryId && reply.id == kRoomEntryAnswerId && !body.empty() &&
                reply.bytes.size() >= 4 && std::all_of(reply.bytes.begin(), reply.bytes.begin() + 4, [](uint8_t b) { return b == 0; }))
                m_room = body[0];
            std::vector<uint8_t> body = WithGameTime(reply.bytes, reply.gameTimes);
            FillGathered(body, reply.gathered);
            for (const SPeerCounterField& f : reply.counters) {
                // Keeps the low 32 bits in two's complement, so a counter of -1 is written as FF
                // FF FF FF.
                const uint32_t bits = static_cast<uint32_t>(static_cast<int32_t>(Counter(f.name)));
                for (size_t i = 0; i < 4 && f.at + i < body.size(); ++i)
                    body[f.at + i] = static_cast<uint8_t>(bits >> (8 * i));
            }
            // Appended after the fields are filled in, so their offsets refer to the reply's own
            // bytes.
            if (reply.asked)
                body.insert(body.end(), asked.begin(), asked.end());
            gathered = gathered || !reply.gathered.empty();
            AppendFrame(CMsg(reply.id, body.data(), body.size()), out);
        }
        // Released before writing, which may take up to five seconds with a slow client and would
        // block CounterOf meanwhile.
        counters.unlock();
        // Once an answer has used the gathered values, the next collection starts empty unless the
        // rule keeps the sums.
        if (gathered && !rule->keepsSums) {
            std::lock_guard<std::mutex> lock(m_receivedLock);
            m_gatherFrom = m_received.size();
        }
        if (!out.empty() && m_conn->WriteAll(out, Deadline(5000)) != kData) {
            Log("sending failed; waiting for the next client");
            m_conn.reset();
        }
    }
    return true;
}

bool CTestPeer::Fail(size_t index, const SPeerStep& step, const std::string& text) {
    m_failure = "step " + std::to_string(index + 1);
    if (step.line > 0)
        m_failure += " (line " + std::to_string(step.line) + ")";
    m_failure += ": " + text;
    return false;
}

bool CTestPeer::RunStep(size_t index, const SPeerStep& step) {
    // Starts before any implied accept, so time spent waiting for a client comes out of the step's
    // own allowance.
    const auto deadline = Deadline(TimeoutOf(step));
    if (step.kind == SPeerStep::kWait) {
        // Needs no connection, and passes even when a stop cuts it short.
        const auto end = Deadline(step.count);
        while (Clock::now() < end && !m_stop.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(std::min(5, std::max(step.count, 1))));
        return true;
    }
    // Any other step without a connection accepts a client first, so a script may leave out the
    // explicit accept. Closing or resetting nothing simply passes, while an explicit accept
    // replaces a connection that is still open.
    if (step.kind == SPeerStep::kAccept || !m_conn) {
        if (step.kind == SPeerStep::kClose || step.kind == SPeerStep::kReset)
            return true;
        std::string why;
        if (!AcceptClient(TimeoutOf(step), why))
            return Fail(index, step, why);
        if (step.kind == SPeerStep::kAccept)
            return true;
    }
    Conn& c = *m_conn;
    switch (step.kind) {
    case SPeerStep::kExpect: {
        CMsg got;
        const EIo io = c.NextMessage(deadline, got);
        const std::string wanted = step.anyBody ? "message " + std::to_string(step.id)
                                   : step.check ? "message " + std::to_string(step.id) + " (" + step.what + ")"
                                                : Describe(step.id, step.bytes.data(), step.bytes.size()) +
                                                      (step.prefix ? " and more" : "");
        if (io != kData)
            return Fail(index, step, "expected " + wanted + ", got none: " + ReadEndText(c.reader, io));
        {
            std::lock_guard<std::mutex> lock(m_receivedLock);
            m_received.push_back(got);
        }
        const std::string seen = Describe(got.GetID(), got.GetBody(), got.GetBodySize());
        if (got.GetID() != step.id)
            return Fail(index, step, "expected " + wanted + ", got " + seen);
        if (step.check) {
            std::string why;
            got.Clear();
            if (!step.check(got, why))
                return Fail(index, step, "expected " + wanted + ", got " + seen + ": " + why);
        } else if (!step.anyBody) {
            const std::vector<uint8_t> body(got.GetBody(), got.GetBody() + got.GetBodySize());
            const bool matches = step.prefix ? body.size() >= step.bytes.size() &&
                                                   std::equal(step.bytes.begin(), step.bytes.end(), body.begin())
                                             : body == step.bytes;
            if (!matches) {
                // If one body is the start of the other, this stops at the shorter length: wanted
                // 01 02 03 and got 01 02 differ at byte 2.
                size_t at = 0;
                while (at < body.size() && at < step.bytes.size() && body[at] == step.bytes[at])
                    ++at;
                return Fail(index, step, "expected " + wanted + ", got " + seen + "; first difference at byte " +
                            std::to_string(at));
            }
        }
        return true;
    }
    case SPeerStep::kSend:
    case SPeerStep::kSendRaw: {
        std::vector<uint8_t> out;
        if (step.kind == SPeerStep::kSend) {
            // The time is filled in when the step runs, not when the script was written.
            const std::vector<uint8_t> body = WithGameTime(step.bytes, step.gameTimes);
            AppendFrame(CMsg(step.id, body.data(), body.size()), out);
        }
        else
            out = step.bytes;
        const EIo io = c.WriteAll(out, deadline);
        if (io != kData)
            return Fail(index, step, std::string("sending failed: ") + ReadEndText(c.reader, io));
        return true;
    }
    case SPeerStep::kClose:
        // Sends the TLS closing notice without waiting for the client's, then the reset closes the
        // socket.
        SSL_shutdown(c.ssl);
        m_conn.reset();
        return true;
    case SPeerStep::kReset: {
        // A linger time of zero makes close() send a reset instead of the orderly end.
        const linger abort{1, 0};
        // Has to precede the reset of m_conn, whose destructor does the closing. No TLS notice is
        // sent, so the client sees an abrupt end.
        setsockopt(c.fd, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
        m_conn.reset();
        return true;
    }
    case SPeerStep::kUntil:
        // One deadline covers the whole search, so a stream of other messages cannot prolong it.
        // Each message passed over is recorded as well.
        for (;;) {
            CMsg got;
            const EIo io = c.NextMessage(deadline, got);
            if (io != kData)
                return Fail(index, step, "waited for message " + std::to_string(step.id) + ", got none: " +
                            ReadEndText(c.reader, io));
            // Read before the message is moved into the list.
            const bool found = got.GetID() == step.id;
            std::lock_guard<std::mutex> lock(m_receivedLock);
            m_received.push_back(std::move(got));
            if (found)
                return true;
        }
    case SPeerStep::kFlood: {
        std::vector<uint8_t> frame;
        AppendFrame(CMsg(step.id, step.bytes.data(), step.bytes.size()), frame);
        // Frames are sent in pieces of about 64 KiB: a 100-byte frame gives 655 per piece. A frame
        // larger than that would give 0, so at least one is used.
        const size_t perPiece = std::max<size_t>(1, (64 * 1024) / frame.size());
        std::vector<uint8_t> piece;
        for (size_t i = 0; i < perPiece; ++i)
            piece.insert(piece.end(), frame.begin(), frame.end());
        for (long long left = step.count; left > 0;) {
            const size_t n = static_cast<size_t>(std::min<long long>(left, static_cast<long long>(perPiece)));
            // Happens only in the last round: for 1000 frames at 655 per piece, the second piece
            // is cut to 345.
            if (n < perPiece)
                piece.resize(n * frame.size());
            // A fresh deadline for each piece: the timeout limits how long the client may stall,
            // not the length of the flood.
            const EIo io = c.WriteAll(piece, Deadline(TimeoutOf(step)));
            if (io != kData)
                return Fail(index, step, "flood: " + std::to_string(step.count - left) + " of " +
                            std::to_string(step.count) + " messages sent, then " + ReadEndText(c.reader, io));
            left -= static_cast<long long>(n);
        }
        return true;
    }
    case SPeerStep::kExpectClosed:
        for (;;) {
            // Covers messages left over from earlier steps as well as those just read; any whole
            // message fails the step.
            if (!c.inbox.empty())
                return Fail(index, step, "expected the connection to close, got " +
                            Describe(c.inbox.front().GetID(), c.inbox.front().GetBody(), c.inbox.front().GetBodySize()));
            const EIo io = c.ReadSome(deadline);
            // A close in the middle of a frame is a failure, so this is checked before the
            // ordinary close.
            if (io == kClosed && c.reader.GetBufferedSize() > 0)
                return Fail(index, step, "expected the connection to close after whole frames: " + ReadEndText(c.reader, io));
            if (io == kClosed) {
                m_conn.reset();
                return true;
            }
            if (io != kData)
                return Fail(index, step, std::string("expected the connection to close: ") + ReadEndText(c.reader, io));
        }
    case SPeerStep::kEcho: {
        int left = step.count;
        while (left > 0) {
            if (c.inbox.empty()) {
                // The timeout restarts with each read and write, so it bounds a silence and not
                // the whole exchange.
                const EIo io = c.ReadSome(Deadline(TimeoutOf(step)));
                if (io != kData)
                    return Fail(index, step, "echo: " + std::to_string(step.count - left) + " of " +
                                std::to_string(step.count) + " messages echoed, then " + ReadEndText(c.reader, io));
                continue;
            }
            std::vector<uint8_t> out;
            // Everything waiting is returned in one write. Messages beyond the count stay in the
            // inbox for the next step, and echoed ones are not added to m_received, so the
            // received counts leave them out.
            while (!c.inbox.empty() && left > 0) {
                AppendFrame(c.inbox.front(), out);
                c.inbox.pop_front();
                --left;
            }
            const EIo io = c.WriteAll(out, Deadline(TimeoutOf(step)));
            if (io != kData)
                return Fail(index, step, std::string("echo: sending failed: ") + ReadEndText(c.reader, io));
        }
        return true;
    }
    default:
        return true;
    }
}
