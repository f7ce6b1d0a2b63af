// The ranking screen of the web screen: nine lists the server holds, ten rows a page, each page
// kept once received; the page labels and their buttons, the player's own row, the pop-up menu
// on a row and the friend it adds.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlInput.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/Delegate.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/DataNet.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/mail/MailDlg.h"
#include "dialog/playerinfo/PlayerInformationDlg.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "state/lobby/LobbyUi.h"
#include "state/lobby/UserListCells.h"
#include "state/web/StateWeb.h"
#include "system/files/Package.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;
using lobbyui::Find;
using lobbyui::Show;
using ranklists::kLists;

namespace {

// Tag the warnings of this screen are logged under, next to the name of the method that drops or
// ignores an answer.
constexpr const char* kLog = ".\\state\\StateWebRank";
constexpr const char* kEmpty = "StateWeb\\empty.an";
constexpr const char* kNotListed = "未上榜";
// The level pictures of levels 191 to 195, animated in their cells.
constexpr const char* kLevelAnims[] = {"key.an", "stone.an", "star.an", "moon.an", "sun.an"};

using Handler = void (CStateWeb::*)(int, ICtlInput*, int);
// Entry k is bound to the tab of kLists[k] in BindRankScreen, so this order must follow that
// table; two swapped entries would make each of those tabs open the other's list.
constexpr Handler kTabHandlers[ranklists::kListCount] = {
    &CStateWeb::OnIntegrateCheck, &CStateWeb::OnLevelCheck,  &CStateWeb::OnAngelCheck,
    &CStateWeb::OnWinCheck,       &CStateWeb::OnCharmCheck,  &CStateWeb::OnOnlineCheck,
    &CStateWeb::OnFamousCheck,    &CStateWeb::OnAdmireCheck, &CStateWeb::OnIntimateCheck,
};

// Looks up controls RankNum0 to RankNum4. The result is null when the control found is not a
// label, so callers test it before they use label methods.
CCtlLabel* PageLabel(int j)
{
    return dynamic_cast<CCtlLabel*>(lobbyui::Find(lobbyui::Format("RankNum%d", j).c_str()));
}

// Ignores a null list or a column the list does not have. The lists differ in their number of
// columns, and answers for a page that is not shown pass a null list on purpose.
void Pic(CCtlReportList* list, int row, int column, const char* picture)
{
    if (list && column < list->GetColumnCount())
        userlists::SetCellPic(list, row, column, lobbyui::Frames(picture));
}

// The same guard as in Pic, with negative columns refused as well; drawing code can therefore run
// through all its cells without checking the layout.
void Text(CCtlReportList* list, int row, int column, const std::string& text, uint32_t colour = 0)
{
    if (list && column >= 0 && column < int(list->GetColumns().size()))
        list->SetItemText(row, column, text.c_str(), nullptr, colour);
}

std::string Num(int64_t value)
{
    return std::to_string(value);
}

// Leading and trailing blanks go from the stored name itself.
void Trim(char* name, size_t size)
{
    // The last byte is forced to zero before strlen runs, so a name that fills the whole array
    // still ends inside it, at the cost of its last character.
    name[size - 1] = 0;
    size_t len = std::strlen(name);
    while (len > 0 && name[len - 1] == ' ')
        name[--len] = 0;
    size_t start = 0;
    while (name[start] == ' ')
        ++start;
    // Source and target overlap, hence memmove; the extra byte carries the terminator. With "  Ann
    // " the tail cut leaves a length of 5, start is 2, and 4 bytes move to the front. A name of
    // blanks only is already empty by now, so start stays 0.
    if (start)
        std::memmove(name, name + start, len - start + 1);
}

// The integrate list has the rank movement in column 2, which pushes its name one column to the
// right. Both the drawing of the own row and the pop-up menu rely on this.
int NameColumn(int kind)
{
    return kind == ranklists::kIntegrate ? 3 : 2;
}

// Columns 0 and 1 hold pictures and get the empty one; the remaining columns, as many as this list
// has, get empty text.
void BlankRow(CCtlReportList* list, int row)
{
    Pic(list, row, 0, kEmpty);
    Pic(list, row, 1, kEmpty);
    for (int c = 2; list && c < list->GetColumnCount(); ++c)
        Text(list, row, c, "");
}

// One row of list `kind` by the cells' rules. `cached`: drawn again from the cache (the rank text
// then stands beside the top three's pictures too); `own`: the own-row list's row.
void DrawRankRow(CCtlReportList* list, int kind, int row, RankRow& r, bool cached, bool own)
{
    using namespace ranklists;
    // The trim changes the caller's row itself, so a cached row keeps its trimmed names after the
    // first drawing. Trimming it again on a later drawing changes nothing.
    Trim(r.name, sizeof r.name);
    Trim(r.partner, sizeof r.partner);
    Pic(list, row, 0, r.sex ? "StateWeb\\HeadGreen.an" : "StateWeb\\HeadRed.an");
    if (r.rank >= 1 && r.rank <= 3) {
        Pic(list, row, 1, lobbyui::Format("StateWeb\\Number%d.an", r.rank).c_str());
        if (cached)
            Text(list, row, 1, Num(r.rank));
    } else {
        Pic(list, row, 1, kEmpty);
        Text(list, row, 1, Num(r.rank));
    }
    switch (kind) {
    case kIntegrate: {
        // A smaller rank is better: from 8 to 5 gives 3 and shows "↑3", from 5 to 8 gives -3 and
        // shows "↓3". The subtraction is done in 64 bits so that extreme ranks from the server
        // cannot overflow.
        const int64_t move = int64_t(r.previousRank) - r.rank;
        if (move > 0)
            Text(list, row, 2, "↑" + Num(move), CStateWeb::kRiseColour);
        else if (move < 0)
            Text(list, row, 2, "↓" + Num(-move), CStateWeb::kDropColour);
        else
            Text(list, row, 2, "-");
        Text(list, row, 3, r.name);
        for (int i = 0; i < 7; ++i) {
            const int32_t v = r.values[i];
            // Only the player's own row replaces these values with the not-listed text: 0 in the
            // first five columns, 1000 in the last two. In the ranking itself the same values are
            // printed as numbers.
            const bool notListed = own && ((i < 5 && v == 0) || (i >= 5 && v == 1000));
            Text(list, row, 4 + i, notListed ? kNotListed : Num(v));
        }
        break;
    }
    case kLevel: {
        const int level = LevelFromExperience(r.experience);
        Text(list, row, 2, r.name, level >= 196 ? CStateWeb::kTopNameColour : 0);
        // Three ranges share column 4: level 193 takes kLevelAnims[2], "star.an"; level 197 is
        // written as "S2"; anything below 191 is the plain number. SetItemAnim is called directly,
        // not through Pic, so the column check is repeated here.
        if (level >= 191 && level <= 195) {
            if (list && list->GetColumnCount() > 4)
                list->SetItemAnim(row, 4, "StateWeb\\", kLevelAnims[level - 191]);
        } else {
            Pic(list, row, 4, kEmpty);
            Text(list, row, 4, level >= 196 ? lobbyui::Format("S%d", level - 195) : Num(level));
        }
        Text(list, row, 6, LevelProgressText(r.experience));
        break;
    }
    case kAngel:
    case kWin:
        Text(list, row, 2, r.name);
        Text(list, row, 3, Num(r.value));
        Text(list, row, 4, Num(r.second));
        break;
    case kCharm:
        Text(list, row, 2, r.name);
        // Here r.value holds points. The level shown in column 3 is worked out from them on the
        // client, and the points themselves go to column 4. Fame follows the same pattern, and
        // intimacy too, one column further right because of the partner's name.
        Text(list, row, 3, Num(CharmLevelFromPoints(r.value)));
        Text(list, row, 4, Num(r.value));
        break;
    case kFamous:
        Text(list, row, 2, r.name);
        Text(list, row, 3, Num(FameLevelFromPoints(r.value)));
        Text(list, row, 4, Num(r.value));
        break;
    case kIntimate:
        Text(list, row, 2, r.name);
        Text(list, row, 3, r.partner);
        Text(list, row, 4, Num(IntimacyLevelFromPoints(r.value)));
        Text(list, row, 5, Num(r.value));
        break;
    default: // online time, admire
        Text(list, row, 2, r.name);
        Text(list, row, 3, Num(r.value));
        break;
    }
}

// Empties the list and makes it visible again. OnRankTab hides all lists, so this call is what
// brings one back once there is something to draw. A null result is acceptable to the drawing
// helpers.
CCtlReportList* StartDrawing(const char* name)
{
    CCtlReportList* list = lobbyui::List(name);
    if (list) {
        list->DeleteAllItems();
        Show(list, true);
    }
    return list;
}

// The returned index is the one to draw into. It is -1 without a list, which does no harm because
// Pic and Text test the list first.
int AddRow(CCtlReportList* list)
{
    return list ? list->InsertItem("", 0) : -1;
}

} // namespace

// Sets up the look and the paging state only; no query is sent from here. The first list starts
// selected with page label 0, matching the zeroed paging fields.
void CStateWeb::InitRankScreen()
{
    for (int k = 0; k < ranklists::kListCount; ++k) {
        lobbyui::Check(Find(kLists[k].tab), k == 0);
        for (const char* window : kLists[k].windows)
            if (window)
                Show(window, false);
    }
    Show(kLists[0].windows[0], true);
    m_rankKind = 0;
    m_pageLabel = m_pageBase = m_rankOffset = 0;
    for (int j = 0; j < kPageLabels; ++j)
        if (CCtlLabel* label = PageLabel(j)) {
            label->SetTextColor(kLabelColour);
            label->SetShadowMode(2);
            label->SetShadowColor(kLabelShadow);
            label->SetTextInt(j + 1);
        }
    lobbyui::Check(PageLabel(0), true);
    if (CCtlLabel* label = PageLabel(0))
        label->SetTextColor(kLabelSelected);
}

void CStateWeb::BindRankScreen()
{
    for (int k = 0; k < ranklists::kListCount; ++k) {
        lobbyui::Bind(Find(kLists[k].tab), kOnClick, MakeDelegate(this, kTabHandlers[k]));
        // The right press is bound to the ranking lists but not to the own-row lists, so the
        // pop-up menu opens for ranked players only.
        if (CCtlReportList* list = lobbyui::List(kLists[k].list))
            list->m_rightClickHandlers.Add(MakeDelegate(this, &CStateWeb::OnRankListClick));
    }
    // All five labels share one handler, which finds out from the sender which of them was
    // clicked.
    for (int j = 0; j < kPageLabels; ++j)
        lobbyui::Bind(PageLabel(j), kOnClick, MakeDelegate(this, &CStateWeb::OnPageNumberClick));
    lobbyui::Bind(Find("LeftPage"), kOnClick, MakeDelegate(this, &CStateWeb::OnLeftPageClick));
    lobbyui::Bind(Find("RightPage"), kOnClick, MakeDelegate(this, &CStateWeb::OnRightPageClick));
    lobbyui::Bind(Find("FirstPage"), kOnClick, MakeDelegate(this, &CStateWeb::OnFirstPageClick));
    lobbyui::Bind(Find("LastPage"), kOnClick, MakeDelegate(this, &CStateWeb::OnLastPageClick));
}

// The click delegate does not say which list a tab stands for, so each tab has its own handler
// that passes the kind on to OnRankTab.
void CStateWeb::OnIntegrateCheck(int, ICtlInput*, int) { OnRankTab(ranklists::kIntegrate); }
void CStateWeb::OnLevelCheck(int, ICtlInput*, int) { OnRankTab(ranklists::kLevel); }
void CStateWeb::OnAngelCheck(int, ICtlInput*, int) { OnRankTab(ranklists::kAngel); }
void CStateWeb::OnWinCheck(int, ICtlInput*, int) { OnRankTab(ranklists::kWin); }
void CStateWeb::OnCharmCheck(int, ICtlInput*, int) { OnRankTab(ranklists::kCharm); }
void CStateWeb::OnOnlineCheck(int, ICtlInput*, int) { OnRankTab(ranklists::kOnline); }
void CStateWeb::OnFamousCheck(int, ICtlInput*, int) { OnRankTab(ranklists::kFamous); }
void CStateWeb::OnAdmireCheck(int, ICtlInput*, int) { OnRankTab(ranklists::kAdmire); }
void CStateWeb::OnIntimateCheck(int, ICtlInput*, int) { OnRankTab(ranklists::kIntimate); }

// Switches to a list and starts it at its first page. The kind and the paging fields are set
// before anything is requested or drawn, because ShowRankPage and the answer handlers read them to
// decide which page is on screen.
void CStateWeb::OnRankTab(int kind)
{
    // 1.
    m_rankKind = kind;
    m_pageLabel = m_pageBase = 0;
    // 2.
    for (int k = 0; k < ranklists::kListCount; ++k) {
        // Every window is hidden before the chosen list's are shown in a second loop, so a window
        // that appears under several lists still ends up visible.
        lobbyui::Check(Find(kLists[k].tab), k == kind);
        for (const char* window : kLists[k].windows)
            if (window)
                Show(window, false);
    }
    for (const char* window : kLists[kind].windows)
        if (window)
            Show(window, true);
    // 3.
    ResetPageLabels();
    // 4.
    for (const ranklists::SRankList& l : kLists) {
        // Rows of the former list must not stay under the new tab. The lists remain hidden until
        // StartDrawing shows one, either at once from the cache or when the answer arrives.
        Show(l.list, false);
        Show(l.ownList, false);
    }
    // 5.
    CMsg mine(kMsgMyRank);
    mine.Write(int32_t(kind));
    StateNetSend(mine, 0);
    // The own row is asked for on each tab click, even if an earlier one is stored, while pages
    // are requested only when they are not cached. OnMyRankAck takes the kinds from the front of
    // this queue.
    m_pendingMine.push_back(kind);
    LoadRankPage(kind, 0);
}

// Restores labels 1 to 5 with the first one selected. It leaves m_pageBase alone, so the caller
// has to zero that itself, as OnRankTab does.
void CStateWeb::ResetPageLabels()
{
    for (int j = 0; j < kPageLabels; ++j)
        if (CCtlLabel* label = PageLabel(j)) {
            label->SetTextInt(j + 1);
            label->SetTextColor(j == 0 ? kLabelSelected : kLabelColour);
            lobbyui::Check(label, j == 0);
        }
    m_pageLabel = 0;
    m_rankOffset = 0;
}

// Tests for the key only, so a blank stored to fill up a short page counts as cached. A kind out
// of range is reported as uncached.
bool CStateWeb::IsRowUncached(int kind, int index) const
{
    return kind < 0 || kind >= ranklists::kListCount || m_rankCache[kind].count(index) == 0;
}

const RankRow* CStateWeb::GetCachedRow(int kind, int index) const
{
    if (kind < 0 || kind >= ranklists::kListCount)
        return nullptr;
    auto it = m_rankCache[kind].find(index);
    return it == m_rankCache[kind].end() ? nullptr : it->second.get();
}

const RankRow* CStateWeb::GetMyRow(int kind) const
{
    return kind >= 0 && kind < ranklists::kListCount ? m_myRank[kind].get() : nullptr;
}

// The page is queued per list because OnRankPageAck matches answers to queries by order alone. Any
// new way of asking for a page must go through here, or later answers would be filed under the
// wrong page.
void CStateWeb::SendPageQuery(int kind, int page)
{
    CMsg query(kLists[kind].query);
    query.Write(int32_t(page));
    StateNetSend(query, 0);
    m_pendingPages[kind].push_back(page);
}

void CStateWeb::LoadRankPage(int kind, int page)
{
    // The first row stands for the whole page: page 3 is looked up as row 30. That works because
    // OnRankPageAck fills a short page up with blanks. The admire list gets none, so an empty page
    // of it is requested again at each visit.
    if (!IsRowUncached(kind, ranklists::kRowsPerPage * page))
        ShowRankPage(kind);
    else
        SendPageQuery(kind, page);
}

// Takes the page from m_pageBase and m_pageLabel, not from a parameter, so both must be set before
// the call. It always adds ten rows; one that is missing from the cache or has presence 0 is drawn
// blank.
void CStateWeb::ShowRankPage(int kind)
{
    const int page = m_pageBase + m_pageLabel;
    CCtlReportList* list = StartDrawing(kLists[kind].list);
    Show("FlashStar", page == 0);
    for (int i = 0; i < ranklists::kRowsPerPage; ++i) {
        const int row = AddRow(list);
        auto it = m_rankCache[kind].find(ranklists::kRowsPerPage * page + i);
        if (it != m_rankCache[kind].end() && it->second->presence != 0)
            DrawRankRow(list, kind, row, *it->second, true, false);
        else
            BlankRow(list, row);
    }
}

void CStateWeb::OnRankPageAck(int kind, CMsg& msg)
{
    using namespace ranklists;
    // 1.
    int32_t count = 0;
    // The intimate list sends its row count as 32 bits, the others as a single byte. Reading the
    // wrong width would shift every row after it.
    if (kind == kIntimate) {
        msg.Read(count);
    } else {
        uint8_t small = 0;
        msg.Read(small);
        count = small;
    }
    if (msg.HasError() || count < 0) {
        DataLogWarning(kLog, "OnRankPageAck", "a ranking page without a row count; it is dropped");
        return;
    }
    // Each query remembers its page: a late answer goes to the page it was asked for.
    int page = m_pageBase + m_pageLabel;
    // With no query waiting, an answer for the list on screen is taken as its current page.
    if (!m_pendingPages[kind].empty()) {
        page = m_pendingPages[kind].front();
        m_pendingPages[kind].pop_front();
    } else if (kind != m_rankKind) {
        DataLogWarning(kLog, "OnRankPageAck", "a ranking page nobody asked for, of a list not shown; it is dropped");
        return;
    }
    // An answer for another list or page is still cached, just not drawn. If the player goes from
    // page 0 to page 5 before page 0 arrives, its rows are stored under 0 to 9 and the screen
    // waits for page 5.
    const bool shown = kind == m_rankKind && page == m_pageBase + m_pageLabel;
    CCtlReportList* list = shown ? StartDrawing(kLists[kind].list) : nullptr;
    // 2.
    if (count == 0)
        for (int i = 0; i < kRowsPerPage; ++i)
            BlankRow(list, AddRow(list));
    // 3.
    if (shown)
        Show("FlashStar", page == 0);
    // 4.
    int read = 0;
    for (; read < count; ++read) {
        RankRow row;
        // Stopping here leaves read at the number of complete rows, so the filling step below
        // starts right after the last good one.
        if (!ReadRankRow(msg, kind, row)) {
            DataLogWarning(kLog, "OnRankPageAck", "a ranking page ends before its rows do; the rest is dropped");
            break;
        }
        if (read >= kRowsPerPage) {
            if (read == kRowsPerPage)
                DataLogWarning(kLog, "OnRankPageAck", "a ranking page with more than ten rows; the rows past ten are dropped");
            continue;
        }
        // Row 3 of page 2 gets key 23. A slot that is already filled is kept, so when the same
        // page arrives twice the first copy stays, and that stored copy is also the one drawn.
        auto& slot = m_rankCache[kind][kRowsPerPage * page + read];
        if (!slot)
            slot.reset(new RankRow(row));
        if (shown)
            DrawRankRow(list, kind, AddRow(list), *slot, false, false);
    }
    // 5. The admire list keeps no blanks for the rows it lacks.
    if (kind != kAdmire)
        for (int i = std::min(read, kRowsPerPage); i < kRowsPerPage; ++i) {
            // With 7 rows on page 2, keys 27 to 29 receive blanks. An answer without rows fills
            // all ten, which marks the page as received and keeps LoadRankPage from asking again.
            auto& slot = m_rankCache[kind][kRowsPerPage * page + i];
            if (!slot)
                slot.reset(new RankRow);
        }
}

void CStateWeb::OnMyRankAck(CMsg& msg)
{
    using namespace ranklists;
    int32_t result = 0;
    msg.Read(result);
    if (msg.HasError()) {
        DataLogWarning(kLog, "OnMyRankAck", "55015 without a result");
        return;
    }
    // The answer belongs to the list it was asked for.
    int kind = m_rankKind;
    // The kind must come from the queue, since the player may have changed tabs meanwhile and
    // ReadRankRow needs to know the kind to read the row.
    if (!m_pendingMine.empty()) {
        kind = m_pendingMine.front();
        m_pendingMine.pop_front();
    }
    const bool shown = kind == m_rankKind;
    if (result == 0) {
        auto row = std::make_unique<RankRow>();
        if (!ReadRankRow(msg, kind, *row)) {
            DataLogWarning(kLog, "OnMyRankAck", "the own ranking row ends early; it is not shown");
            return;
        }
        // Stored before the visibility test, so GetMyRow can return it even for a list that is not
        // on screen.
        m_myRank[kind] = std::move(row);
        if (!shown)
            return;
        CCtlReportList* list = StartDrawing(kLists[kind].ownList);
        DrawRankRow(list, kind, AddRow(list), *m_myRank[kind], false, true);
        return;
    }
    // The admire list shows nothing for a player without a rank, and a list that is not on screen
    // is not drawn.
    if (kind == kAdmire || !shown)
        return;
    CCtlReportList* list = StartDrawing(kLists[kind].ownList);
    const int row = AddRow(list);
    const CPlayerInfo* own = userlists::OwnPlayer();
    Pic(list, row, 0, own && own->m_gender ? "StateWeb\\HeadGreen.an" : "StateWeb\\HeadRed.an");
    Pic(list, row, 1, "StateWeb\\NoNumber.an");
    if (own) {
        // The buffer is one byte longer than the field and starts zeroed, so the text is
        // terminated even when the name uses the full field.
        char name[sizeof own->m_name + 1] = {};
        std::memcpy(name, own->m_name, sizeof own->m_name);
        Text(list, row, NameColumn(kind), name);
    }
}

// The total limits paging in the integrate list only. It stays 0 until this answer arrives, and
// the labels take a new total into account at the next paging step.
void CStateWeb::OnIntegrateCountAck(CMsg& msg)
{
    int32_t total = 0;
    msg.Read(total);
    if (msg.HasError() || total < 0) {
        DataLogWarning(kLog, "OnIntegrateCountAck", "55021 without a row count (or a negative one); it is ignored");
        return;
    }
    m_integrateTotal = total;
}

int CStateWeb::LastPageIndex() const
{
    if (m_rankKind != ranklists::kIntegrate)
        return ranklists::kLastFixedPage;
    // Zero-based: 95 rows give 94 / 10 = 9, 100 rows also 9, and 101 rows give 10. The test for 0
    // is needed because -1 / 10 is 0 in C++ and would claim one page; -1 makes every page lie past
    // the end.
    return m_integrateTotal > 0 ? (m_integrateTotal - 1) / ranklists::kRowsPerPage : -1;
}

void CStateWeb::ShowPageLabels(int lastPage)
{
    for (int j = 0; j < kPageLabels; ++j)
        if (CCtlLabel* label = PageLabel(j)) {
            label->SetTextInt(m_pageBase + j + 1);
            const bool selected = j == m_pageLabel;
            lobbyui::Check(label, selected);
            // Selection wins over grey. With a base of 5 and a last page of 7 the labels read 6 to
            // 10, and 9 and 10 are grey unless selected.
            label->SetTextColor(selected ? kLabelSelected : m_pageBase + j > lastPage ? kLabelGrey : kLabelColour);
        }
}

void CStateWeb::AfterPaging()
{
    // The paging handlers change only the base and the label; the row offset is derived here. The
    // First and Left buttons test it to see whether the list is already at its start.
    m_rankOffset = ranklists::kRowsPerPage * (m_pageBase + m_pageLabel);
    ShowPageLabels(LastPageIndex());
    // The intimate list pages its labels only.
    if (m_rankKind != ranklists::kIntimate)
        LoadRankPage(m_rankKind, m_pageBase + m_pageLabel);
}

void CStateWeb::OnPageNumberClick(int, ICtlInput* sender, int)
{
    int clicked = -1;
    for (int j = 0; j < kPageLabels; ++j)
        if (CCtlLabel* label = PageLabel(j); label && sender && sender->GetCtl() == label)
            clicked = j;
    if (clicked < 0)
        return;
    const int64_t limit = m_rankKind == ranklists::kIntegrate ? m_integrateTotal : ranklists::kListRows;
    // The clicked page must have at least its first row. With base 5 and label 2 that is row 71,
    // so a limit of 70 refuses the click.
    if (int64_t(ranklists::kRowsPerPage) * (m_pageBase + clicked) + 1 <= limit)
        m_pageLabel = clicked;
    // Runs after a refused click too, which puts the check marks back in line with m_pageLabel.
    AfterPaging();
}

void CStateWeb::OnFirstPageClick(int, ICtlInput*, int)
{
    if (m_rankOffset == 0)
        return;
    m_pageBase = m_pageLabel = 0;
    AfterPaging();
}

void CStateWeb::OnLeftPageClick(int, ICtlInput*, int)
{
    if (m_rankOffset == 0)
        return;
    // Moves back five pages and keeps the selected label: base 8 with label 2 becomes base 3, from
    // page 10 to page 5. The base need not be a multiple of five after a jump to the end of the
    // integrate list, so a base below 5 goes to 0.
    m_pageBase = m_pageBase < kPageLabels ? 0 : m_pageBase - kPageLabels;
    AfterPaging();
}

void CStateWeb::OnRightPageClick(int, ICtlInput*, int)
{
    const int current = m_pageBase + m_pageLabel;
    const int last = LastPageIndex();
    if (m_rankKind != ranklists::kIntegrate) {
        // The fixed lists move on only if the same label has a page in the next group.
        if (current + kPageLabels > last)
            return;
        m_pageBase += kPageLabels;
    } else if (last > current + kPageLabels) {
        m_pageBase += kPageLabels;
    } else {
        // The last group, its last page selected; the base never goes below the first page.
        m_pageBase = std::max(0, last - (kPageLabels - 1));
        m_pageLabel = std::clamp(last - m_pageBase, 0, kPageLabels - 1);
    }
    AfterPaging();
}

// Moves the labels to the last group but keeps the selected one: with last page 12 and label 2 the
// base becomes 8 and page 10 is shown.
void CStateWeb::OnLastPageClick(int, ICtlInput*, int)
{
    const int last = LastPageIndex();
    if (m_rankKind != ranklists::kIntegrate) {
        if (m_pageBase + m_pageLabel + kPageLabels > last)
            return;
        m_pageBase = last + 1 - kPageLabels;
    } else {
        m_pageBase = std::max(0, last - (kPageLabels - 1));
    }
    AfterPaging();
}

CCtlReportList* CStateWeb::ShownList() const
{
    return lobbyui::List(kLists[m_rankKind].list);
}

// Opens the pop-up menu for a row and remembers that row for the three menu handlers. Whether the
// row holds a player is decided later: a blank row gives an empty name, at which the handlers
// stop.
void CStateWeb::OnRankListClick(ICtlInput*, int row)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (!ui)
        return;
    // 1.
    SetCurrentPackage("Datas\\UI.bin");
    ui->CreatePopMenu(kRankPopMenu);
    // 2.
    CCtlBase* menu = Find("Rank_Pop_Menu");
    CCtlBase* items[3] = {};
    for (int i = 0; i < 3; ++i)
        Show(items[i] = Find(lobbyui::Format("Rank_Pop%d", i).c_str()), false);
    Show(menu, false);
    if (!menu)
        return;
    // 3.
    m_popRow = row;
    // The menu is still hidden while it is moved, so it does not appear at its old place first.
    menu->MoveToCursor();
    Show(menu, true);
    lobbyui::Enable(menu, true);
    // 4.
    const char* texts[3] = {"玩家信息", "加为好友", "发送短信"};
    const Handler handlers[3] = {&CStateWeb::OnViewPlayerInfo, &CStateWeb::OnAddFriend, &CStateWeb::OnSendMail};
    for (int i = 0; i < 3; ++i) {
        Show(items[i], true);
        lobbyui::SetText(items[i], texts[i]);
        lobbyui::Bind(items[i], kOnClick, MakeDelegate(this, handlers[i]));
    }
}

// The name in the clicked row: the integrate list's column 3, column 2 of the others (the
// intimate list's first partner).
std::string CStateWeb::PopMenuName() const
{
    // Although const, this also closes the menu, which is why each item handler calls it first.
    // The name is read from the list shown at that moment and stays empty if there is no list.
    Show(Find("Rank_Pop_Menu"), false);
    std::string name;
    if (CCtlReportList* list = ShownList())
        list->GetItemText(m_popRow, NameColumn(m_rankKind), name);
    return name;
}

void CStateWeb::OnViewPlayerInfo(int, ICtlInput*, int)
{
    const std::string name = PopMenuName();
    if (name.empty())
        return;
    // The new dialog is built before reset destroys the one still open. If the allocation fails,
    // the member ends up null.
    m_playerInfo.reset(new (std::nothrow) CPlayerInformationDlg(name, 1));
}

void CStateWeb::OnAddFriend(int, ICtlInput*, int)
{
    const std::string name = PopMenuName();
    if (name.empty())
        return;
    // Only sends the request; the friend count and the notice wait for OnAddFriendAck.
    CMsg msg(kMsgAddFriend);
    msg << name;
    StateNetSend(msg, 1);
}

void CStateWeb::OnSendMail(int, ICtlInput*, int)
{
    const std::string name = PopMenuName();
    if (name.empty())
        return;
    auto* mail = new (std::nothrow) CMailDlg;
    // The member owns the dialog from here on; the local pointer is kept because SetRecipient is
    // called on the concrete type.
    m_mail.reset(mail);
    if (mail)
        mail->SetRecipient(name.c_str());
}

void CStateWeb::OnAddFriendAck(CMsg& msg)
{
    const std::string name = userlists::ReadName(msg);
    int32_t result = 0;
    msg.Read(result);
    if (msg.HasError()) {
        DataLogWarning(kLog, "OnAddFriendAck", "2034 ends early; it is ignored");
        return;
    }
    // Any result other than 0 is a refusal, and the friend count is left as it was.
    if (result != 0) {
        lobbyui::Notice(1, kAddFriendFailed);
        return;
    }
    if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get())
        ++players->m_friendCount;
    lobbyui::Notice(1, "已将" + name + "添加到好友列表");
}
