/*
 * Hashes a byte range through OpenSSL and returns the result as hexadecimal text that wipes itself
 * on release.
 */
#include "dialog/password/Md5HexDigest.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <new>

void SDigestTextWiper::operator()(char* text) const
{
    if (!text)
        return;
    // A plain memset just before delete could be optimised away; OPENSSL_cleanse is not.
    OPENSSL_cleanse(text, kDigestTextSize);
    delete[] text;
}

DigestText Md5HexDigest(const void* data, int32_t length)
{
    if (length < 0 || (!data && length > 0))
        return DigestText();
    unsigned char digest[16] = {};
    unsigned int digestSize = 0;
    // EVP_Digest makes and frees (and cleanses) its own context.
    const unsigned char empty = 0;
    // Zero length is valid input, so a null pointer is replaced by the address of a local byte
    // that is never hashed.
    if (EVP_Digest(length > 0 ? data : &empty, static_cast<size_t>(length), digest, &digestSize, EVP_md5(), nullptr) != 1 ||
        digestSize != sizeof(digest)) {
        OPENSSL_cleanse(digest, sizeof(digest));
        return DigestText();
    }
    DigestText text(new (std::nothrow) char[kDigestTextSize]);
    if (text) {
        static const char kHex[] = "0123456789abcdef";
        for (size_t i = 0; i < sizeof(digest); ++i) {
            // High half first: byte 0xA7 at i = 2 puts 'a' in text[4] and '7' in text[5].
            text[2 * i] = kHex[digest[i] >> 4];
            text[2 * i + 1] = kHex[digest[i] & 0x0F];
        }
        text[kDigestTextSize - 1] = '\0';
    }
    OPENSSL_cleanse(digest, sizeof(digest));
    return text;
}
