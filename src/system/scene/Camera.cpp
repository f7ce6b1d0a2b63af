#include "system/scene/Camera.h"
#include "system/scene/CameraMgr.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "system/scene/CameraFile.h"
#include "system/base/QelException.h"
#include "system/files/ReadDataFile.h"
#include "system/scene/SceneClock.h"

using namespace plat::math;

namespace {
// What a camera without keys shows: the view of the manager's default camera.
const Vector3 kDefaultEye(-3, 46, -181);
const Vector3 kDefaultTarget(-2, 38, 21);
} // namespace

CCamera::CCamera(const char* spec)
{
    startTime = SceneTimeNow();
    std::string text = spec ? spec : "";
    size_t first = text.find(':');
    std::string file = text.substr(0, first);
    if (first != std::string::npos) {
        size_t second = text.find(':', first + 1);
        if (second != std::string::npos)
            useOffset = std::atoi(text.c_str() + second + 1) == 0 ? 0 : 1;
    }
    std::vector<uint8_t> image;
    if (!ReadDataFile(file.c_str(), image))
        ThrowQelException("system\\Camera", 51, "CCamera::CCamera", "Camera create fail! Can't open file %s",
                          file.c_str());
    CCameraFile cdt;
    cdt.Parse(image.data(), image.size());
    if (cdt.version == 0 || cdt.keyCount == 0) {
        // No track: one still key at the default view that ends at once, so a list moves on.
        InitLookAt(kDefaultEye, kDefaultTarget);
        duration = 0;
        return;
    }
    fixedEye = cdt.fixedEye;
    fixedTarget = cdt.fixedTarget;
    isStatic = cdt.isStatic;
    keyCount = cdt.keyCount;
    if (cdt.version >= 3)
        duration = cdt.duration;
    // A zero duration would make the speed infinite: the whole track then plays in 1 ms.
    speed = float(keyCount) / float(cdt.duration ? cdt.duration : 1);
    for (const auto& k : cdt.eye)
        m_eye.emplace_back(k[0], k[1], k[2], k[3]);
    for (const auto& k : cdt.up)
        m_up.emplace_back(k[0], k[1], k[2]);
    for (const auto& k : cdt.target)
        m_target.emplace_back(k[0], k[1], k[2], k[3]);
}

CCamera::~CCamera()
{
    // A camera can go while it is still the one the world is seen through (a state's own camera,
    // a played list's): the manager falls back to its default rather than keep a dead one.
    if (CCameraMgr* cameras = CCameraMgr::Get(); cameras && cameras->GetActiveCamera() == this)
        cameras->ClearActiveCamera();
}

void CCamera::InitLookAt(const Vector3& eye, const Vector3& target)
{
    keyCount = 1;
    m_eye.assign(1, Vector4(eye.x, eye.y, eye.z, 0));
    m_up.assign(1, Vector3(0, 1, 0));
    m_target.assign(1, Vector4(target.x, target.y, target.z, 0));
    isStatic = 1;
    keyIndex = 0;
    // A fixed view: the manager's stage offset does not move it.
    useOffset = 0;
    offset = Vector3();
    startTime = SceneTimeNow();
    Vector3 up(0, 1, 0);
    MatrixLookAtLH(&view, &eye, &target, &up);
    MatrixInverse(&inverseView, nullptr, &view);
}

CCamera* CCamera::CreateLookAt(const Vector3& eye, const Vector3& target)
{
    CCamera* cam = new CCamera;
    cam->InitLookAt(eye, target);
    return cam;
}

void CCamera::Restart()
{
    keyIndex = 0;
    startTime = SceneTimeNow();
}

void CCamera::RemoveDelegate(const SCameraDelegate& d)
{
    auto it = std::find(m_delegates.begin(), m_delegates.end(), d);
    if (it != m_delegates.end())
        m_delegates.erase(it);
}

void CCamera::CallDelegates()
{
    // A listener may change this camera's list of delegates: call a copy.
    std::vector<SCameraDelegate> calls = m_delegates;
    for (const SCameraDelegate& d : calls)
        if (d.invoke)
            d.invoke(d.target, this);
}

void CCamera::Update()
{
    const uint32_t now = SceneTimeNow();
    const uint32_t elapsed = now - startTime;
    if (isStatic) {
        if (elapsed >= duration)
            CallDelegates();
        return;
    }
    // Single-precision product, as the track speeds were tuned with.
    const float product = float(elapsed) * speed;
    const double steps = std::floor(double(product));
    if (!(steps >= 1.0))
        return;
    const uint64_t next = uint64_t(keyIndex) + uint64_t(std::min(steps, double(keyCount)));
    if (next >= keyCount) {
        keyIndex = keyCount ? keyCount - 1 : 0;
        CallDelegates();
    } else {
        keyIndex = uint32_t(next);
    }
    startTime = now;
}

Vector3 CCamera::GetEyePosition() const
{
    const Vector4& k = m_eye[fixedEye ? 0 : std::min<size_t>(keyIndex, m_eye.size() - 1)];
    Vector3 p(k.x, k.y, k.z);
    return useOffset ? p + offset : p;
}

void CCamera::SetEyeTarget(const Vector3& eye, const Vector3& target)
{
    if (m_eye.empty() || m_target.empty())
        return;
    Vector4& e = m_eye[fixedEye ? 0 : std::min<size_t>(keyIndex, m_eye.size() - 1)];
    Vector4& t = m_target[fixedTarget ? 0 : std::min<size_t>(keyIndex, m_target.size() - 1)];
    const Vector3 shift = useOffset ? offset : Vector3();
    e.x = eye.x - shift.x;
    e.y = eye.y - shift.y;
    e.z = eye.z - shift.z;
    t.x = target.x - shift.x;
    t.y = target.y - shift.y;
    t.z = target.z - shift.z;
}

Vector3 CCamera::GetTargetPosition() const
{
    const Vector4& k = m_target[fixedTarget ? 0 : std::min<size_t>(keyIndex, m_target.size() - 1)];
    Vector3 p(k.x, k.y, k.z);
    return useOffset ? p + offset : p;
}

Vector3 CCamera::GetUpVector() const
{
    return m_up[isStatic ? 0 : std::min<size_t>(keyIndex, m_up.size() - 1)];
}
