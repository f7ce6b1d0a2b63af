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

namespace cohabitpopmenu {

using H = CStateCohabitHouse;
constexpr const char* kMenuLayout = "My3dHouse\\PopMenu.xml";
constexpr uint16_t kMsgAddFriend = 2033, kMsgDelFriend = 2035, kMsgAddBlacklist = 2061, kMsgDelBlacklist = 2063;
// Any other answer code leaves the question without effect: nothing is sent.
constexpr int kAnswerOk = 1;
// The whisper's name fits a 50-byte buffer.
constexpr size_t kWhisperNameBytes = 49;

// Each item's click, in the shared menu's order.
using Click = void (H::*)(int, Ctl2D::ICtlInput*, int);
// The position is the item number k that the menu builder hands to the click binding in
// UpdatePlayerPopMenu, so moving an entry here without moving the item gives a button another
// item's action.
const Click kClicks[roompopmenus::kPlayerItems] = {
    &H::OnPopInfo,  &H::OnPopBabyInfo,  &H::OnPrivateChatButton, &H::OnAddFriend,      &H::OnDelFriend,
    &H::OnPopSendMail, &H::OnAddBlacklist, &H::OnDelBlacklist,   &H::OnPopInterMotion, &H::OnPopCertificate,
};
// This catches a changed number of items; a changed order still compiles.
static_assert(H::kPopItems == roompopmenus::kPlayerItems, "the house's menu is the shared player menu");

// Null when there is no player manager, as well as when the lookup finds nobody; callers must test
// it.
const CPlayerInfo* Record(const std::string& name)
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    return players ? players->FindPlayer(name.c_str()) : nullptr;
}

// Empty when the own record is not available. OnPrivateChatButton rejects empty names first, so an
// empty result here never matches and the whisper goes ahead.
std::string OwnName()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    return own ? std::string(own->m_name) : std::string();
}

} // namespace cohabitpopmenu

namespace chp = cohabitpopmenu;

// Matches by pointer against the residents held now, so a null or unknown avatar queues nothing.
// Only the index is kept: the resident may be rebuilt before the frame handles the click.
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
        // The index is resolved again here because the slot may have been emptied since the click.
        CRoomAvatar* avatar = i >= 0 && i < kResidents ? m_residents[size_t(i)].get() : nullptr;
        // With residents 0 and 1 queued at depths 0.6 and 0.4, resident 0 is taken first and then
        // replaced by resident 1; at equal depths the strict comparison keeps resident 0.
        if (avatar && (!chosen || avatar->m_fHeadDepth < chosen->m_fHeadDepth))
            chosen = avatar;
    }
    // Emptied before the checks below, so a click that cannot open a menu is dropped and not tried
    // again every frame.
    m_residentEvents.clear();
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (!chosen || !ui)
        return;
    // The item handlers work from this name and not from the avatar, which may be rebuilt while
    // the menu is open.
    m_popMenuName = chosen->m_szName;
    // The old window and items are forgotten first, so a failed opening leaves nulls and not
    // pointers to the previous menu.
    m_popMenu = nullptr;
    m_popItems.fill(nullptr);
    roompopmenus::SPlayerMenu menu;
    if (!roompopmenus::OpenPlayerMenu(
            kMenuLayout, "CStateCohabitHouse::UpdatePlayerPopMenu", m_popMenuName,
            [this](int k, Ctl2D::CCtlBase* item) { item->AddHandler(Ctl2D::kOnClick, Ctl2D::MakeDelegate(this, kClicks[k])); },
            menu))
        return;
    m_popMenu = menu.window;
    m_popItems = menu.items;
}

void CStateCohabitHouse::OnPrivateChatButton(int, Ctl2D::ICtlInput*, int)
{
    // The cut never splits a double-byte character: 25 of them take 50 bytes, and 24 of them, 48
    // bytes, are kept.
    const std::string name(m_popMenuName, 0, Ctl2D::GbkWholePrefix(m_popMenuName, chp::kWhisperNameBytes));
    if (name.empty() || name == chp::OwnName())
        return;
    // The cast also yields null when the control is missing or is of another type.
    auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(lobbyui::Find("ChatEdit"));
    if (!edit || !edit->GetEngine())
        return;
    edit->GetEngine()->SetTextNoNotify(("[" + name + "] ").c_str());
    edit->TakeFocus();
}

// The friend and blacklist requests share this body, the name alone; the message id decides what
// is asked.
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
        // The lifetime test must come first, since the call after it uses the house through the
        // captured pointer.
        if (!alive.expired() && code == chp::kAnswerOk)
            SendToPopName(id);
    });
}

// Friend requests go out at once, while both blacklist changes pass through AskPop.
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
    OpenInteractionInvite();
}
