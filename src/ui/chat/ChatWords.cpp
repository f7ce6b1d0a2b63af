#include "ui/chat/ChatWords.h"

#include <iterator>

namespace {
#include "ui/chat/ChatWordTables.inc"

static_assert(std::size(kMenChatWords) == 53);
static_assert(std::size(kWomenChatWords) == 56);
static_assert(std::size(kPetCommandWords) == 31);

char FoldAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

} // namespace

bool GbkEqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lead = static_cast<unsigned char>(a[i]);
        if (lead >= 0x80 && i + 1 < a.size()) {
            // A double-byte character: both bytes as they are.
            if (a[i] != b[i] || a[i + 1] != b[i + 1])
                return false;
            ++i;
            continue;
        }
        if (FoldAscii(a[i]) != FoldAscii(b[i]))
            return false;
    }
    return true;
}

int FindEmoteWord(std::string_view text, bool male) {
    const SChatWord* words = male ? kMenChatWords : kWomenChatWords;
    const size_t count = male ? std::size(kMenChatWords) : std::size(kWomenChatWords);
    for (size_t i = 0; i < count; ++i)
        if (GbkEqualsNoCase(text, words[i].word))
            return words[i].position;
    return -1;
}

int EmoteWordCount(bool male) {
    return static_cast<int>(male ? std::size(kMenChatWords) : std::size(kWomenChatWords));
}

bool FindPetCommand(std::string_view text, int* code) {
    for (const SChatWord& w : kPetCommandWords) {
        if (GbkEqualsNoCase(text, w.word)) {
            if (code)
                *code = w.position;
            return true;
        }
    }
    return false;
}
