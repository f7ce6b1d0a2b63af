/*
 * Checks the game manager's step tables from the UI side. One test compares the names and order of
 * the UI steps, the other runs single render steps by name and counts draws. The steps are handed
 * only the game, so the counts also show that they reach the manager the fixture made.
 */
#include <cstring>

#include "system/QelGameMgr.h"
#include "system/QelGameMgrSteps.h"
#include "ui/UIMgrFixture.h"

using namespace uitest;

namespace {

// A control that counts how often it is drawn.
class CDrawCount : public CLogCtl {
public:
    CDrawCount() : CLogCtl("count", nullptr) {}
    bool Draw(Ctl2D::C2DElement* parent) override
    {
        ++draws;
        return CLogCtl::Draw(parent);
    }
    int draws = 0;
};

// The UI steps of the game manager's frame, in the frame's order.
std::vector<std::string> UiSteps(const SGameStep* steps, size_t count)
{
    std::vector<std::string> names;
    for (size_t i = 0; i < count; ++i) {
        // 11 is the length of the prefix with both colons, so a step of a class whose name merely
        // starts with the same letters is left out.
        if (std::strncmp(steps[i].name, "CQelUIMgr::", 11) == 0) {
            EXPECT_NE(steps[i].run, nullptr) << steps[i].name;
            names.push_back(steps[i].name);
        }
    }
    return names;
}

// A name that is not in the table, or has no function, runs nothing and reports nothing, so a zero
// count means something just when the same name draws elsewhere in the test.
void RunStep(const char* name, CQelGameMgr& game)
{
    for (size_t i = 0; i < kGameRenderStepCount; ++i)
        if (std::strcmp(kGameRenderSteps[i].name, name) == 0 && kGameRenderSteps[i].run)
            kGameRenderSteps[i].run(game);
}

TEST_F(UIMgrTest, TheFrameUpdatesAndDrawsTheLayersInOrder)
{
    EXPECT_EQ(UiSteps(kGameUpdateSteps, kGameUpdateStepCount), (std::vector<std::string>{"CQelUIMgr::Update"}));
    EXPECT_EQ(UiSteps(kGameRenderSteps, kGameRenderStepCount),
              (std::vector<std::string>{"CQelUIMgr::RenderBackLayer", "CQelUIMgr::RenderLayer1",
                                        "CQelUIMgr::RenderScreens", "CQelUIMgr::RenderFadeTop",
                                        "CQelUIMgr::RenderLayer10"}));
}

TEST_F(UIMgrTest, RecordingLayerIsDrawnOnlyWhileRecording)
{
    CQelGameMgr game;
    auto* overlay = new CDrawCount();
    auto* top = new CDrawCount();
    m_mgr->AddToLayer(10, overlay);
    m_mgr->AddToLayer(15, top);

    RunStep("CQelUIMgr::RenderScreens", game);
    RunStep("CQelUIMgr::RenderFadeTop", game);
    RunStep("CQelUIMgr::RenderLayer10", game);
    EXPECT_EQ(overlay->draws, 0);
    EXPECT_EQ(top->draws, 1);

    game.SetRecording(true);
    RunStep("CQelUIMgr::RenderLayer10", game);
    EXPECT_EQ(overlay->draws, 1);
}

} // namespace
