/*
 * Declares the state and entry points of a dialog in which one pot at a time runs through the
 * phases of EPhase on track 0 or 1. What differs between the tracks is kept in two-element arrays,
 * and Of() picks the entry for m_track. Create and Update override the base dialog's methods,
 * while the public On... methods have the signatures of control, key and effect callbacks. The
 * inline getters read the fields the game itself runs on and change nothing.
 */
#pragma once
// The timing game that cheers up an unhappy plant: pots drop in on one of two tracks and slide
// left; Space pressed on the target stops the pot, held while its bar fills and let go when it is
// just full. Every pot costs a life, a good fill gives it back; twelve pots played with a life
// left win. Runs on the local clock.
#include <cstdint>

#include "dialog/DlgBase.h"

namespace Ctl2D {
class CCtlBase;
class CEftBase;
class ICtlInput;
} // namespace Ctl2D

class CPlantGameDlg : public CDlgBase {
public:
    static constexpr const char* kLayoutFile = "MiniGame\\PlantGameDlg.xml";
    static constexpr uint32_t kSpaceKey = 57;
    static constexpr int kLives = 5, kPots = 12;
    static constexpr uint32_t kDropMs = 600, kWonWaitMs = 5000;
    static constexpr float kDropSpeed = 0.5f, kLeftEdge = -50.0f;
    // The three ranges nest, 5 inside 15 inside 80; a change to one should keep that order.
    static constexpr int kJudgeRange = 80, kHitRange = 15, kPerfectRange = 5;
    static constexpr int kOverfill = 105;
    // The bounds rise from 97 through 99 and 101 to kOverfill at 105. A fill of 98 is past
    // kGoodFrom but still short of kPerfectFrom.
    static constexpr float kGoodFrom = 97.0f, kPerfectFrom = 99.0f, kPerfectBelow = 101.0f;
    static constexpr int kSoundFill = 276, kSoundMusic = 277, kSoundFail = 280, kSoundGood = 281;
    enum EPhase : int32_t { kDropping = 0, kSliding, kFilling, kSlidingOut, kOver };

    CPlantGameDlg(uint8_t pot, uint8_t together);
    ~CPlantGameDlg() override;

    void Create() override;
    void Update() override;

    void OnDifficulty(int code, Ctl2D::ICtlInput* sender, int value);
    void OnStart(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPlayAgain(int code, Ctl2D::ICtlInput* sender, int value);
    void OnClose(int code, Ctl2D::ICtlInput* sender, int value);
    void OnKeyDown(uint32_t key, uint32_t data, Ctl2D::ICtlInput* sender);
    void OnKeyUp(uint32_t key, uint32_t data, Ctl2D::ICtlInput* sender);
    void OnPressEffectEnd(Ctl2D::CEftBase* effect);
    void SendResult();

    // What the tests read and steer.
    int32_t Phase() const { return m_phase; }
    int32_t Track() const { return m_track; }
    int32_t Lives() const { return m_lives; }
    int32_t PotsStarted() const { return m_potsStarted; }
    // The mask keeps the index inside the array whatever is passed: 2 reads entry 0 and 3 reads
    // entry 1.
    int32_t GoodFills(int track) const { return m_goodFills[track & 1]; }
    bool Won() const { return m_won; }
    bool Running() const { return m_running; }
    bool Judged() const { return m_judged; }
    bool Perfect() const { return m_perfect; }
    uint8_t Difficulty() const { return m_difficulty; }
    int32_t Speed() const { return m_speed; }
    float TargetX() const { return m_targetX; }
    float JudgeOffset(int track) const { return m_judgeOffsetX[track & 1]; }
    int32_t FillRate(int track) const { return m_fillRate[track & 1]; }

private:
    void NextPot();
    void HidePictures();
    void EndFill(uint32_t t);
    void Follow(Ctl2D::CCtlBase* leader, std::initializer_list<Ctl2D::CCtlBase*> followers);
    void PotUnder(Ctl2D::CCtlBase* leader);
    // Takes a reference to an array of exactly two controls, so passing a single control or the
    // three of m_pDiff does not compile.
    Ctl2D::CCtlBase* Of(Ctl2D::CCtlBase* const (&pair)[2]) const { return pair[m_track & 1]; }

    // Neither this nor m_together has an initialiser here, so the constructor has to set both.
    uint8_t m_pot;
    uint8_t m_together;
    uint8_t m_difficulty = 1;
    int32_t m_speed = 20;
    bool m_running = false;
    int32_t m_phase = kDropping;
    // Unsigned, so a later time minus this one stays right when a 32-bit millisecond count wraps:
    // 5 - 0xFFFFFFFB is 10.
    uint32_t m_phaseStart = 0;
    int32_t m_track = 0;
    bool m_spaceHeld = false;
    bool m_judged = false;
    bool m_perfect = false;
    float m_hitX = 0.0f;
    int32_t m_goodFills[2] = {0, 0};
    int32_t m_potsStarted = 0;
    int32_t m_lives = kLives;
    bool m_won = false;
    bool m_wonWait = false;
    uint32_t m_wonTime = 0;
    float m_startX[2] = {0, 0}, m_startY[2] = {0, 0};
    float m_targetX = 0.0f;
    // Indexed by track; the defaults differ, with track 1 at twice the rate of track 0.
    int32_t m_fillRate[2] = {1, 2};
    float m_potOffsetY[2] = {190.0f, 132.0f};
    float m_judgeOffsetX[2] = {65.0f, 46.0f};

    Ctl2D::CCtlBase* m_pClose = nullptr;
    Ctl2D::CCtlBase* m_pPlayAgain = nullptr;
    Ctl2D::CCtlBase* m_pWin = nullptr;
    Ctl2D::CCtlBase* m_pLose = nullptr;
    Ctl2D::CCtlBase* m_pDiff[3] = {};
    Ctl2D::CCtlBase* m_pWinNormal = nullptr;
    Ctl2D::CCtlBase* m_pStart = nullptr;
    Ctl2D::CCtlBase* m_pTrack = nullptr;
    Ctl2D::CEftBase* m_pTrans[3] = {};
    Ctl2D::CCtlBase* m_pShortcut = nullptr;
    Ctl2D::CCtlBase* m_pWinGame = nullptr;
    Ctl2D::CCtlBase* m_pLifeBack = nullptr;
    // Sized by kLives, which is also the starting value of m_lives, so lives and controls change
    // together.
    Ctl2D::CCtlBase* m_pLife[kLives] = {};
    Ctl2D::CCtlBase* m_pProgress[2] = {};
    Ctl2D::CCtlBase* m_pNotFull[2] = {};
    Ctl2D::CCtlBase* m_pFlowerStart[2] = {};
    Ctl2D::CCtlBase* m_pFlowerGood[2] = {};
    Ctl2D::CCtlBase* m_pPerfect[2] = {};
    Ctl2D::CCtlBase* m_pFull[2] = {};
    Ctl2D::CCtlBase* m_pHuapen[2] = {};
    Ctl2D::CCtlBase* m_pBad[2] = {};
    Ctl2D::CCtlBase* m_pLabelStart = nullptr;
    Ctl2D::CCtlBase* m_pLabelStop = nullptr;
};
