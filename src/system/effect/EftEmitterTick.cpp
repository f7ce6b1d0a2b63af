// One 20 ms tick of a live emitter node: its curves, movement, matrices, animation and the
// children it triggers.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "platform/math/Math.h"
#include "system/effect/EffectMgr.h"
#include "system/effect/EftMath.h"

using plat::math::Matrix;
using plat::math::Vector3;

namespace {

// Tick picks the mode from the node's flags, with key curves winning over linear and linear over
// simple. Linear and Simple read the curves in the same way; they differ because Simple leaves
// Tick early, before turns, turbulence, size, attachment, homing and children.
enum class CurveMode { Key, Linear, Simple };

// The 0..1 value of curve k in the node's mode: curve 1 is always a key curve; the others are
// key curves only in key mode.
float CurveValue(const CEftEmitter& node, int k, CurveMode mode, float t)
{
    const EftCurve& c = node.curves[k];
    if (k == 1 || mode == CurveMode::Key)
        return EftEvalCurve(c, t);
    return EftLerpKeyValue(c, t);
}

float Range(const EftCurve& c) { return c.maximum - c.minimum; }

// Truncation of a real tick count, kept inside int64 for any value.
int64_t TruncTicks(float value)
{
    // A cast of NaN or of an out-of-range value to int64 is undefined, so both are dealt with
    // before it. The bound 9.0e18 lies just under the int64 limit of about 9.22e18. 2.9 gives 2
    // and -2.9 gives -2.
    if (!std::isfinite(value))
        return 0;
    return static_cast<int64_t>(std::clamp(std::trunc(static_cast<double>(value)), -9.0e18, 9.0e18));
}

// Widened to 64 bits first because the lowest int32 has no positive counterpart in 32 bits.
float AbsTicks(int32_t v) { return static_cast<float>(std::llabs(static_cast<long long>(v))); }

const Matrix& InstanceWorld(const CEftEmitter& node)
{
    // Static so that the returned reference outlives the call. A node that has an instance must
    // also have its worldMatrix set, since that pointer is followed unchecked.
    static const Matrix identity = Matrix::Identity();
    return node.instance ? *node.instance->worldMatrix : identity;
}

// The parent node while its record still holds that parent (records are reused once a node
// died); null otherwise.
CEftEmitter* LiveParent(const CEftEmitter& n)
{
    return n.parent && n.parent->serial == n.parentSerial ? n.parent : nullptr;
}

Matrix Translation(const Vector3& p)
{
    Matrix m;
    plat::math::MatrixTranslation(&m, p.x, p.y, p.z);
    return m;
}

} // namespace

namespace {

// Runs once per tick. With ticksPerFrame 3 and a fresh counter, three ticks count 1, 2, 3 and the
// fourth changes the frame and counts 1 again, so each frame lasts three ticks. A value of 1 or
// less ends up changing the frame every tick.
void AdvanceTextureFrame(CEftEmitter& n)
{
    if (n.frameTicks >= n.ticksPerFrame) {
        n.frameTicks = 0;
        ++n.currentFrame;
        // With 4 frames, stepping past frame 3 gives 4, which becomes 0 when looping and otherwise
        // stays at 3. A count of 0 is sent to frame 0, because frames - 1 would be -1.
        const int32_t frames = std::clamp(n.frameCount, 0, kEftMaxFrames);
        if (n.currentFrame >= frames)
            n.currentFrame = (n.frameLoop || frames == 0) ? 0 : frames - 1;
    }
    ++n.frameTicks;
}

// Steers the node toward its live parent's position, or toward a default-constructed vector
// without one. Tick calls this after the world matrix is built, so the change shows from the next
// tick on.
void Home(CEftEmitter& n)
{
    const CEftEmitter* parent = LiveParent(n);
    const Vector3 target = parent ? parent->position : Vector3();
    Vector3 u = target - n.position;
    plat::math::Vec3Normalize(&u, &u);
    // The length of direction is part of the node's speed, since Tick multiplies direction by the
    // speed factors. Modes 1 and 3 change the heading and restore this length.
    const float length = plat::math::Vec3Length(&n.direction);
    switch (n.homingMode) {
    case 1:
        // A node lying exactly on its target has no heading to take, so it keeps its old
        // direction.
        if (u.x != 0.0f || u.y != 0.0f || u.z != 0.0f)
            n.direction = u * length;
        break;
    case 2:
        n.position += u * (length * n.speedFactor * n.speedMultiplier * (1.0f + n.homingAcceleration));
        break;
    case 3: {
        // The share of the old direction falls with remaining life: life 25 of 100 blends 0.25 of
        // it with 0.75 of the heading to the target. direction enters at its own length and u at
        // unit length, so a long direction yields more slowly.
        const float k = n.totalLife != 0 ? static_cast<float>(n.life) / static_cast<float>(n.totalLife) : 0.0f;
        Vector3 blended = k * n.direction + (1.0f - k) * u;
        plat::math::Vec3Normalize(&blended, &blended);
        n.direction = blended * length;
        break;
    }
    default:
        break;
    }
}

void TriggerChildren(CEftEmitter& n, int64_t age)
{
    const int32_t count = std::clamp(n.childCount, 0, kEftMaxChildren);
    // Tick has already taken one off life, so a node's first tick sees totalLife - 1. An endless
    // restart refills life to totalLife, which makes the tick after it a birth again.
    const bool birth = static_cast<int64_t>(n.life) == static_cast<int64_t>(n.totalLife) - 1;
    for (int32_t i = 0; i < count; ++i) {
        CEftEmitter* child = n.children[i];
        if (!child)
            continue;
        switch (child->trigger) {
        case 0:
            if (birth)
                n.SpawnChild(child);
            break;
        case 1:
            // In Tick a non-homing node attached to a parent whose life is 0 ends itself, so death
            // spawns just the children with attachment 0.
            if (n.life == 0 && child->attachment == 0)
                n.SpawnChild(child);
            break;
        case 2:
            if (age == TruncTicks(child->triggerAge))
                n.SpawnChild(child);
            break;
        case 3: {
            if (n.life <= 0)
                break;
            if (birth)
                n.SpawnChild(child);
            // The period is counted on remaining life, not on age: with totalLife 100 and period
            // 30 the child appears at life 90, 60 and 30, besides the birth at 99. The zero test
            // guards the division.
            const int64_t period = TruncTicks(child->triggerAge);
            if (period != 0 && n.life % period == 0)
                n.SpawnChild(child);
            break;
        }
        default:
            break;
        }
    }
}

// Starts another life in place. Position, rotation and direction carry on from their present
// values and are only varied, not reset. Tick calls it last on its paths, so the work of the
// current tick still uses the old values.
void EndlessRestart(CEftEmitter& n)
{
    if (!(n.flags & EFT_ENDLESS) || n.life != 1)
        return;
    n.life = n.totalLife;
    n.speedMultiplier = EftRandomScale(n.speedMultiplier);
    const float spreads[3] = {n.rotationSpread.x, n.rotationSpread.y, n.rotationSpread.z};
    float* axes[3] = {&n.rotation.x, &n.rotation.y, &n.rotation.z};
    for (int i = 0; i < 3; ++i) {
        if (spreads[i] == 0.0f)
            continue;
        // The draw lies in -100..100 and acts as a percentage of the spread in degrees: 50 steps
        // with a spread of 30 add 15 degrees, about 0.262 radians.
        const int32_t steps = EftSignedSpread(101);
        *axes[i] += static_cast<float>(steps) * spreads[i] * 0.01f * (plat::math::kPi / 180.0f);
    }
    if (n.spreadX != 0)
        n.spreadX = EftSignedSpread(n.spreadX);
    if (n.spreadY != 0)
        n.spreadY = EftSignedSpread(n.spreadY);
    EftRotateVector(n.direction, static_cast<float>(n.spreadX), static_cast<float>(n.spreadY), 0.0f);
    if (n.offsetMax != 0.0f)
        n.position += EftRandomConeOffset(Vector3(0.0f, 0.0f, 1.0f), n.coneAngles, n.offsetMin, n.offsetMax);
}

} // namespace

void CEftEmitter::Tick(plat::gfx::Device* /*device*/)
{
    // 1. Delays, then death.
    if (startDelay > 0) {
        // The delays run one after the other and each uses up whole ticks: startDelay 2 and
        // extraDelay 3 hold the node still for five ticks, and the sixth is the first that ages
        // it.
        --startDelay;
        return;
    }
    if (extraDelay > 0) {
        --extraDelay;
        return;
    }
    if (life == 0)
        return;

    // 2. Age by one tick.
    --life;
    started = 1;
    const float total = AbsTicks(totalLife);
    // The life fraction after ageing: totalLife 100 with 25 left gives 0.75, and the last tick
    // gives exactly 1. A key curve whose last key sits at the right edge reads 0 there, because
    // EftEvalCurve leaves out the end of a segment.
    const float t = total != 0.0f ? (total - AbsTicks(life)) / total : 1.0f;
    const int64_t age = life >= 0 ? static_cast<int64_t>(totalLife) - life : static_cast<int64_t>(life) - totalLife;

    // 3. Mode.
    CurveMode mode;
    // With none of the three mode flags set, the node only ages and restarts: it doesn't move,
    // build a matrix or trigger children.
    if (flags & EFT_KEY_CURVES)
        mode = CurveMode::Key;
    else if (flags & EFT_LINEAR_CURVES)
        mode = CurveMode::Linear;
    else if (flags & EFT_SIMPLE)
        mode = CurveMode::Simple;
    else {
        EndlessRestart(*this);
        return;
    }

    // 4./5. Curves: speed, colours, scale (and for full elements turns and spin).
    speedFactor = EftCurveFactor(CurveValue(*this, 0, mode, t), Range(curves[0]));
    // Alpha and colours use the curve's span without adding its minimum. A span of 255 at value
    // 0.5 with alphaOffset 27 gives 127.5 - 27 = 100.5, stored as 100.
    const uint8_t alpha = EftAlphaByte(Range(curves[1]) * CurveValue(*this, 1, mode, t), alphaOffset);
    uint8_t colour[6];
    for (int k = 2; k <= 7; ++k)
        colour[k - 2] = EftColorByte(Range(curves[k]) * CurveValue(*this, k, mode, t));
    diffuse = EftColor(alpha, colour[0], colour[1], colour[2]);
    specular = EftColor(alpha, colour[3], colour[4], colour[5]);
    scale.x = EftCurveFactor(CurveValue(*this, 14, mode, t), Range(curves[14]));
    scale.y = EftCurveFactor(CurveValue(*this, 15, mode, t), Range(curves[15]));
    scale.z = EftCurveFactor(CurveValue(*this, 16, mode, t), Range(curves[16]));

    // The short path: speedMultiplier, time scale, size and rotation play no part, and world holds
    // just the position within the instance.
    if (mode == CurveMode::Simple) {
        position += speedFactor * direction;
        position.y -= static_cast<float>(age) * gravityGrowth + gravityBase;
        world = Translation(position) * InstanceWorld(*this);
        AdvanceTextureFrame(*this);
        EndlessRestart(*this);
        return;
    }

    float turn[3];
    // Unlike the colours, turns and spins map the value onto minimum..maximum: -10..30 at 0.5
    // gives 10. Turns stay in degrees for EftRotateVector, while spins become radians and add up
    // in rotation.
    for (int k = 8; k <= 10; ++k)
        turn[k - 8] = curves[k].minimum + Range(curves[k]) * CurveValue(*this, k, mode, t);
    float spin[3];
    for (int k = 11; k <= 13; ++k)
        spin[k - 11] = (curves[k].minimum + Range(curves[k]) * CurveValue(*this, k, mode, t)) *
                       (plat::math::kPi / 180.0f);
    rotation += Vector3(spin[0], spin[1], spin[2]);

    // 6. Turn per tick.
    if (turn[0] != 0.0f || turn[1] != 0.0f || turn[2] != 0.0f)
        EftRotateVector(direction, turn[0], turn[1], turn[2]);

    // 7. Turbulence.
    if (turbulenceMask != 0 && turbulenceMode != -1 && (life & turbulenceMask) != 0 &&
        EftRandomPercent(turbulenceChance)) {
        // The mask test lets turbulence through in bands of remaining life: mask 4 passes at life
        // 4..7 and 12..15, but not at 8..11.
        float angle[3] = {EftRandomRange(turbulenceLower.x, turbulenceUpper.x),
                          EftRandomRange(turbulenceLower.y, turbulenceUpper.y),
                          EftRandomRange(turbulenceLower.z, turbulenceUpper.z)};
        const float limit[3] = {turbulenceLimit.x, turbulenceLimit.y, turbulenceLimit.z};
        // A limit of 0 leaves that axis unlimited; its sign is ignored otherwise.
        for (int i = 0; i < 3; ++i)
            if (limit[i] != 0.0f)
                angle[i] = std::clamp(angle[i], -std::fabs(limit[i]), std::fabs(limit[i]));
        turbulenceAngles = Vector3(angle[0], angle[1], angle[2]);
        EftRotateVector(direction, angle[0], angle[1], angle[2]);
        // Mode 1 fires once: the -1 set here fails the test above on later ticks.
        if (turbulenceMode == 1)
            turbulenceMode = -1;
    }

    // 8. Movement and gravity.
    const float timeFactor = timeScaleFlag ? timeScale : 1.0f;
    // The time scale slows or speeds movement and gravity only. Life and curves still advance by a
    // full tick.
    position += (speedMultiplier * speedFactor * timeFactor) * direction;
    position.y -= (static_cast<float>(age) * gravityGrowth + gravityBase) * timeFactor;

    // 9. Local matrix.
    Matrix s, r;
    plat::math::MatrixScaling(&s, size.x * scale.x, size.y * scale.y, size.z * scale.z);
    plat::math::MatrixRotationYawPitchRoll(&r, rotation.y, rotation.x, rotation.z);
    // Row vectors apply the matrices from left to right, so the node is scaled and turned about
    // its own origin before it is moved. Putting the translation earlier would scale and swing its
    // position too.
    const Matrix local = s * r * Translation(position);

    // 10. Attachment.
    if (homingMode != 0 || attachment == 0) {
        // Homing takes precedence over attachment, so a homing node stays in the instance's space
        // and doesn't end with its parent here.
        world = local * InstanceWorld(*this);
    } else if (!parent) {
        world = local;
    } else if (!LiveParent(*this) || parent->life == 0) {
        // The parent this node hangs on died: so does the node.
        life = 0;
        parent = nullptr;
        attachment = 0;
        // Leaving here skips TriggerChildren, and the next Tick stops at life 0, so a node ended
        // this way spawns no death children.
        return;
    } else {
        // Copied only while the parent's flag is set. It comes after this tick's movement, so the
        // new scale moves the node from the next tick, yet it already holds back the children
        // below.
        if (parent->timeScaleFlag) {
            timeScaleFlag = parent->timeScaleFlag;
            timeScale = parent->timeScale;
            timeScaleCompanion = parent->timeScaleCompanion;
        }
        const Matrix& pw = parent->world;
        // Attachment 1 follows the parent's whole matrix, 2 takes only its position, and 3 takes
        // its rotation and scale but the instance's position.
        switch (attachment) {
        case 1:
            world = local * pw;
            break;
        case 2:
            world = local * Translation(Vector3(pw._41, pw._42, pw._43));
            break;
        case 3: {
            // A copy, because pw refers to the parent's own matrix and the writes below would move
            // the parent.
            Matrix turned = pw;
            const Matrix& iw = InstanceWorld(*this);
            turned._41 = iw._41;
            turned._42 = iw._42;
            turned._43 = iw._43;
            world = local * turned;
            break;
        }
        default:
            world = local;
            break;
        }
    }

    // 11. Homing.
    if (homingMode != 0 && age >= homingStartAge && life % std::max(1, homingPeriod) == 0 &&
        EftRandomPercent(homingChance ? homingChance : 100))
        Home(*this);

    // 12. Mesh animation.
    if (flags & EFT_MESH) {
        // meshSpeed 30 advances half a frame per tick, and 0 stands for 15, a quarter frame.
        meshFrame += static_cast<float>(meshSpeed ? meshSpeed : 15) / 60.0f;
        if (meshFrame < static_cast<float>(meshFirstFrame))
            meshFrame = static_cast<float>(meshFirstFrame);
        else if (meshFrame >= static_cast<float>(meshLastFrame))
            meshFrame = static_cast<float>(meshLoop ? meshFirstFrame : meshLastFrame);
    }

    // 13. Texture scroll.
    EftTexRect& rect = frameRect[std::clamp(currentFrame, 0, kEftMaxFrames - 1)];
    // The scroll adds up in the rectangle of the current frame, so it must run before
    // AdvanceTextureFrame can choose another one.
    rect.u0 += uScroll;
    rect.v0 += vScroll;
    // Moving both corners keeps the rectangle's size; for a mesh only u0 and v0 move.
    if (!(flags & EFT_MESH)) {
        rect.u1 += uScroll;
        rect.v1 += vScroll;
    }

    // 14. Texture animation.
    AdvanceTextureFrame(*this);

    // 15. Parent alpha.
    if (inheritAlpha && LiveParent(*this))
        diffuse = (diffuse & 0x00FFFFFFu) | (parent->diffuse & 0xFF000000u);

    // 16. Children.
    if (!timeScaleFlag)
        TriggerChildren(*this, age);

    // 17.
    EndlessRestart(*this);
}

