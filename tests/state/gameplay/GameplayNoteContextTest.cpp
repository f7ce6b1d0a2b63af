// The song state's note context is the engine's while the state lives. The state manager builds
// the next state before it deletes the last, so two contexts can end in either order; the engine
// must never be left holding one that is gone. Each value comes from its owner.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "dialog/chat/ChatSysMgr.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteContext.h"
#include "state/gameplay/GameplayNoteContext.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "support/LoginFixture.h"
#include "system/options/GameOption.h"

namespace gameplaynotecontext {

TEST(GameplayNoteContext, InstalledWhileAliveAndBuiltInAfterEitherOrderOfEnding)
{
    CRoomSession roomA, roomB;
    roomA.keyStyle = 2;
    roomB.keyStyle = 3;
    const uint8_t builtIn = INoteContext::Get().KeyStyle();

    auto first = std::make_unique<CGameplayNoteContext>(&roomA);
    EXPECT_EQ(INoteContext::Get().KeyStyle(), 2);
    auto second = std::make_unique<CGameplayNoteContext>(&roomB);
    EXPECT_EQ(INoteContext::Get().KeyStyle(), 3);
    // The older one ends first, as when one song state follows another.
    first.reset();
    EXPECT_EQ(&INoteContext::Get(), second.get());
    second.reset();
    EXPECT_EQ(INoteContext::Get().KeyStyle(), builtIn);

    // In nesting order the engine also ends on its built-in context.
    first = std::make_unique<CGameplayNoteContext>(&roomA);
    second = std::make_unique<CGameplayNoteContext>(&roomB);
    second.reset();
    first.reset();
    EXPECT_EQ(INoteContext::Get().KeyStyle(), builtIn);
}

} // namespace gameplaynotecontext

namespace gameplaynotecontext {

// What the engine reads through the song's context comes from its owners: the local player's
// pet is the worn speed item, the chat's debug switch, the options' two display bytes, the room
// values' switches and item tables; the image set numbers are the room session's own.
TEST(GameplayNoteContext, ReadsTheOwnersOfEachValue)
{
    testsupport::CLoginFixture fx(nullptr);
    CChatSysMgr chat;
    GameplayRoomValues() = SGameplayRoomValues{};
    CPlayerInfo me;
    std::snprintf(me.m_name, sizeof me.m_name, "%s", "Me");
    fx.players->AddOrUpdatePlayer(me, true, true);
    CPlayerInfo* own = fx.players->GetOwnInfo();
    ASSERT_NE(own, nullptr);
    CGameplayNoteContext context(fx.room.get());

    EXPECT_EQ(context.WornSpeedItem(), 0u);
    own->m_pets[0] = new CPetInfo;
    own->m_pets[0]->m_kind = 1000009;
    own->m_pets[0]->m_level = 12;
    own->m_pCurrentPet = own->m_pets[0];
    EXPECT_EQ(context.WornSpeedItem(), 1000009u);
    EXPECT_EQ(context.WornSpeedItemLevel(), 12u);
    EXPECT_EQ(context.ActiveSpeedItem(), 1000009u);
    // The engine takes the chance from it at the start: 5 + 2 x (12 div 5).
    CNewNote note;
    note.StartPlay(0);
    EXPECT_EQ(note.GetSpeedItemChance(), 9);

    EXPECT_FALSE(context.ChatDebugSwitch());
    chat.ToggleDebugFlag();
    EXPECT_TRUE(context.ChatDebugSwitch());

    fx.options->SetDisplayByte(1);
    EXPECT_EQ(context.DisplayValue(), 1);
    EXPECT_EQ(context.DisplayModeValue(), 0);
    fx.options->SetDisplayModeByte(1);
    EXPECT_EQ(context.DisplayModeValue(), 1);

    SGameplayRoomValues& values = GameplayRoomValues();
    values.itemSwitches[1] = 1;
    values.moveUpStop = 1;
    values.itemTableWidth = 3;
    values.itemTables[2] = {1, 2, 3, 4, 5, 6};
    EXPECT_FALSE(context.ItemSwitch(0));
    EXPECT_TRUE(context.ItemSwitch(1));
    EXPECT_FALSE(context.ItemSwitch(2));
    EXPECT_TRUE(context.MoveUpStopSwitch());
    struct SCell {
        int table, row, column;
        bool found;
        uint8_t value;
    } cells[] = {{2, 1, 2, true, 6}, {2, 0, 0, true, 1}, {2, 2, 0, false, 0}, {2, 0, 3, false, 0},
                 {1, 0, 0, false, 0}, {4, 0, 0, false, 0}, {-1, 0, 0, false, 0}, {2, -1, 0, false, 0}};
    for (const SCell& c : cells) {
        uint8_t out = 0;
        EXPECT_EQ(context.ItemTableByte(c.table, c.row, c.column, out), c.found) << c.table << c.row << c.column;
        EXPECT_EQ(out, c.value);
    }

    context.ChosenImageSet() = 7;
    context.PlimoImageSet() = 5;
    context.LastDrawnImageSet() = 7;
    EXPECT_EQ(fx.room->noteImageSet, 7);
    EXPECT_EQ(fx.room->plimoNoteImageSet, 5);
    EXPECT_EQ(fx.room->noteImagePick, 7);
    GameplayRoomValues() = SGameplayRoomValues{};
}

} // namespace gameplaynotecontext
