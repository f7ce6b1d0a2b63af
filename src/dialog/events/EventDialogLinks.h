#pragma once
// The room's event dialogs come with the UI manager: the room's cheer target, invitation,
// boss notice and help page, the song state's prize wheel and the server selection's help.
void LinkEventDialogs(bool on);
