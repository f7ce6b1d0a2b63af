#include "data/ChatFilter.h"

#include <algorithm>
#include <cstring>

#include "net/Msg.h"
#include "platform/TextCodec.h"
#include "system/files/Package.h"
#include "system/files/ReadDataFile.h"

namespace {
constexpr size_t kMaxLineBytes = 259;

std::vector<std::u16string>& Words()
{
    static std::vector<std::u16string> words;
    return words;
}

std::u16string Utf8ToUtf16(const std::string& s)
{
    std::u16string out;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        uint32_t cp = c;
        size_t n = 1;
        if (c >= 0xF0 && i + 3 < s.size()) {
            cp = ((c & 0x07u) << 18) | ((s[i + 1] & 0x3Fu) << 12) | ((s[i + 2] & 0x3Fu) << 6) | (s[i + 3] & 0x3Fu);
            n = 4;
        } else if (c >= 0xE0 && i + 2 < s.size()) {
            cp = ((c & 0x0Fu) << 12) | ((s[i + 1] & 0x3Fu) << 6) | (s[i + 2] & 0x3Fu);
            n = 3;
        } else if (c >= 0xC0 && i + 1 < s.size()) {
            cp = ((c & 0x1Fu) << 6) | (s[i + 1] & 0x3Fu);
            n = 2;
        }
        i += n;
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

} // namespace

void CChatFilter::LoadWordList()
{
    SetCurrentPackage("Datas.bin");
    std::vector<uint8_t> bytes;
    if (!ReadDataFile("shitfiter.txt", bytes))
        return;
    SetWordList(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

void CChatFilter::SetWordList(const char* data, size_t size)
{
    std::vector<std::u16string>& words = Words();
    words.clear();
    std::string line;
    auto flush = [&] {
        // A line holds at most 259 bytes; a longer one is cut on a character boundary.
        if (line.size() > kMaxLineBytes)
            line.resize(GbkCutLength(line.data(), line.size(), kMaxLineBytes));
        if (!line.empty())
            words.push_back(Utf8ToUtf16(plat::GbkToUtf8(line)));
        line.clear();
    };
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == '\n')
            flush();
        else if (data[i] != '\r')
            line.push_back(data[i]);
    }
    flush();
}

int CChatFilter::GetWordCount()
{
    const std::vector<std::u16string>& words = Words();
    int count = 0;
    for (const std::u16string& word : words) {
        if (word == u"end" || word == u"over")
            break;
        ++count;
    }
    return count;
}

std::u16string CChatFilter::MakeMask(size_t length)
{
    m_maskIndex = (m_maskIndex + 1) % 8;
    std::u16string mask;
    for (size_t i = 0; i < length; ++i) {
        mask.push_back(u'*');
        m_maskIndex = (m_maskIndex + 1) % 8;
    }
    return mask;
}

void CChatFilter::MaskWords(std::u16string& text)
{
    const int count = GetWordCount();
    const std::vector<std::u16string>& words = Words();
    // The pairs of neighbouring units in the text: a word whose first two units are no such
    // pair cannot stand in it. Masking only adds asterisks, so only words with an asterisk can
    // appear where none stood, and those are always searched.
    std::vector<uint32_t> pairs;
    pairs.reserve(text.size());
    for (size_t i = 0; i + 1 < text.size(); ++i)
        pairs.push_back((uint32_t{text[i]} << 16) | text[i + 1]);
    std::sort(pairs.begin(), pairs.end());
    for (int i = 0; i < count; ++i) {
        const std::u16string& word = words[static_cast<size_t>(i)];
        if (word.empty())
            continue;
        if (word.size() >= 2 && word.find(u'*') == std::u16string::npos &&
            !std::binary_search(pairs.begin(), pairs.end(), (uint32_t{word[0]} << 16) | word[1]))
            continue;
        // The search goes on after each masked run: a word of asterisks would otherwise be found
        // again inside its own mask for ever. Any other word gives the same result either way.
        for (size_t at = text.find(word); at != std::u16string::npos; at = text.find(word, at + word.size()))
            text.replace(at, word.size(), MakeMask(word.size()));
    }
}

namespace {
// A GBK text as UTF-16 units, one per character, with where each character's bytes stand. A byte
// that starts no valid character is a unit of its own that no word holds (a lone surrogate), so
// it matches nothing and comes back as it was.
struct SGbkUnits {
    std::u16string wide;
    std::vector<std::pair<uint32_t, uint8_t>> spans; // first byte, byte count
};

SGbkUnits SplitGbk(const std::string& text)
{
    SGbkUnits u;
    u.wide.reserve(text.size());
    // First the characters: single bytes, and pairs that may be double-byte characters.
    std::string pairs;
    std::vector<size_t> pairUnits;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const auto t = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (c >= 0x81 && c <= 0xFE && t >= 0x40 && t <= 0xFE && t != 0x7F) {
            pairUnits.push_back(u.wide.size());
            pairs.append(text, i, 2);
            u.wide.push_back(0);
            u.spans.emplace_back(static_cast<uint32_t>(i), 2);
            i += 2;
        } else {
            u.wide.push_back(c < 0x80 ? static_cast<char16_t>(c) : static_cast<char16_t>(0xDC00 + c));
            u.spans.emplace_back(static_cast<uint32_t>(i), 1);
            ++i;
        }
    }
    // Then the pairs in one conversion; a pair that is no character gives one '?', so each pair
    // still yields one unit.
    std::u16string converted = pairs.empty() ? std::u16string() : Utf8ToUtf16(plat::GbkToUtf8(pairs));
    if (converted.size() != pairUnits.size()) {
        // A pair that is no character put the rest out of step: one pair at a time.
        converted.clear();
        for (size_t k = 0; k < pairUnits.size(); ++k) {
            const std::u16string one = Utf8ToUtf16(plat::GbkToUtf8(pairs.substr(2 * k, 2)));
            converted.push_back(one.size() == 1 ? one[0] : u'?');
        }
    }
    for (size_t k = 0; k < pairUnits.size(); ++k) {
        const char16_t unit = converted[k];
        if (unit && unit != u'?') {
            u.wide[pairUnits[k]] = unit;
            continue;
        }
        // Not a character: its two bytes become units of their own that match nothing.
        const size_t at = pairUnits[k];
        const uint32_t first = u.spans[at].first;
        u.wide[at] = static_cast<char16_t>(0xDC00 + static_cast<unsigned char>(text[first]));
        u.spans[at].second = 1;
        const auto trail = static_cast<unsigned char>(text[first + 1]);
        u.wide.insert(u.wide.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                      trail < 0x80 ? static_cast<char16_t>(trail) : static_cast<char16_t>(0xDC00 + trail));
        u.spans.insert(u.spans.begin() + static_cast<std::ptrdiff_t>(at) + 1, {first + 1, 1});
        for (size_t& later : pairUnits)
            if (later > at)
                ++later;
    }
    return u;
}
} // namespace

std::string& CChatFilter::FilterText(std::string& out, const char* text)
{
    if (!text) {
        out.clear();
        return out;
    }
    const std::string narrow(text);
    SGbkUnits units = SplitGbk(narrow);
    const std::u16string before = units.wide;
    MaskWords(units.wide);
    std::string result;
    result.reserve(narrow.size());
    for (size_t i = 0; i < units.wide.size(); ++i) {
        if (units.wide[i] != before[i])
            result.push_back('*');
        else
            result.append(narrow, units.spans[i].first, units.spans[i].second);
    }
    out = std::move(result);
    return out;
}

std::string& StripLineBreaks(std::string& out, const char* text)
{
    out.clear();
    // No GBK trail byte is below 0x40, so CR and LF bytes are always characters of their own.
    for (const char* p = text; p && *p; ++p)
        if (*p != '\n' && *p != '\r')
            out.push_back(*p);
    return out;
}
