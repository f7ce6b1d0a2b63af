// Developer state 30 on its screen: the three lists of a code-built "avatar.xml", the catalogue
// read from a fixture "datas\dress.txt", the avatar show it dresses, and Escape back to 29.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../avatar/AvatarFixture.h"
#include "../ui/UIMgrFixture.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/lists/CtlReportList.h"
#include "state/StateAvatarView.h"
#include "state/StateMgr.h"
#include "support/FakeNetHandler.h"
#include "support/TempCwd.h"
#include "system/files/Package.h"
#include "system/files/ResourceMgr.h"
#include "support/ScriptedInputMgr.h"
#include "system/scene/SceneMgr.h"
#include "system/scene/SceneResources.h"

namespace fs = std::filesystem;
using namespace Ctl2D;

namespace {

// Gives the state what it needs to run on a screen: a layout built by code, resource files written
// to disk, and resource and scene managers held as members.
class AvatarViewScreen : public uitest::UIMgrTest {
protected:
    void SetUp() override
    {
        UIMgrTest::SetUp();
        // A connected network client: the state machine takes requests only while connected.
        m_instance.reset();
        // The old manager is already gone here. Assigning to m_instance without the reset would
        // build the new one while the old one was still alive.
        m_clock = new uitest::CFakeClock();
        auto* net = new CFakeNetHandler();
        net->SetConnected(true);
        m_instance = std::make_unique<CInstanceMgr>(nullptr, m_clock, net);
        SaveStartDirectory();
        fs::create_directories("datas/avatar");
        const std::vector<uint8_t> hrc = fixture::WriteHrc(avatar_test::BipedFrames());
        for (const char* name : {"male.hrc", "female.hrc"})
            testsupport::WriteBytes(std::string("datas/avatar/") + name, hrc);
        // Sexes and parts are mixed so that the filters have lines to leave out. The temporary
        // stream closes at the end of the statement, so the file is complete before anything reads
        // it.
        std::ofstream("datas/dress.txt") << "b_hair.msh boy hair 1\n"
                                            "g_leg1.msh girl leg 2\n"
                                            "b_leg.msh boy leg 3\n"
                                            "g_leg2.msh girl leg 4\n"
                                            "g_hair.msh girl hair 5\n";
        SetResourceFolder("");
        RegisterSceneResources(resources);
        // The body runs when the layout is loaded, not here. Controls are found by their
        // registered names, so these strings must match the ones looked up. The lists are stacked
        // at y 0, 100 and 200.
        m_loader->layouts["avatar.xml"] = [this](CCtlBase* root) {
            auto* show = new CCtlAvtShow;
            const SRectI r{0, 0, 100, 100};
            show->Create("AvatarShow", &r, root);
            m_mgr->RegisterCtl("AvatarShow", show);
            int y = 0;
            for (const char* name : {"Gender", "PartType", "PartModel"}) {
                auto* list = new CCtlReportList;
                const SRectI lr{200, y, 300, y + 100};
                y += 100;
                list->Create(nullptr, &lr, root, nullptr);
                list->SetColumnCount(1);
                m_mgr->RegisterCtl(name, list);
            }
            return true;
        };
    }
    void TearDown() override
    {
        SetResourceFolder("");
        ResetCurrentPackage();
        UIMgrTest::TearDown();
    }
    // Gives null when the control is not a CCtlReportList. Rows does not check for that, so a list
    // must exist before its rows are asked for.
    CCtlReportList* List(const char* name) { return dynamic_cast<CCtlReportList*>(m_mgr->FindCtl(name)); }
    // Needs no row count: it reads on until GetItemText returns false, so an empty list gives an
    // empty vector.
    std::vector<std::string> Rows(const char* name)
    {
        std::vector<std::string> rows;
        std::string text;
        for (int32_t i = 0; List(name)->GetItemText(i, 0, text); ++i)
            rows.push_back(text);
        return rows;
    }

    // Declared ahead of the resource and scene managers, so it is built before them and destroyed
    // after them.
    CTempCwd cwd;
    CResourceMgr resources;
    CSceneMgr scene;
};

} // namespace

TEST_F(AvatarViewScreen, GirlAndLegListTheCatalogueAndEscapeLeavesForTheMenu)
{
    CStateMgr states;
    testsupport::CScriptedInputMgr keys;
    auto owned = std::make_unique<CStateAvatarView>();
    CStateAvatarView* state = owned.get();
    state->Initialize();
    ASSERT_NE(List("Gender"), nullptr);
    EXPECT_EQ(Rows("Gender"), (std::vector<std::string>{"boy", "girl"}));
    EXPECT_EQ(Rows("PartType"), (std::vector<std::string>{"hair", "head", "hand", "body", "leg", "foot"}));
    EXPECT_EQ(state->GetCatalogue().size(), 5u);
    auto* show = dynamic_cast<CCtlAvtShow*>(m_mgr->FindCtl("AvatarShow"));
    ASSERT_NE(show, nullptr);
    EXPECT_NE(show->m_pMain, nullptr);
    EXPECT_EQ(show->m_bMale, 1);

    // "girl", then "leg": the girls' leg lines in file order.
    List("Gender")->SelectItem(1);
    // The handler is called by hand with the row just selected, so list and state agree on the
    // choice.
    state->SetGender(List("Gender"), 1);
    EXPECT_TRUE(Rows("PartModel").empty());
    // Row 4 is "leg", but the catalogue reader gives leg slot 3, and hair, row 0, slot 1. A row
    // number is not a slot number.
    List("PartType")->SelectItem(4);
    state->OnPartType(List("PartType"), 4);
    // b_leg.msh has the right part but the wrong sex, g_hair.msh the reverse, so both are left
    // out.
    EXPECT_EQ(Rows("PartModel"), (std::vector<std::string>{"g_leg1.msh", "g_leg2.msh"}));
    // "boy" and "hair": only the boy's hair line.
    List("Gender")->SelectItem(0);
    state->SetGender(List("Gender"), 0);
    List("PartType")->SelectItem(0);
    state->OnPartType(List("PartType"), 0);
    EXPECT_EQ(Rows("PartModel"), (std::vector<std::string>{"b_hair.msh"}));
    List("PartModel")->SelectItem(0);
    state->OnPartModel(List("PartModel"), 0); // the mesh does not load: the slot stays empty
    EXPECT_EQ(state->GetAvatar()->GetPart(1), nullptr);

    // Escape: the phase becomes leaving; the leaving step requests 29 and frees the avatar.
    state->SetPhase(IState::PHASE_RUNNING);
    // No key is held yet, so the phase must stay. With the key held, the next call changes the
    // phase, and the one after it does the leaving step.
    state->Update();
    EXPECT_EQ(state->GetPhase(), IState::PHASE_RUNNING);
    keys.held.insert(0x01);
    state->Update();
    EXPECT_EQ(state->GetPhase(), IState::PHASE_LEAVING);
    static_cast<IState*>(state)->Update();
    EXPECT_EQ(states.GetRequestedStateId(), 29);
    EXPECT_EQ(state->GetAvatar(), nullptr);
    EXPECT_EQ(state->GetCamera(), nullptr);
    // A null GetAvatar alone would not prove that the avatar's node left the scene.
    EXPECT_EQ(scene.GetRoot()->GetFirstChild(), nullptr);
}
