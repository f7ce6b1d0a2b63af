// The room name dialog: the fresh dialog from the room session, the mode list, and the request
// 3000 with the scene move 4002 against bytes written by hand.
#include "dialog/songsel/MusicSelFixture.h"
#include "dialog/songsel/RoomNameEditDlg.h"

namespace room_name_edit_dlg_test {

using namespace MusicSelTest;

// The MusicSel fixture supplies the session, the network record and the input helpers; this class
// adds only the opening of the dialog and the expected request body.
class RoomNameEdit : public MusicSel {
protected:
    CRoomNameEditDlg* OpenEdit() { return Open<CRoomNameEditDlg>(); }
    // Builds the body of request 3000 in its sending order: name, password, then the mode as one
    // byte. A change in the order or width of these fields must be matched here.
    static std::vector<uint8_t> Settings(const std::string& name, const std::string& password, int mode)
    {
        std::vector<uint8_t> body;
        Str(body, name);
        Str(body, password);
        U8(body, mode);
        return body;
    }
};

TEST_F(RoomNameEdit, TheDialogShowsTheRoomsNameAndModeAndItsListLocksTheButtons)
{
    std::snprintf(m_room.roomName, sizeof m_room.roomName, "%s", "新手乐园");
    // The mode starts as the play style; special modes name theirs.
    struct SCase {
        // A special mode takes precedence over the play style: style 1 with special 4 shows the
        // name of special 4. With no special mode the style decides, and the unknown style 9 falls
        // back to the name of style 0.
        uint8_t style, special;
        const char* mode;
    } cases[] = {{0, 0, "时尚Quorin"}, {0, 1, "天舞模式"}, {0, 2, "怪物狩猎"}, {0, 4, "炫彩模式"},
                 {1, 0, "天舞模式"},   {2, 0, "怪物狩猎"}, {1, 4, "炫彩模式"}, {9, 0, "时尚Quorin"}};
    for (const SCase& c : cases) {
        m_room.playStyle = c.style;
        m_room.specialMode = c.special;
        OpenEdit();
        EXPECT_EQ(Text("roomname"), "新手乐园");
        EXPECT_EQ(Text("currmode"), c.mode) << int(c.style) << int(c.special);
        EXPECT_FALSE(Visible("gamemode"));
        Close();
    }
    m_room.playStyle = 0;
    m_room.specialMode = 0;
    CRoomNameEditDlg* dlg = OpenEdit();
    // While the mode list is open both buttons are locked, so the dialog cannot be confirmed or
    // left halfway through a choice. Choosing a row closes the list and unlocks OK.
    Click("mode");
    EXPECT_TRUE(Visible("gamemode"));
    EXPECT_FALSE(Enabled("Dialog-OK"));
    EXPECT_FALSE(Enabled("Dialog-Cancel"));
    EXPECT_TRUE(Visible("NewSign4Monster"));
    Choose("gamemode", 3);
    EXPECT_FALSE(Visible("gamemode"));
    EXPECT_EQ(Text("currmode"), "炫彩模式");
    EXPECT_EQ(dlg->GetRoomMode(), 3);
    EXPECT_TRUE(Enabled("Dialog-OK"));
    EXPECT_FALSE(Visible("NewSign4Monster"));
}

TEST_F(RoomNameEdit, OkSendsTheNameCutOnACharacterThePasswordAndTheMode)
{
    // An empty name is replaced by one made from this nickname, so the nickname has to be known
    // before the first case.
    std::snprintf(m_options->LoginAnswer().nickname, sizeof m_options->LoginAnswer().nickname, "%s", "阿杰");
    // The limit is 24 bytes. Here 23 letters and a two-byte character make 25, and a plain cut at
    // 24 would leave half a character, so the whole character goes. With 22 letters the same
    // character ends exactly at 24 and stays.
    const std::string gbk23 = std::string(23, 'a') + "\xC4\xE3";
    struct SCase {
        std::string typed, password, sent;
    } cases[] = {
        {"", "", "阿杰的舞蹈室"},
        {std::string(30, 'x'), "1234", std::string(24, 'x')},
        {gbk23, "", std::string(23, 'a')},
        {std::string(22, 'b') + "\xC4\xE3", "", std::string(22, 'b') + "\xC4\xE3"},
    };
    for (const SCase& c : cases) {
        OpenEdit();
        Type("roomname", c.typed);
        Type("password", c.password);
        ClearSent();
        Click("Dialog-OK");
        ASSERT_EQ(Sent(3000).size(), 1u) << c.typed;
        EXPECT_EQ(Sent(3000)[0], Settings(c.sent, c.password, 0)) << c.typed;
        EXPECT_EQ(FlagOf(3000), 0);
        // No hunt is being left here, so the scene is not moved.
        EXPECT_TRUE(Sent(4002).empty());
        EXPECT_EQ(Text("password"), ""); // the password is kept nowhere once sent
        EXPECT_EQ(NoticeText(), "更改舞台模式中，请稍候。");
        Close();
        m_ui->CloseNoticeNow();
    }
}

TEST_F(RoomNameEdit, LeavingTheHuntMovesTheRoomToANormalSceneAndTheHuntKeepsIt)
{
    m_room.specialMode = 2;
    m_room.sceneId = 38;
    m_room.gameMode = 1;
    OpenEdit();
    Type("roomname", "room");
    Choose("gamemode", 0);
    ClearSent();
    Click("Dialog-OK");
    // The new mode must go out before the scene move.
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{3000, 4002}));
    ASSERT_EQ(Sent(4002).size(), 1u);
    const std::vector<uint8_t> scene = Sent(4002)[0];
    ASSERT_EQ(scene.size(), 8u);
    // The scene is drawn from several normal ones, so any of the three is accepted. The four bytes
    // after it are fixed and compared exactly.
    EXPECT_TRUE(scene[0] == 0 || scene[0] == 3 || scene[0] == 5);
    EXPECT_EQ(std::vector<uint8_t>(scene.begin() + 4, scene.end()), (std::vector<uint8_t>{1, 0, 0, 0}));
    EXPECT_EQ(FlagOf(4002), 1);
    EXPECT_EQ(m_room.roomClassAsCreated, 0);
    Close();
    // Into the hunt: no scene move, game mode 0.
    m_room.specialMode = 0;
    OpenEdit();
    Type("roomname", "room");
    Choose("gamemode", 2);
    ClearSent();
    Click("Dialog-OK");
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{3000}));
    // The game mode was set to 1 at the start of the test; entering the hunt resets it.
    EXPECT_EQ(m_room.gameMode, 0);
    EXPECT_EQ(m_room.roomClassAsCreated, 2);
    EXPECT_EQ(m_options->GetLastRoomMode(), 2);
    Close();
    // Without normal scenes the colourful room's scene stays (logged); 3000 still goes.
    m_songs.SetSceneIds({});
    m_room.sceneId = 37;
    OpenEdit();
    Type("roomname", "room");
    ClearSent();
    Click("Dialog-OK");
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{3000}));
}

} // namespace room_name_edit_dlg_test
