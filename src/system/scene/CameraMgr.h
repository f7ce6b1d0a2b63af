#pragma once
// The camera manager: owns the projection and view of the 3D world, plays lists of camera
// tracks loaded per scene, computes the frustum planes and keeps the fixed cameras and
// projections used for 3D drawing inside the 2D interface.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/math/Math.h"
#include "system/scene/Camera.h"

class CCameraMgr {
public:
    using Matrix = plat::math::Matrix;
    using Vector3 = plat::math::Vector3;
    using CameraList = std::vector<std::unique_ptr<CCamera>>;

    CCameraMgr();
    virtual ~CCameraMgr();
    CCameraMgr(const CCameraMgr&) = delete;
    CCameraMgr& operator=(const CCameraMgr&) = delete;

    static CCameraMgr* Get();

    void Shutdown();
    void ResetFlags();

    // Makes `camera` active; null is fatal.
    void ChangeCamera(CCamera* camera);
    CCamera* GetActiveCamera() const { return m_active; }
    // No active camera: the default camera serves until the next ChangeCamera.
    void ClearActiveCamera() { m_active = nullptr; }
    // The active camera, or the default camera when none is active.
    CCamera* GetCurrentCamera() { return m_active ? m_active : m_default.get(); }
    CCamera* GetDefaultCamera() { return m_default.get(); }

    void Update();

    const Matrix& GetViewMatrix() const { return m_view; }
    const Matrix& GetInverseView() const { return m_rotation; }
    const Vector3& GetDirection() const { return m_direction; }
    const Matrix& GetViewProjection() const { return m_viewProj; }
    const Matrix& GetProjectionMatrix();
    // Each of the three keeps its own matrix, rebuilt after InvalidateScreenProjections.
    const Matrix& GetOrthoProjection();
    const Matrix& GetScreenProjection();
    const Matrix& GetScreenProjectionNear();
    void InvalidateScreenProjections();
    const plat::math::Plane& GetFrustumPlane(int i) const { return m_planes[i]; }

    static CCamera* GetScreenCamera();
    static CCamera* GetScreenCameraAt110();
    static CCamera* GetScreenCameraNear();

    // False when all eight corners of the box lie on the negative side of one plane.
    bool IsBoxVisible(const float box[6]) const;

    void LoadCameraLists(uint32_t scene);
    // The camera list file of a scene number (null past the table).
    static const char* GetSceneCameraFile(uint32_t scene);
    void LoadItemOpenCameras(uint32_t scene);
    void LoadPetOpenCameras(uint32_t scene);
    void ClearCameraLists();
    void ClearExtraCameraList();
    void ResetTracks();
    void PlayCameraList();
    void SetCameraListHold(bool hold);
    void PlayCameraList2();
    void StopCameraList2();
    void PlayCameraList3();
    void StopCameraList3();
    void PlayCameraList5();
    void SetCameraList5Hold(bool hold);
    bool IsExtraListDone() const { return m_extraCursor >= m_extraCount; }

    void OnCameraListNext(CCamera* camera);
    void OnCameraList2Next(CCamera* camera);
    void OnCameraList3Next(CCamera* camera);
    void OnCameraList4Next(CCamera* camera);
    void OnCameraList5Next(CCamera* camera);
    void OnCameraListExtraNext(CCamera* camera);

    // Set directly by callers.
    float defaultFov = plat::math::kPi / 4;
    float fov = plat::math::kPi / 4;
    float aspect = 4.0f / 3.0f;
    float nearPlane = 5.0f;
    float farValue = 7500.0f;
    float width = 800.0f;
    float height = 600.0f;
    uint32_t projectionDirty = 1;
    Vector3 offset;
    uint8_t pendingOffset = 1;
    uint32_t keepPendingOffset = 0;
    uint32_t stopRequested = 0;
    uint32_t stoppedByRequest = 0;
    uint8_t playing = 0;
    uint8_t hold = 0;
    uint8_t list5Playing = 0;
    uint8_t list5Hold = 0;
    uint32_t listState = 0; // cleared by StopCameraList2
    // Set while the community hall owns the camera.
    uint8_t hallCamera = 0;
    // The main list has reached its last camera (at once for an empty or one-camera list): a
    // flight list ends with the view it arrives at, which the last camera holds.
    bool IsMainListDone() const { return mainCursor + 1 >= mainCount; }
    // Called with the cursor of each camera of a list that finished.
    std::vector<std::function<void(uint32_t)>> listeners;
    // Set by the couple-photo feature of gameplay: the view moves down and closer.
    static uint8_t couplePhoto;

    // Lists and their counts and cursors (the counts come from the list files).
    CameraList mainList, list2, list3, list4, list5, extraList;
    uint32_t mainCount = 0, mainCursor = 0, list2Count = 0, list2Cursor = 0, list3Count = 0, list3Cursor = 0;
    uint32_t list4Count = 0, list4Cursor = 0, list5Count = 0, list5Cursor = 0, m_extraCount = 0, m_extraCursor = 0;

private:
    enum EList { LIST_MAIN, LIST_2, LIST_3, LIST_4, LIST_5, LIST_EXTRA };
    struct SListRef {
        CameraList* cameras;
        uint32_t* count;
        uint32_t* cursor;
        bool wraps;
        void (CCameraMgr::*next)(CCamera*);
    };
    SListRef List(EList which);
    static SCameraDelegate DelegateFor(CCameraMgr* mgr, EList which);
    void AppendCameras(EList which, const std::vector<std::string>& specs, size_t first);
    void AdvanceList(EList which);
    void ClearList(EList which);
    void LoadOpenCameras(uint32_t scene, const char* const* table, uint32_t tableSize, const char* opening);
    static CCamera* At(const CameraList& list, uint32_t index);
    void Tell(uint32_t cursor);

    CCamera* m_active = nullptr;
    std::unique_ptr<CCamera> m_default;
    std::unique_ptr<CCamera> m_spare;
    Matrix m_view = Matrix::Identity();
    Matrix m_projection = Matrix::Identity();
    Matrix m_viewProj = Matrix::Identity();
    Matrix m_rotation = Matrix::Identity();
    Matrix m_ortho, m_screen, m_screenNear;
    bool m_orthoDirty = true, m_screenDirty = true, m_screenNearDirty = true;
    plat::math::Plane m_planes[6];
    Vector3 m_direction{0, 0, 1};
};
