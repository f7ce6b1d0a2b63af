// The family room's screen: the layout, every control with its start state and handler, the own
// figure and money, and the entry (chat, requests, opening effects).
#include <algorithm>
#include <cstdio>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlScrollBar.h"
#include "2DControl/Delegate.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/effects/EftBase.h"
#include "2DControl/lists/CtlReportList.h"
#include "avatar/AvatarBuilders.h"
#include "data/player/FamilyData.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "state/StateNet.h"
#include "state/family/FamilyCenterPages.h"
#include "state/family/StateFamilyRoom.h"
#include "state/lobby/LobbyHooks.h"
#include "state/lobby/LobbyUi.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;
using lobbyui::Find;
using lobbyui::Show;
using familycenter::OwnPlayer;

namespace {
// The controls the room needs beyond the variant groups (the layout must hold them all).
const char* const kRoomControls[] = {
    "shortcut", "WinMain", "RoomDisposal", "FamilyCenter", "MyFamily", "FamilyShop", "BadgeExchange", "ReturnToHall",
    "afficheamend", "DisposalWin", "CloseDisposal", "SaveDisposal", "disposalscroll", "roomlist", "HouseUserShape",
    "AvatarShow", "ShapeLevel", "ShapeGMoney", "ShapeMMoney", "ShapeHonor", "HeadName", "HouseListWin", "memberlist",
    "usershape", "updatelist", "listpageup", "listpagedown", "curpage", "slash", "totalpage", "ListFamilyname",
    "ListFamilyShaikh", "ListFamilyPopulation", "ListFamilyPop", "win4", "ChatEdit", "AllChatList", "FriendChatList",
    "FamilyChatList", "chatmode", "friendchatmode", "Familychatmode", "expression", "ChatSendButton", "familyfamily",
    "familyhouse", "familyrank", "familywedding"};
// The chat's controls in the order the chat system takes them.
const char* const kChatControls[] = {"ChatEdit", "AllChatList", "FriendChatList", "FamilyChatList", "chatmode",
                                     "friendchatmode", "Familychatmode", "expression", "ChatSendButton", "win4"};
// SetStartStates indexes this table with its notice loop counter, 0 to 2, so the table and that
// loop must keep the same length.
constexpr uint32_t kNoticeShadows[3] = {0xFF002F08u, 0xFF2D0000u, 0xFF410040u};
constexpr uint32_t kBlackShadow = 0xFF000000u;
constexpr uint32_t kHeadShadow = 0xFF86B544u;
constexpr uint32_t kWhiteShadow = 0xFFFFFFFFu;
constexpr uint16_t kUnknownLevel = 0xFFFF;

// Hands the delegate to the control, or deletes it here when the control is missing. Callers can
// therefore pass a failed lookup together with a fresh delegate and need not test the one or free
// the other.
void BindTo(CCtlBase* c, int list, CDelegate* d)
{
    if (c)
        c->AddHandler(list, d);
    else
        delete d;
}

void Shadowed(const char* name, uint32_t colour)
{
    if (auto* label = dynamic_cast<CCtlLabel*>(Find(name))) {
        label->SetShadowMode(2);
        label->SetShadowColor(colour);
    }
}
} // namespace

CCtlBase* CStateFamilyRoom::Need(const char* name)
{
    return familycenter::FindLogged(name, m_logged, kSource, "CStateFamilyRoom::Load2DInterface");
}

// The order matters: the screen has to be loaded before BindControls can find its controls, and
// SetStartStates then works on those same controls. Without a UI manager the method stops after
// clearing the login flag, and no handler is bound.
void CStateFamilyRoom::Load2DInterface()
{
    if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get())
        players->m_loginFlag = 0; // the own-entrance announcement waits for the next hall
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (!ui)
        return;
    ui->CloseNotice();
    SetCurrentPackage("Datas\\UI.bin");
    ui->LoadScreen(kLayout);
    BindControls();
    SetStartStates();
    ShowOwnAvatar();
}

void CStateFamilyRoom::BindControls()
{
    using familyroom::kObjectKinds;
    CQelUIMgr* ui = CQelUIMgr::Get();
    for (const char* name : kBoundEffects) {
        if (CEftBase* effect = ui ? ui->FindEffect(name) : nullptr)
            effect->EndList().Add(MakeDelegate(this, &CStateFamilyRoom::OnEffectEnd));
        else
            Need(name);
    }
    // The results are dropped here; the pass only checks the names, and the binds below look the
    // controls up again with Find. A new fixed control belongs in kRoomControls too, because
    // BindTo passes over a missing one without a word.
    for (const char* name : kRoomControls)
        Need(name);
    BindTo(Find("shortcut"), kOnKeyDown, MakeDelegate(this, &CStateFamilyRoom::OnShortcutKey));
    BindTo(Find("RoomDisposal"), kOnClick, MakeDelegate(this, &CStateFamilyRoom::OnBtnRoomDisposal));
    BindTo(Find("FamilyCenter"), kOnClick, MakeDelegate(this, &CStateFamilyRoom::OnBtnFamilyCenter));
    BindTo(Find("MyFamily"), kOnClick, MakeDelegate(this, &CStateFamilyRoom::OnBtnMyFamily));
    BindTo(Find("FamilyShop"), kOnClick, MakeDelegate(this, &CStateFamilyRoom::OnBtnFamilyShop));
    BindTo(Find("BadgeExchange"), kOnClick, MakeDelegate(this, &CStateFamilyRoom::OnBtnBadgeExchange));
    BindTo(Find("ReturnToHall"), kOnClick, MakeDelegate(this, &CStateFamilyRoom::OnReturnToHall));
    // The variants of one object are separate controls, numbered from 0, that share a handler.
    // With a variant count of 2 the loop binds clockshow0 and clockshow1. A larger count in
    // kObjectKinds therefore needs controls with the next numbers in the layout.
    for (int v = 0; v < kObjectKinds[familyroom::KIND_CLOCK].variants; ++v)
        BindTo(Need(lobbyui::Format("clockshow%d", v).c_str()), kOnClick, MakeDelegate(this, &CStateFamilyRoom::OnBtnClock));
    for (int v = 0; v < kObjectKinds[familyroom::KIND_BOARD].variants; ++v)
        BindTo(Need(lobbyui::Format("BnFamBBS%d", v).c_str()), kOnClick, MakeDelegate(this, &CStateFamilyRoom::OnBtnMessageBoard));
    for (int v = 0; v < kObjectKinds[familyroom::KIND_CHECK_IN].variants; ++v)
        BindTo(Need(lobbyui::Format("BnFamCheckIn%d", v).c_str()), kOnClick, MakeDelegate(this, &CStateFamilyRoom::OnBtnCheckIn));
    for (int v = 0; v < kObjectKinds[familyroom::KIND_BANK].variants; ++v)
        BindTo(Need(lobbyui::Format("BnFamFortune%d", v).c_str()), kOnClick, MakeDelegate(this, &CStateFamilyRoom::OnBtnFortune));
    // Three controls make up one notice: for v = 1 they are affiche1, affichehead1 and
    // affichedetail1. They are only looked up here and get no handler.
    for (int v = 0; v < kObjectKinds[familyroom::KIND_NOTICE].variants; ++v)
        for (const char* part : {"affiche%d", "affichehead%d", "affichedetail%d"})
            Need(lobbyui::Format(part, v).c_str());
    BindTo(Find("afficheamend"), kOnClick, MakeDelegate(this, &CStateFamilyRoom::OnBtnAfficheAmend));
    // The furnishing panel.
    for (int k = 0; k < familyroom::KIND_COUNT; ++k)
        BindTo(Need(lobbyui::Format("DisposalType%d", k).c_str()), kOnClick, MakeDelegate(this, &CStateFamilyRoom::OnBtnDisposalType));
    for (int slot = 0; slot < 3; ++slot) {
        BindTo(Need(lobbyui::Format("itemcheck%d", slot).c_str()), kOnClick, MakeDelegate(this, &CStateFamilyRoom::OnBtnItemCheck));
        Need(lobbyui::Format("item%d", slot).c_str());
        Need(lobbyui::Format("itemname%d", slot).c_str());
    }
    // Scroll handlers are a member of the scroll bar class and not one of the numbered lists
    // BindTo serves, hence the cast. The delegate is made only after the cast succeeds, so a
    // missing bar leaves nothing to delete.
    if (auto* bar = dynamic_cast<CCtlScrollBar*>(Find("disposalscroll")))
        bar->m_scrollHandlers.Add(MakeDelegate(this, &CStateFamilyRoom::OnDisposalScroll));
    BindTo(Find("SaveDisposal"), kOnClick, MakeDelegate(this, &CStateFamilyRoom::OnBtnSaveDisposal));
    BindTo(Find("CloseDisposal"), kOnClick, MakeDelegate(this, &CStateFamilyRoom::OnBtnCloseDisposal));
    // The side panels.
    BindTo(Find("roomlist"), kOnClick, MakeDelegate(this, &CStateFamilyRoom::OnBtnRoomList));
    if (CCtlReportList* list = lobbyui::List("memberlist"))
        list->m_rightClickHandlers.Add(MakeDelegate(this, &CStateFamilyRoom::OnMemberRightClick));
    BindTo(Find("usershape"), kOnClick, MakeDelegate(this, &CStateFamilyRoom::OnBtnUserShape));
    BindTo(Find("updatelist"), kOnClick, MakeDelegate(this, &CStateFamilyRoom::OnBtnUpdateList));
    BindTo(Find("listpageup"), kOnClick, MakeDelegate(this, &CStateFamilyRoom::OnBtnListPageUp));
    BindTo(Find("listpagedown"), kOnClick, MakeDelegate(this, &CStateFamilyRoom::OnBtnListPageDown));
    for (const char* chat : {"AllChatList", "FriendChatList"})
        if (CCtlListCtrl* list = dynamic_cast<CCtlListCtrl*>(Find(chat)))
            list->m_clickHandlers.Add(MakeDelegate(this, &CStateFamilyRoom::OnChatListClick));
    BindTo(Find("familyhouse"), kOnClick, MakeDelegate(this, &CStateFamilyRoom::ShowPlacesMenu));
    BindTo(Find("familyrank"), kOnClick, MakeDelegate(this, &CStateFamilyRoom::OpenEventInquiries));
    BindTo(Find("familywedding"), kOnClick, MakeDelegate(this, &CStateFamilyRoom::ShowServicesMenu));
}

// Reads no player or family data: labels whose content comes later start empty. Initialize fills
// the four Shape labels afterwards through ShowOwnFigures, so running this method again later
// would blank them.
void CStateFamilyRoom::SetStartStates()
{
    Show(Find("WinMain"), true);
    lobbyui::SetTip("ReturnToHall", "返回");
    // The three notice variants start hidden and without text. The ShowVariant calls at the end of
    // the method come after this and so have the last word on what is visible.
    for (int v = 0; v < 3; ++v) {
        Show(Find(lobbyui::Format("affiche%d", v).c_str()), false);
        Show(Find(lobbyui::Format("affichehead%d", v).c_str()), false);
        CCtlBase* detail = Find(lobbyui::Format("affichedetail%d", v).c_str());
        lobbyui::SetText(detail, "");
        lobbyui::SetTextMode(detail, 5);
        if (auto* label = dynamic_cast<CCtlLabel*>(detail)) {
            label->SetShadowMode(2);
            label->SetShadowColor(kNoticeShadows[v]);
        }
    }
    Show(Find("DisposalWin"), false);
    // Ticks the button of kind 0 and clears the others, so the panel starts with a single kind
    // chosen.
    for (int k = 0; k < familyroom::KIND_COUNT; ++k)
        lobbyui::Check(Find(lobbyui::Format("DisposalType%d", k).c_str()), k == 0);
    if (auto* bar = dynamic_cast<CCtlScrollBar*>(Find("disposalscroll"))) {
        bar->SetPos(0);
        bar->EnableWheel(true);
    }
    Show(Find("HouseUserShape"), true);
    for (const char* label : {"ShapeLevel", "ShapeGMoney", "ShapeMMoney", "ShapeHonor"}) {
        lobbyui::SetText(Find(label), "");
        Shadowed(label, kBlackShadow);
    }
    Shadowed("HeadName", kHeadShadow);
    Show(Find("HouseListWin"), false);
    lobbyui::SetText(Find("curpage"), "1");
    lobbyui::SetText(Find("slash"), "/");
    lobbyui::SetText(Find("totalpage"), "1");
    for (const char* label : {"curpage", "slash", "totalpage"})
        Shadowed(label, kWhiteShadow);
    for (const char* label : {"ListFamilyname", "ListFamilyShaikh", "ListFamilyPopulation", "ListFamilyPop"}) {
        lobbyui::SetText(Find(label), "");
        Shadowed(label, kBlackShadow);
    }
    // AllChatList is not touched, so it is the list left in view. The other two are disabled as
    // well as hidden.
    for (const char* hidden : {"FriendChatList", "FamilyChatList"}) {
        Show(Find(hidden), false);
        lobbyui::Enable(Find(hidden), false);
    }
    lobbyui::SetTip("familyfamily", "消息盒子");
    lobbyui::Enable(Find("familyfamily"), false);
    lobbyui::SetTip("familyhouse", "娱乐场所");
    lobbyui::SetTip("familyrank", "赛事查询");
    Show(Find("familyrank"), false);
    lobbyui::SetTip("familywedding", "信息咨询");
    // Every object shows its plain look until the goods in use are known.
    for (int k = 0; k < familyroom::KIND_COUNT; ++k)
        ShowVariant(k, m_shownVariant[k]);
}

void CStateFamilyRoom::ShowOwnAvatar()
{
    familycenter::ShowOwnAvatar(Find("AvatarShow"));
}

// Without an own player the labels keep the empty text from SetStartStates.
void CStateFamilyRoom::ShowOwnFigures()
{
    const CPlayerInfo* own = OwnPlayer();
    if (!own)
        return;
    std::string level;
    // The unknown mark has to be tested first, since 0xFFFF would otherwise be printed as a
    // number. A level above kStarLevel is counted from there: kStarLevel + 3 shows 3, while
    // kStarLevel itself is still printed in full.
    if (own->m_level == kUnknownLevel)
        level = "???";
    else if (own->m_level > familycenter::kStarLevel)
        level = std::to_string(own->m_level - familycenter::kStarLevel);
    else
        level = std::to_string(own->m_level);
    lobbyui::SetText(Find("ShapeLevel"), level);
    lobbyui::SetText(Find("ShapeGMoney"), std::to_string(own->m_gCoins));
    lobbyui::SetText(Find("ShapeMMoney"), std::to_string(own->m_mCoins));
    lobbyui::SetText(Find("ShapeHonor"), std::to_string(own->m_familyValue));
}

// Needs the loaded screen, since it finds its controls by name. The chat gets its controls before
// the first request goes out, and the opening effects start last.
void CStateFamilyRoom::Initialize()
{
    ShowOwnFigures();
    const CPlayerInfo* own = OwnPlayer();
    // Amending the notice takes a family name, a non-zero family byte and either role 2 or
    // kDutyHead. The null test on own must stay in front, as the other terms read through it;
    // without an own player the button is hidden.
    const bool leader = own && own->m_familyName[0] && own->m_familyByte &&
                        (own->m_familyRole == 2 || own->m_familyRole == familycenter::kDutyHead);
    Show(Find("afficheamend"), leader);
    if (LobbyLinks().chat.attachControls) {
        std::vector<CCtlBase*> controls;
        // A control that isn't found still goes in as null, so the positions hold. If
        // FriendChatList were missing, the third entry would be null and FamilyChatList would stay
        // fourth; leaving the gap out would shift the later controls into wrong places.
        for (const char* name : kChatControls)
            controls.push_back(Find(name));
        LobbyLinks().chat.attachControls(controls);
    }
    SendEntryRequests();
    for (const char* effect : {"tranwin01", "tranwin31", "tranwin41"})
        StartEffect(effect);
}

// Four requests share m_heldMsg, and the Reset before each keeps the previous content out of the
// next. The first carries the visited family's id and the last its name; the two between have no
// body. Without family data the id goes out as -1 and the name empty.
void CStateFamilyRoom::SendEntryRequests()
{
    CFamilyData* family = CFamilyData::Get();
    const int32_t visited = family ? family->m_visitedFamilyId : -1;
    m_heldMsg.Reset();
    m_heldMsg.ID(kMsgGoodsStates);
    m_heldMsg.Write(visited);
    StateNetSend(m_heldMsg, 0);
    // The old list is emptied before the new one is asked for, so members from an earlier room
    // don't linger in it.
    if (family)
        family->m_roomMembers.clear();
    m_heldMsg.Reset();
    m_heldMsg.ID(kMsgRoomMembers);
    StateNetSend(m_heldMsg, 0);
    m_heldMsg.Reset();
    m_heldMsg.ID(kMsgNotice);
    StateNetSend(m_heldMsg, 0);
    m_heldMsg.Reset();
    m_heldMsg.ID(kMsgFamilyDetails);
    m_heldMsg << (family ? family->m_visitedFamilyName : "");
    StateNetSend(m_heldMsg, 1);
}

void CStateFamilyRoom::StartEffect(const char* name)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (CEftBase* effect = ui ? ui->FindEffect(name) : nullptr) {
        // Reset comes before Start so that an effect which has already played runs from its
        // beginning. An unknown name is passed over without a log entry.
        effect->Reset();
        effect->Start();
    }
}
