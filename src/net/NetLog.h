#pragma once
// The network library's own log sink. The library knows no game: it reports what went wrong on
// the connection through one function that its host installs (the system root connects it to
// the run-time log at start-up). With no sink installed, events are dropped.
#include <string>

enum ENetLogType { NET_LOG_INFORMATION = 0, NET_LOG_WARNING = 1, NET_LOG_ERROR = 2 };

// `message` is text, never a format. Called from the network thread and the main thread.
using NetLogSink = void (*)(int type, const char* file, int line, const char* function, const char* message);

// Installs the sink (null removes it). Safe to call while the network thread runs.
void SetNetLogSink(NetLogSink sink);

// Hands one event to the installed sink, if any.
void NetLog(int type, const char* file, int line, const char* function, const std::string& message);
