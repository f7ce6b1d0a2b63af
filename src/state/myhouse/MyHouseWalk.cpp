// Walking the own avatar with the arrow keys and pointing into the house scene: the hover marks
// the object under the pointer, a click on the pot chooses it.
#include "2DControl/CtlInput.h"
#include "avatar/RoomAvatar.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "state/myhouse/StateMyHouse.h"
#include "system/stage/StageScene.h"
#include "ui/QelUIMgr.h"

namespace myhousewalk {

// 0 up, 1 left, 2 down, 3 right; -1 for any other key.
int32_t DirectionOf(uint32_t key)
{
    switch (key) {
    case CStateMyHouse::kKeyUp: return 0;
    case CStateMyHouse::kKeyLeft: return 1;
    case CStateMyHouse::kKeyRight: return 3;
    case CStateMyHouse::kKeyDown: return 2;
    default: return -1;
    }
}

bool ModalOpen()
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    return ui && ui->IsDialogOpen();
}

} // namespace myhousewalk

void CStateMyHouse::OnWalkKeyDown(uint32_t key, uint32_t, Ctl2D::ICtlInput*)
{
    if (myhousewalk::ModalOpen())
        return;
    const int32_t direction = myhousewalk::DirectionOf(key);
    if (direction < 0)
        return;
    m_walkDirection = direction;
    UpdateWalk();
    StartWalk();
}

void CStateMyHouse::OnWalkKeyUp(uint32_t key, uint32_t, Ctl2D::ICtlInput*)
{
    if (myhousewalk::ModalOpen())
        return;
    const int32_t direction = myhousewalk::DirectionOf(key);
    if (direction < 0 || direction != m_walkDirection)
        return;
    m_walkDirection = -1;
    UpdateWalk();
}

void CStateMyHouse::UpdateWalk()
{
    // Ends a walk under way where the avatar stands.
    if (m_ownAvatar && m_ownModel)
        m_ownAvatar->CheckWalkArrival(m_ownAvatar->m_vPos);
}

void CStateMyHouse::StartWalk()
{
    if (m_ownAvatar && m_ownModel)
        m_ownAvatar->StartWalk(m_walkDirection);
}

void CStateMyHouse::OnSceneHover(Ctl2D::ICtlInput*, int x, int y)
{
    if (!m_stage)
        return;
    int32_t index = -1;
    m_stage->PickMapObject(x, y, &index, true);
}

void CStateMyHouse::OnScenePick(Ctl2D::ICtlInput*, int x, int y)
{
    if (!m_stage)
        return;
    int32_t index = -1;
    m_stage->PickMapObject(x, y, &index, false);
    if (index != -1 && index != 0)
        SelectPot(index);
}

void CStateMyHouse::SelectPot(int32_t pot)
{
    if (pot == -1)
        return;
    m_chosenPot = pot;
    CMsg msg(kMsgPotStates);
    msg.Write(uint8_t(1));
    StateNetSend(msg, 0);
}
