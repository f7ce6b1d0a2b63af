#pragma once
// Chat words that players' avatars react to, and the comparison every chat word test uses.
#include <cstdint>
#include <string_view>

struct SChatWord {
    const char* word;
    int8_t position; // clip position in the emote category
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
