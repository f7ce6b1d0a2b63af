// The shared house's message switch: the state's own handlers by id, then the photo booth, the
// first group of dialogs (while one of its holders is open), the second group and the cohabit
// task dialog, in their order. Every consumer reads the message from its first field.
#include "dialog/refine/RefineDlg.h"
#include "dialog/refine/RefineExDlg.h"
#include "net/Msg.h"
#include "state/StateMgr.h"
#include "state/cohabit/StateCohabitHouse.h"
#include "state/room/RoomGardenTables.h"
#include "ui/UIDialog.h"

namespace cohabitdispatch {

using H = CStateCohabitHouse;

// The slots whose being open lets the first group have the messages (refine, compose and the
// activity dialog count too). The outing result counts and is served as the pet dialog is.
constexpr H::EDialog kHolders[] = {
    H::DLG_EVENT_INQUIRIES, H::DLG_MAIL,          H::DLG_CABINET,      H::DLG_ITEM,        H::DLG_BABY,
    H::DLG_RECORD_PLAYER,   H::DLG_TV,            H::DLG_PET,          H::DLG_RISK_RESULT, H::DLG_HOUSE_INFO,
    H::DLG_HOUSE_STYLE,     H::DLG_PLAYER_INFO,   H::DLG_SECOND_MAIL,  H::DLG_TREASURE_HOUSE,
    H::DLG_RIGHTS_GAME,     H::DLG_LOVE_TREE,     H::DLG_RAINBOW,      H::DLG_CERTIFICATE, H::DLG_BANGLE_SHOW,
    H::DLG_VIP};
// Delivery follows this order, not that of kHolders. The 14 slots here are all holders too; the
// other six holders, such as DLG_PLAYER_INFO and DLG_RAINBOW, open the gate but get their messages
// in the second group. A slot added here but left out of kHolders would hear nothing unless some
// other holder were open.
constexpr H::EDialog kFirstGroup[] = {
    H::DLG_CERTIFICATE, H::DLG_BANGLE_SHOW, H::DLG_VIP, H::DLG_MAIL, H::DLG_CABINET, H::DLG_BABY,
    H::DLG_EVENT_INQUIRIES, H::DLG_ITEM, H::DLG_RECORD_PLAYER, H::DLG_TV, H::DLG_PET, H::DLG_RISK_RESULT,
    H::DLG_HOUSE_INFO, H::DLG_HOUSE_STYLE};
// The second group after the award exchange and the task dialog, up to refine.
constexpr H::EDialog kSecondGroupHead[] = {H::DLG_PLANT, H::DLG_PLAYER_INFO, H::DLG_SECOND_MAIL};
// The second group after compose.
constexpr H::EDialog kSecondGroupTail[] = {
    H::DLG_TREASURE_HOUSE, H::DLG_RIGHTS_GAME, H::DLG_LOVE_TREE, H::DLG_RAINBOW, H::DLG_CARNIE, H::DLG_ANGEL_GIFT,
    H::DLG_WISH, H::DLG_ANGEL, H::DLG_WISH_LIST, H::DLG_WISH_GIFT_LIST, H::DLG_PIECES, H::DLG_ITEM_SPLIT};

// The message is rewound for each dialog, since the reader before it may have left the read
// position anywhere. Despite its name, Clear does not empty the body: the fields are read after
// it. An empty slot passes null and is skipped, so callers need no test of their own.
void Deliver(IUIDialog* dialog, CMsg* msg)
{
    if (!dialog)
        return;
    msg->Clear();
    dialog->OnNetMsg(msg);
}

} // namespace cohabitdispatch

namespace chs = cohabitdispatch;

// Looks in three places: the refine host, this state's own slots and the state manager. Nothing is
// cached, so the answer follows a dialog that a handler has just opened or closed.
bool CStateCohabitHouse::AnyFirstGroupOpen() const
{
    if (m_refine.IsAnyOpen())
        return true;
    for (EDialog slot : chs::kHolders)
        if (m_dialogs[slot])
            return true;
    // The activity dialog lives in the state manager's overlay slot, not in m_dialogs. Its type is
    // not tested here, so whatever fills that slot counts.
    CStateMgr* mgr = CStateMgr::Get();
    return mgr && mgr->GetDialog(CStateMgr::DLG_OVERLAY);
}

// The state handles the message first and the dialogs hear it afterwards, even when a case
// matched. So a dialog opened by a handler receives the very message that opened it: for an empty
// pot OnGardenDataAck opens DLG_PLANT on 13042, and the second group then delivers 13042 to that
// dialog.
void CStateCohabitHouse::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    msg->Clear();
    switch (uint16_t(msg->GetID())) {
    case kMsgLeaveAck: OnLeaveHouseAck(*msg); break;
    case kMsgResidentLeft: OnResidentLeft(*msg); break;
    // StepMarker picks the frames for this state at its next animation tick.
    case kMsgTaskDone: m_markerState = kMarkerDone; break;
    case kMsgItemPack: OnItemPackInfo(*msg); break;
    case kMsgResidentEntered: OnResidentEntered(*msg); break;
    case kMsgResidentRedress: OnResidentRedress(*msg); break;
    case kMsgResidentRecord: OnResidentRecord(*msg); break;
    case kMsgTitleChanged: OnTitleChanged(*msg); break;
    case kMsgResidentBadges: OnResidentBadges(*msg); break;
    case kMsgVipBadge: OnVipBadge(*msg); break;
    case kMsgResidentPet: OnResidentPet(*msg); break;
    case kMsgOwnPetStatus: OnOwnPetStatus(*msg); break;
    case kMsgResidentPetStatus: OnResidentPetStatus(*msg); break;
    case kMsgPetSlotValue: OnPetSlotValue(*msg); break;
    case kMsgOwnPetCommand: OnOwnPetCommand(*msg); break;
    case kMsgResidentPetCommand: OnResidentPetCommand(*msg); break;
    case kMsgResidentBaby: OnResidentBaby(*msg); break;
    case kMsgOwnBabyStatus: OnOwnBabyStatus(*msg); break;
    case kMsgResidentBabyStatus: OnResidentBabyStatus(*msg); break;
    case kMsgSpiritChanged: OnSpiritChanged(*msg); break;
    case kMsgOwnInfo2001:
    case kMsgPetSummoned: OnOwnPetShown(*msg); break;
    case kMsgPetOuting: OnPetOutingResult(*msg); break;
    case kMsgWalkBC: OnWalkBC(*msg); break;
    // Emotes and prop actions share their handlers; the flag is true for an emote and false for a
    // prop action.
    case kMsgEmoteAck: OnOwnMotionAck(*msg, true); break;
    case kMsgEmoteBC: OnResidentMotion(*msg, true); break;
    case kMsgPropActionAck: OnOwnMotionAck(*msg, false); break;
    case kMsgPropActionBC: OnResidentMotion(*msg, false); break;
    case kMsgSeatAck: OnSeatAck(*msg); break;
    case kMsgSeatBC: OnSeatBC(*msg); break;
    case kMsgStandUpBC: OnStandUpBC(*msg); break;
    case kMsgStandUpAck: ReadIgnoredResult(msg); break;
    case kMsgItemList: OnItemList(*msg); break;
    case kMsgItemCounts: OnItemCounts(*msg); break;
    case kMsgTaskStates: OnTaskStates(*msg); break;
    case kMsgInteractionInvite: OnInterMotionInvite(*msg); break;
    case kMsgInteractionStart: OnInteractionStart(*msg); break;
    case kMsgAddFriendAck:
    case kMsgDelFriendAck:
    case kMsgAddBlacklistAck:
    case kMsgDelBlacklistAck: OnFriendAck(*msg); break;
    case kMsgStageInvite: OnStageInvite(*msg); break;
    case kMsgStageEnterAck: OnStageEnterAck(*msg); break;
    case kMsgCallAnswer: OnCallAnswer(*msg); break;
    case kMsgMailList: OnMailList(*msg); break;
    case kMsgCoupleRequest: OnCoupleRequest(*msg); break;
    case kMsgCoupleResult: OnCoupleResult(*msg); break;
    case kMsgRingChangeRequest: OnRingChangeRequest(*msg); break;
    case kMsgRingChangeResult: OnRingChangeResult(*msg); break;
    case kMsgDisbandAck: OnDisbandAck(*msg, false); break;
    case kMsgCancelDisbandAck: OnDisbandAck(*msg, true); break;
    case kMsgHouseStyleAck: OnHouseStyle(*msg, true); break;
    case kMsgHouseStyleBC: OnHouseStyle(*msg, false); break;
    // The compose dialog's refine answer: a refine dialog opens unless one is open, and the
    // compose dialog closes.
    case CRefineDlgHost::kMsgOpen: m_refine.OnNetMsg(msg); break;
    case kMsgRainbow: OnRainbowData(*msg); break;
    case kMsgPlantAck: OnPlantAck(*msg); break;
    case kMsgGardenData: OnGardenDataAck(*msg); break;
    case kMsgCultivateAck: OnCultivateAck(*msg); break;
    case kMsgDoubleInviteSent: OnDoubleInviteSent(*msg); break;
    case kMsgDoubleCultivateStart: OnDoubleCultivateStart(*msg); break;
    case kMsgCultivateFinished: OnCultivateFinished(*msg); break;
    case kMsgHarvestAck: OnHarvestAck(*msg); break;
    case kMsgPlantStateBC: OnPlantStateBC(*msg); break;
    case kMsgDeletePlantAck: OnDeletePlantAck(*msg); break;
    case kMsgDoubleCultivateInvite: OnDoubleCultivateInvite(*msg); break;
    case kMsgPlantRewardAck: OnPlantRewardAck(*msg); break;
    case kMsgPotStyleBC: OnPotStyleBC(*msg); break;
    case kMsgPotStages: roomgarden::ApplyPotStages(*msg, kSource); break;
    case kMsgPhotoRequestAck: OnPhotoRequestAck(*msg); break;
    case kMsgPhotoInvite: OnPhotoInvite(*msg); break;
    case kMsgPhotoInviteResult: OnPhotoInviteResult(*msg); break;
    case kMsgPhotoStart: OnPhotoStart(*msg); break;
    // An id without a case may belong to a dialog, so it still goes through the deliveries below.
    default: break;
    }
    // The booth comes before the gate, so it hears messages whether or not a holder is open.
    chs::Deliver(m_dialogs[DLG_PHOTO_BOOTH].get(), msg);
    // The gate is tested once, after the handlers have run. The slots are then looked up one by
    // one, so a slot emptied by an earlier dialog's handling is passed over.
    if (AnyFirstGroupOpen())
        for (EDialog slot : chs::kFirstGroup)
            chs::Deliver(m_dialogs[slot].get(), msg);
    chs::Deliver(m_dialogs[DLG_EXCHANGE_AWARD].get(), msg);
    chs::Deliver(m_dialogs[DLG_TASK].get(), msg);
    for (EDialog slot : chs::kSecondGroupHead)
        chs::Deliver(m_dialogs[slot].get(), msg);
    // The refine host keeps its dialogs outside m_dialogs, hence two separate calls between the
    // halves of the second group. A refine dialog opened in the switch by kMsgOpen is found here
    // and gets that message as well.
    chs::Deliver(m_refine.GetDialog(), msg);
    chs::Deliver(m_refine.GetCompose(), msg);
    for (EDialog slot : chs::kSecondGroupTail)
        chs::Deliver(m_dialogs[slot].get(), msg);
}
