#include "support/starter/GameplayLayouts.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "state/gameplay/screen/GameplayScreenLayout.h"
#include "support/starter/GameplayDisplayLayout.h"
#include "support/starter/GameplayPictures.h"
#include "support/starter/StatisLayouts.h"
#include "support/files/LayoutWriter.h"
#include "support/MadeOnce.h"

namespace testsupport {

namespace {

LayoutAttrs At(const std::string& name, int x, int y, int w, int h)
{
    return {{"name", name}, {"x", std::to_string(x)}, {"y", std::to_string(y)}, {"w", std::to_string(w)},
            {"h", std::to_string(h)}};
}

// The item battle's and the monster hunt's panels and the show-time marks that the command keys
// and the item and hunt messages drive (windows, bars and effects; none is required).
std::vector<std::string> KeyPanelControls()
{
    std::vector<std::string> names = {"itemavtar", "winItemshanbi", "shanbi", "winItemfantan", "fantan", "space",
                                      "light", "Key_shift", "itemtimer_progress", "itemtimer_progress1"};
    for (int i = 0; i < 6; ++i)
        for (const char* f : {"item%d", "avttarget%d", "playeravt%d"}) {
            char name[32];
            std::snprintf(name, sizeof name, f, i);
            names.push_back(name);
        }
    for (int i = 1; i <= 3; ++i)
        for (const char* f : {"EnergyProgress%d", "EnergyEft%d", "EnergyLevel%d"}) {
            char name[32];
            std::snprintf(name, sizeof name, f, i);
            names.push_back(name);
        }
    return names;
}

std::vector<std::string> KeyPanelEffects()
{
    std::vector<std::string> names = {"AlphaItemshanbi", "AlphaItemfantan", "TransShowTimeLean1"};
    for (int i = 0; i < 6; ++i)
        for (const char* f : {"Transwinplayer0%d", "Transwinplayer1%d"}) {
            char name[32];
            std::snprintf(name, sizeof name, f, i);
            names.push_back(name);
        }
    return names;
}

// Every name any mode asks of a layout: the union over the modes that add names.
gameplay::SRequiredNames AllNames()
{
    gameplay::SRequiredNames all;
    std::set<std::string> seen;
    // {special, key style, game mode, show time, family battle, plain room, room game mode, room
    // family byte, partner, gift theme}: every set of names the panels add.
    const gameplay::SScreenMode modes[] = {
        {0, 0, 0, 0, 0},           {0, 3, 0, 0, 0},          {0, 4, 0, 0, 0},       {0, 5, 0, 0, 0},
        {1, 0, 0, 0, 0},           {0, 0, 5, 0, 0},          {2, 0, 0, 0, 0},       {4, 7, 0, 0, 0},
        {0, 6, 0, 0, 0},           {0, 0, 1, 0, 0},          {0, 0, 7, 0, 0},       {0, 0, 7, 0, 1},
        {0, 0, 6, 0, 0},           {0, 0, 8, 0, 0},          {0, 0, 11, 0, 0},      {0, 0, 0, 1, 0},
        {0, 0, 0, 0, 0, 1, 0, 0, 1, 2}};
    for (const auto& mode : modes) {
        const gameplay::SRequiredNames r = gameplay::RequiredScreenNames(mode);
        for (const std::string& n : r.controls)
            if (seen.insert(n).second)
                all.controls.push_back(n);
        for (const std::string& n : r.effects)
            if (seen.insert(n).second)
                all.effects.push_back(n);
    }
    for (const char* optional : {"FriendChatList", "FamilyChatList", "AddPerScore", "winFriendStart", "winFriendEnd",
                                 "FriendPercent", "PLM_RING", "PetCooky_Pro"})
        all.controls.push_back(optional);
    for (const std::string& n : KeyPanelControls())
        if (seen.insert(n).second)
            all.controls.push_back(n);
    for (const std::string& n : KeyPanelEffects())
        if (seen.insert(n).second)
            all.effects.push_back(n);
    const SGameplayDisplayNames& display = GameplayDisplayNames();
    for (const auto* list : {&display.controls, &display.progressBars})
        for (const std::string& n : *list)
            if (seen.insert(n).second)
                all.controls.push_back(n);
    for (const auto* list : {&display.effects, &display.rotations})
        for (const std::string& n : *list)
            if (seen.insert(n).second)
                all.effects.push_back(n);
    for (const char* optional : {"AlphaTranFriendStart", "AlphaTranFriendEnd"})
        all.effects.push_back(optional);
    // The stage match's two bars and their marker (last, so that the other cells keep their
    // places).
    for (const char* stage : {"Stage_Me_Progress", "Stage_NPC_Progress", "stageprogresscenter"})
        all.controls.push_back(stage);
    return all;
}

bool IsLabel(const std::string& n)
{
    return n.rfind("s_music", 0) == 0 || n.rfind("nick", 0) == 0 || n.rfind("looker", 0) == 0 ||
           n == "musicname" || n == "musiclev" || n == "musictime" || n == "AudiLabel" || n.rfind("score", 0) == 0 ||
           n == "MyCurRank" || n == "PlayerCount" || n == "CurPlayer1Name" || n == "CurPlayer2Name" ||
           n == "catchball_amount";
}

// The count-up number labels.
bool IsNumber(const std::string& n)
{
    return n == "myscore" || n == "AddPerScore" || n == "FriendPercent" || n == "myscore_Moster" ||
           n == "EnergyScore" || n == "EnergyBonus" || n == "myscore_degree" || n == "myPLIscore" ||
           n.rfind("PKscore", 0) == 0;
}

bool IsBar(const std::string& n)
{
    return n.find("_progress") != std::string::npos || n.find("_Progress") != std::string::npos ||
           n.rfind("EnergyProgress", 0) == 0 || n == "PetCooky_Pro";
}

const char* const kStageLayout = "GamePlay\\PlayMatchStage\\QelGamePlayMatchStage.xml";

struct SPlace {
    int x, y, w, h;
};

// The plain song's screen beside the note panel (which takes the left 316 pixels): the song's
// name, level and time along the top, the seated players with their scores and life bars and the
// onlookers down the right, the chat under the dancers, and the player's own life bar, score and
// rank along the bottom. The plain song's other controls have no look of their own (windows the
// screen shows and hides, holders of effects) and stand out of the way.
const std::map<std::string, SPlace>& NormalPlaces()
{
    static const std::map<std::string, SPlace> places = [] {
        std::map<std::string, SPlace> p = {
            {"winmusicname", {324, 2, 472, 44}},  {"musicname", {330, 6, 220, 18}},
            {"musiclev", {560, 6, 80, 18}},       {"musictime", {650, 6, 80, 18}},
            {"s_musicname", {330, 24, 220, 18}},  {"s_musiclevel", {560, 24, 80, 18}},
            {"s_musicbpm", {650, 24, 80, 18}},    {"MusicAttr", {740, 6, 56, 36}},
            {"Playersandlookers", {640, 56, 156, 380}}, {"lookerTitle", {644, 300, 150, 16}},
            {"winchat", {324, 450, 300, 100}},    {"winchat2", {324, 450, 300, 100}},
            {"chatmode", {324, 452, 60, 16}},     {"friendchatmode", {388, 452, 60, 16}},
            {"Familychatmode", {452, 452, 60, 16}}, {"ShortCutWin", {516, 452, 100, 16}},
            {"ChatList", {324, 470, 300, 60}},    {"ChatEdit", {324, 532, 230, 18}},
            {"ChatSendButton", {558, 532, 60, 18}}, {"AudiLabel", {324, 430, 200, 16}},
            {"WinMyHp", {324, 556, 472, 42}},     {"MyHpBack", {330, 576, 240, 14}},
            {"myhp_progress", {330, 576, 240, 14}}, {"HpEft_Progress", {330, 574, 6, 18}},
            {"MyFullHp", {574, 574, 60, 18}},     {"magic_progress", {330, 592, 240, 4}},
            {"myscore", {640, 558, 154, 18}},     {"WinRank", {640, 580, 154, 18}},
            {"MyCurRank", {644, 580, 70, 16}},    {"PlayerCount", {720, 580, 70, 16}},
            {"PetShow", {540, 360, 90, 80}},      {"expression1", {324, 60, 40, 40}},
            {"win2", {324, 100, 8, 8}},           {"normalgame", {324, 100, 8, 8}},
            {"PKgame", {324, 100, 8, 8}}};
        for (int i = 0; i < 6; ++i) {
            p["nick" + std::to_string(i)] = {644, 60 + 38 * i, 80, 16};
            p["score" + std::to_string(i)] = {726, 60 + 38 * i, 66, 16};
            p["hp" + std::to_string(i) + "_progress"] = {644, 80 + 38 * i, 120, 6};
        }
        for (int i = 0; i < 10; ++i)
            p["looker" + std::to_string(i)] = {644 + (i % 2) * 76, 318 + (i / 2) * 16, 74, 16};
        return p;
    }();
    return places;
}

// Every screen mode the layouts serve: {special, key style, game mode, show time, family battle}.
template <typename F>
void ForEachScreenMode(F&& f)
{
    for (int special = 0; special <= 4; ++special)
        for (int key = 0; key <= 7; ++key)
            for (int game : {0, 1, 2, 5, 6, 7, 8})
                for (int show = 0; show <= 1; ++show)
                    for (int family = 0; family <= 1; ++family)
                        f(gameplay::SScreenMode{uint8_t(special), uint8_t(key), game, uint8_t(show), uint8_t(family)});
}

// The names each layout file's own mode asks for: the simplest mode that chooses the file (the
// fewest values set; a file chosen by the special mode or the key style serves other game modes
// too, whose panels are theirs), and the couple's windows (which no mode requires) in the
// couple's file.
const std::map<std::string, std::set<std::string>>& OwnNamesByFile()
{
    static const std::map<std::string, std::set<std::string>> names = [] {
        std::map<std::string, std::pair<int, gameplay::SScreenMode>> simplest;
        ForEachScreenMode([&simplest](const gameplay::SScreenMode& m) {
            const int set = (m.special != 0) + (m.keyStyle != 0) + (m.gameMode != 0) + (m.showTime != 0) +
                            (m.familyBattle != 0);
            const auto [it, added] = simplest.emplace(gameplay::ScreenLayoutFile(m), std::make_pair(set, m));
            if (!added && set < it->second.first)
                it->second = {set, m};
        });
        std::map<std::string, std::set<std::string>> n;
        for (const auto& [file, mode] : simplest)
            for (const std::string& c : gameplay::RequiredScreenNames(mode.second).controls)
                n[file].insert(c);
        for (const char* couple : {"winFriendStart", "winFriendEnd", "FriendPercent"})
            n["gameplay\\PlayLove\\GamePlayLove.xml"].insert(couple);
        n["gameplay\\PlayItem\\GamePlayItem.xml"].insert("AddPerScore");
        n["gameplay\\PlayPet\\GamePlayPet.xml"].insert("PetCooky_Pro");
        n["gameplay\\PlayPli\\GamePlayPli.xml"].insert("PLM_RING");
        return n;
    }();
    return names;
}

// The modes' own panels at places of their own: the duel of the PK and family songs (the two
// dancers' names and lives, the teams' scores below) and the couple's windows along the top of
// the dancers' stage, under the song's name.
const std::map<std::string, SPlace>& ModePlaces()
{
    static const std::map<std::string, SPlace> places = [] {
        std::map<std::string, SPlace> p = {
            {"CurPlayer1Name", {330, 50, 150, 16}},  {"CurPlayer2Name", {484, 50, 150, 16}},
            {"lefthp_progress", {330, 68, 150, 12}}, {"righthp_progress", {484, 68, 150, 12}},
            {"winFriendStart", {330, 50, 150, 40}},  {"winFriendEnd", {484, 50, 150, 40}},
            {"FriendPercent", {500, 60, 70, 18}},    {"AddPerScore", {640, 538, 154, 18}}};
        for (int i = 0; i < 3; ++i) {
            p["PKscore1_team" + std::to_string(i + 1)] = {330, 84 + 20 * i, 100, 18};
            p["PKscore2_team" + std::to_string(i + 1)] = {534, 84 + 20 * i, 100, 18};
        }
        for (int i = 0; i < 4; ++i)
            p["PKFlag" + std::to_string(i + 1)] = {436, 84 + 16 * i, 92, 14};
        return p;
    }();
    return places;
}

// A flowing control's size: a bar, a number of seven digits, a label, or a window of the
// display's pictures (24 x 24).
std::pair<int, int> FlowSize(const std::string& n)
{
    if (IsBar(n))
        return {150, 8};
    if (IsNumber(n))
        return {100, 18};
    if (IsLabel(n))
        return {100, 16};
    return {24, 24};
}

// The rest of a mode's own controls, in the order they come, fill the free parts of the plain
// song's screen: the top of the dancers' stage, then the corner right of the chat; what finds no
// room stands below the screen with the other modes' controls.
class CModePanelFlow {
public:
    bool Place(std::pair<int, int> size, SPlace& out)
    {
        const auto [w, h] = size;
        static const SPlace kRegions[] = {{324, 50, 312, 124}, {628, 440, 168, 96}};
        for (; region < std::size(kRegions); ++region, x = 0, y = 0, rowHeight = 0) {
            const SPlace& r = kRegions[region];
            if (x + w > r.w) {
                x = 0;
                y += rowHeight + 2;
                rowHeight = 0;
            }
            if (y + h > r.h || w > r.w)
                continue;
            out = {r.x + x, r.y + y, w, h};
            x += w + 4;
            rowHeight = std::max(rowHeight, h);
            return true;
        }
        return false;
    }

private:
    size_t region = 0;
    int x = 0, y = 0, rowHeight = 0;
};

// The stage screen's own controls at places of their own: the stage panel with the two
// portraits, the bars and their marker between them, the hidden award row and round
// backgrounds, and the side panels the layout rule moves.
std::vector<std::pair<std::string, LayoutAttrs>> StageControls()
{
    std::vector<std::pair<std::string, LayoutAttrs>> c;
    auto add = [&c](const std::string& kind, LayoutAttrs a) { c.emplace_back(kind, std::move(a)); };
    add("Window", At("Stage", 200, 440, 400, 80));
    add("Window", At("touxiangL", 210, 450, kStagePortraitSide, kStagePortraitSide));
    add("Window", At("touxiangR", 550, 450, kStagePortraitSide, kStagePortraitSide));
    add("Window", At("StageProgress", 260, 460, 280, 40));
    for (const char* bar : {"Stage_Me_Progress", "Stage_NPC_Progress"}) {
        LayoutAttrs a = At(bar, 300, 466, 200, 12);
        a.insert(a.end(), {{"forename", kStageBarPicture}, {"backname", "empty.an"}, {"maxrange", "1000"}});
        add("ProgressBar", a);
    }
    LayoutAttrs marker = At("stageprogresscenter", 396, 460, 8, 24);
    marker.push_back({"background", kStageMarkerPicture});
    add("Window", marker);
    for (int k = 1; k <= 10; ++k) {
        const std::string n = std::to_string(k);
        add("Window", At("scalewin" + n, 20 + k * 60, 100, 48, 48));
        add("Window", At("stage_win" + n, 20 + k * 60, 100, 48, 48));
        add("Window", At("item" + n, 20 + k * 60, 100, 48, 48));
        add("Window", At("boom" + n, 20 + k * 60, 100, 48, 48));
    }
    for (int k = 1; k <= 5; ++k) {
        add("Window", At("BG_Stage" + std::to_string(k), 0, 0, 800, 600));
        add("Window", At("BG_Stage" + std::to_string(k) + "_bg", 0, 0, 800, 600));
    }
    for (const char* side : {"MusicAttr", "winchat2", "Playersandlookers"})
        add("Window", At(side, 600, 300, 100, 40));
    return c;
}

} // namespace

std::string GameplayScreenLayout(const std::string& member, const std::string& leaveOut, bool pictures)
{
    LayoutWriter w("Screen", {{"name", "GamePlay"}});
    w.Open("WinMainEffect", At("WinMainEffect", 0, 0, 800, 600));
    // The file's path for the tests, below the screen (the note panel takes the top left).
    w.Leaf("Label", {{"name", "LayoutMark"}, {"x", "0"}, {"y", "600"}, {"w", "400"}, {"h", "16"},
                     {"labeltext", member}});
    const bool stage = member == kStageLayout;
    std::set<std::string> stageNames;
    if (stage)
        for (const auto& [kind, attrs] : StageControls())
            stageNames.insert(attrs.front().second);
    // The stage's panel first: the earlier children are drawn over the later ones.
    if (stage)
        for (const auto& [kind, attrs] : StageControls())
            if (attrs.front().second != leaveOut)
                w.Leaf(kind, attrs);
    // A placed control has the plain song's look: its bars show no percentage, its numbers are a
    // row of digits of the score's strip (with the pictures). The other modes' controls below the
    // screen stand bare.
    const auto control = [&w, pictures](const std::string& n, int x, int y, int cw, int ch, bool placed) {
        if (IsBar(n))
            w.Leaf("ProgressBar", [&] {
                LayoutAttrs a = At(n, x, y, placed ? cw : 90, placed ? ch : 12);
                const bool own = n == "myhp_progress";
                // The life bar's end mark (HpEft_Progress) has no look of its own.
                const char* fore = !placed                   ? kGameplayPicture
                                   : own                     ? kNormalLifePicture
                                   : n == "HpEft_Progress" ? "empty.an"
                                                             : kNormalPlayerLifePicture;
                a.insert(a.end(), {{"forename", fore}, {"backname", placed ? "empty.an" : kGameplayPicture},
                                   {"maxrange", "1000"}});
                if (placed)
                    a.push_back({"statictext", " "});
                return a;
            }());
        else if (n == "ChatEdit")
            w.Leaf("EditBox", [&] {
                LayoutAttrs a = At(n, x, y, placed ? cw : 90, 18);
                a.push_back({"limittext", "60"});
                return a;
            }());
        else if (n.find("ChatList") != std::string::npos)
            w.Open("TextList", At(n, x, y, placed ? cw : 90, placed ? ch : 18))
                .Leaf("ScrollBar", {{"need2bt", "false"}})
                .Open("Columns", {{"count", "1"}})
                .Leaf("Column", {{"width", placed ? std::to_string(cw) : "90"}})
                .Close()
                .Close();
        else if (IsNumber(n))
            w.Leaf("NumLabel", [&] {
                LayoutAttrs a = At(n, x, y, placed ? cw : 90, 18);
                // With the pictures a placed number counts in the digits of the score's strip
                // that its width holds (no leading zeros). Otherwise no digit positions: most
                // tests write these layouts without the pictures, and a position without a
                // digit picture could not be made.
                const int digits = std::min(kNormalScorePositions, cw / 14);
                if (pictures && placed && digits > 0)
                    a.insert(a.end(), {{"number", "0"}, {"labelnum", std::to_string(digits)},
                                       {"diginame", kNormalScoreDigits}, {"hidezero", "true"}});
                else
                    a.insert(a.end(), {{"number", "0"}, {"labelnum", "0"}, {"diginame", kGameplayDigits}});
                return a;
            }());
        else if (n == "PetShow" || n.rfind("playeravt", 0) == 0) // the pet show, the hunters' portraits
            w.Leaf("AvtShow", At(n, x, y, placed ? cw : 90, placed ? ch : 18));
        else if (n.rfind("avttarget", 0) == 0) // the item battle's target portraits
            w.Leaf("AvtShow", At(n, x, y, placed ? cw : 90, placed ? ch : 18));
        else if (IsLabel(n))
            w.Leaf("Label", At(n, x, y, placed ? cw : 90, placed ? ch : 18));
        else
            w.Leaf("Window", At(n, x, y, placed ? cw : 90, placed ? ch : 18));
    };
    // Every song screen is the plain song's: the note panel on the left, the song along the top,
    // the players down the right, the chat and the own life and score along the bottom; the
    // file's own modes add their panels (ModePlaces, then the free parts of the screen).
    static const std::set<std::string> kNone;
    const auto own = OwnNamesByFile().find(member);
    const std::set<std::string>& ownNames = own != OwnNamesByFile().end() ? own->second : kNone;
    const bool normal = member == kGameplayNormalLayout;
    CModePanelFlow flow;
    std::vector<std::string> rest;
    for (const std::string& n : AllNames().controls) {
        if (n == leaveOut || stageNames.count(n))
            continue;
        if (const auto place = NormalPlaces().find(n); place != NormalPlaces().end()) {
            control(n, place->second.x, place->second.y, place->second.w, place->second.h, true);
            continue;
        }
        // The plain song's own file keeps every other control out of sight.
        if (normal || !ownNames.count(n)) {
            rest.push_back(n);
            continue;
        }
        SPlace at{};
        if (const auto place = ModePlaces().find(n); place != ModePlaces().end()) {
            at = place->second;
        } else if (!flow.Place(FlowSize(n), at)) {
            rest.push_back(n);
            continue;
        }
        control(n, at.x, at.y, at.w, at.h, true);
    }
    // The controls of the other modes (every layout holds every name any mode asks for): in a
    // grid below the screen, out of sight.
    w.Open("Window", At("OtherModes", 0, 600, 800, 1200));
    int i = 0;
    for (const std::string& n : rest) {
        const int x = 10 + (i % 8) * 98, y = 20 + (i / 8) * 22;
        ++i;
        control(n, x, y, 90, 18, false);
    }
    w.Close();
    // The screen's effects run on a window of their own.
    w.Open("Window", At("EffectHost", 0, 580, 10, 10)).Open("Effects");
    const std::vector<std::string>& rotations = GameplayDisplayNames().rotations;
    for (const std::string& n : AllNames().effects)
        if (n != leaveOut && std::find(rotations.begin(), rotations.end(), n) != rotations.end())
            w.Leaf("Circumgyrate", {{"name", n}, {"start_angle", "0"}, {"end_angle", "360"}, {"elapse", "50"},
                                    {"period", "50"}});
        else if (n.rfind("TransHongbao", 0) == 0) // the award scenes wait for one pass
            w.Leaf("AlphaBlend", {{"name", n}, {"start_alpha_rate", "1"}, {"end_alpha_rate", "1"}, {"elapse", "100"},
                                  {"period", "100"}, {"repeat_times", "1"}});
        else if (n != leaveOut)
            w.Leaf("AlphaBlend", {{"name", n}, {"start_alpha_rate", "1"}, {"end_alpha_rate", "1"}, {"elapse", "100"},
                                  {"period", "100"}});
    w.Close().Close();
    return w.Str();
}

std::vector<std::pair<std::string, std::string>> GameplayGiftWindows(bool pictures)
{
    std::vector<std::pair<std::string, std::string>> out;
    for (const char* kind : {"WinHonbbao", "WinLover"})
        for (int k = 0; k < 6; ++k) {
            const std::string n = std::to_string(k);
            LayoutWriter w("Window", {{"name", kind + n}});
            // A marker whose tag is the window's own file, so that a test tells them apart; it
            // shows nothing.
            w.Leaf("Label", {{"name", "GiftWindowMark" + n}, {"x", "0"}, {"y", "0"}, {"w", "1"}, {"h", "1"},
                             {"value", kind + n}});
            // What the slot's dancer threw (big and small, or chocolate and flower) with its count,
            // each fading out by its start effect once thrown, and the crow of nothing received.
            const bool envelopes = std::string(kind) == "WinHonbbao";
            const std::string thrown[2] = {envelopes ? "otherdahongbao.an" : "otherqiaokeli.an",
                                           envelopes ? "otherxiaohongbao.an" : "otherxianhua.an"};
            const std::string digits[2] = {envelopes ? "otherdahongbaonum.an" : "qiaokelinum.an",
                                           envelopes ? "otherxiaohongbaonum.an" : "xianhuanum.an"};
            const std::string up[2] = {"WinDaHongbaoup" + n, "WinXiaoHongbaoup" + n};
            const std::string count[2] = {"dahongbaonum" + n, "xiaohongbaonum" + n};
            const std::string start[2] = {"DahongbaoStart" + n + "1", "XiaohongbaoStart" + n + "1"};
            auto fade = [&w](const std::string& effect) {
                w.Open("Effects");
                w.Leaf("AlphaBlend", {{"name", effect}, {"start_alpha_rate", "1"}, {"end_alpha_rate", "0"},
                                      {"elapse", "1000"}, {"period", "1000"}, {"repeat_times", "1"}});
                w.Close();
            };
            // Without the pictures (most tests) the same controls stand bare: a picture or digit
            // strip the archive lacks would fail the window.
            for (int i = 0; i < 2; ++i) {
                LayoutAttrs a = At(up[i], -30, -150, 60, 80);
                if (pictures)
                    a.push_back({"background", thrown[i]});
                w.Open("Window", a);
                fade(start[i]);
                w.Close();
                // The two counts one above the other beside the thrown gifts.
                LayoutAttrs c = At(count[i], 30, -110 + i * 18, 24, 16);
                c.insert(c.end(), {{"number", "0"},
                                   {"labelnum", pictures ? "2" : "0"},
                                   {"diginame", pictures ? digits[i] : kGameplayDigits}});
                w.Leaf("NumLabel", c);
            }
            LayoutAttrs crow = At("WinWuya" + n, -30, -150, 60, 60);
            if (pictures)
                crow.push_back({"background", "wuya.an"});
            w.Open("Window", crow);
            fade("WuyaStart" + n);
            w.Close();
            out.emplace_back(std::string("GamePlay\\HongBao\\") + kind + n + ".xml", w.Str());
        }
    return out;
}

std::pair<std::string, std::string> GameplayChatPopMenu()
{
    LayoutWriter w("Screen", {{"name", "GamePlayChatPopMenu"}});
    w.Open("Window", At("chatmodemenu", 20, 380, 80, 88));
    int y = 0;
    for (const char* n : {"chatmode_cur", "chatmode_friend", "chatmode_family", "chatmode_talkback"}) {
        w.Leaf("Window", At(n, 0, y, 80, 20));
        y += 22;
    }
    w.Close();
    return {"GamePlay\\ChatSysMgr\\RoomPopMenu.xml", w.Str()};
}

static std::vector<std::pair<std::string, std::string>> MakeGameplayScreenLayouts()
{
    std::set<std::string> files;
    ForEachScreenMode([&files](const gameplay::SScreenMode& m) { files.insert(gameplay::ScreenLayoutFile(m)); });
    // The match's normal look has a layout of its own; its item and show-time looks share the
    // song's.
    files.insert("gameplay\\PlayNormal\\GamePlayNormalMatch.xml");
    files.insert(kStageLayout); // the stage match's
    std::vector<std::pair<std::string, std::string>> out;
    for (const std::string& f : files)
        out.emplace_back(f, GameplayScreenLayout(f));
    return out;
}

std::vector<std::pair<std::string, std::string>> GameplayScreenLayouts()
{
    return MadeOnce<MakeGameplayScreenLayouts>();
}

} // namespace testsupport
