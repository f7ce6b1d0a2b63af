#pragma once
// The room's enumerations, the ring mapping and the two small helpers the room session holds
// (the monster-hunt link and the free-mode state).
#include <cstdint>
#include <memory>

enum EGameMode : uint8_t {
    GAME_NORMAL = 0,
    GAME_SEX_PK = 1,
    GAME_PARTNER = 2,
    GAME_TILT = 3,
    GAME_SHOWTIME = 4, // never stored: becomes GAME_NORMAL with the ShowTime flag
    GAME_BATTLE = 5,
    GAME_PET_DANCE = 6,
    GAME_FAMILY_BADGE = 7,
    GAME_GEM_BATTLE = 8,
    GAME_ANGEL = 9,
    GAME_FREE = 11,
};

// The room class as it travels in room messages and room lists.
enum ERoomSpecialMode : uint8_t {
    ROOM_CLASS_NONE = 0,
    ROOM_CLASS_SKY_DANCE = 1,
    ROOM_CLASS_HUNT = 2,
    ROOM_CLASS_COLORFUL = 3,
};

// What gameplay and the note engine test.
enum EPlaySpecialMode : uint8_t {
    PLAY_NONE = 0,
    PLAY_SKY_DANCE = 1,
    PLAY_HUNT = 2,
    PLAY_ANGEL = 3,
    PLAY_COLORFUL = 4,
};

enum EKeyStyle : uint8_t {
    KEYS_NORMAL = 0,
    KEYS_TILT = 1,
    KEYS_REVERSE = 2,
    KEYS_MOVE_UP = 3,
    KEYS_DRUM = 4,
    KEYS_SIX = 5,
    KEYS_SEVEN = 6,
    KEYS_NORMAL_SPECIAL = 7,
};

enum ESeatState : int32_t {
    SEAT_OPEN = 0,
    SEAT_OCCUPIED = 1,
    SEAT_CLOSED = 2,
    SEAT_REMOVED = 3,
};

constexpr int kRoomSeats = 16;
constexpr int kPlayingSeats = 6;
constexpr uint8_t kNoSeat = 255;
constexpr uint8_t kNoRoom = 255;
constexpr uint8_t kNoLevelBand = 255;

// Worn ring item id <-> note lane effect flag; any other value gives 0.
uint32_t NoteModItemToFlag(int32_t itemId);
int32_t NoteModFlagToItem(uint32_t flag);

// An entry of the monster-hunt data source: makes the objects the link holds.
class IHuntObject {
public:
    virtual ~IHuntObject() = default;
    virtual int Query3() = 0;
    virtual int Query4() = 0;
    virtual void Forward5(int value) = 0;
    virtual void Forward6(int value) = 0;
};

class IHuntEntry {
public:
    virtual ~IHuntEntry() = default;
    virtual IHuntObject* Create(int a, int b) = 0;
    virtual int Count() = 0;
};

class IHuntSource {
public:
    virtual ~IHuntSource() = default;
    virtual IHuntEntry* FindEntry(int id) = 0;
};

class CRoomSession;
class CPetInfo;

// The monster-hunt link: holds one object made by an entry of the hunt data source.
class CHuntLink {
public:
    CHuntLink() = default;
    CHuntLink(const CHuntLink&) = delete;
    CHuntLink& operator=(const CHuntLink&) = delete;
    virtual ~CHuntLink();
    virtual void Bind(IHuntSource* source);
    virtual IHuntSource* GetSource() const { return m_source; }
    virtual void Select(int a, int b);
    virtual void SelectForRoom(const CRoomSession& room, int a);
    virtual void Forward5(int value);
    virtual void Forward6(int value);
    virtual int Query3() const;
    virtual int Query4() const;

    IHuntObject* GetHeld() const { return m_held; }
    int GetCount() const { return m_count; }

    // The monster the room hunts now: a copy of its pet record (species, growth stage, dress)
    // and its starting life. The room sets it when it picks the monster; the song state copies
    // both when it is built. Without one the song has no monster.
    void SetMonster(const CPetInfo& pet, int32_t life);
    void ClearMonster();
    const CPetInfo* GetMonster() const { return m_monster.get(); }
    int32_t GetMonsterLife() const { return m_monsterLife; }

private:
    void Hold(IHuntObject* object);

    IHuntObject* m_held = nullptr;
    IHuntSource* m_source = nullptr;
    int m_count = 0;
    std::unique_ptr<CPetInfo> m_monster;
    int32_t m_monsterLife = 0;
};

// Free mode: whether it applies to the room and the difficulty the player chose for himself.
struct CFreeModeState {
    uint8_t active = 0;
    uint8_t difficulty = 3;
    // After the room's modes or song change: active only in game mode 11 without a special mode
    // on lines 0..4; the first use in the process takes the room's difficulty, later the host's
    // choice follows the room and everybody else's is put into the room (FreeModeState.cpp).
    void Update();
};
