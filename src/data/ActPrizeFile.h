#pragma once
// The activity prize file the server sends in chunks (2089) after the lobby asks for it (2088):
// a first chunk announces the total size, every chunk appends its bytes, and the chunk of phase 1
// completes the file, which the activity prize table writes to `ActAddPrizeFile.dat` in the
// working folder (CActivityPrizeTable::SaveFile) before it is handed
// to the activity prize table's loader. A chunk that would run past the announced size drops the
// buffer; a file after a completed one starts a buffer of its own.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CMsg;

constexpr const char* kActPrizeFileName = "ActAddPrizeFile.dat";
// The largest file the client accepts (a larger announced size is refused).
constexpr int32_t kActPrizeFileLimit = 16 * 1024 * 1024;

struct SActPrizeBuffer {
    bool open = false;
    int32_t total = 0;
    std::vector<uint8_t> data; // the bytes received so far
};

// The process-wide buffer (main thread only).
SActPrizeBuffer& ActPrizeBuffer();
// The activity prize table's loader of the written file (empty until that table exists).
std::function<void(const std::string& path)>& ActPrizeFileLoader();

// 2089 {i32 phase; first chunk: i32 total; i32 length, length bytes}. Phases 0 and -1 end the
// handler; 1 marks the last chunk.
void OnActPrizeFileChunk(CMsg* msg);
