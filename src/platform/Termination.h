#pragma once
// SIGTERM and SIGINT end the client as the quit question's OK does: the handler only marks the
// request (all a signal handler may safely do), and the event pump hands it to the main window
// as its destruction, so the frame loop ends and the managers shut down in their order. SDL's
// own handlers, which would turn the signal into the window's close (the quit question), are
// left out.
namespace plat {

class TerminationHandlers {
public:
    // Installs the handlers of SIGTERM and SIGINT; the destructor puts the earlier ones back.
    TerminationHandlers();
    ~TerminationHandlers();
    TerminationHandlers(const TerminationHandlers&) = delete;
    TerminationHandlers& operator=(const TerminationHandlers&) = delete;
};

// True once for each signal received since the last call (the event pump asks every frame).
bool TakeTerminationRequest();

} // namespace plat
