#pragma once
// Where the running client reaches the garden's dialogs: the house room's maker of the garden
// kinds (the plant panel of an empty pot; the care, game and harvest dialogs join it here). The
// system root installs it with the garden data.
void InstallGardenDialogs();
void RemoveGardenDialogs();
