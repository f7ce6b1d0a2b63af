#include "support/starter/VZGameplayLayouts.h"

#include <algorithm>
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

void Control(LayoutWriter& w, const std::string& n, int x, int y)
{
    if (n == "gaugeline_y") {
        LayoutAttrs a = LayoutBox(n, x, y, 90, 12);
        a.insert(a.end(), {{"forename", kVZGameplayPicture}, {"backname", kVZGameplayPicture}, {"maxrange", "1000"}});
        w.Leaf("ProgressBar", a);
    } else if (n == "ChatEdit") {
        LayoutAttrs a = LayoutBox(n, x, y, 90, 18);
        a.push_back({"limittext", "60"});
        w.Leaf("EditBox", a);
    } else if (n.find("ChatList") != std::string::npos) {
        w.Open("TextList", LayoutBox(n, x, y, 90, 18))
            .Leaf("ScrollBar", {{"need2bt", "false"}})
            .Open("Columns", {{"count", "1"}})
            .Leaf("Column", {{"width", "90"}})
            .Close()
            .Close();
    } else if (IsNumber(n)) {
        LayoutAttrs a = LayoutBox(n, x, y, 90, 18);
        a.insert(a.end(), {{"number", "0"}, {"labelnum", "0"}, {"diginame", kGameplayDigits}});
        w.Leaf("NumLabel", a);
    } else if (n == "PetShow") {
        w.Leaf("AvtShow", LayoutBox(n, x, y, 90, 18));
    } else if (IsLabel(n)) {
        w.Leaf("Label", LayoutBox(n, x, y, 90, 18));
    } else if (ShowsBlock(n)) {
        w.Leaf("Window", LayoutWith(LayoutBox(n, x, y, 90, 18), {{"background", kVZGameplayPicture}}));
    } else {
        w.Leaf("Window", LayoutBox(n, x, y, 90, 18));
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

std::string PlayerWindow(int seat)
{
    const vzplay::SScreenNames names = vzplay::PlayerWindowNames();
    const std::string s = std::to_string(seat);
    LayoutWriter w("Window", LayoutBox("WinPlayer" + s, -60, -150, 120, 100));
    int i = 0;
    for (const std::string& n : names.controls) {
        if (n == "WinPlayer")
            continue;
        Control(w, n + s, (i % 4) * 30, (i / 4) * 20);
        ++i;
    }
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
            for (const std::string& c : {"dahongbaonum" + n, "xiaohongbaonum" + n}) {
                LayoutAttrs a = LayoutBox(c, 30, -110, 24, 16);
                a.insert(a.end(), {{"number", "0"}, {"labelnum", "0"}, {"diginame", kGameplayDigits}});
                w.Leaf("NumLabel", a);
            }
            Effects(w, {"DahongbaoStart" + n + "1", "XiaohongbaoStart" + n + "1", "WuyaStart" + n});
            out.emplace_back(std::string("GamePlay_VZ\\HongBao\\") + kind + n + ".xml", w.Str());
        }
    return out;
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

} // namespace vzgameplaylayouts

using namespace vzgameplaylayouts;

std::string VZGameplayScreenLayout(const std::string& member, const std::string& leaveOut)
{
    return VZGameplayScreenLayoutWithout(member, {leaveOut});
}

std::string VZGameplayScreenLayoutWithout(const std::string& member, const std::vector<std::string>& leaveOut)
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
    w.Leaf("Label", {{"name", "LayoutMark"}, {"x", "0"}, {"y", "0"}, {"w", "400"}, {"h", "16"}, {"labeltext", member}});
    std::vector<std::string> controls = names.controls;
    controls.insert(controls.end(), vzplay::OptionalScreenControls().begin(), vzplay::OptionalScreenControls().end());
    // The replay shows the companion's mark beside its score.
    if (vzplay::IsPetMode(mode))
        controls.emplace_back("petmark");
    int i = 0;
    for (const std::string& n : controls) {
        if (left(n))
            continue;
        Control(w, n, 10 + (i % 8) * 98, 20 + (i / 8) * 22);
        ++i;
    }
    w.Open("Window", LayoutBox("EffectHost", 0, 580, 10, 10));
    Effects(w, names.effects, leaveOut);
    w.Close().Close();
    return w.Str();
}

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
