#include "data/ActivityPrizeImage.h"

#include <cstring>

namespace {

// A cursor over the image that never reads past its end: a short read sets `cut` and gives
// zeros, so the caller checks once per record.
class CPrizeCursor {
public:
    CPrizeCursor(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    bool Cut() const { return m_cut; }
    size_t Left() const { return m_size - m_pos; }
    bool Has(size_t count) const { return count <= Left(); }

    int32_t I32()
    {
        uint8_t b[4] = {};
        Bytes(b, 4);
        return int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
    }
    uint8_t U8()
    {
        uint8_t b = 0;
        Bytes(&b, 1);
        return b;
    }
    // A text field: up to its first zero, or the whole field when it has none.
    std::string Text(size_t width)
    {
        if (!Has(width)) {
            m_cut = true;
            m_pos = m_size;
            return {};
        }
        const char* at = reinterpret_cast<const char*>(m_data + m_pos);
        m_pos += width;
        const void* zero = std::memchr(at, 0, width);
        return std::string(at, zero ? static_cast<const char*>(zero) : at + width);
    }

private:
    void Bytes(uint8_t* out, size_t count)
    {
        if (!Has(count)) {
            m_cut = true;
            m_pos = m_size;
            return;
        }
        std::memcpy(out, m_data + m_pos, count);
        m_pos += count;
    }

    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
    bool m_cut = false;
};

bool ReadTier(CPrizeCursor& in, ActivityPrizeTier& tier)
{
    const int32_t pairs = in.I32();
    tier.points = in.I32();
    tier.femaleItem = in.I32();
    tier.femaleValues[0] = in.I32();
    tier.femaleValues[1] = in.I32();
    tier.maleItem = in.I32();
    tier.maleValues[0] = in.I32();
    tier.maleValues[1] = in.I32();
    tier.testedValue = in.I32();
    tier.trailing[0] = in.I32();
    tier.trailing[1] = in.I32();
    tier.flag = in.U8();
    if (in.Cut())
        return false;
    if (pairs <= 0)
        return true;
    if (!in.Has(size_t(pairs) * kActPrizePairSize))
        return false;
    tier.listA.reserve(size_t(pairs));
    tier.listB.reserve(size_t(pairs));
    for (int32_t p = 0; p < pairs; ++p) {
        tier.listA.push_back(in.I32());
        tier.listB.push_back(in.I32());
    }
    return true;
}

bool ReadEntry(CPrizeCursor& in, ActivityPrizeEntry& entry)
{
    entry.leading = in.I32();
    entry.second = in.I32();
    const int32_t tiers = in.I32();
    entry.title = in.Text(kActPrizeTitleWidth);
    entry.startDate = in.Text(kActPrizeDateWidth);
    entry.endDate = in.Text(kActPrizeDateWidth);
    entry.levelLimit = in.I32();
    entry.kind = in.I32();
    entry.flag = in.U8();
    entry.startHour = in.I32();
    entry.endHour = in.I32();
    entry.description = in.Text(kActPrizeDescriptionWidth);
    if (in.Cut())
        return false;
    if (tiers <= 0)
        return true;
    // Every tier takes at least its header: a count the rest cannot hold is a cut file, found
    // before anything is reserved for it.
    if (!in.Has(size_t(tiers) * kActPrizeTierHeader))
        return false;
    entry.tiers.resize(size_t(tiers));
    for (ActivityPrizeTier& tier : entry.tiers)
        if (!ReadTier(in, tier))
            return false;
    return true;
}

} // namespace

bool ReadActivityPrizeImage(const uint8_t* data, size_t size, ActivityPrizeImage& out)
{
    out = ActivityPrizeImage{};
    CPrizeCursor in(data, size);
    out.version = in.Text(kActPrizeVersionWidth);
    const int32_t count = in.I32();
    if (in.Cut())
        return false;
    for (int32_t e = 0; e < count; ++e) {
        // Entries are read one at a time, so a count larger than the file costs nothing ahead.
        ActivityPrizeEntry entry;
        if (!ReadEntry(in, entry))
            return false;
        out.entries.push_back(std::move(entry));
    }
    return true;
}
