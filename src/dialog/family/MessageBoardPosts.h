#pragma once
// The family message board's posts as the dialog keeps them, and the rules it shows them by:
// the display order (pinned first, then newer ids first), the titles of the list and of a
// reply, the post time, the title search and the page count.
#include <cstdint>
#include <string>
#include <vector>

struct SBoardPost {
    int32_t m_postId = 0;
    int32_t m_second = 0; // carried by the list entry, not used
    char m_author[17] = {};
    char m_title[41] = {};
    uint8_t m_pinned = 0;
    char m_time[14] = {}; // twelve digits: year, month, day, hour, minute
};

namespace messageboard {

constexpr int kRowsPerPage = 6;
constexpr int kStripLabels = 7;
constexpr size_t kListTitleBytes = 20;
constexpr size_t kReplyTitleBytes = 40;
constexpr size_t kSearchBytes = 63;

// The posts sorted by id, larger first, with the pinned ones before the others (each group
// keeps that order).
std::vector<SBoardPost> ShownOrder(const std::vector<SBoardPost>& posts);
// The list's title: a title of 20 bytes or more is cut after the first whole character that
// brings it to 20 bytes or more (a two-byte character starting at byte 20 is kept whole).
std::string ListTitle(const char* title);
// "year-month-day  hour:minute" from the twelve digits (pieces the text lacks stay empty).
std::string FormatPostTime(const char* time);
// A reply's title: a title starting "RE:" unchanged, else "RE:" and as much of the title as fits
// in the 40 bytes of a title, never ending inside a two-byte character.
std::string ReplyTitle(const std::string& title);
// Whether the title holds the search text, both as upper-case copies of at most 63 bytes.
bool TitleMatches(const char* title, const std::string& search);
// Pages of six rows (0 for none).
int32_t PageCount(size_t posts);

} // namespace messageboard
