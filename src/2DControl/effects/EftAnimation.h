#pragma once
// Plays the frames of a named picture on an element. Unlike the other kinds it needs no start:
// from its construction it steps in every update of its element while it is not paused.
#include <string>
#include <vector>

#include "2DControl/effects/EftBase.h"
#include "system/render/TextureMgr.h"

namespace Ctl2D {

struct SEftAnimationParam {
    C2DElement* target = nullptr;
    uint32_t interval = 50;
    std::string picName;
    uint32_t startTime = 0;
    int32_t repeatTimes = -1;
};

class CEftAnimation : public CEftBase {
public:
    explicit CEftAnimation(const SEftAnimationParam& param);

    void Update() override;
    const char* GetKindName() const override { return "Animation"; }
    void Reset() override;

    // Replaces the frames; the next update shows the first of them at once.
    void SetFrames(const std::vector<STexRect>& frames);
    void SetFrameRange(std::vector<STexRect> frames);
    // Loads the frames of a picture of the current picture folder.
    void SetAniName(const std::string& name);
    // The same, also reading an unregistered ".an" frame list.
    void SetAniNameAlt(const std::string& name);

    const std::vector<STexRect>& GetFrames() const { return m_frames; }
    size_t GetFrameIndex() const { return m_frameIndex; }

    std::vector<STexRect> m_frames;
    size_t m_frameIndex = 0;

private:
    void LoadFrames(const std::string& name, bool alsoFrameLists);
    void ShowFrame();
    void Advance();
};

} // namespace Ctl2D
