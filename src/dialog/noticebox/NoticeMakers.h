#pragma once
// Fills the UI manager's notice makers with the notice box and its message-box slot with the
// message dialog (the system root does it when it makes the UI manager).
struct SUIDialogMakers;

void InstallNoticeMakers(SUIDialogMakers& makers);
