#pragma once
// The launcher's command line: up to five blank-separated tokens (server address, server port,
// 1 for movie playback, area number, "-IGA").
#include <cstdint>

struct SLaunchArgs {
    char serverAddress[1024] = {}; // longer tokens are cut to 1,023 bytes
    int32_t serverPort = 0;
    uint8_t moviePlayback = 0;     // 1 when the third token's value is 1
    uint8_t area = 0;              // low 8 bits of the fourth token's value
    int tokensRead = 0;            // 3 or more: the game starts
    bool advertising = false;      // "-IGA" came at the fifth position or later
};

// Reads the tokens in order; parsing stops at "-IGA" (exactly those four characters).
SLaunchArgs ParseLaunchCommandLine(const char* commandLine);
