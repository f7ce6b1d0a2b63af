#pragma once
// Connects the common pop-ups to their owners (the system root does it when it makes the UI
// manager): the UI manager's loudspeaker maker and its anti-idle test, and the state manager's
// maker of the closing dialogs (the quit confirmation or the exit screen with reminders).
class CQelUIMgr;

void InstallPopupMakers(CQelUIMgr& ui);
