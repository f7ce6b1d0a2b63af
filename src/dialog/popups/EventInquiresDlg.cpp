/*
 * Shows the event desk as three pages of one layout, the match list, the sign-up page and the
 * flower page, and ShowPage switches between them. Server replies are read into m_matches,
 * m_bettors and m_gifts, and the Fill methods draw from these. Two pagers choose which rows are
 * drawn, so turning a page sends no request. OpenFlowers records the chosen match in m_chosen, an
 * index into m_matches, which FillBettors and OnGive test against the current list before they use
 * it.
 */
#include "dialog/popups/EventInquiresDlg.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/Delegate.h"
#include "2DControl/lists/CtlListCtrl.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "dialog/DlgControls.h"
#include "dialog/popups/PopupSupport.h"
#include "net/Msg.h"
#include "system/render/UIPicMgr.h"
#include "ui/PicFolder.h"

using namespace Ctl2D;
using eventdesk::SMatch;

namespace {
constexpr int kPkServer = 8;
constexpr int kPkChannel = 1;
const char* const kTooFast = "您的点击速度太快，请休息一下";
const char* const kNotHundreds = "鲜花非100 的倍数";
const char* const kNoContestant = "没有参赛选手";

// ShowPage compares its argument with these names; a name that isn't listed here would hide all
// three pages.
const char* const kPageNames[] = {"EventInquiresDlg", "SignDlg", "Gamble"};

// Builds the name of a numbered control. The numbers here start at 0, so the first button is
// "Buy0".
std::string PageName(const char* stem, int n)
{
    char buffer[48];
    std::snprintf(buffer, sizeof(buffer), "%s%d", stem, n);
    return buffer;
}

std::string OwnName()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    // strnlen stops at the size of the field, so a name that fills it without a terminating zero
    // is still read within bounds. Without an own record the name is empty.
    return own ? std::string(own->m_name, strnlen(own->m_name, sizeof(own->m_name))) : std::string();
}

// The pager's move that a button of this name makes.
bool Move(CEventPager& pager, const std::string& name, bool* newBlock)
{
    // The match list and the gift list name their buttons differently for the same four moves;
    // accepting both sets lets one function serve both pagers.
    if (name == "RightBtn" || name == "RightButton")
        return pager.Next(newBlock);
    if (name == "LeftBtn" || name == "LeftButton")
        return pager.Previous(newBlock);
    if (name == "RightPageBtn" || name == "RightPage")
        return pager.JumpForward(newBlock);
    if (name == "LeftPageBtn" || name == "LeftPage")
        return pager.JumpBack(newBlock);
    *newBlock = false;
    return false;
}

// A missing sender or control gives an empty name, which Move answers with false, so the click has
// no effect.
std::string SenderName(ICtlInput* sender)
{
    CCtlBase* control = sender ? sender->GetCtl() : nullptr;
    return control ? control->m_name : std::string();
}
} // namespace

CEventInquiresDlg::CEventInquiresDlg() = default;

CEventInquiresDlg::~CEventInquiresDlg()
{
    ReleaseDialogLayer();
}

// Besides closing, this unloads the picture folder that Create loaded; OnClose only sets the flag.
void CEventInquiresDlg::CloseAndUnload()
{
    m_bClosed = 1;
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        pics->UnloadPics(kFolder);
}

void CEventInquiresDlg::Create()
{
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        pics->LoadPics(kFolder, 0);
    LoadDialogLayout(kLayout);
    m_bClosed = 0;
    // The list page appears at once and stays without matches until the reply to the request at
    // the end of Create arrives.
    ShowPage("EventInquiresDlg");
    for (const char* name : {"Cancel", "Close", "Cancel_2"})
        BindClick(name, MakeDelegate(this, &CEventInquiresDlg::OnClose));
    BindClick("Sign", MakeDelegate(this, &CEventInquiresDlg::OnSign));
    BindClick("Mail", MakeDelegate(this, &CEventInquiresDlg::OnMail));
    BindClick("Cancel2", MakeDelegate(this, &CEventInquiresDlg::OnBackFromFlowers));
    BindClick("DownBtn", MakeDelegate(this, &CEventInquiresDlg::OnDown));
    for (const char* name : {"LeftPageBtn", "LeftBtn", "RightBtn", "RightPageBtn"})
        BindClick(name, MakeDelegate(this, &CEventInquiresDlg::OnMatchPage));
    for (const char* name : {"LeftPage", "LeftButton", "RightButton", "RightPage"})
        BindClick(name, MakeDelegate(this, &CEventInquiresDlg::OnGiftPage));
    BindClick("SignUp", MakeDelegate(this, &CEventInquiresDlg::OnSignUp));
    BindClick("Refresh", MakeDelegate(this, &CEventInquiresDlg::OnRefresh));
    BindClick("Ok", MakeDelegate(this, &CEventInquiresDlg::OnGive));
    m_matchList = popups::FindList("MatchSearchList");
    m_bettorList = popups::FindList("BetPlayerList");
    // The Buy buttons stay hidden until FillMatches finds a match in their row that hasn't
    // started.
    for (int i = 0; i < kMatchRows; ++i)
        ShowCtl(BindClick(PageName("Buy", i).c_str(), MakeDelegate(this, &CEventInquiresDlg::OnBuy)), false);
    for (const char* stem : {"InquireNum", "BuyNum"})
        for (int i = 0; i < 5; ++i) {
            CCtlBase* button = FindDlgCtl(PageName(stem, i).c_str());
            popups::SetNumber(button, i + 1);
            popups::SetShadow(button, 2, 0xFF5E242A);
        }
    ShowPageButtons("InquireNum", m_matchPager, false);
    ShowPageButtons("BuyNum", m_giftPager, false);
    // Bet_list works as a drop-down: DownBtn toggles it, and picking a row copies the name and
    // hides it again.
    m_contestants = popups::BindRowClick("Bet_list", MakeDelegate(this, &CEventInquiresDlg::OnContestantRow));
    ShowCtl(m_contestants, false);
    popups::SetShadow(FindDlgCtl("BetTime"), 2, 0xFF649022);
    popups::SetShadow(FindDlgCtl("AllBetCash"), 2, 0xFF350523);
    popups::SendEmpty(kMsgAskMatches);
}

void CEventInquiresDlg::ShowPage(const char* name)
{
    for (const char* page : kPageNames)
        ShowCtl(FindDlgCtl(page), std::strcmp(page, name) == 0);
}

// Labels the five buttons with the pages of the current block, so a block that starts at 6 reads 6
// to 10, and marks the current one.
void CEventInquiresDlg::ShowPageButtons(const char* stem, const CEventPager& pager, bool newBlock)
{
    const int block = pager.GetBlockStart();
    for (int i = 0; i < 5; ++i) {
        CCtlBase* button = FindDlgCtl(PageName(stem, i).c_str());
        popups::SetNumber(button, block + i);
        const bool current = i == pager.GetButton();
        popups::SetCheck(button, current);
        uint32_t colour = current ? kPageCurrent : kPageOther;
        // Numbers past the last page get their own colour only after a move into a later block:
        // with 7 pages and a block starting at 6, the buttons 8, 9 and 10 are coloured so.
        if (newBlock && block > 1 && block + i > pager.GetPageCount())
            colour = kPageBeyond;
        popups::SetTextColour(button, colour);
    }
}

// Sets one picture from the dialog's folder in a list cell, and does nothing without a list or a
// picture manager.
void CEventInquiresDlg::SetCellPicture(CCtlListCtrl* list, int row, int column, const char* frameList)
{
    CUIPicMgr* pics = CUIPicMgr::Get();
    if (!list || !pics)
        return;
    const STexRect frame = pics->GetAnimPic((std::string(kFolder) + frameList).c_str());
    list->SetItemPics(row, column, frame.handle, frame.left, frame.top, frame.right, frame.bottom, frame.rectFlag != 0);
}

// Draws the matches of the current page. Row r of the page, button "Buy" r and m_rowPictures[r]
// belong together, and OnBuy relies on that to find the match.
void CEventInquiresDlg::FillMatches()
{
    popups::ClearList(m_matchList);
    // Every row is reset first, because a last page with fewer matches would otherwise keep the
    // buttons of the page before.
    for (int i = 0; i < kMatchRows; ++i) {
        ShowCtl(FindDlgCtl(PageName("Buy", i).c_str()), false);
        m_rowPictures[i].clear();
    }
    const int first = m_matchPager.GetFirstRow();
    for (int r = 0; r < m_matchPager.RowsShown(); ++r) {
        const SMatch& m = m_matches.matches[size_t(first + r)];
        const int row = popups::AppendRow(m_matchList, m.contestant1);
        popups::SetCell(m_matchList, row, 2, m.contestant2);
        popups::SetCell(m_matchList, row, 3, m.third);
        popups::SetCell(m_matchList, row, 4, popups::MinutesSeconds(m.start));
        // State 0 is the only one that offers flowers. Any state other than 0 and 1 counts as
        // finished, and an empty winner then means the match failed.
        if (m.state == 0) {
            m_rowPictures[r] = "NotStart.an";
            ShowCtl(FindDlgCtl(PageName("Buy", r).c_str()), true);
        } else if (m.state == 1) {
            m_rowPictures[r] = "Running.an";
        } else if (m.winner.empty()) {
            m_rowPictures[r] = "fail.an";
        } else {
            popups::SetCell(m_matchList, row, 5, m.winner);
            m_rowPictures[r] = "Win.an";
        }
        // A won match has the winner's name in column 5, so its picture moves to column 6.
        SetCellPicture(m_matchList, row, m_rowPictures[r] == "Win.an" ? 6 : 5, m_rowPictures[r].c_str());
        char text[48];
        std::snprintf(text, sizeof(text), "%d / %d", m.flowers1, m.flowers2);
        popups::SetCell(m_matchList, row, 7, text);
        // Widening the first operand makes the sum 64-bit, so two large counts can't overflow an
        // int.
        popups::SetCell(m_matchList, row, 8, std::to_string(int64_t(m.flowers1) + m.flowers2));
    }
    // The cast drops the fraction: a total of 1000 gives 8.5 and shows 8.
    popups::SetNumber(FindDlgCtl("AllBetCash"), static_cast<int64_t>(static_cast<double>(m_matches.flowerTotal) * 0.0085));
}

// Resets all rows, fills those the page has, and sets the pictures last in one pass, so that
// unfilled rows show the empty picture. The folder scope lives until the function returns and so
// spans the ShowFrames calls, which get bare file names.
void CEventInquiresDlg::FillGifts()
{
    CPicFolderScope folder(kFolder);
    for (int r = 0; r < kGiftRows; ++r) {
        popups::SetText(FindDlgCtl(PageName("BetTimes", r).c_str()), "");
        m_giftPictures[r] = "empty.an";
    }
    const int first = m_giftPager.GetFirstRow();
    for (int r = 0; r < m_giftPager.RowsShown(); ++r) {
        const eventdesk::SGift& g = m_gifts[size_t(first + r)];
        char text[512];
        std::snprintf(text, sizeof(text), "%s\n%s\n%d朵", g.first.c_str(), g.supported.c_str(), g.flowers);
        popups::SetText(FindDlgCtl(PageName("BetTimes", r).c_str()), text);
        // A finished gift is won when the winner is the contestant the player supported. An
        // unlisted state keeps the empty picture.
        if (g.state == 0)
            m_giftPictures[r] = "BetNotBegin.an";
        else if (g.state == 1)
            m_giftPictures[r] = "BetPlaying.an";
        else if (g.state == 2)
            m_giftPictures[r] = g.winner == g.supported ? "BetWin.an" : "BetLose.an";
    }
    for (int r = 0; r < kGiftRows; ++r)
        popups::ShowFrames(FindDlgCtl(PageName("BetStatus", r).c_str()), m_giftPictures[r]);
}

// Draws the flower page for the chosen match from m_matches and m_bettors. The bounds test covers
// a match list that has become shorter since the choice was made.
void CEventInquiresDlg::FillBettors()
{
    if (m_chosen < 0 || m_chosen >= static_cast<int>(m_matches.matches.size()))
        return;
    const SMatch& m = m_matches.matches[size_t(m_chosen)];
    popups::SetText(FindDlgCtl("BetPlayerRed"), m.contestant1);
    popups::SetText(FindDlgCtl("BetPlayerBlue"), m.contestant2);
    popups::ClearList(m_contestants);
    popups::AppendRow(m_contestants, m.contestant1);
    popups::AppendRow(m_contestants, m.contestant2);
    popups::SetNumber(FindDlgCtl("PrizeAllRed"), m.flowers1);
    popups::SetNumber(FindDlgCtl("PrizeAllBlue"), m.flowers2);
    popups::SetNumber(FindDlgCtl("CurAllPrize"), int64_t(m.flowers1) + m.flowers2);
    popups::ClearList(m_bettorList);
    int rows[2] = {0, 0};
    for (const eventdesk::SBettor& b : m_bettors) {
        // A bettor whose contestant is neither of the two in this match is left out.
        const int column = b.supported == m.contestant1 ? 0 : b.supported == m.contestant2 ? 1 : -1;
        if (column < 0)
            continue;
        char text[192];
        std::snprintf(text, sizeof(text), "%s\t%d\t朵", b.bettor.c_str(), b.flowers);
        // Each column fills from the top by its own counter, and a row is appended only when the
        // list is too short. With three bettors for the first contestant and then one for the
        // second, the fourth goes into row 0, column 1.
        const int row = rows[column]++;
        while (m_bettorList && m_bettorList->GetRowCount() <= row)
            popups::AppendRow(m_bettorList, "");
        popups::SetCell(m_bettorList, row, column, text);
    }
}

// Limits how often the match list can be asked for. A request made too early shows the notice and
// clears m_lastRequest, so the attempt after it goes through at once.
void CEventInquiresDlg::RequestMatches()
{
    const uint32_t now = popups::Now();
    if (m_lastRequest != 0 && now - m_lastRequest < kRequestInterval) {
        popups::Notice(1, kTooFast);
        m_lastRequest = 0;
        return;
    }
    popups::SendEmpty(kMsgAskMatches);
    // 0 means that no earlier request counts, so a clock value of 0 is stored as 1.
    m_lastRequest = now ? now : 1;
}

// Opens the flower page for an index into the match list and asks for the match's bettors and the
// player's own gifts; the replies fill the page. OnGiveResult calls it again with m_chosen to
// refresh the page, which also empties both input fields.
void CEventInquiresDlg::OpenFlowers(int match)
{
    if (match < 0 || match >= static_cast<int>(m_matches.matches.size()))
        return;
    popups::SetText(FindDlgCtl("BetPlayerName"), "");
    popups::SetText(FindDlgCtl("BetPlayerCost"), "");
    ShowPage("Gamble");
    m_chosen = match;
    CMsg bettors(kMsgAskBettors);
    bettors.Write(m_matches.matches[size_t(match)].id);
    popups::Send(bettors);
    CMsg gifts(kMsgAskGifts);
    gifts << OwnName();
    popups::Send(gifts);
}

void CEventInquiresDlg::OnClose(int, ICtlInput*, int)
{
    m_bClosed = 1;
}

void CEventInquiresDlg::OnSign(int, ICtlInput*, int)
{
    CRoomSession* room = CRoomSession::Get();
    // Signing up is possible only from line kind 8, channel 1; without a room session the player
    // gets the same notice.
    if (!room || room->lineKind != kPkServer || room->channelNumber != kPkChannel) {
        popups::Notice(1, "请到PK星球报名");
        return;
    }
    ShowPage("SignDlg");
    // The time is the one from the last match list and doesn't count down here.
    popups::SetText(FindDlgCtl("BetTime"), popups::MinutesSeconds(m_matches.signUpSeconds));
}

void CEventInquiresDlg::OnMail(int, ICtlInput*, int)
{
    m_mail = 1;
}

void CEventInquiresDlg::OnBackFromFlowers(int, ICtlInput*, int)
{
    ShowPage("EventInquiresDlg");
    // This request is limited too, so returning soon after a refresh can bring up the notice about
    // clicking too fast.
    RequestMatches();
}

void CEventInquiresDlg::OnDown(int, ICtlInput*, int)
{
    ToggleCtl(m_contestants);
}

void CEventInquiresDlg::OnMatchPage(int, ICtlInput* sender, int)
{
    bool newBlock = false;
    // At the end of the list the pager may refuse to move, and then nothing is redrawn.
    if (!Move(m_matchPager, SenderName(sender), &newBlock))
        return;
    ShowPageButtons("InquireNum", m_matchPager, newBlock);
    FillMatches();
}

void CEventInquiresDlg::OnGiftPage(int, ICtlInput* sender, int)
{
    bool newBlock = false;
    if (!Move(m_giftPager, SenderName(sender), &newBlock))
        return;
    ShowPageButtons("BuyNum", m_giftPager, newBlock);
    FillGifts();
}

void CEventInquiresDlg::OnSignUp(int, ICtlInput*, int)
{
    // The page changes back without waiting for the answer, which OnSignUpResult reports later.
    popups::SendEmpty(kMsgSignUp);
    ShowPage("EventInquiresDlg");
}

void CEventInquiresDlg::OnRefresh(int, ICtlInput*, int)
{
    RequestMatches();
}

// Finds the row by comparing the clicked control with each Buy button, then adds the page's first
// match: on a page that starts at match 10, Buy3 opens match 13.
void CEventInquiresDlg::OnBuy(int, ICtlInput* sender, int)
{
    CCtlBase* button = sender ? sender->GetCtl() : nullptr;
    for (int r = 0; r < kMatchRows; ++r)
        if (button && button == FindDlgCtl(PageName("Buy", r).c_str())) {
            m_chosenButton = button;
            OpenFlowers(m_matchPager.GetFirstRow() + r);
            return;
        }
}

void CEventInquiresDlg::OnContestantRow(ICtlInput*, int row)
{
    const std::string name = popups::CellText(m_contestants, row, 0);
    popups::SetText(FindDlgCtl("BetPlayerName"), name);
    ShowCtl(m_contestants, false);
}

// Checks the amount, then the contestant, then the chosen match, and sends nothing if one fails.
// An amount of 250 leaves 50 after division by 100 and is refused with a notice.
void CEventInquiresDlg::OnGive(int, ICtlInput*, int)
{
    const int flowers = popups::ParseNumber(popups::TextOf(FindDlgCtl("BetPlayerCost")));
    if (flowers % 100 != 0) {
        popups::Notice(1, kNotHundreds);
        return;
    }
    const std::string name = popups::TextOf(FindDlgCtl("BetPlayerName"));
    if (name.empty()) {
        popups::Notice(1, kNoContestant);
        return;
    }
    if (m_chosen < 0 || m_chosen >= static_cast<int>(m_matches.matches.size()))
        return;
    CMsg msg(kMsgGive);
    msg.Write(m_matches.matches[size_t(m_chosen)].id);
    msg << name;
    // The cast fixes the field at four bytes; the order of id, name and amount is part of the
    // message format.
    msg.Write(int32_t(flowers));
    popups::Send(msg);
}

void CEventInquiresDlg::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    msg->Clear();
    switch (msg->GetID()) {
    case kMsgSignUpResult: OnSignUpResult(msg); break;
    case kMsgMatches: {
        const eventdesk::EMatchRead read = eventdesk::ReadMatchList(*msg, m_matches);
        if (read == eventdesk::EMatchRead::NobodyPlays)
            popups::Notice(1, "没有人比赛");
        if (read != eventdesk::EMatchRead::Ok)
            return;
        // A refresh keeps the player on the same page where possible. If the player is on page 4
        // and the new list has only 2 pages, the pager is reset.
        const int page = m_matchPager.GetPage();
        m_matchPager.SetCount(static_cast<int>(m_matches.matches.size()));
        if (page > m_matchPager.GetPageCount())
            m_matchPager.Reset(m_matchPager.GetCount());
        ShowPageButtons("InquireNum", m_matchPager, false);
        FillMatches();
        break;
    }
    case kMsgGiveResult: OnGiveResult(msg); break;
    case kMsgBettors:
        if (eventdesk::ReadBettors(*msg, m_bettorTotal, m_bettors))
            FillBettors();
        break;
    case kMsgGifts:
        if (eventdesk::ReadGifts(*msg, m_gifts)) {
            // Unlike the match list, a new gift list resets its pager each time.
            m_giftPager.Reset(static_cast<int>(m_gifts.size()));
            ShowPageButtons("BuyNum", m_giftPager, false);
            FillGifts();
        }
        break;
    default: break;
    }
}

// Only result 0 asks for the match list again, through the rate limit of RequestMatches. A code
// without a case shows nothing.
void CEventInquiresDlg::OnSignUpResult(CMsg* msg)
{
    int32_t result = 0;
    msg->Read(result);
    if (msg->HasError())
        return;
    switch (result) {
    case 0:
        popups::Notice(1, "报名成功");
        RequestMatches();
        break;
    case 1: popups::Notice(1, "比赛已经满员"); break;
    case 2: popups::Notice(1, "已经报名"); break;
    case 7: popups::Notice(1, "比赛已经开始无法献花"); break;
    case 9: popups::Notice(1, kNotHundreds); break;
    default: break;
    }
}

void CEventInquiresDlg::OnGiveResult(CMsg* msg)
{
    int32_t result = 0;
    msg->Read(result);
    if (msg->HasError())
        return;
    // Only failures are listed; a code that isn't in the table is passed over silently.
    static const struct {
        int32_t result;
        const char* text;
    } kTexts[] = {
        {3, kNoContestant}, {4, "鲜花少于最小值"}, {5, "玩家鲜花太少"}, {6, "比赛没有找到"},
        {9, kNotHundreds},  {10, "赌博未开放"},   {12, "总鲜花数到达上限"}, {14, "参赛选手不能献花"},
    };
    if (result == 0) {
        popups::Notice(1, "献花成功");
        // Sent directly, so the rate limit can't hold back this refresh and m_lastRequest stays as
        // it was.
        popups::SendEmpty(kMsgAskMatches);
        OpenFlowers(m_chosen);
        return;
    }
    for (const auto& row : kTexts)
        if (row.result == result)
            popups::Notice(1, row.text);
}
