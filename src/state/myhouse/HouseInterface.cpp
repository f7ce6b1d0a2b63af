/*
 * Holds the steps that both houses share when they open and while they run. OpenHouseScreen clears
 * the old scene, so it has to come before AddLightAndCamera, which hangs the light under the scene
 * root. The functions keep no state of their own: the light, the camera and the hidden flag belong
 * to the caller and are passed by reference. Managers that are not there are skipped.
 */
#include "state/myhouse/HouseInterface.h"

#include "2DControl/effects/EftBase.h"
#include "platform/clock/LocalTime.h"
#include "net/Msg.h"
#include "sound/MusicPlayer.h"
#include "sound/SoundMgr.h"
#include "state/StateMgr.h"
#include "state/StateNet.h"
#include "state/lobby/LobbyUi.h"
#include "system/InstanceMgr.h"
#include "system/files/Package.h"
#include "system/scene/Camera.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/LightNode.h"
#include "system/scene/SceneMgr.h"
#include "ui/QelUIMgr.h"

namespace houseui {

uint32_t LocalNow()
{
    CInstanceMgr* instance = CInstanceMgr::Get();
    ILocalTime* clock = instance ? instance->GetLocalTime() : nullptr;
    return clock ? clock->GetTime() : 0;
}

CSceneNode* SceneRoot()
{
    CSceneMgr* scene = CSceneMgr::Get();
    return scene ? scene->GetRoot() : nullptr;
}

void OpenHouseScreen(const char* layout)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (ui) {
        ui->CloseNotice();
        ui->HidePopMenu();
    }
    if (CSceneMgr* scene = CSceneMgr::Get())
        scene->ClearScene();
    // The package must be current before LoadScreen, which takes the layout from it.
    SetCurrentPackage("Datas\\UI.bin");
    if (ui)
        ui->LoadScreen(layout);
}

void AnnounceTrack()
{
    if (CSysMusic* music = CSysMusic::Get()) {
        CSysMusic::SBackgroundTrack& track = music->GetBackgroundTrack();
        // The announcement counts from this moment, not from when the track began to play.
        track.nStartTime = LocalNow();
        track.bStarted = 1;
        track.bAnnounce = 1;
    }
}

int SendMusicAndMailRequests()
{
    constexpr int kStateShop = 14, kStateReplay = 18;
    constexpr uint16_t kMsgMailHeaders = 6000;
    CStateMgr* mgr = CStateMgr::Get();
    const int previous = mgr ? mgr->GetPreviousStateId() : 0;
    if (previous == kStateReplay || previous == kStateShop)
        if (CSoundMgr* sound = CSoundMgr::Get())
            sound->SetMusicOff(false);
    CMsg mail(kMsgMailHeaders);
    mail.Write(uint8_t(1));
    StateNetSend(mail, 1);
    return previous;
}

void AddLightAndCamera(CLightNode*& light, std::unique_ptr<CCamera>& camera)
{
    light = new CLightNode;
    light->SetDirection(-1, -1, 1);
    light->diffuse = {1.0f, 1.0f, 1.0f, 1.0f};
    if (CSceneNode* root = SceneRoot())
        root->AddChild(light);
    // The caller's pointer owns the camera and the manager gets only the bare address, so the
    // camera must outlive its time as the active one.
    camera.reset(CCamera::CreateLookAt({0, 65, -240}, {0, 20, 200}));
    if (CCameraMgr* cameras = CCameraMgr::Get())
        cameras->ChangeCamera(camera.get());
}

void RestartEffect(Ctl2D::CEftBase* effect)
{
    if (effect) {
        effect->Reset();
        effect->Start();
    }
}

void ToggleInterface(uint8_t& hidden, Ctl2D::CEftBase* const (&slideIn)[2], Ctl2D::CEftBase* const (&slideOut)[2])
{
    // Taken once, as `hidden` is overwritten at the end. A flag of 0 gives hide = true:
    // `uidisplay` goes on, `uihide` off, and the flag becomes 1.
    const bool hide = hidden == 0;
    if (hide) {
        for (Ctl2D::CEftBase* out : slideOut)
            RestartEffect(out);
    } else {
        for (Ctl2D::CEftBase* out : slideOut)
            if (out)
                out->Reset();
        for (Ctl2D::CEftBase* in : slideIn)
            RestartEffect(in);
    }
    lobbyui::PlaySound(hide ? kSoundUiHide : kSoundUiShow);
    lobbyui::Show("uidisplay", hide);
    lobbyui::Enable("uidisplay", hide);
    lobbyui::Show("uihide", !hide);
    lobbyui::Enable("uihide", !hide);
    hidden = hide ? 1 : 0;
}

} // namespace houseui
