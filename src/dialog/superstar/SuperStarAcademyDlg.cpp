/*
 * Runs the academy dialog: it lists the player's stars, sends study, stop, upgrade and speed-up
 * requests, and applies the server's replies to the shared company, star and timer records. Clicks
 * send requests and reply handlers change the records, after which the controls are rebuilt from
 * them. Stars are tied to list rows by the name in the row's text, so each use looks the star up
 * again. Update redraws running times and gained experience from the timer table. The academy
 * table must be loaded before the controls are made, and a group's clock is restarted at a request
 * so that its reply can measure the delay.
 */
#include "dialog/superstar/SuperStarAcademyDlg.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlByName.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/Delegate.h"
#include "2DControl/lists/CtlReportList.h"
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
#include "net/Msg.h"
#include "state/superstar/StarAgencyTimers.h"
#include "system/services/TimerTable.h"

using Ctl2D::MakeDelegate;
using D = CSuperStarAcademyDlg;

// Indexed by the star's state number: 0 idle, 1 studying, 2 recording, 3 show. The order must
// match the numbers compared and passed in this code, such as state 1 for a running study.
const char* const CSuperStarAcademyDlg::kStateNames[kStates] = {"空闲", "学习", "录制", "show"};
// Runs parallel to kStateNames: entry i colours the name of state i, so both change together.
const uint32_t CSuperStarAcademyDlg::kStateColours[kStates] = {0xFF0096FFu, 0xFF8EFF67u, 0xFFFF5A00u, 0xFFFF69FAu};

// File-local helpers in a namespace of the file's own: the dialogs of this folder build as one
// batch.
namespace academydlg {

constexpr const char* kSource = ".\\dialog\\superstar\\SuperStarAcademyDlg";
// The shortest stopped star: an empty name and the experience.
constexpr size_t kStoppedSize = 2 + 4;

void Log(const char* function, const std::string& text) { coupledlg::Log(kSource, function, text); }

// The format must hold exactly one conversion for a long long, such as %lld; narrower values widen
// on the way in. snprintf cuts text that does not fit the 200 bytes and still ends it with a zero.
std::string Format(const char* format, long long value)
{
    char text[200];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Takes two %d conversions, unlike Format with its single %lld.
std::string Format2(const char* format, int a, int b)
{
    char text[200];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

Ctl2D::CCtlBase* Ctl(const char* name) { return FindDlgCtl(name); }

// Starts from 0, which is also the success code of the replies, so a handler must test HasError
// before it acts on the value.
int32_t ReadI32(CMsg* msg)
{
    int32_t v = 0;
    msg->Read(v);
    return v;
}

// The zero-filled buffer bounds a name from the server to 20 bytes, ending zero included.
std::string ReadName(CMsg* msg)
{
    char name[20] = {};
    msg->ReadString(name, sizeof name);
    return name;
}

std::string OwnName()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    // strnlen stops at the end of the array, so a name that fills it without a closing zero does
    // not run into the next field.
    return own ? std::string(own->m_name, strnlen(own->m_name, sizeof own->m_name)) : std::string();
}

CPlayerInfo* OwnPlayer()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    return players ? players->GetOwnInfo() : nullptr;
}

CompanyRecord* Company()
{
    CSuperStarCompany* holder = CSuperStarCompany::Get();
    return holder ? holder->GetCompany() : nullptr;
}

// Without a company holder the bonus is 0, which leaves the percentages built as 100 + Tech(...)
// at 100.
int32_t Tech(size_t index, int n)
{
    CSuperStarCompany* holder = CSuperStarCompany::Get();
    return holder ? holder->GetTechNumber(index, n) : 0;
}

CTimerTable* Timers() { return CTimerTable::Get(); }

// CreateControls and OnSpeedUp take 0 to mean that no upgrade is running; a missing timer table
// reads the same way.
uint32_t UpgradeLeft()
{
    CTimerTable* timers = Timers();
    return timers ? timers->GetRemainingDefault(D::kGroupUpgrade) : 0;
}

// Studies share one timer group and are told apart by a key made from the star's name, so the name
// must be the same one OnStudyAck used when it added the countdown.
uint32_t StudyLeft(const std::string& name)
{
    CTimerTable* timers = Timers();
    staragency::StarStudyKey key(name);
    return timers ? timers->GetRemaining(D::kGroupStudy, &key) : 0;
}

// The experience at which a level begins, as StudyProgress and OpenClassroom use it; 0 when there
// is no star data.
int32_t Threshold(int32_t level)
{
    CSuperStarData* data = CSuperStarData::Get();
    return data ? data->GetDianPuColumn2(level) : 0;
}

uint32_t NameColour(const SuperStarInfo& star) { return GetStarGradeColor(star.growth[0], star.growth[1], star.growth[2]); }

std::string StarName(const SuperStarInfo& star) { return std::string(star.name, strnlen(star.name, sizeof star.name)); }

// Message boxes: kind 1 tells, kind 6 asks.
void Tell(const std::string& text) { coupledlg::Notice(1, text); }

} // namespace academydlg
using namespace academydlg;

CSuperStarAcademyDlg::CSuperStarAcademyDlg() = default;

// The callbacks made by Ask hold a weak pointer to this flag, which expires when the member is
// destroyed right after this body.
CSuperStarAcademyDlg::~CSuperStarAcademyDlg() { *m_alive = false; }

void CSuperStarAcademyDlg::RegisterHandlers()
{
    SetHandler(kMsgUpgradeAck, &D::OnUpgradeAck);
    SetHandler(kMsgSpeedUpAck, &D::OnUpgradeSpeedUpAck);
    SetHandler(kMsgStopAck, &D::OnStopStudyAck);
    SetHandler(kMsgStopAllAck, &D::OnStopAllAck);
    SetHandler(kMsgStudyAck, &D::OnStudyAck);
    SetHandler(kNoticeUpgradeDone, &D::OnUpgradeDone);
    SetHandler(kNoticeStarsChanged, &D::OnStarsChanged);
    AddLockName("WinAcademyDlg");
    AddLockName("WinClassroom");
    AddLockName("SP");
    // Must happen before CreateControls, because UpdateUpgradeTip reads the table there. With no
    // rows, even level 0 counts as the highest level.
    LoadAcademyInfo();
    SetEffects(1, 1, 1);
}

void CSuperStarAcademyDlg::LoadAcademyInfo()
{
    std::string text;
    if (ReadPackageTable(kTable, text))
        ParseAcademyInfo(text.data(), text.size());
    else
        Log("CSuperStarAcademyDlg::LoadAcademyInfo", std::string("no ") + kTable + ": the academy has no levels");
}

// Replaces the former table. A row's position is its meaning: row 0 belongs to level 1, row 1 to
// level 2 and so on, so a line left out of the data shifts all later levels.
void CSuperStarAcademyDlg::ParseAcademyInfo(const char* data, size_t size)
{
    m_table.clear();
    ForEachTableLine(data, size, [this](const char* line) {
        AcademyRow row;
        // Fields that a short line does not fill keep the 0 from AcademyRow, and the row is added
        // all the same to keep the positions right.
        std::sscanf(line, "%d %d %d %d", &row.companyLevel, &row.cost, &row.seconds, &row.studyCap);
        m_table.push_back(row);
    });
}

// Loads the layout first, since the controls are then found by name; then binds clicks, sets the
// state of buttons and windows, and fills the list from the current records.
void CSuperStarAcademyDlg::CreateControls()
{
    LoadDlgXml(kLayout, true);
    m_pMainWnd = FindDlgCtl(kMainWindowName);
    using Click = void (D::*)(int, Ctl2D::ICtlInput*, int);
    const std::pair<const char*, Click> clicks[] = {
        {"Upgrade", &D::OnUpgrade},
        {"UpgradeSpeedUp", &D::OnUpgradeSpeedUp},
        {"Previous", &D::OnPrevPage},
        {"Next", &D::OnNextPage},
        {"SelectAll", &D::OnSelectAll},
        {"StopAll", &D::OnStopAll},
        {"NormalClassroom", &D::OnNormalClassroom},
        {"EfficientClassroom", &D::OnEfficientClassroom},
        {"TimeUp", &D::OnTimeUp},
        {"TimeDown", &D::OnTimeDown},
        {"Study", &D::OnStudy},
        {"ClassroomClose", &D::OnClassroomClose},
    };
    BindClick("Close", MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose));
    for (const auto& [name, handler] : clicks)
        BindClick(name, MakeDelegate(this, handler));
    Ctl2D::CCtlReportList* list = StarList();
    // The number of rows the list can show fixes how many stop buttons are bound: button i always
    // stands beside visible row i, whichever star is scrolled there.
    const int32_t rows = list ? list->GetVisibleRows() : 0;
    m_stopCount = std::max(rows, 0);
    for (int32_t i = 0; i < m_stopCount; ++i)
        BindClick(Format("Stop%lld", i).c_str(), MakeDelegate(this, &D::OnStop));
    if (list)
        list->m_clickHandlers.Add(MakeDelegate(this, &D::OnStarSelect));

    Ctl2D::CCtlBase* panel = Ctl("SP");
    m_panel = std::make_unique<CSpeedUpPanel>(panel, Ctl("WinAcademyDlg"));
    m_panel->CreateSpeedUpPanel();
    m_panel->AddAction(MakeDelegate(this, &D::OnSpeedUp));
    ShowCtl(Ctl("WinClassroom"), false);
    ShowCtl(panel, false);
    // The dialog can be opened while an upgrade is still counting down, so the timer table decides
    // between the upgrade button and the clock.
    if (UpgradeLeft() == 0) {
        ShowCtl(Ctl("Upgrade"), true);
        ShowUpgradeTimer(false);
    } else {
        ShowCtl(Ctl("Upgrade"), false);
        ShowUpgradeTimer(true);
    }
    // All start hidden; Update shows those beside a star that is studying.
    for (int32_t i = 0; i < m_stopCount; ++i)
        ShowCtl(StopButton(i), false);
    EnableCtl(Ctl("Previous"), false);
    CSuperStarData* data = CSuperStarData::Get();
    // There is a second page only if more stars exist than fit: with 10 visible rows, 10 stars
    // leave Next off and 11 turn it on.
    EnableCtl(Ctl("Next"), data && rows < data->GetStarCount(OwnName()));
    if (list)
        list->SetMultiSelect(true);
    if (auto* classroom = dynamic_cast<Ctl2D::CCtlStatic*>(Ctl("WinClassroom")))
        classroom->SetNeedScrollWheel(1);
    // Runs after the upgrade button was shown or hidden, as it decides whether that button is
    // enabled.
    UpdateUpgradeTip();
    RefreshStarList();
    ShowLevel();
    coupledlg::SetText(Ctl("Page"), "1");
}

// ---- look-ups ----

Ctl2D::CCtlReportList* CSuperStarAcademyDlg::StarList() const { return dynamic_cast<Ctl2D::CCtlReportList*>(Ctl("StarList")); }

// Null for a position without a bound button, which also covers a negative or too large number
// taken from a control's name.
Ctl2D::CCtlBase* CSuperStarAcademyDlg::StopButton(int32_t position) const
{
    return position >= 0 && position < m_stopCount ? Ctl(Format("Stop%lld", position).c_str()) : nullptr;
}

Ctl2D::CCtlReportList* CSuperStarAcademyDlg::ClassroomList() const
{
    return dynamic_cast<Ctl2D::CCtlReportList*>(Ctl("ClassroomStarList"));
}

// The name shown in the row is the key to the record. It stands in column 1 of the star list and
// in column 0 of the classroom list, so the caller must pass the column that fits the list.
SuperStarInfo* CSuperStarAcademyDlg::StarOfRow(Ctl2D::CCtlReportList* list, int32_t row, int32_t column) const
{
    std::string name;
    CSuperStarData* data = CSuperStarData::Get();
    if (!list || !data || !list->GetItemText(row, column, name))
        return nullptr;
    return data->FindStar(OwnName(), name);
}

int32_t CSuperStarAcademyDlg::AcademyLevel() const
{
    const CompanyRecord* company = Company();
    return company ? company->academyLevel : 0;
}

// With the academy at level n, Row(n) describes the upgrade to level n + 1 and Row(n - 1) the
// level already reached. At level 3, Row(3) is the fourth line and gives the next upgrade's cost
// and length.
const AcademyRow* CSuperStarAcademyDlg::Row(int32_t index) const
{
    if (index >= 0 && size_t(index) < m_table.size())
        return &m_table[size_t(index)];
    Log("CSuperStarAcademyDlg::Row", "academy row " + std::to_string(index) + " outside the table of " +
                                          std::to_string(m_table.size()) + ": reads 0");
    return nullptr;
}

int32_t CSuperStarAcademyDlg::StudyCap(int32_t index) const
{
    const AcademyRow* row = Row(index);
    // Just the low byte of the column is used, so caps have to lie within 0-255.
    return row ? int32_t(uint8_t(row->studyCap)) : 0;
}

// The hours are kept in the StudyTime control itself and not in a member; text that is not a
// number reads as 0.
int32_t CSuperStarAcademyDlg::StudyHours() const
{
    return int32_t(std::strtol(coupledlg::GetText(Ctl("StudyTime")).c_str(), nullptr, 10));
}

void CSuperStarAcademyDlg::ShowLevel() { coupledlg::SetText(Ctl("Level"), std::to_string(AcademyLevel())); }

void CSuperStarAcademyDlg::EnableClassrooms(bool enable)
{
    EnableCtl(Ctl("NormalClassroom"), enable);
    EnableCtl(Ctl("EfficientClassroom"), enable);
}

void CSuperStarAcademyDlg::Ask(const char* text, void (D::*answer)(int))
{
    std::weak_ptr<bool> alive = m_alive;
    // The answer arrives later through a callback, possibly after the dialog was destroyed, so the
    // weak pointer is tested before `this` is touched.
    coupledlg::Notice(6, text, [this, alive, answer](int code) {
        if (!alive.expired())
            (this->*answer)(code);
    });
}

// ---- the star list ----

int32_t CSuperStarAcademyDlg::StudyProgress(int32_t level, int32_t experience, uint32_t gained)
{
    CSuperStarData* data = CSuperStarData::Get();
    if (!data || level >= data->GetDianPuRowCount())
        return 99;
    // Worked example: with thresholds 1000 and 1500, experience 1100 and 150 gained, the way gone
    // is 100 + 150 = 250 of 500, which gives 50.
    const uint32_t from = uint32_t(Threshold(level));
    const uint32_t step = uint32_t(Threshold(level + 1)) - from;
    // Two levels with the same threshold leave no way to go: the star is as far as it gets.
    if (step == 0)
        return 100;
    const uint32_t p = (uint32_t(experience) - from + gained) * 100u / step;
    // Gained experience may already reach past the next threshold while the level is still the old
    // one, so the figure is held at 100.
    return int32_t(std::min<uint32_t>(p, 100));
}

void CSuperStarAcademyDlg::RefreshStarList()
{
    Ctl2D::CCtlReportList* list = StarList();
    if (list) {
        list->Clear();
        list->UpdateScrollRange();
        int32_t row = 0;
        // Sets the order on screen: studying stars first, then idle, show and recording. `row`
        // runs on through the four calls, so each group starts below the one before.
        for (int32_t state : {1, 0, 3, 2})
            FillStarRows(row, state);
        list->UpdateScrollRange();
    }
    CSuperStarData* data = CSuperStarData::Get();
    EnableCtl(Ctl("StopAll"), data && data->CountStarsInState(OwnName(), 1) != 0);
    // Clearing the list dropped the selection, and a classroom needs selected stars.
    EnableClassrooms(false);
}

void CSuperStarAcademyDlg::FillStarRows(int32_t& row, int32_t state)
{
    CSuperStarData* data = CSuperStarData::Get();
    Ctl2D::CCtlReportList* list = StarList();
    if (!data || !list)
        return;
    const std::string owner = OwnName();
    // Serves as the cursor of the walk: it starts as null and goes back into NextStarOfState,
    // which moves it to the next star in that state.
    SuperStarInfo* star = nullptr;
    while (data->NextStarOfState(owner, state, star)) {
        if (!star)
            continue;
        // The list gives back the row it really used; the texts go to that row, and a negative
        // result ends the filling.
        const int32_t r = list->InsertItemWithColors(row, "");
        if (r < 0)
            break;
        list->SetItemText(r, 1, StarName(*star).c_str(), nullptr, NameColour(*star));
        list->SetItemText(r, 2, Format("Lv.%lld", star->level).c_str());
        if (state >= 0 && state < kStates)
            list->SetItemText(r, 3, kStateNames[state], nullptr, kStateColours[state]);
        // Counts just the experience stored in the record; for a studying star in view, Update
        // overwrites it with the progress that includes the running study.
        list->SetItemText(r, 4, Format("%lld%%", StudyProgress(star->level, star->experience, 0)).c_str());
        list->SetItemText(r, 5, state == 1 ? Format("%lld小时", star->studyHours).c_str() : "---");
        // Columns 6 and 7, time left and experience gained, stay as dashes unless the star is
        // studying, when Update fills them.
        list->SetItemText(r, 6, "---");
        list->SetItemText(r, 7, "---");
        ++row;
    }
}

void CSuperStarAcademyDlg::Update()
{
    // Another screen took the dialog layer: the controls are gone.
    if (ScreenGone())
        return;
    Ctl2D::CCtlReportList* list = StarList();
    const int32_t visible = list ? list->GetVisibleRows() : 0;
    const int32_t first = list ? list->GetFirstVisibleRow() : 0;
    int32_t i = 0;
    // Handles the visible rows alone, so hidden stars cost nothing. `i` is the position on screen
    // and first + i the row in the list; `i` lives on for the loop that hides the left-over
    // buttons.
    for (; list && i < visible && first + i < list->GetRowCount(); ++i) {
        SuperStarInfo* star = StarOfRow(list, first + i, 1);
        if (!star)
            continue;
        const bool studying = star->state == 1;
        if (studying) {
            const uint32_t remaining = StudyLeft(StarName(*star));
            list->SetItemText(first + i, 6, FormatDuration(remaining).c_str());
            // The time studied is derived from the time left: 2 hours with 5000 s remaining give
            // 7200 - 5000 = 2200 s.
            const uint32_t elapsed = uint32_t(star->studyHours) * 3600u - remaining;
            CSuperStarData* data = CSuperStarData::Get();
            // Taken from the star's own record and not from m_classroom, which just tells the
            // classroom opened last. The factor is in tenths: 15 means one and a half times.
            const uint32_t f = star->studyKind == 1 ? 15 : 10;
            // The divisor joins 3600 seconds, 10 for the tenths in f and 100 for the percentage.
            // With 100 in column 3, f = 15, a tech number of 20 and 1800 s: 100 * 15 * 120 * 1800
            // / 3600000 = 90, half of the 180 for a full hour.
            const uint32_t gained = uint32_t(data ? data->GetDianPuColumn3(star->level) : 0) * f *
                                    uint32_t(100 + Tech(7, 0)) * elapsed / 3600000u;
            list->SetItemText(first + i, 4, Format("%lld%%", StudyProgress(star->level, star->experience, gained)).c_str());
            list->SetItemText(first + i, 7, Format("%lld", int32_t(gained)).c_str());
        }
        ShowCtl(StopButton(i), studying);
    }
    // Positions below the last listed star must lose their buttons, or they would stay from an
    // earlier, longer page.
    for (; i < m_stopCount; ++i)
        ShowCtl(StopButton(i), false);
    CTimerTable* timers = Timers();
    Ctl2D::CCtlBase* upgradeTimer = Ctl("UpgradeTimer");
    if (upgradeTimer && upgradeTimer->IsVisible() && timers && timers->HasGroup(kGroupUpgrade))
        coupledlg::SetText(upgradeTimer, FormatDuration(UpgradeLeft()));
    if (m_panel && m_panel->IsShown())
        m_panel->UpdateSpeedUpPanel(UpgradeLeft());
}

// ---- the upgrade ----

void CSuperStarAcademyDlg::UpdateUpgradeTip()
{
    // The level doubles as the index of the next upgrade's row, so a level equal to the row count
    // means there is nothing left to upgrade to.
    const int32_t level = AcademyLevel();
    const int32_t count = int32_t(m_table.size());
    bool possible = false;
    if (level >= count) {
        coupledlg::SetTip(Ctl("UpgradeTip"), "已经达到最高等级！");
    } else {
        const AcademyRow* row = Row(level);
        const int32_t needed = row ? int32_t(uint8_t(row->companyLevel)) : 0;
        const CompanyRecord* company = Company();
        // The company's own level must have reached the first column of the next row; without a
        // company record the upgrade stays off.
        possible = company && company->level >= needed;
        if (!possible)
            coupledlg::SetTip(Ctl("UpgradeTip"), Format("当经济公司达到Lv%lld时方可升级！", needed));
    }
    // Button and tip are opposites: the tip with the reason is active exactly when the upgrade is
    // not possible.
    EnableCtl(Ctl("Upgrade"), possible);
    EnableCtl(Ctl("UpgradeTip"), !possible);
    if (auto* tip = dynamic_cast<Ctl2D::CCtlLabel*>(Ctl("Tip")))
        tip->SetTextMode(0);
    // The efficient classroom's limit shown in the tip is the cap of the table's last row, while
    // the normal one uses the row of the present level.
    const int32_t last = count > 0 ? StudyCap(count - 1) : 0;
    coupledlg::SetText(Ctl("Tip"), Format2("明星接受普通学习可修炼至Lv.%d高效学习可修满至Lv.%d", StudyCap(level - 1), last));
}

void CSuperStarAcademyDlg::ShowUpgradeTimer(bool shown)
{
    for (const char* name : {"Timer", "UpgradeTimer", "UpgradeSpeedUp"})
        ShowCtl(Ctl(name), shown);
}

void CSuperStarAcademyDlg::OnUpgrade(int, Ctl2D::ICtlInput*, int)
{
    // The row of the next level, so the question names the price of the step about to be taken.
    const AcademyRow* row = Row(AcademyLevel());
    Ask(Format("需要花费%lld星币升级明星学院，是否升级？", row ? row->cost : 0).c_str(), &D::OnUpgradeConfirmed);
}

void CSuperStarAcademyDlg::OnUpgradeConfirmed(int answer)
{
    if (answer != kAnswerOk)
        return;
    CMsg msg(kMsgUpgrade);
    msg.Write(kUpgradeKind);
    SendRequest(&msg, 1, 0);
    // Restarts the group's clock at the moment of sending; OnUpgradeAck reads it back as the round
    // trip.
    if (CTimerTable* timers = Timers())
        timers->ResetGroup(kGroupUpgrade);
}

// Each part is read and checked before any record changes, so a message cut short leaves coins and
// countdown as they were.
void CSuperStarAcademyDlg::OnUpgradeAck(CMsg* msg)
{
    const int32_t result = ReadI32(msg);
    if (msg->HasError()) {
        Log("CSuperStarAcademyDlg::OnUpgradeAck", "63063 without its result: ignored");
        return;
    }
    switch (result) {
    case 0: {
        const int32_t cost = ReadI32(msg);
        if (msg->HasError()) {
            Log("CSuperStarAcademyDlg::OnUpgradeAck", "63063 without its cost: ignored");
            return;
        }
        // Takes off the cost the server reports rather than the one in the table. The unsigned
        // detour makes an extreme value wrap instead of being undefined signed overflow.
        if (CompanyRecord* company = Company())
            company->starCoins = int32_t(uint32_t(company->starCoins) - uint32_t(cost));
        CTimerTable* timers = Timers();
        // Has to be read before SetCountdown gives the group a new countdown.
        const uint32_t lag = timers ? ReplyLag(timers->GetElapsed(kGroupUpgrade)) : 0;
        // The level is still the old one here, as it rises in CompleteUpgrade, so this is the row
        // of the upgrade just accepted.
        const AcademyRow* row = Row(AcademyLevel());
        const uint32_t length = staragencydlg::AcceptedUpgradeSeconds(uint32_t(row ? row->seconds : 0), lag, academydlg::kSource,
                                                                      "CSuperStarAcademyDlg::OnUpgradeAck");
        if (timers)
            timers->SetCountdown(kGroupUpgrade, length);
        ShowCtl(Ctl("Upgrade"), false);
        ShowUpgradeTimer(true);
        break;
    }
    default:
        // A result without a refusal text passes silently.
        if (const char* refusal = staragencydlg::UpgradeRefusalText(result))
            Tell(refusal);
        break;
    }
}

void CSuperStarAcademyDlg::OnUpgradeSpeedUp(int, Ctl2D::ICtlInput*, int)
{
    if (m_panel)
        m_panel->ShowSpeedUpPanel();
}

void CSuperStarAcademyDlg::OnSpeedUp(int row)
{
    // The countdown may have run out while the panel was open; then there is nothing left to
    // shorten.
    if (UpgradeLeft() == 0)
        return;
    CMsg msg(kMsgSpeedUp);
    msg.Write(kUpgradeKind);
    // Panel rows count from 0 and the message from 1: the first row sends 1.
    msg.Write(int32_t(row + 1));
    SendRequest(&msg, 1, 0);
}

void CSuperStarAcademyDlg::OnUpgradeSpeedUpAck(CMsg* msg)
{
    const int32_t result = ReadI32(msg);
    if (msg->HasError()) {
        Log("CSuperStarAcademyDlg::OnUpgradeSpeedUpAck", "63069 without its result: ignored");
        return;
    }
    switch (result) {
    case 0: {
        // Both fields are read before the error check, so that the coin balance is not taken over
        // from a message that lacks the time left.
        const int32_t balance = ReadI32(msg);
        const int32_t remaining = ReadI32(msg);
        if (msg->HasError()) {
            Log("CSuperStarAcademyDlg::OnUpgradeSpeedUpAck", "63069 shorter than its fields: ignored");
            return;
        }
        if (CPlayerInfo* own = OwnPlayer())
            own->m_mCoins = balance;
        // Time left means the upgrade merely got shorter: the countdown is set anew and the clock
        // stays on screen. Zero means it is finished now.
        if (remaining != 0) {
            if (CTimerTable* timers = Timers())
                timers->SetCountdown(kGroupUpgrade, uint32_t(remaining));
            return;
        }
        CompleteUpgrade();
        break;
    }
    case 1:
        Tell("升级已完成");
        // The server says the upgrade has already ended, so the dialog catches up in the same way
        // as after a speed-up to zero.
        CompleteUpgrade();
        break;
    case 2: Tell("M币不足！"); break;
    default: break;
    }
}

// Ends the upgrade on this side: the countdown goes, the level in the company record rises by one,
// and then the controls are redrawn. The level must rise first, since ShowLevel and
// UpdateUpgradeTip read it.
void CSuperStarAcademyDlg::CompleteUpgrade()
{
    if (CTimerTable* timers = Timers())
        timers->RemoveDefaultCountdown(kGroupUpgrade);
    if (CompanyRecord* company = Company())
        company->academyLevel = int32_t(uint32_t(company->academyLevel) + 1u);
    ShowLevel();
    UpdateUpgradeTip();
    ShowCtl(Ctl("Upgrade"), true);
    ShowUpgradeTimer(false);
}

// The notice carries the kind of building, and other kinds are ignored. In contrast to
// CompleteUpgrade it leaves the level alone and just shows what the company record holds.
void CSuperStarAcademyDlg::OnUpgradeDone(CMsg* msg)
{
    const int32_t kind = ReadI32(msg);
    if (msg->HasError() || kind != kUpgradeKind)
        return;
    ShowLevel();
    UpdateUpgradeTip();
    ShowCtl(Ctl("Upgrade"), true);
    ShowUpgradeTimer(false);
}

void CSuperStarAcademyDlg::OnStarsChanged(CMsg*) { RefreshStarList(); }

// ---- paging and selection ----

void CSuperStarAcademyDlg::OnPrevPage(int, Ctl2D::ICtlInput*, int)
{
    Ctl2D::CCtlReportList* list = StarList();
    // Also guards the divisions by the page size further down.
    if (!list || list->GetVisibleRows() <= 0)
        return;
    const int32_t s = list->GetVisibleRows();
    // Takes back with 0 what OnSelectAll sets with 1, before the view moves; the classroom buttons
    // are turned off below to match.
    list->SetPageRowsFlag(0);
    // Paging back from row 3 with 10 rows a page would give -7, so it stops at 0.
    const int32_t t = std::max(list->GetFirstVisibleRow() - s, 0);
    list->SetFirstVisibleRow(t);
    // Pages count from 1: first row 20 with 10 rows a page shows page 3.
    coupledlg::SetText(Ctl("Page"), std::to_string(t / s + 1));
    EnableCtl(Ctl("Previous"), t != 0);
    EnableCtl(Ctl("Next"), true);
    EnableClassrooms(false);
}

void CSuperStarAcademyDlg::OnNextPage(int, Ctl2D::ICtlInput*, int)
{
    Ctl2D::CCtlReportList* list = StarList();
    if (!list || list->GetVisibleRows() <= 0)
        return;
    const int32_t s = list->GetVisibleRows();
    list->SetPageRowsFlag(0);
    // Not limited here; the state given to the Next button below keeps a click from going past the
    // last page.
    const int32_t t = list->GetFirstVisibleRow() + s;
    list->SetFirstVisibleRow(t);
    coupledlg::SetText(Ctl("Page"), std::to_string(t / s + 1));
    // More than one page must remain from t on: of 25 rows with 10 a page, t = 10 leaves 15 and
    // keeps Next on, t = 20 leaves 5 and turns it off.
    EnableCtl(Ctl("Next"), s < list->GetRowCount() - t);
    EnableCtl(Ctl("Previous"), true);
    EnableClassrooms(false);
}

void CSuperStarAcademyDlg::OnSelectAll(int, Ctl2D::ICtlInput*, int)
{
    if (Ctl2D::CCtlReportList* list = StarList())
        list->SetPageRowsFlag(1);
    // Enabled whatever the states of the stars are; OpenClassroom leaves out those that are not
    // idle.
    EnableClassrooms(true);
}

void CSuperStarAcademyDlg::OnStarSelect(Ctl2D::ICtlInput*, int row)
{
    Ctl2D::CCtlReportList* list = StarList();
    if (!list)
        return;
    const Ctl2D::SListRow* changed = list->GetRow(row);
    // The buttons stay on while any star is selected, even if the row just clicked was deselected.
    EnableClassrooms((changed && changed->selected) || list->GetSelCount() > 0);
}

// ---- the classrooms ----

void CSuperStarAcademyDlg::OnNormalClassroom(int, Ctl2D::ICtlInput*, int)
{
    // Must be set before OpenClassroom, which picks limits, experience and prices by it.
    m_classroom = 0;
    OpenClassroom();
}

void CSuperStarAcademyDlg::OnEfficientClassroom(int, Ctl2D::ICtlInput*, int)
{
    m_classroom = 1;
    OpenClassroom();
}

int32_t CSuperStarAcademyDlg::HourExperience(const SuperStarInfo& star) const
{
    CSuperStarData* data = CSuperStarData::Get();
    const int32_t f = m_classroom == 1 ? 15 : 10;
    // Percent times tenths gives the divisor 1000: with 200 in column 3 and a tech number of 20,
    // the efficient classroom yields 120 * 15 * 200 / 1000 = 360 an hour and the normal one 240.
    return (100 + Tech(7, 0)) * f * (data ? data->GetDianPuColumn3(star.level) : 0) / 1000;
}

int32_t CSuperStarAcademyDlg::HourPrice(const SuperStarInfo& star) const
{
    // Start at 0, so a level without a row costs 0 after the log entry.
    int32_t c2 = 0, c3 = 0, c4 = 0, c5 = 0;
    CSuperStarData* data = CSuperStarData::Get();
    if (!data || !data->GetDianPuRow(star.level, c2, c3, c4, c5))
        Log("CSuperStarAcademyDlg::HourPrice", "no study row of level " + std::to_string(star.level) + ": reads 0");
    // The efficient price is taken as it stands; only the normal one is scaled by the tech number.
    // A c4 of 50 stays 50 with tech 0 and becomes 60 with tech 20.
    return m_classroom == 1 ? c5 : (100 + Tech(7, 1)) * c4 / 100;
}

// Copies the selected idle stars into the classroom list with the figures for one hour, and opens
// the window if at least one was taken and none was refused.
void CSuperStarAcademyDlg::OpenClassroom()
{
    Ctl2D::CCtlReportList* classroom = ClassroomList();
    Ctl2D::CCtlReportList* list = StarList();
    if (!classroom || !list)
        return;
    classroom->Clear();
    classroom->UpdateScrollRange();
    const int32_t level = AcademyLevel();
    // At the top level the cap binds both classrooms; below it, the cap binds the normal one
    // alone, and the efficient one takes stars beyond it.
    const bool lastLevel = level == int32_t(m_table.size());
    const int32_t cap = StudyCap(level - 1);
    const uint32_t capExperience = uint32_t(Threshold(cap));
    int32_t index = list->GetCurSel();
    // GetCurSel gives the first selected row, negative if there is none, and GetNextSel moves the
    // index on until it finds no more.
    for (bool more = index >= 0; more; more = list->GetNextSel(&index)) {
        SuperStarInfo* star = StarOfRow(list, index, 1);
        if (!star || star->state != 0)
            continue;
        // A star exactly at the threshold still gets in: with 5000 for the cap level, 5000 passes
        // and 5001 is refused. One refused star calls off the whole opening; rows already added
        // are cleared by the next attempt.
        if (lastLevel && uint32_t(star->experience) > capExperience) {
            Tell(Format("有明星已经修满学业了，请选择那些未能晋升%lld级的明星进行修炼", cap));
            return;
        }
        if (m_classroom == 0 && uint32_t(star->experience) > capExperience) {
            Tell(Format("当前学院只有那些没实力晋升%lld级的明星才可以学习哦", cap));
            return;
        }
        const int32_t r = classroom->InsertItemWithColors(-1, StarName(*star).c_str());
        if (r < 0)
            break;
        classroom->SetItemText(r, 0, StarName(*star).c_str(), nullptr, NameColour(*star));
        classroom->SetItemText(r, 1, Format("Lv.%lld", star->level).c_str());
        classroom->SetItemText(r, 2, Format("%lld", HourExperience(*star)).c_str());
        classroom->SetItemText(r, 3, Format("%lld", HourPrice(*star)).c_str());
    }
    // Reached with no rows when the selection held no idle star, as the others were passed over
    // without a word.
    if (classroom->GetRowCount() == 0) {
        Tell("只有选择了空闲的明星才可以学习哦");
        return;
    }
    classroom->EnsureRowVisible(0);
    const CompanyRecord* company = Company();
    coupledlg::SetText(Ctl("Money"), std::to_string(company ? company->starCoins : 0));
    // Must agree with the rows filled above, whose experience and price are for one hour.
    coupledlg::SetText(Ctl("StudyTime"), "1");
    OpenSubWindow(Ctl("WinAcademyDlg"), Ctl("WinClassroom"));
}

void CSuperStarAcademyDlg::OnTimeUp(int, Ctl2D::ICtlInput*, int)
{
    const int32_t hours = StudyHours();
    // The ceiling depends on the open classroom: 10 hours in the normal one, 24 in the efficient
    // one.
    if (hours >= (m_classroom == 1 ? kMaxHoursEfficient : kMaxHoursNormal))
        return;
    coupledlg::SetText(Ctl("StudyTime"), std::to_string(hours + 1));
    FillClassroomList(hours + 1);
}

void CSuperStarAcademyDlg::OnTimeDown(int, Ctl2D::ICtlInput*, int)
{
    const int32_t hours = StudyHours();
    // One hour is the least, so from 1 the button does nothing.
    if (hours < 2)
        return;
    coupledlg::SetText(Ctl("StudyTime"), std::to_string(hours - 1));
    FillClassroomList(hours - 1);
}

// Rewrites experience and price of each listed star for the given hours; OnTimeUp and OnTimeDown
// call it after changing the text.
void CSuperStarAcademyDlg::FillClassroomList(int32_t hours)
{
    Ctl2D::CCtlReportList* classroom = ClassroomList();
    for (int32_t r = 0; classroom && r < classroom->GetRowCount(); ++r) {
        const SuperStarInfo* star = StarOfRow(classroom, r, 0);
        if (!star)
            continue;
        CSuperStarData* data = CSuperStarData::Get();
        const int32_t f = m_classroom == 1 ? 15 : 10;
        // Multiplies by the hours before dividing, so fractions of an hour's experience add up:
        // 105 * 15 * 33 / 1000 is 51 for one hour, but three hours give 155 and not 153.
        const int32_t experience = (100 + Tech(7, 0)) * f * hours * (data ? data->GetDianPuColumn3(star->level) : 0) / 1000;
        classroom->SetItemText(r, 2, Format("%lld", experience).c_str());
        // Widened to 64 bits before the product, so long hours at a high price do not overflow an
        // int.
        classroom->SetItemText(r, 3, Format("%lld", int64_t(hours) * HourPrice(*star)).c_str());
    }
}

void CSuperStarAcademyDlg::OnStudy(int, Ctl2D::ICtlInput*, int)
{
    Ctl2D::CCtlReportList* classroom = ClassroomList();
    if (!classroom)
        return;
    CMsg msg(kMsgStudy);
    msg.Write(int32_t(m_classroom));
    msg.Write(StudyHours());
    // The count must equal the number of names that follow; a row whose text cannot be read still
    // writes its string to keep the two in step.
    msg.Write(classroom->GetRowCount());
    for (int32_t r = 0; r < classroom->GetRowCount(); ++r) {
        std::string name;
        classroom->GetItemText(r, 0, name);
        msg.WriteString(name);
    }
    SendRequest(&msg, 1, 0);
    // Starts the clock by which OnStudyAck measures the round trip.
    if (CTimerTable* timers = Timers())
        timers->ResetGroup(kGroupStudy);
}

// Books the coins and starts a countdown for each star in the classroom list. Every outcome, a
// short message or a refusal included, ends by leaving the classroom window.
void CSuperStarAcademyDlg::OnStudyAck(CMsg* msg)
{
    const int32_t result = ReadI32(msg);
    if (msg->HasError())
        Log("CSuperStarAcademyDlg::OnStudyAck", "63024 without its result: ignored");
    else if (result == 0) {
        const int32_t kind = ReadI32(msg);
        // Two currencies: `spent` is taken off the star coins, while `balance` replaces the M
        // coins outright.
        const int32_t spent = ReadI32(msg);
        const int32_t balance = ReadI32(msg);
        if (msg->HasError()) {
            Log("CSuperStarAcademyDlg::OnStudyAck", "63024 shorter than its fields: ignored");
        } else {
            if (CompanyRecord* company = Company())
                company->starCoins = int32_t(uint32_t(company->starCoins) - uint32_t(spent));
            if (CPlayerInfo* own = OwnPlayer())
                own->m_mCoins = balance;
            CTimerTable* timers = Timers();
            // The elapsed time has to be read before ResetGroup below restarts the clock.
            const uint32_t lag = timers ? ReplyLag(timers->GetElapsed(kGroupStudy)) : 0;
            if (timers)
                timers->ResetGroup(kGroupStudy);
            // Hours and stars come from the classroom window, as they are not read from the reply,
            // so its contents must still be those that were sent.
            const int32_t hours = StudyHours();
            CSuperStarData* data = CSuperStarData::Get();
            Ctl2D::CCtlReportList* classroom = ClassroomList();
            for (int32_t r = 0; classroom && data && r < classroom->GetRowCount(); ++r) {
                SuperStarInfo* star = StarOfRow(classroom, r, 0);
                if (!star)
                    continue;
                const std::string name = StarName(*star);
                // The study is taken to have begun on the server before the reply arrived: 2 hours
                // with a reply after 6 s give a lag of 3 and a countdown of 7197 s.
                const uint32_t seconds = uint32_t(hours) * 3600u - lag;
                star->studyHours = hours;
                star->studyKind = kind;
                star->countdownSeconds = int32_t(seconds);
                data->SetStarState(OwnName(), name, 1);
                // This key goes into the timer table and has to outlast the call, so it is made on
                // the heap; the look-ups use short-lived keys on the stack.
                if (timers)
                    timers->AddCountdown(kGroupStudy, new staragency::StarStudyKey(name), seconds);
            }
            RefreshStarList();
        }
    } else if (result == 1) {
        Tell("学习类型不对");
    } else if (result == 2) {
        // The refusal names the currency of the classroom: M coins for the efficient one, star
        // coins for the normal one.
        Tell(m_classroom == 1 ? "M币不足！" : "星币不足！");
    }
    LeaveSubWindow(Ctl("WinAcademyDlg"), Ctl("WinClassroom"));
}

void CSuperStarAcademyDlg::OnClassroomClose(int, Ctl2D::ICtlInput*, int)
{
    LeaveSubWindow(Ctl("WinAcademyDlg"), Ctl("WinClassroom"));
}

// ---- stopping ----

void CSuperStarAcademyDlg::OnStop(int, Ctl2D::ICtlInput* sender, int)
{
    // The position is read from the end of the button's name, so "Stop3" stands for the fourth
    // visible row.
    const int i = TrailingNumber(sender);
    Ctl2D::CCtlBase* button = StopButton(i);
    if (!button || !button->IsVisible())
        return;
    Ctl2D::CCtlReportList* list = StarList();
    // Stored as a row of the whole list, since the answer comes later: with row 20 at the top,
    // Stop3 means row 23.
    m_stopRow = (list ? list->GetFirstVisibleRow() : 0) + i;
    Ask("停止学习只能获得当前所花时间修炼得到的经验，是否停止？", &D::OnStopConfirmed);
}

void CSuperStarAcademyDlg::OnStopConfirmed(int answer)
{
    if (answer != kAnswerOk)
        return;
    std::string name;
    Ctl2D::CCtlReportList* list = StarList();
    // The study may have ended while the question was open; with no time left, no request goes
    // out.
    if (!list || !list->GetItemText(m_stopRow, 1, name) || StudyLeft(name) == 0)
        return;
    CMsg msg(kMsgStop);
    msg.WriteString(name);
    SendRequest(&msg, 1, 0);
}

void CSuperStarAcademyDlg::OnStopAll(int, Ctl2D::ICtlInput*, int)
{
    Ask("所有学习中的明星都将停下，是否停止？", &D::OnStopAllConfirmed);
}

void CSuperStarAcademyDlg::OnStopAllConfirmed(int answer)
{
    if (answer != kAnswerOk)
        return;
    // Carries no body: the server decides which stars stop and lists them in its reply.
    CMsg msg(kMsgStopAll);
    SendRequest(&msg, 1, 0);
}

void CSuperStarAcademyDlg::StopStar(const std::string& name, int32_t experience)
{
    CSuperStarData* data = CSuperStarData::Get();
    SuperStarInfo* star = data ? data->FindStar(OwnName(), name) : nullptr;
    if (!star) {
        Log("CSuperStarAcademyDlg::StopStar", "no own star " + name + ": skipped");
        return;
    }
    // The server sends the star's total experience, so it replaces the old value and is not added
    // to it.
    star->experience = experience;
    star->countdownSeconds = 0;
    data->SetStarState(OwnName(), name, 0);
    staragency::StarStudyKey key(name);
    // Without this the countdown of a stopped study would go on running under the star's name.
    if (CTimerTable* timers = Timers())
        timers->RemoveCountdown(kGroupStudy, &key);
}

void CSuperStarAcademyDlg::OnStopStudyAck(CMsg* msg)
{
    // The result is read first and then the error flag, so a refusal and an empty message both end
    // here with nothing changed.
    if (ReadI32(msg) != 0 || msg->HasError())
        return;
    const std::string name = ReadName(msg);
    const int32_t experience = ReadI32(msg);
    if (msg->HasError()) {
        Log("CSuperStarAcademyDlg::OnStopStudyAck", "63040 shorter than its fields: ignored");
        return;
    }
    StopStar(name, experience);
    // Done by the callers and not in StopStar, so that stopping many stars rebuilds the list once.
    RefreshStarList();
}

void CSuperStarAcademyDlg::OnStopAllAck(CMsg* msg)
{
    if (ReadI32(msg) != 0 || msg->HasError())
        return;
    int32_t count = ReadI32(msg);
    if (msg->HasError()) {
        Log("CSuperStarAcademyDlg::OnStopAllAck", "63042 without its count: ignored");
        return;
    }
    // The most stars the rest of the message can hold: 60 bytes left allow 10 at 6 bytes each.
    const size_t fits = msg->GetRemaining() / kStoppedSize;
    if (count < 0 || size_t(count) > fits) {
        Log("CSuperStarAcademyDlg::OnStopAllAck", "count " + std::to_string(count) + " past the body: at most " +
                                                      std::to_string(fits) + " read");
        // A negative count is replaced as well, so the loop reads whatever the body can hold.
        count = int32_t(fits);
    }
    for (int32_t i = 0; i < count; ++i) {
        const std::string name = ReadName(msg);
        const int32_t experience = ReadI32(msg);
        // Stars handled before the message ran out stay stopped; the incomplete one is not
        // applied.
        if (msg->HasError()) {
            Log("CSuperStarAcademyDlg::OnStopAllAck", "stopped stars past the body: stops at " + std::to_string(i));
            break;
        }
        StopStar(name, experience);
    }
    RefreshStarList();
}
