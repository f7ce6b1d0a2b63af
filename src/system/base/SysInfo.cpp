/*
 * Gathers processor, memory and system facts and turns them into text. Reading is kept apart from
 * interpreting: ReadCpuidLeaves and ReadFile fetch raw data, while MakeCpuInfo, ParseMemInfo and
 * MakeOsVersionText work only on their arguments. A system file that cannot be read ends in a
 * neutral value such as 0 or "unknown" instead of an error. The processor facts are gathered once
 * and kept; memory figures are read again on each call.
 */
#include "system/base/SysInfo.h"

#include <sys/utsname.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

#if defined(__i386__) || defined(__x86_64__)
#include <cpuid.h>
#endif

namespace {
std::string ReadFile(const char* path)
{
    // Files under /proc report no useful size, so the stream is read to its end; a file that does
    // not open yields an empty string.
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

SCpuidLeaves ReadCpuidLeaves()
{
    SCpuidLeaves l;
#if defined(__i386__) || defined(__x86_64__)
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid(0, &a, &b, &c, &d))
        return l;
    l.hasCpuid = true;
    l.maxLeaf = a;
    l.vendorEbx = b;
    l.vendorEdx = d;
    l.vendorEcx = c;
    if (l.maxLeaf == 0)
        return l;
    __cpuid(1, a, b, c, d);
    l.leaf1Ebx = b;
    l.leaf1Edx = d;
    __cpuid(0x80000000u, a, b, c, d);
    l.maxExtLeaf = a;
    // The answer is above 0x80000000 only when further extended leaves exist, so leaf 0x80000001
    // is asked for only then.
    if (l.maxExtLeaf > 0x80000000u) {
        __cpuid(0x80000001u, a, b, c, d);
        l.ext1Edx = d;
    }
#endif
    return l;
}

// The clock speed as the kernel measured it: no half-second stall at start-up.
int ReadClockMHz()
{
    std::istringstream in(ReadFile("/proc/cpuinfo"));
    std::string line;
    while (std::getline(in, line)) {
        // The first matching line decides: "cpu MHz : 2394.45" gives 2394, and 0 means that no
        // speed was found.
        if (line.rfind("cpu MHz", 0) != 0)
            continue;
        size_t colon = line.find(':');
        if (colon == std::string::npos)
            return 0;
        return static_cast<int>(std::atof(line.c_str() + colon + 1));
    }
    return 0;
}

std::string OsReleaseName()
{
    std::istringstream in(ReadFile("/etc/os-release"));
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("PRETTY_NAME=", 0) != 0)
            continue;
        std::string v = line.substr(12);
        // Only a matching pair of quotes is removed; the size test keeps a lone quote from
        // counting as both ends.
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
            v = v.substr(1, v.size() - 2);
        return v;
    }
    return "unknown";
}
} // namespace

SCpuInfo MakeCpuInfo(const SCpuidLeaves& l, int clockMHz)
{
    SCpuInfo cpu;
    if (!l.hasCpuid || l.maxLeaf == 0)
        return cpu;
    // CPUID spreads the vendor name over EBX, EDX and ECX in that order, as in "Genu", "ineI",
    // "ntel".
    std::memcpy(cpu.vendor + 0, &l.vendorEbx, 4);
    std::memcpy(cpu.vendor + 4, &l.vendorEdx, 4);
    std::memcpy(cpu.vendor + 8, &l.vendorEcx, 4);
    cpu.vendor[12] = '\0';
    cpu.mmx = (l.leaf1Edx >> 23) & 1;
    cpu.tsc = (l.leaf1Edx >> 4) & 1;
    cpu.sse = (l.leaf1Edx >> 25) & 1;
    cpu.sse2 = (l.leaf1Edx >> 26) & 1;
    cpu.brandIndex = static_cast<uint8_t>(l.leaf1Ebx & 0xFF);
    // The feature flag alone is not enough: bits 16 to 23 of EBX must also count at least two
    // logical processors.
    cpu.htt = ((l.leaf1Edx >> 28) & 1) && ((l.leaf1Ebx >> 16) & 0xFF) >= 2;
    if (l.maxExtLeaf > 0x80000000u) {
        if ((l.ext1Edx >> 23) & 1)
            cpu.mmx = true;
        cpu.mmx2 = (l.ext1Edx >> 24) & 1;
        cpu.now3d = (l.ext1Edx >> 31) & 1;
        cpu.now3dExt = (l.ext1Edx >> 30) & 1;
    }
    cpu.clockMHz = cpu.tsc ? clockMHz : 0;
    cpu.detected = true;
    return cpu;
}

const SCpuInfo& GetCpuInfo()
{
    // Initialised once, even when first calls coincide, so the clock speed stays as it was then;
    // /proc/cpuinfo is read only if the processor has a time stamp counter.
    static const SCpuInfo info = [] {
        SCpuidLeaves l = ReadCpuidLeaves();
        bool tsc = (l.leaf1Edx >> 4) & 1;
        return MakeCpuInfo(l, tsc ? ReadClockMHz() : 0);
    }();
    return info;
}

std::string GetCpuFamilyText(uint8_t brandIndex)
{
    switch (brandIndex) {
    case 1: case 10: return "Intel Celeron";
    case 2: case 4: return "Intel Pentium III";
    case 3: return "Intel Pentium III Xeon";
    case 6: return "Intel Mobile Pentium III-M";
    case 7: case 15: return "Intel Mobile Celeron";
    case 8: case 9: return "Intel Pentium IV";
    case 11: return "Intel Xeon";
    case 12: return "Intel Xeon MP";
    case 14: return "Intel Mobile Pentium IV-M";
    default: return "Unknown";
    }
}

std::string GetCpuFeatureText(const SCpuInfo& cpu)
{
    std::string s;
    if (cpu.mmx) s += " MMX ";
    if (cpu.mmx2) s += " MMX2 ";
    if (cpu.sse) s += " SSE ";
    if (cpu.sse2) s += " SSE2 ";
    if (cpu.now3d) s += " 3DNow ";
    if (cpu.now3dExt) s += " E3DNow ";
    if (cpu.htt) s += " HTT";
    return s;
}

std::string GetMemoryText(uint64_t bytes)
{
    char piece[48];
    std::string s;
    // 1,049,601 bytes give " 1MB  1KB  1Byte "; parts that are zero are left out, so 0 bytes give
    // an empty string.
    if (bytes >= 1048576u) {
        std::snprintf(piece, sizeof(piece), " %lluMB ", static_cast<unsigned long long>(bytes >> 20));
        s += piece;
    }
    if (unsigned kb = static_cast<unsigned>((bytes >> 10) & 1023u)) {
        std::snprintf(piece, sizeof(piece), " %uKB ", kb);
        s += piece;
    }
    if (unsigned b = static_cast<unsigned>(bytes & 1023u)) {
        std::snprintf(piece, sizeof(piece), " %uByte ", b);
        s += piece;
    }
    return s;
}

uint64_t ParseMemInfo(const std::string& text, const char* key)
{
    std::istringstream in(text);
    std::string line;
    const size_t keyLen = std::strlen(key);
    while (std::getline(in, line)) {
        // The colon must follow the key directly, so a key that merely begins a longer name does
        // not match.
        if (line.compare(0, keyLen, key) != 0 || line.size() <= keyLen || line[keyLen] != ':')
            continue;
        unsigned long long kb = std::strtoull(line.c_str() + keyLen + 1, nullptr, 10);
        // The kernel states these figures in units of 1,024 bytes: "MemTotal: 2048 kB" gives
        // 2,097,152.
        return static_cast<uint64_t>(kb) * 1024u;
    }
    return 0;
}

uint64_t GetTotalMemory()
{
    return ParseMemInfo(ReadFile("/proc/meminfo"), "MemTotal");
}

uint64_t GetAvailableMemory()
{
    return ParseMemInfo(ReadFile("/proc/meminfo"), "MemAvailable");
}

std::string MakeOsVersionText(const std::string& release, const std::string& distribution, const std::string& version)
{
    int major = 0, minor = 0, patch = 0;
    // Parts that do not parse stay 0: "5.15.90-generic" gives 5, 15 and 90, while "6.8-rc1" leaves
    // the patch at 0.
    std::sscanf(release.c_str(), "%d.%d.%d", &major, &minor, &patch);
    char head[64];
    std::snprintf(head, sizeof(head), "Linux %i.%i (", major, minor);
    char build[32];
    std::snprintf(build, sizeof(build), ") build %i [", patch & 0xFFFF);
    return head + distribution + build + version + "]";
}

std::string GetOsVersionText()
{
    utsname u{};
    // On failure the text still has its usual shape: "Linux 0.0 (unknown) build 0 []".
    if (uname(&u) != 0)
        return MakeOsVersionText("", "unknown", "");
    return MakeOsVersionText(u.release, OsReleaseName(), u.version);
}

std::string GetSessionStartText(int64_t unixTime)
{
    std::time_t t = static_cast<std::time_t>(unixTime);
    std::tm tmLocal{};
    localtime_r(&t, &tmLocal);
    char buf[64];
    // asctime_r ends its text with a newline, so the fallback does too and callers get a finished
    // line either way.
    if (!asctime_r(&tmLocal, buf))
        return "\n";
    return buf;
}
