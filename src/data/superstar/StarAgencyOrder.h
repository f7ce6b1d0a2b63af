#pragma once
// Two small routines of the star-agency screens: the key order of their maps keyed by texts, and
// the colour of a star's name label by the sum of its three attribute values.
#include <cstdint>

// Byte-wise order of zero-terminated texts as unsigned bytes; a text sorts before every longer
// text that begins with it.
struct CStrLess {
    bool operator()(const char* first, const char* second) const;
};

// The grade of an attribute sum: 0 up to 3.0, 1 for 3.1 to 4.0, ... 5 for 7.1 and above (sums
// are taken to one decimal; a grade outside 0 to 5 is clamped).
int GetStarGrade(float first, float second, float third);
// The ARGB colour of that grade.
uint32_t GetStarGradeColor(float first, float second, float third);
