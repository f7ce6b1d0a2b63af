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

std::vector<uint8_t> StarterCoatEffectImage()
{
    CEftEmitter quad = QuadElement(-1);
    quad.size = plat::math::Vector3(kStarterCoatEffectSize, kStarterCoatEffectSize, kStarterCoatEffectSize);
    quad.curves[1] = FlatCurve(1.0f, 0.0f, 255.0f);
    quad.curves[2] = FlatCurve(1.0f, 0.0f, float((kStarterCoatEffectColour >> 16) & 0xFF));
    quad.curves[3] = FlatCurve(1.0f, 0.0f, float((kStarterCoatEffectColour >> 8) & 0xFF));
    quad.curves[4] = FlatCurve(1.0f, 0.0f, float(kStarterCoatEffectColour & 0xFF));
    auto effect = std::make_unique<EftTemplate>();
    effect->elements[0] = quad;
    effect->header.rootCount = 1;
    effect->header.rootElement[0] = 0;
    return EftWriter::Image(*effect, EftFileSpec{});
}

void AddStarterEffectPackage(ArchiveWriter& archive)
{
    EftWriter::AddLists(archive, {}, {});
    const std::vector<uint8_t> empty = StarterEmptyEffectImage();
    for (const EftFileRow& row : kEffectFileTable)
        if (row.name[0] != '\0')
            EftWriter::Add(archive, row.name, row.id == kStarterCoatEffect ? StarterCoatEffectImage() : empty);
}

} // namespace testsupport
