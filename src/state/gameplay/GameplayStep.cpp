// The song state's per-frame step: the award scenes that follow a song, the chat system, the
// players' name labels over their dancers, the stage's ambient sound, then the game mode's own
// play update.
#include <string>

#include "avatar/AvatarModel.h"
#include "avatar/Dancer.h"
#include "data/room/RoomSession.h"
#include "dialog/chat/ChatSysMgr.h"
#include "note/replay/ReplayRecorder.h"
#include "sound/SoundMgr.h"
#include "state/gameplay/GameplayLog.h"
#include "state/gameplay/GameplayTables.h"
#include "state/gameplay/StateGameplay.h"
#include "system/files/Package.h"
#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"

namespace {

// Ambient sound of a room's stage scene (0: none).
int AmbientSoundOfScene(int scene)
{
    // Scenes 12 and 13 share sound 52, and a scene that is not listed gets 0, which
    // StartAmbientSound takes as nothing to play.
    switch (scene) {
    case 4: return 30;
    case 14: return 31;
    case 15: return 33;
    case 12:
    case 13: return 52;
    default: return 0;
    }
}

void PlaceOverDancer(Ctl2D::CCtlBase* control, int32_t x, int32_t y)
{
    // The tag and gift holder arrays are handed over unchecked, so a slot without a control is
    // skipped here.
    if (!control)
        return;
    control->m_x = float(x);
    control->m_y = float(y);
}

} // namespace

void CStateGameplay::Step()
{
    StepHuntLifeBars();
    if (m_bRedEnvelopeScene)
        StepRedEnvelopeScene();
    if (m_bLoveScene)
        StepLoveScene();
    if (CChatSysMgr* chat = CChatSysMgr::Get())
        chat->Update();
    PlaceNameLabels();
    SortOverlayOrder();
    // This is asked again on each step past PLAY_READY. Nothing here remembers that the sound was
    // already requested.
    if (m_nPlayPhase > PLAY_READY)
        StartAmbientSound();
    RunPlayUpdate();
}

void CStateGameplay::PlaceNameLabels()
{
    // Without a recorder, or with one in another state, the live dancers carry the labels.
    const bool playback = m_pReplayRecorder && m_pReplayRecorder->GetState() == CReplayRecorder::STATE_PLAYING;
    const bool scene = m_bRedEnvelopeScene || m_bLoveScene;
    for (int k = 0; k < kSlots; ++k) {
        int32_t x = 0, y = 0;
        if (m_pDancer[k] && !playback) {
            // A dancer without a screen position leaves its controls where they were. The slot
            // does not fall back to the seat's figure.
            if (!m_pDancer[k]->GetScreenPosition(&x, &y))
                continue;
            PlaceOverDancer(m_pPlayerTag[k], x, y);
            if (scene) {
                // Only the gift holder is shifted, and the name tag stays at x. With the dancer at
                // x = 300, shift code 1 puts the holder at 260, code 2 at 340 and any other code
                // at 300.
                const int shift = m_nAwardLabelShift[k] == 1 ? -40 : m_nAwardLabelShift[k] == 2 ? 40 : 0;
                PlaceOverDancer(m_ui.giftHolder[k], x + shift, y);
            }
            continue;
        }
        // A replay (or an empty slot) shows the seat's figure instead.
        CDancer* other = m_pSeatDancer[k];
        if (!other)
            continue;
        if (other->GetScreenPosition(&x, &y))
            PlaceOverDancer(m_pPlayerTag[k], x, y);
        // The attachments are updated even when the figure has no screen position, so this must
        // not move under the check above.
        if (CAvatarModel* avatar = other->GetAvatar())
            avatar->UpdateChildAttachments();
    }
}

void CStateGameplay::StartAmbientSound()
{
    // Without a room the scene counts as 0, which has no sound.
    const int sound = AmbientSoundOfScene(m_room ? m_room->sceneId : 0);
    if (!sound)
        return;
    if (CSoundMgr* mgr = CSoundMgr::Get())
        mgr->PlayAmbient(sound);
}

// True means that this call has dealt with the step, either because loading is still awaited or
// because the room was requested. False lets the caller carry on with the song.
bool CStateGameplay::BackToRoomOnResults(bool goOn)
{
    if (!m_room || !m_room->resultsArrived)
        return false;
    // Loading is waited for before goOn is looked at, so the room is never requested from here
    // while WaitLoading still reports true.
    if (WaitLoading())
        return true;
    if (goOn)
        return false;
    // The early arrival is only logged. The return to the room below happens in either case.
    if (m_nPlayPhase <= PLAY_READY)
        GameplayLogWarning("CStateGameplay::BackToRoomOnResults",
                           "results came before the song began (play phase " + std::to_string(m_nPlayPhase) +
                               "); back to the room");
    SetCurrentPackage("Datas\\UI.bin");
    RequestSceneAndState(kStateRoom);
    return true;
}

// The result is true once the phase is past loading, or when setUp itself succeeds in this call.
// Nothing here moves the phase on, so setUp is called again on later calls for as long as the
// phase stays PLAY_LOADING.
bool CStateGameplay::StepUntilSetUp(bool (CStateGameplay::*setUp)())
{
    // The milestones run before the phase is read, so a phase change made there counts in this
    // same call.
    StepMilestones(Now());
    if (m_nPlayPhase == PLAY_LEAVING)
        return false;
    if (m_nPlayPhase != PLAY_LOADING)
        return true;
    DrawLoadingPicture(0, 1, 4);
    return !WaitLoading() && (this->*setUp)();
}

// ModeGroup picks the update: mode 7 shares the PK update with mode 1, mode 2 runs the couple
// update, and a mode in no group does nothing here.
void CStateGameplay::RunPlayUpdate()
{
    // The team and couple games bring their own play update; modes 3, 4 and 10 have none.
    if (gameplay::ModeGroup(m_nGameMode) == gameplay::GROUP_NORMAL)
        UpdateGame();
    else if (gameplay::ModeGroup(m_nGameMode) == gameplay::GROUP_PK)
        UpdatePkPlay();
    else if (gameplay::ModeGroup(m_nGameMode) == gameplay::GROUP_COUPLE)
        UpdateCouplePlay();
}
