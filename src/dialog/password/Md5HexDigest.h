#pragma once
// The digest the server compares a security password against: MD5 (RFC 1321) over exactly the
// typed bytes, written as 32 lower-case hexadecimal digits. The server stores nothing else, so
// no key or salt can be added on this side.
#include <cstdint>
#include <memory>

// Overwrites the 33 bytes of a digest text before its memory is released.
struct SDigestTextWiper {
    void operator()(char* text) const;
};
using DigestText = std::unique_ptr<char[], SDigestTextWiper>;

constexpr int32_t kDigestTextSize = 33; // 32 digits and the terminator

// A newly allocated, zero-terminated text of the digest; the caller owns it and it is wiped
// when released. Null for a negative length, a null pointer with a positive length, or when
// the digest cannot be computed.
DigestText Md5HexDigest(const void* data, int32_t length);
