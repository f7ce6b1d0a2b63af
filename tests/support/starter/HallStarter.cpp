#include "support/starter/HallStarter.h"

#include "support/starter/HallLobbyLayout.h"

#include <cmath>
#include <cstdio>

#include "platform/math/Matrix.h"
#include "platform/math/Vector.h"
#include "state/hall/HallFlights.h"
#include "support/MadeOnce.h"
#include "support/files/ArchiveWriter.h"
#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"
#include "support/files/SceneFiles.h"
#include "support/files/StageSceneWriter.h"
#include "system/scene/CameraFile.h"
#include "system/scene/CameraMgr.h"
#include "system/stage/StageCatalogue.h"
#include "system/stage/StageScene.h"

namespace testsupport {

// File-local names in a namespace of their own: the starter files compile together.
namespace hall_starter {

using layout::Bg;
using layout::Box;
using layout::Btn;
using layout::Text;
using layout::With;

constexpr const char* kFolder = "StateCommunityHall\\";

// Screen centres of the seven buildings and the exit gate from the overview camera.
constexpr int kCentres[8][2] = {{120, 200}, {260, 150}, {400, 200}, {540, 150},
                                {680, 200}, {580, 360}, {220, 360}, {400, 440}};
const char* const kBuildingNames[8] = {"排行大厅", "娱乐场所", "婚礼殿堂", "商城", "舞蹈大厅", "家族中心", "小屋", "出口"};
const char* const kTipNames[7] = {"ranktips", "playzonetips", "weddingtips", "shoptips", "dancetips", "familytips", "housetips"};
const char* const kMapObjects[8][2] = {
    {"CommunityHall\\rank", "rank"},     {"CommunityHall\\playzone", "playzone"}, {"CommunityHall\\wedding", "wedding"},
    {"CommunityHall\\shop", "shop"},     {"CommunityHall\\dance", "dance"},       {"CommunityHall\\family", "family"},
    {"CommunityHall\\house", "com_house"}, {"CommunityHall\\exit", "exit"},
};
const uint32_t kBuildingColours[8] = {0xFFB04040u, 0xFFB08040u, 0xFFC060A0u, 0xFF40A0B0u,
                                      0xFF4060C0u, 0xFF60B050u, 0xFFA0A040u, 0xFF808080u};

std::string N(const char* format, int a)
{
    char name[64];
    std::snprintf(name, sizeof name, format, a);
    return name;
}

struct SWriter {
    LayoutWriter w{"Screen", {{"name", "StateCommunityHall"}}};
    std::vector<std::string> names;
    std::vector<std::string> effects;

    void Button(const std::string& name, int x, int y, int width, int height, const std::string& text, const char* picture)
    {
        names.push_back(name);
        w.Leaf("Button", Btn(Text(Box(name, x, y, width, height), text), picture));
    }
    void Label(const std::string& name, int x, int y, int width, int height, const std::string& text = "")
    {
        names.push_back(name);
        w.Leaf("Label", With(Text(Box(name, x, y, width, height), text), {{"color", "ffffffff"}}));
    }
    void Open(const char* kind, const std::string& name, int x, int y, int width, int height, const char* picture = nullptr)
    {
        names.push_back(name);
        w.Open(kind, picture ? Bg(Box(name, x, y, width, height), picture) : Box(name, x, y, width, height));
    }
    void Close() { w.Close(); }
    void Alpha(const std::string& name, const char* from, const char* to, int ms)
    {
        effects.push_back(name);
        w.Leaf("AlphaBlend", {{"name", name}, {"start_alpha_rate", from}, {"end_alpha_rate", to}, {"elapse", "20"},
                              {"period", std::to_string(ms)}, {"repeat_times", "1"}});
    }
    void Move(const std::string& name, int x, int y, int ms)
    {
        effects.push_back(name);
        w.Leaf("TransForm", {{"name", name}, {"targetx", std::to_string(x)}, {"targety", std::to_string(y)},
                             {"elapse", "20"}, {"period", std::to_string(ms)}, {"repeat_times", "1"}});
    }
};

// A building's buttons on a panel that waits off screen and slides in on arrival.
void BuildingPanel(SWriter& s, const char* panel, int y, const char* in, const char* out,
                   std::initializer_list<std::pair<const char*, const char*>> buttons)
{
    s.Open("Window", panel, 820, y, 160, 130, "hall_panel");
    s.w.Open("Effects");
    s.Move(in, 620, y, 300);
    s.Move(out, 820, y, 300);
    s.w.Close();
    int row = 0;
    for (const auto& [name, text] : buttons)
        s.Button(name, 10, 8 + 40 * row++, 140, 32, text, "hall_building_button");
    s.Close();
}

std::string MakeScreen(std::vector<std::string>* names, std::vector<std::string>* effects)
{
    SWriter s;
    // The lobby view over the dance building.
    WriteHallLobbyView(s.w, s.names, s.effects);
    // The hall-button bar.
    s.Open("Window", "hallwin0", 0, 540, 800, 60, "hall_bar");
    s.w.Open("Effects");
    s.Alpha("tranhallwin0_0", "0", "1", 300);
    s.Alpha("tranhallwin0_1", "1", "0", 300);
    s.w.Close();
    s.Label("CommunityName", 10, 20, 100, 20, "社区大厅");
    const struct {
        const char* name;
        const char* text;
    } bar[] = {{"hallhouse", "信息"}, {"hallrank", "娱乐"}, {"hallset", "赛事"}, {"hallwedding", "消息"},
               {"hallRainbow", "七彩"}, {"lobbyrightsgame", "权利"}, {"lobbyTHouse", "藏宝"}, {"hallexit", "返回"}};
    int x = 120;
    for (const auto& b : bar) {
        s.Button(b.name, x, 14, 80, 32, b.text, "hall_bar_button");
        x += 84;
    }
    s.Close();
    BuildingPanel(s, "hallshoppanel", 100, "transhop1", "transhop2", {{"shop1", "进入商城"}, {"shop2", "周边商品"}});
    BuildingPanel(s, "hallweddingpanel", 100, "tranwedding1", "tranwedding2", {{"wedding1", "结婚"}, {"wedding2", "密友"}});
    BuildingPanel(s, "hallhousepanel", 100, "tranhouse1", "tranhouse2",
                  {{"MyHouse", "我的小屋"}, {"Createhouse", "创建同居"}, {"Intohouse", "进入同居"}});
    s.Button("BnBubble", 700, 10, 90, 28, "家族道具", "hall_bubble");
    // Task markers: three per task slot, one shown at a time, beside the slot's task giver.
    s.Label("hallgiverstitle", 716, 40, 80, 16, "每日任务");
    for (int slot = 0; slot < 5; ++slot)
        for (int m = 0; m < 3; ++m) {
            const int i = 3 * slot + m;
            s.names.push_back(N("task%d", i));
            s.w.Leaf("Label", Bg(Box(N("task%d", i), 760, 60 + 40 * slot, 24, 24), (std::string("hall_task") + char('0' + m)).c_str()));
        }
    // Tips, name labels and glows of the buildings: the overview's, which the lobby view covers
    // whole while it shows, so they stand in a window of the lobby view's box.
    s.Open("Window", "HallOverview", 0, 0, 800, 540);
    for (int i = 0; i < 8; ++i) {
        const SHallBox box = HallBuildingBox(i);
        if (i < 7) {
            s.names.push_back(kTipNames[i]);
            s.w.Leaf("Label", With(Text(Bg(Box(kTipNames[i], box.x, box.y - 26, box.w, 24), "hall_tip"), kBuildingNames[i]),
                                   {{"color", "ff202020"}}));
            s.Open("Window", N("hallname%d", i), box.x, box.y + box.h + 2, box.w, 20);
            s.w.Open("Effects");
            s.Alpha(N("tranwin%d_0", i), "0.5", "1", 150);
            s.Alpha(N("tranwin%d_1", i), "1", "0.8", 150);
            s.w.Close();
            s.Label(N("hallnametext%d", i), 0, 0, box.w, 20, kBuildingNames[i]);
            s.Close();
        } else {
            // The exit gate has no name label the hall looks up; its caption is the picture's
            // own, so that the grey gate reads as the way out.
            s.w.Leaf("Label", With(Text(Box("hallexitcaption", box.x, box.y + box.h + 2, box.w, 20), kBuildingNames[i]),
                                   {{"color", "ffffffff"}}));
        }
        s.Open("Window", N("guangyun%d", i), box.x, box.y, box.w, box.h, "hall_glow");
        s.w.Open("Effects");
        s.Alpha(N("AlphaGuangyun%dShow", i), "0", "1", 250);
        s.Alpha(N("AlphaGuangyun%dHide", i), "1", "0", 250);
        s.w.Close();
        s.Close();
    }
    s.Close();
    // The picking surface over the whole scene, under everything else.
    s.Label("shortcut", 0, 0, 800, 600);
    if (names)
        *names = s.names;
    if (effects)
        *effects = s.effects;
    return s.w.Str();
}

std::string MakeScreenText()
{
    return MakeScreen(nullptr, nullptr);
}

struct SNames {
    std::vector<std::string> controls, effects;
};
SNames MakeNames()
{
    SNames n;
    MakeScreen(&n.controls, &n.effects);
    return n;
}

// The overview camera and the world point that shows at a screen point `depth` units ahead.
struct SView {
    float eye[3], target[3];
};
const SView kOverview{{-180, 254, -604}, {-98, 194, -237}};
constexpr float kFov = 0.733038f;
constexpr float kDepth = 380.0f;
constexpr float kHalfSide = 22.0f;
constexpr float kGiverHalfSide = 5.0f; // about 23 pixels from the overview
constexpr uint32_t kGiverColour = 0xFFE0A040u;

// The task slot whose first giver object `i` is, or -1 (the slots' givers are 32-34, 35-36,
// 37-38, 41 and 42).
int TaskGiverSlot(int i)
{
    switch (i) {
    case 32: return 0;
    case 35: return 1;
    case 37: return 2;
    case 41: return 3;
    case 42: return 4;
    default: return -1;
    }
}

std::array<float, 3> WorldAt(int sx, int sy)
{
    using namespace plat::math;
    const Vector3 eye(kOverview.eye[0], kOverview.eye[1], kOverview.eye[2]);
    const Vector3 at(kOverview.target[0], kOverview.target[1], kOverview.target[2]);
    const Vector3 up(0, 1, 0);
    Matrix view, inverse;
    MatrixLookAtLH(&view, &eye, &at, &up);
    MatrixInverse(&inverse, nullptr, &view);
    const float t = std::tan(kFov / 2);
    const float nx = float(sx) / 400.0f - 1.0f, ny = 1.0f - float(sy) / 300.0f;
    const Vector3 local(nx * kDepth * t * (4.0f / 3.0f), ny * kDepth * t, kDepth);
    Vector3 world;
    Vec3TransformCoord(&world, &local, &inverse);
    return {world.x, world.y, world.z};
}

// The views of the places the flights start and end at.
enum EView { V_OVERVIEW, V_RANK, V_PLAYZONE, V_WEDDING, V_SHOP, V_LOBBY, V_FAMILY, V_HOUSE, V_SELECTION, V_LEAVE };
const SView kViews[] = {
    kOverview,
    {{45, 44, -9}, {114, 69, 133}},
    {{-112, 31, 78}, {-47, 57, 222}},
    {{-174, 31, -168}, {-226, 46, -86}},
    {{-107, 11, -82}, {-139, 38, 12}},
    {{-22, 258, -145}, {5, 255, 7}},
    {{170, 106, 105}, {237, 248, 135}},
    {{61, 10, -208}, {178, 44, -103}},
    {{-193, 508, -674}, {-84, 274, -184}},
    {{-146, 572, -599}, {-62, 358, -200}},
};

// Where each flight starts and ends (codes 26 to 35 start in the overview here).
struct SRoute {
    int code;
    EView from, to;
};
const SRoute kRoutes[] = {
    {1, V_OVERVIEW, V_RANK},   {2, V_OVERVIEW, V_PLAYZONE}, {3, V_OVERVIEW, V_WEDDING}, {4, V_OVERVIEW, V_SHOP},
    {5, V_OVERVIEW, V_LOBBY},  {6, V_OVERVIEW, V_FAMILY},   {7, V_OVERVIEW, V_HOUSE},   {9, V_SHOP, V_OVERVIEW},
    {10, V_LOBBY, V_OVERVIEW}, {11, V_FAMILY, V_OVERVIEW},  {12, V_HOUSE, V_OVERVIEW},  {13, V_WEDDING, V_OVERVIEW},
    {14, V_RANK, V_OVERVIEW},  {15, V_PLAYZONE, V_OVERVIEW}, {16, V_SHOP, V_HOUSE},     {17, V_SHOP, V_LOBBY},
    {18, V_SHOP, V_FAMILY},    {19, V_SHOP, V_RANK},        {20, V_SHOP, V_WEDDING},    {21, V_HOUSE, V_SHOP},
    {22, V_HOUSE, V_LOBBY},    {23, V_HOUSE, V_FAMILY},     {24, V_HOUSE, V_RANK},      {25, V_HOUSE, V_WEDDING},
    {26, V_OVERVIEW, V_SHOP},  {27, V_OVERVIEW, V_HOUSE},   {28, V_OVERVIEW, V_FAMILY}, {29, V_OVERVIEW, V_LOBBY},
    {30, V_OVERVIEW, V_WEDDING}, {31, V_OVERVIEW, V_SHOP},  {32, V_OVERVIEW, V_HOUSE},  {33, V_OVERVIEW, V_RANK},
    {34, V_OVERVIEW, V_LOBBY}, {35, V_OVERVIEW, V_WEDDING}, {36, V_WEDDING, V_SHOP},    {37, V_WEDDING, V_HOUSE},
    {38, V_WEDDING, V_FAMILY}, {39, V_WEDDING, V_LOBBY},    {40, V_WEDDING, V_RANK},    {41, V_LOBBY, V_SHOP},
    {42, V_LOBBY, V_HOUSE},    {43, V_LOBBY, V_FAMILY},     {44, V_LOBBY, V_WEDDING},   {45, V_LOBBY, V_RANK},
    {46, V_SELECTION, V_OVERVIEW}, {47, V_OVERVIEW, V_LEAVE},
};

// A moving camera from one view to another in `keys` steps.
std::vector<uint8_t> FlightCamera(const SView& from, const SView& to)
{
    constexpr uint32_t kKeys = 24;
    CCameraFile cam;
    cam.version = 4;
    cam.duration = kHallFlightMs;
    cam.keyCount = kKeys;
    for (uint32_t k = 0; k < kKeys; ++k) {
        const float f = float(k) / float(kKeys - 1);
        auto mix = [f](float a, float b) { return a + (b - a) * f; };
        cam.eye.push_back({mix(from.eye[0], to.eye[0]), mix(from.eye[1], to.eye[1]), mix(from.eye[2], to.eye[2]), 0});
        cam.up.push_back({0, 1, 0});
        cam.target.push_back({mix(from.target[0], to.target[0]), mix(from.target[1], to.target[1]),
                              mix(from.target[2], to.target[2]), 0});
    }
    return fixture::WriteCdt(cam);
}

// The destination's view, held (a still camera of ten minutes).
std::vector<uint8_t> HoldCamera(const SView& at)
{
    CCameraFile cam;
    cam.version = 4;
    cam.duration = 600000;
    cam.fixedEye = cam.fixedTarget = true;
    cam.keyCount = 1;
    cam.eye.push_back({at.eye[0], at.eye[1], at.eye[2], 0});
    cam.up.push_back({0, 1, 0});
    cam.target.push_back({at.target[0], at.target[1], at.target[2], 0});
    return fixture::WriteCdt(cam);
}

void AddScene(ArchiveWriter& archive)
{
    fixture::StageSceneWriter scene(archive);
    const char* package = CStageScene::GetPackageName(49);
    scene.AddStage(package);
    for (int i = 0; i < 8; ++i) {
        const std::string texture = N("hall_building%d.dds", i);
        const SHallBox box = HallBuildingBox(i);
        scene.AddMapObject(kMapObjects[i][0], kMapObjects[i][1], nullptr,
                           {fixture::BoxPart(WorldAt(box.x + box.w / 2, box.y + box.h / 2), kHalfSide, texture)});
        scene.AddTextures(stagecat::MapObjPackage(kMapObjects[i][0]), {texture}, kBuildingColours[i]);
    }
    // Objects 8 to 31 are the hall's lights, screens and boards, which are never picked: here
    // small boxes out of the overview's sight. Objects 32 to 42 are the task givers: the first
    // giver of each task slot stands beside the slot's markers; the others, like 39 and 40 that
    // give no task, stand out of sight.
    const SStageSceneDef* hall = stagecat::FindScene(49);
    for (uint32_t i = 8; hall && i < hall->rowCount; ++i) {
        const SMapObjRow& row = hall->rows[i];
        const int slot = TaskGiverSlot(int(i));
        const SHallBox box = slot >= 0 ? HallTaskGiverBox(slot) : SHallBox{-4000, -4000, 0, 0};
        const std::string texture = N("hall_object%d.dds", int(i));
        // The catalogue places a few objects off the origin; the box stays where it shows.
        std::array<float, 3> at = WorldAt(box.x + box.w / 2, box.y + box.h / 2);
        for (int axis = 0; axis < 3; ++axis)
            at[size_t(axis)] -= row.position[axis];
        scene.AddMapObject(row.package, row.mesh, row.motion, {fixture::BoxPart(at, kGiverHalfSide, texture)});
        scene.AddTextures(stagecat::MapObjPackage(row.package), {texture}, slot >= 0 ? kGiverColour : 0xFF404040u);
    }
}

void AddCameras(ArchiveWriter& archive)
{
    for (const SRoute& r : kRoutes) {
        const hallflight::SFlight* flight = hallflight::Find(r.code);
        const char* list = flight ? CCameraMgr::GetSceneCameraFile(uint32_t(flight->camera)) : nullptr;
        if (!list)
            continue;
        const std::string file = N("hallflight%02d.cdt", r.code);
        const std::string hold = N("hallhold%02d.cdt", r.code);
        archive.Add("Camera\\" + std::string(list), fixture::WriteCameraList({file + ":fly:0", hold + ":hold:0"}));
        archive.Add("Camera\\" + file, FlightCamera(kViews[r.from], kViews[r.to]));
        archive.Add("Camera\\" + hold, HoldCamera(kViews[r.to]));
    }
}

} // namespace hall_starter

SHallBox HallTaskGiverBox(int slot)
{
    const int k = slot < 0 || slot > 4 ? 0 : slot;
    return {kHallTaskGiverX - 12, 72 + 40 * k - 12, 24, 24};
}

SHallBox HallBuildingBox(int i)
{
    const int k = i < 0 || i > 7 ? 0 : i;
    const int half = kHallGlowSide / 2;
    return {hall_starter::kCentres[k][0] - half, hall_starter::kCentres[k][1] - half, kHallGlowSide, kHallGlowSide};
}

const std::vector<std::string>& HallControls()
{
    return MadeOnce<hall_starter::MakeNames>().controls;
}

const std::vector<std::string>& HallEffects()
{
    return MadeOnce<hall_starter::MakeNames>().effects;
}

std::string HallLayout()
{
    return MadeOnce<hall_starter::MakeScreenText>();
}

const std::vector<SFrontDoorPicture>& HallPictures()
{
    static const std::vector<SFrontDoorPicture> pictures = {
        {hall_starter::kFolder, "hall_bar", 800, 60, 0xE0203048u, 0xE0101828u},
        // The bar's buttons have a picture of their own size: the folder's `hall_button` is the
        // small dialogs' (60 x 22), and a button drawn with it showed its caption half below it.
        {hall_starter::kFolder, "hall_bar_button", 80, 32, 0xFF5080C0u, 0xFF305090u},
        {hall_starter::kFolder, "hall_building_button", 140, 32, 0xFFC08040u, 0xFF905020u},
        {hall_starter::kFolder, "hall_panel", 160, 130, 0xD0283040u, 0xD0182030u},
        {hall_starter::kFolder, "hall_bubble", 90, 28, 0xFF60A060u, 0xFF307030u},
        {hall_starter::kFolder, "hall_tip", kHallGlowSide, 24, 0xFFF0E0A0u, 0xFFD0C080u},
        {hall_starter::kFolder, "hall_glow", kHallGlowSide, kHallGlowSide, kHallGlowColour, kHallGlowColour},
        {hall_starter::kFolder, "hall_task0", 24, 24, 0xFFF0D020u, 0xFFC0A010u},
        {hall_starter::kFolder, "hall_task1", 24, 24, 0xFFA0A0A0u, 0xFF707070u},
        {hall_starter::kFolder, "hall_task2", 24, 24, 0xFF40C040u, 0xFF209020u},
        {hall_starter::kFolder, "hall_lobby", 800, 540, 0xF0304860u, 0xF0182838u},
        // The place menus' panels, each of its menu's size (the items are the chat menu's).
        {hall_starter::kFolder, "hall_places_panel", uint32_t(kHallPlacesMenuW), 104, 0xFF202840u, 0xFF101828u},
        {hall_starter::kFolder, "hall_services_panel", uint32_t(kHallServicesMenuW), 129, 0xFF202840u, 0xFF101828u},
    };
    static const std::vector<SFrontDoorPicture> all = [] {
        std::vector<SFrontDoorPicture> list = pictures;
        list.insert(list.end(), HallLobbyPictures().begin(), HallLobbyPictures().end());
        return list;
    }();
    return all;
}

void AddHallStarterFiles(ArchiveWriter& archive)
{
    hall_starter::AddScene(archive);
    hall_starter::AddCameras(archive);
}

} // namespace testsupport
