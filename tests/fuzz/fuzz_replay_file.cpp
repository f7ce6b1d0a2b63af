// Any bytes as a replay file under any name: the replay state reads it (every version, every
// count and seat the bytes give) and builds the replay from it with no graphics behind (no
// textures, an empty stage), and must neither crash nor read outside what it was given.
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "note/chart/SongListMgr.h"
#include "note/chart/SongRecord.h"
#include "state/replay/StateReplay.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/SceneMgr.h"

namespace fuzz_replay_file_target {

// A folder of its own with a "record" folder in it, made once; each input's file is removed
// after it.
const std::string& Folder()
{
    static const std::string folder = [] {
        char name[] = "/tmp/qel_fuzz_replay_XXXXXX";
        const char* made = mkdtemp(name);
        std::string f = made ? std::string(made) + "/" : std::string("./");
        ::mkdir((f + "record").c_str(), 0755);
        return f;
    }();
    return folder;
}

// The names a file may be asked under: bare names whose dates pick old and new layouts, and
// whatever the input spells.
std::string NameOf(const uint8_t*& data, size_t& size)
{
    static const char* const kNames[] = {"f.rec", "081218120000.rec", "081230.rec", "130129.rec", "130425.rec"};
    const uint8_t choice = data[0];
    ++data, --size;
    if (choice % 6 < 5)
        return kNames[choice % 6];
    const size_t n = size < 24 ? size : 24;
    std::string name(reinterpret_cast<const char*>(data), n);
    data += n, size -= n;
    return name.c_str(); // up to the first zero, as the options keep it
}

} // namespace fuzz_replay_file_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_replay_file_target;
    if (size < 1)
        return 0;
    static CSceneMgr scene;
    static CCameraMgr cameras;
    static CSongListMgr* songs = [] {
        auto* m = new CSongListMgr;
        auto* record = new SSongRecord;
        record->SetId(77);
        m->m_songs[CSongListMgr::MODE_NORMAL].push_back(record);
        m->m_songs[CSongListMgr::MODE_PLIMO].push_back(new SSongRecord(*record));
        return m;
    }();
    (void)songs;
    const std::string name = NameOf(data, size);
    const std::string path = Folder() + "record/" + (name.empty() || name.find('/') != std::string::npos ? "x" : name);
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    {
        CStateReplay state;
        state.SetBaseFolder(Folder());
        state.ReadReplayFile(name.c_str());
        state.LoadReplayScene();
        if (state.GetData().roundCount > 5 || state.GetLoadingStage() != 1)
            __builtin_trap();
    }
    std::remove(path.c_str());
    return 0;
}
