#pragma once
// What the note engine reads of the room session, the local player's record and the chat
// switches. Those owners implement INoteContext; until one is installed the engine reads the
// plain values of CNoteContextValues, which tests fill directly. The image-set numbers live
// here so that every panel of one game draws the same set.
#include <cstdint>

class INoteContext {
public:
    virtual ~INoteContext() = default;

    // Room session.
    virtual uint8_t KeyStyle() const = 0;
    virtual uint8_t GameMode() const = 0;
    virtual uint8_t SpecialMode() const = 0;
    virtual uint8_t CatalogueByte() const = 0;     // 1: key sounds play on presses
    virtual uint8_t ModeByte() const = 0;          // the mode byte after the key style (1 show time)
    virtual int PlimoValue() const = 0;            // 2: plimo room
    virtual uint16_t RoomKind() const = 0;
    virtual uint8_t DrumKit() const = 0;           // 0..4
    virtual bool MoveUpStopSwitch() const = 0;
    virtual bool ItemSwitch(int which) const = 0;  // the room's first (0) and second (1) item switch
    // The item byte of a cell of the room's item tables; false for a cell outside them.
    virtual bool ItemTableByte(int table, int row, int column, uint8_t& out) const = 0;

    // Image-set numbers shared by every panel of the game.
    virtual int& ChosenImageSet() = 0;
    virtual int& PlimoImageSet() = 0;
    virtual int& LastDrawnImageSet() = 0;

    // Local player's record: the worn speed item id (0 none) and its level.
    virtual uint32_t WornSpeedItem() const = 0;
    virtual uint32_t WornSpeedItemLevel() const = 0;
    // The active speed item whose sound the script-flag changes play (0 none).
    virtual uint32_t ActiveSpeedItem() const = 0;

    // Chat system's debug switch.
    virtual bool ChatDebugSwitch() const = 0;

    // Game options.
    virtual int NoteView() const = 0;        // 0 up, 1 tilted, 2 down
    virtual bool NotePanelCentred() const = 0;
    virtual int DisplayValue() const = 0;    // the options' display value (judge line offset)
    // The options' display mode value, a byte of its own: 1 picks the plimo rooms' second set.
    virtual int DisplayModeValue() const { return 0; }
    // The panel transparency option (0..255) and the two room bytes the bonus window tests;
    // owners that do not know them keep these values.
    virtual int Transparence() const { return 255; }
    virtual uint8_t RoomFlagByte() const { return 0; }
    virtual uint8_t EventByte() const { return 0; }

    // The installed context (never null: the built-in values when none is set).
    static INoteContext& Get();
    static void Set(INoteContext* context);
};

// Plain values, the built-in context and the one tests use.
class CNoteContextValues : public INoteContext {
public:
    uint8_t keyStyle = 0, gameMode = 0, specialMode = 0, catalogueByte = 1, modeByte = 0, drumKit = 0;
    int plimoValue = 0;
    uint16_t roomKind = 0;
    bool moveUpStop = false, itemSwitch[2] = {}, chatDebug = false, centred = false;
    int chosenSet = 0, plimoSet = 0, lastDrawn = 0;
    uint32_t wornSpeedItem = 0, wornSpeedLevel = 0, activeSpeedItem = 0;
    int noteView = 0, displayValue = 0, displayModeValue = 0;
    int itemTableWidth = 0, itemTableRows = 0;
    uint8_t itemTable[4][256] = {};

    uint8_t KeyStyle() const override { return keyStyle; }
    uint8_t GameMode() const override { return gameMode; }
    uint8_t SpecialMode() const override { return specialMode; }
    uint8_t CatalogueByte() const override { return catalogueByte; }
    uint8_t ModeByte() const override { return modeByte; }
    int PlimoValue() const override { return plimoValue; }
    uint16_t RoomKind() const override { return roomKind; }
    uint8_t DrumKit() const override { return drumKit; }
    bool MoveUpStopSwitch() const override { return moveUpStop; }
    bool ItemSwitch(int which) const override { return which >= 0 && which < 2 && itemSwitch[which]; }
    bool ItemTableByte(int table, int row, int column, uint8_t& out) const override;
    int& ChosenImageSet() override { return chosenSet; }
    int& PlimoImageSet() override { return plimoSet; }
    int& LastDrawnImageSet() override { return lastDrawn; }
    uint32_t WornSpeedItem() const override { return wornSpeedItem; }
    uint32_t WornSpeedItemLevel() const override { return wornSpeedLevel; }
    uint32_t ActiveSpeedItem() const override { return activeSpeedItem; }
    bool ChatDebugSwitch() const override { return chatDebug; }
    int NoteView() const override { return noteView; }
    bool NotePanelCentred() const override { return centred; }
    int DisplayValue() const override { return displayValue; }
    int DisplayModeValue() const override { return displayModeValue; }
    int transparence = 255;
    uint8_t roomFlagByte = 0, eventByte = 0;
    int Transparence() const override { return transparence; }
    uint8_t RoomFlagByte() const override { return roomFlagByte; }
    uint8_t EventByte() const override { return eventByte; }
};
