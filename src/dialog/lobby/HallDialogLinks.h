#pragma once
// Installs the small dialogs of this folder that the community hall opens in its own slots
// (`HallLinks().dialogs`: the boss notice, the shared-house chooser and invitation); the system
// root calls these.
void InstallHallSmallDialogs();
void RemoveHallSmallDialogs();
