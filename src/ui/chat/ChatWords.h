#pragma once
// Chat words that players' avatars react to, and the comparison every chat word test uses.
#include <cstdint>
#include <string_view>

class CPlayerInfo;

struct SChatWord {
    const char* word;
    int8_t position; // clip position in the emote category
};

// The items a prop action needs in one part slot of the worn items (0 ends a list).
struct SPropRequirement {
    uint8_t code;
    uint8_t slot;
    int32_t men[9], women[9];           // in rooms
    int32_t houseMen[9], houseWomen[9]; // in the cohabit house (empty: not available there)
};

struct SHandPropAction {
    int32_t menItem, womenItem;
    uint8_t action;
};

// Equal texts with ASCII letters compared without case; every other byte (a double-byte
// character's trail byte included, even when it looks like a letter) compared exactly.
bool GbkEqualsNoCase(std::string_view a, std::string_view b);
// The clip position of the first word of the men's (male) or women's reaction list equal to
// `text`; -1 for none.
int FindEmoteWord(std::string_view text, bool male);
// The list sizes (53 and 56 words).
int EmoteWordCount(bool male);
// Whether `text` is one of the 31 pet command words; `code` gets its command code 0..16, or -1
// for the words that have none.
bool FindPetCommand(std::string_view text, int* code);

// The emote code 0..16 of the first of the 39 emote words of the sex's list equal to `text`
// (letters without case); -1 for none.
int FindEmoteCode(std::string_view text, bool male);
int EmoteCodeWordCount(bool male);
// The action code of the first of the 47 prop words equal to `text`; -1 for none.
int FindPropCode(std::string_view text);
int PropWordCount();
// Whether `worn` (the 22 worn items of a record) holds an item that prop action `code` needs,
// in rooms or (house) in the cohabit house.
bool WearsPropItem(int code, const int32_t* worn, bool male, bool house);
// The action sent for prop code `code`: shoes and glasses codes (17, 18) as they are, a woman's
// 25 as 26, otherwise the hand prop's own action or the code.
uint8_t PropActionCode(int code, int32_t handItem, bool male);
// The index 0..11 of the pet order word equal to `text` byte for byte, 12 for none.
uint8_t PetOrderIndex(std::string_view text);
// Whether the own player may start a prop action now: none of its special-costume flags
// (the first 20 costume flags, the 6th and 7th not counted) is set. False without a record.
bool OwnPlayerCanEmote();
bool PlayerCanEmote(const CPlayerInfo& record);

// The chat bar's prop words (48: the panel's with the ice cream) and their items.
int FindBarPropCode(std::string_view text);
int BarPropWordCount();
bool WearsBarPropItem(int code, const int32_t* worn, bool male, bool house);
// The action the chat bar sends for prop code `code` with the worn items `worn` (hand 4, shoes 5,
// glasses 7): the shoes, glasses and long-onion rules, then the hand props that replace it (in
// the house only the first five).
uint8_t BarPropAction(int code, const int32_t* worn, bool male, bool house);

// The seats a prop action reaches (bit n for seat n of the six playing seats), drawn with
// `rand` for the mirror (code 19 with hand 18060 or 18064): 30 % the own seat, 30 % a random
// occupied seat, 40 % every other occupied seat (the own seat alone when nobody else sits).
// `occupied` has bit n set for each playing seat with a player. False for an own seat outside
// the room's 16 seats (its bit would not fit the mask).
bool PropTargetMask(int code, int32_t hand, int ownSeat, uint32_t occupied, int (*rand)(), uint32_t* mask);
