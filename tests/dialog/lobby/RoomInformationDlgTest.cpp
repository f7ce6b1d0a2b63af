// The room information dialog: 2084 as it opens, 2085 into the labels and the player list (hand
// written bodies, bad ones included), the pop menu's requests and the owner's queries.
#include "2DControl/lists/CtlReportList.h"
#include "dialog/lobby/RoomInformationDlg.h"
#include "dialog/lobby/RoomInfoBody.h"
#include "dialog/playerinfo/PlayerInformationDlg.h"
#include "net/Msg.h"

namespace room_information_dlg_test {

using namespace LobbyDlgTest;

// Opens the room information dialog on the lobby fixture, feeds it server answers and reads back
// its labels, list cells and requests. A test opens the dialog, hands it a 2085 body built from a
// spec and compares what the controls then show. The spec's defaults describe a waiting room with
// two players, so a test sets just the fields it is about. Row clicks and menu buttons are raised
// on the controls themselves. Closing and the player's card take time, so those tests run frames
// before they look at the outcome.
class RoomInfo : public LobbyDlg {
protected:
    CRoomInformationDlg* OpenInfo(uint8_t room = 3) { return Open<CRoomInformationDlg>(room); }
    void Fill(const SRoomInfoSpec& spec) { Answer(2085, RoomInfoBody(spec)); }
    // Looked up by name at each call, because the controls change when the dialog is reopened or
    // the player's card covers it. The result is null when no such list is there, and the cell
    // helpers below test for that.
    Ctl2D::CCtlReportList* List() { return dynamic_cast<Ctl2D::CCtlReportList*>(Ctl("RoomPlayerList")); }
    std::string Cell(int row, int column)
    {
        std::string text;
        return List() && List()->GetItemText(row, column, text) ? text : "<none>";
    }
    uint32_t CellColour(int row, int column)
    {
        const Ctl2D::SListRow* r = List() ? List()->GetRow(row) : nullptr;
        // A negative column turns into a huge size_t and fails the same bound as one past the end.
        // The fallback 0 cannot pass for a real colour here, as the expected colours have ff in
        // the top byte.
        return r && size_t(column) < r->cells.size() ? r->cells[size_t(column)].colour : 0;
    }
    // The width of a cell's picture (0 none); which picture it is shows in the pixel test, as
    // textures have no handles without a device.
    int CellPicture(int row, int column)
    {
        const Ctl2D::SListRow* r = List() ? List()->GetRow(row) : nullptr;
        // The right edge equals the width for a picture rectangle that starts at 0.
        return r && size_t(column) < r->cells.size() ? r->cells[size_t(column)].picRect.right : 0;
    }
    // A pop menu button, as the menu raises it.
    void Pop(int button)
    {
        const std::string name = "Pop_Button" + std::to_string(button);
        Click(name.c_str());
    }
    // The assertion leaves just this helper when the list is null; the calling test goes on after
    // it.
    void ClickRow(int row)
    {
        ASSERT_NE(List(), nullptr);
        // The cast to ICtlInput comes before the cast to an integer because a base class pointer
        // can hold another address than the list pointer. Handlers that identify the sender by
        // that address would not match the plain list pointer. The row travels as the second
        // argument, so no mouse position is involved.
        List()->m_clickHandlers.Raise(reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(List())), uintptr_t(row));
    }
};

TEST_F(RoomInfo, OpeningAsksForTheRoomAndTheAnswerFillsTheView)
{
    CRoomInformationDlg* dlg = OpenInfo(3);
    ASSERT_EQ(Sent(2084).size(), 1u);
    // The whole body is one byte, the room number.
    EXPECT_EQ(Sent(2084)[0], std::vector<uint8_t>{3});
    EXPECT_EQ(FlagOf(2084), 1);
    EXPECT_EQ(dlg->GetRoomNumber(), 3);
    EXPECT_FALSE(Visible("Pop_Menu"));
    // The menu is still hidden, yet its button texts are already set, before any answer or row
    // click.
    EXPECT_EQ(Text("Pop_Button0"), "添加好友");
    EXPECT_EQ(Text("Pop_Button4"), "设置阻止");

    Fill({});
    EXPECT_EQ(Text("roomname"), "新手乐园");
    EXPECT_EQ(Text("gamestate"), "(等待)");
    EXPECT_EQ(Text("playersnum"), "2/6");
    EXPECT_EQ(Text("audinum"), "1/4");
    EXPECT_EQ(Text("gamemode"), "普通模式");
    EXPECT_EQ(Text("musicname"), "Demo (5级)");
    ASSERT_EQ(List()->GetRowCount(), 2);
    EXPECT_EQ(Cell(0, 0), "阿杰");
    // The name stands in column 0 and again in column 4, and column 4 is the one whose colour the
    // tests follow. Column 1 holds a picture and column 3 the level.
    EXPECT_EQ(Cell(0, 4), "阿杰");
    EXPECT_EQ(Cell(0, 3), "30");
    EXPECT_EQ(CellPicture(0, 1), testsupport::kRoomInfoSexSide);
    EXPECT_EQ(CellPicture(1, 1), testsupport::kRoomInfoSexSide);
    // Level 30 is written as text, so its cell has no picture.
    EXPECT_EQ(CellPicture(0, 3), 0);
    EXPECT_EQ(CellColour(0, 4), 0xffffffffu);
}

TEST_F(RoomInfo, StatesCountsAndSecondNames)
{
    struct SCase {
        const char* label;
        SRoomInfoSpec spec;
        std::string name, state, players;
    };
    SRoomInfoSpec six;
    // Full is worked out from the player count: this spec and the one with five records carry the
    // same default state, but six of six shows (满员) and five of six (等待).
    six.records.assign(6, {1, "p", 10});
    SRoomInfoSpec five = six;
    five.records.resize(5);
    SRoomInfoSpec playing;
    playing.state = 2;
    SRoomInfoSpec second;
    second.secondName = true;
    second.second = "家族舞台";
    SRoomInfoSpec unknownState;
    // State 7 has no text of its own, so the label keeps what it had, which is nothing in a newly
    // opened dialog.
    unknownState.state = 7;
    const SCase cases[] = {
        {"six of six", six, "新手乐园", "(满员)", "6/6"},
        {"five of six", five, "新手乐园", "(等待)", "5/6"},
        {"playing", playing, "新手乐园", "(游戏)", "2/6"},
        {"second name", second, "家族舞台", "(等待)", "2/6"},
        {"unknown state leaves the label", unknownState, "新手乐园", "", "2/6"},
    };
    for (const SCase& c : cases) {
        // A fresh dialog for each case is needed because a label that is left alone would still
        // show the text of the case before.
        OpenInfo();
        Fill(c.spec);
        EXPECT_EQ(Text("roomname"), c.name) << c.label;
        EXPECT_EQ(Text("gamestate"), c.state) << c.label;
        EXPECT_EQ(Text("playersnum"), c.players) << c.label;
        Close();
    }
}

TEST_F(RoomInfo, LevelCellsAndTheHighLevelColour)
{
    OpenInfo();
    SRoomInfoSpec spec;
    spec.records = {{1, "a", 65535}, {0, "b", 193}, {1, "c", 197}, {0, "d", 196}, {1, "e", 190}};
    Fill(spec);
    ASSERT_EQ(List()->GetRowCount(), 5);
    EXPECT_EQ(Cell(0, 3), "???");
    EXPECT_EQ(CellColour(0, 4), 0xffffffffu);
    EXPECT_EQ(CellPicture(1, 3), testsupport::kRoomInfoEmblemW);
    EXPECT_EQ(Cell(1, 3), "");
    EXPECT_EQ(Cell(2, 3), "S2");
    // S1 and S2 carry the high level colour in the name column, while level 190 and the unknown
    // level 65535 stay white.
    EXPECT_EQ(CellColour(2, 4), 0xffff7600u);
    EXPECT_EQ(Cell(3, 3), "S1");
    EXPECT_EQ(CellColour(3, 4), 0xffff7600u);
    EXPECT_EQ(Cell(4, 3), "190");
    EXPECT_EQ(CellColour(4, 4), 0xffffffffu);
}

TEST_F(RoomInfo, ModeTexts)
{
    // The room kind is decided before the game mode: game mode 5 gives 天舞模式 under kind 1 but 激战模式
    // under kind 0. Within a game mode the key style can pick a variant, as 2 with style 1 gives
    // 倾斜情侣模式 and with style 0 搭档模式. Key style 9 under game mode 0 falls back to 普通模式, and game
    // modes 12 and 200 give an empty text.
    struct SCase {
        int kind, gameMode, keyStyle;
        const char* text;
    } cases[] = {
        {1, 5, 0, "天舞模式"},       {2, 0, 0, "怪物狩猎"},      {3, 0, 3, "炫彩模式"},     {0, 0, 0, "普通模式"},
        {0, 0, 1, "倾斜模式"},       {0, 0, 4, "激鼓模式普通版"}, {0, 0, 5, "六键模式"},     {0, 0, 9, "普通模式"},
        {0, 5, 0, "激战模式"},       {0, 7, 0, "家族徽章战"},    {0, 9, 2, "普通模式"},     {0, 4, 0, "ShowTime"},
        {0, 4, 1, "倾斜ShowTime"},   {0, 2, 1, "倾斜情侣模式"},  {0, 2, 0, "搭档模式"},     {0, 1, 0, "男女PK模式"},
        {0, 10, 0, "星舞模式(普通)"}, {0, 11, 0, "自由模式"},     {0, 12, 0, ""},            {0, 200, 0, ""},
    };
    for (const auto& c : cases) {
        OpenInfo();
        SRoomInfoSpec spec;
        spec.kind = c.kind;
        spec.gameMode = c.gameMode;
        spec.keyStyle = c.keyStyle;
        spec.songChoice = 0;
        Fill(spec);
        EXPECT_EQ(Text("gamemode"), c.text) << c.kind << " " << c.gameMode << " " << c.keyStyle;
        Close();
    }
    // Show time with another key style leaves the label as it was.
    OpenInfo();
    SRoomInfoSpec spec;
    spec.gameMode = 4;
    spec.keyStyle = 2;
    Fill(spec);
    EXPECT_EQ(Text("gamemode"), "");
}

TEST_F(RoomInfo, SongTexts)
{
    // Choice 255 makes the dialog look the song up, and choice 7 shows 随机 without regard to song
    // and difficulty. Key style 3 alone reads the list with Star, but room kind 3 with the same
    // key style reads the one with Lean, so the kind goes first. Difficulty 0, 1 and 2 pick the
    // levels 3, 5 and 7, and 3 is out of range. The song number sent for 101 is 101 + 16777215 =
    // 16777316.
    struct SCase {
        const char* label;
        int kind, keyStyle;
        int64_t song;
        int difficulty, choice;
        const char* text;
    } cases[] = {
        {"random whatever the song", 0, 0, 5, 9, 7, "随机"},
        {"normal list", 0, 0, 101 + 16777215, 2, 255, "Demo (7级)"},
        {"drum key style reads the normal list", 0, 4, 101 + 16777215, 0, 255, "Demo (3级)"},
        {"move-up list for key style 3", 0, 3, 101 + 16777215, 0, 255, "Star (3级)"},
        {"beginner lanes for room kind 3", 3, 3, 101 + 16777215, 1, 255, "Lean (5级)"},
        {"unknown song", 0, 0, 102 + 16777215, 0, 255, ""},
        {"difficulty past the levels", 0, 0, 101 + 16777215, 3, 255, ""},
    };
    for (const SCase& c : cases) {
        OpenInfo();
        SRoomInfoSpec spec;
        spec.kind = c.kind;
        spec.keyStyle = c.keyStyle;
        spec.song = c.song;
        spec.difficulty = c.difficulty;
        spec.songChoice = c.choice;
        Fill(spec);
        EXPECT_EQ(Text("musicname"), c.text) << c.label;
        Close();
    }
}

TEST_F(RoomInfo, BadAnswersAreBoundedOrRefused)
{
    // The refused answers come first on purpose of the checks: the labels are still empty then, so
    // any text would show that a bad body got through.
    OpenInfo();
    // Not found: nothing follows, the view stays empty.
    Fill(SRoomInfoSpec{.result = -1});
    EXPECT_EQ(Text("roomname"), "");
    EXPECT_EQ(List()->GetRowCount(), 0);
    // Cut inside the room's fields: refused.
    std::vector<uint8_t> cut = RoomInfoBody({});
    // Twelve bytes end before the room's fields are complete, and none of the fields already read
    // may reach the view.
    cut.resize(12);
    Answer(2085, cut);
    EXPECT_EQ(Text("roomname"), "");
    // Long names are cut on a character; players past six are read and dropped, and the room's
    // fields after them are still right.
    SRoomInfoSpec big;
    // A Chinese character takes two bytes here. With one byte kept for the terminator, 24 are
    // usable, and the 24th would be the first half of 舞, so the text stops at 23.
    big.name = std::string(23, 'a') + "舞台";     // 27 bytes into 25: 23 + nothing of 舞
    big.secondName = true;
    big.second = std::string(49, 'b') + "舞台"; // 53 bytes into 51
    big.records.assign(8, {1, std::string(259, 'c') + "舞", 10});
    big.records[7].name = "last";
    Fill(big);
    EXPECT_EQ(Text("roomname"), std::string(49, 'b'));
    // The record keeps the first name even though the label shows the second. The cast is needed
    // as the fixture holds the dialog by a base pointer.
    EXPECT_EQ(std::string(static_cast<CRoomInformationDlg*>(m_roomDlg.get())->GetRecord().name), std::string(23, 'a'));
    // The label reports all eight players of the answer, while the list is held to six rows.
    EXPECT_EQ(Text("playersnum"), "8/6");
    ASSERT_EQ(List()->GetRowCount(), 6);
    EXPECT_EQ(Cell(0, 0), std::string(259, 'c'));
    // A body that ends inside a player keeps the players before it.
    SRoomInfoSpec shortList;
    std::vector<uint8_t> body = RoomInfoBody(shortList);
    // Three bytes less cut into the second of the two default players. The same dialog showed six
    // rows just before, so a count of one also proves that the list is rebuilt and not added to.
    body.resize(body.size() - 3);
    Answer(2085, body);
    ASSERT_EQ(List()->GetRowCount(), 1);
    EXPECT_EQ(Cell(0, 0), "阿杰");
}

TEST_F(RoomInfo, PopMenuRequests)
{
    CRoomInformationDlg* dlg = OpenInfo();
    // Without a row: add friend asks for one, player information does nothing.
    Pop(0);
    EXPECT_EQ(NoticeText(), "请选择邀请对象");
    EXPECT_TRUE(Sent(2033).empty());
    // Closed at once so that a later look at the notice cannot find this text again.
    m_ui->CloseNoticeNow();
    Pop(1);
    EXPECT_EQ(dlg->GetPlayerDialog(), nullptr);

    Fill({});
    ClickRow(1);
    EXPECT_EQ(dlg->GetSelectedName(), "小舞");
    EXPECT_TRUE(Visible("Pop_Menu"));
    EXPECT_TRUE(Enabled("Pop_Menu"));
    Pop(0);
    ASSERT_EQ(Sent(2033).size(), 1u);
    // The expected body is the name alone as a string, and the blacklist request further down must
    // carry the same bytes.
    std::vector<uint8_t> name;
    Str(name, "小舞");
    EXPECT_EQ(Sent(2033)[0], name);
    EXPECT_EQ(FlagOf(2033), 1);
    // The whisper: once per click.
    std::string chat;
    // Reading the request clears it: it is false before the click, true once after it and false
    // again.
    EXPECT_FALSE(dlg->GetChatRequest(chat));
    Pop(2);
    EXPECT_TRUE(dlg->GetChatRequest(chat));
    EXPECT_EQ(chat, "[小舞] ");
    EXPECT_FALSE(dlg->GetChatRequest(chat));
    // The blacklist: cancelled sends nothing, confirmed sends 2061.
    Pop(4);
    EXPECT_EQ(NoticeText(), "确定要将该玩家加入黑名单吗？");
    Click("Dialog-Cancel");
    // The cancelled question gets time to close before the check that nothing was sent.
    Frames(300);
    EXPECT_TRUE(Sent(2061).empty());
    // The confirming answer is handed in directly instead of through the button. The chosen row is
    // still 小舞, so her name is the one sent.
    dlg->OnBlockAnswer(1);
    ASSERT_EQ(Sent(2061).size(), 1u);
    EXPECT_EQ(Sent(2061)[0], name);
    // The mail closes the dialog with the name.
    std::string mail;
    EXPECT_FALSE(dlg->GetMailRequest(mail));
    Pop(3);
    // Closing runs over several frames, so the closed state is checked after them.
    Frames(600);
    EXPECT_TRUE(dlg->IsClosed());
    EXPECT_TRUE(dlg->GetMailRequest(mail));
    EXPECT_EQ(mail, "小舞");
    // Closing for a mail must not look like a wish to enter the room.
    EXPECT_FALSE(dlg->IsEnterRequested());
}

TEST_F(RoomInfo, EnterAndCloseButtons)
{
    for (const char* button : {"enter", "close", "cancel"}) {
        CRoomInformationDlg* dlg = OpenInfo();
        Click(button);
        Frames(600);
        EXPECT_TRUE(dlg->IsClosed()) << button;
        // The std::string makes this a comparison of text; two char pointers would be compared by
        // address.
        EXPECT_EQ(dlg->IsEnterRequested(), std::string(button) == "enter") << button;
        Close();
    }
}

TEST_F(RoomInfo, ThePlayersCardOpensOverTheRoomWhichComesBackWhenItCloses)
{
    CRoomInformationDlg* dlg = OpenInfo();
    Fill({});
    ClickRow(0);
    Pop(1);
    ASSERT_NE(dlg->GetPlayerDialog(), nullptr);
    Frames(400);
    // The card asked for its player; a 2085 meanwhile updates the room and reaches the card too.
    std::vector<uint8_t> who;
    Str(who, "阿杰");
    ASSERT_FALSE(Sent(2037).empty());
    // The latest request is compared, as the check above allows more than one.
    EXPECT_EQ(Sent(2037).back(), who);
    SRoomInfoSpec later;
    // Added to the two default players, which makes three.
    later.records.push_back({1, "新人", 1});
    Fill(later);
    EXPECT_EQ(dlg->GetRecord().playerCount, 3);
    // Every message goes on to the card: its record answer fills it.
    SPlayerCardSpec card;
    card.name = "阿杰";
    // The experience at which level 29 is passed, so the card must work out level 30 from it.
    card.experience = LevelThreshold(29); // level 30
    CMsg record = MakePlayerCard(card);
    // The message goes to the room dialog and not to the card, which shows that the room passes it
    // on.
    m_roomDlg->OnNetMsg(&record);
    EXPECT_EQ(dlg->GetPlayerDialog()->GetShownRecord()->m_level, 30);
    dlg->GetPlayerDialog()->Close();
    Frames(600);
    EXPECT_EQ(dlg->GetPlayerDialog(), nullptr);
    // The room's own controls are back, with the latest answer.
    EXPECT_EQ(Text("roomname"), "新手乐园");
    ASSERT_NE(List(), nullptr);
    // Three rows show that the answer that came while the card was open was not lost.
    EXPECT_EQ(List()->GetRowCount(), 3);
    EXPECT_FALSE(dlg->IsClosed());
    Click("close");
    Frames(100);
    EXPECT_TRUE(dlg->IsClosed());
}

} // namespace room_information_dlg_test
