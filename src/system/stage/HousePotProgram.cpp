// The per-frame pot program of the house scenes: plant motions (idle and the three reactions),
// the hovered pot's selection sound and cursor, the looping icons and the one-shot request icons.
#include <cstdlib>

#include "data/room/CohabitRoomSession.h"
#include "data/room/GardenData.h"
#include "data/room/RoomSession.h"
#include "sound/SoundMgr.h"
#include "system/files/Package.h"
#include "system/files/ResourceMgr.h"
#include "system/motion/AnimController.h"
#include "system/motion/Hierarchy.h"
#include "system/motion/Motion.h"
#include "system/render/Cursor.h"
#include "system/stage/HousePots.h"
#include "system/stage/PlantModel.h"
#include "system/stage/StageClock.h"
#include "system/stage/StageScene.h"

using namespace housepots;

namespace {

const CohabitPotState* Record(uint32_t pot, bool myHouse)
{
    // Both the program and the rebuild code read plants through PotRecord, so they agree on which
    // pot numbers have a record.
    return PotRecord(int32_t(pot), myHouse);
}

// A null record or kind 0 means an empty pot, and neither counts as blooming whatever the stage
// says.
bool Blooming(const CohabitPotState* r)
{
    return r && r->kind != 0 && r->stage == 3;
}

// Looping is switched off so that IsPlaying turns false when the clip ends. The idle and reaction
// code waits for that before starting another clip, so a looping clip would block both.
void PlayOnce(CAnimController* controller, const CMotion* motion)
{
    controller->loop = 0;
    controller->Play(motion, true, 0.0f, 0.0f, nullptr);
}

} // namespace

// The reaction clips are held by the scene (one reference each) and given back at unload.
const CMotion* CStageScene::PlantMotion(uint32_t which, bool myHouse)
{
    if (which >= 5)
        return nullptr;
    // The slot is filled once and then reused, so the package of the first successful call decides
    // which clip it holds. A failed load leaves null and is tried again on the next call.
    if (!plantMotions[which]) {
        CResourceMgr* mgr = CResourceMgr::Get();
        if (!mgr)
            return nullptr;
        SetCurrentPackage(myHouse ? plantmodel::kMyHousePackage : plantmodel::kCohabitPackage);
        plantMotions[which] = mgr->LoadMotion(kPlantMotions[which]);
        ResetCurrentPackage();
    }
    return static_cast<const CMotion*>(plantMotions[which]);
}

// Starts the requested reaction clip again each time it ends, up to kReactionRepeats starts, then
// hands the pot back to idle. It acts only while idle is 0 and exactly one request is set.
void CStageScene::RunPotReactions(uint32_t object, SPot& pot, bool myHouse)
{
    CHierarchy* skeleton = PotSkeleton(object);
    if (!skeleton || pot.idle)
        return;
    CAnimController* controller = skeleton->GetAnimController();
    // Only one request set: A, B or C.
    const uint32_t set = uint32_t(pot.request[0] != 0) + uint32_t(pot.request[1] != 0) + uint32_t(pot.request[2] != 0);
    if (set != 1)
        return;
    const uint32_t r = pot.request[0] ? 0 : pot.request[1] ? 1 : 2;
    if (pot.requestCount[r] < kReactionRepeats) {
        if (!controller->IsPlaying()) {
            if (const CMotion* motion = PlantMotion(MOTION_A + r, myHouse)) {
                PlayOnce(controller, motion);
                ++pot.requestCount[r];
            }
        }
        return;
    }
    // The count rises when a clip starts, so this point is reached on the call after the sixth
    // start, while that clip may still be running. The idle code tests IsPlaying and so lets it
    // finish.
    pot.idle = 1;
    pot.request[r] = 0;
    pot.requestCount[r] = 0;
    if (myHouse && r == 2)
        myHousePotDone = 1;
}

void CStageScene::RunPotSelection(bool myHouse)
{
    const uint32_t count = GetPotCount();
    if (selectedPot != -1)
        if (CCursor* cursor = CCursor::Get())
            cursor->SetCursorType(kSelectCursor);
    if (selectedPot != previousSelectedPot) {
        // Selection sounds are numbered by pot, so pot 3 plays 288 + 3 = 291. This range covers
        // the largest house, while the test below uses the count of the current scene.
        if (selectedPot >= 0 && selectedPot <= 5)
            if (CSoundMgr* sound = CSoundMgr::Get())
                sound->PlayEffect(kSelectSound + selectedPot, 0, false);
        if (selectedPot >= 0 && uint32_t(selectedPot) < count) {
            // The own house keeps its pot at object 1 and its state in myHousePot. In the cohabit
            // scenes the pot number is also the object number.
            const uint32_t object = myHouse ? 1 : uint32_t(selectedPot);
            SPot& pot = myHouse ? myHousePot : pots[selectedPot];
            // The running clip is cut here because RunPotReactions starts nothing while the
            // controller is playing. The request set below is picked up by its next call.
            if (CHierarchy* skeleton = PotSkeleton(object))
                skeleton->GetAnimController()->Stop();
            pot.idle = 0;
            pot.request[0] = pot.request[2] = 0;
            pot.request[1] = 1;
        }
    }
    // Stored last, so the sound and the reaction happen once per change of selection, while the
    // cursor is set on every call with a selection.
    previousSelectedPot = selectedPot;
}

// Looping icons never show their last frame: the counter turns round at (count - 1).
void CStageScene::RunLoopingIcon(SPot& pot, uint32_t list, int32_t viewer)
{
    const std::vector<STexRect>& frames = plantIcons[list];
    if (frames.empty() || viewer == -1)
        return;
    uint32_t& counter = pot.iconFrame[list];
    if (StageElapsed(&pot.iconStamp[list], kIconPeriod)) {
        ++counter;
        // With four frames the counter runs 0, 1, 2 and back to 0. A single frame gives the limit
        // 0, so the counter stays at 0; the empty test above keeps size() - 1 from wrapping.
        if (counter >= frames.size() - 1)
            counter = 0;
    }
    // The owner sees the animation; a visitor sees the last frame as a still picture.
    if (viewer == 1)
        ShowPotIcon(pot, list, counter);
    else
        ShowPotIconLast(pot, list);
}

// One-shot icons show each frame once; the last active flag (water, fertilise, bugs, other) wins.
void CStageScene::RunRequestIcons(SPot& pot, int32_t viewer)
{
    for (uint32_t f = 0; f < 4; ++f) {
        if (!pot.indicatorFlag[f])
            continue;
        const uint32_t list = ICON_WATER + f;
        const std::vector<STexRect>& frames = plantIcons[list];
        uint32_t& counter = pot.iconFrame[list];
        if (frames.empty()) {
            pot.indicatorFlag[f] = 0;
            counter = 0;
            continue;
        }
        // The counter moves only once the period has passed. Three frames show as 0, 1, 2, and the
        // step to 3 clears the flag. This runs for a viewer of -1 too, so a request ends even when
        // nothing is drawn.
        if (StageElapsed(&pot.iconStamp[list], kIconPeriod) && ++counter >= frames.size()) {
            counter = 0;
            pot.indicatorFlag[f] = 0;
            continue;
        }
        if (viewer == 1)
            ShowPotIcon(pot, list, counter);
        else if (viewer == 0)
            ShowPotIcon(pot, list, 0);
    }
}

// Runs idle clips, reactions, selection and icons in that order. A reaction that ends or a pot
// selected in this call therefore gets its next clip on the following call.
void CStageScene::UpdatePlants()
{
    const uint32_t count = GetPotCount();
    if (sceneNumber == 50)
        return;
    CResourceMgr* mgr = CResourceMgr::Get();
    // Both idle clips stay loaded while the scene lives: the pots share one skeleton, which may
    // still play the clip that a blooming pot let go of this frame.
    PlantMotion(MOTION_IDLE, false);
    PlantMotion(MOTION_IDLE_VARIANT, false);
    for (uint32_t p = 0; p < count && p < objectCount; ++p) {
        // The idle clip is fetched every frame; the previous frame's reference goes back.
        const bool variant = Blooming(Record(p, false)) && (std::rand() & 1);
        IResource* clip = nullptr;
        if (mgr) {
            SetCurrentPackage(plantmodel::kCohabitPackage);
            clip = mgr->LoadMotion(kPlantMotions[variant ? MOTION_IDLE_VARIANT : MOTION_IDLE]);
            ResetCurrentPackage();
        }
        // The new reference is taken before the old one is released, so a clip that stays the same
        // never drops to zero references in between.
        if (objectMotions[p])
            objectMotions[p]->Release();
        objectMotions[p] = static_cast<CMotion*>(clip);
        CHierarchy* skeleton = PotSkeleton(p);
        if (clip && skeleton && pots[p].idle && !skeleton->GetAnimController()->IsPlaying())
            PlayOnce(skeleton->GetAnimController(), objectMotions[p]);
    }
    for (uint32_t p = 0; p < count && p < objectCount; ++p)
        RunPotReactions(p, pots[p], false);
    RunPotSelection(false);
    const int32_t viewer = CohabitViewer();
    for (uint32_t p = 0; p < count && p < objectCount; ++p) {
        const CohabitPotState* record = Record(p, false);
        if (!record || record->kind == 0)
            RunLoopingIcon(pots[p], ICON_EXPR100, viewer);
        else if (Blooming(record))
            RunLoopingIcon(pots[p], ICON_HARVEST, viewer);
    }
    // Request icons come after the looping ones because both draw on the same indicator and the
    // later picture stays.
    for (uint32_t p = 0; p < count && p < objectCount; ++p)
        RunRequestIcons(pots[p], viewer);
}

void CStageScene::UpdateMyHousePot()
{
    // The pot is object 1, so at least two objects must exist.
    if (sceneNumber != 50 || objectCount < 2)
        return;
    if (CHierarchy* skeleton = PotSkeleton(1))
        if (myHousePot.idle && !skeleton->GetAnimController()->IsPlaying())
            if (const CMotion* idle = PlantMotion(MOTION_IDLE, true))
                PlayOnce(skeleton->GetAnimController(), idle);
    RunPotReactions(1, myHousePot, true);
    RunPotSelection(true);
    UpdateMyHousePotIcons();
    UpdateMyHouseRequestIcons();
}

void CStageScene::UpdateMyHousePotIcons()
{
    const CohabitPotState* record = Record(0, true);
    if (!record || record->kind == 0)
        RunLoopingIcon(myHousePot, ICON_EXPR100, 1);
    else if (Blooming(record))
        RunLoopingIcon(myHousePot, ICON_HARVEST, 1);
}

void CStageScene::UpdateMyHouseRequestIcons()
{
    RunRequestIcons(myHousePot, 1);
}
