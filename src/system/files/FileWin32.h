#pragma once
// A plain disk file. Paths may use '\' or '/'; a path that does not exist as written is matched
// case-insensitively, component by component, as the data's Windows paths expect.
#include "system/files/File.h"

class CFileWin32 : public IFile {
public:
    CFileWin32();
    ~CFileWin32() override;
    CFileWin32(const CFileWin32&) = delete;
    CFileWin32& operator=(const CFileWin32&) = delete;

    // Closes a previous file, then opens an existing file for reading.
    bool OpenRead(const char* path);
    // Closes a previous file, then opens for writing: mode 1 creates or truncates; any other
    // mode opens or creates, and mode 2 then seeks to the end (append).
    bool OpenWrite(const char* path, int mode);

    void Close() override;
    uint32_t GetSize() override;
    uint32_t Read(void* buffer, uint32_t length) override;
    uint8_t ReadByte() override;
    uint16_t ReadWord() override;
    uint32_t ReadDword() override;
    uint32_t Write(const void* buffer, uint32_t length) override;
    uint32_t WriteByte(uint8_t value) override;
    uint32_t WriteWord(uint16_t value) override;
    uint32_t WriteDword(uint32_t value) override;
    uint32_t Tell() override;
    uint32_t Seek(int32_t distance, uint32_t origin) override;
    void SeekToBegin() override;
    void SeekToEnd() override;
    bool IsOpen() override;

    // Reads at an explicit offset without moving the position, so that threads sharing one
    // file (the archives) never interleave a seek and a read. Returns the count read.
    uint32_t ReadAt(uint64_t offset, void* buffer, uint32_t length) const;
    // Size of the disk file whatever the derived class holds.
    uint64_t GetDiskSize() const;

protected:
    int m_handle; // -1 when closed
};
