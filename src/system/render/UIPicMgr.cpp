/*
 * Turns a folder's three tables into lists of texture rectangles keyed by lower-case picture name,
 * and frame-list files into lists keyed by the path as given. A load walks the ani.dat records,
 * takes the slice of ann.dat that each one names, and follows every frame's index into pid.dat to
 * the texture to load. A direct load and the worker's read-ahead share these helpers and differ in
 * when the result reaches the picture table and the log. A frame with a nonzero handle stands for
 * one texture reference, which the unload calls and a dropped read-ahead give back. The worker is
 * joined before anything it read is touched.
 */
#include "system/render/UIPicMgr.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <exception>
#include <thread>
#include <unordered_map>

#include "system/files/DataFile.h"
#include "system/base/LogMgr.h"
#include "system/files/MemReader.h"
#include "system/files/Package.h"
#include "system/base/QelException.h"

namespace {

constexpr const char* kUIPicMgrSource = "system\\UIPicMngr";
CUIPicMgr* g_uiPicMgr = nullptr;

// A 260-byte name field: up to its NUL, never past the field.
std::string FieldName(const uint8_t* field, size_t size) {
    // The search is bounded by the field, so a name without a NUL cannot run into the next record;
    // it is then cut to size - 1, which is 259 bytes for a 260-byte field.
    const void* nul = std::memchr(field, 0, size);
    const size_t length = nul ? size_t(static_cast<const uint8_t*>(nul) - field) : size - 1;
    return std::string(reinterpret_cast<const char*>(field), length);
}

std::string Lower(std::string text) {
    // Only ASCII bytes are folded, so the bytes of a multi-byte name stay intact and the result
    // does not hang on the locale: "Icon01" becomes "icon01".
    for (char& c : text)
        if (uint8_t(c) < 0x80)
            c = char(std::tolower(uint8_t(c)));
    return text;
}

// Little-endian, put together byte by byte so that p needs no alignment: 21-byte frame records put
// their fields at odd addresses. The bytes 04 01 00 00 give 260.
uint32_t U32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

// Reads a whole opened data file.
std::vector<uint8_t> ReadAll(CDataFile& file) {
    std::vector<uint8_t> bytes(file.GetSize());
    // The vector ends at the length Read reports, so the record counts derived from its size cover
    // only bytes that were read. An empty file is not read at all.
    if (!bytes.empty())
        bytes.resize(file.Read(bytes.data(), uint32_t(bytes.size())));
    return bytes;
}

// Sets the thread's package for a scope and resets it on every way out.
struct UIPackageScope {
    UIPackageScope() { SetCurrentPackage(CUIPicMgr::kPackage); }
    ~UIPackageScope() { ResetCurrentPackage(); }
};

void Warn(int line, const char* function, const std::string& text) {
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, kUIPicMgrSource, line, function, text.c_str());
}

// The three tables of a folder (the current package's).
struct SFolderTables {
    std::vector<uint8_t> pids, anis, frames;
    // The division drops an incomplete record at the end: 600 bytes of ani.dat make two records of
    // 268, and the last 64 bytes are ignored.
    size_t PidCount() const { return pids.size() / CUIPicMgr::kPidRecordSize; }
    size_t AniCount() const { return anis.size() / CUIPicMgr::kAniRecordSize; }
};

// False when the folder lacks one of its tables.
bool ReadFolderTables(const std::string& base, SFolderTables& tables) {
    CDataFile ann, ani, pid;
    // All three files must open before any is read, so on failure the caller's tables are left as
    // they were.
    if (!ann.Open((base + "ann.dat").c_str()) || !ani.Open((base + "ani.dat").c_str()) ||
        !pid.Open((base + "pid.dat").c_str()))
        return false;
    tables.pids = ReadAll(pid);
    tables.anis = ReadAll(ani);
    tables.frames = ReadAll(ann);
    return true;
}

// A folder without one of its tables stops the load.
[[noreturn]] void RaiseMissingFolder(const std::string& base) {
    ThrowQelException(kUIPicMgrSource, __LINE__, "CUIPicMgr::LoadPics", "Fail to Load CUIPics %s!", base.c_str());
}

// The frames a picture record names and ann.dat holds.
uint64_t AvailableFrames(const SFolderTables& tables, const uint8_t* record) {
    // The record holds a byte offset at 260 and a frame count at 264. Comparing before subtracting
    // keeps the unsigned difference from wrapping: with 210 bytes of frames, offset 42 leaves 168
    // / 21 = 8 frames, while offset 300 gives 0.
    const uint32_t offset = U32(record + 260);
    return offset <= tables.frames.size() ? (tables.frames.size() - offset) / CUIPicMgr::kAnnRecordSize : 0;
}

bool FramesBeyondTable(const SFolderTables& tables, const uint8_t* record) {
    // A record asking for 10 frames where 8 are available is beyond the table; one asking for 0
    // never is, whatever its offset.
    return U32(record + 264) > AvailableFrames(tables, record);
}

void WarnFramesBeyondTable(const std::string& base, const std::string& name) {
    Warn(__LINE__, "CUIPicMgr::LoadPics", "frames beyond ann.dat in " + base + name);
}

// The frames of one picture record, their textures loaded. Frames past the end of ann.dat are
// left out, as are frames naming no texture.
std::vector<STexRect> LoadFrames(const SFolderTables& tables, const uint8_t* record) {
    std::vector<STexRect> list;
    const uint32_t offset = U32(record + 260);
    const uint64_t count = std::min<uint64_t>(U32(record + 264), AvailableFrames(tables, record));
    const std::vector<uint8_t>& frames = tables.frames;
    CTextureMgr* textures = CTextureMgr::Get();
    for (uint64_t f = 0; f < count; ++f) {
        // Frame layout: texture index at 0, the four edges at 4, 8, 12 and 16, the flag byte at
        // 20. The clamped count keeps all 21 bytes inside the table.
        const uint8_t* p = frames.data() + offset + f * CUIPicMgr::kAnnRecordSize;
        const uint32_t index = U32(p);
        // A skipped frame leaves no gap: later frames move up, so a position in the list may
        // differ from the position in ann.dat.
        if (index >= tables.PidCount())
            continue;
        STexRect rect;
        const std::string texture =
            FieldName(tables.pids.data() + size_t(index) * CUIPicMgr::kPidRecordSize, CUIPicMgr::kPidRecordSize);
        // The load is counted (doNotCount is false), so a texture used by five frames is counted
        // five times, and releasing has to go frame by frame as well.
        rect.handle = textures ? textures->LoadTexture(texture.c_str(), 1, true, false) : 0;
        rect.left = int32_t(U32(p + 4));
        rect.top = int32_t(U32(p + 8));
        rect.right = int32_t(U32(p + 12));
        rect.bottom = int32_t(U32(p + 16));
        rect.rectFlag = p[20];
        // Flag 0 leaves the rectangle to the texture manager. Without a manager the frame becomes
        // an empty rectangle with flag 1, so GetPicRect measures it as 0 by 0 from its edges.
        if (rect.rectFlag == 0) {
            if (textures)
                textures->GetTextureRect(&rect);
            else
                rect = STexRect{rect.handle, 0, 0, 0, 0, 1};
        }
        list.push_back(rect);
    }
    return list;
}

// Releases once per frame, not once per distinct texture, to match the loads; handle 0 stands for
// no texture and is passed over.
void ReleaseFrames(const std::vector<STexRect>& frames) {
    if (CTextureMgr* textures = CTextureMgr::Get())
        for (const STexRect& frame : frames)
            if (frame.handle)
                textures->ReleaseTexture(frame.handle);
}

} // namespace

// The common folders read ahead: the pictures of each folder read whole, in order (their names in
// lower case, their frames, whether the log is to say that frames run past the table), and what
// stopped the reading: the first folder that lacks a table, or an error. The worker owns all of
// it until it has ended.
struct CUIPicMgr::SReadAhead {
    struct SPicture {
        std::string name;
        std::vector<STexRect> frames;
        bool framesBeyondTable = false;
    };
    struct SFolder {
        std::string base;
        std::vector<SPicture> pictures;
    };
    // Holds only folders read to their end, in list order. Those finished before a stop stay here
    // and are still registered.
    std::vector<SFolder> folders;
    std::string missingFolder;
    std::exception_ptr failure;
    // Must be joined before this object is destroyed, since destroying a joinable std::thread ends
    // the process; FinishReadAhead does so first.
    std::thread worker;

    void Read(const std::vector<const char*>& common);
};

void CUIPicMgr::SReadAhead::Read(const std::vector<const char*>& common) {
    // Each folder as LoadPics reads it, a name met in an earlier folder skipped as its
    // registration would skip it; nothing here touches the manager's tables or writes to the
    // log of its own (the registration does, in order).
    std::unordered_map<std::string, bool> seen;
    // An exception leaving a thread's function would end the process, so it is kept in failure and
    // rethrown on the thread that registers the pictures.
    try {
        for (const char* folder : common) {
            // The package setting belongs to the thread, so the worker has to select the UI
            // package for itself.
            UIPackageScope package;
            SFolder read;
            read.base = folder;
            SFolderTables tables;
            if (!ReadFolderTables(read.base, tables)) {
                missingFolder = read.base;
                return;
            }
            for (size_t r = 0; r < tables.AniCount(); ++r) {
                const uint8_t* record = tables.anis.data() + r * kAniRecordSize;
                std::string name = Lower(FieldName(record, kPidRecordSize));
                // The first use of a name wins, within a folder as well as across folders. Testing
                // before LoadFrames means no texture is loaded for a picture that registration
                // would refuse.
                if (!seen.emplace(name, true).second)
                    continue;
                const bool beyond = FramesBeyondTable(tables, record);
                std::vector<STexRect> frames = LoadFrames(tables, record);
                read.pictures.push_back({std::move(name), std::move(frames), beyond});
            }
            folders.push_back(std::move(read));
        }
    } catch (...) {
        failure = std::current_exception();
    }
}

CUIPicMgr::CUIPicMgr() {
    m_pics.rehash(100);
    m_animPics.rehash(100);
    // The newest manager becomes the one Get returns.
    g_uiPicMgr = this;
}

CUIPicMgr::~CUIPicMgr() {
    // The worker is joined and its textures are released while the manager is still whole.
    FinishReadAhead(false);
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    m_pics.clear();
    m_animPics.clear();
    // Cleared only if it still points here, so destroying an older manager does not unset a newer
    // one.
    if (g_uiPicMgr == this)
        g_uiPicMgr = nullptr;
}

CUIPicMgr* CUIPicMgr::Get() { return g_uiPicMgr; }

void CUIPicMgr::SetCanceller(IUIPicCancel* canceller) {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    // The pointer is kept, not owned, and null turns cancelling off. LoadPics holds the same lock
    // for a whole folder, so a change waits for a running load, and the old canceller is not asked
    // again after this returns.
    m_canceller = canceller;
}

bool CUIPicMgr::LoadPics(const char* folder, uint32_t stateNumber) {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    UIPackageScope package;
    // A null folder counts as the empty prefix. The lock stays held until the folder is done, so
    // lookups from other threads wait and never see it half loaded, unless the load was cancelled
    // or threw.
    return LoadLocked(folder ? folder : "", stateNumber);
}

bool CUIPicMgr::LoadLocked(const char* folder, uint32_t stateNumber) {
    const std::string base(folder);
    SFolderTables tables;
    if (!ReadFolderTables(base, tables))
        RaiseMissingFolder(base);
    for (size_t r = 0; r < tables.AniCount(); ++r) {
        // Asked before each record, so a cancel takes effect between pictures. Those already
        // registered stay, and a later load of the folder skips them and goes on with the rest.
        // State number 0 never asks.
        if (stateNumber != 0 && m_canceller && m_canceller->TakeCancel(stateNumber))
            return false;
        const uint8_t* record = tables.anis.data() + r * kAniRecordSize;
        std::string name = Lower(FieldName(record, kPidRecordSize));
        // The first registration of a name wins. Checking before LoadFrames keeps a repeated load
        // from taking texture references that nobody would release.
        if (m_pics.count(name))
            continue;
        if (FramesBeyondTable(tables, record))
            WarnFramesBeyondTable(base, name);
        std::vector<STexRect> frames = LoadFrames(tables, record);
        m_pics.emplace(std::move(name), std::move(frames));
    }
    return true;
}

// Needs only ani.dat, since the names lead to the registered lists and those hold the handles.
void CUIPicMgr::UnloadPics(const char* folder) {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    UIPackageScope package;
    const std::string base(folder ? folder : "");
    CDataFile ani;
    if (!ani.Open((base + "ani.dat").c_str()))
        ThrowQelException(kUIPicMgrSource, __LINE__, "CUIPicMgr::UnloadPics", "Fail to Unload CUIPics %s!", base.c_str());
    const std::vector<uint8_t> anis = ReadAll(ani);
    CTextureMgr* textures = CTextureMgr::Get();
    for (size_t r = 0; r < anis.size() / kAniRecordSize; ++r) {
        // The name must be folded as in LoadLocked or the lookup would miss. Lookup is by name
        // alone, so a picture that another folder registered under the same name is removed too.
        auto found = m_pics.find(Lower(FieldName(anis.data() + r * kAniRecordSize, kPidRecordSize)));
        // Not an error: a cancelled load may never have reached this record, or an earlier unload
        // removed it.
        if (found == m_pics.end())
            continue;
        if (textures)
            for (const STexRect& frame : found->second)
                if (frame.handle)
                    textures->ReleaseTexture(frame.handle);
        m_pics.erase(found);
    }
}

const std::vector<const char*>& CUIPicMgr::CommonFolders() {
    // The order carries meaning: when two folders hold the same picture name the earlier one
    // supplies it, and a folder that cannot be read keeps the ones after it from loading.
    static const std::vector<const char*> folders = {
        "expressions\\",    "PetExpr\\",        "lobbydlg\\",        "logindlg\\",    "maildlg\\",
        "itemdlg\\",        "tips\\",           "Item2D_Pack\\",     "Item2D_PackUse\\", "Emblem\\",
        "levelEmblem\\",    "PlayerInformationDlg\\", "OptionDlg\\", "MatchItems\\",  "DailyTaskDlg\\",
        "RainbowDlg\\",     "TheBossDlg\\",     "virus\\",           "PetInfoDlg\\",  "angel\\",
        "RefineDlg\\",      "CertificateDlg\\", "PiecesDlg\\",       "TreasureHouse\\", "RightsGame\\",
        "ChibangDlg\\",     "BangleSystem\\",   "LoveTreeSys\\",     "VipSystem\\",   "PlutocratSystem\\",
        "RefineExDlg\\"};
    return folders;
}

const std::vector<const char*>& CUIPicMgr::CommonUnloadFolders() {
    // Not a mirror of CommonFolders: folders left out here, such as expressions and tips, keep
    // their pictures after UnloadCommonPics.
    static const std::vector<const char*> folders = {
        "Emblem\\",     "DailyTaskDlg\\",   "CohabitDlg\\", "levelEmblem\\",  "angel\\",
        "PiecesDlg\\",  "RainbowDlg\\",     "TheBossDlg\\", "CertificateDlg\\", "ChibangDlg\\",
        "BangleSystem\\", "LoveTreeSys\\",  "VipSystem\\",  "PlutocratSystem\\", "RefineExDlg\\"};
    return folders;
}

void CUIPicMgr::BeginCommonPics() {
    if (m_readAheadBegun)
        return;
    // Never set back, so there is one read-ahead in the manager's life. After it was registered or
    // dropped, PreloadCommonPics loads the folders directly.
    m_readAheadBegun = true;
    m_readAhead = std::make_unique<SReadAhead>();
    // The worker gets the raw address of the heap object, which stays the same when
    // FinishReadAhead moves the owning pointer; its list of folders is a copy of its own.
    SReadAhead* readAhead = m_readAhead.get();
    readAhead->worker = std::thread([readAhead, common = CommonFolders()] { readAhead->Read(common); });
}

void CUIPicMgr::FinishReadAhead(bool registerPictures) {
    if (!m_readAhead)
        return;
    // Taking ownership first empties the member, so a second call returns at once, and the data is
    // freed on every way out, including the throws below.
    const std::unique_ptr<SReadAhead> done = std::move(m_readAhead);
    // Joined before the lock is taken, so other threads can go on looking up pictures during a
    // long wait.
    done->worker.join();
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    for (SReadAhead::SFolder& folder : done->folders)
        for (SReadAhead::SPicture& picture : folder.pictures) {
            // A name registered meanwhile keeps its pictures, as a load now would skip it.
            if (!registerPictures || m_pics.count(picture.name)) {
                ReleaseFrames(picture.frames);
                continue;
            }
            if (picture.framesBeyondTable)
                WarnFramesBeyondTable(folder.base, picture.name);
            m_pics.emplace(std::move(picture.name), std::move(picture.frames));
        }
    // When dropping, a missing folder or an error met by the worker is passed over in silence,
    // since nobody is going to use the result.
    if (!registerPictures)
        return;
    // Raised only after the loop, so the folders read before the stop are registered first, as
    // folder-by-folder loading would have left them.
    if (done->failure)
        std::rethrow_exception(done->failure);
    if (!done->missingFolder.empty())
        RaiseMissingFolder(done->missingFolder);
}

void CUIPicMgr::PreloadCommonPics() {
    if (m_readAhead) {
        FinishReadAhead(true);
        return;
    }
    // State number 0 rules out cancelling. Names already registered are skipped, so calling this
    // again adds only what is absent.
    for (const char* folder : CommonFolders())
        LoadPics(folder, 0);
}

void CUIPicMgr::UnloadCommonPics() {
    // Dropped first, or a later PreloadCommonPics would register the pictures this call is meant
    // to remove.
    FinishReadAhead(false);
    for (const char* folder : CommonUnloadFolders())
        UnloadPics(folder);
}

// The rectangles are copied out under the lock, so no reference into the table escapes. No texture
// reference is added: the handles count on the picture staying loaded.
STexRect CUIPicMgr::GetPic(const char* name, std::vector<STexRect>* frames) {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    auto found = name ? m_pics.find(Lower(name)) : m_pics.end();
    // An unknown name leaves *frames untouched, while a known picture without frames empties it;
    // the returned rectangle is the same empty one in both cases.
    if (found == m_pics.end())
        return STexRect{};
    if (frames)
        *frames = found->second;
    return found->second.empty() ? STexRect{} : found->second.front();
}

STexRect CUIPicMgr::GetPicF(const char* format, ...) {
    char name[256];
    va_list args;
    va_start(args, format);
    const int written = std::vsnprintf(name, sizeof name, format ? format : "", args);
    va_end(args);
    // vsnprintf returns the length the full text needs, so 255 characters pass and 256, which
    // leave no room for the NUL, are refused.
    if (written < 0 || size_t(written) >= sizeof name)
        return STexRect{}; // a longer name names no picture: refused rather than cut
    return GetPic(name);
}

STexRect CUIPicMgr::GetPicRect(const char* name, int32_t* width, int32_t* height) {
    STexRect rect = GetPic(name);
    int32_t w = 0, h = 0;
    // With the flag set the size comes from the edges (left 10 and right 74 give 64), otherwise
    // from the whole texture. An unknown picture has flag 0 and handle 0, so it measures 0 by 0.
    if (rect.rectFlag) {
        w = rect.right - rect.left;
        h = rect.bottom - rect.top;
    } else if (CTextureMgr* textures = CTextureMgr::Get(); textures && rect.handle) {
        w = int32_t(textures->GetWidth(rect.handle));
        h = int32_t(textures->GetHeight(rect.handle));
    }
    if (width)
        *width = w;
    if (height)
        *height = h;
    return rect;
}

STexRect CUIPicMgr::GetAnimPic(const char* name, std::vector<STexRect>* frames) {
    if (!name)
        return STexRect{};
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    // The key is the path exactly as given, with no folding of case: two spellings of one path
    // make two entries, each with its own texture references.
    auto found = m_animPics.find(name);
    if (found != m_animPics.end()) {
        if (frames)
            *frames = found->second;
        return found->second.empty() ? STexRect{} : found->second.front();
    }
    const char* dot = std::strrchr(name, '.');
    if (!dot || strcasecmp(dot, ".an") != 0)
        return STexRect{};
    // Emptied before the file is opened, so a list that cannot be opened gives no frames rather
    // than those of an earlier call.
    if (frames)
        frames->clear();
    CDataFile file;
    // A failed open stores nothing, so the next call tries again. No package is selected here,
    // unlike in LoadPics.
    if (!file.Open(name))
        return STexRect{};
    const std::vector<uint8_t> bytes = ReadAll(file);
    // The entry exists before the first line is read, so a file without lines is remembered as an
    // empty list and not opened again.
    std::vector<STexRect>& list = m_animPics[name];
    const std::string folder = GetFolderOfPath(name);
    CTextureMgr* textures = CTextureMgr::Get();
    CMemReader reader;
    reader.Attach(bytes.data(), uint32_t(bytes.size()));
    char line[CMemReader::kLineMax];
    STexRect last;
    while (reader.ReadLine(line)) {
        // Lines name textures relative to the list's own folder. The two are simply joined, so the
        // folder has to end with its separator.
        const std::string path = folder + line;
        last = textures ? textures->LoadTextureInfo(path.c_str(), 1, true, false) : STexRect{};
        // Added even when the handle is 0, so list positions match the lines of the file, unlike
        // LoadFrames, which skips frames.
        list.push_back(last);
        if (frames)
            frames->push_back(last);
    }
    return last;
}

void CUIPicMgr::UnloadAnimPics() {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (CTextureMgr* textures = CTextureMgr::Get())
        for (const auto& [name, list] : m_animPics)
            for (const STexRect& frame : list)
                if (frame.handle)
                    textures->ReleaseTexture(frame.handle);
    // A later GetAnimPic finds no entry and reads its file again.
    m_animPics.clear();
}

size_t CUIPicMgr::PicCount() {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    return m_pics.size();
}

size_t CUIPicMgr::AnimPicCount() {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    return m_animPics.size();
}
