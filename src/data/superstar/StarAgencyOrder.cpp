/*
 * Orders text keys by content instead of by pointer, and turns the sum of three star values into a
 * grade that indexes the colour table. A null text compares as an empty one.
 */
#include "data/superstar/StarAgencyOrder.h"

#include <cstdio>
#include <cstdlib>

namespace {
constexpr uint32_t kGradeColours[6] = {0xFFFFFFFF, 0xFF3CFF65, 0xFF30C2FF, 0xFFF94FFF, 0xFFFFFC00, 0xFFFF8B8B};
} // namespace

bool CStrLess::operator()(const char* first, const char* second) const
{
    const auto* a = reinterpret_cast<const unsigned char*>(first ? first : "");
    const auto* b = reinterpret_cast<const unsigned char*>(second ? second : "");
    while (*a && *a == *b) {
        ++a;
        ++b;
    }
    return *a < *b;
}

int GetStarGrade(float first, float second, float third)
{
    char text[64];
    // Grading the rounded text keeps tiny float errors from lifting a grade: 4.02 becomes "4.0"
    // and grade 1, while 4.1 has a fraction and gets grade 2.
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(first + second + third));
    const long n = std::strtol(text, nullptr, 10);
    int grade = 0;
    if (n > 2) {
        // The first decimal follows the dot after the whole number's digits.
        const char* dot = text;
        while (*dot && *dot != '.')
            ++dot;
        const bool fraction = *dot == '.' && dot[1] != '0';
        const long value = n - 3 + (fraction ? 1 : 0);
        grade = value > 5 ? 5 : static_cast<int>(value);
    }
    return grade < 0 ? 0 : grade;
}

uint32_t GetStarGradeColor(float first, float second, float third)
{
    return kGradeColours[GetStarGrade(first, second, third)];
}
