#include "avatar/AvatarTextureNames.h"

namespace avatar_tex {
namespace {
// Colour-0 names of the skin sets; for colours 1-4 each stem gets "_<colour>".
const char* const kMaleSkinStems[] = {"M_Basic_face", "M_Basic_Coat", "M_Basic_Pants"};
const char* const kFemaleSkinStems[] = {"W_Basic_face", "W_Basic_Coat2", "W_Basic_Coat2", "W_Basic_Pants",
                                        "W_Basic_Pants2"};
// The man's colour-0 face has its item name; the second woman's coat name carries a blank
// before its extension, as the body meshes name it.
const char* const kMaleFace0 = "900001_man_face.dds";
const char* const kFemaleSecondCoat0 = "W_Basic_Coat2 .dds";

// Expression faces 1-15 except 6 (the face of the skin colour), by index.
const char* const kExpressionStems[kExpressionCount] = {
    nullptr,         "001yanwu",      "002xuanwo",          "003pingy",     "004biansu",
    "005shanshuo",   nullptr,         "009bolang",          "007shangyin",  "008xiayin",
    "010luansu",     "011qingxie",    "012jingzhongzhao",   "013zhuanjia",  "014fanshi",
    "015shengdun",
};

std::string Coloured(const char* stem, int skin)
{
    return skin == 0 ? std::string(stem) + ".dds" : std::string(stem) + "_" + char('0' + skin) + ".dds";
}
} // namespace

int ValidSkin(int skin)
{
    return skin >= 0 && skin < kSkinColors ? skin : 0;
}

std::vector<std::string> SkinSet(int skin, bool male)
{
    skin = ValidSkin(skin);
    std::vector<std::string> names;
    if (male) {
        for (const char* stem : kMaleSkinStems)
            names.push_back(Coloured(stem, skin));
        if (skin == 0)
            names[0] = kMaleFace0;
    } else {
        for (const char* stem : kFemaleSkinStems)
            names.push_back(Coloured(stem, skin));
        if (skin == 0)
            names[2] = kFemaleSecondCoat0;
    }
    return names;
}

std::string ExpressionFace(int skin, int expression, bool male)
{
    if (expression < 0 || expression >= kExpressionCount)
        return {};
    skin = ValidSkin(skin);
    if (expression == 0)
        return SkinSet(0, male)[0];
    if (expression == 6)
        return SkinSet(skin, male)[0];
    return Coloured(kExpressionStems[expression], skin);
}

std::string BlinkFace(int skin, int step, bool male)
{
    skin = ValidSkin(skin);
    const char* sex = male ? "M" : "W";
    if (step <= 0)
        return Coloured(male ? "M_Basic_face" : "W_Basic_face", skin);
    return std::string(sex) + "_Blink_" + char('0' + skin) + "_" + char('0' + (step >= 2 ? 1 : 0)) + ".dds";
}
} // namespace avatar_tex
