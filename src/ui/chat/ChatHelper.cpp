#include "ui/chat/ChatHelper.h"

#include <algorithm>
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
