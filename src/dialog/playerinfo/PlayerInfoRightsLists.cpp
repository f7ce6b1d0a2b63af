// The servant game page's lists: an attendant released (63420), the friends held by masters
// and their news (63424) with their pages, a friend rescued (63426), one new own or friend's
// news entry (63431, 63432), and the endings that empty the lists and ask for the page again
// (63434, 63436).
#include <cstdio>

#include "2DControl/CtlBase.h"
#include "2DControl/lists/CtlTextList.h"
#include "dialog/DlgControls.h"
#include "dialog/playerinfo/PlayerInfoPageUi.h"
#include "dialog/playerinfo/PlayerInformationDlg.h"
#include "net/Msg.h"

using pinfo_ui::Numbered;
using pinfo_ui::ReadResult;

namespace {

// Rows are deleted first so that a text list sets its scroll bar for the empty content. A null
// control fails both casts and is passed over.
void EmptyList(Ctl2D::CCtlBase* control)
{
    if (auto* list = dynamic_cast<Ctl2D::CCtlListCtrl*>(control))
        list->DeleteAllItems();
    if (auto* text = dynamic_cast<Ctl2D::CCtlTextList*>(control))
        text->UpdateScrollBar();
}

} // namespace

// The answer does not name the attendant, so the index and name kept from the chosen button tell
// who is removed. Nothing is shown or changed until the index has been checked.
void CPlayerInformationDlg::OnReleaseAttendantAck(CMsg* msg)
{
    int32_t result = 0;
    if (!ReadResult(msg, result, "CPlayerInformationDlg::OnReleaseAttendantAck") || result != 0)
        return;
    const int index = m_rights.selectedAttendant;
    // The index is -1 when nobody is chosen, and it can lie past the end if the list has become
    // shorter since the choice.
    if (index < 0 || size_t(index) >= m_rights.attendants.size()) {
        pinfo_ui::LogWarning("CPlayerInformationDlg::OnReleaseAttendantAck", "no chosen attendant in the list; nothing changed");
        return;
    }
    pinfo_ui::NoticeBox(1, "你的奴隶已经释放了");
    SRightsNews line;
    line.type = 5;
    line.first = m_rights.selectedName;
    AppendNews("MyInteractive", RightsNewsLine(line));
    // Names and seconds are parallel vectors, so both lose the same index; otherwise later
    // attendants would get a neighbour's time.
    m_rights.attendants.erase(m_rights.attendants.begin() + index);
    m_rights.attendantSeconds.erase(m_rights.attendantSeconds.begin() + index);
    // Without the reset, a second answer would remove the attendant who has moved up into this
    // index.
    m_rights.selectedAttendant = -1;
    // Rows, count and list all depend on the number of attendants, so they are refreshed after the
    // erase.
    ApplyRightsRows();
    char count[32];
    std::snprintf(count, sizeof(count), "%u/%u", unsigned(m_rights.attendants.size()), m_rights.capacity);
    pinfo_ui::SetLabel(Ctl("MyAttendantsNum"), count);
    FillAttendantList();
}

// Draws the current page from the stored friends. rescuePage counts from 1 but lastRescuePage from
// 0, which explains the uneven comparisons and the added 1 below.
void CPlayerInformationDlg::ShowRescuePage()
{
    const int rows = SRightsGame::kFriendRows;
    // All nine rows are cleared first, because a short last page fills only some of them and the
    // others would keep the previous page's names.
    for (int row = 0; row < rows; ++row) {
        EnableCtl(Ctl(Numbered("UseProps%d", row)), false);
        pinfo_ui::SetLabel(Ctl(Numbered("friend%d", row)), "");
        pinfo_ui::SetLabel(Ctl(Numbered("Nobility%d", row)), "");
    }
    const int page = m_rights.rescuePage;
    const int count = int(m_rights.rescueFriends.size());
    // With 20 friends, page 3 starts at 18 and ends at 19, filling rows 0 and 1. The test for k >=
    // 0 keeps a page number below 1 from indexing before the list.
    for (int k = (page - 1) * rows; k >= 0 && k < count && k < page * rows; ++k) {
        EnableCtl(Ctl(Numbered("UseProps%d", k % rows)), true);
        pinfo_ui::SetLabel(Ctl(Numbered("friend%d", k % rows)), m_rights.rescueFriends[size_t(k)]);
        pinfo_ui::SetLabel(Ctl(Numbered("Nobility%d", k % rows)), m_rights.rescueNobles[size_t(k)]);
    }
    EnableCtl(Ctl("LCBT"), page > 1);
    // With 20 friends lastRescuePage is 2, so the button is on for pages 1 and 2 and off on page
    // 3, the last.
    EnableCtl(Ctl("RCBT"), page <= m_rights.lastRescuePage);
    pinfo_ui::SetLabel(Ctl("LCLB"), std::to_string(page));
    pinfo_ui::SetLabel(Ctl("RCLB"), std::to_string(m_rights.lastRescuePage + 1));
    pinfo_ui::SetLabel(Ctl("LB"), std::to_string(page));
}

// The friends are taken whole or not at all, while the news may be cut short: entries read before
// a failure are kept. Nothing is stored until the reading is over.
void CPlayerInformationDlg::OnRightsFriendEventsAck(CMsg* msg)
{
    int32_t result = 0;
    if (!ReadResult(msg, result, "CPlayerInformationDlg::OnRightsFriendEventsAck") || result != 0)
        return;
    uint32_t count = 0;
    msg->Read(count);
    // A friend takes at least two name lengths.
    const uint32_t fits = uint32_t(msg->GetRemaining() / 4);
    // Each friend needs at least 4 bytes, so 40 bytes left allow 10 friends at most, however many
    // the count claims.
    if (!msg->HasError() && count > fits) {
        pinfo_ui::LogWarning("CPlayerInformationDlg::OnRightsFriendEventsAck",
                             "friend count " + std::to_string(count) + " larger than the body; " + std::to_string(fits) + " read");
        count = fits;
    }
    std::vector<std::string> friends, nobles;
    // An error stops the loop but may leave a broken last pair in the local vectors; the check
    // after the news count then drops them all.
    for (uint32_t i = 0; !msg->HasError() && i < count; ++i) {
        std::string name, noble;
        msg->ReadString(name);
        msg->ReadString(noble);
        friends.push_back(RightsName(name));
        nobles.push_back(RightsName(noble));
    }
    uint32_t newsCount = 0;
    msg->Read(newsCount);
    if (msg->HasError()) {
        pinfo_ui::LogWarning("CPlayerInformationDlg::OnRightsFriendEventsAck", "friends' list ends early; dropped");
        return;
    }
    const uint32_t newsFits = uint32_t(msg->GetRemaining() / 6);
    if (newsCount > newsFits) {
        pinfo_ui::LogWarning("CPlayerInformationDlg::OnRightsFriendEventsAck",
                             "news count " + std::to_string(newsCount) + " larger than the body; " + std::to_string(newsFits) + " read");
        newsCount = newsFits;
    }
    std::vector<SRightsNews> news;
    for (uint32_t i = 0; i < newsCount; ++i) {
        SRightsNews entry;
        if (!ReadRightsNews(msg, true, entry)) {
            pinfo_ui::LogWarning("CPlayerInformationDlg::OnRightsFriendEventsAck", "friend news ends early; the rest dropped");
            break;
        }
        news.push_back(entry);
    }
    m_rights.rescueFriends = std::move(friends);
    m_rights.rescueNobles = std::move(nobles);
    const int rows = int(m_rights.rescueFriends.size());
    // The last page counts from 0: 9 friends give 0, 10 give 1, and an empty list gives 0 as well.
    m_rights.lastRescuePage = rows > 0 ? (rows - 1) / SRightsGame::kFriendRows : 0;
    m_rights.rescuePage = 1;
    ShowRescuePage();
    for (const SRightsNews& entry : news) {
        m_rights.friendNews.push_back(entry);
        AppendNews("FriendInteractive", RightsFriendNewsLine(entry));
    }
}

// Refusals return before anything changes, and results without a case do so silently. On success
// the chosen friend leaves the list, and one rescue and one sober potion are used up.
void CPlayerInformationDlg::OnRescueFriendAck(CMsg* msg)
{
    int32_t result = 0;
    if (!ReadResult(msg, result, "CPlayerInformationDlg::OnRescueFriendAck"))
        return;
    switch (result) {
    case 0: break;
    case -1: pinfo_ui::NoticeBox(1, "对方不是奴隶"); return;
    case -2: pinfo_ui::NoticeBox(1, "今天已经被解救了3次，不能再被解救"); return;
    case -3: pinfo_ui::NoticeBox(1, "清醒药个数不够"); return;
    case -5: pinfo_ui::NoticeBox(1, "您今天的解救次数已用完"); return;
    default: return;
    }
    const int index = m_rights.selectedRescue;
    if (index < 0 || size_t(index) >= m_rights.rescueFriends.size()) {
        pinfo_ui::LogWarning("CPlayerInformationDlg::OnRescueFriendAck", "no chosen friend in the list; nothing changed");
        return;
    }
    // 1 and 2.
    uint32_t& rescues = m_rights.state[SRightsGame::kRescues];
    // The count is unsigned, so taking 1 from 0 would wrap to a huge number; it stays at 0
    // instead.
    rescues = rescues > 0 ? rescues - 1 : 0;
    ShowRightsNumber("RescueNum", rescues);
    pinfo_ui::NoticeBox(1, "您成功解救了好友");
    // 3.
    const std::string rescued = m_rights.rescueFriends[size_t(index)];
    // The name had to be copied first, since the erase shifts the next friend into this index.
    // Friends and their masters are parallel vectors and must lose the same entry.
    m_rights.rescueFriends.erase(m_rights.rescueFriends.begin() + index);
    m_rights.rescueNobles.erase(m_rights.rescueNobles.begin() + index);
    m_rights.selectedRescue = -1;
    // 4 and 5: the last page, and the current page when it is gone.
    const int rows = int(m_rights.rescueFriends.size());
    const int last = rows > 0 ? (rows - 1) / SRightsGame::kFriendRows : 0;
    if (last != m_rights.lastRescuePage)
        m_rights.lastRescuePage = last;
    // With 19 friends on page 3, rescuing the only one there leaves 18 and `last` becomes 1, so
    // the page moves back to 2. This has to happen before ShowRescuePage, which would otherwise
    // draw an empty page.
    if (last + 1 < m_rights.rescuePage)
        m_rights.rescuePage = last + 1;
    // 6 to 8.
    ShowRescuePage();
    // 9 and 10.
    SRightsNews line;
    line.type = 3;
    line.first = rescued;
    AppendNews("MyInteractive", RightsNewsLine(line));
    uint32_t& sober = m_rights.state[SRightsGame::kSoberPotions];
    // Kept from wrapping below 0 in the same way as the rescues.
    sober = sober > 0 ? sober - 1 : 0;
    ShowItemCounts();
}

// This message starts directly with the entry, without a leading result. The entry is both stored
// and shown, or dropped whole if it ends early.
void CPlayerInformationDlg::OnRightsEventAck(CMsg* msg)
{
    SRightsNews entry;
    if (!ReadRightsNews(msg, false, entry)) {
        pinfo_ui::LogWarning("CPlayerInformationDlg::OnRightsEventAck", "news entry ends early; dropped");
        return;
    }
    m_rights.news.push_back(entry);
    AppendNews("MyInteractive", RightsNewsLine(entry));
}

void CPlayerInformationDlg::OnRightsFriendEventAck(CMsg* msg)
{
    SRightsNews entry;
    // The `true` makes the reader expect a second name for friends' types up to 9, which an own
    // entry has only for type 4.
    if (!ReadRightsNews(msg, true, entry)) {
        pinfo_ui::LogWarning("CPlayerInformationDlg::OnRightsFriendEventAck", "friend news entry ends early; dropped");
        return;
    }
    m_rights.friendNews.push_back(entry);
    AppendNews("FriendInteractive", RightsFriendNewsLine(entry));
}

// The stored master and his countdown are not cleared here; KeepRightsData overwrites them when
// the next page data arrives.
void CPlayerInformationDlg::OnEscapeNobleAck(CMsg* msg)
{
    int32_t result = 0;
    if (!ReadResult(msg, result, "CPlayerInformationDlg::OnEscapeNobleAck") || result != 0)
        return;
    m_rights.attendants.clear();
    m_rights.attendantSeconds.clear();
    m_rights.news.clear();
    pinfo_ui::NoticeBox(1, "你的成功脱离了贵族的掌控。");
    SendRightsPage();
}

// The name serves only the notice. The whole list is emptied instead of one attendant being
// removed, because the page is requested again and brings the list anew.
void CPlayerInformationDlg::OnAttendantEscapedAck(CMsg* msg)
{
    int32_t result = 0;
    if (!ReadResult(msg, result, "CPlayerInformationDlg::OnAttendantEscapedAck") || result != 0)
        return;
    std::string name;
    msg->ReadString(name);
    if (msg->HasError()) {
        pinfo_ui::LogWarning("CPlayerInformationDlg::OnAttendantEscapedAck", "escaped attendant without a name; dropped");
        return;
    }
    pinfo_ui::NoticeBox(1, "你的侍从" + RightsName(name) + "脱离了你的控制");
    EmptyList(Ctl("AllUserList"));
    // The data handler appends its news lines, so the old ones must go first or they would stand
    // beside the new.
    EmptyList(Ctl("MyInteractive"));
    m_rights.attendants.clear();
    m_rights.attendantSeconds.clear();
    m_rights.news.clear();
    SendRightsPage();
}
