#pragma once
// The results pop-up of the second play style: six rows with place, name, judgements (perfect,
// great, cool, bad, miss), combo and score; the local player's experience and coins, pet
// experience in the two pet modes, win or lose, red bags and chocolates, the prize number,
// awards, the play-time reminder and the level-task notice. It handles no server message.
#include <cstdint>
#include <string>
#include <vector>

#include "dialog/DlgBase.h"
#include "system/render/TextureMgr.h"
#include "dialog/results/PlayTimeReminder.h"
#include "dialog/results/StatisticTables.h"

class CPlayerInfo;
class IStatisticOwner;
struct SStatisticRoom;

namespace Ctl2D {
class CCtlBase;
class CEftBase;
class ICtlInput;
} // namespace Ctl2D

class CStatisticDlg_VZ : public CDlgBase {
public:
    static constexpr uint8_t kVzFamilyMode = 9;

    // Every mode but the family mode.
    CStatisticDlg_VZ(IStatisticOwner* owner, uint8_t mission);
    // The family mode: results 2 (first team ahead), 1 (equal), 0 (second team ahead); the
    // emblem result is the same value when the winning score reached 10000, else 255.
    CStatisticDlg_VZ(IStatisticOwner* owner, uint8_t mission, uint8_t familyResult, uint8_t emblemResult);
    ~CStatisticDlg_VZ() override;

    void SetOwnerSeat(uint8_t onlooker) { m_onlooker = onlooker; }
    void SetRevealCount(int n);
    void FillPlayerInfo(CPlayerInfo& record, int row);
    void Create() override;
    void Update() override;
    void OnNetMsg(CMsg* msg) override { DlgOnNetMsgNone(msg); }
    // Escape presses OK while OK is shown and enabled (once a row has come), and only once.
    void OnEscape() override;

    bool IsLeaving() const { return m_bClosed != 0; }
    int GetNextState() const { return m_nextState; }
    bool WantsReplaySave() const { return m_saveReplay; }
    void SetGrowKind(uint8_t kind) { m_growKind = kind; }
    bool LocalWon() const { return m_won; }
    bool EmblemAllowed() const { return m_emblemAllowed; }
    int GetRevealStep() const { return m_step; }
    int GetCountdown() const { return m_countdown; }
    const char* GetLayoutPath() const { return m_layout; }
    // The grade frames of the layout's folder (`Level.an`), which the rows never show.
    size_t GetGradeFrameCount() const { return m_grades.size(); }
    // None once another screen took the dialog layer (the button went with it).
    Ctl2D::CCtlBase* GetOkButton() const { return IsScreenReplaced() ? nullptr : m_ok; }

    void OnOk(int code, Ctl2D::ICtlInput* sender, int value);
    void OnSaveRecord(int code, Ctl2D::ICtlInput* sender, int value);
    void OnRedBag(int code, Ctl2D::ICtlInput* sender, int value);
    void OnGift(int code, Ctl2D::ICtlInput* sender, int value);
    void OnHidePanel(int code, Ctl2D::ICtlInput* sender, int value);

private:
    struct SRow {
        Ctl2D::CCtlBase* frame = nullptr;
        Ctl2D::CCtlBase* rank = nullptr;
        Ctl2D::CCtlBase* levelUp = nullptr;
        Ctl2D::CCtlBase* nick = nullptr;
        Ctl2D::CCtlBase* counts[6] = {}; // perfect, great, cool, bad, miss, combo
        Ctl2D::CCtlBase* score = nullptr;
        Ctl2D::CCtlBase* petScore = nullptr;
        Ctl2D::CCtlBase* redS = nullptr;
        Ctl2D::CCtlBase* redB = nullptr;
        Ctl2D::CCtlBase* rose = nullptr;
        Ctl2D::CCtlBase* chocolate = nullptr;
        Ctl2D::CCtlBase* head = nullptr;
        Ctl2D::CEftBase* reveal = nullptr;
    };

    SStatisticRoom& Room() const;
    bool PetMode() const;
    bool LeftWithItsScreen();
    void FillLocalSeat(CPlayerInfo& record);
    void StepReveal();
    void StepPresents();
    void Leave();
    std::string RowName(int row) const;

    IStatisticOwner* m_owner;
    const char* m_layout = "";
    std::vector<STexRect> m_grades;
    SRow m_rows[statis::kRows];
    uint8_t m_mission;
    uint8_t m_familyResult = 255;
    uint8_t m_emblemResult = 255;
    uint8_t m_onlooker = 1;
    int m_revealCount = 0;
    uint8_t m_growKind = 255;
    int m_nextState = 0;
    bool m_saveReplay = false;
    bool m_won = false;
    bool m_emblemAllowed = false;
    int32_t m_gainedExp = 0;
    int32_t m_bonusExp = 0;
    uint8_t m_levelTask = 0;
    uint16_t m_localLevel = 0;
    int16_t m_emblemId = 0;
    int16_t m_emblemCount = 0;
    bool m_prizePending = false;
    int32_t m_prize = 0;
    uint32_t m_prizeTimer = 0;
    int m_step = 1;
    uint32_t m_stepTimer = 0;
    int m_nextRow = 0;
    bool m_resultsArrived = false;
    uint32_t m_firstFill = 0;
    bool m_autoLeft = false;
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
    int m_countdown = -1;
    uint32_t m_countStamp = 0;
    Ctl2D::CCtlBase* m_ok = nullptr;
    Ctl2D::CCtlBase* m_exp = nullptr;
    Ctl2D::CCtlBase* m_expAdd = nullptr;
    Ctl2D::CCtlBase* m_expAll = nullptr;
};
