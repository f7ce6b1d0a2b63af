#pragma once
// The named pictures of the 2D interface. A dialog's folder inside the UI package describes
// its pictures in three tables (pid.dat: texture names; ani.dat: picture names with the place
// and count of their frames; ann.dat: the frames), and a picture is a list of texture
// rectangles. Pictures read from .an frame lists are kept in a second table. One lock guards
// both tables: loading threads, the preloader's worker and the main thread all use them.
//
// The common folders can be read ahead: BeginCommonPics (a step of the game manager's start)
// reads their tables and loads their textures on a worker thread, and PreloadCommonPics then
// registers what the worker made, in the folders' order, as if it had loaded them itself.
// Nothing is registered before that, so no picture lookup sees a common picture sooner than it
// would; a folder that cannot be read stops PreloadCommonPics with the same error at the same
// folder.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "system/render/TextureMgr.h"

// Asked before each picture of a state's load: true when the load for that state number is
// to stop (the request's cancel flag is then cleared).
class IUIPicCancel {
public:
    virtual ~IUIPicCancel() = default;
    virtual bool TakeCancel(uint32_t stateNumber) = 0;
};

class CUIPicMgr {
public:
    static constexpr uint32_t kPidRecordSize = 260;
    static constexpr uint32_t kAniRecordSize = 268;
    static constexpr uint32_t kAnnRecordSize = 21;
    static constexpr const char* kPackage = "datas\\ui.bin";

    CUIPicMgr();
    ~CUIPicMgr();
    CUIPicMgr(const CUIPicMgr&) = delete;
    CUIPicMgr& operator=(const CUIPicMgr&) = delete;
    static CUIPicMgr* Get();

    // The UI picture lock (the system root creates the manager before any loading thread).
    std::recursive_mutex& GetLock() { return m_lock; }
    void SetCanceller(IUIPicCancel* canceller);

    // State number 0 loads unconditionally; false when the state's load was cancelled.
    bool LoadPics(const char* folder, uint32_t stateNumber);
    void UnloadPics(const char* folder);
    // Starts reading the common folders ahead on a worker (once; the archives must be mounted).
    void BeginCommonPics();
    // Registers the common folders: what the worker read, once it has ended, or else loaded here.
    void PreloadCommonPics();
    // Waits for a read-ahead not registered yet and drops it, releasing its textures.
    void CancelCommonPics() { FinishReadAhead(false); }
    // Unloads the common folders of CommonUnloadFolders (a read-ahead not yet registered is
    // dropped first).
    void UnloadCommonPics();
    STexRect GetPic(const char* name, std::vector<STexRect>* frames = nullptr);
    STexRect GetPicF(const char* format, ...) __attribute__((format(printf, 2, 3)));
    STexRect GetPicRect(const char* name, int32_t* width, int32_t* height);
    STexRect GetAnimPic(const char* name, std::vector<STexRect>* frames = nullptr);
    void UnloadAnimPics();

    size_t PicCount();
    size_t AnimPicCount();

    static const std::vector<const char*>& CommonFolders();
    static const std::vector<const char*>& CommonUnloadFolders();

private:
    using Table = std::unordered_map<std::string, std::vector<STexRect>>;
    // The common folders' read-ahead: its worker and what it read (UIPicMgr.cpp).
    struct SReadAhead;

    bool LoadLocked(const char* folder, uint32_t stateNumber);
    // Waits for the read-ahead; registers its pictures or drops them (and their textures).
    void FinishReadAhead(bool registerPictures);

    Table m_pics;
    Table m_animPics;
    std::recursive_mutex m_lock;
    IUIPicCancel* m_canceller = nullptr;
    std::unique_ptr<SReadAhead> m_readAhead; // from BeginCommonPics until registered or dropped
    bool m_readAheadBegun = false;
};
