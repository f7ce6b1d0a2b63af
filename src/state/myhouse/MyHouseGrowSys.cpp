// The own house's plant menu and garden panel (Win_GrowSys): the pop menu's two entries (the log
// with the friends' list, and planting in the own pot), the garden log and the garden friends
// as the server sends them (13093, 13095), their tabs and pages, and the two actions on a
// friend's plant (watering, 13043; picking, 13050), which close the panel at once.
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlInput.h"
#include "2DControl/Delegate.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "data/BodyReader.h"
#include "data/player/PlayerNames.h"
#include "data/room/CohabitRoomSession.h"
#include "data/room/GardenData.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "state/lobby/LobbyUi.h"
#include "state/myhouse/MyHouseGardenTables.h"
#include "state/myhouse/StateMyHouse.h"
#include "state/room/RoomGardenTables.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;

namespace myhousegrow {

constexpr const char* kPlantMenu = "My3dHouse\\Plant_PopMenu.xml";
constexpr const char* kHappyPicture = "My3dHouse\\GrowSysLogHappy.an";
constexpr const char* kUnhappyPicture = "My3dHouse\\GrowSysLogUnHappy.an";
constexpr int kLogLines = CStateMyHouse::kGrowLogLines;
constexpr int kFriendRows = CStateMyHouse::kGardenFriendRows;
// A log entry holds at least its two texts' lengths and two bytes; a friend entry its name's
// length, two flags and the growth value.
constexpr size_t kLogEntryBytes = 2 + 1 + 1 + 2;
constexpr size_t kFriendEntryBytes = 2 + 1 + 1 + 4;

// __LINE__ expands inside this helper, so it is the same for each caller; the function name passed
// in is what tells the entries apart.
void Log(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateMyHouse::kSource, __LINE__, function, text.c_str());
}

// The format takes one %d. Control numbers start at 1, while m_friendRowNames starts at 0, hence
// the i - 1 wherever a row's name is used.
CCtlBase* Numbered(const char* format, int n)
{
    return lobbyui::FindF(format, n);
}

// The last page index of `count` entries at `perPage` a page (the last page holds at least one).
uint8_t LastPage(int32_t count, int32_t perPage)
{
    // With 10 a page, 10 entries give 0, 11 give 1 and 21 give 2. Subtracting 1 keeps an exactly
    // full page from adding an empty one; no entries also give 0.
    return uint8_t(count > perPage ? (count - 1) / perPage : 0);
}

// The delegate is already allocated when this runs, so it is deleted here if the control is
// missing. Callers can therefore pass a lookup's result unchecked, and must not use the delegate
// afterwards.
void BindClick(CCtlBase* c, CDelegate* handler)
{
    if (c)
        c->AddHandler(kOnClick, handler);
    else
        delete handler;
}

} // namespace myhousegrow

// Rows share one handler per action, and FriendOfButton later finds the row from the sender. The
// two pop menu entries are not bound here, because ShowPlantMenu creates their menu on demand.
void CStateMyHouse::BindGrowHandlers()
{
    using myhousegrow::BindClick;
    BindClick(lobbyui::Find("plant"), MakeDelegate(this, &CStateMyHouse::OnPlantMenuClick));
    BindClick(lobbyui::Find("Btn_GrowClose"), MakeDelegate(this, &CStateMyHouse::OnGrowCloseClick));
    BindClick(lobbyui::Find("Btn_GrowLog"), MakeDelegate(this, &CStateMyHouse::OnGrowLogTabClick));
    BindClick(lobbyui::Find("Btn_GrowFriend"), MakeDelegate(this, &CStateMyHouse::OnGardenFriendsTabClick));
    BindClick(lobbyui::Find("Btn_GrowSysLogUp"), MakeDelegate(this, &CStateMyHouse::OnGrowLogUpClick));
    BindClick(lobbyui::Find("Btn_GrowSysLogDown"), MakeDelegate(this, &CStateMyHouse::OnGrowLogDownClick));
    BindClick(lobbyui::Find("Btn_GrowSysFriendUp"), MakeDelegate(this, &CStateMyHouse::OnGardenFriendsUpClick));
    BindClick(lobbyui::Find("Btn_GrowSysFriendDown"), MakeDelegate(this, &CStateMyHouse::OnGardenFriendsDownClick));
    for (int i = 1; i <= myhousegrow::kFriendRows; ++i) {
        BindClick(myhousegrow::Numbered("Btn_GrowSysFriendIrrigate_%d", i),
                  MakeDelegate(this, &CStateMyHouse::OnIrrigateFriendClick));
        BindClick(myhousegrow::Numbered("Btn_GrowSysFriendGain_%d", i),
                  MakeDelegate(this, &CStateMyHouse::OnGainFriendClick));
    }
}

void CStateMyHouse::OnPlantMenuClick(int, ICtlInput*, int)
{
    ShowPlantMenu();
}

// The entries are bound after CreatePopMenu, once the menu's controls can be found, and again each
// time the menu is opened.
void CStateMyHouse::ShowPlantMenu()
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (!ui)
        return;
    SetCurrentPackage("Datas\\UI.bin");
    ui->CreatePopMenu(myhousegrow::kPlantMenu);
    myhousegrow::BindClick(ui->FindCtl("plantLog"), MakeDelegate(this, &CStateMyHouse::OnGrowLogClick));
    myhousegrow::BindClick(ui->FindCtl("plantPlant"), MakeDelegate(this, &CStateMyHouse::OnPlantPlantClick));
}

// The panel opens before the answers are in. OnGrowLogAck and OnGardenFriendsAck fill separate
// lists and page counters, so the two answers may come in either order.
void CStateMyHouse::OnGrowLogClick(int, ICtlInput*, int)
{
    lobbyui::Show("Win_GrowSys", true);
    StateNetSend(CMsg(myhousegarden::kMsgFriendGrowLog), 1);
    StateNetSend(CMsg(myhousegarden::kMsgGardenFriends), 1);
}

void CStateMyHouse::OnPlantPlantClick(int, ICtlInput*, int)
{
    SelectPot(1);
}

void CStateMyHouse::OnGrowCloseClick(int, ICtlInput*, int)
{
    lobbyui::Show("Win_GrowSys", false);
}

// The friend's name of the row whose button sent the click ("" for another control).
std::string CStateMyHouse::FriendOfButton(ICtlInput* sender, const char* format) const
{
    CCtlBase* c = sender ? sender->GetCtl() : nullptr;
    // Testing c in the loop matters: without it, a missing sender would compare equal to a row
    // button that was not found, and a click from nowhere would get a friend's name.
    for (int i = 1; c && i <= myhousegrow::kFriendRows; ++i)
        if (myhousegrow::Numbered(format, i) == c)
            return m_friendRowNames[i - 1];
    return "";
}

void CStateMyHouse::OnIrrigateFriendClick(int, ICtlInput* sender, int)
{
    const std::string name = FriendOfButton(sender, "Btn_GrowSysFriendIrrigate_%d");
    // An empty name covers both a control outside the rows and a row with no friend on it; in
    // either case nothing is sent and the panel stays open.
    if (name.empty())
        return;
    const CGardenData* garden = CGardenData::Get();
    CMsg water(roomgarden::kMsgCare);
    // The write order is the message layout: pot, action, house, a zero byte, the friend's name,
    // two zero bytes. The harvest request below puts the name first instead.
    water.Write(uint8_t(m_chosenPot));
    water.Write(myhousegarden::kCareWater);
    water.Write(uint8_t(garden ? garden->inMyHouse : 0));
    water.Write(uint8_t(0));
    water << name;
    water.Write(uint8_t(0));
    water.Write(uint8_t(0));
    StateNetSend(water, 1);
    lobbyui::Show("Win_GrowSys", false);
}

void CStateMyHouse::OnGainFriendClick(int, ICtlInput* sender, int)
{
    const std::string name = FriendOfButton(sender, "Btn_GrowSysFriendGain_%d");
    if (name.empty())
        return;
    const CGardenData* garden = CGardenData::Get();
    CMsg pick(roomgarden::kMsgHarvest);
    pick << name;
    pick.Write(uint8_t(m_chosenPot));
    // The kind comes from the garden data's current pot, not from the friend's row, and is 0 when
    // there is no pot.
    pick.Write(uint8_t(garden && garden->pot ? garden->pot->kind : 0));
    // The house value goes out as four bytes here but as one byte in the watering request; the
    // widths are part of each message and cannot be swapped.
    pick.Write(int32_t(garden ? garden->inMyHouse : 0));
    pick.Write(uint8_t(0));
    pick.Write(uint8_t(0));
    StateNetSend(pick, 1);
    lobbyui::Show("Win_GrowSys", false);
}

// Both buttons are enabled first and then narrowed, so no earlier state lingers. With last page 2,
// page 0 disables up, page 1 leaves both on and page 2 disables down; a single page disables both.
void CStateMyHouse::UpdateGrowPageButtons(bool friends)
{
    const CGardenData* garden = CGardenData::Get();
    if (!garden)
        return;
    // Counter pair 1 belongs to the log and pair 2 to the friends, matching the setters used in
    // the two answer handlers.
    uint8_t page = 0, last = 0;
    if (friends)
        garden->GetCounterPair2(&page, &last);
    else
        garden->GetCounterPair1(&page, &last);
    CCtlBase* up = lobbyui::Find(friends ? "Btn_GrowSysFriendUp" : "Btn_GrowSysLogUp");
    CCtlBase* down = lobbyui::Find(friends ? "Btn_GrowSysFriendDown" : "Btn_GrowSysLogDown");
    lobbyui::Enable(up, true);
    lobbyui::Enable(down, true);
    if (last == 0) {
        lobbyui::Enable(up, false);
        lobbyui::Enable(down, false);
        return;
    }
    if (page == 0)
        lobbyui::Enable(up, false);
    if (page == last)
        lobbyui::Enable(down, false);
}

// Runs before each page is drawn, so that a short last page does not keep lines and pictures of
// the page before it.
void CStateMyHouse::ClearGrowLogLines()
{
    for (int i = 1; i <= myhousegrow::kLogLines; ++i) {
        lobbyui::SetText(myhousegrow::Numbered("Lab_GrowSysLog_%d", i), "");
        lobbyui::Show(myhousegrow::Numbered("Lab_GrowSysLogPicture_%d", i), false);
    }
}

void CStateMyHouse::ShowGrowLogPage()
{
    ClearGrowLogLines();
    const CGardenData* garden = CGardenData::Get();
    if (!garden)
        return;
    // Records are numbered across all pages: if a page held 5 lines, page 2 would start at record
    // 10. The loop ends early at the first record that cannot be read, leaving the remaining lines
    // blank.
    size_t next = size_t(garden->logPage) * myhousegrow::kLogLines;
    for (int i = 1; i <= myhousegrow::kLogLines; ++i, ++next) {
        std::string visitor, plant, head;
        uint8_t stole = 0;
        if (!garden->GetLogRecord(next, &visitor, &plant, &stole, &head))
            break;
        std::string line = head + ": " + visitor;
        // Only 0 counts as watering; any other value takes the theft text, and the picture below
        // applies the same test so that text and mood agree.
        line += stole == 0 ? "来你的小屋给你的" + plant + "果树浇了水。" : "来你的小屋偷了你的" + plant + "果实1个。";
        CCtlBase* text = myhousegrow::Numbered("Lab_GrowSysLog_%d", i);
        CCtlBase* picture = myhousegrow::Numbered("Lab_GrowSysLogPicture_%d", i);
        lobbyui::SetText(text, line);
        lobbyui::SetFrames(picture, lobbyui::Frames(stole == 0 ? myhousegrow::kHappyPicture : myhousegrow::kUnhappyPicture));
        lobbyui::Show(text, true);
        lobbyui::Show(picture, true);
    }
    UpdateGrowPageButtons(false);
}

void CStateMyHouse::ClearGardenFriendRows()
{
    for (int i = 1; i <= myhousegrow::kFriendRows; ++i) {
        lobbyui::SetText(myhousegrow::Numbered("Lab_GrowSysFriendName_%d", i), "");
        if (auto* bar = dynamic_cast<CCtlProgressBar*>(myhousegrow::Numbered("Pro_GrowSysFriend_%d", i)))
            bar->SetPos(INT32_MIN);
        lobbyui::Enable(myhousegrow::Numbered("Btn_GrowSysFriendIrrigate_%d", i), false);
        lobbyui::Enable(myhousegrow::Numbered("Btn_GrowSysFriendGain_%d", i), false);
        // The names must go together with the labels: a click on a cleared row then finds an empty
        // name and sends nothing.
        m_friendRowNames[i - 1].clear();
    }
}

void CStateMyHouse::ShowGardenFriendsPage()
{
    const CGardenData* garden = CGardenData::Get();
    if (!garden)
        return;
    // With no entries the rows are left as they are; OnGardenFriendsAck has already cleared them
    // before storing an empty list. The page buttons are refreshed in both cases.
    if (!garden->friendEntries.empty()) {
        ClearGardenFriendRows();
        size_t next = size_t(garden->friendPage) * myhousegrow::kFriendRows;
        for (int i = 1; i <= myhousegrow::kFriendRows; ++i, ++next) {
            std::string name;
            uint32_t value = 0;
            bool water = false, pick = false;
            if (!garden->GetFriendEntry(next, &name, &value, &water, &pick))
                break;
            lobbyui::SetText(myhousegrow::Numbered("Lab_GrowSysFriendName_%d", i), name);
            if (auto* bar = dynamic_cast<CCtlProgressBar*>(myhousegrow::Numbered("Pro_GrowSysFriend_%d", i)))
                bar->SetPos(value > uint32_t(INT32_MAX) ? INT32_MAX : int32_t(value));
            lobbyui::Enable(myhousegrow::Numbered("Btn_GrowSysFriendIrrigate_%d", i), water);
            lobbyui::Enable(myhousegrow::Numbered("Btn_GrowSysFriendGain_%d", i), pick);
            // Kept for FriendOfButton, so a click acts on the friend shown in the row, whatever
            // the page.
            m_friendRowNames[i - 1] = name;
        }
    }
    UpdateGrowPageButtons(true);
}

// Reads the whole answer into local vectors and touches the garden data only once all of it has
// been read. After a bad answer the lines are blank, but the old records remain and reappear when
// the tab or page is redrawn.
void CStateMyHouse::OnGrowLogAck(CMsg& msg)
{
    ClearGrowLogLines();
    CGardenData* garden = CGardenData::Get();
    CBodyReader r(msg);
    const int32_t count = r.Get<int32_t>();
    // The count sizes the vectors below, so it is checked against the body first: 1000 log entries
    // need at least 6000 bytes.
    if (!r.Ok() || !r.CanHold(count, myhousegrow::kLogEntryBytes)) {
        myhousegrow::Log("CStateMyHouse::OnGrowLogAck", "log count " + std::to_string(count) + " does not fit 13093");
        return;
    }
    std::vector<GardenLogRecord> read(static_cast<size_t>(count));
    // The kinds are kept beside the records because AddLogRecord takes the kind as an argument of
    // its own.
    std::vector<uint8_t> kinds(read.size());
    for (size_t i = 0; i < read.size(); ++i) {
        read[i].visitor = r.Text();
        r >> kinds[i] >> read[i].stole;
        read[i].headText = r.Text();
    }
    // One check after the loop covers all the reads in it, so a half-read list is never stored.
    if (!r.Ok()) {
        myhousegrow::Log("CStateMyHouse::OnGrowLogAck", "13093 ends early");
        return;
    }
    if (!garden)
        return;
    // Clearing first makes the answer replace the old log instead of adding to it.
    garden->logRecords.clear();
    for (size_t i = 0; i < read.size(); ++i)
        garden->AddLogRecord(read[i].visitor, kinds[i], read[i].stole, read[i].headText);
    // Going back to page 0 keeps an old page number from pointing past a shorter list. It has to
    // happen before the page is drawn, which reads these counters.
    garden->SetCounterPair1(0, myhousegrow::LastPage(count, myhousegrow::kLogLines));
    ShowGrowLogPage();
}

// Follows the same order as the log answer: clear the rows, check the count, read everything
// locally, then replace the list, reset the page and draw.
void CStateMyHouse::OnGardenFriendsAck(CMsg& msg)
{
    ClearGardenFriendRows();
    CGardenData* garden = CGardenData::Get();
    CBodyReader r(msg);
    const int32_t count = r.Get<int32_t>();
    // At 8 bytes for the smallest entry, 100 friends need at least 800 bytes.
    if (!r.Ok() || !r.CanHold(count, myhousegrow::kFriendEntryBytes)) {
        myhousegrow::Log("CStateMyHouse::OnGardenFriendsAck", "friend count " + std::to_string(count) + " does not fit 13095");
        return;
    }
    struct SRead {
        std::string name;
        uint8_t water = 0, pick = 0;
        int32_t value = 0;
    };
    std::vector<SRead> read(static_cast<size_t>(count));
    for (SRead& e : read) {
        e.name = r.Text();
        r >> e.water >> e.pick >> e.value;
    }
    if (!r.Ok()) {
        myhousegrow::Log("CStateMyHouse::OnGardenFriendsAck", "13095 ends early");
        return;
    }
    if (!garden)
        return;
    garden->friendEntries.clear();
    // The growth value comes last in the message but second here, ahead of the two flags.
    for (const SRead& e : read)
        garden->AddFriendEntry(e.name, uint32_t(e.value), e.water, e.pick);
    garden->SetCounterPair2(0, myhousegrow::LastPage(count, myhousegrow::kFriendRows));
    ShowGardenFriendsPage();
}

// The open tab's own button is disabled and the other enabled. Nothing is requested from the
// server; the page is drawn from the stored records.
void CStateMyHouse::OnGrowLogTabClick(int, ICtlInput*, int)
{
    lobbyui::Enable("Btn_GrowLog", false);
    lobbyui::Enable("Btn_GrowFriend", true);
    lobbyui::Show("Win_GrowSysLogPanel", true);
    lobbyui::Show("Win_GrowSysFriendPanel", false);
    ShowGrowLogPage();
}

void CStateMyHouse::OnGardenFriendsTabClick(int, ICtlInput*, int)
{
    lobbyui::Enable("Btn_GrowLog", true);
    lobbyui::Enable("Btn_GrowFriend", false);
    lobbyui::Show("Win_GrowSysLogPanel", false);
    lobbyui::Show("Win_GrowSysFriendPanel", true);
    ShowGardenFriendsPage();
}

// A page step stays within the first and last page (the buttons are disabled there, but a
// click may still come through).
void CStateMyHouse::StepGrowPage(bool friends, int step)
{
    CGardenData* garden = CGardenData::Get();
    if (!garden)
        return;
    // A reference, so that the assignment below changes the page stored in the garden data, which
    // the draw functions then read.
    uint8_t& page = friends ? garden->friendPage : garden->logPage;
    const uint8_t last = friends ? garden->friendLastPage : garden->logLastPage;
    // Computed as int because the page is an unsigned byte: page 0 with step -1 gives -1 and is
    // refused, where a byte would wrap to 255.
    const int next = int(page) + step;
    if (next < 0 || next > last)
        return;
    page = uint8_t(next);
    if (friends)
        ShowGardenFriendsPage();
    else
        ShowGrowLogPage();
}

// Up moves toward page 0, which holds the first entries of the list, and down toward the last
// page.
void CStateMyHouse::OnGrowLogUpClick(int, ICtlInput*, int) { StepGrowPage(false, -1); }
void CStateMyHouse::OnGrowLogDownClick(int, ICtlInput*, int) { StepGrowPage(false, 1); }
void CStateMyHouse::OnGardenFriendsUpClick(int, ICtlInput*, int) { StepGrowPage(true, -1); }
void CStateMyHouse::OnGardenFriendsDownClick(int, ICtlInput*, int) { StepGrowPage(true, 1); }
