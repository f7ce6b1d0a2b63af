/*
 * Runs the research room of the star agency: upgrading the room, starting, speeding up and
 * cancelling a research, and showing the technologies with price, duration and needed room level.
 * A click on a paying or cancelling button asks first; the confirmed answer sends a request, and
 * the matching acknowledgement changes the shared company record, the player's balance and the
 * countdowns, then redraws the controls. Two timer groups, one for the upgrade and one for
 * research, decide what is running, and the update step only turns them into text. The tables must
 * be loaded before the controls are created, because list, prices and tips are drawn from them.
 */
#include "dialog/superstar/SuperStarResearchRoomDlg.h"

#include <cstdio>
#include <cstring>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/Delegate.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/TableLines.h"
#include "dialog/DlgControls.h"
#include "dialog/baby/CoupleDlgUi.h"
#include "dialog/superstar/BuildingUpgrade.h"
#include "dialog/superstar/SpeedUpPanel.h"
#include "dialog/superstar/SuperStarAcademyDlg.h"
#include "state/lobby/LobbyUi.h"
#include "state/superstar/StarAgencyRead.h"

using Ctl2D::MakeDelegate;
using RD = CSuperStarResearchRoomDlg;

// File-local helpers in a namespace of the file's own: the dialogs of this folder build as one
// batch.
namespace researchdlg {

constexpr const char* kSource = ".\\dialog\\superstar\\SuperStarResearchRoomDlg";

void RoomLog(const char* function, const std::string& text) { coupledlg::Log(kSource, function, text); }

Ctl2D::CCtlBase* RoomCtl(const char* name) { return FindDlgCtl(name); }

// Reads past the end are not reported here. The callers read first and ask RoomShort afterwards,
// before they act on the value.
int32_t RoomRead(CMsg* msg) { return staragency::read::ReadI32(*msg); }

// Returns true when an earlier read ran past the message, and logs it. Handlers call it once after
// the result code and again after the fields that only a success carries, so a truncated success
// changes neither record nor timers.
bool RoomShort(CMsg* msg, const char* function)
{
    if (!msg->HasError())
        return false;
    RoomLog(function, "message " + std::to_string(msg->GetID()) + " shorter than its fields: ignored");
    return true;
}

// Seconds left in a timer group. Without a timer table it is 0, which callers treat the same as
// nothing running.
uint32_t RoomLeft(uint32_t group)
{
    CTimerTable* timers = staragency::read::Timers();
    return timers ? timers->GetRemainingDefault(group) : 0;
}

// Message boxes: kind 1 tells, kind 6 asks.
void RoomTell(const std::string& text) { coupledlg::Notice(1, text); }

// "需要%s%d级研发室": one blank before a level of one digit.
std::string RoomNeeded(int32_t level) { return lobbyui::Format("需要%s%d级研发室", level < 10 ? " " : "", level); }

} // namespace researchdlg
using namespace researchdlg;

CSuperStarResearchRoomDlg::CSuperStarResearchRoomDlg() = default;

CSuperStarResearchRoomDlg::~CSuperStarResearchRoomDlg() { *m_alive = false; }

void CSuperStarResearchRoomDlg::RegisterHandlers()
{
    SetHandler(kMsgUpgradeAck, &RD::OnUpgradeAck);
    SetHandler(kMsgUpgradeSpeedUpAck, &RD::OnUpgradeSpeedUpAck);
    SetHandler(kMsgResearchAck, &RD::OnResearchStartAck);
    // The screen reads the speed-up's answer; the dialog only stops waiting.
    SetHandler(kMsgResearchSpeedUpAck, [](CMsg*) {});
    SetHandler(kMsgCancelAck, &RD::OnCancelAck);
    SetHandler(kNoticeUpgradeDone, &RD::OnUpgradeDone);
    SetHandler(kNoticeResearchDone, &RD::OnResearchDone);
    AddLockName("WinResearchRoomDlg");
    AddLockName("SP");
    // Both tables are read here because CreateControls already needs them for the upgrade tip and
    // the technology list.
    LoadTables();
    SetEffects(1, 1, 1);
}

// A missing table is logged and leaves its rows as they were, empty on a first load. With no room
// rows, level 0 already satisfies level >= size in UpdateUpgradeTip, so the room counts as fully
// upgraded and its button stays disabled.
void CSuperStarResearchRoomDlg::LoadTables()
{
    std::string text;
    if (ReadPackageTable(kRoomTable, text))
        ParseResearchRoomInfo(text.data(), text.size());
    else
        RoomLog("CSuperStarResearchRoomDlg::LoadTables", std::string("no ") + kRoomTable + ": the room has no levels");
    if (ReadPackageTable(kTechTable, text))
        ParseTechnologyInfo(text.data(), text.size());
    else
        RoomLog("CSuperStarResearchRoomDlg::LoadTables", std::string("no ") + kTechTable + ": the technologies have no names");
}

// Row order carries meaning: row n holds the requirement, cost and duration of going from level n
// to n + 1, so lines of the table must not be sorted or dropped. Clearing first makes a second
// load replace the rows instead of appending to them.
void CSuperStarResearchRoomDlg::ParseResearchRoomInfo(const char* data, size_t size)
{
    m_rooms.clear();
    ForEachTableLine(data, size, [this](const char* line) {
        ResearchRoomRow row;
        std::sscanf(line, "%d %d %d", &row.companyLevel, &row.cost, &row.seconds);
        m_rooms.push_back(row);
    });
}

// The row index is what a technology step's position refers to, so the order of lines must be
// kept.
void CSuperStarResearchRoomDlg::ParseTechnologyInfo(const char* data, size_t size)
{
    m_techs.clear();
    ForEachTableLine(data, size, [this](const char* line) {
        char name[260] = {};
        TechnologyRow row;
        // The width 259 leaves one byte of the buffer for the terminator. %s stops at white space,
        // so a name cannot contain blanks: "Stage2 3 500 3600" gives name "Stage2", room level 3,
        // price 500 and 3600 seconds.
        std::sscanf(line, "%259s %d %d %d", name, &row.roomLevel, &row.price, &row.seconds);
        row.name = name;
        m_techs.push_back(std::move(row));
    });
}

int32_t CSuperStarResearchRoomDlg::NameNumber(const std::string& name)
{
    // A name without a number used to leave the request's field unset: it is 0.
    int32_t number = 0;
    // The first pattern skips at least one non-digit, so "Stage12" gives 12, but it fails on a
    // name that starts with a digit. The second pattern catches that case: "12Stage" also gives
    // 12.
    if (std::sscanf(name.c_str(), "%*[^0-9]%d", &number) != 1 && std::sscanf(name.c_str(), "%d", &number) != 1)
        number = 0;
    return number;
}

void CSuperStarResearchRoomDlg::CreateControls()
{
    // The layout has to be loaded first, since every control below is looked up by name.
    LoadDlgXml(kLayout, true);
    m_pMainWnd = FindDlgCtl(kMainWindowName);
    using Click = void (RD::*)(int, Ctl2D::ICtlInput*, int);
    const std::pair<const char*, Click> clicks[] = {
        {"Upgrade", &RD::OnUpgrade},
        {"ResearchAndDevelopment", &RD::OnResearch},
        {"UpgradeSpeedUp", &RD::OnUpgradeSpeedUp},
        {"SpeedUp", &RD::OnResearchSpeedUp},
        {"Cancel", &RD::OnCancel},
    };
    BindClick("Close", MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose));
    for (const auto& [name, handler] : clicks)
        BindClick(name, MakeDelegate(this, handler));
    Ctl2D::CCtlReportList* list = TechList();
    if (list)
        list->m_clickHandlers.Add(MakeDelegate(this, &RD::ShowTechnologyInfo));

    Ctl2D::CCtlBase* panel = RoomCtl("SP");
    m_panel = std::make_unique<CSpeedUpPanel>(panel, RoomCtl("WinResearchRoomDlg"));
    m_panel->CreateSpeedUpPanel();
    m_panel->AddAction(MakeDelegate(this, &RD::OnSpeedUp));
    ShowCtl(panel, false);
    // The dialog can be opened while a countdown is already running, so the starting state comes
    // from the timer group and the company record, not from an assumed idle room.
    const bool upgrading = RoomLeft(kGroupUpgrade) != 0;
    ShowCtl(RoomCtl("Upgrade"), !upgrading);
    ShowUpgradeTimer(upgrading);
    const bool researching = Researching() != 0;
    EnableCtl(RoomCtl("SpeedUp"), researching);
    EnableCtl(RoomCtl("Cancel"), researching);
    if (auto* window = dynamic_cast<Ctl2D::CCtlStatic*>(RoomCtl("WinResearchRoomDlg")))
        window->SetNeedScrollWheel(1);
    ShowLevel();
    UpdateUpgradeTip();
    if (researching) {
        // The company record counts technologies from 1 and uses 0 for none, while rows and icon
        // files count from 0: a record value of 3 means row 2 and Technology2.an.
        const int32_t i = Researching() - 1;
        if (auto* icon = dynamic_cast<Ctl2D::CCtlStatic*>(RoomCtl("Icon")))
            icon->SetAnimationName(lobbyui::Format("%sTechnology%d.an", kFolder, i).c_str());
        coupledlg::SetText(RoomCtl("TechnologyName"), TechNameOf(i));
    } else {
        ClearResearchDisplay();
    }
    FillTechnologyList();
    // The first technology is chosen at once, so the description panel is filled and OnResearch
    // finds a selection without a click.
    if (list && list->GetRowCount() > 0) {
        list->SelectItem(0);
        ShowInfo(0);
    }
}

// ---- look-ups ----

Ctl2D::CCtlReportList* CSuperStarResearchRoomDlg::TechList() const
{
    return dynamic_cast<Ctl2D::CCtlReportList*>(RoomCtl("TechnologyList"));
}

int32_t CSuperStarResearchRoomDlg::RoomLevel() const
{
    const CompanyRecord* company = staragency::read::Company();
    return company ? company->researchLevel : 0;
}

int32_t CSuperStarResearchRoomDlg::Researching() const
{
    const CompanyRecord* company = staragency::read::Company();
    return company ? company->researching : 0;
}

int32_t CSuperStarResearchRoomDlg::TechnologyCount() const
{
    CSuperStarCompany* holder = CSuperStarCompany::Get();
    return holder ? int32_t(holder->GetTechnologyCount()) : 0;
}

// Callers pass the current level as the index, which picks the row of the next upgrade. Null means
// there is no such row, and each caller then falls back to 0 for the field it wants. The pointer
// goes into m_rooms and is invalid after the table is parsed again.
const ResearchRoomRow* CSuperStarResearchRoomDlg::RoomRow(int32_t index) const
{
    if (index >= 0 && size_t(index) < m_rooms.size())
        return &m_rooms[size_t(index)];
    RoomLog("CSuperStarResearchRoomDlg::RoomRow", "room row " + std::to_string(index) + " outside the table of " +
                                                   std::to_string(m_rooms.size()) + ": reads 0");
    return nullptr;
}

// A technology's list index is not its table row. The company holder gives the current step of
// technology i, and the step's position gives the row: if technology 1 stands at position 7, its
// name and price come from m_techs[7]. A missing holder, step or row gives null, which callers
// show as an empty name and zeros.
const TechnologyRow* CSuperStarResearchRoomDlg::TechRowOf(int32_t i) const
{
    CSuperStarCompany* holder = CSuperStarCompany::Get();
    const CSuperStarCompany::TechStep* step = holder && i >= 0 ? holder->GetTechnologyStep(size_t(i)) : nullptr;
    if (step && step->position >= 0 && size_t(step->position) < m_techs.size())
        return &m_techs[size_t(step->position)];
    RoomLog("CSuperStarResearchRoomDlg::TechRowOf", "technology " + std::to_string(i) + " has no row in " + kTechTable +
                                                    ": no name, no price");
    return nullptr;
}

std::string CSuperStarResearchRoomDlg::TechNameOf(int32_t i) const
{
    const TechnologyRow* row = TechRowOf(i);
    return row ? row->name : std::string();
}

// False means either that the technology is at its last step or that there is no step for it at
// all; ShowTechnologyRow marks both as completed.
bool CSuperStarResearchRoomDlg::HasNextLevel(int32_t i) const
{
    CSuperStarCompany* holder = CSuperStarCompany::Get();
    const CSuperStarCompany::TechStep* step = holder && i >= 0 ? holder->GetTechnologyStep(size_t(i)) : nullptr;
    return step && step->next.has_value();
}

bool CSuperStarResearchRoomDlg::IsSelected(int32_t row) const
{
    Ctl2D::CCtlReportList* list = TechList();
    return list && list->GetRowValue(row);
}

void CSuperStarResearchRoomDlg::ShowLevel() { coupledlg::SetText(RoomCtl("Level"), std::to_string(RoomLevel())); }

// Shows a question and passes the answer code to the given member function.
void CSuperStarResearchRoomDlg::Ask(const std::string& text, void (RD::*answer)(int))
{
    // The box may be answered after the dialog is gone. The callback therefore keeps only a weak
    // pointer, which does not prolong m_alive, and tests it before touching this.
    std::weak_ptr<bool> alive = m_alive;
    coupledlg::Notice(6, text, [this, alive, answer](int code) {
        if (!alive.expired())
            (this->*answer)(code);
    });
}

// ---- the technology list ----

void CSuperStarResearchRoomDlg::FillTechnologyList()
{
    Ctl2D::CCtlReportList* list = TechList();
    if (!list)
        return;
    list->Clear();
    const int32_t count = TechnologyCount();
    for (int32_t i = 0; i < count; ++i) {
        // Everything else uses the row number as the technology index, so filling stops as soon as
        // the list puts an item anywhere but at i.
        if (list->InsertItemWithColors(i, "") != i)
            break;
        ShowTechnologyRow(i);
    }
    // Done once after the loop, when the final number of rows is known.
    list->UpdateScrollRange();
}

// Rewrites one row from the current company record and technology step. Callers must change the
// record before calling it, because the suffix and colour are worked out from it here.
void CSuperStarResearchRoomDlg::ShowTechnologyRow(int32_t i)
{
    Ctl2D::CCtlReportList* list = TechList();
    if (!list || i < 0 || i >= list->GetRowCount())
        return;
    const TechnologyRow* row = TechRowOf(i);
    const std::string name = row ? row->name : std::string();
    // These two rows are announced as coming later: they are greyed and disabled whatever the
    // company's progress, and get no room level text.
    if (i == kLaterRows[0] || i == kLaterRows[1]) {
        list->SetItemText(i, 1, lobbyui::Format("%s（敬请期待）", name.c_str()).c_str(), nullptr, kColourGrey);
        list->SetRowEnabled(i, false);
        return;
    }
    // The running research wins over completion, so a last step still being researched is not
    // shown as finished. With i = 2 the row is the running one when the record holds 3.
    const bool researching = i + 1 == Researching();
    const bool completed = !researching && !HasNextLevel(i);
    const char* suffix = researching ? "（研发中）" : completed ? "（完成）" : "";
    list->SetItemText(i, 1, lobbyui::Format("%s%s", name.c_str(), suffix).c_str(), nullptr,
                      researching || completed ? kColourGrey : kColourOpen);
    // Only the low byte of the table's level counts, so it lies between 0 and 255.
    list->SetItemText(i, 2, RoomNeeded(row ? int32_t(uint8_t(row->roomLevel)) : 0).c_str());
}

void CSuperStarResearchRoomDlg::ShowTechnologyInfo(Ctl2D::ICtlInput*, int row) { ShowInfo(row); }

// Fills the description, price and duration of technology i, and decides whether it can be
// started. Indices outside the list leave the panel as it is.
void CSuperStarResearchRoomDlg::ShowInfo(int32_t i)
{
    if (i < 0 || i >= TechnologyCount())
        return;
    CSuperStarCompany* holder = CSuperStarCompany::Get();
    const CSuperStarCompany::TechStep* step = holder ? holder->GetTechnologyStep(size_t(i)) : nullptr;
    std::string description;
    // The text of the next step is preferred, as that is what a research would bring. A technology
    // without one shows its general text, or nothing if that is absent too.
    if (step && step->next)
        description = *step->next;
    else if (holder && holder->GetTechnologyText(size_t(i)))
        description = *holder->GetTechnologyText(size_t(i));
    coupledlg::SetText(RoomCtl("Description"), description);
    const TechnologyRow* row = TechRowOf(i);
    coupledlg::SetText(RoomCtl("Money"), lobbyui::Format("%s%d%s", "＄", row ? row->price : 0, "（M币）"));
    coupledlg::SetText(RoomCtl("Time"), FormatDuration(uint32_t(row ? row->seconds : 0)));
    // Research is offered only when none is running and a next step exists. Then both controls are
    // shown but exactly one is enabled: the button if the room level suffices, otherwise the tip
    // naming the level. At room level 2 with 3 needed, the tip is enabled and says Lv3.
    const bool open = Researching() == 0 && step && step->next;
    const int32_t needed = row ? int32_t(uint8_t(row->roomLevel)) : 0;
    const bool reached = RoomLevel() >= needed;
    ShowCtl(RoomCtl("ResearchAndDevelopment"), open);
    ShowCtl(RoomCtl("RDTip"), open);
    EnableCtl(RoomCtl("ResearchAndDevelopment"), open && reached);
    EnableCtl(RoomCtl("RDTip"), open && !reached);
    if (open && !reached)
        coupledlg::SetTip(RoomCtl("RDTip"), lobbyui::Format("需要研发室到达Lv%d，才可升级！", needed));
}

void CSuperStarResearchRoomDlg::Update()
{
    // Another screen took the dialog layer: the controls are gone.
    if (ScreenGone())
        return;
    CTimerTable* timers = staragency::read::Timers();
    // Written only while the record names a research, so the blank left by ClearResearchDisplay is
    // not overwritten.
    if (Researching() != 0)
        coupledlg::SetText(RoomCtl("RemainingTime"), FormatDuration(RoomLeft(kGroupResearch)));
    Ctl2D::CCtlBase* upgradeTimer = RoomCtl("UpgradeTimer");
    // HasGroup is tested because RoomLeft gives 0 for a missing countdown too, and the label would
    // then show a zero time.
    if (upgradeTimer && upgradeTimer->IsVisible() && timers && timers->HasGroup(kGroupUpgrade))
        coupledlg::SetText(upgradeTimer, FormatDuration(RoomLeft(kGroupUpgrade)));
    // The panel serves both countdowns, and m_target, set by the button that opened it, tells
    // which one it follows.
    if (m_panel && m_panel->IsShown() && m_target != kTargetNone)
        m_panel->UpdateSpeedUpPanel(RoomLeft(m_target == kTargetUpgrade ? kGroupUpgrade : kGroupResearch));
}

// ---- the room upgrade ----

void CSuperStarResearchRoomDlg::UpdateUpgradeTip()
{
    const int32_t level = RoomLevel();
    bool possible = false;
    if (level >= int32_t(m_rooms.size())) {
        coupledlg::SetTip(RoomCtl("UpgradeTip"), "已经达到最高等级！");
    } else {
        const ResearchRoomRow* row = RoomRow(level);
        const int32_t needed = row ? int32_t(uint8_t(row->companyLevel)) : 0;
        const CompanyRecord* company = staragency::read::Company();
        possible = company && company->level >= needed;
        if (!possible)
            coupledlg::SetTip(RoomCtl("UpgradeTip"), lobbyui::Format("当经济公司达到Lv%d时方可升级！", needed));
    }
    EnableCtl(RoomCtl("Upgrade"), possible);
    EnableCtl(RoomCtl("UpgradeTip"), !possible);
}

void CSuperStarResearchRoomDlg::ShowUpgradeTimer(bool shown)
{
    for (const char* name : {"Timer", "UpgradeTimer", "UpgradeSpeedUp"})
        ShowCtl(RoomCtl(name), shown);
}

// Only asks, quoting the cost of the next level. Nothing is sent until OnUpgradeConfirmed gets the
// accepting answer.
void CSuperStarResearchRoomDlg::OnUpgrade(int, Ctl2D::ICtlInput*, int)
{
    const ResearchRoomRow* row = RoomRow(RoomLevel());
    Ask(lobbyui::Format("需要花费%d星币升级研发室，是否升级？", row ? row->cost : 0), &RD::OnUpgradeConfirmed);
}

void CSuperStarResearchRoomDlg::OnUpgradeConfirmed(int answer)
{
    if (answer != kAnswerOk)
        return;
    CMsg msg(kMsgUpgrade);
    msg.Write(kUpgradeKind);
    SendRequest(&msg, 1, 0);
    // Restarts the group's clock at the moment of sending; OnUpgradeAck reads the elapsed time
    // from it to allow for the delay of the reply.
    if (CTimerTable* timers = staragency::read::Timers())
        timers->ResetGroup(kGroupUpgrade);
}

void CSuperStarResearchRoomDlg::OnUpgradeAck(CMsg* msg)
{
    const int32_t result = RoomRead(msg);
    if (RoomShort(msg, "CSuperStarResearchRoomDlg::OnUpgradeAck"))
        return;
    switch (result) {
    case 0: {
        const int32_t cost = RoomRead(msg);
        if (RoomShort(msg, "CSuperStarResearchRoomDlg::OnUpgradeAck"))
            return;
        // Subtracting as unsigned makes an out-of-range result wrap instead of being undefined
        // signed overflow.
        if (CompanyRecord* company = staragency::read::Company())
            company->starCoins = int32_t(uint32_t(company->starCoins) - uint32_t(cost));
        CTimerTable* timers = staragency::read::Timers();
        const uint32_t lag = timers ? CSuperStarAcademyDlg::ReplyLag(timers->GetElapsed(kGroupUpgrade)) : 0;
        // The level has not risen yet at this point, so it still selects the row of the upgrade
        // just accepted. CompleteUpgrade raises it later.
        const ResearchRoomRow* row = RoomRow(RoomLevel());
        const uint32_t length = staragencydlg::AcceptedUpgradeSeconds(uint32_t(row ? row->seconds : 0), lag, researchdlg::kSource,
                                                                      "CSuperStarResearchRoomDlg::OnUpgradeAck");
        if (timers)
            timers->SetCountdown(kGroupUpgrade, length);
        ShowCtl(RoomCtl("Upgrade"), false);
        ShowUpgradeTimer(true);
        break;
    }
    default:
        // A result without a known refusal text is passed over silently.
        if (const char* refusal = staragencydlg::UpgradeRefusalText(result))
            RoomTell(refusal);
        break;
    }
}

void CSuperStarResearchRoomDlg::OnUpgradeSpeedUp(int, Ctl2D::ICtlInput*, int)
{
    m_target = kTargetUpgrade;
    if (m_panel)
        m_panel->ShowSpeedUpPanel();
}

// The fields after the result are the player's new balance, which replaces the old one, and the
// seconds still to go.
void CSuperStarResearchRoomDlg::OnUpgradeSpeedUpAck(CMsg* msg)
{
    const int32_t result = RoomRead(msg);
    if (RoomShort(msg, "CSuperStarResearchRoomDlg::OnUpgradeSpeedUpAck"))
        return;
    switch (result) {
    case 0: {
        const int32_t balance = RoomRead(msg);
        const int32_t remaining = RoomRead(msg);
        if (RoomShort(msg, "CSuperStarResearchRoomDlg::OnUpgradeSpeedUpAck"))
            return;
        if (CPlayerInfo* own = staragency::read::OwnPlayer())
            own->m_mCoins = balance;
        // With 120 seconds left the countdown is set to 120 and the upgrade goes on with its timer
        // shown; with 0 left it is finished on the spot.
        if (remaining != 0) {
            if (CTimerTable* timers = staragency::read::Timers())
                timers->SetCountdown(kGroupUpgrade, uint32_t(remaining));
            return;
        }
        CompleteUpgrade();
        break;
    }
    case 1:
        RoomTell("升级已完成");
        CompleteUpgrade();
        break;
    case 2: RoomTell("M币不足！"); break;
    default: break;
    }
}

// Ends the upgrade on this side. The level must be raised before ShowLevel and UpdateUpgradeTip
// run, as both read it from the record.
void CSuperStarResearchRoomDlg::CompleteUpgrade()
{
    if (CTimerTable* timers = staragency::read::Timers())
        timers->RemoveDefaultCountdown(kGroupUpgrade);
    if (CompanyRecord* company = staragency::read::Company())
        company->researchLevel = int32_t(uint32_t(company->researchLevel) + 1u);
    ShowLevel();
    UpdateUpgradeTip();
    ShowCtl(RoomCtl("Upgrade"), true);
    ShowUpgradeTimer(false);
}

// Handles the notice that an upgrade has ended. Notices for another kind are dropped. The level is
// not changed here: the display follows whatever the company record holds when the notice is
// handled.
void CSuperStarResearchRoomDlg::OnUpgradeDone(CMsg* msg)
{
    const int32_t kind = RoomRead(msg);
    if (msg->HasError() || kind != kUpgradeKind)
        return;
    ShowLevel();
    UpdateUpgradeTip();
    ShowCtl(RoomCtl("Upgrade"), true);
    ShowUpgradeTimer(false);
}

// ---- research ----

void CSuperStarResearchRoomDlg::OnResearch(int, Ctl2D::ICtlInput*, int)
{
    // The selected row can be -1 when nothing is chosen, and then no question is asked.
    Ctl2D::CCtlReportList* list = TechList();
    const int32_t i = list ? list->GetCurSel() : -1;
    if (i < 0 || i >= TechnologyCount())
        return;
    const TechnologyRow* row = TechRowOf(i);
    Ask(lobbyui::Format("需要花费%dM币进行研发，是否研发？", row ? row->price : 0), &RD::OnResearchConfirmed);
}

void CSuperStarResearchRoomDlg::OnResearchConfirmed(int answer)
{
    if (answer != kAnswerOk)
        return;
    // The question carries no technology with it, so the selection is looked up and range-checked
    // again when the answer arrives.
    Ctl2D::CCtlReportList* list = TechList();
    const int32_t i = list ? list->GetCurSel() : -1;
    if (i < 0 || i >= TechnologyCount())
        return;
    CMsg msg(kMsgResearch);
    // The request counts technologies from 1, so row 4 is sent as 5. The second field is the
    // number found in the technology's name, or 0 when it has none.
    msg.Write(int32_t(i + 1));
    msg.Write(NameNumber(TechNameOf(i)));
    SendRequest(&msg, 1, 0);
    // Starts the measurement that OnResearchStartAck reads as the delay of the reply.
    if (CTimerTable* timers = staragency::read::Timers())
        timers->ResetGroup(kGroupResearch);
}

void CSuperStarResearchRoomDlg::OnResearchStartAck(CMsg* msg)
{
    const int32_t result = RoomRead(msg);
    if (RoomShort(msg, "CSuperStarResearchRoomDlg::OnResearchStartAck"))
        return;
    switch (result) {
    case 0: {
        const int32_t n = RoomRead(msg);
        const int32_t balance = RoomRead(msg);
        if (RoomShort(msg, "CSuperStarResearchRoomDlg::OnResearchStartAck"))
            return;
        // The number comes from the message and becomes an index below, so it is checked before
        // the record, balance or timers are touched.
        if (n < 1 || n > TechnologyCount()) {
            RoomLog("CSuperStarResearchRoomDlg::OnResearchStartAck",
                "technology " + std::to_string(n) + " outside the list of " + std::to_string(TechnologyCount()) + ": ignored");
            return;
        }
        CompanyRecord* company = staragency::read::Company();
        // Stored before the row is redrawn, because ShowTechnologyRow compares against this field
        // to add the running suffix.
        if (company)
            company->researching = n;
        if (CPlayerInfo* own = staragency::read::OwnPlayer())
            own->m_mCoins = balance;
        CTimerTable* timers = staragency::read::Timers();
        const uint32_t lag = timers ? CSuperStarAcademyDlg::ReplyLag(timers->GetElapsed(kGroupResearch)) : 0;
        const TechnologyRow* row = TechRowOf(n - 1);
        const uint32_t length = uint32_t(row ? row->seconds : 0);
        // The comparison keeps the unsigned subtraction from wrapping: 60 seconds with a lag of 3
        // leaves 57, while 2 seconds with a lag of 3 gives 0.
        const uint32_t seconds = length > lag ? length - lag : 0;
        if (timers)
            timers->SetCountdown(kGroupResearch, seconds);
        if (auto* icon = dynamic_cast<Ctl2D::CCtlStatic*>(RoomCtl("Icon")))
            icon->SetAnimationName(lobbyui::Format("%sTechnology%d.an", kFolder, n - 1).c_str());
        coupledlg::SetText(RoomCtl("TechnologyName"), row ? row->name : std::string());
        coupledlg::SetText(RoomCtl("RemainingTime"), FormatDuration(seconds));
        ShowTechnologyRow(n - 1);
        // The button belongs to the selected technology, so it is hidden here if that is the one
        // just started. ShowInfo hides it for the others when they are picked, as a research is
        // now running.
        if (IsSelected(n - 1))
            ShowCtl(RoomCtl("ResearchAndDevelopment"), false);
        EnableCtl(RoomCtl("SpeedUp"), true);
        EnableCtl(RoomCtl("Cancel"), true);
        break;
    }
    case 1: RoomTell("研发室等级不够"); break;
    case 2: RoomTell("M币不足！"); break;
    case 3: RoomTell("该科技不存在"); break;
    case 4: RoomTell("不能越级"); break;
    case 5: RoomTell("研发尚未完成，不能再研发"); break;
    default: break;
    }
}

void CSuperStarResearchRoomDlg::OnResearchSpeedUp(int, Ctl2D::ICtlInput*, int)
{
    m_target = kTargetResearch;
    if (m_panel)
        m_panel->ShowSpeedUpPanel();
}

// Sends the chosen speed-up, counting from 1, so the first row goes out as 1. The remaining time
// is tested again because the countdown may have run out while the panel was open; then nothing is
// sent. The upgrade request also names its kind, the research request does not.
void CSuperStarResearchRoomDlg::OnSpeedUp(int row)
{
    if (m_target == kTargetUpgrade && RoomLeft(kGroupUpgrade) != 0) {
        CMsg msg(kMsgUpgradeSpeedUp);
        msg.Write(kUpgradeKind);
        msg.Write(int32_t(row + 1));
        SendRequest(&msg, 1, 0);
    } else if (m_target == kTargetResearch && RoomLeft(kGroupResearch) != 0) {
        CMsg msg(kMsgResearchSpeedUp);
        msg.Write(int32_t(row + 1));
        SendRequest(&msg, 1, 0);
    }
}

// ---- cancelling and the end of a research ----

void CSuperStarResearchRoomDlg::OnCancel(int, Ctl2D::ICtlInput*, int) { Ask("是否取消该物品的研发？", &RD::OnCancelConfirmed); }

void CSuperStarResearchRoomDlg::OnCancelConfirmed(int answer)
{
    // The research may have ended while the question stood open, in which case there is nothing
    // left to cancel.
    if (answer != kAnswerOk || RoomLeft(kGroupResearch) == 0)
        return;
    CMsg msg(kMsgCancel);
    SendRequest(&msg, 1, 0);
}

// Undoes the display and the record of the running research. Any result but 0, or a message too
// short to hold one, leaves everything as it is.
void CSuperStarResearchRoomDlg::OnCancelAck(CMsg* msg)
{
    if (RoomRead(msg) != 0 || msg->HasError())
        return;
    if (CTimerTable* timers = staragency::read::Timers())
        timers->RemoveDefaultCountdown(kGroupResearch);
    ClearResearchDisplay();
    // Taken before the field is reset to 0, as it is the only trace of which row has to lose its
    // suffix. If nothing was recorded, i is -1 and the list stays untouched.
    const int32_t i = Researching() - 1;
    if (CompanyRecord* company = staragency::read::Company())
        company->researching = 0;
    Ctl2D::CCtlReportList* list = TechList();
    if (list && i >= 0 && i < list->GetRowCount()) {
        list->SetItemText(i, 1, TechNameOf(i).c_str(), nullptr, kColourOpen);
        if (IsSelected(i)) {
            ShowCtl(RoomCtl("ResearchAndDevelopment"), true);
            EnableCtl(RoomCtl("ResearchAndDevelopment"), true);
        }
    }
}

// The position in this notice counts from 0, unlike the number in the start acknowledgement, and
// is used as a row without subtracting 1.
void CSuperStarResearchRoomDlg::OnResearchDone(CMsg* msg)
{
    const int32_t i = RoomRead(msg);
    if (RoomShort(msg, "CSuperStarResearchRoomDlg::OnResearchDone"))
        return;
    if (i < 0 || i >= TechnologyCount()) {
        RoomLog("CSuperStarResearchRoomDlg::OnResearchDone", "technology position " + std::to_string(i) + " outside the list: ignored");
        return;
    }
    ClearResearchDisplay();
    ShowTechnologyRow(i);
    // The next step may bring another text, price and needed level, so the panel is refreshed if
    // it is showing this technology.
    if (IsSelected(i))
        ShowInfo(i);
}

// Puts the research area into its idle look. It touches controls only: callers deal with the
// countdown and the company record themselves.
void CSuperStarResearchRoomDlg::ClearResearchDisplay()
{
    if (auto* icon = dynamic_cast<Ctl2D::CCtlStatic*>(RoomCtl("Icon")))
        icon->SetAnimationName(lobbyui::Format("%sempty.an", kFolder).c_str());
    coupledlg::SetText(RoomCtl("TechnologyName"), "");
    coupledlg::SetText(RoomCtl("RemainingTime"), "");
    EnableCtl(RoomCtl("SpeedUp"), false);
    EnableCtl(RoomCtl("Cancel"), false);
}
