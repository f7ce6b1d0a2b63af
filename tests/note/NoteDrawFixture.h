#pragma once
// The note drawing tests' fixtures: a note engine with an image set of known picture sizes (notes,
// idle keys, key flashes) on the null back end, and the same with the panel's single pictures.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "note/engine/NewNote.h"
#include "note/engine/NoteContext.h"
#include "note/engine/NoteStretch.h"
#include "platform/gfx/Device.h"
#include "support/FakeLocalTime.h"
#include "support/render/Ui2DHarness.h"

namespace notedraw {

// Picture sizes of the note image table of key style 2 (and the drum and key style 6 tables
// reach no further than 344 + 3).
inline constexpr int kPictures = 348;
inline int PicHeight(int i) { return i < 16 ? 20 : i < 32 ? 16 : i < 48 ? 10 : i < 64 ? 12 : 8; }

class NoteDraw : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ui.Start(plat::gfx::BackendKind::Null));
        for (int i = 0; i < kPictures; ++i)
            pics.push_back(ui.MakeTexture(("np" + std::to_string(i)).c_str(), 40, static_cast<uint32_t>(PicHeight(i)), 0xFFFFFFFF));
        // Idle keys 30 x 25 (two a lane, 20 for the move-up set) and flash frames 30 x 27.
        for (int i = 0; i < 20; ++i)
            keys.push_back(ui.MakeTexture(("key" + std::to_string(i)).c_str(), 30, 25, 0xFFFFFFFF));
        for (int i = 0; i < 35; ++i)
            flashes.push_back(ui.MakeTexture(("flash" + std::to_string(i)).c_str(), 30, 27, 0xFFFFFFFF));
        INoteContext::Set(&room);
    }
    void TearDown() override
    {
        note.reset();
        INoteContext::Set(nullptr);
        note::SetStretchLevel(0);
    }
    CNewNote& Make(uint8_t keyStyle, int view)
    {
        room.keyStyle = keyStyle;
        room.noteView = view;
        note = std::make_unique<CNewNote>();
        note->SetLocalTime(&clock);
        note->SetImageLoaders(
            [this](const char* file, std::vector<uint32_t>& handles) {
                if (std::string(file) == "n0.an")
                    handles = pics;
                else if (std::string(file) == "k.an")
                    handles = keys;
                else if (std::string(file) == "f.an")
                    handles = flashes;
                return true;
            },
            [](const char*, std::string& text) {
                text = "k.an\nf.an\nn0.an\n"; // idle keys, key flashes, notes
                return true;
            });
        EXPECT_TRUE(note->LoadNoteImages("set.dgn"));
        return *note;
    }

    testsupport::CUi2DHarness ui;
    CNoteContextValues room;
    testsupport::CFakeLocalTime clock;
    std::vector<uint32_t> pics, keys, flashes;
    std::unique_ptr<CNewNote> note;
};

struct SizeWH {
    uint32_t w, h;
};

// Boards 320 x 600, lane flashes 67 x 558, item icons 50 x 50, the rest 16 x 16.
inline SizeWH PanelPictureSize(const char* name)
{
    if (std::strstr(name, "click") || std::strstr(name, "miss"))
        return {67, 558};
    if (std::strncmp(name, "Items\\", 6) == 0)
        return {50, 50};
    if (std::strstr(name, "board") && !std::strstr(name, "MoveUp"))
        return {320, 600};
    return {16, 16};
}

class LanePanel : public NoteDraw {
protected:
    CNewNote& Panel(uint8_t keyStyle, int view)
    {
        CNewNote& n = Make(keyStyle, view);
        n.LoadSinglePictures([this](const char* name) {
            const SizeWH size = PanelPictureSize(name);
            const uint32_t h = ui.MakeTexture(name, size.w, size.h, 0xFFFFFFFF);
            names[h] = name;
            return h;
        });
        n.ResetState();
        return n;
    }
    std::map<uint32_t, std::string> names;
};

} // namespace notedraw

using notedraw::LanePanel;
using notedraw::NoteDraw;
using notedraw::PicHeight;
using notedraw::kPictures;
