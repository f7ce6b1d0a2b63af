/*
 * Drives a real pet dialog through simulated frames and hand-made message bodies, and reads back
 * what it shows and sends. The byte helpers build answers that Answer hands straight to the
 * dialog, and Click raises control events. Requests land in the fake network handler, where Sent
 * and FlagOf look them up. Time moves only inside Frames, so delayed effects need it before they
 * can be checked. Most tests start with Open, which needs the services made in SetUp and forgets
 * the requests sent while opening.
 */
#pragma once
// The pet dialog on the starter layout written as loose files, with a fake network, an own player
// "me" and a 10 ms frame clock; pet lists written byte by byte.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/CtlTipWindow.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "dialog/noticebox/NoticeMakers.h"
#include "dialog/pet/PetInfoDlg.h"
#include "platform/clock/LocalTime.h"
#include "platform/clock/TimeSource.h"
#include "state/StateServices.h"
#include "support/FakeNetHandler.h"
#include "support/TempCwd.h"
#include "support/starter/LoginLayouts.h"
#include "support/starter/PetInfoDlgLayout.h"
#include "system/InstanceMgr.h"
#include "system/files/Package.h"
#include "system/render/UIPicMgr.h"
#include "ui/QelUIMgr.h"

namespace PetInfoTest {

using Bytes = std::vector<uint8_t>;

inline void U8(Bytes& out, uint8_t v) { out.push_back(v); }
// Low byte first. The value becomes unsigned before the shift, so a negative number keeps its bit
// pattern: -2 gives FE FF.
inline void I16(Bytes& out, int16_t v)
{
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(uint16_t(v) >> 8));
}
// Low byte first: 300 gives 2C 01 00 00, and -1 gives four FF bytes.
inline void I32(Bytes& out, int32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t(uint32_t(v) >> (8 * i)));
}
// A 16-bit byte count, low byte first, then the text without a terminator: "pet" gives 03 00 70 65
// 74. The count is in bytes, not characters.
inline void Str(Bytes& out, const std::string& text)
{
    out.push_back(uint8_t(text.size()));
    out.push_back(uint8_t(text.size() >> 8));
    out.insert(out.end(), text.begin(), text.end());
}

// One pet of a list (11011), the fields in wire order.
struct SPet {
    // The defaults describe a resting, unexpired pet with middling values, so a test sets only the
    // fields it is about.
    int32_t id = 1;
    std::string name = "pet";
    int32_t species = 1000120;
    std::string expiry = "2027年12月31日";
    // The tests use 0 for resting, 1 for carried, 2 for away and 3 for on an adventure.
    uint8_t state = 0, level = 10;
    int32_t exp = 0;
    int16_t hunger = 50, mood = 50, power = 40;
    uint8_t stage = 1;
    int32_t parts[13] = {INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX,
                         INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX};
    uint8_t expired = 0;
};

// The body has no field tags, so order and widths must match what the dialog reads; one field of
// the wrong width shifts everything after it, including the time fields.
inline void Pet(Bytes& out, const SPet& p)
{
    I32(out, p.id);
    Str(out, p.name);
    I32(out, p.species);
    Str(out, p.expiry);
    U8(out, p.state);
    U8(out, p.level);
    I32(out, p.exp);
    I16(out, p.hunger);
    I16(out, p.mood);
    I16(out, p.power);
    U8(out, p.stage);
    for (int32_t part : p.parts)
        I32(out, part);
    U8(out, p.expired);
    I32(out, 0);  // learned motions
    I32(out, -1); // second value
}

// A list body: the count, the pets, then the time fields given.
inline Bytes List(const std::vector<SPet>& pets, std::vector<int32_t> times = {})
{
    // The count is one byte, so at most 255 pets can be described. The time fields have no count
    // of their own: the adventure time comes first if a pet is away on one, then a monster's
    // minutes.
    Bytes out;
    U8(out, uint8_t(pets.size()));
    for (const SPet& p : pets)
        Pet(out, p);
    for (int32_t t : times)
        I32(out, t);
    return out;
}

class PetInfo : public ::testing::Test {
protected:
    // The order matters: the instance manager must exist before the UI, the files must be written
    // before pictures are loaded from them, and the notice makers must be installed before a
    // dialog asks for a notice.
    void SetUp() override
    {
        SaveStartDirectory();
        m_net = new CFakeNetHandler;
        m_instance = std::make_unique<CInstanceMgr>(nullptr, CreateLocalTime(&m_clock), m_net);
        m_ui = std::make_unique<CQelUIMgr>();
        m_ui->Initialize();
        testsupport::WritePetInfoFiles(m_cwd.Path());
        testsupport::WriteLoginLayouts(m_cwd.Path()); // the notice box's
        InstallNoticeMakers(m_ui->DialogMakers());
        // The package is current only while the pictures load and is reset straight after.
        SetCurrentPackage("Datas\\UI.bin");
        ASSERT_TRUE(m_pics.LoadPics("PetInfoDlg\\", 0));
        ResetCurrentPackage();
        CPlayerInfo own;
        std::snprintf(own.m_name, sizeof own.m_name, "%s", "me");
        m_players.AddOrUpdatePlayer(own, true, true);
        // The hook captures this fixture, so TearDown must replace the services before the fixture
        // is gone.
        GetStateServices().playEffect = [this](int effect, int, int) { m_effects.push_back(effect); };
    }
    // Takes things down in reverse: the dialog before the UI that holds its controls, and the UI
    // before the instance manager.
    void TearDown() override
    {
        m_dlg.reset();
        m_ui->Shutdown();
        m_ui.reset();
        m_instance.reset();
        ResetCurrentPackage();
        GetStateServices() = CStateServices{};
    }
    // May be called repeatedly in one test. The new dialog is built before the old one is
    // destroyed, because the assignment happens last.
    void Open()
    {
        m_dlg = std::make_unique<CPetInfoDlg>();
        m_dlg->Run();
        Frames(1200); // the opening effects end, the move last after 1000 ms
        // Tip reads a caption from a tip window, so these controls are given an empty one for the
        // dialog to fill. Names absent from the layout are skipped.
        for (const char* name : {"PetTip", "pro_hunger", "pro_hunger2", "pro_happy", "pro_happy2", "CabinetButton1",
                                 "CabinetButton2", "CabinetButton3", "CabinetButton4", "CabinetButton5",
                                 "CabinetButton6", "CabinetButton7", "CabinetButton8"})
            if (Ctl2D::CCtlBase* control = Ctl(name)) {
                auto* tip = new Ctl2D::CCtlTipWindow;
                const Ctl2D::SRectI rect{0, 0, 100, 20};
                tip->Create("", &rect, nullptr);
                control->SetTipWindow(tip);
            }
        // Drops the list request made on opening, so that tests count only what they cause
        // themselves.
        m_net->m_sent.clear();
        m_net->m_flags.clear();
    }
    // Runs whole 10 ms frames and rounds up: 25 gives three frames, 30 ms. The clock moves first,
    // then the local time, the UI and finally the dialog, which stops being run once it is closed.
    void Frames(uint32_t ms)
    {
        for (uint32_t t = 0; t < ms; t += 10) {
            m_clock.Advance(10);
            m_instance->GetLocalTime()->Tick();
            m_ui->Update();
            if (m_dlg && !m_dlg->IsClosed())
                m_dlg->Run();
        }
    }
    void Answer(uint16_t id, const Bytes& body)
    {
        CMsg msg(id, body.data(), body.size());
        m_dlg->OnNetMsg(&msg);
    }
    CPlayerInfo& Own() { return *m_players.GetOwnInfo(); }
    Ctl2D::CCtlBase* Ctl(const char* name) { return m_ui->FindRegisteredCtl(name); }
    // A missing control counts as not enabled, and in Visible as not visible.
    bool Enabled(const char* name) { return Ctl(name) && !Ctl(name)->IsDisabled(); }
    bool Visible(const char* name) { return Ctl(name) && Ctl(name)->IsVisible(); }
    std::string Text(const char* name)
    {
        auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(Ctl(name));
        return label ? label->GetText() : "<none>";
    }
    std::string Tip(const char* name)
    {
        Ctl2D::CCtlBase* control = Ctl(name);
        auto* tip = control ? dynamic_cast<Ctl2D::CCtlTipWindow*>(control->m_tipWnd) : nullptr;
        return tip && tip->GetCaption() ? tip->GetCaption()->GetText() : "<none>";
    }
    int BarPos(const char* name)
    {
        auto* bar = dynamic_cast<Ctl2D::CCtlProgressBar*>(Ctl(name));
        return bar ? bar->GetPos() : -1;
    }
    // A failed ASSERT leaves only this helper, not the calling test.
    void Click(const char* name)
    {
        Ctl2D::CCtlBase* control = Ctl(name);
        ASSERT_NE(control, nullptr) << name;
        // The cast to ICtlInput comes before the integer conversion because a base part can have a
        // different address from the whole object.
        control->Raise(Ctl2D::kOnClick, 0, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(control)), 0);
    }
    std::vector<Bytes> Sent(uint16_t id) const
    {
        std::vector<Bytes> out;
        for (const CMsg& m : m_net->m_sent)
            if (m.GetID() == id)
                out.emplace_back(m.GetBody(), m.GetBody() + m.GetBodySize());
        return out;
    }
    // Flags are stored in step with the messages, index for index. The first match wins, and -1
    // means the message was not sent.
    int FlagOf(uint16_t id) const
    {
        for (size_t i = 0; i < m_net->m_sent.size(); ++i)
            if (m_net->m_sent[i].GetID() == id)
                return m_net->m_flags[i];
        return -1;
    }
    CNoticeDlg* Notice() { return dynamic_cast<CNoticeDlg*>(m_ui->GetNoticeDlg()); }
    std::string NoticeText() { return Notice() ? Notice()->GetText() : "<none>"; }

    // Members are destroyed in reverse order, so the clock, which the instance manager uses by
    // pointer, must stay declared before it.
    CTempCwd m_cwd;
    plat::clock::FakeTimeSource m_clock{1000};
    CFakeNetHandler* m_net = nullptr; // owned by the instance manager
    std::unique_ptr<CInstanceMgr> m_instance;
    std::unique_ptr<CQelUIMgr> m_ui;
    CPlayerInfoMgr m_players;
    CUIPicMgr m_pics;
    std::unique_ptr<CPetInfoDlg> m_dlg;
    std::vector<int> m_effects;
};

} // namespace PetInfoTest
