// The whole client on the starter set against the demo server's rules over TLS: in the channel
// lobby the pet button opens the real pet dialog through the lobby's link; it asks for the list
// (11010), the one pet arrives and the dialog asks for the pet bag (11014); "takeon" sends 11006
// {id, u8 1}, and the granted change (11007 0) asks for the list again. The cabinet: the demo's
// pet bag (11015) fills the clothes page with its expired hat; on the item page the cake's double
// click and OK send 11004 {item, pet}, whose answer (11005 0) asks for the list again; the rename
// card's window sends the typed name.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "dialog/pet/PetDlgUi.h"
#include "net/NetHandler.h"
#include "platform/Settings.h"
#include "state/StateBase.h"
#include "state/StateMgr.h"
#include "state/lobby/StateLobby.h"
#include "state/login/StateLogin.h"
#include "support/CloseQuestion.h"
#include "support/DemoRulesPeer.h"
#include "support/HangGuard.h"
#include "support/LobbyRootRun.h"
#include "support/RootTestUi.h"
#include "support/StarterRootTest.h"
#include "support/net/PeerScript.h"
#include "support/net/TestPeer.h"
#include "system/InstanceMgr.h"
#include "system/QelGameMgr.h"
#include "system/QelMain.h"

namespace pet_info_root_test {

namespace {

struct SSeen {
    std::string petName;
    std::string expiredLabel; // the clothes page's first cell
    std::string cakeQuestion, cakeAnswer, renameAnswer;
    int itemPictures = 0; // the item page's cells that show a picture from the starter set
};
using DriveStep = void (*)(CStateMgr* mgr, IState* state);
DriveStep g_script = nullptr;
SSeen g_seen;
testsupport::SLobbyRootRun& g_run = testsupport::LobbyRootRun();
using namespace testsupport::lobbyroot;

// The pet dialog's own controls: the UI manager's registry may hold the same names for the item
// bag's layout, which the lobby loaded earlier.
void PetRaise(const char* name, int event)
{
    Ctl2D::CCtlBase* control = petdlg::Ctl(name);
    if (!control)
        return Fail(std::string("no pet dialog control ") + name);
    const auto sender = reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(control));
    // A click carries (code, sender, position), a double click (sender, position).
    if (event == Ctl2D::kOnDoubleClick)
        control->Raise(event, sender, 0);
    else
        control->Raise(event, 0, sender, 0);
}

bool Shown(const char* name)
{
    Ctl2D::CCtlBase* control = petdlg::Ctl(name);
    return control && control->IsVisible();
}

std::string PetLabel(const char* name)
{
    auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(petdlg::Ctl(name));
    return label ? label->GetText() : "";
}

void Drive(CQelGameMgr::EEvent event, const char*, bool)
{
    IState* state = Frame(event);
    if (!state)
        return;
    CStateMgr* mgr = CStateMgr::Get();
    g_script(mgr, state);
}

// Into the lobby and the pet dialog open: stages 0 to 2.
void OpenPetDialog(CStateMgr* mgr, IState* state)
{
    switch (g_run.stage) {
    case 0: return ConnectThenLobby(mgr, state);
    case 1: // the lobby asks about the unread mail: No; then the pet button
        return AnswerMailQuestion(state, "Dialog-No");
    case 2:
        if (++g_run.wait < 5)
            return;
        Click("Pet");
        return Next();
    default: return;
    }
}

void CarryScript(CStateMgr* mgr, IState* state)
{
    if (g_run.stage <= 2)
        return OpenPetDialog(mgr, state);
    switch (g_run.stage) {
    case 3: { // the list arrives: the pet's name, and "takeon" for a resting pet
        Ctl2D::CCtlBase* takeOn = testsupport::UiCtl("takeon");
        if (testsupport::UiLabel("petname").empty() || !takeOn || takeOn->IsDisabled())
            return;
        g_seen.petName = testsupport::UiLabel("petname");
        Click("takeon");
        return Next();
    }
    case 4: // the granted change asks for the list again, which gives input back
        if (++g_run.wait < 120)
            return;
        return Finish();
    default: return;
    }
}

void CabinetScript(CStateMgr* mgr, IState* state)
{
    if (g_run.stage <= 2)
        return OpenPetDialog(mgr, state);
    switch (g_run.stage) {
    case 3: // the pet bag fills the clothes page: the expired hat, and nothing beside it
        if (PetLabel("petname").empty() || !Shown("ExpireFlag1") || ++g_run.wait < 3)
            return;
        if (!Shown("CabinetButton1") || Shown("CabinetButton2"))
            return Fail("the clothes page shows more than the one expired hat");
        g_seen.expiredLabel = "ExpireFlag1";
        PetRaise("item", Ctl2D::kOnClick);
        return Next();
    case 4: // the item page: the rename card, then the three cakes
        if (PetLabel("CabinetLabel2") != "X3")
            return;
        for (const char* cell : {"CabinetItem1", "CabinetItem2"}) {
            auto* show = dynamic_cast<Ctl2D::CCtlAvtShow*>(petdlg::Ctl(cell));
            g_seen.itemPictures += show && show->m_pPicture ? 1 : 0;
        }
        PetRaise("CabinetButton2", Ctl2D::kOnDoubleClick);
        return Next();
    case 5:
        if (testsupport::UiNoticeText().empty())
            return;
        g_seen.cakeQuestion = testsupport::UiNoticeText();
        Click("Dialog-OK");
        return Next();
    case 6: // the answer speaks, and the list is asked for again
        if (testsupport::UiNoticeText().find("蛋糕后") == std::string::npos)
            return;
        g_seen.cakeAnswer = testsupport::UiNoticeText();
        Click("Dialog-Close");
        return Next();
    case 7: // the bag again after the list: the rename card opens its window
        if (++g_run.wait < 60 || PetLabel("CabinetLabel1") != "X1")
            return;
        PetRaise("CabinetButton1", Ctl2D::kOnDoubleClick);
        return Next();
    case 8:
        if (!Shown("PetChangename"))
            return;
        if (auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(petdlg::Ctl("Petname")))
            edit->SetText("Lucky");
        PetRaise("Changenameok", Ctl2D::kOnClick);
        return Next();
    case 9:
        if (testsupport::UiNoticeText().find("改名成功") == std::string::npos || Shown("PetChangename"))
            return;
        g_seen.renameAnswer = testsupport::UiNoticeText();
        return Finish();
    default: return;
    }
}

void KeepBox(const std::string&, const std::string&, plat::MessageBoxIcon) {}

class PetInfoRoot : public testsupport::CStarterRootTest {
protected:
    PetInfoRoot() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        g_seen = SSeen{};
        g_run = {};
        g_run.stage = 0;
        g_run.wait = 0;
        // The way to the pet dialog (log-in, lobby, the dialog) takes some 45 s in the sanitised
        // build; a busy two-core machine can need twice that.
        g_run.deadline = testsupport::HangGuardDeadline();
        g_script = &CarryScript;
        CStarterRootTest::SetUp();
        CQelGameMgr::SetObserver(&Drive);
    }
    // The client against the demo server's rules until the script finishes or fails.
    void RunAgainstTheDemo(CTestPeer& peer)
    {
        ASSERT_TRUE(testsupport::LoadChannelLobbyDemoRules(peer));
        peer.TrustInSettings();
        peer.Start();
        g_run.port = peer.GetPort();
        const std::string args = "127.0.0.1 " + std::to_string(peer.GetPort()) + " 0";
        EXPECT_EQ(QelWinMain(args.c_str(), m_hooks), 0);
        peer.RequestStop();
        EXPECT_TRUE(peer.WaitDone(10000));
        EXPECT_EQ(g_run.failure, "");
        EXPECT_TRUE(g_run.done);
    }
    void TearDown() override
    {
        CQelGameMgr::SetObserver(nullptr);
        plat::GetSettings().Erase("net.caFile");
        CStarterRootTest::TearDown();
    }
};

} // namespace

TEST_F(PetInfoRoot, LobbyOpensThePetDialogWhichListsCarriesAndAsksAgain)
{
    CTestPeer peer;
    RunAgainstTheDemo(peer);
    EXPECT_EQ(g_seen.petName, "小白");
    // The dialog's requests as the peer received them, in order.
    std::vector<uint16_t> order;
    std::vector<std::vector<uint8_t>> states;
    for (const CMsg& m : peer.GetReceived()) {
        const uint16_t id = m.GetID();
        if (id == 11010 || id == 11014 || id == 11006)
            order.push_back(id);
        if (id == 11006)
            states.emplace_back(m.GetBody(), m.GetBody() + m.GetBodySize());
    }
    // The lobby asks for the pet bag (11014) on its own too: only the dialog's order is checked.
    const auto carry = std::find(order.begin(), order.end(), uint16_t(11006));
    ASSERT_NE(carry, order.end());
    EXPECT_NE(std::find(order.begin(), carry, uint16_t(11010)), carry) << "the list was asked for first";
    const auto firstList = std::find(order.begin(), carry, uint16_t(11010));
    EXPECT_NE(std::find(firstList, carry, uint16_t(11014)), carry) << "the list's answer asked for the bag";
    // After the carry the first request other than the lobby's own bag request is the list, and
    // the bag follows that list.
    std::vector<uint16_t> after(carry + 1, order.end());
    const auto list = std::find_if(after.begin(), after.end(), [](uint16_t id) { return id != 11014; });
    ASSERT_NE(list, after.end());
    EXPECT_EQ(*list, 11010) << "the granted change asks for the list again";
    EXPECT_NE(std::find(list + 1, after.end(), uint16_t(11014)), after.end()) << "the list's answer asked for the bag";
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0], (std::vector<uint8_t>{1, 0, 0, 0, 1}));
}

TEST_F(PetInfoRoot, TheCabinetShowsThePetBagUsesACakeAndRenames)
{
    g_script = &CabinetScript;
    CTestPeer peer;
    RunAgainstTheDemo(peer);
    EXPECT_EQ(g_seen.expiredLabel, "ExpireFlag1");
    EXPECT_EQ(g_seen.itemPictures, 2);
    EXPECT_EQ(g_seen.cakeQuestion, "要给小白使用生日蛋糕吗? ");
    EXPECT_EQ(g_seen.cakeAnswer, "小白吃了蛋糕后经验值增长了50\n（1小时内不能再次食用）");
    EXPECT_EQ(g_seen.renameAnswer, "恭喜!伙伴改名成功!");
    std::vector<std::vector<uint8_t>> uses;
    bool listAfterUse = false;
    for (const CMsg& m : peer.GetReceived()) {
        if (m.GetID() == 11004)
            uses.emplace_back(m.GetBody(), m.GetBody() + m.GetBodySize());
        if (m.GetID() == 11010 && uses.size() == 1)
            listAfterUse = true;
    }
    ASSERT_EQ(uses.size(), 2u);
    // The cake 1090007 for pet 1; then the rename card 1090011 for pet 1 with the name.
    EXPECT_EQ(uses[0], (std::vector<uint8_t>{0xD7, 0xA1, 0x10, 0x00, 1, 0, 0, 0}));
    EXPECT_EQ(uses[1], (std::vector<uint8_t>{0xDB, 0xA1, 0x10, 0x00, 1, 0, 0, 0, 5, 0, 'L', 'u', 'c', 'k', 'y'}));
    EXPECT_TRUE(listAfterUse) << "the use answer (11005 0) asks for the list";
}

} // namespace pet_info_root_test
