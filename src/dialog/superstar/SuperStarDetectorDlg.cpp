/*
 * Runs a dialog that offers candidate stars to sign, counts down to their next renewal and lets
 * the player raise the detector's level through a timed upgrade. Create loads the level table,
 * binds the buttons, sets up the report's timer group and asks for the report. From then on the
 * buttons send requests and OnNetMsg passes the answers to the handlers, which change the state
 * and redraw. Candidates go from the message through ReadCandidate into m_report, where FillReport
 * takes what it shows and SendSign the name it sends. The level is kept in the company record and
 * the countdowns in the timer table, so the dialog reads both afresh whenever it needs them.
 */
#include "dialog/superstar/SuperStarDetectorDlg.h"

#include <cstdio>
#include <cstring>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/Delegate.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "data/BodyReader.h"
#include "data/DataNet.h"
#include "data/TableLines.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/superstar/StarAgencyOrder.h"
#include "data/superstar/SuperStarCompany.h"
#include "data/superstar/SuperStarData.h"
#include "dialog/DlgControls.h"
#include "dialog/baby/CoupleDlgUi.h"
#include "dialog/superstar/BuildingUpgrade.h"
#include "dialog/superstar/SpeedUpPanel.h"
#include "dialog/superstar/StarAgencyDlgUi.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "system/files/Package.h"
#include "system/services/TimerTable.h"
#include "ui/QelUIMgr.h"

using Ctl2D::MakeDelegate;

// File-local helpers in a namespace of the file's own: the dialogs of this folder build as one
// batch.
namespace scoutui {

using staragencydlg::Ctl;
using staragencydlg::Format;
using staragencydlg::FormatF;
using staragencydlg::OwnName;
using staragencydlg::OwnPlayer;
using staragencydlg::StarName;
using staragencydlg::Tell;

constexpr const char* kSource = ".\\dialog\\superstar\\SuperStarDetectorDlg";
constexpr float kViewScale = 9.0f;
constexpr float kViewPos[3] = {0.0f, -190.0f, 0.0f};

void Log(const char* function, const std::string& text) { coupledlg::Log(kSource, function, text); }

// Null while there is no holder, so callers test the result before they touch the record.
CompanyRecord* Company()
{
    CSuperStarCompany* holder = CSuperStarCompany::Get();
    return holder ? holder->GetCompany() : nullptr;
}

CTimerTable* Timers() { return CTimerTable::Get(); }

// Reads 0 without a timer table as well as without time left; callers take 0 to mean that nothing
// is running.
uint32_t Remaining(uint32_t group)
{
    CTimerTable* timers = Timers();
    return timers ? timers->GetRemainingDefault(group) : 0;
}

void Send(const CMsg& msg, int flag) { StateNetSend(msg, flag); }

// Up to 2 s of round trip count as none, beyond that half of it is taken off.
uint32_t ReplyLag(uint32_t elapsed) { return elapsed < 3 ? 0 : elapsed / 2; }

} // namespace scoutui

CSuperStarDetectorDlg::CSuperStarDetectorDlg() = default;

CSuperStarDetectorDlg::~CSuperStarDetectorDlg()
{
    // The report countdown goes first: no renewal is asked for once the dialog has closed.
    if (m_groupMade)
        if (CTimerTable* timers = scoutui::Timers())
            timers->RemoveGroup(kGroupReport, false);
    *m_alive = false;
    m_rows.clear();
    // The panel was built on controls of this dialog's layout, so it goes before the layer is
    // released below.
    m_panel.reset();
    m_report.clear();
    // The layer has to go before the names are given back: GiveBackCoveredNames registers a name
    // only when no control holds it.
    if (m_bCreated && !IsScreenReplaced()) {
        ReleaseOwnDialogLayer();
        GiveBackCoveredNames();
    }
}

namespace scoutui {
// Whether `control` is still in the tree below `root` (pointers compared only).
bool InTree(const Ctl2D::CCtlBase* root, const Ctl2D::CCtlBase* control)
{
    // Walks the tree with a list of its own instead of recursion: the inner loop follows the
    // siblings and each first child waits in the list. The siblings of `root` are searched too, so
    // passing a layer's first child covers the whole layer. A null root finds nothing.
    std::vector<const Ctl2D::CCtlBase*> pending = {root};
    while (!pending.empty()) {
        const Ctl2D::CCtlBase* c = pending.back();
        pending.pop_back();
        for (; c; c = c->m_nextSibling) {
            // `control` may point to something already destroyed, so it is compared and never
            // dereferenced.
            if (c == control)
                return true;
            if (c->m_firstChild)
                pending.push_back(c->m_firstChild);
        }
    }
    return false;
}
} // namespace scoutui

// Registers again the controls whose names this dialog's layout took over, as noted in Create. A
// name is given back only if it is free and its control still hangs in the screen layer; without a
// screen the list is just dropped.
void CSuperStarDetectorDlg::GiveBackCoveredNames()
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    Ctl2D::CCtlBase* screen = ui ? ui->GetLayer(kScreenLayer) : nullptr;
    for (const auto& [name, control] : m_covered)
        if (screen && !ui->FindRegisteredCtl(name.c_str()) && scoutui::InTree(screen->m_firstChild, control))
            ui->RegisterCtl(name.c_str(), control);
    m_covered.clear();
}

// ---- the level table ----

void CSuperStarDetectorDlg::LoadDetectorInfo()
{
    std::string text;
    if (ReadPackageTable(kTable, text))
        ParseDetectorInfo(text.data(), text.size());
    else
        scoutui::Log("CSuperStarDetectorDlg::LoadDetectorInfo", std::string("no ") + kTable + ": the detector has no levels");
}

// Replaces the whole table, so parsing a second time does not append to the first.
void CSuperStarDetectorDlg::ParseDetectorInfo(const char* data, size_t size)
{
    m_rows.clear();
    ForEachTableLine(data, size, [this](const char* line) {
        DetectorLevelRow row;
        // The first four numbers are parted by blanks and the last by a comma: "3 5000 600 7200,1"
        // gives company level 3, cost 5000, 600 seconds, period 7200 and extra 1. On a shorter
        // line the remaining fields keep their initial values, and the row is still added, so
        // later rows do not move up.
        std::sscanf(line, "%d %d %d %d,%d", &row.companyLevel, &row.cost, &row.seconds, &row.period, &row.extra);
        m_rows.push_back(row);
    });
}

// Row n describes level n + 1: the company level, cost and seconds needed to reach it, and the
// report's period once it is reached. An upgrade from level 3 therefore reads row 3, while the
// period at level 3 comes from row 2. Outside the table the result is null and callers put 0 in
// its place.
const DetectorLevelRow* CSuperStarDetectorDlg::Row(int32_t index) const
{
    if (index >= 0 && size_t(index) < m_rows.size())
        return &m_rows[size_t(index)];
    scoutui::Log("CSuperStarDetectorDlg::Row", "detector row " + std::to_string(index) + " outside the table of " +
                                          std::to_string(m_rows.size()) + ": reads 0");
    return nullptr;
}

// Without a company the level counts as 0, which selects the first row.
int32_t CSuperStarDetectorDlg::DetectorLevel() const
{
    const CompanyRecord* company = scoutui::Company();
    return company ? company->detectorLevel : 0;
}

// ---- creation and the frame ----

void CSuperStarDetectorDlg::Create()
{
    // Comes first because RefreshUpgradeButton, called further down, compares the level with the
    // number of rows.
    LoadDetectorInfo();
    // Has to run before LoadDlgXml: the new layout brings its own StarName controls, and a lookup
    // after that would no longer find the ones they cover.
    for (int i = 0; i < kCandidates; ++i) {
        const std::string name = scoutui::Format("StarName_%lld", i);
        if (Ctl2D::CCtlBase* control = FindDlgCtl(name.c_str()))
            m_covered.emplace_back(name, control);
    }
    LoadDlgXml(kLayout, true);
    m_pMainWnd = scoutui::Ctl(kMainWindowName);
    BindClick("Close", MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose));
    BindClick("Update", MakeDelegate(this, &CSuperStarDetectorDlg::OnBtnUpgrade));
    BindClick("Submit", MakeDelegate(this, &CSuperStarDetectorDlg::OnBtnRefresh));
    if (auto* window = dynamic_cast<Ctl2D::CCtlStatic*>(scoutui::Ctl(kWindow)))
        window->SetNeedScrollWheel(1);
    for (int i = 0; i < kCandidates; ++i) {
        coupledlg::SetTip(scoutui::Ctl("GeYi_%d", i), "影响唱片的成本与销售价格");
        coupledlg::SetTip(scoutui::Ctl("YanJi_%d", i), "影响电影的成本与销售价格");
        coupledlg::SetTip(scoutui::Ctl("WuDao_%d", i), "影响杂志的成本与销售价格");
        coupledlg::SetTip(scoutui::Ctl("ChengZhang_%d", i), "每次升级艺人所增加的属性总和");
        // One handler serves the sign buttons of all places; OnBtnSign tells them apart by the
        // sender.
        BindClick(scoutui::Format("Buy_%lld", i).c_str(), MakeDelegate(this, &CSuperStarDetectorDlg::OnBtnSign));
    }
    Ctl2D::CCtlBase* panel = scoutui::Ctl("SP");
    m_panel = std::make_unique<CSpeedUpPanel>(panel, scoutui::Ctl(kWindow));
    m_panel->CreateSpeedUpPanel();
    BindClick("SpeedUp", MakeDelegate(this, &CSuperStarDetectorDlg::OnShowSpeedUp));
    m_panel->AddAction(MakeDelegate(this, &CSuperStarDetectorDlg::OnSpeedUp));
    ShowCtl(panel, false);
    // An upgrade started earlier may still be running, since the destructor drops the report's
    // group but not the upgrade's. The clock decides what is shown.
    ShowUpgradeRunning(scoutui::Remaining(kGroupUpgrade) != 0);
    if (CTimerTable* timers = scoutui::Timers()) {
        timers->CreateGroup(kGroupReport);
        // Tells the destructor that there is a group to remove.
        m_groupMade = true;
        // The free renewal at the end of the period; nothing once the dialog has gone.
        std::weak_ptr<bool> alive = m_alive;
        // The listener captures the weak pointer and not `this`, so it can run after the dialog is
        // destroyed. Both tests are needed: the destructor sets the flag to false before the
        // shared pointer itself goes.
        timers->AddListener(kGroupReport, [alive](CTimerKey*) {
            if (alive.expired() || !*alive.lock())
                return;
            CMsg msg(kMsgRenew);
            // 0 marks the renewal that comes with the end of the period; the one the player asks
            // for sends 1. Both are answered in OnRenewAck.
            msg.Write(uint32_t(0));
            scoutui::Send(msg, 1);
        });
    }
    RefreshUpgradeButton();
    ShowLevel();
    // Asked for last, because the answer fills the controls and starts the countdown of the group
    // made above.
    scoutui::Send(CMsg(kMsgReport), 0);
}

void CSuperStarDetectorDlg::Update()
{
    if (ScreenGone())
        return;
    coupledlg::SetText(scoutui::Ctl("NextTime"), FormatDuration(scoutui::Remaining(kGroupReport)));
    Ctl2D::CCtlBase* limit = scoutui::Ctl("Limit");
    CTimerTable* timers = scoutui::Timers();
    // The remaining time is written only while its box is visible; ShowUpgradeRunning switches
    // that box.
    if (limit && limit->IsVisible() && timers && timers->HasGroup(kGroupUpgrade))
        coupledlg::SetText(scoutui::Ctl("Time"), FormatDuration(scoutui::Remaining(kGroupUpgrade)));
    if (m_panel && m_panel->IsShown())
        m_panel->UpdateSpeedUpPanel(scoutui::Remaining(kGroupUpgrade));
}

void CSuperStarDetectorDlg::OnNetMsg(CMsg* msg)
{
    if (!msg || ScreenGone())
        return;
    msg->Clear();
    switch (msg->GetID()) {
    case kMsgReportAck: OnReportAck(*msg); break;
    case kMsgSignAck: OnSignAck(*msg); break;
    case kMsgRenewAck: OnRenewAck(*msg); break;
    case kMsgUpgradeAck: OnUpgradeAck(*msg); break;
    case kMsgSpeedUpAck: OnSpeedUpAck(*msg); break;
    case kNoticeUpgradeDone: OnUpgradeDoneAck(*msg); break;
    default: break;
    }
}

// ---- the upgrade button ----

void CSuperStarDetectorDlg::ShowLevel() { coupledlg::SetText(scoutui::Ctl("CurLv"), std::to_string(DetectorLevel())); }

// The box with the remaining time and the upgrade button exclude each other: one is shown exactly
// when the other is hidden.
void CSuperStarDetectorDlg::ShowUpgradeRunning(bool running)
{
    ShowCtl(scoutui::Ctl("Limit"), running);
    ShowCtl(scoutui::Ctl("Update"), !running);
}

void CSuperStarDetectorDlg::RefreshUpgradeButton()
{
    const int32_t level = DetectorLevel();
    const int32_t count = int32_t(m_rows.size());
    bool allowed = false;
    // With 10 rows, levels 0 to 9 each have a row for the next step, and level 10 has reached the
    // end. An empty table ends here at level 0 already, so the button stays disabled.
    if (level >= count) {
        coupledlg::SetTip(scoutui::Ctl("UpdateTip"), "已经达到最高等级！");
    } else {
        const DetectorLevelRow* row = Row(level);
        // Only the low byte of the table's company level counts: 300 would be read as 44.
        const int32_t need = row ? int32_t(uint8_t(row->companyLevel)) : 0;
        const CompanyRecord* company = scoutui::Company();
        // Without a company record the upgrade is refused, whatever the row says.
        allowed = company && company->level >= need;
        if (!allowed)
            coupledlg::SetTip(scoutui::Ctl("UpdateTip"), scoutui::Format("当经济公司达到Lv%lld时方可升级！", need));
    }
    EnableCtl(scoutui::Ctl("Update"), allowed);
    // The tip control is enabled just when the button is not, so the reason set above goes with a
    // disabled button.
    EnableCtl(scoutui::Ctl("UpdateTip"), !allowed);
}

// Shows a question and hands the player's answer code to the given method. The notice can still be
// open when the dialog is destroyed, so the callback checks the alive flag before it uses `this`.
void CSuperStarDetectorDlg::Ask(const std::string& text, void (CSuperStarDetectorDlg::*answer)(int))
{
    std::weak_ptr<bool> alive = m_alive;
    coupledlg::Notice(6, text, [this, alive, answer](int code) {
        // The order matters: lock() gives null once the pointer has expired, and the first test
        // keeps that from being dereferenced.
        if (!alive.expired() && *alive.lock())
            (this->*answer)(code);
    });
}

// Only asks, naming the cost of the next level; the request leaves in OnUpgradeConfirm.
void CSuperStarDetectorDlg::OnBtnUpgrade(int, Ctl2D::ICtlInput*, int)
{
    const DetectorLevelRow* row = Row(DetectorLevel());
    Ask(scoutui::Format("需要花费%lld星币升级星探，是否升级？", row ? row->cost : 0), &CSuperStarDetectorDlg::OnUpgradeConfirm);
}

void CSuperStarDetectorDlg::OnUpgradeConfirm(int answer)
{
    if (answer != kAnswerOk)
        return;
    CMsg msg(kMsgUpgrade);
    msg.Write(uint32_t(kUpgradeKind));
    scoutui::Send(msg, 0);
    // The clock also measures how long the answer takes.
    if (CTimerTable* timers = scoutui::Timers())
        timers->ResetGroup(kGroupUpgrade);
}

void CSuperStarDetectorDlg::OnBtnRefresh(int, Ctl2D::ICtlInput*, int) { Ask(kAskRenew, &CSuperStarDetectorDlg::OnRenewConfirm); }

void CSuperStarDetectorDlg::OnRenewConfirm(int answer)
{
    if (answer != kAnswerOk)
        return;
    // The server holds the balance: the client does not check it before asking.
    CMsg msg(kMsgRenew);
    // 1 marks a renewal the player asked for, as opposed to the 0 sent when the countdown ends.
    msg.Write(uint32_t(1));
    scoutui::Send(msg, 1);
}

void CSuperStarDetectorDlg::OnBtnSign(int, Ctl2D::ICtlInput* sender, int)
{
    // A sender that is no control leaves this null, and then no place matches.
    auto* source = dynamic_cast<Ctl2D::CCtlBase*>(sender);
    for (int i = 0; i < kCandidates; ++i)
        if (source && source == scoutui::Ctl("Buy_%lld", i))
            SendSign(i);
}

// The request names the star and not its place. A place that no report has filled sends nothing.
void CSuperStarDetectorDlg::SendSign(int position)
{
    auto it = m_report.find(position);
    if (it == m_report.end() || !it->second)
        return;
    CMsg msg(kMsgSign);
    msg << scoutui::StarName(*it->second);
    scoutui::Send(msg, 1);
}

void CSuperStarDetectorDlg::OnShowSpeedUp(int, Ctl2D::ICtlInput*, int)
{
    if (m_panel)
        m_panel->ShowSpeedUpPanel();
}

void CSuperStarDetectorDlg::OnSpeedUp(int row)
{
    // Without a running upgrade there is nothing to shorten, so no request goes out.
    if (scoutui::Remaining(kGroupUpgrade) == 0)
        return;
    CMsg msg(kMsgSpeedUp);
    msg.Write(uint32_t(kUpgradeKind));
    // The panel counts its rows from 0, the message from 1: the first row is sent as 1.
    msg.Write(uint32_t(row + 1));
    scoutui::Send(msg, 0);
}

// ---- the report ----

bool CSuperStarDetectorDlg::ReadCandidate(CMsg& msg, SuperStarInfo& star)
{
    // Reads one candidate from the message's current position, so calls in a row read candidates
    // in a row. The order of the reads is the order of the fields in the message. On false the
    // star may be half filled, and the callers discard it.
    CBodyReader in(msg);
    const std::string name = in.Text();
    if (!in.Ok())
        return false;
    CopyGbkFieldLogged(star.name, sizeof star.name, name, scoutui::kSource, "CSuperStarDetectorDlg::ReadCandidate");
    in >> star.sex;
    // Singing, acting and dancing are the attributes of records, films and magazines.
    in >> star.attributes[1] >> star.growth[0] >> star.attributes[2] >> star.growth[1] >> star.attributes[3] >> star.growth[2];
    // The clothes fill slots 1, 2, 3 and 5, the same four that OnSignAck turns into items; slot 4
    // is not in the message.
    for (int kind : {1, 2, 3, 5})
        in >> star.itemSlots[kind];
    star.bodyValue = star.sex == 1 ? 110 : 90;
    // This one test covers the whole run of reads above.
    return in.Ok();
}

void CSuperStarDetectorDlg::ReadReport(CMsg& msg, const char* function)
{
    for (int i = 0; i < kCandidates; ++i) {
        // Each candidate is read into an object of its own and replaces the old one only when
        // complete. If the third breaks off, places 0 and 1 are new and the rest stay as they
        // were.
        auto star = std::make_unique<SuperStarInfo>();
        if (!ReadCandidate(msg, *star)) {
            scoutui::Log(function, "the report ends after " + std::to_string(i) + " candidates: the other places keep theirs");
            return;
        }
        m_report[i] = std::move(star);
    }
}

void CSuperStarDetectorDlg::FillReport()
{
    // The avatars are built while this package is the current one. ResetCurrentPackage at the end
    // has to be reached, so the loop skips places with `continue` and never returns early.
    SetCurrentPackage("Datas\\SuperStarAvatar.bin");
    ShowLevel();
    CSuperStarData* data = CSuperStarData::Get();
    const std::string own = scoutui::OwnName();
    for (int i = 0; i < kCandidates; ++i) {
        auto it = m_report.find(i);
        // A place without a candidate is left as it is; its controls are not cleared.
        if (it == m_report.end() || !it->second)
            continue;
        const SuperStarInfo& star = *it->second;
        if (auto* show = dynamic_cast<Ctl2D::CCtlAvtShow*>(scoutui::Ctl("Show_%lld", i))) {
            CSuperStarData::BuildStarAvatar(show, star);
            show->m_fFrameScale = scoutui::kViewScale;
            show->SetCamera(scoutui::kViewPos[0], scoutui::kViewPos[1], scoutui::kViewPos[2]);
        }
        Ctl2D::CCtlBase* name = scoutui::Ctl("StarName_%lld", i);
        coupledlg::SetText(name, scoutui::StarName(star));
        // The colour of the name comes from the three growth values, not from the attributes.
        coupledlg::TextColour(name, GetStarGradeColor(star.growth[0], star.growth[1], star.growth[2]));
        coupledlg::SetText(scoutui::Ctl("GeYi_%lld", i), scoutui::FormatF(star.attributes[1]));
        coupledlg::SetText(scoutui::Ctl("YanJi_%lld", i), scoutui::FormatF(star.attributes[2]));
        coupledlg::SetText(scoutui::Ctl("WuDao_%lld", i), scoutui::FormatF(star.attributes[3]));
        // The growth shown is the sum of the three: 1.5, 2 and 1 show as 4.5.
        coupledlg::SetText(scoutui::Ctl("ChengZhang_%lld", i), scoutui::FormatF(star.growth[0] + star.growth[1] + star.growth[2]));
        // A star whose name the player already has cannot be signed again. Without the star data
        // the button stays enabled.
        EnableCtl(scoutui::Ctl("Buy_%lld", i), !data || !data->FindStar(own, scoutui::StarName(star)));
    }
    ResetCurrentPackage();
}

void CSuperStarDetectorDlg::OnReportAck(CMsg& msg)
{
    int32_t result = 0;
    msg.Read(result);
    if (msg.HasError()) {
        scoutui::Log("CSuperStarDetectorDlg::OnReportAck", "63008 without its result: ignored");
        return;
    }
    switch (result) {
    case 0: {
        uint32_t value = 0, seconds = 0;
        msg.Read(value);
        msg.Read(seconds);
        // Both numbers are read before either is stored, so a short answer changes nothing.
        if (msg.HasError()) {
            scoutui::Log("CSuperStarDetectorDlg::OnReportAck", "63008 without its countdown: ignored");
            return;
        }
        m_reportValue = value;
        m_reportSeconds = seconds;
        // A report that breaks off does not stop the steps below: the countdown is still set and
        // the places are redrawn with what they hold.
        ReadReport(msg, "CSuperStarDetectorDlg::OnReportAck");
        if (CTimerTable* timers = scoutui::Timers())
            timers->SetCountdown(kGroupReport, seconds);
        FillReport();
        break;
    }
    case -1: scoutui::Tell("M币不足！"); break;
    case 1: scoutui::Tell("明星已满"); break;
    default: scoutui::Tell("未知错误"); break;
    }
}

void CSuperStarDetectorDlg::OnSignAck(CMsg& msg)
{
    int32_t result = 0;
    msg.Read(result);
    if (msg.HasError()) {
        scoutui::Log("CSuperStarDetectorDlg::OnSignAck", "63010 without its result: ignored");
        return;
    }
    switch (result) {
    case 0: {
        auto star = std::make_unique<SuperStarInfo>();
        const bool read = ReadCandidate(msg, *star);
        // The id follows the candidate's fields, so it is read here and not in ReadCandidate,
        // which the report shares.
        msg.Read(star->id);
        if (!read || msg.HasError()) {
            scoutui::Log("CSuperStarDetectorDlg::OnSignAck", "63010 shorter than its fields: ignored");
            return;
        }
        star->level = 1;
        star->experience = 0;
        star->state = kStarIdle;
        // The candidate's clothes become its first items, worn, for 7 days.
        const int slots[4] = {1, 2, 3, 5};
        // Item kinds 0 to 3 take slots 1, 2, 3 and 5, so kind 3 gets itemSlots[5].
        for (int32_t kind = 0; kind < 4; ++kind)
            star->SetItem(kind, star->itemSlots[slots[kind]], 1, 7);
        // Copied now because the star is moved into the data below and the message to the player
        // still needs its name.
        const std::string name = scoutui::StarName(*star);
        if (CSuperStarData* data = CSuperStarData::Get())
            data->AddStar(scoutui::OwnName(), std::move(star));
        // Runs after AddStar so that FindStar sees the new star and its sign button is disabled.
        FillReport();
        scoutui::Tell("恭喜你，成功签约艺人：" + name);
        // The shown balance is lowered here on the client, and only when it covers the price, so
        // it does not drop below 0.
        if (CPlayerInfo* own = scoutui::OwnPlayer(); own && own->m_mCoins >= kRenewPrice)
            own->m_mCoins -= kRenewPrice;
        break;
    }
    case 1: scoutui::Tell("M币不足！"); break;
    case 2: scoutui::Tell("明星到达上限"); break;
    default: scoutui::Tell("未知错误"); break;
    }
}

void CSuperStarDetectorDlg::OnRenewAck(CMsg& msg)
{
    int32_t result = 0;
    msg.Read(result);
    if (msg.HasError()) {
        scoutui::Log("CSuperStarDetectorDlg::OnRenewAck", "63012 without its result: ignored");
        return;
    }
    switch (result) {
    case 0: {
        ReadReport(msg, "CSuperStarDetectorDlg::OnRenewAck");
        // At level 0 there is no row of the level before: the first row's period stands in.
        const int32_t level = DetectorLevel();
        // The answer carries no countdown in this case, so the period comes from the row of the
        // current level: level 3 reads row 2.
        const DetectorLevelRow* row = Row(level > 0 ? level - 1 : 0);
        if (CTimerTable* timers = scoutui::Timers()) {
            // A renewal asked for with the button arrives while the old countdown is still
            // running, so that one is removed before the new period is set.
            timers->RemoveDefaultCountdown(kGroupReport);
            timers->SetCountdown(kGroupReport, uint32_t(row ? row->period : 0));
        }
        FillReport();
        break;
    }
    case 1: scoutui::Tell("M币不足！"); break;
    // No new candidates come with this result, only the seconds still to wait. The countdown is
    // set to them and the report stays.
    case 2: {
        uint32_t seconds = 0;
        msg.Read(seconds);
        if (msg.HasError()) {
            scoutui::Log("CSuperStarDetectorDlg::OnRenewAck", "63012 without its seconds: ignored");
            return;
        }
        if (CTimerTable* timers = scoutui::Timers())
            timers->SetCountdown(kGroupReport, seconds);
        break;
    }
    default: scoutui::Tell("未知错误"); break;
    }
}

// ---- the upgrade's answers ----

void CSuperStarDetectorDlg::OnUpgradeAck(CMsg& msg)
{
    int32_t result = 0;
    msg.Read(result);
    if (msg.HasError()) {
        scoutui::Log("CSuperStarDetectorDlg::OnUpgradeAck", "63063 without its result: ignored");
        return;
    }
    switch (result) {
    case 0: {
        uint32_t spent = 0;
        msg.Read(spent);
        if (msg.HasError()) {
            scoutui::Log("CSuperStarDetectorDlg::OnUpgradeAck", "63063 without its cost: ignored");
            return;
        }
        // The subtraction is done unsigned, so an extreme cost wraps around instead of overflowing
        // a signed number. 5000 coins less 1200 leave 3800.
        if (CompanyRecord* company = scoutui::Company())
            company->starCoins = int32_t(uint32_t(company->starCoins) - spent);
        CTimerTable* timers = scoutui::Timers();
        // The elapsed time runs from the reset in OnUpgradeConfirm and is read before the same
        // group gets its new countdown. An answer after 2 s gives a lag of 0, after 3 s 1, after 9
        // s 4.
        const uint32_t lag = timers ? scoutui::ReplyLag(timers->GetElapsed(kGroupUpgrade)) : 0;
        // The level has not changed yet, so its own row holds the duration of the step to the next
        // one.
        const DetectorLevelRow* row = Row(DetectorLevel());
        const uint32_t length = staragencydlg::AcceptedUpgradeSeconds(uint32_t(row ? row->seconds : 0), lag,
                                                                      scoutui::kSource, "CSuperStarDetectorDlg::OnUpgradeAck");
        if (timers)
            timers->SetCountdown(kGroupUpgrade, length);
        ShowUpgradeRunning(true);
        break;
    }
    default:
        // A result without a refusal text passes silently.
        if (const char* refusal = staragencydlg::UpgradeRefusalText(result))
            scoutui::Tell(refusal);
        break;
    }
}

void CSuperStarDetectorDlg::OnSpeedUpAck(CMsg& msg)
{
    int32_t result = 0;
    msg.Read(result);
    if (msg.HasError()) {
        scoutui::Log("CSuperStarDetectorDlg::OnSpeedUpAck", "63069 without its result: ignored");
        return;
    }
    switch (result) {
    case 0: {
        uint32_t balance = 0, seconds = 0;
        msg.Read(balance);
        msg.Read(seconds);
        if (msg.HasError()) {
            scoutui::Log("CSuperStarDetectorDlg::OnSpeedUpAck", "63069 shorter than its fields: ignored");
            return;
        }
        // The answer carries the new balance itself, so it replaces the old one and nothing is
        // subtracted.
        if (CPlayerInfo* own = scoutui::OwnPlayer())
            own->m_mCoins = int32_t(balance);
        // Seconds left over mean that the upgrade goes on with a shorter countdown; 0 means that
        // it is finished, and CompleteUpgrade follows.
        if (seconds != 0) {
            if (CTimerTable* timers = scoutui::Timers())
                timers->SetCountdown(kGroupUpgrade, seconds);
            return;
        }
        CompleteUpgrade();
        break;
    }
    // The upgrade had already ended when the request arrived, so it is completed here as well; the
    // balance is not touched.
    case 1:
        scoutui::Tell("升级已完成");
        CompleteUpgrade();
        break;
    case 2: scoutui::Tell("M币不足！"); break;
    default: break;
    }
}

void CSuperStarDetectorDlg::CompleteUpgrade()
{
    // With the countdown gone Remaining gives 0, which OnSpeedUp and a newly opened dialog take as
    // no upgrade running.
    if (CTimerTable* timers = scoutui::Timers())
        timers->RemoveDefaultCountdown(kGroupUpgrade);
    // The level is raised before the two calls below, which read it from the company record again:
    // going from 3 to 4 shows 4 and checks the company level of row 4.
    if (CompanyRecord* company = scoutui::Company())
        company->detectorLevel = int32_t(uint32_t(company->detectorLevel) + 1u);
    ShowLevel();
    RefreshUpgradeButton();
    ShowUpgradeRunning(false);
}

void CSuperStarDetectorDlg::OnUpgradeDoneAck(CMsg& msg)
{
    // Starts at -1 and is compared only after the error test, so a notice without its kind or for
    // another kind changes nothing.
    int32_t kind = -1;
    msg.Read(kind);
    if (msg.HasError() || kind != kUpgradeKind)
        return;
    // The level shown is whatever the company record holds at this moment; this handler does not
    // count it up itself.
    ShowLevel();
    RefreshUpgradeButton();
    ShowUpgradeRunning(false);
}
