/*
 * Builds a running client around one card: SetUp creates the managers over a fake clock and a fake
 * network, writes the layouts and registers the own player. Open then creates the dialog and lets
 * 500 ms of fake time pass. From there a test feeds server answers straight into the dialog,
 * raises clicks on controls found by name, and reads the requests back from the fake network.
 * Files a test adds itself have to be written between SetUp and Open.
 */
#pragma once
// The player's card on the starter layout written as loose files, with a fake network, an own
// player "me" and a 10 ms frame clock: the fixture of the card's tests.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/lists/CtlListCtrl.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "dialog/noticebox/NoticeMakers.h"
#include "dialog/playerinfo/PlayerInformationDlg.h"
#include "platform/clock/LocalTime.h"
#include "platform/clock/TimeSource.h"
#include "state/StateServices.h"
#include "support/FakeNetHandler.h"
#include "support/PlayerMsgWriter.h"
#include "support/TempCwd.h"
#include "support/starter/LoginLayouts.h"
#include "support/starter/PlayerInfoLayout.h"
#include "system/InstanceMgr.h"
#include "system/files/Package.h"
#include "system/render/UIPicMgr.h"
#include "ui/QelUIMgr.h"

namespace PlayerInfoTest {

// A string on the wire: u16 length, the bytes.
inline void Str(std::vector<uint8_t>& out, const std::string& text)
{
    // The length goes low byte first, so "bob" gives 3, 0, 'b', 'o', 'b'. It has 16 bits, so the
    // text must stay below 65536 bytes; the bytes are copied without conversion.
    out.push_back(uint8_t(text.size()));
    out.push_back(uint8_t(text.size() >> 8));
    out.insert(out.end(), text.begin(), text.end());
}

class PlayerInfo : public ::testing::Test {
protected:
    void SetUp() override
    {
        SaveStartDirectory();
        // The pointer is kept for reading what was sent. It is valid until m_instance is reset, so
        // Sent and FlagOf must not be called after that.
        m_net = new CFakeNetHandler;
        // The local time keeps a pointer to m_clock, which is declared before m_instance and so
        // outlives it.
        m_instance = std::make_unique<CInstanceMgr>(nullptr, CreateLocalTime(&m_clock), m_net);
        m_ui = std::make_unique<CQelUIMgr>();
        m_ui->Initialize();
        testsupport::WritePlayerInfoFiles(m_cwd.Path());
        testsupport::WriteLoginLayouts(m_cwd.Path()); // the notice box's
        InstallNoticeMakers(m_ui->DialogMakers());
        // The package is current just while the pictures load. If an ASSERT leaves SetUp here,
        // TearDown still runs and resets it.
        SetCurrentPackage("Datas\\UI.bin");
        ASSERT_TRUE(m_pics.LoadPics("PlayerInformationDlg\\", 0));
        ASSERT_TRUE(m_pics.LoadPics("AngelBadge\\", 0));
        ResetCurrentPackage();
        CPlayerInfo own;
        // Cuts the name to the field and ends it with a zero. "me" is what makes Open("me") the
        // own card and Open("bob") another's.
        std::snprintf(own.m_name, sizeof own.m_name, "%s", "me");
        own.m_gender = 1;
        m_players.AddOrUpdatePlayer(own, true, true);
    }
    // Taken down from the dialog outwards: the dialog goes while the UI and the instance manager
    // still exist. The state services are set back to defaults so that nothing registered here
    // reaches the next test.
    void TearDown() override
    {
        m_dlg.reset();
        m_ui->Shutdown();
        m_ui.reset();
        m_instance.reset();
        ResetCurrentPackage();
        GetStateServices() = CStateServices{};
    }
    // 500 ms are 50 frames, time for the card to open before a test looks at it.
    void Open(const std::string& name, int sex = 1)
    {
        m_dlg = std::make_unique<CPlayerInformationDlg>(name, sex);
        m_dlg->Run();
        Frames(500);
    }
    void Frames(uint32_t ms)
    {
        // Time passes in whole frames of 10 ms: Frames(25) runs three of them. The clock moves
        // before Tick, so the UI and the dialog see the new time within the same frame.
        for (uint32_t t = 0; t < ms; t += 10) {
            m_clock.Advance(10);
            m_instance->GetLocalTime()->Tick();
            m_ui->Update();
            // Frames may run without a dialog, and a closed one is not run again.
            if (m_dlg && !m_dlg->IsClosed())
                m_dlg->Run();
        }
    }
    void Answer(CMsg msg) { m_dlg->OnNetMsg(&msg); }
    // A card of the name with every other field at its default.
    void AnswerPlainCard(const std::string& name)
    {
        SPlayerCardSpec spec;
        spec.name = name;
        Answer(MakePlayerCard(spec));
    }
    void Answer(uint16_t id, const std::vector<uint8_t>& body)
    {
        CMsg msg(id, body.data(), body.size());
        m_dlg->OnNetMsg(&msg);
    }
    Ctl2D::CCtlBase* Ctl(const char* name) { return m_ui->FindRegisteredCtl(name); }
    // A missing control counts as not enabled, so false does not tell a greyed button from a wrong
    // name. Visible and Checked work the same way.
    bool Enabled(const char* name) { return Ctl(name) && !Ctl(name)->IsDisabled(); }
    bool Visible(const char* name) { return Ctl(name) && Ctl(name)->IsVisible(); }
    bool Checked(const char* name)
    {
        auto* box = dynamic_cast<Ctl2D::CCtl3StateButton*>(Ctl(name));
        return box && box->GetCheck();
    }
    std::string Text(const char* name)
    {
        auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(Ctl(name));
        return label ? label->GetText() : "<none>";
    }
    // The frames a static shows, compared with those of a picture of the UI package.
    bool ShowsPicture(const char* control, const char* picture)
    {
        auto* pic = dynamic_cast<Ctl2D::CCtlStatic*>(Ctl(control));
        if (!pic)
            return false;
        std::vector<STexRect> shown, expected;
        pic->GetFrames(shown);
        // PictureFrames looks the picture up in the current package, so that is set for this one
        // call.
        SetCurrentPackage("Datas\\UI.bin");
        expected = PictureFrames(picture);
        ResetCurrentPackage();
        // Compares the number of frames and the bytes of the first one; later frames are not
        // looked at. The test for an empty list comes first, as index 0 is read after it.
        return !expected.empty() && shown.size() == expected.size() &&
               std::memcmp(&shown[0], &expected[0], sizeof(STexRect)) == 0;
    }
    void Click(const char* name)
    {
        Ctl2D::CCtlBase* control = Ctl(name);
        // A failed ASSERT leaves Click alone; the calling test goes on.
        ASSERT_NE(control, nullptr) << name;
        // Converted to ICtlInput before it becomes a number, since the address of a base part can
        // differ from that of the whole object.
        control->Raise(Ctl2D::kOnClick, 0, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(control)), 0);
    }
    // Copies of the bodies in the order of sending, counted from SetUp on. A test interested in
    // one step has to take the count before it.
    std::vector<std::vector<uint8_t>> Sent(uint16_t id) const
    {
        std::vector<std::vector<uint8_t>> out;
        for (const CMsg& m : m_net->m_sent)
            if (m.GetID() == id)
                out.emplace_back(m.GetBody(), m.GetBody() + m.GetBodySize());
        return out;
    }
    // Flags are stored at the same index as their messages. The first message with the id decides;
    // -1 means none was sent.
    int FlagOf(uint16_t id) const
    {
        for (size_t i = 0; i < m_net->m_sent.size(); ++i)
            if (m_net->m_sent[i].GetID() == id)
                return m_net->m_flags[i];
        return -1;
    }
    // The first column of a list's rows (a text list's lines).
    std::vector<std::string> ListRows(const char* list)
    {
        std::vector<std::string> rows;
        auto* control = dynamic_cast<Ctl2D::CCtlListCtrl*>(Ctl(list));
        // A missing list ends the loop at once and gives no rows.
        for (int32_t row = 0; control && row < control->GetRowCount(); ++row) {
            std::string text;
            control->GetItemText(row, 0, text);
            rows.push_back(text);
        }
        return rows;
    }
    std::string NoticeText()
    {
        auto* notice = dynamic_cast<CNoticeDlg*>(m_ui->GetNoticeDlg());
        return notice ? notice->GetText() : "<none>";
    }

    // Members are destroyed from last to first, so the temporary directory goes last, after
    // everything that may use files in it.
    CTempCwd m_cwd;
    plat::clock::FakeTimeSource m_clock{1000};
    CFakeNetHandler* m_net = nullptr; // owned by the instance manager
    std::unique_ptr<CInstanceMgr> m_instance;
    std::unique_ptr<CQelUIMgr> m_ui;
    CPlayerInfoMgr m_players;
    CUIPicMgr m_pics;
    std::unique_ptr<CPlayerInformationDlg> m_dlg;
};

} // namespace PlayerInfoTest
