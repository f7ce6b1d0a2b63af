/*
 * Covers the manager that turns folders of picture records into named frames on shared textures.
 * Each folder holds ani.dat with the names, ann.dat with the frame rectangles and a list of the
 * texture files that the frames refer to by index. The tests write such folders below a temporary
 * working directory, load them, and compare the registered frames and the texture reference
 * counts. The later tests split the load of the common folders into a read-ahead and a
 * registration, and require the same result as a load in order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "system/RenderSysFixture.h"
#include "support/files/ImageFixtures.h"
#include "support/TempCwd.h"
#include "support/files/UIPicWriter.h"
#include "system/files/Package.h"
#include "system/base/QelException.h"
#include "system/render/UIPicMgr.h"

namespace fs = std::filesystem;
using testsupport::UIPicEntry;
using testsupport::UIPicFrame;

namespace {

// Provides two pictures whose sizes differ, 4 x 3 for bg.png and 2 x 2 for btn.png, so the right
// edge of a whole-picture frame tells which one was used.
struct UIPicMgrTest : RenderSysFixture {
    void SetUp() override {
        RenderSysFixture::SetUp();
        SaveStartDirectory();
        root = fs::path(cwd.Path()) / "datas" / "ui";
        fs::create_directories(root / "logindlg");
        ASSERT_TRUE(testsupport::WritePng((root / "logindlg" / "bg.png").string(), 4, 3, std::vector<uint32_t>(12, ~0u)));
        ASSERT_TRUE(testsupport::WritePng((root / "logindlg" / "btn.png").string(), 2, 2, std::vector<uint32_t>(4, ~0u)));
        textures = rs->GetTextureMgr();
    }
    void TearDown() override {
        ResetCurrentPackage();
        RenderSysFixture::TearDown();
    }
    CTempCwd cwd;
    fs::path root;
    CTextureMgr* textures = nullptr;
    CUIPicMgr mgr;
};

// Answers yes once, for the marked state only, and then clears the request. A question about
// another state leaves the request pending; asked counts the questions of either kind.
class CancelAt : public IUIPicCancel {
public:
    bool TakeCancel(uint32_t state) override {
        ++asked;
        if (state != marked || !cancel)
            return false;
        cancel = false;
        return true;
    }
    uint32_t marked = 10;
    bool cancel = false;
    int asked = 0;
};

// Fixes the byte layout that the other tests rely on. A name record takes 268 bytes: 260 for the
// name, 4 for the offset and 4 for the frame count. A frame takes 21 bytes, five 32-bit values and
// a flag byte, so two names and three frames give 536 and 63 bytes.
TEST(UIPicWriter, RecordLayouts) {
    const std::vector<UIPicEntry> pics = {{"ab", {{1, 2, 3, 4, 5, 1}}}, {"c", {{0, -1, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}}}};
    std::vector<uint8_t> ani = testsupport::UIAniBytes(pics);
    ASSERT_EQ(ani.size(), 536u);
    EXPECT_EQ(ani[0], 'a');
    EXPECT_EQ(ani[1], 'b');
    EXPECT_EQ(ani[2], 0);
    const std::vector<uint8_t> second = {21, 0, 0, 0, 2, 0, 0, 0}; // offset 21, two frames
    // The second record starts at 268 and its offset field 260 bytes later. The offset counts
    // bytes in the frame table, so one earlier frame makes it 21.
    EXPECT_EQ(std::vector<uint8_t>(ani.begin() + 268 + 260, ani.end()), second);
    std::vector<uint8_t> ann = testsupport::UIAnnBytes(pics);
    ASSERT_EQ(ann.size(), 63u);
    const std::vector<uint8_t> first = {1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 5, 0, 0, 0, 1};
    EXPECT_EQ(std::vector<uint8_t>(ann.begin(), ann.begin() + 21), first);
    // The second picture's first frame starts at byte 21 with its texture index, which puts the
    // lowest byte of left at 25.
    EXPECT_EQ(ann[25], 0xFF); // left -1
}

// A frame lists texture index, left, top, right, bottom and a flag. With the flag at 0 the
// rectangle is ignored and the whole texture is used, so the 7s become 0, 0, 4, 3.
TEST_F(UIPicMgrTest, RegistersFramesOfAFolder) {
    const std::vector<UIPicEntry> pics = {
        {"LoginDlg_Bg", {{0, 7, 7, 7, 7, 0}}},                                    // whole picture
        {"logindlg_btn", {{1, 0, 0, 2, 1, 1}, {5, 0, 0, 1, 1, 1}, {1, 0, 1, 2, 2, 1}}}, // index 5 left out
    };
    ASSERT_TRUE(testsupport::WriteUIPicFolder((root / "logindlg").string(), {"logindlg\\bg.png", "logindlg\\btn.png"}, pics));
    EXPECT_EQ(mgr.LoadPics("logindlg\\", 0), true);
    EXPECT_EQ(mgr.PicCount(), 2u);

    STexRect bg = mgr.GetPic("LoginDlg_Bg");
    EXPECT_NE(bg.handle, 0u);
    EXPECT_EQ(bg.left, 0);
    EXPECT_EQ(bg.top, 0);
    EXPECT_EQ(bg.right, 4);
    EXPECT_EQ(bg.bottom, 3);
    EXPECT_EQ(bg.rectFlag, 1);

    std::vector<STexRect> frames;
    STexRect btn = mgr.GetPic("logindlg_btn", &frames);
    // Three frames were written, but index 5 points past the two listed textures, so that frame is
    // dropped and the others move together.
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(btn.right, 2);
    EXPECT_EQ(frames[1].top, 1);
    int32_t w = 0, h = 0;
    // Names are matched without regard to case.
    mgr.GetPicRect("LOGINDLG_BTN", &w, &h);
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 1);
    EXPECT_EQ(mgr.GetPicF("logindlg_%s", "btn").handle, btn.handle);
    // The format expands to 300 characters, more than the 260-byte name field can hold, and gives
    // an empty picture.
    EXPECT_EQ(mgr.GetPicF("%0300d", 1).handle, 0u);
    EXPECT_EQ(mgr.GetPic("nothing").handle, 0u);
    // Failed lookups leave no entries behind.
    EXPECT_EQ(mgr.PicCount(), 2u);

    // A second load adds no frames and no references.
    const uint32_t refs = textures->GetRefCount(btn.handle);
    EXPECT_TRUE(mgr.LoadPics("logindlg\\", 0));
    mgr.GetPic("logindlg_btn", &frames);
    EXPECT_EQ(frames.size(), 2u);
    EXPECT_EQ(textures->GetRefCount(btn.handle), refs);

    // Unloading gives back the references taken for the frames, so both textures are gone and
    // their handles no longer match.
    mgr.UnloadPics("logindlg\\");
    EXPECT_EQ(mgr.PicCount(), 0u);
    EXPECT_FALSE(textures->IsValid(btn.handle));
    EXPECT_FALSE(textures->IsValid(bg.handle));
}

TEST_F(UIPicMgrTest, RecordCountsAndBoundedInput) {
    struct Case {
        size_t aniBytes;
        size_t pictures;
    };
    // Only whole records count: 300 bytes hold one record of 268 and a rest of 32 that is ignored.
    // A file with no whole record still loads successfully, with no pictures.
    const Case cases[] = {{536, 2}, {300, 1}, {267, 0}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.aniBytes);
        CUIPicMgr local;
        std::vector<uint8_t> ani = testsupport::UIAniBytes({{"p1", {}}, {"p2", {}}});
        ani.resize(c.aniBytes, 0);
        ASSERT_TRUE(testsupport::WriteUIPicFolder((root / "counts").string(), {}, {}));
        // Replaces the valid ani.dat that the folder writer has just made.
        ASSERT_TRUE(testsupport::WriteBytes((root / "counts" / "ani.dat").string(), ani));
        EXPECT_TRUE(local.LoadPics("counts\\", 0));
        EXPECT_EQ(local.PicCount(), c.pictures);
    }
    // A frame count far beyond ann.dat and a name without its NUL are cut, never read past.
    std::vector<uint8_t> ani(268, 'x');
    // Offset 0 and a frame count of 0xFFFFFFFF, against an ann.dat that holds a single frame. The
    // load must stop at the end of the table and register that one.
    ani[260] = 0, ani[261] = 0, ani[262] = 0, ani[263] = 0;
    ani[264] = 0xFF, ani[265] = 0xFF, ani[266] = 0xFF, ani[267] = 0xFF;
    ASSERT_TRUE(testsupport::WriteUIPicFolder((root / "bad").string(), {"logindlg\\bg.png"},
                                              {{"y", {{0, 0, 0, 1, 1, 1}}}}));
    ASSERT_TRUE(testsupport::WriteBytes((root / "bad" / "ani.dat").string(), ani));
    CUIPicMgr local;
    EXPECT_TRUE(local.LoadPics("bad\\", 0));
    std::vector<STexRect> frames;
    // The name is cut to 259 characters, which leaves the last byte of the 260 for the terminator.
    local.GetPic(std::string(259, 'x').c_str(), &frames);
    EXPECT_EQ(frames.size(), 1u);
}

// An exception must not leave traces in shared state: the current package may not stay at the
// manager's own, and the lock must be free.
TEST_F(UIPicMgrTest, MissingFilesRaise) {
    EXPECT_THROW(mgr.LoadPics("nofolder\\", 0), CQelException);
    EXPECT_THROW(mgr.UnloadPics("nofolder\\"), CQelException);
    std::string package;
    EXPECT_FALSE(GetCurrentPackage(package) && package == CUIPicMgr::kPackage);
    // A successful try_lock takes the lock, so it is given back at once.
    EXPECT_TRUE(mgr.GetLock().try_lock());
    mgr.GetLock().unlock();
}

// The marked state is 10. State 0 does not ask at all, state 11 asks but does not match, and state
// 10 consumes the request, so the load returns false with nothing registered.
TEST_F(UIPicMgrTest, CancelledStateLoadStopsBeforeNextPicture) {
    ASSERT_TRUE(testsupport::WriteUIPicFolder((root / "state").string(), {"logindlg\\bg.png"},
                                              {{"a", {{0, 0, 0, 1, 1, 1}}}, {"b", {{0, 0, 0, 1, 1, 1}}}}));
    CancelAt cancel;
    mgr.SetCanceller(&cancel);
    EXPECT_TRUE(mgr.LoadPics("state\\", 0));
    EXPECT_EQ(cancel.asked, 0); // state 0 is never cancelled
    mgr.UnloadPics("state\\");
    cancel.cancel = true;
    EXPECT_TRUE(mgr.LoadPics("state\\", 11));
    EXPECT_TRUE(cancel.cancel);
    mgr.UnloadPics("state\\");
    EXPECT_FALSE(mgr.LoadPics("state\\", 10));
    EXPECT_FALSE(cancel.cancel);
    EXPECT_EQ(mgr.PicCount(), 0u);
    // The canceller is a local of this test while mgr belongs to the fixture and lives longer, so
    // the pointer is withdrawn.
    mgr.SetCanceller(nullptr);
}

TEST_F(UIPicMgrTest, AnimationListPictures) {
    std::ofstream(root / "logindlg" / "run.an") << "bg.png\r\nbtn.png\n";
    // The lookups below read through the current package, which this test has to set itself.
    SetCurrentPackage(CUIPicMgr::kPackage);
    std::vector<STexRect> frames = {STexRect{}};
    // The call that reads the list returns its last frame, here btn.png with width 2.
    STexRect last = mgr.GetAnimPic("logindlg\\run.an", &frames);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(last.handle, frames[1].handle);
    EXPECT_EQ(last.right, 2);
    fs::remove(root / "logindlg" / "run.an");
    // The list file is gone, so this answer comes from the stored frames. It starts with the first
    // one, bg.png with width 4.
    STexRect again = mgr.GetAnimPic("logindlg\\run.an", &frames);
    EXPECT_EQ(again.handle, frames[0].handle);
    EXPECT_EQ(again.right, 4);
    EXPECT_EQ(mgr.GetAnimPic("logindlg\\bg.png").handle, 0u);
    EXPECT_EQ(mgr.GetAnimPic("logindlg\\none.AN").handle, 0u);
    // The two failed lookups are not stored.
    EXPECT_EQ(mgr.AnimPicCount(), 1u);
    mgr.UnloadAnimPics();
    EXPECT_EQ(mgr.AnimPicCount(), 0u);
    EXPECT_FALSE(textures->IsValid(frames[0].handle));
}

// Every common folder with two pictures, one of its own and one all folders share by name; the
// third folder also shows the ann.dat warning's case (frames beyond the table).
struct CommonFolders : UIPicMgrTest {
    void SetUp() override {
        UIPicMgrTest::SetUp();
        int n = 0;
        for (const char* folder : CUIPicMgr::CommonFolders()) {
            std::string name(folder);
            // Folder names end in a backslash, which is dropped to build the path on disk.
            name.pop_back();
            // The first frame alternates between the textures: even folders use bg.png and odd
            // ones btn.png. The second frame uses btn.png in all folders. The reference counts
            // expected below follow from this.
            const std::vector<UIPicEntry> pics = {
                {"own" + std::to_string(n), {{uint32_t(n % 2), 0, 0, 1, 1, 1}, {1, 0, 0, 2, 1, 1}}},
                {"shared", {{0, 0, 0, 2, 2, 1}}}};
            ASSERT_TRUE(testsupport::WriteUIPicFolder((root / name).string(), {"logindlg\\bg.png", "logindlg\\btn.png"},
                                                      pics));
            ++n;
        }
    }
    // Unloads every common folder (UnloadCommonPics takes only some), releasing their textures.
    void UnloadAll(CUIPicMgr& pics) {
        // Unloading reads the folder's files and raises if they are missing, so logindlg is passed
        // over when a test has removed its ani.dat.
        for (const char* folder : CUIPicMgr::CommonFolders())
            if (std::string(folder) != "logindlg\\" || fs::exists(root / "logindlg" / "ani.dat"))
                pics.UnloadPics(folder);
    }
    // The registered pictures: each name with its frames' places and its textures' reference counts.
    std::string Registered(CUIPicMgr& pics) {
        // The result is one text, so two managers can be compared with a single check and a
        // failure shows all frames.
        std::string out;
        for (size_t n = 0; n < CUIPicMgr::CommonFolders().size(); ++n)
            for (const std::string& name : {"own" + std::to_string(n), std::string("shared")}) {
                std::vector<STexRect> frames;
                pics.GetPic(name.c_str(), &frames);
                out += name + ":";
                for (const STexRect& f : frames)
                    out += " " + std::to_string(f.left) + "," + std::to_string(f.right) + "," +
                           std::to_string(f.bottom) + " x" + std::to_string(textures->GetRefCount(f.handle));
                out += "\n";
            }
        return out;
    }
};

// A name that is already registered is skipped, so "shared" from 31 folders yields one frame and
// one reference. The 16 even folders, 0 to 30, add one each on the same texture, which makes 17.
TEST_F(CommonFolders, ReadAheadRegistersWhatTheLoadWould) {
    std::string loaded;
    {
        CUIPicMgr pics;
        pics.PreloadCommonPics();
        loaded = Registered(pics);
        UnloadAll(pics);
    }
    EXPECT_NE(loaded.find("shared: 0,2,2 x17"), std::string::npos) << loaded; // and 16 own frames
    CUIPicMgr pics;
    pics.BeginCommonPics();
    pics.BeginCommonPics(); // once
    pics.PreloadCommonPics();
    EXPECT_EQ(Registered(pics), loaded);
    // One own picture per folder plus the shared one.
    EXPECT_EQ(pics.PicCount(), CUIPicMgr::CommonFolders().size() + 1);
    UnloadAll(pics);
}

// A name loaded between the read-ahead and the registration wins over the frames read ahead, just
// as an earlier load would.
TEST_F(CommonFolders, APictureRegisteredMeanwhileKeepsItsFrames) {
    ASSERT_TRUE(testsupport::WriteUIPicFolder((root / "other").string(), {"logindlg\\btn.png"},
                                              {{"shared", {{0, 5, 5, 6, 6, 1}}}}));
    CUIPicMgr pics;
    pics.BeginCommonPics();
    ASSERT_TRUE(pics.LoadPics("other\\", 0));
    pics.PreloadCommonPics();
    std::vector<STexRect> frames;
    pics.GetPic("shared", &frames);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].left, 5);
    // The common folders' "shared" frames hold no reference: bg.png is held by the even
    // folders' own frames alone, as after a load that skipped the name.
    const STexRect bg = pics.GetPic("own0");
    // With 31 folders this is 32 / 2 = 16, the number of even indices.
    EXPECT_EQ(textures->GetRefCount(bg.handle), (CUIPicMgr::CommonFolders().size() + 1) / 2);
    // This folder is not among the common ones, so UnloadAll would miss it.
    pics.UnloadPics("other\\");
    UnloadAll(pics);
}

TEST_F(CommonFolders, AMissingFolderStopsTheRegistrationThere) {
    fs::remove(root / "logindlg" / "ani.dat"); // the fourth folder
    CUIPicMgr inOrder;
    EXPECT_THROW(inOrder.PreloadCommonPics(), CQelException);
    // Three folders come before the missing one. They give own0, own1, own2 and the shared
    // picture.
    EXPECT_EQ(inOrder.PicCount(), 4u);
    UnloadAll(inOrder);
    CUIPicMgr pics;
    pics.BeginCommonPics();
    EXPECT_EQ(pics.PicCount(), 0u); // nothing before the registration
    try {
        // The read-ahead itself does not throw for the missing folder; the error appears here,
        // where the folder's turn comes.
        pics.PreloadCommonPics();
        ADD_FAILURE() << "no error";
    } catch (const CQelException& e) {
        EXPECT_STREQ(e.GetMessage(), "Fail to Load CUIPics logindlg\\!");
    }
    // The folders before it are registered, as the load in order leaves them.
    EXPECT_EQ(pics.PicCount(), 4u);
    EXPECT_NE(pics.GetPic("own2").handle, 0u);
    EXPECT_EQ(pics.GetPic("own4").handle, 0u);
    UnloadAll(pics);
}

// Textures loaded by the read-ahead belong to the manager until they are registered, so both its
// destructor and an early unload must release them.
TEST_F(CommonFolders, AReadAheadNeverRegisteredLeavesNoTextures) {
    const int32_t before = textures->GetTextureCount();
    {
        CUIPicMgr pics;
        pics.BeginCommonPics();
    }
    EXPECT_EQ(textures->GetTextureCount(), before);
    // UnloadCommonPics also visits this folder and would raise if its files were absent.
    ASSERT_TRUE(testsupport::WriteUIPicFolder((root / "CohabitDlg").string(), {}, {})); // unloaded, never loaded
    CUIPicMgr pics;
    pics.BeginCommonPics();
    pics.UnloadCommonPics(); // a shutdown before the registration
    EXPECT_EQ(pics.PicCount(), 0u);
    EXPECT_EQ(textures->GetTextureCount(), before);
}

// Both counts matter to the tests above: the expected references and picture totals are worked out
// from 31 folders, and from logindlg being the fourth.
TEST(UIPicMgrFolders, CommonFolderLists) {
    EXPECT_EQ(CUIPicMgr::CommonFolders().size(), 31u);
    EXPECT_EQ(CUIPicMgr::CommonUnloadFolders().size(), 15u);
    EXPECT_STREQ(CUIPicMgr::CommonFolders().front(), "expressions\\");
    EXPECT_STREQ(CUIPicMgr::CommonUnloadFolders()[2], "CohabitDlg\\");
}

} // namespace
