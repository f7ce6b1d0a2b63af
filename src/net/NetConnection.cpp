#include "net/NetConnection.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include <asio.hpp>
#include <asio/ssl.hpp>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include "net/Frame.h"
#include "net/Msg.h"
#include "net/NetLog.h"

namespace {

using Tcp = asio::ip::tcp;
using TlsStream = asio::ssl::stream<Tcp::socket>;

void LogConnection(int type, int line, const char* function, const std::string& text) {
    NetLog(type, ".\\net\\NetConnection", line, function, text);
}

// Memory one waiting message takes: its record and its body.
uint64_t QueueCost(const CMsg& m) { return sizeof(CMsg) + m.GetBodySize(); }

} // namespace

struct CNetConnection::Impl {
    explicit Impl(SNetConnectionOptions o)
        : options(std::move(o)), work(asio::make_work_guard(io)), tls(asio::ssl::context::tls_client), resolver(io),
          retryTimer(io), frameTimer(io), answerTimer(io), reader(options.frameLimit) {}

    SNetConnectionOptions options;
    asio::io_context io;
    // Keeps the network thread alive while nothing is outstanding (reading paused, writer idle),
    // so that work posted by the main thread still runs.
    asio::executor_work_guard<asio::io_context::executor_type> work;
    asio::ssl::context tls;
    Tcp::resolver resolver;
    asio::steady_timer retryTimer;
    // Runs while a frame has begun and not ended: a server that stops in the middle of one is
    // broken, not slow.
    asio::steady_timer frameTimer;
    // Runs from a request until the next byte from the server: a server that stops answering
    // altogether is gone, however healthy its socket looks.
    asio::steady_timer answerTimer;
    bool awaitingAnswer = false; // network thread only
    bool cutFrameWatched = false;      // network thread only: frameTimer runs for the cut frame
    bool frameEndedSinceWatch = false; // network thread only: a frame was completed since it started
    std::unique_ptr<TlsStream> stream;
    std::thread thread;

    std::atomic<EState> state{kConnecting};
    std::atomic<bool> secured{false};
    std::atomic<bool> retry{false};

    // Shared with the main thread.
    mutable std::mutex lock;
    ENetClose reason = ENetClose::None;
    std::string errorText;
    std::vector<uint8_t> pending;       // frames waiting for the writer
    size_t writingBytes = 0;            // the size of `writing` while a write runs
    bool writeScheduled = false;
    bool sendRefused = false;           // the send limit was reached: nothing more is queued
    std::deque<CMsg> received;
    uint64_t receivedBytes = 0;
    SNetQueueStats stats;
    bool readPaused = false;

    // Network thread only.
    std::vector<uint8_t> writing;
    std::array<uint8_t, 64 * 1024> readBuffer{};
    CFrameReader reader;
    std::deque<CMsg> parsed;
    bool contextReady = false;

    bool PrepareContext();
    void Resolve();
    void OnAttemptFailed(ENetClose why, const std::string& text, bool definite = false);
    void StartHandshake();
    void Read();
    void WatchCutFrame();
    void AwaitAnswer(uint16_t id);
    bool OverQueueLimits() const { return received.size() >= options.queueCount || receivedBytes >= options.queueLimit; }
    void ResumeReading();
    void Write();
    void Fail(ENetClose why, const std::string& text);
};

bool CNetConnection::Impl::PrepareContext() {
    if (contextReady)
        return true;
    SSL_CTX* ctx = tls.native_handle();
    // Nothing older than TLS 1.3 is spoken.
    SSL_CTX_set_min_proto_version(ctx, TLS1_3_VERSION);
    SSL_CTX_set_max_proto_version(ctx, TLS1_3_VERSION);
    tls.set_verify_mode(asio::ssl::verify_peer);
    asio::error_code ec;
    if (!options.caFile.empty())
        tls.load_verify_file(options.caFile, ec);
    else
        tls.set_default_verify_paths(ec);
    if (ec) {
        Fail(ENetClose::HandshakeFailed, "certificates could not be loaded: " + ec.message());
        return false;
    }
    contextReady = true;
    return true;
}

namespace {
bool IsDefiniteRefusal(const asio::error_code& ec) {
    return ec == asio::error::connection_refused || ec == asio::error::host_unreachable ||
           ec == asio::error::network_unreachable || ec == asio::error::host_not_found;
}
} // namespace

void CNetConnection::Impl::Resolve() {
    if (!PrepareContext())
        return;
    resolver.async_resolve(options.host, std::to_string(options.port),
                           [this](const asio::error_code& ec, Tcp::resolver::results_type results) {
        if (ec) {
            OnAttemptFailed(ENetClose::ConnectFailed, "cannot resolve " + options.host + ": " + ec.message(),
                            IsDefiniteRefusal(ec));
            return;
        }
        stream = std::make_unique<TlsStream>(io, tls);
        asio::async_connect(stream->lowest_layer(), results,
                            [this](const asio::error_code& cec, const Tcp::endpoint&) {
            if (cec) {
                OnAttemptFailed(ENetClose::ConnectFailed, "cannot connect to " + options.host + ":" +
                                std::to_string(options.port) + ": " + cec.message(), IsDefiniteRefusal(cec));
                return;
            }
            StartHandshake();
        });
    });
}

void CNetConnection::Impl::StartHandshake() {
    asio::error_code ignored;
    stream->lowest_layer().set_option(Tcp::no_delay(true), ignored);
    SSL* ssl = stream->native_handle();
    X509_VERIFY_PARAM* param = SSL_get0_param(ssl);
    asio::error_code addrError;
    asio::ip::make_address(options.host, addrError);
    if (!addrError) {
        X509_VERIFY_PARAM_set1_ip_asc(param, options.host.c_str());
    } else {
        SSL_set_tlsext_host_name(ssl, options.host.c_str());
        X509_VERIFY_PARAM_set_hostflags(param, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
        X509_VERIFY_PARAM_set1_host(param, options.host.c_str(), 0);
    }
    stream->async_handshake(asio::ssl::stream_base::client, [this](const asio::error_code& ec) {
        if (ec) {
            std::string text = "TLS handshake with " + options.host + " failed: " + ec.message();
            const long verify = SSL_get_verify_result(stream->native_handle());
            if (verify != X509_V_OK)
                text += std::string(" (certificate: ") + X509_verify_cert_error_string(verify) + ")";
            // A refused certificate or a server that speaks no TLS 1.3 answers the same on every
            // try; only a handshake that broke off (reset, closed) may go better the next time.
            const bool refused = verify != X509_V_OK || ec.category() == asio::error::get_ssl_category();
            OnAttemptFailed(ENetClose::HandshakeFailed, text, refused);
            return;
        }
        secured = SSL_version(stream->native_handle()) == TLS1_3_VERSION;
        state = kConnected;
        Read();
        std::lock_guard<std::mutex> guard(lock);
        if (!pending.empty() && !writeScheduled) {
            writeScheduled = true;
            asio::post(io, [this] { Write(); });
        }
    });
}

void CNetConnection::Impl::OnAttemptFailed(ENetClose why, const std::string& text, bool definite) {
    // A server that refuses, a host that cannot be reached or does not exist answers the same
    // however often it is asked: the attempt ends at once, and the log-in says so at once. Only
    // attempts that may go better the next time (a timeout, a reset, a failed handshake) repeat.
    if (!retry || definite) {
        Fail(why, text);
        return;
    }
    LogConnection(NET_LOG_WARNING, __LINE__, "CNetConnection::Connect", text + "; trying again");
    stream.reset();
    retryTimer.expires_after(std::chrono::milliseconds(options.retryMs));
    retryTimer.async_wait([this](const asio::error_code& ec) {
        if (ec)
            return;
        if (retry)
            Resolve();
        else
            Fail(ENetClose::ConnectFailed, "connection attempt given up");
    });
}

void CNetConnection::Impl::Fail(ENetClose why, const std::string& text) {
    {
        std::lock_guard<std::mutex> guard(lock);
        if (state == kClosed)
            return;
        reason = why;
        errorText = text;
        // Nothing queued goes out any more; the write under way ends with the socket.
        pending.clear();
        pending.shrink_to_fit();
        writingBytes = 0;
    }
    state = kClosed;
    secured = false;
    // The end of a connection, whatever its cause, is an event a reader of the run's log needs.
    LogConnection(NET_LOG_ERROR, __LINE__, "CNetConnection::Fail", std::string(NetCloseName(why)) + ": " + text);
    asio::error_code ignored;
    if (stream)
        stream->lowest_layer().close(ignored);
    retryTimer.cancel();
    frameTimer.cancel();
    answerTimer.cancel();
}

void CNetConnection::Impl::AwaitAnswer(uint16_t id) {
    if (awaitingAnswer || state != kConnected)
        return;
    awaitingAnswer = true;
    answerTimer.expires_after(std::chrono::milliseconds(options.answerTimeoutMs));
    answerTimer.async_wait([this, id](const asio::error_code& ec) {
        if (ec || state != kConnected || !awaitingAnswer)
            return;
        awaitingAnswer = false;
        bool paused = false;
        {
            std::lock_guard<std::mutex> guard(lock);
            paused = readPaused;
        }
        // While we do not read, the server's silence is ours: the wait starts again.
        if (paused)
            return AwaitAnswer(id);
        Fail(ENetClose::NoAnswer, "the server sent nothing for " + std::to_string(options.answerTimeoutMs) +
             " ms after message " + std::to_string(id));
    });
}

void CNetConnection::Impl::WatchCutFrame() {
    if (reader.GetBufferedSize() == 0) {
        frameTimer.cancel();
        cutFrameWatched = false;
        return;
    }
    // The time runs from the read that left this frame cut; more bytes of the same frame do not
    // move it, so that a server that trickles a frame byte by byte is bounded as well.
    if (cutFrameWatched && !frameEndedSinceWatch)
        return;
    cutFrameWatched = true;
    frameEndedSinceWatch = false;
    frameTimer.expires_after(std::chrono::milliseconds(options.frameTimeoutMs));
    frameTimer.async_wait([this](const asio::error_code& ec) {
        if (ec || state != kConnected)
            return;
        Fail(ENetClose::BadFrame, "frame not finished within " + std::to_string(options.frameTimeoutMs) + " ms (" +
             std::to_string(reader.GetBufferedSize()) + " bytes of it came)");
    });
}

void CNetConnection::Impl::Read() {
    WatchCutFrame();
    stream->async_read_some(asio::buffer(readBuffer), [this](const asio::error_code& ec, size_t n) {
        if (ec) {
            if (ec == asio::error::eof || ec == asio::ssl::error::stream_truncated)
                Fail(ENetClose::PeerClosed, "the server closed the connection");
            else if (ec != asio::error::operation_aborted)
                Fail(ENetClose::NetworkError, "connection lost: " + ec.message());
            return;
        }
        if (n > 0 && awaitingAnswer) {
            awaitingAnswer = false;
            answerTimer.cancel();
        }
        const CFrameReader::EResult result = reader.Feed(readBuffer.data(), n, parsed);
        bool pause = false;
        if (!parsed.empty()) {
            frameEndedSinceWatch = true;
            std::lock_guard<std::mutex> guard(lock);
            for (CMsg& m : parsed) {
                receivedBytes += QueueCost(m);
                received.push_back(std::move(m));
            }
            stats.peakMessages = std::max<uint64_t>(stats.peakMessages, received.size());
            stats.peakBytes = std::max(stats.peakBytes, receivedBytes);
            pause = OverQueueLimits();
            readPaused = pause;
        }
        parsed.clear();
        if (result == CFrameReader::kTooLarge) {
            Fail(ENetClose::FrameTooLarge, "frame of " + std::to_string(reader.GetRefusedLength()) +
                 " bytes refused (limit " + std::to_string(options.frameLimit) + ")");
            return;
        }
        if (result == CFrameReader::kTooShort) {
            Fail(ENetClose::BadFrame, "frame of " + std::to_string(reader.GetRefusedLength()) +
                 " bytes cannot hold a message id");
            return;
        }
        if (!pause) {
            Read();
        } else {
            frameTimer.cancel(); // a paused reader waits for us, not for the server
            cutFrameWatched = false;
        }
    });
}

void CNetConnection::Impl::ResumeReading() {
    if (state != kConnected)
        return;
    {
        std::lock_guard<std::mutex> guard(lock);
        if (!readPaused || OverQueueLimits())
            return;
        readPaused = false;
    }
    Read();
}

void CNetConnection::Impl::Write() {
    {
        std::lock_guard<std::mutex> guard(lock);
        writing.clear();
        writing.swap(pending);
        if (writing.empty() || state != kConnected) {
            writeScheduled = false;
            return;
        }
        writingBytes = writing.size();
    }
    asio::async_write(*stream, asio::buffer(writing), [this](const asio::error_code& ec, size_t) {
        {
            std::lock_guard<std::mutex> guard(lock);
            writingBytes = 0;
        }
        if (ec) {
            if (ec != asio::error::operation_aborted)
                Fail(ENetClose::NetworkError, "sending failed: " + ec.message());
            std::lock_guard<std::mutex> guard(lock);
            writeScheduled = false;
            return;
        }
        Write();
    });
}

CNetConnection::CNetConnection(SNetConnectionOptions options) : m_impl(std::make_unique<Impl>(std::move(options))) {}

CNetConnection::~CNetConnection() {
    m_impl->io.stop();
    if (m_impl->thread.joinable())
        m_impl->thread.join();
}

void CNetConnection::Start() {
    Impl* impl = m_impl.get();
    asio::post(impl->io, [impl] { impl->Resolve(); });
    impl->thread = std::thread([impl] {
        // Work that throws here must not end the process: the connection fails instead.
        for (;;) {
            try {
                impl->io.run();
                return;
            } catch (const std::exception& e) {
                impl->Fail(ENetClose::NetworkError, std::string("network thread error: ") + e.what());
            }
        }
    });
}

void CNetConnection::SetRetry(bool retry) { m_impl->retry = retry; }
CNetConnection::EState CNetConnection::GetState() const { return m_impl->state.load(); }
bool CNetConnection::IsSecured() const { return m_impl->secured.load(); }

ENetClose CNetConnection::GetCloseReason() const {
    std::lock_guard<std::mutex> guard(m_impl->lock);
    return m_impl->reason;
}

SNetQueueStats CNetConnection::GetQueueStats() const {
    std::lock_guard<std::mutex> guard(m_impl->lock);
    SNetQueueStats out = m_impl->stats;
    out.messages = m_impl->received.size();
    out.bytes = m_impl->receivedBytes;
    out.sendBytes = m_impl->pending.size() + m_impl->writingBytes;
    return out;
}

std::string CNetConnection::GetErrorText() const {
    std::lock_guard<std::mutex> guard(m_impl->lock);
    return m_impl->errorText;
}

bool CNetConnection::QueueFrame(const CMsg& msg) {
    Impl* impl = m_impl.get();
    std::lock_guard<std::mutex> guard(impl->lock);
    if (impl->state != kConnected || impl->sendRefused)
        return false;
    // What the server has not taken yet: the frames waiting and the write under way (the kernel's
    // socket buffers hold more, and are bounded by the kernel).
    const uint64_t unsent = impl->pending.size() + impl->writingBytes;
    const uint64_t frame = kFrameHeaderSize + msg.GetBodySize();
    if (unsent + frame > impl->options.sendLimit) {
        // A server that takes nothing while this much waits is not slow but broken; the game
        // cannot wait for it, and holding on would grow the client without end.
        impl->sendRefused = true;
        const std::string text = std::to_string(unsent) + " bytes the server had not taken waited to be sent (limit " +
                                 std::to_string(impl->options.sendLimit) +
                                 "); message " + std::to_string(msg.GetID()) + " and those waiting were not sent";
        asio::post(impl->io, [impl, text] { impl->Fail(ENetClose::SendBlocked, text); });
        return false;
    }
    AppendFrame(msg, impl->pending);
    impl->stats.peakSendBytes = std::max<uint64_t>(impl->stats.peakSendBytes, unsent + frame);
    if (!IsUnansweredMsgId(msg.GetID())) {
        const uint16_t id = msg.GetID();
        asio::post(impl->io, [impl, id] { impl->AwaitAnswer(id); });
    }
    if (!impl->writeScheduled) {
        impl->writeScheduled = true;
        asio::post(impl->io, [impl] { impl->Write(); });
    }
    return true;
}

void CNetConnection::TakeMessages(std::deque<CMsg>& out, size_t maxCount) {
    Impl* impl = m_impl.get();
    bool resume = false;
    {
        std::lock_guard<std::mutex> guard(impl->lock);
        for (size_t n = 0; n < maxCount && !impl->received.empty(); ++n) {
            CMsg& m = impl->received.front();
            impl->receivedBytes -= QueueCost(m);
            out.push_back(std::move(m));
            impl->received.pop_front();
        }
        resume = impl->readPaused && !impl->OverQueueLimits();
    }
    if (resume)
        asio::post(impl->io, [impl] { impl->ResumeReading(); });
}
