// The test peer names what was wrong with a frame it could not take: a length of 0, a length
// over the limit, or a frame the client cut short by closing. The bytes are sent by a bare TLS
// client of the test's own, since the real client never writes such frames.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/ssl.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/net/TestPeer.h"

namespace {

// Connects to the peer over TLS 1.3, writes `bytes` and closes cleanly.
bool SendRawAndClose(uint16_t port, const std::vector<uint8_t>& bytes)
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd < 0 || connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        if (fd >= 0)
            close(fd);
        return false;
    }
    SSL_CTX* ctx = SSL_CTX_new(TLS_client_method());
    SSL_CTX_set_min_proto_version(ctx, TLS1_3_VERSION);
    SSL* ssl = SSL_new(ctx);
    SSL_set_fd(ssl, fd);
    bool ok = SSL_connect(ssl) == 1;
    if (ok && !bytes.empty())
        ok = SSL_write(ssl, bytes.data(), static_cast<int>(bytes.size())) == static_cast<int>(bytes.size());
    SSL_shutdown(ssl);
    SSL_free(ssl);
    SSL_CTX_free(ctx);
    close(fd);
    return ok;
}

} // namespace

TEST(PeerFrameErrors, NamedByWhatWasWrong)
{
    const struct {
        std::vector<uint8_t> bytes;
        std::string text;
    } cases[] = {
        {{0x00, 0x00, 0x00, 0x00}, "frame of length 0 (the id alone takes 2 bytes)"},
        {{0x00, 0x00, 0x00, 0x80}, "frame length 2147483648 over the limit of"},
        // Ten bytes announced, an id and one byte of body sent, then the close.
        {{0x0a, 0x00, 0x00, 0x00, 0x11, 0x27, 0x01}, "frame cut at byte 7"},
    };
    for (const auto& c : cases) {
        CTestPeer peer;
        peer.SetDefaultTimeout(5000);
        peer.Accept().ExpectId(10001);
        peer.Start();
        ASSERT_TRUE(SendRawAndClose(peer.GetPort(), c.bytes));
        ASSERT_TRUE(peer.WaitDone(10000));
        EXPECT_FALSE(peer.Passed());
        EXPECT_NE(peer.GetFailure().find(c.text), std::string::npos) << peer.GetFailure();
    }
}

TEST(PeerFrameErrors, ACutFrameIsNoCleanClose)
{
    CTestPeer peer;
    peer.SetDefaultTimeout(5000);
    peer.Accept().ExpectClosed();
    peer.Start();
    ASSERT_TRUE(SendRawAndClose(peer.GetPort(), {0x08, 0x00, 0x00, 0x00, 0x11}));
    ASSERT_TRUE(peer.WaitDone(10000));
    EXPECT_FALSE(peer.Passed());
    EXPECT_NE(peer.GetFailure().find("frame cut at byte 5"), std::string::npos) << peer.GetFailure();
}
