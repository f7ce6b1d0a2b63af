// The match's keyboard commands on a fake network client: each key in each look, as a player and
// as an onlooker, against the messages it sends (Q with Ctrl only for an onlooker, Enter and
// Space on the item slots or the solo, nothing while the keys are off); the solo request's 4046
// with 0, 1, 4, 5 and 9 recorded judgements against bytes written by hand; F2 through the six
// fixed cameras back to the camera lists.
#include <gtest/gtest.h>

#include <vector>

#include "avatar/Dancer.h"
#include "data/room/RoomSession.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteTrack.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/CtlInput.h"
#include "2DControl/edit/EditText.h"
#include "state/gameplay/GameplayChat.h"
#include "state/matchplay/MatchFixture.h"
#include "ui/QelUIMgr.h"
#include "state/matchplay/StateGameplayMatch.h"

namespace matchkeystest {

constexpr uint32_t kQ = 16, kEnter = 28, kSpace = 57, kF2 = 60, kUp = 200, kDown = 208, kCtrl = 8;

class CProbe : public CStateGameplayMatch {
public:
    using CStateGameplayMatch::m_segmentIndex;
    using CStateGameplayMatch::StepShowTimePlay;
};

enum ELook { kNormal, kItems, kShowTime };

class MatchKeys : public matchfixture::MatchTest {
protected:
    // A dancing match of seats 0 and 1 in the look, played from seat 0 or watched from seat 6;
    // the item match's player holds a shield in slot 1, the show-time player has reached level 0.
    CProbe* Enter(ELook look, bool onlooker)
    {
        MakeRoom({0, 1}, onlooker ? 6 : 0);
        m_fx.room->gameMode = look == kItems ? 5 : 0;
        m_fx.room->showTime = look == kShowTime ? 1 : 0;
        CProbe* st = EnterDancing<CProbe>();
        if (!onlooker && look == kItems) {
            m_fx.room->matchItemColumns = 1;
            m_fx.room->matchItemRows[0] = 6;
            m_fx.room->matchItemTables[0].assign(6, uint8_t(64 + 12));
            st->OnItemPickup(0);
            st->RoundTrack(0)->GetNote()->SetItemSlotActive(1, 1);
        }
        if (!onlooker && look == kShowTime) {
            st->OwnDancer()->m_nLevel = st->OwnDancer()->m_nLevelThreshold[0];
            st->StepShowTimePlay();
        }
        ClearSent();
        return st;
    }
};

// Key x look x onlooker -> the ids sent.
struct SKeyCase {
    ELook look;
    bool onlooker;
    uint32_t key, flags;
    bool keysOff;
    std::vector<uint16_t> sent;
    bool chatMode = false;
};

class MatchKeyCases : public MatchKeys, public testing::WithParamInterface<SKeyCase> {};

TEST_P(MatchKeyCases, KeysByLookAndSeat)
{
    const SKeyCase& c = GetParam();
    CProbe* st = Enter(c.look, c.onlooker);
    st->SetKeysEnabled(!c.keysOff);
    m_fx.room->keyboardPlay = c.chatMode ? 1 : 0;
    st->OnKey(c.key, c.flags);
    EXPECT_EQ(SentIds(), c.sent);
    if (c.key == kQ && !c.sent.empty())
        EXPECT_EQ(m_fx.NoticeText(), "退回大厅……");
    if (c.look == kShowTime && !c.sent.empty())
        EXPECT_TRUE(st->ShowTimeSent());
}

INSTANTIATE_TEST_SUITE_P(Keys, MatchKeyCases,
                         testing::Values(SKeyCase{kNormal, true, kQ, kCtrl, false, {3005}},
                                         SKeyCase{kNormal, false, kQ, kCtrl, false, {}}, // a player's Q
                                         SKeyCase{kNormal, true, kQ, 0, false, {}},      // without Ctrl
                                         SKeyCase{kNormal, true, kQ, kCtrl, true, {}},   // keys off
                                         SKeyCase{kItems, false, kSpace, 0, false, {4048}}, // the shield
                                         SKeyCase{kItems, false, kEnter, 0, false, {4048}},
                                         SKeyCase{kItems, true, kEnter, 0, false, {}}, // onlookers: no items
                                         SKeyCase{kShowTime, false, kSpace, 0, false, {4046}},
                                         SKeyCase{kShowTime, false, kEnter, 0, false, {4046}},
                                         SKeyCase{kShowTime, true, kSpace, 0, false, {}},
                                         SKeyCase{kNormal, false, kSpace, 0, false, {}}, // no level: no solo
                                         SKeyCase{kShowTime, false, 30, 0, false, {}},   // any other key
                                         SKeyCase{kItems, false, kEnter, 0, false, {}, true}, // chat mode
                                         SKeyCase{kShowTime, false, kEnter, 0, false, {}, true}));

// With all three slots empty, Enter sends nothing.
TEST_F(MatchKeys, EmptySlotsSendNothing)
{
    MakeRoom({0, 1});
    m_fx.room->gameMode = 5;
    CProbe* st = EnterDancing<CProbe>();
    ClearSent();
    st->OnKey(kEnter, 0);
    st->OnKey(kSpace, 0);
    EXPECT_TRUE(SentIds().empty());
}

// 4046 {u8 first, u8 count, u8 level, u32 n, n entries two bits each, four to a byte, the first
// in the lowest bits}, the history emptied.
struct SSoloCase {
    std::vector<uint8_t> history;
    std::vector<uint8_t> tail; // after the three header bytes
};

class MatchSoloBytes : public MatchKeys, public testing::WithParamInterface<SSoloCase> {};

TEST_P(MatchSoloBytes, SoloRequestBytes)
{
    const SSoloCase& c = GetParam();
    CProbe* st = Enter(kShowTime, false);
    st->m_segmentIndex = 0;
    st->ShowTimeJudgeHistory() = c.history;
    st->OnKey(kSpace, 0);
    const auto bodies = Sent(4046);
    ASSERT_EQ(bodies.size(), 1u);
    const std::vector<uint8_t>& body = bodies[0];
    ASSERT_EQ(body.size(), 3 + c.tail.size());
    EXPECT_EQ(body[0], 1);
    EXPECT_GE(body[1], 1);
    EXPECT_EQ(body[2], 0);
    EXPECT_EQ(std::vector<uint8_t>(body.begin() + 3, body.end()), c.tail);
    EXPECT_TRUE(st->ShowTimeJudgeHistory().empty());
}

INSTANTIATE_TEST_SUITE_P(Histories, MatchSoloBytes,
                         testing::Values(SSoloCase{{}, {0, 0, 0, 0}}, SSoloCase{{3}, {1, 0, 0, 0, 0x03}},
                                         SSoloCase{{0, 1, 2, 3}, {4, 0, 0, 0, 0xE4}},
                                         SSoloCase{{0, 1, 2, 3, 1}, {5, 0, 0, 0, 0xE4, 0x01}},
                                         SSoloCase{{3, 3, 3, 3, 0, 0, 0, 0, 2}, {9, 0, 0, 0, 0xFF, 0x00, 0x02}}));

// F2 holds the camera lists on the six fixed cameras in turn; the seventh press lets the lists
// run again.
TEST_F(MatchKeys, F2SevenTimesReturnsToTheCameraLists)
{
    MakeRoom({0, 1});
    CProbe* st = EnterDancing<CProbe>();
    std::vector<int> seen;
    for (int i = 0; i < 7; ++i) {
        st->OnKey(kF2, 0);
        seen.push_back(st->CameraIndex());
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 5, -1}));
}

// In chat mode Enter focuses the chat line from its second press; then Up and Down browse the
// program's chat history through the key window's handler: nothing on an empty history, the
// newest line first after a line was sent, the oldest kept at the top, the newest at the end.
TEST_F(MatchKeys, ChatFocusAndHistory)
{
    MakeRoom({0, 1});
    EnterDancing<CProbe>();
    ClearSent();
    auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(m_fx.Ctl("ChatEdit"));
    ASSERT_NE(edit, nullptr);
    m_fx.room->keyboardPlay = 1;
    auto press = [&](uint32_t key) {
        m_fx.Ctl("ShortCutWin")->Raise(Ctl2D::kOnKeyDown, key, 0, 0);
    };
    press(kEnter);
    EXPECT_NE(m_fx.ui->GetKeyFocus(), static_cast<Ctl2D::ICtlInput*>(edit));
    press(kEnter);
    EXPECT_EQ(m_fx.ui->GetKeyFocus(), static_cast<Ctl2D::ICtlInput*>(edit));
    gameplay::SChatHistory& history = gameplay::ChatHistory();
    history = gameplay::SChatHistory{};
    history.fresh = 1;
    edit->GetEngine()->SetTextNoNotify("typed");
    press(kUp);
    EXPECT_EQ(edit->GetEngine()->GetText(), "typed") << "an empty history shows nothing";
    history.fresh = 0;
    press(kDown);
    EXPECT_EQ(edit->GetEngine()->GetText(), "typed") << "nor does Down (no line -1)";
    history.lines = {"one", "two", "three"};
    history.fresh = 1;
    std::vector<std::string> shown;
    for (uint32_t key : {kUp, kUp, kUp, kUp, kDown, kDown, kDown}) {
        press(key);
        shown.push_back(edit->GetEngine()->GetText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"three", "two", "one", "one", "two", "three", "three"}));
    history.fresh = 1;
    press(kDown);
    EXPECT_EQ(edit->GetEngine()->GetText(), "") << "Down after a sent line: an empty line";
    history = gameplay::SChatHistory{};
    EXPECT_TRUE(SentIds().empty());
}

} // namespace matchkeystest
