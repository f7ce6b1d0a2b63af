/*
 * Hands out 32-bit handles for named textures and counts their users. A handle carries a slot
 * index in its low half and a generation in its high half; the slot arrays lead from handle to
 * texture, while a hash table of records leads from resolved name to handle and count. Loading and
 * creating both pass through LoadOrCreate, which reuses a record or makes a texture, takes a slot
 * and inserts a record. ReleaseTexture undoes these steps when the last user leaves. Slots,
 * records and counts change under m_lock.
 */
#include "system/render/TextureMgr.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstring>

#include "platform/gfx/Device.h"
#include "system/files/DataFile.h"
#include "system/files/MemReader.h"
#include "system/files/Package.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/Texture.h"

using namespace plat::gfx;

namespace {

CTextureMgr* g_textureMgr = nullptr;
// One counter for the whole process: raised for every handle, 65535 wraps to 1 (never 0).
std::atomic<uint32_t> g_textureGeneration{0};

// When another thread gets in first, the exchange fails and puts the current value into g, so next
// is worked out again from it. Zero is left out because generation 0 with slot 0 would form handle
// 0, which means no texture.
uint32_t NextTextureGeneration()
{
    uint32_t g = g_textureGeneration.load();
    uint32_t next;
    do {
        next = g >= 65535 ? 1 : g + 1;
    } while (!g_textureGeneration.compare_exchange_weak(g, next));
    return next;
}

// Bucket counts the name table grows through (primes).
const size_t kPrimes[] = {193, 389, 769, 1543, 3079, 6151, 12289, 24593, 49157, 98317, 196613};
constexpr size_t kFirstBuckets = 100;
constexpr uint32_t kMaxSlots = 65536;

// Names that resolve to the same path share one record. A name that resolves to nothing serves as
// its own key.
std::string KeyOf(const char* name)
{
    std::string key = ResolveDataPath(name);
    return key.empty() ? std::string(name) : key;
}

} // namespace

// Multiplies by five and adds each byte, wrapping at 32 bits: "ab" gives 5 * 97 + 98 = 583, which
// is bucket 83 of the first 100. The cast to signed char makes bytes above 127 count as negative
// on every platform.
uint32_t CTextureMgr::HashName(const char* name)
{
    uint32_t h = 0;
    for (const char* p = name; *p; ++p) h = 5 * h + uint32_t(int32_t(static_cast<signed char>(*p)));
    return h;
}

void CTextureMgr::SetGenerationCounter(uint32_t value) { g_textureGeneration.store(value); }

CTextureMgr::CTextureMgr() : m_buckets(kFirstBuckets) { g_textureMgr = this; }

CTextureMgr::~CTextureMgr()
{
    ReleaseAll();
    // A manager constructed later may have taken over the global pointer, so it is cleared only if
    // it still points here.
    if (g_textureMgr == this) g_textureMgr = nullptr;
}

CTextureMgr* CTextureMgr::Get() { return g_textureMgr; }

// Handle 0x00050003 means slot 3 with generation 5. Once that slot has been given to another
// texture its generation differs, and the old handle is refused.
bool CTextureMgr::IsValid(uint32_t handle) const
{
    uint32_t index = handle & 0xFFFF;
    return handle != 0 && index < m_slots.size() && m_generations[index] == (handle >> 16) && m_slots[index];
}

// The pointer leads into a bucket's vector, so it holds only until the next Insert or EraseRecord.
CTextureMgr::Record* CTextureMgr::FindByKey(const std::string& key)
{
    for (Record& r : m_buckets[HashName(key.c_str()) % m_buckets.size()])
        if (r.key == key) return &r;
    return nullptr;
}

// Buckets are chosen by name, so a search by handle has to walk through all of them.
CTextureMgr::Record* CTextureMgr::FindByHandle(uint32_t handle)
{
    for (auto& bucket : m_buckets)
        for (Record& r : bucket)
            if (r.handle == handle) return &r;
    return nullptr;
}

void CTextureMgr::Insert(Record record)
{
    // Keeps the average at one record per bucket or less: the 101st record takes the table from
    // 100 to 193 buckets. Past the last prime the count doubles plus one, so 196613 becomes
    // 393227.
    if (m_entries + 1 > m_buckets.size()) {
        size_t next = m_buckets.size();
        for (size_t p : kPrimes)
            if (p > next) {
                next = p;
                break;
            }
        if (next == m_buckets.size()) next = next * 2 + 1;
        std::vector<std::vector<Record>> grown(next);
        // A record's bucket depends on the bucket count, so every record is placed anew.
        for (auto& bucket : m_buckets)
            for (Record& r : bucket) grown[HashName(r.key.c_str()) % next].push_back(std::move(r));
        m_buckets.swap(grown);
    }
    m_buckets[HashName(record.key.c_str()) % m_buckets.size()].push_back(std::move(record));
    ++m_entries;
}

void CTextureMgr::EraseRecord(uint32_t handle)
{
    for (auto& bucket : m_buckets)
        for (auto it = bucket.begin(); it != bucket.end(); ++it)
            if (it->handle == handle) {
                bucket.erase(it);
                --m_entries;
                // Erasing invalidates the iterators of this bucket, so the walk must end here.
                return;
            }
}

// Freed slots are used before the arrays grow, and both arrays grow together so that one index
// serves both. Generation 7 in slot 2 gives 0x00070002. The index has 16 bits, hence the limit of
// 65536 slots; a full table gives 0, and the texture then remains the caller's to delete.
uint32_t CTextureMgr::TakeHandle(ITexture* texture)
{
    uint32_t index;
    if (!m_freeSlots.empty()) {
        index = m_freeSlots.back();
        m_freeSlots.pop_back();
    } else {
        if (m_slots.size() >= kMaxSlots) return 0;
        index = uint32_t(m_slots.size());
        m_slots.push_back(nullptr);
        m_generations.push_back(0);
    }
    uint32_t generation = NextTextureGeneration();
    m_slots[index] = texture;
    m_generations[index] = generation;
    return generation << 16 | index;
}

template <typename MakeFn>
uint32_t CTextureMgr::LoadOrCreate(const char* name, bool doNotCount, MakeFn make)
{
    if (!name) return 0;
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    const std::string key = KeyOf(name);
    // A known name returns the existing texture, whatever levels, size, kind or format this call
    // asks for.
    if (Record* r = FindByKey(key)) {
        if (!doNotCount) ++r->count;
        return r->handle;
    }
    ITexture* texture = NewTexture();
    if (!texture || !make(texture)) {
        // Nothing has been entered in the slots or the name table yet, so deleting the object is
        // all the undoing needed.
        delete texture;
        return 0;
    }
    uint32_t handle = TakeHandle(texture);
    if (!handle) {
        delete texture;
        return 0;
    }
    // An uncounted texture starts at 0, and a later counted request raises it to 1. The first
    // ReleaseTexture at either value destroys it.
    Insert(Record{key, doNotCount ? 0u : 1u, handle, name});
    ++m_textureCount;
    return handle;
}

uint32_t CTextureMgr::LoadTexture(const char* name, uint32_t mipLevels, bool keep, bool doNotCount)
{
    return LoadOrCreate(name, doNotCount,
                        [&](ITexture* t) { return t->LoadFromFile(name, mipLevels, keep); });
}

STexRect CTextureMgr::LoadTextureInfo(const char* name, uint32_t mipLevels, bool keep, bool doNotCount)
{
    STexRect rect;
    rect.handle = LoadTexture(name, mipLevels, keep, doNotCount);
    // After a failed load the handle is 0, and the rectangle comes back all zero with rectFlag 0.
    GetTextureRect(&rect);
    return rect;
}

uint32_t CTextureMgr::CreateNamedTexture(const char* name, uint32_t width, uint32_t height, uint32_t kind, Format format)
{
    return LoadOrCreate(name, false, [&](ITexture* t) { return t->Create(width, height, kind, format, 1, true); });
}

STexRect CTextureMgr::CreateNamedTextureInfo(const char* name, uint32_t width, uint32_t height, uint32_t kind,
                                             Format format)
{
    STexRect rect;
    rect.handle = CreateNamedTexture(name, width, height, kind, format);
    GetTextureRect(&rect);
    return rect;
}

// Reads a text list of pictures, one name per line relative to the list's own folder, and returns
// the last handle. A line that fails to load still adds a 0, so positions in handles match the
// lines. Each loaded line counts as one use, even when a name repeats, and needs its own release.
uint32_t CTextureMgr::LoadAnimTextures(const char* path, std::vector<uint32_t>* handles, uint32_t mipLevels, bool keep)
{
    if (handles) handles->clear();
    if (!path) return 0;
    const char* dot = std::strrchr(path, '.');
    // The extension must be exactly "an", in either case. The tests run from left to right and
    // stop at the first mismatch, so nothing is read past the end of a shorter extension.
    if (!dot || std::tolower(static_cast<unsigned char>(dot[1])) != 'a' ||
        std::tolower(static_cast<unsigned char>(dot[2])) != 'n' || dot[3] != '\0')
        return 0;
    CDataFile file;
    if (!file.Open(path)) return 0;
    uint32_t size = file.GetSize();
    if (size > CTexture::kMaxFileSize) return 0;
    std::vector<uint8_t> data(size + 1, 0);
    if (file.Read(data.data(), size) != size) return 0;
    file.Close();
    const std::string folder = GetFolderOfPath(path);
    CMemReader reader;
    reader.Attach(data.data(), size);
    char line[CMemReader::kLineMax];
    uint32_t last = 0;
    while (reader.ReadLine(line)) {
        last = LoadTexture((folder + line).c_str(), mipLevels, keep, false);
        if (handles) handles->push_back(last);
    }
    return last;
}

void CTextureMgr::AddRef(uint32_t handle)
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (!IsValid(handle)) return;
    if (Record* r = FindByHandle(handle)) ++r->count;
}

void CTextureMgr::ReleaseTexture(uint32_t handle)
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (!IsValid(handle)) return;
    Record* r = FindByHandle(handle);
    if (!r) return;
    // A count of 0 or 1 falls through to destruction, so textures loaded without counting go at
    // the first release.
    if (r->count > 1) {
        --r->count;
        return;
    }
    // This invalidates r, so the steps below work from the handle alone.
    EraseRecord(handle);
    uint32_t index = handle & 0xFFFF;
    m_generations[index] = 0;
    m_freeSlots.push_back(index);
    delete m_slots[index];
    // The slot keeps its old pointer until reused; the generation makes it unreachable.
    --m_textureCount;
}

// A result of 0 can also mean a live texture that was loaded without counting.
uint32_t CTextureMgr::GetRefCount(uint32_t handle)
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    Record* r = IsValid(handle) ? FindByHandle(handle) : nullptr;
    return r ? r->count : 0;
}

// The lock ends with the call, so the pointer is good only while the caller's use of the handle
// keeps the texture alive.
ITexture* CTextureMgr::GetTexture(uint32_t handle)
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    return IsValid(handle) ? m_slots[handle & 0xFFFF] : nullptr;
}

// Needs m_lock held by the caller. A nonzero handle sets rectFlag even when it is no longer valid,
// but the size then stays 0. The cast relies on NewTexture making CTexture objects.
void CTextureMgr::FillRect(STexRect* rect)
{
    rect->left = rect->top = rect->right = rect->bottom = 0;
    rect->rectFlag = 0;
    if (rect->handle == 0) return;
    rect->rectFlag = 1;
    if (!IsValid(rect->handle)) return;
    auto* t = static_cast<CTexture*>(m_slots[rect->handle & 0xFFFF]);
    rect->right = int32_t(t->GetImageWidth());
    rect->bottom = int32_t(t->GetImageHeight());
}

void CTextureMgr::GetTextureRect(STexRect* rect)
{
    if (!rect) return;
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    FillRect(rect);
}

Texture* CTextureMgr::GetD3DTexture(uint32_t handle)
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    return IsValid(handle) ? m_slots[handle & 0xFFFF]->GetD3DTexture() : nullptr;
}

uint32_t CTextureMgr::GetWidth(uint32_t handle)
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    return IsValid(handle) ? static_cast<CTexture*>(m_slots[handle & 0xFFFF])->GetImageWidth() : 0;
}

uint32_t CTextureMgr::GetHeight(uint32_t handle)
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    return IsValid(handle) ? static_cast<CTexture*>(m_slots[handle & 0xFFFF])->GetImageHeight() : 0;
}

uint32_t CTextureMgr::GetSurfaceWidth(uint32_t handle)
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    return IsValid(handle) ? m_slots[handle & 0xFFFF]->GetTextureWidth() : 0;
}

uint32_t CTextureMgr::GetSurfaceHeight(uint32_t handle)
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    return IsValid(handle) ? m_slots[handle & 0xFFFF]->GetTextureHeight() : 0;
}

// The caller holds m_lock, and fn must not load or release textures, since that would change the
// buckets being walked.
template <typename Fn>
void CTextureMgr::ForEachLoaded(Fn fn)
{
    for (auto& bucket : m_buckets)
        for (Record& r : bucket)
            if (IsValid(r.handle)) fn(static_cast<CTexture*>(m_slots[r.handle & 0xFFFF]));
}

// Default-pool textures must be gone before the device can be reset. Only the device texture is
// dropped; slots, handles and counts stay, so callers' handles work again after OnResetDevice.
void CTextureMgr::OnLostDevice()
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    ForEachLoaded([](CTexture* t) {
        if (!t->GetKeep()) t->ReleaseD3DTexture();
    });
}

void CTextureMgr::OnResetDevice()
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    ForEachLoaded([](CTexture* t) {
        if (!t->GetKeep()) t->RecreateD3DTexture();
    });
}

// Destroys textures whatever their counts. Their slots go back to the free list, so the manager
// can be used again afterwards.
void CTextureMgr::ReleaseAll()
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    for (auto& bucket : m_buckets)
        for (Record& r : bucket)
            if (IsValid(r.handle)) {
                uint32_t index = r.handle & 0xFFFF;
                delete m_slots[index];
                m_slots[index] = nullptr;
                m_generations[index] = 0;
                m_freeSlots.push_back(index);
                --m_textureCount;
            }
    for (auto& bucket : m_buckets) bucket.clear();
    m_entries = 0;
}

CTextureMgrD3D::CTextureMgrD3D(IRenderSys* renderSys) : m_renderSys(renderSys) {}

// The base destructor calls ReleaseAll once more and finds an empty table.
CTextureMgrD3D::~CTextureMgrD3D() { ReleaseAll(); }

// Without a render system the texture gets no device, so loading or creating fails and
// LoadOrCreate returns 0.
ITexture* CTextureMgrD3D::NewTexture() { return new CTexture(m_renderSys ? m_renderSys->GetDevice() : nullptr); }
