#include "ui/chat/ChatHelper.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "2DControl/CtlStatic.h"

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
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    for (const SExpressionCode& entry : kCodes) {
        const size_t length = std::strlen(entry.code);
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

int CChatHelper::CheckFlood(std::string_view text, uint32_t now) {
    const uint32_t since = now - m_lastLineTime;
    if (text == m_lastLine) {
        if (since < 3000)
            return 2;
        m_lastLineTime = now;
        return 0;
    }
    if (since < 1000)
        return 1;
    m_lastLine.assign(text);
    m_lastLineTime = now;
    return 0;
}
