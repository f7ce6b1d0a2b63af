/*
 * Matches chat text against fixed word tables to get clip positions, emote codes, prop codes and
 * pet commands, then works out what a prop code needs and turns into. A prop code found here can
 * go through the worn-item test, the action mapping and, for its reach, the seat draw. Nothing is
 * kept between calls: the tables come from the include below, the worn items and the random source
 * from the caller.
 */
#include "ui/chat/ChatWords.h"

#include <iterator>

#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"

namespace {
#include "ui/chat/ChatWordTables.inc"

// Sizes are pinned at build time, so a word added to or lost from the included tables stops the
// build. The pet order size is also the "no match" result of PetOrderIndex.
static_assert(std::size(kMenChatWords) == 53);
static_assert(std::size(kWomenChatWords) == 56);
static_assert(std::size(kPetCommandWords) == 31);
static_assert(std::size(kMenEmoteWords) == 39);
static_assert(std::size(kWomenEmoteWords) == 39);
static_assert(std::size(kPropWords) == 47);
static_assert(std::size(kPropRequirements) == 20);
static_assert(std::size(kPetOrderWords) == 12);
static_assert(std::size(kBarPropWords) == 48);
static_assert(std::size(kBarPropRequirements) == 21);

int FindIn(std::string_view text, const SChatWord* words, size_t count) {
    for (size_t i = 0; i < count; ++i)
        if (GbkEqualsNoCase(text, words[i].word))
            return words[i].position;
    return -1;
}

// Unused entries are 0, and so is an item that must not match them: the test for 0 keeps an
// all-zero list from matching an empty slot.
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
    // Only `a` is tested for lead bytes. That is enough, since a differing byte in `b` ends the
    // comparison at once and both texts stay in step. The bytes B0 61 and B0 41 differ here,
    // although 61 and 41 alone are 'a' and 'A'.
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lead = static_cast<unsigned char>(a[i]);
        // A lead byte at the very end has no trail byte; it falls through to the folded compare,
        // which leaves it unchanged.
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

// Does not use FindIn, because a listed word may itself carry -1: the bool tells such a word from
// text that is not in the table. `code` may be null and is left untouched when nothing matches.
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

namespace {
bool WearsFrom(const SPropRequirement* table, size_t n, int code, const int32_t* worn, bool male, bool house) {
    if (!worn)
        return false;
    for (size_t i = 0; i < n; ++i) {
        const SPropRequirement& r = table[i];
        if (r.code != code)
            continue;
        const int32_t(&items)[9] = house ? (male ? r.houseMen : r.houseWomen) : (male ? r.men : r.women);
        // The first row with the code decides; later rows with the same code are not looked at.
        // `worn` must reach at least to the row's slot.
        return ListHolds(items, worn[r.slot]);
    }
    return false;
}
} // namespace

bool WearsPropItem(int code, const int32_t* worn, bool male, bool house) {
    return WearsFrom(kPropRequirements, std::size(kPropRequirements), code, worn, male, house);
}

int FindBarPropCode(std::string_view text) { return FindIn(text, kBarPropWords, std::size(kBarPropWords)); }

int BarPropWordCount() { return static_cast<int>(std::size(kBarPropWords)); }

bool WearsBarPropItem(int code, const int32_t* worn, bool male, bool house) {
    return WearsFrom(kBarPropRequirements, std::size(kBarPropRequirements), code, worn, male, house);
}

// `worn` must not be null and must reach slot 7. A man's code 13 with hand item 28489 becomes 34
// but is not returned yet: with glasses 18063 the result is 34, otherwise the hand table may still
// replace it.
uint8_t BarPropAction(int code, const int32_t* worn, bool male, bool house) {
    constexpr int kHand = 4, kShoes = 5, kGlasses = 7;
    const int32_t hand = worn[kHand], shoes = worn[kShoes], glasses = worn[kGlasses];
    if (!house) {
        if (male && code == 13 && hand == 28489)
            code = 34;
        else if (!male && code == 25)
            return 26;
        else if ((code == 17 && shoes == 18062) || code == 18)
            return static_cast<uint8_t>(code);
        if (glasses == 18063)
            return static_cast<uint8_t>(code);
    }
    const size_t rows = house ? kHouseHandActionCount : std::size(kBarHandActions);
    for (size_t i = 0; i < rows; ++i) {
        const int32_t(&items)[2] = male ? kBarHandActions[i].men : kBarHandActions[i].women;
        // The match depends on the hand item alone, not on the incoming code. An empty hand is
        // ruled out first so that it cannot equal a 0 in the table.
        if (hand != 0 && (hand == items[0] || hand == items[1]))
            return kBarHandActions[i].action;
    }
    return static_cast<uint8_t>(code);
}

// On false `mask` is not written; otherwise it starts as the own seat, which the early returns
// rely on. `rand` must return non-negative values, as the C function does, since its remainder is
// used as a shift count.
bool PropTargetMask(int code, int32_t hand, int ownSeat, uint32_t occupied, int (*rand)(), uint32_t* mask) {
    constexpr int kSeats = 6, kRoomSeats = 16;
    if (ownSeat < 0 || ownSeat >= kRoomSeats)
        return false;
    *mask = 1u << ownSeat;
    if (code != 19 || (hand != 18060 && hand != 18064))
        return true;
    occupied &= (1u << kSeats) - 1;
    const int r = rand() % 100;
    if (r < 30)
        return true;
    if (r < 60) {
        // A random occupied seat (it may be the own one); with nobody seated, the own seat.
        if (!occupied)
            return true;
        int s = rand() % kSeats;
        // Redrawing gives each occupied seat the same chance; the check for an empty mask above is
        // what lets this loop end.
        while (!(occupied & (1u << s)))
            s = rand() % kSeats;
        *mask = 1u << s;
        return true;
    }
    // With seats 0, 2 and 3 taken (mask 13) and own seat 2, the result is 9, seats 0 and 3. An own
    // seat of 6 or more is not in `occupied`, so then all taken seats are reached.
    const uint32_t others = occupied & ~(1u << ownSeat);
    if (others)
        *mask = others;
    return true;
}

// Unlike BarPropAction, this looks at neither shoes nor glasses, and a hand item of either sex's
// column matches.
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

// Compared with ==, so letter case matters here, unlike in the other word lookups.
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
    // Flags 5 and 6 count from 0. Only the value 1 blocks; another non-zero value does not.
    for (int i = 0; i < 20; ++i)
        if (i != 5 && i != 6 && record.m_itemFlags[i] == 1)
            return false;
    return true;
}
