/*
 * Builds a mail dialog that runs without a server: layout files go into a temporary directory, a
 * fake network keeps what is sent, and a clock moved by hand drives the effects. Tests put headers
 * into the mail box, announce them with message 6001, select a row and deliver the content with
 * 6003, then look at the controls and the sent messages. The dialog reads its layout when it is
 * made, so SetUp has to write the files before Open. The derived fixture swaps in the starter
 * layout, adds player, bag and names, and folds the reading of a mail into one call.
 */
#pragma once
// The mail dialog on a layout written to disk with a fake network: the fixture of the mail
// dialog's tests (a hand-made layout of the list page, or the starter set's whole layout).
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "data/ChatFilter.h"
#include "data/items/BagItemList.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "dialog/noticebox/NoticeMakers.h"
#include "dialog/password/SecurityPassword.h"
#include "system/services/RecentNameList.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/player/MailBox.h"
#include "dialog/mail/MailDlg.h"
#include "platform/Window.h"
#include "platform/clock/LocalTime.h"
#include "platform/clock/TimeSource.h"
#include "state/StateServices.h"
#include "support/FakeNetHandler.h"
#include "support/TempCwd.h"
#include "support/files/LayoutWriter.h"
#include "support/starter/LoginLayouts.h"
#include "support/starter/MailDlgLayout.h"
#include "system/InstanceMgr.h"
#include "system/files/Package.h"
#include "ui/QelUIMgr.h"

namespace MailDlgTest {


using testsupport::LayoutWriter;

inline testsupport::LayoutAttrs At(const std::string& name, int x, int y, int w, int h)
{
    return testsupport::LayoutBox(name, x, y, w, h);
}

// Holds the services the dialog works with and small helpers that act as server, user and
// observer. The dialog is not made in SetUp, so a test can fill the mail box first and then call
// Open.
class MailDlg : public ::testing::Test {
protected:
    void SetUp() override
    {
        SaveStartDirectory();
        m_net = new CFakeNetHandler;
        // The local time reads m_clock, so time moves only when Frames advances it.
        m_instance = std::make_unique<CInstanceMgr>(nullptr, CreateLocalTime(&m_clock), m_net);
        m_ui = std::make_unique<CQelUIMgr>();
        m_ui->Initialize();
        // The flag is read here, so a derived fixture must set it in its constructor; setting it
        // after this SetUp would have no effect.
        if (m_starterLayout)
            testsupport::WriteMailDlgFiles(m_cwd.Path());
        else
            WriteLayout();
    }
    void TearDown() override
    {
        // The dialog goes while the UI manager still exists, and that manager before the instance
        // manager with its clock and network. The shared state services are emptied last, so
        // nothing from this test stays for the next.
        m_dlg.reset();
        m_ui->Shutdown();
        m_ui.reset();
        m_instance.reset();
        ResetCurrentPackage();
        GetStateServices() = CStateServices{};
    }
    void WriteLayout()
    {
        LayoutWriter w("Screen", {{"name", "MailDlg"}});
        w.Open("Window", At("WinMailList", 0, 0, 700, 500));
        w.Leaf("Window", At("winForscroll", 0, 0, 300, 300));
        w.Open("ReportList", At("MailShowList", 0, 0, 300, 300)).Open("Columns", {{"count", "4"}});
        for (int i = 0; i < 4; ++i)
            w.Leaf("Column", {{"width", "70"}, {"color", "ffffffff"}});
        w.Close().Close();
        // y runs on through both loops: twelve buttons stand at 20 to 240 and five labels at 260
        // to 340, so none overlap.
        int y = 0;
        for (const char* b : {"DelAllMail", "DelMail", "ReplyMail", "SaveAttachment", "Accept", "Refuse", "NewMail",
                              "NewMail2", "Close", "Close1", "Close2", "MutiSend"})
        {
            testsupport::LayoutAttrs attrs = At(b, 310, y += 20, 60, 18);
            attrs.push_back({"bgnormal", "button"});
            w.Leaf("Button", attrs);
        }
        for (const char* l : {"MailSenderLabel", "MailTitleLabel", "MailTextLabel", "AttachRcvName", "AttachRcvLevel"})
            w.Leaf("Label", At(l, 400, y += 20, 200, 18));
        // The backgrounds count from 0 to 18, the map windows below from 1 to 6.
        for (int i = 0; i <= 18; ++i)
            w.Leaf("Window", At("MailBG" + std::to_string(i), 400, 300, 10, 10));
        for (int i = 1; i <= 6; ++i)
            w.Leaf("Window", At("MailMap" + std::to_string(i), 0, 20 * i, 10, 10));
        w.Close();
        std::filesystem::create_directories(m_cwd.Path() + "/Datas/UI/MailDlg");
        // The temporary stream is closed at the end of this statement, so the whole layout is on
        // disk before a dialog loads it.
        std::ofstream(m_cwd.Path() + "/Datas/UI/MailDlg/MailDlg.xml", std::ios::binary) << w.Str();
    }
    // Fills only the mail box, with texts made from the number: mail 7 has sender s7, title t7 and
    // list text l7. The dialog is told by ListArrives.
    void AddMail(int32_t id, uint8_t read = 0)
    {
        CMailHeader h;
        h.id = id;
        h.read = read;
        std::snprintf(h.sender, sizeof(h.sender), "s%d", id);
        std::snprintf(h.title, sizeof(h.title), "t%d", id);
        std::snprintf(h.listText, sizeof(h.listText), "l%d", id);
        h.attachItemId = CMailHeader::kNoAttachment;
        m_box.Add(h);
    }
    void Open()
    {
        m_dlg = std::make_unique<CMailDlg>();
        m_dlg->Run();
        Frames(500); // the opening effects (a layout with the main window)
        m_list = dynamic_cast<Ctl2D::CCtlReportList*>(Ctl("MailShowList"));
        // The assertion leaves only this function; a test that goes on after a failure would have
        // a null m_list.
        ASSERT_NE(m_list, nullptr);
    }
    // Frames of 10 ms: the clock moves and the UI manager runs the windows' effects.
    void Frames(uint32_t ms)
    {
        // The time is rounded up to whole frames: 25 ms runs three. The clock moves first, then
        // the local time takes it over, and only then do the windows update with the new time.
        for (uint32_t t = 0; t < ms; t += 10) {
            m_clock.Advance(10);
            m_instance->GetLocalTime()->Tick();
            m_ui->Update();
        }
    }
    // The message carries just the count and a flag; the headers themselves are already in m_box.
    void ListArrives(uint8_t flag = 0)
    {
        CMsg msg(6001);
        msg.Write(int32_t(static_cast<int32_t>(m_box.Size()))).Write(flag);
        m_dlg->OnNetMsg(&msg);
    }
    Ctl2D::CCtlBase* Ctl(const char* name) { return m_ui->FindRegisteredCtl(name); }
    // A control that is not found counts as not enabled, and below as not visible, so a false
    // result alone does not prove that the control exists.
    bool Enabled(const char* name) { return Ctl(name) && !Ctl(name)->IsDisabled(); }
    bool Visible(const char* name) { return Ctl(name) && Ctl(name)->IsVisible(); }
    std::string Text(const char* name)
    {
        auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(Ctl(name));
        return label ? label->GetText() : "<none>";
    }
    void Select(int32_t row)
    {
        // As a press on the row does: the row selected, then the list's row event.
        m_list->SelectRow(row);
        // The cast to ICtlInput comes before the cast to a number, because a base class can lie at
        // another address than the whole object.
        m_list->m_clickHandlers.Raise(reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(m_list)), static_cast<uintptr_t>(row));
    }
    // Writes the content message field by field, numbers with Write and texts with <<. The order
    // and the widths must match what the dialog reads; the kind comes last, as one byte.
    void Content(int32_t id, const char* body, uint8_t kind, int32_t attach = CMailHeader::kNoAttachment)
    {
        CMsg msg(6003);
        msg.Write(id).Write(int32_t(0)) << body;
        msg.Write(attach).Write(uint16_t(0)) << "";
        msg.Write(uint8_t(0)) << "gift";
        msg.Write(uint16_t(7)).Write(kind);
        m_dlg->OnNetMsg(&msg);
    }
    int CountSent(uint16_t id) const
    {
        int n = 0;
        for (const CMsg& m : m_net->m_sent)
            n += m.GetID() == id;
        return n;
    }

    bool m_starterLayout = false; // set in the constructor of a derived fixture
    CTempCwd m_cwd;
    plat::clock::FakeTimeSource m_clock{1000};
    CFakeNetHandler* m_net = nullptr; // owned by the instance manager
    std::unique_ptr<CInstanceMgr> m_instance;
    std::unique_ptr<CQelUIMgr> m_ui;
    CMailBox m_box;
    std::unique_ptr<CMailDlg> m_dlg;
    Ctl2D::CCtlReportList* m_list = nullptr;
};

// The whole starter layout with an own player, a bag list and the recent names: the fixture of
// writing, gifts and answers.
class MailForm : public MailDlg {
protected:
    // The constructor runs before SetUp, which is when the flag is needed.
    MailForm() { m_starterLayout = true; }
    void SetUp() override
    {
        MailDlg::SetUp();
        // The base SetUp has to come first, since it creates the UI manager whose makers are
        // filled here. The box's layout must be on disk before the first notice opens.
        testsupport::WriteLoginLayouts(m_cwd.Path()); // the notice box's
        InstallNoticeMakers(m_ui->DialogMakers());
    }
    ~MailForm() override
    {
        // The password object and the word list are shared by the whole process. Without this, a
        // test that turns the password check on would have the next one's bills held back.
        CSecurityPassword::Instance()->Restart();
        CChatFilter::SetWordList("", 0);
    }
    // The first call adds a player "me" with 5000 G coins, and later calls give the same record,
    // so a test can set fields through the reference. The reference comes from the list, because
    // the local `own` ends with its block.
    CPlayerInfo& Own()
    {
        if (!m_players.GetOwnInfo()) {
            CPlayerInfo own;
            std::snprintf(own.m_name, sizeof own.m_name, "%s", "me");
            own.m_gCoins = 5000;
            m_players.AddOrUpdatePlayer(own, true, true);
        }
        return *m_players.GetOwnInfo();
    }
    // One record in the bag list (the worn stationery needs a non-empty list).
    void BagHoldsAnItem() { m_bag.m_items.emplace_back(); }
    // Reads mail `id` of `kind` (selected, its content answered).
    void ReadMail(int32_t id, uint8_t kind, const char* title = "t", int32_t attach = CMailHeader::kNoAttachment)
    {
        CMailHeader h;
        h.id = id;
        std::snprintf(h.sender, sizeof(h.sender), "s%d", id);
        std::snprintf(h.title, sizeof(h.title), "%s", title);
        h.attachItemId = attach;
        m_box.Add(h);
        if (!m_dlg)
            Open();
        ListArrives();
        // Takes the newest mail to be the last row: the second mail read is row 1.
        Select(static_cast<int32_t>(m_box.Size()) - 1);
        Content(id, "b", kind, attach);
    }
    void Type(const char* edit, const char* text)
    {
        auto* box = dynamic_cast<Ctl2D::CCtlEdit*>(Ctl(edit));
        // A wrong name fails the test but returns only from Type, not from its caller.
        ASSERT_NE(box, nullptr) << edit;
        box->SetText(text);
    }
    std::string EditText(const char* edit)
    {
        auto* box = dynamic_cast<Ctl2D::CCtlEdit*>(Ctl(edit));
        return box ? box->GetText() : "<none>";
    }
    CNoticeDlg* Notice() { return dynamic_cast<CNoticeDlg*>(m_ui->GetNoticeDlg()); }
    std::string NoticeText() { return Notice() ? Notice()->GetText() : "<none>"; }
    // The bodies sent with the id, in order.
    std::vector<std::vector<uint8_t>> Sent(uint16_t id) const
    {
        std::vector<std::vector<uint8_t>> out;
        // The bodies are copied out, so the result stays valid after a test clears m_sent.
        for (const CMsg& m : m_net->m_sent)
            if (m.GetID() == id)
                out.emplace_back(m.GetBody(), m.GetBody() + m.GetBodySize());
        return out;
    }
    void Answer(uint16_t id, std::vector<uint8_t> body)
    {
        // The bytes go in as given, so a test can write out bodies by hand, short ones too.
        CMsg msg(id, body.data(), body.size());
        m_dlg->OnNetMsg(&msg);
    }

    CPlayerInfoMgr m_players;
    CBagItemList m_bag;
    CRecentNameList m_names;
};

} // namespace MailDlgTest
