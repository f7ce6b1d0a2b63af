#pragma once
// The starter set's player dress table ("Datas\dress.txt"): rows for the coats and trousers the
// demo server sells, so that the item catalogue files them by their part codes (men's coat 2
// and trousers 3, women's 102 and 103), with their models in "Datas\Avatar.bin" (the dancers'
// coat and trousers in colours of their own, StarterCatalogDressColour), then the lesson tutors', the
// match lobby's name plate and the dancers' rows (StarterDancers.h, with meshes).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class ArchiveWriter;

namespace testsupport {

// Item id and file name of each row, in the file's order.
const std::vector<std::pair<int32_t, std::string>>& StarterCatalogDressRows();
// The colour (0xFFRRGGBB) of a catalogue row's model; 0 for other items.
uint32_t StarterCatalogDressColour(int32_t itemId);
void AddStarterCatalogDress(ArchiveWriter& archive);

} // namespace testsupport
