// The rights game dialog's answers: the status (63402) and the state (63404), the day's counts
// bought, the slot, the interactions, curses, releases and rescues, the friends' list, the log
// events pushed, the escapes, the score and the items bought.
#include <cstdio>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/lists/CtlReportList.h"
#include "dialog/DlgControls.h"
#include "dialog/baby/CoupleDlgUi.h"
#include "dialog/events/RightsGameDlg.h"
#include "dialog/playerinfo/PlayerInfoPageUi.h"
#include "dialog/playerinfo/PlayerInformationDlg.h"
#include "net/Msg.h"
#include "system/files/Package.h"

using coupledlg::Ctl;

namespace {

constexpr int kRightsMaxInteractions = SRightsGame::kDailyInteractions;
// An own event takes at least its kind and a name length; a friend's the same.
constexpr size_t kRightsEventMin = 6;

// A log's count bounded by what the body can still hold.
uint32_t BoundedCount(CMsg& msg, uint32_t count, size_t each, const char* function, const char* what)
{
    // The division rounds down: with 20 bytes left and 6 per entry, 3 entries fit, so a count of 5
    // becomes 3 with a warning. Since `each` is the least an entry can take, longer entries may
    // still run out of body, and callers have to check their reads as well. `each` must not be
    // zero.
    const uint32_t fits = uint32_t(msg.GetRemaining() / each);
    if (count <= fits)
        return count;
    pinfo_ui::LogWarning(function, std::string(what) + " count " + std::to_string(count) + " larger than the body; " +
                                       std::to_string(fits) + " read");
    return fits;
}

} // namespace

void CRightsGameDlg::OnNetMsg(CMsg* msg)
{
    // The handlers write to controls of the open screen, so answers that come before it is created
    // or after it is gone are dropped here, once for all of them.
    if (!msg || !m_bCreated || ScreenGone())
        return;
    msg->Clear();
    namespace m = rights_msg;
    switch (msg->GetID()) {
    case m::kState: OnRightsInfoAck(*msg); break;
    case m::kDataAck: OnRightsStateAck(*msg); break;
    case m::kBuyConfuseAck: OnBuyConfuseAck(*msg); break;
    case m::kBuyRescueAck: OnBuyRescueAck(*msg); break;
    case m::kBuySlotAck: OnAddAttendantAck(*msg); break;
    case m::kTormentAck: OnTormentAck(*msg); break;
    case m::kReleaseAck: OnReleaseAck(*msg); break;
    case m::kCurseAck: OnCurseAck(*msg); break;
    case m::kRescueListAck: OnFriendListAck(*msg); break;
    case m::kRescueAck: OnRescueAck(*msg); break;
    case m::kOwnEvent: OnOwnEventAck(*msg); break;
    case m::kFriendEvent: OnFriendEventAck(*msg); break;
    case m::kMasterGoneAck: OnEscapeAck(*msg); break;
    case m::kAttendantGoneAck: OnAttendantLostAck(*msg); break;
    case m::kScoreAck: OnScoreAck(*msg); break;
    case m::kHeartExchangeAck: OnVoucherExchangeAck(msg); break;
    case m::kBuyItemAck: OnBuyItemAck(*msg); break;
    default: break;
    }
}

bool CRightsGameDlg::ReadResult(CMsg& msg, int32_t& result, const char* function) const
{
    // Each handler that uses this calls it first: it takes the leading code off the body, so the
    // next read starts at the answer's own fields. The function name is passed on for the log.
    return pinfo_ui::ReadResult(&msg, result, function);
}

void CRightsGameDlg::OnRightsInfoAck(CMsg& msg)
{
    int32_t result = 0;
    uint32_t values[SRightsGame::kStateValues] = {};
    // The order of the conditions matters: the values are read only when the code is 0. They go
    // into a local array, so a short body leaves the stored state as it was.
    if (!ReadResult(msg, result, "CRightsGameDlg::OnRightsInfoAck") || result != 0 || !ReadRightsState(&msg, values))
        return;
    std::copy(std::begin(values), std::end(values), m_game.state);
    const bool attendant = Status() == SRightsGame::kAttendant;
    SetCurrentPackage("Datas\\UI.bin");
    if (auto* crown = dynamic_cast<Ctl2D::CCtlStatic*>(Ctl("Crown"))) {
        const std::vector<STexRect> frames = PictureFrames(attendant ? kCrownBright : kCrownGray);
        // If the picture has no frames, the crown keeps the ones it has.
        if (!frames.empty())
            crown->SetFrameList(frames);
    }
    ResetCurrentPackage();
    EnableCtl(Ctl("Curse"), attendant && m_game.interactions < uint32_t(kRightsMaxInteractions));
    EnableCtl(Ctl("AllUserList"), Status() == SRightsGame::kMaster);
    SetLabel("ConfuseNum", std::to_string(m_game.state[SRightsGame::kConfusions]));
    SetLabel("RescueNum", std::to_string(m_game.state[SRightsGame::kRescues]));
    // The second step of loading: the state is asked for only now, because OnRightsStateAck reads
    // its body according to Status() and needs this answer to have been applied first.
    Send(CMsg(rights_msg::kData));
}

void CRightsGameDlg::ApplyAttendantRows()
{
    // Depends on the role, the interactions used and the attendants held, so this method has to
    // run again after any of them changes.
    const bool canAct = Status() == SRightsGame::kMaster && m_game.interactions < uint32_t(kRightsMaxInteractions);
    for (int i = 0; i < kAttendantRows; ++i) {
        // With two attendants, rows 0 and 1 are enabled and the rows after them disabled; if
        // canAct is false, all of them are disabled.
        const bool on = canAct && size_t(i) < m_game.attendants.size();
        EnableCtl(Ctl("Torment%d", i), on);
        EnableCtl(Ctl("Release%d", i), on);
    }
    // Adding a place depends on the capacity alone, not on the role or the interactions left.
    EnableCtl(Ctl("Attendantadd"), m_game.capacity < uint32_t(SRightsGame::kMaxCapacity));
}

void CRightsGameDlg::ShowAttendantCount()
{
    char text[32];
    // Two attendants with a capacity of five show as "2/5".
    std::snprintf(text, sizeof(text), "%u/%u", unsigned(m_game.attendants.size()), m_game.capacity);
    SetLabel("MyAttendantsNum", text);
}

void CRightsGameDlg::FillAttendantList()
{
    auto* list = dynamic_cast<Ctl2D::CCtlReportList*>(Ctl("AllUserList"));
    if (!list)
        return;
    // The list is rebuilt from nothing, which keeps its rows in the same order as
    // m_game.attendants. The scroll range is updated last, when the final number of rows is known.
    list->DeleteAllItems();
    for (const std::string& name : m_game.attendants)
        list->AppendRow(name.c_str(), false);
    list->UpdateScrollRange();
}

void CRightsGameDlg::ShowItemCounts()
{
    // The shields have a field of their own because they come with the state answer; the two
    // potions are kept among the status values. The label numbers used here must match those in
    // OnBuyItemAck and OnRescueAck.
    SetLabel("buynum1", RightsOwnedText(m_game.shields));
    SetLabel("buynum2", RightsOwnedText(m_game.state[SRightsGame::kSoberPotions]));
    SetLabel("buynum3", RightsOwnedText(m_game.state[SRightsGame::kConfusionPotions]));
}

void CRightsGameDlg::CountdownCheck()
{
    // More than a label update: the check is handed a way to send, so calling it may also put a
    // message out through this dialog.
    SetLabel("FledCountdown", RightsCountdownCheck(m_game, [this](const CMsg& msg) { Send(msg); }));
}

void CRightsGameDlg::OnRightsStateAck(CMsg& msg)
{
    int32_t result = 0;
    const char* function = "CRightsGameDlg::OnRightsStateAck";
    // Success is carried in a flag instead of returning early, because the two calls at the end
    // have to run for a refused or short answer too.
    bool read = ReadResult(msg, result, function) && result == 0;
    // The whole body is read before anything changes.
    SRightsData data;
    uint32_t shields = 0, count = 0;
    std::vector<SRightsNews> events;
    if (read)
        read = ReadRightsData(&msg, Status(), data, true, kRightsTextMax);
    if (read) {
        msg.Read(shields).Read(count);
        read = !msg.HasError();
    }
    if (read) {
        count = BoundedCount(msg, count, kRightsEventMin, function, "event");
        for (uint32_t i = 0; read && i < count; ++i) {
            SRightsNews event;
            read = ReadRightsNews(&msg, false, event, kRightsTextMax);
            // An event whose read failed is pushed too, but `read` is then false and the whole
            // list is discarded unused.
            events.push_back(std::move(event));
        }
        if (!read)
            pinfo_ui::LogWarning(function, "rights state ends early; dropped");
    }
    if (read) {
        m_game.interactions = data.interactions;
        m_game.capacity = data.capacity;
        // Appended, not replaced, so what is already held stays in front. ClearRole is what
        // empties both lists. They run in parallel: the same index means the same attendant in
        // each, and they must grow and shrink together.
        m_game.attendants.insert(m_game.attendants.end(), data.attendants.begin(), data.attendants.end());
        m_game.attendantSeconds.insert(m_game.attendantSeconds.end(), data.attendantSeconds.begin(), data.attendantSeconds.end());
        // For any other role the stored master is left alone; the label below shows it only to an
        // attendant.
        if (Status() == SRightsGame::kAttendant) {
            m_game.master = data.master;
            m_game.masterSeconds = data.masterSeconds;
        }
        m_game.heartScore = data.heartScore;
        m_game.shields = shields;
        SetLabel("score", std::to_string(m_game.heartScore));
        EnableCtl(Ctl("change"), m_game.heartScore >= kRightsExchangeScore);
        // Only values above 200 are lowered: 240 becomes 200 and 201 becomes 161, while 200 stays
        // 200.
        m_game.counter = data.counter > 200 ? data.counter - 40 : data.counter;
        // A zero counter does not clear the flag; it keeps whatever value it had.
        if (m_game.counter != 0)
            m_game.counterFlag = 1;
        // Called after the attendants, interactions and capacity have been stored, since the row
        // buttons are worked out from all three.
        ApplyAttendantRows();
        SetLabel("InteractiveNum", std::to_string(m_game.interactions));
        ShowAttendantCount();
        if (Status() == SRightsGame::kMaster)
            FillAttendantList();
        SetLabel("MyNobility", Status() == SRightsGame::kAttendant ? m_game.master : std::string());
        for (SRightsNews& event : events) {
            // The line is made before the event is moved into the news, as its strings can't be
            // relied on after that.
            AddLine("MyInteractive", OwnLine(event));
            m_game.news.push_back(std::move(event));
        }
    }
    // Whatever the answer, the countdowns are checked and the items' counts shown.
    CountdownCheck();
    ShowItemCounts();
}

void CRightsGameDlg::OnBuyConfuseAck(CMsg& msg)
{
    int32_t result = 0;
    if (!ReadResult(msg, result, "CRightsGameDlg::OnBuyConfuseAck"))
        return;
    // The notice does not end the handler; the next test does. Other failure codes return without
    // a word.
    if (result == -1)
        Notice("G币不足呀，无法添加");
    if (result != 0)
        return;
    // The answer brings no new totals, so the dialog counts for itself: one counter for what can
    // be used, shown in the label, and one for what has been bought.
    ++m_game.state[SRightsGame::kConfusions];
    ++m_game.state[SRightsGame::kConfusionsBought];
    SetLabel("ConfuseNum", std::to_string(m_game.state[SRightsGame::kConfusions]));
}

void CRightsGameDlg::OnBuyRescueAck(CMsg& msg)
{
    int32_t result = 0;
    if (!ReadResult(msg, result, "CRightsGameDlg::OnBuyRescueAck"))
        return;
    if (result == -1)
        Notice("G币不足呀，无法添加");
    if (result != 0)
        return;
    // Counted in the same way as in OnBuyConfuseAck, on the rescue pair of counters.
    ++m_game.state[SRightsGame::kRescues];
    ++m_game.state[SRightsGame::kRescuesBought];
    SetLabel("RescueNum", std::to_string(m_game.state[SRightsGame::kRescues]));
}

void CRightsGameDlg::OnAddAttendantAck(CMsg& msg)
{
    int32_t result = 0;
    if (!ReadResult(msg, result, "CRightsGameDlg::OnAddAttendantAck"))
        return;
    if (result == -1)
        Notice("M币不足呀，无法添加");
    else if (result == -2)
        Notice("可拥有侍从人数超过上限");
    if (result != 0)
        return;
    // Raised locally, as the answer does not carry the new capacity. Reaching kMaxCapacity turns
    // the add button off below.
    ++m_game.capacity;
    // An attendant's count label is left as it is.
    if (Status() != SRightsGame::kAttendant)
        ShowAttendantCount();
    EnableCtl(Ctl("Attendantadd"), m_game.capacity < uint32_t(SRightsGame::kMaxCapacity));
}

void CRightsGameDlg::OnTormentAck(CMsg& msg)
{
    int32_t result = 0;
    if (!ReadResult(msg, result, "CRightsGameDlg::OnTormentAck"))
        return;
    if (result == -1)
        Notice("今天互动次数已达到6次，明天再来吧。");
    else if (result == -2)
        Notice("侍从也是人啊，您稍微消停会儿吧。");
    if (result != 0)
        return;
    ++m_game.interactions;
    SetLabel("InteractiveNum", std::to_string(m_game.interactions));
    // This may have been the day's last interaction, so the row buttons are worked out again after
    // the count has gone up.
    ApplyAttendantRows();
    SRightsNews line;
    // The answer names neither the action nor the attendant; both come from what the dialog
    // remembered in m_game.
    line.type = m_game.tormentAction;
    line.first = m_game.selectedName;
    // Types 11 to 20 are torments: 14 gives a sentence, while 21 passes an empty text to AddLine.
    // The interaction has been counted in either case.
    AddLine("MyInteractive", line.type >= 11 && line.type <= 20 ? RightsNewsLine(line) : std::string());
}

void CRightsGameDlg::OnCurseAck(CMsg& msg)
{
    int32_t result = 0;
    if (!ReadResult(msg, result, "CRightsGameDlg::OnCurseAck"))
        return;
    if (result == -1)
        Notice("今天互动次数已达到6次，明天再来吧。");
    else if (result == -2)
        Notice("诅咒也要有个限度，当心被主人发现，叫你吃不了兜着走哦");
    if (result != 0)
        return;
    // Curses and torments draw on the same daily count.
    ++m_game.interactions;
    SetLabel("InteractiveNum", std::to_string(m_game.interactions));
    EnableCtl(Ctl("Curse"), m_game.interactions < uint32_t(kRightsMaxInteractions));
    SRightsNews line;
    line.type = m_game.curseAction;
    // Curses are types 21 to 30. Only the type is filled in, and the sentence comes from OwnLine,
    // not from RightsNewsLine as for a torment.
    AddLine("MyInteractive", line.type >= 21 && line.type <= 30 ? OwnLine(line) : std::string());
}

void CRightsGameDlg::OnReleaseAck(CMsg& msg)
{
    int32_t result = 0;
    if (!ReadResult(msg, result, "CRightsGameDlg::OnReleaseAck") || result != 0)
        return;
    // A later answer may have shortened the list under the remembered index.
    const int index = m_game.selectedAttendant;
    if (index < 0 || size_t(index) >= m_game.attendants.size()) {
        pinfo_ui::LogWarning("CRightsGameDlg::OnReleaseAck", "no chosen attendant in the list; nothing changed");
        return;
    }
    Notice("你的奴隶已经释放了");
    // A release does not count as an interaction; it only adds a line to the log.
    SRightsNews line;
    line.type = 5;
    line.first = m_game.selectedName;
    AddLine("MyInteractive", RightsNewsLine(line));
    // Both lists lose the same index, or the times after it would belong to the wrong attendants.
    m_game.attendants.erase(m_game.attendants.begin() + index);
    m_game.attendantSeconds.erase(m_game.attendantSeconds.begin() + index);
    // After the erase the old index points at the next attendant. With -1, a second answer stops
    // at the range test above instead of removing that one.
    m_game.selectedAttendant = -1;
    // The buttons, the count and the list all derive from the attendants, so they are refreshed
    // after the erase.
    ApplyAttendantRows();
    ShowAttendantCount();
    FillAttendantList();
}

void CRightsGameDlg::OnFriendListAck(CMsg& msg)
{
    int32_t result = 0;
    const char* function = "CRightsGameDlg::OnFriendListAck";
    if (!ReadResult(msg, result, function) || result != 0)
        return;
    uint32_t count = 0;
    msg.Read(count);
    // A friend takes at least two name lengths.
    count = msg.HasError() ? 0 : BoundedCount(msg, count, 4, function, "friend");
    // Two parallel lists: a friend and that friend's noble share an index. They are filled
    // locally, so an answer that ends early leaves the shown list alone.
    std::vector<std::string> friends, nobles;
    for (uint32_t i = 0; !msg.HasError() && i < count; ++i) {
        std::string name, noble;
        msg.ReadString(name);
        msg.ReadString(noble);
        friends.push_back(name.substr(0, GbkCutLength(name.c_str(), name.size(), kRightsTextMax)));
        nobles.push_back(noble.substr(0, GbkCutLength(noble.c_str(), noble.size(), kRightsTextMax)));
    }
    uint32_t events = 0;
    msg.Read(events);
    // One test covers the friends and the number of events, before anything is stored.
    if (msg.HasError()) {
        pinfo_ui::LogWarning(function, "friends' list ends early; dropped");
        return;
    }
    events = BoundedCount(msg, events, kRightsEventMin, function, "friends' event");
    std::vector<SRightsNews> log;
    for (uint32_t i = 0; i < events; ++i) {
        SRightsNews event;
        // Handled more loosely than the friends: events read before the break are kept and shown.
        if (!ReadRightsNews(&msg, true, event, kRightsTextMax)) {
            pinfo_ui::LogWarning(function, "friends' log ends early; the rest dropped");
            break;
        }
        // The list's rescue by a friend names the rescuer first.
        if (event.type == 9)
            std::swap(event.first, event.second);
        log.push_back(std::move(event));
    }
    // The friends are replaced by each answer, while the events below are added to those already
    // held.
    m_game.rescueFriends = std::move(friends);
    m_game.rescueNobles = std::move(nobles);
    for (SRightsNews& event : log) {
        AddLine("FriendInteractive", RightsFriendNewsLine(event));
        m_game.friendNews.push_back(std::move(event));
    }
    const int rows = int(m_game.rescueFriends.size());
    // The last page counts from 0 and the shown page from 1, hence the + 1 in the label. If a page
    // held 5 rows, 10 friends would give (10 - 1) / 5 = 1, so two pages, and 11 friends would give
    // 2, so three. Subtracting one keeps a full last page from being followed by an empty one.
    m_game.lastRescuePage = rows > 0 ? (rows - 1) / SRightsGame::kFriendRows : 0;
    m_game.rescuePage = 1;
    // Runs after the lists and the page are set, as it shows the rows of that page.
    ShowRescueRows();
    SetLabel("RCLB", std::to_string(m_game.lastRescuePage + 1));
    SetLabel("LCLB", "1");
    EnableCtl(Ctl("LCBT"), false);
    EnableCtl(Ctl("RCBT"), m_game.lastRescuePage > 0);
}

void CRightsGameDlg::OnRescueAck(CMsg& msg)
{
    int32_t result = 0;
    if (!ReadResult(msg, result, "CRightsGameDlg::OnRescueAck"))
        return;
    // Only 0 goes on past the switch. A code without its own case ends the handler with no notice.
    switch (result) {
    case 0: break;
    case -1: Notice("对方不是奴隶"); return;
    case -2: Notice("今天已经被解救了3次，不能再被解救"); return;
    case -3: Notice("清醒药个数不够"); return;
    case -5: Notice("您今天的解救次数已用完"); return;
    default: return;
    }
    const int index = m_game.selectedRescue;
    // The list may have been replaced or shortened since the choice, so the index is checked
    // before the erase.
    if (index < 0 || size_t(index) >= m_game.rescueFriends.size()) {
        pinfo_ui::LogWarning("CRightsGameDlg::OnRescueAck", "no chosen friend in the list; nothing changed");
        return;
    }
    uint32_t& rescues = m_game.state[SRightsGame::kRescues];
    // The counter is unsigned: taking one from 0 would wrap to a huge number, so it stays at 0.
    rescues = rescues > 0 ? rescues - 1 : 0;
    SetLabel("RescueNum", std::to_string(rescues));
    Notice("您成功解救了好友");
    m_game.rescueFriends.erase(m_game.rescueFriends.begin() + index);
    m_game.rescueNobles.erase(m_game.rescueNobles.begin() + index);
    // Forgets the choice, so a repeated answer can't remove the friend who moved into this place.
    m_game.selectedRescue = -1;
    const int rows = int(m_game.rescueFriends.size());
    const int last = rows > 0 ? (rows - 1) / SRightsGame::kFriendRows : 0;
    if (last != m_game.lastRescuePage) {
        m_game.lastRescuePage = last;
        SetLabel("RCLB", std::to_string(last + 1));
    }
    // Rescuing the only friend on the last page removes that page: if page 3 was shown and `last`
    // falls to 1, page 2 is shown instead.
    if (m_game.rescuePage > last + 1)
        m_game.rescuePage = last + 1;
    // The next page's button follows the pages left (it stayed on when the rescue only took the
    // second page's last friend away while the first page was shown).
    EnableCtl(Ctl("RCBT"), m_game.rescuePage <= last);
    // Waits for the page correction above, so it does not show a page that no longer exists.
    ShowRescueRows();
    SRightsNews line;
    line.type = 3;
    line.first = m_game.selectedName;
    AddLine("MyInteractive", RightsNewsLine(line));
    uint32_t& sober = m_game.state[SRightsGame::kSoberPotions];
    // A rescue also uses up one sober potion, held at 0 like the rescues above.
    sober = sober > 0 ? sober - 1 : 0;
    SetLabel("buynum2", RightsOwnedText(sober));
}

void CRightsGameDlg::OnOwnEventAck(CMsg& msg)
{
    int32_t result = 0;
    if (!ReadResult(msg, result, "CRightsGameDlg::OnOwnEventAck") || result != 0)
        return;
    SRightsNews event;
    // False marks an own event and true, in OnFriendEventAck, a friend's. The format is the one
    // used for the events inside the state answer.
    if (!ReadRightsNews(&msg, false, event, kRightsTextMax)) {
        pinfo_ui::LogWarning("CRightsGameDlg::OnOwnEventAck", "event ends early; dropped");
        return;
    }
    AddLine("MyInteractive", OwnLine(event));
    m_game.news.push_back(std::move(event));
}

void CRightsGameDlg::OnFriendEventAck(CMsg& msg)
{
    int32_t result = 0;
    if (!ReadResult(msg, result, "CRightsGameDlg::OnFriendEventAck") || result != 0)
        return;
    SRightsNews event;
    if (!ReadRightsNews(&msg, true, event, kRightsTextMax)) {
        pinfo_ui::LogWarning("CRightsGameDlg::OnFriendEventAck", "friends' event ends early; dropped");
        return;
    }
    // Names are used in the order received: the swap for type 9 in OnFriendListAck applies to that
    // answer only.
    AddLine("FriendInteractive", RightsFriendNewsLine(event));
    m_game.friendNews.push_back(std::move(event));
}

void CRightsGameDlg::ClearRole()
{
    // Drops what belongs to the role, in memory and on the screen together. The friends' list, the
    // friends' events, the score and the item counts stay.
    m_game.attendants.clear();
    m_game.attendantSeconds.clear();
    m_game.news.clear();
    m_game.selectedAttendant = -1;
    m_game.firstRow = 0;
    EmptyList("AllUserList");
    EmptyList("MyInteractive");
}

void CRightsGameDlg::OnEscapeAck(CMsg& msg)
{
    int32_t result = 0;
    if (!ReadResult(msg, result, "CRightsGameDlg::OnEscapeAck") || result != 0)
        return;
    // Comes before the request for the page: OnRightsStateAck appends to the attendants, so old
    // ones would otherwise remain in front of the new.
    ClearRole();
    Notice("你的成功脱离了贵族的掌控。");
    Send(CMsg(rights_msg::kPage));
}

void CRightsGameDlg::OnAttendantLostAck(CMsg& msg)
{
    int32_t result = 0;
    if (!ReadResult(msg, result, "CRightsGameDlg::OnAttendantLostAck") || result != 0)
        return;
    std::string name;
    msg.ReadString(name);
    if (msg.HasError()) {
        pinfo_ui::LogWarning("CRightsGameDlg::OnAttendantLostAck", "lost attendant without a name; dropped");
        return;
    }
    // Cut to whole characters before it is put into the notice.
    name.resize(GbkCutLength(name.c_str(), name.size(), kRightsTextMax));
    Notice("你的侍从" + name + "脱离了你的控制");
    // The name serves only the notice. The whole role is cleared and asked for again, instead of
    // taking this one attendant out of the list.
    ClearRole();
    Send(CMsg(rights_msg::kPage));
}

void CRightsGameDlg::OnScoreAck(CMsg& msg)
{
    int32_t result = 0;
    if (!ReadResult(msg, result, "CRightsGameDlg::OnScoreAck") || result != 0)
        return;
    // Read into a local first, so an answer without a score leaves the old one and its button in
    // place.
    uint32_t score = 0;
    msg.Read(score);
    if (msg.HasError()) {
        pinfo_ui::LogWarning("CRightsGameDlg::OnScoreAck", "score missing; dropped");
        return;
    }
    m_game.heartScore = score;
    // A score equal to kRightsExchangeScore is already enough.
    EnableCtl(Ctl("change"), score >= kRightsExchangeScore);
    SetLabel("score", std::to_string(score));
}

void CRightsGameDlg::OnBuyItemAck(CMsg& msg)
{
    int32_t result = 0;
    if (!ReadResult(msg, result, "CRightsGameDlg::OnBuyItemAck"))
        return;
    if (result != 0) {
        // A code without a refusal text gives null and is passed over in silence.
        if (const char* refusal = RightsBuyRefusal(result))
            Notice(refusal);
        return;
    }
    uint32_t unused = 0, item = 0;
    // The first value is not used but has to be read to reach the item id behind it.
    msg.Read(unused).Read(item);
    if (msg.HasError()) {
        pinfo_ui::LogWarning("CRightsGameDlg::OnBuyItemAck", "purchase answer without its item; dropped");
        return;
    }
    // Each known item raises its own count by one, since the answer's total is not taken from the
    // body, and refreshes only its own label.
    switch (item) {
    case 101246:
        Notice("购买金刚罩成功");
        ++m_game.shields;
        SetLabel("buynum1", RightsOwnedText(m_game.shields));
        break;
    case 101247:
        Notice("购买迷魂药成功");
        ++m_game.state[SRightsGame::kConfusionPotions];
        SetLabel("buynum3", RightsOwnedText(m_game.state[SRightsGame::kConfusionPotions]));
        break;
    case 101248:
        Notice("购买清醒药成功");
        ++m_game.state[SRightsGame::kSoberPotions];
        SetLabel("buynum2", RightsOwnedText(m_game.state[SRightsGame::kSoberPotions]));
        break;
    default:
        // Another dialog's purchase: nothing to show here.
        pinfo_ui::LogWarning("CRightsGameDlg::OnBuyItemAck", "bought item " + std::to_string(item) + " is not the game's");
        break;
    }
}
