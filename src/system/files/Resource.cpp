/*
 * Loads a resource from one data file and manages its lifetime by reference count. Both public
 * loaders go through LoadWithMode, which reads the bytes, closes the file and then runs the kind's
 * Load and OnLoaded. The last Release hands the object to the resource manager, or deletes it
 * directly when there is none.
 */
#include "system/files/Resource.h"

#include <string>
#include <vector>

#include "system/files/DataFile.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"
#include "system/base/QelException.h"
#include "system/files/ResourceMgr.h"

namespace {
thread_local std::string t_resourceFolder;
}

const std::string& GetResourceFolder()
{
    return t_resourceFolder;
}

void SetResourceFolder(const std::string& folder)
{
    t_resourceFolder = folder;
}

IResource::~IResource() = default;

IResource* IResource::Share()
{
    ++m_refCount;
    return this;
}

bool IResource::LoadWithMode(const char* path, int mode, float extra, const char* function)
{
    if (!path)
        return false;
    // Set before parsing, because Load may open dependent files relative to this folder; it
    // remains set when loading fails.
    SetResourceFolder(GetFolderOfPath(path));
    CDataFile file;
    if (!file.Open(path))
        return false;
    std::vector<uint8_t> bytes(file.GetSize());
    const bool read = file.Read(bytes.data(), uint32_t(bytes.size())) == bytes.size();
    file.Close();
    if (!read)
        return false;
    try {
        Load(bytes.data(), bytes.size(), mode, extra);
        OnLoaded();
    } catch (const CQelException& e) {
        const std::string text = std::string(e.GetMessage()) + path;
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_ERROR, "system\\Resource", __LINE__, function, text.c_str());
        return false;
    } catch (...) {
        // Other exceptions also end as false, but without a log entry.
        return false;
    }
    return true;
}

bool IResource::LoadFromFile(const char* path)
{
    return LoadWithMode(path, 0, 0.0f, "IResource::LoadFromFile");
}

bool IResource::LoadLongNote(const char* path, float length)
{
    return LoadWithMode(path, 1, length, "IResource::LoadLongNote");
}

void IResource::Release()
{
    // The caller gives up its pointer here, as the object may be gone on return.
    if (--m_refCount > 0)
        return;
    if (CResourceMgr* mgr = CResourceMgr::Get())
        mgr->Unload(this);
    else
        delete this;
}
