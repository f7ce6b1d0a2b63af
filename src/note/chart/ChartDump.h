#pragma once
// A readable dump of a loaded chart model: header, lane map, measures with their packages,
// and every note with its tick, lane, serial, sample, type and item values. Used by the chart
// dump tool and by tests that compare loaded charts.
#include <string>

class CNewNote;

std::string DumpChart(const CNewNote& note);
