#pragma once
// The player and lobby dialogs' shared texts: the medal names of the medal page, the title
// ladders a title id picks the text under a name from, and the tier rows of the partner team
// information dialog. Built at program start, never changed.
#include <cstdint>

extern const char* const kMedalNames[16];
extern const char* const kDancerTitles[12];
extern const char* const kPetTitles[7];
extern const char* const kAngelTitles[14];
extern const char* const kLoveTitles[14];
extern const char* const kRankTitles[12];
extern const char* const kWealthTitles[15];
extern const char* const kFestivalTitles[4];
extern const char* const kLoverTitles[4];
extern const char* const kDiamondTiers[13][6];

// The title label's look for a title id.
struct STitleStyle {
    enum EKind : uint8_t {
        kEmpty,  // 0, 255 and ids past a ladder: the empty text, colours unchanged
        kLadder, // a ladder entry
        kTable,  // 180 and above: the title table's entry (the caller looks it up)
    };
    EKind kind = kEmpty;
    const char* text = "";
    uint32_t textColour = 0;
    uint32_t elementColour = 0;
};

STitleStyle TitleStyleOf(uint8_t titleId);
