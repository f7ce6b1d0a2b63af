#pragma once
// The one file interface through which every loader reads its data: disk files (CFileWin32),
// archive members or disk files opened by data path (CDataFile) and memory blocks (CMemReader).
#include <cstdint>

// Seek origins, the Win32 values.
enum EFileSeekOrigin : uint32_t { FILE_SEEK_BEGIN = 0, FILE_SEEK_CURRENT = 1, FILE_SEEK_END = 2 };

class IFile {
public:
    virtual void Close() = 0;
    // Size in bytes.
    virtual uint32_t GetSize() = 0;
    // Copies up to `length` bytes; returns the count read.
    virtual uint32_t Read(void* buffer, uint32_t length) = 0;
    // Sized little-endian reads through Read; a short read is not reported.
    virtual uint8_t ReadByte() = 0;
    virtual uint16_t ReadWord() = 0;
    virtual uint32_t ReadDword() = 0;
    // Returns the count written.
    virtual uint32_t Write(const void* buffer, uint32_t length) = 0;
    virtual uint32_t WriteByte(uint8_t value) = 0;
    virtual uint32_t WriteWord(uint16_t value) = 0;
    virtual uint32_t WriteDword(uint32_t value) = 0;
    virtual uint32_t Tell() = 0;
    // Returns the new position.
    virtual uint32_t Seek(int32_t distance, uint32_t origin) = 0;
    virtual void SeekToBegin() = 0;
    virtual void SeekToEnd() = 0;
    virtual bool IsOpen() = 0;
    virtual ~IFile() = default;
};
