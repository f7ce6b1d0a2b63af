// The note engine's context over the room session and the options (see GameplayNoteContext.h).
#include "state/gameplay/GameplayNoteContext.h"

#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "dialog/chat/ChatSysMgr.h"
#include "state/gameplay/GameplayTables.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "system/options/GameOption.h"

// Queries from the note engine are answered at call time from the room session, the shared room
// values, the options and the local player's record, so a changed setting shows at the next call.
// Constructing the context installs it, and destroying it uninstalls it. When a source is absent
// the answer is a fixed default, such as 0, or 255 for the transparence. The shared room values
// are one static object, built at the first call and handed out by reference, so a write by one
// caller is seen by the others.
SGameplayRoomValues& GameplayRoomValues()
{
    static SGameplayRoomValues values;
    return values;
}

CGameplayNoteContext::CGameplayNoteContext(CRoomSession* room) : m_room(room) { INoteContext::Set(this); }

// The engine falls back to its built-in context rather than to the one installed before this:
// the state manager builds the next state before deleting the last, so the context kept as
// "previous" may already be gone when this one ends.
CGameplayNoteContext::~CGameplayNoteContext()
{
    // A context installed later than this one stays in place, since only the current one is
    // cleared.
    if (&INoteContext::Get() == this)
        INoteContext::Set(nullptr);
}

uint8_t CGameplayNoteContext::KeyStyle() const { return m_room ? m_room->keyStyle : 0; }
uint8_t CGameplayNoteContext::GameMode() const { return m_room ? m_room->gameMode : 0; }
uint8_t CGameplayNoteContext::SpecialMode() const { return m_room ? m_room->specialMode : 0; }
uint8_t CGameplayNoteContext::ModeByte() const { return m_room ? m_room->showTime : 0; }
int CGameplayNoteContext::PlimoValue() const { return GameplayRoomValues().plimoFlag; }
uint16_t CGameplayNoteContext::RoomKind() const { return m_room ? m_room->roomKind : 0; }

uint8_t CGameplayNoteContext::DrumKit() const
{
    int kit = m_room ? m_room->keySoundIndex : 0;
    // Anything outside 0 to 4 becomes kit 0, so an index of 5 or -1 gives 0.
    return uint8_t(kit >= 0 && kit <= 4 ? kit : 0);
}

int CGameplayNoteContext::NoteView() const
{
    CGameOption* o = CGameOption::Get();
    return o ? o->GetNoteView() : 0;
}

bool CGameplayNoteContext::NotePanelCentred() const
{
    CGameOption* o = CGameOption::Get();
    return o && o->GetNotePadPos() == 1;
}

int CGameplayNoteContext::DisplayValue() const
{
    CGameOption* o = CGameOption::Get();
    return o ? o->GetDisplayByte() : 0;
}

int CGameplayNoteContext::DisplayModeValue() const
{
    CGameOption* o = CGameOption::Get();
    return o ? o->GetDisplayModeByte() : 0;
}

bool CGameplayNoteContext::MoveUpStopSwitch() const { return GameplayRoomValues().moveUpStop != 0; }

bool CGameplayNoteContext::ItemSwitch(int which) const
{
    return which >= 0 && which < 2 && GameplayRoomValues().itemSwitches[which] != 0;
}

bool CGameplayNoteContext::ItemTableByte(int table, int row, int column, uint8_t& out) const
{
    const SGameplayRoomValues& v = GameplayRoomValues();
    // The column is checked against the width because the cells lie row after row: at width 4, row
    // 1 column 2 is cell 6, but column 4 would land in row 2. A width of 0 refuses every column.
    if (table < 0 || table >= SGameplayRoomValues::kItemTables || row < 0 || column < 0 ||
        column >= int(v.itemTableWidth))
        return false;
    const std::vector<uint8_t>& cells = v.itemTables[table];
    const size_t index = size_t(row) * v.itemTableWidth + size_t(column);
    // Catches rows past the end and tables not filled yet; the output is left untouched.
    if (index >= cells.size())
        return false;
    out = cells[index];
    return true;
}

// The reference lets the engine write its choice straight into the session, so it must not be held
// longer than the room.
int& CGameplayNoteContext::ChosenImageSet() { return m_room ? m_room->noteImageSet : m_chosen; }
int& CGameplayNoteContext::PlimoImageSet() { return m_room ? m_room->plimoNoteImageSet : m_plimo; }
int& CGameplayNoteContext::LastDrawnImageSet() { return m_room ? m_room->noteImagePick : m_lastDrawn; }

uint32_t CGameplayNoteContext::WornSpeedItem() const
{
    const CPlayerInfo* own = gameplay::OwnPlayerRecord();
    // Having no record and having no current pet both read as 0.
    return own && own->m_pCurrentPet ? uint32_t(own->m_pCurrentPet->m_kind) : 0;
}

uint32_t CGameplayNoteContext::WornSpeedItemLevel() const
{
    const CPlayerInfo* own = gameplay::OwnPlayerRecord();
    return own && own->m_pCurrentPet ? own->m_pCurrentPet->m_level : 0;
}

bool CGameplayNoteContext::ChatDebugSwitch() const
{
    const CChatSysMgr* chat = CChatSysMgr::Get();
    return chat && chat->GetDebugFlag() != 0;
}

int CGameplayNoteContext::Transparence() const
{
    CGameOption* o = CGameOption::Get();
    return o ? o->GetTransparence() : 255;
}
