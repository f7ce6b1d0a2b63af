/*
 * Builds, steps and tears down the game objects that dancer scenes need. StartDisplay brings up
 * the harness, then StartWorld writes the starter data, opens the archives and makes the managers
 * that read them. Stop undoes this in a set order and copes with a world that was only partly
 * built. Steps needs both starts to have succeeded, since it uses the harness, the fixture and the
 * scene unchecked.
 */
#include "support/render/DancerWorld.h"

#include <cstdio>

#include "2DControl/batch/2DBatch.h"
#include "avatar/DressTable.h"
#include "dialog/chat/ChatSysMgr.h"
#include "state/StateBase.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "support/starter/StarterData.h"
#include "system/files/ArcFile.h"
#include "system/files/Package.h"
#include "system/motion/MotionLib.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/SceneMgr.h"
#include "ui/QelUIMgr.h"

namespace testsupport {

CPlayerInfo DressedPlayer(const char* name, uint8_t sex)
{
    CPlayerInfo p;
    // A name longer than the field is cut, and the terminating zero is kept.
    std::snprintf(p.m_name, sizeof p.m_name, "%s", name);
    p.m_gender = sex;
    p.m_level = 20;
    p.FillDefaultDress();
    return p;
}

CDancerWorld::CDancerWorld() = default;

CDancerWorld::~CDancerWorld() { Stop(); }

bool CDancerWorld::StartDisplay() { return h.Start(plat::gfx::BackendKind::OpenGL); }

bool CDancerWorld::StartWorld(const std::function<void(ArchiveWriter&)>& extraData)
{
    net = new CFakeNetHandler;
    net->SetConnected(true);
    fx = std::make_unique<CLoginFixture>(net, [] { return new Ctl2D::C2DBatch(); });
    if (!WriteStarterData(fx->cwd.Path(), extraData))
        return false;
    CArcFile::StartArc("Datas");
    // Noted at once, so that Stop closes the archives even when the dress table fails to load
    // below.
    m_archives = true;
    SaveStartDirectory();
    pics = std::make_unique<CUIPicMgr>();
    chat = std::make_unique<CChatSysMgr>();
    scene = std::make_unique<CSceneMgr>();
    scene->Initialize();
    if (!LoadDressTable())
        return false;
    motions = std::make_unique<CMotionLib>();
    motions->Load();
    return true;
}

void CDancerWorld::Stop()
{
    // The clips go back before the resource manager that holds them.
    if (motions)
        motions->ReleaseAll();
    motions.reset();
    // The fixture's instance manager owns the net handler, so the plain pointer is cleared along
    // with it.
    fx.reset();
    net = nullptr;
    if (scene)
        scene->ClearScene();
    scene.reset();
    GetDressTable().Clear();
    chat.reset();
    pics.reset();
    // The flag keeps a second Stop, such as the destructor's after an explicit call, from closing
    // the archives again.
    if (m_archives) {
        CArcFile::StopArc();
        ResetCurrentPackage();
        m_archives = false;
    }
}

void CDancerWorld::Steps(IState& state, int count)
{
    for (int i = 0; i < count; ++i) {
        // The state moves before the interface and the scene, so both update from what it did in
        // this step. Nothing is drawn here.
        h.cameras->Update();
        state.MainStep();
        fx->ui->Update();
        scene->Update();
    }
}

} // namespace testsupport
