// The song state's note context is the engine's while the state lives. The state manager builds
// the next state before it deletes the last, so two contexts can end in either order; the engine
// must never be left holding one that is gone.
#include <gtest/gtest.h>

#include <memory>

#include "data/room/RoomSession.h"
#include "note/engine/NoteContext.h"
#include "state/gameplay/GameplayNoteContext.h"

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
