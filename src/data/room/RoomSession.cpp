/*
 * Implements the room session's state changes and the monster-hunt link it holds. The constructor
 * publishes the instance that Get returns, the buffer setters copy incoming blocks into memory the
 * session owns, and the normalising steps turn raw room settings into the values other code reads.
 * Those steps build on each other's results, so their order counts. Seat records are borrowed
 * pointers, kept current through OnRecordMoved.
 */
#include "data/room/RoomSession.h"

#include <cstring>
#include <string>

#include "data/player/PlayerInfo.h"
#include "system/base/LogMgr.h"

namespace {
CRoomSession* g_roomSession = nullptr;

void LogHuntIndex(int index)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, ".\\data\\room\\RoomSession", __LINE__, "CHuntLink::Select",
                   ("hunt monster " + std::to_string(index) + " is no catalogue index: no monster").c_str());
}

struct SRing {
    int32_t item;
    uint32_t flag;
};
// Each item and each flag appears once, so the two lookups below invert each other: 100982 gives
// 0x100000 and back. Zero means no match in either direction.
constexpr SRing kRings[] = {
    {100979, 256}, {100980, 16}, {100981, 1}, {100982, 0x100000}, {100983, 0x1000000}, {100984, 0x10000},
};
} // namespace

uint32_t NoteModItemToFlag(int32_t itemId)
{
    for (const SRing& ring : kRings)
        if (ring.item == itemId)
            return ring.flag;
    return 0;
}

int32_t NoteModFlagToItem(uint32_t flag)
{
    for (const SRing& ring : kRings)
        if (ring.flag == flag)
            return ring.item;
    return 0;
}

CRoomSession::CRoomSession()
{
    g_roomSession = this;
    ResetGame();
    ConnectRouter();
}

CRoomSession::~CRoomSession()
{
    for (auto& row : startBuffers)
        for (uint8_t*& buffer : row) {
            delete[] buffer;
            buffer = nullptr;
        }
    delete[] matchBuffer;
    matchBuffer = nullptr;
    DisconnectRouter();
    // A session created later may have taken the slot; only the one that still holds it clears it.
    if (g_roomSession == this)
        g_roomSession = nullptr;
}

CRoomSession* CRoomSession::Get()
{
    return g_roomSession;
}

// Drops the seat pointers without deleting the records. The start buffers, the battle block and
// the saved modes survive, so a caller that needs them gone must clear them itself.
void CRoomSession::ResetGame()
{
    for (int seat = 0; seat < kRoomSeats; ++seat) {
        seatPlayers[seat] = nullptr;
        seatStates[seat] = SEAT_OPEN;
    }
    for (int i = 0; i < kPlayingSeats; ++i) {
        seatTexts[i].clear();
        seatBytesA[i] = 255;
        seatBytesB[i] = 255;
    }
    roomName[0] = '\0';
    selectionValues[0] = 0;
    levelBand = kNoLevelBand;
    sceneByte = 0;
    roomNumber = kNoRoom;
    keyStyle = 0;
    resultsArrived = 0;
    stageLayout = 0;
    stageLayoutRandom = 0;
    if (lineKind >= 5) {
        gameMode = GAME_NORMAL;
        roomLimit = 0;
    }
    roomClass = 0;
    vzMode = 0;
    vzValue = 0;
    for (uint8_t& target : idleTargets)
        target = 255;
    for (uint8_t& source : idleSources)
        source = 255;
    idleChallengeTime = 0;
    houseRoom = 0;
    houseByteA = 0;
    houseByteB = 0;
}

// A null `bytes` gives a zeroed block, and a zero dimension gives a null buffer while the
// dimensions are still stored. The old buffer goes first, so `bytes` must not point into it.
void CRoomSession::SetBattleBlock(uint8_t rows, uint8_t columns, const uint8_t* bytes)
{
    delete[] matchBuffer;
    const size_t size = size_t(rows) * columns;
    matchBuffer = size ? new uint8_t[size] : nullptr;
    if (size && bytes)
        std::memcpy(matchBuffer, bytes, size);
    else if (size)
        std::memset(matchBuffer, 0, size);
    battleRows = rows;
    battleColumns = columns;
    battleColumnsCopy = columns;
}

void CRoomSession::SetStartBuffer(int set, int slot, const uint8_t* record)
{
    if (set < 0 || set > 1 || slot < 0 || slot >= kStartBuffers)
        return;
    delete[] startBuffers[set][slot];
    startBuffers[set][slot] = nullptr;
    if (record) {
        startBuffers[set][slot] = new uint8_t[kSongRecordSize];
        std::memcpy(startBuffers[set][slot], record, kSongRecordSize);
    }
}

void CRoomSession::ClearMatchItemTables()
{
    matchItemColumns = 0;
    matchItemRowCount = 0;
    for (int r = 0; r < kMatchRounds; ++r) {
        matchItemRows[r] = 0;
        matchItemTables[r].clear();
        matchItemTables[r].shrink_to_fit();
    }
}

int CRoomSession::CountSeatedPlayers() const
{
    int count = 0;
    for (int seat = 0; seat < kPlayingSeats; ++seat)
        if (seatStates[seat] == SEAT_OCCUPIED)
            ++count;
    return count;
}

// The break counts a team once however many members it has: teams 0, 0 and 2 give 2. It goes by
// player records, not by seat states as CountSeatedPlayers does.
unsigned CRoomSession::CountTeams() const
{
    unsigned count = 0;
    for (int team = 0; team < 4; ++team)
        for (int seat = 0; seat < kPlayingSeats; ++seat)
            if (seatPlayers[seat] && seatPlayers[seat]->m_roomTeam == team) {
                ++count;
                break;
            }
    return count;
}

void CRoomSession::BeginSong()
{
    // The callback runs with the kind at 3, outside a song; only afterwards does it drop to 0.
    roomKind = 3;
    if (emptyPrizeList)
        emptyPrizeList();
    roomKind = 0;
}

CPlayerInfo* CRoomSession::SeatPlayer(int seat) const
{
    return seat >= 0 && seat < kRoomSeats ? seatPlayers[seat] : nullptr;
}

// Seats are patched before the callback, so it already finds the new pointer there. With a null
// `now` the seat loses its record but keeps its state.
void CRoomSession::OnRecordMoved(const CPlayerInfo* gone, CPlayerInfo* now)
{
    for (CPlayerInfo*& player : seatPlayers)
        if (player == gone)
            player = now;
    if (recordMoved)
        recordMoved(gone, now);
}

// 0x1000000 becomes 1 and 0x1000005 becomes 6; numbers outside the range pass unchanged.
int32_t CRoomSession::ReceivedSong(int32_t song)
{
    return song >= 0x1000000 && song <= 0x1FFFFFF ? song - 0xFFFFFF : song;
}

// A recognised class is consumed: it moves into specialMode and roomClass becomes 0. A second call
// without a fresh class would therefore take the default branch and wipe specialMode. Run it
// before NormaliseGameMode, whose angel mode it would otherwise overwrite.
void CRoomSession::NormaliseRoomClass()
{
    switch (roomClass) {
    case ROOM_CLASS_SKY_DANCE:
        specialMode = PLAY_SKY_DANCE;
        roomClass = 0;
        break;
    case ROOM_CLASS_HUNT:
        specialMode = PLAY_HUNT;
        roomClass = 0;
        sceneId = 38;
        break;
    case ROOM_CLASS_COLORFUL:
        specialMode = PLAY_COLORFUL;
        roomClass = 0;
        break;
    default:
        specialMode = PLAY_NONE;
        break;
    }
    DerivePlayStyle();
}

void CRoomSession::DerivePlayStyle()
{
    if (specialMode == PLAY_SKY_DANCE)
        playStyle = kPlayStyleVZ;
    else if (playStyle == kPlayStyleVZ)
        playStyle = 0;
}

// Bit 0 is the random flag and the rest the layout: 5 gives random 1 and layout 2, while 6 gives
// layout 3, which is out of range and becomes 0.
void CRoomSession::ApplyStageValue(uint32_t value)
{
    stageLayoutRandom = static_cast<uint8_t>(value & 1);
    stageLayout = value >> 1;
    if (stageLayout >= 3)
        stageLayout = 0;
}

void CRoomSession::NormaliseGameMode()
{
    if (gameMode == GAME_ANGEL) {
        specialMode = PLAY_ANGEL;
        sceneId = 7;
    }
    // Show time is folded into normal mode plus a flag. A repeat call sees GAME_NORMAL and clears
    // the flag, so call this once per received mode.
    if (gameMode == GAME_SHOWTIME) {
        gameMode = GAME_NORMAL;
        showTime = 1;
    } else {
        showTime = 0;
    }
}

void CRoomSession::SaveModes()
{
    savedGameMode = gameMode;
    savedKeyStyle = keyStyle;
    savedShowTime = showTime;
}

void CRoomSession::RememberSong()
{
    if (gameMode == GAME_NORMAL || gameMode == GAME_PARTNER || gameMode == GAME_ANGEL) {
        // In the header's step order this precedes NormaliseSongNumbers, so the number is kept as
        // received.
        lastSongId = specialMode == PLAY_COLORFUL ? colorfulSongId : songId;
        lastDifficulty = difficulty;
        lastLevelBand = levelBand;
    } else if (gameMode == GAME_SEX_PK || gameMode == GAME_FAMILY_BADGE) {
        lastPairLevelBand = levelBand;
    }
}

void CRoomSession::NormaliseSongNumbers()
{
    songId = ReceivedSong(songId);
    hunterSongId = ReceivedSong(hunterSongId);
    colorfulSongId = ReceivedSong(colorfulSongId);
}

void CRoomSession::NormaliseScene()
{
    // The unsigned cast makes the shift bring in zeros. 0x02000026 has top byte 2 and becomes
    // 0x26.
    if ((static_cast<uint32_t>(sceneId) >> 24) == 2)
        sceneId &= 0xFFFFFF;
}

// ---- monster-hunt link ----

CHuntLink::~CHuntLink()
{
    delete m_held;
}

void CHuntLink::SetMonster(const CPetInfo& pet, int32_t life)
{
    m_monster = std::make_unique<CPetInfo>(pet);
    m_monsterLife = life;
}

void CHuntLink::ClearMonster()
{
    m_monster.reset();
    m_monsterLife = 0;
}

void CHuntLink::Bind(IHuntSource* source)
{
    m_source = source;
}

IHuntEntry* CHuntLink::Find(int index) const
{
    // Catalogue indexes are 16-bit; a number outside them names no monster.
    if (!m_source || index < 0 || index > 0xFFFF) {
        if (m_source)
            LogHuntIndex(index);
        return nullptr;
    }
    const uint16_t key = uint16_t(index);
    return m_source->FindInfo(&key);
}

// Takes ownership of `object` and frees the previous gauge unless it is the same one. The
// monster's life comes from the new gauge's maximum, so the gauge has to be in place first.
void CHuntLink::Hold(IHuntEntry& entry, IHuntObject* object)
{
    if (object != m_held) {
        delete m_held;
        m_held = object;
    }
    // A gauge that could not be made leaves no monster behind: the previous one belongs to an
    // earlier song.
    std::unique_ptr<CPetInfo> pet = m_held ? entry.CreatePetRecord() : nullptr;
    if (pet)
        SetMonster(*pet, m_held->GetMax());
    else
        ClearMonster();
}

void CHuntLink::Select(int index, int value)
{
    IHuntEntry* entry = Find(index);
    if (!entry)
        return;
    const int32_t life = value;
    m_index = index;
    Hold(*entry, entry->CreateGauge(&life));
    m_count = entry->GetSpecies();
}

void CHuntLink::SelectForRoom(const CRoomSession& room, int index)
{
    IHuntEntry* entry = Find(index);
    if (!entry)
        return;
    m_index = index;
    int32_t players = 0;
    for (int seat = 0; seat < kPlayingSeats; ++seat)
        if (room.seatPlayers[seat])
            ++players;
    if (players >= 1)
        Hold(*entry, entry->CreateSongGauge(&room.lastSongId, &players));
}

void CHuntLink::SetCurrent(int value)
{
    if (m_held)
        m_held->SetCurrent(&value);
}

void CHuntLink::Decrease(int amount)
{
    if (m_held)
        m_held->Decrease(&amount);
}

int CHuntLink::GetCurrent() const
{
    return m_held ? m_held->GetCurrent() : -1;
}

int CHuntLink::GetMax() const
{
    return m_held ? m_held->GetMax() : -1;
}

void CRoomSession::SetPlimoChartBlocks(const uint8_t* chart, const uint8_t* music)
{
    // Both blocks are replaced or neither, so a pair never ends up half new. Each pointer must
    // offer kChartBlockSize bytes.
    if (!chart || !music)
        return;
    std::memcpy(plimoChartBlocks[0], chart, kChartBlockSize);
    std::memcpy(plimoChartBlocks[1], music, kChartBlockSize);
    plimoChartBlocksSet = 1;
}
