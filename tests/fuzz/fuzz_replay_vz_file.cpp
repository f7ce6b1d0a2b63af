// Any bytes as a replay file of the second play style under any name: state 19's loading reads
// it (every version, count, seat and mode the bytes give), picks its engine and builds its stage
// with no graphics behind, and must neither crash nor read outside what it was given; a file it
// refuses leaves an empty replay in the normal mode.
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "data/player/PlayerInfo.h"
#include "state/replay/vz/StateReplayVZ.h"
#include "system/options/GameOption.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/SceneMgr.h"

namespace fuzz_replay_vz_file_target {

const std::string& Folder()
{
    static const std::string folder = [] {
        char name[] = "/tmp/qel_fuzz_replay_vz_XXXXXX";
        const char* made = mkdtemp(name);
        std::string f = made ? std::string(made) + "/" : std::string("./");
        ::mkdir((f + "record").c_str(), 0755);
        return f;
    }();
    return folder;
}

// Bare names whose dates pick the layouts of version 12, and whatever the input spells.
std::string NameOf(const uint8_t*& data, size_t& size)
{
    static const char* const kNames[] = {"v.rec", "121201.rec", "130129.rec", "130424.rec", "130425.rec"};
    const uint8_t choice = data[0];
    ++data, --size;
    if (choice % 6 < 5)
        return kNames[choice % 6];
    const size_t n = size < 24 ? size : 24;
    std::string name(reinterpret_cast<const char*>(data), n);
    data += n, size -= n;
    return name.c_str();
}

} // namespace fuzz_replay_vz_file_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_replay_vz_file_target;
    if (size < 1)
        return 0;
    static CSceneMgr scene;
    static CCameraMgr cameras;
    static CGameOption options((Folder() + "config.dat").c_str());
    const std::string name = NameOf(data, size);
    const std::string path = Folder() + "record/" + (name.empty() || name.find('/') != std::string::npos ? "x" : name);
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    options.SetReplayFileName(name.c_str());
    {
        CStateReplay_VZ state;
        state.SetBaseFolder(Folder());
        state.LoadingThread();
        const uint8_t* room = state.GetReplayRoom();
        if (room[42] > 9 || !state.GetMode())
            __builtin_trap();
        uint32_t players = 0;
        for (int s = 0; s < CStateReplay_VZ::kSeats; ++s)
            players += state.GetSeatRecord(s) != nullptr;
        if (players > 6 || (state.GetReadResult() != 0 && (!state.GetEvents().empty() || players)))
            __builtin_trap();
        state.Leave();
    }
    std::remove(path.c_str());
    return 0;
}
