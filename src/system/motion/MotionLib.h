#pragma once
// The store of the motion clips that characters play outside the dance sequences (rest, idle,
// win and lose poses, walks, two-player motions, pet, baby and angel clips, the stage
// opponent's clips) and of the clips the dance sequences name. Most clips are loaded once at
// start-up, so that the dancers pick clips by number and never open files while they play.
// One instance, reached through its process-wide slot. No operation takes a lock: the loading
// thread and the main thread never resolve sequences at the same time.
#include <cstdint>
#include <string>
#include <vector>

class CMotion;

namespace plat::clock {
class ITimeSource;
}

class CMotionLib {
public:
    static constexpr uint32_t kCategoryCount = 147;
    static constexpr uint32_t kPetSpeciesCount = 24;
    static constexpr uint32_t kPetSituationCount = 8;
    static constexpr uint32_t kBabySituationCount = 7;
    static constexpr uint32_t kAngelSituationCount = 3;
    static constexpr uint32_t kStageWinCount = 5;
    static constexpr uint32_t kStageLoseCount = 2;
    static constexpr uint32_t kStageRoomCount = 3;
    static constexpr uint32_t kNameMax = 259; // longest clip name copied into a name buffer

    using ClipList = std::vector<CMotion*>; // one resource reference per non-null entry

    // Empty lists; stores the slot.
    CMotionLib();
    // Frees the lists (ReleaseAll gives the references back first) and clears the slot.
    ~CMotionLib();
    CMotionLib(const CMotionLib&) = delete;
    CMotionLib& operator=(const CMotionLib&) = delete;

    static CMotionLib* Get();

    // Loads the categories, the pet, baby and angel lists from their packages.
    void Load();

    // Categories 0-146; `male` non-zero selects the male lists. Out-of-range categories and
    // positions, and empty lists, give null.
    CMotion* GetRandomMotion(uint32_t category, uint8_t male, uint32_t* position = nullptr) const;
    CMotion* GetMotion(uint32_t category, uint32_t position, uint8_t male) const;
    uint32_t GetCategorySize(uint32_t category, uint8_t male) const;
    // The file names `Load` reads for a category (in list order); empty outside 0-146.
    static std::vector<std::string> CategoryClipNames(uint32_t category, uint8_t male);

    // Loads the female version of a dance step's clip (first character replaced by 'w') from
    // the calling thread's current package and returns its position in the dance list.
    uint32_t AddDanceMotion(const char* name);
    CMotion* GetDanceMotion(uint32_t position) const;
    // Companion clips named by pet and baby dance steps; each makes its package current.
    uint32_t AddPetMotion(const char* name);
    uint32_t AddBabyMotion(const char* name);
    CMotion* GetCompanionMotion(uint32_t position) const;
    uint32_t GetDanceMotionCount() const { return uint32_t(m_dance.size()); }
    uint32_t GetCompanionMotionCount() const { return uint32_t(m_companion.size()); }

    // Releases the dance and companion clips and empties both lists.
    void ReleaseDanceMotions();
    // Releases every clip the library holds and empties every list.
    void ReleaseAll();

    // Pet situations 0-7, baby situations 0-6, angel situations 0-2. An id or kind without lists
    // keeps the current selection (the one chosen last by any of these accessors).
    CMotion* GetRandomPetMotion(uint32_t situation, uint32_t species, uint32_t* position = nullptr);
    CMotion* GetPetMotion(uint32_t situation, uint32_t species, uint32_t position);
    CMotion* GetRandomBabyMotion(uint32_t situation, uint32_t babyItem);
    CMotion* GetBabyMotion(uint32_t situation, uint32_t babyItem, uint32_t position);
    CMotion* GetRandomAngelMotion(uint32_t situation, uint8_t kind);
    const ClipList& GetCurrentSelection() const { return m_selection; }

    // The stage opponent's clips, loaded once for the first opponent named.
    void LoadStageNpcMotions(const char* name);
    CMotion* GetStagePose(uint32_t index) const;
    CMotion* GetStagePose2(uint32_t index) const;
    CMotion* GetRandomCheerMotion() const;

    // File names of companion clips loaded on demand; empty when there is none. The text is
    // built in the library's buffer, which the next call overwrites.
    std::string GetPetMotionName(uint8_t category, uint32_t species, uint8_t stage, uint8_t ownerMale);
    std::string GetPetEventMotionName(uint8_t moment, uint32_t species, uint8_t stage, uint8_t ownerMale);

    // The millisecond clock of the special idle (null: the steady clock).
    void SetTimeSource(plat::clock::ITimeSource* source) { m_clock = source; }
    uint32_t GetLastSpecialIdleTime() const { return m_lastSpecialIdle; }
    uint32_t GetLastIdleQueryTime() const { return m_lastIdleQuery; }

private:
    bool SelectPet(uint32_t situation, uint32_t species);
    CMotion* DrawFromSelection(uint32_t* position) const;
    CMotion* PickFromSelection(uint32_t position) const;
    const ClipList* Category(uint32_t category, uint8_t male) const;
    uint32_t NowMs() const;

    ClipList m_male[kCategoryCount];
    ClipList m_female[kCategoryCount];
    ClipList m_pets[kPetSpeciesCount][kPetSituationCount];
    ClipList m_selection;
    ClipList m_babyBoy[kBabySituationCount];
    ClipList m_babyGirl[kBabySituationCount];
    ClipList m_bigAngel[kAngelSituationCount];
    ClipList m_littleAngel[kAngelSituationCount];
    ClipList m_dance;
    ClipList m_stageWin;
    ClipList m_stageLose;
    ClipList m_stageRoom;
    ClipList m_companion;
    char m_petMotionName[kNameMax + 1] = {};
    char m_petEventMotionName[kNameMax + 1] = {};
    uint32_t m_lastSpecialIdle = 0;
    uint32_t m_lastIdleQuery = 0;
    plat::clock::ITimeSource* m_clock = nullptr;
};
