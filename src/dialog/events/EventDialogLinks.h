#pragma once
// The room's event dialogs come with the UI manager: the room's cheer target, invitation and
// boss notice, and the song state's prize wheel; and the daily task dialogs (DailyTaskLinks).
void LinkEventDialogs(bool on);
