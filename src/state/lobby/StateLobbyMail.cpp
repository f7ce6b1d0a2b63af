// The lobby's mail list, the two item lists of the entry (7001, 7018) with the bag counters
// and the prize and new-mail notices, the own avatar and the couple view (2037/2038).
#include <memory>
#include <string>

#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/lists/CtlReportList.h"
#include "avatar/AvatarBuilders.h"
#include "avatar/DressTable.h"
#include "data/player/MailBox.h"
#include "data/player/MailMsgReader.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/items/WornSlots.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "state/lobby/LobbyHooks.h"
#include "state/lobby/LobbyUi.h"
#include "state/lobby/OwnItemMsgs.h"
#include "state/lobby/StateLobby.h"
#include "system/base/TextCopy.h"
#include "system/files/Package.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;
using namespace lobbyui;

namespace {
constexpr int kSoundNewMail = 238;

CPlayerInfo* OwnMailPlayer()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    return players ? players->GetOwnInfo() : nullptr;
}

CCtlAvtShow* AvatarShow()
{
    return dynamic_cast<CCtlAvtShow*>(Find("AvatarShow"));
}
} // namespace

// Only forwards to ownitems, so the item code and the lobby's notices drive the buttons through
// the same function.
void CStateLobby::ShowMailButtons(bool flash)
{
    ownitems::ShowMailButtons(flash);
}

// Handles each mail list message. Unread mail is remembered in m_unreadMail, which ShowBagNotices
// reads later. The first list also starts the item requests.
void CStateLobby::OnMailListAck(CMsg* msg)
{
    const SMailListRead list = ReadMailList(*msg, CMailBox::Get());
    // The flag works as a latch: the sound plays when it goes from false to true, and later lists
    // with unread mail stay silent while it is set.
    if (list.anyUnread && !m_unreadMail) {
        m_unreadMail = true;
        PlaySound(kSoundNewMail);
    }
    if (!m_firstMailList)
        return;
    // Cleared before the requests go out, so 7000 and 7017 are sent for the first list and not
    // again for later ones.
    m_firstMailList = false;
    CMsg items(7000);
    items.Write(int32_t(0));
    StateNetSend(items, 1);
    items.ID(7017);
    StateNetSend(items, 1);
}

void CStateLobby::OnItemListAck(CMsg* msg)
{
    if (ownitems::ApplyItemListPage(*msg))
        ShowOwnAvatar();
}

// Applies the items in use and then refreshes everything that depends on them: the speaker tip,
// the own avatar, the picture in the user list and the notices.
void CStateLobby::OnItemBagAck(CMsg* msg)
{
    if (!ownitems::ApplyItemsInUse(*msg))
        return;
    CPlayerInfo* own = OwnMailPlayer();
    ownitems::ShowSpeakerTip(*own);
    // With the bag dialog closed, the notice on screen is removed and input is given back. With it
    // open, both are left alone.
    if (!m_dialogs[SLOT_ITEM_BAG]) {
        if (CQelUIMgr* ui = CQelUIMgr::Get()) {
            ui->CloseNotice();
            ui->EnableScreen(true);
        }
    }
    ShowOwnAvatar();
    if (CCtlReportList* list = List("AllUserList"); list && list->GetRowCount() > 0) {
        const int32_t mark = own->m_itemSlots[1].item;
        std::vector<STexRect> frames;
        // Without an item in slot 1, m_listFlag chooses between the empty pack picture and the
        // plain name mark. With an item, MarkFrames supplies the picture.
        if (mark == kNoItem)
            frames = own->m_listFlag ? Frames("Item2D_PackUse\\empty.an") : m_picNameMark;
        else
            frames = MarkFrames(mark);
        // A picture may yield no frames at all, and frames[0] may be read only when one exists.
        if (!frames.empty())
            list->SetItemPics(0, 4, frames[0].handle, frames[0].left, frames[0].top, frames[0].right, frames[0].bottom,
                              frames[0].rectFlag != 0);
    }
    // Must come after the CloseNotice above, which would otherwise close the notice that this call
    // opens.
    ShowBagNotices();
}

// Shows at most one notice per call, in the order level prize, online prize, unread mail. An open
// mail, bag, pet or activity dialog holds them all back, and their values stay for a later call.
void CStateLobby::ShowBagNotices()
{
    if (m_dialogs[SLOT_MAIL] || m_dialogs[SLOT_ITEM_BAG] || m_dialogs[SLOT_PET_INFO] || m_dialogs[SLOT_ACTIVITY])
        return;
    // Registered after each Notice call. Code 3 opens the mail dialog, and other codes do nothing
    // here.
    auto listen = [this]() {
        OnNoticeResult([this](int code) {
            if (code == 3)
                OpenDialog(SLOT_MAIL, MakeLobbyDialog(LobbyLinks().dialogs.mail, "CMailDlg"));
        });
    };
    // -1 means no prize, so 0 would still count as one. With a level prize of 10 and an online
    // prize of 60, the first call reports level 10 and resets it, and the next call reports the 60
    // minutes.
    if (m_levelPrize >= 0) {
        ShowMailButtons(true);
        Notice(6, Format("恭喜您，您的等级达到%d级，我们已将您的奖品通过短信发送给您，请注意查收！", m_levelPrize));
        m_levelPrize = -1;
        listen();
    } else if (m_onlinePrize >= 0) {
        ShowMailButtons(true);
        Notice(6, Format("恭喜您，您的在线时长超过%d分钟，我们已将您的奖品通过短信发送给您，请注意查收！", m_onlinePrize));
        m_onlinePrize = -1;
        listen();
    } else if (m_unreadMail) {
        // m_unreadMail is not reset here, so this notice comes back on later calls for as long as
        // the flag stays set.
        ShowMailButtons(true);
        Notice(6, "尊敬的玩家，您的信箱中有新邮件，需要现在查看吗？");
        listen();
    } else {
        ShowMailButtons(false);
    }
}

// Draws the player alone at once, or, when a lover name is set, only asks for the partner with
// 2037. The couple is then drawn by OnPartnerInfoAck.
void CStateLobby::ShowOwnAvatar()
{
    CPlayerInfo* own = OwnMailPlayer();
    CCtlAvtShow* show = AvatarShow();
    if (!own || !show)
        return;
    if (own->m_loverName[0] == 0) {
        // The package is made current before the avatar is built, as in the other avatar paths of
        // the lobby.
        SetCurrentPackage("Datas\\Avatar.bin");
        show->SetAvatar(CreatePlayerAvatar(*own, false, true, false), own->m_gender == 1);
        show->m_vFramePos[2] = -30.0f;
        show->SetMotion(3, true);
        return;
    }
    // OnPartnerInfoAck draws the couple only while this flag is set, so it has to be set for each
    // request.
    m_relation->coupleViewPending = true;
    CMsg msg(2037);
    msg.WriteString(own->m_loverName);
    StateNetSend(msg, 1);
}

void CStateLobby::OnPartnerInfoAck(CMsg* msg)
{
    int32_t result = 0;
    msg->Read(result);
    if (msg->HasError() || result != 0)
        return;
    // A temporary record that belongs to this call alone and is released on every return path.
    auto lover = std::make_unique<CPlayerInfo>();
    CPlayerInfo& p = *lover;
    // The whole string is taken from the message first and cut only when copied, so a text too
    // long for its field does not shift the reads after it.
    auto text = [msg](char* field, size_t size) {
        std::string s;
        msg->ReadString(s);
        CopyTextCut(field, size, s.c_str());
    };
    text(p.m_name, sizeof(p.m_name));
    // The reads follow the order of the message, and each member's type selects the Read overload.
    // Reordering them or changing a member's type would misread everything behind it.
    msg->Read(p.m_gender);
    text(p.m_loverName, sizeof(p.m_loverName));
    msg->Read(p.m_loverRingCopy);
    text(p.m_partnerText1, sizeof(p.m_partnerText1));
    msg->Read(p.m_partnerValue).Read(p.m_partnerByte1);
    text(p.m_partnerText2, sizeof(p.m_partnerText2));
    msg->Read(p.m_profileValue1).Read(p.m_partnerByte2).Read(p.m_byte59).Read(p.m_famePoints).Read(p.m_experience);
    msg->Read(p.m_gCoins).Read(p.m_mCoins).Read(p.m_charmPoints).Read(p.m_charmLevel).Read(p.m_mvpPoints).Read(p.m_mvpLevel);
    msg->Read(p.m_listFlag).Read(p.m_wins).Read(p.m_losses).Read(p.m_pkWins).Read(p.m_pkLosses).Read(p.m_dialogWins);
    msg->Read(p.m_dialogLosses);
    // The four values follow each other in the message but go to separate places of the array.
    for (int i : {2, 3, 4, 6})
        msg->Read(p.m_statValues[i]);
    msg->Read(p.m_bodyShape).Read(p.m_bodyVariant).Read(p.m_itemSlots[0].item).Read(p.m_thirdPoints);
    msg->Read(p.m_extraValue2).Read(p.m_extraShort);
    p.UpdateLevel();
    p.UpdateThirdLevel();
    // The total is built from the counts because the message does not carry it. m_draws is not
    // read here either and keeps the value the new record started with.
    p.m_profileValue3 = WrapAdd(WrapAdd(p.m_wins, p.m_draws), p.m_losses);
    for (int i : {1, 2, 3, 5})
        msg->Read(p.m_baseParts[i]);
    for (int i = 0; i < 21; ++i)
        p.m_wornItems[i] = kNoItem;
    int32_t count = 0;
    msg->Read(count);
    // The claimed count is only an upper limit: the loop also ends on a read error or an empty
    // body, and a negative count reads nothing.
    for (int32_t i = 0; i < count && !msg->HasError() && msg->GetRemaining() > 0; ++i) {
        int32_t item = 0;
        msg->Read(item);
        if (msg->HasError())
            break;
        const CDressEntry* entry = GetDressTable().Find(item);
        // The last two digits of the part code give the part kind: 1203 gives 3. An item missing
        // from the dress table gets -1 and is skipped. If two items share a slot, the later one
        // stays.
        const int slot = entry ? WornSlotOfPartKind(entry->m_nPartCode % 100) : -1;
        // The record has 22 worn entries; a part kind beyond them is skipped.
        if (slot >= 0 && slot < CPlayerInfo::kWornSlots)
            p.m_wornItems[slot] = item;
    }
    // Runs after the base parts and worn items are in, since it completes the outfit they leave.
    p.FillDefaultDress();
    CPlayerInfo* own = OwnMailPlayer();
    // The answer is used only if it names the current lover and a couple view is still awaited.
    // Other answers are read and dropped.
    if (!own || std::string(p.m_name) != own->m_loverName || !m_relation->coupleViewPending)
        return;
    // Cleared before the control is looked up, so the request counts as answered even when there
    // is nowhere to draw.
    m_relation->coupleViewPending = false;
    CCtlAvtShow* show = AvatarShow();
    if (!show)
        return;
    SetCurrentPackage("Datas\\Avatar.bin");
    show->SetCoupleView(CreatePlayerAvatar(*own, false, true, false), CreatePlayerAvatar(p, false, true, false),
                        own->m_gender == 1);
    // Set before the gender branch because SetCamera below reads this depth back.
    show->m_vFramePos[2] = -30.0f;
    if (own->m_gender == 1) {
        show->SetMotion(22, true);
    } else {
        show->SetCamera(-8.0f, -10.0f, show->m_vFramePos[2]);
        show->SetMotion(23, true);
    }
}
