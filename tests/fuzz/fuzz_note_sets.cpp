// Image sets (.dgn), effect sets (.dge) and the gem battle's bubble queues from the fuzz input:
// lines past the image lists and counts larger than their message are refused, never read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "net/Msg.h"
#include "note/draw/JudgeEffects.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteContext.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    CNoteContextValues room;
    room.keyStyle = data[0] % 8;
    room.modeByte = data[1] & 1;
    room.roomKind = data[1] & 2 ? 6 : 0;
    INoteContext::Set(&room);
    const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
    {
        CNewNote note;
        auto lists = [](const char* file, std::vector<uint32_t>& handles) {
            handles.push_back(static_cast<uint32_t>(std::string(file).size()));
            return true;
        };
        note.SetImageLoaders(lists, [&](const char*, std::string& out) {
            out = text;
            return true;
        });
        note.LoadNoteImages("set.dgn");
        note.BeginShowTime();
        note.ShowTimeEnding();
        note.EndShowTime();
        note.Effects().SetListLoader(lists);
        note.Effects().LoadImageLists(text.data(), text.size());
        CMsg msg(1, data + 2, size - 2);
        note.ReadBubbleQueues(msg);
        note.InitBubbleRows();
        for (size_t i = 2; i < size && i < 64; ++i) {
            if (data[i] & 1)
                note.ShootBubble(data[i] >> 1 & 7, data[i] >> 4 & 7);
            else
                note.AddBubbles(data[i] >> 1);
        }
    }
    INoteContext::Set(nullptr);
    return 0;
}
