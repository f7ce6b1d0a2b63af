/*
 * Lists the player's own stars with their stock and running productions, and lets an idle star
 * start a record, film or magazine. A row button opens the setting window, where the chosen
 * duration gives output, cost and profit; confirming sends the request, and the answer starts the
 * countdown, takes the coins and refills the list. Update redraws the visible rows from the star
 * data and the timers, so handlers change the data and leave the drawing to it. Buttons and bars
 * belong to screen positions, not to list rows, so the first visible row is added wherever a star
 * is looked up.
 */
#include "dialog/superstar/SuperStarManufactureDlg.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/Delegate.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/superstar/StarAgencyOrder.h"
#include "dialog/DlgControls.h"
#include "dialog/baby/CoupleDlgUi.h"
#include "dialog/superstar/SpeedUpPanel.h"
#include "dialog/superstar/SuperStarAcademyDlg.h"
#include "state/lobby/LobbyUi.h"
#include "state/superstar/StarAgencyRead.h"
#include "state/superstar/StarAgencyTimers.h"

using Ctl2D::MakeDelegate;
using MD = CSuperStarManufactureDlg;

// File-local helpers in a namespace of the file's own: the dialogs of this folder build as one
// batch.
namespace manufacturedlg {

constexpr const char* kSource = ".\\dialog\\superstar\\SuperStarManufactureDlg";

void StudioLog(const char* function, const std::string& text) { coupledlg::Log(kSource, function, text); }

Ctl2D::CCtlBase* StudioCtl(const char* name) { return FindDlgCtl(name); }

int32_t StudioRead(CMsg* msg) { return staragency::read::ReadI32(*msg); }

// Without a company the number is 0, which leaves the percentage formulas below at their plain
// 100.
int32_t StudioTech(size_t index)
{
    CSuperStarCompany* holder = CSuperStarCompany::Get();
    return holder ? holder->GetTechNumber(index, 0) : 0;
}

// The countdown is found by the player's own name and the star's id, the same pair OnProduceAck
// files it under. A missing timer table also gives 0, so callers can't tell it from a finished
// production.
uint32_t StudioProductionLeft(int32_t id)
{
    CTimerTable* timers = staragency::read::Timers();
    staragency::StarProductionKey key(staragency::read::OwnName(), id);
    return timers ? timers->GetRemaining(MD::kGroupProduction, &key) : 0;
}

// The length is bounded by the array, so a name that fills it without a terminator is still read
// correctly.
std::string StudioStarName(const SuperStarInfo& star) { return std::string(star.name, strnlen(star.name, sizeof star.name)); }

// The star's stock of a product kind (0 outside 1-3).
int32_t StudioStock(const SuperStarInfo& star, int32_t kind) { return kind >= 1 && kind <= 3 ? star.shelfStock[kind] : 0; }

// The product values per price slot (0 outside 1-3).
float StudioProductValue(const SuperStarInfo& star, int32_t slot) { return slot >= 1 && slot <= 3 ? star.attributes[slot] : 0.0f; }

// The values index kRowGroups and the row click table in CreateControls, so all three must keep
// the same order.
enum EGroup { kRecord = 0, kFilm = 1, kMagazine = 2, kSpeedUp = 3 };

} // namespace manufacturedlg
using namespace manufacturedlg;

CSuperStarManufactureDlg::CSuperStarManufactureDlg(CStateSuperStar* state) : m_state(state) {}

// Answers to open questions hold only a weak reference to m_alive, so they find it expired once
// the dialog is gone.
CSuperStarManufactureDlg::~CSuperStarManufactureDlg() { *m_alive = false; }

void CSuperStarManufactureDlg::RegisterHandlers()
{
    // The screen reads the speed-up's answer; the dialog only stops waiting.
    SetHandler(kMsgSpeedUpAck, [](CMsg*) {});
    SetHandler(kMsgProduceAck, &MD::OnProduceAck);
    SetHandler(kNoticeStarsChanged, &MD::OnStarsChanged);
    AddLockName("WinManufactureDlg");
    AddLockName("WinSettingDlg");
    AddLockName("SP");
    SetEffects(1, 1, 1);
}

void CSuperStarManufactureDlg::CreateControls()
{
    LoadDlgXml(kLayout, true);
    m_pMainWnd = FindDlgCtl(kMainWindowName);
    using Click = void (MD::*)(int, Ctl2D::ICtlInput*, int);
    const std::pair<const char*, Click> clicks[] = {
        {"Previous", &MD::OnPrevPage},           {"Next", &MD::OnNextPage},   {"SettingEnter", &MD::OnSettingEnter},
        {"SettingCancel", &MD::OnSettingCancel}, {"Dropdown", &MD::OnDropdown},
    };
    BindClick("Close", MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose));
    for (const auto& [name, handler] : clicks)
        BindClick(name, MakeDelegate(this, handler));
    using RowClick = void (MD::*)(Ctl2D::ICtlInput*, int);
    // Entry g handles clicks of kRowGroups[g]; the handlers receive the button's position inside
    // its group.
    const RowClick rowClicks[4] = {&MD::OnRecord, &MD::OnFilm, &MD::OnMagazine, &MD::OnRowSpeedUp};
    for (int g = 0; g < 4; ++g)
        if (Ctl2D::CCtlBase* group = StudioCtl(kRowGroups[g]))
            group->AddHandler(Ctl2D::kOnChildClick, MakeDelegate(this, rowClicks[g]));
    // A single click recalculates the figures for the chosen time, and a double click also folds
    // the list away.
    if (Ctl2D::CCtlReportList* times = TimeList()) {
        times->m_clickHandlers.Add(MakeDelegate(this, &MD::OnProduceTimeSelect));
        times->EnableDoubleClick(true);
        times->m_doubleClickHandlers.Add(MakeDelegate(this, &MD::OnProduceTimeClick));
    }

    Ctl2D::CCtlBase* panel = StudioCtl("SP");
    m_panel = std::make_unique<CSpeedUpPanel>(panel, StudioCtl("WinManufactureDlg"));
    m_panel->CreateSpeedUpPanel();
    m_panel->AddAction(MakeDelegate(this, &MD::OnSpeedUp));
    const int32_t visible = VisibleRows();
    // -1 matches no product kind, so the first Update that shows a bar always loads its picture.
    m_barKinds.assign(size_t(visible), -1);
    // Every row button and bar starts hidden; Update then shows those that fit the state of the
    // star in each row.
    for (int g = 0; g < 4; ++g)
        if (auto* group = dynamic_cast<Ctl2D::CCtlComboButton*>(StudioCtl(kRowGroups[g])))
            for (int32_t i = 0; i < group->GetCount(); ++i)
                ShowCtl(group->GetChild(i), false);
    for (int32_t i = 0; i < visible; ++i)
        ShowCtl(Bar(i), false);
    ShowCtl(StudioCtl("ProduceTimeList"), false);
    ShowCtl(StudioCtl("WinSettingDlg"), false);
    ShowCtl(panel, false);
    EnableCtl(StudioCtl("Previous"), false);
    CSuperStarData* data = CSuperStarData::Get();
    // A second page exists only when there are more stars than visible rows: 10 stars in 8 rows
    // enable Next, 8 stars do not.
    EnableCtl(StudioCtl("Next"), data && visible < data->GetStarCount(staragency::read::OwnName()));
    if (Ctl2D::CCtlReportList* times = TimeList()) {
        times->Clear();
        // Row i stands for (i + 1) half hours: row 0 reads 0.5 and row 3 reads 2.0.
        // OnProduceConfirmed turns the row into minutes by the same step, so the two must change
        // together.
        for (int32_t i = 0; i < kDurations; ++i)
            times->InsertItemWithColors(i, lobbyui::Format("%.1f 小时", double(i + 1) * 0.5).c_str());
        times->UpdateScrollRange();
    }
    RefreshStarList();
    coupledlg::SetText(StudioCtl("Page"), "1");
}

// ---- look-ups ----

Ctl2D::CCtlReportList* CSuperStarManufactureDlg::StarList() const { return dynamic_cast<Ctl2D::CCtlReportList*>(StudioCtl("StarList")); }

Ctl2D::CCtlReportList* CSuperStarManufactureDlg::TimeList() const
{
    return dynamic_cast<Ctl2D::CCtlReportList*>(StudioCtl("ProduceTimeList"));
}

int32_t CSuperStarManufactureDlg::VisibleRows() const
{
    Ctl2D::CCtlReportList* list = StarList();
    return list ? std::max(list->GetVisibleRows(), 0) : 0;
}

// Gives the button only while it is visible. The click handlers use this as their test that the
// action is offered for that row, so a click that reaches a hidden button starts nothing.
Ctl2D::CCtlBase* CSuperStarManufactureDlg::RowButton(int group, int32_t position) const
{
    auto* buttons = dynamic_cast<Ctl2D::CCtlComboButton*>(StudioCtl(kRowGroups[group]));
    Ctl2D::CCtlBase* button = buttons && position >= 0 && position < buttons->GetCount() ? buttons->GetChild(position) : nullptr;
    return button && button->IsVisible() ? button : nullptr;
}

// Takes the child directly: RowButton returns null for a hidden button, so it could never be used
// to show one again.
void CSuperStarManufactureDlg::ShowRowButton(int group, int32_t position, bool shown)
{
    auto* buttons = dynamic_cast<Ctl2D::CCtlComboButton*>(StudioCtl(kRowGroups[group]));
    if (buttons && position >= 0 && position < buttons->GetCount())
        ShowCtl(buttons->GetChild(position), shown);
}

Ctl2D::CCtlBase* CSuperStarManufactureDlg::Bar(int32_t position) const { return StudioCtl(lobbyui::Format("Progress%d", position).c_str()); }

// The text of column 0 is the key back to the star, so that column must hold the bare name without
// any decoration.
SuperStarInfo* CSuperStarManufactureDlg::StarOfRow(int32_t row) const
{
    std::string name;
    Ctl2D::CCtlReportList* list = StarList();
    if (!list || !list->GetItemText(row, 0, name))
        return nullptr;
    return staragency::read::OwnStar(name);
}

// m_settingRow is a position on the screen: position 2 with row 8 at the top means list row 10.
// Null when no star stands there.
SuperStarInfo* CSuperStarManufactureDlg::SettingStar() const
{
    Ctl2D::CCtlReportList* list = StarList();
    return list ? StarOfRow(list->GetFirstVisibleRow() + m_settingRow) : nullptr;
}

// A value from the company table at the company's present level, or 0 without the screen state or
// the company; the output and the capacity then come out as 0.
int32_t CSuperStarManufactureDlg::CompanyColumn(int column) const
{
    const CompanyRecord* company = staragency::read::Company();
    return m_state && company ? m_state->GetCompanyTable().Column(company->level, column) : 0;
}

void CSuperStarManufactureDlg::Ask(const std::string& text, void (MD::*answer)(int))
{
    // The callback may run after the dialog is destroyed. The weak pointer lets it notice that
    // before it touches this, and does not keep the flag alive itself.
    std::weak_ptr<bool> alive = m_alive;
    coupledlg::Notice(6, text, [this, alive, answer](int code) {
        if (!alive.expired())
            (this->*answer)(code);
    });
}

// ---- the star list ----

void CSuperStarManufactureDlg::RefreshStarList()
{
    Ctl2D::CCtlReportList* list = StarList();
    if (!list)
        return;
    list->Clear();
    list->UpdateScrollRange();
    int32_t row = 0;
    // The list is grouped by state in this order. The row counter runs on through the four calls,
    // so each group starts below the one before.
    for (int32_t state : {2, 0, 1, 3})
        FillStarRows(row, state);
    list->UpdateScrollRange();
}

void CSuperStarManufactureDlg::FillStarRows(int32_t& row, int32_t state)
{
    CSuperStarData* data = CSuperStarData::Get();
    Ctl2D::CCtlReportList* list = StarList();
    if (!data || !list)
        return;
    const std::string owner = staragency::read::OwnName();
    SuperStarInfo* star = nullptr;
    // The star found last goes back into the next call, starting from null, so the loop body must
    // not reassign it.
    while (data->NextStarOfState(owner, state, star)) {
        if (!star)
            continue;
        const std::string name = StudioStarName(*star);
        // The list reports the row it really used, and the cells are filled by that number. A
        // negative one means the insertion failed and ends this group.
        const int32_t r = list->InsertItemWithColors(row, name.c_str());
        if (r < 0)
            break;
        list->SetItemText(r, 0, name.c_str(), nullptr, GetStarGradeColor(star->growth[0], star->growth[1], star->growth[2]));
        list->SetItemText(r, 1, lobbyui::Format("Lv.%d", star->level).c_str());
        // The check keeps the state inside the two academy arrays it indexes.
        if (state >= 0 && state < CSuperStarAcademyDlg::kStates)
            list->SetItemText(r, 2, CSuperStarAcademyDlg::kStateNames[state], nullptr, CSuperStarAcademyDlg::kStateColours[state]);
        // Kinds 1 to 3 go to columns 3 to 5; Update writes the same columns and must keep the same
        // offset.
        for (int32_t kind = 1; kind <= 3; ++kind)
            list->SetItemText(r, 2 + kind, lobbyui::Format("%d", star->shelfStock[kind]).c_str());
        // Only the pictures are set here; the time left and the amount produced change constantly
        // and come from Update.
        if (state == kStarProducing) {
            list->SetItemAnim(r, 6, kFolder, lobbyui::Format("Product%d.an", star->productKind).c_str(), 9, -1);
            list->SetItemAnim(r, 7, kFolder, lobbyui::Format("Word%d.an", star->productKind).c_str(), 12, -7);
        } else if (state == kStarStudying || state == kStarSigning) {
            list->SetItemText(r, 7, "---        ---");
            list->SetItemText(r, 8, "            ---");
        }
        ++row;
    }
}

// Scales the output by the share of time already passed, rounding down. With 60 minutes, an output
// of 200 and 900 seconds left, the total is 3600, a quarter is left and the result is 150. A
// remaining time above the total is cut to it, so the result never falls below 0 for a positive
// output.
int32_t CSuperStarManufactureDlg::ProducedSoFar(uint32_t remaining, int32_t minutes, int32_t output)
{
    // A production of no length used to divide by zero: it has produced everything.
    if (minutes <= 0)
        return output;
    const uint32_t total = uint32_t(minutes) * 60u;
    const double left = double(std::min(remaining, total)) / double(total);
    return int32_t((1.0 - left) * double(output));
}

void CSuperStarManufactureDlg::Update()
{
    // Another screen took the dialog layer: the controls are gone.
    if (ScreenGone())
        return;
    Ctl2D::CCtlReportList* list = StarList();
    const int32_t visible = VisibleRows();
    const int32_t first = list ? list->GetFirstVisibleRow() : 0;
    int32_t i = 0;
    // Stops at the end of the screen or of the list, whichever comes first. The counter lives on
    // after the loop, because the second loop clears the positions from there.
    for (; list && i < visible && first + i < list->GetRowCount(); ++i) {
        SuperStarInfo* star = StarOfRow(first + i);
        if (!star)
            continue;
        const int32_t row = first + i;
        const bool producing = star->state == kStarProducing;
        if (producing) {
            const uint32_t left = StudioProductionLeft(star->id);
            // With no time left the cell shows the text for goods not yet collected instead of a
            // duration.
            list->SetItemText(row, 7, left ? FormatDuration(left).c_str() : "未收获");
            list->SetItemText(row, 8, lobbyui::Format("+%d", ProducedSoFar(left, star->productionMinutes, star->output)).c_str());
            if (auto* bar = dynamic_cast<Ctl2D::CCtlProgressBar*>(Bar(i))) {
                // A bar serves whatever star is scrolled to its position. The kind last shown is
                // remembered so that the picture is loaded again only when it differs, not on
                // every pass.
                if (size_t(i) < m_barKinds.size() && m_barKinds[size_t(i)] != star->productKind) {
                    m_barKinds[size_t(i)] = star->productKind;
                    bar->SetBarAnimation(lobbyui::Format("%sProgress%d.an", kFolder, star->productKind).c_str());
                }
                const int32_t total = int32_t(std::max(star->productionMinutes, 0)) * 60;
                // No length: the bar stands full.
                bar->SetRange(0, total > 0 ? total : 1);
                // The bar shows time passed: a 60-minute production with 900 seconds left stands
                // at 2700 of 3600. The minimum is taken unsigned, before the cast, so a very large
                // remaining time can't turn negative.
                bar->SetPos(total > 0 ? total - int32_t(std::min<uint32_t>(left, uint32_t(total))) : 1);
            }
        }
        // The stock is written again on every pass, so sales show without refilling the list.
        for (int32_t kind = 1; kind <= 3; ++kind)
            list->SetItemText(row, 2 + kind, lobbyui::Format("%d", star->shelfStock[kind]).c_str());
        for (int g : {kRecord, kFilm, kMagazine})
            ShowRowButton(g, i, star->state == kStarIdle);
        // This reads the countdown stored with the star, not the running timer, which is why
        // OnSpeedUp asks the timer again before it sends.
        ShowRowButton(kSpeedUp, i, producing && star->countdownSeconds != 0);
        ShowCtl(Bar(i), producing);
    }
    // Positions below the last star keep no buttons or bar from an earlier page.
    for (; i < visible; ++i) {
        for (int g = 0; g < 4; ++g)
            ShowRowButton(g, i, false);
        ShowCtl(Bar(i), false);
    }
    // The open panel follows the star chosen by id, wherever its row has moved since.
    if (m_panel && m_panel->IsShown())
        m_panel->UpdateSpeedUpPanel(StudioProductionLeft(m_speedUpStar));
}

// ---- the setting window ----

void CSuperStarManufactureDlg::OnRecord(Ctl2D::ICtlInput*, int position)
{
    // The product kind and the price slot count from 1, while the technology index that lowers the
    // cost counts from 0.
    if (RowButton(kRecord, position))
        OpenSetting(position, 1, 1, 0);
}

void CSuperStarManufactureDlg::OnFilm(Ctl2D::ICtlInput*, int position)
{
    if (RowButton(kFilm, position))
        OpenSetting(position, 2, 2, 1);
}

void CSuperStarManufactureDlg::OnMagazine(Ctl2D::ICtlInput* sender, int position)
{
    if (RowButton(kMagazine, position))
        OpenSetting(position, 3, 3, 2);
    else
        // The speed-up button stands in the hidden magazine button's place.
        OnRowSpeedUp(sender, position);
}

// The row, kind, slot and technology are stored first, because OnProduceTimeSelect reads them to
// work out the figures. Calling it directly with row 0 fills the window for the shortest time
// before it is shown.
void CSuperStarManufactureDlg::OpenSetting(int32_t row, int32_t kind, int32_t priceSlot, int32_t tech)
{
    m_settingRow = row;
    m_kind = kind;
    m_priceSlot = priceSlot;
    m_tech = tech;
    if (auto* product = dynamic_cast<Ctl2D::CCtlStatic*>(StudioCtl("Product")))
        product->SetAnimationName(lobbyui::Format("%sWord%d.an", kFolder, kind).c_str());
    auto* setting = dynamic_cast<Ctl2D::CCtlStatic*>(StudioCtl("WinSettingDlg"));
    if (setting)
        setting->SetNeedScrollWheel(1);
    SelectDuration(0);
    ShowCtl(StudioCtl("ProduceTimeList"), false);
    OnProduceTimeSelect(nullptr, 0);
    OpenSubWindow(StudioCtl("WinManufactureDlg"), setting);
}

void CSuperStarManufactureDlg::SelectDuration(int32_t row)
{
    if (Ctl2D::CCtlReportList* times = TimeList())
        times->SelectItem(row);
}

void CSuperStarManufactureDlg::OnDropdown(int, Ctl2D::ICtlInput*, int) { ToggleCtl(StudioCtl("ProduceTimeList")); }

void CSuperStarManufactureDlg::OnProduceTimeClick(Ctl2D::ICtlInput*, int) { ShowCtl(StudioCtl("ProduceTimeList"), false); }

void CSuperStarManufactureDlg::OnProduceTimeSelect(Ctl2D::ICtlInput*, int row)
{
    Ctl2D::CCtlReportList* times = TimeList();
    std::string text;
    // A row without text leaves the figures on display as they were.
    if (!times || !times->GetItemText(row, 0, text))
        return;
    coupledlg::SetText(StudioCtl("ProduceTime"), text);
    // Half hours times the company's output per half hour, raised by a technology percentage. Row
    // 3 with a column value of 50 and a technology of 10 gives 4 * 50 * 110 / 100 = 220. Dividing
    // last loses a fraction only once.
    const uint32_t output = uint32_t(row + 1) * uint32_t(CompanyColumn(4)) * uint32_t(100 + StudioTech(4)) / 100u;
    coupledlg::SetText(StudioCtl("ProduceOutput"), std::to_string(output));
    const SuperStarInfo* star = SettingStar();
    if (!star)
        return;
    const float value = StudioProductValue(*star, m_priceSlot);
    // The product value is cut to a whole number before it is multiplied. A value of 20.7, a
    // technology of 5 and an output of 220 give 95 * 20 * 220 / 100 = 4180.
    const uint32_t cost = uint32_t(100 - StudioTech(size_t(m_tech))) * uint32_t(int32_t(value)) * output / 100u;
    coupledlg::SetText(StudioCtl("ProduceCost"), lobbyui::Format("%d星币", int32_t(cost)));
    // The sale price is computed from the uncut value, and the cost is not subtracted from this
    // figure.
    const uint32_t profit = output * uint32_t(CStateSuperStar::ComputeSalePrice(value));
    coupledlg::SetText(StudioCtl("ProduceProfit"), lobbyui::Format("%d星币", int32_t(profit)));
}

// Undoes what OpenSetting set up: the scroll wheel setting, the chosen duration and the
// sub-window. The duration falls back to row 0, so a caller that needs the choice must read it
// first.
void CSuperStarManufactureDlg::CloseSetting()
{
    if (auto* setting = dynamic_cast<Ctl2D::CCtlStatic*>(StudioCtl("WinSettingDlg")))
        setting->SetNeedScrollWheel(0);
    SelectDuration(0);
    ShowCtl(StudioCtl("ProduceTimeList"), false);
    LeaveSubWindow(StudioCtl("WinManufactureDlg"), StudioCtl("WinSettingDlg"));
}

void CSuperStarManufactureDlg::OnSettingCancel(int, Ctl2D::ICtlInput*, int) { CloseSetting(); }

// ---- producing ----

void CSuperStarManufactureDlg::OnSettingEnter(int, Ctl2D::ICtlInput*, int)
{
    const SuperStarInfo* star = SettingStar();
    if (!star)
        return;
    const int32_t stock = StudioStock(*star, m_kind);
    // With no stock of this product the star needs a shelf of its own. The return keeps this
    // question from being followed by the one about space.
    if (stock == 0 && !(m_state && m_state->HasFreeShelf())) {
        Ask(kAskNoShelf, &MD::OnProduceConfirmed);
        return;
    }
    // A star that already sells this product has its shelf: only the capacity can fall short.
    const uint32_t capacity = uint32_t(CompanyColumn(2)) * uint32_t(100 + StudioTech(5)) / 100u;
    // The output is taken from the text on display, so the check uses the figure the player saw.
    // Text that is not a number counts as 0.
    const uint32_t output = uint32_t(std::strtoul(coupledlg::GetText(StudioCtl("ProduceOutput")).c_str(), nullptr, 10));
    // The new goods must fit beside the old ones: a capacity of 500 with 300 in stock and an
    // output of 220 needs 520, so the player is asked first. An exact fit goes straight on.
    if (capacity < output + uint32_t(stock))
        Ask(kAskNoSpace, &MD::OnProduceConfirmed);
    else
        OnProduceConfirmed(kAnswerOk);
}

void CSuperStarManufactureDlg::OnProduceConfirmed(int answer)
{
    // Reached from either question or directly from OnSettingEnter, which passes the accepting
    // answer itself. Any other answer leaves the setting window open.
    if (answer != kAnswerOk)
        return;
    const SuperStarInfo* star = SettingStar();
    Ctl2D::CCtlReportList* times = TimeList();
    if (!star || !times)
        return;
    // Must be read before CloseSetting, which selects row 0 again. The clamp turns a missing
    // selection (a negative row) into the shortest time.
    const int32_t k = std::clamp(times->GetCurSel(), 0, kDurations - 1);
    CloseSetting();
    CMsg msg(kMsgProduce);
    msg.Write(star->id);
    msg.Write(m_kind);
    // Row 3 becomes 30 * 3 + 30 = 120 minutes, the 2.0 hours shown in the list.
    msg.Write(int32_t(30 * k + 30));
    SendRequest(&msg, 1, 0);
}

void CSuperStarManufactureDlg::OnProduceAck(CMsg* msg)
{
    // The result code comes first, and only result 0 is followed by the fields read below.
    const int32_t result = StudioRead(msg);
    if (msg->HasError()) {
        StudioLog("CSuperStarManufactureDlg::OnProduceAck", "63052 without its result: ignored");
        return;
    }
    switch (result) {
    case 0: {
        const int32_t id = StudioRead(msg);
        const int32_t kind = StudioRead(msg);
        const int32_t output = StudioRead(msg);
        const int32_t cost = StudioRead(msg);
        const int32_t minutes = StudioRead(msg);
        const int32_t seconds = StudioRead(msg);
        // One check after the last read covers all six fields. Nothing has been changed up to
        // here, so a short message leaves the timers, the coins and the star untouched.
        if (msg->HasError()) {
            StudioLog("CSuperStarManufactureDlg::OnProduceAck", "63052 shorter than its fields: ignored");
            return;
        }
        if (CTimerTable* timers = staragency::read::Timers()) {
            timers->ResetGroup(kGroupProduction);
            // A negative time from the message is filed as 0 instead of wrapping to a huge
            // countdown.
            timers->AddCountdown(kGroupProduction, new staragency::StarProductionKey(staragency::read::OwnName(), id),
                                 uint32_t(std::max(seconds, 0)));
        }
        // The cost comes from the answer, not from the figure shown in the window. The subtraction
        // is done unsigned because signed overflow would be undefined.
        if (CompanyRecord* company = staragency::read::Company())
            company->starCoins = int32_t(uint32_t(company->starCoins) - uint32_t(cost));
        CSuperStarData* data = CSuperStarData::Get();
        if (SuperStarInfo* star = data ? data->FindStarById(id) : nullptr) {
            star->productKind = kind;
            star->output = output;
            star->productionMinutes = minutes;
            star->countdownSeconds = seconds;
            data->SetStarStateById(id, kStarProducing);
        } else {
            StudioLog("CSuperStarManufactureDlg::OnProduceAck", "no star of id " + std::to_string(id) + ": the list stays");
        }
        // Rows are grouped by state, so a star that has just started producing moves to another
        // group. The refill comes after the state change for that reason.
        RefreshStarList();
        break;
    }
    case 1: coupledlg::Notice(1, "未找到该明星"); break;
    case 2: coupledlg::Notice(1, "有产品未收获，收获了再生产"); break;
    case 3: coupledlg::Notice(1, "非空闲不能生产"); break;
    case 4: coupledlg::Notice(1, "星币不足！"); break;
    case 5: coupledlg::Notice(1, "产品不对"); break;
    case 6: coupledlg::Notice(1, "时间不对"); break;
    case 7: coupledlg::Notice(1, "公司信息错误"); break;
    default: break;
    }
}

void CSuperStarManufactureDlg::OnStarsChanged(CMsg*) { RefreshStarList(); }

// ---- speed-up and paging ----

void CSuperStarManufactureDlg::OnRowSpeedUp(Ctl2D::ICtlInput*, int position)
{
    if (!RowButton(kSpeedUp, position))
        return;
    Ctl2D::CCtlReportList* list = StarList();
    const SuperStarInfo* star = list ? StarOfRow(list->GetFirstVisibleRow() + position) : nullptr;
    if (!star || !m_panel)
        return;
    // The id is kept rather than the row, because the list can be refilled or scrolled while the
    // panel is open.
    m_speedUpStar = star->id;
    m_panel->ShowSpeedUpPanel();
}

void CSuperStarManufactureDlg::OnSpeedUp(int row)
{
    // The countdown may have run out while the panel was open; then there is nothing to shorten
    // and no request is sent.
    if (StudioProductionLeft(m_speedUpStar) == 0)
        return;
    CMsg msg(kMsgSpeedUp);
    msg.Write(m_speedUpStar);
    // The panel's row is sent as it is, after the star's id.
    msg.Write(int32_t(row));
    SendRequest(&msg, 1, 0);
}

void CSuperStarManufactureDlg::OnPrevPage(int, Ctl2D::ICtlInput*, int)
{
    Ctl2D::CCtlReportList* list = StarList();
    const int32_t s = VisibleRows();
    if (!list || s <= 0)
        return;
    // Stops at the top: from row 3 with 8 visible rows the target is 0, not -5. Previous is then
    // disabled.
    const int32_t t = std::max(list->GetFirstVisibleRow() - s, 0);
    list->SetFirstVisibleRow(t);
    EnableCtl(StudioCtl("Previous"), t != 0);
    EnableCtl(StudioCtl("Next"), true);
}

void CSuperStarManufactureDlg::OnNextPage(int, Ctl2D::ICtlInput*, int)
{
    Ctl2D::CCtlReportList* list = StarList();
    const int32_t s = VisibleRows();
    if (!list || s <= 0)
        return;
    const int32_t t = list->GetFirstVisibleRow() + s;
    list->SetFirstVisibleRow(t);
    // Next stays enabled only while rows remain below the new page. With 18 stars and 8 rows, the
    // page from row 8 leaves 10 and keeps it, and the page from row 16 leaves 2 and disables it.
    EnableCtl(StudioCtl("Next"), s < list->GetRowCount() - t);
    EnableCtl(StudioCtl("Previous"), true);
}
