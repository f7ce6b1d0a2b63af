// The state picture preloader on picture folders written to disk and the real picture manager,
// and on a scripted loader where the order of registrations and stops matters.
#include <gtest/gtest.h>

#include <condition_variable>
#include <cstring>
#include <functional>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/files/ImageFixtures.h"
#include "support/TempCwd.h"
#include "support/files/UIPicWriter.h"
#include "system/RenderSysFixture.h"
#include "system/files/Package.h"
#include "system/render/UIPicMgr.h"
#include "ui/StatePicGroups.h"
#include "ui/StatePicPreloader.h"

namespace fs = std::filesystem;

namespace {

// Polls up to 2000 times with a sleep of 1 ms between tries and returns silently when time runs
// out, so callers check the condition again with EXPECT.
void WaitUntil(const std::function<bool()>& done)
{
    for (int i = 0; i < 2000 && !done(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

struct PreloaderOnDisk : RenderSysFixture {
    void SetUp() override
    {
        RenderSysFixture::SetUp();
        // The fixture's members are built before SetUp runs, so cwd already exists here and can
        // give root its path.
        SaveStartDirectory();
        root = fs::path(cwd.Path()) / "datas" / "ui";
    }
    void TearDown() override
    {
        ResetCurrentPackage();
        RenderSysFixture::TearDown();
    }
    // Writes a folder with one opaque white 2 x 2 picture and the file that names it. Folder, file
    // entry and picture name are all lower case: "TeachingDlg" gives "teachingdlg\a.png" and the
    // picture "teachingdlg_a". A failed ASSERT leaves this helper, not the test that called it.
    void Folder(const std::string& name)
    {
        std::string lower = name;
        // tolower is undefined for negative values, hence the cast through unsigned char.
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const fs::path dir = root / lower;
        fs::create_directories(dir);
        ASSERT_TRUE(testsupport::WritePng((dir / "a.png").string(), 2, 2, std::vector<uint32_t>(4, ~0u)));
        ASSERT_TRUE(testsupport::WriteUIPicFolder(dir.string(), {lower + "\\a.png"}, {{lower + "_a", {{0, 0, 0, 2, 2, 1}}}}));
    }
    CTempCwd cwd;
    fs::path root;
    CUIPicMgr pics;
};

} // namespace

TEST_F(PreloaderOnDisk, TheLoginPreloadsTheServerSelection)
{
    // The table's folder names end in a separator, which is cut off here: "shop\" would become
    // "shop".
    for (const SPicFolderLoad& f : GetStatePicGroup(2, 1).loads)
        Folder(std::string(f.folder, std::strlen(f.folder) - 1));
    CStatePicPreloader pre;
    // Constructing the preloader enters it in the state services, and Stop below does not take it
    // out.
    EXPECT_EQ(GetStateServices().preloader, &pre);
    pre.Start();
    pre.SetSlots(1, 0);
    pre.SetCancel(true);
    pre.OnStateUpdate(); // the login is up
    EXPECT_FALSE(pre.IsBusy());
    EXPECT_EQ(pre.GetStatus(2), IStatePicPreloader::STATUS_REQUESTED);
    // The loading thread marks the slot loaded, then stops: wait for both.
    WaitUntil([&] { return pre.GetStatus(2) == IStatePicPreloader::STATUS_LOADED && pre.IsDone(); });
    EXPECT_EQ(pre.GetStatus(2), IStatePicPreloader::STATUS_LOADED);
    EXPECT_TRUE(pre.IsDone());
    // A handle other than 0 shows that the worker registered the folder with the real picture
    // manager, not just that it changed the slot's status.
    EXPECT_NE(pics.GetPic("lobbyselhelp_a").handle, 0u);
    pre.Stop();
    EXPECT_EQ(GetStateServices().preloader, &pre);
}

TEST_F(PreloaderOnDisk, AMissingFolderGivesUpEverySlot)
{
    // This is the one folder on disk, so a load that needs any other folder fails.
    Folder("TeachingDlg");
    CStatePicPreloader pre;
    pre.Start();
    pre.SetStatus(6, IStatePicPreloader::STATUS_REQUESTED);
    pre.OnStateUpdate();
    // Slot 6 was requested but slot 2 is watched: a slot nobody asked for changes only because one
    // failure gives up the whole set.
    WaitUntil([&] { return pre.GetStatus(2) == IStatePicPreloader::STATUS_GIVEN_UP; });
    for (int i = 0; i < CStatePicPreloader::kSlotCount; ++i)
        EXPECT_EQ(pre.GetStatus(i), IStatePicPreloader::STATUS_GIVEN_UP) << i;
    EXPECT_EQ(pre.GetStatus(28), 0) << "numbers past the slots read 0";
    EXPECT_FALSE(pre.IsDone()) << "the worker lives on";
    pre.Stop();
}

TEST(StatePicGroups, GroupsOfTheServerSelectionAndTheHallDependOnTheCurrentState)
{
    // The first number is the state to load for, the second the state the player is in: the same
    // group 2 takes 16 folders from state 1 and 3 from state 16.
    EXPECT_EQ(GetStatePicGroup(2, 1).loads.size(), 16u);
    EXPECT_EQ(GetStatePicGroup(2, 16).loads.size(), 3u);
    EXPECT_TRUE(GetStatePicGroup(16, 2).loads.empty());
    const SStatePicGroup hall = GetStatePicGroup(16, 1);
    ASSERT_EQ(hall.loads.size(), 13u);
    // Joining the numbers checks order and values in one comparison. A folder loaded for the hall
    // may belong to another group: the second, eighth and ninth are registered under 2, not 16.
    std::string groups;
    for (const SPicFolderLoad& l : hall.loads)
        groups += std::to_string(l.group) + " ";
    EXPECT_EQ(groups, "16 2 16 16 16 16 16 2 2 16 16 16 16 ");
    EXPECT_EQ(GetStatePicGroup(6, 10).loads.size(), 6u);
    EXPECT_EQ(GetStatePicGroup(6, 1).loads.size(), 7u);
    EXPECT_EQ(GetStatePicGroup(10, 6).loads.size(), 3u);
    EXPECT_EQ(GetStatePicGroup(10, 1).unloads.size(), 9u);
    EXPECT_TRUE(GetStatePicGroup(9, 1).loads.empty());
}

namespace {

// A loader that records registrations and can hold one until the test lets it go.
class CScriptedLoader {
public:
    // Runs on the preloader's worker or on the test's thread. The call is recorded before the
    // hold, so WaitForCalls(1) returns while the first registration is still in progress; the wait
    // gives up the lock, which lets Calls and Release in.
    bool Load(const char* folder, uint32_t group)
    {
        std::unique_lock<std::mutex> lock(m_lock);
        m_calls.push_back(std::string(folder) + "/" + std::to_string(group));
        m_cv.notify_all();
        if (m_holdFirst && m_calls.size() == 1)
            m_cv.wait(lock, [this] { return m_released; });
        return !m_fail;
    }
    // Gives up after five seconds without reporting it; the comparison of Calls in the test then
    // shows what is missing.
    void WaitForCalls(size_t n)
    {
        std::unique_lock<std::mutex> lock(m_lock);
        m_cv.wait_for(lock, std::chrono::seconds(5), [&] { return m_calls.size() >= n; });
    }
    // The flag stays set, so a release that comes before the hold is not lost.
    void Release()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_released = true;
        m_cv.notify_all();
    }
    std::vector<std::string> Calls()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_calls;
    }
    // Written without the lock, so it must be set before the worker starts.
    bool m_holdFirst = false;
    bool m_fail = false;

private:
    std::mutex m_lock;
    std::condition_variable m_cv;
    // One "folder/group" entry per call, such as "shop\/14".
    std::vector<std::string> m_calls;
    bool m_released = false;
};

} // namespace

TEST(StatePicPreloader, AStateSwitchStopsTheWorkerRightAfterASlowRegistration)
{
    // Declared before the preloader, so it is destroyed after it; the load function refers to it.
    CScriptedLoader loader;
    loader.m_holdFirst = true;
    CStatePicPreloader pre;
    pre.SetPicLoader([&](const char* f, uint32_t g) { return loader.Load(f, g); }, [](const char*) {});
    pre.Start();
    pre.SetStatus(14, IStatePicPreloader::STATUS_REQUESTED);
    // Without this wait the state could change before the first registration began, and the list
    // of calls would depend on thread timing.
    loader.WaitForCalls(1);
    pre.SetCurrentState(14); // the player moved on while "shop\" is being registered
    loader.Release();
    pre.Stop();
    EXPECT_EQ(loader.Calls(), (std::vector<std::string>{"shop\\/14"})) << "no registration after the stop";
    EXPECT_EQ(pre.GetStatus(14), 0) << "Stop resets the slots";
}

TEST(StatePicPreloader, StopEndsASleepingWorker)
{
    CStatePicPreloader pre;
    pre.Start();
    EXPECT_TRUE(pre.IsRunning());
    pre.Stop();
    EXPECT_FALSE(pre.IsRunning());
    EXPECT_EQ(pre.GetCurrentSlot(), 1);
}

TEST(StatePicPreloader, ARequestLeftBehindIsGivenUpAndLoadsGiveWayWhileBusy)
{
    CScriptedLoader loader;
    CStatePicPreloader pre;
    pre.SetPicLoader([&](const char* f, uint32_t g) { return loader.Load(f, g); }, [](const char*) {});
    // The worker is not started in this test, so loads run inside LoadForState and their results
    // can be read without waiting.
    pre.SetStatus(23, IStatePicPreloader::STATUS_REQUESTED);
    pre.SetCancel(true);
    // Taking the cancel for a requested group uses it up and ends the busy state. It has to be set
    // again for the two refusals that follow.
    EXPECT_TRUE(pre.TakeCancel(23));
    EXPECT_FALSE(pre.IsBusy());
    EXPECT_FALSE(pre.TakeCancel(23)) << "once";
    pre.SetCancel(true);
    EXPECT_FALSE(pre.TakeCancel(6)) << "a group that is not requested";
    EXPECT_FALSE(pre.TakeCancel(99));
    EXPECT_TRUE(pre.LoadForState(23));
    EXPECT_EQ(pre.GetStatus(23), IStatePicPreloader::STATUS_LOADED);
    EXPECT_TRUE(pre.LoadForState(9)) << "a number without folders";
    EXPECT_EQ(pre.GetStatus(9), IStatePicPreloader::STATUS_LOADED);
    // Slot 9 could not show a failure, as it has no folder to register; slot 10 reaches the
    // loader.
    loader.m_fail = true;
    EXPECT_FALSE(pre.LoadForState(10));
}
