#pragma once
// Shared, reference-counted resources read whole from one data file: skeleton hierarchies,
// meshes and motions. Each kind supplies its parser (Load); the resource manager caches them by
// resolved data path.
#include <cstddef>
#include <cstdint>
#include <string>

namespace plat::math {
struct Matrix;
}

class IResource {
public:
    IResource() = default;
    virtual ~IResource();
    IResource(const IResource&) = delete;
    IResource& operator=(const IResource&) = delete;

    // The kind's parser over the file's bytes. Mode 0 is an ordinary load; mode 1 a long-note
    // mesh, `extra` then being the long note's length. Errors raise CQelException.
    virtual void Load(const uint8_t* data, size_t size, int mode, float extra) = 0;
    // Called after Load.
    virtual void OnLoaded() {}
    // A pointer for one more user: by default the count rises and the object itself is
    // returned; a kind may hand out a private copy instead (count 1, owned by the new user).
    virtual IResource* Share();

    // Reads the file through CDataFile and parses it (mode 0). False when the file does not
    // open or the parser raises (the error and the path are logged).
    bool LoadFromFile(const char* path);
    // The same with mode 1 and the long note's length.
    bool LoadLongNote(const char* path, float length);
    // Lowers the count; at 0 the resource manager removes and deletes the resource.
    void Release();

    int GetRefCount() const { return m_refCount; }

protected:
    int m_refCount = 1;

private:
    bool LoadWithMode(const char* path, int mode, float extra, const char* function);
};

// A resource whose frames carry a stored (bind) matrix each: the skeleton hierarchies.
class IBindPoseSource {
public:
    virtual ~IBindPoseSource() = default;
    virtual uint32_t GetBindPoseCount() const = 0;
    // The stored matrix of frame `index` (index below the count).
    virtual const plat::math::Matrix& GetBindPose(uint32_t index) const = 0;
};

// The folder part (up to and including the last '/' or '\') of the resource file that the
// calling thread loads or loaded last: parsers open dependent files relative to it. It is kept
// per thread, so that a loading thread and the main thread each see the folder of their own file.
const std::string& GetResourceFolder();
void SetResourceFolder(const std::string& folder);
