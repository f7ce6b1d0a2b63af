// The shared house on the starter set with a recording network client: what the entry builds and
// asks for (labels, district, help, scene by style, marker by the open tasks, plates, bubbles and
// the chat's seat table), the ways out pressed with the mouse and answered by the server's bytes,
// Esc with dialogs open, a resident leaving, the interface toggle, the help window and the pop
// menu kept on screen.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/TestCtl.h"
#include "2DControl/bubbles/CtlChatBubble.h"
#include "2DControl/edit/EditText.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/CohabitRoomSession.h"
#include "data/room/RoomSession.h"
#include "dialog/chat/ChatSysMgr.h"
#include "net/Msg.h"
#include "state/StateMgr.h"
#include "state/StateServices.h"
#include "state/cohabit/StateCohabitHouse.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "support/starter/CohabitHouseStarter.h"
#include "system/options/GameOption.h"
#include "system/scene/BillboardSet.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/SceneMgr.h"
#include "system/stage/StageScene.h"
#include "ui/QelUIMgr.h"
#include "ui/UIDialog.h"

namespace cohabit_house_state_test {

using Bytes = std::vector<uint8_t>;

// Packs a value as four bytes, lowest first, the form the answers' number fields take here.
// I32(-1) gives FF FF FF FF and I32(12) gives 0C 00 00 00.
Bytes I32(int32_t v)
{
    Bytes b;
    // The cast to unsigned comes before the shift, so a negative result code shifts in zeros from
    // the top and its bytes come out the same everywhere.
    for (int i = 0; i < 4; ++i)
        b.push_back(uint8_t(uint32_t(v) >> (8 * i)));
    return b;
}

// A dialog of one of Esc's slots: notes its close.
class CNotedDlg : public IUIDialog {
public:
    CNotedDlg(std::string name, std::vector<std::string>* log) : name(std::move(name)), log(log) {}
    void Run() override {}
    bool IsClosed() const override { return closed; }
    void OnNetMsg(CMsg*) override {}
    void Close() override
    {
        // Closing only raises the flag and notes the name; the object stays alive. The house drops
        // it from its slot in a later MainStep, so a test can tell the close from the removal.
        closed = true;
        log->push_back("close " + name);
    }
    std::string name;
    std::vector<std::string>* log;
    bool closed = false;
};

// Builds the managers a house needs around a login fixture, but does not enter the house. A test
// first sets up the session, the options or the tasks and then calls Enter, since entry is what
// reads them. The state is held by a raw pointer, so every Enter needs a DropHouse before the next
// one; TearDown does the last.
class CohabitHouseState : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The client is handed to the login fixture below and is not deleted here. The pointer is
        // kept only to read the recorded messages and flags while fx lives.
        net = new CFakeNetHandler;
        net->SetConnected(true);
        fx = std::make_unique<testsupport::CLoginFixture>(net);
        scene = std::make_unique<CSceneMgr>();
        cameras = std::make_unique<CCameraMgr>();
        chat = std::make_unique<CChatSysMgr>();
        // Scene changes are written down instead of carried out. The lambda holds this, so
        // TearDown has to replace the services before the fixture object goes.
        GetStateServices().changeScene = [this](int n) { scenes.push_back(n); };
        std::strcpy(house.houseName, "甜蜜小窝");
        house.houseStyle = 2;
        house.district = 3;
        house.houseId = 77;
        std::strcpy(fx->room->lineName, "一线");
        std::strcpy(fx->room->channelName, "频道3");
    }
    void TearDown() override
    {
        // The house goes first, because releasing it still works on the UI, the chat and the scene
        // objects that the lines below destroy. A test that has already dropped it leaves state
        // null, and this step is skipped.
        if (state)
            DropHouse();
        fx.reset();
        chat.reset();
        cameras.reset();
        scene.reset();
        // Assigning a default object removes the changeScene hook, which would otherwise point
        // into a destroyed fixture during the next test.
        GetStateServices() = CStateServices{};
    }
    CStateCohabitHouse* Enter()
    {
        state = new CStateCohabitHouse;
        fx->Enter(state);
        return state;
    }
    // Releases, deletes and then clears both pointers to the house. Without the last line
    // fx->current would still name the deleted state; without the null in state, TearDown would
    // delete it a second time.
    void DropHouse()
    {
        state->ReleaseResources();
        delete state;
        state = nullptr;
        fx->current = nullptr;
    }
    // A player's press on the control: the mouse moves to its middle, the left button goes down
    // and up, through the UI manager.
    void Press(const char* name)
    {
        Ctl2D::CCtlBase* c = fx->Ctl(name);
        // A failed ASSERT here returns from Press only. The calling test runs on, and its own
        // expectations then fail as well.
        ASSERT_NE(c, nullptr) << name;
        // The rectangle is copied, so the conversion to screen coordinates leaves the control's
        // own one untouched.
        Ctl2D::SRectI r = c->m_localRect;
        c->LocalToScreen(&r);
        const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
        for (uint32_t type : {uint32_t(INPUT_MOUSE_MOVE), uint32_t(INPUT_LBUTTON_DOWN), uint32_t(INPUT_LBUTTON_UP)})
            fx->ui->OnInput(testctl::Mouse(type, x, y));
    }
    // The server's message through the house's own switch.
    void Answer(uint16_t id, const Bytes& body)
    {
        CMsg m(id);
        // An empty body sends the bare id, which is how a message that ends early is made.
        if (!body.empty())
            m.WriteData(body.data(), int(body.size()));
        // The written bytes have to survive this call: the leave test relies on the handler
        // telling a result of 0 from one of -1 afterwards.
        m.Clear();
        state->OnNetMsg(&m);
    }
    // Copies the recorded messages into plain pairs, so one comparison checks ids, bodies, order
    // and number together. The record grows from entry on; a test that cares only about later
    // messages clears net->m_sent first.
    std::vector<std::pair<uint16_t, Bytes>> Sent() const
    {
        std::vector<std::pair<uint16_t, Bytes>> out;
        for (const CMsg& m : net->m_sent)
            out.emplace_back(m.GetID(), Bytes(m.GetBody(), m.GetBody() + m.GetBodySize()));
        return out;
    }
    bool Visible(const char* name) const
    {
        Ctl2D::CCtlBase* c = fx->Ctl(name);
        // A control that does not exist counts as not visible, so a false answer alone does not
        // show that the control is there.
        return c && c->IsVisible();
    }
    // The text and the experience are derived from the id, so the marker test can work out what to
    // expect: task 9 reads "浇花9" and is worth 90.
    void AddTask(int32_t id, uint8_t status)
    {
        auto task = std::make_unique<CCohabitTask>();
        task->id = id;
        task->kind = 3;
        task->text = "浇花" + std::to_string(id);
        task->experience = id * 10;
        task->state = status;
        // The map takes ownership, and a second task with the same id replaces the first.
        fx->players->m_houseTasks[id] = std::move(task);
    }

    CFakeNetHandler* net = nullptr;
    std::unique_ptr<testsupport::CLoginFixture> fx;
    std::unique_ptr<CSceneMgr> scene;
    std::unique_ptr<CCameraMgr> cameras;
    std::unique_ptr<CChatSysMgr> chat;
    CCohabitRoomSession house;
    std::vector<int> scenes;
    CStateCohabitHouse* state = nullptr;
};

TEST_F(CohabitHouseState, EntryShowsTheHouseAndAsksForItsData)
{
    Enter();
    for (const std::string& name : testsupport::CohabitHouseControls())
        EXPECT_NE(fx->Ctl(name.c_str()), nullptr) << name;
    auto text = [this](const char* name) {
        auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(fx->Ctl(name));
        return label ? label->GetText() : std::string("<none>");
    };
    EXPECT_EQ(text("housename"), "甜蜜小窝");
    EXPECT_EQ(text("servername"), "一线");
    EXPECT_EQ(text("channelnum"), "频道3");
    EXPECT_EQ(fx->room->houseId, 77);
    // The residents' data, the mail headers, the own record, the bag lists: in this order.
    EXPECT_EQ(Sent(), (std::vector<std::pair<uint16_t, Bytes>>{{17012, {}}, {6000, {1}}, {2000, {}}, {7017, {}}}));
    // One flag of 1 for each of the four requests above.
    EXPECT_EQ(net->m_flags, (std::vector<int>{1, 1, 1, 1}));
    // The interface shows: its hide button on, its show button off.
    EXPECT_TRUE(Visible("uihide"));
    EXPECT_FALSE(Visible("uidisplay"));
    EXPECT_FALSE(state->IsInterfaceHidden());
    // The camera of the house is the active one.
    ASSERT_NE(state->GetCamera(), nullptr);
    EXPECT_EQ(cameras->GetActiveCamera(), state->GetCamera());
}

TEST_F(CohabitHouseState, TheDistrictByteShowsOneLabel)
{
    const char* const labels[] = {"LabMoonCity", "LabAngelCounty", "LabStarLight", "LabRainBow"};
    for (uint8_t district = 0; district <= 5; ++district) {
        house.district = district;
        Enter();
        // Districts count from 1 and the array from 0: district 3 shows labels[2], "LabStarLight".
        // Districts 0 and 5 match no k, so all four labels must be hidden.
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(Visible(labels[k]), district == k + 1) << int(district) << " " << labels[k];
        DropHouse();
    }
}

TEST_F(CohabitHouseState, TheSceneFollowsTheStyleAndNoStyleBuildsNone)
{
    const struct {
        // Styles 1 to 3 give scene 38 + style; the rows with 0, 4 and 255 lie outside that range
        // on both sides.
        uint8_t style;
        int scene; // 0: none
    } cases[] = {{1, 39}, {2, 40}, {3, 41}, {0, 0}, {4, 0}, {255, 0}};
    for (const auto& c : cases) {
        house.houseStyle = c.style;
        Enter();
        if (c.scene) {
            ASSERT_NE(state->GetStage(), nullptr) << int(c.style);
            EXPECT_EQ(state->GetStage()->GetSceneNumber(), c.scene);
        } else {
            EXPECT_EQ(state->GetStage(), nullptr) << int(c.style);
        }
        // The frame runs without a scene as with one.
        state->MainStep();
        DropHouse();
    }
}

TEST_F(CohabitHouseState, TheMarkerShowsTheFirstTaskDoneThenFailedThenOpen)
{
    const struct {
        // The status decides before the id does: with 5 open, 6 failed and 7 done, task 7 wins
        // though its id is the highest. Status 7 is none of the three and is passed over, so {5,
        // 7} alone gives marker 2, which means no marker, and with {9, 0} beside it task 9 is
        // taken.
        std::vector<std::pair<int32_t, uint8_t>> tasks;
        uint8_t marker;
        int32_t task;
    } cases[] = {
        {{}, 2, 0},
        {{{5, 7}}, 2, 0},
        {{{5, 0}, {6, 255}, {7, 1}}, 1, 7},
        {{{5, 0}, {6, 255}}, 255, 6},
        {{{5, 7}, {9, 0}}, 0, 9},
    };
    for (const auto& c : cases) {
        // The player manager outlives each house, so the tasks of the row before must be removed,
        // and the new ones added before Enter.
        fx->players->m_houseTasks.clear();
        for (const auto& [id, status] : c.tasks)
            AddTask(id, status);
        Enter();
        EXPECT_EQ(state->GetMarkerState(), c.marker) << c.task;
        EXPECT_EQ(state->GetMarker() != nullptr, c.marker != 2) << c.task;
        if (c.marker != 2) {
            EXPECT_EQ(state->GetTask().id, c.task);
            EXPECT_EQ(state->GetTask().name, "浇花" + std::to_string(c.task));
            EXPECT_EQ(state->GetTask().values[0], c.task * 10);
            EXPECT_EQ(state->GetTask().status, c.marker);
            EXPECT_TRUE(scene->GetRoot()->HasChild(state->GetMarker()));
        }
        DropHouse();
    }
}

TEST_F(CohabitHouseState, EachResidentHasAPlateAndTwoBubblesHandedToTheChat)
{
    Enter();
    for (int i = 0; i < 2; ++i) {
        const SHousePlate& plate = state->GetPlate(i);
        ASSERT_NE(plate.panel, nullptr) << i;
        EXPECT_EQ(plate.panel->m_parent, fx->ui->GetSubLayer(i));
        EXPECT_FALSE(plate.panel->IsVisible());
        for (int which = 0; which < 2; ++which) {
            Ctl2D::CCtlChatBubble* bubble = state->GetBubble(i, which);
            ASSERT_NE(bubble, nullptr) << i << which;
            EXPECT_EQ(bubble->m_folder, "Bubble2\\");
            EXPECT_EQ(bubble->m_maxBubbles, 4);
            // The second index picks the seat table: 0 is the bubble of maleInputs, 1 that of
            // femaleInputs, each with its own colour. The colour is checked on the bubble, its
            // input and the input's engine, since each keeps a copy.
            EXPECT_EQ(uint32_t(bubble->m_bubbleTextColour), which == 0 ? 0xFF3958A7u : 0xFF7C0037u);
            EXPECT_EQ(bubble->GetInput()->m_textColour, which == 0 ? 0xFF3958A7u : 0xFF7C0037u);
            EXPECT_TRUE(bubble->IsEditing());
            // The inline input is given a limit of 50 bytes (its text engine keeps no more than its
            // box shows).
            ASSERT_NE(bubble->GetInput()->GetEngine(), nullptr);
            EXPECT_EQ(bubble->GetInput()->m_maxLength, 50);
            EXPECT_EQ(bubble->GetInput()->GetEngine()->m_textColour, which == 0 ? 0xFF3958A7u : 0xFF7C0037u);
        }
        EXPECT_EQ(state->GetChatSeats().maleInputs[i], state->GetBubble(i, 0));
        EXPECT_EQ(state->GetChatSeats().femaleInputs[i], state->GetBubble(i, 1));
    }
    EXPECT_EQ(chat->GetSeatTables(), &state->GetChatSeats());
    // Leaving takes the chat's controls back, then the plates and bubbles leave the overlay
    // layers, which the next state uses.
    Ctl2D::CCtlBase* panel = state->GetPlate(1).panel;
    // Called directly to look at the state afterwards. DropHouse calls it again in TearDown, so
    // releasing twice must do no harm.
    state->ReleaseResources();
    EXPECT_EQ(chat->GetSeatTables(), nullptr);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(state->GetPlate(i).panel, nullptr);
        EXPECT_EQ(state->GetBubble(i, 0), nullptr);
        EXPECT_EQ(state->GetChatSeats().maleInputs[i], nullptr);
    }
    // The old panel pointer is only compared, never followed, because the panel may be gone by
    // now.
    for (Ctl2D::CCtlBase* c = fx->ui->GetSubLayer(1)->m_firstChild; c; c = c->m_nextSibling)
        EXPECT_NE(c, panel);
}

TEST_F(CohabitHouseState, TheHelpWindowFollowsTheOptionAndOkTurnsItOff)
{
    fx->options->SetHelpFlag(CGameOption::HELP_COHABIT, false);
    Enter();
    EXPECT_FALSE(Visible("Win_help"));
    DropHouse();
    for (const char* button : {"helpColse", "helpOk"}) {
        fx->options->SetHelpFlag(CGameOption::HELP_COHABIT, true);
        Enter();
        EXPECT_TRUE(Visible("Win_help"));
        Press(button);
        EXPECT_FALSE(Visible("Win_help")) << button;
        // 关闭 keeps the option; 确定 clears it and saves it.
        EXPECT_EQ(fx->options->GetHelpFlag(CGameOption::HELP_COHABIT), std::string(button) == "helpColse") << button;
        DropHouse();
    }
    // A second option object reads the same file, so this passes only if the cleared flag reached
    // the disk and not just the memory of the first object.
    CGameOption reread(fx->options->GetConfigPath().c_str());
    ASSERT_TRUE(reread.LoadLocal());
    EXPECT_FALSE(reread.GetHelpFlag(CGameOption::HELP_COHABIT));
}

TEST_F(CohabitHouseState, TheToggleHidesAndShowsTheInterface)
{
    Enter();
    Press("uihide");
    EXPECT_TRUE(state->IsInterfaceHidden());
    EXPECT_TRUE(Visible("uidisplay"));
    EXPECT_FALSE(Visible("uihide"));
    Press("uidisplay");
    EXPECT_FALSE(state->IsInterfaceHidden());
    EXPECT_FALSE(Visible("uidisplay"));
    EXPECT_TRUE(Visible("uihide"));
}

// The ways out: the request keeps its code and locks the input; the server's yes leads where the
// code says; any other answer keeps the player in.
TEST_F(CohabitHouseState, TheLeaveAnswerLeadsWhereTheCodeSays)
{
    // Code 23 is the one with two stops: next is 23, but the manager is asked for 16 with
    // hallFirst set and 23 deferred. Code 0 has no destination, so even a yes keeps the player in,
    // and -1 is a refusal of a code that otherwise works.
    const struct {
        int code;
        int32_t result;
        int next; // -1: stays
        int hallFirst;
        int requested; // the state manager goes there first (the family centre through the hall)
    } cases[] = {
        {12, 0, 16, 0, 16}, {21, 0, 16, 0, 16}, {22, 0, 16, 0, 16}, {23, 0, 23, 1, 16},
        {24, 0, 16, 0, 16}, {25, 0, 16, 0, 16}, {0, 0, -1, 0, -1}, {12, -1, -1, 0, -1},
    };
    for (const auto& c : cases) {
        // The state manager is shared by all rows, so the mark left by code 23 would show up in
        // the row after it.
        fx->states->SetHallFirst(0);
        Enter();
        net->m_sent.clear();
        // Set to 1 first, so that the 0 expected below can only come from the leave request.
        fx->ui->SetInputFlag(1);
        if (c.code == 12)
            Press("houseexit");
        else
            state->RequestLeave(c.code);
        EXPECT_EQ(Sent(), (std::vector<std::pair<uint16_t, Bytes>>{{13022, {}}})) << c.code;
        EXPECT_EQ(fx->ui->GetInputFlag(), 0) << c.code;
        EXPECT_EQ(fx->states->GetHallPage(), c.code);
        EXPECT_FALSE(state->IsLeaving());
        Answer(13023, I32(c.result));
        EXPECT_EQ(state->IsLeaving(), c.next != -1) << c.code << " " << c.result;
        EXPECT_EQ(state->GetNextState(), c.next) << c.code << " " << c.result;
        EXPECT_EQ(fx->states->GetHallFirst(), c.hallFirst) << c.code;
        if (c.next != -1) {
            EXPECT_TRUE(fx->ui->IsFadingOut()) << c.code;
            // The fade is ended by hand, so that a single frame is enough to pass the change on to
            // the state manager.
            fx->ui->StopFade();
            state->MainStep();
            EXPECT_EQ(fx->states->GetRequestedStateId(), c.requested) << c.code;
            if (c.hallFirst)
                EXPECT_EQ(fx->states->GetDeferredState(), c.next);
            ASSERT_FALSE(scenes.empty());
            EXPECT_EQ(scenes.back(), c.next);
        }
        DropHouse();
    }
}

TEST_F(CohabitHouseState, EscapeClosesTheFirstOpenDialogAndStillLeaves)
{
    std::vector<std::string> log;
    Enter();
    net->m_sent.clear();
    // The mail dialog is set first but the info dialog is the one that closes: the order of the
    // slots counts, not the order of opening, and one Esc closes just one.
    state->SetEscDialog(CStateCohabitHouse::ESC_PLAYER_MAIL, new CNotedDlg("mail", &log));
    state->SetEscDialog(CStateCohabitHouse::ESC_PLAYER_INFO, new CNotedDlg("info", &log));
    state->OnBack();
    EXPECT_EQ(log, std::vector<std::string>{"close info"});
    EXPECT_EQ(Sent(), (std::vector<std::pair<uint16_t, Bytes>>{{13022, {}}}));
    EXPECT_EQ(fx->states->GetHallPage(), 12);
    // The closed one goes with the next frame; the other stays open.
    state->MainStep();
    EXPECT_EQ(state->GetEscDialog(CStateCohabitHouse::ESC_PLAYER_INFO), nullptr);
    EXPECT_NE(state->GetEscDialog(CStateCohabitHouse::ESC_PLAYER_MAIL), nullptr);
}

TEST_F(CohabitHouseState, AResidentLeavingHidesItsPlateAndAnIndexPastTwoChangesNothing)
{
    Enter();
    // GetPlate returns a const reference, hence the cast. Plates are hidden after entry, so they
    // must be shown before a leaving resident can be seen to hide one.
    for (int i = 0; i < 2; ++i)
        const_cast<SHousePlate&>(state->GetPlate(i)).panel->SetVisible(true);
    // Values unlike the cleared ones, 0 and -1, so that both the index that is ignored and the one
    // that counts leave a visible trace.
    fx->room->pendingInviteFlag = 1;
    fx->room->pendingInviteSeat = 3;
    Answer(13024, {2});
    EXPECT_TRUE(state->GetPlate(0).panel->IsVisible());
    EXPECT_TRUE(state->GetPlate(1).panel->IsVisible());
    EXPECT_EQ(fx->room->pendingInviteFlag, 1);
    Answer(13024, {1});
    EXPECT_TRUE(state->GetPlate(0).panel->IsVisible());
    EXPECT_FALSE(state->GetPlate(1).panel->IsVisible());
    EXPECT_EQ(fx->room->pendingInviteFlag, 0);
    EXPECT_EQ(fx->room->pendingInviteSeat, -1);
    EXPECT_EQ(state->GetResident(1), nullptr);
    // A body that ends early changes nothing.
    Answer(13024, {});
    // Plate 0 is the one to check: a missing index read as 0 would hide it.
    EXPECT_TRUE(state->GetPlate(0).panel->IsVisible());
}

TEST_F(CohabitHouseState, APopMenuIsKeptOnTheScreen)
{
    Enter();
    Ctl2D::CCtlBase* menu = fx->Ctl("helpText");
    ASSERT_NE(menu, nullptr);
    // Any control can stand as the menu, as only its position is looked at.
    state->SetPopMenu(menu);
    const struct {
        int left, top, width, height, x, y, atX, atY;
    } cases[] = {
        {0, 0, 120, 80, 750, 100, 680, 100},
        {0, 0, 120, 80, 100, 590, 100, 520},
        {0, 0, 120, 80, 680, 520, 680, 520},
        {10, 20, 120, 80, 700, 550, 670, 500},
    };
    for (const auto& c : cases) {
        state->ClampPopupToScreen(c.left, c.top, c.width, c.height, c.x, c.y);
        EXPECT_EQ(int(menu->m_x), c.atX) << c.x;
        EXPECT_EQ(int(menu->m_y), c.atY) << c.y;
    }
}

} // namespace cohabit_house_state_test
