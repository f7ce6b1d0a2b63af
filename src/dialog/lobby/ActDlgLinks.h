#pragma once
// What the activities dialog reads of the activity prize table: the events in their order, each
// with its dates, daily hours, level limit and prize entries. The table itself belongs to the
// data layer and reaches the dialog through this one entry; until it is installed the dialog sees
// no activity (no choice button, prize kind 0).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct SActPrizeEntry {
    int32_t maleItem = 0;
    int32_t femaleItem = 0;
    // The two requirements: kind 1 when the first is at least 1, else kind 2 when the second is.
    int32_t firstNeed = 0;
    int32_t secondNeed = 0;
    // The points the prize list shows for the entry.
    int32_t points = 0;

    int32_t Kind() const { return firstNeed >= 1 ? 1 : secondNeed >= 1 ? 2 : 0; }
    int32_t ItemFor(bool male) const { return male ? maleItem : femaleItem; }
};

struct SActivityEntry {
    std::string name;
    std::string startDate; // eight digits: yyyymmdd
    std::string endDate;
    int32_t levelLimit = 0;
    int32_t kind = 0; // 21: the monster-hunting activity
    int32_t firstHour = 0;
    int32_t lastHour = 0;
    std::vector<SActPrizeEntry> prizes;
};

using ActivityList = std::vector<SActivityEntry>;

struct SActDlgLinks {
    // The activity prize table's events (null or empty: none).
    std::function<const ActivityList*()> activities;
};

// The process-wide entry (main thread only).
SActDlgLinks& ActDlgLinks();
// The installed table's events, or an empty list.
const ActivityList& CurrentActivities();
