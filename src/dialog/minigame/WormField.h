#pragma once
// The worm game's field: six lanes (rows 0-2 the left ones, 3-5 the right ones) of columns that
// hold at most one worm each, built from the runtime generator seeded with the time so that the
// same seed gives the same field.
#include <cstdint>
#include <vector>

namespace wormfield {

constexpr int kRows = 6;
// The first columns stay empty: the field starts with a short run-in.
constexpr int kFirstColumn = 6;

// The field's numbers by difficulty: scroll speed, spread A, base B, step range C, columns L.
struct SDifficulty {
    float speed;
    int32_t spread;
    int32_t base;
    int32_t stepRange;
    int32_t columns;
};
// Difficulty 1-3; any other value is treated as easy (logged by the caller).
const SDifficulty& ForDifficulty(uint8_t difficulty);

struct SField {
    std::vector<uint8_t> cells; // row-major, kRows x columns, 1 = a worm
    int32_t columns = 0;
    int32_t lastColumn = 0; // the rightmost column holding a worm (0 for none)
    uint8_t At(int row, int column) const { return cells[size_t(row) * size_t(columns) + size_t(column)]; }
};

// Seeds the runtime generator with `seed`, places the worms (Place) and shuffles the halves
// (ShuffleHalves), all from that generator.
SField Build(const SDifficulty& d, uint32_t seed);
// The worms of each row in turn, from column 6 on by steps of 1 to C, where the column plus the
// row is a multiple of B + 0..A and the column (and the next one in the other half) is empty;
// both draws are made on every pass.
SField Place(const SDifficulty& d);
// For each column of each row pair (i, i + 3): a draw of 1-100 above 50 swaps the two cells.
void ShuffleHalves(SField& field);

} // namespace wormfield
