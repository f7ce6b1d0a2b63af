#include "state/DancerPixels.h"

#include <cstdio>

#include "2DControl/batch/2DBatch.h"
#include "avatar/DressTable.h"
#include "dialog/chat/ChatSysMgr.h"
#include "platform/gfx/Device.h"
#include "state/StateBase.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "support/render/ClientFrame.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/PixelDisplay.h"
#include "support/starter/StarterData.h"
#include "system/files/ArcFile.h"
#include "system/files/Package.h"
#include "system/motion/MotionLib.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/SceneMgr.h"
#include "ui/QelUIMgr.h"

namespace testsupport {

DancerPixels::DancerPixels() = default;
DancerPixels::~DancerPixels() = default;

void DancerPixels::SetUp()
{
    if (!m_h.Start(plat::gfx::BackendKind::OpenGL))
        QEL_NO_DISPLAY();
    m_net = new CFakeNetHandler;
    m_net->SetConnected(true);
    m_fx = std::make_unique<CLoginFixture>(m_net, [] { return new Ctl2D::C2DBatch(); });
    ASSERT_TRUE(WriteStarterData(m_fx->cwd.Path(), m_extraData));
    CArcFile::StartArc("Datas");
    SaveStartDirectory();
    m_pics = std::make_unique<CUIPicMgr>();
    m_chat = std::make_unique<CChatSysMgr>();
    m_scene = std::make_unique<CSceneMgr>();
    m_scene->Initialize();
    ASSERT_TRUE(LoadDressTable());
    m_motions = std::make_unique<CMotionLib>();
    m_motions->Load();
}

void DancerPixels::TearDown()
{
    // The clips go back before the resource manager that holds them.
    if (m_motions)
        m_motions->ReleaseAll();
    m_motions.reset();
    m_fx.reset();
    if (m_scene)
        m_scene->ClearScene();
    m_scene.reset();
    GetDressTable().Clear();
    m_chat.reset();
    m_pics.reset();
    CArcFile::StopArc();
    ResetCurrentPackage();
}

CPlayerInfo DancerPixels::Player(const char* name, uint8_t sex)
{
    CPlayerInfo p;
    std::snprintf(p.m_name, sizeof p.m_name, "%s", name);
    p.m_gender = sex;
    p.m_level = 20;
    p.FillDefaultDress();
    return p;
}

void DancerPixels::Steps(IState& state, int count)
{
    for (int i = 0; i < count; ++i) {
        m_h.cameras->Update();
        state.MainStep();
        m_fx->ui->Update();
        m_scene->Update();
    }
}

std::vector<uint32_t> DancerPixels::Frame(IState& state)
{
    DrawClientFrame(*m_h.rs, *m_fx->ui, *m_scene, *m_h.cameras, state);
    m_fx->ui->Update();
    return DrawClientFrame(*m_h.rs, *m_fx->ui, *m_scene, *m_h.cameras, state);
}

std::vector<uint32_t> DancerPixels::Portrait(plat::gfx::Surface* surface)
{
    plat::gfx::Surface* frame = nullptr;
    m_h.device->GetRenderTarget(0, &frame);
    m_h.device->SetRenderTarget(0, surface);
    std::vector<uint32_t> px = ReadTarget(m_h.device);
    m_h.device->SetRenderTarget(0, frame);
    if (frame)
        frame->Release();
    return px;
}

} // namespace testsupport
