#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/DiskPath.h"
#include "support/TempFolder.h"

namespace disk_path_test {

namespace fs = std::filesystem;

void Touch(const fs::path& file)
{
    std::ofstream(file) << "x";
}

// Sets a folder's modification time well into the past, as a folder nobody has changed lately.
void Settle(const fs::path& folder)
{
    struct stat st;
    ASSERT_EQ(::stat(folder.c_str(), &st), 0);
    const struct timespec times[2] = {{st.st_mtim.tv_sec - 60, 0}, {st.st_mtim.tv_sec - 60, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, folder.c_str(), times, 0), 0);
}

TEST(DiskPath, WindowsPathsFindTheirFilesWhateverTheCase)
{
    TempFolder dir("qel_diskpath_case");
    const std::string root = dir.String();
    fs::create_directories(dir.Path() / "Datas" / "UI");
    Touch(dir.Path() / "Datas" / "UI" / "Logo.png");
    Settle(dir.Path() / "Datas" / "UI");
    Settle(dir.Path() / "Datas");
    const std::pair<std::string, std::string> cases[] = {
        {"\\Datas\\UI\\Logo.png", "/Datas/UI/Logo.png"},
        {"\\datas\\ui\\LOGO.PNG", "/Datas/UI/Logo.png"},
        // What matches nothing is kept as written from there on.
        {"\\datas\\ui\\logo.dds", "/Datas/UI/logo.dds"},
        {"\\datas\\Missing\\Deeper\\x.dds", "/Datas/Missing/Deeper/x.dds"},
        {"\\DATAS\\ui\\..\\ui\\logo.png", "/Datas/UI/../UI/Logo.png"},
    };
    for (int round = 0; round < 2; ++round) // the second round reads the kept listings
        for (const auto& [given, expected] : cases)
            EXPECT_EQ(plat::ToDiskPath((root + given).c_str()), root + expected) << given << " round " << round;
    EXPECT_EQ(plat::ToDiskPath(nullptr), "");
}

TEST(DiskPath, AFolderChangedAfterItWasReadIsReadAgain)
{
    TempFolder dir("qel_diskpath_change");
    const fs::path folder = dir.Path() / "Record";
    fs::create_directories(folder);
    Touch(folder / "Old.rec");
    Settle(folder);
    const std::string given = dir.String() + "\\record\\";
    EXPECT_EQ(plat::ToDiskPath((given + "new.rec").c_str()), dir.String() + "/Record/new.rec");
    // A file made after the listing, and one renamed, are found by their names as they are now.
    Touch(folder / "New.rec");
    EXPECT_EQ(plat::ToDiskPath((given + "new.rec").c_str()), dir.String() + "/Record/New.rec");
    Settle(folder);
    EXPECT_EQ(plat::ToDiskPath((given + "old.rec").c_str()), dir.String() + "/Record/Old.rec");
    fs::rename(folder / "Old.rec", folder / "OLDER.rec");
    EXPECT_EQ(plat::ToDiskPath((given + "older.rec").c_str()), dir.String() + "/Record/OLDER.rec");
    EXPECT_EQ(plat::ToDiskPath((given + "old.rec").c_str()), dir.String() + "/Record/old.rec");
    // A folder changed within the last seconds is read each time.
    fs::remove(folder / "OLDER.rec");
    Touch(folder / "Third.rec");
    EXPECT_EQ(plat::ToDiskPath((given + "third.rec").c_str()), dir.String() + "/Record/Third.rec");
}

} // namespace disk_path_test
