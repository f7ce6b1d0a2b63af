#pragma once
// The note engine's view of the room session, the local player's record, the chat switch and
// the options while a song state runs: installed by the state for its lifetime.
#include "note/engine/NoteContext.h"

class CRoomSession;

class CGameplayNoteContext : public INoteContext {
public:
    explicit CGameplayNoteContext(CRoomSession* room);
    ~CGameplayNoteContext() override;

    uint8_t KeyStyle() const override;
    uint8_t GameMode() const override;
    uint8_t SpecialMode() const override;
    uint8_t CatalogueByte() const override { return 1; }
    uint8_t ModeByte() const override;
    int PlimoValue() const override;
    uint16_t RoomKind() const override;
    uint8_t DrumKit() const override;
    bool MoveUpStopSwitch() const override { return false; }
    bool ItemSwitch(int) const override { return false; }
    bool ItemTableByte(int, int, int, uint8_t&) const override { return false; }
    int& ChosenImageSet() override { return m_chosen; }
    int& PlimoImageSet() override { return m_plimo; }
    int& LastDrawnImageSet() override { return m_lastDrawn; }
    uint32_t WornSpeedItem() const override { return 0; }
    uint32_t WornSpeedItemLevel() const override { return 0; }
    uint32_t ActiveSpeedItem() const override { return 0; }
    bool ChatDebugSwitch() const override { return false; }
    int NoteView() const override;
    bool NotePanelCentred() const override;
    int DisplayValue() const override;
    int Transparence() const override;

private:
    CRoomSession* m_room;
    int m_chosen = 0, m_plimo = 0, m_lastDrawn = 0;
};
