// The own pet in the lobby: its panel (11015) and stage changes (11025), the talk cycle of its
// speech bubble, and its adventures (11013) with the items it brought back.
#include <algorithm>

#include "2DControl/CtlStatic.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "avatar/AvatarBuilders.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "state/lobby/LobbyHooks.h"
#include "state/lobby/LobbyUi.h"
#include "state/lobby/OwnItemMsgs.h"
#include "state/lobby/StateLobby.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"

using namespace Ctl2D;
using namespace lobbyui;

namespace {
// The two limits split pet kinds into three ranges: below 1000120 a plain motion, 1000120 and
// 1000121 none, from 1000122 on a motion that depends on the stage.
constexpr int32_t kNoMotionFirst = 1000120;
constexpr int32_t kStagedFirst = 1000122;

CPlayerInfo* OwnRecord()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    return players ? players->GetOwnInfo() : nullptr;
}

CCtlAvtShow* PetShow()
{
    return dynamic_cast<CCtlAvtShow*>(Find("PetAvatarShow"));
}
} // namespace

// Switches the panel between the current pet and the picture for having none. The speech bubble
// starts hidden in both cases.
void CStateLobby::OnPetInfoAck()
{
    CPlayerInfo* own = OwnRecord();
    if (own && own->m_pCurrentPet) {
        Show("PetBG", true);
        Enable("PetBG", false);
        Show("PetShow", false);
        Show("PetAvatarShow", true);
        ShowPetAvatar(*own);
        m_petShown = true;
    } else {
        Show("Pet", true);
        Show("PetBG", false);
        Show("PetShow", true);
        Show("PetAvatarShow", false);
    }
    Show("expre", false);
}

// Builds the avatar, then scales it, then picks its motion by kind. Also called again by
// OnPetStageAck when the current pet changes its stage.
void CStateLobby::ShowPetAvatar(CPlayerInfo& own)
{
    CCtlAvtShow* show = PetShow();
    CPetInfo* pet = own.m_pCurrentPet;
    if (!show || !pet)
        return;
    SetCurrentPackage("Datas\\PetAvatar.bin");
    show->SetAvatarWithWings(CreatePetAvatar(*pet, true, true));
    SetPetAvatarScale(own);
    if (pet->m_kind < kNoMotionFirst) {
        show->SetItemMotion(0, pet->m_kind, 1, 1);
    } else if (pet->m_kind >= kStagedFirst) {
        // Staged motions come from a package of their own. It stays the current one on return, so
        // later avatar code has to select its package again.
        SetCurrentPackage("Datas\\petmotion.bin");
        show->SetItemMotionEx(0, pet->m_kind, 1, 1, pet->m_stage);
    }
}

void CStateLobby::SetPetAvatarScale(const CPlayerInfo& own)
{
    CCtlAvtShow* show = PetShow();
    const CPetInfo* pet = own.m_pCurrentPet;
    if (!show || !pet)
        return;
    show->SetCamera(0.0f, 0.0f, 3.0f);
    float scale = 2.5f;
    // Only these two kinds shrink as they grow: stage 2 gives 1.5 and stage 3 gives 1.0. Their
    // other stages, and a kind such as 1000124 at any stage, keep 2.5.
    if (pet->m_kind == 1000122 || pet->m_kind == 1000123) {
        if (pet->m_stage == 2)
            scale = 1.5f;
        else if (pet->m_stage == 3)
            scale = 1.0f;
    }
    show->m_fFrameScale = scale;
}

// The id and stage are read only after a result of 0, and nothing is changed unless both arrived
// whole.
void CStateLobby::OnPetStageAck(CMsg* msg)
{
    int32_t result = 0, id = 0;
    uint8_t stage = 0;
    msg->Read(result);
    if (msg->HasError() || result != 0)
        return;
    msg->Read(id).Read(stage);
    CPlayerInfo* own = OwnRecord();
    if (msg->HasError() || !own)
        return;
    for (int i = 0; i < 8; ++i) {
        CPetInfo* pet = own->m_pets[i];
        // Places in the pet array may be null. The search stops at the first pet with the id.
        if (!pet || pet->m_id != id)
            continue;
        // Stored before the redraw, because ShowPetAvatar takes both scale and motion from the
        // stage.
        pet->m_stage = stage;
        if (pet == own->m_pCurrentPet)
            ShowPetAvatar(*own);
        break;
    }
}

void CStateLobby::StepPetTalk()
{
    m_petTalk.Step(RealNow(), OwnRecord());
}

// Keeps the result in members so that the dialog can open later. The count, items and money are
// taken over whatever ReadAdventure returns, but only a haul makes the dialog pending.
void CStateLobby::OnPetAdventureResult(CMsg* msg)
{
    m_riskPending = false;
    ownitems::SAdventure result;
    const bool haul = ownitems::ReadAdventure(*msg, result, kSource);
    m_riskCount = result.count;
    // Copies the full array and not just count entries, so m_riskItems must be at least as long as
    // result.items.
    std::copy(std::begin(result.items), std::end(result.items), m_riskItems);
    m_riskBonus = result.money;
    if (haul) {
        m_riskPending = true;
        OpenPendingRisk();
    }
}

void CStateLobby::OpenPendingRisk()
{
    // While another dialog is open the pending flag stays set, so a later call can still show the
    // result.
    if (!m_riskPending || AnyDialogOpen(true))
        return;
    // Cleared before opening, so one adventure opens the dialog once.
    m_riskPending = false;
    OpenDialog(SLOT_RISK_RESULT, MakeLobbyDialog(LobbyLinks().dialogs.riskResult, "CRiskResultDlg", m_riskCount, m_riskItems));
}
