/*
 * Loads motion clips from package files into lists and hands them out by category, situation and
 * position. Load walks flat name tables in which an end marker closes each list, so the lists must
 * be filled in the order the table holds them. Each non-null list entry owns one resource
 * reference, which ReleaseList gives back. The pet, baby and angel getters copy a list into
 * m_selection and then draw or pick from it, so a request that matches no list answers from the
 * previous one.
 */
#include "system/motion/MotionLib.h"

#include <cstdio>
#include <cstring>

#include "platform/clock/TimeSource.h"
#include "system/motion/Motion.h"
#include "system/files/Package.h"
#include "system/files/ResourceMgr.h"
#include "system/base/RuntimeRand.h"

namespace {
#include "system/motion/MotionLibTables.inc"

CMotionLib* g_motionLib = nullptr;

constexpr const char* kEndMarker = "~";
constexpr uint32_t kRabbitSpecies = 1000008; // 1000200 and 1000201 share its lists

template <size_t N>
constexpr size_t Count(const char* const (&)[N])
{
    return N;
}

// One reference to the clip of `name`, or null when it does not load (or is no motion).
CMotion* LoadClip(const char* name)
{
    CResourceMgr* res = CResourceMgr::Get();
    if (!res || !name || !*name)
        return nullptr;
    IResource* resource = res->LoadMotion(name);
    CMotion* motion = dynamic_cast<CMotion*>(resource);
    // A resource of another type fails the cast; its reference is given back here because no list
    // will hold it.
    if (resource && !motion)
        resource->Release();
    return motion;
}

void ReleaseList(CMotionLib::ClipList& list)
{
    for (CMotion* clip : list)
        if (clip)
            clip->Release();
    list.clear();
}

// Appends the clips of the next names of `table` up to its end marker, which is skipped.
void LoadList(const char* const* table, size_t size, size_t& next, CMotionLib::ClipList& list)
{
    while (next < size) {
        const char* name = table[next++];
        if (std::strcmp(name, kEndMarker) == 0)
            return;
        // A failed load is stored as null so that positions keep matching the table: for the names
        // a, b, ~ with b failing, the list is {a, null} and its size is still 2.
        list.push_back(LoadClip(name));
    }
}

// The cursor `next` runs on across the lists, so each starts right after the marker that closed
// the one before. When the table runs out early, the remaining lists stay empty.
void LoadLists(const char* const* table, size_t size, size_t& next, CMotionLib::ClipList* lists, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        LoadList(table, size, next, lists[i]);
}

// Species for which Load reads no names and leaves its cursor where it is. Reading lists for them
// would shift the clips of the species that follow.
bool IsUnfilledPetBlock(uint32_t species)
{
    return species == 1000120 || species == 1000121 || species == 1000172;
}

// The index found in kPetSpecies is also the row in m_pets, because Load fills the rows in that
// order. 1000201 is first turned into 1000008 and gets that species' row; an unknown id gives -1.
int PetBlockOf(uint32_t species)
{
    if (species == 1000200 || species == 1000201)
        species = kRabbitSpecies;
    for (uint32_t i = 0; i < CMotionLib::kPetSpeciesCount; ++i)
        if (kPetSpecies[i] == species)
            return int(i);
    return -1;
}

CMotion* At(const CMotionLib::ClipList& list, uint32_t position)
{
    return position < list.size() ? list[position] : nullptr;
}
} // namespace

CMotionLib::CMotionLib()
{
    g_motionLib = this;
}

CMotionLib::~CMotionLib()
{
    // Another instance may have taken the slot since; it stays registered.
    if (g_motionLib == this)
        g_motionLib = nullptr;
}

CMotionLib* CMotionLib::Get()
{
    return g_motionLib;
}

uint32_t CMotionLib::NowMs() const
{
    return (m_clock ? *m_clock : plat::clock::GetSteadyTimeSource()).NowMs();
}

void CMotionLib::Load()
{
    // With the time at 0, the first special idle query after loading gets the livelier clip once
    // the clock is past 6000 ms.
    m_lastSpecialIdle = 0;

    SetCurrentPackage("Datas\\Motion.bin");
    size_t next = 0;
    // LoadList appends, so a second Load without ReleaseAll in between would hold the clips twice.
    LoadLists(kMaleMotionNames, Count(kMaleMotionNames), next, m_male, kCategoryCount);
    next = 0;
    LoadLists(kFemaleMotionNames, Count(kFemaleMotionNames), next, m_female, kCategoryCount);

    ResetCurrentPackage();
    SetCurrentPackage("Datas\\petmotion.bin");
    next = 0;
    for (uint32_t i = 0; i < kPetSpeciesCount; ++i)
        if (!IsUnfilledPetBlock(kPetSpecies[i]))
            LoadLists(kPetMotionNames, Count(kPetMotionNames), next, m_pets[i], kPetSituationCount);

    ResetCurrentPackage();
    SetCurrentPackage("Datas\\Baby\\BabyMotion.bin");
    next = 0;
    LoadLists(kBabyMotionNames, Count(kBabyMotionNames), next, m_babyBoy, kBabySituationCount);
    // The cursor is not reset here: the table holds the boy's seven lists first and the girl's
    // seven after them.
    LoadLists(kBabyMotionNames, Count(kBabyMotionNames), next, m_babyGirl, kBabySituationCount);

    ResetCurrentPackage();
    SetCurrentPackage("Datas\\Baby\\ZodiacAngel\\mot.bin");
    next = 0;
    LoadLists(kAngelMotionNames, Count(kAngelMotionNames), next, m_bigAngel, kAngelSituationCount);
    LoadLists(kAngelMotionNames, Count(kAngelMotionNames), next, m_littleAngel, kAngelSituationCount);
    ResetCurrentPackage();
}

std::vector<std::string> CMotionLib::CategoryClipNames(uint32_t category, uint8_t male)
{
    std::vector<std::string> names;
    if (category >= kCategoryCount)
        return names;
    const char* const* table = male ? kMaleMotionNames : kFemaleMotionNames;
    const size_t size = male ? Count(kMaleMotionNames) : Count(kFemaleMotionNames);
    size_t next = 0;
    // Counts end markers to find the category: for category 2 the loop stops just past the second
    // marker, at the start of the third list. Category 0 skips nothing.
    for (uint32_t skipped = 0; skipped < category && next < size; ++next)
        if (std::strcmp(table[next], kEndMarker) == 0)
            ++skipped;
    for (; next < size && std::strcmp(table[next], kEndMarker) != 0; ++next)
        names.emplace_back(table[next]);
    return names;
}

const CMotionLib::ClipList* CMotionLib::Category(uint32_t category, uint8_t male) const
{
    if (category >= kCategoryCount)
        return nullptr;
    return male ? &m_male[category] : &m_female[category];
}

CMotion* CMotionLib::GetRandomMotion(uint32_t category, uint8_t male, uint32_t* position) const
{
    const ClipList* list = Category(category, male);
    if (!list || list->empty())
        return nullptr;
    // The draw is made unsigned before the modulo, so the index stays below the size. The entry
    // drawn can still be null when its clip did not load.
    const uint32_t drawn = uint32_t(RuntimeRand()) % uint32_t(list->size());
    if (position)
        *position = drawn;
    return (*list)[drawn];
}

CMotion* CMotionLib::GetMotion(uint32_t category, uint32_t position, uint8_t male) const
{
    const ClipList* list = Category(category, male);
    return list ? At(*list, position) : nullptr;
}

uint32_t CMotionLib::GetCategorySize(uint32_t category, uint8_t male) const
{
    const ClipList* list = Category(category, male);
    return list ? uint32_t(list->size()) : 0;
}

uint32_t CMotionLib::AddDanceMotion(const char* name)
{
    // Every dance clip is the female one: male dancers play it through their skeleton retarget.
    char female[kNameMax + 1] = {};
    if (name)
        std::snprintf(female, sizeof(female), "%s", name);
    CMotion* clip = nullptr;
    if (female[0]) {
        female[0] = 'w';
        clip = LoadClip(female);
    }
    // Pushed even when null, so each call takes exactly one position: with four entries held, the
    // fifth call returns 4 whether or not its clip loads.
    m_dance.push_back(clip);
    return uint32_t(m_dance.size() - 1);
}

CMotion* CMotionLib::GetDanceMotion(uint32_t position) const
{
    return At(m_dance, position);
}

uint32_t CMotionLib::AddPetMotion(const char* name)
{
    SetCurrentPackage("Datas\\petmotion.bin");
    // Pet and baby clips share m_companion, so their positions form one sequence and are read
    // through GetCompanionMotion.
    m_companion.push_back(LoadClip(name));
    return uint32_t(m_companion.size() - 1);
}

uint32_t CMotionLib::AddBabyMotion(const char* name)
{
    SetCurrentPackage("Datas\\Baby\\Babymotion.bin");
    m_companion.push_back(LoadClip(name));
    return uint32_t(m_companion.size() - 1);
}

CMotion* CMotionLib::GetCompanionMotion(uint32_t position) const
{
    return At(m_companion, position);
}

void CMotionLib::ReleaseDanceMotions()
{
    ReleaseList(m_dance);
    // The companion list holds one reference per entry like every other list: giving them
    // back here keeps the clips of past songs from piling up in the resource cache.
    ReleaseList(m_companion);
}

void CMotionLib::ReleaseAll()
{
    for (uint32_t c = 0; c < kCategoryCount; ++c) {
        ReleaseList(m_male[c]);
        ReleaseList(m_female[c]);
    }
    // The companion, baby, angel and stage clips are given back too, so that nothing the
    // library loaded outlives it in the resource cache.
    for (auto& block : m_pets)
        for (ClipList& list : block)
            ReleaseList(list);
    for (ClipList& list : m_babyBoy)
        ReleaseList(list);
    for (ClipList& list : m_babyGirl)
        ReleaseList(list);
    for (ClipList& list : m_bigAngel)
        ReleaseList(list);
    for (ClipList& list : m_littleAngel)
        ReleaseList(list);
    ReleaseList(m_stageWin);
    ReleaseList(m_stageLose);
    ReleaseList(m_stageRoom);
    m_selection.clear(); // a copy: its clips were released with their lists
    ReleaseDanceMotions();
}

// A known species whose lists Load left empty still replaces the selection, so the following draw
// gives null; an unknown species or situation leaves the selection as it was.
bool CMotionLib::SelectPet(uint32_t situation, uint32_t species)
{
    const int block = PetBlockOf(species);
    if (block < 0 || situation >= kPetSituationCount)
        return false;
    // Copies the pointers only and takes no references; those stay with the lists in m_pets.
    m_selection = m_pets[block][situation];
    return true;
}

CMotion* CMotionLib::DrawFromSelection(uint32_t* position) const
{
    if (m_selection.empty())
        return nullptr;
    const uint32_t drawn = uint32_t(RuntimeRand()) % uint32_t(m_selection.size());
    if (position)
        *position = drawn;
    return m_selection[drawn];
}

CMotion* CMotionLib::PickFromSelection(uint32_t position) const
{
    return At(m_selection, position);
}

CMotion* CMotionLib::GetRandomPetMotion(uint32_t situation, uint32_t species, uint32_t* position)
{
    SelectPet(situation, species);
    return DrawFromSelection(position);
}

CMotion* CMotionLib::GetPetMotion(uint32_t situation, uint32_t species, uint32_t position)
{
    SelectPet(situation, species);
    return PickFromSelection(position);
}

namespace {
const CMotionLib::ClipList* BabyLists(uint32_t babyItem, const CMotionLib::ClipList* boy, const CMotionLib::ClipList* girl)
{
    if (babyItem == 1100000)
        return boy;
    if (babyItem == 1100001)
        return girl;
    return nullptr;
}
} // namespace

CMotion* CMotionLib::GetRandomBabyMotion(uint32_t situation, uint32_t babyItem)
{
    const ClipList* lists = BabyLists(babyItem, m_babyBoy, m_babyGirl);
    if (lists && situation < kBabySituationCount)
        m_selection = lists[situation];
    return DrawFromSelection(nullptr);
}

CMotion* CMotionLib::GetBabyMotion(uint32_t situation, uint32_t babyItem, uint32_t position)
{
    const ClipList* lists = BabyLists(babyItem, m_babyBoy, m_babyGirl);
    if (lists && situation < kBabySituationCount)
        m_selection = lists[situation];
    return PickFromSelection(position);
}

CMotion* CMotionLib::GetRandomAngelMotion(uint32_t situation, uint8_t kind)
{
    const ClipList* lists = kind == 13 ? m_bigAngel : kind == 12 ? m_littleAngel : nullptr;
    if (lists && situation < kAngelSituationCount)
        m_selection = lists[situation];
    return DrawFromSelection(nullptr);
}

void CMotionLib::LoadStageNpcMotions(const char* name)
{
    // Null entries count as loaded, so even a set whose files all failed is not tried again;
    // another opponent's clips load only after ReleaseAll has emptied the three lists.
    if (!m_stageWin.empty() || !m_stageLose.empty() || !m_stageRoom.empty())
        return;
    static const char* const kOpponents[] = {"Zumblee—Rilo", "Zumblee—Mossa", "Zumblee—Tavi", "Zumblee—Kemp"};
    int variant = 1;
    for (int i = 0; i < 4; ++i)
        if (name && std::strcmp(name, kOpponents[i]) == 0)
            variant = i + 1;
    // Null and unknown names keep variant 1. The third name gives variant 3 and sex 'm', so its
    // first win clip is mzumbo3_w1.mot.
    const char sex = variant >= 3 ? 'm' : 'w';
    SetCurrentPackage("Datas\\Motion.bin");
    char file[kNameMax + 1];
    for (int i = 1; i <= int(kStageWinCount); ++i) {
        std::snprintf(file, sizeof(file), "%czumbo%d_w%d.mot", sex, variant, i);
        m_stageWin.push_back(LoadClip(file));
    }
    for (int i = 1; i <= int(kStageLoseCount); ++i) {
        std::snprintf(file, sizeof(file), "%czumbo%d_l%d.mot", sex, variant, i);
        m_stageLose.push_back(LoadClip(file));
    }
    for (int i = 1; i <= int(kStageRoomCount); ++i) {
        std::snprintf(file, sizeof(file), "%czumbo%d_r%d.mot", sex, variant, i);
        m_stageRoom.push_back(LoadClip(file));
    }
}

CMotion* CMotionLib::GetStagePose(uint32_t index) const
{
    return index < kStageWinCount ? At(m_stageWin, index) : nullptr;
}

CMotion* CMotionLib::GetStagePose2(uint32_t index) const
{
    if (m_stageLose.empty())
        return nullptr;
    // Indexes 0 to 2 share the first lose clip and higher ones use the second.
    return At(m_stageLose, index >= 3 ? 1 : 0);
}

CMotion* CMotionLib::GetRandomCheerMotion() const
{
    if (m_stageRoom.empty())
        return nullptr;
    // The constant matches the list size, because LoadStageNpcMotions pushes exactly that many
    // entries, null ones included.
    return At(m_stageRoom, uint32_t(RuntimeRand()) % kStageRoomCount);
}
