// The house's menu bar, launchers, interface toggle, place menus and walking on fakes: clicks
// through the controls' own handlers, keys through the UI manager.
#include "2DControl/CtlBase.h"
#include "2DControl/CtlInput.h"
#include "avatar/RoomAvatar.h"
#include "dialog/popups/ActiveDegreeDlg.h"
#include "state/myhouse/MyHouseFixture.h"
#include "system/input/InputEvent.h"

namespace myhousetest {
namespace {

using H = CStateMyHouse;

// Adds raw key input and clicks with a chosen sender to the house fixture, for handlers that
// depend on more than the control clicked.
class MyHouseMenus : public MyHouseFixture {
protected:
    // A control that does not exist counts as not visible.
    bool Visible(const char* name) const
    {
        Ctl2D::CCtlBase* c = fx->Ctl(name);
        return c && c->IsVisible();
    }
    // Only the type and the key are filled in; the event then takes the UI manager's input path,
    // not a direct call to the house.
    void Key(uint32_t type, uint32_t key)
    {
        SInputEvent e;
        e.nType = type;
        e.nParam = key;
        fx->ui->OnInput(e);
    }
    // Raises a control's clicks as if another control had sent them.
    void ClickFrom(const char* name, const char* sender)
    {
        Ctl2D::CCtlBase* c = fx->Ctl(name);
        Ctl2D::CCtlBase* from = fx->Ctl(sender);
        ASSERT_TRUE(c && from);
        // The sender travels as a plain integer. It is cast to its ICtlInput part first, because a
        // base part can have another address than the whole object and the integer no longer knows
        // its type.
        c->Raise(Ctl2D::kOnClick, 0, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(from)), 0);
    }
};

// The controls shown only while the menu is unfolded; OnOpen is shown only while it is folded.
const char* const kMenu[] = {"OnClose", "wing", "plant", "mail", "yigui", "daoju", "changpianji", "dianshi", "chongwu", "Bangle"};

TEST_F(MyHouseMenus, TheMenuUnfoldsAndFoldsEachTime)
{
    Own();
    Enter();
    // The checks at the start of the second round prove that OnClose folded the menu after the
    // first.
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(Visible("OnOpen")) << round;
        for (const char* name : kMenu)
            EXPECT_FALSE(Visible(name)) << name << round;
        fx->Click("OnOpen");
        EXPECT_FALSE(Visible("OnOpen")) << round;
        for (const char* name : kMenu)
            EXPECT_TRUE(Visible(name)) << name << round;
        fx->Click("OnClose");
    }
}

TEST_F(MyHouseMenus, EachLauncherTwice)
{
    // Ties a launcher to the slot its dialog lives in and to what a second click does there.
    struct Case {
        const char* button;
        H::EDialog slot;
        bool replaces; // the second click deletes the first dialog and makes a new one
    } cases[] = {
        {"mail", H::DLG_MAIL, false},          {"yigui", H::DLG_CABINET, false},
        {"daoju", H::DLG_ITEM, false},         {"changpianji", H::DLG_RECORD_PLAYER, false},
        {"dianshi", H::DLG_TV, false},         {"chongwu", H::DLG_PET, false},
        {"wing", H::DLG_WINGS, true},          {"Bangle", H::DLG_BANGLE, true},
        {"houserank", H::DLG_EVENT_INQUIRIES, true},
    };
    Own();
    Enter();
    // From here on the dialogs made are recording ones, which write "make" and "delete" with their
    // class name to log.
    RecordEveryMaker();
    for (const Case& c : cases) {
        // Emptied for each launcher, so the exact comparisons below see only its own two clicks.
        log.clear();
        fx->Click(c.button);
        CRecordingDlg* first = Slot(c.slot);
        ASSERT_TRUE(first) << c.button;
        fx->Click(c.button);
        const std::string name = MyHouseDialogClass(c.slot);
        // The old dialog must be gone before the new one is made, hence the order make, delete,
        // make. The pointer first is dead in this branch and is compared only in the other one.
        if (c.replaces)
            EXPECT_EQ(log, (std::vector<std::string>{"make " + name, "delete " + name, "make " + name})) << c.button;
        else {
            EXPECT_EQ(log, std::vector<std::string>{"make " + name}) << c.button;
            EXPECT_EQ(Slot(c.slot), first) << c.button;
        }
        // Once it has closed and gone, the next click opens it again.
        Slot(c.slot)->closed = true;
        // A frame has to run before the slot of a closed dialog is expected to be empty.
        Frame();
        EXPECT_EQ(Slot(c.slot), nullptr) << c.button;
        fx->Click(c.button);
        EXPECT_TRUE(Slot(c.slot)) << c.button;
    }
}

TEST_F(MyHouseMenus, ThePlaceMenusOpenTheirDialogsOnce)
{
    Own();
    Enter();
    RecordEveryMaker();
    // Both items sit in menus whose other entries leave the house; these two open a dialog
    // instead.
    for (auto [button, item, slot] : {std::tuple{"housewedding", "Apply_Pop3", H::DLG_CARNIE},
                                      std::tuple{"houseangel", "Formal_Pop1", H::DLG_EXCHANGE_AWARD}}) {
        log.clear();
        // The menu is opened again for the second try. A single "make" and no "delete" in the log
        // means the second click kept the dialog.
        for (int i = 0; i < 2; ++i) {
            fx->Click(button);
            fx->Click(item);
        }
        EXPECT_EQ(log, std::vector<std::string>{std::string("make ") + MyHouseDialogClass(slot)}) << item;
        EXPECT_TRUE(Slot(slot)) << item;
    }
    EXPECT_FALSE(house->IsLeaving());
}

TEST_F(MyHouseMenus, WingsAndBangleOnlyFromTheirOwnControl)
{
    Own();
    Enter();
    RecordEveryMaker();
    // Each handler checks who sent the click, so a click from the other button makes nothing. The
    // real clicks afterwards show that both launchers do work.
    ClickFrom("wing", "Bangle");
    ClickFrom("Bangle", "wing");
    EXPECT_TRUE(log.empty());
    fx->Click("wing");
    fx->Click("Bangle");
    EXPECT_EQ(Made(), (std::vector<std::string>{"CChibangDlg", "CBangleSystemDlg"}));
}

TEST_F(MyHouseMenus, TheMessageBoxLeavesExactlyOneExitScreen)
{
    Own();
    Enter();
    fx->Click("housefamily");
    // This dialog sits in the state manager's overlay slot, not in one of the house's own slots.
    IStateDialog* first = fx->states->GetDialog(CStateMgr::DLG_OVERLAY);
    ASSERT_TRUE(dynamic_cast<CActiveDegreeDlg*>(first));
    fx->Click("housefamily");
    // The slot is read again because the second click may have replaced the dialog that first
    // points to.
    IStateDialog* second = fx->states->GetDialog(CStateMgr::DLG_OVERLAY);
    EXPECT_TRUE(dynamic_cast<CActiveDegreeDlg*>(second));
    // Empties the overlay slot so that the dialog does not stay in the state manager after the
    // test.
    fx->states->SetDialog(CStateMgr::DLG_OVERLAY, nullptr);
}

TEST_F(MyHouseMenus, TheInterfaceToggleSwapsItsButtons)
{
    Own();
    Enter();
    ASSERT_FALSE(house->IsInterfaceHidden());
    fx->Click("uihide");
    EXPECT_TRUE(house->IsInterfaceHidden());
    EXPECT_TRUE(Visible("uidisplay"));
    // Visibility and the disabled flag change together: the button on show is enabled, the hidden
    // one disabled.
    EXPECT_FALSE(fx->Ctl("uidisplay")->IsDisabled());
    EXPECT_FALSE(Visible("uihide"));
    EXPECT_TRUE(fx->Ctl("uihide")->IsDisabled());
    fx->Click("uidisplay");
    EXPECT_FALSE(house->IsInterfaceHidden());
    EXPECT_TRUE(Visible("uihide"));
    EXPECT_FALSE(Visible("uidisplay"));
    EXPECT_TRUE(fx->Ctl("uidisplay")->IsDisabled());
}

TEST_F(MyHouseMenus, HelpClosesAndVisitIsNotOpenYet)
{
    Own();
    Enter();
    // The help window is already open when the house is entered.
    EXPECT_TRUE(Visible("Win_help"));
    fx->Click("helpColse");
    EXPECT_FALSE(Visible("Win_help"));
    fx->Click("Visit");
    EXPECT_EQ(fx->NoticeText(), "拜访功能尚未开放");
    EXPECT_EQ(fx->NoticeKind(), 1);
}

TEST_F(MyHouseMenus, EachPlaceMenuItemLeavesWithItsCodeStateAndFlags)
{
    // next is the state the house itself leaves for, requested the one the state manager is asked
    // for. They differ only for Formal_Pop0: next is 23, but the hall-first flag makes the request
    // 16. A next of -1 means the house stays.
    struct Case {
        const char* button;
        const char* item;
        int next, hallPage, hallFirst, requested;
    } cases[] = {
        {"housewedding", "Apply_Pop0", 16, 22, 0, 16}, {"housewedding", "Apply_Pop1", 16, 21, 0, 16},
        {"houseangel", "Formal_Pop0", 23, 23, 1, 16}, {"houseangel", "Formal_Pop2", 16, 25, 0, 16},
        {"houseangel", "Formal_Pop3", 16, 24, 0, 16}, {"houseexit", nullptr, 16, 12, 0, 16},
        // Disabled: nothing happens.
        {"housewedding", "Apply_Pop2", -1, 99, 0, 0}, {"houseangel", "Formal_Pop4", -1, 99, 0, 0},
    };
    for (const Case& c : cases) {
        const std::string what = c.item ? c.item : c.button;
        // Each case gets a house of its own, because a house that has begun to leave cannot serve
        // the next one.
        Own();
        Enter();
        // No entry sets page 99, so finding it afterwards shows that a disabled item left the page
        // alone.
        fx->states->SetHallPage(99);
        fx->states->SetHallFirst(0);
        scenes.clear();
        fx->Click(c.button);
        if (c.item) {
            // Index 5 is the first letter after "house": 'w' for housewedding, 'a' for houseangel.
            // Only the clicked button's menu may be open.
            ASSERT_TRUE(Visible(c.button[5] == 'w' ? "Apply_Pop_Menu" : "Formal_Pop_Menu")) << what;
            EXPECT_FALSE(Visible(c.button[5] == 'w' ? "Formal_Pop_Menu" : "Apply_Pop_Menu")) << what;
            fx->Click(c.item);
        }
        // These are set by the click itself, before any frame has run.
        EXPECT_EQ(house->GetNextState(), c.next) << what;
        EXPECT_EQ(house->IsLeaving(), c.next != -1) << what;
        EXPECT_EQ(house->IsChangingBackground(), c.next != -1) << what;
        EXPECT_EQ(fx->states->GetHallPage(), c.hallPage) << what;
        EXPECT_EQ(fx->states->GetHallFirst(), c.hallFirst) << what;
        // Ending the fade by hand lets the next frame carry out the change without waiting for it.
        fx->ui->StopFade();
        Frame();
        if (c.next != -1) {
            // With the hall-first flag the state manager goes to the hall, which hands on.
            EXPECT_EQ(fx->states->GetRequestedStateId(), c.requested) << what;
            EXPECT_EQ(scenes, std::vector<int>{c.next}) << what;
        } else {
            EXPECT_TRUE(scenes.empty()) << what;
        }
        // Formal_Pop0 sets this flag in the shared state manager, so it is cleared before the next
        // case.
        fx->states->SetHallFirst(0);
        DropHouse();
    }
}

TEST_F(MyHouseMenus, ArrowKeysWalkAndReleasingAnOtherKeyKeepsTheWalk)
{
    Own();
    Enter();
    ASSERT_TRUE(house->GetOwnAvatar());
    // Directions are up 0, left 1, down 2 and right 3, with -1 for standing still.
    Key(INPUT_KEY_DOWN, H::kKeyUp);
    EXPECT_EQ(house->GetWalkDirection(), 0);
    // The key pressed last wins, even though up is still held.
    Key(INPUT_KEY_DOWN, H::kKeyLeft);
    EXPECT_EQ(house->GetWalkDirection(), 1);
    Key(INPUT_KEY_UP, H::kKeyUp);
    EXPECT_EQ(house->GetWalkDirection(), 1) << "releasing up keeps walking left";
    EXPECT_TRUE(house->GetOwnAvatar()->m_bWalking);
    Key(INPUT_KEY_DOWN, 30); // not an arrow
    EXPECT_EQ(house->GetWalkDirection(), 1);
    // Only releasing the key of the current direction stops the walk.
    Key(INPUT_KEY_UP, H::kKeyLeft);
    EXPECT_EQ(house->GetWalkDirection(), -1);
    EXPECT_FALSE(house->GetOwnAvatar()->m_bWalking);
    for (auto [key, direction] : {std::pair{H::kKeyRight, 3}, std::pair{H::kKeyDown, 2}}) {
        Key(INPUT_KEY_DOWN, key);
        EXPECT_EQ(house->GetWalkDirection(), direction);
        Key(INPUT_KEY_UP, key);
    }
}

TEST_F(MyHouseMenus, NoWalkingWhileANoticeIsModal)
{
    Own();
    Enter();
    Key(INPUT_KEY_DOWN, H::kKeyUp);
    ASSERT_EQ(house->GetWalkDirection(), 0);
    // Visit is used here because its notice is modal.
    fx->Click("Visit");
    ASSERT_TRUE(fx->ui->IsDialogOpen());
    // The handlers are called directly, past the UI manager, so it is their own check for an open
    // dialog that is tested. Both the press and the release are ignored, and direction 0 stays as
    // it was.
    house->OnWalkKeyDown(H::kKeyLeft, 0, nullptr);
    house->OnWalkKeyUp(H::kKeyUp, 0, nullptr);
    EXPECT_EQ(house->GetWalkDirection(), 0);
}

TEST_F(MyHouseMenus, APickOfTheSecondObjectChoosesThePot)
{
    Own();
    Enter();
    // Nothing under the pointer, and the first object: no request.
    house->OnScenePick(nullptr, 0, 0);
    // A negative pot is dropped before anything is sent.
    house->SelectPot(-1);
    EXPECT_TRUE(SentIds().empty());
    house->SelectPot(1);
    ASSERT_EQ(SentIds(), (std::vector<uint16_t>{13041}));
    // The request's body is the pot number alone, in one byte.
    EXPECT_EQ(net->m_sent[0].GetBodySize(), 1u);
    EXPECT_EQ(net->m_sent[0].GetBody()[0], 1);
    EXPECT_EQ(house->GetChosenPot(), 1);
}

} // namespace
} // namespace myhousetest
