// The plimo path: the other game's charts and music, repacked in the same container.
#include "note/chart/ChartContainer.h"
#include "note/engine/NewNote.h"
#include "note/engine/PlimoSampleLoader.h"
#include "sound/SoundMgr.h"
#include "system/files/FileWin32.h"
#include "system/base/LogMgr.h"
#include "system/base/QelException.h"

namespace {
constexpr char kNewNotePlimoLog[] = ".\\note\\NewNote";

// Reads a container file and checks and deciphers it; throws on a damaged container.
bool DecodeFile(const char* path, std::vector<uint8_t>& out, SChartKeyBlock* key, const char* function)
{
    // Both helpers test the key themselves, because the length check below and the decode call
    // dereference it.
    if (!path || !key)
        return false;
    CFileWin32 file;
    if (!file.OpenRead(path))
        return false;
    const uint64_t size = file.GetDiskSize();
    // The key block tells how long the container is, so the size on disk has to be exactly that
    // length plus chart::kContainerExtra. A missing file or a short read returns false, while a
    // wrong size or a failed decode throws, so callers must expect both outcomes.
    if (size != static_cast<uint64_t>(key->ContainerLength()) + chart::kContainerExtra)
        ThrowQelException(kNewNotePlimoLog, __LINE__, function, "%s", ChartErrorText(CHART_BAD_CONTAINER));
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    if (file.Read(bytes.data(), static_cast<uint32_t>(size)) != size)
        return false;
    EChartError err = DecodeChartContainer(bytes.data(), bytes.size(), *key, false, out);
    if (err != CHART_OK)
        ThrowQelException(kNewNotePlimoLog, __LINE__, function, "%s", ChartErrorText(err));
    return true;
}

// The function argument is the name put in the exception, so the log tells a chart failure from a
// music failure although both come through this helper.
bool DecodeMemory(const uint8_t* data, size_t size, std::vector<uint8_t>& out, SChartKeyBlock* key, const char* function)
{
    if (!key)
        return false;
    EChartError err = DecodeChartContainer(data, size, *key, false, out);
    if (err != CHART_OK)
        ThrowQelException(kNewNotePlimoLog, __LINE__, function, "%s", ChartErrorText(err));
    return true;
}
} // namespace

bool CNewNote::DecodePLN(const char* path, std::vector<uint8_t>& out, SChartKeyBlock* key)
{
    return DecodeFile(path, out, key, "CNewNote::DecodePLN");
}

bool CNewNote::DecodePLM(const char* path, std::vector<uint8_t>& out, SChartKeyBlock* key)
{
    return DecodeFile(path, out, key, "CNewNote::DecodePLM");
}

bool CNewNote::LoadPLNNote(const char* basePath)
{
    std::string chartPath = ChartFileName(basePath, m_input.keyStyle, true);
    // The substr length below is unsigned, so a name shorter than three characters has to be
    // turned away before the subtraction wraps.
    if (chartPath.size() < 3)
        return false;
    std::string musicPath = chartPath.substr(0, chartPath.size() - 3) + ".gm";
    std::vector<uint8_t> body, music;
    if (!DecodePLN(chartPath.c_str(), body, m_chartKey))
        return false;
    // The chart body goes in before the music, because LoadPlimoMusic reads m_header and asks
    // IsSampleUsed which samples the chart needs.
    if (!LoadBody(body, LOADER_PLIMO))
        return false;
    if (!DecodePLM(musicPath.c_str(), music, m_musicKey))
        return false;
    return LoadPlimoMusic(music);
}

bool CNewNote::LoadPLNNoteFromMemory(const uint8_t* chartFile, size_t chartSize, const uint8_t* musicFile, size_t musicSize)
{
    std::vector<uint8_t> body, music;
    if (!DecodeMemory(chartFile, chartSize, body, m_chartKey, "CNewNote::DecodePLN"))
        return false;
    if (!LoadBody(body, LOADER_PLIMO))
        return false;
    if (!DecodeMemory(musicFile, musicSize, music, m_musicKey, "CNewNote::DecodePLM"))
        return false;
    return LoadPlimoMusic(music);
}

bool CNewNote::LoadPlimoMusic(const std::vector<uint8_t>& music)
{
    // Play takes the key samples into the process-wide sound manager unless a caller gave
    // its own loader; without a sound manager there is nothing to load them into.
    std::unique_ptr<CPlimoSampleLoader> ownLoader;
    // A loader given by the caller wins. ownLoader is declared outside the branch so that the raw
    // pointer in chosen stays valid through the whole loop.
    IPlimoSampleLoader* chosen = m_sampleLoader;
    if (!chosen && CSoundMgr::Get()) {
        ownLoader = std::make_unique<CPlimoSampleLoader>(CSoundMgr::Get());
        chosen = ownLoader.get();
    }
    if (chosen) {
        IPlimoSampleLoader& loader = *chosen;
        loader.ReleaseKeySamples();
        if (!loader.Open(music.data(), music.size(), m_header.PlimoValueBits()))
            return false;
        IPlimoSampleLoader::SSample s;
        bool ok = true;
        while (ok && loader.NextSample(s)) {
            if (!s.hasData)
                continue;
            // A sample with a negative bank is loaded only when the chart uses it, and then 1000
            // higher: number 12 goes to 1012. With bank 0 or above, number 12 is loaded as 12,
            // used or not.
            if (s.bank < 0) {
                if (IsSampleUsed(s.number))
                    ok = loader.LoadCurrentAs(s.number + 1000);
                else
                    loader.SkipSample();
            } else {
                ok = loader.LoadCurrentAs(s.number);
            }
        }
        // A refused sample ends the loop through ok, so Close runs on that way out too, before the
        // result is tested.
        loader.Close();
        if (!ok) {
            if (CLogMgr* log = CLogMgr::Get())
                log->Write(LOG_WARNING, kNewNotePlimoLog, __LINE__, "CNewNote::LoadPLNNote", "a key sample of the music was refused");
            return false;
        }
    }
    // Only the low 16 bits count: 0x10100 passes, 0x0101 does not. This also runs when there was
    // no loader.
    if ((m_noteModFlags & 0xFFFF) == 256)
        ShufflePlimoGroups();
    return true;
}
