/*
 * Hands out the process-wide room context and answers lookups in the built-in context's item
 * tables.
 */
#include "note/engine/NoteContext.h"

namespace {
INoteContext* g_context = nullptr;

CNoteContextValues& BuiltIn()
{
    static CNoteContextValues values;
    return values;
}
} // namespace

INoteContext& INoteContext::Get() { return g_context ? *g_context : BuiltIn(); }

// Only the pointer is kept, so the context must outlive its use here; null restores the built-in
// values.
void INoteContext::Set(INoteContext* context) { g_context = context; }

bool CNoteContextValues::ItemTableByte(int table, int row, int column, uint8_t& out) const
{
    if (table < 0 || table >= 4 || row < 0 || column < 0 || column >= itemTableWidth || row >= itemTableRows)
        return false;
    const int index = row * itemTableWidth + column;
    // Width and rows may describe more than the 256 stored bytes.
    if (index >= 256)
        return false;
    out = itemTable[table][index];
    return true;
}
