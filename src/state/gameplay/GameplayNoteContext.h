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
    bool MoveUpStopSwitch() const override;
    bool ItemSwitch(int which) const override;
    bool ItemTableByte(int table, int row, int column, uint8_t& out) const override;
    // The room session keeps the numbers, so that every panel of the game draws the same set;
    // without a room session the context keeps its own.
    int& ChosenImageSet() override;
    int& PlimoImageSet() override;
    int& LastDrawnImageSet() override;
    // The local player's current pet is the worn speed item: its species and level.
    uint32_t WornSpeedItem() const override;
    uint32_t WornSpeedItemLevel() const override;
    uint32_t ActiveSpeedItem() const override { return WornSpeedItem(); }
    bool ChatDebugSwitch() const override;
    int NoteView() const override;
    bool NotePanelCentred() const override;
    int DisplayValue() const override;
    int DisplayModeValue() const override;
    int Transparence() const override;

private:
    CRoomSession* m_room;
    int m_chosen = 0, m_plimo = 0, m_lastDrawn = 0;
};
