#include "support/starter/StarterData.h"
#include "support/starter/CoupleStarter.h"
#include "support/starter/StageCameras.h"
#include "support/MadeOnce.h"
#include "support/starter/HouseDialogsStarter.h"
#include "support/starter/StatisLayouts.h"

#include <algorithm>
#include <set>
#include <cctype>

#include "support/files/ArchiveWriter.h"
#include "support/files/FamilyGoodsWriter.h"
#include "support/starter/GameplayLayouts.h"
#include "support/starter/GameplayDisplayLayout.h"
#include "support/files/ImageFixtures.h"
#include "support/starter/GameplayPictures.h"
#include "support/starter/VZGameplayLayouts.h"
#include "support/vz/VZHudPictures.h"
#include "support/starter/LobbyLayout.h"
#include "support/starter/BabyDlgStarter.h"
#include "support/starter/BackgroundScenes.h"
#include "support/starter/ChatPopMenu.h"
#include "support/starter/LoginLayouts.h"
#include "support/starter/HouseCabinetStarter.h"
#include "support/starter/HouseTvStarter.h"
#include "support/LowerCase.h"
#include "support/starter/MailDlgLayout.h"
#include "support/starter/LobbyDialogsLayout.h"
#include "support/starter/PlayerInfoLayout.h"
#include "support/starter/PetInfoDlgLayout.h"
#include "support/starter/PetDialogsStarter.h"
#include "support/starter/PopupLayouts.h"
#include "support/starter/ItemDlgLayout.h"
#include "support/starter/SecurityPasswordLayout.h"
#include "support/starter/MatchPlayStarter.h"
#include "support/starter/StarterEffects.h"
#include "support/starter/NoteImageStarter.h"
#include "support/starter/RoomLayout.h"
#include "support/starter/RoomStarter.h"
#include "support/starter/MusicSelLayout.h"
#include "support/starter/ShopLayout.h"
#include "support/starter/MatchLobbyStarter.h"
#include "support/starter/MatchRoomStarter.h"
#include "support/starter/FamilyCenterStarter.h"
#include "support/starter/FamilyShopStarter.h"
#include "support/starter/SuperStarAcademyStarter.h"
#include "support/starter/SuperStarReportsStarter.h"
#include "support/starter/SuperStarStudioStarter.h"
#include "support/starter/SuperStarScoutStarter.h"
#include "support/starter/SuperStarStarter.h"
#include "support/starter/FamilyRoomStarter.h"
#include "support/starter/MerryDlgStarter.h"
#include "support/starter/CertificateDlgStarter.h"
#include "support/starter/LoveTreeStarter.h"
#include "support/starter/MiniGameStarter.h"
#include "support/starter/PlantCareStarter.h"
#include "support/starter/PlantDlgStarter.h"
#include "support/starter/IntimateFriendStarter.h"
#include "support/starter/BadgeExchangeStarter.h"
#include "support/starter/BangleSystemStarter.h"
#include "support/starter/PartnerDialogsLayout.h"
#include "support/starter/HallStarter.h"
#include "support/starter/PlayZoneStarter.h"
#include "support/starter/HouseStarter.h"
#include "support/starter/MyHouseStarter.h"
#include "support/starter/CohabitHouseStarter.h"
#include "support/starter/RefineLayout.h"
#include "support/starter/RefineExLayout.h"
#include "support/starter/StarterAvatarPackage.h"
#include "support/starter/VZStarterSong.h"
#include "support/starter/StarterCatalogDress.h"
#include "support/starter/StarterAvatarView.h"
#include "support/starter/ReplayLayouts.h"
#include "support/starter/StarterChartTest.h"
#include "support/starter/StarterDebugMenu.h"
#include "support/starter/StarterPet.h"
#include "support/starter/TeachingStarter.h"
#include "support/files/UIPicWriter.h"
#include "support/starter/DailyTaskStarter.h"
#include "support/starter/WebStarter.h"
#include "support/starter/EventDialogsLayout.h"
#include "support/starter/PiecesStarter.h"
#include "support/starter/PlutocratStarter.h"
#include "support/starter/TreasureHouseStarter.h"
#include "support/starter/HelpDialogsLayout.h"
#include "support/starter/InterMotionLayout.h"
#include "support/starter/PhotoStickerStarter.h"
#include "system/render/UIPicMgr.h"

namespace testsupport {

namespace {
constexpr uint32_t kPictureSide = 32;

void Put(std::vector<uint8_t>& out, uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(uint8_t(v >> (8 * i)));
}

// A 32 x 32 picture of one colour with a lighter one-pixel frame, so that its edges show.
std::vector<uint32_t> FolderPicture(uint32_t colour)
{
    std::vector<uint32_t> pixels(kPictureSide * kPictureSide, colour);
    for (uint32_t i = 0; i < kPictureSide; ++i) {
        pixels[i] = pixels[(kPictureSide - 1) * kPictureSide + i] = 0xFFFFFFFFu;
        pixels[i * kPictureSide] = pixels[i * kPictureSide + kPictureSide - 1] = 0xFFFFFFFFu;
    }
    return pixels;
}

// A banner picture of one colour with a white one-pixel frame.
std::vector<uint32_t> BannerPicture(uint32_t w, uint32_t h, uint32_t colour)
{
    std::vector<uint32_t> pixels(size_t(w) * h, colour);
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x)
            if (x == 0 || y == 0 || x == w - 1 || y == h - 1)
                pixels[size_t(y) * w + x] = 0xFFFFFFFFu;
    return pixels;
}

// A 32 x 32 pointer: an opaque white arrow with a black edge on a transparent ground.
std::vector<uint32_t> PointerPicture()
{
    std::vector<uint32_t> pixels(kPictureSide * kPictureSide, 0);
    for (uint32_t y = 0; y < 20; ++y)
        for (uint32_t x = 0; x <= y / 2 + y / 4 && x < kPictureSide; ++x)
            pixels[y * kPictureSide + x] = (x == 0 || x == y / 2 + y / 4 || y == 19) ? 0xFF000000u : 0xFFFFFFFFu;
    return pixels;
}
} // namespace

std::vector<std::string> StarterUIFolders()
{
    std::vector<std::string> folders;
    for (const auto* list : {&CUIPicMgr::CommonFolders(), &CUIPicMgr::CommonUnloadFolders()})
        for (const char* folder : *list)
            if (std::find(folders.begin(), folders.end(), folder) == folders.end())
                folders.push_back(folder);
    return folders;
}

uint32_t StarterLogoPixel(uint32_t x, uint32_t y)
{
    const uint32_t red = std::min<uint32_t>(x, 799) * 255 / 799;
    const uint32_t green = std::min<uint32_t>(y, 599) * 255 / 599;
    return 0xFF000040u | red << 16 | green << 8;
}

uint32_t StarterBannerBackColour(int frame) { return frame == 0 ? 0xFF602080u : 0xFF7030A0u; }

uint32_t StarterBannerScrollColour(int frame) { return frame == 0 ? 0xFFC09020u : 0xFFE0B040u; }

uint32_t StarterFolderColour(size_t index)
{
    // Distinct, mid-bright colours: the hue steps round the colour wheel.
    static const uint32_t kColours[] = {0xFFC04040u, 0xFF40C040u, 0xFF4040C0u, 0xFFC0C040u,
                                        0xFFC040C0u, 0xFF40C0C0u, 0xFFC08040u, 0xFF8040C0u};
    return kColours[index % (sizeof kColours / sizeof kColours[0])];
}

std::vector<uint8_t> BmpBytes(uint32_t w, uint32_t h, const std::vector<uint32_t>& argb)
{
    const uint32_t stride = (w * 3 + 3) & ~3u;
    std::vector<uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    Put(out, 54 + stride * h, 4); // file size
    Put(out, 0, 4);
    Put(out, 54, 4);              // pixel data offset
    Put(out, 40, 4);              // header size
    Put(out, w, 4);
    Put(out, h, 4);               // positive height: bottom row first
    Put(out, 1, 2);               // planes
    Put(out, 24, 2);              // bits per pixel
    Put(out, 0, 4);               // no compression
    Put(out, stride * h, 4);
    Put(out, 2835, 4);
    Put(out, 2835, 4);
    Put(out, 0, 4);
    Put(out, 0, 4);
    for (uint32_t row = 0; row < h; ++row) {
        const uint32_t y = h - 1 - row;
        for (uint32_t x = 0; x < w; ++x)
            Put(out, argb[size_t(y) * w + x] & 0xFFFFFFu, 3);
        out.resize(out.size() + (stride - w * 3), 0);
    }
    return out;
}

// The banner of kind 1: a background strip of 336 x 38 and a scroll of 68 x 60, two frames each
// (the second a little lighter), at the sizes the banner draws them.
static void AddBannerPictures(ArchiveWriter& archive)
{
    for (int frame = 0; frame < 2; ++frame) {
        const std::string n = std::to_string(frame);
        archive.Add("UI\\Item2D_Pack\\BannerBack1_" + n + ".png",
                    PngBytes(kBannerBackWidth, kBannerBackHeight, BannerPicture(kBannerBackWidth, kBannerBackHeight, StarterBannerBackColour(frame))));
        archive.Add("UI\\Item2D_Pack\\BannerScroll1_" + n + ".png",
                    PngBytes(kBannerScrollWidth, kBannerScrollHeight, BannerPicture(kBannerScrollWidth, kBannerScrollHeight, StarterBannerScrollColour(frame))));
    }
    archive.Add("UI\\Item2D_Pack\\BannerBack1.an", std::string("BannerBack1_0.png\r\nBannerBack1_1.png\r\n"));
    archive.Add("UI\\Item2D_Pack\\BannerScroll1.an", std::string("BannerScroll1_0.png\r\nBannerScroll1_1.png\r\n"));
}

namespace {
void BuildStarterData(ArchiveWriter& archive)
{
    std::vector<uint32_t> logo(size_t(800) * 600);
    for (uint32_t y = 0; y < 600; ++y)
        for (uint32_t x = 0; x < 800; ++x)
            logo[size_t(y) * 800 + x] = StarterLogoPixel(x, y);
    archive.Add("logo.png", PngBytes(800, 600, logo));
    // The partner prizes: two counters and one team item as conditions.
    archive.Add("partner_prize.txt", std::string("100986,5,2,\r\n0,0,30\r\n1,1,10\r\n"
                                                 "100987,8,1,\r\n2,100988,0\r\n"
                                                 "100988,12,1,\r\n0,0,100\r\n"));
    // The star agency's tables: company levels (shelf capacity, satisfaction maximum, output per
    // half hour, star places, the next level's experience), two technologies of three levels,
    // star levels, shop rows and customer names.
    {
        std::string company;
        for (int level = 1; level <= 40; ++level)
            company += std::to_string(level) + " " + std::to_string(level * 100) + " " + std::to_string(100 + level * 10) + " " +
                       std::to_string(10 * level) + " " + std::to_string(2 + level / 5) + " " + std::to_string(level * 200) + "\r\n";
        archive.Add("CompanyInfo.txt", company);
    }
    archive.Add("TechnologyEffect.txt", std::string("1 唱片成本 5 10\r\n2 唱片成本 10 20\r\n3 唱片成本 15 30\r\n"
                                                    "1 电影成本 5 10\r\n2 电影成本 10 20\r\n3 电影成本 15 30\r\n"));
    archive.Add("MingXingExpLst.txt", std::string("1 0\r\n2 150\r\n3 400\r\n4 800\r\n5 1500\r\n"));
    archive.Add("DianPuExpLst.txt", std::string("1 100 10 5 2\r\n2 200 20 6 3\r\n3 300 30 7 4\r\n"));
    archive.Add("CustomerName.txt", std::string("0 学生\r\n1 白领\r\n2 老板\r\n"));
    // The split dialog's texts per wearing part.
    archive.Add(kAvatarDepartMember, AvatarDepartText());
    // The shared house's decorations on sale.
    archive.Add(kHouseSetMember, StarterHouseSetFile());

    std::vector<std::string> folders = StarterUIFolders();
    for (const auto* extra : {&FrontDoorFolders(), &PopupFolders(), &LobbyFolders(), &RoomFolders(), &BackgroundSceneFolders(), &StateEntryFolders(), &MatchPlayFolders(), &ShopFolders(), &MatchLobbyFolders(), &FamilyCenterFolders(),
                              &FamilyShopFolders(), &SuperStarFolders(), &FamilyRoomFolders(), &MyHouseFolders(), &CohabitHouseFolders(),
                              &EventDialogFolders(), &DailyTaskFolders()})
        for (const std::string& folder : *extra)
            if (std::find(folders.begin(), folders.end(), folder) == folders.end())
                folders.push_back(folder);
    const int32_t side = int32_t(kPictureSide);
    for (size_t i = 0; i < folders.size(); ++i) {
        const std::string& folder = folders[i]; // ends with a backslash
        const std::string stem = LowerCase(folder.substr(0, folder.size() - 1));
        std::vector<std::string> textures = {folder + "starter.png"};
        std::vector<UIPicEntry> pictures = {
            {stem + "_whole", {{0, 0, 0, 0, 0, 0}}},
            {stem + "_parts", {{0, 0, 0, side / 2, side, 1}, {0, side / 2, 0, side, side, 1}}},
        };
        // The front-door screens' own pictures, one texture each.
        std::vector<SFrontDoorPicture> extras = FrontDoorPictures();
        extras.insert(extras.end(), LobbyPictures().begin(), LobbyPictures().end());
        extras.insert(extras.end(), RefinePictureList().begin(), RefinePictureList().end());
        extras.insert(extras.end(), RefineExPictureList().begin(), RefineExPictureList().end());
        extras.insert(extras.end(), ItemDlgPictureList().begin(), ItemDlgPictureList().end());
        extras.insert(extras.end(), MailDlgPictureList().begin(), MailDlgPictureList().end());
        extras.insert(extras.end(), PlayerInfoPictureList().begin(), PlayerInfoPictureList().end());
        extras.insert(extras.end(), LobbyDialogPictureList().begin(), LobbyDialogPictureList().end());
        extras.insert(extras.end(), PetInfoPictureList().begin(), PetInfoPictureList().end());
        extras.insert(extras.end(), PetDialogsPictureList().begin(), PetDialogsPictureList().end());
        extras.insert(extras.end(), BackgroundScenePictures().begin(), BackgroundScenePictures().end());
        extras.insert(extras.end(), ChatPopMenuPictures().begin(), ChatPopMenuPictures().end());
        extras.insert(extras.end(), TeachingDlgPictureList().begin(), TeachingDlgPictureList().end());
        extras.insert(extras.end(), RoomScreenPictureList().begin(), RoomScreenPictureList().end());
        extras.insert(extras.end(), RoomBadgePictureList().begin(), RoomBadgePictureList().end());
        extras.insert(extras.end(), ShopPictureList().begin(), ShopPictureList().end());
        extras.insert(extras.end(), MatchLobbyPictures().begin(), MatchLobbyPictures().end());
        // The match room's frames in room\.
        extras.insert(extras.end(), MatchRoomPictures().begin(), MatchRoomPictures().end());
        extras.insert(extras.end(), MatchPlayPictureList().begin(), MatchPlayPictureList().end());
        extras.insert(extras.end(), FamilyCenterPictures().begin(), FamilyCenterPictures().end());
        extras.insert(extras.end(), FamilyShopPictures().begin(), FamilyShopPictures().end());
        extras.insert(extras.end(), SuperStarPictures().begin(), SuperStarPictures().end());
        // The star academy and its speed-up panel.
        extras.insert(extras.end(), AcademyPictures().begin(), AcademyPictures().end());
        // The research room and the recording studio.
        extras.insert(extras.end(), StudioPictures().begin(), StudioPictures().end());
        // The talent scout and the star record.
        extras.insert(extras.end(), ScoutPictures().begin(), ScoutPictures().end());
        // The day report, the rankings and the customers.
        extras.insert(extras.end(), SuperStarReportPictures().begin(), SuperStarReportPictures().end());
        extras.insert(extras.end(), FamilyRoomPictures().begin(), FamilyRoomPictures().end());
        extras.insert(extras.end(), HallPictures().begin(), HallPictures().end());
        // The own house's screen.
        extras.insert(extras.end(), MyHousePictures().begin(), MyHousePictures().end());
        // The shared house's task marker.
        extras.insert(extras.end(), CohabitHousePictures().begin(), CohabitHousePictures().end());
        // The hall's play zone (carnival and wish dialogs).
        extras.insert(extras.end(), PlayZonePictureList().begin(), PlayZonePictureList().end());
        // The exit screen with reminders.
        extras.insert(extras.end(), PopupPanelPictures().begin(), PopupPanelPictures().end());
        // The hall's lovers dialog.
        extras.insert(extras.end(), MerryDlgPictures().begin(), MerryDlgPictures().end());
        // The lover registration certificate.
        extras.insert(extras.end(), CertificateDlgPictures().begin(), CertificateDlgPictures().end());
        // The shared house's information and house style dialogs.
        extras.insert(extras.end(), HouseDialogPictures().begin(), HouseDialogPictures().end());
        // The hall's close-friend dialog.
        extras.insert(extras.end(), IntimateFriendPictures().begin(), IntimateFriendPictures().end());
        // The couple's love tree and baby dialog.
        extras.insert(extras.end(), LoveTreePictures().begin(), LoveTreePictures().end());
        extras.insert(extras.end(), BabyDlgPictures().begin(), BabyDlgPictures().end());
        // The garden's plant panel (the room's Plant\).
        extras.insert(extras.end(), PlantDlgPictures().begin(), PlantDlgPictures().end());
        extras.insert(extras.end(), PlantCarePictures().begin(), PlantCarePictures().end());
        // The garden's mini-games, in the MiniGame folder.
        extras.insert(extras.end(), MiniGamePictures().begin(), MiniGamePictures().end());
        // The room's bracelet dialog.
        extras.insert(extras.end(), BangleSystemPictures().begin(), BangleSystemPictures().end());
        // The house wardrobe (and two of its item pictures in Item2D_Pack\).
        extras.insert(extras.end(), HouseCabinetPictures().begin(), HouseCabinetPictures().end());
        // The house TV and record player.
        extras.insert(extras.end(), HouseTvPictures().begin(), HouseTvPictures().end());
        // The family room's badge exchange.
        extras.insert(extras.end(), BadgeExchangePictures().begin(), BadgeExchangePictures().end());
        // The room's song selection.
        extras.insert(extras.end(), MusicSelPictureList().begin(), MusicSelPictureList().end());
        // The room's interaction-motion dialog.
        extras.insert(extras.end(), InterMotionPictureList().begin(), InterMotionPictureList().end());
        // The shared house's photo-sticker booth.
        extras.insert(extras.end(), PhotoStickerPictures().begin(), PhotoStickerPictures().end());
        // The room's event dialogs and the prize wheel.
        extras.insert(extras.end(), EventDialogPictureList().begin(), EventDialogPictureList().end());
        // The daily task, award exchange and rank reward dialogs.
        extras.insert(extras.end(), DailyTaskPictureList().begin(), DailyTaskPictureList().end());
        // The web screen.
        extras.insert(extras.end(), StateWebPictures().begin(), StateWebPictures().end());
        // The rich list and the VIP dialog, in their common folders.
        extras.insert(extras.end(), PlutocratPictures().begin(), PlutocratPictures().end());
        // The treasure house, in its common folder.
        extras.insert(extras.end(), TreasureHousePictures().begin(), TreasureHousePictures().end());
        // The puzzle pieces dialog.
        extras.insert(extras.end(), PiecesPictures().begin(), PiecesPictures().end());
        // The help pages and the trojan scan.
        extras.insert(extras.end(), HelpDialogPictureList().begin(), HelpDialogPictureList().end());
        for (const SFrontDoorPicture& extra : extras) {
            if (LowerCase(extra.folder) != LowerCase(folder))
                continue;
            const std::string texture = folder + extra.name + ".png";
            // Controls look pictures up under the folder of their layout.
            pictures.push_back({LowerCase(folder) + extra.name,
                                {{uint32_t(textures.size()), 0, 0, int32_t(extra.width), int32_t(extra.height), 1}}});
            textures.push_back(texture);
            archive.Add("UI\\" + texture, PngBytes(extra.width, extra.height, FrontDoorPixels(extra)));
        }
        // Pictures of several frames, one texture a frame.
        std::vector<SRoomFramePicture> frameLists = RoomFramePictureList();
        frameLists.insert(frameLists.end(), PlantCareFramePictures().begin(), PlantCareFramePictures().end());
        for (const SRoomFramePicture& list : frameLists) {
            if (LowerCase(list.folder) != LowerCase(folder))
                continue;
            UIPicEntry entry{LowerCase(folder) + list.name, {}};
            for (int f = 0; f < list.frames; ++f) {
                const std::string texture = folder + list.stem + "_" + std::to_string(f) + ".png";
                entry.frames.push_back({uint32_t(textures.size()), 0, 0, int32_t(list.width), int32_t(list.height), 1});
                textures.push_back(texture);
                const SFrontDoorPicture frame{list.folder, list.name, list.width, list.height, list.colour(f), list.colour(f)};
                archive.Add("UI\\" + texture, PngBytes(list.width, list.height,
                                                       list.digits ? DigitFramePixels(list.width, list.height, uint32_t(f), list.colour(f))
                                                                   : FrontDoorPixels(frame)));
            }
            pictures.push_back(entry);
        }
        archive.Add("UI\\" + folder + "pid.dat", UIPidBytes(textures));
        archive.Add("UI\\" + folder + "ani.dat", UIAniBytes(pictures));
        archive.Add("UI\\" + folder + "ann.dat", UIAnnBytes(pictures));
        archive.Add("UI\\" + folder + "starter.png", PngBytes(kPictureSide, kPictureSide, FolderPicture(StarterFolderColour(i))));
    }
    // The layouts that name the starter set's pictures (the tests' own stand without them): the
    // gift windows and the song screens with their score digits.
    auto pictured = GameplayGiftWindows(true);
    for (auto& window : VZGameplayGiftWindows(true))
        pictured.push_back(std::move(window));
    for (const auto& layout : GameplayScreenLayouts())
        pictured.emplace_back(layout.first, GameplayScreenLayout(layout.first, "", true));
    for (auto& layout : VZGameplayScreensWithDigits())
        pictured.push_back(std::move(layout));
    for (const auto& layout : LoginScreenLayouts()) {
        auto own = std::find_if(pictured.begin(), pictured.end(), [&](const auto& w) { return w.first == layout.first; });
        archive.Add("UI\\" + layout.first, own != pictured.end() ? own->second : layout.second);
    }
    for (const auto& [member, bytes] : StatisFiles())
        archive.Add("UI\\" + member, bytes);
    for (const auto& [member, text] : BackgroundSceneLayouts())
        archive.Add("UI\\" + member, text);
    archive.Add("UI\\" + ChatPopMenuLayout().first, ChatPopMenuLayout().second);
    for (const auto& [member, bytes] : GameplayDisplayPictures())
        archive.Add("UI\\" + member, bytes);

    AddBannerPictures(archive);
    for (const auto& [member, bytes] : GameplayPictureFiles())
        archive.Add("UI\\" + member, bytes);
    // The second play style's song screen. The results folders it registers have their own
    // pictures and tables (above): a second table of the same folder would mix the two.
    std::set<std::string> statisFolders;
    for (const auto& [member, bytes] : StatisFiles())
        if (member.size() > 7 && member.compare(member.size() - 7, 7, "pid.dat") == 0)
            statisFolders.insert(member.substr(0, member.size() - 7));
    for (const auto& [member, bytes] : VZGameplayPictureFiles())
        if (!statisFolders.count(member.substr(0, member.rfind('\\') + 1)))
            archive.Add("UI\\" + member, bytes);
    AddPopupData(archive);
    AddSecurityPasswordData(archive);
    AddRefineData(archive);
    AddRefineExData(archive);
    AddItemDlgData(archive);
    AddMailDlgData(archive);
    AddPlayerInfoData(archive);
    AddLobbyDialogData(archive);
    AddPetInfoData(archive);
    AddPetDialogsData(archive);
    AddBangleSystemData(archive);
    AddPlutocratData(archive);
    AddTreasureHouseData(archive);
    AddPiecesData(archive);
    AddBadgeExchangeData(archive);
    AddStarterAvatarPackage(archive);
    // The lovers dialog's fox.
    AddMerryDlgFox(archive);
    // The close-friend dialog's fox.
    AddIntimateFriendFox(archive);
    // The rooms' stand-in pet of the demo's pet kind.
    AddStarterPet(archive);
    AddSuperStarStreet(archive);
    AddAcademyData(archive);
    AddStudioData(archive);
    AddScoutData(archive);
    AddSuperStarReportData(archive);
    // The baby dialog's stand-in baby.
    AddStarterBaby(archive);
    AddRoomStarterFiles(archive);
    AddMusicSelStarterFiles(archive);
    AddMatchPlayStarterFiles(archive);
    // The effect package's lists and its (empty) effect files.
    AddStarterEffectPackage(archive);
    // The note panel's boards, notes, keys and effect words.
    AddNoteImageStarterFiles(archive);
    AddStarterCatalogDress(archive);
    AddHallStarterFiles(archive);
    AddPlayZoneData(archive);
    // The house room's scenes, pots and plant pictures.
    AddHouseStarterFiles(archive);
    AddPhotoStickerBackgrounds(archive);
    // The own house's scene.
    AddMyHouseStarterFiles(archive);
    // The couple game's photo tracks (the replay's photo moment flies them too).
    AddCoupleStarterFiles(archive);
    // The song stages' camera lists.
    AddStageCameras(archive);
    // The replay's screens and picture folders.
    for (const auto& [member, bytes] : ReplayFiles())
        archive.Add("UI\\" + member, bytes);
    // The partner team dialogs: both layouts and their picture folders.
    for (const auto& [member, bytes] : PartnerDialogsFiles())
        archive.Add("UI\\" + member, bytes);
    // The lesson screen's pictures, the loading picture and the tutors' clips.
    for (const auto& [member, bytes] : TeachingPictureFiles())
        archive.Add("UI\\" + member, bytes);
    AddTeachingData(archive);
    // The second play style's head-up display (Datas\VZMode.bin).
    AddVZHudPictures(archive, true);
    // Its song: the typed tables' rows and the dancers' step clips.
    AddVZStarterSong(archive);

    const std::vector<uint32_t> pointer = PointerPicture();
    archive.Add("Cursor\\cs.an", std::string("cs0.png\r\n"));
    archive.Add("Cursor\\cs0.png", PngBytes(kPictureSide, kPictureSide, pointer));
    archive.Add("Cursor\\humer.an", std::string("humer0.png\r\n"));
    archive.Add("Cursor\\humer0.png", PngBytes(kPictureSide, kPictureSide, pointer));
    archive.Add("Cursor\\humer.bmp", BmpBytes(kPictureSide, kPictureSide, pointer));
    archive.Add(kStarterDebugMenuMember, StarterDebugMenuLayout());
    archive.Add(kStarterAvatarViewMember, StarterAvatarViewLayout());
    archive.Add(kStarterChartTestMember, StarterChartTestLayout());
}

ArchiveWriter MakeStarterArchive()
{
    ArchiveWriter archive;
    BuildStarterData(archive);
    return archive;
}
} // namespace

void AddStarterData(ArchiveWriter& archive)
{
    for (const ArchiveWriter::Member& m : MadeOnce<MakeStarterArchive>().Members())
        archive.Add(m.name, m.data, m.archive, m.patch, m.scrambled);
}

bool WriteStarterData(const std::string& folder)
{
    return WriteStarterData(folder, nullptr);
}

bool WriteStarterData(const std::string& folder, const std::function<void(ArchiveWriter&)>& extra)
{
    ArchiveWriter archive;
    archive.SetArchiveCount(1);
    AddStarterData(archive);
    if (extra)
        extra(archive);
    return archive.Write(folder) && WriteFamilyGoodsFile(folder, StarterFamilyGoods());
}

} // namespace testsupport
