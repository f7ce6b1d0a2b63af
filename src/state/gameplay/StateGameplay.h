#pragma once
// Game state 10: a room's song in the note game. It loads the song's dance on its own loading
// thread, prepares the music, the chart, the stage and the dancers on the main thread, reports
// itself ready (4027), starts on the server's 4028, paces every dancer by the segment reports
// (4014) and draws the trails, the screen and the note panel. The class is split over the
// files of this folder by job: the lifecycle (StateGameplay.cpp), loading (GameplayLoading.cpp),
// dancers (GameplayDancers.cpp), the start (GameplayStart.cpp), the players' helpers
// (GameplayPlayers.cpp), the frame (GameplayFrame.cpp), the reports (GameplayReports.cpp), the
// drawing (GameplayDraw.cpp), the message routing (GameplayNetMsg.cpp), the per-frame step and
// the award scenes (GameplayStep.cpp, GameplayAward*.cpp) and the screen (GameplayScreen.cpp).
#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "data/ChatFilter.h"
#include "dialog/results/StatisticOwner.h"
#include "platform/math/Vector.h"
#include "state/StateBase.h"
#include "state/gameplay/songend/GameplayResultRows.h"
#include "state/gameplay/ChatLineSend.h"
#include "state/gameplay/screen/GameplayScreenRefs.h"
#include "state/gameplay/screen/ShowTimePlay.h"
#include "state/gameplay/songend/GiftOverlays.h"
#include "state/gameplay/songend/GiftRecord.h"
#include "state/gameplay/replay/ReplayRoomBlock.h"
#include "state/gameplay/pk/PkRounds.h"
#include "state/gameplay/couple/CoupleState.h"
#include "state/replay/ReplayGlide.h"
#include "system/effect/EffectInstance.h"
#include "system/render/TextureMgr.h"

class CCamera;
namespace Ctl2D {
class CCtlAvtShow;
class CCtlBase;
class CEftBase;
class CCtlEdit;
class CCtlProgressBar;
class CCtlLabel;
class CCtlNotesShow;
} // namespace Ctl2D
class CDanceSeq;
class CDancer;
class CEffectInstance;
class CEffectMeter;
class CGameplayNoteContext;
class CMsg;
class CNewNote;
class CNoteTrack;
class CPetInfo;
class CPlayerInfo;
class CReplayRecorder;
class CSoundCue;
class CRoomSession;
class CStageScene;
class CStatisticDlg;
class ILocalTime;
struct SChartKeyBlock;
struct SSongRecord;

class CStateGameplay : public IState, public IStatisticOwner, public gameplay::CShowTimePlay {
public:
    static constexpr int kSlots = 6;
    static constexpr uint8_t kNone = 255;
    static constexpr uint16_t kMsgReady = 4027;
    static constexpr uint16_t kMsgStart = 4028;
    static constexpr uint16_t kMsgSegmentReport = 4014;
    static constexpr uint16_t kMsgSegmentReportPlimo = 4106;
    static constexpr uint16_t kMsgEmptyStageEnd = 4016;
    static constexpr uint16_t kMsgShuffleList = 4023;
    static constexpr uint16_t kMsgShuffleArrived = 4024;
    static constexpr uint16_t kMsgPlayerLeft = 3007;
    static constexpr uint16_t kMsgBackToRoom = 3013;
    static constexpr uint16_t kMsgRecentNames = 2032;
    static constexpr uint16_t kMsgActivityNotice = 2097;
    static constexpr uint16_t kMsgCatchAnswer = 12305;
    static constexpr uint16_t kMsgDrumRoll = 4072;
    static constexpr uint16_t kMsgBubbleHit = 4109;
    static constexpr uint16_t kMsgBubbles = 4110;
    static constexpr uint16_t kMsgBubbleLanes = 4112;
    static constexpr uint16_t kMsgOtherReport = 4015;
    static constexpr uint16_t kMsgOtherReportPlimo = 4107;
    static constexpr int kStateRoom = 6;
    static constexpr int kStateHall = 16;
    static constexpr uint32_t kLoadingPollSleepMs = 100;
    static constexpr int kMaxBubbleHits = 40; // four bubble rows of ten

    enum EPlayPhase {
        PLAY_LOADING = 0,
        PLAY_WAIT_SHUFFLE = 1,
        PLAY_READY = 2,
        PLAY_INTRO = 3,
        PLAY_HUD = 4,
        PLAY_PLAYING = 5,
        PLAY_END = 6,
        PLAY_LEAVING = 7
    };

    CStateGameplay();
    ~CStateGameplay() override;

    // IState slots.
    void LoadPicFolders() override;
    void Load2DInterface() override;   // GameplayScreen.cpp
    void Initialize() override;
    void UnloadPicFolders() override { Leave(); }
    void MainStep() override { Step(); }
    void OnNetMsg(CMsg* msg) override; // GameplayNetMsg.cpp
    void Render() override { Draw(); }
    void RenderOverlay() override {}
    bool IsBusy() const override;
    void OnLoadingPoll() override { DrawLoadingPicture(0, 1, 4); }

    void Leave();

    // Loading (GameplayLoading.cpp).
    void RunLoadingBody();
    int WaitLoading();
    void PrepareSong();
    // Why the local player's song cannot be judged (GBK; empty when it can): its chart did not
    // load, or the rules script lacks the key style's judge function. Set by `PrepareSong`.
    const std::string& GetUnplayableReason() const { return m_unplayable; }
    void LoadPetDances();
    // Gem battle: the local seat's pair partner, its name and the room's gem value to the engine
    // (GameplayGemPartner.cpp).
    void SetUpGemPartner(CNewNote& note);
    uint8_t GetPartnerSeat() const { return m_nPartnerSeat; }
    // The song record of the key style's list (null when the id is not listed).
    const SSongRecord* FindSongRecord() const;
    int32_t RoomBlockSongId() const;

    // Dancers (GameplayDancers.cpp).
    void CreateDancers();
    void OnPlayerLeft(CMsg* msg);
    void RefreshOnlookers();

    // Screen (GameplayScreen.cpp).
    void ShowScreenSongInfo();
    // The song labels (name, level, tempo) of a song record; nothing for a null record.
    void ShowSongInfoOf(const SSongRecord* record);
    void CreateSeatOverlays();
    // Takes the holders of the seat overlays (name labels, arrows, gift overlays) off the UI
    // manager's seat overlays: those outlive the screen, and the next state (the room) draws them.
    void ReleaseSeatOverlays();

    // Screen handlers (GameplayScreen.cpp), handed on through gameplay::ScreenHooks().
    void OnChatEnter(Ctl2D::CCtlEdit* edit, uintptr_t);
    void OnChatNamePicked(uintptr_t list, intptr_t row);
    void OnShortcutKey(uint32_t key, uintptr_t, uintptr_t);
    void OnShortcutKeyUp(uint32_t key, uintptr_t, uintptr_t);
    const gameplay::SScreenRefs& Screen() const { return m_ui; }
    Ctl2D::CCtlBase* PlayerTag(int layer) const { return layer >= 0 && layer < 16 ? m_pPlayerTag[layer] : nullptr; }
    Ctl2D::CCtlLabel* NameLabel(int slot) const { return slot >= 0 && slot < kSlots ? m_pNameLabel[slot] : nullptr; }
    Ctl2D::CCtlBase* SelfArrow(int slot) const { return slot >= 0 && slot < kSlots ? m_pSelfArrow[slot] : nullptr; }

    // Start (GameplayStart.cpp).
    void StartPlay(CMsg* msg);
    void SendShuffleList();
    void CopyRecentNames(CMsg* msg);
    void OnCatchAnswer(CMsg* msg);

    // Players (GameplayPlayers.cpp).
    uint8_t GetSlotOfSeat(uint8_t seat) const;
    uint8_t FindSeatOfDancer(const CDancer* dancer) const;
    void SetLifeDeltas(int songLevel);
    void ApplyLevelLifeDeltas(int songLevel);
    void ClearReportCounts();
    void GetPlayTime(uint32_t* out) const;
    void SendLoaded();
    // The seat overlays' sub-layers drawn far dancers first, handed to the UI manager each step.
    void SortOverlayOrder();
    void UpdatePlayerEffects();
    void UpdateDancerEffects();

    // Frame (GameplayFrame.cpp).
    void UpdateGame();
    void CheckGameOver();
    void OnSongEnd();
    void OnPlayStart(); // GameplayReactions.cpp
    void OnMilestone(uint8_t slot, uint16_t kind);

    // Reports (GameplayReports.cpp).
    void StepSegment();
    void StepSegmentDrum();
    void StepSegmentShowTime();
    void StepBeat();
    void StartDrumRoll();
    void ReportBubbles(int32_t n);
    void OnBubbleHit(CMsg* msg);
    void OnActivityNotice(CMsg* msg);

    // Drawing (GameplayDraw.cpp).
    void Draw();
    void DrawPlay();

    // Read by tests and by the later parts of the state.
    int GetPlayPhase() const { return m_nPlayPhase; }
    void SetPlayPhase(int phase) { m_nPlayPhase = phase; }
    CDancer* GetDancer(int slot) const { return slot >= 0 && slot < kSlots ? m_pDancer[slot] : nullptr; }
    CDancer* GetSeatDancer(int seat) const { return seat >= 0 && seat < kSlots ? m_pSeatDancer[seat] : nullptr; }
    CDancer* GetMyDancer() const { return m_pMyDancer; }
    uint8_t GetMySlot() const { return m_nMySlot; }
    uint32_t ArrowFrame() const { return m_nArrowFrame; }
    int GetPlayerCount() const { return m_nPlayerCount; }
    uint8_t SeatToSlot(int seat) const { return seat >= 0 && seat < kSlots ? m_nSeatToSlot[seat] : kNone; }
    int CentreSeat(int i) const { return i >= 0 && i < 3 ? m_nCentreSeat[i] : -1; }
    const int32_t* LevelThresholds() const { return m_nLevelThreshold; }
    const int32_t* LifeDeltas() const { return m_nLifeDelta; }
    int32_t MsPerBeat() const { return m_nMsPerBeat; }
    uint32_t CurrentSegment() const { return m_nCurSegment; }
    int CheerAt(int i) const { return i == 0 ? m_nCheerAt1 : m_nCheerAt2; }
    CNoteTrack* GetNoteTrack() const { return m_pNoteTrack; }
    // The 3D notes displays of the 3D-notes stage (play option 11): 0 the player's, 1 its
    // ShowTime twin; null when the song uses the 2D panel.
    Ctl2D::CCtlNotesShow* GetNotesShow(int i) const { return i == 0 || i == 1 ? m_pNotesShow[i] : nullptr; }
    bool Uses3DNotes() const { return m_b3DNotes != 0; }
    // ShowTime swaps the displays: the twin is shown with a fresh camera and the stage effect,
    // and at the end the player's display comes back and the twin is hidden and reset.
    void Begin3DNotesShowTime();
    void End3DNotesShowTime();
    // The note-view option changed: both displays recompute their placement and camera.
    void Refresh3DNotesCamera();
    CReplayRecorder* GetReplayRecorder() const { return m_pReplayRecorder; }
    CDanceSeq* GetDanceSeq() const { return m_pDanceSeq; }
    CStageScene* GetStageScene() const { return m_pStageScene; }
    const std::vector<std::string>& ChatNames() const { return m_chatNames; }
    uint16_t* ReportCounts() { return m_nReportCount; }
    uint8_t GetKeyStyle() const { return m_nKeyStyle; }
    int GetGameMode() const { return m_nGameMode; }
    bool IsOnlooker() const { return m_bOnlooker != 0; }
    int GetNextState() const { return m_nNextState; }
    const int32_t (&RoomBlockWords() const)[gameplay::kRoomBlockWords] { return m_roomBlock; }
    float SegmentAccuracy() const { return m_fSegmentAccuracy; }
    uint32_t StartValue() const { return m_nStartValue; }
    int SongSeconds() const { return m_nSongSeconds; }

    // Per-frame step, award stage and award scenes (GameplayStep.cpp, GameplayAwardStage.cpp,
    // GameplayAwardScenes.cpp).
    static constexpr uint16_t kMsgRedBagList = 2116;
    static constexpr uint16_t kMsgLoveGiftList = 57018;
    // Once a frame: name labels, the award scenes, then the game mode's play update.
    void Step();
    // 2116 and 57018: the red-bag list with counts and the love list.
    void OnRedBagList(CMsg* msg);
    void OnRedBagList2(CMsg* msg);
    // The 2111 gift list handed over record by record ({item, sender, receiver, flag}), then
    // closed with the message's record count: 0 ends the song screen without gifts, else the
    // first list is distributed and starts the red-envelope scene.
    void AddGiftRecord(uint32_t item, const std::string& sender, const std::string& receiver, uint8_t flag);
    void FinishGiftList(uint32_t count);
    void DistributeGifts();
    void StartLoveScene();
    void BuildAwardStage();
    void BuildAwardStage2();
    int FindRedBagSlot(int key) const;
    void ChooseAwardRows();
    uint8_t GetDancerSeat(const CDancer* dancer) const { return FindSeatOfDancer(dancer); }
    const std::vector<gameplay::SGiftRecord>& GiftRecordsOf(const std::map<int, std::vector<gameplay::SGiftRecord>>& map,
                                                           int seat) const;
    int FindGiftReceiverSlot(int seat) const;
    // Read by tests and the award helpers.
    const std::vector<gameplay::SGiftRecord>& RedBags() const { return m_vecRedBags; }
    const std::vector<gameplay::SGiftRecord>& SentGifts(int seat) const { return GiftRecordsOf(m_mapRedBagsByFirst, seat); }
    const std::vector<gameplay::SGiftRecord>& ReceivedGifts(int seat) const { return GiftRecordsOf(m_mapRedBagsBySecond, seat); }
    int MaxRedBags() const { return m_nMaxRedBags; }
    bool AwardStage() const { return m_bAwardStage != 0; }
    bool AwardStage2() const { return m_bAwardStage2 != 0; }
    void AwardRows(int32_t out[4]) const
    {
        out[0] = m_nAwardRowA, out[1] = m_nAwardRowB, out[2] = m_nAwardPairLayoutA, out[3] = m_nAwardPairLayoutB;
    }
    bool RedEnvelopeScene() const { return m_bRedEnvelopeScene != 0; }
    bool LoveScene() const { return m_bLoveScene != 0; }
    int AwardPhase() const { return m_nAwardPhase; }
    int AwardRow() const { return m_nAwardRow; }
    int AwardRowCount() const { return m_nAwardRowCount; }
    // The motion category the award scenes last gave a slot's dancer (-1 none).
    int AwardMotion(int slot) const { return slot >= 0 && slot < kSlots ? m_nAwardMotion[slot] : -1; }
    gameplay::SGiftScene& GiftOverlay(int slot) { return m_giftOverlay[slot >= 0 && slot < kSlots ? slot : 0]; }
    // Command keys, item battle and monster hunt (GameplayKeys.cpp, GameplayItems.cpp,
    // GameplayHunt.cpp).
    static constexpr uint16_t kMsgBackToHall = 3005;
    static constexpr uint16_t kMsgRoomChat = 3011;
    static constexpr uint16_t kMsgQuickCommand = 4031;
    static constexpr uint16_t kMsgShowTimeRequest = 4046;
    static constexpr uint16_t kMsgUseItem = 4048;
    static constexpr uint16_t kMsgItemThrown = 4049;
    static constexpr uint16_t kMsgItemEnded = 4051;
    static constexpr uint16_t kMsgItemApplied = 4053;
    static constexpr uint16_t kMsgItemAnswered = 4054;
    static constexpr uint16_t kMsgItemCharges = 4055;
    static constexpr uint16_t kMsgLifeRestore = 4070;
    static constexpr uint16_t kMsgHuntNotice = 12301;
    static constexpr uint16_t kMsgHuntMonsterLife = 12302;
    static constexpr uint16_t kMsgHuntCounterAttack = 12303;
    static constexpr uint16_t kMsgCatchBall = 12304;
    static constexpr uint16_t kMsgHunterHit = 12306;
    static constexpr int kItemPictures = 16;
    static constexpr uint32_t kSelfItemMs = 20000; // how long a self item lasts
    static constexpr int kItemPanelEffects = 4;
    // The command keys of ShortCutWin (scan code, modifier bits: 8 Ctrl, 0x10 Alt).
    void OnCommandKey(uint32_t key, uint32_t modifiers);
    void OnCommandKeyUp(uint32_t key);
    // Up or Down while ChatEdit has the keyboard focus: one browse step through the sent lines.
    void ShowChatHistoryStep(bool up);
    void SendQuickCommand(uint8_t index);
    bool CanCheer(uint8_t seat) const;
    void StepScrollSpeed(bool up);
    bool UseBattleItem(uint8_t slot);
    void ThrowCatchBall();
    // The item battle's relayed messages.
    void OnItemThrown(CMsg* msg);
    void OnItemApplied(CMsg* msg);
    void OnItemEnded(CMsg* msg);
    void OnItemCharges(CMsg* msg);
    // The monster hunt's messages, its intro and the dancers' lock step of the game over.
    void OnHuntNotice(CMsg* msg);
    void OnHuntMonsterLife(CMsg* msg);
    void OnHuntCounterAttack(CMsg* msg);
    void OnHunterHit(CMsg* msg);
    void OnHuntCameraDone();
    void AdvanceDancerStates();
    // Lets the camera manager call OnHuntCameraDone after each finished camera track (once).
    void RegisterHuntCameraListener();
    // The monster's dancer of a hunt room becomes the state's (the dancers' build hands it over).
    void AdoptHuntDancer(CDancer* dancer, int32_t species, uint8_t stage);
    CDancer* GetHuntDancer() const { return m_pHuntDancer.get(); }
    bool KeysEnabled() const { return m_bKeysEnabled != 0; }
    void SetKeysEnabled(bool on) { m_bKeysEnabled = on ? 1 : 0; }
    int GetCameraIndex() const { return m_nCameraIndex; }
    uint8_t ShowTimeLevel() const { return m_nShowTimeLevel; }
    void SetShowTimeLevel(uint8_t level) { m_nShowTimeLevel = level; }
    bool ShowTimeSent() const { return m_bShowTimeSent != 0; }
    int32_t ShowTimeLength() const { return m_nShowTimeLength; }
    int32_t ShowTimeSurplus() const { return m_nShowTimeSurplus; }
    std::vector<uint8_t>& ShowTimeInput() { return m_vecShowTimeInput; }
    uint8_t PendingItem() const { return m_nPendingItem; }
    uint8_t PendingItemSeat() const { return m_nPendingItemSeat; }
    uint8_t ItemOrder(int slot) const { return slot >= 0 && slot < kSlots ? m_nItemOrder[slot] : kNone; }
    void SetItemOrder(int slot, uint8_t position) { if (slot >= 0 && slot < kSlots) m_nItemOrder[slot] = position; }
    uint8_t HuntMonsterState() const { return m_nHuntMonsterState; }
    bool HunterCameraReady() const { return m_bHunterCameraReady != 0; }
    int32_t HuntIntroStep() const { return m_nHuntIntroStep; }
    uint8_t HunterHit(int seat) const { return seat >= 0 && seat < kSlots ? m_nHunterHit[seat] : 0; }
    bool HunterHitShown(int seat) const { return seat >= 0 && seat < kSlots && m_bHunterHitShown[seat]; }
    bool HuntMonsterActive() const { return m_bHuntMonsterActive != 0; }
    bool HuntMonsterShown() const { return m_bHuntMonsterShown != 0; }
    CEffectInstance& ItemPanelEffect(int i) { return m_effItemPanel[i & 3]; }
    CEffectInstance& HuntDamageEffect() { return m_effHuntDamage; }

    // Judgements (GameplayJudge.cpp), note-engine reactions (GameplayReactions.cpp) and the
    // messages of other players and the server (GameplayOthers.cpp).
    void OnJudge(int* cls);
    void JudgeNormal(int* cls);
    void JudgeShowTime(int* cls);
    void OnTokenNote1();
    void OnTokenNote2();
    void OnTokenNote3();
    void OnCountToken(const uint8_t* remaining);
    void OnAngelToken();
    void OnPartnerSection(const uint8_t* on);
    void OnMoveUpJudge(int32_t value, uint8_t code);
    void SendEventTokens(int32_t count);
    void OnXGTimeSampleAck(CMsg* msg);
    void OnLeaveAck(CMsg* msg);
    void OnShuffleList(CMsg* msg);
    void OnPlayerJudge(CMsg* msg);
    void OnPlayerEvent(CMsg* msg);
    void OnPlayerShowTime(CMsg* msg);
    void OnLifeRestoreCount(CMsg* msg);
    void OnPlayerRoll(CMsg* msg);
    void OnRecordValue(CMsg* msg);
    // 14005 also reaches the room session, which shows it through the same handler.
    static void OnMissionInfo(CMsg* msg);
    void OnResultNames(CMsg* msg);
    // The state's own game-event listeners, called with (slot, value) by 4045.
    std::vector<std::function<void(int, int)>> m_vecDelegates;
    int32_t ComboCount() const { return m_nComboCount; }
    int32_t BonusScore() const { return m_nBonusScore; }
    const uint16_t* MarkedJudge() const { return m_wMarkedJudge; }
    bool LeavePending() const { return m_bLeavePending != 0; }
    int32_t ShowLength(int slot) const { return slot >= 0 && slot < kSlots ? m_nShowLength[slot] : 0; }
    uint8_t ShowLevel(int slot) const { return slot >= 0 && slot < kSlots ? m_nShowLevel[slot] : 0; }
    uint8_t ShowSegStart(int slot) const { return slot >= 0 && slot < kSlots ? m_nShowSegStart[slot] : 0; }
    uint8_t ShowSegEnd(int slot) const { return slot >= 0 && slot < kSlots ? m_nShowSegEnd[slot] : 0; }
    bool RollActive(int slot) const { return slot >= 0 && slot < kSlots && m_bRollActive[slot] != 0; }
    uint32_t RollSegStart(int slot) const { return slot >= 0 && slot < kSlots ? m_nRollSegStart[slot] : 0; }
    uint32_t RollSegEnd(int slot) const { return slot >= 0 && slot < kSlots ? m_nRollSegEnd[slot] : 0; }
    // Song end: rank board and ring order (GameplayRanks.cpp), game over, challenge and song end
    // (GameplayGameOver.cpp), centre swaps, ceremony and award placement (GameplayCeremony.cpp),
    // the results message and the results dialog (GameplayResults.cpp).
    static constexpr uint16_t kMsgGameResult = 4018;
    static constexpr uint32_t kGameOverFrameMs = 300;
    static constexpr uint32_t kCentreMoveMs = 1000;
    static constexpr uint32_t kCeremonyHoldMs = 1000;
    void InitSongEnd();
    void UpdateRanks();
    void UpdateNormalRanks();
    void UpdateGameOver();
    void StartGameOverAnimation();
    void OnSongEndNormal();
    bool CheckChallenge() const;
    void PlacePairs();
    void UpdateCentreDancer();
    void UpdateTeamCentres();
    void RunCeremony();
    void HideDancersForAward();
    void PlaceAwardRow(bool second);
    void PlaceAwardPair(int32_t slot, int32_t partner, bool second);
    void PairAwardDancers();
    void OnGameResult(CMsg* msg);
    void ReadGameResults(CMsg* msg);
    void ReadDegreeResult(CMsg* msg);
    // Every message the state receives is handed on (rewound) to the open results dialog.
    void ForwardToStatisticDlg(CMsg* msg);
    // `familyWin`: the family game's win mark (the dialog's family emblem); `petReport`: the
    // dialog's pet report byte (-1: the room's couple result byte).
    void OpenStatisticDlg(uint8_t challenge, uint8_t percentage, uint8_t familyWin = 0, int petReport = -1);
    // The frame's results step: runs the open dialog (true: the frame stops here) and leaves
    // for the chosen state once it has closed and the fade is done.
    bool StepStatisticDlg();
    uint8_t MarkedHitPercentage() const;
    // IStatisticOwner.
    SStatisticRoom& StatisticRoom() override { return m_statRoom; }
    void SendKeyPressCount() override;
    void ClearActiveCamera() override;
    void PlayEffect3D(int slot, int effect, const float pos[3], const float rot[3], float scale,
                      bool fixedCamera) override;
    void StopEffect3D(int slot) override;
    void ShowPlayerHead(Ctl2D::CCtlBase* view, const CPlayerInfo& seatPlayer) override;
    // Read by tests.
    CStatisticDlg* GetStatisticDlg() const { return m_pStatisticDlg.get(); }
    bool HasPendingResult() const { return m_pendingResult != nullptr; }
    int ScoreRank(int slot) const { return slot >= 0 && slot < kSlots ? m_nScoreRank[slot] : -1; }
    int ShownRank(int slot) const { return slot >= 0 && slot < kSlots ? m_nShownRank[slot] : -1; }
    int TeamPlace(int i) const { return i >= 0 && i < 3 ? m_nTeamPlace[i] : -1; }
    uint8_t TeamLayout() const { return m_nTeamLayout; }
    int GameOverState() const { return m_nGameOverState; }
    int GameOverFrame() const { return m_nGameOverFrame; }
    int OutState() const { return m_nOutState; }
    int CeremonyStep() const { return m_nCeremonyStep; }
    void SetCeremonyStep(int step) { m_nCeremonyStep = step; }
    bool CentreMoving(int t) const { return t >= 0 && t < 3 && m_bCentreMoving[t] != 0; }
    uint32_t TokenTotal() const { return m_nTokenTotal; }
    uint32_t ResultValue() const { return m_nResultValue; }
    const std::vector<int32_t>& Pairs() const { return m_vecPairs; }
    int PairRole(int slot) const { return slot >= 0 && slot < kSlots ? m_nPairRole[slot] : 0; }
    uint8_t ChallengeResult() const { return m_nChallengeResult; }
    bool PairPoseActive() const { return m_bPairPose != 0; }
    int PairLoserSlot() const { return m_nPairLoser; }
    void SetAwardRows(int32_t a, int32_t b) { m_nAwardRowA = a; m_nAwardRowB = b; }
    void SetAwardPairLayouts(int32_t a, int32_t b) { m_nAwardPairLayoutA = a; m_nAwardPairLayoutB = b; }
    int32_t AwardPairOf(int slot) const { return slot >= 0 && slot < kSlots ? m_nAwardPairOf[slot] : -1; }
    void SetPairs(const std::vector<int32_t>& pairs) { m_vecPairs = pairs; }
    void SetGameOverFrames(int n) { m_nGameOverFrames = n; }
    // Intros and play displays (GameplayIntro.cpp, GameplayModeDisplay.cpp).
    // Phase 3: the mode's intro from the start time; false once it ended in phase 4.
    bool StepIntro();
    // Key style 7: the two lane-frame effects around the panel of the note view.
    void PlaceLaneFrames();
    // Monster hunt, first thing every frame: hit flashes, the monster's blink, the catch result.
    void StepHuntDisplays();
    // Phase 5 before the segment clock: play clock, shrunk dancers, items, key-style displays,
    // the other players' show times.
    void StepPlayDisplays();
    // Phase 5 after the segment clock: the monster's dance loop (and its start in phase 4).
    void StepMonsterLoop();
    void StartMonsterLoop();
    // Special mode 3 at the song's end: the angel-pass tasks the song fulfilled.
    void CheckAngelTasks();
    void StopPlayEffects();
    CEffectMeter* GetEnergyMeter() const { return m_pEnergyMeter; }
    const CEffectInstance& LaneFrame(int i) const;
    int DegreeLogoStep() const { return m_nDegreeLogoStep; }
    uint8_t MeterDemoStep() const { return m_nMeterDemoStep; }
    uint32_t MeterDemoTime() const { return m_dwMeterDemoTime; }
    bool IntroCamerasSet() const { return m_bIntroCamerasSet != 0; }
    int32_t MonsterSegment() const { return m_nMonsterSegment; }
    uint8_t ShownLevel() const { return m_nShownLevel; }
    // The lean gauge of a level value against the thresholds: angle in degrees and picture 0..15.
    static int LeanGaugeAngle(int32_t v, const int32_t (&t)[3]);
    static int LeanGaugePicture(int32_t v, const int32_t (&t)[3]);
    // The life bar's end mark: left position and value for life `life` (bar left/width, mark width
    // and range).
    struct SEndMark {
        int32_t left;
        int32_t value;
    };
    static SEndMark LifeEndMark(int32_t life, int32_t barLeft, uint32_t barWidth, uint32_t markWidth, int32_t markRange);
    // The item effect's length by the sexes of sender and receiver (missing sender: 6000 ms).
    static uint32_t ItemDuration(int senderSex, int localSex);
    // Message dispatch and play messages (GameplayNetMsg.cpp, GameplayPlayMsgs.cpp).
    static constexpr uint16_t kMsgGiftList = 2111;
    static constexpr uint16_t kMsgSeatMotion = 4032;
    static constexpr uint16_t kMsgWalkRequest = 4033;
    static constexpr uint16_t kMsgSeatWalk = 4034;
    static constexpr uint16_t kMsgSeatByte = 4030;
    static constexpr uint16_t kMsgPairDropped = 4111;
    static constexpr size_t kMaxGiftRecords = 256;
    enum ESyncMark : uint8_t { SYNC_NONE = 0, SYNC_IN_STEP = 1, SYNC_WAITING = 2, SYNC_BEHIND = 3 };
    void OnStartPlayMsg(CMsg* msg);
    void OnProgressMsg(CMsg* msg);
    void OnPlayerLeftMsg(CMsg* msg);
    void LogUnhandledOnce(uint16_t id);
    void OnPlayProgress(CMsg* msg);
    void OnSeatMotion(CMsg* msg);
    void OnSeatWalk(CMsg* msg);
    void RequestWalk(uint8_t direction);
    void StopWalk();
    bool CanSeatWalk(uint8_t slot) const;
    // The walk of a slot that may walk (4034 after its guard; the PK rounds call it too).
    void ApplySeatWalk(uint8_t slot, uint8_t direction, uint8_t phase, float x, float y, float z);
    void OnGiftList(CMsg* msg);
    const std::vector<gameplay::SGiftRecord>& GiftRecords() const { return m_vecGiftRecords; }
    bool GiftListProcessed() const { return m_bGiftListProcessed != 0; }
    uint8_t SyncMark(int slot) const { return slot >= 0 && slot < kSlots ? m_nSyncMark[slot] : SYNC_NONE; }
    uint8_t PetSyncMark(int slot) const { return slot >= 0 && slot < kSlots ? m_nPetSyncMark[slot] : SYNC_NONE; }
    bool SeatAlive(int seat) const { return seat >= 0 && seat < kSlots && m_bSeatAlive[seat] != 0; }
    bool HighLevelMark(int slot) const { return slot >= 0 && slot < kSlots && m_bHighLevel[slot] != 0; }
    int32_t ShowTimeLife(int slot) const { return slot >= 0 && slot < kSlots ? m_nShowTimeLife[slot] : 0; }
    const uint32_t* ReportedJudgeTotals() const { return m_nReportedJudgeTotal; }
    bool WalkPending() const { return m_bWalkPending != 0; }
    // Chat input (GameplayChat.cpp).
    void SendChatLine();
    gameplay::SChatScreen ChatScreen();
    void SubmitChat();
    void PickChatName(int row);
    uint8_t ChatMode() const { return m_nChatMode; }
    bool FriendChatPending() const { return m_bFriendChatPending != 0; }
    bool ChatFocus() const { return m_bChatFocus != 0; }
    void SetChatFocus(bool on) { m_bChatFocus = on ? 1 : 0; }
    // The chat manager takes the screen's chat controls for the song and gives them back.
    void AttachChat();
    void DetachChat();
    // The angel-pass mode's task window with the label of the local player's task.
    void ShowAngelPassTask();
    uint32_t GameplayFont() const { return m_hFont; }
    bool RingResults() const { return m_bRingResults != 0; }
    // Replay playback (GameplayReplay.cpp, GameplayReplayEvents.cpp).
    static constexpr int kCouplePairs = 3;
    static constexpr int kHeartSteps = 41;     // the tip, then twenty steps a side
    static constexpr int kHeartsPerSide = 20;
    static constexpr int kHeartStepFrames = 4; // frames of an animated heart step
    static constexpr uint32_t kReplayMoveMs = 1000;
    static constexpr uint32_t kHeartStepMs = 200;
    // A glide of a dancer (or of a couple's heart billboard) towards a recorded place; the rules
    // are the replay state's too (state/replay/ReplayGlide.h).
    using SReplayMove = ::SReplayMove;
    // A couple's hearts as the replay shows them: the counts of both sides (event 12), the two
    // marks, which of the 41 steps are shown and each step's animation frame, and the place of
    // the couple's billboard. `exists` drops when both seats of the couple have left.
    struct SReplayHearts {
        uint8_t exists = 0;
        uint8_t count[2] = {};
        uint8_t starMark = 0;
        uint8_t secondMark = 0;
        uint8_t shown[kHeartSteps] = {};
        uint8_t frame[kHeartSteps] = {};
        float pos[3] = {};
    };
    void SetupReplay();
    void PlayReplay();
    void UpdateIdleDancers();
    // The replay events the song records from its own steps: a break dance (22) and a move-up
    // segment start (24); times and lengths in ms.
    void RecordBreakEvent(int seat, int level, int index, int32_t lengthMs);
    void RecordMoveUpEvent(int seat, uint32_t segment, float seekSeconds, float budgetSeconds);
    int ReplayStep() const { return m_nReplayStep; }
    int ReplaySegState() const { return m_nReplaySegState; }
    int ReplaySegIndex() const { return m_nReplaySegIndex; }
    int ReplayRound() const { return m_nRound; }
    int ReplayRoundList() const { return m_nRoundList; }
    int DuelSeat(bool right) const { return right ? m_nDuelSeatRight : m_nDuelSeatLeft; }
    CDancer* Duelist(bool right) const { return right ? m_pDuelistRight : m_pDuelistLeft; }
    const SReplayMove& SeatMove(int seat) const { return m_seatMove[seat >= 0 && seat < kSlots ? seat : 0]; }
    const SReplayHearts& ReplayHearts(int pair) const { return m_replayHearts[pair >= 0 && pair < kCouplePairs ? pair : 0]; }
    const std::vector<int>& LeftSeats() const { return m_vecLeftSeats; }
    bool RoundSongPending() const { return m_bRoundSongPending != 0; }
    int ReplayPairSeat(int pair, int side) const;
    // Milestone billboards (GameplayMilestones.cpp).
    // The board of the slot's dancer, beside its head at (15, 60, depth) on its model: the song's
    // stage hangs it at depth -20, the PK and family stage at 0.
    void CreateMilestoneBoard(int slot, float depth = -20.0f);
    void StepMilestones(uint32_t now);
    const STexRect& EmptyMilestoneFrame() const { return m_frameEmpty; }

    // Screen panels, pet show and seat overlays (GameplayScreenPanels.cpp, GameplayPetShow.cpp,
    // GameplaySeatOverlays.cpp), each run by Load2DInterface at its point of the screen's order.
    void LoadCoupleAndRingPanels();
    void ShowSpecialSongPanels();
    void LoadPkPanels();
    // From the hunt's panel to the gift effects, with the pet show between the PK flags and the
    // new-lean effects.
    void LoadModePanels();
    // The catch-ball window of the hunt: `count` balls (-1: no limit) of type `ballType`.
    void ShowCatchBalls(int32_t count, int32_t ballType);
    void PlacePetShow();
    void ShowPetShowModel();
    void CreateGiftOverlays();
    // The closing steps after the chat relocation: the pet effect grade and the angel score.
    void FinishScreenPanels();
    // The pictures the panels loaded, given back when the state leaves.
    void ReleaseScreenPanels();

    // The award scenes' hand-over of the screen's gift controls, their placement helpers, the
    // frame's seat overlays and hunt life bars (GameplayGiftHandover.cpp).
    void HandOverGiftControls();
    // Off the stage with everybody, then the row of the men (1) or of the women (0).
    void PlaceDancersForLove(int male);
    // A sender beside its receiver (a slot of the row the last PlaceDancersForLove placed).
    void PlaceGiftPair(int slot, int receiverSlot, int male);
    void OfferLoveGift(int slot, uint8_t seat, bool male);
    void ShowLoveResults();
    void PlayLoveEndMotions();
    // The hunted monster (GameplayMonster.cpp): kept from the room's hunt link at construction,
    // its dance and beat at loading, its two dancers after the seats, the hunters' portraits,
    // and its part of the replay.
    void KeepHuntMonster();
    void BuildHunterPortrait(int seat, const CPlayerInfo& player);
    // The item battle's target panel `avttarget%d` of a seat gets the player's avatar.
    void BuildItemTargetPortrait(int seat, const CPlayerInfo& player);
    void CreateHuntMonster();
    void LoadHuntDance();
    void SetHuntBeat(uint32_t playTime, uint32_t measures);
    void SetHuntSegmentMs();
    void AddReplayPlayer(const struct SReplayPlayer& player, int seat);
    void ReleaseHuntMonster();
    void SetupReplayMonster();
    void StepReplayMonster();
    void ApplyReplayMonsterEvent(int kind);
    const CPetInfo* HuntPetRecord() const { return m_pHuntPetRecord.get(); }
    CDanceSeq* HuntDanceSeq() const { return m_pHuntDanceSeq; }
    CDancer* GetHuntDancer2() const { return m_pHuntDancer2.get(); }
    int32_t HuntMsPerBeat() const { return m_nHuntMsPerBeat; }
    int32_t HuntSegmentMs() const { return m_nHuntSegmentMs; }
    bool ReplayMonsterBlinks() const { return m_bReplayMonsterBlink != 0; }
    bool ReplayMonsterTinted() const { return m_bReplayMonsterTinted != 0; }
    int32_t ReplayMonsterSegment() const { return m_nReplayMonsterSegment; }
    // Wiring between the state's parts (GameplayWiring.cpp): the level meter's release at the
    // song's end, the show-time test of the centre choice and the hunt values of the screen.
    void ReleaseEnergyMeter();
    bool ShowTimeActive() const;
    int32_t HuntFullLife() const { return m_nHuntLife; }
    // The angel pass's hit ratio in hundredths of a percent (0 without judgements).
    static int32_t AngelHitHundredths(const uint32_t* counts);
    // Finished screen effects, the pet show's framing, the move-up report and the new-lean hints
    // (GameplayUiEffects.cpp, GameplayMoveUpReport.cpp, GameplayLeanHints.cpp).
    static constexpr uint16_t kMsgMoveUpReport = 4014;
    static constexpr uint16_t kMsgMoveUpReportPlimo = 4106;
    // The end listener of the screen's transform, fade and rotation effects: chains them.
    void OnUiEffectDone(Ctl2D::CEftBase* effect);
    // Frames a pet model in an avatar show by the pet's species and growth stage.
    void SetupPetShow(Ctl2D::CCtlAvtShow* show, const CPetInfo* pet);
    void SendMoveUpReport(int32_t value, uint8_t code);
    // The new-lean beginner mode's hints, told by the local note engine (special mode 4).
    void RegisterLeanHints(CNewNote& note);
    // The song is over (game over, ceremony, phase 6): both hints stop and the shift hint hides.
    void StopLeanHints();
    void OnLeanHintKind(int kind);
    void OnLeanHintShow();
    void OnLeanHintClear();
    void OnLeanKeyHint(int kind);
    void OnLeanKeyHint7(int kind);
    void OnLeanSound();
    int32_t LeanHintKind() const { return m_nLeanHintKind; }
    const CEffectInstance& LeanHintEffect(int i) const { return m_effLeanHint[i & 1]; }
    CEffectInstance& LeanFocusEffect() { return m_effLeanFocus; }
    const CEffectInstance& PartnerEffect(int i) const { return m_effPartner[i & 3]; }
    const CEffectInstance& MoveUpEffect() const { return m_effMoveUp; }
    const CEffectInstance& LevelUpEffect() const { return m_effLevelUp; }

    // PK and family games (game modes 1 and 7): the stage and its dancers (pk/PkStage.cpp), the
    // rounds (pk/PkRoundsLoad.cpp), their messages and course (pk/PkRoundsPlay.cpp), the local
    // duellist's reports and judgements and who may walk (pk/PkReports.cpp).
    static constexpr uint16_t kMsgPkOut = 4019;
    static constexpr uint16_t kMsgDuelFinished = 4020;
    static constexpr uint16_t kMsgRoundShown = 4021;
    static constexpr uint16_t kMsgNextRound = 4022;
    static constexpr uint16_t kMsgTurnPlate = 4026;
    void SetupStage();
    // The per-player work the team stages share: two models and companions (the seat dancer's pet
    // in situation `seatPetSituation`), the idle, the own-seat marker, stage dancer `slot` and seat
    // dancer `seat` with their names, the name label and holder; the stage dancer is returned.
    CDancer* MakeTeamStageDancers(int slot, int seat, CPlayerInfo& player, uint32_t seatPetSituation);
    void ResetPkRounds();
    void LoadPkRounds();
    void FreePkRounds();
    void OnPkStartPlay(CMsg* msg);
    void OnPkProgress(CMsg* msg);
    void OnPkPlayerLeft(CMsg* msg);
    void OnDuelFinished(CMsg* msg);
    void OnNextRound(CMsg* msg);
    void StepPkReport();
    void ReportPkGameOver();
    void ShowRoundResult();
    void ReportRoundShown();
    void StartNextRound();
    void CheckPkMatchOver();
    bool CanSeatWalkPk(uint8_t slot) const;
    void OnLocalJudgement(int cls);
    // 4018 in game modes 1 and 7 (pk/PkResults.cpp).
    void OnPkGameResult(CMsg* msg);
    // The match's ending, one step a frame while its phase is not 0 (pk/PkEnding.cpp), and 4026.
    void StepPkEnding();
    void OnTurnPlateResult(CMsg* msg);
    void StartPkEnding() { m_pk.endingPhase = 1; }
    // The frame of these games (pk/PkPlay.cpp, pk/PkPlaySetup.cpp, pk/PkPlayRound.cpp) and
    // the pieces around it (pk/PkBoard.cpp).
    void UpdatePkPlay();
    void SendPkQuickLine(uint8_t command);
    void RefreshPkScoreBoard();
    void UpdatePkEffects();
    void OnPkSongOver();
    void RenderPk();
    // Replay event 13 (a, b) for the first seat that maps to `slot`; none for an unmapped slot.
    void RecordSeatMotion(uint32_t time, uint8_t slot, int a, int b);
    const gameplay::SPkRounds& PkRounds() const { return m_pk; }
    // The note engine and dance the stage follows: the current round's in PK and family games,
    // else the song's (null when there is none).
    CNewNote* StageNote() const;
    const CDanceSeq* StageDanceSeq() const;

    // The couple game (game mode 2): its stage and couples (couple/CoupleStage.cpp), the heart
    // meters (couple/CoupleHearts.cpp), the love meter with the front swap
    // (couple/CoupleLoveMeter.cpp) and the meters' animation (couple/CoupleMeterAnim.cpp). The
    // couple play update runs the love meter and the animation every frame.
    void SetupCoupleStage();
    void DestroyHearts();
    float GetCoupleRatio(uint8_t slotA, uint8_t slotB) const;
    void UpdateLoveMeter();
    void AnimateHeartMeters();
    const gameplay::SCouples& Couples() const { return m_couple; }
    // The couple game's greeting, finale and photo (couple/CoupleFinale*.cpp), its results
    // (couple/CoupleResult.cpp), and the pet game's cookie counter (couple/PetGameCookies.cpp).
    static constexpr uint16_t kMsgCoupleWinners = 4042;
    void InitCouple();
    void UnloadCouple();
    void OnGreetingCamera(int step);
    void StepCoupleFinale();
    void PickCouplePose(CDancer* dancer, int category, uint32_t* position, bool partnerA, uint8_t couple);
    void OnPhotoCameraEnd(int unused);
    void PlaceCoupleCentre(uint8_t slotA, uint8_t slotB);
    void PlaceDancerOffstage(uint8_t slot);
    void OnCoupleGameResult(CMsg* msg);
    void InitPetGame();
    void OnCookieNote(int* marker);
    // The pet game's cookie counter, the pet report of the couple results (0 outside the pet game).
    uint8_t CouplePetCookies() const;
    int32_t PetGameStep() const { return m_nPetGameStep; }
    // The couple game's frame from `RunPlayUpdate` (couple/CouplePlay.cpp, CouplePlayPhases.cpp),
    // the start 4028 and the leaver 3007 (couple/CoupleStart.cpp), the song's end, game over and
    // song-end dance (couple/CoupleSongEnd.cpp), the draw and the board (couple/CoupleBoard.cpp);
    // the frame also steps the finale above.
    void UpdateCouplePlay();
    void OnCoupleStartPlay(CMsg* msg);
    void OnCouplePlayerLeft(CMsg* msg);
    void OnCoupleSongOver();
    void CheckCoupleGameOver();
    void StepCoupleSongEnd();
    void RenderCouple();
    void RefreshCoupleScoreBoard();

protected:
    // The couple frame's pieces.
    bool SetUpCouplePlay();
    void ApplyCoupleStart();
    void StepCoupleCompanionIdles();
    void StepCoupleTitle(uint32_t now);
    bool StepCoupleResultDialogs();
    void StepCoupleReplay();
    void StartCoupleAtTime();
    void StepCouplePlaying();
    void StepCoupleLifeBars();
    void FocusCoupleCamera();
    void PlayCoupleEndMotions();
    void StepCoupleEndIdles();
    void EndWithoutClip(CDancer* d, uint32_t category);
    void PlayOwnPetSoundOnce();
    // The last stage slot's dancer moves into the leaver's `slot` (label, marker, seat map); the
    // old last slot is returned (-1 when nobody was counted).
    int MoveLastSlotInto(uint8_t slot);
    // Game over (result mode 1): the engine's song ends and the animation starts with its sound;
    // then its frames every 300 ms (result mode 2) up to mode 3.
    void BeginGameOverAnimation(int soundFlag);
    void DetectOutDancers(int32_t outMark);
    void StepGameOverFrames();
    // PK and family games (pk/*.cpp).
    gameplay::SPkRounds m_pk;
    // The couple game (couple/*.cpp).
    gameplay::SCouples m_couple;
    // The couple finale's steps (couple/CoupleFinale*.cpp) and the pet game's counter.
    void PresentCouple();
    void PlayCouplePoses(int couple, int category, bool byRule);
    void StartBigHeart();
    void KeepBigHeart();
    void GreetCouple(int couple);
    bool CouplePoseDone() const;
    void StartPhotoTrack();
    void SavePhotoScreenshot();
    void OpenCoupleResults();
    uint8_t m_nPetCookies = 0;
    int32_t m_nPetGameStep = 0;
    void CreateHeartMeter(int couple);
    void PlaceCouplePartner(int slot, int seat, int couple, int place);
    // A partner's share for the meter: 0 for no slot, no dancer or a dancer that is out.
    float MeterRatio(uint8_t slot) const;
    void StepCoupleGlide();
    // The hearts of couple `c` at its partners' ratios, with their replay announcements.
    void ShowCoupleHearts(int c, float ratioA, float ratioB);
    void StartCoupleSwap(int best);
    void ReleasePkRounds();
    // The first half of the stage slots plays side A (the round count once loaded).
    int PkHalf() const;
    int SlotOfDancer(const CDancer* dancer) const;
    void AddFinishedRound(int side);
    void PlacePkDuellists();
    void ShowDuelNames();
    void PlayResultMotion(CDancer* dancer, uint32_t category);
    void StepPkWaitingDancers(const CDanceSeq& dance);
    void SendPkReport(uint32_t segment, float budget, int32_t life);
    void RollSideTotal(int side);
    void RegisterPkNoteListeners(CNewNote& note);
    // The hit's companion reaction and the combo messages of the local combo count.
    void ReactToCombo();
    // The score board's six rows emptied and their bars hidden (the start of play).
    void ClearScoreBoardRows();
    void BeginPkEnding();
    void MovePkEndSpots();
    void StepTurnPlate();
    void DrawTurnPlate();
    void PlayPkEndMotions();
    void StepPkClosingPoses();
    void FinishPkEnding();
    void StartPkEndEffect(int which, int event);
    bool SetUpPkMatch();
    void LinkPkSceneNodes();
    void ShowPkDuellists();
    void BuildPkNotesShow();
    void ShowPkSongLabels(const SSongRecord* record);
    void StepPkAwardIdles();
    void StepPkTitle(uint32_t now);
    void MarkPkWatchers();
    void StepPkLifeBars();
    void StepPkPairMoves();
    void StartPkRoundAtTime();
    void StepPkRound();
    void StepPkPlaying();
    ILocalTime* Clock() const;
    uint32_t Now() const;
    void RequestSceneAndState(int number);
    void LoadLoadingPicture();
    void UnloadModePicFolders();
    void ReleaseAll();
    void StartSegmentOnDancer(CDancer* dancer, uint32_t segment, float budget);
    void RunLoadingThread();
    void FirstFrameAfterLoading();
    void StepArrowFrame();
    void TakeFirstReportTime();
    void EnterPlaying();
    void RunSegmentClock();
    void UpdateTimeLabel();
    void UpdateNoteTrack();
    void ShowSongLabels();
    void StepOtherDancers(bool drum);
    bool LocalDancerInGame() const;
    bool IsPlainRoom() const;
    void BuildStartPoses();
    void SetupCameras();
    void LinkSceneNodes();
    void Build3DNotesShow(const std::string& chart, const SChartKeyBlock& key);
    // The display (and its ShowTime twin when `count` is 2) over a given note track.
    void Build3DNotesShowOn(CNoteTrack* track, const std::string& chart, const SChartKeyBlock& key, float scale,
                            int count);
    void Free3DNotesShow();
    void Free3DNotesShowAt(int i);
    void PlaceDancer(int slot, int seat, const CPlayerInfo& player, int& nonCentre, int (&teamCount)[3],
                     int (&sideOwner)[3]);

    // Per-frame step, award stage and award scenes (GameplayStep.cpp, GameplayAwardStage.cpp,
    // GameplayAwardScenes.cpp).
    void PlaceNameLabels();
    void StartAmbientSound();
    void RunPlayUpdate();
    // The team and couple frames' first steps: results the state did not take lead back to the
    // room unless `goOn` (true: the frame stops here); the milestones, then the loading poll and
    // `setUp` once loaded (false: the frame stops here).
    bool BackToRoomOnResults(bool goOn);
    bool StepUntilSetUp(bool (CStateGameplay::*setUp)());
    void EndWithoutGifts();
    bool TakeGiftRecord(const gameplay::SGiftRecord& record);
    void StartRedEnvelopeScene();
    void GroupGiftRecords();
    void BuildAwardStageCommon(bool second);
    void StepRedEnvelopeScene();
    void StepLoveScene();
    bool OpeningTransitionDone();
    void FadeOutOnceAfter(uint32_t ms);
    void ThrowGifts(bool love);
    void ShowFlights();
    void ShowLocalRow(bool love);
    void ShowOtherTotals(bool love);
    void PlayFinalPoses();
    void StartLeavingFade();
    void LeaveAfterScene();
    void PlayAwardMotion(int slot, uint32_t category, bool byPosition);
    void PairFemaleSenders();
    void ResetStagePositions();
    void FaceDancersFront();
    void StartPhase(int phase);
    bool PhaseAfter(uint32_t ms) const;
    int MaxReceived() const;
    const CPlayerInfo* SlotPlayer(int slot) const;
    // Command keys, item battle and monster hunt (GameplayKeys.cpp, GameplayItems.cpp,
    // GameplayHunt.cpp).
    void OnEnterKey();
    void OnSpaceKey();
    void BackToHall();
    void RestoreLife();
    void StepCamera();
    void ShiftLaneKey(uint32_t key);
    uint8_t TakeStoredItem();
    bool UseSelfItem();
    bool ThrowItemAt(uint8_t slot);
    uint8_t SeatAtRingPosition(int position) const;
    CDancer* DancerOfSeat(uint8_t seat) const;
    void ShowTargetPanel(uint8_t seat, uint8_t item);
    void ShowItemPicture(uint8_t slot);
    void PlaySelfItemEffects(uint8_t item);
    void ApplyRelayedItem(uint8_t from, uint8_t to, uint8_t item, uint8_t flag);
    bool ReadItemMessage(CMsg* msg, const char* where, uint8_t& from, uint8_t& to, uint8_t& item, uint8_t& flag);
    bool ItemMessagesApply() const;
    void LoadItemPictures();
    void ShowHuntMonster();
    void StepHunterIn(int slot, bool first);
    void StepHunterOut(int slot);

    // GameplayJudge.cpp, GameplayReactions.cpp, GameplayOthers.cpp.
    void JudgeHit(int cls);
    void JudgeBreak();
    void JudgeMiss();
    void JudgeItemStreak();
    void JudgePills();
    void JudgeRevival();
    void AddBonus(int32_t addend);
    void ShowPills(int count);
    void PetReaction(int plain, int staged, int baby, int fade);
    bool GatherShowLength(uint8_t slot, uint8_t first, int32_t limit);
    uint8_t OtherSlot(uint8_t seat, const char* where);
    bool TokensSilent() const;
    // Intros and play displays (GameplayIntro.cpp, GameplayModeDisplay.cpp).
    void SetupIntroCameras();
    bool StepHuntIntro();
    void PlayHuntIdleClips(bool all);
    bool StepDegreeLogo(uint32_t elapsed);
    bool StepItemBattleIntro(uint32_t elapsed);
    bool StepMoveUpIntro(uint32_t elapsed);
    bool StepShowTimeIntro(uint32_t elapsed);
    void EndIntro();
    void CreateEnergyMeter(int32_t left, int32_t top, int32_t right, int32_t bottom, bool vertical);
    void FreeIntroDisplays();
    void LoadDisplayPictures();
    void ReleaseDisplayPictures();
    void StepItems();
    void SetItemPicture();
    void StepKeyStyleDisplays();
    void StepLifeBar();
    void StepDrumRolls();
    // The own show time's answers to the shared steps (ShowTimePlay.h).
    CDancer* ShowTimeDancer() const override;
    const Thresholds& ShowTimeThresholds() const override;
    CNoteTrack* ShowTimeTrack() const override;
    CEffectMeter* ShowTimeMeter() const override;
    bool ShowTimeMeterDemo() const override;
    uint8_t ShowTimeKeyStyle() const override;
    uint32_t ShowTimeDisplayClock() const override;
    uint32_t ShowTimeDanceClock() const override;
    const std::vector<STexRect>& ShowTimeLeanPictures() const override;
    uint32_t ShowTimeSegment() const override;
    int32_t ShowTimeSegmentMs(uint32_t segment) const override;
    int32_t ShowTimeBudgetMs(uint8_t level) const override;
    std::vector<uint8_t>& ShowTimeJudgeHistory() override;
    void OnLocalShowTimeBegun() override;
    void OnLocalShowTimeEnded() override;
    void RecordLocalShowTimeEnd() override;
    void StepOthersShowTime();
    uint8_t FirstSeatOfSlot(int slot) const;
    // Replay playback (GameplayReplay.cpp, GameplayReplayEvents.cpp).
    void ReleaseReplay();
    int ReplayGameMode() const;
    bool ReplayIsPk() const;
    bool ReplaySixPlayers() const;
    int ReplayPlayerCount() const;
    int ReplaySeatAt(int order) const;
    int32_t ReplayRoundSongId(int round) const;
    int ReplayRoundCount() const;
    CDanceSeq* ReplayRoundSeq(int round) const;
    bool ReplayDances(int seat) const;
    const SSongRecord* ReplayFindSong(int32_t id) const;
    void LoadReplayRoundSeqs();
    void ShowReplaySeat(int seat, CDancer* d);
    void StartReplaySegments(bool first);
    void RefreshReplayHearts();
    void StepReplayMoves();
    void ApplyReplayEvent(const struct SReplayEvent& e);
    void ReplayPlayerLeft(int seat);
    void ReplayMove(int seat, const float (&to)[3]);
    void ReplayNextRound();
    void ReplayRoundChange();
    void ReplayCoupleHearts(uint8_t seat);
    void ReplayPose(int seat, CDancer* d, uint8_t kind, uint8_t side);
    void ReplayPhoto(uint8_t seat);
    void ReplayBreak(CDancer* d, uint8_t level, uint8_t index, int32_t lengthMs);
    void ReplayMoveUpSegment(CDancer* d, int32_t segment, int32_t seekMs, int32_t budgetMs);
    void SetDuelists(int round);
    // Gift hand-over (GameplayGiftHandover.cpp).
    void StepHuntLifeBars();
    void SaveReplayForAward();
    void CloseResultsForAward();
    bool EnableResultsContinue();
    void MarkAngelReturn();
    // Wiring between the state's parts (GameplayWiring.cpp).
    void JudgeHunt();
    void JudgeAngelPass();
    // Offers the first three open angel tasks the values `values` gives for their kinds.
    void OfferAngelTasks(const std::function<void(int32_t kind, int32_t& value, int32_t& second)>& values);
    void SendSongEndTokens();
    void StopMonsterAtGameOver();
    void PlayHuntCeremony();
    void ShowRankItems();
    void StartShowTimeBreak();
    void StartPendingRoll(int slot);
    void PlaybackOnStateClock();
    // The length the segment report budgets: the segment two ahead, or a local drum roll's.
    float ReportedDuration() const;
    // Note-engine reactions' screen effects (GameplayUiEffects.cpp).
    void PlayPartnerEffects();
    void StopPartnerEffects();
    void MarkAngelTokenStage();
    void StopUiEffects();

    CRoomSession* m_room = nullptr;
    std::unique_ptr<CGameplayNoteContext> m_noteContext;

    // Mode copied from the room.
    uint8_t m_bFamilyBattle = 0;
    uint8_t m_bPartnerGame = 0;
    int m_nGameMode = 0;
    uint8_t m_nKeyStyle = 0;
    uint8_t m_bShowTime = 0;
    uint8_t m_nSpecialMode = 0;
    uint8_t m_nSavedLeanPadPos = 0;
    uint8_t m_nSavedNotePadPos = 0;

    // Stage and players.
    CCamera* m_pStartCamera = nullptr;
    CCamera* m_pStageCamera[kSlots] = {};
    CStageScene* m_pStageScene = nullptr;
    CNoteTrack* m_pNoteTrack = nullptr;
    CDancer* m_pMyDancer = nullptr;
    CDancer* m_pDancer[kSlots] = {};
    CDancer* m_pSeatDancer[kSlots] = {};
    int m_nPlayerCount = 0;
    int m_nSeatedNow = 0;
    int m_nPlayPhase = PLAY_LOADING;
    uint32_t m_nStartValue = 0;
    uint8_t m_nSeatToSlot[kSlots] = {kNone, kNone, kNone, kNone, kNone, kNone};
    uint8_t m_nMySlot = kNone;
    int m_nNextState = -1;
    uint32_t m_dwInitTime = 0;
    uint8_t m_bOnlooker = 0;
    int m_nCentreSeat[3] = {-1, -1, -1};
    int m_nCentreSeatList[3] = {-1, -1, -1};
    uint8_t m_bRingResults = 0;
    // Controls the screen binds (null until it does): player tags over the dancers with their
    // name labels and pointers.
    Ctl2D::CCtlBase* m_pPlayerTag[16] = {};
    Ctl2D::CCtlLabel* m_pNameLabel[kSlots] = {};
    Ctl2D::CCtlBase* m_pSelfArrow[kSlots] = {};
    gameplay::SScreenRefs m_ui;

    // Loading.
    std::thread m_loadThread;
    std::atomic<bool> m_loadEnded{false};
    bool m_loadOpen = false;
    std::string m_loadError;
    CDanceSeq* m_pDanceSeq = nullptr;
    CDanceSeq* m_pPetDanceSeq[kSlots] = {};
    CDanceSeq* m_pEggDanceSeq = nullptr;
    uint32_t m_texLocus[7] = {};
    std::vector<uint32_t> m_vecGameOverTex;
    int m_nGameOverFrames = 0;
    std::vector<STexRect> m_vecArrowFrames;
    int32_t m_nLevelThreshold[3] = {};
    int32_t m_nDanceBudgetMs[3] = {8000, 12000, 18000};
    int32_t m_nMsPerBeat = 0;
    CReplayRecorder* m_pReplayRecorder = nullptr;
    int32_t m_roomBlock[gameplay::kRoomBlockWords] = {};
    uint8_t m_nPartnerSeat = kNone;
    uint8_t m_b3DNotes = 0;
    Ctl2D::CCtlNotesShow* m_pNotesShow[2] = {};

    // Players' bookkeeping.
    int32_t m_nLifeDelta[4] = {};
    uint16_t m_nReportCount[4] = {};
    int32_t m_nOverlayOrder[16] = {};
    uint8_t m_nEventTokenCount = 0;
    uint32_t m_bEffectsStarted = 0;

    // Start.
    uint8_t m_bShuffleListReceived = 0;
    uint16_t m_wMarkedJudge[4] = {};
    uint8_t m_nHeartCount = 0;
    uint8_t m_bTitlePending = 0;
    uint8_t m_bTitlePending2 = 0;
    int m_nCameraIndex = -1;
    std::vector<std::string> m_chatNames;
    int32_t m_nCatchBallCount = 0;
    uint8_t m_bHuntCaught = 0, m_bHuntResultKnown = 0, m_bHuntAttackBusy = 0, m_bHuntKeyLock = 0;
    uint8_t m_nHuntMonsterState = 0;
    uint8_t m_nHunterHit[kSlots] = {};
    uint32_t m_dwHuntAttackTime = 0;

    // Frame.
    uint8_t m_bPlayStarted = 0;
    uint32_t m_nCurSegment = 0;
    uint32_t m_nSlotSegment[kSlots] = {};
    int32_t m_nSegmentMs = 0;
    uint32_t m_dwSegmentStart = 0;
    uint32_t m_dwBeatStart = 0;
    float m_fSegmentAccuracy = 1.0f;
    uint32_t m_dwFirstReportTime = 0;
    uint32_t m_nFirstReportOffset = 0;
    uint32_t m_bFirstReportPending = 1;
    uint8_t m_bStartRunning = 0;
    uint32_t m_dwTitleTime = 0;
    int m_nSongLevel = 0;
    int m_nSongSeconds = 0;
    int m_nCheerAt1 = 0, m_nCheerAt2 = 0;
    uint32_t m_dwCheerBase = 0;
    uint32_t m_bSongEndDone = 0;
    uint8_t m_bPetSoundDone = 0;
    uint8_t m_bEndDisplayDone = 0;
    std::vector<STexRect> m_milestoneFrames[kSlots];
    uint32_t m_nMilestoneFrame[kSlots] = {};
    uint32_t m_dwMilestoneTime = 0;
    uint32_t m_dwMilestoneTick = 0;
    uint32_t m_nArrowFrame = 0;
    uint32_t m_dwArrowTime = 0xFFFFFFFFu;
    int m_nGameOverState = 0;
    int m_nGameOverFrame = 0;

    // Reports.
    uint32_t m_nJudgeTotal[4] = {};
    int32_t m_nBonusScore = 0;
    std::vector<uint8_t> m_vecShowTimeInput;
    struct SQueuedSegment {
        uint32_t segment;
        float budget;
    };
    std::deque<SQueuedSegment> m_queSlotDance[kSlots];
    uint8_t m_bQueueActive[kSlots] = {};
    uint8_t m_bRollActive[kSlots] = {};
    uint32_t m_nRollSegStart[kSlots] = {};
    uint32_t m_nRollSegEnd[kSlots] = {};
    uint32_t m_dwDrumSoundTime = 0;
    int32_t m_nDrumSoundLen = 0;

    // Award stage and award scenes (GameplayAwardStage.cpp, GameplayAwardScenes.cpp, GameplayStep.cpp).
    std::vector<gameplay::SGiftRecord> m_vecRedBags;
    size_t m_nGiftRecordsTaken = 0;
    std::map<int, std::vector<gameplay::SGiftRecord>> m_mapRedBagsByFirst;  // sent, by seat
    std::map<int, std::vector<gameplay::SGiftRecord>> m_mapRedBagsBySecond; // received, by seat
    int32_t m_nMaxRedBags = 0;
    uint8_t m_bRedBagsBuilt = 0;
    CCamera* m_pAwardCamera = nullptr;
    uint32_t m_dwAwardTime = 0;
    uint8_t m_bRedEnvelopeScene = 0;
    uint32_t m_bLoveScene = 0;
    int32_t m_nAwardPhase = -1;
    int32_t m_nAwardRow = 0;
    int32_t m_nAwardRowCount = 0;
    uint32_t m_dwSceneStart = 0, m_dwPhaseStart = 0, m_dwIntervalMark = 0;
    uint32_t m_bFadePending = 0;
    uint8_t m_bSceneEffectStarted = 0, m_bSceneEffect2Started = 0, m_bSceneFadeStarted = 0;
    int32_t m_nAwardLabelShift[kSlots] = {};
    int32_t m_nAwardMotion[kSlots] = {-1, -1, -1, -1, -1, -1};
    gameplay::SGiftScene m_giftOverlay[kSlots];
    // Command keys, item battle and monster hunt (GameplayKeys.cpp, GameplayItems.cpp,
    // GameplayHunt.cpp).
    uint8_t m_bKeysEnabled = 1;
    // Intros and play displays (GameplayIntro.cpp, GameplayModeDisplay.cpp).
    uint8_t m_bIntroCamerasSet = 0;
    int32_t m_nDegreeLogoStep = 0; // -1 in special mode 1 (set at construction)
    std::unique_ptr<CEffectInstance> m_effIntroLogo;
    CEffectMeter* m_pEnergyMeter = nullptr; // owned; made once
    uint32_t m_dwMeterDemoTime = 0;
    uint8_t m_nMeterDemoStep = 0;
    std::unique_ptr<CEffectInstance> m_effLaneFrame[2];
    uint8_t m_bPlayClockPending = 1;
    uint32_t m_dwPlayClockStart = 0;
    uint32_t m_dwItemEffectTime = 0;
    uint8_t m_bItemActive = 0; // an item effect runs on the local dancer (the free-item bonus counts)
    int32_t m_nComboAtRoll = 0;
    int32_t m_nMoveUpJudgeCount = 0;
    std::vector<STexRect> m_texEnergyLean;
    std::vector<STexRect> m_texItem;
    std::unique_ptr<CEffectInstance> m_effHuntAttack;
    uint32_t m_dwMonsterBlinkTime = 0;
    int32_t m_nMonsterSegment = 0;
    uint32_t m_dwMonsterSegmentTime = 0;
    // The other dancers' drum rolls as the segment step starts them and these displays end them.
    uint8_t m_bSlotDrumStarted[kSlots] = {};
    uint8_t m_bSlotDrumPending[kSlots] = {};
    uint8_t m_nItemOrder[kSlots] = {0, 1, 2, 3, 4, 5};
    uint8_t m_nPendingItem = 0;
    uint32_t m_dwPendingItemTime = 0;
    uint8_t m_nPendingItemSeat = kNone;
    uint32_t m_dwSelfItemTime = 0;
    CEffectInstance m_effItemPanel[kItemPanelEffects];
    CEffectInstance m_effShowTime[3];
    std::unique_ptr<CDancer> m_pHuntDancer;
    int32_t m_nHuntSpecies = 0;
    uint8_t m_nHuntStage = 0;
    int32_t m_nHuntIntroStep = 0;
    uint8_t m_bHunterCameraReady = 0;
    uint8_t m_bHuntMonsterActive = 0;
    uint8_t m_bHuntMonsterShown = 0;
    uint8_t m_bHunterHitShown[kSlots] = {};
    uint32_t m_dwHunterHitTime[kSlots] = {};
    CEffectInstance m_effHuntDamage;
    std::shared_ptr<uint8_t> m_huntListenerAlive;

    // Judgements (GameplayJudge.cpp): the note engine's combo counter, streaks and item
    // counters, the free-item bonus and the low-life voice's cue (the pending item is the keys').
    int32_t m_nComboCount = 0;
    int32_t m_nHitStreak = 0, m_nHitStreak2 = 0;
    int32_t m_nItemRequests = 0, m_nPillRounds = 0;
    int32_t m_nItemHits = 0, m_nItemHits2 = 0;
    int32_t m_nShownBonus = 0;
    std::shared_ptr<CSoundCue> m_soundHandle;
    // Other players' show times and drum rolls (GameplayOthers.cpp), and the leave flag of 3006
    // (the local player's reached show-time level is the keys' `m_nShowTimeLevel`).
    uint8_t m_nShowSegStart[kSlots] = {};
    uint8_t m_nShowSegEnd[kSlots] = {};
    int32_t m_nShowLength[kSlots] = {};
    int32_t m_nShowElapsed[kSlots] = {};
    uint8_t m_nShowLevel[kSlots] = {};
    uint8_t m_bLeavePending = 0;
    // The note engine's partner section runs (GameplayReactions.cpp).
    uint8_t m_bPartnerSection = 0;
    // Song end (GameplayRanks.cpp, GameplayGameOver.cpp, GameplayCeremony.cpp, GameplayResults.cpp).
    void SwapCentre(int team, int newSeat, const plat::math::Vector3& target);
    void StepCentreMove(int team);
    void PoseDancers();
    void StepPairPose();
    void FinishCeremony();
    void SendGameOverReport();
    void PlaceRankBoard();
    void FillResultRow(const gameplay::SResultRow& row, int index);
    uint32_t BeginResults(CMsg* msg);
    void RecordSongEnd();
    int32_t m_nScoreRank[kSlots] = {-1, -1, -1, -1, -1, -1};
    int32_t m_nShownRank[kSlots] = {-1, -1, -1, -1, -1, -1};
    int32_t m_nTeamPlace[3] = {};
    uint8_t m_nTeamLayout = 0;
    uint32_t m_dwGameOverTime = 0;
    int m_nOutState = 0;
    int m_nOutPlayers = 0;
    int m_nCeremonyStep = 0;
    int m_nCeremonyDone = 0;
    uint8_t m_bCeremonyPosed[kSlots] = {};
    uint32_t m_dwCeremonyTime = 0;
    uint8_t m_bPairPose = 0;
    int m_nPairLoser = -1;
    int m_nCeremonyWinner = -1;
    plat::math::Vector3 m_vPairTarget;
    uint8_t m_bCompanionEffect = 1;
    uint8_t m_nChallengeResult = 0;
    std::vector<int32_t> m_vecPairs;
    int32_t m_nPairRole[kSlots] = {};
    uint32_t m_bCentreMoving[3] = {};
    uint32_t m_dwCentreMoveTime = 0;
    int m_nCentreNewSeat[3] = {-1, -1, -1};
    int m_nCentreOldSeat[3] = {-1, -1, -1};
    plat::math::Vector3 m_vCentreNewTarget[3];
    plat::math::Vector3 m_vCentreOldTarget[3];
    uint8_t m_bAwardStage = 0, m_bAwardStage2 = 0;
    int32_t m_nAwardPlaced = 0;
    int32_t m_nAwardRowA = 0, m_nAwardRowB = 0;
    int32_t m_nAwardPairLayoutA = 0, m_nAwardPairLayoutB = 0;
    int32_t m_nAwardPlacement[kSlots] = {-1, -1, -1, -1, -1, -1};
    int32_t m_nAwardPairFill[kSlots] = {};
    int32_t m_nAwardPairFirst[kSlots] = {-1, -1, -1, -1, -1, -1};
    int32_t m_nAwardPairOf[kSlots] = {-1, -1, -1, -1, -1, -1};
    int32_t m_nSavedProp[kSlots] = {};
    std::unique_ptr<CStatisticDlg> m_pStatisticDlg;
    std::unique_ptr<CMsg> m_pendingResult;
    SStatisticRoom m_statRoom;
    uint32_t m_nTokenTotal = 0;
    uint32_t m_nResultValue = 0;
    uint8_t m_bResultFlag = 0;
    std::vector<gameplay::SResultRow> m_vecTeamRows[4];
    struct SRankBoard {
        bool bound = false;
        Ctl2D::CCtlLabel* nick[kSlots] = {};
        Ctl2D::CCtlLabel* score[kSlots] = {};
        Ctl2D::CCtlProgressBar* hp[kSlots] = {};
        Ctl2D::CCtlLabel* playerCount = nullptr;
        Ctl2D::CCtlLabel* myRank = nullptr;
    } m_rankBoard;
    CDanceSeq* m_pHuntDanceSeq = nullptr;
    int32_t m_nHuntLife = 0;
    // Message dispatch and play messages (GameplayNetMsg.cpp, GameplayPlayMsgs.cpp).
    void SyncDancer(uint8_t slot, uint32_t segment, float segmentTime);
    void SyncPet(uint8_t slot, uint32_t segment, float segmentTime);
    void RollOwnScore(int32_t score);
    void AddProgressSeatRecords(uint8_t seat, uint8_t slot, uint32_t segment, float segmentTime, int32_t score,
                                int32_t life);
    uint32_t SongTimeMs() const;
    uint8_t PartnerSlot() const;
    std::deque<SQueuedSegment> m_queSlotPetDance[kSlots];
    uint8_t m_nSyncMark[kSlots] = {};
    uint8_t m_nPetSyncMark[kSlots] = {};
    uint8_t m_bSeatAlive[kSlots] = {1, 1, 1, 1, 1, 1};
    uint32_t m_nReportedJudgeTotal[4] = {};
    uint8_t m_bHighLevel[kSlots] = {};
    int32_t m_nShowTimeLife[kSlots] = {};
    uint8_t m_bWalkPending = 0;
    std::vector<gameplay::SGiftRecord> m_vecGiftRecords;
    uint8_t m_bGiftListProcessed = 0;
    // Chat input (GameplayChat.cpp).
    uint32_t m_bChatFocus = 0;
    uint8_t m_nChatMode = 0;
    uint8_t m_bFriendChatPending = 0;
    CChatFilter m_chatFilter;
    uint32_t m_hFont = 0; // the song's shared text font (SimSun 12)
    uint8_t m_bChatAttached = 0;
    std::string m_unplayable; // see GetUnplayableReason
    void CheckPlayable(CNewNote& note, bool chartLoaded, const std::string& chart);
    std::unique_ptr<SChartKeyBlock[]> m_plimoKeys; // the plimo song's chart and music key blocks
    std::set<uint16_t> m_unhandledLogged; // ids without a handler, logged once each
    // Replay playback (GameplayReplay.cpp, GameplayReplayEvents.cpp).
    uint8_t m_bReplaySetUp = 0;
    int32_t m_nReplayStep = 0;
    int32_t m_nReplaySegState = 0;
    int32_t m_nReplaySegIndex = 0;
    float m_fReplaySegMs = 0.0f;
    uint32_t m_dwReplaySegTime = 0;
    uint32_t m_dwReplayStart = 0;
    SReplayMove m_seatMove[kSlots];
    SReplayMove m_heartMove[kCouplePairs];
    int m_nHeartMovePending = -1; // a heart billboard still on its way (a second one swaps places)
    SReplayHearts m_replayHearts[kCouplePairs];
    uint8_t m_replayPairs[kCouplePairs][2] = {{255, 255}, {255, 255}, {255, 255}};
    uint32_t m_dwHeartStepTime = 0;
    int32_t m_nRound = 0;
    int32_t m_nRoundList = 0;
    std::vector<std::unique_ptr<CDanceSeq>> m_vecRoundSeqs;
    CDancer* m_pDuelistLeft = nullptr;
    CDancer* m_pDuelistRight = nullptr;
    int m_nDuelSeatLeft = -1;
    int m_nDuelSeatRight = -1;
    std::vector<int> m_vecLeftSeats;
    uint8_t m_bRoundSongPending = 0;
    uint8_t m_songRecord[756] = {};
    uint8_t m_bPosed[kSlots] = {};
    class CEffectInstance* m_pPoseEffect = nullptr;
    // Milestone billboards (GameplayMilestones.cpp).
    STexRect m_frameEmpty{};
    // The hunted monster (GameplayMonster.cpp): its pet record (a copy, the state's), the replay's
    // monster dancer, the beat of its dance and its first segment's length, and the replay
    // monster's red blink and dance segment.
    std::unique_ptr<CPetInfo> m_pHuntPetRecord;
    std::unique_ptr<CDancer> m_pHuntDancer2;
    int32_t m_nHuntMsPerBeat = 0;
    int32_t m_nHuntSegmentMs = 0;
    uint8_t m_bReplayMonsterBlink = 0;
    uint8_t m_bReplayMonsterTinted = 0;
    uint32_t m_dwReplayMonsterBlinkTime = 0;
    int32_t m_nReplayMonsterSegment = 4;
    // Note-engine reactions' screen effects and the new-lean hints (GameplayUiEffects.cpp,
    // GameplayMoveUpReport.cpp, GameplayLeanHints.cpp).
    int32_t m_nLeanHintKind = 0;
    CEffectInstance m_effLeanHint[2];
    CEffectInstance m_effLeanFocus; // stopped with the hints
    CEffectInstance m_effPartner[4];
    CEffectInstance m_effMoveUp;
    CEffectInstance m_effLevelUp;
};
