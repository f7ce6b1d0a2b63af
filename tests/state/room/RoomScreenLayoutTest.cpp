// The room's own layouts on disk, read by the real UI manager: every control of the room screen
// is there under its name and as the kind the room treats it as, every effect is found, the
// motion pop menu holds its root and button, and the chat's menu of the room loads.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/lists/CtlReportList.h"
#include "2DControl/lists/CtlTextList.h"
#include "support/LoginFixture.h"
#include "system/base/QelException.h"
#include "system/files/Package.h"
#include "support/starter/RoomLayout.h"
#include "ui/QelUIMgr.h"

namespace {

using testsupport::RoomScreenControls;

// Checks the room's layouts against the tables of expected names and kinds. The first test proves
// the table itself, by its counts and unique names; the others load a layout and look up each
// entry in it. The member fx is built, with no network handler, before SetUp runs, and SetUp then
// makes the UI package the current one for the layouts to be read from.
class RoomScreenLayout : public ::testing::Test {
protected:
    void SetUp() override { SetCurrentPackage("Datas\\UI.bin"); }
    testsupport::CLoginFixture fx{nullptr};
};

// A null control fails every kind, since a dynamic_cast of null gives null. Derived classes pass
// as their base.
bool IsKind(Ctl2D::CCtlBase* c, const std::string& kind)
{
    // A combo button is accepted here as any button; a test that needs the combo type itself has
    // to cast again.
    if (kind == "Button" || kind == "ComboButton")
        return dynamic_cast<Ctl2D::CCtlButton*>(c) != nullptr;
    if (kind == "CheckBox")
        return dynamic_cast<Ctl2D::CCtl3StateButton*>(c) != nullptr;
    if (kind == "Label")
        return dynamic_cast<Ctl2D::CCtlLabel*>(c) != nullptr;
    if (kind == "Window")
        return dynamic_cast<Ctl2D::CCtlStatic*>(c) != nullptr;
    if (kind == "EditBox")
        return dynamic_cast<Ctl2D::CCtlEdit*>(c) != nullptr;
    if (kind == "TextList")
        return dynamic_cast<Ctl2D::CCtlTextList*>(c) != nullptr;
    // A kind without a case above asks only that the control exists.
    return c != nullptr;
}

TEST_F(RoomScreenLayout, NameTableHoldsEveryGroupOnce)
{
    // The counts of the screen's numbered groups and single controls, added up by group.
    const size_t seats = 6 + 6 + 16 * 6 + 6 + 6, team = 4, start = 8, song = 12 + 13 + 25 + 5 + 2,
                 scene = 37 + 5, modes = 2 + 10 + 1 + 1 + 14 + 1 + 3 + 1 + 3 + 16, noteView = 7, timers = 6,
                 header = 6, chat = 14, items = 16 + 30, flower = 2 + 4 + 7, rings = 7 + 6, tools = 16,
                 badges = 5, cheer = 1 + 12 + 2, letters = 2, motions = 0, hunt = 7 + 6 + 2,
                 honour = 4 + 10, notices = 3, whole = 1 + 4 + 2 + 6;
    // A control added to the table must be added to its group's count as well. The seats, for
    // example, come to 6 + 6 + 96 + 6 + 6 = 120.
    EXPECT_EQ(RoomScreenControls().size(), seats + team + start + song + scene + modes + noteView + timers + header +
                                               chat + items + flower + rings + tools + badges + cheer + letters +
                                               motions + hunt + honour + notices + whole);
    std::set<std::string> names;
    // The insertion reports false for a name already in the set, so a duplicate is named in the
    // failure.
    for (const auto& c : RoomScreenControls())
        EXPECT_TRUE(names.insert(c.name).second) << c.name;
    EXPECT_EQ(testsupport::RoomScreenEffects().size(), 16u);
}

TEST_F(RoomScreenLayout, ScreenHoldsEveryControlAndEffect)
{
    // A layout that cannot be read throws. Catching it here puts the exception's own message into
    // the failure and ends the test before the look-ups.
    try {
        fx.ui->LoadStateScreen(6);
    } catch (const CQelException& e) {
        FAIL() << e.GetMessage();
    }
    for (const auto& c : RoomScreenControls()) {
        Ctl2D::CCtlBase* found = fx.ui->FindCtl(c.name.c_str());
        // This check is fatal because the kind test after it would only repeat the failure for a
        // missing control.
        ASSERT_NE(found, nullptr) << c.name;
        EXPECT_TRUE(IsKind(found, c.kind)) << c.name << " is not a " << c.kind;
    }
    for (const std::string& e : testsupport::RoomScreenEffects())
        EXPECT_NE(fx.ui->FindEffect(e.c_str()), nullptr) << e;
    // Under a name of no control, the look-up finds nothing.
    EXPECT_EQ(fx.ui->FindCtl("AvatarView0"), nullptr);
    EXPECT_EQ(fx.ui->FindCtl("scene37"), nullptr);
}

TEST_F(RoomScreenLayout, MotionPopMenuAndChatMenuLoad)
{
    try {
        fx.ui->CreatePopMenu("Room\\motionpop.xml");
    } catch (const CQelException& e) {
        FAIL() << e.GetMessage();
    }
    for (const auto& c : testsupport::RoomMotionPopControls()) {
        Ctl2D::CCtlBase* found = fx.ui->FindCtl(c.name.c_str());
        ASSERT_NE(found, nullptr) << c.name;
        EXPECT_TRUE(IsKind(found, c.kind)) << c.name << " is not a " << c.kind;
    }
    // IsKind lets any button through, so the cast is made again to reach the count of 20.
    auto* buttons = dynamic_cast<Ctl2D::CCtlComboButton*>(fx.ui->FindCtl("Pop_Button"));
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->GetCount(), 20);
    EXPECT_NE(dynamic_cast<Ctl2D::CCtlReportList*>(fx.ui->FindCtl("dongzuobody")), nullptr);
    // The motion menu's controls are all checked before this second menu is loaded, so the test
    // does not depend on both being held at once.
    fx.ui->CreatePopMenu("Room\\RoomPopMenu.xml");
    for (const char* n : {"chatmodemenu", "chatmode_cur", "chatmode_friend", "chatmode_family", "chatmode_talkback"})
        EXPECT_NE(fx.ui->FindCtl(n), nullptr) << n;
}

} // namespace
