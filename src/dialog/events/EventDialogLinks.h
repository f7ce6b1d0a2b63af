#pragma once
// The room's event dialogs come with the UI manager: the room's cheer target, invitation and
// boss notice and help page, and the song state's prize wheel.
void LinkEventDialogs(bool on);
