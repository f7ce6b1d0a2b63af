/*
 * Turns layout bytes in one of four encodings into a pugixml tree whose texts are GBK.
 * LoadLayoutFile reads the file and hands its bytes to ParseLayoutText, which detects the
 * encoding, converts to GBK where needed and parses. A failed read, UTF-16 conversion or parse
 * ends in false.
 */
#include "2DControl/layout/LayoutDocument.h"

#include <iconv.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "platform/TextCodec.h"
#include "system/files/ReadDataFile.h"

namespace Ctl2D {

namespace {

enum class EFileCode { kGbk, kUtf8, kUtf16LE, kUtf16BE };

// The encoding named in the XML declaration at the start of the text, lower-cased.
std::string DeclaredEncoding(const char* bytes, size_t size) {
    const std::string head(bytes, size < 200 ? size : 200);
    if (head.compare(0, 5, "<?xml") != 0)
        return {};
    const size_t end = head.find("?>");
    const size_t at = head.find("encoding");
    if (at == std::string::npos || (end != std::string::npos && at > end))
        return {};
    size_t q = head.find_first_of("\"'", at);
    if (q == std::string::npos)
        return {};
    const size_t close = head.find(head[q], q + 1);
    if (close == std::string::npos)
        return {};
    std::string name = head.substr(q + 1, close - q - 1);
    for (char& c : name)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return name;
}

// A byte-order mark wins over the declaration, and *bom receives the number of bytes to skip. Any
// other declared name, or none, counts as GBK.
EFileCode Detect(const char* bytes, size_t size, size_t* bom) {
    const auto* b = reinterpret_cast<const uint8_t*>(bytes);
    *bom = 0;
    if (size >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) {
        *bom = 3;
        return EFileCode::kUtf8;
    }
    if (size >= 2 && b[0] == 0xFF && b[1] == 0xFE) {
        *bom = 2;
        return EFileCode::kUtf16LE;
    }
    if (size >= 2 && b[0] == 0xFE && b[1] == 0xFF) {
        *bom = 2;
        return EFileCode::kUtf16BE;
    }
    const std::string declared = DeclaredEncoding(bytes, size);
    if (declared == "utf-8" || declared == "utf8")
        return EFileCode::kUtf8;
    return EFileCode::kGbk;
}

// UTF-16 to GBK through iconv; unconvertible characters end the conversion (false).
bool Utf16ToGbk(const char* bytes, size_t size, bool littleEndian, std::string* out) {
    iconv_t cd = iconv_open("GBK//TRANSLIT", littleEndian ? "UTF-16LE" : "UTF-16BE");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return false;
    std::vector<char> in(bytes, bytes + size);
    // Four output bytes for each two-byte unit, plus 16. If a transliteration needs more, iconv
    // reports an error and the conversion fails rather than returning cut text.
    std::string result(size * 2 + 16, '\0');
    char* inPtr = in.data();
    size_t inLeft = in.size();
    char* outPtr = result.data();
    size_t outLeft = result.size();
    const size_t r = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    // Closed before the result is tested, so the descriptor is released on both paths.
    iconv_close(cd);
    if (r == static_cast<size_t>(-1))
        return false;
    // outLeft is the unused tail; cutting it leaves just the converted bytes.
    result.resize(result.size() - outLeft);
    *out = std::move(result);
    return true;
}

} // namespace

bool ParseLayoutText(const char* bytes, size_t size, pugi::xml_document* doc) {
    if (!doc || (!bytes && size))
        return false;
    size_t bom = 0;
    const EFileCode code = Detect(bytes, size, &bom);
    std::string converted;
    const char* text = bytes;
    size_t length = size;
    if (code == EFileCode::kUtf8) {
        converted = plat::Utf8ToGbk(std::string(bytes + bom, size - bom));
        text = converted.data();
        length = converted.size();
    } else if (code == EFileCode::kUtf16LE || code == EFileCode::kUtf16BE) {
        if (!Utf16ToGbk(bytes + bom, size - bom, code == EFileCode::kUtf16LE, &converted))
            return false;
        text = converted.data();
        length = converted.size();
    }
    // The bytes are taken as they are (no conversion by the XML reader): GBK stays GBK. None of
    // GBK's second bytes is one of XML's markup characters, so the markup reads correctly.
    const unsigned options = pugi::parse_default | pugi::parse_comments | pugi::parse_pi;
    // load_buffer parses a copy of its own, so the tree stays valid after converted and the
    // caller's bytes are gone.
    const pugi::xml_parse_result result = doc->load_buffer(text, length, options, pugi::encoding_utf8);
    return static_cast<bool>(result);
}

// A null or empty path gives false without a read.
bool LoadLayoutFile(const char* path, pugi::xml_document* doc) {
    std::vector<uint8_t> bytes;
    if (!path || !*path || !ReadDataFile(path, bytes))
        return false;
    return ParseLayoutText(reinterpret_cast<const char*>(bytes.data()), bytes.size(), doc);
}

} // namespace Ctl2D
