#include "2DControl/edit/GbkChars.h"

#include "net/Msg.h"

namespace Ctl2D {

namespace {
int CharWidthAt(std::string_view text, size_t pos)
{
    return (IsGbkLead(static_cast<unsigned char>(text[pos])) && pos + 1 < text.size()) ? 2 : 1;
}
} // namespace

int GbkCharNext(std::string_view text, int pos)
{
    if (pos < 0)
        return 0;
    if (static_cast<size_t>(pos) >= text.size())
        return static_cast<int>(text.size());
    return pos + CharWidthAt(text, static_cast<size_t>(pos));
}

int GbkCharPrev(std::string_view text, int pos)
{
    const size_t end = pos < 0 ? 0 : static_cast<size_t>(pos) > text.size() ? text.size() : static_cast<size_t>(pos);
    // Lead bytes cannot be told from trail bytes going backwards: walk from the start.
    size_t i = 0;
    size_t prev = 0;
    while (i < end) {
        prev = i;
        i += static_cast<size_t>(CharWidthAt(text, i));
    }
    return static_cast<int>(prev);
}

size_t GbkWholePrefix(std::string_view text, size_t limit)
{
    return GbkCutLength(text.data(), text.size(), limit);
}

size_t GbkWholeCharsPrefix(std::string_view text, size_t limit)
{
    const size_t end = limit < text.size() ? limit : text.size();
    size_t i = 0;
    while (i < end) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (IsGbkLead(b) && i + 1 >= text.size())
            break; // a lone lead byte at the end
        const size_t width = IsGbkLead(b) ? 2 : 1;
        if (i + width > end)
            break;
        i += width;
    }
    return i;
}

std::string GbkSanitize(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b == 0) {
            out += '?';
        } else if (!IsGbkLead(b)) {
            out += static_cast<char>(b);
        } else if (i + 1 >= text.size()) {
            break;
        } else if (IsGbkTrail(static_cast<unsigned char>(text[i + 1]))) {
            out.append(text.data() + i, 2);
            ++i;
        } else {
            out += '?';
        }
    }
    return out;
}

void SplitByBytes(std::string_view text, size_t n, std::vector<std::string>& pieces)
{
    size_t i = 0;
    while (i < text.size()) {
        size_t take = GbkWholePrefix(text.substr(i), n);
        if (take == 0)
            take = static_cast<size_t>(CharWidthAt(text, i));
        pieces.emplace_back(text.substr(i, take));
        i += take;
    }
}

} // namespace Ctl2D
