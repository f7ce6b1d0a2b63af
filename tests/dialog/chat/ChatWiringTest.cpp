// The system root makes the chat manager and its helper, and fills the router's chat entry and
// the UI manager's word that the loudspeaker dialog closed.
#include <gtest/gtest.h>

#include <cstdlib>

#include "dialog/chat/ChatSpeakerLink.h"
#include "dialog/chat/ChatSysMgr.h"
#include "net/Msg.h"
#include "platform/EventPump.h"
#include "platform/gfx/Direct3D.h"
#include "state/StateMgr.h"
#include "state/StateServices.h"
#include "support/ChatFixtures.h"
#include "support/TempCwd.h"
#include "system/SysRoot.h"
#include "ui/QelUIMgr.h"
#include "ui/chat/ChatHelper.h"

namespace chatwiring {

// Accepts every call and counts only the messages passed on to it. The counters are a member
// because SpeakerCounters hands out a reference to them.
class CQuietSpeakerDlg : public IChatSpeakerDlg {
public:
    void SetContent(const char*) override {}
    void InsertExpression(int) override {}
    void OnChatNetMsg(CMsg*) override { ++messages; }
    void UpdateFromChat() override {}
    SSpeakerDlgCounters& SpeakerCounters() override { return counters; }
    void CloseFromChat() override {}
    int messages = 0;
    SSpeakerDlgCounters counters;
};

TEST(ChatWiring, SystemRootFillsTheChatEntries)
{
    CTempCwd cwd;
    // The null graphics backend and the dummy video driver let the root start without a window or
    // a graphics card, so both are set before the root is made.
    plat::gfx::Direct3D::OverrideBackend(plat::gfx::BackendKind::Null);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    plat::EventPump::Get().Reset();
    {
        CSysRoot root;
        root.CreateManagers();
        CChatSysMgr* chat = CChatSysMgr::Get();
        ASSERT_NE(chat, nullptr);
        EXPECT_NE(CChatHelper::Get(), nullptr);
        ASSERT_TRUE(GetStateServices().consumers.chatSys);
        ASSERT_NE(CQelUIMgr::Get(), nullptr);
        ASSERT_TRUE(CQelUIMgr::Get()->DialogMakers().detachSpeaker);
        {
            // The inner scope ends the controls and the dialog while the root still lives, so both
            // must be detached from the chat before it closes.
            testsupport::SChatScreen screen;
            chat->SetStateOverride(3);
            chat->AttachControls(screen.edit.get(), screen.main.get(), screen.friends.get(), screen.family.get(),
                                 screen.publicBtn.get(), screen.friendBtn.get(), screen.familyBtn.get(), nullptr,
                                 nullptr, nullptr);
            CQuietSpeakerDlg dlg;
            chat->AttachSpeakerDlg(&dlg);
            CStateMgr states;
            // Two strings, each with a two-byte length: 3 and "Ann", then 2 and "hi". The chat
            // joins them into the row "Ann:hi".
            const uint8_t body[] = {3, 0, 'A', 'n', 'n', 2, 0, 'h', 'i'};
            CMsg line(2013, body, sizeof(body));
            // The line enters through the state manager, not the chat manager, so the row appears
            // only if the router's entry was filled.
            states.OnNetMsg(&line);
            EXPECT_EQ(testsupport::SChatScreen::Rows(*screen.main), std::vector<std::string>{"Ann:hi"});
            EXPECT_EQ(dlg.messages, 1);
            // Goes through the UI manager's entry with a null dialog, and the chat still forgets
            // the attached one.
            CQelUIMgr::Get()->DialogMakers().detachSpeaker(nullptr);
            EXPECT_EQ(chat->GetSpeakerDlg(), nullptr);
            chat->DetachControls();
            chat->SetStateOverride(-1);
        }
        // Both the manager and the router's entry must be gone, or a later message would be routed
        // to a destroyed chat manager.
        root.DestroyManagers();
        EXPECT_EQ(CChatSysMgr::Get(), nullptr);
        EXPECT_FALSE(GetStateServices().consumers.chatSys);
    }
    // Lifts the process-wide override, so tests that run later in this process choose their own
    // backend.
    plat::gfx::Direct3D::OverrideBackend(std::nullopt);
    plat::EventPump::Get().Reset();
}

} // namespace chatwiring
