#pragma once
// The options the main window reads and writes: full screen and the window's client size.
struct SWindowOptions {
    bool fullScreen = false;
    int width = 800;
    int height = 600;
};

SWindowOptions GetWindowOptions();
void SetFullScreenOption(bool on);
// Writes the options file.
void SaveWindowOptions();
