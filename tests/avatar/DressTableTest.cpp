/*
 * Feeds dress file text and single file names to the parser and checks the entries that come back.
 * The first tests work on local tables and entries made by the two helpers below, while the last
 * two write a data package to disk and let the loaders fill the six shared tables. A lookup by id
 * inserts a default entry when the id is absent, so a count of parsed entries has to be taken
 * before the lookups. The fixture near the end empties the shared tables, because what one test
 * loads would otherwise still be there for the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "avatar/DressTable.h"
#include "support/files/ArchiveWriter.h"
#include "support/TempFolder.h"
#include "system/files/ArcFile.h"

namespace {
// Fills a fresh table straight from memory, so these tests need no package and leave the shared
// tables alone. The length goes along with the pointer, which lets a text end without a line
// break.
CDressTable Parse(EDressFile kind, const std::string& text)
{
    CDressTable table;
    ParseDressFile(kind, text.data(), text.size(), table);
    return table;
}

// Goes past the line reader and hands id and name over separately, so a case can pair an id with a
// name that carries another number, such as 5425 with 1425_man_hair.msh.
CDressEntry PlayerEntry(int32_t id, const std::string& name)
{
    CDressEntry entry;
    FillDressEntry(id, name, entry);
    return entry;
}
} // namespace

TEST(DressTable, PartCodeOfEveryWord)
{
    // A women's code is the men's code plus 100, for example hair 1 and 101 or mask 57 and 157.
    // The set words break that rule with 201 for men and 200 for women. Two words may share a
    // code, as hand and daoju do with 4. Letter case counts: _man_Bangle gives 66 but _man_bangle
    // gives -1.
    const std::vector<std::pair<const char*, int>> cases = {
        {"_man_face", 0},          {"_man_hair", 1},        {"_man_coat", 2},        {"_man_pant", 3},
        {"_man_shoes", 5},         {"_man_hand", 4},        {"_man_daoju", 4},       {"_man_expression", 6},
        {"_man_glass", 7},         {"_man_mask", 57},       {"_man_chibang", 8},     {"_man_lingdang", 9},
        {"_man_one", 50},          {"_man_set", 201},       {"_man_starface", 51},   {"_man_tail", 58},
        {"_man_pate", 59},         {"_man_shoulder", 60},   {"_man_waist", 61},      {"_man_knee", 62},
        {"_man_ring", 63},         {"_man_arm", 64},        {"_man_uparm", 65},      {"_man_Bangle", 66},
        {"_woman_face", 100},      {"_woman_hair", 101},    {"_woman_coat", 102},    {"_woman_pant", 103},
        {"_woman_shoes", 105},     {"_woman_hand", 104},    {"_woman_daoju", 104},   {"_woman_expression", 106},
        {"_woman_glass", 107},     {"_woman_mask", 157},    {"_woman_chibang", 108}, {"_woman_lingdang", 109},
        {"_woman_one", 150},       {"_woman_set", 200},     {"_woman_starface", 151}, {"_woman_tail", 158},
        {"_woman_pate", 159},      {"_woman_shoulder", 160}, {"_woman_waist", 161},  {"_woman_knee", 162},
        {"_woman_ring", 163},      {"_woman_arm", 164},     {"_woman_uparm", 165},   {"_woman_Bangle", 166},
        {"_man_bangle", -1},       {"_MAN_HAIR", -1},       {"_nothing", -1},
    };
    // Id 5000 brings no code of its own, as the -1 rows show, so the result here comes from the
    // word in the name.
    for (const auto& [word, code] : cases)
        EXPECT_EQ(PlayerEntry(5000, std::string("5000") + word + ".msh").m_nPartCode, code) << word;
}

TEST(DressTable, PlayerLinesAsTheyAreRead)
{
    // The fields are the id and name as read, then the expected show file and part code.
    struct Case {
        int32_t id;
        const char* name;
        const char* show;
        int code;
    };
    // A coat name gets an underscore before its dot, so 12345_man_coat.msh is shown as
    // 12345_man_coat_.msh. A picture id keeps the name up to the first dot and adds _.an, which
    // turns a.b.c into a_.an. Without a dot there is nothing to keep, and 1421_noext becomes plain
    // .an. The part code is worked out apart from the show file: 17381 gets 8 from its id, yet its
    // coat name still gains the underscore.
    const Case cases[] = {
        {12345, "12345_man_coat.msh", "12345_man_coat_.msh", 2},
        {1425, "1425_man_hair.msh", "1425_man_hair_.an", 1},
        {5425, "1425_man_hair.msh", "1425_man_hair.msh", 1},
        {1421, "1421_noext", ".an", -1},
        {101241, "a.b.c", "a_.an", -1},
        {26284, "x_woman_one.msh", "x_woman_one_.msh", 150}, // the five words win over the picture rule
        {26285, "x.msh", "x.msh", -1},                        // odd ids between 26284 and 26304 are no pictures
        {7, "7_man_daoju", "7_man_daoju", 4},                 // no dot: nothing to insert before
        {17379, "wing.msh", "wing.msh", 8},
        {17381, "w_woman_coat.msh", "w_woman_coat_.msh", 8}, // the wings ids come before the women's words
        {17380, "h_man_hair.msh", "h_man_hair.msh", 1},
        {17382, "wing.msh", "wing.msh", -1},
    };
    for (const Case& c : cases) {
        const CDressEntry e = PlayerEntry(c.id, c.name);
        EXPECT_EQ(e.m_strMeshFile, c.name);
        EXPECT_EQ(e.m_strShowFile, c.show) << c.id;
        EXPECT_EQ(e.m_nPartCode, c.code) << c.id;
        EXPECT_EQ(e.m_bSkinTextured, 0);
    }

    // A face name ending in _huan counts as an expression, so the code is 106 and not the 100 of
    // _woman_face. Its five textures are named after the mesh without extension plus a digit from
    // 0 to 4.
    const CDressEntry face = PlayerEntry(20001, "20001_woman_face_huan.msh");
    EXPECT_EQ(face.m_nPartCode, 106);
    EXPECT_EQ(face.m_bSkinTextured, 1);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(face.m_strSkinTex[k], "20001_woman_face_huan" + std::to_string(k) + ".dds");
    EXPECT_EQ(face.SkinTex(3), "20001_woman_face_huan3.dds");
    // An index outside 0 to 4 falls back to texture 0, at both ends of the range.
    EXPECT_EQ(face.SkinTex(5), "20001_woman_face_huan0.dds");
    EXPECT_EQ(face.SkinTex(-1), "20001_woman_face_huan0.dds");
    EXPECT_EQ(PlayerEntry(20002, "20002_man_face_huan.msh").m_nPartCode, 6);
    // The ending changes the code for faces but not for coats, which stay at 2. In the next line
    // _huanx does not count, as the ending has to stand right before the dot.
    EXPECT_EQ(PlayerEntry(20003, "20003_man_coat_huan.msh").m_nPartCode, 2);
    EXPECT_EQ(PlayerEntry(20004, "20004_man_face_huanx.msh").m_bSkinTextured, 0);
}

TEST(DressTable, PictureItemList)
{
    // The ids sit on the edges of the ranges: 1421 and 1432 are pictures, while 1420 and 1433 in
    // the second list are not. When a range changes, its edge has to move in both lists.
    const int32_t in[] = {1421, 1432, 2532, 2533, 12848, 12849, 13765, 13766, 16419, 16422, 17279, 17284,
                          21539, 21540, 23085, 23086, 24742, 24746, 24895, 25083, 25086, 26179, 26180, 26197,
                          26198, 26203, 26206, 26284, 26290, 26304, 30560, 30567, 101051, 101052, 101145,
                          101148, 101151, 101187, 101189, 101198, 101241};
    const int32_t out[] = {1420, 1433, 2534, 16420, 16421, 17285, 24747, 26207, 26285, 26303, 26305, 30568,
                           101146, 101147, 101199, 101240, 101242, 0, -1};
    for (int32_t id : in)
        EXPECT_TRUE(IsPictureItem(id)) << id;
    for (int32_t id : out)
        EXPECT_FALSE(IsPictureItem(id)) << id;
}

TEST(DressTable, FileReadingSkipsBadLinesAndLaterLinesWin)
{
    // Dropped here are the empty line, the line without a number, the 2 without a name and the id
    // that does not fit into 32 bits. Leading blanks, a tab as separator and words after the name
    // do no harm.
    const std::string text = "1 a_man_hair.msh\r\n"
                             "\n"
                             "garbage line\n"
                             "2\n"
                             "99999999999 b.msh\n"
                             "  3\tc_man_coat.msh trailing\n"
                             "1 d_woman_hair.msh\n"
                             "4 " + std::string(400, 'x') + "\n"
                             "5 e.msh";
    CDressTable t = Parse(EDressFile::Player, text);
    // Ids 1, 3, 4 and 5 remain. The count comes first because Get would add an id that was not
    // parsed. It also shows that the 143 characters left over from the long name (400 - 257) do
    // not turn into an entry.
    EXPECT_EQ(t.Size(), 4u);
    // Id 1 occurs twice. The later line replaces the whole entry, so the code moves from the men's
    // 1 to the women's 101 together with the name.
    EXPECT_EQ(t.Get(1).m_strMeshFile, "d_woman_hair.msh");
    EXPECT_EQ(t.Get(1).m_nPartCode, 101);
    EXPECT_EQ(t.Get(3).m_strShowFile, "c_man_coat_.msh");
    // A line is at most 259 characters: "4 " and 257 characters of the name.
    EXPECT_EQ(t.Get(4).m_strMeshFile.size(), 257u);
    EXPECT_EQ(t.Get(5).m_strMeshFile, "e.msh");
}

TEST(DressTable, LookupsInsertDefaultEntriesOnce)
{
    CDressTable t;
    // The reference is kept across the pet, head-ear and star lookups and written through at the
    // end, so those inserts must not move an entry that is already stored.
    CDressEntry& a = t.Get(777);
    EXPECT_EQ(a.m_nPartCode, -1);
    EXPECT_TRUE(a.m_strMeshFile.empty());
    EXPECT_EQ(&t.Get(777), &a);
    EXPECT_EQ(t.Size(), 1u);
    EXPECT_EQ(t.GetPetEntry(1).m_nPartCode, -1);
    EXPECT_EQ(t.GetPetEntry(1).m_nPetKind, -1);
    const CHeadEarEntry& h = t.GetHeadEarEntry(9);
    EXPECT_EQ(h.m_nItemId, 0);
    // A default entry has scale 0, not 1, so code that uses a looked-up entry has to tell a
    // missing id from a real one by other means.
    EXPECT_EQ(h.m_vScale[1], 0.0f);
    EXPECT_EQ(t.GetStarEntry(3).m_nPartCode, -1);
    // The total covers all kinds of entries: player 777, pet 1, head-ear 9 and star 3. Asking
    // twice for pet 1 added it once.
    EXPECT_EQ(t.Size(), 4u);
    // Find is the lookup that leaves the table alone: it answers null for an absent id, and the
    // size stays at 4.
    EXPECT_EQ(t.Find(778), nullptr);
    EXPECT_EQ(t.Size(), 4u);

    // Entries copy member by member.
    a.m_strSkinTex[4] = "s4.dds";
    CDressEntry copy = a;
    EXPECT_EQ(copy.m_strSkinTex[4], "s4.dds");
}

TEST(DressTable, PetStagesShowNamesAndKinds)
{
    CDressTable t = Parse(EDressFile::Pet, "1000 1000_xiaomao_coat_1.msh\n"
                                           "1001 1001_tuzi_hand.msh\n"
                                           "1002 1002_xiaogou_headear_2.msh\n"
                                           "1003 1003_all_coat_1.msh\n"
                                           "1004 1004_mofa2_face.msh\n"
                                           "1005 1005_mofa3_face.msh\n"
                                           "1006 1006_xiongmao_pant.msh\n"
                                           "1007 1007_bianfu_chibang.msh\n"
                                           "1008 1008_banggirl_shoes.msh\n"
                                           "1009 1009_girl_one.msh\n");
    // A name with _1. stands for three stages. Places 1 to 3 get the name with the digit replaced,
    // and place 0 stays empty because it belongs to names without a stage.
    const CPetDressEntry& coat = t.GetPetEntry(1000);
    EXPECT_EQ(coat.m_strMesh[0], "");
    EXPECT_EQ(coat.m_strMesh[1], "1000_xiaomao_coat_1.msh");
    EXPECT_EQ(coat.m_strMesh[2], "1000_xiaomao_coat_2.msh");
    EXPECT_EQ(coat.m_strMesh[3], "1000_xiaomao_coat_3.msh");
    EXPECT_EQ(coat.m_strShowFile, "1000_xiaomao_coat_1_.msh");
    EXPECT_EQ(coat.m_strShow[0], "");
    EXPECT_EQ(coat.m_strShow[1], "1000_xiaomao_coat_1_.msh");
    EXPECT_EQ(coat.m_strShow[2], "1000_xiaomao_coat_2_.msh");
    EXPECT_EQ(coat.m_strShow[3], "1000_xiaomao_coat_3_.msh");
    // Pet part codes are numbered apart from the player's: a coat is 1 here and 2 there, a face is
    // 9 here and 0 there.
    EXPECT_EQ(coat.m_nPartCode, 1);
    EXPECT_EQ(coat.m_nPetKind, 1);

    // Without a stage digit the name goes to place 0 as it stands. A hand name gets no underscore,
    // so show file and mesh are the same.
    const CPetDressEntry& hand = t.GetPetEntry(1001);
    EXPECT_EQ(hand.m_strMesh[0], "1001_tuzi_hand.msh");
    EXPECT_EQ(hand.m_strShowFile, "1001_tuzi_hand.msh");
    EXPECT_EQ(hand.m_nPartCode, 4);
    EXPECT_EQ(hand.m_nPetKind, 4);

    // "_2." without "_1." fills only the show file.
    const CPetDressEntry& ear = t.GetPetEntry(1002);
    EXPECT_EQ(ear.m_strMesh[0], "");
    EXPECT_EQ(ear.m_strMesh[2], "");
    EXPECT_EQ(ear.m_strShowFile, "1002_xiaogou_headear_2_.msh");
    EXPECT_EQ(ear.m_nPartCode, 0);
    EXPECT_EQ(ear.m_nPetKind, 2);

    // "coat" together with "all" does not move the dot.
    EXPECT_EQ(t.GetPetEntry(1003).m_strShowFile, "1003_all_coat_1.msh");
    EXPECT_EQ(t.GetPetEntry(1003).m_nPetKind, 100);
    // The digit in the word does not order the kinds: mofa2 gives 34 and mofa3 gives 32.
    EXPECT_EQ(t.GetPetEntry(1004).m_nPetKind, 34);
    EXPECT_EQ(t.GetPetEntry(1004).m_nPartCode, 9);
    EXPECT_EQ(t.GetPetEntry(1005).m_nPetKind, 32);
    EXPECT_EQ(t.GetPetEntry(1006).m_nPetKind, 5);
    EXPECT_EQ(t.GetPetEntry(1006).m_nPartCode, 2);
    EXPECT_EQ(t.GetPetEntry(1007).m_nPartCode, 3);
    EXPECT_EQ(t.GetPetEntry(1007).m_nPetKind, 36);
    EXPECT_EQ(t.GetPetEntry(1008).m_nPetKind, 37);
    EXPECT_EQ(t.GetPetEntry(1009).m_nPetKind, 22);

    // Baby and angel tables carry no pet kind.
    CDressTable baby = Parse(EDressFile::Baby, "2000 2000_xiaomao_shoes_1.msh\n");
    EXPECT_EQ(baby.GetBabyEntry(2000).m_nPetKind, -1);
    EXPECT_EQ(baby.GetBabyEntry(2000).m_nPartCode, 5);
    // Baby names run through the same stage rule, so the third show name is made from the single
    // _1. name in the text.
    EXPECT_EQ(baby.GetBabyEntry(2000).m_strShow[3], "2000_xiaomao_shoes_3_.msh");
}

TEST(DressTable, PetKindWordsInOrder)
{
    // The leading underscore is part of a word and keeps _gou (25) from matching inside _xiaogou
    // (2), or _girl (22) inside _banggirl (37). Kind 0 is a real kind, that of _laoshu, so no
    // match has to be -1.
    const std::vector<std::pair<const char*, int>> cases = {
        {"_xiaomao", 1},  {"_xiaogou", 2},   {"_laoshu", 0},    {"_huanxiong", 3}, {"_tuzi", 4},
        {"_xiongmao", 5}, {"_xiaozhu", 6},   {"_houzi", 7},     {"_huli", 8},      {"_youxihou", 9},
        {"_wyouxihou", 10}, {"_shizi", 11},  {"_gonglang", 12}, {"_mulang", 13},   {"_muyang", 16},
        {"_gongyang", 17}, {"_yazi", 18},    {"_tianshixiong", 19}, {"_maonv", 21}, {"_girl", 22},
        {"_jczhu", 24},   {"_gou", 25},      {"_xiaoyang", 26}, {"_dongji1", 27},  {"_dongji2", 28},
        {"_dongji3", 29}, {"_dongji4", 30},  {"_xueren", 31},   {"_bianfu", 36},   {"_banggirl", 37},
        {"_hudie", 39},   {"_ball", 100},    {"_none", -1},
    };
    for (const auto& [word, kind] : cases)
        EXPECT_EQ(PetKindOfName(std::string("1") + word + "_coat.msh"), kind) << word;
}

TEST(DressTable, StarEntriesAndKindMaps)
{
    CDressTable t = Parse(EDressFile::Star, "10 s_manstar_coat.msh\n"
                                            "11 s_womanstar_hair.msh\n"
                                            "12 s_woman_face.msh\n"
                                            "13 s_man_face.msh\n"
                                            "14 s_star_shoes.msh\n"
                                            "15 s_woman_hand.msh\n");
    EXPECT_EQ(t.GetStarEntry(10).m_strShowFile, "s_manstar_coat_.msh");
    EXPECT_EQ(t.GetStarEntry(10).m_nPartCode, 2);
    EXPECT_EQ(t.GetStarEntry(11).m_nPartCode, 1);
    EXPECT_EQ(t.GetStarEntry(12).m_nPartCode, 0);
    EXPECT_EQ(t.GetStarEntry(13).m_nPartCode, 0);
    // A name with neither sex in it gets no part code, although it names shoes, and id 14 is in
    // neither map below.
    EXPECT_EQ(t.GetStarEntry(14).m_nPartCode, -1);
    EXPECT_EQ(t.GetStarEntry(15).m_nPartCode, -1);
    // Comparing whole maps also proves that no id slipped into the wrong one, which matters
    // because womanstar contains manstar. Kind and part code are separate results: id 15 has kind
    // 5 but part code -1.
    EXPECT_EQ(t.MenStarKinds(), (StarKindMap{{10, 1}, {13, 4}}));
    EXPECT_EQ(t.WomenStarKinds(), (StarKindMap{{11, 0}, {12, 4}, {15, 5}}));
}

TEST(DressTable, HeadEarLine)
{
    // A line needs twelve numbers: three ids, then position, rotation and scale. The second line
    // has eleven and is dropped as a whole, which leaves two entries.
    CDressTable t = Parse(EDressFile::HeadEar, "5 6 7 1 2 3 90 0 0 1 1 1\n"
                                               "8 6 7 1 2 3 90 0 0 1 1\n"
                                               "9 6 7 1 2 3 0 0 45 2 3 4\n");
    EXPECT_EQ(t.Size(), 2u);
    const CHeadEarEntry& e = t.GetHeadEarEntry(5);
    EXPECT_EQ(e.m_nItemId, 5);
    EXPECT_EQ(e.m_nDressItemId, 6);
    EXPECT_EQ(e.m_nThird, 7);
    // The axes change places on reading: the file's position 1 2 3 is stored as 3, 1, 2.
    EXPECT_FLOAT_EQ(e.m_vPos[0], 3);
    EXPECT_FLOAT_EQ(e.m_vPos[1], 1);
    EXPECT_FLOAT_EQ(e.m_vPos[2], 2);
    // Angles are given in degrees and kept in radians, so 90 becomes 1.5707963.
    EXPECT_FLOAT_EQ(e.m_vRot[0], 1.5707963f);
    EXPECT_FLOAT_EQ(e.m_vRot[1], 0);
    EXPECT_FLOAT_EQ(e.m_vRot[2], 0);
    EXPECT_FLOAT_EQ(e.m_vScale[0], 1);
    const CHeadEarEntry& f = t.GetHeadEarEntry(9);
    // The third angle of the file lands in place 1 with its sign turned, so 45 becomes about
    // -0.785.
    EXPECT_FLOAT_EQ(f.m_vRot[1], -45 * 0.017453292f);
    // Scale keeps its first number and swaps the other two: 2 3 4 is stored as 2, 4, 3.
    EXPECT_FLOAT_EQ(f.m_vScale[0], 2);
    EXPECT_FLOAT_EQ(f.m_vScale[1], 4);
    EXPECT_FLOAT_EQ(f.m_vScale[2], 3);
}

namespace {
class DressTableFiles : public ::testing::Test {
protected:
    // GoogleTest runs this even after a failed ASSERT has left the test body early, so the shared
    // tables and the open package do not reach the next test.
    void TearDown() override
    {
        for (CDressTable* t : {&GetDressTable(), &GetPetDressTable(), &GetStarDressTable(), &GetBabyDressTable(),
                               &GetAngelDressTable(), &GetPetHeadEarTable()})
            t->Clear();
        CArcFile::StopArc();
    }
};
} // namespace

TEST_F(DressTableFiles, SixLoadersReadTheDataPackage)
{
    TempFolder folder("dresstables");
    ArchiveWriter w;
    w.Add("dress.txt", "1 a_man_hair.msh\n");
    w.Add("petdress.txt", "2 b_xiaomao_coat.msh\n");
    w.Add("SuperStar.txt", "3 c_womanstar_hair.msh\n");
    w.Add("Baby\\babydress.txt", "4 d_hand.msh\n");
    w.Add("Baby\\ZodiacAngel\\angeldress.txt", "5 e_face.msh\n");
    w.Add("petheadear.txt", "6 1 0 0 0 0 0 0 0 1 1 1\n");
    ASSERT_TRUE(w.Write(folder.String()));
    CArcFile::StartArc("Datas", (folder.String() + "/").c_str());
    EXPECT_TRUE(LoadDressTable());
    EXPECT_TRUE(LoadPetDressTable());
    EXPECT_TRUE(LoadStarDressTable());
    EXPECT_TRUE(LoadBabyDressTable());
    EXPECT_TRUE(LoadAngelDressTable());
    EXPECT_TRUE(LoadPetHeadEarTable());
    // The ids 1 to 6 differ from table to table. A loader that read the wrong file would leave its
    // id absent, and the lookup would then give a default such as -1.
    EXPECT_EQ(GetDressTable().Get(1).m_nPartCode, 1);
    EXPECT_EQ(GetPetDressTable().GetPetEntry(2).m_nPetKind, 1);
    EXPECT_EQ(GetStarDressTable().WomenStarKinds().at(3), 0);
    EXPECT_EQ(GetBabyDressTable().GetBabyEntry(4).m_nPartCode, 4);
    EXPECT_EQ(GetAngelDressTable().GetAngelEntry(5).m_nPartCode, 9);
    EXPECT_EQ(GetPetHeadEarTable().GetHeadEarEntry(6).m_nDressItemId, 1);
}

TEST_F(DressTableFiles, MissingFilesLeaveTheTablesAsTheyWere)
{
    TempFolder folder("dresstables_none");
    ArchiveWriter w;
    w.SetArchiveCount(1);
    ASSERT_TRUE(w.Write(folder.String()));
    CArcFile::StartArc("Datas", (folder.String() + "/").c_str());
    // This entry is put in before the loads, so a loader that cleared its table before finding out
    // that the file is missing would be caught.
    GetDressTable().Get(42).m_strMeshFile = "kept.msh";
    EXPECT_FALSE(LoadDressTable());
    EXPECT_FALSE(LoadPetDressTable());
    EXPECT_FALSE(LoadStarDressTable());
    EXPECT_FALSE(LoadBabyDressTable());
    EXPECT_FALSE(LoadAngelDressTable());
    EXPECT_FALSE(LoadPetHeadEarTable());
    // Size is read before Get(42), which would otherwise put a lost entry back as a default one
    // and hide the loss from the count.
    EXPECT_EQ(GetDressTable().Size(), 1u);
    EXPECT_EQ(GetDressTable().Get(42).m_strMeshFile, "kept.msh");
    EXPECT_EQ(GetPetDressTable().Size(), 0u);
}
