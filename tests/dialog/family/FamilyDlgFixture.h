/*
 * Builds a small running client around one dialog and reads back what that dialog sends and shows.
 * CDialogFixture puts the layouts on disk and starts the managers on them; FamilyDlgFixture wraps
 * it for GoogleTest and owns the dialog. A test calls MakeOwn, then Open, then drives the dialog
 * with Deliver and Click, and checks the messages in the fake client's m_sent, the controls by
 * name and the recorded sounds. Order matters at both ends: the player has to exist before the
 * dialog opens, and the dialog has to go before the managers it uses.
 */
#pragma once
// What the family room and wedding dialogs' tests share: a light front door (a temporary folder
// with only the notice box's and these dialogs' layouts, a UI manager with the notice makers, a
// fake network client, a hand-moved clock, the player and state managers), the starter pictures
// of the dialogs' folders and the level emblems, the family data, the own player, and readers of
// what the dialogs sent and show. Writing only these layouts keeps each test short.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/player/FamilyData.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/Msg.h"
#include "state/StateServices.h"
#include "support/FakeNetHandler.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "dialog/noticebox/NoticeMakers.h"
#include "platform/Window.h"
#include "state/StateMgr.h"
#include "support/FakeLocalTime.h"
#include "support/TempCwd.h"
#include "support/starter/MerryDlgStarter.h"
#include "support/starter/CertificateDlgStarter.h"
#include "support/starter/IntimateFriendStarter.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/edit/EditBoxList.h"
#include "system/InstanceMgr.h"
#include "system/files/Package.h"
#include <filesystem>
#include <fstream>
#include "support/starter/FamilyRoomDialogsStarter.h"
#include "support/starter/FamilyRoomStarter.h"
#include "support/starter/LobbyDialogsLayout.h"
#include "support/starter/LobbyLayout.h"
#include "system/render/UIPicMgr.h"
#include "ui/QelUIMgr.h"

namespace familydlgtest {

using Bytes = std::vector<uint8_t>;

// The front door's pieces these dialogs use, with only their layouts on disk.
class CDialogFixture {
public:
    // The order is fixed: the clock and the client go into the instance manager, the layouts are
    // written next, and only then does the UI manager start, since it reads them.
    explicit CDialogFixture(CFakeNetHandler* netHandler) : net(netHandler)
    {
        SaveStartDirectory();
        Ctl2D::SetEditHostWindow(&window);
        clock = new testsupport::CFakeLocalTime;
        clock->now = 1000;
        instance = std::make_unique<CInstanceMgr>(nullptr, clock, net);
        std::vector<std::pair<std::string, std::string>> layouts = testsupport::FamilyRoomDialogLayouts();
        for (auto& layout : testsupport::MerryDlgLayouts())
            layouts.push_back(layout);
        layouts.push_back(testsupport::CertificateDlgLayout());
        layouts.push_back(testsupport::IntimateFriendLayout());
        layouts.emplace_back("logindlg\\NoticeDlg.xml", testsupport::NoticeDlgLayout());
        for (const auto& [member, text] : layouts) {
            std::string path = cwd.Path() + "/Datas/UI/" + member;
            // Layout names use backslashes, which outside Windows would become part of one file
            // name. "logindlg\NoticeDlg.xml" has to end up as NoticeDlg.xml in a folder logindlg.
            for (char& c : path)
                if (c == '\\')
                    c = '/';
            std::filesystem::create_directories(std::filesystem::path(path).parent_path());
            // The unnamed stream closes at the end of this statement, so the text is on disk
            // before the UI manager looks for it. Binary mode keeps the line ends as they are.
            std::ofstream(path, std::ios::binary) << text;
        }
        ui = std::make_unique<CQelUIMgr>();
        ui->Initialize();
        InstallNoticeMakers(ui->DialogMakers());
        players = std::make_unique<CPlayerInfoMgr>();
        states = std::make_unique<CStateMgr>();
    }
    ~CDialogFixture()
    {
        states.reset();
        // The UI manager shuts down while the players and the instance manager, with the clock and
        // the client, still exist.
        ui->Shutdown();
        ui.reset();
        players.reset();
        instance.reset();
        ResetCurrentPackage();
        // `window` is a member and dies after this body, so the edit controls' global pointer to
        // it is cleared first.
        Ctl2D::SetEditHostWindow(nullptr);
        // The services are global, and FamilyDlgFixture stores a lambda there that captures the
        // test object. Left in place, it would point at a dead object in the next test.
        GetStateServices() = CStateServices{};
    }
    Ctl2D::CCtlBase* Ctl(const char* name) const { return ui->FindRegisteredCtl(name); }
    // Raises the click on the control itself, without mouse or hit test, so a notice box over the
    // dialog does not block it. An unknown name does nothing and reports nothing.
    void Click(const char* name)
    {
        if (Ctl2D::CCtlBase* c = Ctl(name))
            c->Raise(Ctl2D::kOnClick, 0, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(c)), 0);
    }
    std::string NoticeText() const
    {
        auto* notice = dynamic_cast<CNoticeDlg*>(ui->GetNoticeDlg());
        // An empty text means either no notice or a notice without text; NoticeKind tells them
        // apart with -1.
        return notice ? notice->GetText() : "";
    }
    int NoticeKind() const
    {
        auto* notice = dynamic_cast<CNoticeDlg*>(ui->GetNoticeDlg());
        return notice ? notice->GetKind() : -1;
    }
    void SetEditText(const char* name, const char* text)
    {
        if (auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(Ctl(name)))
            edit->SetText(text);
    }

    // Declared first and therefore destroyed last, so the temporary folder outlives everything
    // that reads from it.
    CTempCwd cwd;
    plat::Window window;
    testsupport::CFakeLocalTime* clock = nullptr; // owned by the instance manager
    CFakeNetHandler* net = nullptr;
    std::unique_ptr<CInstanceMgr> instance;
    std::unique_ptr<CQelUIMgr> ui;
    std::unique_ptr<CPlayerInfoMgr> players;
    std::unique_ptr<CStateMgr> states;
};

class FamilyDlgFixture : public ::testing::Test {
public:
    void SetUp() override
    {
        net = new CFakeNetHandler;
        net->SetConnected(true);
        fx = std::make_unique<CDialogFixture>(net);
        family = std::make_unique<CFamilyData>();
        // Records the id of each sound in order instead of playing it. CDialogFixture's destructor
        // removes the hook.
        GetStateServices().playEffect = [this](int id, int, int) { sounds.push_back(id); };
    }
    // The dialog goes before the managers, and the pictures and the family data outlive both.
    void TearDown() override
    {
        dialog.reset();
        fx.reset();
        pics.reset();
        family.reset();
    }
    // The pictures of the dialogs' folders and the level emblems (writing them takes a while;
    // only the tests that look at pictures ask for them).
    void LoadPictures()
    {
        std::vector<testsupport::SFrontDoorPicture> pictures = testsupport::FamilyRoomDialogPictures();
        for (const auto& p : testsupport::LobbyDialogPictureList())
            if (std::string(p.folder) == "levelEmblem\\")
                pictures.push_back(p);
        // Needs the folder that SetUp created. A test that compares pictures calls this before
        // Open, so that they are there when the dialog fills its cells.
        ASSERT_TRUE(testsupport::WritePictureList(fx->cwd.Path(), pictures));
        pics = std::make_unique<CUIPicMgr>();
        for (const char* folder : {"MessageBoardDlg\\", "CheckInDlg\\", "FamilyFortuneDlg\\", "levelEmblem\\"})
            pics->LoadPics(folder, 0);
    }
    // The own player "me" of family 7 (星光舞社) with `duty`.
    void MakeOwn(uint8_t duty = 255, int32_t coins = 40)
    {
        CPlayerInfo own;
        std::snprintf(own.m_name, sizeof(own.m_name), "%s", "me");
        std::snprintf(own.m_familyName, sizeof(own.m_familyName), "%s", "星光舞社");
        own.m_familyId = 7;
        own.m_familyByte = 1;
        own.m_familyRole = duty;
        own.m_mCoins = coins;
        fx->players->AddOrUpdatePlayer(own, true, true);
    }
    CPlayerInfo* Own() const { return fx->players->GetOwnInfo(); }
    template <class TDlg>
    TDlg* Open()
    {
        auto* dlg = new TDlg;
        // `dialog` takes ownership, and a dialog still held is destroyed only now, after the new
        // one was built. The returned pointer is valid until the next reset.
        dialog.reset(dlg);
        // One step, so that what the dialog does on its first run is done before the test looks.
        dlg->Run();
        return dlg;
    }
    void Deliver(const CMsg& sent)
    {
        // OnNetMsg takes a message it may change, so it gets a copy and the caller's stays as it
        // was built.
        CMsg msg = sent;
        dialog->OnNetMsg(&msg);
    }
    void Click(const char* name) { fx->Click(name); }
    std::vector<uint16_t> SentIds() const
    {
        std::vector<uint16_t> ids;
        for (const CMsg& m : net->m_sent)
            ids.push_back(m.GetID());
        return ids;
    }
    // The bodies of the messages with this id, oldest first. They count from the last
    // m_sent.clear(), so [0] is the first one since then.
    std::vector<Bytes> Sent(uint16_t id) const
    {
        std::vector<Bytes> out;
        for (const CMsg& m : net->m_sent)
            if (m.GetID() == id)
                out.emplace_back(m.GetBody(), m.GetBody() + m.GetBodySize());
        return out;
    }
    bool Visible(const char* name) const
    {
        Ctl2D::CCtlBase* c = fx->Ctl(name);
        return c && c->IsVisible();
    }
    // The control's own enabled state (a notice box on screen disables the whole dialog layer).
    bool Enabled(const char* name) const
    {
        Ctl2D::CCtlBase* c = fx->Ctl(name);
        return c && !c->m_disabled;
    }
    std::string Text(const char* name) const
    {
        auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(fx->Ctl(name));
        return label ? label->GetText() : "<none>";
    }
    // The text a scrolling label scrolls.
    struct CMarqueeSource : Ctl2D::CCtlLabel {
        static std::string Of(const Ctl2D::CCtlLabel& label) { return static_cast<const CMarqueeSource&>(label).m_marqueeSource; }
    };
    std::string Scrolling(const char* name) const
    {
        auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(fx->Ctl(name));
        return label ? CMarqueeSource::Of(*label) : "<none>";
    }
    uint32_t TextColour(const char* name) const
    {
        auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(fx->Ctl(name));
        return label ? label->GetTextColor() : 0;
    }
    bool Pushed(const char* name) const
    {
        auto* button = dynamic_cast<Ctl2D::CCtlButton*>(fx->Ctl(name));
        return button && button->m_pushed;
    }
    Ctl2D::CCtlReportList* List(const char* name) const { return dynamic_cast<Ctl2D::CCtlReportList*>(fx->Ctl(name)); }
    // Empty for a missing list as well as for an empty cell; Rows tells the two apart, with -1 for
    // no list.
    std::string Cell(const char* list, int row, int column) const
    {
        std::string text;
        if (Ctl2D::CCtlReportList* l = List(list))
            l->GetItemText(row, column, text);
        return text;
    }
    int Rows(const char* list) const
    {
        Ctl2D::CCtlReportList* l = List(list);
        return l ? l->GetRowCount() : -1;
    }
    std::string EditText(const char* name) const
    {
        auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(fx->Ctl(name));
        return edit ? edit->GetText() : "<none>";
    }
    // Closes the notice with OK (1) or Cancel (2), as a click on its button would.
    void AnswerNotice(int code)
    {
        auto* notice = dynamic_cast<CNoticeDlg*>(fx->ui->GetNoticeDlg());
        ASSERT_NE(notice, nullptr);
        Ctl2D::CCtlButton control;
        // The notice is answered through a stand-alone button that carries only a name, so no
        // button from the layout is needed. Any code other than 1 counts as Cancel.
        control.m_name = code == 1 ? "Dialog-OK" : "Dialog-Cancel";
        notice->OnButton(0, &control, 0);
    }
    std::string Notice() const { return fx->NoticeText(); }
    int NoticeKind() const { return fx->NoticeKind(); }
    // Selects a row as a click would and raises the list's handlers.
    void SelectRow(const char* list, int row, bool doubleClick = false)
    {
        Ctl2D::CCtlReportList* l = List(list);
        ASSERT_NE(l, nullptr);
        // Selected before the handlers run, so a handler that asks the list for its selection gets
        // the new row.
        l->SelectRow(row);
        const uintptr_t self = reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(l));
        (doubleClick ? l->m_doubleClickHandlers : l->m_clickHandlers).Raise(self, uintptr_t(row));
    }

    CFakeNetHandler* net = nullptr;
    std::unique_ptr<CDialogFixture> fx;
    std::unique_ptr<CUIPicMgr> pics;
    std::unique_ptr<CFamilyData> family;
    std::unique_ptr<IUIDialog> dialog;
    std::vector<int> sounds;
};

} // namespace familydlgtest
