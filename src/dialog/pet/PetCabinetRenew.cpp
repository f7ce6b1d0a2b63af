// The renewal of an expired piece of pet clothing: the question to the catalogue, the renewal
// window with its price rows at 88 percent, 7010 and its answer 7011, and 5007.
#include <cstdio>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/Delegate.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/buttons/CtlButton.h"
#include "data/BodyReader.h"
#include "data/catalog/ItemCatalog.h"
#include "data/player/PlayerInfo.h"
#include "dialog/DlgControls.h"
#include "dialog/itembag/ItemDlgUi.h"
#include "dialog/pet/PetCabinetTables.h"
#include "dialog/pet/PetDlgUi.h"
#include "dialog/pet/PetInfoDlg.h"
#include "net/Msg.h"
#include "system/base/LogMgr.h"

using namespace petdlg;

namespace pet_cabinet_renew {

constexpr float kRenewDiscount = 8.8f;

// Gives null when the layout lacks the control or it has another type, so each user of the list
// tests it before use.
Ctl2D::CCtlComboButton* PriceList() { return dynamic_cast<Ctl2D::CCtlComboButton*>(Ctl("price_list")); }

std::string Balance(int32_t value, const char* unit)
{
    char text[32];
    std::snprintf(text, sizeof text, "%d %s", int(value), unit);
    return text;
}

} // namespace pet_cabinet_renew
using namespace pet_cabinet_renew;

// Gives the rows of the price list a shadow in the given colour. A missing list or an empty child
// slot is passed over.
void PriceListSetTextColour(Ctl2D::CCtlComboButton* list, uint32_t colour)
{
    if (!list)
        return;
    for (Ctl2D::CCtlButton* row : list->m_children)
        if (row) {
            row->SetShadowMode(2);
            row->SetShadowColor(colour);
        }
}

// Wires the renewal window together with the rename and motion study windows. Bind disposes of a
// handler whose control is missing, so the layout may lack some of these names without a leak.
void CPetInfoDlg::CreateRenewal()
{
    using D = CPetInfoDlg;
    PriceListSetTextColour(PriceList(), 0xFF593E0A);
    // The rows report through kOnChildClick on their list, not through kOnClick as Bind assumes,
    // so the handler is added here by hand. The delegate is made once the list is known to exist,
    // which leaves none without an owner.
    if (Ctl2D::CCtlComboButton* list = PriceList())
        list->AddHandler(Ctl2D::kOnChildClick, Ctl2D::MakeDelegate(this, &D::OnRenewPriceClick));
    Bind("price", Ctl2D::MakeDelegate(this, &D::OnRenewPriceToggle));
    Bind("renew", Ctl2D::MakeDelegate(this, &D::OnRenewOk));
    Bind("notrenew", Ctl2D::MakeDelegate(this, &D::OnRenewCancel));
    Bind("Changenameok", Ctl2D::MakeDelegate(this, &D::OnRenameOk));
    Bind("Changenamecancel", Ctl2D::MakeDelegate(this, &D::OnRenameCancel));
    Bind("dian1", Ctl2D::MakeDelegate(this, &D::OnMotionStudyChoice));
    Bind("dian2", Ctl2D::MakeDelegate(this, &D::OnMotionStudyChoice));
    Bind("motioncancel", Ctl2D::MakeDelegate(this, &D::OnMotionStudyCancel));
    if (Ctl2D::CCtlAvtShow* preview = itembag::AvtShow(Ctl("AvatarItem")))
        preview->SetViewMode(0);
}

// Looks for the worn-out item among the goods by item id and opens the window on the first match.
// Goods are passed on by their position in GetAllGoods, not by id, so the list must not be
// reordered between the search and OpenRenewWindow.
void CPetInfoDlg::AskClothesRenewal(const CBagItem& entry, int32_t row)
{
    CItemCatalog* catalog = CItemCatalog::Get();
    // The catalogue arrives after login; until it holds goods nothing can be renewed.
    if (!catalog || catalog->GetAllGoods().empty()) {
        itembag::Notice(kNoticeOk, "商品列表尚未下载完毕,请稍候再续费");
        return;
    }
    m_renewQuery = true;
    m_renewRow = row;
    const auto& goods = catalog->GetAllGoods();
    // Slots of the goods list can be null, so each is tested before its id is read.
    for (size_t k = 0; k < goods.size(); ++k)
        if (goods[k] && goods[k]->itemId == entry.itemId) {
            OpenRenewWindow(int32_t(k));
            return;
        }
    itembag::Notice(kNoticeOk, "对不起，该商品暂时缺货，无法续买");
}

// Fills the renewal window for the goods at this position in the catalogue. The price comes either
// from the offers in the record's currency, one row each, or from the record itself when it has no
// such list.
void CPetInfoDlg::OpenRenewWindow(int32_t index)
{
    // The old texts and record are cleared before the checks below. An early return then leaves an
    // empty window, and SelectRenewOffer does nothing while the record is null.
    Text("CurPrice", "");
    Text("ItemName", "");
    m_renewRecord = nullptr;
    SetShown("RenewWin", true);
    // The main window is both disabled and hidden here; CloseRenewWindow undoes both.
    SetEnabled("PetInfo", false);
    SetShown("PetInfo", false);
    CItemCatalog* catalog = CItemCatalog::Get();
    if (!catalog || index < 0 || size_t(index) >= catalog->GetAllGoods().size())
        return;
    CItemInfo* record = catalog->GetAllGoods()[size_t(index)].get();
    if (!record)
        return;
    // A borrowed pointer: the catalogue keeps ownership, so it may be used just as long as the
    // catalogue holds the record.
    m_renewRecord = record;
    // The name is a fixed array that may be full without a closing zero, so its length is bounded
    // by the array size.
    Text("ItemName", std::string(record->name, strnlen(record->name, sizeof record->name)));
    if (Ctl2D::CCtlAvtShow* preview = itembag::AvtShow(Ctl("AvatarItem")))
        preview->ShowItem(int32_t(record->itemId), 0);
    Ctl2D::CCtlComboButton* list = PriceList();
    std::vector<CItemOffer>* offers = record->OffersOf(record->currency);
    int32_t rows = 0;
    if (offers) {
        for (size_t r = 0; r < offers->size(); ++r) {
            std::string amount;
            record->GetAmountText(amount, int(r), kRenewDiscount);
            // Row r of the list shows offer r. OnRenewPriceClick relies on this match when it
            // turns a clicked row back into an offer number.
            if (Ctl2D::CCtlButton* row = list ? list->GetChild(int32_t(r)) : nullptr)
                row->SetText(amount);
            ++rows;
        }
        // The first offer is chosen at once, so the goods id, the price and the balance are set
        // even if the player never opens the list.
        if (!offers->empty())
            SelectRenewOffer(0);
    } else {
        // Without offers the record's own goods id is what gets renewed, and -1 stands in for the
        // offer row. The button that opens the price list is hidden because there is nothing to
        // choose.
        m_renewGoods = int32_t(record->goodsId);
        std::string amount;
        record->GetAmountText(amount, -1, kRenewDiscount);
        Text("CurPrice", amount);
        SetShown("price", false);
    }
    // Limits the list to the rows filled above: three offers give 3, a record without offers gives
    // 0.
    if (list)
        list->SetActiveCount(rows);
}

// Makes one offer the current choice: stores the goods id that OnRenewOk sends, then shows its
// price and the balance that would remain. A row outside the offers changes nothing.
void CPetInfoDlg::SelectRenewOffer(int32_t row)
{
    std::vector<CItemOffer>* offers = m_renewRecord ? m_renewRecord->OffersOf(m_renewRecord->currency) : nullptr;
    if (!offers || row < 0 || size_t(row) >= offers->size())
        return;
    const CItemOffer& offer = (*offers)[size_t(row)];
    m_renewGoods = int32_t(offer.goodsId);
    std::string amount;
    m_renewRecord->GetAmountText(amount, int(row), kRenewDiscount);
    Text("CurPrice", amount);
    // The goods id and price are already set at this point, so a missing player record costs just
    // the balance text.
    const CPlayerInfo* own = itembag::OwnRecord();
    if (!own)
        return;
    // The currency of the record decides which balance is shown. The coins in the player's record
    // stay as they are; this is a forecast, and the real figure is asked for after the answer.
    if (m_renewRecord->currency == CItemInfo::kCurrencyM)
        Text("M_count", Balance(PetRenewBalance(own->m_mCoins, offer.price), "M"));
    else
        Text("G_count", Balance(PetRenewBalance(own->m_gCoins, offer.price), "G"));
}

void CPetInfoDlg::OnRenewPriceSelect(int32_t row)
{
    SelectRenewOffer(row);
    SetShown("price_list", false);
}

// The event names the clicked control but not its number, so the row is found by comparing
// pointers. The cast brings both sides to the same base type before the comparison.
void CPetInfoDlg::OnRenewPriceClick(int, Ctl2D::ICtlInput* sender, int)
{
    Ctl2D::CCtlComboButton* list = PriceList();
    if (!list)
        return;
    for (int32_t r = 0; r < list->GetCount(); ++r)
        if (list->GetChild(r) && static_cast<Ctl2D::ICtlInput*>(list->GetChild(r)) == sender)
            OnRenewPriceSelect(r);
}

void CPetInfoDlg::OnRenewPriceToggle(int, Ctl2D::ICtlInput*, int)
{
    Ctl2D::CCtlBase* list = Ctl("price_list");
    if (list)
        ShowCtl(list, !list->IsVisible());
}

// Sends the goods id left by the last choice. The window stays open until OnRenewItemAck or a
// cancel closes it.
void CPetInfoDlg::OnRenewOk(int, Ctl2D::ICtlInput*, int)
{
    CMsg request(kMsgRenewClothes);
    request.Write(m_renewGoods);
    itembag::SendMsg(request, 1);
}

void CPetInfoDlg::CloseRenewWindow()
{
    SetShown("RenewWin", false);
    SetShown("PetInfo", true);
    SetEnabled("PetInfo", true);
}

void CPetInfoDlg::OnRenewCancel(int, Ctl2D::ICtlInput*, int) { CloseRenewWindow(); }

// Shows the reason for a refusal, or refreshes the data after a success, and closes the window in
// either case. An answer too short to hold a result closes it without a notice.
void CPetInfoDlg::OnRenewItemAck(CMsg* msg)
{
    CBodyReader reader(*msg);
    const int32_t result = reader.Get<int32_t>();
    if (reader.Ok() && result != 0) {
        itembag::Notice(kNoticeOk, PetRenewFailure(result));
    } else if (reader.Ok()) {
        // The second number of a successful answer is read and not used.
        reader.Get<int32_t>();
        // Neither the bag nor the coins are changed locally, so both are requested anew.
        itembag::SendMsg(CMsg(kMsgBag), 0);
        itembag::SendMsg(CMsg(kMsgBalance), 0);
    }
    CloseRenewWindow();
}

void CPetInfoDlg::OnGoodsQueryAck(CMsg* msg)
{
    // Nothing in this client asks the question 5007 answers, and the sale's lists are never
    // filled: the answer is logged and dropped, and the renewal question is over.
    Log(LOG_INFORMATION, "CPetInfoDlg::OnGoodsQueryAck", "goods answer (5007) of " + std::to_string(msg->GetBodySize()) + " bytes dropped");
    m_renewQuery = false;
}

// Makes the two choices exclude each other: both ticks are cleared, then the one that was clicked
// is set. The stored value is 1 for dian1 and 0 for dian2.
void CPetInfoDlg::OnMotionStudyChoice(int, Ctl2D::ICtlInput* sender, int)
{
    Ctl2D::CCtlBase* first = Ctl("dian1");
    Ctl2D::CCtlBase* second = Ctl("dian2");
    itembag::Tick(first, false);
    itembag::Tick(second, false);
    if (first && static_cast<Ctl2D::ICtlInput*>(first) == sender) {
        itembag::Tick(first, true);
        m_studyChoice = 1;
    } else if (second && static_cast<Ctl2D::ICtlInput*>(second) == sender) {
        itembag::Tick(second, true);
        m_studyChoice = 0;
    }
}

void CPetInfoDlg::OnMotionStudyCancel(int, Ctl2D::ICtlInput*, int)
{
    SetShown("motionstudy", false);
    SetEnabled("PetInfo", true);
    // 0xFF marks that no choice is made, since 0 already means dian2.
    m_studyChoice = 0xFF;
}
