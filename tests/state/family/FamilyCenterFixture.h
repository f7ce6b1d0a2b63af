#pragma once
// The family centre on fakes: the front-door fixture (UI manager with the starter layouts,
// player records, state manager, a local clock moved by hand), a recording network client, the
// family data, a music player with titles, and stand-ins for the states the ways out lead to.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/effects/EftBase.h"
#include "data/player/FamilyData.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "net/Msg.h"
#include "sound/MusicPlayer.h"
#include "state/StateFactory.h"
#include "state/StateMgr.h"
#include "state/StateServices.h"
#include "state/family/StateFamilyCenter.h"
#include "state/lobby/LobbyHooks.h"
#include "state/lobby/LobbyUi.h"
#include "support/FakeNetHandler.h"
#include "FamilyScreenProbe.h"
#include "support/LoginFixture.h"
#include "support/StandInStates.h"
#include "ui/QelUIMgr.h"

namespace familycentertest {

using Bytes = std::vector<uint8_t>;

// Membership of the own player: none, applying, member, head.
enum EMembership { NO_FAMILY, APPLYING, MEMBER, HEAD };

class FamilyCenterFixture : public ::testing::Test {
public:
    void SetUp() override
    {
        net = new CFakeNetHandler;
        net->SetConnected(true);
        fx = std::make_unique<testsupport::CLoginFixture>(net);
        family = std::make_unique<CFamilyData>();
        music = std::make_unique<CSysMusic>();
        music->SetTrackTitles({"第一首", "第二首"});
        GetStateServices().changeScene = [this](int n) { scenes.push_back(n); };
        FamilyCenterLinks() = SFamilyCenterLinks{};
    }
    void TearDown() override
    {
        fx.reset();
        family.reset();
        music.reset();
        FamilyCenterLinks() = SFamilyCenterLinks{};
        LobbyLinks() = SLobbyLinks{};
        GetStateServices() = CStateServices{};
        CStateFactory::ClearRegistered();
    }

    void MakeOwn(EMembership membership)
    {
        CPlayerInfo own;
        std::snprintf(own.m_name, sizeof(own.m_name), "%s", "me");
        own.m_gender = 1;
        if (membership != NO_FAMILY) {
            std::snprintf(own.m_familyName, sizeof(own.m_familyName), "%s", "星光舞社");
            own.m_familyId = 7;
            own.m_familyByte = membership == APPLYING ? 0 : 1;
            own.m_familyRole = membership == HEAD ? 255 : 0;
        }
        fx->players->AddOrUpdatePlayer(own, true, true);
    }
    // The state manager's previous state becomes `previous` (through stand-ins).
    void ComeFrom(int previous)
    {
        fx->states->ChangeState(previous);
        fx->states->Update();
        fx->states->ChangeState(kElsewhere);
        fx->states->Update();
    }
    CStateFamilyCenter* Enter()
    {
        center = new CStateFamilyCenter;
        fx->Enter(center);
        return center;
    }
    void Deliver(uint16_t id, const Bytes& body)
    {
        CMsg msg(id, body.data(), body.size());
        center->OnNetMsg(&msg);
    }
    void EndEffect(const char* name)
    {
        Ctl2D::CEftBase* effect = fx->ui->FindEffect(name);
        ASSERT_NE(effect, nullptr) << name;
        center->OnEffectEnd(effect);
    }
    bool Running(const char* name) const { return familyprobe::Running(*fx->ui, name); }
    void StopEffects() { familyprobe::StopEffects(*fx->ui); }
    std::vector<uint16_t> SentIds() const { return familyprobe::SentIds(*net); }
    std::vector<Bytes> Sent(uint16_t id) const { return familyprobe::Sent(*net, id); }
    Ctl2D::CCtlBase* Ctl(const char* name) const { return fx->Ctl(name); }
    bool Visible(const char* name) const
    {
        Ctl2D::CCtlBase* c = Ctl(name);
        return c && c->IsVisible();
    }
    bool Checked(const char* name) const
    {
        auto* b = dynamic_cast<Ctl2D::CCtl3StateButton*>(Ctl(name));
        return b && b->GetCheck();
    }
    // Closes the notice box with a button of that name, as a click would.
    void Press(const char* button)
    {
        auto* box = dynamic_cast<CNoticeDlg*>(fx->ui->GetNoticeDlg());
        ASSERT_NE(box, nullptr);
        Ctl2D::CCtlButton control;
        control.m_name = button;
        box->OnButton(0, &control, 0);
    }

    static constexpr int kElsewhere = 15;
    CFakeNetHandler* net = nullptr;
    std::unique_ptr<testsupport::CLoginFixture> fx;
    std::unique_ptr<CFamilyData> family;
    std::unique_ptr<CSysMusic> music;
    testsupport::CStandInStates standIns{3, 15, 16, 24, 25, 26};
    // The hall, the family room and the family shop are only passed through here: their
    // stand-ins keep their screens out of the way.
    testsupport::CStandInStates shopStandIn{testsupport::CStandInStates::kEvenReal, {16, 24, 25}};
    CStateFamilyCenter* center = nullptr; // owned by the front-door fixture
    std::vector<int> scenes;
};

} // namespace familycentertest
