/*
 * Writes small key and value files to the temporary folder and checks what the settings class
 * reads back, defaults and a missing file included.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "platform/Settings.h"

TEST(Settings, ParsesFileWithCommentsAndNumbers)
{
    std::string path = ::testing::TempDir() + "settings_test.ini";
    {
        std::ofstream out(path);
        out << "# comment\n  net.frameLimit = 0x100000 \nname=value with blanks\nbad = 12x\n";
    }
    plat::Settings s;
    ASSERT_TRUE(s.Load(path));
    EXPECT_EQ(s.GetInt("net.frameLimit"), 0x100000);
    EXPECT_EQ(s.GetString("name"), "value with blanks");
    // 12x is not a number to its end, so the default 7 comes back, not 12.
    EXPECT_EQ(s.GetInt("bad", 7), 7);
    EXPECT_EQ(s.GetInt("missing", -1), -1);
    EXPECT_FALSE(s.Has("# comment"));
    std::remove(path.c_str());
}

TEST(Settings, SaveAndReloadRoundTrip)
{
    // This test does not make the subfolder itself; Save has to cope with that.
    std::string path = ::testing::TempDir() + "qel_settings_dir/s.ini";
    plat::Settings a;
    a.SetInt("seed", 1234);
    a.SetString("cert", "/tmp/x.pem");
    ASSERT_TRUE(a.Save(path));
    plat::Settings b;
    ASSERT_TRUE(b.Load(path));
    EXPECT_EQ(b.GetInt("seed"), 1234);
    EXPECT_EQ(b.GetString("cert"), "/tmp/x.pem");
    EXPECT_FALSE(b.Load(path + ".missing"));
}
