/*
 * Resolves a title number to text and two colours in stages: the empty numbers first, then the
 * icon table for high ones, then a scan of the rows that the included .inc file defines. Each
 * stage that finds nothing hands back the default SMatchTitle, whose null text means no title.
 */
#include "data/room/MatchTitleTables.h"

#include <string>

#include "system/base/LogMgr.h"
#include "ui/IconTableLookup.h"

namespace {
#include "data/room/MatchTitleRows.inc"

constexpr uint8_t kFirstIconTitle = 180;
constexpr uint32_t kIconText = 0xffff7487u, kIconOutline = 0xff6d001au;
} // namespace

const SMatchTitleRow* MatchTitleRows(size_t* count)
{
    if (count)
        *count = sizeof kMatchTitleRows / sizeof kMatchTitleRows[0];
    return kMatchTitleRows;
}

SMatchTitle MatchTitleOf(uint8_t title)
{
    SMatchTitle out;
    if (title == 0 || title == 255)
        return out;
    if (title >= kFirstIconTitle) {
        STitleHolder holder;
        holder.titleByte = title;
        const STitleHolder* holderPtr = &holder;
        const int32_t anyTable = CIconTableLookup::kAnyTable;
        if (const STitleEntry* entry = CIconTableLookup(holderPtr, anyTable).GetEntry()) {
            out.text = entry->name;
            out.textColour = kIconText;
            out.outlineColour = kIconOutline;
        }
        return out;
    }
    // The loop has no break, so where rows overlap the later one wins.
    const SMatchTitleRow* row = nullptr;
    for (const SMatchTitleRow& r : kMatchTitleRows)
        if (title >= r.first && title <= r.last)
            row = &r;
    if (!row)
        return out;
    // The scan ensures that title is at least first, so the subtraction can't go negative: title
    // 45 in a row starting at 40 is entry 5.
    const size_t entry = size_t(title - row->first);
    if (entry >= row->count) {
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_WARNING, ".\\state\\StateMatchRoom", __LINE__, "MatchTitleOf",
                       ("title " + std::to_string(title) + " lies past its table").c_str());
        return out;
    }
    out.text = row->names[entry];
    out.textColour = row->text;
    out.outlineColour = row->outline;
    return out;
}
