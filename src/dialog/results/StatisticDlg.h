/*
 * Declares the dialog as one class whose methods fall into creation, rows, timed steps, presents
 * and awards, all sharing the same private members. Create fills the cached control pointers, the
 * fill methods turn player records into control texts and stored local values, and the step
 * methods use those values and timers afterwards. The owner passes settings in through setters and
 * reads the outcome back through getters, so it does not need to touch a control except the OK
 * button.
 */
#pragma once
// The results pop-up of the normal and match gameplay states: one row per player (place, name,
// judgements, combo, score, hit rate and grade), revealed row by row, then the local player's
// experience, win or lose and notices; the festival presents window, the local player's awards
// and mode extras, and the leave towards the next state. The owner creates it when the song
// ends, runs it every frame, fills the rows from the results message and polls the leave flag.
#include <cstdint>
#include <string>
#include <vector>

#include "system/render/TextureMgr.h"
#include "dialog/DlgBase.h"
#include "dialog/results/FreeModeBonusFx.h"
#include "dialog/results/PlayTimeReminder.h"
#include "dialog/results/StatisticTables.h"

// Declarations are enough here because the class holds or passes these types by pointer and
// reference alone; the .cpp files include the full definitions.
class CPlayerInfo;
class CRoomSession;
class IStatisticOwner;
struct SStatisticRoom;

namespace Ctl2D {
class CCtlBase;
class CEftBase;
class ICtlInput;
} // namespace Ctl2D

// The control pointers are found by name in the loaded layout and are null before Create. The
// dialog does not own them, and it does not own m_owner either.
class CStatisticDlg : public CDlgBase {
public:
    static constexpr uint16_t kMsgReport = 4016;
    static constexpr uint16_t kMsgActivity1 = 2090;
    static constexpr uint16_t kMsgActivity2 = 2120;
    static constexpr uint16_t kMsgBackToHall = 3005;
    static constexpr uint16_t kMsgLeaveMatch = 1009;
    static constexpr uint16_t kMsgLeaveMatchAck = 1010;
    static constexpr uint16_t kMsgStageDecision = 4056;
    // The body is four bytes, with the answer in the first: 1 for notice code 3, 0 for notice code
    // 4.
    static constexpr uint16_t kMsgChallenge = 4117;
    static constexpr uint16_t kMsgChallengeEnd = 4118;
    static constexpr uint16_t kMsgChallengeRoom = 4119;
    static constexpr uint16_t kMsgMatchItem = 2507;
    static constexpr uint16_t kMsgRedBag = 2106;
    static constexpr uint16_t kMsgRedBagClosed = 2108;
    static constexpr uint16_t kMsgGift = 2114;
    static constexpr uint16_t kMsgGiftClosed = 2115;
    static constexpr uint16_t kMsgGiftAck = 2162;
    static constexpr uint16_t kMsgGiftIgnored = 2107;
    static constexpr uint16_t kMsgRose = 57024;
    static constexpr uint16_t kMsgRoseAck = 57025;
    static constexpr uint16_t kMsgRoseClosed = 57017;
    static constexpr uint32_t kRevealMs = 300;
    static constexpr uint32_t kExpMs = 1500;
    static constexpr uint32_t kAutoLeaveMs = 30000;
    static constexpr uint32_t kPartnerTeamMs = 8000;
    static constexpr uint32_t kStageDecisionMs = 10000;
    static constexpr uint32_t kMatchItemMs = 4000;
    static constexpr uint32_t kFadeMs = 1000;

    // The owner must outlive the dialog.
    CStatisticDlg(IStatisticOwner* owner, uint8_t gameMode, uint8_t mission, uint8_t petReport, uint8_t familyEmblem,
                  uint8_t spare, uint8_t percentage);
    ~CStatisticDlg() override;

    // Create reads the flag when it binds the save button, so a call after Create does not bring
    // the button back.
    void SetOwnerSeat(uint8_t onlooker) { m_onlooker = onlooker; }
    void Create() override;
    void Update() override;
    void OnNetMsg(CMsg* msg) override;
    void SetRevealCount(int n);
    void FillResults(CPlayerInfo& record, int row);
    void SetEventActive(bool active);
    void SetBestScore(int score);
    void MarkMixedPlaces();
    void HideWinLoseIfAllFirst();
    void OnMatchItemResult(CMsg* msg);

    // Members the owner sets or reads.
    bool IsLeaving() const { return m_bClosed != 0; }
    int GetNextState() const { return m_nextState; }
    // Set by the save button and not cleared by its handler, so the owner may read it at any time
    // after the click.
    bool WantsReplaySave() const { return m_saveReplay; }
    bool LocalWon() const { return m_won; }
    void SetGrowKind(uint8_t kind) { m_growKind = kind; }
    // None once another screen took the dialog layer (the button went with it).
    Ctl2D::CCtlBase* GetOkButton() const { return IsScreenReplaced() ? nullptr : m_ok; }

    // What tests and the owner read back.
    const char* GetLayoutPath() const { return m_layout; }
    int GetRevealStep() const { return m_step; }
    int GetRevealedRows() const { return m_nextRow; }
    int GetCountdown() const { return m_countdown; }
    uint8_t GetStageIndex() const { return m_stageIndex; }
    bool IsPartnerTeam() const { return m_partnerTeam; }
    bool NoRowPlaced() const { return m_noRowPlaced; }
    bool AllRowsFirst() const { return m_allRowsFirst; }
    int32_t GetGainedExp() const { return m_gainedExp; }
    int32_t GetBonusExp() const { return m_bonusExp; }
    const CPlayTimeReminder& GetReminder() const { return m_reminder; }
    // The free-mode bonus; in free mode the won and lost effects are let go so that neither plays.
    const CFreeModeBonusFx& GetFreeModeBonus() const { return m_freeModeFx; }
    void FreeModeClearResultFields();
    // Also false before Create and when the layout has neither effect, so false does not prove
    // free mode.
    bool HasWinLoseEffects() const { return m_scaleWin || m_scaleLose; }
    uint8_t GetStageChoice() const { return m_stageChoice; }
    // The grade frame a row shows (-1 before its fill).
    int GetGradeFrame(int row) const { return row >= 0 && row < statis::kRows ? m_gradeShown[row] : -1; }

    // Button handlers.
    void OnOk(int code, Ctl2D::ICtlInput* sender, int value);
    // The three arguments are the shape that click delegates require; handlers that need none of
    // them leave them unnamed or unused.
    void OnSaveRecord(int code, Ctl2D::ICtlInput* sender, int value);
    void OnStageContinue(int code, Ctl2D::ICtlInput* sender, int value);
    void OnStageOver(int code, Ctl2D::ICtlInput* sender, int value);
    void OnLotteryClose(int code, Ctl2D::ICtlInput* sender, int value);
    void OnEmblemOk(int code, Ctl2D::ICtlInput* sender, int value);
    void OnRedBag(int code, Ctl2D::ICtlInput* sender, int value);
    void OnGiveChocolate(int code, Ctl2D::ICtlInput* sender, int value);
    void OnGiveRose(int code, Ctl2D::ICtlInput* sender, int value);
    void OnGiftCountUp(int code, Ctl2D::ICtlInput* sender, int value);
    void OnGiftCountDown(int code, Ctl2D::ICtlInput* sender, int value);
    void OnGiftSend(int code, Ctl2D::ICtlInput* sender, int value);
    void OnGiftCancel(int code, Ctl2D::ICtlInput* sender, int value);
    // Called by the notice box listener with the box's code, not by a button of this dialog.
    void OnChallengeAnswer(int answer);
    void OnGiftAck(CMsg* msg);
    void OnRoseAck(CMsg* msg);

    // The layout and grade strip for the room (first matching test).
    static void ChooseLayout(uint16_t channel, uint8_t gameMode, uint8_t showTime, uint8_t keyStyle,
                             uint8_t specialMode, const char** layout, const char** grades);

private:
    // The controls of one player row, filled by BindRows. Index 0 of m_rows holds the controls
    // whose names end in 1.
    struct SRow {
        Ctl2D::CCtlBase* frame = nullptr;
        // Indexed by the second digit of the control name, 0 to 3.
        Ctl2D::CCtlBase* friends[4] = {};
        Ctl2D::CEftBase* reveal = nullptr;
        Ctl2D::CCtlBase* allCombo = nullptr;
        Ctl2D::CCtlBase* rank = nullptr;
        Ctl2D::CCtlBase* star = nullptr;
        Ctl2D::CCtlBase* pad = nullptr;
        Ctl2D::CCtlBase* levelUp = nullptr;
        Ctl2D::CCtlBase* nick = nullptr;
        Ctl2D::CCtlBase* perfect = nullptr;
        Ctl2D::CCtlBase* good = nullptr;
        Ctl2D::CCtlBase* cool = nullptr;
        Ctl2D::CCtlBase* bad = nullptr;
        Ctl2D::CCtlBase* miss = nullptr;
        Ctl2D::CCtlBase* combo = nullptr;
        Ctl2D::CCtlBase* bonus = nullptr;
        Ctl2D::CCtlBase* lucky = nullptr;
        Ctl2D::CCtlBase* hit = nullptr;
        Ctl2D::CCtlBase* hitInt = nullptr;
        Ctl2D::CCtlBase* hitDeci = nullptr;
        Ctl2D::CCtlBase* percent = nullptr;
        Ctl2D::CCtlBase* dot = nullptr;
        Ctl2D::CCtlBase* score = nullptr;
        Ctl2D::CCtlBase* level = nullptr;
        // This pointer and the four below are looked up on ordinary channels alone and stay null
        // elsewhere, so code that uses them has to allow for that.
        Ctl2D::CCtlBase* redS = nullptr;
        Ctl2D::CCtlBase* redB = nullptr;
        Ctl2D::CCtlBase* rose = nullptr;
        Ctl2D::CCtlBase* chocolate = nullptr;
        Ctl2D::CCtlBase* head = nullptr;
    };

    // Creation (StatisticDlg.cpp).
    void BindCommon();
    void BindRows();
    void SendReport();
    // Rows (StatisticDlgRows.cpp).
    void FillLocalSeat(CPlayerInfo& record, int row);
    void ShowHitRate(CPlayerInfo& record, SRow& r);
    bool IsLocalSeat(const CPlayerInfo& record) const;
    bool IsLocalPlayer(const CPlayerInfo& record) const;
    // The local player's name ("" without one).
    static std::string LocalName();
    // May be null when there is no local record; the awards code then uses 0 for level and points.
    static CPlayerInfo* LocalRecord();
    // Steps (StatisticDlgSteps.cpp).
    void StepReveal();
    void StepExperience();
    void StepWinLose();
    void StepStageDecision();
    void StepMatchItems();
    void StepPartnerTeam();
    void Leave(bool automatic);
    void DecideStage(uint8_t choice);
    void FadeOut();
    // Presents (StatisticDlgPresents.cpp).
    void CreatePresents();
    void FillPresents(CPlayerInfo& record, int row);
    void StepPresents();
    // Takes a pointer to member, so one method can serve every kind of row button, for example
    // &SRow::rose or &SRow::chocolate.
    void HideRowButtons(Ctl2D::CCtlBase* SRow::*button, bool hide);
    std::string RowName(int row) const;
    void ChargeEventPrice();
    void SendGift(int32_t item, const std::string& name, bool withCount, uint32_t count);
    // Awards (StatisticDlgAwards.cpp).
    void CreateAwards();
    void FillAwardsFirst(CPlayerInfo& record);
    void FillBalloon();
    void FillModeExtras(CPlayerInfo& record);
    void FillLocalAwards(CPlayerInfo& record);
    void FillDegree(CPlayerInfo& record);
    void FillChallenge(CPlayerInfo& record);
    void ChargeDropPrice();
    void FillPrize(CPlayerInfo& record);
    void StepAwards();
    void StopPrizeRoll();
    void ShowDegreePanel();

    SStatisticRoom& Room() const;
    // True for 0 as well, the value Channel() gives without a session.
    bool Ordinary() const; // channel kinds below 5 and 7
    bool PlainRoom() const;
    uint16_t Channel() const;
    uint8_t SessionGameMode() const;
    void Send(uint16_t id, int flag, const std::vector<uint8_t>& body = {});

    // May be null. The dialog then works on the fallback room record and has nothing to play 3D
    // effects on.
    IStatisticOwner* m_owner;
    // Points at a literal chosen by ChooseLayout and is empty before Create. Later code compares
    // its text to learn which layout is loaded.
    const char* m_layout = "";
    const char* m_gradesName = "";
    // The frames of the grade strip named by m_gradesName, fetched in Create.
    std::vector<STexRect> m_grades;
    SRow m_rows[statis::kRows];
    // The list has to hold one -1 for each row. If kRows grew without it, the added entries would
    // start at 0 and GetGradeFrame would report a frame for rows not yet filled.
    int m_gradeShown[statis::kRows] = {-1, -1, -1, -1, -1, -1};

    // Fixed at construction, unlike SessionGameMode(), which follows the session.
    uint8_t m_gameMode;
    uint8_t m_mission;
    uint8_t m_petReport;
    int32_t m_familyEmblem;
    uint8_t m_spare;
    uint8_t m_percentage;
    // Starts as an onlooker: unless the owner sets 0 before Create, the save button is hidden and
    // disabled.
    uint8_t m_onlooker = 1;
    bool m_saveReplay = false;
    bool m_won = false;
    // This flag and the next are true while no row is filled, since nothing has contradicted them
    // yet. Tests on them make sense once the rows are in.
    bool m_noRowPlaced = true;
    bool m_allRowsFirst = true;
    bool m_localUnplaced = false;
    int m_revealCount = 0;
    uint8_t m_growKind = 255;
    // Copied from the room record in the constructor. It is unsigned, so Create checks just the
    // upper bound before using it as an index.
    uint8_t m_stageIndex = 0;
    uint8_t m_stageChoice = 255;
    bool m_stageDecided = false;
    // Started together with m_itemTimer at the end of Create, so loading time does not count
    // against the player.
    uint32_t m_stageTimer = 0;
    int m_nextState = 0;
    bool m_partnerTeam = false;
    bool m_partnerReply = true;
    // Separate from the base dialog's m_bClosed, which is the flag IsLeaving reports.
    bool m_leaving = false;
    bool m_autoLeft = false;

    int m_step = 1;
    uint32_t m_stepTimer = 0;
    int m_nextRow = 0;
    bool m_resultsArrived = false;
    uint32_t m_firstFill = 0;
    uint32_t m_fillTime = 0;

    // Local values kept for the reveal.
    int32_t m_gainedExp = 0;
    int32_t m_bonusExp = 0;
    int32_t m_petGain = 0;
    uint8_t m_petLevel = 0;
    int32_t m_petExp = 0;
    uint8_t m_petLevelUp = 0;
    uint8_t m_levelTask = 0;
    uint16_t m_localLevel = 0;
    int16_t m_emblemId = 0;
    // 0 means no emblem was captured, and the emblem panel then stays closed.
    int16_t m_emblemCount = 0;
    // The pass flag of a certification room, kept so that StepAwards can change the effect later
    // without the player record.
    uint8_t m_certified = 0;

    CPlayTimeReminder m_reminder;

    // Presents.
    int m_eventKind = 0;
    int32_t m_redBagItem = 0;
    int32_t m_smallBags = 0;
    int32_t m_bigBags = 0;
    int32_t m_chocolates = 0;
    uint8_t m_sex = 0;
    bool m_seated = false;
    bool m_rowsRevealed = false;
    // -1 before any countdown; switching the event off sets 0.
    int m_countdown = -1;
    uint32_t m_countStamp = 0;
    bool m_countFinished = false;
    int m_chosenRow = 0;

    // Awards.
    bool m_prizePending = false;
    // The real prize, held back while random numbers roll and written by StopPrizeRoll.
    int32_t m_prize = 0;
    uint32_t m_prizeTimer = 0;
    // Keeps the certification notice, sound and effect from starting twice if the local record is
    // filled again.
    bool m_certShown = false;
    // 0 means not started, so a start that falls on clock value 0 is stored as 1.
    uint32_t m_certTime = 0;
    // Set once the second certification effect has replaced the first, so the change happens a
    // single time.
    bool m_certLate = false;

    // Match items.
    bool m_item = false;
    bool m_piece = false;
    bool m_pack = false;
    uint32_t m_itemTimer = 0;

    // Dialog-wide controls.
    Ctl2D::CCtlBase* m_ok = nullptr;
    Ctl2D::CCtlBase* m_exp = nullptr;
    Ctl2D::CCtlBase* m_expAdd = nullptr;
    Ctl2D::CCtlBase* m_expAll = nullptr;
    Ctl2D::CCtlBase* m_youWin = nullptr;
    Ctl2D::CCtlBase* m_youLose = nullptr;
    // Null before Create, and again after FreeModeClearResultFields, which keeps the effect from
    // being played through this member.
    Ctl2D::CEftBase* m_scaleWin = nullptr;
    Ctl2D::CEftBase* m_scaleLose = nullptr;
    Ctl2D::CCtlBase* m_logoOfBoss = nullptr;
    // Held by value, which is why its full header is included above. Create sets it up after the
    // rows are bound.
    CFreeModeBonusFx m_freeModeFx;
};
