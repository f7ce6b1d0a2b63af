// The note engine's context over the room session and the options (see GameplayNoteContext.h).
#include "state/gameplay/GameplayNoteContext.h"

#include "data/room/RoomSession.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "system/options/GameOption.h"

SGameplayRoomValues& GameplayRoomValues()
{
    static SGameplayRoomValues values;
    return values;
}

CGameplayNoteContext::CGameplayNoteContext(CRoomSession* room) : m_room(room)
{
    if (room) {
        m_chosen = room->noteImageSet;
        m_plimo = room->plimoNoteImageSet;
    }
    INoteContext::Set(this);
}

// The engine falls back to its built-in context rather than to the one installed before this:
// the state manager builds the next state before deleting the last, so the context kept as
// "previous" may already be gone when this one ends.
CGameplayNoteContext::~CGameplayNoteContext()
{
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

int CGameplayNoteContext::Transparence() const
{
    CGameOption* o = CGameOption::Get();
    return o ? o->GetTransparence() : 255;
}
