#pragma once
// The dress tables: item id -> what shows the item on a 3D model (mesh, show-control file, dress
// part code, skin-colour textures). Six global tables are read once at start-up from "Datas.bin"
// (dress.txt, petdress.txt, SuperStar.txt, Baby\babydress.txt, Baby\ZodiacAngel\angeldress.txt,
// petheadear.txt). The Get lookups find or insert (the loaders fill entries through them); ids
// that come from the server or a record go through the Find lookups, which never insert.
// One class serves all six tables; each global instance fills only the map of its own file.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

// Player items (dress.txt).
struct CDressEntry {
    static constexpr int kSkinColors = 5;

    std::string m_strMeshFile;
    std::string m_strShowFile;
    int32_t m_nPartCode = -1; // men 0-9 and 50-66, women 100 more, sets 201 (men) / 200 (women)
    uint8_t m_bSkinTextured = 0;
    std::string m_strSkinTex[kSkinColors];

    // The texture of a skin colour; a colour outside 0-4 (server data) counts as 0.
    const std::string& SkinTex(int skin) const { return m_strSkinTex[skin >= 0 && skin < kSkinColors ? skin : 0]; }
};

// Pet items (petdress.txt) and baby and angel items: index = growth stage 1-3, 0 = unstaged.
struct CPetDressEntry {
    static constexpr int kStages = 4;

    std::string m_strMesh[kStages];
    std::string m_strShowFile;
    std::string m_strShow[kStages];
    int32_t m_nPartCode = -1; // 0 head-ear/hair, 1 coat/one-piece, 2 trousers, 3 wings, 4 hand, 5 shoes, 9 face
    int32_t m_nPetKind = -1;  // pet entries only; see docs/avatar.md for the kinds
};
using CBabyDressEntry = CPetDressEntry;

// Super-star items (SuperStar.txt).
struct CStarDressEntry {
    std::string m_strMeshFile;
    std::string m_strShowFile;
    int32_t m_nPartCode = -1; // 0 face, 1 hair, 2 coat, 3 trousers, 5 shoes
};

// Pet head-ear attachments (petheadear.txt); the nine values from m_vPos on are the arguments of
// CAvatarModel::SetHeadEarAttachInfo.
struct CHeadEarEntry {
    int32_t m_nItemId = 0;
    int32_t m_nDressItemId = 0;
    int32_t m_nThird = 0; // carried as read
    float m_vPos[3] = {0, 0, 0};
    float m_vRot[3] = {0, 0, 0}; // radians
    float m_vScale[3] = {0, 0, 0};
};

// Super-star kinds: 0 hair, 1 coat, 2 trousers, 3 shoes, 4 face, 5 hand.
using StarKindMap = std::map<int32_t, int32_t>;

class CDressTable {
public:
    // Find-or-insert lookups, one per kind of entry.
    CDressEntry& Get(int32_t itemId) { return m_player[itemId]; }
    CPetDressEntry& GetPetEntry(int32_t itemId) { return m_pet[itemId]; }
    CBabyDressEntry& GetBabyEntry(int32_t itemId) { return m_pet[itemId]; }
    CBabyDressEntry& GetAngelEntry(int32_t itemId) { return m_pet[itemId]; }
    CStarDressEntry& GetStarEntry(int32_t itemId) { return m_star[itemId]; }
    CHeadEarEntry& GetHeadEarEntry(int32_t itemId) { return m_headEar[itemId]; }

    // Lookups that never insert (null when the id is missing), for readers on other threads
    // and for tools.
    const CDressEntry* Find(int32_t itemId) const;
    // The entry of an id, or an empty entry when the table has none: ids that come from the
    // server never grow the table.
    const CDressEntry& FindOrEmpty(int32_t itemId) const;
    const CPetDressEntry* FindPetEntry(int32_t itemId) const;
    // The same for the pet, baby and angel entries, the super-star entries and the head-ear
    // attachments: an empty entry for a missing id.
    const CPetDressEntry& FindPetOrEmpty(int32_t itemId) const;
    const CStarDressEntry& FindStarOrEmpty(int32_t itemId) const;
    const CHeadEarEntry& FindHeadEarOrEmpty(int32_t itemId) const;

    // Super-star kind maps (filled by the SuperStar.txt reader).
    StarKindMap& MenStarKinds() { return m_menStarKinds; }
    StarKindMap& WomenStarKinds() { return m_womenStarKinds; }
    const StarKindMap& MenStarKinds() const { return m_menStarKinds; }
    const StarKindMap& WomenStarKinds() const { return m_womenStarKinds; }

    // Entries of all kinds together.
    size_t Size() const;
    void Clear();

    const std::map<int32_t, CDressEntry>& PlayerEntries() const { return m_player; }
    const std::map<int32_t, CPetDressEntry>& PetEntries() const { return m_pet; }
    const std::map<int32_t, CStarDressEntry>& StarEntries() const { return m_star; }
    const std::map<int32_t, CHeadEarEntry>& HeadEarEntries() const { return m_headEar; }

private:
    std::map<int32_t, CDressEntry> m_player;
    std::map<int32_t, CPetDressEntry> m_pet; // pet, baby and angel entries
    std::map<int32_t, CStarDressEntry> m_star;
    std::map<int32_t, CHeadEarEntry> m_headEar;
    StarKindMap m_menStarKinds;
    StarKindMap m_womenStarKinds;
};

// The global tables, empty at program start.
CDressTable& GetDressTable();
CDressTable& GetPetDressTable();
CDressTable& GetBabyDressTable();
CDressTable& GetAngelDressTable();
CDressTable& GetStarDressTable();
CDressTable& GetPetHeadEarTable();

// The start-up loaders, called once in this order: each sets "Datas.bin" as the calling thread's
// package and reads its file; false when the file does not open (the table then stays as it was).
bool LoadDressTable();
bool LoadPetDressTable();
bool LoadStarDressTable();
bool LoadBabyDressTable();
bool LoadAngelDressTable();
bool LoadPetHeadEarTable();

// The six file formats over a whole file image (the loaders' reading; also for tests, tools and
// the fuzz target). Lines are read as CMemReader::ReadLine gives them (non-empty, CR dropped, at
// most 259 characters); a line that does not scan is logged and skipped; a later line replaces
// an earlier one with the same id.
enum class EDressFile { Player, Pet, Star, Baby, Angel, HeadEar };
void ParseDressFile(EDressFile kind, const char* text, size_t size, CDressTable& table);

// The rules that turn one line's id and file name into an entry.
void FillDressEntry(int32_t itemId, const std::string& name, CDressEntry& entry);
void FillPetDressEntry(const std::string& name, bool withPetKind, CPetDressEntry& entry);
void FillStarDressEntry(int32_t itemId, const std::string& name, CStarDressEntry& entry, CDressTable& kinds);
// The pet kind a file name names; -1 when it names none.
int32_t PetKindOfName(const std::string& name);
// True for the player items whose show file is a ".an" picture animation.
bool IsPictureItem(int32_t itemId);
