// The room creation and room password dialogs: the fresh dialog, the kind list, the house boxes
// before and after the house data, and the creation request 2004 against bytes written by hand.
#include "dialog/lobby/RoomCreateDlg.h"
#include "dialog/lobby/RoomPasswordDlg.h"
#include "data/ChatFilter.h"
#include "dialog/lobby/LobbyDlgFixture.h"

namespace room_create_dlg_test {

using namespace LobbyDlgTest;

// Builds the expected body apart from the dialog, in wire order: name, password, kind, house. A
// change of order or width in the request therefore fails the comparison.
std::vector<uint8_t> CreateBody(const std::string& name, const std::string& password, int kind, int house)
{
    std::vector<uint8_t> body;
    Str(body, name);
    Str(body, password);
    U8(body, kind);
    U8(body, house);
    return body;
}

class RoomCreate : public LobbyDlg {
protected:
    CRoomCreateDlg* OpenCreate() { return Open<CRoomCreateDlg>(); }
    // The session is written first and the answer raised after it with an empty body, so the
    // dialog can learn the house only from the session.
    void HouseData(int32_t id, uint8_t state)
    {
        m_house.houseId = id;
        m_house.info.disbandPending = state;
        Answer(13021, {});
    }
};

TEST_F(RoomCreate, AFreshDialogShowsTheOwnNameAndTheFirstKindAndAsksForTheHouseOnce)
{
    OpenCreate();
    EXPECT_EQ(Text("roomname"), "ab的舞蹈室");
    EXPECT_EQ(Text("currmode"), "时尚Quorin");
    EXPECT_FALSE(Visible("gamemode"));
    for (const char* sign : {"NewSign4Degree", "NewSign4Monster", "NewSign4NewLean"})
        EXPECT_FALSE(Visible(sign)) << sign;
    // Both house boxes stay disabled until 13021 arrives, so an early OK cannot choose a house.
    EXPECT_FALSE(Enabled("NorHouse"));
    EXPECT_FALSE(Enabled("CohHouse"));
    ASSERT_EQ(Sent(13020).size(), 1u);
    EXPECT_TRUE(Sent(13020)[0].empty());
    EXPECT_EQ(FlagOf(13020), 1);
}

TEST_F(RoomCreate, TheKindLastUsedIsShownAndAStoredValueOutsideTheListReadsAsTheFirst)
{
    // The option is read on opening, so it has to be set before OpenCreate.
    m_options->SetLastRoomKind(2);
    OpenCreate();
    EXPECT_EQ(Text("currmode"), "怪物狩猎");
    Close();
    m_options->SetLastRoomKind(9);
    CRoomCreateDlg* dlg = OpenCreate();
    // The stored 9 is beyond the list; the dialog falls back to kind 0 both in its text and in
    // GetRoomKind.
    EXPECT_EQ(Text("currmode"), "时尚Quorin");
    EXPECT_EQ(dlg->GetRoomKind(), 0);
}

TEST_F(RoomCreate, AnOpenKindListDisablesOkCancelAndTheHouseBoxesUntilAKindIsPicked)
{
    CRoomCreateDlg* dlg = OpenCreate();
    // House id 0 gives no shared house: NorHouse becomes enabled and CohHouse stays disabled. The
    // later checks expect this same picture once the list closes.
    HouseData(0, 0);
    ASSERT_TRUE(Enabled("NorHouse"));
    Click("mode");
    EXPECT_TRUE(Visible("gamemode"));
    EXPECT_FALSE(Enabled("Dialog-OK"));
    EXPECT_FALSE(Enabled("Dialog-Cancel"));
    EXPECT_FALSE(Enabled("NorHouse"));
    EXPECT_FALSE(Enabled("CohHouse"));
    // The signs appear and vanish together with the list.
    EXPECT_TRUE(Visible("NewSign4Monster"));
    Choose("gamemode", 3);
    EXPECT_FALSE(Visible("gamemode"));
    EXPECT_EQ(Text("currmode"), "炫彩模式");
    EXPECT_EQ(dlg->GetRoomKind(), 3);
    EXPECT_TRUE(Enabled("Dialog-OK"));
    EXPECT_TRUE(Enabled("Dialog-Cancel"));
    EXPECT_TRUE(Enabled("NorHouse"));
    EXPECT_TRUE(Checked("NorHouse"));
    EXPECT_FALSE(Enabled("CohHouse"));
    EXPECT_FALSE(Visible("NewSign4Monster"));
    EXPECT_FALSE(dlg->IsListOpen());
    // Opening and closing with the mode button puts the house boxes back.
    Click("mode");
    Click("mode");
    EXPECT_TRUE(Enabled("Dialog-OK"));
    EXPECT_TRUE(Checked("NorHouse"));
}

TEST_F(RoomCreate, HouseBoxesFollowTheHouseSession)
{
    struct SCase {
        int32_t id;
        uint8_t state;
        bool cohabit;
    } cases[] = {{-1, 255, false}, {0, 0, false}, {7, 1, false}, {7, 0, true}};
    // A shared house counts only with a real id and state 0. Id 7 with state 1 and id 0 with state
    // 0 both fall back to the normal house.
    for (const SCase& c : cases) {
        CRoomCreateDlg* dlg = OpenCreate();
        HouseData(c.id, c.state);
        EXPECT_TRUE(Enabled("NorHouse")) << c.id;
        EXPECT_EQ(Checked("NorHouse"), !c.cohabit) << c.id;
        EXPECT_EQ(Enabled("CohHouse"), c.cohabit) << c.id;
        EXPECT_EQ(Checked("CohHouse"), c.cohabit) << c.id;
        EXPECT_EQ(dlg->GetUseSharedHouse(), c.cohabit ? 1 : 0) << c.id;
        Close();
    }
}

TEST_F(RoomCreate, OkSendsTheCreationRequestAsWrittenByHand)
{
    // An empty typed text leaves the name field untouched, while "<empty>" clears it. Names are
    // cut to 24 bytes: the 30-byte one keeps a to x. In the last case 23 letters leave one byte,
    // too little for the next character, so that character is dropped whole.
    struct SCase {
        const char* label;
        std::string typed;
        std::string password;
        bool houseData;    // 13021 arrived (a usable shared house)
        bool chooseNormal; // then NorHouse was clicked
        std::string sentName;
        int sentHouse;
    } cases[] = {
        {"default name, before 13021", "", "", false, false, "ab的舞蹈室", 0},
        {"empty name", "<empty>", "pw", false, false, "Velquin的舞蹈室", 0},
        {"usable house", "舞台", "", true, false, "舞台", 1},
        {"house declined", "舞台", "", true, true, "舞台", 0},
        {"30 bytes", "abcdefghijklmnopqrstuvwxyz0123", "", false, false, "abcdefghijklmnopqrstuvwx", 0},
        {"cut on a character", "abcdefghijklmnopqrstuvw舞台", "", false, false, "abcdefghijklmnopqrstuvw", 0},
    };
    for (const SCase& c : cases) {
        // The fixture lives through all cases, so the record is emptied to let each one expect
        // exactly one request.
        m_net->m_sent.clear();
        m_net->m_flags.clear();
        CRoomCreateDlg* dlg = OpenCreate();
        if (c.houseData)
            HouseData(12, 0);
        if (c.chooseNormal)
            Click("NorHouse");
        if (!c.typed.empty())
            Type("roomname", c.typed == "<empty>" ? "" : c.typed);
        Type("password", c.password);
        Click("Dialog-OK");
        ASSERT_EQ(Sent(2004).size(), 1u) << c.label;
        EXPECT_EQ(Sent(2004)[0], CreateBody(c.sentName, c.password, 0, c.sentHouse)) << c.label;
        EXPECT_EQ(FlagOf(2004), 1) << c.label;
        EXPECT_TRUE(dlg->IsClosed() || dlg->GetProgress(0) == 1) << c.label;
        Close();
        // The session outlives the dialog; without this the usable house of one case would carry
        // over into the next.
        m_house.houseId = -1;
        m_house.info.disbandPending = 255;
    }
}

TEST_F(RoomCreate, OkStoresTheKindInTheOptionsAndTheRoomSession)
{
    OpenCreate();
    Click("mode");
    Choose("gamemode", 1);
    Click("Dialog-OK");
    ASSERT_EQ(Sent(2004).size(), 1u);
    EXPECT_EQ(Sent(2004)[0], CreateBody("ab的舞蹈室", "", 1, 0));
    // OK stores the kind in two places: the options, which the next dialog starts from, and the
    // room session.
    EXPECT_EQ(m_options->GetLastRoomKind(), 1);
    EXPECT_EQ(m_room.roomClassAsCreated, 1);
}

TEST_F(RoomCreate, ANameWithABannedWordBecomesTheTitleName)
{
    const char words[] = "坏蛋\n";
    // The length leaves out the terminating zero of the array.
    CChatFilter::SetWordList(words, sizeof words - 1);
    OpenCreate();
    Type("roomname", "大坏蛋舞台");
    Click("Dialog-OK");
    // The word list is static and shared between tests. It is emptied before the first assertion,
    // since a failing ASSERT would leave the test with the word still set.
    CChatFilter::SetWordList("", 0);
    ASSERT_EQ(Sent(2004).size(), 1u);
    // The name is replaced as a whole, not masked, with the same text that an empty name gives.
    EXPECT_EQ(Sent(2004)[0], CreateBody("Velquin的舞蹈室", "", 0, 0));
}

class RoomPassword : public LobbyDlg {};

TEST_F(RoomPassword, OkKeepsTheTypedTextAndCancelLeavesItEmpty)
{
    auto* dlg = Open<CRoomPasswordDlg>();
    // The same text is typed in both halves, so the empty result after cancel comes from the
    // button and not from the input.
    Type("password", "1234");
    Click("btn_OK");
    EXPECT_EQ(dlg->GetPassword(), "1234");
    // Closing takes some frames. The dialog object is still there afterwards, so its password can
    // be read until the fixture's Close.
    Frames(400);
    EXPECT_TRUE(dlg->IsClosed());
    Close();
    dlg = Open<CRoomPasswordDlg>();
    Type("password", "1234");
    Click("btn_cancel");
    Frames(400);
    EXPECT_TRUE(dlg->IsClosed());
    EXPECT_EQ(dlg->GetPassword(), "");
    // The dialog only keeps the text; sending it is left to whoever opened it.
    EXPECT_TRUE(m_net->m_sent.empty());
}

} // namespace room_create_dlg_test
