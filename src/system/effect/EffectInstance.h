#pragma once
// The handle that every owner of a 3D particle effect holds: the effect it plays, the transform
// it gives the effect and whether it was stopped. The manager draws the nodes in its own passes;
// it knows the handle only by its address (the owner of the instance) and compares it.
#include <cstdint>

#include "platform/gfx/Types.h"
#include "platform/math/Matrix.h"
#include "system/scene/Renderable.h"

class CEffectInstance : public IRenderable {
public:
    using Vector3 = plat::math::Vector3;
    using Matrix = plat::math::Matrix;

    // Who an effect belongs to, for the options that switch effects off.
    enum Category : int32_t { kPlayerEffect = 0, kSceneEffect = 1 };

    CEffectInstance() = default;
    // Leaves the effect playing: an owner that goes away calls Stop first.
    ~CEffectInstance() override = default;
    CEffectInstance(const CEffectInstance&) = delete;
    CEffectInstance& operator=(const CEffectInstance&) = delete;

    // Nodes are drawn by the manager's passes.
    void Render() override {}

    // Starts the effect at the stored transform. Playing the stored id again does nothing; a
    // player (0) or scene (1) effect plays only while its option is on. `view` and `projection`
    // are read only when `camera` is set (may be null otherwise).
    void Play(int32_t effectId, int32_t category, uint8_t pass, int32_t camera = 0, const Matrix* view = nullptr,
              const Matrix* projection = nullptr, int32_t key = 0);
    // The same at the given transform; the stored transform stays.
    void PlayAt(int32_t effectId, const Vector3& position, const Vector3& rotation, const Vector3& scale,
                int32_t category, uint8_t pass, int32_t camera = 0, const Matrix* view = nullptr,
                const Matrix* projection = nullptr, int32_t key = 0);
    // Removes every node of this owner and returns the handle to its start values (the slot
    // number stays).
    void Stop();

    // Rotation in degrees. With a spin set, the rotation steps by the spin instead.
    void SetTransform(const Vector3& position, const Vector3& rotation, const Vector3& scale);
    void SetRotation(const Vector3& rotation);
    void SetSpin(float x, float y, float z);

    // True when nothing was played, or when the played effect has no live node left; a stopped
    // handle is not finished until it plays again.
    bool IsFinished() const;
    // Draws the nodes inside this screen rectangle instead of the whole screen.
    void SetViewportRect(const plat::gfx::Rect& rect);

    int32_t GetSlot() const { return m_slot; }
    int32_t GetEffectId() const { return m_effectId; }
    const Vector3& GetPosition() const { return m_position; }
    const Vector3& GetRotation() const { return m_rotation; }
    const Vector3& GetScale() const { return m_scale; }
    bool IsStopped() const { return m_stopped != 0; }

private:
    bool PassesOption(int32_t category) const;
    void Start(int32_t effectId, const Vector3& position, const Vector3& rotation, const Vector3& scale,
               uint8_t pass, int32_t camera, const Matrix* view, const Matrix* projection, int32_t key);

    int32_t m_slot = -1;
    int32_t m_effectId = -1;
    Vector3 m_position;
    Vector3 m_rotation;
    Vector3 m_scale{1.0f, 1.0f, 1.0f};
    Vector3 m_spin;
    int32_t m_spinOn = 0;
    int32_t m_stopped = 0;
};
