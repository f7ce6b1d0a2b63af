#pragma once
// The agency's day report: four line charts of the turnover of the last seven days (total,
// records, films, magazines) and a month calendar with a grade picture on each past day, from one
// answer asked for when the dialog opens.
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "dialog/NetDlgBase.h"

class CMsg;

namespace Ctl2D {
class CCtlBase;
class CCtlLabel;
class ICtlInput;
} // namespace Ctl2D

namespace dailygrade {

constexpr int kTableSize = 8;
// Thresholds by grade step (index 0 is never compared): turnover in units of 10000, rate in %.
extern const uint32_t kTurnoverSteps[kTableSize];
extern const uint32_t kRateSteps[kTableSize];

// The grade of a day: the first step whose turnover or rate the day misses; a day that passes
// all seven gets 8. A second count of 0 makes the rate 0.
int ComputeDayGrade(uint32_t turnover, uint32_t first, uint32_t second);
// 0 = Sunday.
int DayOfWeek(int year, int month, int day);
// Month 0 is the December before; 0 past 13.
int DaysInMonth(int year, int month);
bool IsLeapYear(int year);
// The scale's step in units of 10000 for the largest of the values (10 without values).
uint32_t ScaleStep(const std::vector<uint32_t>& values, size_t n);
// "month/day" of the seven days before the given date, oldest first.
std::vector<std::string> DayLabels(int year, int month, int day);

} // namespace dailygrade

// One chart: its axes' labels, seven points and six segments, all children of the chart control.
class CTurnoverChart {
public:
    explicit CTurnoverChart(const char* controlName);

    void BuildAxes(int x0, int y0, int dx, int dy, int nx, int ny);
    void SetLabelStyle(uint32_t colour, const char* font, int height, bool bold);
    void SetUnit(const std::string& unit) { m_unit = unit; }
    // Scale label k (0-based) shows (k + 1) x step and the unit.
    void SetScale(uint32_t step);
    void SetDayLabels(const std::vector<std::string>& labels);
    // Point i (0-based) at v (units of 10000) above the axis, shown.
    void PlotPoint(int i, double v);
    void ConnectPoints();
    void DrawSegment(int a, int b);

    Ctl2D::CCtlBase* GetControl() const { return m_control; }
    const std::vector<Ctl2D::CCtlLabel*>& DayLabelCtls() const { return m_days; }
    const std::vector<Ctl2D::CCtlLabel*>& ScaleLabels() const { return m_scale; }
    const std::vector<Ctl2D::CCtlLabel*>& Points() const { return m_points; }
    const std::vector<Ctl2D::CCtlLabel*>& Segments() const { return m_segments; }
    Ctl2D::CCtlLabel* OriginLabel() const { return m_origin; }

private:
    Ctl2D::CCtlLabel* NewLabel(const char* picture, const int* rect);

    Ctl2D::CCtlBase* m_control = nullptr;
    Ctl2D::CCtlLabel* m_origin = nullptr;
    std::vector<Ctl2D::CCtlLabel*> m_days, m_scale, m_points, m_segments;
    std::vector<float> m_pointBaseY;
    std::string m_unit;
};

class CSuperStarDailyGradeDlg : public CNetDlgBase {
public:
    static constexpr const char* kLayout = "SuperStarDialog\\DailyGradeDlg\\DailyGradeDlg.xml";
    static constexpr const char* kFolder = "SuperStarDialog\\DailyGradeDlg\\";
    static constexpr uint16_t kMsgDays = 63074;
    static constexpr uint16_t kMsgDaysAck = 63075;
    static constexpr int kCharts = 4;
    static constexpr const char* const kChartNames[kCharts] = {"GrossTurnoverChart", "RecordTurnoverChart",
                                                               "FilmTurnoverChart", "MagazineTurnoverChart"};
    // The day records' text is read and dropped.
    static constexpr size_t kDayTextSize = 260;

    // The clock the dialog reads the local date from (tests set one; null: the system's).
    static void SetClock(std::time_t (*now)());

    CSuperStarDailyGradeDlg();
    ~CSuperStarDailyGradeDlg() override;

    void InitNet() override { RegisterHandlers(); }
    void CreateControls() override;
    void RegisterHandlers();

    void OnDailyGradeAck(CMsg* msg);
    void FillChart(CTurnoverChart& chart, const std::vector<uint32_t>& values, size_t n);
    void FillCalendar(int year, int month);
    void ShowCalendarGrades();
    int GetShownYear() const;
    int GetShownMonth() const;

    void ShowRecordChart(int, Ctl2D::ICtlInput*, int);
    void ShowFilmChart(int, Ctl2D::ICtlInput*, int);
    void ShowMagazineChart(int, Ctl2D::ICtlInput*, int);
    void ShowCalendarPage(int, Ctl2D::ICtlInput*, int);
    void ShowGradeStandardPage(int, Ctl2D::ICtlInput*, int);
    void OnPrevMonth(int, Ctl2D::ICtlInput*, int);
    void OnNextMonth(int, Ctl2D::ICtlInput*, int);

    CTurnoverChart* GetChart(int index) const { return index >= 0 && index < kCharts ? m_charts[index] : nullptr; }
    const std::vector<uint8_t>& GetGrades() const { return m_grades; }

private:
    void ShowChart(int shown, const char* title);
    static std::time_t Now();

    CTurnoverChart* m_charts[kCharts] = {};
    std::vector<uint8_t> m_grades;
};
