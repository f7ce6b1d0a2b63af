#pragma once
// Texts about the machine for the run-time log's header: operating system, memory, processor
// and the session start. Each piece is a pure function of its inputs so that it can be checked
// exactly; the Get* functions read the running machine.
#include <cstdint>
#include <string>

// The processor record, filled once per process on first use.
struct SCpuInfo {
    bool detected = false;
    bool mmx = false;
    bool mmx2 = false;
    bool sse = false;
    bool sse2 = false;
    bool now3d = false;
    bool now3dExt = false;
    bool tsc = false;
    bool htt = false;
    uint8_t brandIndex = 0;
    int clockMHz = 0;
    char vendor[13] = {};
};

// Raw CPUID leaf values the record is made from (tests pass their own).
struct SCpuidLeaves {
    bool hasCpuid = false;
    uint32_t maxLeaf = 0;
    uint32_t vendorEbx = 0, vendorEdx = 0, vendorEcx = 0;
    uint32_t leaf1Ebx = 0, leaf1Edx = 0;
    uint32_t maxExtLeaf = 0;
    uint32_t ext1Edx = 0;
};

// Builds the record from CPUID values; `clockMHz` is used only when a time-stamp counter exists.
SCpuInfo MakeCpuInfo(const SCpuidLeaves& leaves, int clockMHz);
// The record of this machine (detected once, then kept).
const SCpuInfo& GetCpuInfo();

std::string GetCpuFamilyText(uint8_t brandIndex);
std::string GetCpuFeatureText(const SCpuInfo& cpu);

// " %dMB " / " %dKB " / " %dByte " pieces of a byte count; nothing for a zero count.
std::string GetMemoryText(uint64_t bytes);
// Physical memory of this machine in bytes (0 when it cannot be read).
uint64_t GetTotalMemory();
uint64_t GetAvailableMemory();
// Reads "MemTotal" / "MemAvailable" (kB) out of /proc/meminfo-style text; 0 when absent.
uint64_t ParseMemInfo(const std::string& text, const char* key);

// "Linux <major>.<minor> (<distribution>) build <patch> [<kernel version>]", in the shape of the
// Windows version text the log always had.
std::string MakeOsVersionText(const std::string& release, const std::string& distribution, const std::string& version);
std::string GetOsVersionText();

// asctime() of the given moment in local time (ends with a line feed).
std::string GetSessionStartText(int64_t unixTime);
