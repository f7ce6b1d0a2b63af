#pragma once
// The replay recorder: while a song is played the gameplay states feed it the room's settings,
// a copy of each seated player, per-stage per-seat result records and timed events; it writes
// them to a replay file in "Record\" and plays loaded events back out on the local clock.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "note/replay/ReplayTypes.h"

class CFileByteWriter;

namespace plat::clock {
class ITimeSource;
}

class CReplayRecorder {
public:
    static constexpr int kStages = 5;
    static constexpr int kSeats = 6;
    static constexpr int kRoomValues = 47;
    static constexpr size_t kRoomBlockSize = 376;
    static constexpr char kTag[] = "REPLAY000013";

    enum EState { STATE_IDLE = 0, STATE_RECORDING = 2, STATE_ENDED = 3, STATE_PLAYING = 4 };

    CReplayRecorder();
    ~CReplayRecorder();
    CReplayRecorder(const CReplayRecorder&) = delete;
    CReplayRecorder& operator=(const CReplayRecorder&) = delete;

    // ---- recording --------------------------------------------------------------------------
    void Reset(const char* name);
    void SetRoomInfo(const int32_t (&values)[kRoomValues]);
    void SetSlotValue(int stage, int32_t value);
    void StartRecording();
    // The dancer's stage position for the seat.
    void SetSeatValues(int seat, float x, float y, float z);
    void SetSeatByte(int seat, uint8_t value);
    void SetSeatFlag(int seat, uint8_t value);
    void SetStartOffset(uint32_t value);
    // The second play style's engine start (its clock's ms), kept beside the start offset.
    void SetMusicStart(uint32_t value) { m_musicStart = value; }
    uint32_t GetMusicStart() const { return m_musicStart; }
    // The room's game mode and pet-mode byte (the pet game mode writes the byte per player); the
    // room block sets the mode as well.
    void SetPetMode(uint8_t gameMode, uint8_t petModeByte);
    void AddPlayer(const SReplayPlayer& player, int seat, const SReplayPet* petSource);
    void AddSeatRecord(const SReplaySeatRecord& record);

    void AddEvent(int seat, int kind, uint32_t time, int32_t x1 = 0, int32_t x2 = 0, int32_t x3 = 0, int32_t x4 = 0);
    void AddSeatEvent2(int seat, int kind, uint32_t time, uint8_t x1, uint8_t x2);
    void AddSeatEvent(int seat, int kind, uint32_t time, uint8_t x1, int32_t x2, int32_t x3, int32_t x4);
    void AddGameEvent(int seat, uint32_t time, uint8_t x1, uint8_t x2, int32_t x3, int32_t x4, int32_t x5, int32_t x6);
    // The same layout for another kind (a read file re-adds its break ends, kind 23, this way).
    void AddGameEventOfKind(int seat, int kind, uint32_t time, uint8_t x1, uint8_t x2, int32_t x3, int32_t x4,
                            int32_t x5, int32_t x6);
    void AddGameEvent2(int seat, uint32_t time, int32_t x1, int32_t x2, int32_t x3);
    void AddByteEvent(int kind, uint32_t time, uint8_t x1);
    void AddEventKind28(int seat, uint32_t time, uint8_t x1, uint8_t x2);
    void AddEventKind29(int seat, uint32_t time, int32_t x1, int32_t x2, uint8_t x3, uint8_t x4, int32_t x5, int32_t x6, uint8_t x7);
    void AddEventKind30(int seat, uint32_t time, int32_t x1, uint8_t x2, uint8_t x3, uint8_t x4);
    void AddEventKind31(int seat, uint32_t time, uint8_t x1, uint8_t x2, uint8_t x3, int32_t x4);
    void AddEventKind32(int seat, uint32_t time, uint8_t x1, uint8_t x2);
    void AddVZEvent(int seat, uint32_t time, int32_t x1, int32_t x2, uint8_t x3, uint8_t x4, int32_t x5, int32_t x6);
    void AddVZEvent2(int seat, uint32_t time, int32_t x1, uint8_t x2, uint8_t x3, uint8_t x4);
    void AddEventKind35(int seat, uint32_t time);
    void AddVZEvent3(int seat, uint32_t time);

    // The file's bytes (second-style lists only when the layout flag is 1 and given).
    std::vector<uint8_t> BuildFile(const std::vector<std::vector<SReplayStepRecord>>* stepLists,
                                   const std::vector<SReplayStepRecord>* secondList);
    // "Record\" + date digits + ".rec" under the base folder. Saving the same recording again
    // rewrites its file from scratch; another recording made in the same second gets "_2",
    // "_3" ... so that it never overwrites an earlier one. False when the file cannot be
    // written in full.
    bool SaveToFile(const std::vector<std::vector<SReplayStepRecord>>* stepLists = nullptr,
                    const std::vector<SReplayStepRecord>* secondList = nullptr);
    // The file name of the recording (without the folder and without a uniqueness suffix).
    std::string MakeFileName() const;
    const std::string& GetSavedPath() const { return m_savedPath; }
    // Folder in front of "Record\" (the program folder; tests choose their own).
    void SetBaseFolder(const std::string& folder) { m_baseFolder = folder; }
    void Clear();

    // The replay states read a file and hand over its tag, room block and events for playback.
    void AttachLoadedFile(const char* tag, const uint8_t* roomBlock, const std::vector<SReplayEvent>& events);

    // ---- playback -----------------------------------------------------------------------------
    void SetTimeSource(const plat::clock::ITimeSource* source);
    void StartPlayback();
    void RewindEvents(bool keepStart);
    void PollDueEvents();
    void PollDueEventsAt(uint32_t stamp, uint32_t position);
    int TakeDueEvent(SReplayEvent* out);
    int TakeDueEventAny(SReplayEvent* out);
    void FinishSeatEvents(int seat);

    // ---- state ------------------------------------------------------------------------------
    int GetState() const { return m_state; }
    const uint8_t* GetRoomBlock() const { return m_room; }
    const std::vector<SReplayEvent>& GetEvents() const { return m_events; }
    int GetStageCount() const { return m_stageCount; }
    int GetCurrentStage() const { return m_currentStage; }
    int GetPlayerCount() const { return m_playerCount; }
    const SReplayPlayer* GetPlayer(int seat) const { return seat >= 0 && seat < kSeats ? m_players[seat].get() : nullptr; }
    const std::vector<SReplaySeatRecord>& GetSeatRecords(int stage, int seat) const { return m_seatRecords[stage][seat]; }
    int GetSeatPlayState(int seat) const { return seat >= 0 && seat < kSeats ? m_seatPlay[seat] : 0; }
    int GetKind4Count() const { return m_kind4Count; }
    bool IsFileLoaded() const { return m_fileLoaded; }
    const SReplayPet& GetSharedPet() const { return m_pet; }

private:
    struct SField {
        int offset;
        int size; // 1 or 4
        int32_t value;
    };
    static bool IsRecordableSeat(int seat);
    static void TerminateTexts(SReplayPlayer& player);
    void WritePlayerBlock(CFileByteWriter& out, int seat, const SReplayPlayer& player) const;
    void Append(int seat, int kind, uint32_t time, std::initializer_list<SField> fields);
    void SetWord(size_t offset, int32_t value);
    int32_t Word(size_t offset) const;
    uint32_t Now() const;
    bool HandOut(SReplayEvent* out, bool kindsOutsidePlayback);

    int m_state = STATE_IDLE;
    bool m_recording = false;
    uint8_t m_room[kRoomBlockSize] = {};
    std::vector<SReplaySeatRecord> m_seatRecords[kStages][kSeats];
    std::vector<SReplayEvent> m_events;
    int m_stageCount = 0;
    int m_currentStage = -1;
    std::unique_ptr<SReplayPlayer> m_players[kSeats];
    bool m_present[kSeats] = {};
    int m_playerCount = 0;
    uint8_t m_seatBytes[kSeats] = {255, 255, 255, 255, 255, 255};
    SReplayPet m_pet;
    uint8_t m_gameMode = 0;
    uint8_t m_petModeByte = 0;
    const char* m_name = nullptr;

    const plat::clock::ITimeSource* m_clock = nullptr;
    uint32_t m_startTime = 0;
    uint32_t m_musicStart = 0;
    int m_seatPlay[kSeats] = {};
    int m_seatFlags[kSeats] = {};
    int m_kind4Count = 0;
    char m_loadedTag[13] = {};
    bool m_fileLoaded = false;

    std::string m_baseFolder;
    std::string m_savedPath;
};
