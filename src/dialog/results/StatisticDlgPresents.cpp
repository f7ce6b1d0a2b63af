// The festival presents window of the results: red bags (event 1), chocolates and the gift
// panel (event 2), roses (event 3), the eight-step countdown that closes it and the answers.
#include <cstring>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlInput.h"
#include "2DControl/Delegate.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "dialog/DlgControls.h"
#include "dialog/results/StatisticClock.h"
#include "dialog/results/StatisticCtl.h"
#include "dialog/results/StatisticDlg.h"
#include "dialog/results/StatisticOwner.h"
#include "dialog/results/StatisticPresents.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "2DControl/CtlLabel.h"
#include <cstdlib>
#include "ui/PicFolder.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;

namespace {
// SendGift takes one of these ids. The row buttons use the chocolate pair and the panel uses the
// gift pair; an m_sex of 1 picks the Male constant, any other value the Female one.
constexpr int32_t kChocolateMale = 101251;
constexpr int32_t kChocolateFemale = 101250;
constexpr int32_t kGiftMale = 202102;
constexpr int32_t kGiftFemale = 202103;

// A null sender gives an empty name. The pointer otherwise belongs to the sender's m_name, so use
// it before that string changes.
const char* SenderName(ICtlInput* sender)
{
    return sender ? sender->m_name.c_str() : "";
}

// The chosen count lives in the label's text. atoi turns text without leading digits into 0, which
// OnGiftSend raises to 1; a missing label counts as 1.
int32_t GiftNumber()
{
    CCtlLabel* label = StatisLabel("WinSendDlg:Number");
    return label ? std::atoi(label->GetText().c_str()) : 1;
}
} // namespace

// Reads the name back from the nick label that FillResults writes, so the row must have been
// filled first. A bad index or a control that is not a label gives an empty string.
std::string CStatisticDlg::RowName(int row) const
{
    if (row < 0 || row >= statis::kRows)
        return {};
    auto* label = dynamic_cast<CCtlLabel*>(m_rows[row].nick);
    return label ? label->GetText() : std::string();
}

// The member pointer selects one column of buttons, for example &SRow::rose. With hide false the
// buttons are disabled but keep their visibility.
void CStatisticDlg::HideRowButtons(CCtlBase* SRow::*button, bool hide)
{
    for (SRow& r : m_rows) {
        if (hide)
            ShowCtl(r.*button, false);
        EnableCtl(r.*button, false);
    }
}

// Must run before rows are filled: FillPresents depends on m_eventKind, m_seated and m_sex, and
// StepPresents runs down the count started here. Without an own record the item counts and m_sex
// keep their earlier values.
void CStatisticDlg::CreatePresents()
{
    CRoomSession* room = CRoomSession::Get();
    m_eventKind = Room().eventKind;
    if (const CPlayerInfo* own = LocalRecord()) {
        m_redBagItem = own->m_itemSlots[16].item;
        m_smallBags = own->m_values2[0];
        m_bigBags = own->m_values2[1];
        m_chocolates = own->m_values2[6];
        m_sex = own->m_gender;
    }
    // Control names count from 1 while m_rows counts from 0, so the click handlers derive the row
    // index from the sender's name.
    for (int n = 1; n <= statis::kRows; ++n) {
        BindClick(("redbaoS" + std::to_string(n)).c_str(), MakeDelegate(this, &CStatisticDlg::OnRedBag));
        BindClick(("redbaoB" + std::to_string(n)).c_str(), MakeDelegate(this, &CStatisticDlg::OnRedBag));
        BindClick(("GiftChocolate" + std::to_string(n)).c_str(), MakeDelegate(this, &CStatisticDlg::OnGiveChocolate));
        // The GiftRose buttons serve two events: in event 3 they send a rose, otherwise they share
        // the chocolate handler.
        BindClick(("GiftRose" + std::to_string(n)).c_str(),
                  m_eventKind == 3 ? MakeDelegate(this, &CStatisticDlg::OnGiveRose)
                                   : MakeDelegate(this, &CStatisticDlg::OnGiveChocolate));
    }
    ShowEventNotices(m_eventKind, m_redBagItem, m_smallBags, m_bigBags, m_chocolates, m_sex);
    const std::string own = LocalName();
    // True when the local name sits in one of the playing seats; an onlooker gets no present
    // buttons. strnlen bounds the read because a name may fill its array without a terminator.
    m_seated = false;
    for (int seat = 0; room && seat < kPlayingSeats && !own.empty(); ++seat)
        if (const CPlayerInfo* p = room->SeatPlayer(seat))
            m_seated |= std::string(p->m_name, strnlen(p->m_name, sizeof p->m_name)) == own;
    // StepPresents holds the countdown until StepReveal sets this after the last row.
    m_rowsRevealed = false;
    ShowCtl(FindDlgCtl("timer"), true);
    ShowCtl(FindDlgCtl("timerWord"), false);
    for (int i = 0; i <= 7; ++i)
        ShowCtl(StatisCtlF("counter%d", i), false);
    m_countStamp = StatisNow();
    m_countFinished = false;
    if (m_eventKind == 1 || m_eventKind == 2) {
        // Counting from 7 through 0 to -1 gives the eight steps.
        m_countdown = 7;
        ShowCtl(StatisCtlF("counter%d", 7), true);
        ShowCtl(FindDlgCtl("timerWord"), false);
    } else if (m_eventKind == 3) {
        m_countdown = 7;
        ShowCtl(StatisCtlF("counter%d", 7), false);
        if (PlainRoom() || Room().coupleMode) {
            ShowCtl(FindDlgCtl("timer"), false);
            ShowCtl(FindDlgCtl("timerWord"), false);
        }
    } else {
        // A negative count means that no countdown is running.
        m_countdown = -1;
        ShowCtl(FindDlgCtl("timer"), false);
        ShowCtl(FindDlgCtl("timerWord"), false);
    }
    BindClick("WinSendDlg:Up", MakeDelegate(this, &CStatisticDlg::OnGiftCountUp));
    BindClick("WinSendDlg:Down", MakeDelegate(this, &CStatisticDlg::OnGiftCountDown));
    BindClick("WinSendDlg:Enter", MakeDelegate(this, &CStatisticDlg::OnGiftSend));
    BindClick("WinSendDlg:Cancel", MakeDelegate(this, &CStatisticDlg::OnGiftCancel));
    BindClick("WinSendDlg:Close", MakeDelegate(this, &CStatisticDlg::OnGiftCancel));
    // The picture folder is shared state, so the caller's folder is saved here and put back once
    // the gift picture is set.
    const std::string folder = GetCurPicFolder();
    SetCurPicFolder("Statis\\ValentineSendDlg\\");
    StatisPicture(FindDlgCtl("WinSendDlg:Gift"),
                  m_sex == 1 ? "Statis\\ValentineSendDlg\\WhiteChocolate.an" : "Statis\\ValentineSendDlg\\DarkChocolate.an");
    SetCurPicFolder(folder);
    ShowCtl(FindDlgCtl("WinSendDlg"), false);
}

// Chooses which buttons one row offers, from the event, the row's place and the sexes of both
// players. The caller has already checked row.
void CStatisticDlg::FillPresents(CPlayerInfo& record, int row)
{
    if (!m_seated)
        return;
    SRow& r = m_rows[row];
    const std::string name(record.m_name, strnlen(record.m_name, sizeof record.m_name));
    // 255 marks a player without a place. FillResults calls this before its bonus modes can
    // replace the place with 8, so the test sees the value as it arrived.
    if (record.m_profileByte2 == 255 || name == LocalName()) {
        HideOff(r.redS);
        HideOff(r.redB);
        return;
    }
    if (m_eventKind == 1) {
        SetRedBagButtons(r.redS, r.redB, m_redBagItem);
        return;
    }
    // Event 3 passes regardless of presentFlag, while event 2 needs it to be nonzero.
    if (m_eventKind != 3 && !(m_eventKind == 2 && Room().presentFlag != 0))
        return;
    CRoomSession* room = CRoomSession::Get();
    const CPlayerInfo* seatPlayer = nullptr;
    for (int seat = 0; room && seat < kPlayingSeats && !seatPlayer; ++seat)
        if (const CPlayerInfo* p = room->SeatPlayer(seat))
            if (std::string(p->m_name, strnlen(p->m_name, sizeof p->m_name)) == name)
                seatPlayer = p;
    if (!seatPlayer)
        return;
    // The sex comes from the seated player, found by name, and is written into the result record
    // as well. A player who is no longer seated leaves the row's buttons untouched.
    record.m_gender = seatPlayer->m_gender;
    const bool sameSex = record.m_gender == m_sex;
    if (m_eventKind == 3) {
        if (sameSex) {
            HideOff(r.rose);
            HideOff(r.chocolate);
        } else {
            ShowOn(r.rose);
            if (m_sex == 0)
                HideOff(r.chocolate);
        }
    } else if (sameSex) {
        HideOff(r.rose);
    } else if (Room().presentFlag == 1) {
        ShowOn(r.rose);
    }
}

// Called by Update while Ordinary() holds. The upper part withdraws buttons whose stock is gone,
// and the lower part moves the countdown by at most one step per call.
void CStatisticDlg::StepPresents()
{
    if (m_eventKind == 1) {
        if (m_smallBags == 0)
            HideRowButtons(&SRow::redS, true);
        if (m_bigBags == 0)
            HideRowButtons(&SRow::redB, true);
    } else if (m_eventKind == 2) {
        if (m_chocolates == 0) {
            HideRowButtons(&SRow::rose, true);
            HideRowButtons(&SRow::chocolate, true);
        }
    } else if (m_eventKind == 3) {
        if (Room().presentFlag == 0)
            HideRowButtons(&SRow::rose, true);
    } else {
        return;
    }
    const uint32_t now = StatisNow();
    // The stamp dates from CreatePresents, so if the rows took more than a second to appear, the
    // first step comes as soon as they are revealed.
    if (now - m_countStamp <= 1000 || m_countdown < 0 || !m_rowsRevealed)
        return;
    ShowCtl(StatisCtlF("counter%d", m_countdown), false);
    --m_countdown;
    if (m_countdown >= 0) {
        ShowCtl(StatisCtlF("counter%d", m_countdown), PlainRoom() || Room().coupleMode);
        m_countStamp = now;
        // OK stays disabled while the count runs, even if filling a row has just enabled it.
        EnableCtl(m_ok, false);
        return;
    }
    // Reached once, when the count drops to -1; from then on the test above returns early. The
    // buttons are disabled before the server is told that the event is closed.
    m_countFinished = true;
    ShowCtl(FindDlgCtl("timer"), false);
    ShowCtl(FindDlgCtl("timerWord"), false);
    if (m_eventKind == 1) {
        HideRowButtons(&SRow::redS, false);
        HideRowButtons(&SRow::redB, false);
        Send(kMsgRedBagClosed, 0);
    } else if (m_eventKind == 2) {
        HideRowButtons(&SRow::rose, false);
        HideRowButtons(&SRow::chocolate, false);
        ShowCtl(FindDlgCtl("WinSendDlg"), false);
        Send(kMsgGiftClosed, 0);
    } else {
        HideRowButtons(&SRow::rose, false);
        Send(kMsgRoseClosed, 0);
    }
    if (Room().eventByte == 0)
        EnableCtl(m_ok, true);
}

// The write order is the message layout: item, receiver's name, then the optional count.
void CStatisticDlg::SendGift(int32_t item, const std::string& name, bool withCount, uint32_t count)
{
    CMsg msg(kMsgGift);
    msg.Write(item);
    msg << name;
    if (withCount)
        msg.Write(count);
    StateNetSend(msg, 0);
}

// The button's name yields both the row and the bag size; names that do not parse are ignored.
void CStatisticDlg::OnRedBag(int, ICtlInput* sender, int)
{
    int row = -1;
    bool small = false;
    if (!RedBagButton(sender ? sender->m_name.c_str() : "", &row, &small))
        return;
    // Hidden before sending, so a second click cannot send another bag of that size to this row.
    HideOff(small ? m_rows[row].redS : m_rows[row].redB);
    SendRedBag(small, RowName(row), small ? m_smallBags : m_bigBags);
}

void CStatisticDlg::OnGiveChocolate(int, ICtlInput* sender, int)
{
    const int row = statis::LastRowDigit(SenderName(sender));
    if (row < 0)
        return;
    // Remembered because OnGiftSend, which has no row button as its sender, takes its receiver
    // from here.
    m_chosenRow = row;
    SendGift(m_sex == 1 ? kChocolateMale : kChocolateFemale, RowName(row), true, 1);
    HideOff(m_rows[row].chocolate);
    // A provisional count that lets StepPresents hide the buttons at zero without waiting;
    // OnGiftAck replaces it with the server's figure.
    if (m_chocolates > 0)
        --m_chocolates;
}

void CStatisticDlg::OnGiveRose(int, ICtlInput* sender, int)
{
    // The prefix GiftRose is 8 characters long, so in GiftRose3 the digit stands at index 8.
    const int row = statis::RowDigit(SenderName(sender), 8);
    if (row < 0)
        return;
    CMsg msg(kMsgRose);
    msg << RowName(row);
    // The casts fix the type passed to Write: kind 3 sends one byte, while the other kinds send a
    // 32-bit value. Kind 2 is sent as 4, the rest unchanged.
    const uint8_t kind = Room().priceKind;
    if (kind == 2)
        msg.Write(static_cast<uint32_t>(4));
    else if (kind == 3)
        msg.Write(static_cast<uint8_t>(50));
    else
        msg.Write(static_cast<uint32_t>(kind));
    StateNetSend(msg, 0);
    // Takes the rose buttons off all rows, not just the chosen one.
    HideRowButtons(&SRow::rose, true);
}

// Raises the count up to m_chocolates. With 5 chocolates, going from 4 to 5 disables Up, and Down
// is enabled again.
void CStatisticDlg::OnGiftCountUp(int, ICtlInput*, int)
{
    int32_t n = GiftNumber();
    if (n < m_chocolates)
        ++n;
    StatisText(FindDlgCtl("WinSendDlg:Number"), std::to_string(n));
    EnableCtl(FindDlgCtl("WinSendDlg:Down"), true);
    EnableCtl(FindDlgCtl("WinSendDlg:Up"), n < m_chocolates);
}

// Lowers the count no further than 1; stepping from 2 to 1 disables Down.
void CStatisticDlg::OnGiftCountDown(int, ICtlInput*, int)
{
    int32_t n = GiftNumber();
    if (n > 1)
        --n;
    StatisText(FindDlgCtl("WinSendDlg:Number"), std::to_string(n));
    EnableCtl(FindDlgCtl("WinSendDlg:Up"), true);
    EnableCtl(FindDlgCtl("WinSendDlg:Down"), n > 1);
}

void CStatisticDlg::OnGiftSend(int, ICtlInput*, int)
{
    int32_t n = GiftNumber();
    // With 5 chocolates a label of 9 sends 5 and a label of 0 sends 1. The upper limit applies
    // only while m_chocolates is above 0.
    n = n < 1 ? 1 : n > m_chocolates && m_chocolates > 0 ? m_chocolates : n;
    SendGift(m_sex == 1 ? kGiftMale : kGiftFemale, RowName(m_chosenRow), true, static_cast<uint32_t>(n));
    EnableCtl(m_rows[m_chosenRow].rose, false);
    EnableCtl(m_rows[m_chosenRow].chocolate, false);
    ShowCtl(FindDlgCtl("WinSendDlg"), false);
}

void CStatisticDlg::OnGiftCancel(int, ICtlInput*, int)
{
    ShowCtl(FindDlgCtl("WinSendDlg"), false);
}

// On success the server's remaining count replaces both the local count and the one in the own
// record, so the two agree.
void CStatisticDlg::OnGiftAck(CMsg* msg)
{
    msg->Clear();
    // The starting value matches none of the branches below.
    uint32_t result = 0xFFFFFFFFu;
    MsgReadInt(*msg, result);
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (result == 0) {
        int32_t count = 0;
        MsgReadInt(*msg, count);
        if (msg->HasError()) {
            StatisWarn("CStatisticDlg::OnGiftAck", "the gift answer lacks its count");
            return;
        }
        if (CPlayerInfo* own = LocalRecord())
            own->m_values2[6] = count;
        m_chocolates = count;
    } else if ((result == 1 || result == 2) && ui) {
        ui->ShowNotice(1, 0, 0, 0);
        ui->SetNoticeText(result == 1 ? "该玩家当日达到获赠上限20个" : "没那么多神灯送");
    }
}

void CStatisticDlg::OnRoseAck(CMsg* msg)
{
    msg->Clear();
    // Starts as a failure, and a read error sets it back to one, so a short answer cannot charge
    // the player.
    uint32_t result = 1;
    MsgReadInt(*msg, result);
    if (msg->HasError())
        result = 1;
    if (result != 0) {
        if (CQelUIMgr* ui = CQelUIMgr::Get()) {
            ui->ShowNotice(1, 1, 0, 0);
            ui->SetNoticeText("数据库错误，赠送错误！");
        }
        return;
    }
    ChargeEventPrice();
}

// Called after a confirmed rose, so a refused one costs nothing.
void CStatisticDlg::ChargeEventPrice()
{
    SStatisticRoom& room = Room();
    // Kind 3 is paid from the rose stock and touches no balance.
    if (room.priceKind == 3) {
        --room.roseStock;
        return;
    }
    CPlayerInfo* own = LocalRecord();
    const int32_t price = statis::EventPrice(room.priceIndex, room.priceKind);
    if (!own || price == 0)
        return;
    // Kind 0 takes G coins, kind 1 M coins, and the remaining kinds m_points2.
    int32_t* balance = room.priceKind == 0 ? &own->m_gCoins : room.priceKind == 1 ? &own->m_mCoins : &own->m_points2;
    *balance -= price;
}
