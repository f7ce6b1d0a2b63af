#pragma once
// Fills the UI manager's notice makers with the notice box, its message-box slot with the
// message dialog and its super-call maker with the pop-up (the system root does it when it
// makes the UI manager).
struct SUIDialogMakers;

void InstallNoticeMakers(SUIDialogMakers& makers);
