#pragma once
// The prizes a partner team can exchange and the conditions each asks of the team, read once at
// start-up from "partner_prize.txt" of "Datas.bin".
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct PartnerTeamRecord;

class IPartnerPrize {
public:
    virtual ~IPartnerPrize() = default;
    // True when the team meets every condition; `missing` (15 bytes, or null) gets a flag per
    // failed condition: 0 counter 1, 1 counter 2, 2 + j item 100986 + j.
    virtual bool CanExchange(const PartnerTeamRecord& team, uint8_t* missing) const = 0;
};

class CPartnerPrize : public IPartnerPrize {
public:
    static constexpr int kKinds = 15;
    static constexpr int kMissingFlags = 15;
    static constexpr int32_t kFirstItem = 100986;
    static constexpr int32_t kLastItem = 100998;

    struct SCondition {
        int32_t kind = 0;
        int32_t type = 0; // 0 counter 1, 1 counter 2, 100986..100998 an owned item
        uint16_t required = 0;
    };

    bool CanExchange(const PartnerTeamRecord& team, uint8_t* missing) const override;

    SCondition conditions[kKinds];
    int32_t prizeId = 0;
    int16_t prizeValue = 0;
    std::vector<int32_t> kinds; // in file order, repeats kept
};

class IPartnerPrizeTable {
public:
    virtual ~IPartnerPrizeTable() = default;
    virtual int32_t Load(const char* path) = 0;
    virtual int32_t Unused() { return 0; }
    // A prize from a parsed block (u8 n; i32 id; i16 value; n x {i32 kind, i32 type, i16 value}),
    // or null for a null block or a kind outside 0..14.
    virtual CPartnerPrize* MakePrize(const uint8_t* block) = 0;
};

class CPartnerPrizeTable : public IPartnerPrizeTable {
public:
    static constexpr size_t kTokenBytes = 260;

    ~CPartnerPrizeTable() override;
    // Reads the file through the calling thread's package: 1 read (with or without prizes), 0
    // for a null path or a file that cannot be opened.
    int32_t Load(const char* path) override;
    CPartnerPrize* MakePrize(const uint8_t* block) override;
    // The prizes of a text (what Load does once the file is read).
    void Parse(const std::string& text);

    const std::vector<std::unique_ptr<CPartnerPrize>>& GetPrizes() const { return m_prizes; }
    const CPartnerPrize* FindPrize(int32_t prizeId) const;

private:
    std::vector<std::unique_ptr<CPartnerPrize>> m_prizes;
};
