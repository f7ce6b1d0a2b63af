// The 3D notes display's chart reader on arbitrary bodies: the fuzz input (after a byte that
// chooses the level, direction and variant) is wrapped in a valid container whose key block is
// already plain, as the engine's load leaves it, so that every byte reaches the package walk and
// the long-note pairing (the engine's long-note list included). A damaged chart may raise the
// program exception or refuse to load, never read outside its data.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "note/show3d/CtlNotesShow.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteTrack.h"
#include "system/base/Crc32.h"
#include "system/base/QelException.h"
#include "system/files/ResourceMgr.h"
#include "system/scene/SceneResources.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CResourceMgr* resources = [] {
        auto* r = new CResourceMgr;
        RegisterSceneResources(*r);
        return r;
    }();
    (void)resources;
    if (size < 1)
        return 0;
    const uint8_t choice = data[0];
    const uint8_t* body = data + 1;
    const size_t bodySize = size - 1;

    std::vector<uint8_t> file(756, 0);
    file.insert(file.end(), body, body + bodySize);
    SChartKeyBlock key;
    std::memcpy(key.bytes, "qelm", 4);
    const uint32_t one = 1, length = static_cast<uint32_t>(bodySize + 84), crc = Crc32(body, bodySize);
    std::memcpy(key.bytes + 4, &one, 4);
    std::memcpy(key.bytes + 8, &length, 4);
    std::memcpy(key.bytes + 40, &crc, 4);

    CNoteTrack track;
    track.CreateNote();
    Ctl2D::CCtlNotesShow show((choice >> 3) & 1);
    show.level = choice % 3;
    show.direction = choice & 4 ? -1 : 1;
    show.AttachNoteTrack(&track);
    try {
        show.LoadNoteFromMemory(file.data(), file.size(), key, "music/fuzz.gn");
    } catch (const CQelException&) {
    }
    track.DestroyNote();
    return 0;
}
