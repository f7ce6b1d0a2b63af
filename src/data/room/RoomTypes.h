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

class CRoomSession;
class CPetInfo;

// The monster-hunt data source as the room session's hunt link sees it (the monster catalogue of
// the hunting service is the one source): a monster found by its catalogue index makes the life
// gauges the link holds and the pet record that shows it.
class IHuntObject {
public:
    virtual ~IHuntObject() = default;
    virtual int32_t GetCurrent() = 0;
    virtual int32_t GetMax() = 0;
    virtual void SetCurrent(const int32_t* value) = 0;
    virtual int32_t Decrease(const int32_t* amount) = 0;
};

class IHuntEntry {
public:
    virtual ~IHuntEntry() = default;
    // A gauge of a life value (none for 0 or less), or of a song for n players (none for a song
    // that is not in the song list). The caller owns what it gets.
    virtual IHuntObject* CreateGauge(const int32_t* value) = 0;
    virtual IHuntObject* CreateSongGauge(const int32_t* songId, const int32_t* players) = 0;
    virtual int32_t GetSpecies() = 0;
    // A reset pet record that shows the monster as a pet model.
    virtual std::unique_ptr<CPetInfo> CreatePetRecord() = 0;
};

class IHuntSource {
public:
    virtual ~IHuntSource() = default;
    virtual IHuntEntry* FindInfo(const uint16_t* index) = 0;
};

// The monster-hunt link: holds the life gauge of the monster the room hunts, made by a monster
// of the hunt data source, and that monster as a pet record with its starting life.
class CHuntLink {
public:
    CHuntLink() = default;
    CHuntLink(const CHuntLink&) = delete;
    CHuntLink& operator=(const CHuntLink&) = delete;
    virtual ~CHuntLink();
    virtual void Bind(IHuntSource* source);
    virtual IHuntSource* GetSource() const { return m_source; }
    // Monster `index` with a gauge of life `value` (the start answer's two hunt values).
    virtual void Select(int index, int value);
    // Monster `index` with the gauge of the room's last song for its seated players.
    virtual void SelectForRoom(const CRoomSession& room, int index);
    virtual void SetCurrent(int value);
    virtual void Decrease(int amount);
    // -1 without a gauge.
    virtual int GetCurrent() const;
    virtual int GetMax() const;

    IHuntObject* GetHeld() const { return m_held; }
    // The species of the monster last selected (0 before any).
    int GetCount() const { return m_count; }
    // The catalogue index of the room's current hunt: the last one selected that names a
    // monster (-1 before any), which the hunting service selects again for a new room setting.
    int GetCurrentIndex() const { return m_index; }

    // The monster the room hunts now: a copy of its pet record (species, growth stage, dress)
    // and its starting life. Each new gauge sets it; the song state copies both when it is
    // built. Without one the song has no monster.
    void SetMonster(const CPetInfo& pet, int32_t life);
    void ClearMonster();
    const CPetInfo* GetMonster() const { return m_monster.get(); }
    int32_t GetMonsterLife() const { return m_monsterLife; }

private:
    IHuntEntry* Find(int index) const;
    // Holds the new gauge (the old one released) and takes its monster; no gauge, no monster.
    void Hold(IHuntEntry& entry, IHuntObject* object);

    IHuntObject* m_held = nullptr;
    IHuntSource* m_source = nullptr;
    int m_count = 0;
    int m_index = -1;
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
