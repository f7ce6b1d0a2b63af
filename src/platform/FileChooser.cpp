#include "platform/FileChooser.h"

#include <cerrno>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

extern char** environ;

namespace plat {

namespace {

// The chooser's own exit status for "closed without a file".
constexpr int kChooserCancelled = 1;

// Runs the program with the arguments and reads what it writes to its output. Returns the
// error number of a start that failed (0 when it ran).
int RunAndRead(std::vector<std::string> args, std::string& output, int& status)
{
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return errno;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    pid_t pid = 0;
    const int started = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (started != 0) {
        close(pipeFds[0]);
        return started;
    }
    char buffer[512];
    ssize_t n;
    // A path is short: more than a few pages is no path, and is not kept.
    while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR))
        if (n > 0 && output.size() < 16384)
            output.append(buffer, size_t(n));
    close(pipeFds[0]);
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return 0;
}

} // namespace

SFileChoice ChooseFileToOpen(const std::string& title)
{
    const std::vector<std::vector<std::string>> choosers = {
        {"zenity", "--file-selection", "--title=" + title},
        {"kdialog", "--getopenfilename", ".", "*", "--title", title},
    };
    SFileChoice choice;
    for (const std::vector<std::string>& chooser : choosers) {
        std::string output;
        int status = 0;
        const int error = RunAndRead(chooser, output, status);
        if (error == ENOENT)
            continue;
        if (error != 0) {
            choice.outcome = SFileChoice::Failed;
            choice.error = uint32_t(error);
            return choice;
        }
        if (!WIFEXITED(status) || (WEXITSTATUS(status) != 0 && WEXITSTATUS(status) != kChooserCancelled)) {
            choice.outcome = SFileChoice::Failed;
            choice.error = WIFEXITED(status) ? uint32_t(WEXITSTATUS(status)) : uint32_t(status);
            return choice;
        }
        while (!output.empty() && (output.back() == '\n' || output.back() == '\r'))
            output.pop_back();
        struct stat st{};
        // Only an existing file counts, as the chooser was asked for.
        if (WEXITSTATUS(status) == 0 && !output.empty() && stat(output.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
            choice.outcome = SFileChoice::Chosen;
            choice.path = output;
        } else {
            choice.outcome = SFileChoice::Cancelled;
        }
        return choice;
    }
    choice.outcome = SFileChoice::NotInstalled;
    return choice;
}

} // namespace plat
