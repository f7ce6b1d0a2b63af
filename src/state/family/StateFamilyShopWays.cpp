// The family shop's preview window, the family mail (goods 601), the ways out with their
// leaving effects, the hall's two menus and the event inquiries.
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/Delegate.h"
#include "2DControl/effects/EftBase.h"
#include "data/ChatFilter.h"
#include "data/player/FamilyData.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/popups/EventInquiresDlg.h"
#include "net/Msg.h"
#include "state/StateFactory.h"
#include "state/StateMgr.h"
#include "state/StateNet.h"
#include "state/family/FamilyCenterPages.h"
#include "state/family/StateFamilyShop.h"
#include "state/lobby/LobbyHooks.h"
#include "state/lobby/LobbyUi.h"
#include "system/files/Package.h"
#include "ui/QelUIMgr.h"
#include "ui/UIDialog.h"

using namespace Ctl2D;
using lobbyui::Find;
using lobbyui::Show;

namespace {
constexpr int kShopPlacesItems = 4;
constexpr int kShopServicesItems = 5;
// Hall arrival points of the ways out.
constexpr int kShopHallBack = 11;
constexpr int kShopHallPlaces0 = 34;
constexpr int kShopHallPlaces1 = 31;
constexpr int kShopHallOwnHouse = 32;
constexpr int kShopHallServices2 = 35;
constexpr int kShopHallServices3 = 33;

// Finds which menu item was clicked by comparing the sender's control with the named ones,
// counting from 0. A missing sender or a foreign control gives -1, which falls into the default
// case of DoPlaceItem and DoServiceItem and does nothing.
int ShopItemOf(ICtlInput* sender, const char* format, int count)
{
    for (int i = 0; i < count; ++i)
        if (sender && sender->GetCtl() && sender->GetCtl() == Find(lobbyui::Format(format, i).c_str()))
            return i;
    return -1;
}

// A control that is missing or is no edit field reads as an empty string, so callers need no null
// test.
std::string ShopEditText(const char* name)
{
    auto* edit = dynamic_cast<CCtlEdit*>(Find(name));
    return edit ? edit->GetText() : std::string();
}
} // namespace

// ---- The preview window -------------------------------------------------------------------

void CStateFamilyShop::HidePreviewPictures()
{
    for (const SPage& page : kPageTable)
        for (int i = 1; i <= page.previewCount; ++i)
            Show(Find(lobbyui::Format(page.previewPictures, i).c_str()), false);
}

// The preview combines the remembered choices of pages 1 to 5 in one picture window. Everything is
// hidden first, or the picture of an earlier choice would stay under the new one. Pictures are
// numbered from 1, so choice 2 shows picture 3. A page without a choice (-1), or whose choice has
// no preview picture, adds nothing.
void CStateFamilyShop::OnBtnPreview(int, ICtlInput*, int)
{
    HidePreviewPictures();
    for (int p = 1; p <= 5; ++p) {
        const int c = m_choice[size_t(p - 1)];
        const SPage& page = kPageTable[p - 1];
        if (c >= 0 && size_t(c) < m_goods[p - 1].size() && c < page.previewCount)
            Show(Find(lobbyui::Format(page.previewPictures, c + 1).c_str()), true);
    }
    Show(Find("WinSawPre"), true);
    EnableMainWindows(false);
}

void CStateFamilyShop::OnBtnClosePreview(int, ICtlInput*, int)
{
    HidePreviewPictures();
    Show(Find("WinSawPre"), false);
    EnableMainWindows(true);
}

// Keeps at most one of the five preview boxes checked. The clicked box is read after its state has
// changed: if it is now off, the kind goes back to 0, otherwise the other four are unchecked and
// the page number becomes the kind.
void CStateFamilyShop::OnPreviewKind(int, ICtlInput* sender, int)
{
    CCtlBase* from = sender ? sender->GetCtl() : nullptr;
    int kind = 0;
    for (int p = 1; p <= 5; ++p)
        if (from && from == Find(kPageTable[p - 1].previewBox))
            kind = p;
    if (!kind)
        return;
    if (!lobbyui::IsChecked(from)) {
        m_previewKind = 0;
        return;
    }
    for (int p = 1; p <= 5; ++p)
        if (p != kind)
            lobbyui::Check(Find(kPageTable[p - 1].previewBox), false);
    m_previewKind = kind;
}

// ---- The family mail ----------------------------------------------------------------------

void CStateFamilyShop::OnSendFamilyMail(int, ICtlInput*, int)
{
    CChatFilter filter;
    const std::string title = ShopEditText("EditFMailTitle");
    std::string filtered;
    filter.FilterText(filtered, title.c_str());
    // Title and text are treated differently. A title that the filter would change is refused, so
    // the user has to retype it, while the text is sent in its filtered form without a notice.
    if (filtered != title) {
        lobbyui::Notice(1, "邮件主题包含非法字符，请重新输入");
        return;
    }
    std::string text;
    filter.FilterText(text, ShopEditText("EditFMailText").c_str());
    CMsg mail(kMsgFamilyMail);
    mail << title << text;
    // The flag is the one chosen in the pay window before the mail window opened. The order title,
    // text, flag, goods code is the layout of the message body.
    mail.Write(m_payFromBank).Write(kFamilyMailCode);
    StateNetSend(mail, 1);
    lobbyui::Notice(0, "请稍候……");
    // The screen stays locked while the request is under way, which prevents a second send.
    // OnFamilyMailAck unlocks it and closes the waiting notice.
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->EnableScreen(false);
}

void CStateFamilyShop::OnCloseFamilyMail(int, ICtlInput*, int)
{
    Show(Find("WinFamMessage"), false);
    EnableMainWindows(true);
}

void CStateFamilyShop::OnFamilyMailAck(CMsg& msg)
{
    if (CQelUIMgr* ui = CQelUIMgr::Get()) {
        ui->EnableScreen(true);
        ui->CloseNotice();
    }
    // The second number is read and not used.
    int32_t result = 0, unused = 0, bank = 0;
    msg.Read(result);
    if (msg.HasError()) {
        LogOnce("7521 without its result: nothing changes");
        return;
    }
    msg.Read(unused).Read(bank);
    // A missing balance does not stop the handling, because the result alone decides whether the
    // mail went out. The error is tested again further down, after the window has closed, and only
    // the balances are skipped.
    if (msg.HasError())
        LogOnce("7521 without the bank's balance: the balances stay");
    const char* text = nullptr;
    switch (result) {
    case 0: break;
    case -3: text = "家族普通成员不能够使用家族金库中的M币"; break;
    case -1: text = "金钱不足"; break;
    case 1: text = "邮件发送失败,收件人昵称不正确"; break;
    case 2: text = "信件Title或内容过长"; break;
    case 4: text = "发送失败，对方信箱已满"; break;
    default: return;
    }
    if (text) {
        // The mail window stays open for another try.
        lobbyui::Notice(1, text);
        return;
    }
    lobbyui::Notice(1, "邮件已发送");
    Show(Find("WinFamMessage"), false);
    EnableMainWindows(true);
    lobbyui::SetText(Find("EditFMailTitle"), "");
    lobbyui::SetText(Find("EditFMailText"), "");
    if (msg.HasError())
        return;
    if (m_payFromBank) {
        // The two payers are updated in different ways. The bank takes the absolute balance from
        // the answer, while for the own coins the price of the first props entry is subtracted:
        // 500 coins and a price of 30 leave 470.
        lobbyui::SetText(Find("FamilyMMoney"), std::to_string(bank));
        if (CFamilyData* family = CFamilyData::Get())
            family->m_myFamily.m_bankMoney = bank;
    } else if (!m_goods[5].empty()) {
        SetMyMoney(lobbyui::WrapAdd(m_myMoney, -m_goods[5][0].m_price));
        if (CPlayerInfo* own = familycenter::OwnPlayer())
            own->m_mCoins = m_myMoney;
    }
}

// ---- Ways out -----------------------------------------------------------------------------

void CStateFamilyShop::Leave(int nextState, int hallPage, bool passThrough)
{
    if (m_leaving)
        return;
    // Until the community hall exists its ways lead to the lobby; a way to a place without a
    // state is refused (the state manager's notice) and the shop stays.
    if (nextState == kStateCommunityHall && !CStateFactory::CanCreate(nextState))
        nextState = kStateLobby;
    CStateMgr* mgr = CStateMgr::Get();
    if (!CStateFactory::CanCreate(nextState)) {
        LogOnce("state " + std::to_string(nextState) + ": no state to go to, the shop stays");
        if (mgr) {
            mgr->SetHallFirst(0);
            mgr->ChangeState(nextState);
        }
        // m_leaving is still false here, so after a refused way the shop stays usable and another
        // way can be tried.
        return;
    }
    m_nextState = nextState;
    m_leaving = true;
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (ui)
        ui->EnableScreen(false);
    for (const char* effect : kLeaveEffects)
        StartEffect(effect);
    if (mgr && hallPage >= 0)
        mgr->SetHallPage(hallPage);
    if (mgr && passThrough)
        mgr->SetHallFirst(1);
    // A layout without the leaving effects leaves on the next frame.
    if (!ui || !ui->FindEffect(kLeaveEffects[0]))
        m_leaveDone = true;
}

// Marks the leaving as done when one of the three leaving effects ends; the first to finish is
// enough. Effects with other names are ignored, and so is any effect that ends before Leave has
// accepted a way.
void CStateFamilyShop::OnEffectEnd(CEftBase* effect)
{
    if (!effect || !m_leaving)
        return;
    for (const char* name : kLeaveEffects)
        if (effect->GetName() == name)
            m_leaveDone = true;
}

void CStateFamilyShop::OnLeaveShop(int, ICtlInput*, int)
{
    Leave(kStateCommunityHall, kShopHallBack, false);
}

void CStateFamilyShop::OnBtnFamilyCenter(int, ICtlInput*, int)
{
    // The family center page has to be set before Leave. This button asks for page 1, and
    // OnBtnMyFamily asks for page 2 after checking the membership.
    if (CFamilyData* family = CFamilyData::Get())
        family->m_centerPageFromShop = 1;
    Leave(kStateFamilyCenter, -1, false);
}

void CStateFamilyShop::OnBtnMyFamily(int, ICtlInput*, int)
{
    if (!IsFormalMember(familycenter::OwnPlayer())) {
        lobbyui::Notice(1, "对不起，您还没有家族！");
        return;
    }
    if (CFamilyData* family = CFamilyData::Get())
        family->m_centerPageFromShop = 2;
    Leave(kStateFamilyCenter, -1, false);
}

void CStateFamilyShop::ShowPlacesMenu(int, ICtlInput*, int)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (!ui)
        return;
    SetCurrentPackage("Datas\\UI.bin");
    // The menu must be created before its items are looked up, because the handlers go onto
    // controls from that layout. It holds both the places and the services menu, so each of the
    // two methods shows its own and hides the other.
    ui->CreatePopMenu(kHallPopMenu);
    for (int i = 0; i < kShopPlacesItems; ++i)
        if (CCtlBase* item = Find(lobbyui::Format("Apply_Pop%d", i).c_str()))
            item->AddHandler(kOnClick, MakeDelegate(this, &CStateFamilyShop::OnPlaceItem));
    lobbyui::Enable(Find("Apply_Pop3"), false);
    Show(Find("Apply_Pop_Menu"), true);
    Show(Find("Formal_Pop_Menu"), false);
}

void CStateFamilyShop::ShowServicesMenu(int, ICtlInput*, int)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (!ui)
        return;
    SetCurrentPackage("Datas\\UI.bin");
    ui->CreatePopMenu(kHallPopMenu);
    for (int i = 0; i < kShopServicesItems; ++i)
        if (CCtlBase* item = Find(lobbyui::Format("Formal_Pop%d", i).c_str()))
            item->AddHandler(kOnClick, MakeDelegate(this, &CStateFamilyShop::OnServiceItem));
    // Only items 2 and 3 stay enabled, which matches the cases DoServiceItem handles. Enabling
    // another one here also needs a case there.
    for (const char* off : {"Formal_Pop0", "Formal_Pop1", "Formal_Pop4"})
        lobbyui::Enable(Find(off), false);
    Show(Find("Formal_Pop_Menu"), true);
    Show(Find("Apply_Pop_Menu"), false);
}

void CStateFamilyShop::OnPlaceItem(int, ICtlInput* sender, int)
{
    DoPlaceItem(ShopItemOf(sender, "Apply_Pop%d", kShopPlacesItems));
}

void CStateFamilyShop::OnServiceItem(int, ICtlInput* sender, int)
{
    DoServiceItem(ShopItemOf(sender, "Formal_Pop%d", kShopServicesItems));
}

void CStateFamilyShop::DoPlaceItem(int item)
{
    switch (item) {
    case 0: Leave(kStateCommunityHall, kShopHallPlaces0, false); break;
    case 1: Leave(kStateCommunityHall, kShopHallPlaces1, false); break;
    // Unlike the two hall items, this one passes through the hall: the target is the own house,
    // with the hall page and the hall-first flag set on the way.
    case 2: Leave(kStateMyHouse, kShopHallOwnHouse, true); break;
    default: break; // item 3 is disabled
    }
}

void CStateFamilyShop::DoServiceItem(int item)
{
    switch (item) {
    case 2: Leave(kStateCommunityHall, kShopHallServices2, false); break;
    case 3: Leave(kStateCommunityHall, kShopHallServices3, false); break;
    default: break; // items 0, 1 and 4 are disabled
    }
}

void CStateFamilyShop::OpenEventInquiries(int, ICtlInput*, int)
{
    // The old dialog is destroyed before the new one is built. A single reset with the new object
    // would construct it while the old one still existed. The link's maker takes precedence over
    // the default dialog when it is set, and m_eventDlg owns the result either way.
    m_eventDlg.reset();
    const auto& maker = LobbyLinks().dialogs.eventInquiries;
    m_eventDlg.reset(maker ? maker() : new CEventInquiresDlg);
}
