// The family centre's family list page: the list by popularity, by honour or of a search, eight
// families a page under the strip of page labels; the search; the top family; the information
// panel with one family's details, and the own family's details when they arrive.
#include <cstring>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/player/FamilyData.h"
#include "data/player/PlayerInfo.h"
#include "state/StateNet.h"
#include "state/family/FamilyCenterPages.h"
#include "state/family/StateFamilyCenter.h"
#include "state/lobby/LobbyUi.h"
#include "system/base/LogMgr.h"
#include "system/base/TextCopy.h"

using namespace Ctl2D;
using lobbyui::Find;
using lobbyui::Show;
using familycenter::OwnPlayer;

namespace {
// The search text's limit in bytes (the server's field).
constexpr size_t kSearchBytes = 12;
// Must stay the column that FillFamilyList writes the name to: the selection and the double click
// find their record by the text of this cell.
constexpr int kNameColumn = 1;

bool SearchIncomplete()
{
    // Missing family data counts as incomplete, so callers treat it like a search that has not
    // arrived.
    const CFamilyData* family = CFamilyData::Get();
    return !family || family->m_searchIncomplete != 0;
}

const CFamilyInfo* FindByName(const std::vector<CFamilyInfo>* list, const std::string& name)
{
    if (!list)
        return nullptr;
    // Takes the first exact match. The pointer leads into the list itself and goes stale once that
    // list is cleared or refilled, so use it at once and do not keep it.
    for (const CFamilyInfo& record : *list)
        if (name == record.m_name)
            return &record;
    return nullptr;
}
} // namespace

const std::vector<CFamilyInfo>* CStateFamilyCenter::CurrentList() const
{
    // The result belongs to the family data and is null without it. The search results come back
    // even while they are still arriving; CurrentCount is what keeps such a half-filled list from
    // being shown or paged.
    const CFamilyData* family = CFamilyData::Get();
    if (!family)
        return nullptr;
    if (m_searchMode)
        return &family->m_searchResults;
    return m_rankKind == 1 ? &family->m_honourRanking : &family->m_popularityRanking;
}

int32_t CStateFamilyCenter::CurrentCount() const
{
    // A search still arriving has no size yet: nothing to page through.
    if (m_searchMode && SearchIncomplete())
        return 0;
    const std::vector<CFamilyInfo>* list = CurrentList();
    return list ? int32_t(list->size()) : 0;
}

// Draws the page that starts at m_strip.firstRow; whoever changes the kind, the strip or the
// search calls this afterwards. Without family data, or with a count of 0, the list is left empty.
void CStateFamilyCenter::FillFamilyList()
{
    CCtlReportList* list = lobbyui::List("RankList");
    if (!list)
        return;
    list->DeleteAllItems();
    const std::vector<CFamilyInfo>* current = CurrentList();
    const int32_t n = CurrentCount();
    // Stops at a full page or at the end of the list. With firstRow 8 and 10 families, i runs over
    // 0 and 1 and shows records 8 and 9, numbered 9 and 10.
    for (int32_t i = 0; current && i < familycenter::kFamiliesPerPage && m_strip.firstRow + i < n; ++i) {
        const CFamilyInfo& record = (*current)[size_t(m_strip.firstRow + i)];
        const int row = list->InsertItem("", 0);
        if (row < 0)
            return;
        familycenter::SetCell(list, row, 0, std::to_string(m_strip.firstRow + i + 1));
        familycenter::SetCell(list, row, 1, record.m_name);
        // The figure follows the kind and not the list: search results show honour under kind 1
        // and popularity otherwise.
        familycenter::SetCell(list, row, 2, std::to_string(m_rankKind == 1 ? record.m_honour : record.m_popularity));
        familycenter::SetCell(list, row, 3, record.m_slogan);
    }
}

void CStateFamilyCenter::ShowFamilyInfo(const CFamilyInfo& record)
{
    const CPlayerInfo* own = OwnPlayer();
    lobbyui::SetText(Find("Info1"), record.m_name);
    familycenter::SetPicture(Find("Info2"), lobbyui::Format("Level\\levelsmall_%d.an", int(record.m_level)));
    lobbyui::SetText(Find("Info3"), record.m_leaderName);
    lobbyui::SetText(Find("Info4"), lobbyui::Format("%d/%d", int(record.m_memberCount), int(record.m_memberLimit)));
    familycenter::SetPicture(Find("Info5"), lobbyui::Format("FamilyCenter\\familylevel%d.an", int(record.m_level)));
    // The introduction is shown when the family has opened it or when it is the player's own;
    // without an own player record only the family's flag counts.
    const bool open = record.m_infoOpen || (own && record.m_familyId == own->m_familyId);
    lobbyui::SetText(Find("Info6"), open ? record.m_intro : "未开放");
    familycenter::SetPicture(Find("Info7"), lobbyui::Format(kEmblemPicture, int(record.m_emblem)));
}

// Finds the family by the name in the row. Details already held in m_shownFamilies are shown at
// once, matched by id; otherwise they are requested by name, and OnFamilyDetailsAck fills the
// panel when they come.
void CStateFamilyCenter::OnRankListSelect(ICtlInput*, int row)
{
    if (m_searchMode && SearchIncomplete())
        return;
    const std::string name = familycenter::CellText(lobbyui::List("RankList"), row, kNameColumn);
    const CFamilyInfo* record = FindByName(CurrentList(), name);
    if (!record)
        return;
    for (const CFamilyInfo& held : m_shownFamilies)
        if (held.m_familyId == record->m_familyId) {
            ShowFamilyInfo(held);
            return;
        }
    m_heldMsg.Reset();
    m_heldMsg.ID(kMsgFamilyDetails);
    m_heldMsg << record->m_name;
    StateNetSend(m_heldMsg, 1);
}

void CStateFamilyCenter::OnRankListDoubleClick(ICtlInput*, int row)
{
    const std::string name = familycenter::CellText(lobbyui::List("RankList"), row, kNameColumn);
    // A row without a name stands for no family, so nothing is entered.
    if (name.empty())
        return;
    const CFamilyInfo* record = FindByName(CurrentList(), name);
    if (record)
        EnterFamily(*record);
}

void CStateFamilyCenter::OnRankKind(int, ICtlInput* sender, int)
{
    // Only the honour tab gives kind 1; a missing sender or control falls back to popularity.
    SetRankKind(sender && sender->GetCtl() && sender->GetCtl() == Find("rongyu") ? 1 : 0);
}

// Resets the strip before filling, because the old firstRow may lie beyond the end of the other
// ranking. m_searchMode is left as it is, so during a search the tabs change the figure shown and
// not the list.
void CStateFamilyCenter::SetRankKind(int kind)
{
    m_rankKind = kind;
    lobbyui::Check(Find("renqi"), kind == 0);
    lobbyui::Check(Find("rongyu"), kind == 1);
    Show(Find("RankBg1"), kind == 0);
    Show(Find("RankBg2"), kind == 1);
    ResetStrip();
    FillFamilyList();
}

void CStateFamilyCenter::OnSearchEnter(ICtlInput* sender, int value)
{
    OnSearch(0, sender, value);
}

// An empty text ends the search and returns to the popularity ranking. Otherwise the request goes
// out, but m_searchMode is set only by OnSearchResultAck once results are there, so a first search
// leaves the ranking on screen while it waits.
void CStateFamilyCenter::OnSearch(int, ICtlInput*, int)
{
    ResetStrip();
    FillFamilyList();
    // The server's field holds twelve bytes; the cut keeps whole characters.
    char text[kSearchBytes + 1] = {};
    CopyTextCut(text, sizeof(text), EditText("SearchFamily").c_str());
    if (!text[0]) {
        m_searchMode = false;
    } else {
        // The old results are dropped before the request, so that OnSearchResultAck cannot take
        // them for the new answer.
        if (CFamilyData* family = CFamilyData::Get())
            family->m_searchResults.clear();
        m_heldMsg.Reset();
        m_heldMsg.ID(kMsgSearch);
        m_heldMsg << text;
        StateNetSend(m_heldMsg, 1);
    }
    SetRankKind(0);
}

void CStateFamilyCenter::OnSearchResultAck()
{
    const CFamilyData* family = CFamilyData::Get();
    // Nothing happens until the results are complete; an earlier answer leaves the list and the
    // mode as they are.
    if (!family || family->m_searchIncomplete)
        return;
    if (!family->m_searchResults.empty()) {
        m_searchMode = true;
        FillFamilyList();
        return;
    }
    m_searchMode = false;
    lobbyui::Notice(1, "未找到匹配的家族");
}

void CStateFamilyCenter::OnTopFamilyAck()
{
    const CFamilyData* family = CFamilyData::Get();
    if (!family)
        return;
    lobbyui::SetText(Find("renqiFamily"), family->m_topFamilyName);
    lobbyui::SetText(Find("Leader"), family->m_topFamilyLeader);
    lobbyui::SetText(Find("highest"), std::to_string(family->m_topFamilyHighest));
}

void CStateFamilyCenter::OnFamilyDetailsAck(CMsg& msg)
{
    CFamilyInfo record;
    int32_t result = 0;
    // A failed read is told apart by its code: an answer cut short is only logged, another nonzero
    // code tells the player that the family was not found, and zero passes without a word. The
    // panel keeps its contents in each case.
    if (!ReadFamilyDetails(msg, &result, record)) {
        if (result == kFamilyDetailsCut) {
            if (CLogMgr* log = CLogMgr::Get())
                log->Write(LOG_WARNING, kSource, __LINE__, "CStateFamilyCenter::OnFamilyDetailsAck",
                           "an answer without its result code changes nothing");
        } else if (result != 0) {
            lobbyui::Notice(1, "对不起，查找不到该家族！");
        }
        return;
    }
    // The oldest record makes room for the new one, so the store does not grow: starting empty, it
    // holds one record after the first answer and still one after the second.
    if (!m_shownFamilies.empty())
        m_shownFamilies.erase(m_shownFamilies.begin());
    m_shownFamilies.push_back(record);
    const CPlayerInfo* own = OwnPlayer();
    CFamilyData* family = CFamilyData::Get();
    // Details of the own family also update the family data, and both the own page and the panel
    // are then drawn from that stored copy. Other families reach only the panel.
    if (family && own && record.m_familyId == own->m_familyId && own->m_familyByte) {
        CopyFamilyDetails(record, family->m_myFamily);
        ShowMyFamilyInfo();
        ShowFamilyInfo(family->m_myFamily);
        lobbyui::SetText(Find("ShapeFamilyname"), family->m_myFamily.m_name);
        lobbyui::SetText(Find("ShapeFamilyPop"), std::to_string(family->m_myFamily.m_popularity));
        return;
    }
    ShowFamilyInfo(record);
}

// ---- The strip of page labels ---------------------------------------------------------------

void CStateFamilyCenter::ResetStrip()
{
    m_strip.Reset();
    DrawStrip();
}

void CStateFamilyCenter::DrawStrip()
{
    // Text, colour and check are all written on each call, so the labels match the strip whatever
    // a click has done to them.
    for (int k = 0; k < familycenter::kStripLabels; ++k) {
        CCtlBase* label = Find(lobbyui::Format("RankNum%d", k).c_str());
        lobbyui::SetText(label, std::to_string(m_strip.numbers[size_t(k)]));
        lobbyui::SetTextColour(label, m_strip.colours[size_t(k)]);
        lobbyui::Check(label, k == m_strip.curButton);
    }
}

void CStateFamilyCenter::OnPageLabel(int, ICtlInput* sender, int)
{
    // The label is recognised by comparing controls, so a missing sender or one outside the strip
    // changes nothing.
    for (int k = 0; k < familycenter::kStripLabels; ++k)
        if (sender && sender->GetCtl() && sender->GetCtl() == Find(lobbyui::Format("RankNum%d", k).c_str())) {
            if (m_strip.ClickLabel(k, CurrentCount())) {
                DrawStrip();
                FillFamilyList();
            } else {
                DrawStrip(); // a click on an idle label leaves the checks as they were
            }
            return;
        }
}

void CStateFamilyCenter::OnPageupToHome(int, ICtlInput*, int)
{
    // This button and the three below work alike: the strip gets the current count, and only when
    // it reports a move are labels and rows drawn again. During a search still arriving the count
    // is 0.
    if (m_strip.Home(CurrentCount())) {
        DrawStrip();
        FillFamilyList();
    }
}

void CStateFamilyCenter::OnPageup(int, ICtlInput*, int)
{
    if (m_strip.Up(CurrentCount())) {
        DrawStrip();
        FillFamilyList();
    }
}

void CStateFamilyCenter::OnPagedown(int, ICtlInput*, int)
{
    if (m_strip.Down(CurrentCount())) {
        DrawStrip();
        FillFamilyList();
    }
}

void CStateFamilyCenter::OnPagedownToEnd(int, ICtlInput*, int)
{
    if (m_strip.End(CurrentCount())) {
        DrawStrip();
        FillFamilyList();
    }
}
