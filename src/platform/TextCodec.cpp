/*
 * Converts between GBK, UTF-8 and wide strings, with UTF-8 as the middle step for the wide ones.
 * Convert runs iconv piece by piece and puts '?' for what it cannot convert, so bad input shortens
 * or alters the text but never stops it. WideToGbk and GbkToWide encode and decode the UTF-8 by
 * hand.
 */
#include "platform/TextCodec.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <string_view>

namespace plat {

namespace {
// Bytes of the character that failed to convert: a whole UTF-8 sequence (its lead byte and
// the continuation bytes that follow), one byte of anything else.
size_t BadCharLength(bool fromUtf8, const char* src, size_t left)
{
    if (!fromUtf8 || left == 0)
        return 1;
    const auto b = static_cast<unsigned char>(src[0]);
    size_t want = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    size_t n = 1;
    // Stops at the first byte that is no continuation: for E2 82 41 the length is 2, and the 41 is
    // still converted as 'A'.
    while (n < want && n < left && (static_cast<unsigned char>(src[n]) & 0xC0) == 0x80)
        ++n;
    return n;
}

std::string Convert(const char* to, const char* from, const std::string& in)
{
    const bool fromUtf8 = std::string_view(from) == "UTF-8";
    iconv_t cd = iconv_open(to, from);
    // Without a converter the text comes back unchanged.
    if (cd == reinterpret_cast<iconv_t>(-1))
        return in;
    std::string out;
    out.reserve(in.size() * 2);
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char buf[256];
    while (srcLeft > 0) {
        char* dst = buf;
        size_t dstLeft = sizeof(buf);
        // iconv moves src and srcLeft past what it converted, so the next round goes on from
        // there.
        size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(buf, sizeof(buf) - dstLeft);
        // E2BIG only means that buf is full; its content is already in out and the loop continues.
        if (r == static_cast<size_t>(-1) && errno != E2BIG) {
            // An invalid or cut sequence, or a character the target lacks: one '?' for it.
            out += '?';
            // At least 1 and at most srcLeft, so the loop always advances and srcLeft cannot wrap
            // below zero.
            const size_t skip = BadCharLength(fromUtf8, src, srcLeft);
            src += skip;
            srcLeft -= skip;
        }
    }
    iconv_close(cd);
    return out;
}
} // namespace

std::string GbkToUtf8(const std::string& gbk)
{
    return Convert("UTF-8", "GBK", gbk);
}

std::string Utf8ToGbk(const std::string& utf8)
{
    return Convert("GBK", "UTF-8", utf8);
}

std::string WideToGbk(const std::wstring& wide)
{
    std::string utf8;
    utf8.reserve(wide.size() * 3);
    for (wchar_t w : wide) {
        const uint32_t c = static_cast<uint32_t>(w);
        // Surrogates and values above 0x10FFFF have no valid UTF-8 form.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            utf8 += '?';
        } else if (c < 0x80) {
            utf8 += char(c);
        } else if (c < 0x800) {
            utf8 += char(0xC0 | (c >> 6));
            utf8 += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            // U+4E2D becomes E4 B8 AD: the top 4 bits, then 6 and 6.
            utf8 += char(0xE0 | (c >> 12));
            utf8 += char(0x80 | ((c >> 6) & 0x3F));
            utf8 += char(0x80 | (c & 0x3F));
        } else {
            utf8 += char(0xF0 | (c >> 18));
            utf8 += char(0x80 | ((c >> 12) & 0x3F));
            utf8 += char(0x80 | ((c >> 6) & 0x3F));
            utf8 += char(0x80 | (c & 0x3F));
        }
    }
    return Utf8ToGbk(utf8);
}

std::wstring GbkToWide(const std::string& gbk)
{
    const std::string utf8 = GbkToUtf8(gbk);
    std::wstring wide;
    for (size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        // The lead byte's high bits give the length; 0 marks a byte that cannot start a character.
        const size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > utf8.size()) {
            wide += L'?';
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: for E4 B8 AD, 0x7F >> 3 is 0x0F and leaves 4,
        // then the loop makes 0x138 and 0x4E2D.
        uint32_t c = n == 1 ? b : b & (0x7F >> n);
        for (size_t k = 1; k < n; ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        wide += static_cast<wchar_t>(c);
        i += n;
    }
    return wide;
}

} // namespace plat
