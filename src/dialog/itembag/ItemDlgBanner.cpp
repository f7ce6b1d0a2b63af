// The banner window: a banner (2054) or a call card (2124, 2133) goes out after the server told
// the player's place in the banner queue (2159, 2160), with a question when others are ahead;
// the answers tell whether it was taken (2161) and when it is shown (2055, 2125, 2134). The
// window's friend list fills the receiver and the expression panel adds pictures to the text.
#include <cinttypes>
#include <cstdio>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/Delegate.h"
#include "2DControl/edit/EditText.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/BodyReader.h"
#include "data/ChatFilter.h"
#include "data/player/PlayerInfo.h"
#include "dialog/DlgControls.h"
#include "dialog/chat/ExpressionPanel.h"
#include "dialog/itembag/ItemBagTexts.h"
#include "dialog/itembag/ItemDlg.h"
#include "dialog/itembag/ItemDlgUi.h"
#include "dialog/notice/BannerMgr.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"
#include "ui/QelUIMgr.h"
#include "ui/chat/ChatHelper.h"

using namespace itembag;

namespace item_dlg_banner {
constexpr const char* kPopMenu = "ItemDlg\\ItemPopMenu.xml";
constexpr const char* kTextNoReceiver = "请输入对象";
constexpr const char* kTextNoText = "输入内容不能为空";
constexpr const char* kTextQueueFirst = "您的横幅排在第1位,预计还需要1分钟排队时间!是否确认发送横幅。";
// Takes the place twice, as the place and as the minutes, so the estimate is one minute per place.
// PRId64 needs int64_t arguments; a plain int would not match the format.
constexpr const char* kTextQueuePlace = "您的横幅排在第%" PRId64 "位,预计还需要%" PRId64 "分钟排队时间!是否确认发送横幅。";
constexpr const char* kTextBannerSent = "横幅已发送成功！";
constexpr const char* kTextTooExpensive = "你的发送消费金额超出了你的实际拥有金额！";
constexpr const char* kTextQueueFull = "排队上限已满，请稍后再发";
constexpr const char* kTextOtherBanner = "当前正在显示其他横幅，请稍后再试";
constexpr const char* kTextOtherCallCard = "当前正在显示其它呼叫卡，请稍后再试";
// Counted in bytes, not characters; a Chinese character takes two in GBK.
constexpr size_t kBannerTextMax = 259;
constexpr int32_t kBannerPageOfSpeaker = 2;

Ctl2D::CCtlEdit* AsEdit(Ctl2D::CCtlBase* control) { return dynamic_cast<Ctl2D::CCtlEdit*>(control); }

bool Shown(Ctl2D::CCtlBase* control) { return control && control->IsVisible(); }

std::string Filtered(const std::string& text)
{
    std::string out;
    return ItemBagChatFilter().FilterText(out, text.c_str());
}
} // namespace item_dlg_banner
using namespace item_dlg_banner;

void CItemDlg::OnBannerObjClick(int, Ctl2D::ICtlInput*, int)
{
    // The list follows the tick in both visibility and enabled state, so a second click closes
    // what the first one opened.
    const bool on = IsTicked(m_pBannerObj);
    for (Ctl2D::CCtlBase* control : {m_pReportListWin, m_pBannerObjList}) {
        ShowCtl(control, on);
        EnableCtl(control, on);
    }
}

void CItemDlg::OnBannerFriendPick(Ctl2D::ICtlInput*, int)
{
    auto* list = dynamic_cast<Ctl2D::CCtlReportList*>(m_pBannerObjList);
    const int32_t row = list ? list->GetCurSel() : -1;
    std::string name;
    // A missing list gives row -1, and the test stops there before list is used.
    if (row < 0 || !list->GetItemText(row, 0, name))
        return; // nothing picked
    EnableCtl(m_pBannerObjList, false);
    ShowCtl(m_pBannerObjList, false);
    // The tick is cleared together with hiding the list, so the next click on the box opens the
    // list again.
    Tick(m_pBannerObj, false);
    ShowCtl(m_pReportListWin, false);
    SetEditQuietly(m_pBannerReceiver, NameField(name, "CItemDlg::OnBannerFriendPick"));
}

// Builds the menu first and then looks for its window, because the panel is made on controls that
// exist only once the menu does.
void CItemDlg::OnSuperSweetExp(int, Ctl2D::ICtlInput*, int)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (!ui)
        return;
    SetCurrentPackage("Datas\\UI.bin");
    ui->CreatePopMenu(kPopMenu);
    // Each click builds a new menu; the earlier panel's controls are gone with the old menu, so
    // the earlier panel goes too rather than living on until the bag closes.
    delete m_expressionPanel;
    // Cleared at once because the return below, taken when the window is missing, would otherwise
    // leave a pointer to the deleted panel.
    m_expressionPanel = nullptr;
    Ctl2D::CCtlBase* window = ui->FindCtl("expression");
    if (!window) {
        Log(LOG_WARNING, __LINE__, "CItemDlg::OnSuperSweetExp", std::string(kPopMenu) + " has no expression window");
        return;
    }
    m_expressionPanel = CExpressionPanel::CreateNormalOnly(window, 1);
    // The panel is new on each click, so the handler is added once per panel and a pick is
    // reported once.
    m_expressionPanel->PickHandlers().Add(Ctl2D::MakeDelegate(this, &CItemDlg::OnExpressionPick));
    m_expressionPanel->MoveToCursor();
    m_expressionPanel->Show(true);
    m_expressionPanel->ShowCurrentPage();
}

// Adds the picture's code at the end of the text, not at the caret. An index without a code
// changes nothing.
void CItemDlg::OnExpressionPick(int index)
{
    std::string code;
    CChatHelper::GetExpressionCode(index, code);
    if (code.empty())
        return;
    std::string text = EditText(m_pBannerText) + code;
    // The limit applies to the joined text, so a code added close to it can lose its tail or be
    // cut off completely.
    text.resize(GbkCutLength(text.data(), text.size(), kBannerTextMax));
    SetEditQuietly(m_pBannerText, text);
    if (Ctl2D::CCtlEdit* edit = AsEdit(m_pBannerText))
        edit->TakeFocus();
}

// Sends no banner yet, just the question about the queue. Receiver and text stay in their edits
// until SendBanner reads them.
void CItemDlg::OnSendBanner(int, Ctl2D::ICtlInput*, int)
{
    if (EditText(m_pBannerReceiver).empty()) {
        Notice(kNoticeClose, kTextNoReceiver);
        return;
    }
    if (EditText(m_pBannerText).empty()) {
        Notice(kNoticeClose, kTextNoText);
        return;
    }
    Send(CMsg(kMsgBannerQueue), 1);
}

// A nonzero first value means no count of waiting banners follows, and the banner goes out at once
// unless one is showing here. Zero is followed by the number ahead, and the player is asked first.
void CItemDlg::OnBannerQueueAck(CMsg* msg)
{
    CBodyReader r(*msg);
    const int32_t a = r.Get<int32_t>();
    if (!r.Ok()) {
        Log(LOG_WARNING, __LINE__, "CItemDlg::OnBannerQueueAck", "a 2160 without its result");
        return;
    }
    auto answer = [this](int code) { OnBannerQueueAnswer(code); };
    if (a != 0) {
        const CBannerMgr* banners = CBannerMgr::Get();
        // With no banner manager there is nothing to wait for, so this counts as not busy.
        if (!banners || !banners->IsBusy())
            SendBanner();
        else
            Notice(kNoticeYesNo, kTextQueueFirst, answer);
        return;
    }
    const int32_t ahead = r.Get<int32_t>();
    if (!r.Ok()) {
        Log(LOG_WARNING, __LINE__, "CItemDlg::OnBannerQueueAck", "a 2160 without the banners ahead");
        return;
    }
    // Our own format, filled with numbers only; wide enough for any count the server sends.
    const int64_t place = int64_t(ahead) + 1;
    char text[160];
    // With 3 banners ahead the place is 4 and the text names place 4 and 4 minutes. The sum is
    // made in 64 bits, so even the largest count does not overflow.
    std::snprintf(text, sizeof text, kTextQueuePlace, place, place);
    Notice(kNoticeYesNo, text, answer);
}

void CItemDlg::OnBannerQueueAnswer(int answer)
{
    // Any other answer leaves the window and its text untouched, so the player can send later.
    if (answer == kAnswerYes)
        SendBanner();
}

// Reached directly from the queue answer or after the player's Yes. The edits are read and tested
// again because they may have changed since OnSendBanner looked at them.
void CItemDlg::SendBanner()
{
    const std::string receiver = EditText(m_pBannerReceiver);
    const std::string text = EditText(m_pBannerText);
    if (receiver.empty()) {
        Notice(kNoticeClose, kTextNoReceiver);
        return;
    }
    if (text.empty()) {
        Notice(kNoticeClose, kTextNoText);
        return;
    }
    const std::string to = Filtered(NameField(receiver, "CItemDlg::SendBanner"));
    const std::string words = Filtered(text);
    // The item picks the message. A call card carries just the receiver and the text, with a
    // message number for each of the two cards; a banner has the item's id in front and a byte 0
    // behind.
    if (m_bannerItemId == kCallCardItem || m_bannerItemId == kCallCardItem2) {
        CMsg card(m_bannerItemId == kCallCardItem ? kMsgCallCard : kMsgCallCard2);
        card << to << words;
        Send(card, 0);
    } else {
        CMsg banner(kMsgBanner);
        banner.Write<uint32_t>(static_cast<uint32_t>(m_bannerItemId));
        banner << to << words;
        banner.Write<uint8_t>(0);
        Send(banner, 0);
        // The banner manager reports the end of the player's own banner (2056).
        if (CBannerMgr* banners = CBannerMgr::Get())
            banners->SetOwnBannerPending(true);
    }
    // A partial close: the edits are emptied but m_bannerItemId is kept. It comes last because the
    // message is built from the edits' contents.
    CloseBannerWindow(false);
}

void CItemDlg::OnBannerSendAck(CMsg* msg)
{
    CBodyReader r(*msg);
    const int32_t result = r.Get<int32_t>();
    if (!r.Ok()) {
        Log(LOG_WARNING, __LINE__, "CItemDlg::OnBannerSendAck", "a 2161 without its result");
        return;
    }
    // 0 means taken, -2 too little money, and any other value is told as a full queue. The banner
    // page is requested after a success only.
    if (result == 0) {
        Notice(kNoticeClose, kTextBannerSent);
        CMsg page(kMsgBannerPage);
        page.Write<int32_t>(kBannerPageOfSpeaker);
        Send(page, 0);
    } else {
        Notice(kNoticeClose, result == -2 ? kTextTooExpensive : kTextQueueFull);
    }
}

// Both forms empty the edits and hand control back to the main window. The whole close also hides
// the friend list's window, clears its tick and forgets the item.
void CItemDlg::CloseBannerWindow(bool whole)
{
    EnableCtl(m_pWinItemMain, true);
    EnableCtl(m_pWinBannerUse, false);
    ShowCtl(m_pWinBannerUse, false);
    SetEditQuietly(m_pBannerReceiver, "");
    SetEditQuietly(m_pBannerText, "");
    ShowCtl(m_pBannerObjList, false);
    EnableCtl(m_pBannerObjList, false);
    if (!whole)
        return;
    ShowCtl(m_pReportListWin, false);
    EnableCtl(m_pReportListWin, false);
    Tick(m_pBannerObj, false);
    // Stands for no item; it matches neither call card.
    m_bannerItemId = INT_MAX;
}

// Shared start of the two handlers for a shown banner or card. The caller reads the result first
// and passes the reader along, so that a missing result is told apart from a real 0. True means
// the caller may read on.
bool CItemDlg::ShownAnswer(const CBodyReader& reader, int32_t result, const char* refusal, const char* function)
{
    if (!reader.Ok()) {
        Log(LOG_WARNING, __LINE__, function, "an answer without its result");
        return false;
    }
    if (result == 0)
        return true;
    // Another banner or call card is on screen: the window may send again.
    if (Shown(m_pWinBannerUse)) {
        Notice(kNoticeClose, refusal);
        EnableCtl(m_pWinBannerUse, true);
    }
    return false;
}

void CItemDlg::OnCloseBanner(int, Ctl2D::ICtlInput*, int) { CloseBannerWindow(true); }

void CItemDlg::OnBannerBroadcast(CMsg* msg)
{
    CBodyReader r(*msg);
    const int32_t result = r.Get<int32_t>();
    if (!ShownAnswer(r, result, kTextOtherBanner, "CItemDlg::OnBannerBroadcast"))
        return;
    // Read and dropped: the sender's name stands behind this value, unlike in the call card
    // answer, where it follows the result directly.
    r.Get<int32_t>();
    const std::string sender = NameField(r.Text(), "CItemDlg::OnBannerBroadcast");
    const CPlayerInfo* own = OwnRecord();
    // Both tests come before the name is compared: the reader's, because the name may be
    // incomplete, and the record's, because it is used below.
    if (!r.Ok() || !own)
        return;
    // Other players' banners arrive here too; the bag is fetched again just for the player's own,
    // and while the window is shown.
    if (sender == own->m_name && Shown(m_pWinBannerUse))
        Send(CMsg(kMsgBagList), 1);
}

void CItemDlg::OnCallCardAck(CMsg* msg)
{
    CBodyReader r(*msg);
    const int32_t result = r.Get<int32_t>();
    if (!ShownAnswer(r, result, kTextOtherCallCard, "CItemDlg::OnCallCardAck"))
        return;
    const std::string sender = NameField(r.Text(), "CItemDlg::OnCallCardAck");
    const CPlayerInfo* own = OwnRecord();
    // The order of the tests matters: own has to be known non-null before its name is read.
    if (!r.Ok() || !own || sender != own->m_name || !Shown(m_pWinBannerUse))
        return;
    // A partial close, so the chosen item stays set; the fresh bag is requested after it.
    CloseBannerWindow(false);
    Send(CMsg(kMsgBagList), 1);
}
