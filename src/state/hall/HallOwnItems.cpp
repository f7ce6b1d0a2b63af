// The own dancer of the lobby view and what feeds it: the avatar show with the pet or the baby,
// pet outings (11013), the pet's changes (11015, 11019, 11025), the item list pages (7001), the
// items in use with the loudspeaker tip and the award and new-mail notices (7018), and the small
// messages that feed those notices (2074, 2076, 12003).
#include <memory>
#include <string>
#include <vector>

#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/lists/CtlReportList.h"
#include "avatar/AvatarBuilders.h"
#include "data/BodyReader.h"
#include "data/player/PartnerTeamMgr.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/Msg.h"
#include "state/StateMgr.h"
#include "state/StateNet.h"
#include "state/hall/StateCommunityHall.h"
#include "state/lobby/LobbyHooks.h"
#include "state/lobby/LobbyUi.h"
#include "state/lobby/OwnItemMsgs.h"
#include "state/lobby/UserListCells.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;

namespace {

// The two worn items that count as a loudspeaker; OnOwnItemList compares them with the item in
// slot 3, and a speaker with another number would leave the player without one.
constexpr int kSmallSpeaker = 100000;
constexpr int kLargeSpeaker = 100140;

// The logged line number is that of the call inside this helper, the same for all callers, so the
// function text is what tells the messages apart.
void OwnItemsWarn(const char* function, const char* text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateCommunityHall::kSource, __LINE__, function, text);
}

} // namespace

// Shows exactly one of three scenes: a current pet wins over a baby, and a baby is shown only when
// its id is not -1 and its record exists; otherwise the dancer stands alone. Without the control
// or the own record nothing is touched.
void CStateCommunityHall::RebuildAvatarShow()
{
    auto* show = dynamic_cast<CCtlAvtShow*>(lobbyui::Find("AvatarShow"));
    CPlayerInfo* own = OwnRecord();
    if (!show || !own)
        return;
    // The package is set before each builder call because the dancer, the pet and the baby have
    // their models in different files. It is not set back at the end, so the last one chosen stays
    // current.
    SetCurrentPackage("Datas\\Avatar.bin");
    CAvatarModel* dancer = CreatePlayerAvatar(*own, false, true, false);
    const uint8_t male = own->m_gender == 1 ? 1 : 0;
    if (CPetInfo* pet = own->m_pCurrentPet) {
        SetCurrentPackage("Datas\\petavatar.bin");
        show->SetAvatarWithPet(dancer, CreatePetAvatar(*pet, true, 0), male);
        show->SetMotionForPlayer(3, pet, true);
    } else if (own->m_babyId == -1 || !own->m_pBaby) {
        // Only the lone dancer clears the models and sets the zoom itself; the other two branches
        // leave m_fZoom as it is.
        show->ClearModels();
        show->SetAvatar(dancer, male);
        show->m_fZoom = 2.6f;
        show->SetMotionForPlayer(3, nullptr, true);
    } else {
        SetCurrentPackage("Datas\\Baby\\BabyAvatar.bin");
        show->SetAvatarWithBaby(dancer, CreateBabyAvatar(*own->m_pBaby), male);
        show->SetMotionForItem(3, &own->m_pBaby->m_id, true);
    }
    // All three scenes end with the same turn, set after the models are in place.
    show->m_fTurn = -30.0f;
}

// The outing is stored before the haul is tested, so riskResultArgs and the bonus change even when
// no dialog follows. Index 0 holds the count and the items start at 1, the layout OpenRiskResult
// reads.
void CStateCommunityHall::OnPetOutingAck(CMsg* msg)
{
    ownitems::SAdventure outing;
    const bool haul = ownitems::ReadAdventure(*msg, outing, kSource);
    riskResultArgs[0] = outing.count;
    for (int i = 0; i < ownitems::SAdventure::kPlaces; ++i)
        riskResultArgs[i + 1] = outing.items[i];
    lobby.outingBonus = outing.money;
    if (!haul)
        return;
    const bool busy =
        !NoDialogOpen({HALL_PLAYER_INFO, HALL_PET_INFO, HALL_RISK_RESULT, HALL_OPTIONS, HALL_ADD_FRIEND,
                       HALL_FRIEND_NOTICE, HALL_QUICK_ENTER, HALL_ROOM_CREATE, HALL_ROOM_PASSWORD, HALL_MAIL,
                       HALL_ITEM_BAG, HALL_ROOM_INFO, HALL_PARTNER, HALL_PARTNER_INFO, HALL_DAILY_TASK,
                       HALL_AWARD_EXCHANGE, HALL_HOUSE_INFO, HALL_BABY, HALL_REFINE, HALL_COMPOSE, HALL_CERTIFICATE,
                       HALL_BRACELET, HALL_VIP, HALL_TREASURE_HOUSE, HALL_RIGHTS_GAME, HALL_LOVE_TREE, HALL_RAINBOW,
                       HALL_FRIEND_NOTICE});
    if (busy) {
        // The result waits behind the open dialog. Its values stay in riskResultArgs, so a further
        // outing before it is shown replaces them.
        riskResultPending = 1;
        return;
    }
    OpenRiskResult();
}

void CStateCommunityHall::OpenRiskResult()
{
    const SLobbyDialogMakers& makers = LobbyLinks().dialogs;
    const int32_t items[5] = {riskResultArgs[1], riskResultArgs[2], riskResultArgs[3], riskResultArgs[4],
                              riskResultArgs[5]};
    // A registered maker gets the count and all five items. The plain dialog gets only the count
    // as its argument.
    if (makers.riskResult)
        SetDialog(HALL_RISK_RESULT, makers.riskResult(riskResultArgs[0], items));
    else
        OpenDialog(HALL_RISK_RESULT, {"", riskResultArgs[0], 0});
}

void CStateCommunityHall::OnPetChangedAck(CMsg*)
{
    RebuildAvatarShow();
    lobbyui::Show("expre", false);
}

// All fields go into locals first and reach the pet only after the one check, so a cut message
// cannot leave it half updated. The avatar is not rebuilt, unlike after a change of stage.
void CStateCommunityHall::OnPetStatusAck(CMsg* msg)
{
    CPlayerInfo* own = OwnRecord();
    CPetInfo* pet = own ? own->m_pCurrentPet : nullptr;
    if (!pet)
        return;
    CBodyReader r(*msg);
    uint8_t level = 0;
    uint32_t exp = 0;
    int16_t hunger = 0, mood = 0, power = 0;
    r >> level >> exp >> hunger >> mood >> power;
    if (!r.Ok())
        return OwnItemsWarn("CStateCommunityHall::OnPetStatusAck", "a cut pet status changes nothing");
    pet->m_level = level;
    pet->m_exp = exp;
    pet->m_hunger = hunger;
    pet->m_mood = mood;
    pet->m_value2 = power;
}

void CStateCommunityHall::OnPetLookAck(CMsg* msg)
{
    CBodyReader r(*msg);
    int32_t result = 0, id = 0;
    uint8_t stage = 0;
    // The result stands alone at the front: a refusal ends here, before the id and the stage are
    // read.
    r >> result;
    if (!r.Ok() || result != 0)
        return;
    r >> id >> stage;
    CPlayerInfo* own = OwnRecord();
    if (!r.Ok() || !own)
        return;
    // The shown pet is the one that goes with the player (the record keeps no other).
    CPetInfo* pet = own->m_pCurrentPet;
    // An answer about a pet that is no longer the current one is dropped, otherwise its stage
    // would land on the wrong pet.
    if (!pet || pet->m_id != id)
        return;
    pet->m_stage = stage;
    RebuildAvatarShow();
}

void CStateCommunityHall::OnItemListAck(CMsg* msg)
{
    if (ownitems::ApplyItemListPage(*msg))
        RebuildAvatarShow();
}

void CStateCommunityHall::OnOwnItemList(CMsg* msg)
{
    if (!OwnRecord())
        return;
    // 1.-4.
    CPlayerInfo* own = OwnRecord();
    // The record must be filled before the steps below, since the speaker, the avatar and the
    // badge are all taken from its slots.
    const bool read = ownitems::ApplyOwnItemList(*msg, *own);
    if (!read)
        return OwnItemsWarn("CStateCommunityHall::OnOwnItemList", "an item list without its head changes nothing");
    // What the chat reads of the worn loudspeaker.
    const int32_t speaker = own->m_itemSlots[3].item;
    const bool worn = speaker == kSmallSpeaker || speaker == kLargeSpeaker;
    // With 100140 in slot 3 the record gets speaker item 100140 and speaker slot 4; with another
    // item it gets kNoItem and -1. Both are written each time, so taking the speaker off clears
    // the old values.
    own->m_speakerItem = worn ? speaker : kNoItem;
    own->m_speakerSlot = worn ? int16_t(4) : int16_t(-1);
    // 5.
    ownitems::ShowSpeakerTip(*own);
    // 6.
    if (!GetDialog(HALL_ITEM_BAG))
        if (CQelUIMgr* ui = CQelUIMgr::Get()) {
            ui->CloseNotice();
            ui->EnableScreen(true);
        }
    // 7.
    RebuildAvatarShow();
    // 8. The own row's badge.
    if (CCtlReportList* list = lobbyui::List("AllUserList"); list && list->GetRowCount() > 0) {
        const int32_t badge = own->m_itemSlots[1].item;
        const std::vector<STexRect> frames =
            badge == kNoItem ? lobby.listPics[9] : lobbyui::MarkFrames(badge);
        userlists::SetCellPic(list, 0, 5, frames);
    }
    // 9.
    ShowAwardNotices();
}

// Shows at most one notice a call, in the order level award, online award, new mail. With
// levelAward 20 and onlineAward 60, the first call shows the level and resets it to -1, the next
// shows the minutes. While a listed dialog is open it returns early and keeps everything pending.
void CStateCommunityHall::ShowAwardNotices()
{
    CStateMgr* mgr = CStateMgr::Get();
    if ((mgr && mgr->GetDialog(CStateMgr::DLG_OVERLAY)) ||
        !NoDialogOpen({HALL_MAIL, HALL_ITEM_BAG, HALL_PET_INFO, HALL_ACTIVITY, HALL_PARTNER_INFO, HALL_DAILY_TASK,
                       HALL_AWARD_EXCHANGE, HALL_REFINE, HALL_COMPOSE}))
        return;
    // The callback holds its own copy of the shared flag, which stays readable even if the view is
    // destroyed before the player answers; `this` is used only while the flag is true.
    std::shared_ptr<bool> alive = m_alive;
    auto listen = [this, alive] {
        lobbyui::OnNoticeResult([this, alive](int code) {
            if (*alive)
                OnNewMailAnswer(code);
        });
    };
    if (lobby.levelAward >= 0) {
        ownitems::ShowMailButtons(true);
        lobbyui::Notice(6, lobbyui::Format("恭喜您，您的等级达到%d级，我们已将您的奖品通过短信发送给您，请注意查收！",
                                           lobby.levelAward));
        lobby.levelAward = -1;
    } else if (lobby.onlineAward >= 0) {
        ownitems::ShowMailButtons(true);
        lobbyui::Notice(6, lobbyui::Format("恭喜您，您的在线时长超过%d分钟，我们已将您的奖品通过短信发送给您，请注意查收！",
                                           lobby.onlineAward));
        lobby.onlineAward = -1;
    } else if (lobby.newMail && hallPlace != 2 && hallPlace != 9 && hallPlace != 10) {
        ownitems::ShowMailButtons(true);
        if (!GetDialog(HALL_MAIL)) {
            lobbyui::Notice(6, "尊敬的玩家，您的信箱中有新邮件，需要现在查看吗？");
            listen();
        }
    } else {
        ownitems::ShowMailButtons(false);
    }
}

void CStateCommunityHall::OnNewMailAnswer(int code)
{
    if (code == 3)
        OpenDialog(HALL_MAIL);
}

// Only stores the level; the notice appears when ShowAwardNotices next gets through. A cut message
// keeps the earlier value.
void CStateCommunityHall::OnLevelAward(CMsg* msg)
{
    CBodyReader r(*msg);
    const int32_t level = r.Get<int32_t>();
    if (r.Ok())
        lobby.levelAward = level;
}

void CStateCommunityHall::OnOnlineAward(CMsg* msg)
{
    CBodyReader r(*msg);
    const int32_t minutes = r.Get<int32_t>();
    if (r.Ok())
        lobby.onlineAward = minutes;
}

// The message body is not read: the amount comes from the own record, and the text changes only if
// the team manager's last result is 0.
void CStateCommunityHall::OnCoinsChanged(CMsg*)
{
    CPartnerTeamMgr* team = CPartnerTeamMgr::Get();
    const CPlayerInfo* own = OwnRecord();
    if (team && own && team->GetLastResult() == 0)
        lobbyui::SetText("charM", std::to_string(own->m_mCoins));
}
