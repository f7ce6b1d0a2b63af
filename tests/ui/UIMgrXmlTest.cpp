/*
 * Writes a layout file to a temporary directory, lets the UI manager load it by state number and
 * checks the parents, depths and names that result.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "2DControl/CtlBase.h"
#include "state/StateServices.h"
#include "support/files/LayoutWriter.h"
#include "support/TempCwd.h"
#include "system/files/Package.h"
#include "ui/QelUIMgr.h"

namespace {

// Without a loader of its own the manager builds layouts with the XML interface parser, which
// registers the names in the manager's table.
TEST(UIMgrXml, ScreensAreBuiltByTheLayoutParserWithTheirNamesRegistered)
{
    CTempCwd cwd;
    // Comes after CTempCwd, so the directory saved is the temporary one the layout is written to.
    SaveStartDirectory();
    SetCurrentPackage("Datas\\UI.bin");
    testsupport::LayoutWriter screen("Screen", {{"name", "Lobby"}});
    screen.Open("Window", {{"name", "Panel"}, {"x", "10"}, {"y", "20"}, {"w", "100"}, {"h", "50"}})
        .Leaf("Window", {{"name", "Inner"}, {"x", "1"}, {"y", "2"}, {"w", "3"}, {"h", "4"}})
        .Close();
    std::filesystem::create_directories(cwd.Path() + "/Datas/UI/Lobby");
    std::ofstream(cwd.Path() + "/Datas/UI/Lobby/QelLobby.xml", std::ios::binary) << screen.Str();

    {
        CQelUIMgr mgr;
        mgr.Initialize();
        mgr.LoadStateScreen(3);
        Ctl2D::CCtlBase* panel = mgr.FindCtl("Panel");
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->m_parent, mgr.GetLayer(3));
        // Layer 3 itself has depth 3000, and the control directly under it is one deeper.
        EXPECT_EQ(panel->m_depth, 3001);
        ASSERT_NE(mgr.FindCtl("Inner"), nullptr);
        EXPECT_EQ(mgr.FindCtl("Inner")->m_parent, panel);
        EXPECT_EQ(mgr.GetLayer(3)->m_name, "Lobby");
        EXPECT_EQ(mgr.FindRegisteredCtl("Absent"), nullptr);
        // Panel and Inner. FindRegisteredCtl adds no entry for an unknown name, whereas FindCtl
        // remembers one, which would make this 3.
        EXPECT_EQ(mgr.GetCtlNameCount(), 2u);
        mgr.Shutdown();
    }
    ResetCurrentPackage();
    GetStateServices() = CStateServices{};
}

} // namespace
