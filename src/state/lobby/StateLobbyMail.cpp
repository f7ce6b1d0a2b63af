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

struct SPositionRow {
    const int* positions;
    int count;
    int32_t* (*word)(CPlayerInfo&, int index);
};

const int kSlots1[] = {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 8, 12, 13, 14, 15, 16};
const int kSlots2[] = {18, 19, 24, 25, 26, 27, 28};
const int kIds1[] = {29, 30, 31};
const int kIds4[] = {39, 40, 41, 42, 44, 45, 71, 72};
const int kSlots4[] = {52, 53, 54, 61, 62, 63, 64, 65, 66, 55, 73};
const int kIds2[] = {33, 34, 35, 36};
const int kSlots3[] = {20, 17};
const int kIds3[] = {32, 37, 38};

const SPositionRow kPositionTable[] = {
    {kSlots1, 16, [](CPlayerInfo& p, int i) { return &p.m_itemSlots[i].item; }},
    {kSlots2, 7, [](CPlayerInfo& p, int i) { return &p.m_itemSlots2[i].item; }},
    {kIds1, 3, [](CPlayerInfo& p, int i) { return &p.m_itemIds[i]; }},
    {kIds4, 8, [](CPlayerInfo& p, int i) { return &p.m_itemIds4[i]; }},
    {kSlots4, 11, [](CPlayerInfo& p, int i) { return &p.m_itemSlots4[i].item; }},
    {kIds2, 4, [](CPlayerInfo& p, int i) { return &p.m_itemIds2[i]; }},
    {kSlots3, 2, [](CPlayerInfo& p, int i) { return &p.m_itemSlots3[i].item; }},
    {kIds3, 3, [](CPlayerInfo& p, int i) { return &p.m_itemIds3[i]; }},
};

// The item word of a bag position (null for a position outside the table).
int32_t* PositionWord(CPlayerInfo& own, int position)
{
    for (const SPositionRow& row : kPositionTable)
        for (int i = 0; i < row.count; ++i)
            if (row.positions[i] == position)
                return row.word(own, i);
    return nullptr;
}

void ResetBag(CPlayerInfo& own)
{
    own.m_smallSpeakerCount = own.m_bigSpeakerCount = 0;
    for (int32_t& c : own.m_consumableCounts)
        c = 0;
    own.m_counters[0] = 0;
    for (int i : {0, 1, 2, 6})
        own.m_values2[i] = 0;
    for (const SPositionRow& row : kPositionTable)
        for (int i = 0; i < row.count; ++i)
            *row.word(own, i) = kNoItem;
    own.m_itemSlots[16].item = kNoItem;
    own.m_effectItem = kNoItem;
    own.m_slotValues[0] = 0;
    own.m_slotValues[1] = kNoItem;
}

void CountBagItem(CPlayerInfo& own, int32_t item, int16_t count)
{
    switch (item) {
    case 100000: own.m_smallSpeakerCount = WrapAdd(own.m_smallSpeakerCount, count); break;
    case 100140: own.m_bigSpeakerCount = WrapAdd(own.m_bigSpeakerCount, count); break;
    case 100070: own.m_consumableCounts[0] = WrapAdd(own.m_consumableCounts[0], count); break;
    case 100072: own.m_consumableCounts[1] = WrapAdd(own.m_consumableCounts[1], count); break;
    case 100071: own.m_consumableCounts[2] = WrapAdd(own.m_consumableCounts[2], count); break;
    case 100891: own.m_consumableCounts[3] = WrapAdd(own.m_consumableCounts[3], count); break;
    case 100889: own.m_counters[0] = WrapAdd(own.m_counters[0], count); break;
    case 100965: own.m_values2[0] = WrapAdd(own.m_values2[0], count); break;
    case 100966: own.m_values2[1] = WrapAdd(own.m_values2[1], count); break;
    case 100970: own.m_values2[2] = WrapAdd(own.m_values2[2], count); break;
    default:
        if ((item == 202102 && own.m_gender != 0) || (item == 202103 && own.m_gender == 0))
            own.m_values2[6] = WrapAdd(own.m_values2[6], count);
        break;
    }
}

CCtlAvtShow* AvatarShow()
{
    return dynamic_cast<CCtlAvtShow*>(Find("AvatarShow"));
}
} // namespace

void CStateLobby::ShowMailButtons(bool flash)
{
    Show("NotesButtonFlash", flash);
    Enable("NotesButtonFlash", flash);
    Show("NotesButton", !flash);
    if (!flash)
        Enable("NotesButton", true);
}

void CStateLobby::OnMailListAck(CMsg* msg)
{
    const SMailListRead list = ReadMailList(*msg, CMailBox::Get());
    if (list.anyUnread && !m_unreadMail) {
        m_unreadMail = true;
        PlaySound(kSoundNewMail);
    }
    if (!m_firstMailList)
        return;
    m_firstMailList = false;
    CMsg items(7000);
    items.Write(int32_t(0));
    StateNetSend(items, 1);
    items.ID(7017);
    StateNetSend(items, 1);
}

void CStateLobby::OnItemListAck(CMsg* msg)
{
    int32_t count = 0;
    uint8_t unused = 0;
    msg->Read(count).Read(unused);
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    CPlayerInfo* own = OwnMailPlayer();
    if (!own || msg->HasError())
        return;
    int32_t counted = 0, lastId = 0;
    for (int32_t i = 0; i < count && msg->GetRemaining() > 0; ++i) {
        int16_t mark = 0, s1 = 0, s2 = 0;
        int32_t id = 0;
        uint8_t b1 = 0, b2 = 0, b3 = 0;
        std::string t1, t2;
        msg->Read(mark).Read(id).Read(s1).Read(b1).ReadString(t1).Read(b2).ReadString(t2).Read(s2).Read(b3);
        if (msg->HasError())
            break;
        lastId = id;
        if (mark == -1 || mark == -2)
            ++counted;
    }
    uint8_t more = 0;
    msg->Read(more);
    if (more == 1 && !msg->HasError()) {
        CMsg next(7000);
        next.Write(lastId);
        StateNetSend(next, 1);
    }
    players->m_itemListCount = counted;
    own->FillDefaultDress();
    ShowOwnAvatar();
}

void CStateLobby::OnItemBagAck(CMsg* msg)
{
    int32_t value = 0, count = 0;
    uint8_t unused = 0;
    msg->Read(value).Read(unused).Read(count);
    if (msg->HasError())
        return;
    if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get())
        players->m_currentValue = value;
    CPlayerInfo* own = OwnMailPlayer();
    if (!own)
        return;
    ResetBag(*own);
    for (int32_t i = 0; i < count && msg->GetRemaining() > 0; ++i) {
        int16_t position = 0, amount = 0;
        int32_t item = 0;
        uint8_t b1 = 0, b2 = 0, inUse = 0;
        uint16_t u = 0;
        std::string t1, t2;
        msg->Read(position).Read(item).Read(amount).Read(b1).ReadString(t1).Read(b2).ReadString(t2).Read(u).Read(inUse);
        if (msg->HasError())
            break;
        CountBagItem(*own, item, amount);
        if (item == 100985) {
            own->m_slotValues[0] = inUse;
            own->m_slotValues[1] = inUse ? 100985 : 0;
        }
        if (inUse == 1) {
            if (int32_t* word = PositionWord(*own, position))
                *word = item;
            else if (item == 100965 || item == 100966)
                own->m_itemSlots[16].item = item;
            if (position == 48)
                own->m_effectItem = item;
            if (position == 38)
                own->m_itemIds3[3] = amount;
        }
        if (item == 100876)
            own->m_miscValues3[1] = amount;
    }
    own->FillDefaultDress();
    const int32_t speaker = own->m_itemSlots[3].item;
    if (CCtlBase* send = Find("ChatSendButton")) {
        if (speaker == 100000)
            send->SetTipText(Format("剩余小喇叭个数: %d", own->m_smallSpeakerCount).c_str());
        else if (speaker == 100140)
            send->SetTipText(Format("剩余大喇叭个数: %d", own->m_bigSpeakerCount).c_str());
        else
            send->SetTipText("没有喇叭");
    }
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
        if (mark == kNoItem)
            frames = own->m_listFlag ? Frames("Item2D_PackUse\\empty.an") : m_picNameMark;
        else
            frames = MarkFrames(mark);
        if (!frames.empty())
            list->SetItemPics(0, 4, frames[0].handle, frames[0].left, frames[0].top, frames[0].right, frames[0].bottom,
                              frames[0].rectFlag != 0);
    }
    ShowBagNotices();
}

void CStateLobby::ShowBagNotices()
{
    if (m_dialogs[SLOT_MAIL] || m_dialogs[SLOT_ITEM_BAG] || m_dialogs[SLOT_PET_INFO] || m_dialogs[SLOT_ACTIVITY])
        return;
    auto listen = [this]() {
        OnNoticeResult([this](int code) {
            if (code == 3)
                OpenDialog(SLOT_MAIL, MakeLobbyDialog(LobbyLinks().dialogs.mail, "CMailDlg"));
        });
    };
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
        ShowMailButtons(true);
        Notice(6, "尊敬的玩家，您的信箱中有新邮件，需要现在查看吗？");
        listen();
    } else {
        ShowMailButtons(false);
    }
}

void CStateLobby::ShowOwnAvatar()
{
    CPlayerInfo* own = OwnMailPlayer();
    CCtlAvtShow* show = AvatarShow();
    if (!own || !show)
        return;
    if (own->m_loverName[0] == 0) {
        SetCurrentPackage("Datas\\Avatar.bin");
        show->SetAvatar(CreatePlayerAvatar(*own, false, true, false), own->m_gender == 1);
        show->m_vFramePos[2] = -30.0f;
        show->SetMotion(3, true);
        return;
    }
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
    auto lover = std::make_unique<CPlayerInfo>();
    CPlayerInfo& p = *lover;
    auto text = [msg](char* field, size_t size) {
        std::string s;
        msg->ReadString(s);
        CopyTextCut(field, size, s.c_str());
    };
    text(p.m_name, sizeof(p.m_name));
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
    for (int i : {2, 3, 4, 6})
        msg->Read(p.m_statValues[i]);
    msg->Read(p.m_bodyShape).Read(p.m_bodyVariant).Read(p.m_itemSlots[0].item).Read(p.m_thirdPoints);
    msg->Read(p.m_extraValue2).Read(p.m_extraShort);
    p.UpdateLevel();
    p.UpdateThirdLevel();
    p.m_profileValue3 = WrapAdd(WrapAdd(p.m_wins, p.m_draws), p.m_losses);
    for (int i : {1, 2, 3, 5})
        msg->Read(p.m_baseParts[i]);
    for (int i = 0; i < 21; ++i)
        p.m_wornItems[i] = kNoItem;
    int32_t count = 0;
    msg->Read(count);
    for (int32_t i = 0; i < count && !msg->HasError() && msg->GetRemaining() > 0; ++i) {
        int32_t item = 0;
        msg->Read(item);
        if (msg->HasError())
            break;
        const CDressEntry* entry = GetDressTable().Find(item);
        const int slot = entry ? WornSlotOfPartKind(entry->m_nPartCode % 100) : -1;
        // The record has 22 worn entries; a part kind beyond them is skipped.
        if (slot >= 0 && slot < CPlayerInfo::kWornSlots)
            p.m_wornItems[slot] = item;
    }
    p.FillDefaultDress();
    CPlayerInfo* own = OwnMailPlayer();
    if (!own || std::string(p.m_name) != own->m_loverName || !m_relation->coupleViewPending)
        return;
    m_relation->coupleViewPending = false;
    CCtlAvtShow* show = AvatarShow();
    if (!show)
        return;
    SetCurrentPackage("Datas\\Avatar.bin");
    show->SetCoupleView(CreatePlayerAvatar(*own, false, true, false), CreatePlayerAvatar(p, false, true, false),
                        own->m_gender == 1);
    show->m_vFramePos[2] = -30.0f;
    if (own->m_gender == 1) {
        show->SetMotion(22, true);
    } else {
        show->SetCamera(-8.0f, -10.0f, show->m_vFramePos[2]);
        show->SetMotion(23, true);
    }
}
