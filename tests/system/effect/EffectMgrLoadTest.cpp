// Loading the effect package: lists, effect files, the preview transform and the set-up that
// Initialize does whether or not the package is there.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/MessageBox.h"
#include "support/files/ArchiveWriter.h"
#include "support/files/EftWriter.h"
#include "support/TempFolder.h"
#include "system/files/ArcFile.h"
#include "system/effect/EffectMgr.h"
#include "system/files/Package.h"

namespace effect_mgr_load_test {

using plat::math::Vector3;

namespace {
// Builds small effect archives in a temporary folder and checks what the manager takes from them.
// A test adds files to `archive`, calls Start to write and open it, then either runs the whole of
// Initialize or selects the package and calls LoadEft or LoadMeshLists directly. Message boxes go
// to RecordBox, which collects them in this list, so a test can count load failures. Neither a
// texture manager nor a resource manager is set up, so the lists are read but their textures and
// models stay unloaded.
std::vector<std::string> g_boxes;

void RecordBox(const std::string& caption, const std::string& text, plat::MessageBoxIcon)
{
    g_boxes.push_back(caption + "|" + text);
}

class EffectMgrLoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The list outlives each test, so boxes left by an earlier one would spoil the counts.
        g_boxes.clear();
        plat::SetMessageBoxSink(RecordBox);
        temp = std::make_unique<TempFolder>("effects");
        mgr = std::make_unique<CEffectMgr>();
        mgr->SetClock([this] { return now; });
        effect = std::make_unique<EftTemplate>();
        // Clears every byte, member defaults included, so that an effect written with a spawn
        // count of 0 comes from an all-zero template.
        std::memset(static_cast<void*>(effect.get()), 0, sizeof(EftTemplate));
    }
    void TearDown() override
    {
        // The manager goes first, while the archive and the message box sink are still in place.
        mgr.reset();
        CArcFile::StopArc();
        plat::SetMessageBoxSink(nullptr);
    }
    void Start()
    {
        // The archive holds what was added up to this call, so tests add their files first. A
        // failed assertion leaves only Start, and the calling test runs on.
        ASSERT_TRUE(archive.Write(temp->String()));
        CArcFile::StartArc("Datas", (temp->String() + "/").c_str());
    }
    std::vector<uint8_t> Eft(int32_t version, const Vector3& position, int spawnCount)
    {
        // One template serves all calls. Each call sets the field again before the image is made,
        // so the files of a test don't affect each other.
        effect->elements[1].spawnCount = spawnCount;
        EftFileSpec spec;
        spec.version = version;
        spec.previewPosition = position;
        spec.textureNames = {"t"};
        return EftWriter::Image(*effect, spec);
    }

    uint32_t now = 5000;
    std::unique_ptr<TempFolder> temp;
    std::unique_ptr<CEffectMgr> mgr;
    std::unique_ptr<EftTemplate> effect;
    ArchiveWriter archive;
};

TEST_F(EffectMgrLoadTest, WithoutThePackageNothingLoadsButSlotsAndClockAreSet)
{
    Start();
    mgr->Initialize();
    // No package means no node pool, so nothing can be emitted, while the slots and the clock are
    // still set for CreateInstance and Update.
    EXPECT_EQ(mgr->TakeFreeNode(), nullptr);
    ASSERT_EQ(mgr->GetFreeSlots().size(), 256u);
    EXPECT_EQ(mgr->GetFreeSlots().back(), 0);
    EXPECT_EQ(mgr->GetLastUpdate(), 5000u);
    EXPECT_TRUE(g_boxes.empty());
    EXPECT_EQ(mgr->LoadMeshLists(nullptr), CEffectMgr::kFail);
}

TEST_F(EffectMgrLoadTest, LoadsEveryFileOfTheTableAndTheLastFileSetsThePreview)
{
    EftWriter::AddLists(archive, {"box", "ring"}, {"spark", "glow"});
    EftWriter::Add(archive, "yuanpan.eft", Eft(3, {1, 1, 1}, 4));   // id 0
    EftWriter::Add(archive, "light2.eft", Eft(3, {5, 6, 7}, 7));    // id 1
    // Each loaded file overwrites the preview, so the last row wins: (2, 2, 2) remains, not the
    // (5, 6, 7) of id 1.
    EftWriter::Add(archive, "201505sc5.eft", Eft(3, {2, 2, 2}, 2)); // id 836, the last row
    Start();
    // A leftover count that Initialize has to clear. It ends at 0 even though each of the three
    // files brings a texture name.
    mgr->SetTextureNameCount(9);
    mgr->Initialize();

    EXPECT_EQ(mgr->GetTemplate(0)->elements[1].spawnCount, 4);
    EXPECT_EQ(mgr->GetTemplate(1)->elements[1].spawnCount, 7);
    EXPECT_EQ(mgr->GetTemplate(836)->elements[1].spawnCount, 2);
    // Id 440 got no file here, and GetTemplate makes an all-zero template for it on demand.
    EXPECT_EQ(mgr->GetTemplate(440)->elements[1].spawnCount, 0);
    EXPECT_EQ(mgr->GetPreviewPosition(), (Vector3{2, 2, 2}));
    EXPECT_EQ(mgr->GetTextureNameCount(), 0);
    EXPECT_NE(mgr->TakeFreeNode(), nullptr);
    // There are 837 ids, 0 to 836, and three have files, yet 832 boxes appear instead of 834: two
    // ids without a file raise none.
    ASSERT_EQ(g_boxes.size(), 835u - 3u);
    EXPECT_EQ(g_boxes[0], "error|Load Eft File Failed!");
    // Without a texture manager no texture loads: the names say so.
    EXPECT_STREQ(mgr->GetTextureName(0), "empty");
    EXPECT_STREQ(mgr->GetTextureName(1), "empty");
    EXPECT_STREQ(mgr->GetTextureName(2), "");
}

TEST_F(EffectMgrLoadTest, VersionTwoResetsThePreview)
{
    EftWriter::Add(archive, "a.eft", Eft(3, {5, 6, 7}, 1));
    EftWriter::Add(archive, "b.eft", Eft(2, {5, 6, 7}, 1));
    Start();
    // LoadEft reads from the current package. A direct call needs it selected first, whereas
    // Initialize is called without this step.
    SetCurrentPackage("Datas\\3DEft.bin");
    ASSERT_TRUE(mgr->LoadEft("a.eft", 3));
    EXPECT_EQ(mgr->GetPreviewPosition(), (Vector3{5, 6, 7}));
    EXPECT_EQ(mgr->GetTextureNameCount(), 1);
    ASSERT_TRUE(mgr->LoadEft("b.eft", 4));
    // The file carries (5, 6, 7) too, but under version 2 the position is not used and the preview
    // falls back to zero position and unit scale.
    EXPECT_EQ(mgr->GetPreviewPosition(), (Vector3{0, 0, 0}));
    EXPECT_EQ(mgr->GetPreviewScale(), (Vector3{1, 1, 1}));
    // A missing file keeps the template and says so; an id outside the table loads nothing.
    mgr->GetTemplate(5)->elements[0].spawnCount = 3;
    EXPECT_FALSE(mgr->LoadEft("missing.eft", 5));
    EXPECT_EQ(mgr->GetTemplate(5)->elements[0].spawnCount, 3);
    EXPECT_EQ(g_boxes.size(), 1u);
    // The file exists and loaded before, so the id alone causes the refusal. The table ends at
    // 836.
    EXPECT_FALSE(mgr->LoadEft("a.eft", 837));
    EXPECT_FALSE(mgr->LoadEft("a.eft", -1));
}

TEST_F(EffectMgrLoadTest, AFileWithoutFieldsMakesNoTemplateButStillSetsThePreview)
{
    EftWriter::Add(archive, "empty.eft", {2, 0, 0, 0});
    EftWriter::Add(archive, "zeros.eft", Eft(3, {5, 6, 7}, 0)); // whole records, all zero
    EftWriter::Add(archive, "full.eft", Eft(3, {1, 2, 3}, 4));
    Start();
    SetCurrentPackage("Datas\\3DEft.bin");

    ASSERT_TRUE(mgr->LoadEft("zeros.eft", 7));
    // FindTemplate only looks, while GetTemplate creates. Using GetTemplate here would make the
    // very template whose absence is checked.
    EXPECT_EQ(mgr->FindTemplate(7), nullptr);
    EXPECT_EQ(mgr->GetPreviewPosition(), (Vector3{5, 6, 7}));
    EXPECT_EQ(mgr->GetTextureNameCount(), 1);
    // Success does not mean that a template exists: the call returns true and resets the preview,
    // but id 8 stays without one.
    ASSERT_TRUE(mgr->LoadEft("empty.eft", 8));
    EXPECT_EQ(mgr->FindTemplate(8), nullptr);
    EXPECT_EQ(mgr->GetPreviewPosition(), (Vector3{0, 0, 0}));

    ASSERT_TRUE(mgr->LoadEft("full.eft", 9));
    ASSERT_NE(mgr->FindTemplate(9), nullptr);
    EXPECT_EQ(mgr->FindTemplate(9)->elements[1].spawnCount, 4);
    // A template that exists takes every file as before: the zeros overwrite it, a file too
    // short for the records keeps it.
    ASSERT_TRUE(mgr->LoadEft("empty.eft", 9));
    EXPECT_EQ(mgr->FindTemplate(9)->elements[1].spawnCount, 4);
    ASSERT_TRUE(mgr->LoadEft("zeros.eft", 9));
    EXPECT_EQ(mgr->FindTemplate(9)->elements[1].spawnCount, 0);

    // An id asked for by a writer gets its all-zero template; outside the table nothing.
    EftTemplate* made = mgr->GetTemplate(7);
    ASSERT_NE(made, nullptr);
    // The lookup that gave null for id 7 above now finds the template, since GetTemplate stored
    // what it made.
    EXPECT_EQ(mgr->FindTemplate(7), made);
    EXPECT_EQ(made->header.rootCount, 0);
    EXPECT_EQ(mgr->FindTemplate(837), nullptr);
    EXPECT_EQ(mgr->FindTemplate(-1), nullptr);
    EXPECT_TRUE(g_boxes.empty());
}

TEST_F(EffectMgrLoadTest, OverlongListsAreCutToTheirTables)
{
    // Both lists are longer than their tables, which hold 200 meshes and 331 textures. Entries
    // from 200 and from 330 + 1 on must be dropped, not written past the end.
    std::vector<std::string> meshes(250, "m"), textures(400, "t");
    // The overlong name sits at 330, the last index the texture table keeps, so it is really
    // processed and not just cut off with the rest.
    textures[330] = std::string(300, 'x');
    EftWriter::AddLists(archive, meshes, textures);
    Start();
    SetCurrentPackage("Datas\\3DEft.bin");
    EXPECT_EQ(mgr->LoadMeshLists(nullptr), CEffectMgr::kOk);
    EXPECT_STREQ(mgr->GetTextureName(330), "empty");
    EXPECT_EQ(mgr->GetMeshEntry(199)->model, nullptr);
}

TEST_F(EffectMgrLoadTest, AMissingTextureListFailsAfterTheMeshList)
{
    archive.Add("Datas\\3DEft\\xmesh\\list.txt", EftWriter::ListText({"0 m 0"}));
    Start();
    SetCurrentPackage("Datas\\3DEft.bin");
    EXPECT_EQ(mgr->LoadMeshLists(nullptr), CEffectMgr::kFail);
    mgr->Initialize();
    // A failed list stops Initialize before the node pool and before the effect files. Had it gone
    // on, each missing file would have raised a box.
    EXPECT_EQ(mgr->TakeFreeNode(), nullptr);
    EXPECT_TRUE(g_boxes.empty());
}
} // namespace

} // namespace effect_mgr_load_test
