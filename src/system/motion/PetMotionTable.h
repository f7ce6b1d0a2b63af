#pragma once
// The pet motion name table: for each pet id, the clip names of eight keywords ("wait", "walk",
// "run", "open", "lose", "win", "shop", "room"), one list per growth stage 1-3. Read from
// "petmotion.txt" in "Datas.bin": one entry per line, a decimal pet id, blanks, a clip name of
// stage 1; the names of stages 2 and 3 are derived from it.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct SPetMotionSlots {
    static constexpr int kKeywordCount = 8;
    static constexpr int kStageCount = 3;
    std::vector<std::string> names[kKeywordCount][kStageCount]; // [keyword][stage - 1]
};

class CPetMotionTable {
public:
    using Entries = std::map<int32_t, SPetMotionSlots>;

    static const char* const kKeywords[SPetMotionSlots::kKeywordCount];

    // Adds the entries of a whole file image. Lines that do not hold an id and a clip name with
    // a dot are skipped (and logged); lines of an id already present add to its entry.
    void Parse(const char* text, size_t size);
    void Clear() { m_entries.clear(); }

    const SPetMotionSlots* Find(int32_t petId) const;
    const Entries& GetEntries() const { return m_entries; }

    // The process-wide table.
    static CPetMotionTable& Instance();

private:
    void ParseLine(const std::string& line);

    Entries m_entries;
};

// Fills the process-wide table from "petmotion.txt" in "Datas.bin"; false when the file does
// not open (the table then stays as it was).
bool LoadPetMotionTable();
