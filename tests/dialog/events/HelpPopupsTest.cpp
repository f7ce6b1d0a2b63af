// The room's mode help: which page each room shows and which help switch its tick governs, the
// tick as a person clicks it and the options file it saves.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "2DControl/buttons/CtlButton.h"
#include "data/room/RoomTypes.h"
#include "dialog/events/LobbyselHelpDlg.h"
#include "dialog/events/MoveUpHelpDlg.h"
#include "dialog/events/MoveUpHelpRule.h"
#include "EventDlgFixture.h"
#include "support/starter/HelpDialogsLayout.h"

namespace help_popups_test {

// One room setup with the results expected of it. The text in what is both the failure label and
// the key that Row() looks up, so it must stay unique.
struct SModeRow {
    const char* what;
    // The four fields SetMode copies into a room. Rows overlap on purpose: plimo has specialMode 2
    // just as monster hunt does, yet expects no page, which holds only while playStyle is judged
    // first.
    uint8_t playStyle, specialMode, keyStyle, gameMode;
    // Not part of the room: it goes to HelpFlagFor alone. A drum room seen from the hall therefore
    // still expects WinDrum, but with HELP_HALL as its switch.
    bool hall;
    const char* page; // null: none
    // Expected independently of the page: the plain room has no page and still governs
    // HELP_MOVEUP.
    int flag;
};

// Each row a room the rule must tell apart; earlier rows win over later ones.
const SModeRow kModes[] = {
    {"second play style", 1, 2, 4, 8, false, "WinVZ", CGameOption::HELP_VZ},
    {"plimo", 2, 2, 4, 8, false, nullptr, moveuphelp::kNoHelpFlag},
    {"monster hunt", 0, 2, 4, 8, false, "WinMonster", CGameOption::HELP_MONSTER},
    {"beginner lanes", 0, 4, 4, 8, false, "WinNewLean", CGameOption::HELP_NEWLEAN},
    {"drum with gems", 0, 0, KEYS_DRUM, GAME_GEM_BATTLE, false, "WinDrum", CGameOption::HELP_DRUM},
    {"gem battle", 0, 0, KEYS_MOVE_UP, GAME_GEM_BATTLE, false, "WinBubble", CGameOption::HELP_BUBBLE},
    {"move-up", 0, 1, KEYS_MOVE_UP, GAME_NORMAL, false, "WinMoveUp", CGameOption::HELP_MOVEUP},
    {"sky dance", 0, 1, KEYS_NORMAL, GAME_NORMAL, false, "WinPic1", CGameOption::HELP_MOVEUP},
    {"plain room", 0, 0, KEYS_SIX, GAME_NORMAL, false, nullptr, CGameOption::HELP_MOVEUP},
    {"the hall, over a plimo room", 2, 0, 0, 0, true, nullptr, CGameOption::HELP_HALL},
    {"the hall, over a drum room", 0, 0, KEYS_DRUM, 0, true, "WinDrum", CGameOption::HELP_HALL},
};

// Writes all four fields, so a room reused from row to row keeps nothing of the previous mode.
void SetMode(CRoomSession& room, const SModeRow& row)
{
    room.playStyle = row.playStyle;
    room.specialMode = row.specialMode;
    room.keyStyle = row.keyStyle;
    room.gameMode = row.gameMode;
}

TEST(MoveUpHelpRule, EachModeHasItsPageAndSwitch)
{
    CRoomSession room;
    for (const SModeRow& row : kModes) {
        SetMode(room, row);
        const char* page = moveuphelp::PageFor(room);
        // Null becomes "-" on both sides, because a std::string must not be built from a null
        // pointer.
        EXPECT_EQ(std::string(page ? page : "-"), std::string(row.page ? row.page : "-")) << row.what;
        EXPECT_EQ(moveuphelp::HelpFlagFor(room, row.hall), row.flag) << row.what;
    }
}

class MoveUpHelp : public EventDlgTest::EventDlg {
protected:
    void SetUp() override
    {
        EventDlg::SetUp();
        testsupport::WriteHelpDialogFiles(m_cwd.Path());
        SetCurrentPackage("Datas\\UI.bin");
        ASSERT_TRUE(m_pics.LoadPics("MoveUpHelp\\", 0));
        // The lobby help tests run on this same fixture through an alias, so their pictures are
        // loaded here too.
        ASSERT_TRUE(m_pics.LoadPics("LobbyselHelp\\", 0));
        ResetCurrentPackage();
        // Every switch starts on, so a test that finds one off knows that it or the dialog turned
        // it off.
        for (int i = 0; i < CGameOption::HELP_COUNT; ++i)
            m_options->SetHelpFlag(CGameOption::EHelpFlag(i), true);
        // With no file at the start, whatever Saved() returns was written during the test.
        std::remove(ConfigPath().c_str());
    }
    std::string ConfigPath() const { return m_cwd.Path() + "/config.dat"; }
    // The options file as saved (empty when none was written).
    std::vector<uint8_t> Saved() const
    {
        std::vector<uint8_t> bytes;
        if (FILE* f = std::fopen(ConfigPath().c_str(), "rb")) {
            // An int, since fgetc's EOF lies outside the byte values; in a narrower type a 0xFF
            // byte could end the read early.
            int c;
            while ((c = std::fgetc(f)) != EOF)
                bytes.push_back(uint8_t(c));
            std::fclose(f);
        }
        return bytes;
    }
    void OpenFor(const SModeRow& row)
    {
        // The mode must be in m_room before the dialog opens, as the tests read the pages straight
        // afterwards.
        SetMode(m_room, row);
        Open<CMoveUpHelpDlg>();
    }
    // The result follows the order of MoveUpHelpPages(), not the order of showing, so expected
    // lists must too: WinDrum comes before WinNewYear, WinBubble after WinValentine.
    std::vector<std::string> ShownPages()
    {
        std::vector<std::string> shown;
        for (const testsupport::SHelpPage& page : testsupport::MoveUpHelpPages())
            if (Ctl(page.window) && Ctl(page.window)->IsVisible())
                shown.push_back(page.window);
        return shown;
    }
    Ctl2D::CCtl3StateButton* Tick() { return dynamic_cast<Ctl2D::CCtl3StateButton*>(Ctl("CheckMoveUpHelp")); }
};

// The name must match a kModes text exactly; any other name yields the first row.
const SModeRow& Row(const char* what)
{
    for (const SModeRow& row : kModes)
        if (std::string(row.what) == what)
            return row;
    return kModes[0];
}

TEST_F(MoveUpHelp, TheMoveUpPageTickedOffSavesTheGeneralSwitch)
{
    OpenFor(Row("move-up"));
    EXPECT_EQ(ShownPages(), (std::vector<std::string>{"WinMoveUp", "WinNewYear", "WinValentine"}));
    ASSERT_NE(Tick(), nullptr);
    // The tick is the inverse of the switch: a clear box means the help is on.
    EXPECT_FALSE(Tick()->GetCheck());
    Press("CheckMoveUpHelp");
    EXPECT_TRUE(Tick()->GetCheck());
    EXPECT_FALSE(m_options->GetHelpFlag(CGameOption::HELP_MOVEUP));
    // config.dat: full screen, display, then the eight switches; the general one is byte 2.
    const std::vector<uint8_t> saved = Saved();
    ASSERT_EQ(saved.size(), size_t(CGameOption::kConfigSize));
    EXPECT_EQ(std::vector<uint8_t>(saved.begin() + 2, saved.end()), (std::vector<uint8_t>{0, 1, 1, 1, 1, 1, 1, 1}));
    // Cleared again, the page opens by itself again.
    Press("CheckMoveUpHelp");
    EXPECT_TRUE(m_options->GetHelpFlag(CGameOption::HELP_MOVEUP));
    // The second click saved again. at() throws if the file is missing or too short, which fails
    // the test instead of reading past the end.
    EXPECT_EQ(Saved().at(2), 1);
}

TEST_F(MoveUpHelp, ASwitchAlreadyOffShowsTheBoxTicked)
{
    // Set before opening, because the box takes its state from the switch as the dialog opens.
    m_options->SetHelpFlag(CGameOption::HELP_BUBBLE, false);
    OpenFor(Row("gem battle"));
    EXPECT_EQ(ShownPages(), (std::vector<std::string>{"WinNewYear", "WinValentine", "WinBubble"}));
    ASSERT_NE(Tick(), nullptr);
    EXPECT_TRUE(Tick()->GetCheck());
}

TEST_F(MoveUpHelp, TheSkyDancePageReplacesTheSeasonalWindows)
{
    // Differs from the move-up row only in keyStyle, and shares its switch.
    OpenFor(Row("sky dance"));
    EXPECT_EQ(ShownPages(), (std::vector<std::string>{"WinPic1"}));
    Press("CheckMoveUpHelp");
    EXPECT_FALSE(m_options->GetHelpFlag(CGameOption::HELP_MOVEUP));
}

TEST_F(MoveUpHelp, APlimoRoomShowsNoPageAndItsTickChangesNoSwitch)
{
    // One switch is off beforehand, so a box wrongly tied to it would show ticked, and the saved
    // bytes differ from the all-on state.
    m_options->SetHelpFlag(CGameOption::HELP_DRUM, false);
    OpenFor(Row("plimo"));
    EXPECT_EQ(ShownPages(), (std::vector<std::string>{"WinNewYear", "WinValentine"}));
    // The box keeps the layout's look (clear), whatever the switches say.
    EXPECT_FALSE(Tick()->GetCheck());
    Press("CheckMoveUpHelp");
    // Saved all the same, unchanged.
    const std::vector<uint8_t> saved = Saved();
    ASSERT_EQ(saved.size(), size_t(CGameOption::kConfigSize));
    // The 0 is HELP_DRUM, the second switch, at byte 3 of the file.
    EXPECT_EQ(std::vector<uint8_t>(saved.begin() + 2, saved.end()), (std::vector<uint8_t>{1, 0, 1, 1, 1, 1, 1, 1}));
}

TEST_F(MoveUpHelp, ADrumRoomWithGemsShowsTheDrumPageAndGovernsTheDrumSwitch)
{
    OpenFor(Row("drum with gems"));
    EXPECT_EQ(ShownPages(), (std::vector<std::string>{"WinDrum", "WinNewYear", "WinValentine"}));
    Press("CheckMoveUpHelp");
    EXPECT_FALSE(m_options->GetHelpFlag(CGameOption::HELP_DRUM));
    // The room is a gem battle too, so an untouched HELP_BUBBLE shows that the drum keys took
    // precedence.
    EXPECT_TRUE(m_options->GetHelpFlag(CGameOption::HELP_BUBBLE));
    EXPECT_EQ(Saved().at(2 + CGameOption::HELP_DRUM), 0);
}

TEST_F(MoveUpHelp, OKCloses)
{
    OpenFor(Row("move-up"));
    Press("ButtonOK");
    // Time for the closing to finish before IsClosed is checked.
    Frames(1000);
    EXPECT_TRUE(m_roomDlg->IsClosed());
}

using LobbyselHelp = MoveUpHelp;

TEST_F(LobbyselHelp, ShowsItsFirstPageAndOKClosesIt)
{
    Open<CLobbyselHelpDlg>();
    for (const char* hidden : {"Pic2", "CheckMoveUpHelp", "Pic1Btn", "Pic2Btn"})
        EXPECT_FALSE(Ctl(hidden)->IsVisible()) << hidden;
    EXPECT_TRUE(Ctl("Pic1")->IsVisible());
    Press("ButtonOK");
    Frames(1000);
    EXPECT_TRUE(m_roomDlg->IsClosed());
}

TEST_F(LobbyselHelp, ThePageButtonsTurnThePages)
{
    auto* help = Open<CLobbyselHelpDlg>();
    // The handlers are called directly, since the page buttons are hidden in this dialog and
    // cannot be clicked.
    help->OnPic2Btn(0, nullptr, 0);
    EXPECT_FALSE(Ctl("Pic1")->IsVisible());
    EXPECT_TRUE(Ctl("Pic2")->IsVisible());
    help->OnPic1Btn(0, nullptr, 0);
    EXPECT_TRUE(Ctl("Pic1")->IsVisible());
    EXPECT_FALSE(Ctl("Pic2")->IsVisible());
}

} // namespace help_popups_test
