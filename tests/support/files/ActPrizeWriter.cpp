/*
 * Turns activity prize records into the bytes of the catalogue file. The calls nest:
 * ActPrizeFileBytes writes the version and entry count, then each entry's header and tiers, all
 * appended to one CByteWriter. No offsets are written, so a changed field order or width shifts
 * everything after it.
 */
#include "support/files/ActPrizeWriter.h"

#include <algorithm>

namespace testsupport {

void WriteActPrizeTier(CByteWriter& out, const ActivityPrizeTier& tier)
{
    // The lists are written as pairs, so the longer one is cut to the shorter: three A and two B
    // values give a count of 2, and the third A value is left out.
    const size_t pairs = std::min(tier.listA.size(), tier.listB.size());
    out.U32(uint32_t(pairs)).U32(uint32_t(tier.points));
    out.U32(uint32_t(tier.femaleItem)).U32(uint32_t(tier.femaleValues[0])).U32(uint32_t(tier.femaleValues[1]));
    out.U32(uint32_t(tier.maleItem)).U32(uint32_t(tier.maleValues[0])).U32(uint32_t(tier.maleValues[1]));
    out.U32(uint32_t(tier.testedValue)).U32(uint32_t(tier.trailing[0])).U32(uint32_t(tier.trailing[1]));
    out.U8(tier.flag);
    for (size_t p = 0; p < pairs; ++p)
        out.U32(uint32_t(tier.listA[p])).U32(uint32_t(tier.listB[p]));
}

// The tier count comes from the caller and is not compared with entry.tiers, so a header can
// announce a number that differs from the tiers that follow.
void WriteActPrizeEntryHeader(CByteWriter& out, const ActivityPrizeEntry& entry, int32_t tiers)
{
    out.U32(uint32_t(entry.leading)).U32(uint32_t(entry.second)).U32(uint32_t(tiers));
    out.Fixed(entry.title, kActPrizeTitleWidth);
    out.Fixed(entry.startDate, kActPrizeDateWidth).Fixed(entry.endDate, kActPrizeDateWidth);
    out.U32(uint32_t(entry.levelLimit)).U32(uint32_t(entry.kind)).U8(entry.flag);
    out.U32(uint32_t(entry.startHour)).U32(uint32_t(entry.endHour));
    out.Fixed(entry.description, kActPrizeDescriptionWidth);
}

void WriteActPrizeEntry(CByteWriter& out, const ActivityPrizeEntry& entry)
{
    WriteActPrizeEntryHeader(out, entry, int32_t(entry.tiers.size()));
    for (const ActivityPrizeTier& tier : entry.tiers)
        WriteActPrizeTier(out, tier);
}

std::vector<uint8_t> ActPrizeFileBytes(const std::string& version, const std::vector<ActivityPrizeEntry>& entries)
{
    CByteWriter out;
    out.Fixed(version, kActPrizeVersionWidth).U32(uint32_t(entries.size()));
    for (const ActivityPrizeEntry& entry : entries)
        WriteActPrizeEntry(out, entry);
    return out.bytes;
}

} // namespace testsupport
