/*
 * Checks the texts and records that describe the machine: memory size, processor and system
 * version. The parsers get their raw input as arguments, so prepared values stand in for the real
 * machine, except in the last version check.
 */
#include <gtest/gtest.h>

#include "system/base/SysInfo.h"

TEST(SysInfo, MemoryText)
{
    struct Case {
        uint64_t bytes;
        const char* text;
    };
    // 1051324 is 1048576 + 2 x 1024 + 700. Parts that are zero are left out, and each part brings
    // its own space on both sides. Megabytes are the largest unit, so 16 GB reads 16384MB.
    const Case cases[] = {
        {1051324, " 1MB  2KB  700Byte "},
        {1024, " 1KB "},
        {512ull << 20, " 512MB "},
        {0, ""},
        {1023, " 1023Byte "},
        {(16ull << 30) + 5, " 16384MB  5Byte "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetMemoryText(c.bytes), c.text) << c.bytes;
}

TEST(SysInfo, MemInfoParsing)
{
    const std::string text = "MemTotal:       16318412 kB\nMemFree:  100 kB\nMemAvailable:   8000000 kB\n";
    EXPECT_EQ(ParseMemInfo(text, "MemTotal"), 16318412ull * 1024);
    EXPECT_EQ(ParseMemInfo(text, "MemAvailable"), 8000000ull * 1024);
    // The whole key has to match; a mere beginning of one finds nothing and gives 0.
    EXPECT_EQ(ParseMemInfo(text, "Mem"), 0u);
    EXPECT_EQ(ParseMemInfo("", "MemTotal"), 0u);
}

TEST(SysInfo, CpuFamilyText)
{
    const std::pair<int, const char*> cases[] = {
        {1, "Intel Celeron"}, {10, "Intel Celeron"}, {2, "Intel Pentium III"}, {4, "Intel Pentium III"},
        {3, "Intel Pentium III Xeon"}, {6, "Intel Mobile Pentium III-M"}, {7, "Intel Mobile Celeron"},
        {15, "Intel Mobile Celeron"}, {8, "Intel Pentium IV"}, {9, "Intel Pentium IV"}, {11, "Intel Xeon"},
        {12, "Intel Xeon MP"}, {14, "Intel Mobile Pentium IV-M"}, {0, "Unknown"}, {5, "Unknown"}, {13, "Unknown"},
        {255, "Unknown"},
    };
    for (auto& [index, text] : cases)
        EXPECT_EQ(GetCpuFamilyText(static_cast<uint8_t>(index)), text) << index;
}

TEST(SysInfo, CpuRecordFromLeaves)
{
    SCpuidLeaves l;
    l.hasCpuid = true;
    l.maxLeaf = 0xD;
    // "GenuineIntel" as EBX, EDX, ECX.
    l.vendorEbx = 0x756e6547;
    l.vendorEdx = 0x49656e69;
    l.vendorEcx = 0x6c65746e;
    // Bits 23, 25, 26 and 28 report MMX, SSE, SSE2 and HTT; bit 4 is the time-stamp counter,
    // without which the clock speed passed in is dropped.
    l.leaf1Edx = (1u << 23) | (1u << 4) | (1u << 25) | (1u << 26) | (1u << 28);
    l.leaf1Ebx = 0x00020009; // two logical processors, brand index 9
    l.maxExtLeaf = 0x80000008;
    l.ext1Edx = (1u << 24) | (1u << 31) | (1u << 30);
    SCpuInfo cpu = MakeCpuInfo(l, 2400);
    EXPECT_TRUE(cpu.detected);
    EXPECT_STREQ(cpu.vendor, "GenuineIntel");
    EXPECT_EQ(cpu.brandIndex, 9);
    EXPECT_EQ(cpu.clockMHz, 2400);
    EXPECT_EQ(GetCpuFeatureText(cpu), " MMX  MMX2  SSE  SSE2  3DNow  E3DNow  HTT");

    // One logical processor: no hyper-threading; no time-stamp counter: no clock speed.
    l.leaf1Ebx = 0x00010001;
    l.leaf1Edx = (1u << 28) | (1u << 26);
    // The extended feature bits are still set in the record, but the leaf that holds them is now
    // above the highest one, so 3DNow disappears from the text.
    l.maxExtLeaf = 0x80000000; // no extended leaf above the first
    cpu = MakeCpuInfo(l, 2400);
    EXPECT_EQ(GetCpuFeatureText(cpu), " SSE2 ");
    EXPECT_EQ(cpu.clockMHz, 0);

    // Highest leaf 0 or no CPUID at all: the record stays empty.
    l.maxLeaf = 0;
    EXPECT_FALSE(MakeCpuInfo(l, 1).detected);
    EXPECT_FALSE(MakeCpuInfo(SCpuidLeaves{}, 1).detected);
}

TEST(SysInfo, OsVersionText)
{
    // The third number ends at the dash, so 76-1-amd64 gives build 76. An empty release gives
    // zeros.
    EXPECT_EQ(MakeOsVersionText("6.1.76-1-amd64", "Debian GNU/Linux 12 (bookworm)", "#1 SMP"),
              "Linux 6.1 (Debian GNU/Linux 12 (bookworm)) build 76 [#1 SMP]");
    EXPECT_EQ(MakeOsVersionText("", "unknown", ""), "Linux 0.0 (unknown) build 0 []");
    // The real system's text differs between machines, so only its beginning is checked.
    EXPECT_EQ(GetOsVersionText().rfind("Linux ", 0), 0u);
}
