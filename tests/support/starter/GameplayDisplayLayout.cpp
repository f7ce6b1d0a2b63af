/*
 * Supplies test data for the gameplay display: the names of its controls, progress bars, effects
 * and rotations, and the item and energy pictures as PNG bytes under their paths. The picture
 * maker fills each picture with the colour that the public colour functions give for its index, so
 * a test can work out from a pixel which picture it sees.
 */
#include "support/starter/GameplayDisplayLayout.h"

#include <cstdio>

#include "support/files/ImageFixtures.h"
#include "support/MadeOnce.h"

namespace testsupport {

namespace {

// Appends format filled with first to last, both included, so ("DApass%d", 0, 2) adds three names.
// format needs one %d, and a name is cut at 47 characters.
void Numbered(std::vector<std::string>& out, const char* format, int first, int last)
{
    for (int i = first; i <= last; ++i) {
        char name[48];
        std::snprintf(name, sizeof name, format, i);
        out.push_back(name);
    }
}

std::vector<uint32_t> Block(uint32_t colour)
{
    const uint32_t side = kGameplayDisplayPictureSide;
    std::vector<uint32_t> pixels(size_t(side) * side, colour);
    // One pass writes the top, bottom, left and right edges, so only the inside keeps the colour.
    for (uint32_t i = 0; i < side; ++i) // a white frame tells neighbouring pictures apart
        pixels[i] = pixels[size_t(side - 1) * side + i] = pixels[size_t(i) * side] = pixels[size_t(i) * side + side - 1] =
            0xFFFFFFFFu;
    return pixels;
}

} // namespace

const SGameplayDisplayNames& GameplayDisplayNames()
{
    static const SGameplayDisplayNames names = [] {
        SGameplayDisplayNames n;
        n.controls = {"ItemBattle", "ItemBattle1", "ItemBattle2", "ItemBattle3", "WinMoveUpLogo", "WinMyEnergy",
                      "WinMyEnergyLean", "ShowTimeScore", "winitem", "myscore_degree", "myPLIscore", "WinMonsterHp",
                      "MyFullHp", "PLIHpBack", "MyHpBack_degree", "MyHpBack", "Key_Ctrl", "itemavtar", "PLIFullHp",
                      "light", "space", "Energylean", "DrumSpace", "MoveUpSpace"};
        // The assignment above replaces the whole list, so the numbered names have to be added
        // after it.
        Numbered(n.controls, "ItemStar%d", 1, 6);
        Numbered(n.controls, "item%d", 0, 5);
        Numbered(n.controls, "X%d", 1, 3);
        Numbered(n.controls, "EnergyLevel%dlean", 1, 3);
        Numbered(n.controls, "EnergyEft%d", 1, 3);
        Numbered(n.controls, "EnergyLevel%d", 1, 3);
        Numbered(n.controls, "DApass%d", 0, 2);
        n.progressBars = {"PLIhp_progress", "MonsterMyhp_progress", "MonsterMyhpEft_Progress", "monster_progress1",
                          "monster_progress2", "itemtimer_progress", "itemtimer_progress1"};
        Numbered(n.progressBars, "EnergyProgress%d", 1, 3);
        n.effects = {"TransHunter2", "TransDegreeLogo", "TransDegreeLogo4", "TransDegreeLogo7", "TransItemBattle1",
                     "TransItemBattle2", "ScaleItem2", "ScaleMoveUp", "MoveUpTransItemBattle1", "AlphaMoveUpLogo2",
                     "TransShowTime2", "TransNewLean2", "TransDrum2", "TransSixkey2", "TransBubble2", "TransPLIkey2"};
        Numbered(n.effects, "ScaleItemStar%d", 1, 6);
        Numbered(n.effects, "Transwinplayer0%d", 0, 5);
        n.rotations = {"CirItem2", "CirItem3", "MoveUpCirItem2", "MoevUpCirItem3", "CirShowTimeLean", "Cirwin1",
                       "Cirwin2", "NewLeanCirwin1", "NewLeanCirwin2"};
        return n;
    }();
    return names;
}

// Red rises by 13 and green falls by 11 a kind. Kind 15 has red 40 + 195 = 235 and green 200 - 165
// = 35; above kind 16 red would no longer fit its byte.
uint32_t GameplayItemPictureColour(int kind)
{
    return 0xFF000000u | (uint32_t(40 + kind * 13) << 16) | (uint32_t(200 - kind * 11) << 8) | 0x30u;
}

// Here green rises and blue falls: frame 15 gives 30 + 210 = 240 and 240 - 180 = 60.
uint32_t GameplayLeanPictureColour(int frame)
{
    return 0xFF000000u | (0x20u << 16) | (uint32_t(30 + frame * 14) << 8) | uint32_t(240 - frame * 12);
}

static std::vector<std::pair<std::string, std::vector<uint8_t>>> MakeGameplayDisplayPictures()
{
    const uint32_t side = kGameplayDisplayPictureSide;
    std::vector<std::pair<std::string, std::vector<uint8_t>>> out;
    for (int i = 0; i < 16; ++i)
        out.emplace_back("gameplay\\PlayItem\\item\\Item" + std::to_string(i) + ".png",
                         PngBytes(side, side, Block(GameplayItemPictureColour(i))));
    // Frame 0 is stored as empty.png, so there is no 0.png; frames 1 to 15 go by their number.
    for (int i = 0; i < 16; ++i)
        out.emplace_back("gameplay\\PlayShowTime\\energy_lean\\" + (i == 0 ? std::string("empty") : std::to_string(i)) +
                             ".png",
                         PngBytes(side, side, Block(GameplayLeanPictureColour(i))));
    return out;
}

std::vector<std::pair<std::string, std::vector<uint8_t>>> GameplayDisplayPictures()
{
    return MadeOnce<MakeGameplayDisplayPictures>();
}

} // namespace testsupport
