#pragma once
// The song screen's panels of the game and special modes and the overlays made in code over the
// dancers: plain references into the UI manager's tree (null where the room's mode has no such
// panel, or where a control could not be made), and the pictures loaded for them. The frame,
// the mode displays, the item and hunt handlers and the award scenes drive them.
#include <cstdint>
#include <vector>

#include "system/render/TextureMgr.h"

namespace Ctl2D {
class C2DElement;
class CCtlAvtShow;
class CCtlBase;
class CCtlLabel;
class CCtlNumLabel;
class CCtlProgressBar;
class CCtlStatic;
class CEftBase;
} // namespace Ctl2D

class CRoomSession;

namespace gameplay {

// A room whose own bytes play the plain normal game: key style 0, game mode 0 or 11, no show
// time and no special mode.
bool IsPlainNormalRoom(const CRoomSession& room);

// The lane-layout values a ring of the ring panel stands for, in the order of `SPanelRefs::ring`.
constexpr uint32_t kRingValues[6] = {0x1, 0x10, 0x100, 0x10000, 0x100000, 0x1000000};
// The ring index of a lane-layout value; -1 for a value no ring stands for.
int RingIndexOf(uint32_t value);

struct SPanelRefs {
    using Ctl = Ctl2D::CCtlBase*;
    using Eft = Ctl2D::CEftBase*;
    using Num = Ctl2D::CCtlNumLabel*;
    using Bar = Ctl2D::CCtlProgressBar*;
    using Label = Ctl2D::CCtlLabel*;

    // Couple windows (each optional).
    Ctl winFriendStart = nullptr, winFriendEnd = nullptr;
    Eft alphaFriendStart = nullptr, alphaFriendEnd = nullptr;
    Num friendPercent = nullptr;
    // Lane-layout rings: `PLM_RING` (optional), plm_ring_1..6, and the rings of values A and B.
    Ctl plmRing = nullptr;
    Ctl ring[6] = {};
    Ctl ringA = nullptr, ringB = nullptr;
    // Song panels of the angel modes and the hunt.
    Ctl musicNameDegree = nullptr, musicLvTimeDegree = nullptr;
    Ctl musicNameMonster = nullptr, musicLvTimeMonster = nullptr;
    // PK and family.
    std::vector<STexRect> teamBarFrames[2];
    Label curPlayerName[2] = {};
    Bar leftHp = nullptr, rightHp = nullptr;
    Eft transPunish[2] = {};
    Ctl pkFlag[4] = {};
    Eft transFamilyWin[2] = {}, transFamily[2] = {}, transFamilyBattle[2] = {};
    Ctl pkScore[2][3] = {}; // PKscore1_team1..3, PKscore2_team1..3
    // Monster hunt.
    Eft transHunter[2] = {};
    Ctl winMonsterHp = nullptr;
    Bar monsterMyHp = nullptr, monsterMyHpEffect = nullptr;
    Bar monsterBar[2] = {};
    Num myScoreMonster = nullptr;
    Eft transWinPlayer[2][6] = {}; // Transwinplayer0%d, Transwinplayer1%d
    Ctl playerAvatar[6] = {};
    Ctl winCatchBall = nullptr, keyCtrl = nullptr;
    Ctl2D::CCtlStatic* catchBall = nullptr;
    Label catchBallAmount = nullptr;
    std::vector<STexRect> ballFrames;
    // Show time.
    Ctl winMyEnergy = nullptr, showTimeScore = nullptr, space = nullptr;
    Ctl energyLevel[3] = {}, energyEffect[3] = {};
    Bar energyProgress[3] = {};
    Num energyScore = nullptr, energyBonus = nullptr;
    Eft transShowTime[2] = {}, cirwin[2] = {};
    std::vector<STexRect> energyLeanPictures; // empty.png, then 1.png .. 15.png
    Ctl winMyEnergyLean = nullptr;
    Ctl2D::CCtlStatic* energyLean = nullptr;
    Ctl leanMark[3] = {}, energyLevelLean[3] = {}; // X%d, EnergyLevel%dlean
    Eft cirShowTimeLean = nullptr, transShowTimeLean[2] = {}, cirShowTimeLeanN[3] = {};
    Eft alphaShowTimeLean = nullptr;
    Ctl light = nullptr;
    // Item battle.
    Ctl itemBattle[4] = {}; // ItemBattle, ItemBattle1..3
    Eft transItemBattle[2] = {}, scaleItem[4] = {}, cirItem[3] = {};
    Ctl itemStar[6] = {};
    Eft scaleItemStar[3][6] = {}; // ScaleItemStar%d, ScaleItemStar1%d, ScaleItemStar2%d
    Ctl winItem = nullptr;        // `winitemgame`, replaced by `winitem`
    Bar itemTimerBar = nullptr, itemTimerBar1 = nullptr;
    Ctl itemTimerPic[2] = {}, timeBack[2] = {};
    std::vector<STexRect> itemPictures; // Item0.png .. Item15.png
    Ctl winItemShanbi = nullptr, winItemFantan = nullptr;
    Eft alphaItemShanbi = nullptr, alphaItemFantan = nullptr;
    Ctl yaowan[3] = {};
    Ctl shanbi = nullptr, fantan = nullptr;
    Ctl itemTimer = nullptr, itemAvatar = nullptr;
    Ctl avtTarget[6] = {}, avtTarPet[6] = {};
    Ctl2D::CCtlStatic* itemSlot[6] = {};
    // Angel modes.
    Eft transDegreeLogo[8] = {}; // TransDegreeLogo, TransDegreeLogo1..7
    Num myScoreDegree = nullptr;
    Ctl winAngelDA = nullptr;
    Ctl daTest[3] = {}, daPass[3] = {};
    Ctl daContent[15] = {}; // DAContent1..15
    // Pet game.
    Eft transPetLogo[8] = {};
    Ctl petCooky = nullptr;
    Ctl petCookyNum[2] = {};
    Bar petCookyBar = nullptr; // optional
    Eft cookyEffect = nullptr;
    // New-lean beginner mode.
    Ctl keyShift = nullptr;
    Eft transNewLean[2] = {}, newLeanCirwin[2] = {};
    // Seven-lane style.
    Ctl pliGame = nullptr;
    Bar pliHp = nullptr;
    Ctl pliHpBack = nullptr, pliFullHp = nullptr;
    Num myPliScore = nullptr;
    Eft transPliKey[2] = {};
    // Move-up.
    Eft moveUpTrans = nullptr, moveUpCir[2] = {}, scaleMoveUp = nullptr, alphaMoveUpLogo = nullptr;
    Ctl winMoveUpLogo = nullptr;
    // Bubble game, partner game, gifts.
    Eft transBubble[2] = {}, transPartner[2] = {}, transHongbao[2] = {}, transLove[2] = {};
};

// What a gift holder carries when the gift overlays are on (themes 1 to 3); every entry may be
// null (a control that could not be made is left out).
struct SGiftOverlay {
    Ctl2D::CCtlLabel* picture[7] = {};       // hongbaoeft.an
    Ctl2D::CCtlLabel* burst = nullptr;       // hongbaoupeft.an
    Ctl2D::CCtlLabel* senderPicture[2][2] = {}; // [row][big, small]
    Ctl2D::CCtlNumLabel* senderCount[2][2] = {};
    Ctl2D::CCtlLabel* arrivalText[5] = {};
    Ctl2D::CCtlNumLabel* arrivalCount[5][2] = {};
    Ctl2D::CCtlLabel* arrivalPicture[5][2] = {};
    // From the slot's gift window.
    Ctl2D::CEftBase* smallStart = nullptr; // XiaohongbaoStart%d1
    Ctl2D::CEftBase* bigStart = nullptr;   // DahongbaoStart%d1
    Ctl2D::CCtlBase* winBigUp = nullptr;   // WinDaHongbaoup%d
    Ctl2D::CCtlBase* winSmallUp = nullptr; // WinXiaoHongbaoup%d
    Ctl2D::CCtlBase* bigCount = nullptr;   // dahongbaonum%d
    Ctl2D::CCtlBase* smallCount = nullptr; // xiaohongbaonum%d
    Ctl2D::CCtlBase* winCrow = nullptr;    // WinWuya%d
    Ctl2D::CEftBase* crowStart = nullptr;  // WuyaStart%d
};

struct SSeatOverlays {
    int giftTheme = 0;          // the theme the overlays were built for (0: none)
    SGiftOverlay gift[6];
    Ctl2D::CCtlAvtShow* petShow = nullptr;
};

} // namespace gameplay
