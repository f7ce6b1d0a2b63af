#pragma once
// Writes the activity catalogue file (`ActAddPrizeFile.dat`) from its records, in file order:
// the counts are the records' own (T the tiers, P the pairs of lists A and B). Tests, the fuzz
// seeds and the benchmark use it; the layout's own test writes its bytes by hand.
#include <cstdint>
#include <string>
#include <vector>

#include "data/ActivityPrizeImage.h"
#include "support/files/ByteWriter.h"

namespace testsupport {

void WriteActPrizeTier(CByteWriter& out, const ActivityPrizeTier& tier);
// The 645-byte entry header with `tiers` as its tier count, without the tiers.
void WriteActPrizeEntryHeader(CByteWriter& out, const ActivityPrizeEntry& entry, int32_t tiers);
void WriteActPrizeEntry(CByteWriter& out, const ActivityPrizeEntry& entry);
std::vector<uint8_t> ActPrizeFileBytes(const std::string& version, const std::vector<ActivityPrizeEntry>& entries);

} // namespace testsupport
