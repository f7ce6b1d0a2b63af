#pragma once
// Developer state 30: a bare avatar in the 3D scene under a keyboard-flown camera; three lists
// pick the sex, a body part and a mesh for that part from "datas\dress.txt", and the picked
// mesh goes on the avatar at once. Escape returns to the developer menu (state 29).
#include <cstdint>
#include <memory>
#include <vector>

#include "state/AvatarViewDress.h"
#include "state/StateBase.h"

class CAvatarModel;
class CFreeCamera;
class IResource;
namespace Ctl2D {
class CCtlBase;
class CCtlReportList;
}

class CStateAvatarView : public IState {
public:
    CStateAvatarView();
    ~CStateAvatarView() override;

    void Initialize() override;
    // Leaving: back to the developer menu; the avatar and the camera go.
    void UnloadPicFolders() override { Leave(); }
    void MainStep() override { Update(); }
    void Render() override {}
    void RenderOverlay() override {}

    void Update();
    void Leave();
    // Select handlers of the three lists (the list and its selected row).
    void SetGender(Ctl2D::CCtlBase* list, int32_t row);
    void OnPartType(Ctl2D::CCtlBase* list, int32_t row);
    void OnPartModel(Ctl2D::CCtlBase* list, int32_t row);

    const std::vector<CAvatarViewDress>& GetCatalogue() const { return m_vecDress; }
    CAvatarModel* GetAvatar() const { return m_pAvatar; }
    const CFreeCamera* GetCamera() const { return m_pCamera.get(); }
    IResource* GetRestMotion(int i) const { return i >= 0 && i < 3 ? m_pRestMotion[i] : nullptr; }

private:
    void DestroyAvatar();
    void ReleaseRestMotions();
    Ctl2D::CCtlReportList* List(const char* name) const;

    CAvatarModel* m_pAvatar = nullptr;
    IResource* m_pRestMotion[3] = {};
    std::unique_ptr<CFreeCamera> m_pCamera;
    std::vector<CAvatarViewDress> m_vecDress;
};
