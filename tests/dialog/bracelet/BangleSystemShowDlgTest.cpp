// Another player's bracelet show dialog on the starter layout with a fake network: the viewed
// name taken at creation, the request chain after the counts, paging by the viewed player's
// counts, the places of its own table, the worn box and the give list; clicks through the UI
// manager, replies as bytes written by hand.
#include "BangleDlgFixture.h"
#include "BangleTestBytes.h"

#include <string>
#include <vector>

#include "data/player/PlayerInfoMgr.h"
#include "dialog/bracelet/BangleLinks.h"
#include "dialog/bracelet/BangleSystemShowDlg.h"
#include "state/hall/HallLinks.h"
#include "state/room/RoomDialogs.h"
#include "dialog/playerinfo/PlayerInformationDlg.h"
#include "net/Msg.h"

namespace banglesystemshowdlgtest {

using familydlgtest::Bytes;

using bangletestbytes::Ints;
using bangletestbytes::Put;
using bangletestbytes::PutText;
// "阿杰" as sent: its length and its GBK bytes.
const Bytes kName = {4, 0, 0xB0, 0xA2, 0xBD, 0xDC};

class BangleShowDlg : public bangledlgfixture::BangleDlgFixture {
public:
    void SetUp() override
    {
        BangleDlgFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadBangleScreen("BangleSystemShow.xml", testsupport::BangleSystemShowLayout()));
        fx->players->SetViewedPlayerName("阿杰");
        dlg = Open<CBangleSystemShowDlg>();
        // A later change of the viewed player does not reach the open dialog.
        fx->players->SetViewedPlayerName("Bob");
    }
    void ClearSent() { net->m_sent.clear(); }
    // 15034's body: the name, the list and the index.
    static Bytes Ask(int32_t list, int32_t index)
    {
        Bytes b = kName;
        Put(b, list);
        Put(b, index);
        return b;
    }
    static Bytes Bangle(int32_t list, int32_t kind, const std::string& text)
    {
        Bytes b = Ints({0, list, kind});
        if (kind == 0)
            return b;
        Put(b, 1);
        PutText(b, text);
        PutText(b, "");
        return b;
    }

    CBangleSystemShowDlg* dlg = nullptr;
};

TEST_F(BangleShowDlg, CountsLeadToTheBoxTheBraceletAndTheGiveListWhateverTheirResult)
{
    EXPECT_EQ(dlg->GetPlayerName(), "阿杰");
    ASSERT_EQ(SentIds(), std::vector<uint16_t>{15032});
    EXPECT_EQ(Sent(15032)[0], kName);
    EXPECT_EQ(net->m_flags, std::vector<int>{1});
    struct SCase {
        const char* what;
        Bytes body;
        int32_t gift;
    };
    const SCase cases[] = {
        {"refused", Ints({1}), 0},
        {"cut short", Bytes{0, 0}, 0},
        {"granted", Ints({0, 1, 2, 3, 0}), 3},
        {"refused after counts", Ints({5}), 3},
    };
    for (const SCase& c : cases) {
        ClearSent();
        Reply(15033, c.body);
        EXPECT_EQ(SentIds(), (std::vector<uint16_t>{15036, 15034, 15004})) << c.what;
        EXPECT_EQ(Sent(15036)[0], kName) << c.what;
        EXPECT_EQ(Sent(15034)[0], Ask(0, 0)) << c.what;
        EXPECT_TRUE(Sent(15004)[0].empty()) << c.what;
        EXPECT_EQ(dlg->GetCounts().gift, c.gift) << c.what;
    }
}

TEST_F(BangleShowDlg, NoBraceletsLeavesBothPagingButtonsOff)
{
    // Before any counts the paging buttons stay off whatever the reply.
    Reply(15035, Bangle(0, 102005, "a"));
    EXPECT_FALSE(Enabled("ShowNEXT"));
    EXPECT_FALSE(Enabled("ShowBACK"));
    Reply(15033, Ints({0, 0, 0, 0, 0}));
    Reply(15035, Bangle(0, 0, ""));
    EXPECT_TRUE(Shows("ShowBnagleType", "BangleSystem\\empty.an"));
    EXPECT_FALSE(Enabled("ShowNEXT"));
    EXPECT_FALSE(Enabled("ShowBACK"));
    EXPECT_EQ(Text("ShowTex"), "");
    Reply(15037, Ints({0}));
    EXPECT_TRUE(Shows("ShowBoxType", "BangleSystem\\empty.an"));
}

TEST_F(BangleShowDlg, PagingAndListsByTheViewedPlayersCounts)
{
    Reply(15033, Ints({0, 1, 2, 3, 0}));
    Reply(15037, Ints({102101}));
    EXPECT_TRUE(Shows("ShowBoxType", "BangleSystem\\102101_BoxOpen.an"));
    EXPECT_EQ(Place("ShowBoxType"), (std::pair<int, int>{210, 139}));
    Reply(15035, Bangle(0, 102027, "天生一对"));
    EXPECT_TRUE(Shows("ShowBnagleType", "BangleSystem\\102027_Bangle2.an"));
    EXPECT_EQ(Text("ShowTex"), "天生一对");
    EXPECT_EQ(Place("ShowBnagleType"), (std::pair<int, int>{265, 170}));
    EXPECT_EQ(Place("ShowTex"), (std::pair<int, int>{303, 286}));
    // Its own table: 102046 keeps both places, 102006 the picture's.
    const struct {
        int32_t kind;
        std::pair<int, int> picture, text;
    } kinds[] = {{102046, {265, 170}, {303, 286}}, {102005, {253, 224}, {303, 228}},
                 {102046, {253, 224}, {303, 228}}, {102006, {253, 224}, {303, 228}}};
    for (const auto& k : kinds) {
        Reply(15035, Bangle(0, k.kind, "a"));
        EXPECT_EQ(Place("ShowBnagleType"), k.picture) << k.kind;
        EXPECT_EQ(Place("ShowTex"), k.text) << k.kind;
    }
    EXPECT_TRUE(Enabled("ShowNEXT")); // 0 + 1 < 3 received
    EXPECT_FALSE(Enabled("ShowBACK"));
    ClearSent();
    Press("ShowNEXT");
    Press("ShowNEXT");
    EXPECT_EQ(Sent(15034), (std::vector<Bytes>{Ask(0, 1), Ask(0, 2)}));
    Reply(15035, Bangle(0, 102005, "a"));
    EXPECT_FALSE(Enabled("ShowNEXT"));
    EXPECT_TRUE(Enabled("ShowBACK"));
    // The other list starts again at 0; its length is the given count.
    ClearSent();
    Press("ShowBtnPresent");
    EXPECT_EQ(Sent(15034), (std::vector<Bytes>{Ask(1, 0)}));
    Reply(15035, Bangle(1, 102005, "a"));
    EXPECT_TRUE(Enabled("ShowNEXT")); // 0 + 1 < 2 given
    Press("ShowNEXT");
    Reply(15035, Bangle(1, 102005, "a"));
    EXPECT_FALSE(Enabled("ShowNEXT"));
    Press("ShowBACK");
    Press("ShowBtnGift");
    EXPECT_EQ(Sent(15034), (std::vector<Bytes>{Ask(1, 0), Ask(1, 1), Ask(1, 0), Ask(0, 0)}));
    // A refusal clears the texts without a notice.
    Reply(15035, Ints({2}));
    EXPECT_EQ(Text("ShowTex"), "");
    EXPECT_EQ(NoticeKind(), -1);
    EXPECT_FALSE(Enabled("ShowNEXT"));
    // The give list as on the own dialog.
    Bytes gifts = Ints({1});
    PutText(gifts, "小美");
    PutText(gifts, "阿杰");
    Put(gifts, 102027);
    Reply(15005, gifts);
    EXPECT_EQ(Text("Broadcast00"), "小美");
    EXPECT_EQ(Text("Broadcast02"), "阿杰");
    EXPECT_EQ(Text("Broadcast04"), "暖暖爱心");
    EXPECT_EQ(Text("Broadcast10"), "");
    // Other ids are not this dialog's.
    Reply(15013, Bangle(0, 102005, "x"));
    EXPECT_EQ(Text("ShowTex"), "");
    Press("ShowBtnClose");
    EXPECT_TRUE(dlg->IsClosed());
}

TEST(BangleShowLinks, TheRoomAndTheHallMakeTheShowDialogWhileLinked)
{
    LinkBangleDialog(true);
    ASSERT_TRUE(RoomLinks().dialogs.plain[RDLG_BANGLE_SHOW]);
    ASSERT_TRUE(HallLinks().dialogs[HALL_BRACELET]);
    std::unique_ptr<IUIDialog> room(RoomLinks().dialogs.plain[RDLG_BANGLE_SHOW]());
    std::unique_ptr<IUIDialog> hall(HallLinks().dialogs[HALL_BRACELET](SHallDialogArgs{}));
    EXPECT_NE(dynamic_cast<CBangleSystemShowDlg*>(room.get()), nullptr);
    EXPECT_NE(dynamic_cast<CBangleSystemShowDlg*>(hall.get()), nullptr);
    LinkBangleDialog(false);
    EXPECT_FALSE(RoomLinks().dialogs.plain[RDLG_BANGLE_SHOW]);
    EXPECT_FALSE(HallLinks().dialogs[HALL_BRACELET]);
}

} // namespace banglesystemshowdlgtest
