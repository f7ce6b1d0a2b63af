#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Matrix.h"
#include "support/files/ArchiveWriter.h"
#include "support/TempFolder.h"
#include "system/files/ArcFile.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"
#include "system/base/QelException.h"
#include "system/files/Resource.h"
#include "system/files/ResourceMgr.h"

using plat::math::Matrix;

namespace {
// A resource that keeps its text; the text "bad" makes the parser raise.
class TextResource : public IResource {
public:
    // The folder is read during Load because it describes the file being loaded at that moment.
    // The fields are set before the raise, so a failure leaves a partly filled object behind.
    void Load(const uint8_t* data, size_t size, int mode, float extra) override
    {
        text.assign(reinterpret_cast<const char*>(data), size);
        this->mode = mode;
        this->extra = extra;
        folder = GetResourceFolder();
        if (text == "bad")
            ThrowQelException("test", 1, "TextResource::Load", "broken resource ");
    }
    std::string text, folder;
    int mode = -1;
    float extra = 0;
};

// A skeleton: each byte of the file is one frame whose bind pose translates by that value.
// Users get private copies, as skeletons are posed per user.
class SkeletonResource : public IResource, public IBindPoseSource {
public:
    // The translation sits in row 3, column 0, and the rest stays the identity. Poses are
    // appended, so Load is meant to run once per object.
    void Load(const uint8_t* data, size_t size, int, float) override
    {
        for (size_t i = 0; i < size; ++i) {
            Matrix m = Matrix::Identity();
            m(3, 0) = float(data[i]);
            poses.push_back(m);
        }
    }
    // Returns a new object instead of this one, so a caller owns what it gets and deletes it
    // without touching the cached skeleton.
    IResource* Share() override
    {
        auto* copy = new SkeletonResource();
        copy->poses = poses;
        return copy;
    }
    uint32_t GetBindPoseCount() const override { return uint32_t(poses.size()); }
    const Matrix& GetBindPose(uint32_t i) const override { return poses[i]; }
    std::vector<Matrix> poses;
};

IResource* MakeText() { return new TextResource(); }
IResource* MakeSkeleton() { return new SkeletonResource(); }

// Gives each test a fresh folder and manager, with factories that decide which class is built for
// each kind of resource. No archive is running until a test calls Start.
class ResourceMgrTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_temp = std::make_unique<TempFolder>("resources");
        m_mgr = std::make_unique<CResourceMgr>();
        m_mgr->SetFactory(RESOURCE_MESH, MakeText);
        m_mgr->SetFactory(RESOURCE_MOTION, MakeText);
        m_mgr->SetFactory(RESOURCE_HIERARCHY, MakeSkeleton);
    }
    void TearDown() override
    {
        // The manager goes first, while the archive it loaded from is still running.
        m_mgr.reset();
        CArcFile::StopArc();
    }
    // The archive must be on disk before StartArc opens it. A failed ASSERT_TRUE leaves only this
    // helper, and the test itself carries on.
    void Start(ArchiveWriter& w)
    {
        ASSERT_TRUE(w.Write(m_temp->String()));
        CArcFile::StartArc("Datas", (m_temp->String() + "/").c_str());
    }
    std::unique_ptr<TempFolder> m_temp;
    std::unique_ptr<CResourceMgr> m_mgr;
};
} // namespace

TEST_F(ResourceMgrTest, SharedByPathAndDeletedAtTheLastRelease)
{
    ArchiveWriter w;
    w.Add("Avatar\\Mesh\\a.msh", "avatar mesh");
    w.Add("petavatar\\Mesh\\a.msh", "pet mesh");
    Start(w);
    EXPECT_EQ(CResourceMgr::Get(), m_mgr.get());
    // The package name supplies the folder inside the archive: with "Datas\Avatar.bin",
    // "Mesh\a.msh" is found as "Avatar\Mesh\a.msh".
    SetCurrentPackage("Datas\\Avatar.bin");
    IResource* a = m_mgr->LoadMesh("Mesh\\a.msh");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(static_cast<TextResource*>(a)->text, "avatar mesh");
    EXPECT_EQ(static_cast<TextResource*>(a)->folder, "Mesh\\");
    EXPECT_EQ(m_mgr->LoadMesh("Mesh\\a.msh"), a);
    // The second load returned the same object and counted one more user, so two releases are
    // needed before the entry disappears.
    EXPECT_EQ(a->GetRefCount(), 2);
    // The same name under another package is another resource.
    SetCurrentPackage("Datas\\petavatar.bin");
    IResource* p = m_mgr->LoadMesh("Mesh\\a.msh");
    ASSERT_NE(p, nullptr);
    EXPECT_NE(p, a);
    EXPECT_EQ(static_cast<TextResource*>(p)->text, "pet mesh");
    EXPECT_EQ(m_mgr->GetCacheSize(), 2u);
    a->Release();
    // One user is left after the first release, and both entries stay.
    EXPECT_EQ(m_mgr->GetCacheSize(), 2u);
    a->Release();
    EXPECT_EQ(m_mgr->GetCacheSize(), 1u);
    p->Release();
    EXPECT_EQ(m_mgr->GetCacheSize(), 0u);
}

TEST_F(ResourceMgrTest, MissingAndBrokenFilesGiveNullAndCanBeRetried)
{
    ArchiveWriter w;
    w.Add("bad.mot", "bad");
    Start(w);
    TempFolder logFolder("resource_log");
    const std::string logPath = logFolder.String() + "/DefaultLog.xml";
    {
        // The block ends the logger's life before the log is read back, so the file is complete by
        // then.
        CLogMgr log(logPath.c_str());
        // "Datas.bin" stands for the root of the archive, where the names carry no folder.
        SetCurrentPackage("Datas.bin");
        EXPECT_EQ(m_mgr->LoadMotion("missing.mot"), nullptr);
        EXPECT_EQ(m_mgr->LoadMotion("bad.mot"), nullptr);
        EXPECT_EQ(m_mgr->GetCacheSize(), 2u); // null entries stay; a later request tries again
        EXPECT_EQ(m_mgr->LoadMotion("bad.mot"), nullptr);
    }
    std::ifstream in(logPath);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The raised text ends in a space and the file name is added behind it. The function logged is
    // the loader's, not the one given by the parser.
    EXPECT_NE(text.find("<Function>IResource::LoadFromFile</Function>\n<Message>broken resource bad.mot</Message>"),
              std::string::npos);
    // A file that is not found gives null without a log entry; only a failed parse is logged.
    EXPECT_EQ(text.find("missing.mot"), std::string::npos);
}

TEST_F(ResourceMgrTest, LongNoteMeshesAndReleaseAll)
{
    ArchiveWriter w;
    w.Add("note.msh", "long");
    Start(w);
    SetCurrentPackage("Datas.bin");
    IResource* m = m_mgr->LoadLongNoteMesh("note.msh", 2.5f);
    ASSERT_NE(m, nullptr);
    // The length given by the caller reaches the parser as extra, together with mode 1.
    EXPECT_EQ(static_cast<TextResource*>(m)->mode, 1);
    EXPECT_FLOAT_EQ(static_cast<TextResource*>(m)->extra, 2.5f);
    // A long-note mesh depends on its length as well as its name, so the same name is loaded anew
    // and not shared. The cache keeps only the newer object.
    IResource* n = m_mgr->LoadLongNoteMesh("note.msh", 3.0f); // replaces the entry
    ASSERT_NE(n, nullptr);
    EXPECT_NE(n, m);
    EXPECT_EQ(m_mgr->GetCacheSize(), 1u);
    delete m; // no longer cached: its owner deletes it
    EXPECT_EQ(m_mgr->LoadLongNoteMesh("none.msh", 1.0f), nullptr);
    // n is a dangling pointer from here on and must not be released or deleted.
    m_mgr->ReleaseAll(); // deletes n whatever its count
    EXPECT_EQ(m_mgr->GetCacheSize(), 0u);
}

TEST_F(ResourceMgrTest, SkeletonsAreCopiedAndBindPosesConvert)
{
    ArchiveWriter w;
    // The byte values make the expected matrices easy to work out: frame 0 is 1 for female and 10
    // for male. The third file has 120 frames to exceed the conversion buffer.
    w.Add("Avatar\\female.hrc", std::vector<uint8_t>{1, 2, 3});
    w.Add("Avatar\\male.hrc", std::vector<uint8_t>{10, 20, 30});
    w.Add("petavatar\\girl_bone_3.hrc", std::vector<uint8_t>(120, 5));
    Start(w);
    SaveStartDirectory();
    m_mgr->Initialize();
    ASSERT_EQ(m_mgr->GetBindPoses(0).size(), 3u);
    ASSERT_EQ(m_mgr->GetBindPoses(1).size(), 3u);
    // No file was added for this entry, so its list stays empty and initialization still succeeds.
    EXPECT_EQ(m_mgr->GetBindPoses(2).size(), 0u);
    EXPECT_EQ(m_mgr->GetBindPoses(5).size(), 120u);

    SetCurrentPackage("Datas\\Avatar.bin");
    IResource* s1 = m_mgr->LoadHierarchy("male.hrc");
    IResource* s2 = m_mgr->LoadHierarchy("male.hrc");
    ASSERT_NE(s1, nullptr);
    EXPECT_NE(s1, s2);
    delete s1; // a private copy: the cached skeleton stays
    delete s2;
    // Loading once more after both copies are deleted shows that the cache still holds a usable
    // skeleton.
    IResource* s3 = m_mgr->LoadHierarchy("male.hrc");
    ASSERT_NE(s3, nullptr);
    delete s3;

    // female from male: translate by female - male per frame; the result ends the buffer.
    const Matrix* c = m_mgr->GetBindPoseConversion(0, 1);
    ASSERT_NE(c, nullptr);
    const Matrix* again = m_mgr->GetBindPoseConversion(0, 1);
    EXPECT_EQ(c, again);
    for (int f = 0; f < 3; ++f) {
        // Frame 0 gives 1 - 10 = -9, frame 1 gives -18 and frame 2 gives -27.
        EXPECT_FLOAT_EQ(c[f](3, 0), float((f + 1) - 10 * (f + 1))) << f;
        EXPECT_FLOAT_EQ(c[f](0, 0), 1.0f);
    }
    const Matrix* big = m_mgr->GetBindPoseConversion(0, 5); // 120 frames: 100 at the start
    ASSERT_NE(big, nullptr);
    // Results share one buffer of 100 matrices. Three frames placed at its end begin at index 97,
    // while a result of 100 begins at 0. The larger call therefore writes over the matrices c
    // points to, so a result should be used before the next conversion is requested.
    EXPECT_EQ(big + 97, c);
    EXPECT_EQ(m_mgr->GetBindPoseConversion(0, 2), nullptr);  // not loaded
    EXPECT_EQ(m_mgr->GetBindPoseConversion(-1, 0), nullptr); // outside the list
    EXPECT_EQ(m_mgr->GetBindPoseConversion(0, 6), nullptr);
}
