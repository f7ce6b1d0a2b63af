/*
 * Flies a camera from the keyboard, one fixed step per Update call. The constructor places the eye
 * and target and derives the forward and right axes from them. Update then turns the axes, moves
 * the eye along them, squares them up again and rebuilds the view matrix and its inverse.
 */
#include "system/scene/FreeCamera.h"

#include "system/input/InputMgr.h"

using namespace plat::math;

namespace {
// DirectInput scan codes of the keys the free camera reads.
constexpr uint32_t kKeyW = 17, kKeyI = 23, kKeyA = 30, kKeyS = 31, kKeyD = 32, kKeyJ = 36, kKeyK = 37, kKeyL = 38;
// One turning step: pi / 540 radians.
constexpr float kStep = 0.0058177644f;
} // namespace

CFreeCamera::CFreeCamera()
{
    InitLookAt(Vector3(50, 50, -50), Vector3(0, 0, 0));
    const Vector3 eye(50, 50, -50), target(0, 0, 0), up(0, 1, 0);
    Vector3 f = target - eye;
    Vec3Normalize(&forward, &f);
    Vec3Cross(&right, &up, &forward);
    Vec3Normalize(&right, &right);
}

void CFreeCamera::Update()
{
    IInputMgr* input = IInputMgr::Get();
    if (!input)
        return;
    Vector3 eye(m_eye[0].x, m_eye[0].y, m_eye[0].z);
    Vector3& up = m_up[0];
    // Forward and up turn by the same matrix, so the angle between them holds; right keeps its old
    // value until it is rebuilt below.
    auto turn = [&](const Vector3& axis, float angle) {
        Matrix m;
        MatrixRotationAxis(&m, &axis, angle);
        Vec3TransformCoord(&forward, &forward, &m);
        Vec3TransformCoord(&up, &up, &m);
    };
    const Vector3 worldUp(0, 1, 0);
    if (input->IsKeyDown(kKeyI))
        turn(right, kStep);
    if (input->IsKeyDown(kKeyK))
        turn(right, -kStep);
    if (input->IsKeyDown(kKeyL))
        turn(worldUp, kStep);
    if (input->IsKeyDown(kKeyJ))
        turn(worldUp, -kStep);
    if (input->IsKeyDown(kKeyW))
        eye += forward;
    if (input->IsKeyDown(kKeyS))
        eye -= forward;
    if (input->IsKeyDown(kKeyD))
        eye += right;
    if (input->IsKeyDown(kKeyA))
        eye -= right;
    Vec3Normalize(&forward, &forward);
    // Right comes from the turned up and forward, then up from forward and right. This order
    // leaves all three perpendicular and stops rounding drift from building up.
    Vec3Cross(&right, &up, &forward);
    Vec3Normalize(&right, &right);
    Vec3Cross(&up, &forward, &right);
    Vec3Normalize(&up, &up);
    m_eye[0].x = eye.x;
    m_eye[0].y = eye.y;
    m_eye[0].z = eye.z;
    // The view aims at the stored target, so a turn reaches the picture only through up and
    // through later moves.
    const Vector3 target(m_target[0].x, m_target[0].y, m_target[0].z);
    MatrixLookAtLH(&view, &eye, &target, &up);
    MatrixInverse(&inverseView, nullptr, &view);
}
