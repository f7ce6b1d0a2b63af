// The card's shopping bag window: the shown player's worn goods (PlayerInfoBag.h) in three rows
// under a scroll bar, the ticks, offer lists and sums, the purchase (5020, through the security
// password) and its answer (5021).
#include <cstdio>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlInput.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlScrollBar.h"
#include "2DControl/Delegate.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/buttons/CtlButton.h"
#include "data/catalog/ItemCatalog.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/DlgControls.h"
#include "dialog/password/SecurityPassword.h"
#include "dialog/playerinfo/PlayerInfoPageUi.h"
#include "dialog/playerinfo/PlayerInformationDlg.h"
#include "net/Msg.h"
#include "sound/SoundMgr.h"
#include "ui/QelUIMgr.h"

namespace {

constexpr int kPurchaseSound = 242;

// Builds a control name from a printf format and one row number, so "price_list%d" with row 2
// gives "price_list2". The buffer cuts the result to 31 characters, and a cut name would no longer
// match its control, so row names must stay shorter than that.
std::string RowName(const char* format, int row)
{
    char name[32];
    std::snprintf(name, sizeof(name), format, row);
    return name;
}

// Can be null, for one when there is no player manager. The callers then fall back to zero coins
// or to gender 1.
const CPlayerInfo* OwnPlayer()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    return players ? players->GetOwnInfo() : nullptr;
}

// SendBagPurchase turns the screen off, and OnBagPurchaseAck or WatchHeldPurchase turns it on
// again in a later call.
void EnableMainWindow(bool enable)
{
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->EnableScreen(enable);
}

} // namespace

// Wires the bag's controls and puts them in their starting state. The three rows are a fixed
// window on m_bagEntries: they store no goods themselves, and the scroll position plus the row
// number picks the entry a row stands for.
void CPlayerInformationDlg::SetUpBag()
{
    using Ctl2D::MakeDelegate;
    if (Ctl2D::CCtlBase* button = Ctl("BuyOtherEquipedButton"))
        button->AddHandler(Ctl2D::kOnClick, MakeDelegate(this, &CPlayerInformationDlg::OnBuyOtherEquipped));
    // FillBagRows is itself the scroll handler, so scrolling redraws the rows from the new
    // position. Its two parameters have to keep the form the scroll bar calls.
    if (auto* scroll = dynamic_cast<Ctl2D::CCtlScrollBar*>(Ctl("ItemScroll")))
        scroll->m_scrollHandlers.Add(MakeDelegate(this, &CPlayerInformationDlg::FillBagRows));
    for (int row = 0; row < kBagRows; ++row) {
        ShowCtl(Ctl(RowName("WinItem%d", row)), false);
        if (auto* show = dynamic_cast<Ctl2D::CCtlAvtShow*>(Ctl(RowName("ItemShow%d", row))))
            show->SetViewMode(0);
        ShowCtl(Ctl(RowName("ItemShow%d", row)), false);
        if (Ctl2D::CCtlBase* select = Ctl(RowName("select%d", row))) {
            select->AddHandler(Ctl2D::kOnClick, MakeDelegate(this, &CPlayerInformationDlg::OnBagSelectClick));
            select->AddHandler(Ctl2D::kOnDoubleClick, MakeDelegate(this, &CPlayerInformationDlg::OnBagSelectAll));
        }
        if (Ctl2D::CCtlBase* price = Ctl(RowName("price%d", row)))
            price->AddHandler(Ctl2D::kOnClick, MakeDelegate(this, &CPlayerInformationDlg::OnBagPriceClick));
        if (Ctl2D::CCtlBase* list = Ctl(RowName("price_list%d", row))) {
            list->AddHandler(Ctl2D::kOnChildClick, MakeDelegate(this, &CPlayerInformationDlg::OnBagPriceSelect));
            ShowCtl(list, false);
        }
    }
    // The payment controls get their texts and handlers but end up hidden, and both handlers are
    // empty, so nothing set here changes what a purchase sends.
    if (auto* payments = dynamic_cast<Ctl2D::CCtlComboButton*>(Ctl("payment_list"))) {
        const char* entries[] = {"自己支付", "好友支付"};
        for (int i = 0; i < 2; ++i)
            if (Ctl2D::CCtlButton* entry = payments->GetChild(i))
                entry->SetText(entries[i]);
        payments->AddHandler(Ctl2D::kOnChildClick, MakeDelegate(this, &CPlayerInformationDlg::OnPaymentSelect));
    }
    ShowCtl(Ctl("payment_list"), false);
    if (Ctl2D::CCtlBase* payment = Ctl("payment"))
        payment->AddHandler(Ctl2D::kOnClick, MakeDelegate(this, &CPlayerInformationDlg::OnPaymentClick));
    pinfo_ui::Tick(Ctl("payment"), false);
    ShowCtl(Ctl("payment"), false);
    pinfo_ui::SetLabel(Ctl("curpayment"), "自己支付");
    ShowCtl(Ctl("curpayment"), false);
    if (auto* bulletin = dynamic_cast<Ctl2D::CCtlLabel*>(Ctl("bulletin")))
        bulletin->SetTextMode(5);
    if (Ctl2D::CCtlBase* ok = Ctl("ok"))
        ok->AddHandler(Ctl2D::kOnClick, MakeDelegate(this, &CPlayerInformationDlg::OnBagOkClick));
    for (const char* close : {"cancel", "bagClose"}) {
        if (auto* button = dynamic_cast<Ctl2D::CCtlButton*>(Ctl(close))) {
            button->m_clickSoundOn = 0;
            button->AddHandler(Ctl2D::kOnClick, MakeDelegate(this, &CPlayerInformationDlg::OnBagClose));
        }
    }
    // Starting balances, before goods are listed. UpdateBagTotals later writes the same two labels
    // with the coins left after the ticked rows, as bare numbers without the unit letter.
    const CPlayerInfo* own = OwnPlayer();
    char text[32];
    std::snprintf(text, sizeof(text), "%d G", own ? own->m_gCoins : 0);
    pinfo_ui::SetLabel(Ctl("G_count"), text);
    std::snprintf(text, sizeof(text), "%d M", own ? own->m_mCoins : 0);
    pinfo_ui::SetLabel(Ctl("M_count"), text);
}

// Gives 0 without a scroll bar, so the rows then stand for entries 0 to 2. The select and price
// handlers add their row to this value to find the entry.
int CPlayerInformationDlg::BagScrollPos() const
{
    auto* scroll = dynamic_cast<Ctl2D::CCtlScrollBar*>(Ctl("ItemScroll"));
    return scroll ? scroll->GetPos() : 0;
}

// Opens the bag over the card. The new entries are appended to m_bagEntries, so this relies on
// OnBagClose having emptied the list; goods still in it would be listed and summed twice.
void CPlayerInformationDlg::OnBuyOtherEquipped(int, Ctl2D::ICtlInput*, int)
{
    // 1 and 2: the catalogue's goods of the worn items; one for the other sex only keeps `ok` off.
    const CPlayerInfo* own = OwnPlayer();
    bool otherSex = false;
    // The goods are checked against the own player's gender, not the shown player's, because the
    // own player is the one buying. m_wornGoods holds pointers to the catalogue's records rather
    // than copies, so they are usable only while those records exist.
    m_wornGoods = FindWornGoods(*m_pShown, CItemCatalog::Get(), own ? own->m_gender : 1, otherSex);
    if (otherSex)
        EnableCtl(Ctl("ok"), false);
    // 3 and 4.
    ShowCtl(Ctl("PlayerShoppingBag"), true);
    EnableCtl(Ctl("PlayerShoppingBag"), true);
    std::vector<SBagEntry> entries = MakeBagEntries(m_wornGoods);
    m_bagEntries.insert(m_bagEntries.end(), entries.begin(), entries.end());
    // 5.
    if (auto* scroll = dynamic_cast<Ctl2D::CCtlScrollBar*>(Ctl("ItemScroll"))) {
        const int count = int(m_bagEntries.size());
        // The range ends where the last rows are full: 5 entries give positions 0 to 2, and
        // position 2 shows entries 2, 3 and 4. With three entries or fewer the range is 0 to 0.
        scroll->SetRange(0, count > kBagRows ? count - kBagRows : 0);
        scroll->SetPos(scroll->GetPos());
    }
    // 6.
    FillBagRows(dynamic_cast<Ctl2D::CCtlScrollBar*>(Ctl("ItemScroll")), 0);
    UpdateBagTotals();
    EnableCtl(Ctl("WinPlayerInfo"), false);
}

// Draws the entries from `position` on into the three rows and hides the rows past the end.
// Callers pass the result of a cast, so a missing scroll bar arrives as null and leaves the rows
// untouched.
void CPlayerInformationDlg::FillBagRows(Ctl2D::CCtlScrollBar* control, int position)
{
    if (!control || control != Ctl("ItemScroll"))
        return;
    for (int row = 0; row < kBagRows; ++row) {
        // Widened to 64 bits before the addition, so a position near the int limit cannot
        // overflow. The test below then covers both ends of the list.
        const int64_t index = int64_t(position) + row;
        if (index < 0 || index >= int64_t(m_bagEntries.size())) {
            ShowCtl(Ctl(RowName("WinItem%d", row)), false);
            continue;
        }
        SBagEntry& entry = m_bagEntries[size_t(index)];
        ShowCtl(Ctl(RowName("WinItem%d", row)), true);
        pinfo_ui::SetLabel(Ctl(RowName("ItemName%d", row)), entry.name);
        // Putting a choice back to 0 can change the price that counts, so the sums are worked out
        // again before the row shows its offer.
        if (entry.ResetChoice())
            UpdateBagTotals();
        const SBagOffer* offer = entry.ChosenOffer();
        // Goods without offers have no chosen offer, and their price label is blanked rather than
        // left with the text of the entry drawn there before.
        pinfo_ui::SetLabel(Ctl(RowName("CurPrice%d", row)), offer ? offer->amountText : std::string());
        pinfo_ui::Tick(Ctl(RowName("select%d", row)), entry.selected != 0);
        if (auto* list = dynamic_cast<Ctl2D::CCtlComboButton*>(Ctl(RowName("price_list%d", row)))) {
            // A list has as many entry controls as its layout gave it; offers past them are not listed.
            for (size_t i = 0; i < entry.offers.size(); ++i)
                if (Ctl2D::CCtlButton* item = list->GetChild(int32_t(i)))
                    item->SetText(entry.offers[i].amountText);
            // The list controls are reused by whichever entry scrolls into the row. After an entry
            // with 4 offers, one with 2 rewrites only the first two texts, so the count has to be
            // set anew each time.
            list->SetActiveCount(int32_t(entry.offers.size()));
        }
    }
}

// Finds the row by comparing the clicked box with the three named ones, then copies the box's tick
// into the entry behind it. At scroll position 2, a click in row 1 changes entry 3. A sender that
// is none of the boxes is ignored.
void CPlayerInformationDlg::OnBagSelectClick(int, Ctl2D::ICtlInput* sender, int)
{
    Ctl2D::CCtlBase* box = sender ? Ctl2D::CtlFromInput(sender) : nullptr;
    int row = -1;
    for (int i = 0; i < kBagRows && box; ++i)
        if (Ctl(RowName("select%d", i)) == box)
            row = i;
    if (row < 0)
        return;
    const int64_t index = int64_t(BagScrollPos()) + row;
    if (index >= 0 && index < int64_t(m_bagEntries.size()))
        m_bagEntries[size_t(index)].selected = pinfo_ui::IsTicked(box) ? 1 : 0;
    // The pay-method button stays hidden: paying for a friend is not offered.
    ShowCtl(Ctl("payment"), false);
    UpdateBagTotals();
}

// Gives all entries, scrolled out of view or not, the opposite of the double-clicked box's present
// state. The rows are redrawn first because UpdateBagTotals reads the boxes' ticks for their tip
// texts.
void CPlayerInformationDlg::OnBagSelectAll(Ctl2D::ICtlInput* sender, int)
{
    Ctl2D::CCtlBase* box = sender ? Ctl2D::CtlFromInput(sender) : nullptr;
    const uint8_t selected = pinfo_ui::IsTicked(box) ? 0 : 1;
    for (SBagEntry& entry : m_bagEntries)
        entry.selected = selected;
    FillBagRows(dynamic_cast<Ctl2D::CCtlScrollBar*>(Ctl("ItemScroll")), BagScrollPos());
    UpdateBagTotals();
}

// Toggles the list of the clicked row and hides the other two, so no more than one offer list is
// open after a click.
void CPlayerInformationDlg::OnBagPriceClick(int, Ctl2D::ICtlInput* sender, int)
{
    Ctl2D::CCtlBase* button = sender ? Ctl2D::CtlFromInput(sender) : nullptr;
    for (int row = 0; row < kBagRows; ++row) {
        Ctl2D::CCtlBase* list = Ctl(RowName("price_list%d", row));
        if (button && Ctl(RowName("price%d", row)) == button)
            ToggleCtl(list);
        else
            ShowCtl(list, false);
    }
    pinfo_ui::Tick(Ctl("payment"), false);
    ShowCtl(Ctl("payment_list"), false);
}

// Stores the picked offer in the entry behind the row, then refreshes the price label and the sums
// and closes the list. The child's index is the offer's index, since FillBagRows fills the
// children in offer order.
void CPlayerInformationDlg::OnBagPriceSelect(Ctl2D::ICtlInput* sender, int index)
{
    Ctl2D::CCtlBase* source = sender ? Ctl2D::CtlFromInput(sender) : nullptr;
    for (int row = 0; row < kBagRows && source; ++row) {
        auto* list = dynamic_cast<Ctl2D::CCtlComboButton*>(Ctl(RowName("price_list%d", row)));
        if (!list || list != source)
            continue;
        if (!list->GetChild(index))
            return;
        const int64_t entryIndex = int64_t(BagScrollPos()) + row;
        if (entryIndex >= 0 && entryIndex < int64_t(m_bagEntries.size())) {
            SBagEntry& entry = m_bagEntries[size_t(entryIndex)];
            // A list can have more children than the entry has offers, so an index past the offers
            // falls back to 0: child 3 of an entry with two offers chooses offer 0.
            entry.chosen = index >= 0 && size_t(index) < entry.offers.size() ? uint32_t(index) : 0;
            const SBagOffer* offer = entry.ChosenOffer();
            pinfo_ui::SetLabel(Ctl(RowName("CurPrice%d", row)), offer ? offer->amountText : std::string());
            UpdateBagTotals();
        }
        ShowCtl(list, false);
        return;
    }
}

// Paying for a friend is not offered: the choice and its button do nothing.
void CPlayerInformationDlg::OnPaymentSelect(Ctl2D::ICtlInput*, int) {}
void CPlayerInformationDlg::OnPaymentClick(int, Ctl2D::ICtlInput*, int) {}

// Recomputes the sums from all entries, not just the visible ones, and writes them to the labels.
// It has to run after each change of a tick or a choice. SumBag takes the entries by reference
// because it may reset their choices.
void CPlayerInformationDlg::UpdateBagTotals()
{
    const CPlayerInfo* own = OwnPlayer();
    m_bagTotals = SumBag(m_bagEntries, own ? own->m_gCoins : 0, own ? own->m_mCoins : 0, m_discountPercent,
                         m_discountThreshold);
    const SBagTotals& t = m_bagTotals;
    ShowCtl(Ctl("lblDiscountG"), t.discountShown);
    ShowCtl(Ctl("lblDiscountM"), t.discountShown);
    // The discount labels are written only while they are shown; hidden, they keep their old text.
    if (t.discountShown) {
        pinfo_ui::SetLabel(Ctl("lblDiscountM"), std::to_string(SaturateToInt32(t.discountM)));
        pinfo_ui::SetLabel(Ctl("lblDiscountG"), std::to_string(SaturateToInt32(t.discountG)));
    }
    pinfo_ui::SetLabel(Ctl("M_Total"), std::to_string(SaturateToInt32(t.fullM)));
    pinfo_ui::SetLabel(Ctl("G_Total"), std::to_string(SaturateToInt32(t.fullG)));
    pinfo_ui::SetLabel(Ctl("M_count"), std::to_string(SaturateToInt32(t.leftM)));
    pinfo_ui::SetLabel(Ctl("G_count"), std::to_string(SaturateToInt32(t.leftG)));
    // The tip tells what a double click would do, so it follows each box's current tick and must
    // be set after the boxes are drawn.
    for (int row = 0; row < kBagRows; ++row) {
        Ctl2D::CCtlBase* box = Ctl(RowName("select%d", row));
        if (box)
            box->SetTipText(pinfo_ui::IsTicked(box) ? "双击全部取消" : "双击全部选中");
    }
}

// Rebuilds m_chosenOffers from the ticked entries, in bag order. Goods without offers add nothing,
// so a bag can have ticks and still end in the notice instead of a purchase.
void CPlayerInformationDlg::OnBagOkClick(int, Ctl2D::ICtlInput*, int)
{
    m_chosenOffers.clear();
    for (SBagEntry& entry : m_bagEntries) {
        if (!entry.selected)
            continue;
        entry.ResetChoice();
        if (const SBagOffer* offer = entry.ChosenOffer())
            m_chosenOffers.push_back(offer->offerId);
    }
    if (m_chosenOffers.empty()) {
        pinfo_ui::NoticeBox(1, "请选择至少一件商品");
        return;
    }
    SendBagPurchase();
}

// Sends the number of offers and then their ids, such as 2, 501, 502 for two goods. No price or
// sum goes along. The screen is disabled first, so it stays blocked while the password or the
// answer is awaited.
void CPlayerInformationDlg::SendBagPurchase()
{
    EnableMainWindow(false);
    CMsg request(kMsgBagBuy);
    request.Write<int32_t>(int32_t(m_chosenOffers.size()));
    for (int32_t id : m_chosenOffers)
        request.Write<int32_t>(id);
    // Spending money waits for the security password while its check is on.
    if (CSecurityPassword* password = CSecurityPassword::Instance()) {
        password->SendGuarded(&request, 1);
        // A password window still open after the call means the request is waiting for it.
        // WatchHeldPurchase then looks for the window's closing.
        m_purchaseHeld = password->m_dlgClosed == 0 ? 1 : 0;
    }
}

// Acts once per held purchase, on the first call after the password window has closed. It has to
// be called repeatedly while a purchase is held, as nothing here waits.
void CPlayerInformationDlg::WatchHeldPurchase()
{
    CSecurityPassword* password = CSecurityPassword::Instance();
    if (!m_purchaseHeld || !password || password->m_dlgClosed == 0)
        return;
    m_purchaseHeld = 0;
    // A right password sends the held request and clears the resend mark; the answer enables
    // the screen. Cancelled or escaped, the request stays held and never goes.
    if (password->m_resendHeld)
        EnableMainWindow(true);
}

// Empties the lists as well as hiding the window, because the next opening appends to
// m_bagEntries. The card underneath, disabled by the opening, is enabled again.
void CPlayerInformationDlg::OnBagClose(int, Ctl2D::ICtlInput*, int)
{
    m_wornGoods.clear();
    m_bagEntries.clear();
    m_chosenOffers.clear();
    ShowCtl(Ctl("PlayerShoppingBag"), false);
    EnableCtl(Ctl("PlayerShoppingBag"), false);
    EnableCtl(Ctl("WinPlayerInfo"), true);
}

void CPlayerInformationDlg::OnBagPurchaseAck(CMsg* msg)
{
    int32_t result = 0;
    msg->Read(result);
    m_purchaseHeld = 0;
    // Comes before the error check so that even an answer without a result gives the screen back.
    EnableMainWindow(true);
    if (msg->HasError()) {
        pinfo_ui::LogWarning("CPlayerInformationDlg::OnBagPurchaseAck", "purchase answer without its result; dropped");
        return;
    }
    if (result == 0) {
        uint32_t fame = 0;
        msg->Read(fame);
        if (CSoundMgr* sound = CSoundMgr::Get())
            sound->PlayEffect(kPurchaseSound, 0, false);
        std::string text = "购买成功 请去我的小屋查收";
        // The error state is asked again because the fame is read after the first check. If it is
        // missing or 0, the success text goes out without the fame line.
        if (!msg->HasError() && fame >= 1)
            text += "\n(本次购买使您获得" + std::to_string(fame) + "知名度)";
        pinfo_ui::NoticeBox(1, text);
        // Copied because m_chosenOffers is cleared by the next ok click or by closing the bag.
        m_boughtOffers = m_chosenOffers;
        Send(CMsg(kMsgOwnItems), 1);
        return;
    }
    const std::pair<int32_t, const char*> texts[] = {
        {-1, "商品信息错误,请检查"},     {-2, "密码错误 请检查"},   {-3, "G币/M币/积分不足 请检查"},
        {-4, "空间不足 请检查"},         {-5, "未知错误"},          {-8, "不能购买异性服装 请检查"},
        {-13, "已经有这样的物品"},       {-14, "道具个数达到上限，不能再购买"},
    };
    // A code missing from the table, such as -6, shows no box.
    for (const auto& [code, text] : texts)
        if (code == result)
            pinfo_ui::NoticeBox(1, text);
}
