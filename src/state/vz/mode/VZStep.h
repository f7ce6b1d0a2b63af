#pragma once
// The step row of Step_Info.dom as the table service lays it out, and the key sequence record
// that the sequencers, the play mode and the head-up display pass around. The sequence record
// is read word by word by the judge script handle, so its layout is fixed to 91 words.
#include <cstddef>
#include <cstdint>
#include <string>

#include "note/script/JudgeScript.h"

// One row of Step_Info.dom: the leading word of the row (the step id), then the table's fields.
struct VZStepInfo {
    static constexpr size_t kSize = 2024;
    static constexpr size_t kTextField = 400;
    static constexpr int kFourKeyLayout = 4;

    int32_t stepId;
    int32_t keyCount;
    char keys[kTextField];       // one digit character per key, zero-terminated
    char motionName[kTextField]; // zero-terminated
    char secondName[kTextField]; // zero-terminated
    int32_t layout;              // 4 four-key step, anything else eight-key
    uint8_t further[812];        // fields the second play style does not read

    bool IsFourKey() const { return layout == kFourKeyLayout; }
    // Fills the record from a table row of `size` bytes: what the row holds, zeros after it.
    void FromRow(const uint8_t* row, size_t size);
};
static_assert(sizeof(VZStepInfo) == VZStepInfo::kSize, "a step row is 2024 bytes");

// One key sequence: an offered sequence, a finishing move or the keys typed by the player.
struct VZStep {
    static constexpr int kMaxKeys = CJudgeScript::kSequenceKeys;
    static constexpr size_t kNameSize = 80;

    uint32_t count = 0;
    int32_t keys[kMaxKeys] = {};
    uint32_t times[kMaxKeys] = {};
    char motionName[kNameSize] = {};
    char secondName[kNameSize] = {};
    int32_t stepId = 0;
    int32_t spare = -1;
    uint32_t reverseMask = 0;
    uint8_t matched = 0;
    uint8_t matchedPad[3] = {}; // keeps the record a whole number of words
    uint32_t hardPetMask = 0;
    uint32_t petMask = 0;

    void Clear();
    // True when `digits` has exactly `count` characters and each is key i written as a digit.
    bool EqualsDigits(const char* digits) const;
    // A finishing move of those digits (at most 22 are read); its id is -3 - n.
    void SetFromDigits(const char* digits, int n);
    void SetFromInfo(const VZStepInfo& info);
    std::string ToDigits() const;
    // The record as the judge script handle reads it: its 91 words, keys past `count` zeroed
    // (a comparison sees only the keys that count; 0 is never a key value).
    void ToWords(int32_t (&words)[CJudgeScript::kSequenceWords]) const;
};
static_assert(sizeof(VZStep) == CJudgeScript::kSequenceWords * 4, "the script reads the record by word");
static_assert(offsetof(VZStep, keys) == 4 && offsetof(VZStep, stepId) == 85 * 4, "word 0 count, 1..22 keys, 85 step id");
static_assert(offsetof(VZStep, petMask) == 90 * 4);
