/*
 * Turns a title number into text and colours in two steps: RoomTitleOf builds a plain value and
 * ApplyRoomTitle writes it to a label. Numbers below 180 take their text from the name tables, the
 * others from the icon table, and the colours are chosen only once a text is found.
 */
#include "state/room/RoomTitleRule.h"

#include "2DControl/CtlLabel.h"
#include "data/room/RoomNameTables.h"
#include "system/base/LogMgr.h"
#include "ui/IconTableLookup.h"

namespace {

struct SColours {
    uint8_t first;
    uint32_t text, outline;
};
// By the first title number of each range; the last range at or below a number applies.
constexpr SColours kColours[] = {
    {0, 0xFF9CF558u, 0xFF000000u},   {20, 0xFFFFC871u, 0xFF000000u},  {40, 0xFF83F3E9u, 0xFF000000u},
    {60, 0xFFFF88F5u, 0xFF000000u},  {100, 0xFF98BAFFu, 0xFF001E8Cu}, {120, 0xFFFF7487u, 0xFF6D001Au},
};

} // namespace

SRoomTitle RoomTitleOf(uint8_t title)
{
    SRoomTitle out;
    if (title == 0 || title == 255 || (title > 80 && title < 100))
        return out;
    const char* text = nullptr;
    if (title >= 180) {
        STitleHolder holder;
        holder.titleByte = title;
        const STitleHolder* holderPtr = &holder;
        const int32_t anyTable = CIconTableLookup::kAnyTable;
        const STitleEntry* entry = CIconTableLookup(holderPtr, anyTable).GetEntry();
        text = entry ? entry->name : nullptr;
    } else {
        text = TitleNameOf(title);
        if (!text)
            if (CLogMgr* log = CLogMgr::Get())
                log->Write(LOG_WARNING, ".\\state\\StateRoom", __LINE__, "RoomTitleOf",
                           ("title " + std::to_string(title) + " lies past its table").c_str());
    }
    if (!text)
        return out;
    out.text = text;
    out.coloured = true;
    // The loop runs on after a match, so the rows must stay in ascending order. Title 130 passes
    // all six and keeps the colours of 120, as does a title of 180 or more.
    for (const SColours& c : kColours)
        if (title >= c.first) {
            out.textColour = c.text;
            out.outlineColour = c.outline;
        }
    return out;
}

void ApplyRoomTitle(Ctl2D::CCtlLabel* label, const SRoomTitle& title)
{
    if (!label)
        return;
    // An empty title is written as well, which removes the text of whoever the label showed
    // before.
    label->SetText(title.text);
    if (title.coloured) {
        label->SetTextColor(title.textColour);
        label->SetShadowColor(title.outlineColour);
    }
}
