#pragma once
// Formats a text by printf rules (the format is always the program's own literal; outside text
// goes in as an argument) and gives it to a label-like control without laying it out again.
// Results are cut to 255 characters, never inside a double-byte character.
namespace Ctl2D {

class CCtlBase;

void SetCtlStringF(CCtlBase* control, const char* format, ...) __attribute__((format(printf, 2, 3)));

} // namespace Ctl2D
