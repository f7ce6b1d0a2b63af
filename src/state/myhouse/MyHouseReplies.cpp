// The house's answers that every social place gives in its own copy: the own record changed
// (2001, 11015) with the pet beside the avatar, the pet's state (11025), the pet's outing (11013),
// the mail list (6001), the VIP badge on the plate (17009), an invitation into a stage game
// (2058, answered by 3002), the stage entry (3003) and the rainbow task (63301).
#include <climits>
#include <cstdio>
#include <string>

#include "2DControl/CtlLabel.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "avatar/AvatarModel.h"
#include "avatar/RoomAvatar.h"
#include "data/DataNet.h"
#include "data/player/MailBox.h"
#include "data/player/MailMsgReader.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/Msg.h"
#include "state/RainbowAnswer.h"
#include "state/StageEntry.h"
#include "state/StateMgr.h"
#include "state/lobby/LobbyUi.h"
#include "state/lobby/OwnItemMsgs.h"
#include "state/myhouse/MyHouseLinks.h"
#include "state/myhouse/StateMyHouse.h"
#include "system/InstanceMgr.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"
#include "system/scene/SceneMgr.h"
#include "ui/PicFolder.h"

namespace myhousereplies {

constexpr int kPetSlots = 8;
constexpr int kAnswerOk = 1;

// The dialogs whose being open keeps the outing result waiting: the furniture's, the result's
// own and the award exchange.
constexpr CStateMyHouse::EDialog kOutingBusy[] = {
    CStateMyHouse::DLG_MAIL,       CStateMyHouse::DLG_CABINET, CStateMyHouse::DLG_ITEM,
    CStateMyHouse::DLG_RECORD_PLAYER, CStateMyHouse::DLG_TV,   CStateMyHouse::DLG_PET,
    CStateMyHouse::DLG_RISK_RESULT, CStateMyHouse::DLG_EXCHANGE_AWARD};

void Warn(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateMyHouse::kSource, __LINE__, function, text.c_str());
}

CPlayerInfo* OwnRecord()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    return players ? players->GetOwnInfo() : nullptr;
}

CSceneNode* SceneRoot()
{
    CSceneMgr* scene = CSceneMgr::Get();
    return scene ? scene->GetRoot() : nullptr;
}

uint32_t LocalMs()
{
    CInstanceMgr* instance = CInstanceMgr::Get();
    ILocalTime* clock = instance ? instance->GetLocalTime() : nullptr;
    return clock ? clock->GetTime() : 0;
}

// A balance with money added, held within its 32 bits.
int32_t AddSaturated(int32_t balance, int32_t money)
{
    const int64_t sum = int64_t(balance) + money;
    return sum > INT32_MAX ? INT32_MAX : sum < INT32_MIN ? INT32_MIN : int32_t(sum);
}

} // namespace myhousereplies

namespace mhr = myhousereplies;

void CStateMyHouse::OnPlayerInfoChanged()
{
    CPlayerInfo* own = mhr::OwnRecord();
    if (!own)
        return;
    own->UpdateFameLevel();
    CRoomAvatar* avatar = m_ownAvatar.get();
    if (!avatar)
        return;
    avatar->RemovePet();
    avatar->ClearPetExpressionIcons();
    avatar->RemoveBaby();
    avatar->ClearBabyExpressionIcons();
    CSceneNode* root = mhr::SceneRoot();
    if (own->m_pCurrentPet) {
        avatar->SetPet(own->m_pCurrentPet);
        avatar->CreatePetModel();
        if (CAvatarModel* pet = avatar->GetPetModel(); pet && root && pet->GetParent() != root)
            root->AddChild(pet);
    } else if (CAvatarModel* pet = avatar->GetPetModel(); pet && root && pet->GetParent() == root) {
        root->RemoveChild(pet);
    }
}

void CStateMyHouse::OnPetStateAck(CMsg& msg)
{
    int32_t result = 0, id = 0;
    uint8_t state = 0;
    msg.Read(result);
    if (msg.HasError() || result != 0)
        return;
    msg.Read(id).Read(state);
    CPlayerInfo* own = mhr::OwnRecord();
    if (msg.HasError() || !own)
        return;
    for (int i = 0; i < mhr::kPetSlots; ++i) {
        CPetInfo* pet = own->m_pets[i];
        if (!pet || pet->m_id != id)
            continue;
        pet->m_stage = state;
        if (pet == own->m_pCurrentPet) {
            // The pet is rebuilt from its own package; whatever was current comes back after it,
            // so that the house's later pictures and models are not looked up among the pets'.
            std::string before;
            const bool had = GetCurrentPackage(before);
            SetCurrentPackage("Datas\\PetAvatar.bin");
            OnPlayerInfoChanged();
            if (had)
                SetCurrentPackage(before.c_str());
            else
                ResetCurrentPackage();
        }
        break;
    }
}

void CStateMyHouse::OnPetOutingAck(CMsg& msg)
{
    // Reads the result, shows the event's or the empty haul's notice and asks for the own record
    // (2000) in every case.
    ownitems::SAdventure outing;
    const bool haul = ownitems::ReadAdventure(msg, outing, kSource);
    m_outingCount = outing.count;
    for (int i = 0; i < ownitems::SAdventure::kPlaces; ++i)
        m_outingItems[i] = outing.items[i];
    if (outing.money != 0)
        if (CPlayerInfo* own = mhr::OwnRecord())
            own->m_gCoins = mhr::AddSaturated(own->m_gCoins, outing.money);
    if (!haul)
        return;
    for (EDialog slot : mhr::kOutingBusy)
        if (m_dialogs[slot]) {
            m_outingPending = 1;
            return;
        }
    SetDialog(DLG_RISK_RESULT, MakeMyHouseOutingResult(m_outingCount, m_outingItems));
}

void CStateMyHouse::OnMailListAck(CMsg& msg)
{
    // The byte after the count is read and not used here.
    ReadMailList(msg, CMailBox::Get());
}

void CStateMyHouse::OnVipLevelAck(CMsg& msg)
{
    int32_t result = 0, level = 0;
    msg.Read(result);
    if (!msg.HasError() && result == 0)
        msg.Read(level);
    if (msg.HasError()) {
        mhr::Warn("CStateMyHouse::OnVipLevelAck", "17009 is cut short: the badge stays");
        return;
    }
    SetCurrentPackage("Datas\\UI.bin");
    ShowHousePlateVip(m_plate, result, level, &m_vipBadge);
}

void CStateMyHouse::OnStageInviteAck(CMsg& msg)
{
    stageentry::AskInvite(msg, m_inviteRoom, m_inviteSecond, kSource, "CStateMyHouse::OnStageInviteAck",
                          [this, alive = std::weak_ptr<int>(m_alive)](int code) {
                              if (!alive.expired())
                                  OnStageInviteAnswer(code);
                          });
}

void CStateMyHouse::OnStageInviteAnswer(int code)
{
    if (code != mhr::kAnswerOk)
        return;
    stageentry::SendJoin(m_inviteRoom);
    m_inviteRoom = stageentry::kNoRoom;
    m_inviteSecond = 0;
}

void CStateMyHouse::OnStageEnterAck(CMsg& msg)
{
    stageentry::OnStageEnterAck(msg, [this] {
        m_nextState = stageentry::kStateRoom;
        m_leaving = 1;
        m_changeBackground = 1;
    });
}

void CStateMyHouse::OnCarnivalInfoAck(CMsg& msg)
{
    if (!rainbowanswer::Read(msg, mhr::LocalMs(), kSource, "CStateMyHouse::OnCarnivalInfoAck"))
        return;
    m_dialogs[DLG_RAINBOW].reset();
    OpenSlot(DLG_RAINBOW);
}
