#pragma once
// What the partner team dialogs' tests share: the front door's pieces with both layouts and
// their pictures on disk, the partner team module with a prize table, the friends' names, the
// own player, answers delivered as the router does (module first, then the dialog), the
// questions answered as a click would, and what went out.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/buttons/CtlButton.h"
#include "data/player/PartnerPrize.h"
#include "data/player/PartnerTeamMgr.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/DlgBase.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "net/Msg.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "support/starter/GameplayPictures.h"
#include "support/starter/PartnerDialogsLayout.h"
#include "system/render/UIPicMgr.h"
#include "system/services/RecentNameList.h"
#include "ui/QelUIMgr.h"

namespace partnerdialogstest {

using Bytes = std::vector<uint8_t>;

class PartnerDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        net = new CFakeNetHandler;
        net->SetConnected(true);
        fx = std::make_unique<testsupport::CLoginFixture>(net);
        testsupport::WriteUIFiles(fx->cwd.Path(), testsupport::PartnerDialogsFiles());
        pics = std::make_unique<CUIPicMgr>();

        names = std::make_unique<CRecentNameList>();
        team.Init();
    }
    void TearDown() override
    {
        dialog.reset();
        fx.reset();
        names.reset();
        pics.reset();
    }
    // The own player by name, sex and level.
    void Own(const char* name, uint8_t male = 1, uint16_t level = 20)
    {
        CPlayerInfo own;
        own.Reset();
        std::snprintf(own.m_name, sizeof own.m_name, "%s", name);
        own.m_gender = male;
        own.m_level = level;
        fx->players->AddOrUpdatePlayer(own, true, true);
    }
    // The team as the module holds it after a 12001.
    void Team(const char* captain, const char* member, uint16_t points, uint16_t a = 0, uint16_t b = 0)
    {
        PartnerTeamRecord& rec = team.GetTeam();
        rec.teamId = 9;
        std::snprintf(rec.teamName, sizeof rec.teamName, "%s", "星光");
        std::snprintf(rec.captain, sizeof rec.captain, "%s", captain);
        std::snprintf(rec.member, sizeof rec.member, "%s", member);
        rec.points = points;
        rec.exchange1 = a;
        rec.exchange2 = b;
    }
    template <class T>
    T* Open()
    {
        auto* made = new T;
        dialog.reset(made);
        Frame();
        return made;
    }
    void Frame()
    {
        fx->clock->now += 16;
        fx->ui->Update();
        dialog->Run();
    }
    // An answer through the module, then the dialog, as the router hands it on.
    void Deliver(uint16_t id, const Bytes& body)
    {
        CMsg msg(id, body.data(), body.size());
        team.OnNetMsg(&msg);
        msg.Clear();
        dialog->OnNetMsg(&msg);
    }
    static Bytes I32(int32_t v)
    {
        return Bytes{uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    }
    // Closes the notice with OK (1), Cancel (2) or its close button (0), as a click would.
    void Answer(int code)
    {
        auto* notice = dynamic_cast<CNoticeDlg*>(fx->ui->GetNoticeDlg());
        ASSERT_NE(notice, nullptr);
        Ctl2D::CCtlButton control;
        control.m_name = code == 1 ? "Dialog-OK" : code == 2 ? "Dialog-Cancel" : "Dialog-Close";
        notice->OnButton(0, &control, 0);
    }
    std::vector<uint16_t> Sent() const
    {
        std::vector<uint16_t> ids;
        for (const CMsg& m : net->m_sent)
            ids.push_back(m.GetID());
        return ids;
    }
    Bytes SentBody(size_t i) const
    {
        return Bytes(net->m_sent[i].GetBody(), net->m_sent[i].GetBody() + net->m_sent[i].GetBodySize());
    }
    bool Visible(const char* name) const
    {
        Ctl2D::CCtlBase* c = fx->Ctl(name);
        return c && c->IsVisible();
    }
    bool Enabled(const char* name) const
    {
        Ctl2D::CCtlBase* c = fx->Ctl(name);
        return c && !c->IsDisabled();
    }
    std::string Text(const char* name) const
    {
        auto* l = dynamic_cast<Ctl2D::CCtlLabel*>(fx->Ctl(name));
        return l ? l->GetText() : std::string("<none>");
    }
    uint32_t Colour(const char* name) const
    {
        auto* l = dynamic_cast<Ctl2D::CCtlLabel*>(fx->Ctl(name));
        return l ? l->GetTextColor() : 0;
    }

    CFakeNetHandler* net = nullptr;
    std::unique_ptr<testsupport::CLoginFixture> fx;
    std::unique_ptr<CUIPicMgr> pics;
    std::unique_ptr<CRecentNameList> names;
    CPartnerTeamMgr team;
    std::unique_ptr<CDlgBase> dialog;
};

} // namespace partnerdialogstest
