#pragma once
// Checks and deciphers a chart container (or the plimo music container) with its key block:
// size, magic and version, the check of the protected block (then deciphered in place inside
// the caller's key block), the check of the body, then the body deciphered.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "note/chart/ChartTypes.h"

// `file` is the whole file; `teaching` charts carry their key block in their first 84 bytes
// (the caller passes that copy) and have no 756-byte header. On success `body` holds the
// deciphered body. A key block serves one load: its protected block is plain afterwards.
EChartError DecodeChartContainer(const uint8_t* file, size_t size, SChartKeyBlock& key, bool teaching,
                                 std::vector<uint8_t>& body);

// The engine's text of an error code ("Note文件破损[0]!" ...).
const char* ChartErrorText(EChartError error);

// The same for a second reader of a chart whose key block has already served a load (its
// protected block is plain): size, magic and version, then the body's check and the body.
EChartError DecodeChartBodyWithPlainKey(const uint8_t* file, size_t size, const SChartKeyBlock& key,
                                        std::vector<uint8_t>& body);
