// The shared house's scene and keys: a click picks the object under the mouse (a pot goes to the
// garden's entry, the task board opens its dialog, the furniture of the house type acts), the
// hover marks it; Enter arms and then gives the chat focus, the arrows walk the own resident
// (13025: a stop, then a start) and stand it up from a seat.
#include <string>

#include "2DControl/CtlEdit.h"
#include "2DControl/CtlInput.h"
#include "2DControl/bubbles/CtlChatBubble.h"
#include "avatar/RoomAvatar.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/CohabitRoomSession.h"
#include "state/cohabit/StateCohabitHouse.h"
#include "state/room/WalkRequest.h"
#include "system/stage/StageScene.h"
#include "ui/QelUIMgr.h"

namespace cohabitscene {

constexpr uint16_t kMsgWalk = 13025;
constexpr uint8_t kStart = 0, kStop = 1;

// The furniture of a house type (1..3): bed, wardrobe, photo booth, baby, sofa.
struct SFurniture {
    int32_t bed, wardrobe, photo, baby, sofa;
};
constexpr SFurniture kFurniture[3] = {{4, 5, 6, 7, 8}, {5, 8, 10, 6, 7}, {8, 12, 14, 10, 9}};
// The pots and the task board of scenes 39, 40 and 41.
constexpr int32_t kPots[3] = {3, 4, 6};
constexpr int32_t kTaskBoard[3] = {3, 4, 6};

int OwnIndex()
{
    const CCohabitRoomSession* house = CCohabitRoomSession::Get();
    return house && house->ownResident < CStateCohabitHouse::kResidents ? house->ownResident : -1;
}

bool ModalOpen()
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    return ui && ui->IsDialogOpen();
}

// An emote, item or prop action, or a freeze: the resident does not start walking.
bool InAction(const CRoomAvatar& avatar)
{
    return avatar.m_bActionRunning || avatar.m_bItemLock || avatar.m_bModelHold || avatar.IsFrozen();
}

} // namespace cohabitscene

namespace chsc = cohabitscene;

void CStateCohabitHouse::OnSceneHover(Ctl2D::ICtlInput*, int x, int y)
{
    if (!m_stage)
        return;
    int32_t index = -1;
    m_stage->PickMapObject(x, y, &index, true);
}

void CStateCohabitHouse::OnSceneClick(Ctl2D::ICtlInput*, int x, int y)
{
    if (!m_stage)
        return;
    int32_t index = -1;
    m_stage->PickMapObject(x, y, &index, false);
    if (index != -1)
        OnSceneObject(index);
}

void CStateCohabitHouse::OnSceneObject(int32_t index)
{
    const int32_t scene = SceneNumber();
    if (scene < 39 || scene > 41)
        return;
    const int s = scene - 39;
    if (index >= 0 && index < chsc::kPots[s]) {
        SelectPot(index);
        return;
    }
    if (index == chsc::kTaskBoard[s]) {
        OpenIfClosed(DLG_TASK);
        return;
    }
    const CCohabitRoomSession* house = CCohabitRoomSession::Get();
    const int type = house ? house->houseStyle : 0;
    if (type < 1 || type > 3)
        return;
    const chsc::SFurniture& f = chsc::kFurniture[type - 1];
    if (index == f.bed)
        RequestSeat(false);
    else if (index == f.sofa)
        RequestSeat(true);
    else if (index == f.wardrobe)
        OpenWardrobe();
    else if (index == f.baby)
        OpenBabyInfo();
    else if (index == f.photo)
        RequestPhoto();
}

void CStateCohabitHouse::OnKeyDown(uint32_t key, uint32_t, Ctl2D::ICtlInput*)
{
    if (chsc::ModalOpen())
        return;
    const int own = chsc::OwnIndex();
    CRoomAvatar* avatar = own >= 0 ? m_residents[size_t(own)].get() : nullptr;
    // Back from a motion that moved the pair: the next key puts the player where it stood.
    if (!m_twoPerson && avatar && m_returnFlag[own]) {
        avatar->SetPosition(m_savedSpot[own]);
        m_returnFlag[own] = 0;
    }
    if (key == kKeyEnter) {
        if (m_focusArmed && own >= 0) {
            const CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
            const CPlayerInfo* record = players ? players->GetOwnInfo() : nullptr;
            // The own bubble of the local sex takes the keys.
            Ctl2D::CCtlChatBubble* bubble = m_bubbles[own][record && record->m_gender == 0 ? 1 : 0];
            if (Ctl2D::CCtlEdit* input = bubble ? bubble->GetInput() : nullptr)
                input->TakeFocus();
            m_focusArmed = 0;
            m_focusGiven = 1;
        } else if (!m_focusGiven) {
            m_focusArmed = 1;
        }
        return;
    }
    const int32_t direction = walkrequest::ArrowDirection(key);
    if (direction < 0 || m_twoPerson)
        return;
    if (own >= 0 && m_residents[size_t(own)] && m_residents[size_t(own)]->m_nPaired)
        DissolvePair(own);
    m_heldDirection = direction;
    m_keyHeld = 1;
    StopWalk();
}

void CStateCohabitHouse::OnKeyUp(uint32_t key, uint32_t, Ctl2D::ICtlInput*)
{
    if (chsc::OwnIndex() < 0)
        return;
    const int32_t direction = walkrequest::ArrowDirection(key);
    if (direction < 0 || direction != m_heldDirection)
        return;
    m_heldDirection = -1;
    StopWalk();
}

void CStateCohabitHouse::UpdateOwnWalk()
{
    const int own = chsc::OwnIndex();
    CRoomAvatar* avatar = own >= 0 ? m_residents[size_t(own)].get() : nullptr;
    if (!avatar)
        return;
    if (m_heldDirection == -1) {
        StopWalk();
        return;
    }
    if (avatar->IsFrozen() || avatar->m_bItemLock || avatar->m_bModelHold)
        return;
    if (m_seated[own]) {
        StandUp();
        return;
    }
    if (avatar->m_bWalking || !m_keyHeld)
        return;
    avatar->m_bMoveRequested = 1;
    avatar->CheckWalkArrival(avatar->m_vPos);
    // The server hears the stop once: a key that stopped a walk already said it.
    if (!m_stopSent)
        walkrequest::Send(*avatar, avatar->m_nDirection, chsc::kStop, chsc::kMsgWalk);
    m_stopSent = 1;
    m_keyHeld = 0;
    StopWalk();
    StartWalk(m_heldDirection);
}

void CStateCohabitHouse::StopWalk()
{
    const int own = chsc::OwnIndex();
    CRoomAvatar* avatar = own >= 0 ? m_residents[size_t(own)].get() : nullptr;
    if (!avatar || !avatar->m_bWalking)
        return;
    if (CCohabitRoomSession* house = CCohabitRoomSession::Get())
        house->movingResident = uint8_t(own);
    avatar->CheckWalkArrival(avatar->m_vPos);
    walkrequest::Send(*avatar, avatar->m_nDirection, chsc::kStop, chsc::kMsgWalk);
    m_stopSent = 1;
}

void CStateCohabitHouse::StartWalk(int32_t direction)
{
    const int own = chsc::OwnIndex();
    CRoomAvatar* avatar = own >= 0 ? m_residents[size_t(own)].get() : nullptr;
    if (!avatar || avatar->m_bWalking || chsc::InAction(*avatar))
        return;
    walkrequest::Send(*avatar, direction, chsc::kStart, chsc::kMsgWalk);
    m_stopSent = 0;
    avatar->StartWalk(direction);
}
