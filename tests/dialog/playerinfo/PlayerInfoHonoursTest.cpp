// The card's honours: `HonourInfo.txt` written here into the manager by the card's rules, the
// badge answer 14003, the VIP state 17009 and the buttons that hand the screen another dialog.
#include "dialog/playerinfo/PlayerInfoFixture.h"

#include <filesystem>
#include <fstream>

#include "2DControl/CtlScrollBar.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "avatar/DressTable.h"
#include "system/services/DlgNav.h"

namespace player_info_honours_test {
namespace {

// Cast to unsigned before the shift, so that negative codes give their two's complement bytes: -6
// becomes FA FF FF FF.
std::vector<uint8_t> I32Body(const std::vector<int32_t>& values)
{
    std::vector<uint8_t> body;
    for (int32_t v : values)
        for (int i = 0; i < 4; ++i)
            body.push_back(uint8_t(uint32_t(v) >> (8 * i)));
    return body;
}

class Honours : public PlayerInfoTest::PlayerInfo {
protected:
    // The card loads this file into the player manager when it opens, so write it before Open.
    void WriteHonours(const std::string& text)
    {
        std::filesystem::create_directories(m_cwd.Path() + "/Datas");
        std::ofstream(m_cwd.Path() + "/Datas/HonourInfo.txt", std::ios::binary) << text;
    }
    // Both strings start empty, so texts the manager does not fill read as "".
    std::pair<std::string, std::string> Texts(int32_t id)
    {
        std::string name, description;
        m_players.GetHonourTexts(id, name, description);
        return {name, description};
    }
};

// A line holds the id, a linked id or 0, then the name and the description parted by spaces. Ids
// 100127 and 100157 lose their description, 100128 and 100163 keep theirs. A description ends at
// its first space, so "两个 字" leaves "两个". The line with a link fills both ids, and the links list
// takes 100200 but no zeros.
TEST_F(Honours, TheTableKeepsFirstWordsAndDropsTheDescriptionsOfTheFixedRanges)
{
    WriteHonours("100127\t0\t常客  每天都来\n"
                 "100128\t100200\t达人  两个 字\n"
                 "100157\t0\t花匠  种花\n"
                 "100163\t0\t亲密无间  密友\n");
    Open("bob");
    EXPECT_EQ(Texts(100127), (std::pair<std::string, std::string>{"常客", ""}));
    EXPECT_EQ(Texts(100128), (std::pair<std::string, std::string>{"达人", "两个"})); // the first word
    EXPECT_EQ(Texts(100200), (std::pair<std::string, std::string>{"达人", "两个"})); // the linked id
    EXPECT_EQ(Texts(100157).second, "");
    EXPECT_EQ(Texts(100163).second, "密友");
    EXPECT_EQ(m_dlg->GetLinkedHonours(), (std::vector<int32_t>{100200}));
}

// The answer starts with a result code. A negative one ends in a notice, 0 is followed by the
// badge id and a byte for put on.
TEST_F(Honours, BadgeAnswers)
{
    Open("me");
    struct SCase {
        std::vector<int32_t> body;
        const char* text;
    };
    // Code -6 also carries the badge in the way, and its name goes into the text; an id without a
    // name there, 100170, gives "error".
    const SCase cases[] = {
        {{-6, 100165}, "请卸下当前的密友徽章(情有独钟)，再进行替换。"},
        {{-6, 100170}, "error"},
        {{-5}, "栏位已满"},
        {{-4}, "徽章信息错误"},
        {{-3}, "该徽章已卸载"},
        {{-2}, "该徽章已装备"},
        {{-1}, "该徽章未获得"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.text);
        Answer(14003, I32Body(c.body));
        EXPECT_EQ(NoticeText(), c.text);
    }
    // Put on: the own extra information is asked for again.
    std::vector<uint8_t> on = I32Body({0, 100128});
    on.push_back(1);
    // Opening the card may have sent this request already, so the test compares with the count
    // before the answer.
    const size_t before = Sent(14000).size();
    Answer(14003, on);
    ASSERT_EQ(Sent(14000).size(), before + 1);
    EXPECT_EQ(Sent(14000).back(), (std::vector<uint8_t>{2, 0, 'm', 'e'}));
}

TEST_F(Honours, VipStateAsksForTheZodiacPage)
{
    Open("bob");
    ASSERT_EQ(Sent(17008).size(), 1u);
    EXPECT_EQ(Sent(17008)[0], (std::vector<uint8_t>{3, 0, 'b', 'o', 'b'}));
    EXPECT_EQ(FlagOf(17008), 1);
    // Both answers below ask for the page again, whatever state they bring, hence two more
    // requests than here. State 1 greys the VIP button and state 0 enables it.
    const size_t zodiac = Sent(56000).size();
    Answer(17009, I32Body({1}));
    EXPECT_FALSE(Enabled("BtnVipSystem"));
    Answer(17009, I32Body({0}));
    EXPECT_TRUE(Enabled("BtnVipSystem"));
    EXPECT_EQ(Sent(56000).size(), zodiac + 2);
    EXPECT_EQ(Sent(56000).back(), (std::vector<uint8_t>{3, 0, 'b', 'o', 'b'}));
}

TEST_F(Honours, DialogButtonsLeaveTheirCodeAndClose)
{
    // It is not passed to the dialog and still receives the code, so it has to exist before the
    // click.
    CDlgNav pending;
    for (const auto& [button, code] :
         {std::pair<const char*, int32_t>{"BtnCertificateDlg", 11}, {"BtnBangleDlg", 12}, {"BtnVipSystem", 14}}) {
        SCOPED_TRACE(button);
        // Set back for each button, so a code left by the one before cannot pass for the new one.
        pending.m_nextCode = 0;
        m_dlg.reset();
        Open("bob");
        Click(button);
        EXPECT_EQ(pending.m_nextCode, code);
        EXPECT_EQ(m_players.m_viewedName, "bob");
        // The click starts the closing, and the dialog reports closed once its frames have run.
        Frames(500);
        EXPECT_TRUE(m_dlg->IsClosed());
    }
}

TEST_F(Honours, TheCertificateButtonLeavesTheCardsModeAndTheFlag)
{
    CDlgNav pending;
    // Opened with 0 in place of the default 1, the value expected in the mode below.
    Open("bob", 0);
    Click("BtnCertificateDlg");
    EXPECT_EQ(m_players.m_certificateMode, 0);
    EXPECT_EQ(m_players.m_certificateFlag, 1);
    EXPECT_EQ(pending.m_nextCode, 11);
}

// The honour window over a player whose badges the manager holds: `completed` badges from
// 100300 on (value 100), the first `worn` of them worn, `slots` equip slots (0: none known).
class HonourWindow : public Honours {
protected:
    // Clearing first lets a test call this repeatedly for one player without badges piling up.
    // `worn` must not exceed `completed`, since the worn ones are the first of the completed. With
    // `slots` 0 no count is stored, and the window falls back to five slots.
    void GiveBadges(const std::string& player, int completed, int worn, int slots)
    {
        m_players.ClearPlayerHonours(player);
        for (int i = 0; i < completed; ++i)
            m_players.AddPlayerHonour(player, 100300 + i, 100, 0);
        m_players.AddPlayerHonour(player, 100290, 40, 0); // under way: not in the grid
        for (int i = 0; i < worn; ++i)
            m_players.SetHonourEquipped(player, 100300 + i, 1);
        if (slots)
            m_players.SetHonourSlotCount(player, slots);
    }
    void TearDown() override
    {
        // The dress table is not part of the fixture, so a picture name written by a test would
        // remain for later ones. It is emptied before the base takes the rest down.
        GetDressTable().Get(100301).m_strShowFile.clear();
        Honours::TearDown();
    }
    // -999 stands for a missing control and matches none of the expected places.
    float X(const char* name) { return Ctl(name) ? Ctl(name)->m_x : -999.0f; }
};

// The length of slotX is the number of slots the window should show: 5 when no count is known,
// otherwise 6 or 7. The panel picture, the window's place and the buttons' places change with it.
TEST_F(HonourWindow, OpeningShowsTheGridAndTheEquipSlotsOfTheSlotCount)
{
    struct SCase {
        int slots;
        const char* panel;
        float win_x;
        std::vector<float> slotX;
    };
    const SCase cases[] = {
        {0, "PlayerInformationDlg\\HonourDlgEquip5Panel.an", 45, {-1, 53, 108, 162, 216}},
        {6, "PlayerInformationDlg\\HonourDlgEquip6Panel.an", 25, {-1, 46, 93, 139, 186, 233}},
        {7, "PlayerInformationDlg\\HonourDlgEquip7Panel.an", 25, {-1, 46, 93, 139, 186, 233, 281}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.slots);
        m_dlg.reset();
        // Slot counts of the round before are removed here, so that the case with 0 really meets
        // an unknown count.
        m_players.m_honourSlotCounts.clear();
        GiveBadges("bob", 9, 2, c.slots);
        Open("bob");
        EXPECT_FALSE(Visible("playerHonour"));
        Click("BtnHonourShow");
        EXPECT_TRUE(Visible("playerHonour"));
        // The card's main window is disabled while the honour window is open, and enabled again
        // when that closes.
        EXPECT_FALSE(Enabled("WinPlayerInfo"));
        EXPECT_TRUE(ShowsPicture("Win_Equip7", c.panel));
        EXPECT_EQ(X("Win_Equip7"), c.win_x);
        for (int slot = 0; slot < 7; ++slot) {
            const std::string button = "Btn_Equip7Item_" + std::to_string(slot);
            const std::string icon = "Avt_Equip7Item_" + std::to_string(slot);
            // The layout has seven slot controls; those past the count must be both hidden and
            // disabled.
            if (size_t(slot) >= c.slotX.size()) {
                EXPECT_FALSE(Visible(button.c_str())) << slot;
                EXPECT_FALSE(Enabled(button.c_str())) << slot;
                continue;
            }
            EXPECT_EQ(X(button.c_str()), c.slotX[size_t(slot)]) << slot;
            EXPECT_EQ(X(icon.c_str()), c.slotX[size_t(slot)] + 6) << slot;
            EXPECT_EQ(Ctl(icon.c_str())->m_y, 5.0f);
            // Two badges are worn, so the slots 0 and 1 can be clicked and the empty ones cannot.
            EXPECT_EQ(Enabled(button.c_str()), slot < 2) << slot;
        }
        EXPECT_EQ(m_dlg->GetHonourOfSlot(1), 100301);
        // The nine completed badges fill the first row and two cells of the second.
        EXPECT_EQ(m_dlg->GetHonourOfCell(0), 100300);
        // Seven cells make a row, so cell 8 is row 1, column 1, the button ending in 1_1. Cell 9
        // is past the nine badges: it gives 0 and its button is hidden.
        EXPECT_EQ(m_dlg->GetHonourOfCell(8), 100308);
        EXPECT_EQ(m_dlg->GetHonourOfCell(9), 0);
        EXPECT_TRUE(Visible("Btn_HonourItem_1_1"));
        EXPECT_FALSE(Visible("Btn_HonourItem_1_2"));
        EXPECT_FALSE(Enabled("Btn_HonourEquip"));
        EXPECT_FALSE(Enabled("Btn_HonourUnlade"));
        Click("Btn_HonourClose");
        EXPECT_FALSE(Visible("playerHonour"));
        EXPECT_TRUE(Enabled("WinPlayerInfo"));
    }
}

// Follows one badge from selection to the server's answer. The two buttons exclude each other: a
// badge in the grid that is not worn offers putting on, a badge in a slot offers taking off.
TEST_F(HonourWindow, AClickShowsTheDetailAndTheOwnCardPutsOnOrTakesOff)
{
    GetDressTable().Get(100301).m_strShowFile = "badge_dancer.an";
    GiveBadges("me", 3, 1, 5);
    Open("me");
    m_players.AddHonour(100301, "达人", "多次获胜"); // after the card's own table
    Click("BtnHonourShow");
    EXPECT_TRUE(ShowsPicture("Avt_HonourItem_0_1", "PlayerInformationDlg\\badge_dancer.an"));
    // A badge not worn: its texts, its progress, and only the put-on button.
    Click("Btn_HonourItem_0_1");
    EXPECT_TRUE(Checked("Btn_HonourItem_0_1"));
    EXPECT_EQ(Text("HonourName"), "达人");
    EXPECT_EQ(Text("HonourDesc"), "多次获胜");
    EXPECT_EQ(dynamic_cast<Ctl2D::CCtlProgressBar*>(Ctl("Pro_HonourPlan"))->GetPos(), 100);
    EXPECT_TRUE(Enabled("Btn_HonourEquip"));
    EXPECT_FALSE(Enabled("Btn_HonourUnlade"));
    Click("Btn_HonourEquip");
    ASSERT_EQ(Sent(14002).size(), 1u);
    // 100301 is 0x187CD, low byte first CD 87 01 00; the last byte 1 asks to put on.
    EXPECT_EQ(Sent(14002)[0], (std::vector<uint8_t>{0xCD, 0x87, 0x01, 0x00, 1})); // 100301
    EXPECT_EQ(FlagOf(14002), 1);
    // Sending also drops the selection.
    EXPECT_FALSE(Checked("Btn_HonourItem_0_1"));
    // The worn badge in slot 0: only the take-off button.
    Click("Btn_Equip7Item_0");
    EXPECT_TRUE(Checked("Btn_Equip7Item_0"));
    EXPECT_FALSE(Checked("Btn_HonourItem_0_1"));
    EXPECT_FALSE(Enabled("Btn_HonourEquip"));
    EXPECT_TRUE(Enabled("Btn_HonourUnlade"));
    Click("Btn_HonourUnlade");
    ASSERT_EQ(Sent(14002).size(), 2u);
    // The same message takes off, with 0 as its last byte.
    EXPECT_EQ(Sent(14002)[1], (std::vector<uint8_t>{0xCC, 0x87, 0x01, 0x00, 0})); // 100300
    // The answer: badge 100301 put on; the slots follow and the manager's list is marked changed.
    m_players.m_honoursChanged = 0;
    std::vector<uint8_t> on = I32Body({0, 100301});
    on.push_back(1);
    Answer(14003, on);
    // Taking 100300 off was requested but not answered, so it still fills slot 0 and the new badge
    // comes into slot 1.
    EXPECT_EQ(m_dlg->GetHonourOfSlot(1), 100301);
    EXPECT_TRUE(ShowsPicture("Avt_Equip7Item_1", "PlayerInformationDlg\\badge_dancer.an"));
    EXPECT_EQ(m_players.m_honoursChanged, 1);
}

// Tries a badge that is not worn and one that is, as these would enable different buttons on the
// own card. The clicks on the greyed buttons are raised all the same and must send nothing.
TEST_F(HonourWindow, AnothersBadgesAreShownButNeverPutOn)
{
    GiveBadges("bob", 3, 1, 5);
    Open("bob");
    Click("BtnHonourShow");
    for (const char* button : {"Btn_HonourItem_0_1", "Btn_Equip7Item_0"}) {
        Click(button);
        EXPECT_FALSE(Enabled("Btn_HonourEquip")) << button;
        EXPECT_FALSE(Enabled("Btn_HonourUnlade")) << button;
        Click("Btn_HonourEquip");
        Click("Btn_HonourUnlade");
    }
    EXPECT_TRUE(Sent(14002).empty());
}

// The badge in a cell is the row times seven plus the cell. At row 1, cell 0 holds number 7
// (100307) and cell 20 number 27 (100327).
TEST_F(HonourWindow, ScrollingMovesTheGridByRowsOfSeven)
{
    GiveBadges("bob", 30, 0, 5);
    Open("bob");
    auto* scroll = dynamic_cast<Ctl2D::CCtlScrollBar*>(Ctl("Scr_HonourList"));
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->GetMin(), 0);
    EXPECT_EQ(scroll->GetMax(), 10);
    Click("BtnHonourShow");
    EXPECT_EQ(m_dlg->GetHonourOfCell(20), 100320);
    m_dlg->OnHonourListScroll(scroll, 1);
    EXPECT_EQ(m_dlg->GetHonourRow(), 1);
    EXPECT_EQ(m_dlg->GetHonourOfCell(0), 100307);
    EXPECT_EQ(m_dlg->GetHonourOfCell(20), 100327);
    m_dlg->OnHonourListScroll(scroll, 2);
    // Row 2 starts at number 14, so cell 15 holds number 29, the last of the thirty. Cell 16 is
    // empty, and its button, row 2 and column 2, is hidden.
    EXPECT_EQ(m_dlg->GetHonourOfCell(15), 100329);
    EXPECT_EQ(m_dlg->GetHonourOfCell(16), 0);
    EXPECT_FALSE(Visible("Btn_HonourItem_2_2"));
    // A row outside the range is refused.
    m_dlg->OnHonourListScroll(scroll, 11);
    // 11 lies past the maximum of 10: the grid stays at row 2 and is not moved to the nearest
    // valid row.
    EXPECT_EQ(m_dlg->GetHonourRow(), 2);
}

} // namespace
} // namespace player_info_honours_test
