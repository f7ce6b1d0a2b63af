/*
 * Works out what the board's list, search and reply window show from the posts the dialog keeps.
 * The functions hold no state and work on copies, so the caller's posts stay as the server sent
 * them. Title limits count bytes, not characters.
 */
#include "dialog/family/MessageBoardPosts.h"

#include <algorithm>
#include <cstring>

#include "dialog/family/FamilyTimeText.h"
#include "net/Msg.h"

namespace messageboard {

std::vector<SBoardPost> ShownOrder(const std::vector<SBoardPost>& posts)
{
    std::vector<SBoardPost> sorted = posts;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const SBoardPost& a, const SBoardPost& b) { return a.m_postId > b.m_postId; });
    // Both steps are stable, so ids keep falling inside each group: 5, 9 and a pinned 3 come out
    // as 3, 9, 5.
    std::stable_partition(sorted.begin(), sorted.end(), [](const SBoardPost& p) { return p.m_pinned != 0; });
    return sorted;
}

std::string ListTitle(const char* title)
{
    const size_t length = std::strlen(title);
    if (length < kListTitleBytes)
        return title;
    size_t taken = 0;
    while (taken < kListTitleBytes && taken < length)
        taken += static_cast<unsigned char>(title[taken]) >= 0x80 ? 2 : 1;
    // A lone high byte at the end counts as two, so `taken` can pass the end: 19 ASCII bytes and
    // one such byte give 21, capped to 20.
    return std::string(title, std::min(taken, length));
}

std::string FormatPostTime(const char* time)
{
    return familydlg::FormatTime(time, true);
}

std::string ReplyTitle(const std::string& title)
{
    if (title.compare(0, 3, "RE:") == 0)
        return title;
    const size_t room = kReplyTitleBytes - 3;
    return "RE:" + title.substr(0, GbkCutLength(title.c_str(), title.size(), room));
}

bool TitleMatches(const char* title, const std::string& search)
{
    auto upper = [](const std::string& text) {
        std::string out = text.substr(0, kSearchBytes);
        for (char& c : out)
            if (c >= 'a' && c <= 'z')
                c = char(c - 'a' + 'A');
        return out;
    };
    return upper(title).find(upper(search)) != std::string::npos;
}

int32_t PageCount(size_t posts)
{
    // Rounds up: 6 posts make 11 / 6 = 1 page, 7 make 12 / 6 = 2.
    return int32_t((posts + kRowsPerPage - 1) / kRowsPerPage);
}

} // namespace messageboard
