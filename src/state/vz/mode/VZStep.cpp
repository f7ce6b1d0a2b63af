#include "state/vz/mode/VZStep.h"

#include <algorithm>
#include <cstring>

#include "system/base/TextCopy.h"

namespace {
// A key value from its digit character: the low byte of (character - '0').
int32_t KeyOfDigit(char c)
{
    return static_cast<uint8_t>(static_cast<uint8_t>(c) - 48);
}

// A table text (zero-terminated within its field, or not) into an 80-byte name, cut on a GBK
// character boundary.
void CopyName(char (&dest)[VZStep::kNameSize], const char* field, size_t fieldSize)
{
    const std::string text(field, strnlen(field, fieldSize));
    CopyTextCut(dest, sizeof dest, text.c_str());
}
} // namespace

void VZStepInfo::FromRow(const uint8_t* row, size_t size)
{
    const size_t n = row ? std::min(size, kSize) : 0;
    if (n)
        std::memcpy(this, row, n);
    std::memset(reinterpret_cast<uint8_t*>(this) + n, 0, kSize - n);
}

void VZStep::Clear()
{
    const int32_t keep = stepId;
    std::memset(this, 0, sizeof *this);
    stepId = keep;
    spare = -1;
}

bool VZStep::EqualsDigits(const char* digits) const
{
    if (!digits || std::strlen(digits) != count)
        return false;
    for (uint32_t i = 0; i < count && i < kMaxKeys; ++i)
        if (keys[i] != KeyOfDigit(digits[i]))
            return false;
    return count <= kMaxKeys;
}

void VZStep::SetFromDigits(const char* digits, int n)
{
    const size_t length = digits ? strnlen(digits, kMaxKeys) : 0;
    count = static_cast<uint32_t>(length);
    std::memset(motionName, 0, sizeof motionName);
    std::memset(secondName, 0, sizeof secondName);
    std::strcpy(motionName, "FinishModeDance");
    std::strcpy(secondName, "windmill");
    for (size_t i = 0; i < length; ++i)
        keys[i] = KeyOfDigit(digits[i]);
    stepId = -3 - n;
}

void VZStep::SetFromInfo(const VZStepInfo& info)
{
    // A row's key count outside 0..22 would run past the keys: it is cut (the table logs it).
    count = static_cast<uint32_t>(std::clamp<int32_t>(info.keyCount, 0, kMaxKeys));
    CopyName(motionName, info.motionName, sizeof info.motionName);
    CopyName(secondName, info.secondName, sizeof info.secondName);
    for (uint32_t i = 0; i < count; ++i)
        keys[i] = KeyOfDigit(info.keys[i]);
    std::memset(times, 0, sizeof times);
    reverseMask = hardPetMask = petMask = 0;
    matched = 0;
    stepId = info.stepId;
}

std::string VZStep::ToDigits() const
{
    std::string text;
    const uint32_t n = std::min<uint32_t>(count, kMaxKeys);
    for (uint32_t i = 0; i < n; ++i)
        text.push_back(static_cast<char>(keys[i] + 48));
    return text;
}

void VZStep::ToWords(int32_t (&words)[CJudgeScript::kSequenceWords]) const
{
    std::memcpy(words, this, sizeof words);
    for (uint32_t i = std::min<uint32_t>(count, kMaxKeys); i < kMaxKeys; ++i)
        words[1 + i] = 0;
}
