// The camera list files of the scene numbers and of the item and pet openings, every row
// against the expected lists below (written out from the design's tables, not from our code).
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace {
#include "system/scene/CameraTables.inc"

// Row n is the file for scene number n, so order matters as much as content: a row put in the
// middle shifts every scene after it. With four names to a line, row n stands on line n / 4 at
// place n % 4; row 74, ItemED.cdt, is the third name on the line that starts at 72. Names are
// compared exactly, with their capitals and with both spellings, avatar and avater. Rows 68 and 69
// name the same file and both must stay.
const std::vector<std::string> kExpectedScene = {
    "6.cdt", "3.cdt", "2v2v2.cdt", "3Pk3.cdt",
    "lovers.cdt", "lovers2.cdt", "1.cdt", "3pk3_elw.cdt",
    "3pk3_erw.cdt", "showtime.cdt", "Garage_1.cdt", "Garage.cdt",
    "sea_1.cdt", "sea.cdt", "Christmas_.cdt", "Christmas.cdt",
    "playground_.cdt", "playground.cdt", "sky_1.cdt", "sky.cdt",
    "egypt_1.cdt", "egypt.cdt", "palace_1.cdt", "palace.cdt",
    "huache_1.cdt", "huache.cdt", "fifa_1.cdt", "fifa.cdt",
    "ocean_1.cdt", "ocean.cdt", "Ghosthill_1.cdt", "Ghosthill.cdt",
    "street_1.cdt", "street.cdt", "railway_1.cdt", "railway.cdt",
    "houseboat_1.cdt", "houseboat.cdt", "luoma_3.cdt", "luoma_6.cdt",
    "underground_3.cdt", "underground_shan.cdt", "zhanwei_3.cdt", "zhanwei_6.cdt",
    "3ren.cdt", "6ren.cdt", "jiaoshi_3.cdt", "jiaoshi_6.cdt",
    "xuejing_3ren.cdt", "xuejing_6ren.cdt", "spring_3g.cdt", "spring_6g.cdt",
    "basketball_3.cdt", "basketball_6yi.cdt", "narnia_3.cdt", "narnia_6yi.cdt",
    "niaochao_3.cdt", "niaochao_6yi.cdt", "airpot_3.cdt", "airpot_6yi.cdt",
    "jiedao3.cdt", "jiedao6.cdt", "mj3ren.cdt", "mj6ren.cdt",
    "xk3.cdt", "xk6.cdt", "wansheng_3.cdt", "wansheng_6.cdt",
    "7.9_6ren.cdt", "7.9_6ren.cdt", "xingwu_3.cdt", "xingwu_6.cdt",
    "black_white_3.cdt", "black_white_6.cdt", "ItemED.cdt", "zhu_6.cdt",
    "cairen3.cdt", "cairen6yi.cdt", "cairentexie.cdt", "q_avatar.cdt",
    "avatar_q.cdt", "q_dance.cdt", "dance_q.cdt", "q_family.cdt",
    "family_q.cdt", "q_home.cdt", "home_q.cdt", "q_wedding.cdt",
    "wedding_q.cdt", "q_ranking.cdt", "ranking_q.cdt", "q_playzone.cdt",
    "playzone_q.cdt", "avater_dance.cdt", "avater_fam.cdt", "avater_myhome.cdt",
    "avater_rank.cdt", "avater_wedding.cdt", "dance_avater.cdt", "dance_fam.cdt",
    "dance_myhome.cdt", "dance_rank.cdt", "dance_wedding.cdt", "fam_avater.cdt",
    "fam_dance.cdt", "fam_myhome.cdt", "fam_rank.cdt", "fam_wedding.cdt",
    "myhome_avater.cdt", "myhome_dance.cdt", "myhome_fam.cdt", "myhome_rank.cdt",
    "myhome_wedding.cdt", "wedding_avater.cdt", "wedding_dance.cdt", "wedding_fam.cdt",
    "wedding_myhome.cdt", "wedding_rank.cdt", "rank_avater.cdt", "rank_dance.cdt",
    "rank_fam.cdt", "rank_wedding.cdt", "rank_myhome.cdt", "quanjing1.cdt",
    "quanjing.cdt", "jiazuzhan.cdt", "jiazuzhan_vz.cdt", "cam2.cdt",
    "cam1.cdt", "cam_cj.cdt", "cam_lm.cdt", "cam_ml.cdt",
    "cam_mr.cdt", "cam_rm.cdt", "space3ren.cdt", "space6ren.cdt",
};

// Rows 0 to 39 equal the scene list, but from row 40 on the two part: row 40 is 3ren.cdt here and
// underground_3.cdt there. Rows 40 to 69 follow scene rows 44 to 73, except that 62 and 63 repeat
// the xk pair and 66 and 67 hold the black_white pair. The underground and zhanwei files close the
// list at 70 to 73. A change to the scene list therefore cannot be copied here by row number.
const std::vector<std::string> kExpectedPet = {
    "6.cdt", "3.cdt", "2v2v2.cdt", "3Pk3.cdt",
    "lovers.cdt", "lovers2.cdt", "1.cdt", "3pk3_elw.cdt",
    "3pk3_erw.cdt", "showtime.cdt", "Garage_1.cdt", "Garage.cdt",
    "sea_1.cdt", "sea.cdt", "Christmas_.cdt", "Christmas.cdt",
    "playground_.cdt", "playground.cdt", "sky_1.cdt", "sky.cdt",
    "egypt_1.cdt", "egypt.cdt", "palace_1.cdt", "palace.cdt",
    "huache_1.cdt", "huache.cdt", "fifa_1.cdt", "fifa.cdt",
    "ocean_1.cdt", "ocean.cdt", "Ghosthill_1.cdt", "Ghosthill.cdt",
    "street_1.cdt", "street.cdt", "railway_1.cdt", "railway.cdt",
    "houseboat_1.cdt", "houseboat.cdt", "luoma_3.cdt", "luoma_6.cdt",
    "3ren.cdt", "6ren.cdt", "jiaoshi_3.cdt", "jiaoshi_6.cdt",
    "xuejing_3ren.cdt", "xuejing_6ren.cdt", "spring_3g.cdt", "spring_6g.cdt",
    "basketball_3.cdt", "basketball_6yi.cdt", "narnia_3.cdt", "narnia_6yi.cdt",
    "niaochao_3.cdt", "niaochao_6yi.cdt", "airpot_3.cdt", "airpot_6yi.cdt",
    "jiedao3.cdt", "jiedao6.cdt", "mj3ren.cdt", "mj6ren.cdt",
    "xk3.cdt", "xk6.cdt", "xk3.cdt", "xk6.cdt",
    "7.9_6ren.cdt", "7.9_6ren.cdt", "black_white_3.cdt", "black_white_6.cdt",
    "black_white_3.cdt", "black_white_6.cdt", "underground_3.cdt", "underground_shan.cdt",
    "zhanwei_3.cdt", "zhanwei_6.cdt",
};

// The first 74 rows equal the pet list row for row. The three cairen files follow as rows 74 to
// 76, whereas the scene list has them at 76 to 78.
const std::vector<std::string> kExpectedItem = {
    "6.cdt", "3.cdt", "2v2v2.cdt", "3Pk3.cdt",
    "lovers.cdt", "lovers2.cdt", "1.cdt", "3pk3_elw.cdt",
    "3pk3_erw.cdt", "showtime.cdt", "Garage_1.cdt", "Garage.cdt",
    "sea_1.cdt", "sea.cdt", "Christmas_.cdt", "Christmas.cdt",
    "playground_.cdt", "playground.cdt", "sky_1.cdt", "sky.cdt",
    "egypt_1.cdt", "egypt.cdt", "palace_1.cdt", "palace.cdt",
    "huache_1.cdt", "huache.cdt", "fifa_1.cdt", "fifa.cdt",
    "ocean_1.cdt", "ocean.cdt", "Ghosthill_1.cdt", "Ghosthill.cdt",
    "street_1.cdt", "street.cdt", "railway_1.cdt", "railway.cdt",
    "houseboat_1.cdt", "houseboat.cdt", "luoma_3.cdt", "luoma_6.cdt",
    "3ren.cdt", "6ren.cdt", "jiaoshi_3.cdt", "jiaoshi_6.cdt",
    "xuejing_3ren.cdt", "xuejing_6ren.cdt", "spring_3g.cdt", "spring_6g.cdt",
    "basketball_3.cdt", "basketball_6yi.cdt", "narnia_3.cdt", "narnia_6yi.cdt",
    "niaochao_3.cdt", "niaochao_6yi.cdt", "airpot_3.cdt", "airpot_6yi.cdt",
    "jiedao3.cdt", "jiedao6.cdt", "mj3ren.cdt", "mj6ren.cdt",
    "xk3.cdt", "xk6.cdt", "xk3.cdt", "xk6.cdt",
    "7.9_6ren.cdt", "7.9_6ren.cdt", "black_white_3.cdt", "black_white_6.cdt",
    "black_white_3.cdt", "black_white_6.cdt", "underground_3.cdt", "underground_shan.cdt",
    "zhanwei_3.cdt", "zhanwei_6.cdt", "cairen3.cdt", "cairen6yi.cdt",
    "cairentexie.cdt",
};

// Taking the array by reference lets the compiler deduce N, so a table of another length needs no
// change here, and a plain pointer, which has lost its length, does not compile. No row may be
// null, because a std::string cannot be built from a null pointer.
template <size_t N>
std::vector<std::string> Rows(const char* const (&table)[N])
{
    // As strings the rows are compared by their text; comparing the const char* values would
    // compare addresses.
    return std::vector<std::string>(std::begin(table), std::end(table));
}
} // namespace

TEST(CameraTables, SceneTableHoldsAll136Rows)
{
    // The expected list is counted on its own first: if the same row were missing from both lists,
    // the comparison below would still pass. 34 lines of four names make 136, so the last valid
    // row is 135.
    ASSERT_EQ(kExpectedScene.size(), 136u);
    EXPECT_EQ(Rows(kSceneCameraFiles), kExpectedScene);
}

TEST(CameraTables, PetOpeningTableHoldsAll74Rows)
{
    // 18 lines of four names and one of two: 18 x 4 + 2 = 74.
    ASSERT_EQ(kExpectedPet.size(), 74u);
    EXPECT_EQ(Rows(kPetOpenCameraFiles), kExpectedPet);
}

TEST(CameraTables, ItemOpeningTableHoldsAll77Rows)
{
    // 19 lines of four names and a single last one: 19 x 4 + 1 = 77.
    ASSERT_EQ(kExpectedItem.size(), 77u);
    EXPECT_EQ(Rows(kItemOpenCameraFiles), kExpectedItem);
}
