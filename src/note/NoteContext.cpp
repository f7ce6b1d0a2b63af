/*
 * Hands out the installed context, or a built-in one created on first use, so callers of Get
 * always receive a usable reference.
 */
#include "note/NoteContext.h"

namespace {
INoteContext* g_context = nullptr;

CNoteContextValues& BuiltIn()
{
    static CNoteContextValues values;
    return values;
}
} // namespace

INoteContext& INoteContext::Get() { return g_context ? *g_context : BuiltIn(); }

void INoteContext::Set(INoteContext* context) { g_context = context; }

uint8_t CNoteContextValues::ItemTableByte(int table, int row, int column) const
{
    if (table < 0 || table >= 4 || row < 0 || column < 0 || column >= itemTableWidth || row >= itemTableRows)
        return 0;
    // Rows lie one after another: with a width of 10, row 2 column 3 is byte 23. An index past the
    // 256 bytes reads as 0.
    const int index = row * itemTableWidth + column;
    return index < 256 ? itemTable[table][index] : 0;
}
