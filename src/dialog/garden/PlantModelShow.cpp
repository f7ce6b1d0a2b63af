/*
 * Builds a plant's flower model from its mesh name, puts it into an avatar-show control and starts
 * its idle motion in a loop. Framing is a separate step: ShowPlant sets no position or scale
 * itself, so a caller that wants a given view also calls Frame, which copies the values straight
 * into the control.
 */
#include "dialog/garden/PlantModelShow.h"

#include <string>

#include "2DControl/avtshow/CtlAvtShow.h"
#include "avatar/AvatarBuilders.h"
#include "avatar/AvatarModel.h"
#include "dialog/baby/CoupleDlgUi.h"
#include "system/files/Package.h"
#include "system/files/ResourceMgr.h"

namespace plantshow {

namespace {
constexpr const char* kSource = ".\\dialog\\garden\\PlantModelShow";
constexpr uint32_t kLoop = 1;
} // namespace

bool ShowPlant(Ctl2D::CCtlAvtShow* show, const char* mesh, const char* caller)
{
    if (!show)
        return false;
    if (!mesh) {
        coupledlg::Log(kSource, caller, "the plant has no model");
        return false;
    }
    const std::string file = std::string(mesh) + ".msh";
    SetCurrentPackage(garden::kPlantPackage);
    CAvatarModel* model = CreateFlowerModel(file.c_str());
    CResourceMgr* resources = CResourceMgr::Get();
    IResource* clip = resources && model ? resources->LoadMotion(garden::kPlantIdleMotion) : nullptr;
    // The package is put back before the null check, so a failed build does not leave the plant
    // package current for later loads.
    ResetCurrentPackage();
    if (!model) {
        coupledlg::Log(kSource, caller, "no model of " + file);
        return false;
    }
    show->SetAvatarWithWings(model);
    model->PlayOwnedMotion(clip, kLoop, false);
    return true;
}

void Frame(Ctl2D::CCtlAvtShow* show, const garden::SPlantFraming& framing)
{
    if (!show)
        return;
    show->m_vFramePos[0] = framing.x;
    show->m_vFramePos[1] = framing.y;
    show->m_vFramePos[2] = framing.z;
    show->m_fFrameScale = framing.scale;
}

} // namespace plantshow
