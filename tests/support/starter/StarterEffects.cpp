/*
 * Generates the effect files in memory and adds them to an archive. The built-in effect table
 * drives the loop: its ids choose between the two coloured quads and the shared empty image, and
 * its names become the file names.
 */
#include "support/starter/StarterEffects.h"

#include <memory>

#include "support/files/EftElements.h"
#include "support/files/EftWriter.h"
#include "system/effect/EffectFileTable.h"

namespace testsupport {

std::vector<uint8_t> StarterEmptyEffectImage()
{
    return {2, 0, 0, 0};
}

namespace {
// An endless untextured quad of one colour (RGB) and size, added to what is behind it.
std::vector<uint8_t> ColourQuadImage(uint32_t colour, float size)
{
    CEftEmitter quad = QuadElement(-1);
    quad.size = plat::math::Vector3(size, size, size);
    quad.curves[1] = FlatCurve(1.0f, 0.0f, 255.0f);
    // Curves 2 to 4 hold red, green and blue as 0 to 255: 0xFF8C00 gives 255, 140 and 0.
    quad.curves[2] = FlatCurve(1.0f, 0.0f, float((colour >> 16) & 0xFF));
    quad.curves[3] = FlatCurve(1.0f, 0.0f, float((colour >> 8) & 0xFF));
    quad.curves[4] = FlatCurve(1.0f, 0.0f, float(colour & 0xFF));
    auto effect = std::make_unique<EftTemplate>();
    effect->elements[0] = quad;
    // The effect has one root, element 0, which is the quad set above.
    effect->header.rootCount = 1;
    effect->header.rootElement[0] = 0;
    return EftWriter::Image(*effect, EftFileSpec{});
}
} // namespace

std::vector<uint8_t> StarterCoatEffectImage()
{
    return ColourQuadImage(kStarterCoatEffectColour, kStarterCoatEffectSize);
}

std::vector<uint8_t> StarterTrailEffectImage()
{
    return ColourQuadImage(kStarterTrailEffectColour, kStarterTrailEffectSize);
}

void AddStarterEffectPackage(ArchiveWriter& archive)
{
    EftWriter::AddLists(archive, {}, {});
    const std::vector<uint8_t> empty = StarterEmptyEffectImage();
    for (const EftFileRow& row : kEffectFileTable) {
        // A row without a name has no file to write.
        if (row.name[0] == '\0')
            continue;
        // Matched by id, so a quad is written only if the table has a named row with that id.
        if (row.id == kStarterCoatEffect)
            EftWriter::Add(archive, row.name, StarterCoatEffectImage());
        else if (row.id == kStarterTrailEffect)
            EftWriter::Add(archive, row.name, StarterTrailEffectImage());
        else
            EftWriter::Add(archive, row.name, empty);
    }
}

} // namespace testsupport
