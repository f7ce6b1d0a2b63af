/*
 * Turns clicks and typed text into loudspeaker lines and banner requests. OnSend branches on the
 * shown tab: for a banner it asks for the queue, and the answer leads through OnQueue to
 * SendBanner; for a line it checks the fields and leaves m_sending at 1, so that Update repeats
 * SendLine at the typed interval. OnData supplies the money, prices and owned counts from which
 * both paths work. m_sending is the on/off state that ReadSendFields flips, and m_counters is
 * shared with the chat, which lowers the repeats left, since SendLine does not.
 */
#include "dialog/popups/LoudSpeakerDlg.h"

#include <algorithm>
#include <cstdio>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/Delegate.h"
#include "2DControl/lists/CtlListCtrl.h"
#include "data/ChatFilter.h"
#include "data/ChatSysMgr.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/DlgControls.h"
#include "dialog/notice/BannerMgr.h"
#include "dialog/popups/LoudSpeakerRules.h"
#include "dialog/popups/PopupSupport.h"
#include "net/Msg.h"
#include "system/files/Package.h"
#include "system/services/RecentNameList.h"
#include "ui/QelUIMgr.h"
#include "ui/chat/ChatHelper.h"

using namespace Ctl2D;

namespace {
// Prices and owned counts are zero until OnData fills the dialog's own copy in m_pencils. Rows 1
// to 4 must keep the order in which the server lists the pencils.
const CLoudSpeakerDlg::SPencil kPencilRows[CLoudSpeakerDlg::kPencilCount] = {
    {"不使用铅笔", 100069, 0, 0}, {"绿色铅笔", 100072, 0, 0}, {"红色铅笔", 100070, 0, 0},
    {"紫色铅笔", 100071, 0, 0},   {"炫彩铅笔", 100891, 0, 0},
};

std::string Format(const char* format, int a, int b)
{
    // A longer result is cut to 255 bytes and stays terminated.
    char buffer[256];
    std::snprintf(buffer, sizeof(buffer), format, a, b);
    return buffer;
}
} // namespace

// The row number also indexes m_bannerPrices and m_bannersOwned, which OnData fills in the
// server's order, so reordering these rows would pair a banner with another one's price.
const CLoudSpeakerDlg::SBanner CLoudSpeakerDlg::kBanners[kBannerCount] = {
    {"告白横幅", 100050, "让整个大区的朋友都看到你对她的真情告白。"},
    {"春节横幅", 100887, "让整个大区的朋友都能看到您真诚的新春祝福。"},
    {"情人节横幅", 100888, "特殊的日子为特别的他/她献上最浪漫的表白吧。"},
    {"圣诞横幅", 101041, "浪漫的圣诞想对他/她说些什么？让温馨的横幅替你告白吧。"},
};

std::string& CLoudSpeakerDlg::StoredContent()
{
    // Being static, the text outlives the dialog object but not the program.
    static std::string stored;
    return stored;
}

CLoudSpeakerDlg::CLoudSpeakerDlg()
{
    for (int i = 0; i < kPencilCount; ++i)
        m_pencils[i] = kPencilRows[i];
    // Matches the initial m_small of 1, so that the chat and the dialog start with the same
    // loudspeaker size.
    if (CChatSysMgr* chat = CChatSysMgr::Get())
        chat->SetSpeakerSmall(1);
}

CLoudSpeakerDlg::~CLoudSpeakerDlg()
{
    *m_alive = false;
    // Every way out (replaced by a new dialog, the UI manager going away) makes the chat forget
    // it, so that it never hands a message to a deleted dialog and the next one can attach.
    if (CChatSysMgr* chat = CChatSysMgr::Get(); chat && chat->GetSpeakerDlg() == this)
        chat->DetachSpeakerDlg();
    CQelUIMgr* ui = CQelUIMgr::Get();
    // A replacement may already be held: its layer stays.
    if (ui && (ui->GetSpeakerDlg() == this || ui->GetSpeakerDlg() == nullptr))
        ui->CloseSpeakerScreen();
}

// Opens the layout first, because the controls below are looked up in it by name. A control that
// is not found leaves a null pointer, which the popups helpers accept.
void CLoudSpeakerDlg::Create()
{
    SetCurrentPackage("Datas\\UI.bin");
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (ui)
        ui->OpenSpeakerScreen(kLayout);
    m_counters.remainingRepeats = 0;
    m_interval = 0;
    m_speakerPrice = m_pencilPrice = m_smallPrice = m_largePrice = 0;
    m_totalCost = 0;
    m_counters.secondCounter = 0;
    m_bClosed = 0;

    m_speakerWindow = FindDlgCtl("OptionSpeakerWindow");
    m_bannerWindow = FindDlgCtl("OptionBannerWindow");
    // IsSpeakerTab judges by this window's visibility, so hiding it is what makes the Speaker tab
    // the current one.
    ShowCtl(m_bannerWindow, false);
    BindClick("expression", MakeDelegate(this, &CLoudSpeakerDlg::OnExpression));
    m_repeatsEdit = FindDlgCtl("submittimes");
    m_intervalEdit = FindDlgCtl("intervaltimes");
    m_contentEdit = FindDlgCtl("content");
    m_submit = BindClick("submit", MakeDelegate(this, &CLoudSpeakerDlg::OnSend));
    // Submit and pause share one handler: OnSend flips m_sending, so the same call starts or stops
    // the sending. Update shows just one of the two buttons at a time.
    m_pause = BindClick("pause", MakeDelegate(this, &CLoudSpeakerDlg::OnSend));
    BindClick("DrawDown", MakeDelegate(this, &CLoudSpeakerDlg::OnPencilDrop));
    m_pencilList = popups::BindRowClick("PenColorList", MakeDelegate(this, &CLoudSpeakerDlg::OnPencilRow));
    ShowCtl(m_pencilList, false);
    m_smallBox = BindClick("littleSpeaker", MakeDelegate(this, &CLoudSpeakerDlg::OnSmall));
    m_largeBox = BindClick("largeSpeaker", MakeDelegate(this, &CLoudSpeakerDlg::OnLarge));
    popups::SetCheck(m_smallBox, true);
    popups::SetCheck(m_largeBox, false);
    m_tabSpeaker = BindClick("Speaker", MakeDelegate(this, &CLoudSpeakerDlg::OnTabSpeaker));
    m_tabBanner = BindClick("Banner", MakeDelegate(this, &CLoudSpeakerDlg::OnTabBanner));
    m_tabCall = FindDlgCtl("Call");
    popups::SetCheck(m_tabSpeaker, true);
    EnableCtl(m_tabCall, false);
    m_friendList = popups::BindRowClick("ChatFriendList", MakeDelegate(this, &CLoudSpeakerDlg::OnFriendRow));
    ShowCtl(m_friendList, true);
    EnableCtl(m_friendList, true);
    BindClick("BannerFriendList", MakeDelegate(this, &CLoudSpeakerDlg::OnFriendDrop));
    m_friendWindow = FindDlgCtl("Friend");
    ShowCtl(m_friendWindow, false);
    m_bannerList = popups::BindRowClick("BannerList", MakeDelegate(this, &CLoudSpeakerDlg::OnBannerRow));
    ShowCtl(m_bannerList, false);
    m_playerName = FindDlgCtl("PlayerName");
    BindClick("BannerDrawDown", MakeDelegate(this, &CLoudSpeakerDlg::OnBannerDrop));
    m_bannerContent = FindDlgCtl("BannerContent");
    BindClick("cancel", MakeDelegate(this, &CLoudSpeakerDlg::OnCloseButton));
    BindClick("Close", MakeDelegate(this, &CLoudSpeakerDlg::OnCloseButton));

    // Clearing first keeps the list rows equal to the m_pencils indices that OnPencilRow uses.
    popups::ClearList(m_pencilList);
    for (const SPencil& pencil : m_pencils)
        popups::AppendRow(m_pencilList, pencil.text);
    popups::ClearList(m_bannerList);
    for (const SBanner& banner : kBanners)
        popups::AppendRow(m_bannerList, banner.text);
    ShowSpeakerCounts();

    // The chat copies its edit box text in (SetContent); without it the stored text comes back.
    if (CChatSysMgr* chat = CChatSysMgr::Get(); chat && !chat->GetSpeakerDlg())
        chat->AttachSpeakerDlg(this);
    else
        SetContent("");
}

void CLoudSpeakerDlg::SetContent(const char* text)
{
    // A non-empty text wins over the stored one; when both are empty the box keeps what it has.
    if (text && *text)
        popups::SetText(m_contentEdit, text);
    else if (!StoredContent().empty())
        popups::SetText(m_contentEdit, StoredContent());
}

void CLoudSpeakerDlg::InsertExpression(int expression)
{
    std::string code;
    CChatHelper::GetExpressionCode(expression, code);
    // The code goes to the box of the visible tab.
    CCtlBase* box = IsSpeakerTab() ? m_contentEdit : m_bannerContent;
    if (!box || code.empty())
        return;
    // The limit applies to the joined text, so in a nearly full box it is the end of the new code
    // that gets cut.
    popups::SetText(box, popups::CutGbk(popups::TextOf(box) + code, kEditLimit));
    if (auto* edit = dynamic_cast<CCtlEdit*>(box))
        edit->TakeFocus();
}

bool CLoudSpeakerDlg::IsSpeakerTab() const
{
    // A layout without a banner window counts as the Speaker tab.
    return !m_bannerWindow || !m_bannerWindow->IsVisible();
}

std::string CLoudSpeakerDlg::FilterText(const std::string& text) const
{
    CChatFilter filter;
    std::string out;
    return filter.FilterText(out, text.c_str());
}

void CLoudSpeakerDlg::ShowSpeakerCounts()
{
    popups::SetNumber(FindDlgCtl("littleowntimes"), m_counters.smallCount);
    popups::SetNumber(FindDlgCtl("largeowntimes"), m_counters.largeCount);
}

// The part number selects the answer's layout in OnData: 1 for loudspeakers and pencils, 2 for
// banners.
void CLoudSpeakerDlg::RequestData(uint32_t part)
{
    CMsg msg(kMsgAskData);
    msg.Write(part);
    popups::Send(msg);
}

void CLoudSpeakerDlg::OnTabSpeaker(int, ICtlInput*, int)
{
    popups::SetCheck(m_tabSpeaker, true);
    popups::SetCheck(m_tabBanner, false);
    EnableCtl(m_tabCall, false);
    ShowCtl(m_speakerWindow, true);
    ShowCtl(m_bannerWindow, false);
    RequestData(1);
}

void CLoudSpeakerDlg::OnTabBanner(int, ICtlInput*, int)
{
    popups::SetCheck(m_tabBanner, true);
    popups::SetCheck(m_tabSpeaker, false);
    EnableCtl(m_tabCall, false);
    // Leaving the Speaker tab stops a running repetition; coming back does not resume it.
    m_sending = 0;
    ShowCtl(m_bannerWindow, true);
    ShowCtl(m_speakerWindow, false);
    RequestData(2);
    // The answer refills the friend list through OnFriends.
    popups::SendEmpty(kMsgAskFriends);
}

void CLoudSpeakerDlg::OnSmall(int, ICtlInput*, int)
{
    popups::SetCheck(m_smallBox, true);
    popups::SetCheck(m_largeBox, false);
    m_small = 1;
    // TotalCost and SendLine read m_speakerPrice, so it has to follow every change of size; OnData
    // sets it again when new prices arrive.
    m_speakerPrice = m_smallPrice;
    if (CChatSysMgr* chat = CChatSysMgr::Get())
        chat->SetSpeakerSmall(1);
}

void CLoudSpeakerDlg::OnLarge(int, ICtlInput*, int)
{
    popups::SetCheck(m_largeBox, true);
    popups::SetCheck(m_smallBox, false);
    m_small = 0;
    m_speakerPrice = m_largePrice;
    if (CChatSysMgr* chat = CChatSysMgr::Get())
        chat->SetSpeakerSmall(0);
}

void CLoudSpeakerDlg::OnPencilDrop(int, ICtlInput*, int)
{
    ToggleCtl(m_pencilList);
}

void CLoudSpeakerDlg::OnBannerDrop(int, ICtlInput*, int)
{
    ToggleCtl(m_bannerList);
}

void CLoudSpeakerDlg::OnFriendDrop(int, ICtlInput*, int)
{
    ToggleCtl(m_friendWindow);
}

void CLoudSpeakerDlg::OnExpression(int, ICtlInput*, int)
{
    // The chat's pop menu sends its expression picks here while the dialog is attached.
    if (CChatSysMgr* chat = CChatSysMgr::Get())
        chat->CreatePopMenus();
}

void CLoudSpeakerDlg::OnPencilRow(ICtlInput*, int row)
{
    if (row < 0 || row >= kPencilCount)
        return;
    ShowCtl(m_pencilList, false);
    popups::SetText(FindDlgCtl("PenColorName"), m_pencils[row].text);
    // Tells the chat which pencil row its countdown of secondCounter belongs to.
    m_counters.counterIndex = row;
    // Row 0 means no pencil: with a price of 0 the pencil part of the total is 0 however many
    // repeats are asked for.
    if (row == 0) {
        popups::SetText(FindDlgCtl("PenPrice"), "");
        popups::SetText(FindDlgCtl("PenNum"), "");
        m_pencilPrice = 0;
        m_pencilId = m_pencils[0].itemId;
        m_counters.secondCounter = 0;
        return;
    }
    popups::SetNumber(FindDlgCtl("PenPrice"), m_pencils[row].price);
    popups::SetNumber(FindDlgCtl("PenNum"), m_pencils[row].owned);
    m_pencilId = m_pencils[row].itemId;
    m_pencilPrice = m_pencils[row].price;
    // From here on the shared counter holds the live number; m_pencils keeps the count from the
    // last OnData.
    m_counters.secondCounter = m_pencils[row].owned;
}

// The row must already be within kBanners; OnBannerRow checks it. m_bannerRow is remembered so
// that a later OnData can refresh the owned count on screen.
void CLoudSpeakerDlg::ChooseBanner(int row)
{
    m_bannerRow = row;
    m_bannerId = kBanners[row].itemId;
    popups::SetText(FindDlgCtl("BannerName"), kBanners[row].text);
    popups::SetNumber(FindDlgCtl("BannerPrice"), m_bannerPrices[row]);
    popups::SetNumber(FindDlgCtl("BannerNum"), m_bannersOwned[row]);
    popups::SetText(FindDlgCtl("BannerDefine"), kBanners[row].description);
}

void CLoudSpeakerDlg::OnBannerRow(ICtlInput*, int row)
{
    if (row < 0 || row >= kBannerCount)
        return;
    ShowCtl(m_bannerList, false);
    ChooseBanner(row);
}

void CLoudSpeakerDlg::OnFriendRow(ICtlInput*, int row)
{
    const std::string name = popups::CellText(m_friendList, row, 0);
    // An empty cell leaves both the chosen name and the friend window as they were.
    if (name.empty())
        return;
    popups::SetText(m_playerName, name);
    ToggleCtl(m_friendWindow);
}

// Copies the edit boxes into members and flips m_sending, so each call has a side effect: a first
// call gives 1, the next gives 0. Callers test m_sending afterwards to learn whether this was a
// start or a stop.
void CLoudSpeakerDlg::ReadSendFields()
{
    m_content = FilterText(popups::CutGbk(popups::TextOf(m_contentEdit), kContentLimit));
    m_sending = m_sending ? 0 : 1;
    // The counter is 16 bits wide, so large entries are limited before the cast: 40000 becomes
    // 32767, which CheckSendInput then refuses as above kMaxRepeats.
    m_counters.remainingRepeats = static_cast<int16_t>(std::min(popups::ParseNumber(popups::TextOf(m_repeatsEdit)), 32767));
    m_interval = popups::ParseNumber(popups::TextOf(m_intervalEdit));
}

// On the Banner tab this only checks the fields and asks for the queue; the banner itself goes out
// from OnQueue. On the Speaker tab it starts or stops the repetition.
void CLoudSpeakerDlg::OnSend(int, ICtlInput*, int)
{
    if (!IsSpeakerTab()) {
        if (m_bannerId == 0) {
            popups::Notice(1, "请选择横幅。");
        } else if (popups::TextOf(m_bannerContent).empty()) {
            popups::Notice(1, "请输入横幅内容。");
            m_sending = 0;
        } else if (popups::TextOf(m_playerName).empty()) {
            popups::Notice(1, "请输入横幅发送对象。");
            m_sending = 0;
        } else {
            popups::SendEmpty(kMsgAskQueue);
        }
        return;
    }
    ReadSendFields();
    // The click was a pause. Update has been writing the repeats left into the edit box, so the
    // next start continues from that number.
    if (m_sending != 1)
        return;
    speaker::SSendInput input;
    input.contentEmpty = m_content.empty();
    input.repeatsEmpty = popups::TextOf(m_repeatsEdit).empty();
    input.intervalEmpty = popups::TextOf(m_intervalEdit).empty();
    input.repeats = m_counters.remainingRepeats;
    input.interval = m_interval;
    input.money = m_money;
    // Needs the repeats just read by ReadSendFields. With 10 repeats, 3 loudspeakers owned at
    // price 5, and no pencils owned at price 2, the total is 7 * 5 + 10 * 2 = 55.
    m_totalCost = speaker::TotalCost(m_counters.remainingRepeats, SpeakersOwned(), m_speakerPrice, m_counters.secondCounter, m_pencilPrice);
    input.totalCost = m_totalCost;
    if (const char* refusal = speaker::CheckSendInput(input)) {
        popups::Notice(1, refusal);
        // Undoes the flip made by ReadSendFields; otherwise Update would start sending the refused
        // input.
        m_sending = 0;
        return;
    }
    // Owned items cover everything, so no question is needed; m_sending stays 1.
    if (m_totalCost <= 0)
        return; // the frames send the lines
    // Back to 0 while the question is open, which keeps Update from sending. It also lets the
    // ReadSendFields call in the answer flip it to 1 again.
    m_sending = 0;
    char text[160];
    std::snprintf(text, sizeof(text), "您本次操作需要总计花费%lld M币，是否确定继续？", static_cast<long long>(m_totalCost));
    // The answer may come after the dialog is gone; Question skips the callback once m_alive has
    // expired.
    popups::Question(text, m_alive, [this] {
        ReadSendFields();
        if (m_sending == 1)
            SendLine();
    });
}

// Sends one line and records its time for the interval test in Update. The repeats left and the
// owned items are not lowered here, because the chat does that when the server confirms the line.
void CLoudSpeakerDlg::SendLine()
{
    CMsg msg(m_small ? kMsgSmallLine : kMsgLargeLine);
    msg.Write(static_cast<uint32_t>(m_pencilId));
    msg << m_content;
    msg.Write(uint32_t(1));
    popups::Send(msg);
    m_lastLine = popups::Now();
    // An item is paid for only when none is owned. This adjusts the displayed money at once; the
    // next OnData replaces it with the server's figure.
    if (SpeakersOwned() == 0)
        m_money -= m_speakerPrice;
    if (m_counters.secondCounter == 0)
        m_money -= m_pencilPrice;
    popups::SetNumber(FindDlgCtl("RemainPrice"), m_money);
}

void CLoudSpeakerDlg::Update()
{
    // The interval is typed in seconds and the clock is compared in milliseconds, so 5 waits for a
    // difference of 5000. The unsigned subtraction stays right when the clock value wraps around,
    // and the test for a positive interval precedes the cast to unsigned.
    if (m_sending == 1 && m_counters.remainingRepeats > 0 && m_interval > 0 &&
        popups::Now() - m_lastLine >= static_cast<uint32_t>(m_interval) * 1000u)
        SendLine();
    // While idle the counter follows the edit box, so the total price changes as the player types.
    if (m_sending == 0)
        m_counters.remainingRepeats = static_cast<int16_t>(std::min(popups::ParseNumber(popups::TextOf(m_repeatsEdit)), 32767));
    // While sending the direction is reversed: the box shows the countdown, and anything typed
    // into it is overwritten in the next frame.
    if (m_sending == 1) {
        if (auto* edit = dynamic_cast<CCtlEdit*>(m_repeatsEdit))
            edit->TakeFocus();
        popups::SetNumber(m_repeatsEdit, m_counters.remainingRepeats);
        ShowSpeakerCounts();
    }
    // Ends the run once the chat has counted the last repeat down. It stands before the button
    // switch below, so submit returns in the same frame.
    if (m_counters.remainingRepeats < 1)
        m_sending = 0;
    const int repeats = m_counters.remainingRepeats;
    m_totalCost = speaker::TotalCost(repeats, SpeakersOwned(), m_speakerPrice, m_counters.secondCounter, m_pencilPrice);
    popups::SetText(FindDlgCtl("TotalPrice"), m_totalCost == 0 || repeats <= 0 ? "" : std::to_string(m_totalCost));
    popups::SetNumber(FindDlgCtl("PenNum"), m_counters.secondCounter);
    ShowCtl(m_submit, m_sending == 0);
    ShowCtl(m_pause, m_sending == 1);
}

void CLoudSpeakerDlg::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    // The handlers read the message body after this call, so it is relied on to leave the payload
    // in place.
    msg->Clear();
    switch (msg->GetID()) {
    case kMsgFriends: OnFriends(); break;
    case kMsgData: OnData(msg); break;
    case kMsgQueue: OnQueue(msg); break;
    case kMsgBannerResult: OnBannerResult(msg); break;
    // The chat forwards every message it receives, so unknown ids are normal here.
    default: break;
    }
}

void CLoudSpeakerDlg::OnData(CMsg* msg)
{
    int32_t result = 0;
    uint8_t part = 0;
    msg->Read(result).Read(part);
    // A failed request keeps the values already shown.
    if (result != 0 || msg->HasError())
        return;
    if (part == 1) {
        uint32_t money = 0, smallPrice = 0, smallOwned = 0, largePrice = 0, largeOwned = 0;
        msg->Read(money).Read(smallPrice).Read(smallOwned).Read(largePrice).Read(largeOwned);
        // Four pairs of price and owned count; the row without a pencil is not part of the
        // message.
        uint32_t pencils[4][2] = {};
        for (auto& p : pencils)
            msg->Read(p[0]).Read(p[1]);
        // Everything is read into locals first, so a message that is too short changes no member.
        if (msg->HasError())
            return;
        m_money = static_cast<int>(money);
        m_smallPrice = static_cast<int>(smallPrice);
        m_counters.smallCount = static_cast<int>(smallOwned);
        m_largePrice = static_cast<int>(largePrice);
        m_counters.largeCount = static_cast<int>(largeOwned);
        popups::SetNumber(FindDlgCtl("RemainPrice"), m_money);
        popups::SetNumber(FindDlgCtl("littlePrice"), m_smallPrice);
        popups::SetNumber(FindDlgCtl("largePrice"), m_largePrice);
        ShowSpeakerCounts();
        m_pencils[0].price = m_pencils[0].owned = 0;
        // Pair 0 belongs to row 1, because row 0 is the choice without a pencil.
        for (int i = 0; i < 4; ++i) {
            m_pencils[i + 1].price = static_cast<int32_t>(pencils[i][0]);
            m_pencils[i + 1].owned = static_cast<int32_t>(pencils[i][1]);
        }
        m_speakerPrice = m_small ? m_smallPrice : m_largePrice;
        CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
        // Keeps the player's own record in step with the counts shown here.
        if (CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr) {
            own->m_smallSpeakerCount = m_counters.smallCount;
            own->m_bigSpeakerCount = m_counters.largeCount;
        }
    } else if (part == 2) {
        uint32_t money = 0, owned[kBannerCount] = {}, prices[kBannerCount] = {};
        msg->Read(money);
        // Unlike part 1, the values are not paired: all owned counts come first, then all prices.
        for (uint32_t& o : owned)
            msg->Read(o);
        for (uint32_t& p : prices)
            msg->Read(p);
        if (msg->HasError())
            return;
        m_money = static_cast<int>(money);
        popups::SetNumber(FindDlgCtl("BannerRemainPrice"), m_money);
        for (int i = 0; i < kBannerCount; ++i) {
            m_bannersOwned[i] = static_cast<int32_t>(owned[i]);
            m_bannerPrices[i] = static_cast<int32_t>(prices[i]);
        }
        // -1 means that no banner has been chosen yet, so there is no count to refresh.
        if (m_bannerRow >= 0)
            popups::SetNumber(FindDlgCtl("BannerNum"), m_bannersOwned[m_bannerRow]);
    }
}

// Rebuilds the list from CRecentNameList; the message itself only triggers this and is not read.
void CLoudSpeakerDlg::OnFriends()
{
    popups::ClearList(m_friendList);
    CRecentNameList* names = CRecentNameList::Get();
    if (!names)
        return;
    for (const std::string& name : names->m_vNames) {
        const int row = popups::AppendRow(m_friendList, name);
        // Writes the same name again to give the new row its colour.
        popups::SetCell(m_friendList, row, 0, name, kFriendColour);
    }
}

// Handles the answer to the request made by OnSend. Result 0 carries the number of waiting banners
// and leads to a question; any other result sends the banner directly, unless the local banner
// manager is still busy, in which case place 1 is offered for confirmation.
void CLoudSpeakerDlg::OnQueue(CMsg* msg)
{
    int32_t result = 0;
    msg->Read(result);
    if (msg->HasError())
        return;
    if (result == 0) {
        uint32_t waiting = 0;
        msg->Read(waiting);
        if (msg->HasError())
            return;
        // With 99 waiting the player is offered place 100; with 100 the banner is refused.
        if (waiting >= static_cast<uint32_t>(speaker::kQueueLimit)) {
            popups::Notice(1, "排列上限已满,请稍后再发！");
            return;
        }
        const int place = static_cast<int>(waiting) + 1;
        // The place also serves as the estimate in minutes, so both numbers in the text are equal.
        popups::Question(Format("您的横幅排在第%d位,预计还需要%d分钟排队时间!是否确认发送横幅。", place, place), m_alive,
                         [this] { SendBanner(); });
        return;
    }
    CBannerMgr* banners = CBannerMgr::Get();
    if (banners && banners->IsBusy())
        popups::Question(Format("您的横幅排在第%d位,预计还需要%d分钟排队时间!是否确认发送横幅。", 1, 1), m_alive,
                         [this] { SendBanner(); });
    else
        SendBanner();
}

// Checks the fields again, because the player can change them between the click and the answers of
// the server and the question.
void CLoudSpeakerDlg::SendBanner()
{
    const std::string addressee = popups::TextOf(m_playerName);
    if (addressee.empty()) {
        popups::Notice(1, "请输入对象");
        return;
    }
    const std::string content = popups::TextOf(m_bannerContent);
    if (content.empty()) {
        popups::Notice(1, "输入内容不能为空");
        return;
    }
    CMsg msg(kMsgBanner);
    msg.Write(static_cast<uint32_t>(m_bannerId));
    // The content is cut after filtering, so the limit holds for the text actually sent; the name
    // is cut before it is filtered.
    msg << FilterText(popups::CutGbk(addressee, kEditLimit)) << popups::CutGbk(FilterText(content), kContentLimit);
    msg.Write(uint8_t(1));
    popups::Send(msg);
    if (CBannerMgr* banners = CBannerMgr::Get())
        banners->SetOwnBannerPending(true);
}

void CLoudSpeakerDlg::OnBannerResult(CMsg* msg)
{
    int32_t result = 0;
    msg->Read(result);
    if (msg->HasError())
        return;
    if (result == 0) {
        popups::Notice(1, "横幅已发送成功！");
        // Fetches the money and the owned banners again, since the sent one changed them.
        RequestData(2);
    } else if (result == -2) {
        popups::Notice(1, "你的发送消费金额超出了你的实际拥有金额！");
    } else {
        popups::Notice(1, "排队上限已满，请稍后再发");
    }
}

void CLoudSpeakerDlg::OnCloseButton(int, ICtlInput*, int)
{
    Close();
}

void CLoudSpeakerDlg::Close()
{
    m_sending = 0;
    // Must run while the edit box still exists. The text is kept unfiltered, and SetContent puts
    // it back at the next opening if the chat box is empty.
    StoredContent() = popups::CutGbk(popups::TextOf(m_contentEdit), kContentLimit);
    popups::SendEmpty(kMsgOwnInfo);
    CDlgBase::Close();
}
