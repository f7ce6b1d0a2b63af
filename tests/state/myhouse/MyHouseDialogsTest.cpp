// The house's dialogs on fakes: the order in which the open dialogs get a server message (each
// from its first field), 19005 with the refine dialog open, the exit screen's requests, the
// chains of the wardrobe, the item bag, the carnival hub and the wish pool, the pet outing
// result that waits, and the replay files the television chooses.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "dialog/popups/ActiveDegreeDlg.h"
#include "dialog/refine/RefineDlg.h"
#include "dialog/refine/RefineExDlg.h"
#include "state/myhouse/MyHouseFixture.h"

namespace myhousetest {
namespace {

using H = CStateMyHouse;

// Adds slot filling and message delivery to the fixture's recording dialogs. Their shared log
// holds "make", "delete" and "name@position" lines in the order they happen, so a test drives the
// house, clears the log at the right moment and compares text. Tests call Own() and Enter() first,
// since every helper here works on the house that Enter() creates.
class MyHouseDialogs : public MyHouseFixture {
protected:
    // Fills the slots directly, without the house's own ways of opening a dialog, so dialogs that
    // would not normally be open together can all be present. Each one is named after its slot's
    // class, which makes the log readable as class names.
    void OpenEverySlot()
    {
        for (int slot = 0; slot < H::DLG_COUNT; ++slot)
            house->SetDialog(H::EDialog(slot), Made(MyHouseDialogClass(slot)));
    }
    // Picks out the message lines by their '@'. The "make" and "delete" lines carry class names
    // without that sign, so they drop out and the order of delivery is kept.
    std::vector<std::string> Deliveries() const
    {
        std::vector<std::string> out;
        for (const std::string& line : log)
            if (line.find('@') != std::string::npos)
                out.push_back(line);
        return out;
    }
    // Sends a message that has already been read into. The body needs at least one byte, because
    // one is read before the house gets it. That moves the read position to 1, so a dialog logging
    // "@0" shows that the house rewound the message first.
    void Deliver(uint16_t id, std::vector<uint8_t> body = {1, 2, 3})
    {
        CMsg msg(id, body.data(), body.size());
        msg.ReadData(body.data(), 1); // as the router leaves it, read into
        house->OnNetMsg(&msg);
    }
};

// Each recording dialog reads the body to its end. Without a rewind between two dialogs the second
// would log "@3" for the three-byte body, so 24 entries with "@0" show a rewind before each
// delivery, not just before the first.
TEST_F(MyHouseDialogs, EveryOpenDialogGetsTheMessageFromItsFirstFieldInTheirOrder)
{
    Own();
    Enter();
    RecordEveryMaker();
    OpenEverySlot();
    log.clear();
    Deliver(7001);
    // The first group (refine and compose are not open), then the second; the plant dialogs and
    // the outing result are not in either.
    const std::vector<std::string> expected = {
        "CTreasureHouseDlg@0", "CRightsGameDlg@0", "CLoveTreeSystemDlg@0", "CRainbowDlg@0", "CChibangDlg@0",
        "CBangleSystemDlg@0",  "CMailDlg@0",       "CEventInquiresDlg@0",  "CHouseCabinetDlg@0", "CCertificateDlg@0",
        "CBangleSystemShowDlg@0", "CItemDlg@0",    "CHousePlayerDlg@0",    "CHouseTvDlg@0",   "CPetInfoDlg@0",
        "CExchangeAwardDlg@0", "CCarnieDlg@0",     "CAngelGiftDlg@0",      "CWishDlg@0",      "CAngelDlg@0",
        "CWishListDlg@0",      "CWishGiftListDlg@0", "CPiecesDlg@0",       "CAvtDepartDlg@0"};
    // Comparing whole vectors fixes the order and also rejects extra receivers, so a dialog newly
    // added to either group makes this fail until the list names it.
    EXPECT_EQ(Deliveries(), expected);
}

TEST_F(MyHouseDialogs, WithoutAFirstGroupDialogOnlyTheSecondGroupHearsIt)
{
    Own();
    Enter();
    RecordEveryMaker();
    house->SetDialog(H::DLG_PIECES, Made("CPiecesDlg"));
    house->SetDialog(H::DLG_RISK_RESULT, Made("CRiskResultDlg"));
    log.clear();
    Deliver(7001);
    // The outing result is open as well; its absence from the log shows that it is skipped, not
    // that it was missing.
    EXPECT_EQ(Deliveries(), std::vector<std::string>{"CPiecesDlg@0"});
    // The exit screen in the overlay slot opens the first group's delivery.
    house->SetDialog(H::DLG_MAIL, Made("CMailDlg"));
    house->SetDialog(H::DLG_PIECES, nullptr);
    log.clear();
    Deliver(7001);
    EXPECT_EQ(Deliveries(), std::vector<std::string>{"CMailDlg@0"});
}

// Runs the four combinations of refine and compose being open beforehand. In each of them refine
// must be open and compose gone after the answer.
TEST_F(MyHouseDialogs, TheRefineAnswerOpensRefineOnceAndClosesCompose)
{
    Own();
    Enter();
    struct Case {
        bool refineOpen, composeOpen;
    } cases[] = {{false, false}, {false, true}, {true, false}, {true, true}};
    for (const Case& c : cases) {
        CRefineDlgHost& host = house->GetRefineHost();
        // One house serves all four cases, so whatever the previous case left open has to go
        // first.
        host.CloseAll();
        // Refine is opened by the same message that is under test, so in these cases 19005 arrives
        // twice and the second one must find the dialog already there.
        if (c.refineOpen)
            Deliver(19005);
        if (c.composeOpen)
            host.OpenCompose();
        // Null when refine was not opened above, which is why the pointer is compared only in the
        // refineOpen cases.
        CRefineDlg* before = host.GetDialog();
        Deliver(19005);
        ASSERT_NE(host.GetDialog(), nullptr);
        if (c.refineOpen)
            EXPECT_EQ(host.GetDialog(), before) << "the open refine dialog is kept";
        EXPECT_EQ(host.GetCompose(), nullptr) << c.refineOpen << c.composeOpen;
    }
}

TEST_F(MyHouseDialogs, EscapeClosesRefineAndComposeFirstThenLeaves)
{
    for (bool refine : {false, true}) {
        Own();
        Enter();
        CRefineDlgHost& host = house->GetRefineHost();
        if (refine) {
            Deliver(19005);
            host.OpenCompose();
        }
        house->OnBack();
        if (refine) {
            // No frame has run since OnBack, so both dialogs must still exist and only be marked
            // closed. The assertion also protects the two calls through these pointers.
            ASSERT_TRUE(host.GetDialog() && host.GetCompose());
            EXPECT_TRUE(host.GetDialog()->IsClosed());
            EXPECT_TRUE(host.GetCompose()->IsClosed());
        }
        EXPECT_TRUE(house->IsLeaving());
        EXPECT_EQ(house->GetNextState(), 16);
        EXPECT_EQ(fx->states->GetHallPage(), 12);
        DropHouse();
    }
}

TEST_F(MyHouseDialogs, TwoActivityRequestsInOneFrameServeTheWardrobeAndOneMore)
{
    Own();
    Enter();
    RecordEveryMaker();
    // The raw pointer is handed to the state manager's overlay slot and must not be used after
    // Frame(), because the dialog is expected to be gone by then.
    auto* activity = new CActiveDegreeDlg;
    fx->states->SetDialog(CStateMgr::DLG_OVERLAY, activity);
    activity->m_requests[3] = 1; // wardrobe
    activity->m_requests[4] = 1; // item bag
    activity->m_requests[5] = 1; // pet: not served in the same frame
    Frame();
    // Flag 3 is served in addition to one of the others: with 3, 4 and 5 set, the wardrobe and the
    // item bag are made in that order and no CPetInfoDlg follows.
    EXPECT_EQ(Made(), (std::vector<std::string>{"CHouseCabinetDlg", "CItemDlg"}));
    EXPECT_EQ(fx->states->GetDialog(CStateMgr::DLG_OVERLAY), nullptr) << "the exit screen is closed and gone";
}

TEST_F(MyHouseDialogs, EachActivityRequestAndWhatItDoes)
{
    // One row sets one request. Flags 1 to 8 index m_requests, while 9 and 10 stand for the
    // separate fields m_goShopping and m_matchReq. In the results, -1 means that no next state was
    // chosen or that the hall page was left alone.
    struct Case {
        const char* what;
        int flag; // 1..8, 9 shopping, 10 match
        std::vector<std::string> made;
        int next, hallPage;
    } cases[] = {
        {"item bag", 4, {"CItemDlg"}, -1, -1},
        {"pet", 5, {"CPetInfoDlg"}, -1, -1},
        {"leave", 6, {}, 16, 12},
        {"shopping", 9, {}, 16, 21},
        {"plant menu", 8, {}, -1, -1},
        {"matches", 10, {"CEventInquiresDlg"}, -1, -1},
        // The family centre's reminder has no flag in a house: the others are not served.
        {"friends", 1, {}, -1, -1},
    };
    for (const Case& c : cases) {
        Own();
        Enter();
        RecordEveryMaker();
        log.clear();
        // The hall page lives in the state manager, which outlasts the house, so a value such as
        // 12 from the "leave" row would otherwise show up in the next row.
        fx->states->SetHallPage(-1);
        auto* activity = new CActiveDegreeDlg;
        fx->states->SetDialog(CStateMgr::DLG_OVERLAY, activity);
        if (c.flag <= 8)
            activity->m_requests[c.flag] = 1;
        else if (c.flag == 9)
            activity->m_goShopping = 1;
        else
            activity->m_matchReq = 1;
        Frame();
        EXPECT_EQ(Made(), c.made) << c.what;
        EXPECT_EQ(house->GetNextState(), c.next) << c.what;
        EXPECT_EQ(fx->states->GetHallPage(), c.hallPage) << c.what;
        // Only the row with flag 1 is left unserved: its exit screen stays in the overlay slot,
        // and the test removes it itself before dropping the house.
        const bool served = c.flag != 1;
        EXPECT_EQ(fx->states->GetDialog(CStateMgr::DLG_OVERLAY) == nullptr, served) << c.what;
        fx->states->SetDialog(CStateMgr::DLG_OVERLAY, nullptr);
        DropHouse();
    }
}

TEST_F(MyHouseDialogs, TheWardrobeSplitsAndComesBackAfterTheSplit)
{
    Own();
    Enter();
    RecordEveryMaker();
    fx->Click("yigui");
    CRecordingDlg* wardrobe = Slot(H::DLG_CABINET);
    ASSERT_TRUE(wardrobe);
    SRoomSplitRequest split;
    split.item = 4711;
    // The recording dialog gives this request out once, through TakeSplitRequest. The house passes
    // it to the itemSplit maker, which notes the item number, so 4711 in splitItems shows that the
    // request travelled the whole way.
    wardrobe->split = split;
    // Setting the flag stands in for the player closing the dialog. The house notices it in the
    // next frame and deletes the dialog, so the wardrobe pointer is dead after Frame().
    wardrobe->closed = true;
    Frame();
    EXPECT_EQ(Slot(H::DLG_CABINET), nullptr);
    ASSERT_TRUE(Slot(H::DLG_ITEM_SPLIT));
    EXPECT_EQ(splitItems, std::vector<int32_t>{4711});
    Slot(H::DLG_ITEM_SPLIT)->closed = true;
    Frame();
    EXPECT_EQ(Slot(H::DLG_ITEM_SPLIT), nullptr);
    // This is a newly made wardrobe with an empty split request, so closing it below exercises the
    // plain path.
    EXPECT_TRUE(Slot(H::DLG_CABINET));
    // Without a split request the wardrobe only goes.
    Slot(H::DLG_CABINET)->closed = true;
    Frame();
    EXPECT_EQ(Slot(H::DLG_CABINET), nullptr);
    EXPECT_EQ(Slot(H::DLG_ITEM_SPLIT), nullptr);
}

TEST_F(MyHouseDialogs, TheItemBagWithSwitchCode11OpensTheOwnCertificate)
{
    CPlayerInfo& own = Own("ab");
    own.m_gender = 0;
    Enter();
    RecordEveryMaker();
    for (int32_t code : {0, 11}) {
        log.clear();
        fx->Click("daoju");
        ASSERT_TRUE(Slot(H::DLG_ITEM));
        nav->m_nextCode = code;
        // Name and sex are set to differ from the own player's "ab" and 0, so the checks below can
        // tell overwritten values from untouched ones: code 11 must replace both, code 0 neither.
        fx->players->SetViewedPlayerName("other");
        fx->players->m_viewedSex = 1;
        Slot(H::DLG_ITEM)->closed = true;
        Frame();
        EXPECT_EQ(Slot(H::DLG_ITEM), nullptr);
        EXPECT_EQ(Slot(H::DLG_CERTIFICATE) != nullptr, code == 11) << code;
        // The code is used up in both cases; a leftover 11 could steer a later chain.
        EXPECT_EQ(nav->m_nextCode, 0);
        EXPECT_EQ(fx->players->m_viewedName, code == 11 ? "ab" : "other");
        EXPECT_EQ(fx->players->m_viewedSex, code == 11 ? 0 : 1);
    }
}

// The carnival hub's codes and the wish pool's ways, by the chain function.
TEST_F(MyHouseDialogs, TheHubOpensByItsCodeAndThePoolGoesBackAndForth)
{
    Own();
    Enter();
    RecordEveryMaker();
    // A row closes one dialog under a code and names what must open and which code remains. The
    // remaining code remembers the way back: DLG_ANGEL closed with 4 opens the wish list and
    // leaves 2, the list closed with 2 returns to DLG_ANGEL and leaves 1, and that closed with 1
    // returns to DLG_WISH and leaves 0. Codes from DLG_CARNIE stay as they were.
    struct Case {
        H::EDialog closing;
        int32_t code;
        uint8_t firstEntry;
        H::EDialog opened; // DLG_COUNT: compose (refine host)
        int32_t codeAfter;
    } cases[] = {
        {H::DLG_CARNIE, 1, 1, H::DLG_ANGEL_GIFT, 1},   {H::DLG_CARNIE, 1, 0, H::DLG_WISH, 1},
        {H::DLG_CARNIE, 6, 0, H::DLG_COUNT, 6},        {H::DLG_CARNIE, 7, 0, H::DLG_PIECES, 7},
        {H::DLG_CARNIE, 8, 0, H::DLG_TREASURE_HOUSE, 8}, {H::DLG_CARNIE, 9, 0, H::DLG_RIGHTS_GAME, 9},
        {H::DLG_CARNIE, 10, 0, H::DLG_RAINBOW, 10},    {H::DLG_CARNIE, 11, 0, H::DLG_CERTIFICATE, 11},
        {H::DLG_CARNIE, 12, 0, H::DLG_BANGLE_SHOW, 12}, {H::DLG_CARNIE, 13, 0, H::DLG_LOVE_TREE, 13},
        {H::DLG_ANGEL_GIFT, 0, 0, H::DLG_WISH, 0},     {H::DLG_WISH, 3, 0, H::DLG_ANGEL_GIFT, 0},
        {H::DLG_WISH, 2, 0, H::DLG_ANGEL, 1},          {H::DLG_WISH, 4, 0, H::DLG_WISH_LIST, 1},
        {H::DLG_WISH, 5, 0, H::DLG_WISH_GIFT_LIST, 1}, {H::DLG_ANGEL, 1, 0, H::DLG_WISH, 0},
        {H::DLG_ANGEL, 4, 0, H::DLG_WISH_LIST, 2},     {H::DLG_ANGEL, 5, 0, H::DLG_WISH_GIFT_LIST, 2},
        {H::DLG_WISH_LIST, 1, 0, H::DLG_WISH, 0},      {H::DLG_WISH_LIST, 2, 0, H::DLG_ANGEL, 1},
        {H::DLG_WISH_GIFT_LIST, 1, 0, H::DLG_WISH, 0}, {H::DLG_WISH_GIFT_LIST, 2, 0, H::DLG_ANGEL, 1},
    };
    for (const Case& c : cases) {
        // Empties all slots, so that a dialog opened by an earlier row cannot pass for this row's
        // result. Compose sits in the refine host, outside the slots, and is closed separately.
        for (int slot = 0; slot < H::DLG_COUNT; ++slot)
            house->SetDialog(H::EDialog(slot), nullptr);
        house->GetRefineHost().CloseAll();
        nav->m_nextCode = c.code;
        // Matters for the first two rows: with code 1, a first entry of 1 leads to DLG_ANGEL_GIFT
        // and 0 leads to DLG_WISH.
        nav->m_firstEntry = c.firstEntry;
        house->SetDialog(c.closing, Made(MyHouseDialogClass(c.closing)));
        Slot(c.closing)->closed = true;
        Frame();
        const std::string what = std::string(MyHouseDialogClass(c.closing)) + " code " + std::to_string(c.code);
        // DLG_COUNT is one past the last slot, so it can mark compose here but must never be
        // passed to Slot().
        if (c.opened == H::DLG_COUNT)
            EXPECT_TRUE(house->GetRefineHost().GetCompose()) << what;
        else
            EXPECT_TRUE(Slot(c.opened)) << what;
        EXPECT_EQ(nav->m_nextCode, c.codeAfter) << what;
    }
}

// A chain into a slot that holds a dialog already deletes that one first: none is lost.
TEST_F(MyHouseDialogs, AChainIntoAFilledSlotDeletesTheOldDialogFirst)
{
    Own();
    Enter();
    RecordEveryMaker();
    // The odd name keeps this dialog's "delete" line apart from that of the CWishDlg which
    // replaces it.
    house->SetDialog(H::DLG_WISH, Made("old wish"));
    house->SetDialog(H::DLG_CARNIE, Made("CCarnieDlg"));
    nav->m_nextCode = 1;
    nav->m_firstEntry = 0;
    Slot(H::DLG_CARNIE)->closed = true;
    Slot(H::DLG_WISH)->closed = false;
    log.clear();
    Frame();
    const std::vector<std::string> expected = {"delete CCarnieDlg", "delete old wish", "make CWishDlg"};
    // Keeps begin() + 3 below inside the log; a shorter log ends the test here instead of reading
    // past its end.
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 3), expected);
}

TEST_F(MyHouseDialogs, ThePetOutingResultWaitsForTheMainDialogs)
{
    Own();
    Enter();
    RecordEveryMaker();
    const int32_t items[5] = {11, 12, 13, 14, 15};
    fx->Click("mail");
    house->SetPendingOutingResult(3, items);
    Frame();
    // The open mail dialog holds the result back: no maker is called and the result stays pending,
    // so it is not lost.
    EXPECT_TRUE(outings.empty());
    EXPECT_TRUE(house->IsOutingResultPending());
    Slot(H::DLG_MAIL)->closed = true;
    Frame();
    // The fixture's maker notes the count and the first and fifth items only, hence 3, 11 and 15
    // from the five items above.
    EXPECT_EQ(outings, (std::vector<std::vector<int32_t>>{{3, 11, 15}}));
    EXPECT_FALSE(house->IsOutingResultPending());
    EXPECT_TRUE(Slot(H::DLG_RISK_RESULT));
}

// The television's replay: tags 5 to 13 are read on, the play-style byte picks the state.
TEST_F(MyHouseDialogs, TheChosenReplayPicksItsStateByTagAndPlayStyle)
{
    // The two states are registered with makers that return null, since the test only reads which
    // number was chosen. TearDown clears the registrations.
    CStateFactory::Register(18, [] { return static_cast<IState*>(nullptr); });
    CStateFactory::Register(19, [] { return static_cast<IState*>(nullptr); });
    // Builds a zero-filled file with the 12-character tag at the front and the style at offset
    // 156. Both writes are bounded by the size, so the 100-byte case simply has no style byte.
    auto file = [](const char* tag, size_t size, uint8_t style) {
        std::vector<uint8_t> bytes(size, 0);
        std::memcpy(bytes.data(), tag, std::min<size_t>(12, size));
        if (size > 156)
            bytes[156] = style;
        return bytes;
    };
    // State 19 needs all three at once: a tag from 5 to 13, style 1 and a long enough file. The
    // rows sit on the edges: tags 4 and 14 fall back to 18, and so does a tag 5 file of 387 bytes
    // where 388 is accepted.
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        int next;
    } cases[] = {
        {"tag 5, style 1", file("REPLAY000005", 388, 1), 19},
        {"tag 13, style 1", file("REPLAY000013", 500, 1), 19},
        {"tag 5, style 0", file("REPLAY000005", 388, 0), 18},
        {"tag 5, style 2", file("REPLAY000005", 388, 2), 18},
        {"tag 4, style 1", file("REPLAY000004", 388, 1), 18},
        {"tag 14, style 1", file("REPLAY000014", 388, 1), 18},
        {"100 bytes", file("REPLAY000005", 100, 1), 18},
        {"one byte short", file("REPLAY000005", 387, 1), 18},
        {"no file", {}, 18},
    };
    std::filesystem::create_directories("record");
    for (const Case& c : cases) {
        Own();
        Enter();
        RecordEveryMaker();
        // The row's index, taken from its address in the array, gives each case its own file,
        // t0.rec onwards. This works only while c is a reference into cases, not a copy.
        const std::string name = std::string("t") + std::to_string(&c - cases) + ".rec";
        if (!c.bytes.empty()) {
            // The stream ends with this block, so the bytes are flushed and the file closed before
            // the house opens it.
            std::ofstream out("record/" + name, std::ios::binary);
            out.write(reinterpret_cast<const char*>(c.bytes.data()), std::streamsize(c.bytes.size()));
        }
        fx->Click("dianshi");
        ASSERT_TRUE(Slot(H::DLG_TV));
        // Only the bare file name is handed over, though the file was written under "record/"; the
        // folder is the house's part.
        Slot(H::DLG_TV)->replay = name;
        Slot(H::DLG_TV)->closed = true;
        Frame();
        EXPECT_EQ(Slot(H::DLG_TV), nullptr) << c.what;
        EXPECT_TRUE(house->IsLeaving()) << c.what;
        EXPECT_TRUE(house->IsChangingBackground()) << c.what;
        EXPECT_EQ(house->GetNextState(), c.next) << c.what;
        DropHouse();
    }
}

// With no replay name set, TakeReplayName returns false, and closing the television must then not
// start a state change.
TEST_F(MyHouseDialogs, TheTelevisionClosedWithoutAReplayIsOnlyDeleted)
{
    Own();
    Enter();
    RecordEveryMaker();
    fx->Click("dianshi");
    Slot(H::DLG_TV)->closed = true;
    Frame();
    EXPECT_EQ(Slot(H::DLG_TV), nullptr);
    EXPECT_FALSE(house->IsLeaving());
}

} // namespace
} // namespace myhousetest
