/*
 * Sells house decorations: it lists up to four records of the house-set table, previews the
 * selected one, asks for a confirmation and sends the order. The whole selection is the pair
 * m_page and m_row; the tab and row handlers change it, and FillPage redraws everything from it.
 * Buying runs in three steps that return control in between: OnBuyClick asks, OnBuyAnswer sends
 * the order, and OnNetMsg passes the server's answer to OnDecorateAck. Controls are looked up by
 * name each time, so nothing here keeps a control pointer.
 */
#include "dialog/house/CohabitationDlg.h"

#include <cstdio>
#include <vector>

#include "2DControl/CtlLabel.h"
#include "2DControl/Delegate.h"
#include "2DControl/buttons/CtlButton.h"
#include "data/BodyReader.h"
#include "data/DataNet.h"
#include "data/house/CohabitHouseSet.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/CohabitRoomSession.h"
#include "dialog/DlgControls.h"
#include "dialog/baby/CoupleDlgUi.h"
#include "dialog/house/HouseDlgUi.h"
#include "dialog/lobby/LobbyDlgSupport.h"
#include "net/Msg.h"
#include "system/files/Package.h"

using Ctl2D::MakeDelegate;

namespace cohabitationdlg {
constexpr const char* kSource = ".\\dialog\\house\\CohabitationDlg";
constexpr int kOk = 1;

void SetPushed(Ctl2D::CCtlBase* control, bool pushed)
{
    housedlg::SetSelectedLook(control, pushed);
}

// A null control or one that is not a label is skipped, since dynamic_cast yields null for both.
void SetLabel(Ctl2D::CCtlBase* control, const std::string& text)
{
    if (auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(control))
        label->SetText(text);
}

void ClickSound(Ctl2D::CCtlBase* control)
{
    if (auto* button = dynamic_cast<Ctl2D::CCtlButton*>(control))
        button->m_clickSoundOn = 1;
}

// Any page other than kEffects counts as the wallpaper page. The returned reference is to the
// table's own list, so nothing is copied.
const std::vector<CohabitHouseSetItem>& PageList(int page)
{
    const CohabitHouseSetTable& table = CohabitHouseSetTable::Get();
    return page == CCohabitationDlg::kEffects ? table.effects : table.wallpapers;
}
} // namespace cohabitationdlg

namespace chd = cohabitationdlg;

CCohabitationDlg::CCohabitationDlg() { SetEffects(1, 1, 1); }

// The layer is released only if it was created, because a dialog may be destroyed without Create
// having run.
CCohabitationDlg::~CCohabitationDlg()
{
    if (IsCreated())
        ReleaseOwnDialogLayer();
}

std::string CCohabitationDlg::QuestionText(int page, const CohabitHouseSetItem& item)
{
    // snprintf cuts a longer text at 511 bytes and still ends it with a zero, so a long item name
    // cannot run past the buffer.
    char text[512];
    // Currency 0 is priced in M coins, every other value in G coins. The effects page adds a
    // second line saying that the scene effects option must be on for the effect to be seen.
    const bool m = item.currency == 0;
    if (page == kEffects)
        std::snprintf(text, sizeof text,
                      m ? "您选择了%s风格的装潢,一共花费%dM币,是否真的购买?\n（特效需在选项界面中打开场景特效选项才能看到）"
                        : "您选择了%s风格的装潢,一共花费%dG币,是否真的购买?\n（特效需在选项界面中打开场景特效选项才能看到）",
                      item.name, int(item.price));
    else
        std::snprintf(text, sizeof text,
                      m ? "您选择了%s风格的装潢,一共花费%dM币,是否真的购买?" : "您选择了%s风格的装潢,一共花费%dG币,是否真的购买?",
                      item.name, int(item.price));
    return text;
}

const char* CCohabitationDlg::FailureText(int32_t result)
{
    switch (result) {
    case -1: return "对不起，您的资金不足";
    case -2: return "当前小屋已拥有该风格或您的同屋伙伴刚刚设置了相同风格，您的设置无效";
    case -3: return "商品信息错误";
    default: return "未知错误";
    }
}

// Resets the dialog to the first wallpaper row each time it is opened. The layout is loaded before
// the first lookup by name, and m_page and m_row are set before FillPage, which draws from them.
void CCohabitationDlg::Create()
{
    m_bClosed = 0;
    SetCurrentPackage("Datas\\UI.bin");
    LoadDialogLayout(kLayout);
    // Create may run again on the same object; the flag keeps the handlers from being bound a
    // second time.
    if (!m_bound) {
        m_bound = true;
        for (const char* name : {"close", "return"})
            chd::ClickSound(BindClick(name, MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose)));
        chd::ClickSound(BindClick("singlebreed", MakeDelegate(this, &CCohabitationDlg::OnBuyClick)));
        for (const char* name : {"wallpaper", "houseeffect"})
            chd::ClickSound(BindClick(name, MakeDelegate(this, &CCohabitationDlg::OnTabClick)));
        for (int row = 1; row <= kRows; ++row)
            BindClick(coupledlg::Named("style%d", row).c_str(), MakeDelegate(this, &CCohabitationDlg::OnRowClick));
    }
    chd::SetPushed(FindDlgCtl("wallpaper"), true);
    chd::SetPushed(FindDlgCtl("houseeffect"), false);
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    // Without a player manager or an own record the two balances keep the text they have.
    if (const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr) {
        chd::SetLabel(FindDlgCtl("Spare_M"), std::to_string(own->m_mCoins));
        chd::SetLabel(FindDlgCtl("Spare_G"), std::to_string(own->m_gCoins));
    }
    m_page = kWallpapers;
    m_row = 0;
    FillPage();
}

void CCohabitationDlg::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    msg->Clear();
    if (msg->GetID() == kMsgDecorateAck)
        OnDecorateAck(*msg);
}

// Redraws the page in two passes: first every preview is hidden and every row blanked and
// disabled, then only what the current selection needs is shown. Without the first pass a short
// page would keep rows or a preview of the page before it.
void CCohabitationDlg::FillPage()
{
    for (int i = 1; i <= kEffectPreviews; ++i)
        ShowCtl(coupledlg::Ctl("HouseEft_%d", i), false);
    for (int i = 1; i <= kWallpaperPreviews; ++i)
        ShowCtl(coupledlg::Ctl("WP_%d", i), false);
    if (m_page == kEffects) {
        ShowCtl(coupledlg::Ctl("HouseEft_%d", m_row + 1), true);
    } else {
        const CCohabitRoomSession* session = CCohabitRoomSession::Get();
        // 255 lies outside 1 to 3, so without a session no wallpaper preview is shown.
        const int style = session ? session->houseStyle : 255;
        // The twelve wallpaper previews are three house styles of four rows each. Style 2 with
        // m_row 2 gives (2 - 1) * 4 + 2 + 1 = 7, so WP_7 is shown.
        if (style >= 1 && style <= 3)
            ShowCtl(coupledlg::Ctl("WP_%d", (style - 1) * kRows + m_row + 1), true);
    }
    for (int row = 1; row <= kRows; ++row) {
        chd::SetLabel(coupledlg::Ctl("ItemName%d", row), "");
        chd::SetLabel(coupledlg::Ctl("Price%d", row), "");
        Ctl2D::CCtlBase* button = coupledlg::Ctl("style%d", row);
        chd::SetPushed(button, false);
        EnableCtl(button, false);
    }
    const std::vector<CohabitHouseSetItem>& list = chd::PageList(m_page);
    // Records past the fourth are not shown, and rows past the end of the list stay blank and
    // disabled from the pass above.
    for (int row = 0; row < kRows && row < int(list.size()); ++row) {
        chd::SetLabel(coupledlg::Ctl("ItemName%d", row + 1), list[size_t(row)].name);
        chd::SetLabel(coupledlg::Ctl("Price%d", row + 1), CohabitHouseSetPriceText(list[size_t(row)]));
        EnableCtl(coupledlg::Ctl("style%d", row + 1), true);
    }
    // Fewer than four records: no row is marked and the price keeps its text.
    if (list.size() < size_t(kRows))
        return;
    // At least four records exist here and m_row stays within 0 to 3, so the index below is valid.
    chd::SetPushed(coupledlg::Ctl("style%d", m_row + 1), true);
    chd::SetLabel(FindDlgCtl("Cost"), CohabitHouseSetPriceText(list[size_t(m_row)]));
}

// Only the page changes here; m_row is kept, so the same row number is selected on the other page.
void CCohabitationDlg::OnTabClick(int, Ctl2D::ICtlInput* sender, int)
{
    Ctl2D::CCtlBase* effects = FindDlgCtl("houseeffect");
    // The sender is an input interface while the lookup gives a CCtlBase, so the control is cast
    // to the same interface before the pointers are compared. A missing effects tab leads to the
    // wallpapers.
    const bool toEffects = effects && sender == dynamic_cast<Ctl2D::ICtlInput*>(effects);
    m_page = toEffects ? kEffects : kWallpapers;
    chd::SetPushed(FindDlgCtl("wallpaper"), !toEffects);
    chd::SetPushed(effects, toEffects);
    FillPage();
}

void CCohabitationDlg::OnRowClick(int, Ctl2D::ICtlInput* sender, int)
{
    // The row comes from the number at the end of the control's name: style3 gives 3, which is
    // stored as m_row 2. A number outside 1 to 4 leaves the selection alone.
    const int row = TrailingNumber(sender);
    if (row < 1 || row > kRows)
        return;
    m_row = row - 1;
    for (int other = 1; other <= kRows; ++other)
        if (other != row)
            chd::SetPushed(coupledlg::Ctl("style%d", other), false);
    FillPage();
}

// Returns a pointer into the table's list, or null when the list has no record at m_row. Both the
// question and its answer call this, so each works from the selection at its own time.
const CohabitHouseSetItem* CCohabitationDlg::SelectedItem() const
{
    const std::vector<CohabitHouseSetItem>& list = chd::PageList(m_page);
    return m_row >= 0 && size_t(m_row) < list.size() ? &list[size_t(m_row)] : nullptr;
}

void CCohabitationDlg::OnBuyClick(int, Ctl2D::ICtlInput*, int)
{
    const CohabitHouseSetItem* item = SelectedItem();
    if (!item) {
        // An empty row (a page of fewer records) has nothing to buy.
        DataLogWarning(chd::kSource, "CCohabitationDlg::OnBuyClick", "the selected row holds no decoration; nothing asked");
        return;
    }
    // The callback captures a bare this, so m_alive, which the dialog owns, is handed over with
    // it.
    lobbydlg::Notice(3, QuestionText(m_page, *item), m_alive, [this](int code) { OnBuyAnswer(code); });
}

void CCohabitationDlg::OnBuyAnswer(int code)
{
    const CohabitHouseSetItem* item = SelectedItem();
    if (code != chd::kOk || !item)
        return;
    // The body is three values: 0, a wallpaper id and an effect id. Only the id of the current
    // page is filled in; on the effects page item 7 is sent as 0, 0, 7.
    CMsg msg(kMsgDecorate);
    msg.Write(int32_t(0));
    msg.Write(m_page == kWallpapers ? item->itemId : int32_t(0));
    msg.Write(m_page == kEffects ? item->itemId : int32_t(0));
    DataNetSend(msg, 0);
}

void CCohabitationDlg::OnDecorateAck(CMsg& msg)
{
    CBodyReader r(msg);
    const int32_t result = r.Get<int32_t>();
    // Ok is asked after the read, because only the read shows whether the body held a result.
    if (!r.Ok()) {
        DataLogWarning(chd::kSource, "CCohabitationDlg::OnDecorateAck", "an answer without its result changes nothing");
        return;
    }
    // A refusal shows its reason and leaves the dialog open with the same selection, so the player
    // can choose again.
    if (result != 0) {
        coupledlg::Notice(1, FailureText(result));
        return;
    }
    DataNetSend(CMsg(kMsgOwnRecord), 1);
    Close();
}
