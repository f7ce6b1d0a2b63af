#pragma once
// The couple's dialogs (the baby dialog, the love tree) on their starter layouts written as loose
// files, with a fake network, a hand-moved clock, the baby manager fed the server's bytes as the
// router feeds it, the own player "me", and a person's mouse through the UI manager.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlTipWindow.h"
#include "2DControl/TestCtl.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "2DControl/buttons/CtlButton.h"
#include "data/player/BabyInfoMgr.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/baby/BabyInfoDlg.h"
#include "dialog/lovetree/LoveTreeSystemDlg.h"
#include "dialog/itembag/ItemDlgUi.h"
#include "../pet/PetInfoFixture.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "dialog/noticebox/NoticeMakers.h"
#include "platform/clock/LocalTime.h"
#include "platform/clock/TimeSource.h"
#include "state/StateServices.h"
#include "support/FakeNetHandler.h"
#include "support/TempCwd.h"
#include "support/starter/BabyDlgStarter.h"
#include "support/starter/LobbyLayout.h"
#include "support/starter/LoginLayouts.h"
#include "support/starter/LoveTreeStarter.h"
#include "support/starter/LooseUIFiles.h"
#include "support/starter/MatchLobbyStarter.h"
#include "system/InstanceMgr.h"
#include "system/files/Package.h"
#include "system/render/UIPicMgr.h"
#include "ui/QelUIMgr.h"

namespace coupledlgtest {

// The byte writers of the pet dialog's tests.
using Bytes = std::vector<uint8_t>;
using PetInfoTest::I32;
using PetInfoTest::Str;
using PetInfoTest::U8;
inline void U16(Bytes& out, uint16_t v) { PetInfoTest::I16(out, int16_t(v)); }

// One record of 11501, the fields in wire order.
struct SBaby {
    int32_t id = 11;
    int32_t kind = 1100000;
    uint8_t state = 2, male = 0, female = 0;
    std::string name = "dou";
    uint8_t carried = 0, level = 3;
    uint16_t experience = 33;
    uint8_t stamina = 80, charm = 50;
};

inline Bytes BabyList(const std::vector<SBaby>& babies, int32_t result = 0)
{
    Bytes out;
    I32(out, result);
    U8(out, uint8_t(babies.size()));
    for (const SBaby& b : babies) {
        I32(out, b.id);
        I32(out, b.kind);
        U8(out, b.state);
        U8(out, b.male);
        U8(out, b.female);
        Str(out, b.name);
        U8(out, b.carried);
        U8(out, b.level);
        U16(out, b.experience);
        U8(out, b.stamina);
        U8(out, b.charm);
    }
    return out;
}

struct SItem {
    uint32_t id;
    uint16_t count;
    std::string name;
};

inline Bytes ItemList(const std::vector<SItem>& items)
{
    Bytes out;
    I32(out, int32_t(items.size()));
    for (const SItem& item : items) {
        I32(out, int32_t(item.id));
        U16(out, item.count);
        U8(out, 0);
        Str(out, "t");
        U8(out, 0);
        Str(out, item.name);
        U16(out, 1);
        U8(out, 0);
    }
    return out;
}

inline Bytes Result(int32_t result)
{
    Bytes out;
    I32(out, result);
    return out;
}

// The pet dialog's fixture gives the front door's pieces, the clock, the readers of texts, tips,
// requests and notices; this one adds the couple's layouts and pictures, the baby manager and the
// mouse.
class CoupleDlg : public PetInfoTest::PetInfo {
protected:
    void SetUp() override
    {
        PetInfo::SetUp();
        m_net->SetConnected(true);
        for (const auto& [member, text] : {std::pair{testsupport::kBabyDlgLayoutMember, testsupport::BabyInfoDlgLayout()},
                                           std::pair{testsupport::kLoveTreeLayoutMember, testsupport::LoveTreeLayout()},
                                           std::pair{testsupport::kMatchLobbyTipMember, testsupport::MatchLobbyTipLayout()}})
            testsupport::WriteLooseUIMember(m_cwd.Path(), member, text.data(), text.size());
        std::vector<testsupport::SFrontDoorPicture> pictures = testsupport::BabyDlgPictures();
        pictures.insert(pictures.end(), testsupport::LoveTreePictures().begin(), testsupport::LoveTreePictures().end());
        ASSERT_TRUE(testsupport::WritePictureList(m_cwd.Path(), pictures));
        SetCurrentPackage("Datas\\UI.bin");
        ASSERT_TRUE(m_pics.LoadPics("Baby\\", 0));
        ASSERT_TRUE(m_pics.LoadPics("LoveTreeSys\\", 0));
        ResetCurrentPackage();
        CBabyInfoDlg::ResetStateCheck();
    }
    void TearDown() override
    {
        m_dialog.reset();
        PetInfo::TearDown();
        CBabyInfoDlg::ResetStateCheck();
    }
    // The manager's data as the server sent it before the dialog opened.
    void Given(const std::vector<SBaby>& babies, const std::vector<SItem>& items = {})
    {
        Feed(11501, BabyList(babies));
        Feed(11513, ItemList(items));
    }
    void Feed(uint16_t id, const Bytes& body)
    {
        CMsg msg(id, body.data(), body.size());
        m_babies.OnNetMsg(&msg);
    }
    template <class TDlg>
    TDlg* OpenDialog()
    {
        m_dialog.reset();
        auto* dlg = new TDlg;
        m_dialog.reset(dlg);
        dlg->Run();
        Frames(100);
        return dlg;
    }
    void ClearSent()
    {
        m_net->m_sent.clear();
        m_net->m_flags.clear();
        m_sounds.clear();
    }
    // The server's message as the router hands it on: the manager first, then the dialog.
    void Answer(uint16_t id, const Bytes& body)
    {
        Feed(id, body);
        CMsg msg(id, body.data(), body.size());
        m_dialog->OnNetMsg(&msg);
    }
    void Frames(uint32_t ms)
    {
        for (uint32_t t = 0; t < ms; t += 10) {
            m_clock.Advance(10);
            m_instance->GetLocalTime()->Tick();
            m_ui->Update();
            if (m_dialog && !m_dialog->IsClosed())
                m_dialog->Run();
        }
    }
    // A person's click (or double click) on the control's centre, through the UI manager.
    void Click(const char* name, bool twice = false)
    {
        Ctl2D::CCtlBase* control = Ctl(name);
        ASSERT_NE(control, nullptr) << name;
        Ctl2D::SRectI r = control->m_localRect;
        control->LocalToScreen(&r);
        const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
        std::vector<uint32_t> types = {INPUT_MOUSE_MOVE, INPUT_LBUTTON_DOWN, INPUT_LBUTTON_UP};
        if (twice)
            types.insert(types.end(), {INPUT_LBUTTON_DOWN, INPUT_LBUTTON_DBLCLK, INPUT_LBUTTON_UP});
        for (uint32_t type : types) {
            m_ui->OnInput(testctl::Mouse(type, x, y));
            Frames(20);
        }
    }
    // Closes the question with OK (1) or Cancel (2), as a click would.
    void AnswerNotice(int code)
    {
        ASSERT_NE(Notice(), nullptr);
        Ctl2D::CCtlButton control;
        control.m_name = code == 1 ? "Dialog-OK" : "Dialog-Cancel";
        Notice()->OnButton(0, &control, 0);
    }
    // The control's own enabled state (a notice box on screen disables the whole dialog layer).
    bool Enabled(const char* name) { return Ctl(name) && !Ctl(name)->m_disabled; }
    bool Ticked(const char* name) { return itembag::IsTicked(Ctl(name)); }
    void Type(const char* name, const char* text)
    {
        if (auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(Ctl(name)))
            edit->SetText(text);
    }
    std::vector<uint16_t> SentIds() const
    {
        std::vector<uint16_t> ids;
        for (const CMsg& m : m_net->m_sent)
            ids.push_back(m.GetID());
        return ids;
    }

    CBabyInfoMgr m_babies;
    std::unique_ptr<CDlgBase> m_dialog;
    std::vector<int>& m_sounds = m_effects;
};

} // namespace coupledlgtest
