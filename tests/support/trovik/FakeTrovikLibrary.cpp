// A stand-in for the outside trojan scanner library, built as Trovik.so for the loader's test:
// its export hands out one scanner object that remembers the value Init was given and finds one
// trojan in a full scan.
#include <cstdint>

#include "dialog/events/TrovikScanner.h"

namespace {

class CLibraryScanner : public ITrovikScanner {
public:
    void Release() override { released = true; }
    void Init(uint32_t value) override { initValue = int32_t(value); }
    void ScanAll(ITrovikCallback*, ITrovikCallback* progress) override
    {
        progress->Call(reinterpret_cast<uintptr_t>("/lib/scanned"));
    }
    void Stop() override {}
    int32_t ScanFile(const char*) override { return 1; }
    // The init value shows through the count, so that the test reads it without a symbol of
    // its own: -1 before Init, else one result.
    int32_t GetResultCount() override { return initValue == 0 ? 1 : -1; }
    int32_t GetResult(int32_t, TrovikScanItem* item) override
    {
        item->path = "/lib/trojan";
        item->text = "/lib/trojan";
        item->kind = 1;
        return 0;
    }
    int32_t CleanFile(const char*) override { return 0; }
    void Report() override {}

    int32_t initValue = -1;
    bool released = false;
};

CLibraryScanner g_scanner;

} // namespace

extern "C" __attribute__((visibility("default"))) ITrovikScanner* GetDllTrovikObject()
{
    return &g_scanner;
}
