/*
 * Shows daily turnover as charts over the last seven days and as grades on a month calendar.
 * CreateControls builds the charts, fills the calendar with the current month and requests the day
 * records; OnDailyGradeAck splits the records into one value list per chart, grades each day, and
 * then draws charts and grades. Records run backwards from yesterday, and both FillChart and
 * ShowCalendarGrades depend on that order. The displayed month is stored only in the text of the
 * "Years" label, which FillCalendar writes and the month buttons and ShowCalendarGrades read back.
 */
#include "dialog/superstar/SuperStarDailyGradeDlg.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/Delegate.h"
#include "2DControl/lists/CtlReportList.h"
#include "dialog/DlgControls.h"
#include "dialog/baby/CoupleDlgUi.h"
#include "net/Msg.h"
#include "system/render/UIPicMgr.h"
#include "ui/PicFolder.h"

using Ctl2D::MakeDelegate;
using DG = CSuperStarDailyGradeDlg;

namespace dailygrade {

// Thresholds for leaving each grade, used in pairs by index: turnover in units of 10000, and a
// rate in percent. Entry 0 is not read, as the grading loop starts at 1.
const uint32_t kTurnoverSteps[kTableSize] = {0, 1, 3, 50, 100, 250, 500, 1000};
const uint32_t kRateSteps[kTableSize] = {0, 50, 70, 80, 90, 95, 100, 100};

constexpr const char* kGradeSource = ".\\dialog\\superstar\\SuperStarDailyGradeDlg";
// The shortest day record: six numbers and an empty text.
constexpr size_t kDayRecordSize = 6 * 4 + 2;
constexpr uint32_t kWeekendRed = 0xFFFF0000u, kWeekdayWhite = 0xFFFFFFFFu, kOutsideFade = 0x20000000u;
constexpr int kCalendarRows = 5, kWeekDays = 7;

// Null means the system time. Dates in this dialog are taken through Now, so replacing the clock
// moves the chart labels and the calendar together.
std::time_t (*g_clock)() = nullptr;

// Climbs the steps until one is not met, and returns that step's index. Turnover 600000 with 85 of
// 100 passes step 3 (500000 and 80 percent) but fails step 4 (1000000), so the grade is 4. Passing
// every step gives kTableSize.
int ComputeDayGrade(uint32_t turnover, uint32_t first, uint32_t second)
{
    for (int grade = 1; grade < kTableSize; ++grade) {
        if (uint64_t(turnover) < uint64_t(kTurnoverSteps[grade]) * 10000u)
            return grade;
        // Widened to 64 bits because first * 100 can exceed 32 bits. When second is 0 the rate
        // counts as 0, which fails step 1 and gives grade 1.
        const uint64_t rate = second ? uint64_t(first) * 100u / second : 0;
        if (rate < kRateSteps[grade])
            return grade;
    }
    return kTableSize;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Callers pass month - 1 for the month before, so month 0 has to work: it falls to the default and
// gives 31, the length of December.
int DaysInMonth(int year, int month)
{
    if (month > 13)
        return 0;
    switch (month) {
    case 2: return 28 + (IsLeapYear(year) ? 1 : 0);
    case 4:
    case 6:
    case 9:
    case 11: return 30;
    default: return 31;
    }
}

// Returns 0 for Sunday to 6 for Saturday, matching the calendar's columns. January and February
// count as months 13 and 14 of the year before, which puts the leap day at the end of the counted
// year. For 1 May 2024 the sum is 2530, and 2530 % 7 = 3, a Wednesday.
int DayOfWeek(int year, int month, int day)
{
    if (month == 1 || month == 2) {
        month += 12;
        --year;
    }
    const int w = (day + 2 * month + 3 * (month + 1) / 5 + year + year / 4 - year / 100 + year / 400 + 1) % 7;
    return w < 0 ? w + 7 : w;
}

// Picks the distance between scale lines, in units of 10000, so that five lines reach above the
// largest of the first n values. A maximum of 1200000 gives (2 + 1) * 10 = 30, so the top line
// stands for 150, that is 1500000. No values, or only zeros, give 10.
uint32_t ScaleStep(const std::vector<uint32_t>& values, size_t n)
{
    if (n == 0)
        return 10;
    uint32_t max = 0;
    for (size_t i = 0; i < n && i < values.size(); ++i)
        max = std::max(max, values[i]);
    return (max / 500000u + 1u) * 10u;
}

// Labels the seven days that end yesterday, oldest first. On 3 May the first label is 30 + 3 - 7 =
// 26, "4/26", the fifth is "4/30" and the last is "5/2". In January the month before is written as
// 12.
std::vector<std::string> DayLabels(int year, int month, int day)
{
    const int previous = DaysInMonth(year, month - 1);
    std::vector<std::string> labels;
    char text[32];
    for (int i = 0; i < kWeekDays; ++i) {
        const int s = day + i;
        if (s > kWeekDays)
            std::snprintf(text, sizeof text, "%d/%d", month, s - kWeekDays);
        else
            std::snprintf(text, sizeof text, "%d/%d", month - 1 == 0 ? 12 : month - 1, previous + s - kWeekDays);
        labels.push_back(text);
    }
    return labels;
}

std::tm LocalDate(std::time_t when)
{
    std::tm date{};
    localtime_r(&when, &date);
    return date;
}

Ctl2D::CCtlReportList* CalendarListCtl(const char* name) { return dynamic_cast<Ctl2D::CCtlReportList*>(FindDlgCtl(name)); }

void SetCalendarPicture(Ctl2D::CCtlReportList* list, int row, int column, const std::string& name)
{
    CUIPicMgr* pics = CUIPicMgr::Get();
    if (!list || !pics)
        return;
    // The picture's first frame (a picture list's or the picture's own).
    std::vector<STexRect> frames;
    pics->GetPic((std::string(DG::kFolder) + name).c_str(), &frames);
    if (frames.empty()) {
        // A picture without frames blanks the cell, so nothing from an earlier fill remains in it.
        list->SetItemPics(row, column, 0, 0, 0, 0, 0, false);
        return;
    }
    const STexRect& frame = frames.front();
    list->SetItemPics(row, column, frame.handle, frame.left, frame.top, frame.right, frame.bottom, frame.rectFlag != 0);
}

void GradeLog(const char* function, const std::string& text) { coupledlg::Log(kGradeSource, function, text); }

} // namespace dailygrade
using namespace dailygrade;

// ---- the chart ----

CTurnoverChart::CTurnoverChart(const char* controlName) : m_control(FindDlgCtl(controlName)) {}

// Creates a label under the chart's control, with the given rectangle or, for null, none. Returns
// null if the chart has no control or the creation fails, so callers test the result before they
// store it.
Ctl2D::CCtlLabel* CTurnoverChart::NewLabel(const char* picture, const int* rect)
{
    if (!m_control)
        return nullptr;
    auto* label = new Ctl2D::CCtlLabel;
    const Ctl2D::SRectI box = rect ? Ctl2D::SRectI{rect[0], rect[1], rect[2], rect[3]} : Ctl2D::SRectI{0, 0, 0, 0};
    if (!label->Create(picture, rect ? &box : nullptr, m_control, -1)) {
        delete label;
        return nullptr;
    }
    return label;
}

void CTurnoverChart::BuildAxes(int x0, int y0, int dx, int dy, int nx, int ny)
{
    // The top lies 5 below the axis and the scale labels are centred on their lines, 10 from
    // either edge. PlotPoint takes these same 5 and 10 off again to recover the axis, so the
    // numbers have to change together.
    const int origin[4] = {x0 - 55, y0 + 5, x0 - 5, y0 + 20};
    m_origin = NewLabel(nullptr, origin);
    for (int k = 1; k <= nx; ++k) {
        // Centres each label under its day: with x0 = 66 and dx = 51, day 1 lies at 117 and its
        // label starts at int(91.5) = 91.
        const int left = int(float(k * dx + x0) - float(dx) * 0.5f);
        const int top = y0 + 6;
        const int rect[4] = {left, top, left + dx, top + 20};
        if (Ctl2D::CCtlLabel* label = NewLabel(nullptr, rect)) {
            label->SetFormat(1, 4, 32);
            m_days.push_back(label);
        }
    }
    for (int k = 1; k <= ny; ++k) {
        const int right = x0 - 6;
        const int rect[4] = {right - 50, y0 - k * dy - 10, right, y0 - k * dy + 10};
        if (Ctl2D::CCtlLabel* label = NewLabel(nullptr, rect)) {
            label->SetFormat(2, 4, 32);
            m_scale.push_back(label);
        }
    }
    // The picture names below are relative to this folder, so the scope has to stay alive until
    // the dots and segments are created.
    const Ctl2D::CPicFolderScope folder(DG::kFolder);
    for (int k = 1; k <= nx; ++k) {
        Ctl2D::CCtlLabel* point = NewLabel("Dot.an", nullptr);
        if (!point)
            continue;
        const float w = float(point->m_localRect.right - point->m_localRect.left);
        const float h = float(point->m_localRect.bottom - point->m_localRect.top);
        // The position is the label's corner, so half the picture's size is taken off to put the
        // dot's centre on the axis at its day. That resting height is kept in m_pointBaseY, and
        // PlotPoint measures from it, so plotting a day again does not add to its earlier shift.
        point->m_x = float(x0 + k * dx) - w * 0.5f;
        point->m_y = float(y0) - h * 0.5f;
        point->SetVisible(false);
        m_points.push_back(point);
        m_pointBaseY.push_back(point->m_y);
    }
    // One segment fewer than dots: segment i starts at dot i, counted from 0.
    for (int k = 1; k < nx; ++k)
        if (Ctl2D::CCtlLabel* segment = NewLabel("Line.an", nullptr)) {
            segment->SetVisible(false);
            m_segments.push_back(segment);
        }
}

void CTurnoverChart::SetLabelStyle(uint32_t colour, const char* font, int height, bool bold)
{
    auto style = [&](Ctl2D::CCtlLabel* label) {
        if (!label)
            return;
        label->SetTextColor(colour);
        label->SetFontName(font);
        label->SetFontHeight(height);
        if (bold)
            label->SetFontWeight(700);
    };
    style(m_origin);
    for (auto* label : m_days)
        style(label);
    for (auto* label : m_scale)
        style(label);
}

void CTurnoverChart::SetScale(uint32_t step)
{
    for (size_t k = 0; k < m_scale.size(); ++k)
        m_scale[k]->SetText(std::to_string((k + 1) * uint64_t(step)) + m_unit);
}

void CTurnoverChart::SetDayLabels(const std::vector<std::string>& labels)
{
    for (size_t k = 0; k < m_days.size() && k < labels.size(); ++k)
        m_days[k]->SetText(labels[k]);
}

// Raises dot i to the height of v, which is in the unit of the scale labels. An index out of
// range, or a chart whose labels were not created, is ignored.
void CTurnoverChart::PlotPoint(int i, double v)
{
    if (i < 0 || size_t(i) >= m_points.size() || m_scale.empty() || !m_origin)
        return;
    // atof stops at the unit after the number, so the label text serves as the scale's value.
    const double low = std::atof(m_scale.front()->GetText().c_str());
    const double high = std::atof(m_scale.back()->GetText().c_str());
    const double axis = m_origin->m_y - 5.0;
    const double firstLine = m_scale.front()->m_y + 10.0;
    const double base = m_pointBaseY[size_t(i)];
    double y;
    if (low > 0 && v < low)
        y = base - v * (axis - firstLine) / low;
    else if (high > low)
        y = base - (axis - firstLine) - (m_scale.front()->m_y - m_scale.back()->m_y) * (v - low) / (high - low);
    else
        y = base - (axis - firstLine);
    m_points[size_t(i)]->m_y = float(y);
    m_points[size_t(i)]->SetVisible(true);
}

void CTurnoverChart::ConnectPoints()
{
    // Only visible dots, those already plotted, are joined, so this has to run after PlotPoint.
    // Days without a value before the first dot get no line.
    int first = -1;
    for (size_t i = 0; i < m_points.size(); ++i) {
        if (!m_points[i]->IsVisible())
            continue;
        if (first >= 0)
            DrawSegment(first, int(i));
        first = int(i);
    }
}

void CTurnoverChart::DrawSegment(int a, int b)
{
    const int lo = std::min(a, b), hi = std::max(a, b);
    if (lo < 0 || size_t(hi) >= m_points.size() || size_t(hi) >= m_days.size() || size_t(lo) >= m_segments.size())
        return;
    Ctl2D::CCtlLabel* segment = m_segments[size_t(lo)];
    const Ctl2D::CCtlLabel* from = m_points[size_t(lo)];
    const float dy = m_points[size_t(b)]->m_y - m_points[size_t(a)]->m_y;
    const float dx = m_days[size_t(hi)]->m_x - m_days[size_t(lo)]->m_x;
    const float angle = std::atan2(dy, dx);
    const float pointW = float(from->m_localRect.right - from->m_localRect.left);
    const float pointH = float(from->m_localRect.bottom - from->m_localRect.top);
    const float halfH = float(segment->m_localRect.bottom - segment->m_localRect.top) * 0.5f;
    // The segment starts at the centre of the earlier dot. Its pivot for scaling and turning is
    // the middle of its left edge, so that end stays on the dot whatever the length and slope.
    segment->m_x = from->m_x + pointW * 0.5f;
    segment->m_y = from->m_y + pointH * 0.5f - halfH;
    segment->m_scaleCentreX = segment->m_rotCentreX = 0.0f;
    segment->m_scaleCentreY = segment->m_rotCentreY = halfH;
    // Stretches by the number of days spanned, divided by the cosine because a sloped line is
    // longer than its horizontal run. For neighbouring days at a slope of 45 degrees the factor is
    // about 1.41. The line meets the next dot when the unscaled picture is one day step wide.
    segment->m_scaleX = float(hi - lo) / std::cos(angle);
    // Turned about the screen's normal (0, 0, 1) by the slope itself: this renderer's y runs
    // down, so the slope's own angle (not its opposite) carries the far end onto the next dot.
    segment->m_rot[0] = 0.0f;
    segment->m_rot[1] = 0.0f;
    // A quaternion holds half the turning angle, hence the sine and cosine of angle * 0.5.
    segment->m_rot[2] = std::sin(angle * 0.5f);
    segment->m_rot[3] = std::cos(angle * 0.5f);
    segment->UpdateTransform();
    segment->SetVisible(true);
}

// ---- the dialog ----

void CSuperStarDailyGradeDlg::SetClock(std::time_t (*now)()) { g_clock = now; }

std::time_t CSuperStarDailyGradeDlg::Now() { return g_clock ? g_clock() : std::time(nullptr); }

CSuperStarDailyGradeDlg::CSuperStarDailyGradeDlg() = default;

CSuperStarDailyGradeDlg::~CSuperStarDailyGradeDlg()
{
    // The charts keep pointers to controls of this dialog, so they go before the layer is
    // released.
    for (CTurnoverChart*& chart : m_charts) {
        delete chart;
        chart = nullptr;
    }
    if (m_bCreated)
        ReleaseDialogLayer();
}

void CSuperStarDailyGradeDlg::RegisterHandlers()
{
    SetHandler(kMsgDaysAck, &DG::OnDailyGradeAck);
    AddLockName("WinDailyGradeDlg");
    SetEffects(1, 1, 1);
}

void CSuperStarDailyGradeDlg::CreateControls()
{
    SetCurrentPackage("Datas\\UI.bin");
    LoadDialogLayout(kLayout);
    ResetCurrentPackage();
    m_pMainWnd = FindDlgCtl(kMainWindowName);
    BindClick("Close", MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose));
    BindClick("Record", MakeDelegate(this, &DG::ShowRecordChart));
    BindClick("Film", MakeDelegate(this, &DG::ShowFilmChart));
    BindClick("Magazine", MakeDelegate(this, &DG::ShowMagazineChart));
    BindClick("ForwardCalendar", MakeDelegate(this, &DG::ShowCalendarPage));
    BindClick("ForwardGradeStandard", MakeDelegate(this, &DG::ShowGradeStandardPage));
    BindClick("CalendarPrevious", MakeDelegate(this, &DG::OnPrevMonth));
    BindClick("CalendarNext", MakeDelegate(this, &DG::OnNextMonth));
    for (int i = 0; i < kCharts; ++i) {
        auto* chart = new CTurnoverChart(kChartNames[i]);
        chart->BuildAxes(66, 242, 51, 44, 7, 5);
        chart->SetLabelStyle(0xFF86520Eu, "宋体", 13, true);
        chart->SetUnit("万");
        m_charts[i] = chart;
    }
    // tm counts years from 1900 and months from 0. Only the dates are filled in here; the grades
    // follow with the answer to the request below.
    const std::tm today = LocalDate(Now());
    FillCalendar(today.tm_year + 1900, today.tm_mon + 1);
    ShowCtl(FindDlgCtl("WinCalendar"), true);
    ShowCtl(FindDlgCtl("WinGradeStandard"), false);
    CMsg msg;
    msg.ID(kMsgDays);
    SendRequest(&msg, 0, 0);
}

void CSuperStarDailyGradeDlg::ShowChart(int shown, const char* title)
{
    const Ctl2D::CPicFolderScope folder(kFolder);
    if (auto* turnover = dynamic_cast<Ctl2D::CCtlStatic*>(FindDlgCtl("Turnover")))
        turnover->SetAnimationName(title);
    // Starts at 1: the buttons switch between charts 1 to 3, and the visibility of chart 0 is left
    // alone.
    for (int i = 1; i < kCharts; ++i)
        ShowCtl(m_charts[i] ? m_charts[i]->GetControl() : nullptr, i == shown);
}

void CSuperStarDailyGradeDlg::ShowRecordChart(int, Ctl2D::ICtlInput*, int) { ShowChart(1, "LabelRecordTurnover.an"); }
void CSuperStarDailyGradeDlg::ShowFilmChart(int, Ctl2D::ICtlInput*, int) { ShowChart(2, "LabelFilmTurnover.an"); }
void CSuperStarDailyGradeDlg::ShowMagazineChart(int, Ctl2D::ICtlInput*, int) { ShowChart(3, "LabelMagazineTurnover.an"); }

void CSuperStarDailyGradeDlg::ShowCalendarPage(int, Ctl2D::ICtlInput*, int)
{
    ShowCtl(FindDlgCtl("WinCalendar"), true);
    ShowCtl(FindDlgCtl("WinGradeStandard"), false);
}

void CSuperStarDailyGradeDlg::ShowGradeStandardPage(int, Ctl2D::ICtlInput*, int)
{
    ShowCtl(FindDlgCtl("WinGradeStandard"), true);
    ShowCtl(FindDlgCtl("WinCalendar"), false);
}

void CSuperStarDailyGradeDlg::OnDailyGradeAck(CMsg* msg)
{
    uint32_t count = 0;
    msg->Read(count);
    if (msg->HasError()) {
        GradeLog("CSuperStarDailyGradeDlg::OnDailyGradeAck", "a body without its count");
        return;
    }
    // The limit assumes the shortest possible records: 100 bytes left allow at most 100 / 26 = 3
    // days. Longer texts can still exhaust the body earlier, which the check inside the loop
    // catches.
    const size_t fits = msg->GetRemaining() / kDayRecordSize;
    if (count > fits) {
        GradeLog("CSuperStarDailyGradeDlg::OnDailyGradeAck",
            "count " + std::to_string(count) + " past the body: " + std::to_string(fits) + " read");
        count = uint32_t(fits);
    }
    std::vector<uint32_t> values[kCharts];
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t first = 0, second = 0, turnover[kCharts] = {};
        msg->Read(first);
        msg->Read(second);
        for (uint32_t& t : turnover)
            msg->Read(t);
        char text[kDayTextSize] = {};
        // The text is not used; it is read to bring the message to the start of the next record.
        msg->ReadString(text, sizeof text);
        if (msg->HasError()) {
            GradeLog("CSuperStarDailyGradeDlg::OnDailyGradeAck", "day " + std::to_string(i) + " past the body");
            break;
        }
        // Stored only after the whole record was read, so a day cut short adds nothing and the
        // value lists and m_grades stay in step. Days before it are kept and displayed.
        for (int c = 0; c < kCharts; ++c)
            values[c].push_back(turnover[c]);
        m_grades.push_back(uint8_t(ComputeDayGrade(turnover[0], first, second)));
    }
    const size_t n = std::min<size_t>(values[0].size(), kWeekDays);
    for (int c = 0; c < kCharts; ++c)
        if (m_charts[c])
            FillChart(*m_charts[c], values[c], n);
    ShowRecordChart(0, nullptr, 0);
    ShowCalendarGrades();
}

void CSuperStarDailyGradeDlg::FillChart(CTurnoverChart& chart, const std::vector<uint32_t>& values, size_t n)
{
    n = std::min(n, values.size());
    // The scale comes first because PlotPoint reads it from the labels, and the lines come last
    // because they follow the dots' final positions.
    chart.SetScale(ScaleStep(values, n));
    const std::tm today = LocalDate(Now());
    chart.SetDayLabels(DayLabels(today.tm_year + 1900, today.tm_mon + 1, today.tm_mday));
    // Puts the newest record at the right end. With three records i runs from 4 to 6 and takes
    // values 2, 1 and 0, so record 0 lands on yesterday's label. The factor 0.0001 converts to the
    // scale's unit: 250000 is plotted as 25.
    for (int i = kWeekDays - int(n); i < kWeekDays; ++i)
        chart.PlotPoint(i, double(values[size_t(kWeekDays - 1 - i)]) * 0.0001);
    chart.ConnectPoints();
}

// Rewrites the month label and both lists from scratch, which also removes the grade pictures;
// ShowCalendarGrades has to run afterwards to put them back.
void CSuperStarDailyGradeDlg::FillCalendar(int year, int month)
{
    char text[64];
    std::snprintf(text, sizeof text, "%d年%d月", year, month);
    coupledlg::SetText(FindDlgCtl("Years"), text);
    Ctl2D::CCtlReportList* days = CalendarListCtl("CalendarList");
    Ctl2D::CCtlReportList* masks = CalendarListCtl("CalendarMaskList");
    for (auto* list : {days, masks})
        if (list) {
            list->Clear();
            list->UpdateScrollRange();
        }
    const int w = DayOfWeek(year, month, 1);
    const int previous = DaysInMonth(year, month - 1);
    const int current = DaysInMonth(year, month);
    // The first row opens with the end of the month before. May 2024 starts on a Wednesday, so w =
    // 3 and the row runs from 30 - 3 + 1 = 28 to 30 and then from 1 to 4.
    int d = w > 0 ? previous - w + 1 : 1;
    for (int r = 0; r < kCalendarRows; ++r) {
        const int row = days ? days->InsertItem("", 0) : -1;
        const int maskRow = masks ? masks->InsertItem("", 0) : -1;
        for (int k = 0; k < kWeekDays; ++k) {
            const bool outside = (r == 0 && k < w) || d > current;
            // Past the month's end d keeps counting and is only shown reduced: in May, 32 appears
            // as 1. The first row is excepted, because a 31 from the month before may exceed a
            // current month of 30 days and still has to read 31.
            const int shown = r > 0 && d > current ? d - current : d;
            uint32_t colour = k == 0 || k == 6 ? kWeekendRed : kWeekdayWhite;
            if (outside)
                colour -= kOutsideFade;
            if (days && row >= 0) {
                // Each day takes two columns of this list: the even one holds the date, the odd
                // one is left for the grade picture. The mask list has one column per day.
                SetCalendarPicture(days, row, 2 * k, outside ? "empty.an" : "Date.an");
                std::snprintf(text, sizeof text, " %d", shown);
                days->SetItemText(row, 2 * k, text, nullptr, colour);
            }
            if (masks && maskRow >= 0)
                SetCalendarPicture(masks, maskRow, k, outside ? "DateMask.an" : "empty.an");
            // The jump back to 1 is limited to the first row, where the days of the month before
            // run out.
            d = r == 0 && d == previous ? 1 : d + 1;
        }
    }
}

int CSuperStarDailyGradeDlg::GetShownYear() const
{
    // atoi stops at the first character that is not a digit, so "2024年5月" gives 2024.
    return std::atoi(coupledlg::GetText(FindDlgCtl("Years")).c_str());
}

int CSuperStarDailyGradeDlg::GetShownMonth() const
{
    const std::string text = coupledlg::GetText(FindDlgCtl("Years"));
    const std::string year = "年";
    const size_t at = text.find(year);
    if (at == std::string::npos)
        return text.size() > 1 ? std::atoi(text.c_str() + 1) : 0;
    // Skips the whole byte length of the year character, whatever the encoding, and reads the
    // digits after it: "2024年5月" gives 5.
    return std::atoi(text.c_str() + at + year.size());
}

// Finds the date of the calendar's first cell, counts the days from there to today, and walks the
// cells forward while the record index runs down to 0, which is yesterday. Today and later days
// get no grade.
void CSuperStarDailyGradeDlg::ShowCalendarGrades()
{
    const int year = GetShownYear(), month = GetShownMonth();
    if (month < 1 || month > 12)
        return;
    const int w = DayOfWeek(year, month, 1);
    std::tm first{};
    // Leaves it to mktime to decide whether daylight saving time applies on that date.
    first.tm_isdst = -1;
    if (w == 0) {
        first.tm_year = year - 1900;
        first.tm_mon = month - 1;
        first.tm_mday = 1;
    } else {
        const int prevMonth = month == 1 ? 12 : month - 1;
        const int prevYear = month == 1 ? year - 1 : year;
        first.tm_year = prevYear - 1900;
        first.tm_mon = prevMonth - 1;
        // The same first day as FillCalendar computes; the two have to agree, or the grades land
        // on the wrong dates.
        first.tm_mday = DaysInMonth(year, month - 1) - w + 1;
    }
    const std::time_t midnight = std::mktime(&first);
    const long long days = (static_cast<long long>(Now()) - static_cast<long long>(midnight)) / 86400;
    // The record index of the first cell. If that cell is 28 April 2024 and today is 8 May, days
    // is 10 and g is 9; nine cells later g reaches 0 on 7 May. A negative g means the page has no
    // day before today.
    long long g = days - 1;
    Ctl2D::CCtlReportList* list = CalendarListCtl("CalendarList");
    if (g < 0 || !list)
        return;
    for (int cell = 0; cell < kCalendarRows * kWeekDays; ++cell, --g) {
        // Cells older than the oldest record are skipped without ending the walk, since later
        // cells may still have one.
        if (g < static_cast<long long>(m_grades.size())) {
            char name[16];
            std::snprintf(name, sizeof name, "%d.an", int(m_grades[size_t(g)]));
            SetCalendarPicture(list, cell / kWeekDays, 2 * (cell % kWeekDays) + 1, name);
        }
        if (g == 0)
            break;
    }
}

void CSuperStarDailyGradeDlg::OnPrevMonth(int, Ctl2D::ICtlInput*, int)
{
    int year = GetShownYear(), month = GetShownMonth() - 1;
    if (month < 1) {
        month = 12;
        --year;
    }
    // The order matters: ShowCalendarGrades reads the month from the label that FillCalendar has
    // just written, and FillCalendar clears the list that the grades go into.
    FillCalendar(year, month);
    ShowCalendarGrades();
}

void CSuperStarDailyGradeDlg::OnNextMonth(int, Ctl2D::ICtlInput*, int)
{
    int year = GetShownYear(), month = GetShownMonth() + 1;
    // December steps to January of the next year, as OnPrevMonth steps from January back to
    // December.
    if (month > 12) {
        month = 1;
        ++year;
    }
    FillCalendar(year, month);
    ShowCalendarGrades();
}
