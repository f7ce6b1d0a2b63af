/*
 * Checks how billboard sets share one pool, how billboards become camera-facing quads, and which
 * texture coordinates and indices come out. Sets are made with Create and end by delete or through
 * a parent node. The pool and the set count belong to the class, not to one set, so a set left
 * behind by one test would change the counts that another test reads. The first test also reads
 * its log file back from disk.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "platform/math/Math.h"
#include "system/scene/BillboardSet.h"
#include "system/base/LogMgr.h"

namespace billboard_set_test {

using namespace plat::math;

namespace {
std::string ReadAll(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
size_t Count(const std::string& text, const std::string& what)
{
    size_t n = 0;
    // Searching again from p + 1 counts overlapping matches too: "aa" is found twice in "aaa".
    for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1))
        ++n;
    return n;
}
} // namespace

TEST(BillboardSet, PoolOf256SharedByAllSets)
{
    // The process id keeps test processes that run side by side from sharing one log file.
    std::string path = ::testing::TempDir() + "billboard_log_" + std::to_string(::getpid()) + ".xml";
    {
        // The log manager lives only in this inner block, so it is gone before ReadAll opens its
        // file.
        CLogMgr log(path.c_str());
        CBillboardSet* a = CBillboardSet::Create();
        CBillboardSet* b = CBillboardSet::Create();
        EXPECT_EQ(CBillboardSet::GetPoolFree(), 256u);
        for (int i = 0; i < 200; ++i)
            ASSERT_NE(a->CreateBillboard(Vector3(), 1, 1), nullptr);
        for (int i = 0; i < 56; ++i)
            ASSERT_NE(b->CreateBillboard(Vector3(), 1, 1), nullptr);
        // 200 + 56 uses up all 256 entries, so the next request gives null instead of growing the
        // pool. It is also the one request that logs the message counted below.
        EXPECT_EQ(b->CreateBillboard(Vector3(), 1, 1), nullptr);
        a->ClearBillboards();
        // Clearing a gave its 200 entries back, so b can draw from them. A new billboard must
        // start white and unrotated whatever its entry held before.
        SBillboard* again = b->CreateBillboard(Vector3(1, 2, 3), 4, 5);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->colour, 0xFFFFFFFFu);
        EXPECT_EQ(again->rotation, 0.0f);
        EXPECT_EQ(again->width, 4.0f);
        delete a;
        EXPECT_EQ(CBillboardSet::GetSetCount(), 1u);
        delete b;
        EXPECT_EQ(CBillboardSet::GetSetCount(), 0u);
        EXPECT_EQ(CBillboardSet::GetPoolFree(), 0u); // the last set deleted the pool
        CBillboardSet* c = CBillboardSet::Create();
        EXPECT_EQ(CBillboardSet::GetPoolFree(), 256u);
        delete c;
    }
    const std::string text = ReadAll(path);
    EXPECT_EQ(Count(text, "Billboard pool exhausted!"), 1u);
    EXPECT_NE(text.find("<Function>CBillboardSet::CreateBillboard</Function>"), std::string::npos);
}

TEST(BillboardSet, QuadsFaceTheCameraAndIgnoreTheNodeRotation)
{
    CSceneNode root;
    CBillboardSet* set = CBillboardSet::Create();
    root.AddChild(set);
    set->localPosition = Vector3(10, 0, 0);
    set->localScale = Vector3(2, 2, 2);
    set->SetRotation(0, 1.0f, 0);
    root.UpdateWorld(0);
    Matrix expect;
    // Scale 2 on the diagonal and x = 10 in the translation row; the rotation set on the node must
    // leave no trace.
    MatrixScaling(&expect, 2, 2, 2);
    expect._41 = 10;
    EXPECT_EQ(set->GetWorldMatrix(), expect);

    SBillboard* bb = set->CreateBillboard(Vector3(0, 0, 5), 4, 2);
    bb->colour = 0x80112233;
    // A camera turned 90 degrees about y: its rotation maps x to -z.
    Matrix camRot;
    MatrixRotationY(&camRot, kPi / 2);
    CBillboardSet::SVertex v[4];
    set->BuildVertices(camRot, 0, 0, v);
    // The vertices stay in the set's own space, without the node's scale or position. Corner 0
    // lies at -2 along the camera's x and -1 along y; x maps to -z, so its z is 5 + 2 = 7.
    const float expectPos[4][3] = {{0, -1, 7}, {0, -1, 3}, {0, 1, 7}, {0, 1, 3}};
    const float expectUV[4][2] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(v[i].x, expectPos[i][0], 1e-5f) << i;
        EXPECT_NEAR(v[i].y, expectPos[i][1], 1e-5f) << i;
        EXPECT_NEAR(v[i].z, expectPos[i][2], 1e-5f) << i;
        EXPECT_EQ(v[i].u, expectUV[i][0]);
        EXPECT_EQ(v[i].v, expectUV[i][1]);
        EXPECT_EQ(v[i].colour, 0x80112233u);
    }
    // Mode 1: the position turns with the camera; (0, 0, 100) lies along its view direction.
    set->mode = 1;
    bb->position = Vector3(0, 0, 100);
    set->BuildVertices(camRot, 0, 0, v);
    // Corners 0 and 3 are diagonal, so their mean is the centre of the quad.
    EXPECT_NEAR((v[0].x + v[3].x) / 2, 100.0f, 1e-4f);
    EXPECT_NEAR((v[0].z + v[3].z) / 2, 0.0f, 1e-4f);
    root.DeleteChildren();
}

TEST(BillboardSet, TextureRectangleAndIndices)
{
    CBillboardSet* set = CBillboardSet::Create();
    set->CreateBillboard(Vector3(), 1, 1);
    set->useRect = 1;
    set->rectLeft = 0;
    set->rectTop = 0;
    set->rectRight = 64;
    set->rectBottom = 32;
    CBillboardSet::SVertex v[4];
    set->BuildVertices(Matrix::Identity(), 128, 128, v);
    EXPECT_EQ(v[0].u, 0.0f);
    // Corner 0 is a bottom corner and takes rectBottom: 32 / 128 = 0.25.
    EXPECT_EQ(v[0].v, 0.25f);
    EXPECT_EQ(v[1].u, 0.5f);
    EXPECT_EQ(v[3].v, 0.0f);
    set->BuildVertices(Matrix::Identity(), 0, 0, v); // stale texture: zero sizes give 0
    EXPECT_EQ(v[1].u, 0.0f);
    uint16_t idx[12];
    CBillboardSet::BuildIndices(2, idx);
    // Quad n adds 4n to the pattern 0, 2, 1, 1, 2, 3, so the second quad starts at 4.
    EXPECT_EQ(std::vector<uint16_t>(idx, idx + 12), (std::vector<uint16_t>{0, 2, 1, 1, 2, 3, 4, 6, 5, 5, 6, 7}));
    delete set;
}

} // namespace billboard_set_test
