#pragma once
// The activities dialog's controls by name: texts, showing, enabling, check marks (a missing
// control is skipped).
#include <string>

namespace act_dlg {

void ActText(const char* name, const std::string& text);
void ActShow(const char* name, bool visible);
void ActEnable(const char* name, bool enable);
void ActCheck(const char* name, bool checked);

} // namespace act_dlg
