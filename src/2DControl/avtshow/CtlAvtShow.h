#pragma once
// The control that shows avatar, pet and baby models inside a 2D screen (layout node AvtShow).
// It is a drag static: while dragging is allowed, drags turn, tilt and zoom the model. This file
// holds what it shows and how it is viewed (motions, held items, turn, view offsets) and the
// release of the skeletons all instances share; the scene and its drawing belong to the avatar
// show screens.
#include <cstdint>
#include <memory>

#include "2DControl/CtlDragStatic.h"

class CPetInfo;
class CBabyInfo;
class CPlayerInfo;
class IResource;

namespace Ctl2D {

class CCtlAvtShow : public CCtlDragStatic {
public:
    static constexpr int kSharedResourceCount = 6;
    static constexpr uint8_t kLastStyle = 21;
    static constexpr float kTurnStep = 5.0f;

    CCtlAvtShow();
    ~CCtlAvtShow() override;

    bool OnInput(const SInputEvent& event) override;

    // The shop skeletons every instance shares: held here once loaded, released at shutdown.
    static IResource*& SharedResource(int index);
    static void ReleaseSharedResources();

    // 0 to 21; larger values change nothing (255 stays "none").
    void SetStyleIndex(int32_t index);
    void SetMotion(int32_t motion, bool loop);
    void SetMotionForPlayer(int32_t motion, const CPlayerInfo* player, bool loop);
    // `item`: the record whose item id goes with the motion (null: none).
    void SetMotionForItem(int32_t motion, const int32_t* item, bool loop);
    void SetHeldItem(int32_t a, int32_t b, int32_t c, int32_t d);
    void SetItemMotion(int32_t kind, int32_t item, int32_t flag1, int32_t flag2);
    void SetItemMotionEx(int32_t kind, int32_t item, int32_t flag1, int32_t flag2, int32_t extra);
    void RotateInc();
    void RotateDec();
    void ResetMotion();
    // Empties what is shown and hides the picture.
    void Clear();
    void SetCamera(float x, float y, float z);
    void IncViewX() { m_vFramePos[0] += 1.0f; }
    void DecViewX() { m_vFramePos[0] -= 1.0f; }
    void IncViewY() { m_vFramePos[1] += 1.0f; }
    void DecViewY() { m_vFramePos[1] -= 1.0f; }
    void IncViewZ() { m_vFramePos[2] += 1.0f; }
    void DecViewZ() { m_vFramePos[2] -= 1.0f; }

    uint8_t m_nFramePart = 255;
    uint8_t m_nViewMode = 2;
    int32_t m_nItemId = -1;
    std::unique_ptr<CPetInfo> m_pPetInfo;
    std::unique_ptr<CBabyInfo> m_pBabyInfo;
    int32_t m_nMotion = -1;
    uint8_t m_bDragEnabled = 0;
    float m_fTurn = 0.0f;

    // The shown motion and its loop flag; the two player values that go with it.
    int32_t m_motionId2 = -1;
    uint8_t m_bMotionFlag = 0;
    int32_t m_playerValue1 = 0;
    int32_t m_playerValue2 = 0;
    int32_t m_motionItem = -1;
    int32_t m_heldItem[4] = {0, 0, 0, 0};
    int32_t m_itemMotion[5] = {0, 0, 0, 0, 0};
    int32_t m_pendingMotion = -1;
    uint32_t m_pendingMotionTime = 0;
    float m_vFramePos[3] = {0.0f, -132.0f, 0.0f};
    // The item picture (shown by the item preview; hidden by Clear).
    CCtlStatic* m_pPicture = nullptr; // a child control
};

} // namespace Ctl2D
