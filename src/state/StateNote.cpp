/*
 * Runs the chart test: Initialize wires the two buttons and makes the note track, OnLoad gets a
 * path from the chooser and passes it to LoadChart, and OnPlay starts the chart if that load
 * succeeded. MainStep and Render drive the track. The track stays null until Initialize has found
 * both buttons, so the other methods test it first. The chooser and the last chart picked by the
 * built-in chooser are static and outlast a single state.
 */
#include "state/StateNote.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/Delegate.h"
#include "note/chart/ChartTypes.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteTrack.h"
#include "sound/SoundMgr.h"
#include "system/base/LogMgr.h"
#include "system/base/QelException.h"
#include "system/files/FileWin32.h"
#include "system/files/Package.h"
#include "ui/QelUIMgr.h"

namespace {

constexpr char kLogFile[] = ".\\state\\StateNote";

CStateNote::Chooser& ChooserSlot()
{
    static CStateNote::Chooser chooser;
    return chooser;
}

void Warn(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, kLogFile, __LINE__, function, text.c_str());
}

void StopMusic()
{
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->StopMusic();
}

// The whole of a small file, or nothing when it is not exactly `size` bytes.
bool ReadExactly(const std::string& path, uint64_t size, std::vector<uint8_t>& out)
{
    CFileWin32 file;
    if (!file.OpenRead(path.c_str()) || file.GetDiskSize() != size)
        return false;
    out.resize(size_t(size));
    return file.Read(out.data(), uint32_t(size)) == size;
}

} // namespace

void CStateNote::SetChooser(Chooser chooser)
{
    ChooserSlot() = std::move(chooser);
}

std::string CStateNote::ChooseNextChart(const char* title, const std::string& folder, const char* pattern)
{
    static std::string last;
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<std::string> charts;
    // The pattern "*.gn" becomes the suffix ".gn"; a pattern that does not begin with a star falls
    // back to ".gn".
    const std::string suffix = pattern && pattern[0] == '*' ? std::string(pattern + 1) : std::string(".gn");
    // The error-code overloads make a missing folder an empty list instead of an exception.
    // Subfolders are not entered.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (it->is_regular_file(ec) && name.size() > suffix.size() &&
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            charts.push_back(it->path().string());
    }
    std::sort(charts.begin(), charts.end());
    if (charts.empty()) {
        Warn("CStateNote::OnLoad", std::string(title ? title : "") + ": no chart under " + folder);
        return std::string();
    }
    // Takes the first path greater than the last one returned: with a.gn, b.gn and c.gn the calls
    // give a, b, c and then a again. It also works when the last file has since been deleted.
    auto next = std::upper_bound(charts.begin(), charts.end(), last);
    last = next == charts.end() ? charts.front() : *next;
    return last;
}

CStateNote::CStateNote() = default;

CStateNote::~CStateNote()
{
    // The loading thread must end here, while m_track still exists; the base class destructor runs
    // after the members are gone.
    WaitForLoadingThread();
    if (m_track)
        m_track->DestroyNote();
}

void CStateNote::Initialize()
{
    using namespace Ctl2D;
    SetCurrentPackage("Datas\\UI.bin");
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (ui)
        ui->LoadScreen(kScreen);
    CCtlBase* load = ui ? ui->FindCtl(kLoadButton) : nullptr;
    CCtlBase* play = ui ? ui->FindCtl(kPlayButton) : nullptr;
    if (!load || !play)
        ThrowQelException(kLogFile, 36, "CStateNote::Initialize", "%s", "");
    load->AddHandler(kOnClick, MakeDelegate(this, &CStateNote::OnLoad));
    play->AddHandler(kOnClick, MakeDelegate(this, &CStateNote::OnPlay));
    m_track = std::make_unique<CNoteTrack>();
    m_track->CreateNote();
}

void CStateNote::OnLoad(int32_t, uintptr_t, uintptr_t)
{
    std::error_code ec;
    std::string current = std::filesystem::current_path(ec).string();
    const std::string start = current + "/music/";
    const Chooser& chooser = ChooserSlot();
    const std::string chosen = chooser ? chooser(kChooserTitle, start, "*.gn") : ChooseNextChart(kChooserTitle, start, "*.gn");
    // Nothing chosen leaves the music, the folder and an already loaded chart as they were.
    if (chosen.empty())
        return;
    StopMusic();
    std::string folder = std::filesystem::path(chosen).parent_path().string();
    // Only the remembered folder is dropped; the chart is still loaded by its full path.
    if (folder.size() > kMaxFolder) {
        Warn("CStateNote::OnLoad", "chart folder longer than 259 characters not kept");
        folder.clear();
    }
    m_folder = folder;
    // Overwritten on failure too, so a failed load after a good one keeps OnPlay from starting.
    m_chartLoaded = LoadChart(chosen);
}

bool CStateNote::LoadChart(const std::string& path)
{
    CNewNote* note = m_track ? m_track->GetNote() : nullptr;
    if (!note)
        return false;
    CFileWin32 file;
    if (!file.OpenRead(path.c_str())) {
        Warn("CStateNote::LoadChart", "chart cannot be opened: " + path);
        return false;
    }
    const uint64_t size = file.GetDiskSize();
    SChartKeyBlock front;
    // The key block counts as being in front only when the file can hold it, the read is complete,
    // the magic fits and the length it states equals the file size on disk. If one test fails, the
    // key is looked for in the .key file.
    const bool keyInFront = size >= chart::kKeyBlockSize &&
                            file.Read(front.bytes, chart::kKeyBlockSize) == chart::kKeyBlockSize && front.MagicOk() &&
                            front.ContainerLength() == size;
    file.Close();
    try {
        note->UnloadNote();
        if (keyInFront) {
            if (note->LoadTeachingNote(path.c_str()))
                return true;
        } else {
            std::vector<uint8_t> bytes;
            SChartKeyBlock key;
            if (ReadExactly(path + ".key", kKeyBlockFileSize, bytes)) {
                std::copy(bytes.begin(), bytes.end(), key.bytes);
                if (note->LoadNote(path.c_str(), &key))
                    return true;
            } else {
                Warn("CStateNote::LoadChart", "chart without its key block (" + path + ".key, 84 bytes)");
                return false;
            }
        }
    } catch (const CQelException& e) {
        // A CQelException from the engine ends as a logged false, so it does not leave the click
        // handler.
        Warn("CStateNote::LoadChart", std::string(e.GetMessage()));
        return false;
    }
    // Reached when the engine call in either branch returned false.
    Warn("CStateNote::LoadChart", "chart not loaded: " + path);
    return false;
}

void CStateNote::OnPlay(int32_t, uintptr_t, uintptr_t)
{
    StopMusic();
    CNewNote* note = m_track ? m_track->GetNote() : nullptr;
    if (!note)
        return;
    if (!m_chartLoaded) {
        Warn("CStateNote::OnPlay", "no chart loaded: nothing to play");
        return;
    }
    note->StartPlay(0);
}

void CStateNote::MainStep()
{
    if (m_track)
        m_track->Update(true);
}

void CStateNote::Render()
{
    if (m_track)
        m_track->Render(true);
}
