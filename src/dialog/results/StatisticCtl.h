#pragma once
// Control helpers of the results dialogs: labels, numbers and bars by pointer or name; a missing
// control or one of another kind is skipped.
#include <cstddef>
#include <cstdint>
#include <string>

class CPlayerInfo;

namespace Ctl2D {
class CCtlBase;
class CCtlLabel;
class CEftBase;
} // namespace Ctl2D

Ctl2D::CCtlLabel* StatisLabel(const char* name);
Ctl2D::CCtlBase* StatisCtlF(const char* format, int n);
Ctl2D::CCtlBase* StatisCtlF2(const char* format, int a, int b);
Ctl2D::CEftBase* StatisEffect(const char* name);
Ctl2D::CEftBase* StatisEffectF(const char* format, int n);
// A number label shows the value as digits (signed); a plain label as text.
void StatisNumber(Ctl2D::CCtlBase* control, int32_t value);
void StatisText(Ctl2D::CCtlBase* control, const std::string& text);
// Counts a number label up to the value (shows it at once on a plain label).
void StatisRoll(Ctl2D::CCtlBase* control, int32_t value);
// A progress bar's range and value, the value clamped to the range.
void StatisBar(Ctl2D::CCtlBase* control, int32_t low, int32_t high, int32_t value);
void StatisBarValue(Ctl2D::CCtlBase* control, int32_t value);
// Centred text of the given colour.
void StatisCentred(Ctl2D::CCtlBase* control, uint32_t colour);
// The frame list of a picture (in the UI package) onto a static control.
void StatisPicture(Ctl2D::CCtlBase* control, const char* picture);
// The match-award picture of dress entry `item` (its show file under `MatchItems\`): on an
// avatar view as its picture, on a static control as its frames. An entry without a show file
// shows nothing.
void StatisDressPicture(Ctl2D::CCtlBase* control, int32_t item);
bool IsShown(Ctl2D::CCtlBase* control);
// The results dialogs' way out: the UI fade (an automatic leave keeps a fade that runs), the
// state screen's input off, and on a button also the dialog screen's.
void StatisFadeOutScreens(bool automatic, uint32_t fadeMs);
void StartEffect(Ctl2D::CEftBase* effect);

// The colour of the pet's experience number.
constexpr uint32_t kStatisPetExpColour = 0xFFDDFDFFu;
// A name field of a record as text; it is not trusted to end inside its array.
std::string StatisRecordName(const char* name, size_t size);
// The player on a playing seat of the room whose name is `name`; null for an empty name or
// without a room.
const CPlayerInfo* StatisSeatWithName(const std::string& name);
