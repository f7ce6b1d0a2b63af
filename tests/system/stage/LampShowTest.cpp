/*
 * Builds a mesh of lamp quads, hands it to a CLampShow together with lamp and spare texture names,
 * and steps the flash and the chase by hand against the fixture's fake clock. A second test gives
 * the show neither mesh nor names and lets Update choose the patterns. The spare textures come
 * from an archive package that has to be current while the show is constructed. Time moves only
 * through Advance.
 */
#include <memory>
#include <vector>

#include "StageFixture.h"
#include "support/files/SceneFiles.h"
#include "system/files/Package.h"
#include "system/render/TextureMgr.h"
#include "system/scene/Mesh.h"
#include "system/scene/MeshInstance.h"
#include "system/stage/LampShow.h"

using namespace stagetest;

namespace {
// A mesh of eight blended quads whose textures are named "l0_.dds" .. "l7_.dds".
CMesh* LampMesh(uint32_t lamps)
{
    std::vector<SMeshFilePart> parts;
    for (uint32_t i = 0; i < lamps; ++i)
        parts.push_back(fixture::RigidQuadPart(0x01, "l" + std::to_string(i) + "_.dds"));
    auto* mesh = new CMesh;
    const std::vector<uint8_t> bytes = fixture::WriteMsh(parts);
    mesh->Load(bytes.data(), bytes.size(), 0, 0);
    mesh->OnLoaded();
    return mesh;
}
} // namespace

TEST_F(StageTest, LampFlashAndAnEightLampChaseOfSeventeenSteps)
{
    std::vector<std::string> spare;
    for (int i = 0; i < 8; ++i)
        spare.push_back("l" + std::to_string(i) + ".dds");
    writer.AddTextures("Datas\\lamps.bin", spare);
    Start();
    CMesh* mesh = LampMesh(8);
    CMeshInstance inst(mesh, nullptr);
    // The test gives up its own reference here. The mesh is used through inst from now on, so the
    // instance has to hold one itself.
    mesh->Release();
    std::vector<std::string> names;
    for (int i = 0; i < 8; ++i) {
        // The names come in pairs, lamp then spare: L0_.DDS, l0.dds, L1_.DDS and so on. The mesh
        // parts say l0_.dds in lower case, so a lamp is only found if the comparison ignores case.
        names.push_back("L" + std::to_string(i) + "_.DDS");
        names.push_back(spare[i]);
    }
    // These pointers borrow the characters of names, which must be complete before this loop and
    // stay unchanged until the show is built.
    std::vector<const char*> raw;
    for (const auto& n : names)
        raw.push_back(n.c_str());
    SetCurrentPackage("Datas\\lamps.bin");
    CLampShow show(&inst, raw.data(), uint32_t(raw.size()));
    ResetCurrentPackage();
    ASSERT_EQ(show.GetLampCount(), 8u);
    for (uint32_t i = 0; i < 8; ++i) {
        ASSERT_NE(show.GetLamp(i).drawable, nullptr) << i;
        EXPECT_NE(show.GetLamp(i).spare, 0u);
    }

    // Flash: all lit, 700 ms later all unlit, then the show ends.
    show.StartFlash();
    const uint32_t spare0 = show.GetLamp(0).spare;
    EXPECT_TRUE(show.StepFlash());
    Advance(700);
    EXPECT_TRUE(show.StepFlash());
    EXPECT_EQ(show.GetLamp(0).lit, 0u);
    EXPECT_EQ(show.GetLamp(0).drawable->GetMaterial()->texture, spare0) << "the spare texture is shown";
    EXPECT_EQ(show.GetLamp(0).drawable->m_queue, 1u);
    EXPECT_EQ(show.GetLamp(0).drawable->m_alphaFunc, 7u);
    EXPECT_EQ(show.GetLamp(0).drawable->m_alphaRef, 160u);
    Advance(700);
    EXPECT_FALSE(show.StepFlash());

    // Chase: up to 8 lit in 8 steps, down to 0 in 8, one more step ends it.
    show.StartChase();
    int steps = 0;
    uint32_t most = 0;
    for (;;) {
        Advance(500);
        // Raised before StepChase, so the call that returns false is counted too: 8 + 8 + 1 = 17.
        ++steps;
        if (!show.StepChase())
            break;
        most = std::max(most, show.litCount);
        uint32_t lit = 0;
        for (uint32_t i = 0; i < 8; ++i)
            lit += show.GetLamp(i).lit;
        EXPECT_EQ(lit, show.litCount);
        // Keeps a chase that never ends from hanging the test.
        ASSERT_LT(steps, 40);
    }
    EXPECT_EQ(steps, 17);
    EXPECT_EQ(most, 8u);
}

TEST_F(StageTest, LampShowPicksPatternsAndRunsWithoutLamps)
{
    Start();
    CLampShow show(nullptr, nullptr, 0);
    show.Update();
    EXPECT_NE(show.pattern, 0u);
    EXPECT_EQ(show.running, 0u);
    int ended = 0;
    // 200 updates of 250 ms cover 50 seconds.
    for (int i = 0; i < 200; ++i) {
        Advance(250);
        const uint32_t before = show.pattern;
        show.Update();
        // An end shows as the pattern falling to 0 within one update; a pattern replaced in the
        // same update would not be counted.
        if (before != 0 && show.pattern == 0)
            ++ended;
    }
    EXPECT_GT(ended, 3) << "patterns end and new ones are picked";
}
