// The song state's fixed tables (see GameplayTables.h).
#include "state/gameplay/GameplayTables.h"
#include "state/gameplay/ItemRanges.h"

#include <cstdio>
#include <iterator>

#include "data/player/PlayerInfoMgr.h"
#include "platform/clock/TimeSource.h"
#include "state/StateServices.h"
#include "system/options/GameOption.h"

namespace gameplay {

using plat::math::Vector3;

namespace {

// Each row that ModeFolders builds has this as its second entry, between the play folder and the
// statistics folder.
constexpr const char* kChat = "gameplay\\ChatSysMgr\\";

} // namespace

// The installed source wins over the steady clock. The 32-bit count wraps after about 49.7 days,
// so compare two readings by unsigned subtraction, not by which one is larger.
uint32_t SystemMs()
{
    plat::clock::ITimeSource* source = GetStateServices().realTime;
    return source ? source->NowMs() : plat::clock::GetSteadyTimeSource().NowMs();
}

const char* const kLobbyFolders[8] = {"lobbydlg\\",   "maildlg\\",         "itemdlg\\",     "MatchItems\\",
                                      "RefineDlg\\", "TreasureHouse\\", "RightsGame\\", "RainbowDlg\\"};

// The order of the tests is the priority: special mode, then key style, then game mode 5, show
// time and the rest. The first match returns, so special mode 1 with key style 4 gives the
// PlayAngle row, not PlayDrum. Moving a test changes which pictures a combined mode loads.
std::vector<std::string> ModeFolders(const SModeKey& k)
{
    auto row = [](const char* play, const char* statis) {
        return std::vector<std::string>{play, kChat, statis};
    };
    if (k.specialMode == 1)
        return row("gameplay\\PlayAngle\\", "statis\\StatisticDegree\\");
    if (k.specialMode == 3)
        return row("gameplay\\PlayAngle\\", "statis\\Statistic\\");
    if (k.specialMode == 2)
        return row("gameplay\\PlayMonsterHunter\\", "statis\\StatisticHunter\\");
    // The new-lean mode's layout wins over every key style and game mode: so do its pictures.
    if (k.specialMode == 4)
        return row("gameplay\\PlayNewLean\\", "statis\\Statistic\\");
    // Key styles 2 to 6 return without looking at the game mode or the flags, so style 4 in game
    // mode 5 still gets the PlayDrum row. Styles 0 and 1 fall through to the tests below.
    switch (k.keyStyle) {
    case 3: return row("gameplay\\PlayMoveUp\\", "statis\\MoveUpStatistic\\");
    case 4: return row("gameplay\\PlayDrum\\", "statis\\Statistic\\");
    case 5: return row("gameplay\\PlaySixKey\\", "statis\\Statistic\\");
    case 6: return row("gameplay\\PlayPli\\", "statis\\plimoStatistic\\");
    case 2: return row("gameplay\\PlayNormal\\", "statis\\Statistic\\");
    default: break;
    }
    // This comes before the show-time test, so an item game with showTime set keeps its item
    // layout. A partner game adds a fourth folder here and never reaches the general partner
    // branch.
    if (k.gameMode == 5) {
        auto r = row("gameplay\\PlayItem\\", "statis\\ItemStatistic\\");
        if (k.partnerGame)
            r.push_back("PartnerGameDLG\\");
        return r;
    }
    // Show time replaces the layouts of modes 8, 6, 1, 7 and 2, which are tested later.
    if (k.showTime)
        return row("gameplay\\PlayShowTime\\", "statis\\ShowTimeStatistic\\");
    if (k.gameMode == 8)
        return row("gameplay\\PlayBubble\\", "statis\\Statistic\\");
    if (k.gameMode == 6)
        return row("gameplay\\PlayPet\\", "statis\\PetStatistic\\");
    if (k.gameMode == 1)
        return row("gameplay\\PlayPK\\", "statis\\Statistic\\");
    if (k.gameMode == 7)
        return row(k.familyBattle ? "gameplay\\PlayFamilyBattle\\" : "gameplay\\PlayFamily\\", "statis\\Statistic\\");
    // By now modes 5, 8, 6, 1 and 7 have returned, so the flag alone decides only for the
    // remaining modes. Mode 1 with familyBattle set stays on PlayPK.
    if (k.familyBattle)
        return row("gameplay\\PlayFamilyBattle\\", "statis\\Statistic\\");
    if (k.partnerGame) {
        // No layout of its own: the partner pictures come on top of the folders of the layout
        // the screen chooses.
        SModeKey plain = k;
        // Clearing the flag ends the recursion after one level. Game mode 2 then gives PlayLove,
        // the chat folder and Statistic, followed by the two partner folders, five in all.
        plain.partnerGame = false;
        auto r = ModeFolders(plain);
        r.push_back("gameplay\\PlayWinPartner\\");
        r.push_back("PartnerGameDLG\\");
        return r;
    }
    if (k.gameMode == 2)
        return row("gameplay\\PlayLove\\", "statis\\Statistic\\");
    return row("gameplay\\PlayNormal\\", "statis\\Statistic\\");
}

std::vector<std::string> TrailingFolders(int eventValue)
{
    std::vector<std::string> r;
    if (eventValue >= 1 && eventValue <= 3)
        r.push_back("gameplay\\Hongbao\\");
    r.push_back("Statis\\ValentineSendDlg\\");
    r.push_back("Statis\\Public\\");
    return r;
}

bool LifeDeltasOfLevel(int level, int32_t out[4])
{
    // Gains and losses both shrink as the level rises: the best judgement adds 6 at level 0 but 2
    // at level 2, while the worst takes 50 and 30.
    static constexpr int32_t kDeltas[3][4] = {{6, 4, -10, -50}, {4, 2, -7, -40}, {2, 1, -5, -30}};
    if (level < 0 || level > 2)
        return false;
    for (int i = 0; i < 4; ++i)
        out[i] = kDeltas[level][i];
    return true;
}

float PetThresholdFactor(int32_t species, int32_t level)
{
    static constexpr float kFactors[11] = {0.95f, 0.94f, 0.93f, 0.92f, 0.91f, 0.90f,
                                           0.88f, 0.86f, 0.84f, 0.82f, 0.80f};
    // Only these two species lower the thresholds. Any other value, including 0 for no such pet,
    // leaves them unscaled.
    if (species != 1000002 && species != 1000008)
        return 1.0f;
    // Each five levels move one entry on: level 27 gives step 5 and the factor 0.90. The range
    // check keeps the index inside the eleven entries.
    int step = level / 5;
    return step >= 0 && step <= 10 ? kFactors[step] : 1.0f;
}

void LevelThresholds(int32_t songValue, int32_t petSpecies, int32_t petLevel, bool moveUp, int32_t out[3])
{
    // The move-up thresholds are fixed, so the pet's factor is not applied to them either.
    if (moveUp) {
        out[0] = 50, out[1] = 150, out[2] = 250;
        return;
    }
    // Each 200 points of song value raise the row by one, from 1 up to 7. A value of 650 gives 650
    // / 200 + 1 = 4, so the base thresholds are 240, 368 and 640. The first test also catches
    // negative values.
    int row = songValue < 200 ? 1 : songValue >= 1200 ? 7 : songValue / 200 + 1;
    const int32_t base[3] = {60 * row, 92 * row, 160 * row};
    float f = PetThresholdFactor(petSpecies, petLevel);
    // The cast drops the fraction: 368 with the factor 0.90 is 331.2 and becomes 331.
    for (int i = 0; i < 3; ++i)
        out[i] = static_cast<int32_t>(static_cast<float>(base[i]) * f);
}

namespace {

// The first index is the player count minus one. Shorter rows are padded with zero vectors, which
// StagePosition never hands out because it requires entry < players.
const Vector3 kLayout0[6][6] = {
    {{0, 0, 0}},
    {{-25, 0, 0}, {-50, 0, 50}},
    {{0, 0, 0}, {-50, 0, 50}, {50, 0, 50}},
    {{-25, 0, 0}, {-50, 0, 50}, {50, 0, 50}, {0, 0, 50}},
    {{-25, 0, 0}, {-100, 0, 50}, {100, 0, 50}, {-50, 0, 50}, {50, 0, 50}},
    {{-25, 0, 0}, {-100, 0, 50}, {100, 0, 50}, {-50, 0, 50}, {50, 0, 50}, {0, 0, 50}},
};
// Layouts 1 and 2 have one row for all player counts, so an entry keeps its place however many
// players there are.
const Vector3 kLayout1[6] = {{-15, 0, -25}, {-55, 0, 15}, {35, 0, 15}, {5, 0, 50}, {-90, 0, 50}, {85, 0, 50}};
const Vector3 kLayout2[6] = {{-5, 0, 15}, {-75, 0, 50}, {25, 0, 50}, {95, 0, 50}, {-35, 0, -25}, {45, 0, -25}};

// The count says how many entries are real; the rest are zero filler and must not be used as
// positions.
struct SSide {
    int count;
    Vector3 entries[3];
};
// Indexed by team layout minus one, then by side. The third side of layout 2 has a count of 0, so
// TeamSidePosition refuses every entry of it.
const SSide kTeamSides[3][3] = {
    {{2, {{-25, 0, 0}, {-75, 0, 50}}}, {2, {{25, 0, 0}, {75, 0, 50}}}, {2, {{0, 0, 0}, {0, 0, 0}}}},
    {{3, {{-60, 0, 0}, {-90, 0, 50}, {-30, 0, 50}}}, {3, {{60, 0, 0}, {30, 0, 50}, {90, 0, 50}}}, {0, {}}},
    {{2, {{-45, 0, 0}, {-75, 0, 50}}}, {2, {{15, 0, 0}, {-15, 0, 50}}}, {2, {{75, 0, 0}, {45, 0, 50}}}},
};
// The slots come in pairs mirrored about x = 0, and each following pair stands 50 lower in z.
const Vector3 kHunt[6] = {{-45, 0, 165}, {45, 0, 165}, {-75, 0, 115}, {75, 0, 115}, {-100, 0, 65}, {100, 0, 65}};

} // namespace

bool StagePosition(int layout, int players, int entry, Vector3& out)
{
    // The player count is checked for all layouts, even those whose table ignores it. On any false
    // return, out keeps its earlier value.
    if (players < 1 || players > 6 || entry < 0 || entry >= players)
        return false;
    if (layout == 1)
        out = kLayout1[entry];
    else if (layout == 2)
        out = kLayout2[entry];
    else if (layout == 0)
        out = kLayout0[players - 1][entry];
    else
        return false;
    return true;
}

int TeamSideCount(int teamLayout)
{
    // This has to agree with the filled sides of kTeamSides: two for layout 2, three for layouts 1
    // and 3. An unknown layout has none.
    return teamLayout == 2 ? 2 : teamLayout == 1 || teamLayout == 3 ? 3 : 0;
}

bool TeamSidePosition(int teamLayout, int side, int entry, Vector3& out)
{
    if (teamLayout < 1 || teamLayout > 3 || side < 0 || side > 2)
        return false;
    const SSide& s = kTeamSides[teamLayout - 1][side];
    // The layout and side checks alone are not enough, since side 2 of layout 2 passes them but
    // has no entries.
    if (entry < 0 || entry >= s.count)
        return false;
    out = s.entries[entry];
    return true;
}

Vector3 HuntPosition(int slot)
{
    // A slot outside 0 to 5 gets the origin, with no sign to the caller that it was out of range.
    return slot >= 0 && slot < 6 ? kHunt[slot] : Vector3{0, 0, 0};
}

uint32_t TeamColour(uint8_t team)
{
    static constexpr uint32_t kColours[8] = {0xFFFFFECF, 0xFFFFA500, 0xFF4FE400, 0xFF53C8FF,
                                             0xFF505050, 0xFF5F3D00, 0xFF1F5A00, 0xFF004565};
    return team < 8 ? kColours[team] : 0xFFFFFFFF;
}

// HandTrailOf returns indexes into this array, so reordering it changes the trails.
const char* const kLocusTextures[7] = {"locus\\locus.png",   "locus\\locus1.png", "locus\\locus2.png",
                                       "locus\\locus3.png",  "locus\\locus_h.png", "locus\\locus_b.png",
                                       "locus\\locus_z.png"};

bool HandTrailOf(int32_t item, int& texture, uint8_t& kind)
{
    struct SRow {
        int32_t item;
        int texture;
        uint8_t kind;
    };
    // Columns are item, texture index and kind. Items 100953 and 101224 share texture 6 and differ
    // only in kind, 3 and 4, so the texture alone does not identify a trail. For an item not
    // listed, both outputs stay untouched.
    static constexpr SRow kRows[] = {{0x7FFFFFFF, 0, 0}, {100922, 1, 0}, {100924, 2, 0}, {100926, 3, 0},
                                     {100954, 4, 1},     {100955, 5, 2}, {100953, 6, 3}, {101224, 6, 4}};
    for (const SRow& r : kRows)
        if (r.item == item) {
            texture = r.texture;
            kind = r.kind;
            return true;
        }
    return false;
}

namespace {
// Inclusive ranges; 120 ids in all.
constexpr int32_t kWings[][2] = {
    {17379, 17380}, {17537, 17538}, {17697, 17698}, {21141, 21142}, {21743, 21744}, {22434, 22435},
    {22964, 22965}, {23268, 23269}, {23314, 23315}, {23877, 23878}, {23982, 23983}, {25247, 25250},
    {25347, 25348}, {26207, 26208}, {26393, 26394}, {26843, 26844}, {27030, 27031}, {27683, 27684},
    {27737, 27738}, {27910, 27911}, {28196, 28199}, {28349, 28358}, {28463, 28466}, {28473, 28480},
    {28932, 28949}, {29156, 29157}, {29630, 29633}, {29973, 29974}, {30253, 30258}, {30576, 30579},
    {30815, 30818}, {31135, 31140}, {31349, 31352}, {910100, 910101}};
} // namespace

bool IsGameplayWingsItem(int32_t item)
{
    // GameplayWingsCount reads the same table, so editing the ranges changes both results.
    return InItemRanges(kWings, item);
}

size_t GameplayWingsCount()
{
    return ItemRangesCount(kWings);
}

std::string PetStage1DanceFile(int32_t s)
{
    struct SRow {
        int32_t lo, hi;
        const char* file;
    };
    // Species with a named file, several of them sharing one: 1000128 to 1000131 and 1000169 all
    // use dongji-1.dps. These rows are searched before the numbered ranges, so a species listed in
    // both would take its named file.
    static constexpr SRow kRows[] = {
        {1000122, 1000122, "maonv-1.dps"},      {1000123, 1000123, "girl-1.dps"},
        {1000125, 1000125, "piyoz-1.dps"},      {1000126, 1000126, "noonoo-1.dps"},
        {1000127, 1000127, "yangmeimei-1.dps"}, {1000128, 1000131, "dongji-1.dps"},
        {1000169, 1000169, "dongji-1.dps"},     {1000132, 1000132, "xueren-1.dps"},
        {1000137, 1000137, "bianfu_1.dps"},     {1000138, 1000138, "banggirl_1.dps"},
        {1000139, 1000139, "tianshixiong_1.dps"}, {1000140, 1000140, "hudie_1.dps"},
        {1000168, 1000168, "xunlu_1.dps"},      {1000170, 1000170, "tiger_1.dps"},
        {1000171, 1000171, "ftiger_1.dps"},     {1000172, 1000172, "kaola_1.dps"},
        {1000173, 1000173, "xiaoxiong_1.dps"},  {1000200, 1000201, "10984(p).dps"},
        {1000204, 1000205, "10984(p).dps"},
    };
    for (const SRow& r : kRows)
        if (s >= r.lo && s <= r.hi)
            return r.file;
    // The numbered files; the nine species with a file of their own name use the same pattern.
    bool numbered = (s >= 1000145 && s <= 1000167) || s == 1000202 || s == 1000203 || (s >= 1000206 && s <= 1000238) ||
                    s == 1000124 || (s >= 1000133 && s <= 1000136) || (s >= 1000141 && s <= 1000144);
    // Species in the gaps, such as 1000174, have neither kind of file and give an empty string.
    if (!numbered)
        return {};
    char name[32];
    // Species 1000202 becomes 1000202_pdance.dps, 18 characters, well within the buffer.
    std::snprintf(name, sizeof name, "%d_pdance.dps", s);
    return name;
}

std::string PetStage2DanceFile(int32_t s)
{
    // Only two species have a second-stage file; the empty string tells the caller there is none.
    return s == 1000122 ? "maonv-2.dps" : s == 1000123 ? "girl-2.dps" : "";
}

const char* EggDanceFile(int index)
{
    static constexpr const char* kFiles[3] = {"10955(P).dps", "10978(P).dps", "10984(P).dps"};
    // A bad index gives null, not an empty string as the pet functions do, so check it before
    // building a string from it.
    return index >= 0 && index < 3 ? kFiles[index] : nullptr;
}

// The base lists are even numbers, because ChooseStartCameras adds one to reach the list for four
// to six players. Scene 5 gives 14 and scene 14 gives 28. Scenes 32 and 33 share list 64, and
// scene 11 has none.
int32_t BaseCameraList(int32_t s)
{
    if (s >= 3 && s <= 10)
        return 2 * s + 4;
    if (s == 12 || s == 13)
        return 26;
    if (s >= 14 && s <= 32)
        return 2 * s;
    switch (s) {
    case 33: return 64;
    case 34: return 68;
    case 256: return 70;
    case 257: return 72;
    default: return -1;
    }
}

SCameraChoice ChooseStartCameras(int n, int32_t s, bool itemBattle)
{
    SCameraChoice c;
    int32_t base = BaseCameraList(s);
    // Scene 5 has base 14: up to three players use 14, four to six use 15, and more than six use
    // list 0. A scene without a base uses list 6 for one player, 0 for four or more and 1
    // otherwise.
    if (base >= 0)
        c.list = uint32_t(n > 6 ? 0 : n >= 4 ? base + 1 : base);
    else
        c.list = n == 1 ? 6 : n >= 4 ? 0 : 1;
    // The scene limit depends on the number of players: scene 28 opens with the item cameras for
    // four players but not for three. Scenes without a base list and games of more than six
    // players open with them in any item battle.
    if (itemBattle)
        c.itemOpen = (n <= 3 && s <= 27) || (n >= 4 && n <= 6 && s <= 28) || base < 0 || n > 6;
    return c;
}

int LoadingPictureNumber(uint32_t random, uint8_t gameMode, uint8_t specialMode)
{
    // The remainder is 0 to 16, so the number lies in 2 to 18. For random = 103, 103 >> 2 is 25,
    // 25 % 17 is 8, and the picture is 10.
    int n = 2 + int((random >> 2) % 17);
    if (gameMode == 8)
        n = 4;
    // The special mode is tested last so that it overrides game mode 8: special mode 1 with game
    // mode 8 gives 2, not 4.
    if (specialMode == 1)
        n = 2;
    else if (specialMode == 2)
        n = 16;
    else if (specialMode == 4)
        n = 17;
    return n;
}

// RunPlayUpdate chooses the update by this group, so a new mode must be listed here or it gets no
// play update.
EModeGroup ModeGroup(int m)
{
    switch (m) {
    case 0: case 5: case 6: case 8: case 9: case 11: return GROUP_NORMAL;
    case 1: case 7: return GROUP_PK;
    case 2: return GROUP_COUPLE;
    default: return GROUP_NONE;
    }
}

int NoteViewOption()
{
    const CGameOption* options = CGameOption::Get();
    return options ? options->GetNoteView() : 0;
}

CPlayerInfo* OwnPlayerRecord()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    return players ? players->GetOwnInfo() : nullptr;
}

// The first, fourth, fifth and sixth cameras look at the same target from different eyes; only the
// second and third turn to another point.
const SCameraRow kStageCameras[6] = {
    {{-3, 46, -181}, {-2, 38, 21}},  {{-96, 85, -126}, {-11, 38, 66}}, {{147, 97, -85}, {-29, 38, 110}},
    {{-3, 163, -154}, {-2, 38, 21}}, {{-1, 476, -60}, {-2, 38, 21}},   {{-4, 38, -346}, {-2, 38, 21}},
};

bool ComboReportValue(int32_t c, uint16_t& value)
{
    // The c <= 1 test also keeps out -1, whose c + 1 = 0 would pass the remainder test and wrap to
    // 65535 in the value.
    if (c <= 1 || (c + 1) % 100 != 0)
        return false;
    // A counter of 99 reports 0 and 299 reports 2. From 499 on the value stays at 4, so 799
    // reports 4 as well. When the result is false, value is not written.
    value = uint16_t((c + 1 < 500 ? c + 1 : 500) / 100 - 1);
    return true;
}

uint16_t ComboMilestone(int32_t counter)
{
    // The match is exact: a counter of 49 gives 4, but 50 gives none. A caller that skips a count
    // misses that milestone.
    switch (counter + 1) {
    case 50: return 4;
    case 150: return 5;
    case 350: return 6;
    case 550: return 7;
    case 800: return 8;
    default: return 0xFFFF;
    }
}

} // namespace gameplay
