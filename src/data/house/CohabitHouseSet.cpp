/*
 * Loads the shared house's decorations from a packed binary file into three lists and formats
 * their prices. LoadCohabitHouseSet fetches the bytes and hands them to Read on the one shared
 * table, which walks tag, section headers and fixed-size records with a single offset. Each length
 * is checked before the bytes are touched, and problems are logged as warnings. The lists stay
 * empty until a load succeeds at least in part, so readers must cope with empty sections.
 */
#include "data/house/CohabitHouseSet.h"

#include <cstdio>
#include <cstring>

#include "data/DataNet.h"
#include "system/files/Package.h"
#include "system/files/ReadDataFile.h"

namespace cohabithouseset {
constexpr const char* kSource = ".\\data\\house\\CohabitHouseSet";

int32_t I32(const uint8_t* p)
{
    // Built byte by byte because the 41-byte records leave fields unaligned, such as the price at
    // offset 5. The shifts are done unsigned so that a high top byte does not overflow a signed
    // int.
    return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}

void Warn(const std::string& text)
{
    DataLogWarning(kSource, "LoadCohabitHouseSet", text);
}
} // namespace cohabithouseset

CohabitHouseSetTable& CohabitHouseSetTable::Get()
{
    static CohabitHouseSetTable table;
    return table;
}

void CohabitHouseSetTable::Clear()
{
    styles.clear();
    wallpapers.clear();
    effects.clear();
}

const std::vector<CohabitHouseSetItem>* CohabitHouseSetTable::Section(int section) const
{
    switch (section) {
    case 1: return &styles;
    case 2: return &wallpapers;
    case 3: return &effects;
    default: return nullptr;
    }
}

bool CohabitHouseSetTable::Read(const uint8_t* data, size_t size)
{
    using cohabithouseset::I32;
    using cohabithouseset::Warn;
    Clear();
    size_t at = 0;
    // The offset moves only past bytes already checked, so it never exceeds size and this
    // subtraction cannot wrap.
    auto left = [&] { return size - at; };
    if (!data || left() < 4 || I32(data) != kTag) {
        Warn("the file has no tag 100; nothing is read");
        return false;
    }
    at += 4;
    std::vector<CohabitHouseSetItem>* const lists[kSections] = {&styles, &wallpapers, &effects};
    for (int section = 1; section <= kSections; ++section) {
        if (left() < 8 || I32(data + at) != section) {
            Warn("section " + std::to_string(section) + " is missing; the reading stops");
            return false;
        }
        const int32_t count = I32(data + at + 4);
        at += 8;
        // The product is taken in 64 bits so that a huge count cannot wrap and pass. A count of 3
        // needs 123 bytes. A zero or negative count passes and gives an empty section, since the
        // loop below does not run.
        if (count > 0 && uint64_t(count) * kRecordBytes > left()) {
            Warn("section " + std::to_string(section) + " counts " + std::to_string(count) +
                 " records past the end of the file; the reading stops");
            return false;
        }
        std::vector<CohabitHouseSetItem>& list = *lists[section - 1];
        for (int32_t i = 0; i < count; ++i, at += kRecordBytes) {
            const uint8_t* p = data + at;
            CohabitHouseSetItem item;
            item.itemId = I32(p);
            item.currency = p[4];
            item.price = I32(p + 5);
            // Copies 31 of the 32 name bytes; the last one keeps its initial zero and terminates
            // the text.
            std::memcpy(item.name, p + 9, sizeof item.name - 1);
            list.push_back(item);
        }
    }
    return true;
}

void LoadCohabitHouseSet()
{
    SetCurrentPackage("Datas.bin");
    std::vector<uint8_t> bytes;
    const bool opened = ReadDataFile(CohabitHouseSetTable::kFile, bytes);
    // Reset before the result is tested, so the failing path also leaves no package selected.
    ResetCurrentPackage();
    if (!opened) {
        cohabithouseset::Warn("CohabitHouseSet.dat does not open; the house style dialog offers nothing");
        return;
    }
    CohabitHouseSetTable::Get().Read(bytes.data(), bytes.size());
}

std::string CohabitHouseSetPriceText(const CohabitHouseSetItem& item)
{
    char text[32];
    // A price of 50 with currency 0 gives "50M币".
    std::snprintf(text, sizeof text, item.currency == 0 ? "%dM币" : "%dG币", int(item.price));
    return text;
}
