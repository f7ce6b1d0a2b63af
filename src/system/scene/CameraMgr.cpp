/*
 * Turns the current camera into the frame's view, projection and frustum planes, and moves
 * playback along lists of camera tracks. Lists are loaded from the camera package, and their
 * cameras carry a delegate back to the manager; when a track ends inside Update, that delegate
 * tells the listeners, advances the list's cursor and activates the next camera. The main list
 * shares its playing and hold flags with lists 2 and 3, which interrupt it and hand control back
 * when stopped. The active pointer does not own its camera, so clearing a list must also release
 * that pointer.
 */
#include "system/scene/CameraMgr.h"

#include "system/scene/CameraFile.h"
#include "system/files/Package.h"
#include "system/base/QelException.h"
#include "system/files/ReadDataFile.h"

using namespace plat::math;

namespace {
#include "system/scene/CameraTables.inc"

CCameraMgr* g_cameraMgr = nullptr;
constexpr const char* kCameraPackage = "Datas\\Camera.bin";
constexpr float kFar = 75000.0f;
constexpr float kScreenNearFar = 1000.0f;

// Adapts a member function to the plain function pointer a delegate holds. Each F has its own
// instantiation, so delegates of different lists compare unequal.
template <void (CCameraMgr::*F)(CCamera*)>
void Forward(void* target, CCamera* camera)
{
    (static_cast<CCameraMgr*>(target)->*F)(camera);
}

// Reads a scene list file from the camera package; false when it is missing or damaged (the
// reader has logged the damage).
bool ReadList(const char* name, CCameraListFile& list)
{
    std::vector<uint8_t> image;
    if (!ReadDataFile(name, image))
        return false;
    // Damage in a list file only means no list; a track file that cannot be opened still throws
    // from the CCamera constructor.
    try {
        list.Parse(image.data(), image.size());
    } catch (const CQelException&) {
        return false;
    }
    return true;
}
} // namespace

uint8_t CCameraMgr::couplePhoto = 0;

CCameraMgr::CCameraMgr()
    : m_default(CCamera::CreateLookAt(Vector3(-3, 46, -181), Vector3(-2, 38, 21))),
      m_spare(CCamera::CreateLookAt(Vector3(-3, 46, -181), Vector3(-2, 38, 21)))
{
    g_cameraMgr = this;
}

// The global pointer is cleared before the members go, so the destructors of the default and spare
// cameras, which ask Get() for the active camera, do not reach a half-destroyed manager.
CCameraMgr::~CCameraMgr()
{
    m_active = nullptr;
    ClearCameraLists();
    ClearExtraCameraList();
    if (g_cameraMgr == this)
        g_cameraMgr = nullptr;
}

CCameraMgr* CCameraMgr::Get()
{
    return g_cameraMgr;
}

void CCameraMgr::Shutdown()
{
    m_spare.reset();
}

void CCameraMgr::ResetFlags()
{
    playing = 0;
    list5Playing = 0;
    list5Hold = 0;
}

void CCameraMgr::ChangeCamera(CCamera* camera)
{
    if (!camera)
        ThrowQelException("system\\Camera", 544, "CCameraMgr::ChangeCamera", "ChangeCamera error!");
    m_active = camera;
}

void CCameraMgr::Update()
{
    // Kept for the whole call: if the track ends below and a delegate activates another camera,
    // this frame still shows the old one and the new one appears on the next Update.
    CCamera* cam = GetCurrentCamera();
    // Must come before the camera's Update: AdvanceList sets pendingOffset again in there for the
    // next camera, and clearing it afterwards would lose that request.
    if (pendingOffset) {
        cam->offset = offset;
        if (!keepPendingOffset)
            pendingOffset = 0;
    }
    cam->Update();
    Vector3 up = cam->GetUpVector();
    Vector3 eye = cam->GetEyePosition();
    Vector3 target = cam->GetTargetPosition();
    // Only the local copies move, so the camera's keys stay as loaded.
    if (couplePhoto) {
        eye.z -= 5.0f;
        target.y -= 15.0f;
    }
    MatrixLookAtLH(&m_view, &eye, &target, &up);
    Vector3 dir = target - eye;
    Vec3Normalize(&m_direction, &dir);
    // A view that cannot be inverted gives the identity instead of an undefined rotation.
    if (!MatrixInverse(&m_rotation, nullptr, &m_view))
        MatrixIdentity(&m_rotation);
    // Without its translation the inverse view is a pure rotation, the form
    // CBillboardSet::BuildVertices expects.
    m_rotation._41 = m_rotation._42 = m_rotation._43 = 0.0f;
    MatrixPerspectiveFovLH(&m_projection, fov, aspect, nearPlane, kFar);
    projectionDirty = 0;
    MatrixMultiply(&m_viewProj, &m_view, &m_projection);
    const Matrix& m = m_viewProj;
    // Vectors are rows here, so a point dotted with column c gives clip component c. The first
    // plane, w - x, is therefore positive for points inside the right edge; the others follow the
    // same pattern, with the inside positive.
    auto column = [&](int c) { return Vector4(m.m[0][c], m.m[1][c], m.m[2][c], m.m[3][c]); };
    const Vector4 c1 = column(0), c2 = column(1), c3 = column(2), c4 = column(3);
    const Vector4 planes[6] = {
        {c4.x - c1.x, c4.y - c1.y, c4.z - c1.z, c4.w - c1.w}, {c4.x + c1.x, c4.y + c1.y, c4.z + c1.z, c4.w + c1.w},
        {c4.x + c2.x, c4.y + c2.y, c4.z + c2.z, c4.w + c2.w}, {c4.x - c2.x, c4.y - c2.y, c4.z - c2.z, c4.w - c2.w},
        {c4.x - c3.x, c4.y - c3.y, c4.z - c3.z, c4.w - c3.w}, {c4.x + c3.x, c4.y + c3.y, c4.z + c3.z, c4.w + c3.w},
    };
    for (int i = 0; i < 6; ++i) {
        Plane p(planes[i].x, planes[i].y, planes[i].z, planes[i].w);
        PlaneNormalize(&m_planes[i], &p);
    }
}

// For callers that change fov, aspect or nearPlane and set projectionDirty between two Updates.
// The view-projection and the frustum planes still wait for the next Update.
const Matrix& CCameraMgr::GetProjectionMatrix()
{
    if (projectionDirty) {
        MatrixPerspectiveFovLH(&m_projection, fov, aspect, nearPlane, kFar);
        projectionDirty = 0;
    }
    return m_projection;
}

// Needed after a change of width, height or nearPlane: the three getters read those fields only
// when their flag is set.
void CCameraMgr::InvalidateScreenProjections()
{
    m_orthoDirty = m_screenDirty = m_screenNearDirty = true;
}

const Matrix& CCameraMgr::GetOrthoProjection()
{
    if (m_orthoDirty) {
        MatrixOrthoLH(&m_ortho, width, height, nearPlane, kScreenNearFar);
        m_orthoDirty = false;
    }
    return m_ortho;
}

const Matrix& CCameraMgr::GetScreenProjection()
{
    // At distance 115 one unit covers one screen pixel.
    if (m_screenDirty) {
        // The size is given at the near plane: 800 * 5 / 115 is about 34.8 units wide there, which
        // grows to 800 units at distance 115.
        MatrixPerspectiveLH(&m_screen, width * nearPlane / 115.0f, height * nearPlane / 115.0f, nearPlane,
                            kScreenNearFar);
        m_screenDirty = false;
    }
    return m_screen;
}

const Matrix& CCameraMgr::GetScreenProjectionNear()
{
    if (m_screenNearDirty) {
        // The same scaling for distance 42; at 30 units, the distance of GetScreenCameraNear from
        // z = 0, one unit covers 42 / 30 = 1.4 pixels.
        MatrixPerspectiveLH(&m_screenNear, width * nearPlane / 42.0f, height * nearPlane / 42.0f, nearPlane,
                            kScreenNearFar);
        m_screenNearDirty = false;
    }
    return m_screenNear;
}

CCamera* CCameraMgr::GetScreenCamera()
{
    // Made on the first call and shared by all callers, who must not delete it. Its distance of
    // 115 matches GetScreenProjection, so units on the plane z = 0 are pixels.
    static std::unique_ptr<CCamera> cam(CCamera::CreateLookAt(Vector3(0, 0, -115), Vector3(0, 0, 0)));
    return cam.get();
}

CCamera* CCameraMgr::GetScreenCameraAt110()
{
    static std::unique_ptr<CCamera> cam(CCamera::CreateLookAt(Vector3(0, 0, -110), Vector3(0, 0, 0)));
    return cam.get();
}

CCamera* CCameraMgr::GetScreenCameraNear()
{
    static std::unique_ptr<CCamera> cam(CCamera::CreateLookAt(Vector3(0, -25, -30), Vector3(0, -25, 0)));
    return cam.get();
}

// Elements 0 to 2 are one corner and 3 to 5 the opposite one; corner 5 (binary 101) takes x from
// 3, y from 1 and z from 5. The test is conservative: a box outside the frustum but not wholly
// behind a single plane still counts as visible.
bool CCameraMgr::IsBoxVisible(const float box[6]) const
{
    for (const Plane& p : m_planes) {
        bool allOut = true;
        for (int corner = 0; corner < 8 && allOut; ++corner) {
            const float x = box[(corner & 1) ? 3 : 0];
            const float y = box[(corner & 2) ? 4 : 1];
            const float z = box[(corner & 4) ? 5 : 2];
            if (p.a * x + p.b * y + p.c * z + p.d > 0.0f)
                allOut = false;
        }
        if (allOut)
            return false;
    }
    return true;
}

// Lists marked as wrapping start over after their last camera; the others stay on it.
CCameraMgr::SListRef CCameraMgr::List(EList which)
{
    switch (which) {
    case LIST_2: return {&list2, &list2Count, &list2Cursor, true, &CCameraMgr::OnCameraList2Next};
    case LIST_3: return {&list3, &list3Count, &list3Cursor, true, &CCameraMgr::OnCameraList3Next};
    case LIST_4: return {&list4, &list4Count, &list4Cursor, false, &CCameraMgr::OnCameraList4Next};
    case LIST_5: return {&list5, &list5Count, &list5Cursor, false, &CCameraMgr::OnCameraList5Next};
    case LIST_EXTRA:
        return {&extraList, &m_extraCount, &m_extraCursor, false, &CCameraMgr::OnCameraListExtraNext};
    default: return {&mainList, &mainCount, &mainCursor, true, &CCameraMgr::OnCameraListNext};
    }
}

// AppendCameras and ClearList must get equal delegates from here, because RemoveDelegate finds its
// entry by comparison.
SCameraDelegate CCameraMgr::DelegateFor(CCameraMgr* mgr, EList which)
{
    switch (which) {
    case LIST_2: return {mgr, &Forward<&CCameraMgr::OnCameraList2Next>};
    case LIST_3: return {mgr, &Forward<&CCameraMgr::OnCameraList3Next>};
    case LIST_4: return {mgr, &Forward<&CCameraMgr::OnCameraList4Next>};
    case LIST_5: return {mgr, &Forward<&CCameraMgr::OnCameraList5Next>};
    case LIST_EXTRA: return {mgr, &Forward<&CCameraMgr::OnCameraListExtraNext>};
    default: return {mgr, &Forward<&CCameraMgr::OnCameraListNext>};
    }
}

// Cursors are checked against the stored counts, which ClearList leaves alone, so an index can lie
// past the end of the vector.
CCamera* CCameraMgr::At(const CameraList& list, uint32_t index)
{
    return index < list.size() ? list[index].get() : nullptr;
}

// Each camera opens its track through the current package, so the camera package must be selected
// before the call.
void CCameraMgr::AppendCameras(EList which, const std::vector<std::string>& specs, size_t first)
{
    SListRef l = List(which);
    for (size_t i = first; i < specs.size(); ++i) {
        auto cam = std::make_unique<CCamera>(specs[i].c_str());
        cam->AddDelegate(DelegateFor(this, which));
        l.cameras->push_back(std::move(cam));
    }
}

const char* CCameraMgr::GetSceneCameraFile(uint32_t scene)
{
    return scene < std::size(kSceneCameraFiles) ? kSceneCameraFiles[scene] : nullptr;
}

void CCameraMgr::LoadCameraLists(uint32_t scene)
{
    if (scene >= std::size(kSceneCameraFiles))
        return;
    SetCurrentPackage(kCameraPackage);
    CCameraListFile file;
    if (!ReadList(kSceneCameraFiles[scene], file))
        return;
    EList which = LIST_MAIN;
    if (scene == 9 || scene == 74)
        which = LIST_2;
    else if (scene >= 76 && scene <= 78)
        which = LIST_3;
    else if (scene == 125 || scene == 126)
        which = LIST_4;
    else if (scene >= 130 && scene <= 133)
        which = LIST_EXTRA;
    else if (scene == 134 || scene == 135)
        which = LIST_5;
    // Cameras are appended but the count is overwritten, so the list should be empty beforehand;
    // otherwise the cursor would run over the older cameras first.
    AppendCameras(which, file.specs, 0);
    SListRef l = List(which);
    *l.count = uint32_t(file.specs.size());
    *l.cursor = 0;
}

void CCameraMgr::LoadOpenCameras(uint32_t scene, const char* const* table, uint32_t tableSize, const char* opening)
{
    SetCurrentPackage(kCameraPackage);
    CCameraListFile file;
    if (ReadList(opening, file)) {
        AppendCameras(LIST_MAIN, file.specs, 0);
        mainCount = uint32_t(file.specs.size());
        mainCursor = 0;
    }
    if (scene >= tableSize || !ReadList(table[scene], file))
        return;
    // The scene file's first camera repeats the opening's last one: it is skipped.
    const uint32_t added = file.specs.empty() ? 0 : uint32_t(file.specs.size()) - 1;
    // Scene 9 keeps the opening alone in the main list and puts its own cameras in list 2.
    // Elsewhere they follow the opening: 3 opening cameras and 4 scene entries make a main count
    // of 6.
    if (scene == 9) {
        AppendCameras(LIST_2, file.specs, 1);
        list2Count += added;
        list2Cursor = 0;
    } else {
        AppendCameras(LIST_MAIN, file.specs, 1);
        mainCount += added;
        mainCursor = 0;
    }
}

void CCameraMgr::LoadItemOpenCameras(uint32_t scene)
{
    LoadOpenCameras(scene, kItemOpenCameraFiles, uint32_t(std::size(kItemOpenCameraFiles)), "ItemOP.cdt");
}

void CCameraMgr::LoadPetOpenCameras(uint32_t scene)
{
    LoadOpenCameras(scene, kPetOpenCameraFiles, uint32_t(std::size(kPetOpenCameraFiles)), "chongwukaichang.cdt");
}

// Destroys the cameras. A finishing camera is still used after its listeners return, so a listener
// must not clear the list that camera belongs to.
void CCameraMgr::ClearList(EList which)
{
    SListRef l = List(which);
    const SCameraDelegate d = DelegateFor(this, which);
    for (auto& cam : *l.cameras) {
        cam->RemoveDelegate(d);
        // Never leave the active pointer on a deleted camera: the default camera takes over.
        if (m_active == cam.get())
            m_active = nullptr;
    }
    l.cameras->clear();
    *l.cursor = 0;
}

void CCameraMgr::ClearCameraLists()
{
    for (EList which : {LIST_MAIN, LIST_2, LIST_3, LIST_4, LIST_5})
        ClearList(which);
}

void CCameraMgr::ClearExtraCameraList()
{
    ClearList(LIST_EXTRA);
}

void CCameraMgr::ResetTracks()
{
    offset = Vector3();
    playing = 0;
    m_active = nullptr;
    hold = 1;
}

void CCameraMgr::Tell(uint32_t cursor)
{
    // A listener may register further listeners: call a copy.
    auto calls = listeners;
    for (auto& l : calls)
        if (l)
            l(cursor);
}

// Listeners hear the finished camera's index before the cursor moves. With 3 cameras and cursor 2
// they get 2, then a wrapping list goes to 0 while the others stop at 3.
void CCameraMgr::AdvanceList(EList which)
{
    SListRef l = List(which);
    Tell(*l.cursor);
    *l.cursor += 1;
    // The last camera of a list that does not wrap keeps reporting its end, so the cursor goes on
    // growing past the count; an equality test would miss that.
    if (*l.cursor >= *l.count) {
        if (!l.wraps)
            return; // the last camera stays active
        *l.cursor = 0;
    }
    CCamera* cam = At(*l.cameras, *l.cursor);
    // A list without cameras (its file missing) keeps the current camera.
    if (!cam)
        return;
    // Without a restart, a camera played before would keep its old start time and key, and could
    // end at once.
    cam->Restart();
    pendingOffset = 1;
    ChangeCamera(cam);
}

// Starts from the current cursor, not from the first camera.
void CCameraMgr::PlayCameraList()
{
    playing = 1;
    stoppedByRequest = 0;
    CCamera* cam = At(mainList, mainCursor);
    if (cam) {
        cam->Restart();
        ChangeCamera(cam);
    }
    hold = 0;
}

void CCameraMgr::OnCameraListNext(CCamera*)
{
    // Looked at only when a track ends or a hold is released, so a requested stop lets the running
    // track finish. The active camera stays, and the listeners are not told.
    if (stopRequested) {
        offset = Vector3();
        playing = 0;
        hold = 1;
        stoppedByRequest = 1;
        return;
    }
    AdvanceList(LIST_MAIN);
}

void CCameraMgr::SetCameraListHold(bool h)
{
    hold = h;
    if (!h && playing) {
        // Stepping back makes the advance land on the interrupted camera again: cursor 2 becomes
        // 1, then 2. At cursor 0 there is no step back, so playback goes on to the next camera.
        if (mainCursor)
            --mainCursor;
        OnCameraListNext(nullptr);
    }
}

// Leaves playing and the main cursor untouched, so that StopCameraList2 can resume the main list.
void CCameraMgr::PlayCameraList2()
{
    if (CCamera* cam = At(list2, list2Cursor)) {
        cam->Restart();
        ChangeCamera(cam);
    }
    hold = 1;
}

void CCameraMgr::PlayCameraList3()
{
    if (CCamera* cam = At(list3, list3Cursor)) {
        cam->Restart();
        ChangeCamera(cam);
    }
    hold = 1;
}

void CCameraMgr::StopCameraList2()
{
    listState = 0;
    list2Cursor = 0;
    // Cleared before the main list resumes, because a pending stop request sets it again in
    // OnCameraListNext.
    hold = 0;
    if (playing) {
        if (mainCursor)
            --mainCursor;
        OnCameraListNext(nullptr);
    }
}

void CCameraMgr::StopCameraList3()
{
    // Unlike StopCameraList2, this drops the active camera, so the default view serves when the
    // main list is not playing.
    m_active = nullptr;
    list3Cursor = 0;
    hold = 0;
    if (playing) {
        if (mainCursor)
            --mainCursor;
        OnCameraListNext(nullptr);
    }
}

// List 5 has its own playing and hold flags and so does not disturb those of the main list.
void CCameraMgr::PlayCameraList5()
{
    list5Playing = 1;
    if (CCamera* cam = At(list5, list5Cursor)) {
        cam->Restart();
        ChangeCamera(cam);
    }
    list5Hold = 0;
}

void CCameraMgr::SetCameraList5Hold(bool h)
{
    list5Hold = h;
    if (!h && list5Playing) {
        // The same step back as in SetCameraListHold. After the end of the list, cursor 3 of 3
        // goes to 2 and back to 3, and the last camera stays active.
        if (list5Cursor)
            --list5Cursor;
        OnCameraList5Next(nullptr);
    }
}

// The camera argument is ignored, since the list's cursor already says which one ended; only the
// main list checks for a stop request.
void CCameraMgr::OnCameraList2Next(CCamera*) { AdvanceList(LIST_2); }
void CCameraMgr::OnCameraList3Next(CCamera*) { AdvanceList(LIST_3); }
void CCameraMgr::OnCameraList4Next(CCamera*) { AdvanceList(LIST_4); }
void CCameraMgr::OnCameraList5Next(CCamera*) { AdvanceList(LIST_5); }
void CCameraMgr::OnCameraListExtraNext(CCamera*) { AdvanceList(LIST_EXTRA); }
