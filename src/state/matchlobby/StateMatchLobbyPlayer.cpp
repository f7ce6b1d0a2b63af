// The match lobby's own player: the profile panel (2001), the room session's five texts
// (4059), the mail list (6001) with the item requests it brings, the item list pages (7001),
// the items in use (7018) with the loudspeaker tip, the own name plate and the one
// announcement, the pet adventure (11013) and the pet's items (11015).
#include <algorithm>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/player/MailBox.h"
#include "data/player/MailMsgReader.h"
#include "data/player/PartnerTeamMgr.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "state/lobby/LobbyHooks.h"
#include "state/lobby/LobbyUi.h"
#include "state/lobby/OwnExpBar.h"
#include "state/lobby/OwnItemMsgs.h"
#include "state/lobby/UserListCells.h"
#include "state/matchlobby/StateMatchLobby.h"
#include "system/base/LogMgr.h"
#include "system/input/KeyMap.h"
#include "system/services/MonsterHuntMgr.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;
using namespace lobbyui;

namespace {
constexpr const char* kPlayerSource = ".\\state\\StateMatchLobby";
// Also the number of roundTexts entries written, so the room session must hold at least this many.
constexpr int kSessionTexts = 5;
// Bounds the index into both m_dress and m_slotKinds of the pet, which run in parallel.
constexpr int kPetPlaces = 13;

void Warn(const char* function, const char* text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, kPlayerSource, __LINE__, function, text);
}

} // namespace

// Takes no message: the panel is drawn from the own record, which has to be up to date before this
// runs.
void CStateMatchLobby::OnOwnInfo()
{
    CPlayerInfo* own = userlists::OwnPlayer();
    if (!own)
        return;
    if (CKeyMap* keys = CKeyMap::Get())
        keys->SetDeviceMask(own->m_listFlag == 1 ? 0 : 0x8000);
    SetText("charname", Format("%s", own->m_name));
    if (own->m_level >= 196 && own->m_level != 0xffff)
        SetTextColour(Find("charname"), kHighLevelName);
    // The unknown level is tested first, as it would otherwise show as S65340. Level 195 shows as
    // 195, 196 as S1 and 200 as S5.
    if (own->m_level == 0xffff)
        SetText("charlevel", "???");
    else if (own->m_level > 195)
        SetText("charlevel", Format("S%d", int(own->m_level) - 195));
    else
        SetText("charlevel", Format("%d", int(own->m_level)));
    SetText("charscore", Format("%d", own->m_experience));
    SetText("charM", Format("%d", own->m_mCoins));
    SetText("charG", Format("%d", own->m_gCoins));
    SetText("charP", Format("%d", own->m_points2));
    // Capped at 99999; a larger value shows as 99999 while the record keeps the real one.
    ShowNumber("charY", std::min(own->m_extraValue1, 99999));
    // Summed in 64 bits so that three large counts cannot overflow, and no games at all gives
    // 0.00% instead of a division by zero. 30 wins, 10 draws and 20 losses give 50.00%.
    const int64_t games = int64_t(own->m_wins) + own->m_draws + own->m_losses;
    const double rate = games != 0 ? double(own->m_wins) * 100.0 / double(games) : 0.0;
    SetText("charwinrate", Format("%.2f%%", rate));
    // Draws are left out of this text though they lower the rate above: the same example shows 30胜
    // 20负 beside 50.00%.
    SetText("charperformance", Format("%d胜 %d负", own->m_wins, own->m_losses));
    SetText("VZcharperformance", Format("%d胜 %d负", own->m_pkWins, own->m_pkLosses));
    // Has to run before the next line, which shows the fame level it updates.
    own->UpdateFameLevel();
    SetText("charrank", Format("LV %d (%d)", int(own->m_fameLevel), own->m_famePoints));
    ShowExpBar(*own);
}

void CStateMatchLobby::OnSessionTexts(CMsg* msg)
{
    CRoomSession* room = CRoomSession::Get();
    // The position in the message is the index of the text, so a skipped entry still uses up its
    // number.
    for (int i = 0; i < kSessionTexts; ++i) {
        int32_t result = 0;
        msg->Read(result);
        if (msg->HasError())
            return Warn("CStateMatchLobby::OnSessionTexts", "a cut text list keeps the texts it did not bring");
        // An entry with a non-zero result brings no text. Nothing more is read for it and the old
        // text stays.
        if (result != 0)
            continue;
        std::string text;
        msg->ReadString(text);
        if (msg->HasError())
            return Warn("CStateMatchLobby::OnSessionTexts", "a cut text list keeps the texts it did not bring");
        // The text has been read even without a room session, which keeps the entries after it in
        // step.
        if (room)
            room->roundTexts[i] = text;
    }
}

void CStateMatchLobby::OnMailListAck(CMsg* msg)
{
    const SMailListRead list = ReadMailList(*msg, CMailBox::Get());
    // Only raised here: a list without unread mail does not take back an earlier true.
    if (list.anyUnread)
        m_unreadMail = true;
    ownitems::RequestOwnItemLists();
}

void CStateMatchLobby::OnItemBagAck(CMsg* msg)
{
    // Cleared before the items are applied, so a service no longer in use does not keep its flag
    // from the last message.
    ownitems::ClearServiceFlags();
    if (!ownitems::ApplyItemsInUse(*msg, &ownitems::SetServiceFlags))
        return;
    CPlayerInfo* own = userlists::OwnPlayer();
    ownitems::ShowSpeakerTip(*own);
    // While the mail or item dialog is open, the notice is neither closed nor replaced. A waiting
    // reward keeps its value and is announced by a later call.
    const bool busy = m_dialogs[SLOT_MAIL] || m_dialogs[SLOT_ITEMS];
    if (!busy)
        if (CQelUIMgr* ui = CQelUIMgr::Get())
            ui->CloseNotice();
    // Row 0 is the own row, so the plate can be redrawn without a search by name.
    if (CCtlReportList* list = List("AllUserList"); list && list->GetRowCount() > 0) {
        const int32_t plate = own->m_itemSlots[1].item;
        userlists::SetCellPic(list, 0, 4, plate == kNoItem ? m_picEmpty : MarkFrames(plate));
    }
    // Comes after CloseNotice above, which would otherwise close the new announcement at once.
    if (!busy)
        Announce();
}

// Makes one announcement per call, level reward before online reward before unread mail. With
// level 20 and 60 minutes both waiting, this call announces the level and the next one the
// minutes.
void CStateMatchLobby::Announce()
{
    // Used after Notice, as the result belongs to the notice just put up. Only code 3 opens the
    // mail dialog.
    auto askForMail = [this]() {
        OnNoticeResult([this](int code) {
            if (code == 3)
                OpenDialog(SLOT_MAIL, MakeLobbyDialog(LobbyLinks().dialogs.mail, "CMailDlg"));
        });
    };
    if (m_levelReward >= 0) {
        ownitems::ShowMailButtons(true);
        Notice(6, Format("恭喜您，您的等级达到%d级，我们已将您的奖品通过短信发送给您，请注意查收！", m_levelReward));
        // Marks the level reward as announced, which lets the next call go on to the online
        // reward.
        m_levelReward = -1;
        askForMail();
    } else if (m_onlineReward >= 0) {
        ownitems::ShowMailButtons(true);
        Notice(6, Format("恭喜您，您的在线时长超过%d分钟，我们已将您的奖品通过短信发送给您，请注意查收！", m_onlineReward));
        m_onlineReward = -1;
        askForMail();
    } else if (m_unreadMail) {
        // The unread flag is not lowered here, so the question comes back with later calls while
        // it stays set.
        ownitems::ShowMailButtons(true);
        if (!m_dialogs[SLOT_MAIL]) {
            Notice(6, "尊敬的玩家，您的信箱中有新邮件，需要现在查看吗？");
            askForMail();
        }
    } else {
        ownitems::ShowMailButtons(false);
    }
}

void CStateMatchLobby::OnPetAdventure(CMsg* msg)
{
    // Lowered before reading, so an answer that cannot be read leaves nothing pending.
    m_adventurePending = false;
    ownitems::SAdventure result;
    if (!ownitems::ReadAdventure(*msg, result, kPlayerSource))
        return;
    // Fills the members the dialog below is built from, so it has to run first; they also keep the
    // result for later if another dialog is open.
    SetPendingAdventure(result.count, result.items, result.money);
    // Opened now when no dialog is open, else by the step once they are.
    if (!AnyDialogOpen()) {
        OpenDialog(SLOT_ADVENTURE_RESULT,
                   MakeLobbyDialog(LobbyLinks().dialogs.riskResult, "CRiskResultDlg", m_adventureCount, m_adventureItems));
        // The result is on screen now, and a flag left up would have it shown a second time.
        m_adventurePending = false;
    }
}

void CStateMatchLobby::OnPetItems(CMsg* msg)
{
    int32_t count = 0;
    msg->Read(count);
    if (msg->HasError())
        return Warn("CStateMatchLobby::OnPetItems", "a pet item list without its count is dropped");
    // Emptied only once the count has been read, so a message cut before it keeps the former
    // items.
    m_petItems.clear();
    for (int32_t i = 0; i < count && msg->GetRemaining() > 0; ++i) {
        ownitems::SItemEntry entry;
        // A broken entry ends the list, and the items read before it are kept and put on the pet.
        if (!ownitems::ReadItemEntry(*msg, entry, false))
            break;
        CBagItem item;
        item.slot = uint16_t(entry.kind);
        item.itemId = uint32_t(entry.item);
        item.count = uint16_t(entry.count);
        m_petItems.push_back(item);
    }
    CPlayerInfo* own = userlists::OwnPlayer();
    CPetInfo* pet = own ? own->m_pCurrentPet : nullptr;
    // The items stay in m_petItems even when there is no current pet to dress.
    if (!pet)
        return;
    // Each place is emptied and then matched by kind, so an item missing from the new list comes
    // off. The search does not stop at a hit: of two items with the same kind, the later one is
    // worn.
    for (int place = 0; place < kPetPlaces; ++place) {
        pet->m_dress[place] = kNoItem;
        for (const CBagItem& item : m_petItems)
            if (item.slot == pet->m_slotKinds[place])
                pet->m_dress[place] = int32_t(item.itemId);
    }
}
