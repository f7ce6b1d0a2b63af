#pragma once
// The community hall on fakes: the front-door fixture (UI manager with the starter layouts, the
// player records, the state manager, a local clock moved by hand), a recording network client,
// the camera and scene managers with the hall scene (no package: the flights' camera lists are
// empty and end at once), and fake dialogs for the hall's slots that record what they read.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/effects/EftBase.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/Msg.h"
#include "state/StateFactory.h"
#include "state/StateMgr.h"
#include "state/StateServices.h"
#include "state/hall/HallLinks.h"
#include "state/hall/StateCommunityHall.h"
#include "state/lobby/LobbyHooks.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "support/StandInStates.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/ModelNode.h"
#include "system/scene/SceneNode.h"
#include "system/scene/SceneMgr.h"
#include "system/stage/StageScene.h"
#include "ui/QelUIMgr.h"

namespace halltest {

using Bytes = std::vector<uint8_t>;

// A dialog of a hall slot: closes on Close, keeps the ids and first bytes it read.
class CFakeHallDialog : public IHallDialog {
public:
    explicit CFakeHallDialog(std::vector<std::string>* log, std::string name) : m_log(log), m_name(std::move(name)) {}
    void Run() override { ++runs; }
    bool IsClosed() const override { return closed; }
    void Close() override { closed = true; }
    void OnNetMsg(CMsg* msg) override
    {
        uint8_t first = 0;
        msg->Read(first);
        if (m_log)
            m_log->push_back(m_name + ":" + std::to_string(msg->GetID()) + ":" + std::to_string(first));
    }
    std::string GetMailRequest() const override { return mailTo; }
    std::string TakeViewRequest() override { return std::exchange(viewRequest, {}); }
    bool IsInviteRequested() const override { return invite; }
    bool IsSearchRequested() const override { return search; }
    int runs = 0;
    bool closed = false;
    std::string mailTo, viewRequest;
    bool invite = false, search = false;

private:
    std::vector<std::string>* m_log;
    std::string m_name;
};

class HallFixture : public ::testing::Test {
public:
    void SetUp() override
    {
        net = new CFakeNetHandler;
        net->SetConnected(true);
        fx = std::make_unique<testsupport::CLoginFixture>(net);
        scene = std::make_unique<CSceneMgr>();
        cameras = std::make_unique<CCameraMgr>();
        fx->states->SetHallScene(new CStageScene(49));
        GetStateServices().changeScene = [this](int n) { scenes.push_back(n); };
        HallLinks() = SHallLinks{};
        ResetHallDialogLog();
    }
    void TearDown() override
    {
        // The hall scene is the manager's: the scene root must not delete it.
        if (CStageScene* hallScene = Scene(); hallScene && scene->GetRoot()->HasChild(hallScene->GetSceneRoot()))
            scene->GetRoot()->RemoveChild(hallScene->GetSceneRoot());
        fx.reset();
        cameras.reset();
        scene.reset();
        HallLinks() = SHallLinks{};
        LobbyLinks() = SLobbyLinks{};
        GetStateServices() = CStateServices{};
        CStateFactory::ClearRegistered();
    }

    // Every slot makes a fake dialog named after its class.
    void FakeDialogs()
    {
        for (int slot = 0; slot < HALL_SLOT_COUNT; ++slot)
            HallLinks().dialogs[slot] = [this, slot](const SHallDialogArgs& a) {
                made.push_back(std::string(HallDialogClass(slot)) + (a.name.empty() ? "" : "(" + a.name + ")"));
                return new CFakeHallDialog(&read, HallDialogClass(slot));
            };
    }
    CFakeHallDialog* Fake(int slot) const { return dynamic_cast<CFakeHallDialog*>(hall->GetDialog(slot)); }

    CStateCommunityHall* Enter(int previous, int destination = 0)
    {
        fx->states->SetHallPage(destination);
        hall = new CStateCommunityHall;
        hall->SetPreviousState(previous);
        fx->Enter(hall);
        net->m_sent.clear();
        return hall;
    }
    // One frame: the hall's step, its scene (whose program advances the modes) and the fade.
    void Frame(int n = 1)
    {
        for (int i = 0; i < n; ++i) {
            fx->clock->now += 20;
            hall->Update();
            hall->Render();
            fx->ui->Update();
        }
    }
    // Ends the UI fade as its last drawn frame would.
    void EndFade() { fx->ui->StopFade(); }
    void Deliver(uint16_t id, const Bytes& body)
    {
        CMsg msg(id, body.data(), body.size());
        hall->OnNetMsg(&msg);
    }
    std::vector<uint16_t> SentIds() const
    {
        std::vector<uint16_t> ids;
        for (const CMsg& m : net->m_sent)
            ids.push_back(m.GetID());
        return ids;
    }
    Bytes Body(uint16_t id) const
    {
        for (const CMsg& m : net->m_sent)
            if (m.GetID() == id)
                return Bytes(m.GetBody(), m.GetBody() + m.GetBodySize());
        return {};
    }
    bool Visible(const char* name) const
    {
        Ctl2D::CCtlBase* c = fx->Ctl(name);
        return c && c->IsVisible();
    }
    CStageScene* Scene() const { return fx->states->GetHallScene(); }
    int Destination() const { return fx->states->GetHallPage(); }

    CFakeNetHandler* net = nullptr;
    std::unique_ptr<testsupport::CLoginFixture> fx;
    std::unique_ptr<CSceneMgr> scene;
    std::unique_ptr<CCameraMgr> cameras;
    CStateCommunityHall* hall = nullptr; // owned by the front-door fixture
    std::vector<int> scenes;
    std::vector<std::string> made, read;
};

} // namespace halltest
