// The per-frame programs of the stage scenes, by scene number (the hall's is
// StageProgramHall.cpp).
#include "system/stage/StagePrograms.h"

#include <cmath>

#include "system/scene/BillboardSet.h"
#include "system/scene/ModelNode.h"
#include "system/stage/MapObject.h"
#include "system/stage/StageClock.h"
#include "system/stage/StageProgramHelpers.h"
#include "system/stage/StageTables.h"

using plat::math::Vector3;
using namespace stageprog;

namespace {

// The programs reach their counters through g_state, so a newly installed set is used from the
// next Run on.
SStageProgramState g_builtIn;
SStageProgramState* g_state = &g_builtIn;

constexpr float kTwoPi = 6.28319f;

// Every `period` ms on a program's own timer.
bool Every(uint32_t& timer, uint32_t period)
{
    return StageElapsed(&timer, period);
}

// A scroll value that is set back to 0 before the step when it reaches `limit` (or passes it when
// `strictly`), written on one axis, then advanced.
void ScrollBefore(CStageScene& s, uint32_t obj, float& value, float speed, bool onU, bool strictly = false)
{
    // The limit is 1. The reset comes before the write, so with speed 0.003 the last offset drawn
    // is about 0.999; the value then rests at 1.002 until the next call writes 0. The other axis
    // is written as 0 each time.
    if (strictly ? value > 1.0f : value >= 1.0f)
        value = 0.0f;
    SetOffset(s, obj, onU ? value : 0.0f, onU ? 0.0f : value);
    value += speed;
}

void Place(CEffectInstance& e, const Vector3& p, const Vector3& rotation, float scale)
{
    e.SetTransform(p, rotation, Vector3(scale, scale, scale));
}

} // namespace

SStageProgramState& StageProgramState()
{
    return *g_state;
}

void SetStageProgramState(SStageProgramState* state)
{
    // Only the pointer is kept, so an installed set must stay alive until another one, or null,
    // replaces it.
    g_state = state ? state : &g_builtIn;
}

void CStageScene::Update()
{
    // The controller goes first, so where both write the same object the program's value stands
    // for the frame.
    if (controller)
        controller->Update();
    CStagePrograms::Run(*this);
}

void CStageScene::PlaceScene36Effects()
{
    static const Vector3 kPlaces[3] = {{70.095f, 70.066f, 50.379f}, {50.831f, 70.37f, 50.4f}, {-50.76f, 70.37f, 50.073f}};
    static const float kScales[3] = {10, 20, 10};
    // Scene 36 uses effects 4 to 6 of the block of ten.
    for (int i = 0; i < 3; ++i)
        Place(effects[4 + i], kPlaces[i], Vector3(0, 90, 0), kScales[i]);
}

void CStagePrograms::Run(CStageScene& s)
{
    SStageProgramState& st = StageProgramState();
    // The stamp is a member of the scene object, while the counters in st outlive the scene. A
    // program can therefore resume at an old frame with a new stamp.
    uint32_t& stamp = s.animationStamp;
    auto list = [&](uint32_t i) -> const std::vector<uint32_t>& { return s.GetFrameList(i); };
    switch (s.sceneNumber) {
    case 3:
        if (Every(stamp, 300)) {
            // The counter is stored as p + 1 and may equal the frame count, so it is wrapped here
            // on reading. The table's entries index handles, so they must stay below its 6 slots.
            const uint32_t p = st.tileFrame % stagetables::kTileFrameCount;
            for (uint32_t i = 0; i < stagetables::kTileCount; ++i)
                s.SetObjectTexture(i, s.handles[stagetables::TileTexture(p, i)]);
            st.tileFrame = p + 1;
        }
        break;
    case 4:
        // Both phases advance per frame, not per millisecond, so the speed follows the frame rate.
        // A full swing takes about 6283 frames for seaA and 1571 for seaB. Setting the phase back
        // after a whole turn keeps the sine nearly continuous.
        if (st.seaA > kTwoPi)
            st.seaA = 0;
        if (st.seaB > kTwoPi)
            st.seaB = 0;
        st.seaA += 0.001f;
        st.seaB += 0.004f;
        SetOffset(s, 3, 0.0f, -0.25f * std::sin(st.seaB));
        SetOffset(s, 4, 0.5f * std::sin(st.seaA), 0.0f);
        if (Every(stamp, 100)) {
            // One counter drives both lists and wraps at 32, whatever their lengths. With a list
            // of 30, frames 30 and 31 leave that object's last texture in place, and the two
            // objects stay in step. The equality test is enough because the counter rises by one
            // and is tested before each use.
            if (st.seaFrame == 32)
                st.seaFrame = 0;
            if (st.seaFrame < list(0).size())
                s.SetObjectTexture(0, list(0)[st.seaFrame]);
            if (st.seaFrame < list(1).size())
                s.SetObjectTexture(1, list(1)[st.seaFrame]);
            ++st.seaFrame;
        }
        break;
    case 5:
        if (Every(stamp, 500)) {
            FrameStep(s, 1, list(0), st.xmasText);
            FrameStep(s, 0, list(1), st.xmasTree);
        }
        break;
    case 6:
        if (Every(stamp, 300)) {
            auto ring = [&](uint32_t first, uint32_t count, uint32_t& c) {
                for (uint32_t i = 0; i < count; ++i) {
                    // The counter runs from 0 to count + 2. Up to count, the first c lamps take
                    // handle 1 and the rest handle 0; then all take 0, then all take 1, and the
                    // cycle restarts. With 4 lamps, c = 2 gives 1,1,0,0, c = 4 gives all 1, c = 5
                    // all 0 and c = 6 all 1.
                    const uint32_t tex = c <= count ? (i < c ? 1 : 0) : (c == count + 1 ? 0 : 1);
                    s.SetObjectTexture(first + i, s.handles[tex]);
                }
                c = (c + 1) % (count + 3);
            };
            ring(0, stagetables::kRingALampCount, st.ringA);
            ring(56, stagetables::kRingBLampCount, st.ringB);
        }
        break;
    case 10:
        if (Every(stamp, 30)) {
            // The two nodes start at 0 and 2168 and move together, so they stay 2168 apart. When
            // the first reaches -2168 it jumps to 2168 while the second stands at 0, which leaves
            // one always following the other.
            for (int h = 0; h < 2; ++h) {
                st.houseX[h] -= 1.0f;
                if (st.houseX[h] <= -2168.0f)
                    st.houseX[h] = 2168.0f;
                if (CModelNode* node = s.GetObjectNode(uint32_t(h)))
                    node->SetPosition(st.houseX[h], 0, 0);
            }
        }
        break;
    case 11:
        // The ribbon is written first and wrapped after its step, so the stored value stays below
        // 1 between frames.
        SetOffset(s, 1, 0.0f, st.ribbon);
        st.ribbon += 0.003f;
        if (st.ribbon >= 1.0f)
            st.ribbon = 0.0f;
        if (Every(stamp, 300)) {
            FrameStep(s, 3, list(0), st.dideng);
            FrameStep(s, 6, list(1), st.jiguang);
            // The third list steps on every second tick, so it changes at half the rate of the
            // other two.
            if (++st.concertTicks % 2 == 0)
                FrameStep(s, 2, list(2), st.dengguang);
        }
        break;
    case 12:
    case 13: {
        if (st.adScroll >= 1.0f)
            st.adScroll = 0.0f;
        // The scroll rests at 0 and once on crossing 0.5. adPrevious is the value last written: at
        // 0.501 with 0.498 before it, the step waits, and the picture stays at 0.498 during the
        // pause.
        const bool rest = st.adScroll == 0.0f || (st.adScroll > 0.5f && st.adPrevious < 0.5f);
        // While moving, the step is taken every frame and the result of StageElapsed is dropped by
        // the comma. The call is there for adTimer, so that a rest is timed from about the last
        // moving frame.
        const bool step = rest ? StageElapsed(&st.adTimer, 2000) : (StageElapsed(&st.adTimer, 1), true);
        if (step) {
            // Both subsets of the object get the same offset, so its two materials scroll as one.
            SetOffset(s, 0, 0.0f, st.adScroll, 0);
            SetOffset(s, 0, 0.0f, st.adScroll, 1);
            st.adPrevious = st.adScroll;
            st.adScroll += 0.003f;
        }
        if (Every(stamp, 300)) {
            FrameStep(s, 1, list(0), st.crowd);
            FrameStep(s, 2, list(1), st.flash);
        }
        break;
    }
    case 14:
        if (Every(st.seabed.timer, 50)) {
            if (st.seabed.value >= 1.0f)
                st.seabed.value = 0.0f;
            if (st.seabedU >= 1.0f)
                st.seabedU = 0.0f;
            for (uint32_t o = 1; o <= 3; ++o)
                SetOffset(s, o, 0.0f, -st.seabed.value);
            // These three objects scroll at twice the speed from the same value. When the value
            // reaches 1 their offset is 2, again a whole number, so one reset suits both groups.
            for (uint32_t o = 4; o <= 6; ++o)
                SetOffset(s, o, 0.0f, -2.0f * st.seabed.value);
            SetOffset(s, 0, st.seabedU, 0.0f);
            st.seabed.value += 0.004f;
            st.seabedU += 0.016f;
        }
        if (Every(stamp, 250))
            FrameStep(s, 7, list(0), st.seaScreen);
        break;
    case 15:
        if (Every(st.planes.timer, 50))
            ScrollBefore(s, 0, st.planes.value, 0.003f, false);
        break;
    case 17:
        if (Every(stamp, 150))
            FrameStep(s, 0, list(0), st.dianshi);
        s.RunDancerWaves();
        break;
    case 18:
        if (Every(stamp, 500)) {
            FrameStep(s, 3, list(0), st.nihong);
            FrameStep(s, 5, list(1), st.boatScreen);
        }
        if (Every(st.shuimo.timer, 125))
            FrameStep(s, 6, list(2), st.shuimo.frame);
        if (Every(st.water.timer, 150))
            FrameStep(s, 7, list(3), st.water.frame);
        if (Every(st.boat.timer, 100))
            ScrollBefore(s, 8, st.boat.value, 0.03f, true);
        s.RunDancerWaves();
        break;
    case 19:
        if (Every(stamp, 200))
            FrameStep(s, 15, list(0), st.pkDeng);
        break;
    case 20:
        if (Every(st.subway.timer, 300))
            ScrollBefore(s, 0, st.subway.value, 0.03f, false, true);
        if (Every(stamp, 80))
            FrameStep(s, 1, list(0), st.subwayFrame);
        break;
    case 21:
        if (Every(stamp, 100)) {
            // Each row of the table gives every lamp an index into frame list 0. An index past the
            // list leaves that lamp's texture as it was. The row counter is stored as r + 1 and
            // wrapped on the next read.
            const uint32_t r = st.saloonRow % stagetables::kSaloonRowCount;
            const auto& saloon = list(0);
            for (uint32_t i = 0; i < stagetables::kSaloonLampCount; ++i) {
                const uint32_t e = stagetables::SaloonLamp(r, i);
                if (e < saloon.size())
                    s.SetObjectTexture(12 + i, saloon[e]);
            }
            st.saloonRow = r + 1;
        }
        break;
    case 22:
        if (Every(stamp, 1000)) {
            // Both objects must show the same entry, so each FrameStep gets its own copy of the
            // counter; passing tombToggle twice would advance it twice. Only the first list's
            // result is kept, so that list sets the cycle. With two entries, 1 shows entry 1 on
            // both and is stored as 0.
            uint32_t a = st.tombToggle, b = st.tombToggle;
            FrameStep(s, 0, list(0), a);
            FrameStep(s, 7, list(1), b);
            st.tombToggle = a;
        }
        if (Every(st.ghost.timer, 125))
            FrameStep(s, 1, list(2), st.ghost.frame);
        // The timer is tested before the list, so it is also served when there are no rectangles.
        // The empty test must precede the modulo below, which would otherwise divide by zero.
        if (Every(st.lanhuo.timer, 150) && !s.lanhuoRects.empty()) {
            const STexRect& rect = s.lanhuoRects[st.lanhuo.frame % s.lanhuoRects.size()];
            for (int i = 0; i < 3; ++i)
                ShowRect(s.extraHalos[i], rect);
            // The counter runs 0 to 2, so no rectangle past the third is shown; the modulo above
            // keeps the index inside a shorter list.
            st.lanhuo.frame = (st.lanhuo.frame + 1) % 3;
        }
        if (Every(st.ghost2.timer, 125))
            FrameStep(s, 3, list(3), st.ghost2.frame);
        break;
    case 24:
        if (Every(stamp, 500))
            FrameStep(s, 1, list(0), st.snowBoard);
        break;
    case 25: {
        // The four objects have separate timers and periods, so their frames drift apart instead
        // of changing together.
        static const uint32_t kPeriods[4] = {50, 40, 60, 30};
        for (uint32_t b = 0; b < 4; ++b)
            if (Every(st.butterflies[b].timer, kPeriods[b]))
                FrameStep(s, 1 + b, list(b), st.butterflies[b].frame);
        if (Every(st.grass.timer, 50))
            ScrollBefore(s, 0, st.grass.value, 0.05f, false);
        break;
    }
    case 26:
        if (Every(st.fire26.timer, 50))
            FrameStep(s, 7, list(0), st.fire26.frame);
        if (Every(st.lamp26.timer, 500))
            FrameStep(s, 12, list(1), st.lamp26.frame);
        break;
    case 28: {
        for (uint32_t l = 0; l < 4; ++l)
            if (Every(st.nestLamps[l].timer, 200))
                FrameStep(s, 1 + l, list(l), st.nestLamps[l].frame);
        // The stamp is only read here, never restarted, so the three starts are measured from one
        // moment: effect 1 after 2000 ms, 2 after 4000 and 3 after 6000.
        const uint32_t since = StageNow() - stamp;
        // effectCount is both the number of started effects and the gate for the next, so it has
        // to be 1 before this chain can begin. The break leaves only this loop and limits it to
        // one start per frame; after a long frame the next effect would otherwise start at once.
        for (uint32_t k = 1; k <= 3; ++k)
            if (since > 2000 * k && s.effectCount == k) {
                s.effects[k].Play(71, 2, 1);
                s.effectCount = k + 1;
                break;
            }
        static const Vector3 kBursts[4] = {{293.92f, 219.362f, 3488.677f},
                                           {714.099f, 219.362f, 3188.506f},
                                           {1135.853f, 219.362f, 2957.402f},
                                           {1509.139f, 219.362f, 3284.658f}};
        static const Vector3 kTrails[6] = {{7.095f, 329.066f, 3330.379f},  {110.831f, 425.37f, 2948.4f},
                                           {373.76f, 425.37f, 2576.073f},  {827.307f, 516.805f, 2233.711f},
                                           {1293.569f, 516.805f, 2161.466f}, {1829.695f, 516.805f, 2380.157f}};
        // Effects 0 to 3 are placed only once they count as started. The six trails fill slots 4
        // to 9, the end of the block, and are placed on every frame.
        for (uint32_t i = 0; i < 4 && i < s.effectCount; ++i)
            Place(s.effects[i], kBursts[i], Vector3(0, 0, 90), 90);
        for (uint32_t i = 0; i < 6; ++i)
            Place(s.effects[4 + i], kTrails[i], Vector3(0, 0, 90), 1500);
        if (Every(st.nestWater.timer, 100))
            ScrollBefore(s, 6, st.nestWater.value, 0.05f, true);
        break;
    }
    case 29: {
        // The offset is written only on frames where the pulse moved; during the 5000 ms hold the
        // material keeps its last value.
        if (PulseStep(st.barPulse, 5000))
            SetOffset(s, 1, 0.0f, st.barPulse.value);
        if (Every(st.barScreen.timer, 200))
            FrameStep(s, 0, list(0), st.barScreen.frame);
        static const Vector3 kBar[10] = {{-405, 251, 446}, {-356, 251, 485}, {-306, 251, 523}, {-254, 251, 562},
                                         {-205, 251, 600}, {473, 251, 219},  {510, 251, 167},  {547, 251, 116},
                                         {588, 251, 67},   {628, 251, 16}};
        // The count check also covers a scene without its own effects, where sceneEffects is null
        // and the count is 0.
        for (uint32_t i = 0; i < 10 && i < s.sceneEffectCount; ++i)
            Place(s.sceneEffects[i], kBar[i], Vector3(), 100);
        break;
    }
    case 31: {
        const uint32_t now = StageNow();
        // The flag belongs to the state set, so the stagger is set up once and not again for each
        // new scene. Starting at 1000, the first two objects change at 1800 and the third at 2200,
        // half a period later.
        if (!st.mjStarted) {
            st.mjStarted = 1;
            st.mj[0].timer = st.mj[1].timer = now;
            st.mj[2].timer = now + 400;
        }
        for (uint32_t i = 0; i < 3; ++i) {
            // The third timer starts in the future: compare signed so it waits its 400 ms.
            if (int32_t(now - st.mj[i].timer) >= 800) {
                st.mj[i].timer = now;
                FrameStep(s, i, list(i), st.mj[i].frame);
            }
        }
        break;
    }
    case 32:
        if (Every(st.zodiac.timer, 50)) {
            SetOffset(s, 0, -st.zodiac.value, 0.0f);
            st.zodiac.value += 0.004f;
        }
        break;
    case 34:
        // The timer starts at the current time, so the first picture change waits its 800 ms
        // instead of being measured from 0.
        if (!st.xmas34Started) {
            st.xmas34Started = 1;
            st.xmas34.timer = StageNow();
        }
        if (Every(st.xmas34.timer, 800))
            FrameStep(s, 0, list(0), st.xmas34.frame);
        break;
    case 36:
        s.PlaceScene36Effects();
        break;
    case 37:
        if (Every(st.xuhuan1.timer, 200))
            FrameStep(s, 3, list(0), st.xuhuan1.frame);
        if (Every(st.xuhuan2.timer, 200))
            FrameStep(s, 4, list(1), st.xuhuan2.frame);
        // Two objects share one offset that advances every frame, so a full cycle takes about 1000
        // frames.
        SetOffset(s, 2, st.xuhuanU, 0.0f);
        SetOffset(s, 6, st.xuhuanU, 0.0f);
        st.xuhuanU += 0.001f;
        if (st.xuhuanU >= 1.0f)
            st.xuhuanU = 0.0f;
        break;
    case 38:
        // Both objects play frame list 0, but from separate counters and at different periods, so
        // they do not change in unison.
        if (Every(st.fire1.timer, 200))
            FrameStep(s, 0, list(0), st.fire1.frame);
        if (Every(st.fire2.timer, 250))
            FrameStep(s, 1, list(0), st.fire2.frame);
        break;
    case 45: {
        static const uint32_t kPeriods[4] = {300, 400, 500, 600};
        // Object 1 is skipped, so list i belongs to kObjects[i] and not to object i.
        static const uint32_t kObjects[4] = {0, 2, 3, 4};
        for (uint32_t i = 0; i < 4; ++i)
            if (Every(st.candy[i].timer, kPeriods[i]))
                FrameStep(s, kObjects[i], list(i), st.candy[i].frame);
        break;
    }
    case 49:
        Hall(s);
        break;
    case 39:
    case 40:
    case 41:
        s.UpdatePlants();
        break;
    case 50: {
        if (Every(stamp, 200))
            FrameStep(s, 0, list(0), st.computer);
        static const Vector3 kSparks[17] = {
            {402.024f, 54.577f, 319.084f}, {403.228f, 54.254f, 346.442f}, {408.884f, 57.19f, 332.245f},
            {402.579f, 58.014f, 339.385f}, {396.06f, 58.366f, 355.701f},  {399.434f, 71.781f, 348.163f},
            {402.523f, 64.865f, 325.225f}, {390.689f, 71.139f, 319.313f}, {381.615f, 64.925f, 312.84f},
            {372.969f, 70.638f, 318.02f},  {374.35f, 53.156f, 310.603f},  {368.687f, 60.011f, 314.394f},
            {367.952f, 71.129f, 322.022f}, {362.91f, 72.721f, 329.273f},  {362.145f, 73.978f, 340.089f},
            {356.85f, 63.955f, 349.303f},  {352.379f, 57.96f, 336.489f}};
        for (uint32_t i = 0; i < 17 && i < s.sceneEffectCount; ++i)
            Place(s.sceneEffects[i], kSparks[i], Vector3(0, 0, 90), 10);
        s.UpdateMyHousePot();
        break;
    }
    case 54: {
        uint32_t period = 50;
        // The offset rises from 0 to 0.45 in about 130 steps of 50 ms, then falls by 0.00875 a
        // step down to 0.1, about 40 steps, and covers the rest in about 30 slower ones. Clamping
        // at the ends sets direction and speed, which also gives waveS its first value.
        if (st.waveV >= 0.45f) {
            st.waveV = 0.45f;
            st.waveD = -1;
            st.waveS = -0.00875f;
        } else if (st.waveV <= 0.0f) {
            st.waveV = 0.0f;
            st.waveD = 1;
            st.waveS = 0.0034615383f;
            // The longer period applies only while the value is 0, so the wave rests for half a
            // second before it rises again.
            period = 500;
        } else if (st.waveD == -1 && st.waveV <= 0.1f) {
            // The direction test keeps this slower speed to the fall; without it the rise would be
            // turned back while still under 0.1.
            st.waveS = -0.0033333334f;
        }
        if (Every(st.waveTimer, period)) {
            SetOffset(s, 0, 0.0f, st.waveV);
            st.waveV += st.waveS;
        }
        if (Every(stamp, 600)) {
            FrameStep(s, 1, list(0), st.nightFrames[0]);
            FrameStep(s, 2, list(1), st.nightFrames[1]);
            FrameStep(s, 3, list(2), st.nightFrames[2]);
        }
        if (Every(st.nightLamp.timer, 700))
            FrameStep(s, 4, list(3), st.nightLamp.frame);
        break;
    }
    case 256:
        if (PulseStep(st.stagePulse, 50))
            for (uint32_t o = 9; o <= 11; ++o)
                SetOffset(s, o, st.stagePulse.value, 0.0f);
        // As in scene 34, the timer is started once per state set, so the first board change waits
        // a full period.
        if (!st.stageStarted) {
            st.stageStarted = 1;
            st.stageBoards.timer = StageNow();
        }
        if (Every(st.stageBoards.timer, 200)) {
            FrameStep(s, 0, list(0), st.stageFrames[0]);
            FrameStep(s, 1, list(1), st.stageFrames[1]);
            FrameStep(s, 8, list(2), st.stageFrames[2]);
        }
        break;
    // Other numbers have no program, so their Update does nothing beyond the controller's.
    default:
        break;
    }
}
