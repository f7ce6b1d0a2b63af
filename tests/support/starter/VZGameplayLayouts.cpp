#include "support/starter/VZGameplayLayouts.h"

#include <algorithm>
#include <map>
#include <set>

#include "state/vz/play/VZPlayScreenNames.h"
#include "state/vz/play/VZPlayTables.h"
#include "support/MadeOnce.h"
#include "support/files/LayoutWriter.h"
#include "support/starter/GameplayLayouts.h"
#include "support/starter/GameplayPictures.h"

namespace testsupport {

namespace vzgameplaylayouts {


bool IsLabel(const std::string& n)
{
    return n.rfind("s_music", 0) == 0 || n.rfind("nick", 0) == 0 || n.rfind("looker", 0) == 0 ||
           n.rfind("score", 0) == 0 || n == "musicname" || n == "musiclev" || n == "musictime" || n == "AudiLabel" ||
           n == "MyCurRank" || n == "PlayerCount" || n == "MyCurRank1" || n == "PlayerCount1" || n == "lookerTitle";
}

bool IsNumber(const std::string& n)
{
    return n == "myscore" || n == "mypetscore" || n.rfind("NumCombo", 0) == 0 || n == "bonus_small" ||
           n == "bonus_large" || n.rfind("PKscore", 0) == 0;
}

// The judgement words (the own and a seat window's) and the gauge's level pictures show our
// block when they are shown, so that a frame tells them apart from the black around.
bool ShowsBlock(const std::string& n)
{
    static const char* const kWords[] = {"WinEftPerfect", "WinEftGreat", "WinEftCool", "WinEftBad", "WinEftMiss"};
    for (const char* word : kWords)
        if (n.rfind(word, 0) == 0 && n.find("Star") == std::string::npos)
            return true;
    return n.rfind("gauge_font_level_", 0) == 0;
}

// The mode byte whose screen a layout file is (the first that names it).
int ModeOf(const std::string& member)
{
    for (int m = 0; m < vzplay::kModes; ++m)
        if (member == vzplay::ScreenLayout(uint8_t(m)))
            return m;
    return 0;
}

// `digits`: a number counts in the score's digit strip, as many positions as its width holds
// (the starter set has the strip; the tests' layouts stand without it, and a position without a
// digit picture could not be made).
void Control(LayoutWriter& w, const std::string& n, int x, int y, int cw = 90, int ch = 18, bool digits = false)
{
    if (n == "gaugeline_y") {
        LayoutAttrs a = LayoutBox(n, x, y, cw, ch);
        a.insert(a.end(), {{"forename", kVZGameplayPicture}, {"backname", kVZGameplayPicture}, {"maxrange", "1000"}});
        w.Leaf("ProgressBar", a);
    } else if (n == "ChatEdit") {
        LayoutAttrs a = LayoutBox(n, x, y, cw, ch);
        a.push_back({"limittext", "60"});
        w.Leaf("EditBox", a);
    } else if (n.find("ChatList") != std::string::npos) {
        w.Open("TextList", LayoutBox(n, x, y, cw, ch))
            .Leaf("ScrollBar", {{"need2bt", "false"}})
            .Open("Columns", {{"count", "1"}})
            .Leaf("Column", {{"width", std::to_string(cw)}})
            .Close()
            .Close();
    } else if (IsNumber(n)) {
        LayoutAttrs a = LayoutBox(n, x, y, cw, ch);
        const int positions = std::min(kNormalScorePositions, cw / 14);
        if (digits && positions > 0) {
            a.insert(a.end(), {{"number", "0"}, {"labelnum", std::to_string(positions)}, {"diginame", kNormalScoreDigits}});
            // The streak's digits stand one a control: a zero there is a digit of the streak.
            if (positions > 1)
                a.push_back({"hidezero", "true"});
        } else {
            a.insert(a.end(), {{"number", "0"}, {"labelnum", "0"}, {"diginame", kGameplayDigits}});
        }
        w.Leaf("NumLabel", a);
    } else if (n == "PetShow") {
        w.Leaf("AvtShow", LayoutBox(n, x, y, cw, ch));
    } else if (IsLabel(n)) {
        // White on the dark stage.
        w.Leaf("Label", LayoutWith(LayoutBox(n, x, y, cw, ch), {{"color", "0xFFFFFFFF"}}));
    } else if (ShowsBlock(n)) {
        w.Leaf("Window", LayoutWith(LayoutBox(n, x, y, cw, ch), {{"background", kVZGameplayPicture}}));
    } else {
        w.Leaf("Window", LayoutBox(n, x, y, cw, ch));
    }
}

void Effects(LayoutWriter& w, const std::vector<std::string>& names, const std::vector<std::string>& leaveOut = {})
{
    w.Open("Effects");
    for (const std::string& n : names)
        if (std::find(leaveOut.begin(), leaveOut.end(), n) == leaveOut.end())
            w.Leaf("AlphaBlend", {{"name", n}, {"start_alpha_rate", "1"}, {"end_alpha_rate", "1"}, {"elapse", "100"},
                                  {"period", "100"}, {"repeat_times", "1"}});
    w.Close();
}

// A seat's window hangs over its dancer: the judgement word in the middle, its stars under it,
// and the streak below them (one digit alone, or the tens and units side by side, each group in
// a window of its own over the same place).
std::string PlayerWindow(int seat)
{
    const vzplay::SScreenNames names = vzplay::PlayerWindowNames();
    const std::string s = std::to_string(seat);
    LayoutWriter w("Window", LayoutBox("WinPlayer" + s, -60, -150, 120, 100));
    int star = 0;
    for (const std::string& n : names.controls) {
        if (n == "WinPlayer" || n.rfind("NumCombo", 0) == 0)
            continue;
        if (n == "WinCombo")
            Control(w, n + s, 15, 44, 90, 18);
        else if (n.find("Star") != std::string::npos)
            Control(w, n + s, 15 + (star++ % 3) * 32, 22, 28, 18);
        else
            Control(w, n + s, 15, 0, 90, 18);
    }
    w.Open("Window", LayoutBox("ComboOne" + s, 30, 66, 60, 18));
    Control(w, "NumCombo1" + s, 15, 0, 30, 18);
    w.Close();
    w.Open("Window", LayoutBox("ComboTwo" + s, 30, 66, 60, 18));
    Control(w, "NumCombo2" + s, 0, 0, 30, 18);
    Control(w, "NumCombo3" + s, 30, 0, 30, 18);
    w.Close();
    std::vector<std::string> effects;
    for (const std::string& e : names.effects)
        effects.push_back(e + s);
    Effects(w, effects);
    return w.Str();
}

std::vector<std::pair<std::string, std::string>> GiftWindows(bool pictures)
{
    std::vector<std::pair<std::string, std::string>> out;
    for (const char* kind : {"WinHonbbao", "WinLover"})
        for (int k = 0; k < 6; ++k) {
            const std::string n = std::to_string(k);
            const bool envelopes = std::string(kind) == "WinHonbbao";
            // What the seat threw (big and small, or chocolate and flower) and the crow of nothing
            // received; bare without the pictures (a picture the folder lacks would fail the window).
            const std::pair<std::string, const char*> windows[3] = {
                {"WinDaHongbaoup" + n, envelopes ? "otherdahongbao.an" : "otherqiaokeli.an"},
                {"WinXiaoHongbaoup" + n, envelopes ? "otherxiaohongbao.an" : "otherxianhua.an"},
                {"WinWuya" + n, "wuya.an"}};
            LayoutWriter w("Window", {{"name", kind + n}});
            for (const auto& [name, picture] : windows) {
                LayoutAttrs a = LayoutBox(name, -30, -150, 60, 80);
                if (pictures)
                    a.push_back({"background", picture});
                w.Leaf("Window", a);
            }
            int countY = -110;
            for (const std::string& c : {"dahongbaonum" + n, "xiaohongbaonum" + n}) {
                // The two counts one above the other beside the thrown gifts.
                LayoutAttrs a = LayoutBox(c, 30, countY, 24, 16);
                countY += 18;
                a.insert(a.end(), {{"number", "0"}, {"labelnum", "0"}, {"diginame", kGameplayDigits}});
                w.Leaf("NumLabel", a);
            }
            Effects(w, {"DahongbaoStart" + n + "1", "XiaohongbaoStart" + n + "1", "WuyaStart" + n});
            out.emplace_back(std::string("GamePlay_VZ\\HongBao\\") + kind + n + ".xml", w.Str());
        }
    return out;
}

struct SPlace {
    int x, y, w, h;
};

// The song screen around the display the state draws itself (the judge bar at y 356 and the
// boards of arrows below it, x 244 to 760, down to y 530): the song's name, level and time along
// the top, the seated players with their scores, the onlookers and the rank down the right, the
// chat in the bottom left corner, the own judgement and streak over the dancers above the judge
// bar, the own score under the boards, the crazy modes' gauge under the song's name. Controls
// with no look of their own (effect holders the state shows and hides) stand below the screen.
const std::map<std::string, SPlace>& ScreenPlaces()
{
    static const std::map<std::string, SPlace> places = [] {
        std::map<std::string, SPlace> p = {
            {"WinStartMusic", {4, 2, 470, 44}},    {"WinGameMain", {4, 2, 470, 44}},
            {"musicname", {10, 6, 220, 18}},       {"musiclev", {236, 6, 80, 18}},
            {"musictime", {320, 6, 150, 18}},      {"s_musicname", {10, 26, 220, 18}},
            {"s_musicbpm", {236, 26, 80, 18}},     {"ReplayExit", {736, 4, 60, 20}},
            {"Playersandlookers", {640, 40, 156, 254}}, {"lookerTitle", {644, 180, 150, 16}},
            {"WinRank", {640, 296, 156, 20}},      {"MyCurRank", {644, 298, 70, 16}},
            {"PlayerCount", {720, 298, 70, 16}},   {"WinRank1", {640, 316, 156, 20}},
            {"MyCurRank1", {644, 318, 70, 16}},    {"PlayerCount1", {720, 318, 70, 16}},
            {"ShortCutWin", {4, 380, 236, 16}},    {"winchat", {4, 400, 236, 196}},
            {"chatmode", {6, 402, 56, 16}},        {"friendchatmode", {64, 402, 56, 16}},
            {"Familychatmode", {122, 402, 56, 16}}, {"expression1", {204, 402, 32, 16}},
            {"ChatList", {6, 420, 230, 124}},      {"FriendChatList", {6, 420, 230, 124}},
            {"FamilyChatList", {6, 420, 230, 124}}, {"ChatEdit", {6, 548, 170, 18}},
            {"ChatSendButton", {180, 548, 56, 18}}, {"AudiLabel", {6, 572, 230, 16}},
            {"WinLogo", {300, 200, 200, 60}},      {"WinCombo", {340, 250, 120, 18}},
            {"WinEftFinish", {250, 180, 300, 60}}, {"LabelFinish", {260, 190, 280, 18}},
            {"LabelFinishPet1", {260, 190, 280, 18}}, {"LabelFinishPet2", {260, 210, 280, 18}},
            {"WinEftFreeStyle", {250, 120, 300, 50}}, {"LabelFreeStyle1", {260, 126, 280, 18}},
            {"LabelFreeStyle2", {260, 146, 280, 18}}, {"myscore", {570, 540, 100, 20}},
            {"mypetscore", {570, 564, 100, 20}},   {"PetShow", {520, 200, 100, 120}},
            {"WinEftCrazyMove", {250, 50, 300, 70}}, {"WinCrazyIn", {250, 50, 300, 70}},
            {"WinMoveIn", {250, 50, 300, 70}},     {"WinCrazyMoveMain", {250, 50, 300, 70}},
            {"move", {250, 50, 60, 24}},           {"crazy", {312, 50, 60, 24}},
            {"move1", {250, 50, 60, 24}},          {"crazy1", {312, 50, 60, 24}},
            {"gauge_font_crazy", {380, 50, 60, 24}}, {"gauge_font_crazy_3", {380, 50, 60, 24}},
            {"gauge_font_level", {450, 50, 24, 24}}, {"gaugeline_y", {260, 80, 200, 12}},
            {"gauge_bar_light", {260, 78, 200, 16}}, {"bonus_small", {470, 78, 80, 18}},
            {"bonus_large", {470, 98, 80, 18}},    {"bouns_large_add", {552, 98, 24, 18}}};
        for (int i = 0; i < 6; ++i) {
            p["nick" + std::to_string(i)] = {644, 44 + 22 * i, 80, 18};
            p["score" + std::to_string(i)] = {726, 44 + 22 * i, 66, 18};
        }
        for (int i = 0; i < 10; ++i)
            p["looker" + std::to_string(i)] = {644 + (i % 2) * 76, 198 + (i / 2) * 18, 74, 16};
        for (int i = 1; i <= 3; ++i) {
            p["PKscore1_team" + std::to_string(i)] = {250, 516 + 20 * i, 140, 18};
            p["PKscore2_team" + std::to_string(i)] = {400, 516 + 20 * i, 140, 18};
        }
        const char* letters[] = {"c2", "r2", "a2", "z2", "y2"};
        for (int i = 0; i < 5; ++i)
            p[std::string("gauge_font_") + letters[i]] = {250 + 26 * i, 50, 24, 24};
        for (int i = 0; i < 3; ++i)
            p["gauge_font_level_" + std::to_string(i)] = {450, 50, 24, 24};
        for (int i = 0; i < 2; ++i) {
            p["gauge_lightning_b" + std::to_string(i)] = {480 + 18 * i, 50, 16, 24};
            p["gauge_lightning_y" + std::to_string(i)] = {480 + 18 * i, 50, 16, 24};
        }
        return p;
    }();
    return places;
}

// The own judgement words over the dancers, above the judge bar, one at a time; their stars in a
// row under them.
bool OwnJudgePlace(const std::string& n, int& star, SPlace& out)
{
    if (n.rfind("WinEft", 0) == 0 && n.find("Star") == std::string::npos && n != "WinEftFinish" &&
        n != "WinEftFreeStyle" && n != "WinEftCrazyMove") {
        out = {340, 300, 120, 32};
        return true;
    }
    if (n.find("Star") != std::string::npos) {
        out = {340 + (star++ % 3) * 42, 334, 36, 14};
        return true;
    }
    return false;
}

std::pair<std::string, std::string> ChatPopMenu()
{
    LayoutWriter w("Screen", {{"name", "GamePlayVZChatPopMenu"}});
    w.Open("Window", LayoutBox("chatmodemenu", 20, 380, 80, 88));
    int y = 0;
    for (const char* n : {"chatmode_cur", "chatmode_friend", "chatmode_family", "chatmode_talkback"}) {
        w.Leaf("Window", LayoutBox(n, 0, y, 80, 20));
        y += 22;
    }
    w.Close();
    return {"GamePlay_VZ\\ChatSysMgr\\RoomPopMenu.xml", w.Str()};
}

std::vector<std::pair<std::string, std::string>> MakeVZGameplayLayouts()
{
    std::vector<std::pair<std::string, std::string>> out;
    std::set<std::string> screens, windows;
    for (int m = 0; m < vzplay::kModes; ++m) {
        if (screens.insert(vzplay::ScreenLayout(uint8_t(m))).second)
            out.emplace_back(vzplay::ScreenLayout(uint8_t(m)), VZGameplayScreenLayout(vzplay::ScreenLayout(uint8_t(m))));
        if (!windows.insert(vzplay::PlayerWindowLayout(uint8_t(m))).second)
            continue;
        for (int seat = 0; seat < 6; ++seat) {
            char file[96];
            std::snprintf(file, sizeof file, vzplay::PlayerWindowLayout(uint8_t(m)), seat);
            out.emplace_back(file, PlayerWindow(seat));
        }
    }
    for (auto& window : GiftWindows(false))
        out.push_back(std::move(window));
    out.push_back(ChatPopMenu());
    return out;
}

// One screen layout; `digits`: its numbers count in the score's digit strip.
std::string VZScreenLayout(const std::string& member, const std::vector<std::string>& leaveOut, bool digits);

} // namespace vzgameplaylayouts

using namespace vzgameplaylayouts;

std::string VZGameplayScreenLayout(const std::string& member, const std::string& leaveOut)
{
    return VZGameplayScreenLayoutWithout(member, {leaveOut});
}

std::string VZGameplayScreenLayoutWithout(const std::string& member, const std::vector<std::string>& leaveOut)
{
    return VZScreenLayout(member, leaveOut, false);
}

std::vector<std::pair<std::string, std::string>> VZGameplayScreensWithDigits()
{
    std::vector<std::pair<std::string, std::string>> out;
    std::set<std::string> screens;
    for (int m = 0; m < vzplay::kModes; ++m)
        if (screens.insert(vzplay::ScreenLayout(uint8_t(m))).second)
            out.emplace_back(vzplay::ScreenLayout(uint8_t(m)), VZScreenLayout(vzplay::ScreenLayout(uint8_t(m)), {}, true));
    return out;
}

namespace vzgameplaylayouts {

std::string VZScreenLayout(const std::string& member, const std::vector<std::string>& leaveOut, bool digits)
{
    const uint8_t mode = uint8_t(ModeOf(member));
    const vzplay::SScreenNames names = vzplay::RequiredScreenNames(mode);
    auto left = [&leaveOut](const std::string& n) {
        for (const std::string& l : leaveOut)
            if (!l.empty() && n == l)
                return true;
        return false;
    };
    LayoutWriter w("Screen", {{"name", "GamePlayVZ"}});
    w.Open("WinMainEffect", LayoutBox("WinMainEffect", 0, 0, 800, 600));
    // The file's path for the tests, below the screen.
    w.Leaf("Label", {{"name", "LayoutMark"}, {"x", "0"}, {"y", "600"}, {"w", "400"}, {"h", "16"}, {"labeltext", member}});
    std::vector<std::string> controls = names.controls;
    controls.insert(controls.end(), vzplay::OptionalScreenControls().begin(), vzplay::OptionalScreenControls().end());
    // The replay shows the companion's mark beside its score.
    if (vzplay::IsPetMode(mode))
        controls.emplace_back("petmark");
    int parked = 0, star = 0;
    bool combo = false;
    for (const std::string& n : controls) {
        if (left(n))
            continue;
        SPlace at{};
        const auto placed = ScreenPlaces().find(n);
        if (n.rfind("NumCombo", 0) == 0) {
            combo = true;
        } else if (placed != ScreenPlaces().end()) {
            at = placed->second;
            Control(w, n, at.x, at.y, at.w, at.h, digits);
        } else if (OwnJudgePlace(n, star, at)) {
            Control(w, n, at.x, at.y, at.w, at.h);
        } else {
            Control(w, n, 10 + (parked % 8) * 98, 620 + (parked / 8) * 22);
            ++parked;
        }
    }
    // The streak under the judgement word: one digit alone, or the tens and units side by side.
    if (combo) {
        w.Open("Window", LayoutBox("ComboOne", 380, 270, 40, 24));
        if (!left("NumCombo1"))
            Control(w, "NumCombo1", 12, 0, 16, 24, digits);
        w.Close();
        w.Open("Window", LayoutBox("ComboTwo", 380, 270, 40, 24));
        if (!left("NumCombo2"))
            Control(w, "NumCombo2", 4, 0, 16, 24, digits);
        if (!left("NumCombo3"))
            Control(w, "NumCombo3", 20, 0, 16, 24, digits);
        w.Close();
    }
    // What the number under the boards is.
    if (std::find(controls.begin(), controls.end(), "myscore") != controls.end() && !left("myscore"))
        w.Leaf("Label", LayoutWith(LayoutBox("ScoreCaption", 520, 540, 48, 20),
                                   {{"labeltext", "得分"}, {"color", "0xFFFFFFFF"}}));
    w.Open("Window", LayoutBox("EffectHost", 0, 580, 10, 10));
    Effects(w, names.effects, leaveOut);
    w.Close().Close();
    return w.Str();
}

} // namespace vzgameplaylayouts

std::vector<std::pair<std::string, std::string>> VZGameplayLayouts() { return MadeOnce<MakeVZGameplayLayouts>(); }

std::vector<std::pair<std::string, std::string>> VZGameplayGiftWindows(bool pictures) { return GiftWindows(pictures); }

const std::vector<SGameplayPicture>& VZGameplayPictures()
{
    static const std::vector<SGameplayPicture> pictures = [] {
        std::vector<SGameplayPicture> p;
        std::set<std::string> folders;
        for (int m = 0; m < vzplay::kModes; ++m)
            for (const std::string& f : vzplay::PicFolders(uint8_t(m), 1))
                if (f != "PlayingExp\\" && folders.insert(f).second) {
                    p.push_back({f, "empty.an", 4, 4, 1, 0x00000000u});
                    p.push_back({f, kVZGameplayPicture, 32, 32, 1, 0xFF60A040u});
                    p.push_back({f, kNormalScoreDigits, 14, 18, 11, kNormalScoreColour, true});
                }
        // The festive overlays' pictures, as the song screen of the first play style has them.
        for (const SGameplayPicture& g : GameplayPictures())
            if (g.folder == "gameplay\\Hongbao\\" && g.name != "empty.an") {
                SGameplayPicture copy = g;
                copy.folder = "GamePlay_VZ\\Hongbao\\";
                p.push_back(copy);
            }
        return p;
    }();
    return pictures;
}

std::vector<std::pair<std::string, std::vector<uint8_t>>> VZGameplayPictureFiles()
{
    return PictureFolderFiles(VZGameplayPictures());
}

} // namespace testsupport
