// A chart built from the fuzz input played for 600 frames through the note track, with fuzzed
// key presses and frame steps on a fake clock: the walk, the queues and the judging must never
// read outside the chart, loop, or divide by zero, whatever the tempos, factors and notes. Each
// frame is also drawn (board, keys, notes, effect layer) on the null graphics back end, in a
// fuzzed note view, key style and item effect.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/batch/2DBatch.h"
#include "note/draw/JudgeEffects.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteContext.h"
#include "note/engine/NoteTrack.h"
#include "platform/clock/LocalTime.h"
#include "platform/clock/TimeSource.h"
#include "platform/gfx/Direct3D.h"
#include "platform/gfx/NullBackend.h"
#include "platform/gfx/Device.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/TextureMgr.h"
#include "system/base/Crc32.h"
#include "system/base/QelException.h"
#include "system/input/KeyMap.h"

namespace fuzz_note_play_target {

namespace {
// Once the input runs out, reads give zeros instead of failing, so a short input still plays all
// 600 frames: no key, no item change and 8 ms steps.
class Reader {
public:
    Reader(const uint8_t* d, size_t n) : m_d(d), m_n(n) {}
    uint8_t Byte() { return m_pos < m_n ? m_d[m_pos++] : 0; }
    // The lowest byte comes first: 01 02 00 00 gives 513.
    uint32_t Word()
    {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v |= static_cast<uint32_t>(Byte()) << (8 * i);
        return v;
    }
    bool Done() const { return m_pos >= m_n; }

private:
    const uint8_t* m_d;
    size_t m_n, m_pos = 0;
};

// Overwrites four bytes in place at any alignment; the vector must already reach at + 4.
void Put(std::vector<uint8_t>& b, size_t at, uint32_t v) { std::memcpy(b.data() + at, &v, 4); }

// The null graphics device, a 2D batch and a few pictures of every size the panel meets: image
// sets then hold short lists, so indexes past their ends are met as well.
struct SDrawWorld {
    // The null back end has to be chosen before Initialize, so that no real graphics device is
    // asked for.
    SDrawWorld()
    {
        plat::gfx::Direct3D::OverrideBackend(plat::gfx::BackendKind::Null);
        rs.Initialize();
        Ctl2D::Set2DBatch(&batch);
        CTextureMgr* textures = CTextureMgr::Get();
        for (uint32_t i = 0; textures && i < 6; ++i)
            pictures.push_back(textures->CreateNamedTexture(("fz" + std::to_string(i)).c_str(), 8 + 30 * i, i * 11,
                                                            0, plat::gfx::FMT_A8R8G8B8));
    }
    void ClearRecording()
    {
        plat::gfx::Device* device = rs.GetDevice();
        // The downcast is valid only for the null back end, hence the check of the kind first.
        if (device && device->GetBackendKind() == plat::gfx::BackendKind::Null)
            static_cast<plat::gfx::NullBackend*>(device->GetBackend())->ClearCalls();
        batch.Clear();
    }
    CRenderSysD3D rs;
    Ctl2D::C2DBatch batch;
    std::vector<uint32_t> pictures;
};

// Lists of fuzzed lengths over the world's pictures.
std::vector<uint32_t> List(const SDrawWorld& world, size_t length)
{
    std::vector<uint32_t> out;
    // Pictures repeat when the list is longer than the stock: with six pictures, length 8 gives 0
    // to 5, then 0 and 1. The empty check also keeps the modulo from dividing by zero.
    for (size_t i = 0; i < length && !world.pictures.empty(); ++i)
        out.push_back(world.pictures[i % world.pictures.size()]);
    return out;
}

// Builds a 300-byte header followed by up to 39 packages. Each package is a measure, a channel, a
// count n of 1 to 16, then n four-byte events, so n = 3 takes 20 bytes.
std::vector<uint8_t> Body(Reader& in, uint32_t measures)
{
    std::vector<uint8_t> body(300, 0);
    std::memcpy(body.data() + 4, "gn", 2);
    // Ranges from 90 to 600.
    float tempo = 90.0f + in.Byte() * 2.0f;
    std::memcpy(body.data() + 16, &tempo, 4);
    Put(body, 52, measures);
    Put(body, 284, 300);
    uint32_t packages = 0;
    const int count = in.Byte() % 40;
    for (int p = 0; p < count; ++p) {
        // The result can equal measures itself: with 4 measures it runs from 0 to 4.
        const uint32_t measure = in.Byte() % (measures + 1);
        const uint16_t channel = in.Byte() % 12;
        const uint16_t n = static_cast<uint16_t>(in.Byte() % 16 + 1);
        const size_t at = body.size();
        body.resize(at + 8 + 4 * n);
        Put(body, at, measure);
        std::memcpy(body.data() + at + 4, &channel, 2);
        std::memcpy(body.data() + at + 6, &n, 2);
        for (uint16_t r = 0; r < n; ++r) {
            uint32_t e = in.Byte() & 1 ? in.Word() : 0;
            // Channel 0 events are read as floats, so the random word gives way to eighths from 0
            // to 0.875; raw bits could be NaN or huge.
            if (channel == 0 && e) {
                const float f = (in.Byte() % 8) / 8.0f;
                std::memcpy(&e, &f, 4);
            }
            Put(body, at + 8 + 4 * r, e);
        }
        ++packages;
    }
    // The package count is known only after the loop, so both header fields are filled last.
    Put(body, 64, packages);
    Put(body, 40, packages);
    return body;
}
} // namespace

} // namespace fuzz_note_play_target

// Input bytes are taken in a fixed order: room settings, list lengths, chart, then the frames.
// Adding or moving a read shifts the meaning of everything after it in saved inputs.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_note_play_target;
    // Built on the first input and kept for the whole process, so each run has to leave it without
    // recorded calls.
    static SDrawWorld* world = new SDrawWorld;
    Reader in(data, size);
    CNoteContextValues room;
    room.keyStyle = in.Byte() % 8;
    room.catalogueByte = in.Byte() % 2;
    room.drumKit = in.Byte() % 6;
    room.moveUpStop = in.Byte() & 1;
    room.gameMode = in.Byte() % 10;
    room.noteView = in.Byte() % 4;
    room.specialMode = in.Byte() % 5;
    room.centred = in.Byte() & 1;
    const size_t listLengths[4] = {in.Byte() % 400u, in.Byte() % 40u, in.Byte() % 40u, in.Byte() % 30u};
    // The context points at a local, so it is set back to null before returning.
    INoteContext::Set(&room);

    const std::vector<uint8_t> body = Body(in, 1 + in.Byte() % 6);
    std::vector<uint8_t> file(756, 0);
    file.insert(file.end(), body.begin(), body.end());
    SChartKeyBlock key;
    std::memcpy(key.bytes, "qelm", 4);
    const uint32_t one = 1, length = static_cast<uint32_t>(body.size() + 84), crc = Crc32(body.data(), body.size());
    std::memcpy(key.bytes + 4, &one, 4);
    std::memcpy(key.bytes + 8, &length, 4);
    std::memcpy(key.bytes + 40, &crc, 4);
    // This checksum covers key bytes 32 to 63, which include the body checksum at 40, so it must
    // be computed after that one is written.
    const uint32_t blockCrc = Crc32(key.bytes + 32, 32);
    std::memcpy(key.bytes + 16, &blockCrc, 4);

    // Time moves only through Advance, which makes a run repeatable. Clock, local time and key map
    // are declared outside the track's block and so outlive it.
    plat::clock::FakeTimeSource clock(1000);
    std::unique_ptr<ILocalTime> local(CreateLocalTime(&clock));
    CKeyMap keys;
    for (uint32_t code : {0x1Fu, 0x20u, 0x21u, 0x39u, 0x24u, 0x25u, 0x26u})
        keys.Bind(code, code);
    {
        CNoteTrack track;
        track.SetKeyMap(&keys);
        track.CreateNote();
        // This reference is valid only until DestroyNote below.
        CNewNote& note = *track.GetNote();
        note.SetLocalTime(local.get());
        SNoteLoadInput input;
        input.keyStyle = room.keyStyle;
        input.gameMode = room.gameMode;
        note.SetLoadInput(input);
        bool loaded = false;
        // A chart refused by exception leaves loaded false: pictures are still set up, but no
        // frame is played.
        try {
            loaded = note.LoadNoteFromMemory(file.data(), file.size(), &key);
        } catch (const CQelException&) {
        }
        note.SetImageLoaders(
            [&](const char* file, std::vector<uint32_t>& handles) {
                // The first letter of the file name picks the fuzzed length: n up to 399 pictures,
                // k and the rest up to 39.
                handles = List(*world, listLengths[file[0] == 'n' ? 0 : file[0] == 'k' ? 1 : 2]);
                return true;
            },
            [](const char*, std::string& text) {
                text = "k\nf\nn\n";
                return true;
            });
        note.LoadNoteImages("set");
        note.LoadSinglePictures([&](const char*) { return world->pictures.empty() ? 0u : world->pictures.back(); });
        for (int l = 0; l < CJudgeEffects::kLists; ++l)
            note.Effects().List(l) = List(*world, listLengths[3]);
        if (loaded) {
            note.StartPlay(0);
            static const uint32_t kCodes[7] = {0x1F, 0x20, 0x21, 0x39, 0x24, 0x25, 0x26};
            for (int frame = 0; frame < 600; ++frame) {
                const uint8_t k = in.Byte();
                // Bit 7 sends an event, bit 6 makes it a press, the whole byte modulo 7 picks the
                // key and the low four bits date it back. 0xC5 is a press of 0x20, 5 ms ago.
                if (k & 0x80)
                    keys.OnInputEvent(SInputEvent{k & 0x40 ? uint32_t(INPUT_KEY_DOWN) : uint32_t(INPUT_KEY_UP),
                                                  kCodes[k % 7], 0, clock.NowMs() - (k & 15)});
                // Steps run from 8 to 64 ms. Tick follows the advance so that Update sees the new
                // time.
                clock.Advance(8 + in.Byte() % 57);
                local->Tick();
                track.Update(true);
                const uint8_t item = in.Byte();
                // Bit 7 wins over bit 6: 0x85 starts effect 5, 0x45 ends effect 5, 0xC5 starts
                // effect 69, and values below 0x40 do nothing.
                if (item & 0x80)
                    track.StartItemEffect(item & 0x7F);
                else if (item & 0x40)
                    track.EndItemEffect(item & 0x3F);
                // Dropping the previous frame's calls keeps the recording from growing over 600
                // frames.
                world->ClearRecording();
                track.Render(true);
                world->batch.Flush();
            }
        }
        track.DestroyNote();
    }
    world->ClearRecording();
    INoteContext::Set(nullptr);
    return 0;
}
