/*
 * Drives the texture manager with small picture files written to a temporary folder for each test.
 * A load returns a handle, through which sizes, reference counts and the device texture are then
 * queried. The handle joins a slot number in its low 16 bits with a generation in its high 16
 * bits, so a handle kept after the last release no longer matches its slot. Further tests cover
 * stored sizes in DDS files, animation lists, recovery after device loss, name hashing and the
 * refusal of oversized pictures.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <unistd.h>
#include <fstream>

#include "platform/gfx/Texture.h"
#include "support/files/ImageFixtures.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"
#include "system/render/TextureMgr.h"
#include "system/RenderSysFixture.h"

namespace fs = std::filesystem;
using namespace plat::gfx;

namespace {

// Builds the picture folder before each test and makes it the current package. The package path
// ends in Datas.bin, which is not written here; the loads find the loose files in the Datas folder
// beside that path.
struct TextureMgrFixture : RenderSysFixture {
    void SetUp() override
    {
        RenderSysFixture::SetUp();
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        dir = fs::path(::testing::TempDir()) / ("texmgr_" + std::to_string(::getpid()));
        fs::create_directories(dir / "Datas" / "anim");
        // Six ARGB pixels for a 3 x 2 picture, row by row. The second one, green, is read back by
        // the first test.
        const std::vector<uint32_t> px = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu, 0xFF000000u, 0xFF808080u};
        ASSERT_TRUE(testsupport::WritePng((dir / "Datas" / "a.png").string(), 3, 2, px));
        ASSERT_TRUE(testsupport::WritePng((dir / "Datas" / "b.png").string(), 2, 1, {0xFF112233u, 0xFF445566u}));
        // both.png has a .dds beside it, which wins and whose stored size is not read
        ASSERT_TRUE(testsupport::WritePng((dir / "Datas" / "both.png").string(), 1, 1, {0xFFFFFFFFu}));
        testsupport::WriteBytes((dir / "Datas" / "both.dds").string(), testsupport::DdsArgb(2, 2, {1, 2, 3, 4}, 7, 9));
        testsupport::WriteBytes((dir / "Datas" / "sized.dds").string(), testsupport::DdsArgb(2, 2, {1, 2, 3, 4}, 7, 9));
        testsupport::WriteBytes((dir / "Datas" / "plain.dds").string(), testsupport::DdsArgb(2, 2, {1, 2, 3, 4}, 0, 0));
        for (const char* n : {"f1.png", "f2.png", "f3.png"})
            testsupport::WritePng((dir / "Datas" / "anim" / n).string(), 1, 1, {0xFF000000u});
        // The list mixes CRLF and LF line ends, and both must give clean file names.
        std::ofstream(dir / "Datas" / "anim" / "run.an") << "f1.png\r\nf2.png\nf3.png\n";
        std::ofstream(dir / "Datas" / "anim" / "empty.AN") << "";
        SetCurrentPackage((dir.string() + "/Datas.bin").c_str());
        mgr = rs->GetTextureMgr();
    }
    void TearDown() override
    {
        // The package setting would otherwise go on pointing into a folder that is deleted two
        // steps later.
        ResetCurrentPackage();
        RenderSysFixture::TearDown();
        fs::remove_all(dir);
    }
    fs::path dir;
    // Borrowed from rs and therefore not deleted by the fixture.
    CTextureMgr* mgr = nullptr;
};

} // namespace

TEST_F(TextureMgrFixture, SharedLoadsCountAndStaleHandles)
{
    uint32_t a = mgr->LoadTexture("a.png", 1, true, false);
    ASSERT_NE(a, 0u);
    EXPECT_EQ(mgr->LoadTexture("a.png", 1, true, false), a);
    EXPECT_EQ(mgr->GetRefCount(a), 2u);
    EXPECT_EQ(mgr->GetWidth(a), 3u);
    EXPECT_EQ(mgr->GetHeight(a), 2u);
    EXPECT_EQ(mgr->GetSurfaceWidth(a), 3u);
    STexRect r;
    // The handle is an input and must be set before the call; the rectangle fields are filled from
    // its texture.
    r.handle = a;
    mgr->GetTextureRect(&r);
    EXPECT_EQ(r.right, 3);
    EXPECT_EQ(r.bottom, 2);
    EXPECT_EQ(r.rectFlag, 1);
    uint32_t texel;
    // Byte offset 4 is the second pixel, as each one takes 4 bytes.
    std::memcpy(&texel, mgr->GetD3DTexture(a)->Level(0)->Bytes().data() + 4, 4);
    EXPECT_EQ(texel, 0xFF00FF00u);

    mgr->ReleaseTexture(a);
    EXPECT_TRUE(mgr->IsValid(a));
    mgr->ReleaseTexture(a);
    EXPECT_FALSE(mgr->IsValid(a));
    EXPECT_EQ(mgr->GetD3DTexture(a), nullptr);
    EXPECT_EQ(mgr->GetWidth(a), 0u);
    mgr->ReleaseTexture(a);  // more releases than loads: nothing
    r.handle = a;
    // The stale handle overwrites the earlier 3 with 0, so the caller does not keep an old
    // rectangle.
    mgr->GetTextureRect(&r);
    EXPECT_EQ(r.right, 0);

    // The low halves of a and b agree and the high halves differ, which is why the old handle
    // stays invalid although its slot is in use again.
    uint32_t b = mgr->LoadTexture("b.png", 1, true, false);
    EXPECT_EQ(b & 0xFFFF, a & 0xFFFF) << "the slot is reused";
    EXPECT_NE(b >> 16, a >> 16) << "with a new generation";
    EXPECT_EQ(mgr->LoadTexture("missing.png", 1, true, false), 0u);
    EXPECT_FALSE(mgr->IsValid(0));
    EXPECT_FALSE(mgr->IsValid(b + 5)) << "slot beyond the table";
}

TEST_F(TextureMgrFixture, GenerationWrapsToOne)
{
    // The counter is advanced before use: 65534 gives 65535 and then 1. Zero is skipped, since
    // generation 0 in slot 0 would form handle 0, the result of a failed load.
    CTextureMgr::SetGenerationCounter(65534);
    uint32_t h1 = mgr->CreateNamedTexture("t1", 4, 4, 0, FMT_A8R8G8B8);
    uint32_t h2 = mgr->CreateNamedTexture("t2", 4, 4, 0, FMT_A8R8G8B8);
    EXPECT_EQ(h1 >> 16, 65535u);
    EXPECT_EQ(h2 >> 16, 1u);
    // The name alone decides. The different size and usage do not lead to a second texture.
    EXPECT_EQ(mgr->CreateNamedTexture("t1", 8, 8, 1, FMT_A8R8G8B8), h1) << "an existing name is counted";
    EXPECT_EQ(mgr->GetRefCount(h1), 2u);
}

TEST_F(TextureMgrFixture, DoNotCountIsDestroyedByFirstRelease)
{
    // The last argument leaves the load uncounted, so the count is 0 and a single release destroys
    // the texture.
    uint32_t h = mgr->LoadTexture("b.png", 1, true, true);
    ASSERT_NE(h, 0u);
    EXPECT_EQ(mgr->GetRefCount(h), 0u);
    mgr->ReleaseTexture(h);
    EXPECT_FALSE(mgr->IsValid(h));
}

// GetWidth and GetHeight report the size stored in the DDS file where one is read, while
// GetSurfaceWidth reports the real texture. For sized.dds that is 7 x 9 against a surface width of
// 2. Had both.png itself been loaded, its width would be 1.
TEST_F(TextureMgrFixture, DdsInPlaceOfPngAndStoredSizes)
{
    struct Case { const char* name; uint32_t w, h, surfaceW; };
    const Case cases[] = {
        {"both.png", 2, 2, 2},  // the .dds is used and its stored size is not read
        {"sized.dds", 7, 9, 2},
        {"plain.dds", 2, 2, 2},  // two zero words: the texture's own size
    };
    for (const Case& c : cases) {
        uint32_t h = mgr->LoadTexture(c.name, 1, true, false);
        ASSERT_NE(h, 0u) << c.name;
        EXPECT_EQ(mgr->GetWidth(h), c.w) << c.name;
        EXPECT_EQ(mgr->GetHeight(h), c.h) << c.name;
        EXPECT_EQ(mgr->GetSurfaceWidth(h), c.surfaceW) << c.name;
    }
}

TEST_F(TextureMgrFixture, AnimationLists)
{
    // The old entry 42 must be gone afterwards, as the list is replaced and not extended.
    std::vector<uint32_t> list = {42};
    uint32_t last = mgr->LoadAnimTextures("anim\\run.an", &list, 1, true);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(last, list[2]);
    for (uint32_t h : list) EXPECT_TRUE(mgr->IsValid(h));
    // An empty list file returns 0 and still clears the vector.
    EXPECT_EQ(mgr->LoadAnimTextures("anim\\empty.AN", &list, 1, true), 0u);
    EXPECT_TRUE(list.empty());
    // A null vector is accepted. The first name lacks the list extension and the second has no
    // file, and both give 0.
    EXPECT_EQ(mgr->LoadAnimTextures("anim\\run.txt", nullptr, 1, true), 0u);
    EXPECT_EQ(mgr->LoadAnimTextures("anim\\none.an", nullptr, 1, true), 0u);
}

// The render target is created anew under the same handle, so users need not ask for it again. The
// texture loaded from a file keeps its device object.
TEST_F(TextureMgrFixture, DeviceLossRecreatesDefaultPoolTextures)
{
    uint32_t target = mgr->CreateNamedTexture("glow", 64, 32, 1, FMT_A8R8G8B8);
    uint32_t kept = mgr->LoadTexture("a.png", 1, true, false);
    Texture* keptBefore = mgr->GetD3DTexture(kept);
    device->SimulateDeviceLoss(0);
    ASSERT_TRUE(rs->RestoreLostDevice());
    Texture* t = mgr->GetD3DTexture(target);
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->IsRenderTarget());
    EXPECT_EQ(t->Width(), 64u);
    EXPECT_EQ(mgr->GetD3DTexture(kept), keptBefore);
}

// Each step multiplies by 5 and adds the byte, so "ab" gives 5 * 97 + 98 = 583. The byte C4 counts
// as 196 - 256 = -60, and an unsigned read would change the hash of such names.
TEST(TextureMgrHash, NameHashIsFiveTimesPlusByte)
{
    EXPECT_EQ(CTextureMgr::HashName(""), 0u);
    EXPECT_EQ(CTextureMgr::HashName("ab"), 5u * 'a' + 'b');
    EXPECT_EQ(CTextureMgr::HashName("\xC4"), uint32_t(int32_t(-60))) << "bytes are signed";
}

TEST_F(TextureMgrFixture, PictureOverTheLimitsIsRefusedWithOneLogEntryNamingIt)
{
    // A 24-byte TGA whose header claims 4112 x 4112 pixels.
    testsupport::WriteBytes((dir / "Datas" / "huge.tga").string(),
                            {0x00, 0x00, 0x0b, 0xf0, 0xfe, 0x00, 0xff, 0x00, 0x10, 0x10, 0x10, 0x10,
                             0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10});
    const std::string logPath = (dir / "refused.xml").string();
    {
        // The log lives in its own block so that it is closed before the file is read.
        CLogMgr log(logPath.c_str());
        EXPECT_EQ(mgr->LoadTexture("huge.tga", 1, true, false), 0u);
    }
    std::ifstream in(logPath);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    size_t first = text.find("huge.tga (4112 x 4112)");
    ASSERT_NE(first, std::string::npos) << text;
    // The search goes on behind the first hit, so a second entry for the same picture would be
    // found.
    EXPECT_EQ(text.find("huge.tga", first + 1), std::string::npos);
}
