/*
 * Wraps a POSIX descriptor, held in m_handle, as a file object with a 32-bit interface. Opening
 * turns the given path into a disk path first, and the sequential calls then share the
 * descriptor's own position. Block reads and writes run through one retry loop, and the byte, word
 * and dword calls are built on Read and Write in little-endian order. On a closed file the
 * operations return 0 instead of raising an error.
 */
#include "system/files/FileWin32.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/DiskPath.h"

namespace {
// Repeats a read or write until `length` bytes moved or the file ends; 0 when a step fails.
template <typename Step>
uint32_t Transfer(uint32_t length, Step step)
{
    // Counts the bytes moved so far; the step gets it to advance both its buffer pointer and its
    // remaining length.
    uint32_t done = 0;
    while (done < length) {
        ssize_t n = step(done);
        if (n < 0) {
            // A signal interrupted the call before any byte moved, so the same step is repeated.
            if (errno == EINTR)
                continue;
            // Bytes from earlier steps are not reported, though the file position may already have
            // passed them.
            return 0;
        }
        if (n == 0)
            break;
        done += static_cast<uint32_t>(n);
    }
    return done;
}
} // namespace

CFileWin32::CFileWin32() : m_handle(-1) {}

CFileWin32::~CFileWin32()
{
    if (m_handle >= 0)
        ::close(m_handle);
}

bool CFileWin32::OpenRead(const char* path)
{
    // The qualified call bypasses virtual dispatch, so exactly this class's descriptor is closed
    // even when a derived class overrides Close.
    CFileWin32::Close();
    if (!path || !*path)
        return false;
    std::string disk = plat::ToDiskPath(path);
    int fd = ::open(disk.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    // POSIX lets a directory be opened read-only, so the type is checked before the descriptor is
    // kept.
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        return false;
    }
    m_handle = fd;
    return true;
}

bool CFileWin32::OpenWrite(const char* path, int mode)
{
    CFileWin32::Close();
    if (!path || !*path)
        return false;
    std::string disk = plat::ToDiskPath(path);
    int flags = O_WRONLY | O_CREAT | O_CLOEXEC;
    if (mode == 1)
        flags |= O_TRUNC;
    int fd = ::open(disk.c_str(), flags, 0644);
    if (fd < 0)
        return false;
    m_handle = fd;
    // Append is a single seek rather than O_APPEND, so a later Seek also moves where writes land.
    if (mode == 2)
        ::lseek(m_handle, 0, SEEK_END);
    return true;
}

void CFileWin32::Close()
{
    if (m_handle >= 0)
        ::close(m_handle);
    // Makes a second Close or the destructor harmless, since the descriptor number may be reused
    // by then.
    m_handle = -1;
}

uint64_t CFileWin32::GetDiskSize() const
{
    if (m_handle < 0)
        return 0;
    struct stat st;
    if (::fstat(m_handle, &st) != 0)
        return 0;
    return static_cast<uint64_t>(st.st_size);
}

uint32_t CFileWin32::GetSize()
{
    return static_cast<uint32_t>(GetDiskSize());
}

uint32_t CFileWin32::Read(void* buffer, uint32_t length)
{
    if (m_handle < 0 || !buffer)
        return 0;
    return Transfer(length, [&](uint32_t done) { return ::read(m_handle, static_cast<uint8_t*>(buffer) + done, length - done); });
}

uint32_t CFileWin32::ReadAt(uint64_t offset, void* buffer, uint32_t length) const
{
    if (m_handle < 0 || !buffer)
        return 0;
    return Transfer(length, [&](uint32_t done) {
        // The offset advances with `done`, because pread leaves the shared position alone.
        return ::pread(m_handle, static_cast<uint8_t*>(buffer) + done, length - done, static_cast<off_t>(offset + done));
    });
}

uint8_t CFileWin32::ReadByte()
{
    uint8_t b[1] = {0};
    Read(b, 1);
    return b[0];
}

uint16_t CFileWin32::ReadWord()
{
    // Zeroed first, so bytes past the end read as 0: a lone last byte 0x34 gives 0x0034, while
    // 0x34 0x12 gives 0x1234.
    uint8_t b[2] = {0, 0};
    Read(b, 2);
    return static_cast<uint16_t>(b[0] | (b[1] << 8));
}

uint32_t CFileWin32::ReadDword()
{
    uint8_t b[4] = {0, 0, 0, 0};
    Read(b, 4);
    return static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) | (static_cast<uint32_t>(b[2]) << 16) |
           (static_cast<uint32_t>(b[3]) << 24);
}

uint32_t CFileWin32::Write(const void* buffer, uint32_t length)
{
    if (m_handle < 0 || !buffer)
        return 0;
    return Transfer(length, [&](uint32_t done) {
        return ::write(m_handle, static_cast<const uint8_t*>(buffer) + done, length - done);
    });
}

uint32_t CFileWin32::WriteByte(uint8_t value)
{
    return Write(&value, 1);
}

uint32_t CFileWin32::WriteWord(uint16_t value)
{
    uint8_t b[2] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)};
    return Write(b, 2);
}

uint32_t CFileWin32::WriteDword(uint32_t value)
{
    uint8_t b[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value >> 16),
                    static_cast<uint8_t>(value >> 24)};
    return Write(b, 4);
}

uint32_t CFileWin32::Tell()
{
    if (m_handle < 0)
        return 0;
    off_t pos = ::lseek(m_handle, 0, SEEK_CUR);
    return pos < 0 ? 0 : static_cast<uint32_t>(pos);
}

uint32_t CFileWin32::Seek(int32_t distance, uint32_t origin)
{
    if (m_handle < 0)
        return 0;
    int whence = origin == FILE_SEEK_CURRENT ? SEEK_CUR : origin == FILE_SEEK_END ? SEEK_END : SEEK_SET;
    // The distance is added for each origin, so -4 from the end lands four bytes before it;
    // CMemReader subtracts there instead.
    off_t pos = ::lseek(m_handle, distance, whence);
    // A refused seek leaves the position unchanged, and this call fetches it for the return value.
    if (pos < 0)
        pos = ::lseek(m_handle, 0, SEEK_CUR);
    return pos < 0 ? 0 : static_cast<uint32_t>(pos);
}

void CFileWin32::SeekToBegin()
{
    Seek(0, FILE_SEEK_BEGIN);
}

void CFileWin32::SeekToEnd()
{
    Seek(0, FILE_SEEK_END);
}

bool CFileWin32::IsOpen()
{
    return m_handle >= 0;
}
