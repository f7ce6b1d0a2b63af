#pragma once
// The note engine of one player's panel: the chart model and its three loaders (own charts,
// teaching charts, the other game's charts with their music) with the lane maps and
// placements; the timing that walks the chart on the local clock (NewNoteTiming.cpp); the key
// path and judging (NewNoteJudge*.cpp); the state operations (NewNoteOps.cpp), bubbles, image
// sets and the new-lean panel moves.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "note/chart/ChartTypes.h"
#include "note/engine/NoteQueue.h"

class CJudgeEffects;
class CJudgeScript;
class CMsg;
class CSoundCue;
class ILocalTime;
class INoteContext;
namespace plat {
class OneShotTimer;
}

namespace plat::clock {
class ITimeSource;
}
namespace plat::math {
struct Matrix;
}
namespace Ctl2D {
class C2DElement;
struct SRectI;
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
    static constexpr int kTicks = chart::kTicksPerMeasure;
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
    // The shared list of a reverse-key room from the server (4024) replaces the local picks.
    void SetMirrorPicks(std::vector<uint16_t> picks) { m_mirrorPicks = std::move(picks); }
    bool IsMirrorApplied() const { return m_mirrorApplied != 0; }
    const std::vector<SMirrorCandidate>& GetMirrorCandidates() const { return m_mirrorCandidates; }
    const std::unordered_map<int32_t, TickRecord>& GetTickMap() const { return m_tickMap; }
    bool IsSampleUsed(int number) const { return number >= 1 && number <= 1000 && m_sampleUsed[number]; }
    uint32_t GetNoteModFlags() const { return m_noteModFlags; }

    // ---- play (NewNoteTiming.cpp) ------------------------------------------------------------
    enum EPlayState : uint16_t { PLAY_IDLE = 0, PLAY_RUNNING = 2, PLAY_JUDGE_OFF = 4, PLAY_OVER = 5 };
    // The local clock the engine reads (null: the instance manager's).
    void SetLocalTime(ILocalTime* clock) { m_clock = clock; }
    void SetContext(INoteContext* context) { m_context = context; }
    INoteContext& Context() const;
    void ResetState();
    uint16_t StartPlay(int startTick);
    float GetFrameSeconds();
    // One frame: the intro phases, the advance to the frame time, the music-start listeners and
    // the effect step. The track splits it (BeginFrame, AdvanceTo per key stamp, EndFrame).
    void Update();
    void BeginFrame();
    void AdvanceTo(uint32_t stamp);
    void EndFrame();
    bool IsAdvancing() const { return m_advancing; }
    uint16_t GetState() const { return m_playState; }
    void SetState(uint16_t state) { m_playState = state; }
    uint32_t NowStamp() const { return m_nowStamp; }
    uint32_t FrameStartStamp() const { return m_frameStartStamp; }
    uint32_t ReadClock() const;
    // The local clock the engine reads (null when neither a clock nor the manager's is set).
    ILocalTime* LocalClock() const;
    double GetPosition() const { return m_position; }
    float GetScrolled() const { return m_scrolled; }
    float GetTempo() const { return m_tempo; }
    float GetMeasureFactor() const { return m_factor; }
    uint32_t GetEndTick() const { return m_endTick; }
    int GetCurrentMeasure() const { return m_currentMeasure; }
    int GetJudgeLineOffset() const { return m_judgeLineOffset; }
    int GetLookAhead() const { return m_lookAhead; }
    int GetWindow(int i) const { return i >= 1 && i <= 3 ? m_window[i - 1] : 0; }
    int GetLaneX(int lane) const { return lane >= 0 && lane < chart::kLanes ? m_laneX[lane] : 0; }
    int GetPanelX() const { return m_panelX; }
    int GetSpeedItemChance() const { return m_speedChance; }
    bool GetSpeedItemHit() const { return m_speedHit != 0; }
    void SetSpeedItemSwitch(bool on) { m_speedSwitch = on; }
    void SetShownMeasure(int measure) { m_shownMeasure = measure; }
    void SetKeySoundDelay(bool on) { m_keySoundDelay = on ? 1 : 0; }
    void SetLaneCountSwitch(uint32_t bits) { m_laneCountSwitch = bits; }
    uint8_t GetLaneCountdown(int lane) const { return lane >= 0 && lane < chart::kLanes ? m_countdown[lane] : 0; }
    int GetMusicStartFlag() const { return m_musicStart; }
    bool PlayChannelEvent(int measure, int channel, int tick);
    void OnDelayedKeySound(int sampleId, int channel);
    // Second-bank samples with the delay switch on wait on this timer (null: a process timer).
    void SetKeySoundTimer(plat::OneShotTimer* timer) { m_keyTimer = timer; }

    // ---- key path and judging (NewNoteJudge*.cpp) -------------------------------------------
    bool IsKeyInputBlocked() const { return (m_autoPlay & 1) != 0; }
    void KeyDown(int lane, bool playSound);
    void KeyUp(int lane);
    void JudgeDrumKey(int pressedLane, bool playSound);
    void JudgeMoveUpKey(int lane, bool playSound);
    void ApplyJudgement(int cls, int lane, int bubbleColour = 0, const int32_t* items = nullptr, int noteTick = 0);
    void ApplyDrumJudgement(int cls, int noteLane, int pressedLane, int noteTick);
    void ApplyMoveUpJudgement(int cls, int lane, int noteTick);
    void CheckPassedNote(int tick, int channel);
    bool PlayKeySound(uint32_t event, int channel);
    void PlayComboSound();
    void SetLaneHeld(int lane, bool held) { if (lane >= 0 && lane < chart::kLanes) m_held[lane] = held ? 1 : 0; }
    bool IsLaneHeld(int lane) const { return lane >= 0 && lane < chart::kLanes && m_held[lane]; }
    void SetPressed(int lane, int state) { if (lane >= 0 && lane < chart::kLanes) m_pressed[lane] = state; }
    int GetPressed(int lane) const { return lane >= 0 && lane < chart::kLanes ? m_pressed[lane] : 0; }
    const std::deque<PendingNote>& GetQueue(int lane) const { return m_queues[lane < 0 || lane >= chart::kLanes ? 0 : lane]; }
    std::vector<LongNoteEntry>& LongNotes() { return m_longNotes; }
    // Registers every long note of the chart as the lane renderer does when it first shows
    // one (the track calls it at the start of play while no renderer has registered any).
    void CollectLongNotes();
    int GetCombo() const { return m_combo; }
    // The match carries the combo from round to round: the next round's engine starts with it.
    void SetCombo(int combo) { m_combo = combo; }
    // The match round (0..4) the engine plays; its item pick-ups read that round's item table.
    void SetRound(uint8_t round) { m_round = round; }
    uint8_t GetRound() const { return m_round; }
    int GetHitStreak() const { return m_streak; }
    int GetCount(int cls) const; // per-class counters (0 and 1 share the miss count)
    int GetMissCount() const { return m_missCount; }
    int GetSpecialCount() const { return m_specialCount; }
    int GetLastJudgement(int lane) const { return lane >= 0 && lane < chart::kLanes ? m_lastJudgement[lane] : 0; }
    uint32_t GetLastMissTime() const { return m_lastMissTime; }
    uint32_t GetLastHitTime(int lane) const { return lane >= 0 && lane < chart::kLanes ? m_lastHit[lane] : 0; }
    int GetWordInterval() const { return m_wordInterval; }
    bool GetScriptFlag() const { return m_scriptFlag != 0; }
    int GetGuardCharges() const { return m_charges; }
    bool IsMoveUpStopped() const { return m_moveUpStop != 0; }
    void SetInputOff(bool off) { m_inputOff = off ? 1 : 0; }
    bool IsInputOff() const { return m_inputOff != 0; }
    void SetDrumMute(bool mute) { m_drumMute = mute ? 1 : 0; }
    void SetAltDrumBoard(bool on) { m_altDrumBoard = on ? 1 : 0; }
    CJudgeEffects& Effects() { return *m_effects; }
    CJudgeScript& Script() { return *m_script; }
    // Judge points of the lanes (the active set) and the move-up key effect points.
    float JudgePointX(int lane) const { return m_judgePoint[Lane7(lane)][0]; }
    float JudgePointY(int lane) const { return m_judgePoint[Lane7(lane)][1]; }
    void SetJudgePoint(int lane, float x, float y);
    void SetMoveUpEffectPoint(int k, float x, float yOffset);

    // Listener lists of the states.
    std::vector<std::function<void(int*)>> judgementListeners;
    std::vector<std::function<void(int*)>> itemListeners[chart::kLanes];
    std::vector<std::function<void(int, int)>> moveUpListeners;
    std::vector<std::function<void(int, CNewNote*)>> keySoundListeners;
    std::vector<std::function<void(int)>> sample998Listeners;
    std::vector<std::function<void(int, CNewNote*)>> musicStartListeners;
    std::vector<std::function<void(int)>> bubbleListeners;
    std::vector<std::function<void(int)>> panelListeners, arrivalListeners, commitListeners;
    // The new-lean chart markers: the hint of the next panel at a target marker (501), and 1 at
    // the end marker (502).
    std::vector<std::function<void(int)>> hintListeners, endMarkerListeners;

    // ---- state operations (NewNoteOps.cpp) --------------------------------------------------
    uint32_t GetNoteCount() const;
    uint32_t GetSongTime() const;
    float GetScrollSpeed() const { return m_scrollSpeed; }
    // Level 0..8: 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 8.0; other levels keep the speed.
    void SetScrollSpeed(int level);
    int StepScrollSpeed(bool up);
    // The level (0..8) of the current speed, 9 for a speed outside the table.
    int GetScrollSpeedLevel() const;
    // The speed item of the item battle: two levels up or down at random (kept within 1..8),
    // the speed before it saved once; returns 1.
    int ShiftScrollSpeedRandomly();
    // Asks the lane renderer to start the random speed shift, which it undoes after 20 s.
    void StartSpeedShift();
    bool IsSpeedShifted() const { return m_speedShiftActive != 0; }
    // Ends the note-mark effect: the marks of the notes from two measures above the panel's top
    // on are cleared.
    void ClearNoteMarks() { ClearNoteMarks(VisibleTopTick()); }
    // The new-lean hint for the current and next panel.
    int GetNewLeanHintId() const;
    // (0, 0, w, h) of note picture `image` (-1: lane + 16 with the second set, else lane x 4);
    // false for a lane outside 0..6.
    bool GetNoteImageRect(int lane, bool secondSet, Ctl2D::SRectI& rect, int image) const;
    void SetShowTimeMark(uint8_t value) { m_autoPlay = value; }
    void BeginShowTime();
    void EndShowTime();
    void ShowTimeEnding();
    bool IsShowTime() const { return m_showTime != 0; }
    bool IsBlinking() const { return m_blink != 0; }
    void SetBlink(bool on) { m_blink = on ? 1 : 0; }
    // The bubble game's mark that the local player's partner is out of the song.
    void SetPartnerDown(uint8_t mark) { m_partnerDown = mark; }
    uint8_t GetPartnerDown() const { return m_partnerDown; }
    void BeginAltDrumMode();
    void EndAltDrumMode();
    bool IsAltDrumMode() const { return m_altDrum != 0; }
    void StartItemEffect(uint8_t kind);
    void EndItemEffect(uint8_t kind);
    uint8_t GetItemEffectKind() const { return m_itemKind; }
    bool GetGroupA() const { return m_groupA != 0; }
    bool GetGroupB() const { return m_groupB != 0; }
    int GetItemFlag() const { return m_itemFlag; }
    void SetItemSlotActive(int slot, uint8_t value);
    bool IsItemSlotActive(int slot) const { return slot >= 0 && slot < 3 && m_itemSlots[slot].active != 0; }
    uint32_t PickItemFromTable(int row, int column);
    uint32_t PickItemFromTables(int table, int row, int column);
    uint8_t GetItemSlotKind(int slot) const { return slot >= 0 && slot < 3 ? m_itemSlots[slot].kind : 0; }
    void SetOpponentName(const char* name) { m_opponent = name ? name : ""; }
    const std::string& GetOpponentName() const { return m_opponent; }
    // The gem battle's room value, handed over when the song is prepared.
    void SetGemValue(int32_t value) { m_gemValue = value; }
    int32_t GetGemValue() const { return m_gemValue; }
    void ShowIcon(int icon);
    void ShowBanner(int frame, int value);
    void ShowBanner2(int frame);
    // A PK or family round's intro: the round's banner (frame `round` of the banner list) slides
    // over the panel's centre before the ready and go words; `localPlays` is whether the local
    // player dances this round, which alone lets the start apply the own pet's speed item.
    void StartRoundIntro(int round, bool localPlays);
    void OnEffectIcon(int icon);
    void MarkNotesRandomly();

    // ---- bubbles (NewNoteBubbles.cpp) -------------------------------------------------------
    // A bubble record: colour 1..3 (4 wild), flags (below), the drop offset (its y in the panel,
    // growing while it falls), the pop time and how many bubbles its shot removed (at most 6).
    // Rows and animation lists share the records.
    struct SBubble {
        uint8_t colour = 0;
        int32_t flags = 0;
        int32_t drop = 0;
        uint32_t popTime = 0;
        uint8_t popSize = 0;
    };
    enum : int32_t {
        BUBBLE_MARKED = 0x4,   // removed by a shot, pops when the shot arrives
        BUBBLE_POPPING = 0x8,
        BUBBLE_SHOT = 0x20,
        BUBBLE_WILD_SHOT = 0x40,
        BUBBLE_GRADE3 = 0x80,  // three or more removed, and every wild shot
        BUBBLE_GRADE2 = 0x100,
        BUBBLE_GRADE1 = 0x200,
    };
    using BubbleList = std::vector<std::shared_ptr<SBubble>>;
    void InitBubbleRows();
    void AddBubbles(int count);
    void AddRandomBubble();
    bool ReadBubbleQueues(CMsg& msg);
    int ShootBubble(int row, int colour);
    void AddGarbageBubble(int row, int colour);
    const BubbleList& GetBubbleRow(int row) const { return m_bubbleRows[row & 3]; }
    // Every record of a row still to be drawn (resting, falling, shots, pops); index 0 the bottom.
    const BubbleList& GetBubbleAnims(int row) const { return m_bubbleAnims[row & 3]; }
    // The opponent's rows (index 0 the bottom place), filled from the opponent's messages.
    const std::vector<uint8_t>& GetColourQueue(int q) const { return m_colourQueues[q & 3]; }
    void SetBubblesOver(bool over) { m_bubblesOver = over ? 1 : 0; }
    void SetOpponentBubblesOver(bool over) { m_opponentOver = over ? 1 : 0; }
    // Gem-battle drawing (BubbleRowsDraw.cpp): the four rows over lanes 0..3 with their falls,
    // shots, pops and score pop-ups, and the opponent's rows small beside the panel.
    void DrawBubbleRows();
    void DrawOpponentBubbles();
    // The bubble pictures (tests and the image loader give them).
    std::vector<uint32_t>& BubblePictures() { return m_bubblePics; }
    void SetBubbleBackground(uint32_t texture) { m_bubbleBack = texture; }
    bool AreBubblesOver() const { return m_bubblesOver != 0; }

    // ---- note drawing (NoteSprite.cpp, LongNoteDraw.cpp) ------------------------------------
    // What the item distortions need to know of one sprite: its piece flags, the start y of the
    // long note an end cap belongs to, its lane column and the note view.
    struct SSpritePiece {
        bool body = false, startCap = false, endCap = false;
        int refY = -10000, column = 0, view = 0;
    };
    // One note picture at (x, y) in down-view rows; the body distortions may rewrite `source`.
    // `refY` is the start y of the long note an end cap belongs to (-10000 for none).
    void DrawNoteSprite(float x, float y, uint32_t texture, Ctl2D::SRectI& source, bool body, bool startCap,
                        bool endCap, int refY, int normalColour, uint32_t colour);
    void DrawNote(int pass, int image, int x, int y, Ctl2D::SRectI& source, int channel, uint32_t code,
                  int normalColour, uint32_t colour, int refY);
    void DrawLongNotePiece(int pass, int image, int x, int y, Ctl2D::SRectI& source, int channel, int normalColour,
                           int refY);
    // The hidden-note item's flash: opaque, half transparent, invisible, 200 ms each. True when
    // the flash stepped in this call.
    bool DrawFlashingNote(int pass, int image, int x, int y, Ctl2D::SRectI& source, int channel, uint32_t code);
    // Draws the long-note list and drops the records that are finished or off the screen.
    int DrawLongNotes(int pass, int bottomTick, int yBase);
    // The long note's length in ticks is out[0] + out[1]; (0, 0) when no end was found.
    void GetLongNoteTicks(int out[2], int measure, int channel, int tickInMeasure, uint32_t code) const;
    // (0, 0, width, height) of a note picture (zero for a missing one); `offset` takes 11.
    void GetImageRect(int image, Ctl2D::SRectI& rect, int& offset) const;
    uint32_t NoteTexture(int image) const;
    // The three current lists of an image set: the idle key pictures (two per lane; the judge
    // points are measured on its first picture), the key flash frames (five per lane) and the
    // note pictures the sprite drawer indexes.
    enum : int { LIST_IDLE_KEYS = 0, LIST_KEY_FLASHES = 1, LIST_NOTES = 2 };
    // The key pictures at the judge line: idle blink, or the five-frame flash of a pressed lane
    // (KeyFlashDraw.cpp).
    void DrawKeyFlashes();
    // The whole panel of one frame (NoteRender.cpp): board, keys and notes (through the tilted
    // camera in the tilted view), the effect layer when `effects` is set, then the press edges.
    void Render(bool effects);
    // The 3D notes display shows this panel's notes instead: only the effect layer is drawn, and
    // without the hold sparks.
    void Set3DDisplay(bool on);
    // The dispatcher's press edges: a lane held now and not in the last frame starts its flash
    // (any drum key flashes the one drum picture).
    void UpdatePressEdges();
    // The 3D display consumes a lane's press itself: the edge record is cleared.
    void ClearPressEdge(int lane) { if (lane >= 0 && lane < chart::kLanes) m_heldLast[lane] = 0; }
    void StartKeyFlash(int lane) { if (lane >= 0 && lane < chart::kLanes) m_keyFlash[lane].flashing = 1; }
    bool IsKeyFlashing(int lane) const { return lane >= 0 && lane < chart::kLanes && m_keyFlash[lane].flashing; }
    int GetKeyFlashFrame(int lane) const { return lane >= 0 && lane < chart::kLanes ? m_keyFlash[lane].frame : 0; }
    int GetIdleKeyIndex() const { return m_idleIndex; }
    // The move-up judge line (kept by the move-up renderer): shown flag and its y.
    void SetMoveUpJudgeLine(bool shown, float y) { m_moveUpLine = shown ? 1 : 0; m_moveUpLineY = y; }
    // Move-up rooms (MoveUpDraw.cpp): the notes of the marked measure pair standing still on
    // the panel, and the six keys, the direction keys and the level picture under it.
    void DrawMoveUpNotes(int pass);
    void DrawMoveUpPanel();
    // A measure is shown when its channel-8 package has an event at grid row 3n/4.
    bool IsMoveUpMarked(int measure) const;
    bool IsMoveUpShowing() const { return m_moveUpShowing != 0; }
    bool IsMoveUpCountdown() const { return m_moveUpLine != 0; }
    float GetMoveUpCountdown() const { return m_moveUpLineY; }
    // The move-up level the gameplay state shows (0 none, 1..3).
    void SetMoveUpLevel(int level) { m_moveUpLevel = level; }
    int GetMoveUpLevel() const { return m_moveUpLevel; }
    // The plimo room's panel (PlimoPanelDraw.cpp): back and front pictures, the alternating
    // pictures, the notes between them, key beams and guard tokens. The key beams and the token
    // come from the plimo package; the boards are the gameplay state's.
    void LoadPlimoPanelPictures(const std::function<uint32_t(const char*)>& load);
    void SetPlimoPanelPictures(int panelX, uint32_t back, uint32_t front, uint32_t alternate0, uint32_t alternate1);
    void DrawPlimoPanel();
    void DrawGuardTokens();
    int GetPlimoAlternate() const { return m_plimo.shown; }
    // The tilted panel's two scrolling board layers (TiltedPanelDraw.cpp); selector 1 and 15 the
    // normal board, 8 the six-key board.
    void DrawTiltedPanel(int selector);
    int GetScrollBottom(int layer) const { return m_scrollBottom[layer & 1]; }
    void SetScrollBottom(int layer, int bottom) { m_scrollBottom[layer & 1] = bottom; }
    // The item battle's panel: the wide board, the three item slots and the flashes, under the
    // board distortions of item effects (ItemBattlePanel.cpp).
    void DrawItemBattlePanel();
    // The item slots of the tilted view, drawn in screen space before the tilted camera.
    void DrawItemSlots();
    // Takes the item out of a slot the player uses: its kind (0 for an index of 3 or more or an
    // inactive slot); the slot's kind and pickup time become 0.
    uint8_t TakeItemSlot(uint8_t slot);
    uint32_t GetItemSlotTime(int slot) const { return slot >= 0 && slot < 3 ? m_itemSlots[slot].time : 0; }
    // The notes of the panel: scans the visible tick rows and draws every lane note, then the
    // long-note list (LaneNoteDraw.cpp).
    void DrawLaneNotes(int pass);
    // The board behind the lanes and the hit and miss flashes over it (LanePanelDraw.cpp).
    void DrawLanePanel(uint8_t keyStyle);
    // Hit flashes: lanes 0..6, 7 the miss flash; -1 for none.
    void SetHitFlash(int index, int32_t time) { if (index >= 0 && index < 8) m_hitFlash[index] = time; }
    int32_t GetHitFlash(int index) const { return index >= 0 && index < 8 ? m_hitFlash[index] : -1; }
    void SetMoveUpPicturesReady(bool ready) { m_moveUpReady = ready ? 1 : 0; }
    bool IsMoveUpPicturesReady() const { return m_moveUpReady != 0; }
    bool IsBonusOn() const { return m_bonus != 0; }
    // Told on entering and leaving the bonus window, with the address of the bonus flag.
    std::vector<std::function<void(uint8_t*)>> bonusListeners;
    void StartHiddenNotes() { m_hiddenNotes = 1; m_hiddenCounter = 0; }
    bool AreNotesHidden() const { return m_hiddenNotes != 0; }
    void EndHiddenNotes();
    int GetShownMeasure() const { return m_shownMeasure; }
    int GetLaneY(int lane) const { return lane >= 0 && lane < chart::kLanes ? m_laneY[lane] : 0; }
    uint32_t GetJudgeLineLongNote(int lane) const { return lane >= 0 && lane < chart::kLanes ? m_judgeLong[lane] : 0; }
    void SetAnimPhase(int phase) { m_animPhase = phase & 3; }
    int GetAnimPhase() const { return m_animPhase; }
    int GetFlashStep() const { return m_flashStep; }
    int GetHiddenNoteCounter() const { return m_hiddenCounter; }
    void SetSidePieceFlag(bool on) { m_sidePiece = on ? 1 : 0; }
    void SetMovingDrawn(int on) { m_movingDrawn = on; }
    int GetMovingDrawn() const { return m_movingDrawn; }
    void SetFullHeight(int on) { m_fullHeight = on; }
    void SetNewLeanBase(int index) { m_newLeanBase = index; }
    Ctl2D::C2DElement& DrawElement() { return *m_drawElement; }

    // ---- image sets (NewNoteImages.cpp) -----------------------------------------------------
    // The image set file for the room (empty: none) after drawing the set number.
    std::string ChooseImageSet();
    std::string EffectSetFile() const;
    using ListLoader = std::function<bool(const char* file, std::vector<uint32_t>& handles)>;
    using TextReader = std::function<bool(const char* file, std::string& text)>;
    void SetImageLoaders(ListLoader lists, TextReader text) { m_listLoader = std::move(lists); m_textReader = std::move(text); }
    bool LoadNoteImages(const char* imageSetFile);
    // The single pictures of the room (NotePictures.cpp); a missing file gives handle 0.
    void LoadSinglePictures(const std::function<uint32_t(const char*)>& load);
    uint32_t GetPicture(const char* name) const;
    const std::vector<uint32_t>& GetImageList(int n) const { return m_imageLists[n < 0 || n > 9 ? 0 : n]; }
    const std::vector<uint32_t>& GetCurrentList(int n) const { return m_currentLists[n < 0 || n > 2 ? 0 : n]; }
    const std::vector<uint32_t>& GetNewLeanList() const { return m_newLeanList; }
    void ComputeJudgePoints(bool showTime, uint32_t w, uint32_t h);
    float NormalJudgePoint(int lane, int axis) const { return m_judgeNormal[Lane7(lane)][axis & 1]; }
    float ShowTimeJudgePoint(int lane, int axis) const { return m_judgeShow[Lane7(lane)][axis & 1]; }
    float MoveUpJudgeX(int k) const { return k >= 0 && k < 6 ? m_moveUpJudgeX[k] : 0; }
    bool IsCentred() const { return m_centred; }
    bool IsNewLean() const;

    // ---- new-lean panel moves (NewNotePanel.cpp) --------------------------------------------
    struct SPanelMove {
        int current = 1, target = 1, next = 1, atTarget = 1;
        int running = 0, shrinkDone = 0, commitPending = 0, direction = 0, queued = 1, stage = 1;
        float k = 0, v = 0, o = 3.15f, f = 1.95f;
        uint32_t slideStart = 0;
        int laneShift = 0;
        float leftX = 0, centreX = 0, rightX = 0, baseX = 243;
        int leftPic = 18, centrePic = 19, rightPic = 20;
        int hidden[3] = {};
        int blinking = 0;
        float shadowLeft = 0, shadowRight = 0;
        int shadowArmed = 0;
        int movePending = 0, movePendingMeasure = 0;
        int blinkStart = 0;
        // The lane renderer's markers: the blink of the panel the lanes leave, the time of the
        // last target pick, and the armed flag of a move that waits for the next measure.
        int blinkOn = 0, armed = 0;
        uint32_t toggleTime = 0, blinkStartTime = 0, pickTime = 0;
        int sideLeft[7] = {}, sideRight[7] = {};
    };
    SPanelMove& Panel() { return m_panel; }
    void InitPanelMove();
    void CommitPanelMove(uint8_t direction, int pick, int commit);
    void BeginPanelMove(int direction);
    void MovePanelToTarget();
    void StepPanelShrink();
    void StepPanelSlide(int direction);
    void StepPanelBounce();
    void StepLaneShift(int direction);
    // The per-frame step of the lane panel renderers, with the game time.
    void StepPanelMove(uint32_t gameTime);
    void SetGameTimeSource(std::function<uint32_t()> source) { m_gameTime = std::move(source); }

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

    // Play (NewNoteTiming.cpp and the judging files).
    static int Lane7(int lane) { return lane < 0 || lane >= chart::kLanes ? 0 : lane; }
    void SetJudgeWindows();
    void SetLaneTables();
    void DrawSpeedItem();
    double TimeAt(double tick) const;
    double PositionAt(double ms) const;
    void Reanchor(double ms, double tick);
    double Rel(uint32_t stamp) const { return static_cast<double>(static_cast<uint32_t>(stamp - m_startStamp)); }
    void ProcessTicks(double frameMs);
    bool SkipShortMeasure(int& j, double frameMs);
    void ApplyMirrorMarks();
    void QueuePendingNote(int tick, int channel);
    void CountLanePass(int tick, int channel);
    void HoldDrumRoll(int tick, int channel);
    int SkipCut(int t) const;
    int WalkedBack(int t) const;
    int DrumKitBase() const;
    void MoveUpKeyEffects(int only);
    void AutoPlayLane(int measure, int channel, int tick);
    const SNotePackage* RowAt(int tick, int channel, int& row) const;
    bool IsMirrorNote(const PendingNote& n) const;
    int QueueOf(const PendingNote& n, const SNotePackage* p, int row) const;
    int FindNearestNote(int lane) const;
    bool TakeNearestNote(int lane, bool keepRolls, PendingNote& n);
    int Distance(int noteTick) const;
    int ModeArgument() const;
    int ComputeWordInterval();
    void MissReset();
    void RaiseStreak();
    void ApplyClassSteps(int cls, int lane);
    void SpeedItemSound(bool before, bool drumRule);
    void CollectNoteItems(int lane, int& cls, const int32_t* items);
    void ApplyGuardCharge(int& cls);
    void WriteResult(const PendingNote& n, int lane);
    float PanelOffset() const;
    bool JudgeClass(int distance, int lane, int serial, int& cls);
    void LogNoScriptOnce();
    void ClearPlayState();

    INoteContext* m_context = nullptr;
    ILocalTime* m_clock = nullptr;
    plat::OneShotTimer* m_keyTimer = nullptr;
    std::unique_ptr<CJudgeEffects> m_effects;
    std::unique_ptr<CJudgeScript> m_script;
    std::unique_ptr<CSoundCue> m_comboVoices[5];

    uint8_t m_keyStyle = 0;
    double m_ticksPerMs = 0;
    double m_position = 0;
    double m_lastProcessed = 0;
    double m_anchorMs = 0, m_anchorTick = 0;
    bool m_anchored = false, m_advancing = false;
    int m_factorMeasure = 0;
    int m_skipFrom = 0, m_skipTo = 0; // the ticks the last short measure cut (never walked)
    float m_scrolled = 0, m_startPosition = 0;
    float m_secondsSinceStart = 0, m_frameSeconds = 0, m_prevFrameSeconds = 0;
    float m_tempo = 0, m_factor = 0;
    uint32_t m_startStamp = 0, m_lastFrameStamp = 0, m_nowStamp = 0, m_frameStartStamp = 0;
    uint32_t m_endTick = 0;
    uint16_t m_playState = 0;
    int m_currentMeasure = 0, m_shownMeasure = 0;
    int m_judgeLineOffset = 484;
    int m_pixelsPerTick = 2, m_pixelsPerMeasure = 384, m_pixels96 = 96;
    float m_scrollSpeed = 1.0f;
    int m_speedChance = -1;
    uint8_t m_speedHit = 0;
    bool m_speedSwitch = true;
    uint8_t m_autoPlay = 0;
    int m_musicStart = 0;
    uint8_t m_firstBackground = 0;
    int m_mirrorReady = 0, m_mirrorApplied = 0;
    int m_keySoundDelay = 0;
    uint32_t m_laneCountSwitch = 0;
    int m_lookAhead = 20, m_window[3] = {16, 10, 5};
    int m_moveUpValues[6] = {};
    int m_laneX[chart::kLanes] = {}, m_laneY[chart::kLanes] = {}, m_panelX = 0;
    int m_newLeanLeft[chart::kLanes] = {}, m_newLeanRight[chart::kLanes] = {};
    bool m_centred = false;
    int32_t m_hitFlash[8] = {};

    std::deque<PendingNote> m_queues[chart::kLanes];
    std::vector<LongNoteEntry> m_longNotes;
    uint8_t m_held[chart::kLanes] = {}, m_countdown[chart::kLanes] = {}, m_released[chart::kLanes] = {};
    int m_pressed[chart::kLanes] = {};
    uint16_t m_lastJudgement[chart::kLanes] = {};
    uint32_t m_lastHit[chart::kLanes] = {};
    uint8_t m_scriptFlag = 0, m_showTime = 0, m_altDrumBoard = 0, m_drumMute = 0, m_altDrum = 0;
    int m_inputOff = 0, m_moveUpStop = 0;
    int m_combo = 0, m_streak = 0, m_class4 = 0, m_class3 = 0, m_class2 = 0, m_missCount = 0;
    uint8_t m_round = 0; // the match round (SetRound)
    uint32_t m_lastMissTime = 0;
    int m_wordInterval = 0, m_specialCount = 0, m_moveUpCounter = 0;
    uint8_t m_consecutive = 0, m_charges = 0;
    bool m_noScriptLogged = false;
    float m_judgePoint[chart::kLanes][2] = {}, m_judgeNormal[chart::kLanes][2] = {}, m_judgeShow[chart::kLanes][2] = {};
    float m_moveUpJudgeX[6] = {};
    float m_moveUpPoint[6][2] = {};
    float m_moveUpBaseY = 0;
    uint32_t m_moveUpPicHeight = 0;

    // State operations.
    uint8_t m_itemKind = 0;
    uint32_t m_itemStart = 0;
    uint8_t m_groupA = 0, m_groupB = 0;
    int m_groupACounter = 0, m_groupBCounter = 0;
    uint32_t m_groupATime = 0, m_groupBTime = 0;
    int m_blink = 0;
    uint8_t m_partnerDown = 0;
    uint32_t m_showTimeStart = 0;
    int m_itemFlag = 0, m_itemCounter = 0, m_panelHitCounter = 0;
    uint32_t m_markTimer = 0;
    struct SItemSlot {
        uint8_t kind = 0, active = 0;
        uint32_t time = 0;
    } m_itemSlots[3];
    std::string m_opponent;
    int32_t m_gemValue = 0;
    BubbleList m_bubbleRows[4];
    BubbleList m_bubbleAnims[4];
    std::vector<uint32_t> m_bubblePics;
    uint32_t m_bubbleBack = 0, m_nameFont = 0;
    int m_bubbleFrame = 0, m_glowFrame = 0;
    uint32_t m_bubbleFrameTime = 0, m_glowTime = 0;
    uint8_t m_opponentOver = 0;
    void PopBubble(SBubble& b, uint32_t now);
    std::vector<uint8_t> m_colourQueues[4];
    uint8_t m_bubblesOver = 0;
    void MarkBubbleGroup(int row, int index, uint8_t colour, std::vector<std::vector<uint8_t>>& seen, int& count);

    // Image sets.
    ListLoader m_listLoader;
    TextReader m_textReader;
    std::vector<uint32_t> m_imageLists[10];
    std::vector<uint32_t> m_currentLists[3];
    std::vector<uint32_t> m_newLeanList;
    bool LoadListFile(const char* file, int firstList);
    std::vector<std::pair<std::string, uint32_t>> m_pictures;

    // Note drawing.
    bool DrawSpritePart(float x, float y, uint32_t texture, Ctl2D::SRectI& part, const uint32_t corners[4],
                        Ctl2D::SRectI& whole, float wholeY, uint32_t colour, bool tilted);
    bool DrawNewLeanSprite(float x, float y, uint32_t texture, const Ctl2D::SRectI& source, uint32_t colour);
    bool DrawWindowed(float x, float y, uint32_t texture, const Ctl2D::SRectI& source, uint32_t colour, int view,
                      const plat::math::Matrix* stretch);
    bool BuildStretch(float y, uint32_t texture, plat::math::Matrix& out) const;
    // Item distortions of one sprite (NoteDistortions.cpp); group 0 the kinds tested before the
    // visibility windows of the down view, 1 those after, 2 all. True when it drew the sprite.
    // `part` is drawn; the body retiling kinds write their rows into `caller` (the same
    // rectangle outside the tilted view's parts).
    bool DrawDistorted(int group, float x, float y, uint32_t texture, Ctl2D::SRectI& part, Ctl2D::SRectI& caller,
                       const uint32_t corners[4], uint32_t colour, const SSpritePiece& piece);
    bool DrawLaneSpeeds(float x, float y, float h, uint32_t H, uint32_t texture, Ctl2D::SRectI& part,
                        Ctl2D::SRectI& caller, const uint32_t corners[4], const SSpritePiece& piece);
    std::unique_ptr<Ctl2D::C2DElement> m_drawElement;
    int m_sidePiece = 0, m_movingDrawn = 0, m_fullHeight = 0, m_newLeanBase = 0;
    int m_flashStep = 0, m_hiddenCounter = 0, m_animPhase = 0;
    uint32_t m_flashTimer = 0;
    void DrawLaneLongNote(int pass, int lane, int channel, int kind, uint32_t code, int x, const LongNoteEntry& e);
    // `resultTest`: a note whose result row holds 4 is not drawn (type-1 codes skip the test).
    void DrawPlainLaneNote(int pass, const SNotePackage& p, int row, int measure, int lane, int channel, int x, int y,
                           bool resultTest);
    bool NewLeanLaneX(int lane, int& x) const;
    int m_hiddenNotes = 0, m_phase8 = 0, m_pliMarker = 336;
    uint32_t m_phaseTimer = 0, m_phase8Timer = 0;
    void StepItemTimers(int topTick);
    void ClearNoteMarks(int topTick);
    int VisibleTopTick() const;
    float m_savedSpeed = 0;
    uint8_t m_speedShiftRequest = 0, m_speedShiftActive = 0;
    uint32_t m_speedShiftTimer = 0;
    uint32_t m_judgeLong[chart::kLanes] = {};
    uint32_t PanelColour() const;
    bool InBonusWindow(bool& applies) const;
    void SetBonus(uint8_t on);
    void ExpireHitFlashes();
    void DrawLaneFlashes(int view, const plat::math::Matrix* wave);
    void PlayBonusSoundOnce();
    uint8_t m_moveUpReady = 0, m_bonus = 0, m_bonusSoundPlayed = 0;
    uint32_t m_scrollStamp = 0;
    int m_scrollBottom[2] = {600, 0};
    void DrawTiltedLayers(uint32_t first, int firstRight, bool itemBattle);
    // The new-lean mode's three boards at row y with the caller's rows and colours
    // (NewLeanBoards.cpp), and the panel move's step of each frame.
    void DrawNewLeanBoards(float y, const Ctl2D::SRectI& source, const uint32_t corners[4], bool tilted);
    void StepNewLeanPanels();
    // The new-lean companions of the lane renderer, at each channel of each scanned row with
    // that row's event word (0 for none).
    void StepNewLeanMarkers(uint32_t code);
    void DrawTiltedPiece(uint32_t pic, float x, float y, const Ctl2D::SRectI& source, const uint32_t corners[4],
                         int distortion);
    void DrawTiltedLayerPiece(int layer, uint32_t pic, float y, const Ctl2D::SRectI& source, const uint32_t corners[4],
                              int distortion, bool itemBattle);
    void DrawItemSlotIcons(uint32_t now, float x, float y0, float step, bool horizontal, int distortion);
    int BoardDistortion() const;

    // Key flashes.
    struct SKeyFlash {
        int flashing = 0, frame = 0;
        uint32_t stamp = 0;
    } m_keyFlash[chart::kLanes];
    int m_heldLast[chart::kLanes] = {};
    int m_idleIndex = 0;
    uint32_t m_idleStamp = 0;
    uint8_t m_moveUpLine = 0, m_3dDisplay = 0, m_moveUpShowing = 0;
    int m_moveUpLevel = 0;
    float m_moveUpLineY = 0;
    void DrawKeyLane(int lane, float x, float y, int keyStyle, bool distort);
    void StepKeyLane(int lane);
    void DrawKeyPicture(float x, float y, uint32_t texture, int distortion, float waveExtra);

    struct SPlimoPanel {
        int panelX = 0, shown = 0;
        uint32_t back = 0, front = 0, alternate[2] = {}, beams[3] = {}, token = 0, switchTime = 0;
    } m_plimo;

    // New-lean panel.
    SPanelMove m_panel;
    std::function<uint32_t()> m_gameTime;
};
