// The community hall's program (scene 49): building fades under the mouse, window flicker and
// the phases the hall state sets, frame steps and fireworks.
#include "system/scene/ModelNode.h"
#include "system/stage/StageClock.h"
#include "system/stage/StageProgramHelpers.h"
#include "system/stage/StageTables.h"

using plat::math::Vector3;
using namespace stageprog;

namespace {
// Building b is scene object 8 + b.
constexpr uint32_t kFirstBuilding = 8;
constexpr uint32_t kWindow = 19;
// The values are indexes for GetFrameList. The three YANHUA entries have to stay consecutive,
// because Hall reaches them as LIST_YANHUA1 + f.
enum { LIST_LIGHT, LIST_SCREEN, LIST_PAIDENG1, LIST_PAIDENG2, LIST_PAIDENG3, LIST_YANHUA1, LIST_YANHUA2,
       LIST_YANHUA3, LIST_BUS1, LIST_BUS2, LIST_CAR };
} // namespace

// Moves one building on by one step and has to be called each frame while it fades. buildingFade
// is 0 when dark, 1 while fading in, 2 when lit and 3 while fading out; a call in state 2 or 3
// does nothing.
void CStageScene::FadeInBuilding(int b)
{
    if (b < 0 || b >= kHallBuildings)
        return;
    const uint32_t now = StageNow();
    if (buildingFade[b] == 0) {
        buildingFade[b] = 1;
        buildingFadeStart[b] = now;
    } else if (buildingFade[b] == 1) {
        const uint32_t e = now - buildingFadeStart[b];
        // With a fadeLength of 1000, 500 ms gives 500 * 255 / 1000 = 127. The test also keeps a
        // zero length away from the division.
        if (e < fadeLength)
            SetColour(*this, kFirstBuilding + uint32_t(b), Grey(e * 255 / fadeLength));
        if (e > fadeLength)
            buildingFade[b] = 2;
    }
}

// The mirror of FadeInBuilding: it starts only from state 2, so a building still fading in is not
// turned back halfway.
void CStageScene::FadeOutBuilding(int b)
{
    if (b < 0 || b >= kHallBuildings)
        return;
    const uint32_t now = StageNow();
    if (buildingFade[b] == 2) {
        buildingFade[b] = 3;
        buildingFadeStart[b] = now;
    } else if (buildingFade[b] == 3) {
        const uint32_t e = now - buildingFadeStart[b];
        if (e < fadeLength)
            SetColour(*this, kFirstBuilding + uint32_t(b), Grey((fadeLength - e) * 255 / fadeLength));
        // Back in state 0, the building is painted black by phase 1 of Hall on each frame, which
        // clears the last faint shade.
        if (e > fadeLength)
            buildingFade[b] = 0;
    }
}

void CStagePrograms::Hall(CStageScene& s)
{
    SStageProgramState& st = StageProgramState();
    const uint32_t now = StageNow();
    // From object number to building index: 11 gives 3. Anything outside 8 to 16 gives -1, which
    // matches no building, so all lit ones fade out.
    const int hovered = s.hallHovered >= 8 && s.hallHovered <= 16 ? s.hallHovered - 8 : -1;
    switch (s.hallPhase) {
    case 0:
        st.flickerTimer = now;
        s.hallPhase = 1;
        // The pillars, stars and fireworks join the hall now.
        for (uint32_t i : {20u, 21u, 22u, 23u, 24u, 25u, 29u, 30u, 31u})
            if (CModelNode* node = s.GetObjectNode(i); node && s.sceneRoot && !node->GetParent())
                s.sceneRoot->AddChild(node);
        break;
    case 1:
        for (int b = 0; b < CStageScene::kHallBuildings; ++b)
            if (s.buildingFade[b] == 0)
                SetColour(s, kFirstBuilding + uint32_t(b), 0);
        // This call only sets state 1 and the start time; the loop below calls again in the same
        // frame and paints the first shade.
        if (hovered >= 0 && s.buildingFade[hovered] == 0)
            s.FadeInBuilding(hovered);
        // Fades always run to their end. A building the mouse leaves during its fade-in reaches
        // state 2 first and then fades out; one hovered again during its fade-out has to reach 0
        // before it can start anew.
        for (int b = 0; b < CStageScene::kHallBuildings; ++b) {
            if (s.buildingFade[b] == 1)
                s.FadeInBuilding(b);
            else if (s.buildingFade[b] == 2 && b != hovered)
                s.FadeOutBuilding(b);
            else if (s.buildingFade[b] == 3)
                s.FadeOutBuilding(b);
        }
        if (now - st.flickerTimer > 125) {
            st.flickerTimer = now;
            st.flicker = (st.flicker + 1) % stagetables::kFlickerStepCount;
            // The table value is used as a percentage and the result is cut to a whole number: 50
            // gives 127.
            const uint32_t c = uint32_t(double(stagetables::HallFlicker(st.flicker)) * 0.01 * 255.0);
            SetColour(s, kWindow, Grey(c));
        }
        break;
    case 2:
        for (int b = 0; b < CStageScene::kHallBuildings; ++b)
            SetColour(s, kFirstBuilding + uint32_t(b), 0);
        SetColour(s, kWindow, 0);
        break;
    // Phase 3 paints the window white and leads to 4, which does so again and leads to 5. No case
    // handles 5 or 6, so the hall rests there until the phase is set from outside.
    case 3:
    case 4:
        SetColour(s, kWindow, 0xFFFFFF);
        ++s.hallPhase;
        break;
    // Phase 7 leads through 8 to 9, which keeps the window black from then on.
    case 7:
        s.hallPhase = 8;
        break;
    case 8:
        SetColour(s, kWindow, 0);
        s.hallPhase = 9;
        break;
    case 9:
        SetColour(s, kWindow, 0);
        break;
    default:
        break;
    }

    auto list = [&](uint32_t i) -> const std::vector<uint32_t>& { return s.GetFrameList(i); };
    SStageProgramState::Step* steps = st.hallSteps;
    // The first timer drives all five lists, so they step in the same frame, each with its own
    // frame counter.
    if (StageElapsed(&steps[0].timer, 200)) {
        FrameStep(s, 17, list(LIST_LIGHT), steps[0].frame);
        FrameStep(s, 18, list(LIST_SCREEN), steps[1].frame);
        FrameStep(s, 26, list(LIST_PAIDENG1), steps[2].frame);
        FrameStep(s, 27, list(LIST_PAIDENG2), steps[3].frame);
        FrameStep(s, 28, list(LIST_PAIDENG3), steps[4].frame);
    }
    if (StageElapsed(&st.fireworkTimer, 100)) {
        static const uint32_t kShown[3] = {11, 13, 12};
        static const uint32_t kCycle[3] = {31, 46, 52};
        // The counter runs on past the pictures to make a pause. The first firework sets pictures
        // at counts 0 to 10, then nothing from 11 to 30, and starts over after 31 steps, about 3.1
        // seconds. The unequal cycles keep the three from repeating in step.
        for (uint32_t f = 0; f < 3; ++f) {
            uint32_t& i = st.fireworks[f];
            const auto& frames = list(LIST_YANHUA1 + f);
            if (i < kShown[f] && i < frames.size())
                s.SetObjectTexture(29 + f, frames[i]);
            i = (i + 1) % kCycle[f];
        }
    }
    // Each vehicle list has its own timer, so their steps do not fall together.
    if (StageElapsed(&steps[5].timer, 500))
        FrameStep(s, 35, list(LIST_BUS1), steps[5].frame);
    if (StageElapsed(&steps[6].timer, 600))
        FrameStep(s, 36, list(LIST_BUS2), steps[6].frame);
    if (StageElapsed(&steps[7].timer, 700))
        FrameStep(s, 38, list(LIST_CAR), steps[7].frame);

    static const Vector3 kSparks[5] = {{-248.082f, 272.782f, 543.951f}, {-108.945f, 317.135f, 543.951f},
                                       {48.091f, 373.175f, 612.525f},   {267.601f, 279.957f, 543.951f},
                                       {352.532f, 256.412f, 517.363f}};
    // Placed again on every frame, and only as many as the scene has effects.
    for (uint32_t i = 0; i < 5 && i < s.sceneEffectCount; ++i)
        s.sceneEffects[i].SetTransform(kSparks[i], Vector3(), Vector3(20, 20, 20));
}
