/*
 * Splits the command line at blanks and uses the number of tokens read so far to decide what the
 * next one means.
 */
#include "system/base/LaunchCommandLine.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
// atoi without its undefined behaviour on values out of range: those are held at the limits.
int32_t ToInt(const char* text)
{
    // strtoll itself saturates, and gives 0 for text that does not start with a number, so only
    // the 32-bit limits remain to be applied.
    long long v = std::strtoll(text, nullptr, 10);
    if (v > INT32_MAX)
        return INT32_MAX;
    if (v < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(v);
}
} // namespace

SLaunchArgs ParseLaunchCommandLine(const char* commandLine)
{
    SLaunchArgs args;
    // strtok_r writes terminators into its input, so it gets a copy; runs of blanks yield no empty
    // tokens.
    std::string line = commandLine ? commandLine : "";
    char* save = nullptr;
    for (char* tok = strtok_r(line.data(), " ", &save); tok; tok = strtok_r(nullptr, " ", &save)) {
        switch (args.tokensRead) {
        case 0:
            // The zero-filled array keeps its last byte, so a cut address stays terminated.
            std::strncpy(args.serverAddress, tok, sizeof(args.serverAddress) - 1);
            args.tokensRead = 1;
            break;
        case 1:
            args.serverPort = ToInt(tok);
            args.tokensRead = 2;
            break;
        case 2:
            args.moviePlayback = ToInt(tok) == 1 ? 1 : 0;
            args.tokensRead = 3;
            break;
        case 3:
            // 300 becomes 44 and -1 becomes 255.
            args.area = static_cast<uint8_t>(ToInt(tok) & 0xFF);
            args.tokensRead = 4;
            break;
        default:
            // tokensRead stays at 4 from here on, so later tokens are compared as well.
            if (std::strcmp(tok, "-IGA") == 0) {
                args.advertising = true;
                return args;
            }
            break;
        }
    }
    return args;
}
