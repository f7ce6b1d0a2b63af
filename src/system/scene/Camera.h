#pragma once
// A camera that plays a track of keyed eye, up and target positions from a `.cdt` file, and
// tells its listeners when the track has ended.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/math/Math.h"

class CCamera;

// A completion listener: `invoke` is called with `target` and the camera whose track ended.
// Two delegates are the same when target and function are.
struct SCameraDelegate {
    void* target = nullptr;
    void (*invoke)(void* target, CCamera* camera) = nullptr;
    bool operator==(const SCameraDelegate&) const = default;
};

class CCamera {
public:
    using Vector3 = plat::math::Vector3;
    using Matrix = plat::math::Matrix;

    // Builds a camera from "file:unused:offset": the file is opened through the file interface
    // (current package); a file that cannot be opened is fatal. Offset 0 turns the manager's
    // offset off, any other number leaves it on.
    explicit CCamera(const char* spec);
    virtual ~CCamera();

    // A camera that looks from `eye` at `target` with up (0, 1, 0); one key, static.
    static CCamera* CreateLookAt(const Vector3& eye, const Vector3& target);

    virtual void Update();
    void Restart();

    Vector3 GetEyePosition() const;
    Vector3 GetTargetPosition() const;
    Vector3 GetUpVector() const;
    // Writes the eye and the target of the key the getters read (nothing on a camera without
    // keys); an actor that follows the player steers the camera with it.
    void SetEyeTarget(const Vector3& eye, const Vector3& target);

    void AddDelegate(const SCameraDelegate& d) { m_delegates.push_back(d); }
    void RemoveDelegate(const SCameraDelegate& d);
    size_t GetDelegateCount() const { return m_delegates.size(); }

    uint8_t fixedEye = 0;
    uint8_t fixedTarget = 0;
    uint8_t useOffset = 1;
    uint8_t isStatic = 0;
    uint32_t keyCount = 0;
    uint32_t keyIndex = 0;
    Matrix view = Matrix::Identity();
    Matrix inverseView = Matrix::Identity();
    float speed = 0.2f;     // keys per millisecond
    uint32_t startTime = 0; // local clock, ms
    uint32_t duration = 0;  // ms
    Vector3 offset;

protected:
    CCamera() = default;
    void InitLookAt(const Vector3& eye, const Vector3& target);
    void CallDelegates();

    std::vector<plat::math::Vector4> m_eye;
    std::vector<Vector3> m_up;
    std::vector<plat::math::Vector4> m_target;
    std::vector<SCameraDelegate> m_delegates;
};
