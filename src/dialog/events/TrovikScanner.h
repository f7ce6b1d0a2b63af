#pragma once
// The outside trojan scanner as the scan dialog drives it: a library "Trovik" in the program's
// folder exports GetDllTrovikObject, which returns the scanner object. The library may call the
// two callbacks handed to ScanAll on any thread: the first with a value of its own (ignored), the
// second with the text of the file it is scanning.
#include <cstdint>

// One result: a path, a text and a kind. Full scans: 1 trojan, 0 suspicious file. Single-file
// verdicts: 0 infected, 2 clean. The texts belong to the caller and live only for the call.
struct TrovikScanItem {
    const char* path = nullptr;
    const char* text = nullptr;
    int32_t kind = 0;
};

class ITrovikCallback {
public:
    virtual void Call(uintptr_t value) = 0;

protected:
    ~ITrovikCallback() = default;
};

class ITrovikScanner {
public:
    virtual void Release() = 0;
    virtual void Init(uint32_t value) = 0;
    // Returns when the full scan has ended (or was stopped).
    virtual void ScanAll(ITrovikCallback* entryA, ITrovikCallback* entryB) = 0;
    virtual void Stop() = 0;
    // 0: infected; anything else: clean.
    virtual int32_t ScanFile(const char* path) = 0;
    virtual int32_t GetResultCount() = 0;
    // 0: the item was filled.
    virtual int32_t GetResult(int32_t index, TrovikScanItem* item) = 0;
    // 0 or 1: deleted; 2: the deletion failed; other values: no outcome.
    virtual int32_t CleanFile(const char* path) = 0;
    virtual void Report() = 0;

protected:
    ~ITrovikScanner() = default;
};

// The library's export.
using GetDllTrovikObjectFn = ITrovikScanner* (*)();
constexpr const char* kTrovikLibrary = "Trovik.dll";
constexpr const char* kTrovikExport = "GetDllTrovikObject";

// What a scan reports to its dialog, called on the scan's thread.
class ITrovikScanEvents {
public:
    // Kinds of scan.
    static constexpr int kFullScan = 0;
    static constexpr int kSingleScan = 1;

    virtual void OnScanProgress(const char* text) = 0;
    virtual void OnScanStarted(int kind) = 0;
    virtual void OnScanFinished(int kind) = 0;
    // The item lives only for the call (null: nothing).
    virtual void OnTrojanFound(TrovikScanItem** item) = 0;
    virtual void OnSingleFileResult(TrovikScanItem** item) = 0;

protected:
    ~ITrovikScanEvents() = default;
};
