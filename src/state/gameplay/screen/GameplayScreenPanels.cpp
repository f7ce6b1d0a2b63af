// The song screen's panels of the game and special modes: what a mode's layout carries on top
// of the common controls, in its starting look, with the pictures the panels draw from and the
// effects whose end the state listens to. Each set runs at its point of Load2DInterface.
#include <cstdio>
#include <string>

#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/labels/CtlNumLabel.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "state/gameplay/GameplayLog.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/screen/GameplayScreenFind.h"
#include "state/gameplay/GameplayTables.h"
#include "state/gameplay/StateGameplay.h"
#include "system/options/GameOption.h"
#include "system/render/TextureMgr.h"
#include "system/render/UIPicMgr.h"
#include "ui/PicFolder.h"

using namespace Ctl2D;
using namespace gameplay::screen;

namespace gameplay {

// Tests the room's own fields, not the state's copies. Game mode 11 counts as plain too. The
// family flag is not looked at, so a caller that cares has to test it as well, as LoadModePanels
// does for the love effects.
bool IsPlainNormalRoom(const CRoomSession& room)
{
    return room.keyStyle == 0 && (room.gameMode == 0 || room.gameMode == 11) && room.showTime == 0 &&
           room.specialMode == 0;
}

// The index found is also the place of the ring in the panel's ring array. A value not in the
// table gives -1, which LoadCoupleAndRingPanels turns into a null ring.
int RingIndexOf(uint32_t value)
{
    for (int i = 0; i < 6; ++i)
        if (kRingValues[i] == value)
            return i;
    return -1;
}

} // namespace gameplay

namespace {

struct SView {
    int view = 0; // note view: 0 up, 1 tilted, 2 down
    int pad = 0;  // note pad: 0 left, 1 centre
};

// Without options the defaults stand: view 0 and pad 0.
SView ViewOptions()
{
    SView v;
    if (const CGameOption* options = CGameOption::Get()) {
        v.view = options->GetNoteView();
        v.pad = options->GetNotePadPos();
    }
    return v;
}


// Accepts null, as do Show, Reset and Disable, so a lookup can be stored and passed on in one
// expression even when the layout lacks the control.
void Roll(CCtlNumLabel* label)
{
    if (label)
        label->SetRollEnabled(true);
}

// Stopped, its repeat count back to 0.
void Reset(CEftBase* effect)
{
    if (effect)
        effect->Reset();
}

void Disable(CCtlBase* c)
{
    if (c)
        c->SetEnable(false);
}

// The list comes back empty when there is no picture manager, so callers have to check its size
// before indexing.
std::vector<STexRect> Frames(const char* picture)
{
    std::vector<STexRect> frames;
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        pics->GetPic(picture, &frames);
    return frames;
}

// Without a texture manager an empty entry comes back instead of an error. Callers push it all the
// same, so each picture keeps its index in the list. What is loaded here is held until Release
// gives it back.
STexRect Texture(const std::string& name)
{
    CTextureMgr* textures = CTextureMgr::Get();
    return textures ? textures->LoadTextureInfo(name.c_str(), 1, false, false) : STexRect{};
}

// Entries without a handle are skipped, and the list is cleared even without a texture manager.
// Clearing also keeps a second call from releasing the same handles again.
void Release(std::vector<STexRect>& pictures)
{
    if (CTextureMgr* textures = CTextureMgr::Get())
        for (const STexRect& p : pictures)
            if (p.handle)
                textures->ReleaseTexture(p.handle);
    pictures.clear();
}

} // namespace

void SetProgressBarPicture(CCtlProgressBar* bar, const char* picture)
{
    CCtlStatic* fore = bar ? bar->GetForeground() : nullptr;
    // The null picture has to be caught here, because joining a null pointer to the folder string
    // below is undefined.
    if (!fore || !picture)
        return;
    fore->SetFrameList(Frames((GetCurPicFolder() + picture).c_str()));
}

// Fills the panel pointers that later code works from. The ring part returns early in rooms
// without lane rings, so anything needed in every mode has to stand above that return.
void CStateGameplay::LoadCoupleAndRingPanels()
{
    gameplay::SPanelRefs& p = m_ui.panels;
    // 1. The couple windows, in every mode that has them.
    if ((p.winFriendStart = Find("winFriendStart"))) {
        Show(p.winFriendStart, false);
        // The fade effect is looked up only when its window exists; otherwise its pointer is left
        // as it was.
        Reset(p.alphaFriendStart = Effect("AlphaTranFriendStart"));
    }
    if ((p.winFriendEnd = Find("winFriendEnd"))) {
        Show(p.winFriendEnd, false);
        Reset(p.alphaFriendEnd = Effect("AlphaTranFriendEnd"));
        if ((p.friendPercent = As<CCtlNumLabel>(Find("FriendPercent")))) {
            p.friendPercent->SetHideZero(true);
            p.friendPercent->SetSignedNumber(0);
        }
    }

    // 2. The lane-layout rings: the ones the room's two values stand for.
    p.plmRing = Find("PLM_RING");
    Show(p.plmRing, false);
    // Names count from 1 and the array from 0, so plm_ring_1 is ring[0], the place that matches
    // index 0 in kRingValues.
    for (int i = 0; i < 6; ++i)
        p.ring[i] = FindF("plm_ring_%d", i + 1);
    // Only the seven-lane style and plain normal rooms go on. In other rooms the panel stays
    // hidden, and ringA and ringB are not set here.
    if (m_nKeyStyle != 6 && !gameplay::IsPlainNormalRoom(*m_room))
        return;
    Show(p.plmRing, true);
    // All rings are hidden first, so that just the chosen ones show when the two values are
    // applied below.
    for (CCtlBase* ring : p.ring)
        if (ring) {
            ring->SetVisible(false);
            ring->m_stretch = 1;
        }
    const uint32_t a = m_room->ringEffect1, b = m_room->ringEffect2;
    const int ia = gameplay::RingIndexOf(a), ib = gameplay::RingIndexOf(b);
    p.ringA = ia >= 0 ? p.ring[ia] : nullptr;
    p.ringB = ib >= 0 ? p.ring[ib] : nullptr;
    // The two values are tested on different halves: the first needs a bit in its low 16 bits, the
    // second a bit above them. A first value of 0x00020000 therefore shows no ring, while
    // 0x00020000 as the second shows one if the table holds it. ringA and ringB keep their
    // pointers even when the ring stays hidden.
    if ((a & 0xFFFFu) != 0 && p.ringA)
        Show(p.ringA, true);
    if (b > 0xFFFFu && p.ringB)
        Show(p.ringB, true);
    // Undoes the Show above when neither value is set. One value that is not zero is enough to
    // keep the panel.
    if (a == 0 && b == 0)
        Show(p.plmRing, false);
}

// Stores each control and shows it in one step. In special modes 0 and 4 nothing is looked up and
// the four pointers stay as they were.
void CStateGameplay::ShowSpecialSongPanels()
{
    gameplay::SPanelRefs& p = m_ui.panels;
    const uint8_t S = m_room->specialMode;
    if (S == 1 || S == 3) {
        Show(p.musicNameDegree = Find("musicName_degree"), true);
        Show(p.musicLvTimeDegree = Find("musicLvTime_degree"), true);
    } else if (S == 2) {
        Show(p.musicNameMonster = Find("musicName_Monster"), true);
        Show(p.musicLvTimeMonster = Find("musicLvTime_Monster"), true);
    }
}

// Serves PK (mode 1) and family (mode 7), which share the name labels, the two team bars and the
// score marks. Other modes take just the family battle effects, if that flag is set, and leave the
// rest untouched.
void CStateGameplay::LoadPkPanels()
{
    gameplay::SPanelRefs& p = m_ui.panels;
    const int G = m_nGameMode;
    if (G != 1 && G != 7) {
        if (m_bFamilyBattle) {
            p.transFamilyBattle[0] = Effect("TransFamilyBattle1");
            p.transFamilyBattle[1] = Effect("TransFamilyBattle2");
        }
        return;
    }
    const char* folder = G == 1 ? "GamePlay\\PlayPK\\" : "GamePlay\\PlayFamily\\";
    // The frames are read now and kept in the panel data; nothing in this method puts them on a
    // bar. Index 0 belongs to team 1 and index 1 to team 2.
    p.teamBarFrames[0] = Frames((std::string(folder) + "bloodPKTeam1.an").c_str());
    p.teamBarFrames[1] = Frames((std::string(folder) + "bloodPKTeam2.an").c_str());
    p.curPlayerName[0] = As<CCtlLabel>(Find("CurPlayer1Name"));
    p.curPlayerName[1] = As<CCtlLabel>(Find("CurPlayer2Name"));
    p.leftHp = As<CCtlProgressBar>(Find("lefthp_progress"));
    p.rightHp = As<CCtlProgressBar>(Find("righthp_progress"));
    // Each bar has its own fill mode, 2 on the left and 1 on the right. HiddenBar is not used
    // because these bars keep the visibility the layout gives them.
    if (p.leftHp) {
        p.leftHp->SetFillMode(2);
        p.leftHp->SetText(" ");
    }
    if (p.rightHp) {
        p.rightHp->SetFillMode(1);
        p.rightHp->SetText(" ");
    }
    if (G == 1) {
        p.transPunish[0] = Effect("TransPunish1");
        p.transPunish[1] = Effect("TransPunish2");
        for (int i = 0; i < 4; ++i)
            Show(p.pkFlag[i] = FindF("PKFlag%d", i + 1), false);
    }
    // A family battle in mode 7 loads another layout, so these effects are asked for only without
    // it, the same test AppendPanelNames makes.
    if (G == 7 && !m_bFamilyBattle) {
        p.transFamilyWin[0] = Effect("TransFamillywin1");
        p.transFamilyWin[1] = Effect("TransFamillywin2");
    }
    // The first index is the side and the second the mark, so pkScore[1][2] is PKscore2_team3. All
    // six start hidden.
    for (int i = 0; i < 3; ++i) {
        Show(p.pkScore[0][i] = FindF("PKscore1_team%d", i + 1), false);
        Show(p.pkScore[1][i] = FindF("PKscore2_team%d", i + 1), false);
    }
    if (G == 7 && !m_bFamilyBattle) {
        p.transFamily[0] = Effect("TransFamilly1");
        p.transFamily[1] = Effect("TransFamilly2");
    }
    if (m_bFamilyBattle) {
        p.transFamilyBattle[0] = Effect("TransFamilyBattle1");
        p.transFamilyBattle[1] = Effect("TransFamilyBattle2");
    }
}

// Works on the catch-ball controls already stored in the panel data, so LoadModePanels has to look
// them up first. A count of -1 means no limit and needs a ball type above 0; a count of 0, or -1
// with type 0, hides the key hint and the window. Count 3 with type 1 shows frame 1 and the text
// x3.
void CStateGameplay::ShowCatchBalls(int32_t count, int32_t ballType)
{
    gameplay::SPanelRefs& p = m_ui.panels;
    // Frames run against the types: type 2 is frame 0, type 1 is frame 1 and type 0 is frame 2.
    // Type 3 gives -1, which the range test below turns away.
    const int frame = 2 - ballType;
    if (count > 0 || (count == -1 && ballType > 0)) {
        p.ballFrames = Frames("GamePlay\\PlayMonsterHunter\\catchball.an");
        // A ball type outside the picture's frames shows no ball rather than another frame.
        if (p.catchBall) {
            // The sign is tested before the cast, since a negative frame would become a huge
            // size_t. An empty frame list fails the second test, so a missing picture also ends in
            // the warning.
            if (frame >= 0 && size_t(frame) < p.ballFrames.size()) {
                p.catchBall->SetPicture(p.ballFrames[size_t(frame)]);
                p.catchBall->SetVisible(true);
            } else {
                GameplayLogWarning("CStateGameplay::ShowCatchBalls",
                                   "ball type " + std::to_string(ballType) + " has no catch-ball frame");
                p.catchBall->SetVisible(false);
            }
        }
        // Set whether or not a frame was found, so the amount can still be read without the ball
        // picture.
        if (p.catchBallAmount) {
            char text[24];
            if (count == -1)
                std::snprintf(text, sizeof text, "%s", "∞");
            else
                std::snprintf(text, sizeof text, "x%d", count);
            p.catchBallAmount->SetText(text);
        }
        return;
    }
    Show(p.keyCtrl, false);
    Show(p.winCatchBall, false);
}

// The mode blocks are independent, so a room that matches several gets the panels of each. Blocks
// use the state's copies for game mode, key style and show time, but the room's own bytes for the
// special mode and the love effects. Pointers go into the panel data, where ShowCatchBalls and
// FinishScreenPanels read them later. Some controls are moved by an offset from where they stand,
// so a second run on the same controls would shift them again.
void CStateGameplay::LoadModePanels()
{
    gameplay::SPanelRefs& p = m_ui.panels;
    std::vector<CEftBase*>& listened = m_ui.endListened;
    // Adds the effect to the list whose end the state listens to and hands the same pointer back,
    // so it can be stored in the same expression. Null is passed through but not listed. The list
    // is not cleared here, so a second run would add its effects to those already there.
    auto listen = [&](CEftBase* e) {
        if (e)
            listened.push_back(e);
        return e;
    };
    const SView v = ViewOptions();
    const uint8_t S = m_room->specialMode;
    const int G = m_nGameMode, K = m_nKeyStyle;
    const bool plimoRoom = GameplayRoomValues().plimoFlag == 2;
    CPlayerInfo* own = gameplay::OwnPlayerRecord();

    // 5. Monster hunt.
    if (S == 2) {
        // The zeros stand when no hunt hook is set: the monster bars then get an empty range and
        // ShowCatchBalls hides the ball window.
        int32_t fullLife = 0, balls = 0, ballType = 0;
        if (auto& hunt = gameplay::ScreenHooks().huntValues)
            hunt(*this, fullLife, balls, ballType);
        p.transHunter[0] = Effect("TransHunter1");
        p.transHunter[1] = Effect("TransHunter2");
        Show(p.winMonsterHp = Find("WinMonsterHp"), false);
        p.monsterMyHp = As<CCtlProgressBar>(Find("MonsterMyhp_progress"));
        if (p.monsterMyHp) {
            p.monsterMyHp->SetText(" ");
            p.monsterMyHp->SetVisible(false);
        }
        p.monsterMyHpEffect = As<CCtlProgressBar>(Find("MonsterMyhpEft_Progress"));
        HiddenBar(p.monsterMyHpEffect);
        if (p.monsterMyHpEffect)
            p.monsterMyHpEffect->SetPos(1000);
        for (int i = 0; i < 2; ++i) {
            CCtlProgressBar* bar = p.monsterBar[i] = As<CCtlProgressBar>(FindF("monster_progress%d", i + 1));
            if (!bar)
                continue;
            bar->SetText(" ");
            bar->SetVisible(false);
            // The range is set before the position that is measured in it. A full life of 5000
            // gives 0 to 5000 at 5000, so both bars start full.
            bar->SetRange(0, fullLife);
            bar->SetPos(fullLife);
        }
        Roll(p.myScoreMonster = As<CCtlNumLabel>(Find("myscore_Moster")));
        if (p.monsterMyHp)
            p.monsterMyHp->SetPos(1000);
        // Each player has one effect in each of the two sets, so player 4 gets Transwinplayer04
        // and Transwinplayer14. All of them are listened to.
        for (int i = 0; i < kSlots; ++i) {
            p.transWinPlayer[0][i] = listen(EffectF("Transwinplayer0%d", i));
            p.transWinPlayer[1][i] = listen(EffectF("Transwinplayer1%d", i));
            p.playerAvatar[i] = FindF("playeravt%d", i);
        }
        p.winCatchBall = Find("win_catchball");
        p.catchBall = As<CCtlStatic>(Find("catchball"));
        p.catchBallAmount = As<CCtlLabel>(Find("catchball_amount"));
        p.keyCtrl = Find("Key_Ctrl");
        // Has to follow the four lookups above, because the method reads those pointers.
        ShowCatchBalls(balls, ballType);
        // View 2 puts the life bar 558 lower. Both bars move by the same amount so that the effect
        // bar stays lined up with the life bar.
        if (v.view == 2) {
            Move(p.monsterMyHp, 0, 558);
            Move(p.monsterMyHpEffect, 0, 558);
        }
    }

    // 6. Show time.
    if (m_bShowTime == 1) {
        Show(p.winMyEnergy = Find("WinMyEnergy"), false);
        Show(p.showTimeScore = Find("ShowTimeScore"), false);
        Show(p.space = Find("space"), false);
        for (int i = 0; i < 3; ++i) {
            Show(p.energyLevel[i] = FindF("EnergyLevel%d", i + 1), false);
            Show(p.energyEffect[i] = FindF("EnergyEft%d", i + 1), false);
            if ((p.energyProgress[i] = As<CCtlProgressBar>(FindF("EnergyProgress%d", i + 1))))
                p.energyProgress[i]->SetPos(0);
        }
        Roll(p.energyScore = As<CCtlNumLabel>(Find("EnergyScore")));
        Roll(p.energyBonus = As<CCtlNumLabel>(Find("EnergyBonus")));
        p.transShowTime[0] = Effect("TransShowTime1");
        p.transShowTime[1] = Effect("TransShowTime2");
        p.cirwin[0] = Effect("Cirwin1");
        p.cirwin[1] = Effect("Cirwin2");
        // Gives back the pictures of an earlier run before loading, so their textures are not left
        // held when the list is refilled.
        Release(p.energyLeanPictures);
        // The empty picture takes index 0, so index 1 to 15 matches the number in the file name
        // and the list has 16 entries.
        p.energyLeanPictures.push_back(Texture("gameplay\\PlayShowTime\\energy_lean\\empty.png"));
        for (int i = 1; i <= 15; ++i)
            p.energyLeanPictures.push_back(
                Texture("gameplay\\PlayShowTime\\energy_lean\\" + std::to_string(i) + ".png"));
        Show(p.winMyEnergyLean = Find("WinMyEnergyLean"), false);
        // Index 0 exists even if no texture could be loaded, because an entry is pushed for each
        // name.
        if ((p.energyLean = As<CCtlStatic>(Find("Energylean"))))
            p.energyLean->SetPicture(p.energyLeanPictures[0]);
        for (int i = 0; i < 3; ++i) {
            Show(p.leanMark[i] = FindF("X%d", i + 1), false);
            Show(p.energyLevelLean[i] = FindF("EnergyLevel%dlean", i + 1), false);
        }
        p.cirShowTimeLean = Effect("CirShowTimeLean");
        p.transShowTimeLean[0] = listen(Effect("TransShowTimeLean1"));
        p.transShowTimeLean[1] = listen(Effect("TransShowTimeLean2"));
        for (int i = 0; i < 3; ++i)
            p.cirShowTimeLeanN[i] = listen(EffectF("CirShowTimeLean%d", i + 1));
        // Started at once, while the other show time effects are just looked up here.
        if ((p.alphaShowTimeLean = Effect("AlphaShowTimeLean")))
            p.alphaShowTimeLean->Start();
        Show(p.light = Find("light"), false);
    }

    // 7. Item battle.
    if (G == 5 || G == 11) {
        // Written out because the first name has no number, so one numbered format would not cover
        // the four.
        const char* battles[4] = {"ItemBattle", "ItemBattle1", "ItemBattle2", "ItemBattle3"};
        for (int i = 0; i < 4; ++i)
            Show(p.itemBattle[i] = Find(battles[i]), false);
        p.transItemBattle[0] = listen(Effect("TransItemBattle1"));
        p.transItemBattle[1] = listen(Effect("TransItemBattle2"));
        for (int i = 0; i < 4; ++i)
            p.scaleItem[i] = listen(EffectF("ScaleItem%d", i + 1));
        for (int i = 0; i < 3; ++i)
            p.cirItem[i] = listen(EffectF("CirItem%d", i + 1));
        // Counts from 1 to match the names, with n - 1 as the index. Star 3 is kept at index 2,
        // and its effects are ScaleItemStar3, ScaleItemStar13 and ScaleItemStar23.
        for (int n = 1; n <= 6; ++n) {
            Show(p.itemStar[n - 1] = FindF("ItemStar%d", n), false);
            p.scaleItemStar[0][n - 1] = listen(EffectF("ScaleItemStar%d", n));
            p.scaleItemStar[1][n - 1] = listen(EffectF("ScaleItemStar1%d", n));
            p.scaleItemStar[2][n - 1] = listen(EffectF("ScaleItemStar2%d", n));
        }
        p.winItem = Find("winitemgame");
        if ((p.itemTimerBar = As<CCtlProgressBar>(Find("itemtimer_progress"))))
            p.itemTimerBar->SetPos(0);
        p.itemTimerPic[0] = Find("ItemTimer1");
        p.itemTimerPic[1] = Find("ItemTimer2");
        p.timeBack[0] = Find("TimeBack1");
        p.timeBack[1] = Find("TimeBack2");
        if ((p.itemTimerBar1 = As<CCtlProgressBar>(Find("itemtimer_progress1"))))
            p.itemTimerBar1->SetPos(0);
        // The layout holds two timer sets and one is hidden by view: the tilted view keeps
        // TimeBack and itemtimer_progress1, the others keep ItemTimer and itemtimer_progress. The
        // casts give the list one element type, without which the loop does not compile.
        if (v.view == 1) {
            for (CCtlBase* c : {p.itemTimerPic[0], p.itemTimerPic[1], static_cast<CCtlBase*>(p.itemTimerBar)})
                Show(c, false);
        } else {
            for (CCtlBase* c : {p.timeBack[0], p.timeBack[1], static_cast<CCtlBase*>(p.itemTimerBar1)})
                Show(c, false);
        }
        Release(p.itemPictures);
        // The index is the item number in the file name, 0 to 15. The item slots below take entry
        // 0, so this has to run before them.
        for (int i = 0; i < 16; ++i)
            p.itemPictures.push_back(Texture("gameplay\\PlayItem\\item\\Item" + std::to_string(i) + ".png"));
        Show(p.winItem = Find("winitem"), false);
        Show(p.winItemShanbi = Find("winItemshanbi"), false);
        Reset(p.alphaItemShanbi = Effect("AlphaItemshanbi"));
        Show(p.winItemFantan = Find("winItemfantan"), false);
        Reset(p.alphaItemFantan = Effect("AlphaItemfantan"));
        for (int i = 0; i < 3; ++i) {
            Show(p.yaowan[i] = FindF("yaowan%d", i), false);
            // Disabled whatever the equipment is, so case 1 below only has to show the three. The
            // shanbi and fantan controls are disabled in their own cases instead.
            Disable(p.yaowan[i]);
        }
        Show(p.shanbi = Find("shanbi"), false);
        Show(p.fantan = Find("fantan"), false);
        // The equipment the player brought to the battle; other values show none.
        switch (own ? own->m_stateBytes[1] : 0) {
        // Also taken without an own player record, as the switch then falls back to 0.
        case 0:
            break;
        case 1:
            for (CCtlBase* c : p.yaowan)
                Show(c, true);
            break;
        case 2:
            Show(p.shanbi, true);
            Disable(p.shanbi);
            break;
        case 3:
            Show(p.fantan, true);
            Disable(p.fantan);
            break;
        default:
            // The record can be read without a test here, since a missing one gives 0 and ends in
            // case 0.
            GameplayLogWarning("CStateGameplay::LoadModePanels",
                               "item-battle equipment " + std::to_string(own->m_stateBytes[1]) + " is unknown");
            break;
        }
        // The tilted view shifts the equipment and its two windows 265 to the right. Hidden ones
        // move too, so they are in place if shown later.
        if (v.view == 1)
            for (CCtlBase* c : {p.yaowan[0], p.yaowan[1], p.yaowan[2], p.shanbi, p.fantan, p.winItemShanbi,
                                p.winItemFantan})
                Move(c, 265, 0);
        p.itemTimer = Find("itemtimer");
        Show(p.itemAvatar = Find("itemavtar"), false);
        // Mode 11 shares the block but has no target marks or item slots for the players.
        if (G == 5)
            for (int i = 0; i < kSlots; ++i) {
                Show(p.avtTarget[i] = FindF("avttarget%d", i), false);
                Show(p.avtTarPet[i] = FindF("avttarpet%d", i), false);
                if ((p.itemSlot[i] = As<CCtlStatic>(FindF("item%d", i))))
                    p.itemSlot[i]->SetPicture(p.itemPictures[0]);
            }
    }

    // 8. Angel modes.
    if (S == 1 || S == 3) {
        // Eight effects in all: the name without a number at index 0, then 1 to 7 at their own
        // index.
        p.transDegreeLogo[0] = Effect("TransDegreeLogo");
        for (int i = 1; i < 8; ++i)
            p.transDegreeLogo[i] = EffectF("TransDegreeLogo%d", i);
        if ((p.myScoreDegree = As<CCtlNumLabel>(Find("myscore_degree")))) {
            p.myScoreDegree->SetRollEnabled(true);
            // Hidden while the screen is being built; FinishScreenPanels shows it again at the
            // end.
            p.myScoreDegree->SetVisible(false);
        }
        Show(p.winAngelDA = Find("winAngelDA"), false);
        for (int i = 0; i < 3; ++i) {
            Show(p.daTest[i] = FindF("DAtest%d", i), false);
            Show(p.daPass[i] = FindF("DApass%d", i), false);
        }
        for (int i = 0; i < 15; ++i)
            Show(p.daContent[i] = FindF("DAContent%d", i + 1), false);
    }

    // 9. Pet game: the cookie counter shows to the players who have no baby.
    if (G == 6) {
        p.transPetLogo[0] = Effect("TransPetLogo");
        for (int i = 1; i < 8; ++i)
            p.transPetLogo[i] = EffectF("TransPetLogo%d", i);
        // The last Show that applies decides. The counter starts hidden, a local seat below kSlots
        // shows it, and a baby on the own record hides it again, so the order of these steps
        // matters.
        Show(p.petCooky = Find("PetCooky"), false);
        Show(p.petCookyNum[0] = Find("PetCookyNum1"), true);
        Show(p.petCookyNum[1] = Find("PetCookyNum2"), true);
        if ((p.petCookyBar = As<CCtlProgressBar>(Find("PetCooky_Pro")))) {
            // Range before position, so the bar starts full at 100 of 100.
            p.petCookyBar->SetRange(0, 100);
            p.petCookyBar->SetPos(100);
            p.petCookyBar->SetVisible(true);
        }
        p.cookyEffect = Effect("Cooky_EF");
        if (m_room->localSeat < kSlots)
            Show(p.petCooky, true);
        if (own && own->m_pBaby)
            Show(p.petCooky, false);
        // Makes room for the centred note pad by moving the counter 105 to the left, except where
        // plimoFlag is 2.
        if (v.pad == 1 && !plimoRoom)
            Move(p.petCooky, -105, 0);
    }

    // The pet show sits between the PK flags and the new-lean effects.
    PlacePetShow();
    // Runs after the placing and outside any mode test, in line with AppendPanelNames asking for
    // PetShow in every mode.
    ShowPetShowModel();

    // 10. New-lean beginner mode.
    if (S == 4) {
        Show(p.keyShift = Find("Key_shift"), false);
        p.transNewLean[0] = Effect("TransNewLean1");
        p.transNewLean[1] = Effect("TransNewLean2");
        p.newLeanCirwin[0] = Effect("NewLeanCirwin1");
        p.newLeanCirwin[1] = Effect("NewLeanCirwin2");
    }

    // 11. Seven-lane style.
    if (K == 6) {
        p.pliGame = Find("PLIgame");
        p.pliHp = As<CCtlProgressBar>(Find("PLIhp_progress"));
        // Fill mode 3 replaces the default of 1 that HiddenBar gives other life bars.
        HiddenBar(p.pliHp, 3);
        Show(p.pliHpBack = Find("PLIHpBack"), false);
        Show(p.pliFullHp = Find("PLIFullHp"), false);
        Roll(p.myPliScore = As<CCtlNumLabel>(Find("myPLIscore")));
        p.transPliKey[0] = Effect("TransPLIkey1");
        p.transPliKey[1] = Effect("TransPLIkey2");
    }

    // 12. Move-up.
    if (K == 3) {
        p.moveUpTrans = Effect("MoveUpTransItemBattle1");
        p.moveUpCir[0] = Effect("MoveUpCirItem2");
        // The spelling has to match the name in AppendPanelNames letter for letter, since the
        // lookup goes by the string.
        p.moveUpCir[1] = Effect("MoevUpCirItem3");
        p.scaleMoveUp = Effect("ScaleMoveUp");
        p.alphaMoveUpLogo = Effect("AlphaMoveUpLogo2");
        Show(p.winMoveUpLogo = Find("WinMoveUpLogo"), false);
    }

    // 13-14. Bubble and partner games.
    if (G == 8) {
        // Hidden without being stored, so later code that wants this window has to look it up
        // again.
        Show(Find("WinBubbleMode"), false);
        p.transBubble[0] = Effect("TransBubble1");
        p.transBubble[1] = Effect("TransBubble2");
    }
    if (m_bPartnerGame) {
        p.transPartner[0] = Effect("TransPartner1");
        p.transPartner[1] = Effect("TransPartner2");
    }

    // 15. The gift effects of the gift theme.
    const int theme = GameplayRoomValues().eventValue;
    // Themes outside 0 to 3 have no gift effects, and their pointers are left as they were.
    if (theme >= 0 && theme <= 3) {
        p.transHongbao[0] = Effect("TransHongbao1");
        p.transHongbao[1] = Effect("TransHongbao2");
    }
    // An addition to the block above, not another choice: theme 2 or 3 can have both pairs. The
    // tests follow the ones in AppendPanelNames, with the room's game mode and family flag read
    // directly.
    if ((theme == 2 || theme == 3) && (m_room->gameMode == 2 || (gameplay::IsPlainNormalRoom(*m_room) && m_room->familyFlag == 0))) {
        p.transLove[0] = Effect("TransLove1");
        p.transLove[1] = Effect("TransLove2");
    }
}

// Works out the pet effect grade and shows the angel score that LoadModePanels hid, so it has to
// run after that method. The grade stays -1 without an own record, without a current pet, or for a
// pet of another kind.
void CStateGameplay::FinishScreenPanels()
{
    m_ui.petEffectGrade = -1;
    if (const CPlayerInfo* own = gameplay::OwnPlayerRecord(); own && own->m_pCurrentPet) {
        const CPetInfo& pet = *own->m_pCurrentPet;
        // One step for each five full levels, and each step adds 2 to a base of 5. Level 23 gives
        // step 4 and grade 13, and level 54 gives step 10 and grade 25. Level 55 gives step 11,
        // which is past the limit and leaves -1.
        const int step = pet.m_level / 5;
        if ((pet.m_kind == 1000004 || pet.m_kind == 1000005) && step <= 10)
            m_ui.petEffectGrade = 5 + 2 * step;
    }
    Show(m_ui.panels.myScoreDegree, true);
}

// Gives back the two lists filled through Texture. The ball and team bar frames came from the
// picture manager and are not released here. A second call finds both lists empty and does
// nothing.
void CStateGameplay::ReleaseScreenPanels()
{
    Release(m_ui.panels.energyLeanPictures);
    Release(m_ui.panels.itemPictures);
}
