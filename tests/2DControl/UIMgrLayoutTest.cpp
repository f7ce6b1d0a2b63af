// The UI manager building screens and windows through the layout parser, with its own name
// tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "2DControl/effects/EftBase.h"
#include "support/files/LayoutWriter.h"
#include "support/TempCwd.h"
#include "system/files/Package.h"
#include "system/base/QelException.h"
#include "ui/UIMgrFixture.h"
#include "ui/XmlLayoutLoader.h"

namespace fs = std::filesystem;

namespace {

// Runs the UI manager with the real XML layout loader on files written to a temporary directory.
// The base fixture makes the manager, SetUp gives it the loader, and each test writes a layout and
// has the manager build it. The results are then looked up by name in the manager's own tables, or
// the error is caught.
class UIMgrLayout : public uitest::UIMgrTest {
protected:
    void SetUp() override {
        uitest::UIMgrTest::SetUp();
        // The base SetUp has to run first, because the loader is built on the manager it creates.
        m_mgr->SetLayoutLoader(MakeXmlLayoutLoader(m_mgr.get()));
        SaveStartDirectory();
        SetCurrentPackage("Datas\\UI.bin");
    }
    void TearDown() override {
        ResetCurrentPackage();
        uitest::UIMgrTest::TearDown();
    }
    // Puts the file under Datas/UI/Test, which the tests name as "Test\\..." relative to the UI
    // folder.
    void Write(const std::string& name, const std::string& text) {
        const fs::path file = fs::path(cwd.Path()) / "Datas" / "UI" / "Test" / name;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    CTempCwd cwd;
};

TEST_F(UIMgrLayout, ScreensAndWindowsRegisterInTheManagersTables) {
    testsupport::LayoutWriter screen("Screen");
    screen.Open("Window", {{"name", "Win"}, {"x", "10"}, {"y", "10"}, {"w", "200"}, {"h", "100"}})
        .Leaf("Button", {{"name", "Ok"}, {"x", "5"}, {"y", "5"}, {"w", "40"}, {"h", "20"}, {"bgnormal", "ok.png"}})
        .Open("Effects")
        .Leaf("AlphaBlend", {{"name", "Fade"}})
        .Close()
        .Close();
    Write("screen.xml", screen.Str());
    m_mgr->CreateScreenFromXml(3, "Test\\screen.xml");
    Ctl2D::CCtlBase* ok = m_mgr->FindCtl("Ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->m_parent, m_mgr->FindCtl("Win"));
    EXPECT_EQ(m_mgr->FindCtl("Win")->m_parent, m_mgr->GetLayer(3));
    ASSERT_NE(m_mgr->FindEffect("Fade"), nullptr);
    // The effect is nested in Win's Effects node, so Win is what it acts on.
    EXPECT_EQ(m_mgr->FindEffect("Fade")->GetTarget(), m_mgr->FindCtl("Win"));

    testsupport::LayoutWriter window("Window");
    window.Leaf("Label", {{"name", "Added"}, {"x", "0"}, {"y", "0"}, {"w", "10"}, {"h", "10"}});
    Write("window.xml", window.Str());
    m_mgr->CreateWindowFromXml(m_mgr->FindCtl("Win"), "Test\\window.xml");
    ASSERT_NE(m_mgr->FindCtl("Added"), nullptr);
    // The layout's root Window node adds no control of its own: Added hangs directly under the
    // control passed in.
    EXPECT_EQ(m_mgr->FindCtl("Added")->m_parent, m_mgr->FindCtl("Win"));
}

TEST_F(UIMgrLayout, AStructuralFaultRaisesTheManagersFatalError) {
    testsupport::LayoutWriter screen("Screen");
    // The button has an x and a picture but no name, y or size.
    screen.Leaf("Button", {{"x", "1"}, {"bgnormal", "n"}});
    Write("bad.xml", screen.Str());
    try {
        m_mgr->CreateScreenFromXml(3, "Test\\bad.xml");
        FAIL() << "no error raised";
    } catch (const CQelException& e) {
        // rfind from position 0 only matches at the start, so the message may go on with details
        // after this text.
        EXPECT_EQ(std::string(e.GetMessage()).rfind("解析xml文件错误！", 0), 0u);
    }
}

} // namespace
