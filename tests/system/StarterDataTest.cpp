// The starter data set: everything the client reads while it starts is in it and loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <iterator>

#include <cstring>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "2DControl/avtshow/CtlAvtShow.h"
#include "system/RenderSysFixture.h"
#include "system/files/Resource.h"
#include "system/files/ResourceMgr.h"
#include "system/scene/SceneResources.h"
#include "support/starter/PiecesStarter.h"
#include "support/starter/HouseCabinetStarter.h"
#include "support/starter/ItemDlgLayout.h"
#include "support/starter/HelpDialogsLayout.h"
#include "support/starter/PlayZoneStarter.h"
#include "support/starter/LobbyLayout.h"
#include "support/starter/LoginLayouts.h"
#include "support/starter/MatchPlayStarter.h"
#include "support/starter/StarterData.h"
#include "support/starter/StarterSong.h"
#include "support/files/ChartWriter.h"
#include "support/starter/StarterDancers.h"
#include "support/starter/StarterEffects.h"
#include "avatar/DressTable.h"
#include "data/items/WornSlots.h"
#include "system/effect/EffectMgr.h"
#include "system/motion/DanceSeq.h"
#include "system/motion/Hierarchy.h"
#include "system/motion/Motion.h"
#include "system/motion/MotionLib.h"
#include "system/scene/MeshFile.h"
#include "support/starter/StarterAvatarPackage.h"
#include "support/starter/BangleSystemStarter.h"
#include "support/starter/DailyTaskStarter.h"
#include "support/starter/PlutocratStarter.h"
#include "support/starter/TreasureHouseStarter.h"
#include "support/starter/LobbyDialogsLayout.h"
#include "support/starter/PlayerInfoLayout.h"
#include "support/starter/CertificateDlgStarter.h"
#include "support/starter/LoveTreeStarter.h"
#include "support/starter/PetDialogsStarter.h"
#include "support/starter/PetInfoDlgLayout.h"
#include "support/starter/RoomLayout.h"
#include "support/TempCwd.h"
#include "support/starter/RefineExLayout.h"
#include "support/starter/RefineLayout.h"
#include "support/starter/StarterPet.h"
#include "support/starter/VZStarterSong.h"
#include "support/starter/StarterSong.h"
#include "platform/audio/AudioDecoder.h"
#include "note/chart/SongRecord.h"
#include "system/files/DomTable.h"
#include "system/files/ArcFile.h"
#include "system/render/Cursor.h"
#include "system/files/DataFile.h"
#include "system/files/Package.h"
#include "system/render/TextureMgr.h"
#include "system/render/UIPicMgr.h"
#include "state/StateBase.h"
#include "system/base/QelException.h"
#include "state/StateFactory.h"
#include "ui/BgScene.h"
#include "ui/BgSceneMgr.h"

namespace {

TEST(StarterBmp, BytesOfATwoByOnePicture)
{
    // Rows of 2 x 3 bytes padded to 8; blue, green, red order; one row.
    const std::vector<uint8_t> want = {
        'B', 'M', 62, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,         // file header
        40, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 24, 0,       // size, width, height, planes, bits
        0, 0, 0, 0, 8, 0, 0, 0, 0x13, 0x0B, 0, 0, 0x13, 0x0B, 0, 0, // no compression, image size, 72 dpi
        0, 0, 0, 0, 0, 0, 0, 0,                                 // palette counts
        0x33, 0x22, 0x11, 0x66, 0x55, 0x44, 0, 0};
    EXPECT_EQ(testsupport::BmpBytes(2, 1, {0xFF112233u, 0x80445566u}), want);
}

TEST(StarterFolders, PreloadListThenCohabitDlg)
{
    const std::vector<std::string> folders = testsupport::StarterUIFolders();
    ASSERT_EQ(folders.size(), 32u);
    EXPECT_EQ(folders.front(), "expressions\\");
    EXPECT_EQ(folders[30], "RefineExDlg\\");
    EXPECT_EQ(folders.back(), "CohabitDlg\\");
}

struct StarterData : RenderSysFixture {
    void SetUp() override
    {
        RenderSysFixture::SetUp();
        ASSERT_TRUE(testsupport::WriteStarterData(cwd.Path()));
        CArcFile::StartArc("Datas");
        SaveStartDirectory();
    }
    void TearDown() override
    {
        ResetCurrentPackage();
        CArcFile::StopArc();
        RenderSysFixture::TearDown();
    }
    CTempCwd cwd;
};

// The demo song is heard as a beat: each beat of the notes' measures (every 500 ms from 2 s at
// 120 beats a minute, where the chart's notes fall) starts loud, the last part of each beat is
// quiet but where a long note's tone is held, and the lead-in measure is silent, so the notes
// come on a beat the ear follows.
TEST(StarterSong, TheMusicBeatsWhereTheNotesFall)
{
    CTempCwd cwd;
    ASSERT_TRUE(testsupport::WriteStarterSong(cwd.Path()));
    auto decoder = plat::audio::OpenDecoderFile(cwd.Path() + "/music/demo01.ogg");
    ASSERT_NE(decoder, nullptr);
    plat::audio::PcmBuffer pcm;
    ASSERT_TRUE(plat::audio::DecodeAll(*decoder, pcm));
    ASSERT_EQ(pcm.channels, 1);
    ASSERT_GT(pcm.rate, 0);
    const int measures = int(testsupport::kStarterSongMeasures);
    EXPECT_NEAR(double(pcm.Frames()) / pcm.rate, 2.0 * (measures + 3), 0.1);
    const auto peak = [&pcm](double from, double to) {
        int loudest = 0;
        for (int64_t i = int64_t(from * pcm.rate); i < int64_t(to * pcm.rate) && i < pcm.Frames(); ++i)
            loudest = std::max(loudest, std::abs(int(pcm.samples[size_t(i)])));
        return loudest;
    };
    EXPECT_LT(peak(0.0, 1.9), 300) << "the lead-in measure";
    for (int beat = 4; beat < (measures + 1) * 4; ++beat) {
        const double at = beat * 0.5;
        EXPECT_GT(peak(at, at + 0.06), 6000) << "beat " << beat;
        const bool held = beat % 16 == 0; // every fourth measure opens with a long note
        if (held)
            EXPECT_GT(peak(at + 0.32, at + 0.48), 1500) << "the long note of beat " << beat;
        else
            EXPECT_LT(peak(at + 0.32, at + 0.48), 600) << "the end of beat " << beat;
    }
    EXPECT_LT(peak((measures + 1) * 2.0 + 0.5, (measures + 3) * 2.0), 300) << "the close";
}

// Each level's chart holds what a player meets: notes in every lane, chords, long notes, the
// note counts the song list gives, and levels that differ.
TEST(StarterSong, EachLevelHasChordsLongNotesAndEveryLane)
{
    const testsupport::CChartWriter body = testsupport::StarterSongChart();
    uint32_t counts[3] = {};
    for (int level = 0; level < 3; ++level) {
        int lanes[4] = {};
        int chords = 0, heads = 0, ends = 0, notes = 0;
        std::map<std::pair<int32_t, int>, int> atTime; // (measure, 192nd) -> notes
        for (const testsupport::SChartPackageSpec& p : body.levels[level]) {
            if (p.channel < 2 || p.channel > 5)
                continue;
            for (size_t r = 0; r < p.events.size(); ++r) {
                const uint32_t e = p.events[r];
                if (!e)
                    continue;
                ++notes;
                ++lanes[p.channel - 2];
                const uint32_t type = e >> 24 & 3;
                heads += type == 2;
                ends += type == 3;
                if (type != 3 && ++atTime[{p.measure, int(r * 192 / p.events.size())}] == 2)
                    ++chords;
            }
        }
        for (int lane = 0; lane < 4; ++lane)
            EXPECT_GT(lanes[lane], 0) << "level " << level << " lane " << lane;
        EXPECT_GT(chords, 0) << "level " << level;
        EXPECT_GT(heads, 0) << "level " << level;
        EXPECT_EQ(heads, ends) << "level " << level;
        EXPECT_EQ(uint32_t(notes), testsupport::StarterSongNotes(level));
        EXPECT_EQ(body.noteCount[level], testsupport::StarterSongNotes(level));
        counts[level] = uint32_t(notes);
    }
    EXPECT_LT(counts[0], counts[1]);
    EXPECT_LT(counts[1], counts[2]);
}

// The demo server hands out the chart's key block with each start of the starter song (4011,
// 4038, 2504, 4013): the key holds the chart's size and checksum, so it must be the one our chart
// writer makes, or the song screen refuses the chart.
TEST(StarterSong, TheDemoServerHandsOutTheChartsKey)
{
    const SChartKeyBlock key = testsupport::StarterSongKey();
    std::string expected = "hex:";
    for (uint8_t b : key.bytes) {
        char two[3];
        std::snprintf(two, sizeof two, "%02x", b);
        expected += two;
    }
    std::ifstream file(std::string(QEL_TEST_SOURCE_DIR) + "/tools/demo/frontdoor.peer", std::ios::binary);
    const std::string rules((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(rules.empty());
    int keys = 0;
    for (size_t at = rules.find("hex:71656c6d"); at != std::string::npos; at = rules.find("hex:71656c6d", at + 1)) {
        ++keys;
        EXPECT_EQ(rules.substr(at, expected.size()), expected) << "the key at byte " << at << " of frontdoor.peer";
    }
    EXPECT_EQ(keys, 9); // in the starts 4011, 4038, 2504 (keyboard and dance mat) and the PK start 4013
}

TEST_F(StarterData, CommonPicturesLoadAndUnload)
{
    // The refine dialog's pictures share the tables of its common folder, which stays loaded;
    // the compose dialog's share those of its common folder, which the unloading takes away.
    const size_t kRefinePictures = testsupport::RefinePictureList().size();
    const size_t kComposePictures = testsupport::RefineExPictureList().size();
    // The match's empty expression among the expressions folder's pictures, which stay loaded.
    const size_t kMatchPictures = testsupport::MatchPlayPictureList().size();
    // 71 holds the shop's bargain face, one more picture of the pet expressions folder; the item
    // bag's pictures are its list's, which stay loaded; 1 is the room plates' small emblem in
    // Emblem\, which the unload takes with its folder (29 go).
    CUIPicMgr pics;
    pics.PreloadCommonPics();
    EXPECT_EQ(pics.PicCount(), 71u + testsupport::ItemDlgPictureList().size() /* the item bag's, in its common folder */ + 1u + 4u + testsupport::kStarterPetIconPictures + kRefinePictures + kComposePictures + kMatchPictures +
                                   testsupport::PlayerInfoCommonPictureCount() +
                                   testsupport::LobbyDialogCommonPictureCount() + testsupport::PetInfoPictureList().size() /* the pet dialog's, in its common folder */ + testsupport::RoomBadgePictureList().size() /* the room's seat badges, in Item2D_Pack\\ */ + testsupport::PetDialogsPictureList().size() /* the pet dialogs' */ + testsupport::CertificateDlgPictures().size() /* the certificate's, in its common folder */ + testsupport::LoveTreePictures().size() /* the love tree's, in its common folder */ + testsupport::kRoomExpressionPictures /* the room's monkey and kitty, in Expressions\\ */
                  + 1u /* the match lobby's name plate in Item2D_PackUse\ */
                  + std::size(testsupport::kCabinetPictureItems) /* the wardrobe's item pictures in Item2D_Pack\ */
                  + testsupport::PlayZonePictureList().size() /* the play zone's, in angel\\, which the unload takes */ + testsupport::BangleSystemPictures().size() /* the bracelet dialog's, which the unload takes */
                  + testsupport::DailyTaskCommonPictureCount() /* the daily task dialogs', which the unload takes */ + testsupport::PlutocratPictures().size() /* the rich list's and the VIP dialog's, in their common folders */ + testsupport::PiecesPictures().size() /* the puzzle pieces', in their common folder, which the unload takes */ + testsupport::VirusPictureCount() /* the trojan scan's, in its common folder */ + testsupport::TreasureHousePictures().size() /* the treasure house's, in its common folder, which stays */); // the mail dialog's five in its common folder

    int32_t w = 0, h = 0;
    const STexRect whole = pics.GetPicRect("LoginDlg_Whole", &w, &h);
    EXPECT_NE(whole.handle, 0u);
    EXPECT_EQ(w, 32);
    EXPECT_EQ(h, 32);
    std::vector<STexRect> frames;
    pics.GetPic("logindlg_parts", &frames);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].handle, whole.handle); // one texture per folder, shared
    EXPECT_EQ(frames[0].right, 16);
    EXPECT_EQ(frames[1].left, 16);
    EXPECT_EQ(frames[1].right, 32);
    EXPECT_EQ(frames[1].bottom, 32);
    EXPECT_EQ(rs->GetTextureMgr()->GetRefCount(whole.handle), 3u);

    pics.UnloadCommonPics(); // CohabitDlg too, which was never loaded
    // The room dialogs' level emblems go with their folder; the room creation's pictures stay.
    EXPECT_EQ(pics.PicCount(), 71u + testsupport::ItemDlgPictureList().size() /* the item bag's, in its common folder */ + 1u + 4u + testsupport::kStarterPetIconPictures - 29u + kRefinePictures + kMatchPictures + testsupport::PlayerInfoCommonPictureCount() +
                                   testsupport::LobbyDialogCommonPictureCount() - testsupport::LobbyDialogUnloadedPictureCount() + testsupport::PetInfoPictureList().size() /* the pet dialog's, in its common folder */ + testsupport::RoomBadgePictureList().size() /* the room's seat badges, in Item2D_Pack\\ */ + testsupport::PetDialogsPictureList().size() - testsupport::PetDialogsUnloadedPictureCount() /* the pet dialogs' */ + testsupport::kRoomExpressionPictures /* the room's monkey and kitty, in Expressions\\ */
                  + 1u /* the match lobby's name plate in Item2D_PackUse\ */
                  + std::size(testsupport::kCabinetPictureItems) /* the wardrobe's item pictures in Item2D_Pack\ */
                  + testsupport::VirusPictureCount() /* the trojan scan's, in its common folder */ + testsupport::TreasureHousePictures().size() /* the treasure house's, in its common folder, which stays */);
    EXPECT_EQ(pics.GetPic("emblem_whole").handle, 0u);
    EXPECT_NE(pics.GetPic("logindlg_whole").handle, 0u);
}

TEST_F(StarterData, LogoAndCursorPictures)
{
    CTextureMgr* textures = rs->GetTextureMgr();
    SetCurrentPackage("Datas.bin");
    const uint32_t logo = textures->LoadTexture("logo.png", 1, false, false);
    ASSERT_NE(logo, 0u);
    EXPECT_EQ(textures->GetWidth(logo), 800u);
    EXPECT_EQ(textures->GetHeight(logo), 600u);
    textures->ReleaseTexture(logo);

    CCursor cursor;
    cursor.Load();
    EXPECT_EQ(textures->GetTextureCount(), 2); // cs0.png and humer0.png

    SetCurrentPackage("Datas.bin");
    CDataFile bmp;
    ASSERT_TRUE(bmp.Open("Cursor\\humer.bmp"));
    std::vector<uint8_t> bytes(bmp.GetSize());
    ASSERT_EQ(bmp.Read(bytes.data(), uint32_t(bytes.size())), bytes.size());
    std::vector<uint32_t> argb;
    int32_t w = 0, h = 0;
    ASSERT_TRUE(CCursor::DecodeBitmap(bytes, &argb, &w, &h));
    EXPECT_EQ(w, 32);
    EXPECT_EQ(h, 32);
    EXPECT_EQ(argb[0], 0xFF000000u);        // the arrow's black edge at its tip
    EXPECT_EQ(argb[5 * 32 + 1], 0xFFFFFFFFu); // white inside
}

// The second play style's song: the typed tables the client loads at start-up hold its row and
// its step rows at the record sizes their readers copy, and every clip the rows and the special
// moves name is in the motion package.
TEST_F(StarterData, TheSecondStyleSongsTablesAndClips)
{
    LoadDomTables();
    const CDomTable* music = GetDomTable(1);
    const CDomTable* steps = GetDomTable(2);
    ASSERT_NE(music, nullptr);
    ASSERT_NE(steps, nullptr);
    ASSERT_EQ(music->GetRowCount(), 1u);
    EXPECT_EQ(music->GetRecordSize(), SMatchSongRecord::kSize);
    SMatchSongRecord song;
    std::memcpy(song.bytes, music->GetRecord(0), SMatchSongRecord::kSize);
    EXPECT_EQ(song.Id(), testsupport::kStarterVZSongId);
    EXPECT_EQ(song.SongName(), testsupport::kStarterVZSongName);
    EXPECT_EQ(song.MusicFileName(), "vzdemo01");
    EXPECT_EQ(song.Tempo(), testsupport::kStarterVZTempo);
    EXPECT_EQ(song.FirstBeatOffset(), 0.0f);
    EXPECT_EQ(song.FirstPlayBar(), testsupport::kStarterVZFirstBar);
    EXPECT_EQ(song.LastPlayBar(), testsupport::kStarterVZLastBar);
    const size_t rows = testsupport::StarterVZStepRows().size();
    EXPECT_EQ(steps->GetRowCount(), rows);
    EXPECT_EQ(steps->GetRecordSize(), 2024u);
    ReleaseDomTables();
    std::vector<std::string> clips = testsupport::StarterVZSpecialClips();
    for (size_t row = 0; row < rows; ++row)
        for (bool male : {false, true})
            clips.push_back(testsupport::StarterVZStepClip(row, male));
    EXPECT_EQ(clips.size(), 6 + 2 * rows);
    SetCurrentPackage("Datas\\VZMotion.bin");
    for (const std::string& clip : clips) {
        CDataFile file;
        EXPECT_TRUE(file.Open(clip.c_str())) << clip;
    }
}

TEST_F(StarterData, ShopSkeletonsLoadFromTheAvatarPackage)
{
    CResourceMgr resources;
    RegisterSceneResources(resources);
    ASSERT_NO_THROW(Ctl2D::CCtlAvtShow::CreateHierarchy());
    for (int i = 0; i < Ctl2D::CCtlAvtShow::kSharedResourceCount; ++i)
        EXPECT_NE(Ctl2D::CCtlAvtShow::SharedSkeleton(i), nullptr) << i;
    // The body skeletons of the player avatar builder come with them.
    SetCurrentPackage("Datas\\Avatar.bin");
    for (const char* body : {"female.hrc", "male.hrc"}) {
        IResource* skeleton = resources.LoadHierarchy(body);
        EXPECT_NE(skeleton, nullptr) << body;
        if (skeleton)
            skeleton->Release();
    }
    Ctl2D::CCtlAvtShow::ReleaseSharedResources();
}

// The trail bangle 阿杰 wears in the demo's room 1: its dress row puts it in the bangle slot, every
// body skeleton has both hands for its drops (15 to each side, 50 up), and the drop it plays,
// effect 736, is a quad of its own colour.
TEST_F(StarterData, TheTrailBangleItsHandsAndItsDrop)
{
    ASSERT_TRUE(LoadDressTable());
    EXPECT_EQ(WornSlotOfItem(testsupport::kStarterTrailBangleItem), 19);
    GetDressTable().Clear();

    SetCurrentPackage("Datas\\Avatar.bin");
    for (const std::string& body : testsupport::StarterBodySkeletons()) {
        CDataFile file;
        ASSERT_TRUE(file.Open(body.c_str())) << body;
        std::vector<uint8_t> bytes(file.GetSize());
        ASSERT_EQ(file.Read(bytes.data(), uint32_t(bytes.size())), bytes.size());
        CHierarchy* skeleton = new CHierarchy;
        skeleton->Load(bytes.data(), bytes.size());
        skeleton->UpdateFrameMatrices(plat::math::Matrix::Identity());
        for (const auto& [bone, x] : {std::pair{"Bip01_R_Hand", 15.0f}, std::pair{"Bip01_L_Hand", -15.0f}}) {
            const SHierarchyFrame* hand = skeleton->FindFrame(bone);
            ASSERT_NE(hand, nullptr) << body << " " << bone;
            EXPECT_EQ(plat::math::Vector3(hand->world._41, hand->world._42, hand->world._43),
                      plat::math::Vector3(x, 50, 0))
                << body << " " << bone;
        }
        skeleton->Release();
    }

    CEffectMgr effects;
    SetCurrentPackage("Datas\\3DEft.bin");
    ASSERT_TRUE(effects.LoadEft("201502b1.eft", testsupport::kStarterTrailEffect));
    const EftTemplate* drop = effects.GetTemplate(testsupport::kStarterTrailEffect);
    ASSERT_NE(drop, nullptr);
    ASSERT_EQ(drop->header.rootCount, 1);
    const CEftEmitter& quad = drop->elements[drop->header.rootElement[0]];
    EXPECT_EQ(quad.blendKind, 0) << "added";
    EXPECT_EQ(quad.life, -1) << "endless";
    EXPECT_EQ(quad.size.x, testsupport::kStarterTrailEffectSize);
    EXPECT_EQ(quad.curves[2].maximum, 0xD0);
    EXPECT_EQ(quad.curves[3].maximum, 0xFF);
    EXPECT_EQ(quad.curves[4].maximum, 0x00);
}

// The dancers' parts and clips as the client reads them: every part mesh holds one rigid piece per
// block, each at a bone of the body skeleton (the shop's skeletons are the same); the starter
// song's dance names a clip per segment, four clips in turn, and each clip moves the hands and
// the feet between a beat and the half beat after it, so the dancers move arms and legs on the
// beat. The idle puts back every bone a dance bent.
TEST_F(StarterData, TheDancersPartsSongDanceAndClipsMoveArmsAndLegsOnTheBeat)
{
    SetCurrentPackage("Datas\\Avatar.bin");
    const auto loadSkeleton = [](const std::string& name) {
        CDataFile file;
        EXPECT_TRUE(file.Open(name.c_str())) << name;
        std::vector<uint8_t> bytes(file.GetSize());
        file.Read(bytes.data(), uint32_t(bytes.size()));
        auto* skeleton = new CHierarchy;
        skeleton->Load(bytes.data(), bytes.size());
        return skeleton;
    };
    for (const std::string& shop : testsupport::StarterAvatarSkeletons()) {
        CHierarchy* skeleton = loadSkeleton(shop);
        EXPECT_NE(skeleton->FindFrame("Bip01_L_UpperArm"), nullptr) << shop;
        EXPECT_NE(skeleton->FindFrame("Bip01_R_Foot"), nullptr) << shop;
        skeleton->Release();
    }
    CHierarchy* body = loadSkeleton("male.hrc");
    const std::unique_ptr<CHierarchy, void (*)(CHierarchy*)> bodyHeld(body, [](CHierarchy* h) { h->Release(); });
    const uint32_t bones = body->GetFrameCount();
    EXPECT_EQ(bones, 18u);
    // Pieces per part: face 2 (head, neck), hair 1, coat 6, trousers 5, hands 2, shoes 2.
    const size_t pieces[testsupport::kStarterPartSlots] = {2, 1, 6, 5, 2, 2};
    for (int slot = 0; slot < testsupport::kStarterPartSlots; ++slot) {
        CDataFile file;
        const std::string name = std::string("starter_man_") + std::vector<const char*>{"face", "hair", "coat", "pant", "hand", "shoes"}[size_t(slot)] + ".msh";
        ASSERT_TRUE(file.Open(name.c_str())) << name;
        std::vector<uint8_t> bytes(file.GetSize());
        file.Read(bytes.data(), uint32_t(bytes.size()));
        CMeshFile mesh;
        mesh.Parse(bytes.data(), bytes.size());
        EXPECT_EQ(mesh.parts.size(), pieces[slot]) << name;
        for (const SMeshFilePart& part : mesh.parts) {
            ASSERT_EQ(part.subsets.size(), 1u) << name;
            EXPECT_LT(uint32_t(part.subsets[0].frameIds.at(0)), bones) << name;
        }
    }

    ASSERT_TRUE(testsupport::WriteStarterSong(cwd.Path()));
    SetCurrentPackage("Datas\\Dance.bin"); // as the song loads it: a loose file under Datas/Dance
    CDanceSeq dance;
    ASSERT_TRUE(dance.LoadFromFile("demo01.dps"));
    ASSERT_EQ(dance.GetSegmentCount(), testsupport::kStarterSongSegments);
    std::set<std::string> clips;
    for (uint32_t i = 0; i < dance.GetSegmentCount(); ++i) {
        const CDanceSeq::SSegment* segment = dance.GetSegment(i);
        ASSERT_EQ(segment->steps.size(), 1u);
        EXPECT_EQ(segment->steps[0]->motionName, testsupport::StarterDanceClipName(i));
        EXPECT_EQ(segment->steps[0]->duration, 2.0f) << "a measure at 120 beats a minute";
        clips.insert(segment->steps[0]->motionName);
    }
    EXPECT_EQ(clips.size(), testsupport::kStarterDanceClips);

    SetCurrentPackage("Datas\\Motion.bin");
    const auto loadClip = [](const std::string& name, CMotion& clip) {
        CDataFile file;
        ASSERT_TRUE(file.Open(name.c_str())) << name;
        std::vector<uint8_t> bytes(file.GetSize());
        file.Read(bytes.data(), uint32_t(bytes.size()));
        clip.Load(bytes.data(), bytes.size());
    };
    const auto at = [&](const CMotion& clip, float time, const char* bone) {
        clip.Apply(time, 0.0f, body, false);
        body->UpdateFrameMatrices(plat::math::Matrix::Identity());
        const plat::math::Matrix& m = body->FindFrame(bone)->world;
        return plat::math::Vector3(m._41, m._42, m._43);
    };
    const auto moved = [&](const CMotion& clip, const char* bone, float from, float to) {
        const plat::math::Vector3 a = at(clip, from, bone), b = at(clip, to, bone);
        return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
    };
    for (const std::string& name : clips) {
        CMotion clip;
        loadClip(name, clip);
        EXPECT_EQ(clip.GetLength(), 60.0f) << name << ": four beats of 15 frames";
        const float arms = std::max(moved(clip, "Bip01_R_Hand", 0, 7.5f), moved(clip, "Bip01_L_Hand", 0, 7.5f));
        const float legs = std::max(moved(clip, "Bip01_R_Foot", 0, 7.5f), moved(clip, "Bip01_L_Foot", 0, 7.5f));
        EXPECT_GT(arms, 4.0f) << name << ": a hand moves between the beat and the half beat";
        EXPECT_GT(legs, 2.0f) << name << ": a foot moves between the beat and the half beat";
        EXPECT_LT(std::abs(at(clip, 0, "Bip01_Head").y - 100.0f), 5.0f) << name << ": the dancer stays on its feet";
    }
    // After a dance the idle stands the body up again: the hands hang at their rest places.
    CMotion dance0, idle;
    loadClip(testsupport::StarterDanceClipName(0), dance0);
    loadClip(CMotionLib::CategoryClipNames(0, 1).at(0), idle);
    at(dance0, 7.5f, "Bip01_R_Hand");
    const plat::math::Vector3 hand = at(idle, 0, "Bip01_R_Hand");
    EXPECT_NEAR(hand.x, 15.0f, 0.01f);
    EXPECT_NEAR(hand.y, 50.0f, 0.01f);
}

// Every state that can be entered finds its pictures and its background in the starter set: the
// background scene of each number with a state class (its picture folder registers, its layout
// is in the UI package) and the picture folders the state loads as it enters. A state or a
// background added without its starter data fails here, not in front of a player.
TEST_F(StarterData, EveryBuiltStateFindsItsPicturesAndBackground)
{
    CUIPicMgr pics;
    pics.PreloadCommonPics();
    int built = 0;
    for (int number = CStateFactory::kFirstState; number <= CStateFactory::kLastState; ++number) {
        if (!CStateFactory::CanCreate(number))
            continue;
        ++built;
        CBgScene* scene = nullptr;
        try {
            scene = CBgSceneMgr::CreateScene(number);
        } catch (const CQelException& e) {
            ADD_FAILURE() << "background of state " << number << ": " << e.GetMessage();
        }
        if (scene && scene->HasLayout()) {
            SetCurrentPackage("Datas\\UI.bin");
            CDataFile layout;
            EXPECT_TRUE(layout.Open(scene->GetLayout().c_str())) << scene->GetLayout() << " of state " << number;
        }
        delete scene;
        IState* state = CStateFactory::Create(number);
        if (!state)
            continue; // a developer state while the developer setting is off
        try {
            state->LoadPicFolders();
            state->UnloadPicFolders();
        } catch (const CQelException& e) {
            ADD_FAILURE() << "pictures of state " << number << ": " << e.GetMessage();
        }
        delete state;
    }
    EXPECT_GE(built, 4) << "log-in, server selection, channel lobby, song";
    pics.UnloadCommonPics();
}

// A static draws its picture unscaled: a picture smaller than its control leaves a gap, a larger
// one covers its neighbours. Every control of the front door and the channel lobby that names one
// of their pictures (background, button looks, load and experience bars) has that picture's size.
TEST(StarterLayouts, FrontDoorAndLobbyPicturesHaveTheirControlsSizes)
{
    std::map<std::string, std::pair<int, int>> sizes;
    for (const auto* list : {&testsupport::FrontDoorPictures(), &testsupport::LobbyPictures()})
        for (const testsupport::SFrontDoorPicture& p : *list)
            sizes[p.name] = {int(p.width), int(p.height)};
    int checked = 0;
    for (const auto& [member, text] : testsupport::LoginScreenLayouts()) {
        const bool ours = member.rfind("logindlg\\", 0) == 0 || member.rfind("Login\\", 0) == 0 ||
                          member.rfind("LobbySel\\", 0) == 0 || member.rfind("Lobby\\", 0) == 0 ||
                          member.rfind("NewPlayerDlg\\", 0) == 0 || member.rfind("SuperCallDlg\\", 0) == 0;
        if (!ours)
            continue;
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(text.c_str())) << member;
        for (pugi::xpath_node found : doc.select_nodes("//*[@w and @h]")) {
            const pugi::xml_node node = found.node();
            for (const char* key : {"background", "bgnormal", "bgpushed", "forename", "backname"}) {
                const auto picture = sizes.find(node.attribute(key).as_string());
                if (picture == sizes.end())
                    continue;
                ++checked;
                EXPECT_EQ(std::make_pair(node.attribute("w").as_int(), node.attribute("h").as_int()), picture->second)
                    << member << ": " << node.attribute("name").as_string() << " shows " << picture->first;
            }
        }
    }
    EXPECT_GT(checked, 150);
}

// The room stretches an animated item's frames over the plate's badge (214 x 111 over the name):
// each frame is of that size, so it is not blown up, and leaves the stage behind it clear but for
// a ribbon where the name stands (across the box's lower half) and the marks over it.
TEST(StarterLayouts, TheSeatItemFramesAreARibbonOfTheBadgesSize)
{
    int frames = 0;
    for (const testsupport::SFrontDoorPicture& p : testsupport::RoomBadgePictureList()) {
        if (std::string(p.name).rfind("101314_", 0) != 0)
            continue;
        ++frames;
        ASSERT_EQ(std::make_pair(p.width, p.height), std::make_pair(testsupport::kRoomItemPackW, testsupport::kRoomItemPackH)) << p.name;
        const std::vector<uint32_t> px = testsupport::FrontDoorPixels(p);
        ASSERT_EQ(px.size(), size_t(p.width) * p.height);
        size_t coloured = 0, upper = 0, ribbon = 0;
        for (uint32_t y = 0; y < p.height; ++y)
            for (uint32_t x = 0; x < p.width; ++x) {
                if ((px[size_t(y) * p.width + x] >> 24) == 0)
                    continue;
                ++coloured;
                upper += y < p.height / 4 ? 1 : 0;
                ribbon += y > p.height / 2 && px[size_t(y) * p.width + x] == p.top ? 1 : 0;
            }
        EXPECT_GT(ribbon, size_t(p.width) * p.height / 8) << p.name << ": the ribbon under the marks";
        EXPECT_LT(coloured, size_t(p.width) * p.height / 3) << p.name << " covers the stage";
        EXPECT_EQ(upper, 0u) << p.name << ": the box's upper part stays clear";
        EXPECT_EQ(px[0] >> 24, 0u) << p.name;
    }
    EXPECT_EQ(frames, testsupport::kRoomItemAnimFrames);
}

} // namespace
