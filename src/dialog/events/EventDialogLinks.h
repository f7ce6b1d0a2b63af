#pragma once
// The room's event dialogs come with the UI manager: the room's cheer target, invitation,
// boss notice and help page, the song state's prize wheel and the server selection's help; the
// rich list, the VIP dialog and the treasure house; and the daily task dialogs (DailyTaskLinks).
void LinkEventDialogs(bool on);
