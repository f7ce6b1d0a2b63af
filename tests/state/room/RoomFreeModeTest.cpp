// Free mode in the room on the starter screen: when the free-mode state is active and whose
// difficulty it keeps, the bonus row by the seated players, the level choice of a playing guest,
// the difficulty arrows, the information box, and the room interface's hide and show buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/labels/CtlNumLabel.h"
#include "data/room/FreeModeGlobals.h"
#include "state/room/RoomSeatsFixture.h"

namespace roomfreemodetest {

using namespace roomtest;

class RoomFreeMode : public RoomSeats {
protected:
    void SetUp() override
    {
        RoomSeats::SetUp();
        ResetFreeModeGlobals();
        fx->room->gameMode = 11;
        WriteWave(CSoundMgr::GetEffectPath(230), 231);
        WriteWave(CSoundMgr::GetEffectPath(231), 232);
    }
    void TearDown() override
    {
        ResetFreeModeGlobals();
        RoomSeats::TearDown();
    }
    Ctl2D::CCtlBase* Ctl(const std::string& name) const { return fx->ui->FindCtl(name.c_str()); }
    bool Visible(const std::string& name) const { return Ctl(name) && Ctl(name)->IsVisible(); }
    std::vector<int32_t> Bonus() const
    {
        std::vector<int32_t> values;
        for (int n = 1; n <= 5; ++n) {
            auto* label = dynamic_cast<Ctl2D::CCtlNumLabel*>(Ctl("FMprofit_" + std::to_string(n)));
            values.push_back(label ? label->GetShownValue() : -1);
        }
        return values;
    }
    std::string LevelName() const
    {
        auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(Ctl("FMLvlChoose"));
        return label ? label->GetText() : "?";
    }
};

// The state: active only in game mode 11 without a special mode on lines 0..4; the first use
// takes the room's difficulty; then the host's choice follows the room and a guest's own choice
// is put into the room.
TEST_F(RoomFreeMode, StateFollowsTheHostAndKeepsTheGuestsChoice)
{
    CRoomSession& room = *fx->room;
    room.difficulty = 1;
    room.freeMode.Update();
    EXPECT_EQ(room.freeMode.active, 1);
    EXPECT_EQ(room.freeMode.difficulty, 1);
    room.difficulty = 2; // the host changes it
    room.freeMode.Update();
    EXPECT_EQ(room.freeMode.difficulty, 2);
    room.localSeat = 1; // now a guest: his own choice wins over the room's
    room.difficulty = 0;
    room.freeMode.Update();
    EXPECT_EQ(room.difficulty, 2);
    EXPECT_EQ(room.freeMode.difficulty, 2);
    struct Row {
        uint8_t gameMode, specialMode;
        uint16_t lineKind;
        uint8_t active;
    } rows[] = {{11, 0, 4, 1}, {11, 0, 5, 0}, {11, 2, 0, 0}, {5, 0, 0, 0}};
    for (const Row& r : rows) {
        room.gameMode = r.gameMode;
        room.specialMode = r.specialMode;
        room.lineKind = r.lineKind;
        room.freeMode.Update();
        EXPECT_EQ(room.freeMode.active, r.active) << int(r.gameMode) << "/" << int(r.specialMode) << "/" << r.lineKind;
    }
}

// The bonus row of the seated players: four show 15, 20, 1, 4, 7; one shows zeros; the panel is
// hidden outside free mode.
TEST_F(RoomFreeMode, BonusRowBySeatedPlayers)
{
    for (int seat : {1, 2, 4})
        Other(seat, ("p" + std::to_string(seat)).c_str());
    Enter();
    EXPECT_TRUE(room->FreeModePanel().IsShown());
    EXPECT_TRUE(Visible("FreeModePanel"));
    EXPECT_EQ(Bonus(), (std::vector<int32_t>{15, 20, 1, 4, 7}));
    for (int seat : {1, 2, 4}) {
        fx->room->seatPlayers[seat] = nullptr;
        fx->room->seatStates[seat] = 0;
    }
    room->FreeModePanel().Refresh();
    EXPECT_EQ(Bonus(), (std::vector<int32_t>{0, 0, 0, 0, 0}));
    fx->room->gameMode = 0;
    fx->room->freeMode.Update();
    room->FreeModePanel().Refresh();
    EXPECT_FALSE(room->FreeModePanel().IsShown());
    EXPECT_FALSE(Visible("FreeModePanel"));
    EXPECT_FALSE(Visible("FMGameLevel"));
}

// The level choice: a playing guest sees it with his difficulty's name; the arrows step it
// (left from EASY to HARD, right from HARD to EASY) into the remembered choice; the host and an
// onlooker do not see it; a difficulty past the three names nothing.
TEST_F(RoomFreeMode, LevelChoiceOfAPlayingGuest)
{
    fx->room->hostSeat = 1;
    Other(1, "host");
    fx->room->difficulty = 0;
    Enter();
    EXPECT_TRUE(Visible("FMGameLevel"));
    EXPECT_EQ(LevelName(), "EASY");
    room->FreeModePanel().OnLevelLeft(0, nullptr, 0);
    EXPECT_EQ(fx->room->difficulty, 2);
    EXPECT_EQ(fx->room->freeMode.difficulty, 2);
    EXPECT_EQ(LevelName(), "HARD");
    room->FreeModePanel().OnLevelRight(0, nullptr, 0);
    EXPECT_EQ(fx->room->difficulty, 0);
    EXPECT_EQ(LevelName(), "EASY");
    fx->room->difficulty = 7;
    room->FreeModePanel().ShowDifficulty();
    EXPECT_EQ(LevelName(), "");
    fx->room->hostSeat = 0;
    room->FreeModePanel().Refresh();
    EXPECT_FALSE(Visible("FMGameLevel")) << "the host";
    fx->room->hostSeat = 1;
    fx->room->localSeat = 7;
    room->FreeModePanel().Refresh();
    EXPECT_FALSE(Visible("FMGameLevel")) << "an onlooker";
}

// The information box's buttons switch it; the interface's hide button hides the panel, the item
// window and itself (sound 230), the show button brings the panel back (sound 231).
TEST_F(RoomFreeMode, InfoBoxAndInterfaceSwitch)
{
    Enter();
    EXPECT_TRUE(Visible("FMinfo"));
    EXPECT_FALSE(Visible("FMinfoShow"));
    room->FreeModePanel().OnInfoToggle(0, Ctl("FMinfoHide"), 0);
    EXPECT_FALSE(Visible("FMinfo"));
    EXPECT_FALSE(Visible("FMinfoHide"));
    EXPECT_TRUE(Visible("FMinfoShow"));
    room->OnHideUi(0, Ctl("uihide"), 0);
    EXPECT_EQ(room->GetInterfaceMode(), 1);
    EXPECT_FALSE(Visible("uihide"));
    EXPECT_FALSE(Visible("FreeModePanel"));
    EXPECT_FALSE(Visible("winItem"));
    EXPECT_EQ(LastEffect(), 230);
    // The frame shows the switch's other button once the slides' places are all there.
    Frame();
    EXPECT_TRUE(Visible("uidisplay"));
    room->OnShowUi(0, Ctl("uidisplay"), 0);
    EXPECT_EQ(room->GetInterfaceMode(), 2);
    EXPECT_FALSE(Visible("uidisplay"));
    EXPECT_TRUE(Visible("FreeModePanel"));
    EXPECT_EQ(LastEffect(), 231);
    Frame();
    EXPECT_TRUE(Visible("uihide"));
    // A refresh keeps the window as the switch left it.
    room->OnHideUi(0, Ctl("uihide"), 0);
    room->FreeModePanel().Refresh();
    EXPECT_FALSE(Visible("FreeModePanel"));
}

// In an item-battle room the show button brings the item window back to a playing seat.
TEST_F(RoomFreeMode, ShowButtonBringsTheItemWindowBack)
{
    fx->room->gameMode = 5;
    Enter();
    EXPECT_FALSE(room->FreeModePanel().IsShown());
    room->OnHideUi(0, Ctl("uihide"), 0);
    EXPECT_FALSE(Visible("winItem"));
    room->OnShowUi(0, Ctl("uidisplay"), 0);
    EXPECT_TRUE(Visible("winItem"));
    EXPECT_FALSE(Visible("FreeModePanel"));
}

} // namespace roomfreemodetest
