// The shop's ways out (one leaving procedure for all), the two pop menus and their items, the
// event inquiries, the accessory pages and the catalogue's listener.
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/Delegate.h"
#include "data/catalog/ItemCatalog.h"
#include "dialog/popups/EventInquiresDlg.h"
#include "net/Msg.h"
#include "state/StateFactory.h"
#include "state/StateMgr.h"
#include "state/StateNet.h"
#include "state/lobby/LobbyUi.h"
#include "state/shop/StateShop.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"
#include "system/options/GameOption.h"
#include "ui/QelUIMgr.h"
#include "ui/UIDialog.h"

using namespace Ctl2D;
using lobbyui::Enable;
using lobbyui::Find;
using lobbyui::Show;

namespace {
// The counts serve both to attach the click handlers and to find the clicked item again, so items
// run from Apply_Pop0 to Apply_Pop3 and from Formal_Pop0 to Formal_Pop4.
constexpr int kApplyItems = 4;
constexpr int kFormalItems = 5;
// The two pages of accessory buttons: OnCosmetologyLeft shows this list and hides the other,
// OnCosmetologyRight does the reverse. A button missing from both lists would stay as it is on
// either page.
const char* const kAccessoryFirst[] = {"hair", "expr", "lingdang", "wing", "tail", "pate", "shoulder"};
const char* const kAccessorySecond[] = {"waist", "knee", "ring", "ram", "uparm"};

void LogShop(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateShop::kSource, __LINE__, function, text.c_str());
}

// The position of the sender among the numbered items of a menu, -1 when it is none of them.
int MenuItemOf(ICtlInput* sender, const char* format, int count)
{
    // The sender is compared through its control, since Find returns controls and not inputs. A
    // null sender matches nothing and gives -1.
    for (int i = 0; i < count; ++i)
        if (sender && sender->GetCtl() && sender->GetCtl() == Find(lobbyui::Format(format, i).c_str()))
            return i;
    return -1;
}
} // namespace

// m_nextState is the latch of the whole exit: -1 means the shop stays, and once a state is stored,
// later calls return at once, so the first way out chosen wins.
void CStateShop::Leave(int nextState, bool fade)
{
    if (m_nextState != -1)
        return;
    // Until the community hall exists its ways lead to the lobby, as the lobby's own do; a way
    // to another place without a state is refused and the shop stays.
    if (nextState == kStateCommunityHall && !CStateFactory::CanCreate(nextState))
        nextState = kStateLobby;
    // Tested after the replacement by the lobby, so the lobby has to be available as well. A
    // refusal returns before m_nextState is written, which leaves the other ways out usable.
    if (!CStateFactory::CanCreate(nextState)) {
        LogShop("CStateShop::Leave", "state " + std::to_string(nextState) + ": no state to go to, the shop stays");
        return;
    }
    m_nextState = nextState;
    // The argument decides just this flag; the fade-out of the interface starts in either case.
    m_fadeStarted = fade ? 1 : 0;
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->StartFadeOut(kFadeMs);
    lobbyui::Notice(0, "");
}

void CStateShop::LeaveWith(int hallChoice, int nextState, bool hallFirst)
{
    // Leave makes the same test, but it is needed here too: a second click while the shop is
    // already leaving would otherwise overwrite the hall choice of the first.
    if (m_nextState != -1)
        return;
    CStateMgr* mgr = CStateMgr::Get();
    // A negative choice leaves the manager's hall choice and page as they were; OnFillMoney passes
    // -1 for this.
    if (mgr && hallChoice >= 0) {
        mgr->SetHallChoice(hallChoice);
        // The hall flies from the shop building along this code.
        mgr->SetHallPage(hallChoice);
    }
    if (mgr && hallFirst)
        mgr->SetHallFirst(1);
    Leave(nextState, true);
}

void CStateShop::OnShopExit(int, ICtlInput*, int)
{
    LeaveWith(9, kStateCommunityHall, false);
}

void CStateShop::OnFillMoney(int, ICtlInput*, int)
{
    // Checked before the web page option is written, so that a refused exit does not change the
    // option.
    if (!CStateFactory::CanCreate(kStateWeb)) {
        LogShop("CStateShop::OnFillMoney", "state 17: no state to go to, the shop stays");
        return;
    }
    if (CGameOption* options = CGameOption::Get())
        options->SetWebPage(kWebPageShop);
    LeaveWith(-1, kStateWeb, false);
}

void CStateShop::OnShopFamily(int, ICtlInput*, int)
{
    LeaveWith(18, kStateFamilyCenter, true);
}

void CStateShop::GoMyHouse()
{
    LeaveWith(16, kStateMyHouse, true);
}

void CStateShop::GoHallChoice19()
{
    LeaveWith(19, kStateCommunityHall, false);
}

void CStateShop::GoHallChoice20()
{
    // After LeaveWith, m_nextState differs from -1 also when an earlier click had set it.
    // Remembering the state from before makes the request go out once, and not when Leave has
    // refused.
    const bool leaving = m_nextState == -1;
    LeaveWith(20, kStateCommunityHall, false);
    if (leaving && m_nextState != -1) {
        CMsg msg(kMsgItemList);
        msg.Write(int32_t(0));
        StateNetSend(msg, 1);
    }
}

void CStateShop::DoApplyMenuItem(int item)
{
    // Items 1 and 3 have no action; OnShopHouse disables the one and hides the other.
    if (item == 0)
        LeaveWith(17, kStateCommunityHall, false);
    else if (item == 2)
        GoMyHouse();
}

void CStateShop::OnShopHouse(int, ICtlInput*, int)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (!ui)
        return;
    SetCurrentPackage("Datas\\UI.bin");
    // The items are looked up by name, so the menu has to be created before the handlers are
    // attached.
    ui->CreatePopMenu(kPopMenu);
    CCtlBase* menu = Find("Apply_Pop_Menu");
    for (int i = 0; i < kApplyItems; ++i)
        if (CCtlBase* item = Find(lobbyui::Format("Apply_Pop%d", i).c_str()))
            item->AddHandler(kOnClick, MakeDelegate(this, &CStateShop::OnApplyMenuItem));
    Show(Find("NewLabel"), false);
    Enable(Find("Apply_Pop1"), false);
    Show(Find("Apply_Pop3"), false);
    if (menu)
        menu->MoveToDefaultPos();
    // CreatePopMenu gets the same kPopMenu for both menus, so the one not asked for is hidden
    // here; OnShopWedding does the same the other way round.
    Show(Find("Formal_Pop_Menu"), false);
}

void CStateShop::OnShopWedding(int, ICtlInput*, int)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (!ui)
        return;
    SetCurrentPackage("Datas\\UI.bin");
    ui->CreatePopMenu(kPopMenu);
    CCtlBase* menu = Find("Formal_Pop_Menu");
    for (int i = 0; i < kFormalItems; ++i)
        if (CCtlBase* item = Find(lobbyui::Format("Formal_Pop%d", i).c_str()))
            item->AddHandler(kOnClick, MakeDelegate(this, &CStateShop::OnFormalMenuItem));
    // The last item has no action in OnFormalMenuItem either.
    Enable(Find("Formal_Pop4"), false);
    if (menu)
        menu->MoveToDefaultPos();
    Show(Find("Apply_Pop_Menu"), false);
}

void CStateShop::OnApplyMenuItem(int, ICtlInput* sender, int)
{
    const int item = MenuItemOf(sender, "Apply_Pop%d", kApplyItems);
    // Item -1, a sender that belongs to no menu item, stops here.
    if (item >= 0)
        DoApplyMenuItem(item);
}

void CStateShop::OnFormalMenuItem(int, ICtlInput* sender, int)
{
    switch (MenuItemOf(sender, "Formal_Pop%d", kFormalItems)) {
    // The null sender is harmless because OnShopFamily reads none of its arguments.
    case 0: OnShopFamily(0, nullptr, 0); break;
    case 1: OpenAwardExchangeDlg(); break;
    case 2: GoHallChoice20(); break;
    case 3: GoHallChoice19(); break;
    default: break; // item 4 and strangers do nothing
    }
}

void CStateShop::OpenAwardExchangeDlg()
{
    // The old dialog is destroyed before the factory builds the next, so the two do not exist side
    // by side. Without a factory the slot stays empty.
    m_dialogs[SLOT_EXCHANGE_AWARD].reset();
    if (ShopLinks().exchangeAward)
        m_dialogs[SLOT_EXCHANGE_AWARD].reset(ShopLinks().exchangeAward());
    else
        LogShop("CStateShop::OpenAwardExchangeDlg", "no award exchange dialog in this client");
}

void CStateShop::OnShopRank(int, ICtlInput*, int)
{
    // Emptied first for the same reason as in OpenAwardExchangeDlg; here a missing factory falls
    // back to the built-in dialog. The slot owns either one.
    m_dialogs[SLOT_EVENT_INQUIRIES].reset();
    m_dialogs[SLOT_EVENT_INQUIRIES].reset(ShopLinks().eventInquiries ? ShopLinks().eventInquiries() : new CEventInquiresDlg);
}

void CStateShop::OnCosmetologyLeft(int, ICtlInput*, int)
{
    for (const char* name : kAccessoryFirst)
        Show(Find(name), true);
    for (const char* name : kAccessorySecond)
        Show(Find(name), false);
    // The button of the page now shown is disabled and the other enabled, so a click can lead just
    // to the page that is hidden.
    Enable(Find("CosmetologyLeft"), false);
    Enable(Find("CosmetologyRight"), true);
}

void CStateShop::OnCosmetologyRight(int, ICtlInput*, int)
{
    for (const char* name : kAccessoryFirst)
        Show(Find(name), false);
    for (const char* name : kAccessorySecond)
        Show(Find(name), true);
    Enable(Find("CosmetologyLeft"), true);
    Enable(Find("CosmetologyRight"), false);
}

void CStateShop::UpdateGoodsScroll()
{
    const bool home = m_category == kHomeCategory && m_currency != kFilterP;
    // The home page has no goods list of its own to scroll, so it skips the range and goes
    // straight to ending the wait.
    if (!home) {
        const std::vector<CItemInfo*>* list = m_catalog ? m_catalog->FindCategory(m_key) : nullptr;
        // Without the list of the current key the wait notice stays.
        if (!list)
            return;
        SetScrollRange(m_currentScroll, list->size(), kGoodsTiles);
    }
    // Reached for the home page or once the list of m_key exists: the wait ends and its notice
    // closes together.
    m_wait = 0;
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->CloseNotice();
}
