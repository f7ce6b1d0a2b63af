// The replay's screen: its picture folders, the two layouts, the sixteen head frames with the
// six name labels and arrows over the dancers, the controls it answers, and the cameras that
// the special events use.
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlInput.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/Delegate.h"
#include "data/room/RoomSession.h"
#include "state/replay/StateReplay.h"
#include "system/base/LogMgr.h"
#include "system/base/QelException.h"
#include "system/files/Package.h"
#include "system/options/GameOption.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/Camera.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/SceneMgr.h"
#include "ui/PicFolder.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;

namespace statereplayscreen {

constexpr char kLogSource[] = ".\\state\\StateReplay";
constexpr uint32_t kStateNumber = 18;
constexpr SRectI kHeadRect{-50, -50, 50, 0};
constexpr SRectI kArrowRect{-10, -65, 10, -45};
constexpr uint32_t kNameColour = 0xFFFFFFFFu;
constexpr uint32_t kNameShadowColour = 0xFF2B2B2Bu;
constexpr int kNameShadowStyle = 3;

void Warn(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, kLogSource, 0, function, text.c_str());
}

template <class T>
T* NewControl(const char* picture, const SRectI& rect, CCtlBase* parent)
{
    if (!parent)
        return nullptr;
    auto* control = new T;
    if (!control->Create(picture, &rect, parent, -1)) {
        delete control;
        return nullptr;
    }
    return control;
}

// A camera file of the camera package; a file the package lacks is logged and leaves no camera
// (the special events that would use it then keep the current camera).
std::unique_ptr<CCamera> LoadCamera(const char* file)
{
    SetCurrentPackage("Datas\\Camera.bin");
    std::unique_ptr<CCamera> camera;
    try {
        camera = std::make_unique<CCamera>((std::string(file) + ":0:0").c_str());
    } catch (const CQelException& e) {
        Warn("CStateReplay::Initialize", std::string("the camera ") + file + ": " + e.GetMessage());
    }
    ResetCurrentPackage();
    return camera;
}

} // namespace statereplayscreen

const char* const CStateReplay::kPicFolders[4] = {"replay\\", "arrow\\", "Hearts\\", "PhotoFrameDlg\\"};

void CStateReplay::LoadPicFolders()
{
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        for (const char* folder : kPicFolders)
            pics->LoadPics(folder, statereplayscreen::kStateNumber);
}

void CStateReplay::Initialize()
{
    // 1. A clean scene and screen.
    if (CSceneMgr* scene = CSceneMgr::Get())
        scene->ClearScene();
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (ui) {
        ui->StopFade();
        ui->HidePopMenu();
    }
    SetCurrentPackage("Datas\\UI.bin");
    // 2. The screen and the recording overlay.
    if (ui) {
        try {
            ui->CreateScreenFromXml(3, "replay\\replay.xml");
            ui->CreateScreenFromXml(10, "replay\\recordavi.xml");
        } catch (const CQelException& e) {
            statereplayscreen::Warn("CStateReplay::Initialize", std::string("the replay screen: ") + e.GetMessage());
        }
    }
    // 3. Head frames, name labels and arrows.
    CreateLabels();
    // 4. The file.
    const CGameOption* options = CGameOption::Get();
    ReadReplayFile(options ? options->GetReplayFileName() : "");
    // 5. The session plays the file's mode; the camera is not lowered.
    if (CRoomSession* room = CRoomSession::Get())
        room->gameMode = m_data.GameMode();
    CCameraMgr::couplePhoto = 0;
    // 6. A plimo replay builds once the server has sent its charts (2070).
    if (!IsPlimo())
        LoadReplayScene();
    // 7. Controls.
    FindControls();
    // 8. Cameras of the special events.
    CreateSpecialCameras();
    LeaveIfReplayCannotEnd();
}

void CStateReplay::CreateLabels()
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (!ui)
        return;
    for (int layer = 0; layer < kHeadFrames; ++layer) {
        m_pHeadFrame[layer] =
            statereplayscreen::NewControl<CCtlStatic>("empty.an", statereplayscreen::kHeadRect, ui->GetSubLayer(layer));
        if (m_pHeadFrame[layer])
            m_pHeadFrame[layer]->SetVisible(false);
    }
    for (int seat = 0; seat < kSeats; ++seat) {
        CCtlLabel* name = statereplayscreen::NewControl<CCtlLabel>("empty.an", statereplayscreen::kHeadRect, m_pHeadFrame[seat]);
        m_pNameLabel[seat] = name;
        if (!name)
            continue;
        name->SetText("");
        name->SetTextColor(statereplayscreen::kNameColour);
        name->SetShadowColor(statereplayscreen::kNameShadowColour);
        name->SetShadowMode(statereplayscreen::kNameShadowStyle);
    }
    CPicFolderScope folder("Arrow\\");
    for (int seat = 0; seat < kSeats; ++seat) {
        m_pArrow[seat] = statereplayscreen::NewControl<CCtlLabel>("arrow.an", statereplayscreen::kArrowRect, m_pHeadFrame[seat]);
        if (m_pArrow[seat])
            m_pArrow[seat]->SetVisible(false);
    }
}

void CStateReplay::FindControls()
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (!ui)
        return;
    m_pExit = ui->FindRegisteredCtl("Exit");
    m_pLabelAvi = ui->FindRegisteredCtl("label_avi");
    m_pShortCutWin = ui->FindRegisteredCtl("ShortCutWin");
    m_pTransPunish[0] = ui->FindEffect("TransPunish1");
    m_pTransPunish[1] = ui->FindEffect("TransPunish2");
    m_pTransFamilyWin[0] = ui->FindEffect("TransFamillywin1");
    m_pTransFamilyWin[1] = ui->FindEffect("TransFamillywin2");
    if (m_pExit) {
        m_pExit->AddHandler(kOnClick, MakeDelegate(this, &CStateReplay::OnExit));
        // A video runs to the song's end: it cannot be left half-way.
        m_pExit->SetVisible(!m_bRecordVideo);
    } else {
        statereplayscreen::Warn("CStateReplay::Initialize", "the replay screen has no Exit button");
    }
    if (m_pLabelAvi)
        m_pLabelAvi->SetVisible(m_bRecordVideo);
    if (m_pShortCutWin)
        m_pShortCutWin->AddHandler(kOnKeyDown, MakeDelegate(this, &CStateReplay::OnShortcutKey));
}

void CStateReplay::CreateSpecialCameras()
{
    m_pSpecialCamera.reset(CCamera::CreateLookAt({-2, 67, -161}, {-2, 38, 21}));
    m_pPhotoCamera = statereplayscreen::LoadCamera("Couple\\TakePhoto.cv");
    m_pCoupleCamera = statereplayscreen::LoadCamera("Couple\\lovertest.cv");
}

void CStateReplay::DeleteHeadFrames()
{
    // A state change resets the UI layers first, which deletes the frames with the layers'
    // children: a frame is deleted here only while its layer still holds it. The labels and
    // arrows are children of the frames and go with them.
    CQelUIMgr* ui = CQelUIMgr::Get();
    for (int layer = 0; layer < kHeadFrames; ++layer) {
        CCtlStatic* frame = m_pHeadFrame[layer];
        m_pHeadFrame[layer] = nullptr;
        CCtlBase* root = ui && frame ? ui->GetSubLayer(layer) : nullptr;
        bool held = false;
        for (CCtlBase* c = root ? root->m_firstChild : nullptr; c && !held; c = c->m_nextSibling)
            held = c == frame;
        if (!held)
            continue;
        frame->RemoveFromParent();
        frame->m_nextSibling = nullptr;
        frame->m_parent = nullptr;
        delete frame;
    }
    for (int seat = 0; seat < kSeats; ++seat)
        m_pNameLabel[seat] = m_pArrow[seat] = nullptr;
}

CCtlStatic* CStateReplay::GetHeadFrame(int layer) const
{
    return layer >= 0 && layer < kHeadFrames ? m_pHeadFrame[layer] : nullptr;
}

CCtlLabel* CStateReplay::GetNameLabel(int seat) const
{
    return seat >= 0 && seat < kSeats ? m_pNameLabel[seat] : nullptr;
}
