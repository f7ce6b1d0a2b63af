#pragma once
// The desktop's open-file chooser (zenity, else kdialog), started with an argument vector and
// never a shell. It waits until the person has chosen or cancelled, so callers run it on a
// thread of their own.
#include <cstdint>
#include <string>

namespace plat {

struct SFileChoice {
    enum EOutcome { Chosen, Cancelled, NotInstalled, Failed };
    EOutcome outcome = Cancelled;
    std::string path;   // Chosen: an existing regular file
    uint32_t error = 0; // Failed: the chooser's exit status, or the start's error number
};

SFileChoice ChooseFileToOpen(const std::string& title);

} // namespace plat
