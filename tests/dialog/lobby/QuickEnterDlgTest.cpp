// The quick-enter dialog: the bytes every family and notes choice leaves for the owner, and the
// drop-downs' hold on OK and Cancel.
#include "dialog/lobby/QuickEnterDlg.h"
#include "dialog/lobby/LobbyDlgFixture.h"

namespace quick_enter_dlg_test {

using namespace LobbyDlgTest;

// Drives the quick-enter dialog through its drop-downs and buttons and reads the result from its
// getters. A family row is chosen first and decides which notes rows are offered; OK then confirms
// the choice and Cancel closes without confirming. Each Open replaces the fixture's dialog, so a
// pointer from OpenQuick is good only until the next Open or Close.
class QuickEnter : public LobbyDlg {
protected:
    CQuickEnterDlg* OpenQuick() { return Open<CQuickEnterDlg>(); }
};

struct SBytes {
    int category, mode, keyStyle, extra, specialMode;
};

// Uses EXPECT throughout, so one wrong byte doesn't hide the others, and the label tells which
// case of the loop failed.
void Expect(const CQuickEnterDlg& d, const SBytes& b, const std::string& label)
{
    EXPECT_EQ(d.GetCategory(), b.category) << label;
    EXPECT_EQ(d.GetMode(), b.mode) << label;
    EXPECT_EQ(d.GetKeyStyle(), b.keyStyle) << label;
    EXPECT_EQ(d.GetExtra(), b.extra) << label;
    EXPECT_EQ(d.GetSpecialMode(), b.specialMode) << label;
}

// Covers what a family resets and what it leaves. After family 1 with notes row 4 the key style is
// 2: family 2 sets it back to 0, while family 3 keeps it. Family 4 keeps the mode, so it is 255 on
// a fresh dialog but 1 after notes row 2.
TEST_F(QuickEnter, ChoicesLeaveTheirBytes)
{
    // A choice is a family row, optionally followed by a notes row (-1 none); steps run in order.
    struct SStep {
        int family, notes;
    };
    struct SCase {
        const char* label;
        std::vector<SStep> steps;
        SBytes bytes;
    } cases[] = {
        {"nothing chosen", {}, {0, 255, 0, 0, 0}},
        {"任意模式", {{0, -1}}, {5, 255, 0, 0, 0}},
        {"时尚Quorin", {{1, -1}}, {0, 254, 0, 0, 0}},
        {"时尚Quorin / 反键模式", {{1, 4}}, {0, 0, 2, 0, 0}},
        {"时尚Quorin / 自由模式", {{1, 13}}, {0, 11, 0, 0, 0}},
        {"时尚Quorin / 激鼓模式", {{1, 9}}, {0, 0, 4, 0, 0}},
        {"时尚Quorin / 宝石对战模式", {{1, 12}}, {0, 8, 0, 0, 0}},
        {"天舞模式", {{2, -1}}, {3, 251, 0, 0, 1}},
        {"天舞模式 after 反键模式", {{1, 4}, {2, -1}}, {3, 251, 0, 0, 1}},
        {"天舞模式 / its own row keeps the bytes", {{2, 1}}, {3, 251, 0, 0, 1}},
        {"怪物狩猎", {{3, -1}}, {4, 250, 0, 0, 2}},
        {"怪物狩猎 after 反键模式 keeps the key style", {{1, 4}, {3, -1}}, {4, 250, 2, 0, 2}},
        {"炫彩模式 on a fresh dialog", {{4, -1}}, {5, 255, 0, 0, 4}},
        {"炫彩模式 keeps the mode of 时尚Quorin / PK模式", {{1, 2}, {4, -1}}, {5, 1, 0, 0, 4}},
    };
    for (const SCase& c : cases) {
        CQuickEnterDlg* dlg = OpenQuick();
        for (const SStep& step : c.steps) {
            // Choosing a row closes the list and frees OK again, which the click on btn_OK below
            // relies on.
            Click("dragdown_2");
            Choose("gamemode_list", step.family);
            if (step.notes >= 0) {
                Click("dragdown_1");
                Choose("notesmode_list", step.notes);
            }
        }
        Click("btn_OK");
        EXPECT_TRUE(dlg->IsConfirmed()) << c.label;
        // The bytes are read before Close, which deletes the dialog.
        Expect(*dlg, c.bytes, c.label);
        Close();
    }
}

TEST_F(QuickEnter, TheListsShowTheirTextsAndHoldOkOrCancelWhileOpen)
{
    CQuickEnterDlg* dlg = OpenQuick();
    // The list's children are its rows, counted from 0; before a family is chosen only row 0 of
    // the two checked here is visible.
    auto* notes = dynamic_cast<Ctl2D::CCtlComboButton*>(Ctl("notesmode_list"));
    ASSERT_NE(notes, nullptr);
    EXPECT_TRUE(notes->GetChild(0)->IsVisible());
    EXPECT_FALSE(notes->GetChild(1)->IsVisible());
    Click("dragdown_2");
    EXPECT_TRUE(Visible("gamemode_list"));
    // The family list holds OK and leaves Cancel free; the notes list further down does the
    // reverse.
    EXPECT_FALSE(Enabled("btn_OK"));
    EXPECT_TRUE(Enabled("btn_cancel"));
    Choose("gamemode_list", 1);
    EXPECT_EQ(Text("GameModeName"), "时尚Quorin");
    EXPECT_EQ(Text("NotesModeName"), "任意模式");
    EXPECT_TRUE(Enabled("btn_OK"));
    EXPECT_TRUE(Visible("dragdown_1"));
    // Family 1 offers rows up to index 13 at least.
    EXPECT_TRUE(notes->GetChild(13)->IsVisible());
    EXPECT_EQ(notes->GetChild(13)->GetText(), "自由模式");
    Click("dragdown_1");
    EXPECT_TRUE(Visible("notesmode_list"));
    EXPECT_FALSE(Enabled("btn_cancel"));
    EXPECT_TRUE(Enabled("btn_OK"));
    Choose("notesmode_list", 5);
    EXPECT_EQ(Text("NotesModeName"), "SHOW TIME 模式");
    EXPECT_TRUE(Enabled("btn_cancel"));
    EXPECT_EQ(dlg->GetNotesIndex(), 5);
    // Another family offers "任意模式" and itself.
    Click("dragdown_2");
    // The list shrinks from family 1's rows to rows 0 and 1, and row 1 takes the new family's
    // name.
    Choose("gamemode_list", 3);
    EXPECT_TRUE(notes->GetChild(1)->IsVisible());
    EXPECT_FALSE(notes->GetChild(2)->IsVisible());
    EXPECT_EQ(notes->GetChild(1)->GetText(), "怪物狩猎");
}

TEST_F(QuickEnter, CancelLeavesTheOkFlagClear)
{
    CQuickEnterDlg* dlg = OpenQuick();
    Click("btn_cancel");
    // Gives the dialog 600 ms of frames to finish closing. The fixture still owns it afterwards,
    // so its flags can be read.
    Frames(600);
    EXPECT_TRUE(dlg->IsClosed());
    EXPECT_FALSE(dlg->IsConfirmed());
}

} // namespace quick_enter_dlg_test
