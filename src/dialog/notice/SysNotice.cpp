/*
 * Adds clickable web links to the running line. SetText starts the line and then scans its words,
 * storing each link's word and its pixel extent at the same index of two lists. HitTest moves
 * those extents by the current scroll offset to find the link under a point, and HandleClicks
 * opens the link that a left press hits. Extents are relative to the text's left edge, so they
 * stay valid while the line scrolls.
 */
#include "dialog/notice/SysNotice.h"

#include <algorithm>
#include <cstring>

#include "dialog/notice/NoticeFields.h"
#include "platform/Shell.h"
#include "system/input/KeyMap.h"

namespace {
CSysNotice* g_sysNotice = nullptr;

constexpr float kLinkTop = 38.0f;
constexpr float kLinkBottom = 55.0f; // exclusive
constexpr char kWordGap[] = "  ";

bool StartsWith(const std::string& s, const char* prefix)
{
    return s.compare(0, std::strlen(prefix), prefix) == 0;
}
} // namespace

CSysNotice::CSysNotice() : CNoticeLine(37.0f, 57.0f, 38, 56) { g_sysNotice = this; }

CSysNotice::~CSysNotice()
{
    if (g_sysNotice == this)
        g_sysNotice = nullptr;
}

CSysNotice* CSysNotice::Get() { return g_sysNotice; }

std::string CSysNotice::LinkAddress(const std::string& word)
{
    std::string address;
    // The prefixes are compared case-sensitively. A word with none of them leaves the address
    // empty, and whatever was built must still pass the web address check.
    if (StartsWith(word, "www."))
        address = "http://" + word;
    else if (StartsWith(word, "http://") || StartsWith(word, "https://"))
        address = word;
    return plat::IsWebAddress(address) ? address : std::string();
}

bool CSysNotice::SetText(const char* text)
{
    // The old links go before the new text is tried, so a refused text leaves none behind.
    m_linkExtents.clear();
    m_links.clear();
    if (!CNoticeLine::SetText(text))
        return false;
    ScanLinks();
    return true;
}

void CSysNotice::ScanLinks()
{
    const bool oneWord = m_text.find(' ') == std::string::npos;
    const int32_t gap = NoticeTextWidth(m_font, kWordGap, 2);
    int32_t x = 0;
    size_t i = 0;
    while (i < m_text.size()) {
        while (i < m_text.size() && m_text[i] == ' ')
            ++i;
        if (i == m_text.size())
            break;
        // The last word has no blank after it; the search then gives npos, which min turns into
        // the text's end.
        const size_t end = std::min(m_text.find(' ', i), m_text.size());
        const std::string word = m_text.substr(i, end - i);
        i = end;
        const int32_t width = NoticeTextWidth(m_font, word.data(), static_cast<int32_t>(word.size()));
        // Plain words are not stored but still advance x: after a 35-pixel word and a 14-pixel
        // gap, the next link starts at 49.
        if (!oneWord && !LinkAddress(word).empty()) {
            m_links.push_back(word);
            m_linkExtents.push_back({x, width});
        }
        // The server separates words with two blanks; the positions follow that spacing.
        x += width + gap;
    }
}

int CSysNotice::HitTest(float x, float y) const
{
    if (y < kLinkTop || y >= kLinkBottom)
        return 0;
    for (size_t k = 0; k < m_linkExtents.size(); ++k) {
        // Mirrors the place where Render draws the text. A link at 49, 70 pixels wide, covers x
        // 349 up to but not including 419 when the offset is 500.
        const float left = static_cast<float>(m_linkExtents[k].x - m_offset) + kScreenWidth;
        if (left <= x && x < left + static_cast<float>(m_linkExtents[k].width))
            return static_cast<int>(k + 1);
    }
    return 0;
}

void CSysNotice::HandleClicks()
{
    CKeyMap* keys = CKeyMap::Get();
    if (!m_active || !keys)
        return;
    for (const SInputEvent& event : keys->GetEvents()) {
        if (event.nType != INPUT_LBUTTON_DOWN)
            continue;
        // The point is packed with x in the low word and y in the high word, both signed:
        // 0x002D015E is x 350, y 45.
        const auto x = static_cast<int16_t>(event.nData & 0xFFFF);
        const auto y = static_cast<int16_t>(event.nData >> 16);
        const int link = HitTest(static_cast<float>(x), static_cast<float>(y));
        if (link == 0)
            continue;
        // Hit numbers start at 1 because 0 means no link, hence the step back to a list index.
        const std::string address = LinkAddress(m_links[static_cast<size_t>(link - 1)]);
        if (!plat::OpenWebPage(address))
            NoticeLogWarning("CSysNotice::HandleClicks", "the browser could not be started for a notice link");
        // Only the waiting input goes: the player's key bindings stay.
        keys->ClearEvents();
        // Stopping here means one call opens at most one link, even with several presses waiting.
        return;
    }
}
