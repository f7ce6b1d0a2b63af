#include "data/ChatFilter.h"

#include <cstring>

#include "platform/TextCodec.h"
#include "system/files/Package.h"
#include "system/files/ReadDataFile.h"

namespace {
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

std::string Utf16ToUtf8(const std::u16string& s)
{
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        uint32_t cp = s[i];
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < s.size()) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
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
    for (int i = 0; i < count; ++i) {
        const std::u16string& word = words[static_cast<size_t>(i)];
        // A word made only of asterisks would be found again inside its own mask.
        if (word.find_first_not_of(u'*') == std::u16string::npos)
            continue;
        for (size_t at = text.find(word); at != std::u16string::npos; at = text.find(word))
            text.replace(at, word.size(), MakeMask(word.size()));
    }
}

std::string& CChatFilter::FilterText(std::string& out, const char* text)
{
    if (!text) {
        out.clear();
        return out;
    }
    std::u16string wide = Utf8ToUtf16(plat::GbkToUtf8(text));
    MaskWords(wide);
    out = plat::Utf8ToGbk(Utf16ToUtf8(wide));
    return out;
}
