#pragma once
// Puts the agency screen's dialogs of this folder into the screen's makers (on) or takes them
// out again (off).
void LinkStarAgencyDialogs(bool on);
