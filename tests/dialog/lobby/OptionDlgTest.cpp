// The options dialog on its starter layout: the tabs it opens on, key capture on the three key
// pages with the keys it refuses, volumes heard at once and taken back by Close, Save's option
// record byte by byte, Default, and the security password's tab and switch.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlScrollBar.h"
#include "2DControl/CtlStatic.h"
#include "dialog/lobby/LobbyDialogLinks.h"
#include "dialog/lobby/OptionDlg.h"
#include "dialog/password/SecurityPassword.h"
#include "platform/gfx/Direct3D.h"
#include "system/render/RenderSysD3D.h"
#include "support/starter/SecurityPasswordLayout.h"
#include "state/lobby/LobbyHooks.h"
#include "state/room/RoomDialogs.h"
#include "system/input/InputEvent.h"
#include "system/render/TextureMgr.h"
#include "support/KeyInput.h"
#include "LobbyDlgFixture.h"

namespace option_dlg_test {

using LobbyDlgTest::LobbyDlg;

class OptionDlg : public LobbyDlg {
protected:
    void SetUp() override
    {
        LobbyDlg::SetUp();
        // A render system over the recording device: the key pictures are real textures.
        plat::gfx::Direct3D::OverrideBackend(plat::gfx::BackendKind::Null);
        m_render = std::make_unique<CRenderSysD3D>();
        m_render->Initialize();
        testsupport::WriteSecurityPasswordFiles(m_cwd.Path());
        SetCurrentPackage("Datas\\UI.bin");
        ASSERT_TRUE(m_pics.LoadPics("OptionDlg\\", 0));
        ResetCurrentPackage();
        m_options->ResetToDefaults();
        CGameOption::Links().setMusicVolume = [this](int volume, int) { m_heard.push_back(volume); };
        CSecurityPassword::Instance()->Restart();
    }
    void TearDown() override
    {
        CGameOption::Links() = COptionLinks{};
        CSecurityPassword::Instance()->Restart();
        LobbyDlg::TearDown();
        m_render->Shutdown();
        m_render.reset();
        plat::gfx::Direct3D::OverrideBackend(std::nullopt);
    }
    COptionDlg* OpenOptions() { return Open<COptionDlg>(); }
    void Key(uint32_t type, uint32_t key)
    {
        SInputEvent e;
        e.nType = type;
        e.nParam = key;
        m_ui->OnInput(e);
    }
    void Press(uint32_t key)
    {
        Key(INPUT_KEY_DOWN, key);
        Key(INPUT_KEY_UP, key);
    }
    // The texture handle a label shows (0 for an empty picture).
    uint32_t Shown(const char* label)
    {
        auto* pic = dynamic_cast<Ctl2D::CCtlStatic*>(Ctl(label));
        std::vector<STexRect> frames;
        if (pic)
            pic->GetFrames(frames);
        return frames.empty() ? 0 : frames[0].handle;
    }
    uint32_t KeyTexture(const char* name)
    {
        SetCurrentPackage("Datas\\UI.bin");
        const STexRect rect =
            CTextureMgr::Get()->LoadTextureInfo((std::string("Datas\\UI\\lobbyDlg\\Keys\\") + name + ".png").c_str(), 1, false, false);
        ResetCurrentPackage();
        EXPECT_NE(rect.handle, 0u) << name;
        return rect.handle;
    }
    void Slide(const char* name, int position)
    {
        auto* bar = dynamic_cast<Ctl2D::CCtlScrollBar*>(Ctl(name));
        ASSERT_NE(bar, nullptr) << name;
        bar->SetPos(position);
        bar->m_scrollHandlers.Raise(reinterpret_cast<uintptr_t>(bar), uintptr_t(position));
    }
    // Clicks a check box the way the mouse does: the box toggles, then the handlers run.
    void Tick(const char* name)
    {
        auto* box = dynamic_cast<Ctl2D::CCtl3StateButton*>(Ctl(name));
        ASSERT_NE(box, nullptr) << name;
        box->SetCheck(!box->GetCheck());
        Click(name);
    }
    std::vector<uint8_t> Keys8() const { return {m_options->GetKeys8(), m_options->GetKeys8() + 8}; }
    std::vector<int> m_heard;
    std::unique_ptr<CRenderSysD3D> m_render;
};

TEST_F(OptionDlg, OpensOnTheVolumePageAndIgnoresKeysUntilALaneIsChosen)
{
    COptionDlg* dlg = OpenOptions();
    EXPECT_TRUE(Checked("OptionVolumeCheck"));
    for (const char* tab : {"OptionKeyCheck", "OptionGameCheck", "OptionSPSwitch"})
        EXPECT_FALSE(Checked(tab)) << tab;
    EXPECT_FALSE(Visible("Win6key"));
    EXPECT_TRUE(Checked("FourKeyCheck"));
    // One page at a time: the volume page at the start, then the page of each tab clicked.
    const char* pages[] = {"OptionKeyWindow", "OptionVolumeWindow", "OptionGameWindow"};
    const struct { const char* tab; int page; } shown[] = {
        {nullptr, 1}, {"OptionGameCheck", 2}, {"OptionVolumeCheck", 1}, {"OptionKeyCheck", 0}};
    for (const auto& step : shown) {
        if (step.tab)
            Click(step.tab);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Visible(pages[i]), i == step.page) << (step.tab ? step.tab : "opened") << ": " << pages[i];
        EXPECT_FALSE(Visible("OptionSPSwitchWindow"));
    }
    const std::vector<uint8_t> before(dlg->GetFourKeys(), dlg->GetFourKeys() + 8);
    Press(36);
    EXPECT_EQ(std::vector<uint8_t>(dlg->GetFourKeys(), dlg->GetFourKeys() + 8), before);
    // The labels show the layout's keys: A, S, W, D above; the arrows below.
    EXPECT_EQ(Shown("Label4-1"), KeyTexture("a"));
    EXPECT_EQ(Shown("Label42-4"), KeyTexture("right"));
    EXPECT_EQ(Shown("Labeldrum4-1"), KeyTexture("left"));
    EXPECT_EQ(Shown("Label6-4"), KeyTexture("j"));
}

struct SCapture {
    const char* box;               // the lane chosen
    std::vector<uint32_t> keys;    // pressed in order
    int byte;                      // of the four-key copy that changes (-1 none)
    uint8_t value;
    const char* label;
    const char* picture;
    const char* checkedAfter;
};

TEST_F(OptionDlg, FourKeyCapture)
{
    const SCapture cases[] = {
        {"k4-4", {36}, 3, 36, "Label4-4", "j", "k4-1"},
        {"k42-2", {200}, 5, 200, "Label42-2", "up", "k42-3"},
        {"k4-2", {71}, 1, 71, "Label4-2", "7", "k4-3"},   // the numeric pad's 7
        {"k4-1", {1}, -1, 0, nullptr, nullptr, "k4-1"},    // Esc
        {"k4-1", {59}, -1, 0, nullptr, nullptr, "k4-1"},   // F1
        {"k4-1", {8}, -1, 0, nullptr, nullptr, "k4-1"},    // the main row's 7
        {"k4-1", {42, 54}, -1, 0, nullptr, nullptr, "k4-1"}, // both Shift keys
    };
    for (const SCapture& c : cases) {
        COptionDlg* dlg = OpenOptions();
        Click("OptionKeyCheck");
        const std::vector<uint8_t> before(dlg->GetFourKeys(), dlg->GetFourKeys() + 8);
        Click(c.box);
        for (uint32_t key : c.keys)
            Press(key);
        std::vector<uint8_t> expected = before;
        if (c.byte >= 0)
            expected[size_t(c.byte)] = c.value;
        EXPECT_EQ(std::vector<uint8_t>(dlg->GetFourKeys(), dlg->GetFourKeys() + 8), expected) << c.box;
        if (c.label)
            EXPECT_EQ(Shown(c.label), KeyTexture(c.picture)) << c.box;
        for (const char* box : {"k4-1", "k4-2", "k4-3", "k4-4", "k42-1", "k42-2", "k42-3", "k42-4"})
            EXPECT_EQ(Checked(box), std::string(box) == c.checkedAfter) << c.box << ": " << box;
        Close();
    }
}

TEST_F(OptionDlg, OneKeyForTwoLanesAndFourKeysInARow)
{
    COptionDlg* dlg = OpenOptions();
    Click("OptionKeyCheck");
    Click("k4-1");
    Press(31);
    Press(31);
    EXPECT_EQ(dlg->GetFourKeys()[0], 31);
    EXPECT_EQ(dlg->GetFourKeys()[1], 31);
    Press(16);
    Press(17);
    EXPECT_EQ(std::vector<uint8_t>(dlg->GetFourKeys(), dlg->GetFourKeys() + 4), (std::vector<uint8_t>{31, 31, 16, 17}));
    EXPECT_TRUE(Checked("k4-1")) << "four keys go round to the first lane";
    Click("save");
    EXPECT_EQ(Keys8()[0], 31);
    EXPECT_EQ(Keys8()[1], 31);
}

TEST_F(OptionDlg, SixKeyAndDrumPages)
{
    COptionDlg* dlg = OpenOptions();
    Click("OptionKeyCheck");
    Click("SixKeyCheck");
    EXPECT_TRUE(Visible("Win6key"));
    EXPECT_FALSE(Visible("Win4key"));
    Click("k6-6");
    Press(57);
    EXPECT_EQ(dlg->GetSixKeys()[5], 57);
    EXPECT_TRUE(Checked("k6-1"));
    EXPECT_EQ(Shown("Label6-6"), KeyTexture("space"));
    Click("DrumCheck");
    Click("Drumk-1");
    Press(30);
    Press(38);
    EXPECT_EQ(dlg->GetDrumKeys()[0], 30);
    EXPECT_EQ(dlg->GetDrumKeys()[1], 38);
    EXPECT_EQ(dlg->GetDrumKeys()[2], 42) << "the second keys are not changed here";
    EXPECT_TRUE(Checked("Drumk-1"));
    EXPECT_EQ(Shown("Labeldrum4-2"), KeyTexture("l"));
}

TEST_F(OptionDlg, AStoredKeyWithoutAPictureShowsNothing)
{
    const uint8_t keys[8] = {30, 2, 17, 32, 203, 208, 200, 205}; // the main row's 1 in lane 2
    m_options->ApplyKeys(keys);
    OpenOptions();
    EXPECT_EQ(Shown("Label4-2"), 0u);
    EXPECT_EQ(Shown("Label4-1"), KeyTexture("a"));
}

TEST_F(OptionDlg, VolumesAreHeardAtOnceAndCloseTakesThemBack)
{
    m_options->SetBgVolume(100);
    OpenOptions();
    m_heard.clear();
    Slide("BGVolume", 200);
    EXPECT_EQ(m_heard, std::vector<int>{200});
    EXPECT_EQ(m_options->GetBgVolume(), 200);
    m_roomDlg->Close();
    EXPECT_EQ(m_options->GetBgVolume(), 100);
    EXPECT_EQ(m_heard.back(), 100);
    Close();

    OpenOptions();
    Slide("BGVolume", 180);
    Click("save");
    m_roomDlg->Close();
    EXPECT_EQ(m_options->GetBgVolume(), 180) << "Save keeps the new volume";
}

// Escape over the state's screen closes the options as their close buttons do: the volume heard
// while they were open is taken back and nothing is sent. The slider moved in the frame of the
// closing key or click: its report of the move, raised by the next frame while the options close,
// is not heard.
TEST_F(OptionDlg, EscapeClosesAndTakesTheVolumeBack)
{
    testsupport::AddStateScreenEscapeCatcher(*m_ui);
    for (const char* way : {"Escape", "close", "exit"}) {
        m_options->SetBgVolume(100);
        COptionDlg* dlg = OpenOptions();
        Slide("BGVolume", 200);
        m_net->m_sent.clear();
        if (std::string(way) == "Escape")
            Press(testsupport::kScanEscape);
        else
            Click(way);
        EXPECT_EQ(m_options->GetBgVolume(), 100) << way << ": at once";
        Frames(1000);
        EXPECT_TRUE(dlg->IsClosed()) << way;
        EXPECT_EQ(m_options->GetBgVolume(), 100) << way;
        EXPECT_TRUE(m_net->m_sent.empty()) << way;
        Close();
    }
}

// 2039 as the server reads it: six keys, the four-key layout, the volumes, the switches, six
// zeros, the drum, the seven-lane layout and the call switch.
TEST_F(OptionDlg, SaveSendsTheWholeRecord)
{
    OpenOptions();
    Click("OptionKeyCheck");
    Click("k4-4");
    Press(36);
    Slide("BGVolume", 100);
    Slide("SEVolume", 90);
    Slide("GameMusicVolume", 80);
    Click("notespadpos_centert");
    Tick("effect_player");
    Click("view_fixation");
    Click("screenlight_close");
    Click("save");
    const std::vector<uint8_t> expected = {
        31, 32, 33, 36, 37, 38,               // six keys: S D F J K L
        30, 31, 17, 36, 203, 208, 200, 205,   // four keys: A S W J, then the arrows
        100, 90, 80, 127,                     // volumes, the fourth
        0,                                    // the opening seen
        1,                                    // note panel centred
        255,                                  // transparency
        0,                                    // screen light off
        1, 0,                                 // scene effect (default on), player effect ticked off
        1,                                    // fixed view
        0,                                    // windowed
        0, 0, 0, 0, 0, 0,
        203, 205, 42, 54,                     // drum
        31, 32, 33, 57, 36, 37, 38,           // seven lanes
        0,                                    // call switch (default off)
    };
    ASSERT_EQ(expected.size(), 44u);
    ASSERT_EQ(Sent(2039).size(), 1u);
    EXPECT_EQ(Sent(2039)[0], expected);
    EXPECT_EQ(FlagOf(2039), 0);
    EXPECT_FALSE(dynamic_cast<COptionDlg*>(m_roomDlg.get())->IsDisplayChanged());
}

TEST_F(OptionDlg, DefaultThenCloseKeepsTheDefaultKeysAndSendsNothing)
{
    const uint8_t keys[8] = {16, 17, 18, 19, 20, 21, 22, 23};
    m_options->ApplyKeys(keys);
    m_options->SetBgVolume(60);
    COptionDlg* dlg = OpenOptions();
    Click("OptionGameCheck");
    Click("fullscreen");
    Click("defaultoption");
    EXPECT_TRUE(Checked("fullscreen")) << "the display choice is no part of the reset";
    EXPECT_TRUE(dlg->GetFullScreenChoice());
    EXPECT_EQ(Shown("Label4-1"), KeyTexture("a"));
    m_roomDlg->Close();
    EXPECT_EQ(Keys8(), (std::vector<uint8_t>{30, 31, 17, 32, 203, 208, 200, 205}));
    EXPECT_EQ(m_options->GetBgVolume(), 60) << "the remembered volume comes back";
    EXPECT_TRUE(Sent(2039).empty());
    EXPECT_FALSE(m_options->GetFullScreen());
}

TEST_F(OptionDlg, SaveWithAnotherDisplayChoiceMarksTheDisplayChanged)
{
    COptionDlg* dlg = OpenOptions();
    Click("fullscreen");
    Click("save");
    EXPECT_TRUE(dlg->IsDisplayChanged());
}

// The lobbies and the rooms ask the made dialog for the flag through their own interfaces.
TEST_F(OptionDlg, TheOwnersReadTheDisplayChangeOnce)
{
    std::unique_ptr<ILobbyDialog> made(MakeOptionLobbyDialog());
    made->Run();
    Frames(400);
    Click("fullscreen");
    Click("save");
    auto* room = dynamic_cast<IRoomDialogRequests*>(made.get());
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(room->TakeDisplayChanged());
    EXPECT_FALSE(made->TakeDisplayChanged()) << "taken once";
}

TEST_F(OptionDlg, ThePasswordTabWithoutAPasswordKeepsThePageShown)
{
    OpenOptions();
    Click("OptionSPSwitch");
    EXPECT_FALSE(Checked("OptionSPSwitch"));
    EXPECT_TRUE(Checked("OptionVolumeCheck"));
    EXPECT_TRUE(Visible("OptionVolumeWindow"));
    EXPECT_FALSE(Visible("OptionSPSwitchWindow"));
}

TEST_F(OptionDlg, SwitchingThePasswordOffWaitsForTheAnswer)
{
    CSecurityPassword* password = CSecurityPassword::Instance();
    for (const uint8_t answer : {uint8_t(1), uint8_t(0)}) {
        password->m_hasPassword = 1;
        password->m_required = 1;
        OpenOptions();
        Click("OptionSPSwitch");
        EXPECT_TRUE(Visible("OptionSPSwitchWindow"));
        EXPECT_TRUE(Checked("SPon"));
        Click("SPoff");
        EXPECT_FALSE(Checked("SPoff"));
        EXPECT_TRUE(Checked("SPon")) << "until the answer";
        password->SendPassword("d");
        m_net->m_sent.clear();
        m_net->m_flags.clear();
        CMsg ack(CSecurityPassword::kMsgCheckAck, &answer, 1);
        password->OnCheckAck(&ack);
        ack.Clear();
        Answer(CSecurityPassword::kMsgCheckAck, {answer});
        ASSERT_EQ(Sent(CSecurityPassword::kMsgSwitch).size(), 1u) << int(answer);
        EXPECT_EQ(Sent(CSecurityPassword::kMsgSwitch)[0], std::vector<uint8_t>{uint8_t(answer ? 1 : 0)});
        EXPECT_EQ(Checked("SPon"), answer != 0);
        EXPECT_EQ(Checked("SPoff"), answer == 0);
        Close();
        password->Restart();
    }
}

} // namespace option_dlg_test
