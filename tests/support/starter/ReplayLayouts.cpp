/*
 * Builds the replay's part of the starter set in memory: layouts written through LayoutWriter,
 * picture descriptions turned into files by PictureFolderFiles, and a recording made with
 * CReplayRecorder. ReplayFiles gathers the first two as pairs of member name and bytes. The
 * recording takes its own path: StarterReplayBytes fills the room block, adds two players and
 * their events and asks the recorder for the file, which WriteStarterReplay puts on disk. No state
 * is kept between calls.
 */
#include "support/starter/ReplayLayouts.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "note/replay/ReplayRecorder.h"
#include "support/files/LayoutAttrs.h"
#include "support/starter/GameplayPictures.h"
#include "support/starter/StarterSong.h"

namespace testsupport {

std::string ReplayScreenLayout()
{
    LayoutWriter w("Screen", {{"name", "Replay"}});
    w.Leaf("Button", layout::Btn(layout::Text(layout::Box("Exit", 720, 560, 70, 30), "退出"), "replay_button"));
    // The shortcut keys go to a window that covers the screen behind the button.
    w.Open("Window", layout::Box("ShortCutWin", 0, 0, 10, 10)).Open("Effects");
    // The four effects differ in name alone: each fades once from alpha rate 1 to 0.
    for (const char* n : {"TransPunish1", "TransPunish2", "TransFamillywin1", "TransFamillywin2"})
        w.Leaf("AlphaBlend", {{"name", n}, {"start_alpha_rate", "1"}, {"end_alpha_rate", "0"}, {"elapse", "100"},
                              {"period", "100"}, {"repeat_times", "1"}});
    w.Close().Close();
    return w.Str();
}

std::string ReplayRecordLayout()
{
    LayoutWriter w("Screen", {{"name", "RecordAvi"}});
    w.Leaf("Label", layout::With(layout::Text(layout::Box("label_avi", 10, 10, 160, 20), "录像中"), {{"color", "ffff4040"}}));
    return w.Str();
}

std::string PhotoFrameLayout()
{
    // Three frames over the whole screen, one shown at a time; no backdrop of its own.
    LayoutWriter w("Screen", {{"name", "PhotoFrameDlg"}});
    // Each frame is inset by 40 x 30 more on every side of a 640 x 480 area, so n = 2 gives a 480
    // x 360 window at (80, 60) and a test can tell the three apart by their boxes.
    for (int n = 1; n <= 3; ++n)
        w.Leaf("Window", layout::Bg(layout::Box("PhotoWin" + std::to_string(n), 40 * n, 30 * n, 640 - 80 * n, 480 - 60 * n),
                                    "photo_frame"));
    return w.Str();
}

std::vector<SGameplayPicture> HeartPictures(uint32_t smallHeartFrames)
{
    return {
        {"Hearts\\", "big_heart.an", 64, 64, 2, 0xFFE03060u},
        {"Hearts\\", "big_heart_f.an", 64, 64, 1, 0xFF802040u},
        {"Hearts\\", "small_heart.an", 16, 16, smallHeartFrames, 0xFFFFD0E0u},
        {"Hearts\\", "small_heart_wink.an", 16, 16, 2, 0xFFFFFF80u},
        {"Hearts\\", "middle_heart.an", 32, 32, 1, 0xFF40C0FFu},
    };
}

std::vector<std::pair<std::string, std::vector<uint8_t>>> ReplayFiles()
{
    std::vector<SGameplayPicture> pictures = {
        {"replay\\", "empty.an", 4, 4, 1, 0x00000000u},
        {"replay\\", "replay_button.an", 70, 30, 1, 0xFF4080C0u},
    };
    // The default argument applies here, so the starter set's small heart gets one frame.
    for (const SGameplayPicture& heart : HeartPictures())
        pictures.push_back(heart);
    pictures.push_back({"PhotoFrameDlg\\", "photo_frame.an", 64, 48, 1, 0xFFC0A060u});
    auto files = PictureFolderFiles(pictures);
    // Only the first element spells out its type, because the loop deduces the element type from
    // it and the other two braces convert to it. The bytes are the text alone, without a
    // terminating zero.
    for (const auto& [member, text] : {std::pair<std::string, std::string>{"replay\\replay.xml", ReplayScreenLayout()},
                                       {"replay\\recordavi.xml", ReplayRecordLayout()},
                                       {"PhotoFrameDlg\\PhotoFrameDlg.xml", PhotoFrameLayout()}})
        files.emplace_back(member, std::vector<uint8_t>(text.begin(), text.end()));
    return files;
}

std::vector<uint8_t> StarterReplayBytes()
{
    // What the song state hands the recorder: the room block (song, players, the song's
    // 500 ms beat, keyboard catalogue 1), the song of round 0, the players, the events.
    int32_t values[CReplayRecorder::kRoomValues] = {};
    // The block mixes single bytes and 32-bit values at fixed byte offsets, hence the byte view of
    // the zeroed array. What is not set below stays 0.
    uint8_t* block = reinterpret_cast<uint8_t*>(values);
    const int32_t players = 2, msPerBeat = 500;
    std::memcpy(block + 20, &players, 4);
    std::memcpy(block + 24, &kStarterSongId, 4);
    block[41] = 1;
    std::memcpy(block + 140, &msPerBeat, 4);
    // A couple: seats 0 and 1 are pair 0.
    block[42] = 2;
    // 255 marks an unused entry. Of the six, entry 0 takes seat 0 and entry 3 takes seat 1; the
    // other four stay 255.
    for (int i = 0; i < 6; ++i)
        block[180 + i] = 255;
    block[180] = 0;
    block[183] = 1;
    // Recorded on 25 April 2013 at noon, as its name says (the house TV lists the date).
    const int32_t date[6] = {13, 4, 25, 12, 0, 0};
    // Six values fill bytes 112 to 135, clear of the beat at 140. The year counts from 2000, and
    // the values must agree with the digits of kStarterReplayFile.
    std::memcpy(block + 112, date, sizeof date);
    CReplayRecorder recorder;
    recorder.SetRoomInfo(values);
    recorder.SetSlotValue(0, kStarterSongId);
    for (int seat = 0; seat < 2; ++seat) {
        SReplayPlayer p;
        std::strcpy(p.name, seat ? "Bea" : "Ann");
        p.petIndex = p.babyIndex = -1;
        recorder.AddPlayer(p, seat, nullptr);
        recorder.SetSeatValues(seat, seat ? 30.0f : -30.0f, 0.0f, 0.0f);
    }
    recorder.StartRecording();
    recorder.AddEvent(0, 6, 500, 0, 0, 0, 2);
    recorder.AddEvent(1, 6, 1000, 0, 0, 0, 1);
    // The couple's hearts light up, both pose, and the special event takes the cameras.
    for (uint32_t t = 1500; t < 3000; t += 250)
        recorder.AddEvent(t % 500 == 0 ? 0 : 1, 12, t);
    recorder.AddEvent(240, 12, 3000);
    recorder.AddSeatEvent2(0, 13, 3500, 14, 0);
    recorder.AddSeatEvent2(1, 13, 3600, 14, 0);
    recorder.AddEvent(255, 14, 7000);
    recorder.AddEvent(255, 7, kStarterReplayEndMs, 0, 0, 0, -1);
    return recorder.BuildFile(nullptr, nullptr);
}

bool WriteStarterReplay(const std::string& folder)
{
    std::error_code ec;
    // With the error code the call does not throw. If the folder is missing afterwards, the stream
    // fails to open and the function returns false.
    std::filesystem::create_directories(folder + "/record", ec);
    const std::vector<uint8_t> bytes = StarterReplayBytes();
    std::ofstream out(folder + "/record/" + kStarterReplayFile, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

} // namespace testsupport
