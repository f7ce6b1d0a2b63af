/*
 * Gathers a prize file from server chunks in one shared buffer, whose `open` flag tells whether
 * the next chunk starts a file. The last chunk hands the bytes to CActivityPrizeTable::SaveFile,
 * and the loader then reads the written file back from disk.
 */
#include "data/ActPrizeFile.h"

#include "data/ActivityPrizeTable.h"
#include "net/Msg.h"
#include "system/base/LogMgr.h"

namespace {
constexpr const char* kPrizeSource = ".\\data\\ActPrizeFile";

void PrizeWarn(const char* text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, kPrizeSource, __LINE__, "OnActPrizeFileChunk", text);
}
} // namespace

SActPrizeBuffer& ActPrizeBuffer()
{
    static SActPrizeBuffer buffer;
    return buffer;
}

std::function<void(const std::string& path)>& ActPrizeFileLoader()
{
    static std::function<void(const std::string& path)> loader;
    return loader;
}

void OnActPrizeFileChunk(CMsg* msg)
{
    int32_t phase = 0;
    msg->Read(phase);
    if (msg->HasError() || phase == 0 || phase == -1)
        return;
    SActPrizeBuffer& buffer = ActPrizeBuffer();
    // Only a chunk that opens a file carries the total, so this flag also decides how the message
    // is read.
    if (!buffer.open) {
        int32_t total = 0;
        msg->Read(total);
        if (msg->HasError() || total < 0 || total > kActPrizeFileLimit) {
            PrizeWarn("a prize file of no or too large a size is refused");
            return;
        }
        buffer = SActPrizeBuffer{true, total, {}};
        buffer.data.reserve(size_t(total));
    }
    int32_t length = 0;
    msg->Read(length);
    // The negative test must precede the unsigned cast, and the sum is made in 64 bits so it
    // cannot overflow. With 90 of 100 bytes held, a chunk of 20 would make 110 and drops the file.
    if (msg->HasError() || length < 0 || uint32_t(length) > msg->GetRemaining() ||
        int64_t(buffer.data.size()) + length > buffer.total) {
        PrizeWarn("a prize chunk past its body or the announced size: the file is dropped");
        buffer = SActPrizeBuffer{};
        return;
    }
    const size_t at = buffer.data.size();
    buffer.data.resize(at + size_t(length));
    if (length > 0)
        msg->ReadData(buffer.data.data() + at, length);
    // Other phases leave the buffer open for the next chunk; SaveFile closes it, even when writing
    // fails.
    if (phase != 1)
        return;
    // The last chunk: the file is written and loaded, and the next file starts anew. A file that
    // could not be written leaves the loaded catalogue as it is.
    if (CActivityPrizeTable::SaveFile() && ActPrizeFileLoader())
        ActPrizeFileLoader()(kActPrizeFileName);
}
