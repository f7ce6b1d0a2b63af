#include "ui/chat/ChatWords.h"

#include <iterator>

#include "data/PlayerInfo.h"
#include "data/PlayerInfoMgr.h"

namespace {
#include "ui/chat/ChatWordTables.inc"

static_assert(std::size(kMenChatWords) == 53);
static_assert(std::size(kWomenChatWords) == 56);
static_assert(std::size(kPetCommandWords) == 31);
static_assert(std::size(kMenEmoteWords) == 39);
static_assert(std::size(kWomenEmoteWords) == 39);
static_assert(std::size(kPropWords) == 47);
static_assert(std::size(kPropRequirements) == 20);
static_assert(std::size(kPetOrderWords) == 12);

int FindIn(std::string_view text, const SChatWord* words, size_t count) {
    for (size_t i = 0; i < count; ++i)
        if (GbkEqualsNoCase(text, words[i].word))
            return words[i].position;
    return -1;
}

bool ListHolds(const int32_t (&items)[9], int32_t item) {
    for (int32_t i : items)
        if (i != 0 && i == item)
            return true;
    return false;
}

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
    return male ? FindIn(text, kMenChatWords, std::size(kMenChatWords))
                : FindIn(text, kWomenChatWords, std::size(kWomenChatWords));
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

int FindEmoteCode(std::string_view text, bool male) {
    return male ? FindIn(text, kMenEmoteWords, std::size(kMenEmoteWords))
                : FindIn(text, kWomenEmoteWords, std::size(kWomenEmoteWords));
}

int EmoteCodeWordCount(bool male) {
    return static_cast<int>(male ? std::size(kMenEmoteWords) : std::size(kWomenEmoteWords));
}

int FindPropCode(std::string_view text) { return FindIn(text, kPropWords, std::size(kPropWords)); }

int PropWordCount() { return static_cast<int>(std::size(kPropWords)); }

bool WearsPropItem(int code, const int32_t* worn, bool male, bool house) {
    if (!worn)
        return false;
    for (const SPropRequirement& r : kPropRequirements) {
        if (r.code != code)
            continue;
        const int32_t(&items)[9] = house ? (male ? r.houseMen : r.houseWomen) : (male ? r.men : r.women);
        return ListHolds(items, worn[r.slot]);
    }
    return false;
}

uint8_t PropActionCode(int code, int32_t handItem, bool male) {
    if (code == 17 || code == 18)
        return static_cast<uint8_t>(code);
    if (!male && code == 25)
        return 26;
    for (const SHandPropAction& h : kHandPropActions)
        if (handItem == h.menItem || handItem == h.womenItem)
            return h.action;
    return static_cast<uint8_t>(code);
}

uint8_t PetOrderIndex(std::string_view text) {
    for (size_t i = 0; i < std::size(kPetOrderWords); ++i)
        if (text == kPetOrderWords[i])
            return static_cast<uint8_t>(i);
    return static_cast<uint8_t>(std::size(kPetOrderWords));
}

bool OwnPlayerCanEmote() {
    const CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    return own && PlayerCanEmote(*own);
}

bool PlayerCanEmote(const CPlayerInfo& record) {
    for (int i = 0; i < 20; ++i)
        if (i != 5 && i != 6 && record.m_itemFlags[i] == 1)
            return false;
    return true;
}
