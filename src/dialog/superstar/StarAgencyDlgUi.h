#pragma once
// What the talent scout and the star record share over their controls and records: texts by
// format, the controls by name in the dialog layer, the own player and its name, a star's name,
// the notice of kind 1. A control missing from the layout is skipped.
#include <string>

class CPlayerInfo;
struct SuperStarInfo;
namespace Ctl2D {
class CCtlBase;
} // namespace Ctl2D

namespace staragencydlg {

// The format is always the program's own.
std::string Format(const char* format, long long value);
// "%.1f" of a star's figure.
std::string FormatF(float value);
Ctl2D::CCtlBase* Ctl(const char* name);
// The control named by a format with one number ("Buy_%lld").
Ctl2D::CCtlBase* Ctl(const char* format, int number);
CPlayerInfo* OwnPlayer();
// Empty without an own record.
std::string OwnName();
std::string StarName(const SuperStarInfo& star);
// A message box of kind 1 with the text (never a format).
void Tell(const std::string& text);

} // namespace staragencydlg
