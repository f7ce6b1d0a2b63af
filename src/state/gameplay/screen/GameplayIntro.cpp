// Play phase 3: the time between the server's start and the note panel's start. Each mode plays
// its intro counted from the start value on the game clock (camera flights, the degree logo,
// the item-battle stars, the move-up logo, the ShowTime meter demonstration); its end switches
// the mode's play display on, starts the note engine and enters phase 4. Also the two lane
// frames of key style 7 that the start of play places.
#include "2DControl/CtlBase.h"
#include "2DControl/CtlByName.h"
#include "avatar/AvatarModel.h"
#include "avatar/Dancer.h"
#include "data/room/RoomSession.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteTrack.h"
#include "platform/clock/LocalTime.h"
#include "platform/clock/NormalTimer.h"
#include "platform/math/Matrix.h"
#include "sound/SoundMgr.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/GameplayTables.h"
#include "state/gameplay/screen/GameplayUiSteps.h"
#include "state/gameplay/screen/ShowTimeRules.h"
#include "state/gameplay/StateGameplay.h"
#include "system/InstanceMgr.h"
#include "system/effect/EffectInstance.h"
#include "system/effect/EffectMeter.h"
#include "system/motion/AnimController.h"
#include "system/motion/Hierarchy.h"
#include "system/motion/MotionLib.h"
#include "system/options/GameOption.h"
#include "system/scene/CameraMgr.h"

using namespace gameplay;

namespace {

using plat::math::Matrix;
using plat::math::Vector3;

// Every intro and lane-frame effect plays in the effect group 2 with the values 2 and 1.
constexpr int32_t kIntroCategory = 2;
constexpr uint8_t kIntroPass = 2;
constexpr int32_t kIntroCamera = 1;

constexpr uint32_t kDegreeLogoEnd = 5000;
constexpr uint32_t kItemIntroEnd = 5000;
constexpr uint32_t kMoveUpLogoEnd = 5000;
constexpr uint32_t kShowTimeDemoEnd = 6200;
// Also the length of one fill of the meter: StepShowTimeIntro sets the meter's end time this far
// after its start.
constexpr uint32_t kMeterDemoStepMs = 1200;

// The opening's third picture comes before the stars (gameplay::kItemStars).
constexpr gameplay::SItemStar kItemBattle3 = {"ItemBattle3", 1400, "ScaleItem2"};

// The camera of the 3D screen effects: a look-at along z and a perspective of the screen.
void ScreenCamera(Matrix* view, Matrix* projection, const Vector3& eye, const Vector3& at, float zn, float zf)
{
    const Vector3 up{0.0f, 1.0f, 0.0f};
    plat::math::MatrixLookAtLH(view, &eye, &at, &up);
    plat::math::MatrixPerspectiveLH(projection, 800.0f, 600.0f, zn, zf);
}

// Creates the effect on first use and hands out the same object afterwards. The slot stays the
// owner, so a later Stop reaches the effect that was started here.
CEffectInstance& Instance(std::unique_ptr<CEffectInstance>& slot)
{
    if (!slot)
        slot = std::make_unique<CEffectInstance>();
    return *slot;
}


} // namespace

// Callers get a valid reference in any case: an index other than 0 or 1, or a frame that
// PlaceLaneFrames has not created yet, gives a shared default instance instead of a null pointer.
const CEffectInstance& CStateGameplay::LaneFrame(int i) const
{
    static const CEffectInstance kStopped;
    return (i == 0 || i == 1) && m_effLaneFrame[i] ? *m_effLaneFrame[i] : kStopped;
}

// Returns true while the intro still holds the phase and false in the call that ran EndIntro. The
// steps are gates in a fixed order: one that is not finished ends the call, and a finished one
// lets the later steps run in the same call, so a song with several modes passes several gates.
bool CStateGameplay::StepIntro()
{
    // 1. The intro camera tracks, before the start as well.
    if (!m_bIntroCamerasSet)
        SetupIntroCameras();

    // 2. Nothing more until the game clock reaches the start (wrap-safe).
    CInstanceMgr* instance = CInstanceMgr::Get();
    // The intro is counted on the instance's timer; Now() stands in when there is no instance or
    // no timer.
    INormalTimer* timer = instance ? instance->GetNormalTimer() : nullptr;
    const uint32_t now = timer ? timer->GetTime() : Now();
    // Both differences are unsigned, and the smaller one tells which side of the start the clock
    // is on. With start 5000, now 4990 gives 4294967286 against 10 and waits; now 5010 gives 10
    // against 4294967286 and goes on. Equal times give 0 against 0 and wait one more call.
    if (now - m_nStartValue >= m_nStartValue - now)
        return true;
    const uint32_t elapsed = now - m_nStartValue;

    // 3. Monster hunt: the hunters idle until the hunt's own intro is over.
    if (m_nSpecialMode == 2 && StepHuntIntro())
        return true;
    // 4. The degree logo of special mode 1.
    if (m_nSpecialMode == 1 && elapsed < kDegreeLogoEnd && StepDegreeLogo(elapsed))
        return true;
    // 5. The item battle's logo and stars.
    if (m_nGameMode == 5 && elapsed < kItemIntroEnd && StepItemBattleIntro(elapsed))
        return true;
    // 6. Waits.
    if ((m_room && m_room->familyFlag && elapsed < 3000) || (m_bShowTime && elapsed < 800) ||
        (m_nSpecialMode == 4 && elapsed < 800))
        return true;
    // 7. The move-up logo, then its level meter.
    if (m_nKeyStyle == 3 && StepMoveUpIntro(elapsed))
        return true;
    // 8. ShowTime: the level meter's demonstration.
    if (m_bShowTime) {
        // ShowTime is tested first, so a ShowTime song skips the displays of step 9. With key
        // style 3 the logo holds until 5000 ms and the demonstration from there to 6200 ms.
        if (StepShowTimeIntro(elapsed))
            return true;
    } else if (m_nGameMode == 5) {
        // 9. The play displays of the item battle and move-up.
        if (!m_bOnlooker)
            Show("winitem");
    } else if (m_nKeyStyle == 3) {
        // Special modes 1 and 3 have a score display of their own, and the plain one must go when
        // it appears.
        if (m_nSpecialMode == 1 || m_nSpecialMode == 3) {
            Show("myscore_degree");
            Hide("myscore");
        } else {
            Show("myscore");
        }
    }
    // 10. The end of the intro.
    EndIntro();
    return false;
}

// StepIntro calls this in every frame until the flag is set. Special modes 2 and 4 set it on their
// first call, even without a camera manager, so the tracks are not loaded again; in the other
// modes the call does nothing.
void CStateGameplay::SetupIntroCameras()
{
    CCameraMgr* cameras = CCameraMgr::Get();
    if (m_nSpecialMode == 2) {
        if (cameras) {
            cameras->ClearCameraLists();
            // One seated player gets list 127, two or more get 128. With nobody seated no list is
            // loaded after the clearing.
            if (m_nSeatedNow == 1)
                cameras->LoadCameraLists(127);
            else if (m_nSeatedNow >= 2)
                cameras->LoadCameraLists(128);
            cameras->PlayCameraList();
        }
        // Also without hunters: the listener marks the hunter cameras ready.
        RegisterHuntCameraListener();
        m_bIntroCamerasSet = 1;
    } else if (m_nSpecialMode == 4) {
        if (cameras) {
            cameras->ClearCameraLists();
            // Up to three seated players use list 134, four or more use 135.
            cameras->LoadCameraLists(m_nSeatedNow < 4 ? 134 : 135);
            cameras->PlayCameraList5();
        }
        m_bIntroCamerasSet = 1;
    }
}

// Holds the intro until the hunter cameras are reported ready, which is why the listener is
// registered in SetupIntroCameras first. Once they are ready it changes to camera list 129, gives
// the dancers fresh idle clips and returns false, so StepIntro goes on to its later steps in the
// same call.
bool CStateGameplay::StepHuntIntro()
{
    if (!m_bHunterCameraReady) {
        StartEffectOnce("TransHunter2");
        // This branch runs in every waiting frame. Passing false leaves running clips alone and
        // refills just those dancers whose clip has ended.
        PlayHuntIdleClips(false);
        return true;
    }
    if (CCameraMgr* cameras = CCameraMgr::Get()) {
        cameras->ClearCameraLists();
        cameras->LoadCameraLists(129);
        cameras->PlayCameraList();
    }
    PlayHuntIdleClips(true);
    return false;
}

// With all false, an avatar that is still playing is skipped, so its clip runs to the end before
// another random one follows. With all true the running clip is replaced at once, which starts the
// dancers afresh when the cameras change.
void CStateGameplay::PlayHuntIdleClips(bool all)
{
    CMotionLib* motions = CMotionLib::Get();
    if (!motions)
        return;
    for (int i = 0; i < m_nPlayerCount && i < kSlots; ++i) {
        CDancer* d = m_pDancer[i];
        CAvatarModel* avatar = d ? d->GetAvatar() : nullptr;
        if (!avatar || (!all && ModelPlaying(avatar)))
            continue;
        // Flying is tested before style B, so a dancer with both flags takes category 45, not 46;
        // a dancer with neither takes 21.
        const uint32_t category = d->m_bFlying ? 45 : d->m_bStyleB ? 46 : 21;
        avatar->PlayMotion(motions->GetRandomMotion(category, d->m_bMale), 1, true, 0.0f, 0.0f, -1, -1);
    }
}

// A step counter that starts at -1 and moves at most one step per call, so a late frame catches up
// over the next calls instead of skipping effects. The result is true even after the last step; it
// is the 5000 ms limit in StepIntro that lets the intro go on.
bool CStateGameplay::StepDegreeLogo(uint32_t elapsed)
{
    switch (m_nDegreeLogoStep) {
    case -1:
        StartEffect("TransDegreeLogo");
        m_nDegreeLogoStep = 0;
        break;
    case 0:
        if (elapsed > 1000) {
            PlaySoundEffect(282);
            Matrix view, projection;
            ScreenCamera(&view, &projection, {0.0f, 0.0f, -1000.0f}, {0.0f, 0.0f, 0.0f}, 800.0f, 1200.0f);
            // The logo lives in a member slot because step 6 has to stop this same effect about
            // three seconds later.
            CEffectInstance& logo = Instance(m_effIntroLogo);
            logo.SetTransform({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {200.0f, 200.0f, 200.0f});
            logo.Play(123, kIntroCategory, kIntroPass, kIntroCamera, &view, &projection);
            m_nDegreeLogoStep = 1;
        }
        break;
    // Steps 1, 2, 4 and 5 start nothing and merely hold the counter until their time has passed.
    case 1: if (elapsed > 1025) m_nDegreeLogoStep = 2; break;
    case 2: if (elapsed > 1075) m_nDegreeLogoStep = 3; break;
    case 3:
        if (elapsed > 1125) {
            StartEffect("TransDegreeLogo4");
            m_nDegreeLogoStep = 4;
        }
        break;
    case 4: if (elapsed > 1175) m_nDegreeLogoStep = 5; break;
    case 5: if (elapsed > 1225) m_nDegreeLogoStep = 6; break;
    case 6:
        if (elapsed > 4000) {
            Instance(m_effIntroLogo).Stop();
            StartEffect("TransDegreeLogo7");
            m_nDegreeLogoStep = 7;
        }
        break;
    default: break;
    }
    return true;
}

// Keeps no counter: which pictures are already shown is the progress, so hiding one of them from
// elsewhere would play its step again. The function returns true throughout and is ended by the
// caller's 5000 ms limit.
bool CStateGameplay::StepItemBattleIntro(uint32_t elapsed)
{
    if (!Shown("ItemBattle1")) {
        // In a partner game nothing is shown here. While ItemBattle1 stays hidden, the calls end
        // at this point and the intro just waits out its time.
        if (!m_bPartnerGame) {
            Show("ItemBattle");
            Show("ItemBattle1");
            StartEffect("TransItemBattle1");
            PlayRotation("CirItem2");
            PlayRotation("CirItem3");
            PlaySoundEffect(95);
        }
        return true;
    }
    // From 1100 ms on, the third picture and the stars wait until ItemBattle2 is on screen. This
    // function does not show it itself.
    if (!Shown("ItemBattle2") && elapsed >= 1100)
        return true;
    // Returning right after the third picture keeps it in a frame of its own, before the first
    // star.
    if (!Shown(kItemBattle3.picture) && elapsed >= kItemBattle3.at) {
        Show(kItemBattle3.picture);
        StartEffect(kItemBattle3.effect);
        return true;
    }
    // One star at most per call, in table order. If a slow frame makes two stars due together, the
    // second follows in the next call.
    for (const SItemStar& star : kItemStars) {
        if (!Shown(star.picture) && elapsed >= star.at) {
            Show(star.picture);
            StartEffect(star.effect);
            break;
        }
    }
    return true;
}

// Returns true for the first 5000 ms, with the logo's own visibility marking that its sound and
// effects have been started. The fade from 4000 ms on is asked for in every frame and therefore
// uses StartEffectOnce.
bool CStateGameplay::StepMoveUpIntro(uint32_t elapsed)
{
    if (elapsed < kMoveUpLogoEnd) {
        if (!Shown("WinMoveUpLogo")) {
            Show("WinMoveUpLogo");
            PlaySoundEffect(116);
            StartEffect("ScaleMoveUp");
            StartEffect("MoveUpTransItemBattle1");
            PlayRotation("MoveUpCirItem2");
            PlayRotation("MoevUpCirItem3");
        } else if (elapsed >= 4000) {
            StartEffectOnce("AlphaMoveUpLogo2");
        }
        return true;
    }
    Hide("WinMoveUpLogo");
    // A move-up song with ShowTime passes here every frame until 6200 ms: the meter is made once.
    if (!m_pEnergyMeter) {
        // The meter is upright, 13 wide and 310 high.
        CreateEnergyMeter(494, 237, 507, 547, true);
        if (m_pEnergyMeter) {
            // It starts empty and hidden; StepKeyStyleDisplays shows it once the note engine's
            // move-up pictures are ready.
            m_pEnergyMeter->SetValue(0);
            m_pEnergyMeter->SetVisible(false);
        }
    }
    return false;
}

// The state owns the meter through a raw pointer, so an old one is deleted before the new one
// replaces it; deleting null does nothing. The callers test the pointer again before they use it.
void CStateGameplay::CreateEnergyMeter(int32_t left, int32_t top, int32_t right, int32_t bottom, bool vertical)
{
    delete m_pEnergyMeter;
    m_pEnergyMeter = gameplay::CreateLevelMeter(left, top, right, bottom, m_nLevelThreshold, vertical);
}

// Returns true until 6200 ms. The first call sets up the displays and the following ones fill the
// meter level by level, then drop it to zero for the song.
bool CStateGameplay::StepShowTimeIntro(uint32_t elapsed)
{
    // An onlooker waits just as long but gets no meter, no score display and no sound.
    if (m_bOnlooker)
        return elapsed < kShowTimeDemoEnd;
    ILocalTime* clock = Clock();
    const uint8_t view = gameplay::NoteViewOption();
    // Time and step are both zero before the first call alone. The step becomes 1 below and stays
    // above zero, so clearing the time at the end of the demonstration does not start it again.
    if (m_dwMeterDemoTime == 0 && m_nMeterDemoStep == 0) {
        m_dwMeterDemoTime = Now();
        if (m_nKeyStyle == 0) {
            if (view == 0 || view == 2) {
                if (!m_pEnergyMeter)
                    CreateEnergyMeter(22, 14, 510, 29, false);
                if (m_pEnergyMeter) {
                    m_pEnergyMeter->SetVisible(true);
                    m_pEnergyMeter->SetValue(0);
                }
                Show("WinMyEnergy");
            } else if (view == 1) {
                Show("WinMyEnergyLean");
                PlayRotation("CirShowTimeLean");
                if (Ctl2D::CCtlBase* score = GetCtlByName("ShowTimeScore"))
                    score->m_x -= 250.0f;
            }
        }
        Show("ShowTimeScore");
        m_nMeterDemoStep = 1;
        PlaySoundEffect(77);
    }
    // Tested after the setup, so the displays come up even if the first call is already past the
    // limit.
    if (elapsed >= kShowTimeDemoEnd)
        return false;
    if (m_nKeyStyle == 0 && (view == 0 || view == 2)) {
        if (CEffectMeter* meter = m_pEnergyMeter) {
            meter->Render();
            // Starting from step 1, the first 1200 ms raise the meter to threshold 1 and set step
            // 2, the next 1200 ms raise it to threshold 2 and set step 3. When the shown value has
            // reached threshold 2, the else branch empties the meter.
            if (meter->GetShownValue() < m_nLevelThreshold[2] || m_nMeterDemoStep != 3) {
                if (m_dwMeterDemoTime != 0 && clock && clock->IsElapsed(&m_dwMeterDemoTime, kMeterDemoStepMs, true) &&
                    m_nMeterDemoStep < 3) {
                    meter->SetValue(m_nLevelThreshold[m_nMeterDemoStep]);
                    // The end is set from the start time the meter has after SetValue, so the rise
                    // takes the whole step. The drop to zero below gets 1 ms instead.
                    meter->SetEndTime(meter->GetStartTime() + kMeterDemoStepMs);
                    ++m_nMeterDemoStep;
                }
            } else {
                // Once the meter has dropped, its shown value is below threshold 2 and the first
                // branch is taken again; the zero time keeps it from doing more. ShowTimeMeterDemo
                // reads the same zero as the end of the demonstration.
                m_dwMeterDemoTime = 0;
                meter->SetValue(0);
                meter->SetEndTime(meter->GetStartTime() + 1);
            }
        }
    } else if (m_nKeyStyle == 0 && view == 1) {
        // The lean view has no meter to fill, so its demonstration counts as over at once.
        m_dwMeterDemoTime = 0;
    }
    return true;
}

// Changes the phase, starts the note engine, then sets the displays by mode, key style and special
// mode. The order matters where a later step hides what an earlier one has shown.
void CStateGameplay::EndIntro()
{
    m_nPlayPhase = PLAY_HUD;
    if (CNewNote* note = m_pNoteTrack ? m_pNoteTrack->GetNote() : nullptr) {
        if (m_bOnlooker)
            note->SetShowTimeMark(1); // the onlooker's panel plays by itself
        note->StartPlay(0);
        if (m_nGameMode == 8) {
            for (int r = 0; r < 4; ++r)
                note->AddRandomBubble();
            ReportBubbles(-1);
        }
    }
    // The seven-lane displays depend on the room's flag, not on the key style, and replace the
    // whole set of plain life displays.
    const bool sevenLanes = GameplayRoomValues().plimoFlag == 2;
    // With ShowTime none of the life displays in this block comes up.
    if (!m_bShowTime) {
        if (sevenLanes) {
            Show("PLIhp_progress");
            Show("myPLIscore");
        } else {
            if (m_nSpecialMode == 2 && !m_bOnlooker) {
                Show("WinMonsterHp");
                Show("MonsterMyhp_progress");
                Show("MonsterMyhpEft_Progress");
            }
            // The same conditions as plainBar in StepLifeBar, apart from ShowTime, which is ruled
            // out above; the two must agree on which songs have this bar.
            if (m_nGameMode != 1 && m_nKeyStyle != 6 && m_nSpecialMode != 2) {
                Show("myhp_progress");
                Show("HpEft_Progress");
            }
            if (m_nSpecialMode != 1 && m_nSpecialMode != 2 && m_nSpecialMode != 3)
                Show("MyFullHp");
            if (m_nSpecialMode == 2) {
                Show("monster_progress1");
                Hide("monster_progress2");
            }
        }
    }
    // Has to follow the block above, which may just have shown both controls.
    if (m_nKeyStyle == 3) {
        Hide("HpEft_Progress");
        Hide("MyFullHp");
    }
    // At most one background is shown and the first match wins: special modes 1 and 3 get theirs
    // even with ShowTime, while the plain one needs a song without it.
    if (sevenLanes)
        Show("PLIHpBack");
    else if (m_nSpecialMode == 1 || m_nSpecialMode == 3)
        Show("MyHpBack_degree");
    else if (m_nGameMode != 1 && !m_bShowTime && m_nKeyStyle != 6 && m_nSpecialMode != 2)
        Show("MyHpBack");

    // One closing effect from this chain, with the family battle first. Clearing both flags ends
    // the family state, including the 3000 ms wait in StepIntro. If the effect is not found, the
    // flags stay and the song's own mode picks the effect.
    if (m_bFamilyBattle && FindEffect("TransFamilyBattle2")) {
        if (m_room)
            m_room->familyFlag = 0;
        m_bFamilyBattle = 0;
        StartEffect("TransFamilyBattle2");
    } else if (m_bShowTime) {
        StartEffect("TransShowTime2");
        PlayRotation("Cirwin1");
        PlayRotation("Cirwin2");
    } else if (m_nSpecialMode == 4) {
        StartEffect("TransNewLean2");
        PlayRotation("NewLeanCirwin1");
        PlayRotation("NewLeanCirwin2");
    } else if (m_nGameMode == 5) {
        StartEffect("TransItemBattle2");
    }
    // These tests stand outside the chain, so a key style's closing effect can play beside the
    // mode's.
    if (m_nKeyStyle == 4)
        StartEffectOnce("TransDrum2");
    if (m_nKeyStyle == 5)
        StartEffectOnce("TransSixkey2");
    if (m_nGameMode == 8)
        StartEffectOnce("TransBubble2");
    if (m_nKeyStyle == 6)
        StartEffectOnce("TransPLIkey2");
}

// Does nothing unless the room's key style is 7. For that style it may be called again: the frames
// are reused and placed anew for the current note view.
void CStateGameplay::PlaceLaneFrames()
{
    if (!m_room || m_room->keyStyle != 7)
        return;
    CEffectInstance& first = Instance(m_effLaneFrame[0]);
    CEffectInstance& second = Instance(m_effLaneFrame[1]);
    // Both frames stop before the view is looked at, so a view other than 0, 1 or 2 leaves no old
    // frame running.
    first.Stop();
    second.Stop();
    Matrix view, projection;
    const uint8_t noteView = gameplay::NoteViewOption();
    if (noteView == 1) {
        // The lean camera looks down by 300 over a depth of 2700, about 6 degrees. Eye and target
        // share x = -25, so the view is not turned sideways.
        ScreenCamera(&view, &projection, {-25.0f, 0.0f, -1000.0f}, {-25.0f, -300.0f, 1700.0f}, 1056.0f, 3300.0f);
        first.SetTransform({-260.0f, -420.0f, 0.0f}, {91.0f, 0.0f, 0.0f}, {100.0f, 1700.0f, 150.0f});
        second.SetTransform({190.0f, -420.0f, 0.0f}, {91.0f, 0.0f, 0.0f}, {100.0f, 1700.0f, 150.0f});
    } else if (noteView == 0 || noteView == 2) {
        // The upright views look straight along z at the origin, 1000 away, which lies between the
        // near plane at 800 and the far one at 1200.
        ScreenCamera(&view, &projection, {0.0f, 0.0f, -1000.0f}, {0.0f, 0.0f, 0.0f}, 800.0f, 1200.0f);
        first.SetTransform({-213.0f, -380.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {80.0f, 400.0f, 70.0f});
        second.SetTransform({185.0f, -380.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {80.0f, 400.0f, 70.0f});
    } else {
        return;
    }
    first.Play(170, kIntroCategory, kIntroPass, kIntroCamera, &view, &projection);
    second.Play(165, kIntroCategory, kIntroPass, kIntroCamera, &view, &projection);
}

// The effects are stopped but their objects are kept for the next use; a slot that was never
// filled is null and skipped. Pictures and meter are released.
void CStateGameplay::FreeIntroDisplays()
{
    for (auto* slot : {&m_effIntroLogo, &m_effLaneFrame[0], &m_effLaneFrame[1], &m_effHuntAttack})
        if (*slot)
            (*slot)->Stop();
    StopPlayEffects();
    m_effShowTime[0].Stop();
    ReleaseDisplayPictures();
    ReleaseEnergyMeter();
}
