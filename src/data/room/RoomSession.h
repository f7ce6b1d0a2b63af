#pragma once
// The current room's session: one process-wide instance that outlives every game state. It is
// filled from the room messages (OnNetMsg, before the current state sees them) and by a few
// settings the room screen and its dialogs write; the room, gameplay, note engine, results,
// lobbies, house and match rooms read the members directly.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/ChatFilter.h"
#include "data/room/RoomTypes.h"

class CMsg;
class IRoomSessionLink;
class CPlayerInfo;
struct SSongRecord;
struct SMatchSongRecord;
struct SRoomSettingsHeader;
struct SRoomBody;

class CRoomSession {
public:
    static constexpr int kStartBuffers = 5;
    static constexpr int kSongRecordSize = 84;
    static constexpr int kIntimacyNameSize = 17;

    CRoomSession();
    ~CRoomSession();
    CRoomSession(const CRoomSession&) = delete;
    CRoomSession& operator=(const CRoomSession&) = delete;

    // The instance in the process-wide slot, or null.
    static CRoomSession* Get();

    // Empties the seats and the room's identity for a fresh room entry.
    void ResetGame();
    // Playing seats (0..5) in state 1.
    int CountSeatedPlayers() const;
    // Distinct team values 0..3 among the players of the playing seats.
    unsigned CountTeams() const;
    int GetRoomKind() const { return roomKind; }
    void SetRoomKind(int kind) { roomKind = static_cast<uint8_t>(kind); }
    void BeginSong();

    // Random sky-dance song of a tempo band 0..5 (5 = any); sends the choice. Null when the
    // band has no song.
    const SMatchSongRecord* PickRandomSong(uint8_t tempoBand);
    // Random song of the room's level band for the key style; sends the choice. Null (and
    // nothing sent) when the list is empty or no song fits the band.
    const SSongRecord* PickRandomSongFor(uint8_t gameMode, uint8_t keyStyleWanted, uint8_t showTimeFlag,
                                         uint8_t difficultyWanted);
    const SSongRecord* PickRandomSongForStyle(uint8_t keyStyleWanted, uint8_t difficultyWanted);

    // Reads the room messages; false when the current state must not see the message.
    bool OnNetMsg(CMsg* msg);

    // The player information manager replaced (`now`) or freed (`now` null) a record.
    void OnRecordMoved(const CPlayerInfo* gone, CPlayerInfo* now);
    // The seat's record, or null for a seat outside 0..15.
    CPlayerInfo* SeatPlayer(int seat) const;

    // Entries of the owners that come with their own states: the activity prize table empties
    // its list when a song begins; the gameplay state shows the goal text of 14005.
    std::function<void()> emptyPrizeList;
    std::function<void(CMsg*)> missionInfo;
    // The room state's seat actors follow a player record that moved (or went: null).
    std::function<void(const CPlayerInfo* gone, CPlayerInfo* now)> recordMoved;

    // ---- members, in the room data's order ----
    uint8_t roomOption = 255;
    uint8_t lastRoomMark = 255;
    uint16_t lineKind = 0;         // 5, 6 and 7 are the match-lobby servers
    uint16_t channelNumber = 0;
    uint16_t requestedLine = 0;
    uint16_t requestedChannel = 0;
    char lineName[20] = {};
    char channelName[20] = {};
    uint8_t roomTrailerByte = 0;
    uint8_t roomNumber = kNoRoom;
    uint8_t localSeat = kNoSeat;
    uint8_t lastUpdatedSeat = kNoSeat;
    uint8_t localTeam = 0;
    char roomName[25] = {};
    int32_t songId = 0;
    int32_t vzSongId = 0;
    int32_t sceneId = 0;
    uint8_t sceneByte = 0;         // 1 keeps stage 12 instead of 13
    uint32_t stageLayout = 0;
    int32_t noteImageSet = 0;
    int32_t plimoNoteImageSet = 0;
    int32_t noteImagePick = 0;
    uint8_t keyboardPlay = 1;
    uint8_t difficulty = 0;
    uint8_t selectionState = 0;
    int32_t selectionStateValues[2] = {};
    uint8_t scrollSpeedIndex = 3;
    uint8_t hostSeat = kNoSeat;
    uint8_t roomStyle = 0;
    uint8_t familyFlag = 0;
    uint8_t hostAlwaysReady = 0;
    int32_t keySoundIndex = 0;
    uint8_t gameMode = GAME_FREE;
    uint8_t keyStyle = 0;          // EKeyStyle; read by the input thread without a lock
    uint8_t showTime = 0;
    uint8_t roomLimit = 255;
    int32_t teamLayout = 0;
    uint8_t* startBuffers[2][kStartBuffers] = {};
    // The plimo chart blocks (84 bytes each: the chart's key block, then its music's), replaced
    // whole by message 2070; the song state hands them to the note engine of a plimo song.
    static constexpr size_t kChartBlockSize = 84;
    uint8_t plimoChartBlocks[2][kChartBlockSize] = {};
    uint8_t plimoChartBlocksSet = 0;
    void SetPlimoChartBlocks(const uint8_t* chart, const uint8_t* music);
    uint8_t levelBand = kNoLevelBand;
    uint8_t vzTempoBand = 255;
    int32_t colorfulSongId = 0;
    int32_t hunterSongId = 0;
    uint8_t hunterByte = 0;
    uint8_t hunterLevelBand = kNoLevelBand;
    uint8_t savedGameMode = GAME_FREE;
    uint8_t savedKeyStyle = 0;
    uint8_t savedShowTime = 0;
    int32_t selectionValues[2] = {};
    uint8_t resultsArrived = 0;
    int32_t lastSongId = 0xFFFFFF;
    uint8_t lastDifficulty = 0;
    uint8_t lastLevelBand = kNoLevelBand;
    uint8_t lastPairLevelBand = 0;
    CPlayerInfo* seatPlayers[kRoomSeats] = {};
    int32_t seatStates[kRoomSeats] = {};
    int32_t startValues[5] = {};
    std::string seatTexts[kPlayingSeats];
    uint8_t seatBytesA[kPlayingSeats] = {255, 255, 255, 255, 255, 255};
    uint8_t seatBytesB[kPlayingSeats] = {255, 255, 255, 255, 255, 255};
    CChatFilter chatFilter;
    uint8_t startFlag = 0;
    uint8_t stageLayoutRandom = 0;
    uint8_t idleTargets[4] = {255, 255, 255, 255};
    uint8_t idleSources[16] = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
    uint32_t idleChallengeTime = 0;
    uint8_t idleCheckFailed = 0;
    uint8_t ownerLeftClosed = 0;
    // Match block: kept for match gameplay and the start answers.
    uint8_t matchBytes[8] = {};
    int32_t matchValues[8] = {};
    uint8_t* matchBuffer = nullptr; // owned
    // Gameplay block.
    int32_t gameplayValues[8] = {};
    uint8_t gameplayBytes[8] = {};
    uint8_t gameplayMarker = 255;
    int32_t gameplayTarget = -1;
    int32_t roomClassAsCreated = 0;
    std::string roundTexts[5];
    // The match room's values: the match flag its constructor sets (line kind 7), the match
    // mode 0..3 its labels show, and the plimo flag its note-view chooser reads (1 and 2 keep
    // the chooser from the player).
    uint8_t matchFlag = 0;
    uint8_t matchMode = 0;
    uint8_t plimoMode = 0;
    int32_t roundValues[5] = {};
    uint8_t houseRoom = 0;
    uint8_t houseByteA = 0;
    uint8_t houseByteB = 0;        // house style 1..3 of a house room (3 is the two-part style)
    int32_t houseValueA = 0;       // floor item of a house room (0 none; 400201..400205)
    int32_t houseValueB = 0;       // wallpaper item of a house room (0 none; 400101 and up)
    char roomPassword[50] = {};
    uint8_t lobbyByte = 0;
    int32_t lobbyValues[10] = {};
    uint8_t inGame = 0;            // the gameplay byte: 1 while a gameplay state runs
    uint8_t roomClass = 0;
    uint8_t vzMode = 0;
    int32_t vzValue = 0;
    uint8_t specialMode = 0;
    // The room's play style: 0 normal, 1 the second play style, 2 plimo. The song selection's
    // opener picks its dialog by it. Sky-dance rooms (room class 1) are the second play style's
    // rooms, so each room-class reading sets 1 for them (DerivePlayStyle); no room message
    // carries the plimo style, which only the client itself (tests, tools) sets.
    static constexpr uint8_t kPlayStyleVZ = 1;
    static constexpr uint8_t kPlayStylePlimo = 2;
    uint8_t playStyle = 0;
    // The plimo room's chosen song (the plimo song selection opens on it).
    int32_t plimoSongId = 0;
    uint8_t notice3049 = 0;
    uint8_t gameplayFlags[2] = {};
    uint8_t vzTeamBytesA[3] = {255, 255, 255};
    uint8_t vzTeamBytesB[3] = {255, 255, 255};
    CHuntLink huntLink;
    uint32_t ringEffect1 = 0;
    uint32_t ringEffect2 = 0;
    int32_t houseId = -1;
    int32_t gameplayValue = 0;
    uint8_t roomKind = 3;          // 3 outside songs, 0 during a song; 1 turns stage 52 into 53
    int32_t values3037[3] = {};
    std::string filteredRoomName;
    // What a song that could not be played left for the room to tell (GBK; shown and emptied by
    // the room's entry, as the song's own screen is gone by then).
    std::string songNotice;
    uint8_t roomMessagesOn = 1;
    uint8_t roomKept = 1;
    CFreeModeState freeMode;
    uint8_t gameplayNameBytes[5] = {};
    char gameplayNames[5][17] = {};
    int32_t intimacyValues[kRoomSeats] = {};
    char intimacyNames[kRoomSeats][kIntimacyNameSize] = {};
    uint8_t itemBytes[5] = {};
    // The interaction invitation awaiting an answer (flag, seat -1 none) and the byte of 58005.
    uint8_t pendingInviteFlag = 0;
    int32_t pendingInviteSeat = -1;
    uint8_t roomFlag58005 = 0;
    // Fields the stage scenes and the key map read.
    int32_t localPlayerId = -1;    // -1 when no player is known
    uint16_t modeValue = 0;        // 6 selects mask3.msk and keeps the platform of stages 52/53
    // Values the song state writes: the three prepared items of the free-item room (255 empty),
    // the item battle's pill count and item counter, the two event-token flags and the angel
    // token's switch, stage and start/end flags.
    uint8_t preparedItems[3] = {255, 255, 255};
    uint8_t pillCount = 0;
    int32_t itemCounter = 0;
    uint8_t eventFlags[2] = {};
    uint8_t angelSwitch = 0, angelStage = 0, angelStart = 0, angelEnd = 0;
    // The item match's five per-round item tables from the rounds' music data (2504): rows of
    // `matchItemColumns` bytes, `matchItemRows[r]` rows in round r; `matchItemRowCount` is the
    // row count of the round last received. The match state clears them when it starts and ends.
    static constexpr int kMatchRounds = 5;
    uint8_t matchItemColumns = 0;
    uint8_t matchItemRows[kMatchRounds] = {};
    uint8_t matchItemRowCount = 0;
    std::vector<uint8_t> matchItemTables[kMatchRounds];
    void ClearMatchItemTables();
    // The stage match's per-round values (the stage room's start answer writes them): the stage
    // target of each round, and the award item of each stage for each sex (0 female, 1 male).
    int32_t stageTargets[kMatchRounds] = {};
    int32_t stageAwardItems[2][kMatchRounds] = {};

    // ---- what a song's start answer leaves for the note engine and gameplay ----
    // The marked-note counts of the chart load; the battle block (a rows of b bytes in
    // `matchBuffer`, with a copy of b); the pet-dance value and byte; the gem bytes.
    uint8_t markedNotes1 = 0, markedNotes2 = 0, markedNotes3 = 0;
    uint8_t battleRows = 0, battleColumns = 0, battleColumnsCopy = 0;
    int32_t petDanceValue = 0;
    uint8_t petDanceByte = 0;
    uint8_t gemBytes[6] = {};
    // Replaces the battle block (the old buffer is freed); `bytes` holds rows x columns.
    void SetBattleBlock(uint8_t rows, uint8_t columns, const uint8_t* bytes);
    // Replaces the record of a start buffer (set 0 or 1, slot 0..4); null empties it.
    void SetStartBuffer(int set, int slot, const uint8_t* record);
    // The angel flower choice, kept while the room screen is rebuilt: kind 0..3 (0 none),
    // currency 0 G, 1 M, 2 P, 3 the gift pack; `flowerNotesOn` while the kind is not 0.
    int32_t flowerKind = 0;
    int32_t flowerCurrency = 0;
    uint8_t flowerNotesOn = 0;
    // The angel flower gift packs the local player holds (3064, the answer to 3063).
    int32_t flowerGiftPacks = 0;

    // ---- settings normalisation (also used by the handlers) ----
    void NormaliseRoomClass();                       // step 1
    // After the room class is read: sky dance is the second play style; leaving it ends that style.
    void DerivePlayStyle();
    void ApplyStageValue(uint32_t value);            // step 2
    void NormaliseGameMode();                        // step 3
    void SaveModes();                                // step 4
    void RememberSong();                             // step 5
    void NormaliseSongNumbers();                     // step 6
    void NormaliseScene();                           // step 7
    // Song numbers 0x1000000..0x1FFFFFF come with 0xFFFFFF added.
    static int32_t ReceivedSong(int32_t song);

private:
    // Registers the session with the message router (and takes it out again).
    void ConnectRouter();
    void DisconnectRouter();
    std::shared_ptr<IRoomSessionLink> m_link;

    bool HandleGuarded(uint16_t id, CMsg& msg);
    void OnCreateRoomAck(CMsg& msg);
    void OnRoomSettingsAck(CMsg& msg);
    void OnIntoRoomAck(CMsg& msg);
    void OnIntoRoomBCAck(CMsg& msg);
    void OnLeaveRoomAck(CMsg& msg);
    void OnPlayerLeft(CMsg& msg);
    void OnSeatStateChanged(CMsg& msg);
    void OnRemovedFromRoom();
    void OnRoomRefresh(CMsg& msg);
    void OnSeatMoved(CMsg& msg);
    void OnStageLayout(CMsg& msg);
    void OnPetChanged(CMsg& msg);
    void OnValues3037(CMsg& msg);
    void OnNoteModifiers(CMsg& msg);
    void OnSeatsSwapped(CMsg& msg);
    void OnPlayerValue3059(CMsg& msg);
    void OnSongChosen(CMsg& msg);
    void OnSceneChanged(CMsg& msg);
    void OnTeamChanged(CMsg& msg);
    void OnModeChanged(CMsg& msg);
    void OnReadyChanged(CMsg& msg);
    void OnFamilyFlag(CMsg& msg);
    void OnIdleChallenge(CMsg& msg);
    void OnIdleResult(CMsg& msg);
    void OnIntimacyList(CMsg& msg);

    void ApplyHeader(const SRoomSettingsHeader& h, bool withRoomNumber);
    void ApplyRoomBody(const SRoomBody& body, bool refresh);
    void EmptyPlayingSeats();
    void SendRings() const;
    void SendSongPick(int32_t song, uint8_t sentDifficulty) const;
};
