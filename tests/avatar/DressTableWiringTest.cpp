// The game manager's start-up reads the dress tables from the data package.
#include <gtest/gtest.h>

#include "avatar/DressTable.h"
#include "platform/EventPump.h"
#include "support/files/ArchiveWriter.h"
#include "support/TempCwd.h"
#include "system/QelGameMgr.h"

TEST(DressTableWiring, GameStartUpReadsTheSixTables)
{
    // Initialize takes no path, so the package is written into the current folder, which is a
    // temporary one for this test.
    CTempCwd cwd;
    ArchiveWriter arc;
    arc.Add("dress.txt", "12345 12345_man_coat.msh\n");
    arc.Add("petdress.txt", "1000 1000_xiaomao_coat_1.msh\n");
    arc.Add("SuperStar.txt", "77 s_manstar_hair.msh\n");
    arc.Add("Baby\\babydress.txt", "2000 b_hand.msh\n");
    arc.Add("Baby\\ZodiacAngel\\angeldress.txt", "3000 a_face.msh\n");
    arc.Add("petheadear.txt", "5 6 7 1 2 3 90 0 0 1 1 1\n");
    arc.SetArchiveCount(1);
    ASSERT_TRUE(arc.Write(cwd.Path()));
    {
        // The inner block ends the game manager's life before the shared tables are cleared and
        // the event pump is reset.
        CQelGameMgr game;
        game.Initialize();
        EXPECT_EQ(GetDressTable().Get(12345).m_strShowFile, "12345_man_coat_.msh");
        EXPECT_EQ(GetPetDressTable().GetPetEntry(1000).m_nPetKind, 1);
        EXPECT_EQ(GetStarDressTable().MenStarKinds().at(77), 0);
        EXPECT_EQ(GetBabyDressTable().GetBabyEntry(2000).m_nPartCode, 4);
        EXPECT_EQ(GetAngelDressTable().GetAngelEntry(3000).m_nPartCode, 9);
        // The file's position 1 2 3 is stored with its third number first, hence 3.
        EXPECT_FLOAT_EQ(GetPetHeadEarTable().GetHeadEarEntry(5).m_vPos[0], 3.0f);
        game.Shutdown();
    }
    // The tables are not part of the game manager and keep their entries after Shutdown, so they
    // are emptied by hand for later tests.
    for (CDressTable* t : {&GetDressTable(), &GetPetDressTable(), &GetStarDressTable(), &GetBabyDressTable(),
                           &GetAngelDressTable(), &GetPetHeadEarTable()})
        t->Clear();
    plat::EventPump::Get().Reset();
}
