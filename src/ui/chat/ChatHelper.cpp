/*
 * Recognises picture codes and command prefixes in typed lines and limits how fast lines may
 * follow each other. The code searches and the prefix parser are static and keep nothing between
 * calls. The flood guards live in the instance: ordinary and loudspeaker lines each have their own
 * last line and time, so one kind never delays the other. Positions and lengths are counted in
 * bytes, not characters.
 */
#include "ui/chat/ChatHelper.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "2DControl/CtlStatic.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"

namespace {

struct SExpressionCode {
    const char* code;
    const char* picture;
};

const SExpressionCode kCodes[CChatHelper::kExpressionCount] = {
#include "ui/chat/ExpressionCodes.inc"
};

} // namespace

ExpressionOccurrence::ExpressionOccurrence() = default;
ExpressionOccurrence::~ExpressionOccurrence() = default;

void CChatHelper::GetExpressionCode(int index, std::string& out) {
    out = (index >= 0 && index < kExpressionCount) ? kCodes[index].code : "";
}

void CChatHelper::FindExpressionCodes(const std::string& text, ExpressionList* out) {
    if (!out)
        return;
    out->clear();
    std::string upper = text;
    // Only ASCII letters change and the length stays the same, so an index in the copy is also
    // valid in text. A table code with a lower-case letter would never match.
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    for (const SExpressionCode& entry : kCodes) {
        const size_t length = std::strlen(entry.code);
        // The search resumes behind each hit. For the code "/GO", the text "/go hi /GO" gives 0 to
        // 2 and 7 to 9.
        for (size_t at = upper.find(entry.code); at != std::string::npos; at = upper.find(entry.code, at + length)) {
            auto found = std::make_unique<ExpressionOccurrence>();
            found->picture = entry.picture;
            found->start = static_cast<int32_t>(at);
            found->end = static_cast<int32_t>(at + length - 1);
            found->ctl = std::make_unique<Ctl2D::CCtlStatic>();
            found->period = kExpressionPeriod;
            out->push_back(std::move(found));
        }
    }
    std::stable_sort(out->begin(), out->end(),
                     [](const auto& a, const auto& b) { return a->start < b->start; });
}

bool IsBlankChar(unsigned char c) { return c == ' ' || c == '\t'; }

bool IsAsciiWordChar(unsigned char c) { return !IsBlankChar(c) && c < 0x80; }

namespace {
CChatHelper* g_chatHelper = nullptr;

// The index of `text` among the five-byte codes `prefix` + two digits from 01 to `count`.
uint8_t MatchNumberedCode(std::string_view text, const char* prefix, int count) {
    if (text.size() != 5)
        return CChatHelper::kNoCode;
    char code[8];
    for (int i = 0; i < count; ++i) {
        // Index 0 becomes 01. A three-byte prefix, two digits and the terminator take 6 of the 8
        // bytes.
        std::snprintf(code, sizeof code, "%s%02d", prefix, i + 1);
        if (text == code)
            return static_cast<uint8_t>(i);
    }
    return CChatHelper::kNoCode;
}
} // namespace

CChatHelper::CChatHelper() { g_chatHelper = this; }

CChatHelper::~CChatHelper() {
    if (g_chatHelper == this)
        g_chatHelper = nullptr;
}

CChatHelper* CChatHelper::Get() { return g_chatHelper; }

uint8_t CChatHelper::MatchMonkeyCode(std::string_view text) { return MatchNumberedCode(text, "/yo", 24); }

uint8_t CChatHelper::MatchKittyCode(std::string_view text) { return MatchNumberedCode(text, "/hk", 6); }

// A refusal leaves the guard untouched, so repeated attempts do not lengthen the wait. With
// CheckFlood's limits, after a line accepted at 10000 a different line passes from 11000 and the
// same one from 13000.
int CChatHelper::Check(SGuard& guard, std::string_view text, uint32_t now, uint32_t sameMs, uint32_t otherMs) {
    // Unsigned subtraction stays right when the clock wraps: from 4294967290 to 10 it gives 16.
    const uint32_t since = now - guard.time;
    if (text == guard.line) {
        if (since < sameMs)
            return 2;
        guard.time = now;
        return 0;
    }
    if (since < otherMs)
        return 1;
    guard.line.assign(text);
    guard.time = now;
    return 0;
}

int CChatHelper::CheckFlood(std::string_view text, uint32_t now) { return Check(m_line, text, now, 3000, 1000); }

int CChatHelper::CheckSpeakerFlood(std::string_view text, uint32_t now) {
    return Check(m_speaker, text, now, 5000, 3000);
}

namespace {
std::string NumberedCode(const char* prefix, int index, int count) {
    if (index < 0 || index >= count)
        return std::string();
    char code[8];
    std::snprintf(code, sizeof code, "%s%02d", prefix, index + 1);
    return code;
}
} // namespace

std::string CChatHelper::GetMonkeyCode(int index) { return NumberedCode("/yo", index, 24); }

std::string CChatHelper::GetKittyCode(int index) { return NumberedCode("/hk", index, 6); }

int CChatHelper::StripFamilyCommand(std::string& text, std::string& target) {
    static constexpr std::string_view kFamily = "/家族 ";
    target.clear();
    const size_t n = text.size();
    if (n > 5 && std::string_view(text).substr(0, kFamily.size()) == kFamily) {
        text.erase(0, kFamily.size());
        const CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
        // Without a player manager or an own record the command is still removed and 2 returned,
        // with an empty target.
        const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
        if (own && own->m_familyByte != 0)
            target = own->m_familyName;
        return 2;
    }
    if (n == 0 || text[0] != '[')
        return 0;
    // i is the space after the bracket, so the name has i - 2 bytes and the start at 18 allows 16.
    // "[Tom] hi" matches at i = 5: target "Tom", text "hi". Going from right to left takes the
    // longest name, so "[a] b] hi" gives "a] b".
    for (size_t i = std::min<size_t>(n - 1, 18); i >= 3; --i) {
        if (text[i] == ' ' && text[i - 1] == ']') {
            target = text.substr(1, i - 2);
            text.erase(0, i + 1);
            return 1;
        }
    }
    return 0;
}
