#pragma once
// A flip-book animation of UI pictures on a billboard in the 3D scene (the hearts over couples):
// the frames of a picture shown one after another on the local clock, looping with an optional
// random pause of up to seven seconds between runs.
#include <cstdint>
#include <vector>

#include "platform/math/Vector.h"
#include "system/render/TextureMgr.h"

class CBillboardSet;
class CSceneNode;
class ILocalTime;

class CBillboardAnim {
public:
    CBillboardAnim() = default;
    ~CBillboardAnim();
    CBillboardAnim(const CBillboardAnim&) = delete;
    CBillboardAnim& operator=(const CBillboardAnim&) = delete;

    // Frames of `picture` from the UI picture manager on a new set. With a parent node the
    // billboard sits at (x, y, z) inside the set, which faces the camera just in front of the
    // parent; without one the set hangs under the scene root at (x, y, z). No frames: no set.
    void Load(const char* picture, float width, float height, float x, float y, float z, float scale,
              CSceneNode* parent);
    // Steps every `frameMs` ms; `startAtOnce` skips the pause before a run, `stop` rests on
    // frame 0 after a run while the random pause is off.
    void Update(uint32_t frameMs, bool startAtOnce, bool stop);
    void SetVisible(bool visible);
    void SetRewind(bool loop);
    void SetRandomPause(bool on) { m_randomPause = on ? 1 : 0; }
    void SetPosition(const plat::math::Vector3& p);
    plat::math::Vector3 GetPosition() const;
    void SetFrames(const STexRect& frame);
    // Takes `frames` as the animation's frames and shows the first (nothing without frames).
    void SetFrameList(const std::vector<STexRect>& frames);
    // Shows frame `index` and rests there (an index past the frames changes nothing).
    void ShowFrame(int32_t index);

    // Where the animation reads time (default: the instance manager's local clock).
    void SetClock(ILocalTime* clock) { m_clock = clock; }

    CBillboardSet* GetSet() const { return m_set; }
    int32_t GetFrameIndex() const { return m_frameIndex; }
    uint32_t GetFrameCount() const { return uint32_t(m_frames.size()); }
    int32_t GetPause() const { return m_pause; }
    bool IsVisible() const { return m_visible != 0; }

    void* userData = nullptr; // the owner's record (the couple meters keep theirs here)

private:
    ILocalTime* Clock() const;
    void Step();
    void Show(const STexRect& frame);
    void Link();

    std::vector<STexRect> m_frames;
    CBillboardSet* m_set = nullptr;
    CSceneNode* m_parent = nullptr;
    int32_t m_frameIndex = 0;
    uint8_t m_visible = 1;
    uint8_t m_loop = 1;
    uint32_t m_stamp = 0;
    int32_t m_pause = 0;
    uint8_t m_randomPause = 0;
    ILocalTime* m_clock = nullptr;
};
