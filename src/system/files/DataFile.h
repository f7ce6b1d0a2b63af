#pragma once
// The file that loaders open by data path: the path is resolved with the calling thread's
// current package (system/Package.h) and looked up in the archives first; an archive member is
// read whole into memory, otherwise the disk file is opened. Writes do nothing.
#include <cstdint>
#include <vector>

#include "system/files/FileWin32.h"

struct SArcEntry;

class CDataFile : public CFileWin32 {
public:
    CDataFile();
    ~CDataFile() override;

    // Resolves and opens; false when the thread has no package, when neither the archives nor
    // the disk hold the path, or when the member cannot be read in full (then it holds no data).
    bool Open(const char* path);

    void Close() override;
    uint32_t GetSize() override;
    uint32_t Read(void* buffer, uint32_t length) override;
    uint32_t Write(const void* buffer, uint32_t length) override;
    uint32_t Tell() override;
    // On a member: origin 0 from the start, 1 from the position, 2 back from the end, in
    // unsigned 32-bit arithmetic; a result past the end (or before the start) becomes the size.
    // Returns the new position, like the disk variant.
    // A member open: moves inside the memory copy and returns 0; else the disk file's position.
    uint32_t Seek(int32_t distance, uint32_t origin) override;
    void SeekToBegin() override;
    void SeekToEnd() override;
    bool IsOpen() override;

    // The archive entry of the open member, or null for a disk file.
    const SArcEntry* GetEntry() const { return m_entry; }

private:
    bool LoadArcEntry();

    uint32_t m_position = 0;
    const SArcEntry* m_entry = nullptr;
    std::vector<uint8_t> m_copy;
    uint32_t m_copySize = 0;
};
