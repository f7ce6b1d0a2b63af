#pragma once
// The worm game that rids a plant of its bugs: worms crawl along six lanes of `BUNote` and are
// caught with the keypad (7/4/1 left, 9/6/3 right). Six worms that get away lose the game; all
// worms passed with hit points left win it, and the win is reported 5 s later (13048).
#include <cstdint>
#include <vector>

#include "dialog/DlgBase.h"

namespace Ctl2D {
class CCtlBase;
class CCtlBeatupNote;
class CBeatupNoteMgr;
class CEftBase;
class ICtlInput;
} // namespace Ctl2D
namespace plat::clock {
class ITimeSource;
}

class CWormGameDlg : public CDlgBase {
public:
    static constexpr const char* kLayoutFile = "MiniGame\\WormGameDlg.xml";
    static constexpr int kHitPoints = 6, kLanes = 6;
    static constexpr uint32_t kWonWaitMs = 5000;
    static constexpr int kSoundMusic = 274, kSoundHit = 273, kSoundMiss = 272, kSoundLaneKey = 275;
    enum EState : int32_t { kBuild = 0, kLogo0, kLogo1, kStartPlay, kPlaying, kEvaluate, kWon, kIdle };

    CWormGameDlg(uint8_t pot, uint8_t together);
    ~CWormGameDlg() override;

    void Create() override;
    void Update() override;

    void OnDifficulty(int code, Ctl2D::ICtlInput* sender, int value);
    void OnStartGame(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPlayAgain(int code, Ctl2D::ICtlInput* sender, int value);
    void OnClose(int code, Ctl2D::ICtlInput* sender, int value);
    void OnLogoEnd(Ctl2D::CEftBase* effect);
    void OnWormsHit(Ctl2D::ICtlInput* sender, Ctl2D::CBeatupNoteMgr* mgr, const int32_t* lanes);
    void OnWormEscaped(Ctl2D::ICtlInput* sender, Ctl2D::CBeatupNoteMgr* mgr, int32_t lane);
    void OnLaneKey(Ctl2D::ICtlInput* sender, Ctl2D::CBeatupNoteMgr* mgr, int32_t lane);
    void OnPoints(Ctl2D::ICtlInput* sender, Ctl2D::CBeatupNoteMgr* mgr, const float* points);
    void SendResult();

    // The system clock the won wait and the field's seed read (the steady clock unless a test
    // sets one; null restores it).
    static void SetClock(const plat::clock::ITimeSource* clock);

    // What the tests read.
    int32_t State() const { return m_state; }
    uint8_t Difficulty() const { return m_difficulty; }
    int32_t HitPoints() const { return m_hitPoints; }
    int32_t Plays() const { return m_plays; }
    float Points() const { return m_points; }
    int32_t PointsMaximum() const { return m_pointsMax; }
    const std::vector<uint8_t>& Field() const { return m_field; }

private:
    void BuildField();
    bool IsDead() const;
    void SetBugsBar(int32_t value);

    uint8_t m_pot;
    uint8_t m_together;
    int32_t m_state = kLogo0;
    uint8_t m_difficulty = 1;
    int32_t m_hitPoints = kHitPoints;
    int32_t m_plays = 0;
    float m_points = 0.0f;
    int32_t m_pointsMax = 0;
    uint32_t m_wonTime = 0;
    std::vector<uint8_t> m_field;

    Ctl2D::CCtlBase* m_pClose = nullptr;
    Ctl2D::CCtlBase* m_pPlayAgain = nullptr;
    Ctl2D::CCtlBase* m_pDiff[3] = {};
    Ctl2D::CCtlBase* m_pHp[kHitPoints] = {};
    Ctl2D::CCtlBase* m_pStart = nullptr;
    Ctl2D::CCtlBase* m_pWin = nullptr;
    Ctl2D::CCtlBase* m_pLose = nullptr;
    Ctl2D::CCtlBeatupNote* m_pNote = nullptr;
    Ctl2D::CCtlBase* m_pBugs = nullptr;
    Ctl2D::CCtlBase* m_pMarkers[kLanes] = {};
    Ctl2D::CEftBase* m_pLogo[2] = {};
    Ctl2D::CCtlBase* m_pWinDifficult = nullptr;
    Ctl2D::CCtlBase* m_pWinBoard = nullptr;
    Ctl2D::CCtlBase* m_pWinHp = nullptr;
    Ctl2D::CCtlBase* m_pWinTips = nullptr;
};
