// The shared house's player menu (`My3dHouse\PopMenu.xml`, window `Pop_SPMenu`): a click on a
// resident queues it, the frame opens the menu at the mouse for the nearest queued resident; its
// items look at him, whisper, befriend, mail or block him (the blacklist after a question).
#include <memory>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/CtlInput.h"
#include "2DControl/Delegate.h"
#include "2DControl/edit/GbkChars.h"
#include "avatar/RoomAvatar.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "state/cohabit/StateCohabitHouse.h"
#include "state/lobby/LobbyUi.h"
#include "state/room/RoomPopMenuBuild.h"
#include "system/base/LogMgr.h"
#include "system/input/InputMgr.h"
#include "ui/QelUIMgr.h"

using lobbyui::Show;

namespace cohabitpopmenu {

using H = CStateCohabitHouse;
constexpr const char* kMenuLayout = "My3dHouse\\PopMenu.xml";
constexpr const char* kMenuWindow = "Pop_SPMenu";
constexpr uint16_t kMsgAddFriend = 2033, kMsgDelFriend = 2035, kMsgAddBlacklist = 2061, kMsgDelBlacklist = 2063;
constexpr int kAnswerOk = 1;
// The whisper's name fits a 50-byte buffer.
constexpr size_t kWhisperNameBytes = 49;

// The items in their order, which is the order they stack in.
enum EItem {
    ITEM_INFO, ITEM_BABY, ITEM_WHISPER, ITEM_ADD_FRIEND, ITEM_DEL_FRIEND,
    ITEM_MAIL, ITEM_ADD_BLACKLIST, ITEM_DEL_BLACKLIST, ITEM_INTER_MOTION, ITEM_CERTIFICATE,
};
struct SItem {
    const char* name;
    void (H::*click)(int, Ctl2D::ICtlInput*, int);
    bool hidden; // hidden at first; the others keep the layout's visibility
};
const SItem kItems[H::kPopItems] = {
    {"PopBtn_Info", &H::OnPopInfo, false},
    {"Pop_BabyInfo", &H::OnPopBabyInfo, true},
    {"PopBtn_PrivateChat", &H::OnPrivateChatButton, true},
    {"PopBtn_AddFriend", &H::OnAddFriend, true},
    {"PopBtn_DelFriend", &H::OnDelFriend, true},
    {"PopBtn_SendMail", &H::OnPopSendMail, false},
    {"PopBtn_AddBlacklist", &H::OnAddBlacklist, true},
    {"PopBtn_DelBlacklist", &H::OnDelBlacklist, true},
    {"PopBtn_InterMotion", &H::OnPopInterMotion, true},
    {"PopBtn_Certificate", &H::OnPopCertificate, true},
};

const CPlayerInfo* Record(const std::string& name)
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    return players ? players->FindPlayer(name.c_str()) : nullptr;
}

std::string OwnName()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    return own ? std::string(own->m_name) : std::string();
}

} // namespace cohabitpopmenu

namespace chp = cohabitpopmenu;

void CStateCohabitHouse::OnResidentAvatarEvent(CRoomAvatar* avatar)
{
    for (int i = 0; i < kResidents; ++i)
        if (avatar && m_residents[size_t(i)].get() == avatar)
            m_residentEvents.push_back(i);
}

void CStateCohabitHouse::UpdatePlayerPopMenu()
{
    using namespace chp;
    if (m_residentEvents.empty())
        return;
    // The nearest queued resident; among equal depths the first queued.
    CRoomAvatar* chosen = nullptr;
    for (int32_t i : m_residentEvents) {
        CRoomAvatar* avatar = i >= 0 && i < kResidents ? m_residents[size_t(i)].get() : nullptr;
        if (avatar && (!chosen || avatar->m_fHeadDepth < chosen->m_fHeadDepth))
            chosen = avatar;
    }
    m_residentEvents.clear();
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (!chosen || !ui)
        return;
    m_popMenuName = chosen->m_szName;
    m_popMenu = nullptr;
    m_popItems.fill(nullptr);
    if (!roompopmenus::BuildPopMenu(chp::kMenuLayout, "CStateCohabitHouse::UpdatePlayerPopMenu"))
        return;
    m_popMenu = lobbyui::Find(chp::kMenuWindow);
    float maxX = 0, maxY = 0;
    bool placed = false;
    for (int k = 0; k < kPopItems; ++k) {
        Ctl2D::CCtlBase* item = lobbyui::Find(kItems[k].name);
        m_popItems[size_t(k)] = item;
        if (!item)
            continue;
        item->AddHandler(Ctl2D::kOnClick, Ctl2D::MakeDelegate(this, kItems[k].click));
        maxX = !placed || item->m_x > maxX ? item->m_x : maxX;
        maxY = !placed || item->m_y > maxY ? item->m_y : maxY;
        placed = true;
        if (kItems[k].hidden)
            item->SetVisible(false);
    }
    // Without a record the player is neither a friend nor blacklisted, and of sex 1.
    const CPlayerInfo* record = Record(m_popMenuName);
    if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get()) {
        players->SetViewedPlayerName(m_popMenuName);
        players->m_viewedSex = record ? record->m_gender : 1;
    }
    int cursorX = 0, cursorY = 0;
    if (IInputMgr* input = IInputMgr::Get())
        input->GetMousePos(cursorX, cursorY);
    Show(m_popItems[ITEM_CERTIFICATE], true);
    const bool blacklisted = record && record->m_blacklisted;
    const bool isFriend = record && record->m_isFriend;
    Show(m_popItems[blacklisted ? ITEM_DEL_BLACKLIST : ITEM_ADD_BLACKLIST], true);
    Show(m_popItems[isFriend ? ITEM_DEL_FRIEND : ITEM_ADD_FRIEND], true);
    Show(m_popItems[ITEM_INTER_MOTION], true);
    if (m_popMenuName == OwnName()) {
        Show(m_popItems[ITEM_INFO], true);
        Show(m_popItems[ITEM_BABY], true);
        for (EItem hidden : {ITEM_WHISPER, ITEM_ADD_FRIEND, ITEM_DEL_FRIEND, ITEM_MAIL, ITEM_ADD_BLACKLIST, ITEM_DEL_BLACKLIST})
            Show(m_popItems[hidden], false);
    } else {
        Show(m_popItems[ITEM_WHISPER], true);
        Show(m_popItems[ITEM_BABY], false);
    }
    if (m_popMenu) {
        m_popMenu->MoveToCursor();
        const Ctl2D::CCtlBase* size = m_popItems[ITEM_DEL_BLACKLIST];
        const int w = size ? size->m_localRect.right - size->m_localRect.left : 0;
        const int h = size ? size->m_localRect.bottom - size->m_localRect.top : 0;
        ClampPopupToScreen(int(maxX), int(maxY), w, h, cursorX, cursorY);
        m_popMenu->SetVisible(true);
    }
    float y = 0;
    for (Ctl2D::CCtlBase* item : m_popItems)
        if (item && item->IsVisible()) {
            item->m_y = y;
            y += float(kPopItemStep);
        }
}

void CStateCohabitHouse::OnPrivateChatButton(int, Ctl2D::ICtlInput*, int)
{
    const std::string name(m_popMenuName, 0, Ctl2D::GbkWholePrefix(m_popMenuName, chp::kWhisperNameBytes));
    if (name.empty() || name == chp::OwnName())
        return;
    auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(lobbyui::Find("ChatEdit"));
    if (!edit || !edit->GetEngine())
        return;
    edit->GetEngine()->SetTextNoNotify(("[" + name + "] ").c_str());
    edit->TakeFocus();
}

void CStateCohabitHouse::SendToPopName(uint16_t id) const
{
    CMsg msg(id);
    msg.WriteString(m_popMenuName);
    StateNetSend(msg, 1);
}

void CStateCohabitHouse::AskPop(const char* text, uint16_t id)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (!ui)
        return;
    ui->ShowNotice(3, 0, 0, 0);
    ui->SetNoticeText(text);
    // The question may outlive the house: its answer reaches the house only while it lives.
    lobbyui::OnNoticeResult([this, id, alive = std::weak_ptr<int>(m_alive)](int code) {
        if (!alive.expired() && code == chp::kAnswerOk)
            SendToPopName(id);
    });
}

void CStateCohabitHouse::OnAddFriend(int, Ctl2D::ICtlInput*, int) { SendToPopName(chp::kMsgAddFriend); }

void CStateCohabitHouse::OnDelFriend(int, Ctl2D::ICtlInput*, int) { SendToPopName(chp::kMsgDelFriend); }

void CStateCohabitHouse::OnAddBlacklist(int, Ctl2D::ICtlInput*, int)
{
    // A name without a record gets the stranger's wording.
    const CPlayerInfo* record = chp::Record(m_popMenuName);
    AskPop(record && record->m_isFriend ? "确定要将该好友放入黑名单吗？" : "确定要将该玩家加入黑名单吗？", chp::kMsgAddBlacklist);
}

void CStateCohabitHouse::OnDelBlacklist(int, Ctl2D::ICtlInput*, int)
{
    AskPop("确定要将该玩家从黑名单中删除吗？", chp::kMsgDelBlacklist);
}

void CStateCohabitHouse::OnPopInfo(int, Ctl2D::ICtlInput*, int) { OpenPlayerInfo(m_popMenuName); }

void CStateCohabitHouse::OnPopBabyInfo(int, Ctl2D::ICtlInput*, int) { OpenBabyInfo(); }

void CStateCohabitHouse::OnPopSendMail(int, Ctl2D::ICtlInput*, int) { OpenMailTo(m_popMenuName); }

void CStateCohabitHouse::OnPopCertificate(int, Ctl2D::ICtlInput*, int) { OpenCertificate(); }

void CStateCohabitHouse::OnPopInterMotion(int, Ctl2D::ICtlInput*, int)
{
    // The two-person motions of the house come with the residents' walking and seats.
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, kSource, __LINE__, "CStateCohabitHouse::OnPopInterMotion",
                   "the interaction invitation is not built yet");
}
