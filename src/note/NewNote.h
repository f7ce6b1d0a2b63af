#pragma once
// The note engine of one player's panel. This part holds the chart model and its three
// loaders: own charts (LoadNote), teaching charts (LoadTeachingNote) and the other game's
// charts with their music (LoadPLNNote), with the lane maps and the placements of the room's
// key style, game mode and note modifiers.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "note/ChartTypes.h"

namespace plat::clock {
class ITimeSource;
}

// Room settings that a load reads (the note track copies them from the room session).
struct SNoteLoadInput {
    uint8_t keyStyle = 0;
    uint8_t gameMode = 0;
    uint32_t noteMod1 = 0;       // first note-modifier value: the lane layout of own charts
    uint8_t itemNoteCount = 0;
    int32_t petNoteCount = 0;
    uint8_t markCounts[3] = {};
    int32_t specialNoteFlag = 0;
    uint8_t specialMode = 0;
    uint8_t specialModeBytes[2] = {}; // the two further mode bytes of the special-note test
    uint32_t laneShuffleSeed = 0;     // the local player's seed from the server
    int32_t serverOptionMode = 0;     // the game options' server-set mode
};

// What the plimo loader needs of the music container reader and of the sound manager.
class IPlimoSampleLoader {
public:
    struct SSample {
        bool hasData = false;
        int bank = 0;        // negative for the second bank
        uint16_t number = 0;
    };
    virtual ~IPlimoSampleLoader() = default;
    virtual void ReleaseKeySamples() = 0;
    virtual bool Open(const uint8_t* data, size_t size, uint32_t headerValueBits) = 0;
    // First call gives the first sample; false at the end.
    virtual bool NextSample(SSample& sample) = 0;
    virtual void SkipSample() = 0;
    // Decodes the current sample and hands it to the sound manager under `id`.
    virtual bool LoadCurrentAs(int id) = 0;
    virtual void Close() = 0;
};

class CNewNote {
public:
    // Tick record of the normal key style 2: [0] measure, [1] tick, [2] long-note product,
    // [3..9] per channel 2..8 (index c + 1): 800 start, 900 end or the note serial,
    // [10..16] per channel (index c + 8): the mirror mark.
    using TickRecord = std::array<int32_t, 17>;
    struct SMirrorCandidate {
        int32_t serial, measure, tick, channel;
    };

    CNewNote();
    ~CNewNote();
    CNewNote(const CNewNote&) = delete;
    CNewNote& operator=(const CNewNote&) = delete;

    // ---- set before loading ------------------------------------------------------------
    void SetLevel(uint32_t level) { m_level = level > 2 ? 2 : level; }
    void SetLoadInput(const SNoteLoadInput& input) { m_input = input; }
    void SetNoteModFlags(uint32_t flags) { m_noteModFlags = flags; }
    void SetBubbleSeed(uint32_t seed) { m_bubbleSeed = seed; }
    void SetPlimoKeyBlocks(SChartKeyBlock* chartKey, SChartKeyBlock* musicKey)
    {
        m_chartKey = chartKey;
        m_musicKey = musicKey;
    }
    // Null (the default): the music's key samples go to the process-wide sound manager.
    void SetPlimoSampleLoader(IPlimoSampleLoader* loader) { m_sampleLoader = loader; }
    // The millisecond clock that seeds the item, pet, mark and special placements.
    void SetTimeSource(const plat::clock::ITimeSource* source) { m_time = source; }

    // ---- loaders -----------------------------------------------------------------------
    // Throw CQelException on a damaged container; false for the other failures.
    bool LoadNote(const char* basePath, SChartKeyBlock* key);
    bool LoadTeachingNote(const char* basePath);
    bool LoadPLNNote(const char* basePath);
    // The same on a file already in memory (tools and tests).
    bool LoadNoteFromMemory(const uint8_t* file, size_t size, SChartKeyBlock* key);
    bool LoadTeachingNoteFromMemory(const uint8_t* file, size_t size);
    bool LoadPLNNoteFromMemory(const uint8_t* chartFile, size_t chartSize, const uint8_t* musicFile, size_t musicSize);
    bool DecodePLN(const char* path, std::vector<uint8_t>& out, SChartKeyBlock* key);
    bool DecodePLM(const char* path, std::vector<uint8_t>& out, SChartKeyBlock* key);
    void UnloadNote();

    // The chart file name of a base path for the room's key style ("" when refused).
    static std::string ChartFileName(const char* basePath, uint8_t keyStyle, bool alwaysGn);
    // Last lane channel of a key style.
    static int LastLaneChannel(uint8_t keyStyle);

    // ---- the model ---------------------------------------------------------------------
    uint32_t GetLevel() const { return m_level; }
    const SChartHeader& GetHeader() const { return m_header; }
    uint32_t GetMeasureCount() const { return m_measureCount; }
    const uint16_t* GetLaneMap() const { return m_laneMap; }
    const SNotePackage* GetPackage(int measure, int channel) const;
    const SResultPackage* GetResult(int measure, int lane) const;
    size_t GetSlotCount() const { return m_table.size(); }
    const SNotePackage* GetSlot(size_t slot) const { return slot < m_table.size() ? m_table[slot].get() : nullptr; }
    const SNoteState& GetNoteState(int serial) const;
    SNoteState& NoteState(int serial);
    int GetNoteSerialCount() const { return m_serialCount; }
    uint32_t GetLaneKeySound(int lane) const { return lane >= 0 && lane < chart::kLanes ? m_laneKeySound[lane] : 0; }
    uint32_t GetHighestChannel() const { return m_highestChannel; }
    int GetLastLaneChannel() const { return m_lastLaneChannel; }
    const std::vector<int>& GetMarkedList(int kind) const { return m_marked[kind < 1 ? 0 : kind > 3 ? 2 : kind - 1]; }
    const std::vector<uint16_t>& GetMirrorPicks() const { return m_mirrorPicks; }
    const std::vector<SMirrorCandidate>& GetMirrorCandidates() const { return m_mirrorCandidates; }
    const std::unordered_map<int32_t, TickRecord>& GetTickMap() const { return m_tickMap; }
    bool IsSampleUsed(int number) const { return number >= 1 && number <= 1000 && m_sampleUsed[number]; }
    uint32_t GetNoteModFlags() const { return m_noteModFlags; }

private:
    enum ELoader { LOADER_OWN, LOADER_TEACHING, LOADER_PLIMO };

    bool LoadBody(std::vector<uint8_t>& body, ELoader loader);
    bool LoadPlimoMusic(const std::vector<uint8_t>& music);
    bool ReadHeader(const std::vector<uint8_t>& body, ELoader loader);
    void BuildLaneMap(ELoader loader);
    bool ReadPackages(const std::vector<uint8_t>& body, ELoader loader);
    void AddResultAndKeySound(const SNotePackage& p);
    void ResetModel();

    // Placements (NewNotePlace.cpp).
    uint32_t NowMs() const;
    bool IsLanePackage(const SNotePackage* p) const;
    void PlaceBubbles();
    void FilterMoveUp();
    void PlaceItemNotes();
    void PlacePetNotes();
    void PickMirrorNotes();
    void PlaceMarks();
    void PlaceSpecialNote();
    void ShuffleMeasureGroups();
    void ShufflePlimoGroups();
    void SwapLanes(int measure, int laneA, int laneB);
    void RebuildResults();
    bool HoldsMirrorPick(const SNotePackage* p) const;
    // Draws slots with rand() until `accept` holds; gives up (returns -1) when no slot of the
    // table can ever be accepted or after a bounded number of draws.
    template <class Accept>
    int DrawSlot(uint32_t windowStart, uint32_t windowSize, Accept accept);

    SNoteLoadInput m_input;
    uint32_t m_level = 0;
    uint32_t m_noteModFlags = 0;
    uint32_t m_bubbleSeed = 0;
    SChartKeyBlock* m_chartKey = nullptr;
    SChartKeyBlock* m_musicKey = nullptr;
    IPlimoSampleLoader* m_sampleLoader = nullptr;
    const plat::clock::ITimeSource* m_time = nullptr;

    SChartHeader m_header;
    uint32_t m_measureCount = 0;
    uint32_t m_layout = 0;
    uint16_t m_laneMap[chart::kLanes] = {0, 1, 2, 3, 4, 5, 6};
    std::vector<std::unique_ptr<SNotePackage>> m_table;   // (measures + 1) x 34
    std::vector<std::unique_ptr<SResultPackage>> m_results; // (measures + 1) x 7
    std::vector<SNoteState> m_states;                     // 4,000 records
    int m_serialCount = 0;
    uint32_t m_laneKeySound[chart::kLanes] = {};
    uint32_t m_highestChannel = 0;
    int32_t m_highestMeasure = -1;
    int m_lastLaneChannel = 5;
    std::vector<int> m_marked[3];
    std::unordered_map<int32_t, TickRecord> m_tickMap;
    std::vector<SMirrorCandidate> m_mirrorCandidates;
    std::vector<uint16_t> m_mirrorPicks;
    bool m_sampleUsed[1001] = {};
};
