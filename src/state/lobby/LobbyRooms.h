#pragma once
// The channel lobby's rooms: the store of 200 room records (numbers 0..199, updated in place),
// the two views the list shows (all rooms as copies, waiting rooms as references into the
// store), their order, the page clamp, the wire entry and the quick-join criteria.
#include <cstddef>
#include <cstdint>
#include <vector>

class CMsg;

struct SLobbyRoom {
    static constexpr size_t kNameSize = 25; // at most 24 bytes and the terminator

    uint8_t number = 0;
    uint8_t state = 0; // 0 no room, 1 waiting, 2 playing
    char name[kNameSize] = {};
    uint8_t password = 0;
    uint8_t gameMode = 0;
    uint8_t keyStyle = 0;
    uint8_t keyboard = 0;
    uint8_t players = 0;
    uint8_t malePlayers = 0;
    uint8_t maxPlayers = 0;
    int32_t songValue = 0;
    uint8_t level = 0;
    uint8_t kind = 0; // 1 ring, 2 diamond, 6 master double, 7 talent
    int32_t ranking = 0;
    uint8_t specialMode = 0;
};

// What the quick-enter dialog chose: its style byte and the three criteria bytes. The style is
// kept with the criteria so that a retry after a refusal asks by the same rule. The special mode
// choice is read by the community hall only.
struct SQuickJoinCriteria {
    uint8_t style = 0;
    uint8_t mode = 0;
    uint8_t second = 0;
    uint8_t third = 0;
    uint8_t specialMode = 0;
};

class CLobbyRoomStore {
public:
    static constexpr int kRoomCount = 200;
    static constexpr int kPageSize = 6;

    CLobbyRoomStore();

    // Reads one entry in its wire order; the name is filtered and cut. False when the body
    // ended inside the entry.
    static bool ReadEntry(CMsg& msg, SLobbyRoom& out);

    // The stored record of a room number (null outside 0..199).
    SLobbyRoom* Find(int number);
    // Replaces the stored record of the entry's number; false (nothing stored) outside 0..199.
    bool Replace(const SLobbyRoom& entry);

    // Stable sort of the store (diamond rooms first by ranking, larger first; the others by
    // number), then both views are made again.
    void Rebuild();
    // Takes a room out of both views without a new sort.
    void RemoveFromViews(int number);

    size_t AllCount() const { return m_all.size(); }
    size_t WaitingCount() const { return m_waiting.size(); }
    // Entry i of a view (null outside it).
    const SLobbyRoom* AllAt(size_t i) const { return i < m_all.size() ? &m_all[i] : nullptr; }
    const SLobbyRoom* WaitingAt(size_t i) const { return i < m_waiting.size() ? m_waiting[i] : nullptr; }
    const SLobbyRoom* ViewAt(bool waiting, size_t i) const { return waiting ? WaitingAt(i) : AllAt(i); }
    size_t ViewCount(bool waiting) const { return waiting ? WaitingCount() : AllCount(); }
    const std::vector<SLobbyRoom>& Records() const { return m_records; }

    // The first index of a page of six in a view of `count` entries.
    static int ClampPageStart(int first, int count);

    // The first waiting room the criteria take; `skip` lists rooms that already refused the
    // same quick join. Null when none matches.
    const SLobbyRoom* MatchQuickJoin(const SQuickJoinCriteria& criteria, const std::vector<uint8_t>& skip) const;

private:
    std::vector<SLobbyRoom> m_records;
    std::vector<SLobbyRoom> m_all;           // copies
    std::vector<const SLobbyRoom*> m_waiting; // references into m_records
};

// The display name of a room's mode (special mode, game mode, key style, level); the note
// view picks between the couple and tilted couple names.
const char* GetRoomModeName(uint8_t specialMode, uint8_t gameMode, uint8_t keyStyle, uint8_t level);
