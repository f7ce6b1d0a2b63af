/*
 * Turns a mode byte, a scene and a seat count into fixed strings, camera-list numbers, times and
 * the input of a replay block. Nothing here changes shared state, so results depend on the
 * arguments alone and calls may come in any order. The path and logo getters read one constant
 * table through RowOf, which first folds unknown mode bytes to row 0. The camera, wait and
 * room-block functions test the raw byte instead, so a byte above 9 takes their default branches.
 * BuildVZRoomBlock fills the common input and leaves the word layout to gameplay::BuildRoomBlock.
 */
#include "state/vz/play/VZPlayTables.h"

#include <cstdio>
#include <cstring>

namespace vzplay {

namespace {

// Rows are filled by position and every field has the same type, so swapping two fields compiles
// and silently exchanges their paths. The "%d" in the window path is returned unexpanded, for the
// caller to format.
struct SModeRow {
    const char* folder;
    const char* statistics;
    const char* screen;
    const char* window;
    const char* logo;
};

// Mode bytes 0..9; 3 and 4 share the eight-key synchronised files.
const SModeRow kModeRows[kModes] = {
    {"GamePlay_VZ\\VZ_Normal\\", "Statis\\Statistic_VZ\\", "GamePlay_VZ\\VZ_Normal\\GamePlay_VZ_Normal.xml",
     "GamePlay_VZ\\VZ_Normal\\WinPlayer%d.xml", "WinLogoNormal"},
    {"GamePlay_VZ\\VZ_Free\\", "Statis\\Statistic_VZ\\", "GamePlay_VZ\\VZ_Free\\GamePlay_VZ_Free.xml",
     "GamePlay_VZ\\VZ_Free\\WinPlayer%d.xml", "WinLogoFree"},
    {"GamePlay_VZ\\VZ_Sync4\\", "Statis\\Statistic_VZ\\", "GamePlay_VZ\\VZ_Sync4\\GamePlay_VZ_Sync4.xml",
     "GamePlay_VZ\\VZ_Sync4\\WinPlayer%d.xml", "WinLogoSync4"},
    {"GamePlay_VZ\\VZ_Sync8\\", "Statis\\Statistic_VZ\\", "GamePlay_VZ\\VZ_Sync8\\GamePlay_VZ_Sync8.xml",
     "GamePlay_VZ\\VZ_Sync8\\WinPlayer%d.xml", "WinLogoSync8"},
    {"GamePlay_VZ\\VZ_Sync8\\", "Statis\\Statistic_VZ\\", "GamePlay_VZ\\VZ_Sync8\\GamePlay_VZ_Sync8.xml",
     "GamePlay_VZ\\VZ_Sync8\\WinPlayer%d.xml", "WinLogoSync8"},
    {"GamePlay_VZ\\VZ_Crazy4\\", "Statis\\Statistic_VZ\\", "GamePlay_VZ\\VZ_Crazy4\\GamePlay_VZ_Crazy4.xml",
     "GamePlay_VZ\\VZ_Crazy4\\WinPlayer%d.xml", "WinLogoCrazy4"},
    {"GamePlay_VZ\\VZ_Crazy8\\", "Statis\\Statistic_VZ\\", "GamePlay_VZ\\VZ_Crazy8\\GamePlay_VZ_Crazy8.xml",
     "GamePlay_VZ\\VZ_Crazy8\\WinPlayer%d.xml", "WinLogoCrazy8"},
    {"GamePlay_VZ\\VZ_PET\\", "Statis\\Statistic_VZ_Pet\\", "GamePlay_VZ\\VZ_PET\\GamePlay_VZ_Pet.xml",
     "GamePlay_VZ\\VZ_PET\\WinPlayer%d.xml", "WinLogoPetNormal"},
    {"GamePlay_VZ\\VZ_PET_HARD\\", "Statis\\Statistic_VZ_Pet\\", "GamePlay_VZ\\VZ_PET_HARD\\GamePlay_VZ_PET_HARD.xml",
     "GamePlay_VZ\\VZ_PET_HARD\\WinPlayer%d.xml", "WinLogoPetHard"},
    {"GamePlay_VZ\\VZ_FAMILY\\", "Statis\\Statistic_VZ\\", "GamePlay_VZ\\VZ_FAMILY\\GamePlay_VZ_Family.xml",
     "GamePlay_VZ\\VZ_FAMILY\\WinPlayer%d.xml", "WinLogoVZFMWAR"},
};

// The reference is to constant static data, so the pointers the getters return stay valid for the
// whole run.
const SModeRow& RowOf(uint8_t modeByte) { return kModeRows[EffectiveMode(modeByte)]; }

} // namespace

// This bound keeps RowOf inside the table: 9 stays 9, while 10 or 255 becomes 0.
uint8_t EffectiveMode(uint8_t modeByte) { return modeByte < kModes ? modeByte : 0; }
bool IsPetMode(uint8_t modeByte) { return modeByte == 7 || modeByte == 8; }
bool IsCrazyMode(uint8_t modeByte) { return modeByte == 5 || modeByte == 6; }

// The shift leaves 15 bits, whose 32768 values divide evenly by 16, so pictures 2 to 17 are
// equally likely for uniform input. For r = 3 << 17 the result is 5.
int LoadingPictureNumber(uint32_t r) { return 2 + int((r >> 17) % 16); }

uint32_t CameraListNumber(int32_t scene, uint32_t seated)
{
    // The count is unsigned, so a negative one converted by a caller becomes huge and also ends
    // here with 0.
    if (seated > 6)
        return 0;
    // Lists come in neighbouring pairs: the first for up to three players, the second for four to
    // six.
    const bool many = seated >= 4;
    const auto pick = [many](int32_t few, int32_t more) { return uint32_t(many ? more : few); };
    // Scene 3 gives 10 or 11 and scene 10 gives 24 or 25. Scene 11 matches no range and falls
    // through to the end.
    if (scene >= 3 && scene <= 10)
        return pick(2 * scene + 4, 2 * scene + 5);
    if (scene == 12 || scene == 13)
        return pick(26, 27);
    // The numbering runs on from the pair 26 and 27: scene 14 gives 28 or 29, scene 30 gives 60 or
    // 61.
    if (scene >= 14 && scene <= 30)
        return pick(2 * scene, 2 * scene + 1);
    if (scene == 31)
        return pick(62, 63);
    if (scene == 32 || scene == 33)
        return pick(64, 65);
    if (scene == 34)
        return pick(68, 69);
    if (scene == 256)
        return pick(70, 71);
    if (scene == 257)
        return pick(72, 73);
    // Scenes without a pair have lists for small groups only: 6 for one player, 1 for none, two or
    // three, and 0 from four up.
    if (many)
        return 0;
    return seated == 1 ? 6 : 1;
}

// The result holds two loads, the opening first. Mode 7, scene 12, two players and variant 1 give
// {true, 26} and then {false, 77}.
std::vector<SCameraLoad> CameraLoads(uint8_t modeByte, int32_t scene, uint32_t seated, uint32_t stageVariant)
{
    const uint32_t c = CameraListNumber(scene, seated);
    std::vector<SCameraLoad> loads;
    // The family mode takes list 3 whatever the scene. In pet modes, scenes 31 to 34 or more than
    // six players turn the load into a plain one with the same number c.
    if (modeByte == 9)
        loads.push_back({false, 3});
    else if (IsPetMode(modeByte) && !((scene >= 31 && scene <= 34) || seated > 6))
        loads.push_back({true, c});
    else
        loads.push_back({false, c});
    // The couple finish's list; a variant outside 0..2 (bad room data) takes 0.
    loads.push_back({false, 76 + (stageVariant <= 2 ? stageVariant : 0)});
    return loads;
}

const char* ModeFolder(uint8_t modeByte) { return RowOf(modeByte).folder; }
const char* StatisticsFolder(uint8_t modeByte) { return RowOf(modeByte).statistics; }
const char* ScreenLayout(uint8_t modeByte) { return RowOf(modeByte).screen; }
const char* PlayerWindowLayout(uint8_t modeByte) { return RowOf(modeByte).window; }
const char* LogoName(uint8_t modeByte) { return RowOf(modeByte).logo; }

std::vector<std::string> PicFolders(uint8_t modeByte, int eventKind)
{
    std::vector<std::string> folders = {ModeFolder(modeByte), "GamePlay_VZ\\ChatSysMgr\\", StatisticsFolder(modeByte)};
    if (eventKind == 1 || eventKind == 2)
        folders.emplace_back("GamePlay_VZ\\Hongbao\\");
    folders.emplace_back("PlayingExp\\");
    return folders;
}

std::string SongTimeText(bool hasSong, int32_t remainingMs, uint32_t lengthMs)
{
    if (!hasSong)
        return "-- : --    -- : --";
    // Clamping before the division keeps a minus sign out of the text once the song has run over.
    // Parts of a second are dropped, so 61999 ms shows as "1 : 01" and 999 ms as "0 : 00".
    const int32_t left = remainingMs > 0 ? remainingMs / 1000 : 0;
    const uint32_t length = lengthMs / 1000;
    char text[64];
    std::snprintf(text, sizeof text, "%d : %02d    %u : %02u", left / 60, left % 60, length / 60, length % 60);
    return text;
}

uint32_t StartWaitMs(uint8_t modeByte) { return IsPetMode(modeByte) ? 1000 : 5000; }

void BuildVZRoomBlock(const SVZRoomBlockInput& in, int32_t (&out)[gameplay::kRoomBlockWords])
{
    gameplay::SRoomBlockInput common;
    common.random = in.random;
    common.scene = in.scene;
    common.seated = in.seated;
    common.songId = in.songId;
    common.localSeat = in.localSeat;
    common.keyboard = 0;
    // The raw byte goes in, not EffectiveMode's value, so a byte above 9 is handed on unchanged.
    common.gameMode = in.modeByte;
    common.teamLayout = in.teamLayout;
    common.year = in.year, common.month = in.month, common.day = in.day;
    common.hour = in.hour, common.minute = in.minute, common.second = in.second;
    common.plimo = 1; // the byte at 144
    common.vzValue = in.vzValue;
    // Outside the family mode the pairs are written as 0, not as the 255 that teamA and teamB
    // default to.
    const bool family = in.modeByte == 9;
    for (int i = 0; i < 3; ++i) {
        common.pairFirst[i] = family ? in.teamA[i] : 0;
        common.pairSecond[i] = family ? in.teamB[i] : 0;
    }
    gameplay::BuildRoomBlock(common, out);
}

} // namespace vzplay
