/*
 * Reads key tracks from a binary image and samples them into a skeleton's frames. Apply finds the
 * two keys around the time with FindKeys, interpolates them, mixes in the pose saved by the
 * skeleton and composes each frame's local matrix. It also leaves the mixed values in the frame's
 * output fields, which the next SavePose picks up as the start of a fade. World matrices are not
 * touched here, so the skeleton has to update them afterwards.
 */
#include "system/motion/Motion.h"

#include "system/files/BinReader.h"
#include "system/motion/Hierarchy.h"

using namespace plat::math;

namespace {
constexpr const char* kMotionSource = "system\\Motion";

// w = 0 gives a and w = 1 gives b. w isn't clamped, so the negative fraction FindKeys returns
// before the first key extends the line backwards.
Vector3 Lerp(const Vector3& a, const Vector3& b, float w)
{
    return Vector3(a.x + w * (b.x - a.x), a.y + w * (b.y - a.y), a.z + w * (b.z - a.z));
}
} // namespace

void CMotion::Load(const void* data, size_t size)
{
    m_tracks.clear();
    m_length = 0.0f;
    CBinReader in(data, size, "motion", kMotionSource, "CMotion::Load");
    in.Skip(12, "tag");
    // 20 bytes is the smallest track: the frame index and four key counts, with no keys.
    uint32_t count = in.Count(in.U32("track count"), 20, "track count");
    std::vector<STrack> tracks(count);
    for (STrack& t : tracks) {
        t.frame = in.U32("frame index");
        uint32_t a = in.U32("matrix key count");
        uint32_t b = in.U32("rotation key count");
        uint32_t c = in.U32("scale key count");
        uint32_t d = in.U32("translation key count");
        // Matrix keys exclude the other kinds: the next track is expected right after them,
        // whatever the other three counts say.
        if (a) {
            in.Count(a, 68, "matrix key count");
            t.matrices.resize(a);
            t.matrixTimes.resize(a);
            for (uint32_t i = 0; i < a; ++i) {
                in.Floats(&t.matrices[i].m[0][0], 16, "matrix key");
                t.matrixTimes[i] = in.F32("matrix key time");
            }
            continue;
        }
        // Each key is its values followed by a 4-byte time: 20 bytes for a rotation, 16 for a
        // scale or a translation.
        in.Count(b, 20, "rotation key count");
        t.rotations.resize(b);
        t.rotationTimes.resize(b);
        for (uint32_t i = 0; i < b; ++i) {
            in.Floats(&t.rotations[i].x, 4, "rotation key");
            t.rotationTimes[i] = in.F32("rotation key time");
        }
        in.Count(c, 16, "scale key count");
        t.scales.resize(c);
        t.scaleTimes.resize(c);
        for (uint32_t i = 0; i < c; ++i) {
            in.Floats(&t.scales[i].x, 3, "scale key");
            t.scaleTimes[i] = in.F32("scale key time");
        }
        in.Count(d, 16, "translation key count");
        t.translations.resize(d);
        t.translationTimes.resize(d);
        for (uint32_t i = 0; i < d; ++i) {
            in.Floats(&t.translations[i].x, 3, "translation key");
            t.translationTimes[i] = in.F32("translation key time");
        }
    }
    m_length = in.F32("motion length");
    m_tracks = std::move(tracks);
}

// Needs at least one key, which Apply ensures by testing for empty tracks, and ascending times for
// the binary search. With times 0, 10, 20, 30 and t = 12, the search narrows from keys 0 and 3 to
// 1 and 3, then to 1 and 2, and the fraction is 0.2.
void CMotion::FindKeys(float t, const float* times, uint32_t count, uint32_t* lo, uint32_t* hi, float* fraction)
{
    uint32_t l = 0, h = 0;
    if (count > 1) {
        h = count - 1;
        while (h - l > 1) {
            uint32_t mid = (l + h) / 2;
            if (t >= times[mid])
                l = mid;
            else
                h = mid;
        }
    }
    // Past the last key the time is held there, so the last pose stays instead of being
    // extrapolated.
    if (t > times[h])
        t = times[h];
    // Zero for a single key or two keys with the same time; the test below then avoids a division
    // by zero.
    float d = times[h] - times[l];
    *lo = l;
    *hi = h;
    *fraction = d > 0.0f ? (t - times[l]) / d : 0.0f;
}

void CMotion::Apply(float time, float weight, CHierarchy* skeleton, bool mirror) const
{
    if (!skeleton)
        return;
    // Tells a later Play that the frames hold an output pose worth saving for a fade.
    skeleton->SetAnimated(1);
    const float w = weight;
    for (const STrack& t : m_tracks) {
        SHierarchyFrame* f = skeleton->GetFrame(t.frame);
        if (!f)
            continue;
        uint32_t lo, hi;
        float frac;
        if (!t.matrices.empty()) {
            FindKeys(time, t.matrixTimes.data(), uint32_t(t.matrices.size()), &lo, &hi, &frac);
            // Matrix keys are not interpolated: the nearer key is taken, and the earlier one at
            // exactly 0.5. Weight and mirror have no effect on such a track.
            f->local = frac > 0.5f ? t.matrices[hi] : t.matrices[lo];
            continue;
        }
        // Without a fade the saved pose is ignored; otherwise w is its share, so 0.25 means a
        // quarter saved pose and three quarters new.
        if (w == 0.0f) {
            f->outBaseScale = f->baseScale;
            f->outBaseRotation = f->baseRotation;
            f->outBaseTranslation = f->baseTranslation;
        } else {
            f->outBaseScale = Lerp(f->baseScale, f->prevBaseScale, w);
            QuaternionSlerp(&f->outBaseRotation, &f->baseRotation, &f->prevBaseRotation, w);
            f->outBaseTranslation = Lerp(f->baseTranslation, f->prevBaseTranslation, w);
        }
        Matrix s, r, tr;
        MatrixScaling(&s, f->outBaseScale.x, f->outBaseScale.y, f->outBaseScale.z);
        MatrixRotationQuaternion(&r, &f->outBaseRotation);
        MatrixTranslation(&tr, f->outBaseTranslation.x, f->outBaseTranslation.y, f->outBaseTranslation.z);
        // The base pose comes first and the key scale, rotation and translation are multiplied on
        // behind it, in that order. Matrix products don't commute, so reordering the blocks below
        // changes the pose. A kind without keys adds no factor.
        f->local = s * r * tr;
        if (!t.scales.empty()) {
            FindKeys(time, t.scaleTimes.data(), uint32_t(t.scales.size()), &lo, &hi, &frac);
            f->keyScale = Lerp(t.scales[lo], t.scales[hi], frac);
            f->outKeyScale = w == 0.0f ? f->keyScale : Lerp(f->keyScale, f->prevKeyScale, w);
            MatrixScaling(&s, f->outKeyScale.x, f->outKeyScale.y, f->outKeyScale.z);
            f->local *= s;
        }
        if (!t.rotations.empty()) {
            FindKeys(time, t.rotationTimes.data(), uint32_t(t.rotations.size()), &lo, &hi, &frac);
            QuaternionSlerp(&f->keyRotation, &t.rotations[lo], &t.rotations[hi], frac);
            // Key rotations are stored with the opposite sense of w.
            f->keyRotation.w = -f->keyRotation.w;
            // The sign of w is flipped before this mix because the saved rotation was already
            // stored flipped; both sides must use the same sense.
            if (w == 0.0f)
                f->outKeyRotation = f->keyRotation;
            else
                QuaternionSlerp(&f->outKeyRotation, &f->keyRotation, &f->prevKeyRotation, w);
            MatrixRotationQuaternion(&r, &f->outKeyRotation);
            f->local *= r;
        }
        if (!t.translations.empty()) {
            FindKeys(time, t.translationTimes.data(), uint32_t(t.translations.size()), &lo, &hi, &frac);
            f->keyTranslation = Lerp(t.translations[lo], t.translations[hi], frac);
            f->outKeyTranslation = w == 0.0f ? f->keyTranslation : Lerp(f->keyTranslation, f->prevKeyTranslation, w);
            MatrixTranslation(&tr, f->outKeyTranslation.x, f->outKeyTranslation.y, f->outKeyTranslation.z);
            f->local *= tr;
        }
        // Reset on each sample, so switching the mirror off takes effect at the next one.
        f->extra = Matrix::Identity();
        if (mirror)
            f->extra._11 = -1.0f;
    }
}
