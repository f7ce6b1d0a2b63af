// The house's message switch: the state's own handlers by id, then the open dialogs in their
// order of delivery. Every consumer reads the message from its first field.
#include "dialog/refine/RefineDlg.h"
#include "dialog/refine/RefineExDlg.h"
#include "net/Msg.h"
#include "state/StateMgr.h"
#include "state/myhouse/StateMyHouse.h"
#include "ui/UIDialog.h"

namespace myhousedispatch {

using H = CStateMyHouse;

// The first group after refine and compose, in their order of delivery.
constexpr H::EDialog kFirstGroup[] = {H::DLG_TREASURE_HOUSE, H::DLG_RIGHTS_GAME, H::DLG_LOVE_TREE,   H::DLG_RAINBOW,
                                      H::DLG_WINGS,          H::DLG_BANGLE,      H::DLG_MAIL,        H::DLG_EVENT_INQUIRIES,
                                      H::DLG_CABINET,        H::DLG_CERTIFICATE, H::DLG_BANGLE_SHOW, H::DLG_ITEM,
                                      H::DLG_RECORD_PLAYER,  H::DLG_TV,          H::DLG_PET};
// The second group, which gets every message.
constexpr H::EDialog kSecondGroup[] = {H::DLG_EXCHANGE_AWARD, H::DLG_CARNIE,    H::DLG_ANGEL_GIFT,
                                       H::DLG_WISH,           H::DLG_ANGEL,     H::DLG_WISH_LIST,
                                       H::DLG_WISH_GIFT_LIST, H::DLG_PIECES,    H::DLG_ITEM_SPLIT};

} // namespace myhousedispatch

bool CStateMyHouse::AnyFirstGroupOpen() const
{
    if (m_refine.IsAnyOpen())
        return true;
    for (EDialog slot : myhousedispatch::kFirstGroup)
        if (m_dialogs[slot])
            return true;
    CStateMgr* mgr = CStateMgr::Get();
    return mgr && mgr->GetDialog(CStateMgr::DLG_OVERLAY);
}

void CStateMyHouse::Deliver(IUIDialog* dialog, CMsg* msg)
{
    if (!dialog)
        return;
    msg->Clear();
    dialog->OnNetMsg(msg);
}

void CStateMyHouse::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    msg->Clear();
    switch (msg->GetID()) {
    case 4093: OnTitleChangedAck(*msg); break;
    case 7001: OnItemListAck(*msg); break;
    case 7018: OnItemBagAck(*msg); break;
    case 14006: OnItemPackAck(*msg); break;
    // The compose dialog's refine answer: a refine dialog opens unless one is open, and the
    // compose dialog closes.
    case CRefineDlgHost::kMsgOpen: m_refine.OnNetMsg(msg); break;
    case 13040: OnPlantAck(*msg); break;
    case 13042: OnGardenDataAck(*msg); break;
    case 13044: OnCultivateAck(*msg); break;
    case 13049: OnCultivateResultAck(*msg); break;
    case 13051: OnHarvestAck(*msg); break;
    case 13062: OnPlantUpdateAck(*msg); break;
    case 13063: OnDeletePlantAck(*msg); break;
    case 13083: OnPlantRewardAck(*msg); break;
    case 13093: OnGrowLogAck(*msg); break;
    case 13095: OnGardenFriendsAck(*msg); break;
    case 6501: OnCoupleApplyAck(*msg); break;
    case 6505: OnCoupleApplyResultAck(*msg); break;
    case 6507: OnRingChangeRequestAck(*msg); break;
    case 6511: OnRingChangeResultAck(*msg); break;
    // The own record is read by the player information manager before the house sees it.
    case 2001:
    case 11015: OnPlayerInfoChanged(); break;
    case 11013: OnPetOutingAck(*msg); break;
    case 11025: OnPetStateAck(*msg); break;
    case 6001: OnMailListAck(*msg); break;
    case 17009: OnVipLevelAck(*msg); break;
    case 2058: OnStageInviteAck(*msg); break;
    case 3003: OnStageEnterAck(*msg); break;
    case 63301: OnCarnivalInfoAck(*msg); break;
    // The shared house: invitations, the inviter's word and the move into it.
    case 2141:
    case 13001:
    case 13002:
    case 13006:
    case 13056: m_cohabitInvite.OnNetMsg(msg); break;
    default: break;
    }
    // The first group only while one of it is open (the overlay counts; the state manager
    // serves it).
    if (AnyFirstGroupOpen()) {
        Deliver(m_refine.GetDialog(), msg);
        Deliver(m_refine.GetCompose(), msg);
        for (EDialog slot : myhousedispatch::kFirstGroup)
            Deliver(m_dialogs[slot].get(), msg);
    }
    for (EDialog slot : myhousedispatch::kSecondGroup)
        Deliver(m_dialogs[slot].get(), msg);
}
