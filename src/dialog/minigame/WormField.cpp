/*
 * Builds a worm field from a difficulty's numbers and a seed. Build seeds the generator, Place
 * fills the lanes row by row under spacing rules, and ShuffleHalves then swaps cells between the
 * halves. Both steps draw from the same generator, so an added or reordered draw changes the field
 * a seed gives.
 */
#include "dialog/minigame/WormField.h"

#include "system/base/RuntimeRand.h"

namespace wormfield {

namespace {

constexpr SDifficulty kDifficulties[3] = {
    {120.0f, 4, 3, 4, 90},
    {140.0f, 4, 2, 3, 110},
    {200.0f, 3, 2, 2, 150},
};

// True when no row of [first, first + 3) holds a worm in `column`.
bool HalfFree(const SField& f, int first, int column)
{
    for (int r = first; r < first + 3; ++r)
        if (f.At(r, column))
            return false;
    return true;
}

} // namespace

const SDifficulty& ForDifficulty(uint8_t difficulty)
{
    return kDifficulties[difficulty >= 1 && difficulty <= 3 ? difficulty - 1 : 0];
}

SField Build(const SDifficulty& d, uint32_t seed)
{
    RuntimeSrand(seed);
    SField f = Place(d);
    ShuffleHalves(f);
    return f;
}

SField Place(const SDifficulty& d)
{
    SField f;
    f.columns = d.columns > 0 ? d.columns : 0;
    f.cells.assign(size_t(kRows) * size_t(f.columns), 0);
    for (int r = 0; r < kRows; ++r) {
        const int own = r < 3 ? 0 : 3, other = r < 3 ? 3 : 0;
        for (int c = kFirstColumn; c < f.columns;) {
            // On easy m is 3 to 7 and the step 1 to 4; at c 6, r 0 an m of 3 leaves no remainder,
            // so the column qualifies.
            const int m = RuntimeRand() % (d.spread + 1) + d.base;
            const int step = RuntimeRand() % d.stepRange + 1;
            // At() does not check its range: past the last column, c + 1 would read the next row,
            // or beyond the vector in row 5.
            const bool lastColumn = c == f.columns - 1;
            if (m > 0 && (c + r) % m == 0 && HalfFree(f, own, c) && HalfFree(f, other, c) &&
                (lastColumn || HalfFree(f, other, c + 1))) {
                f.cells[size_t(r) * size_t(f.columns) + size_t(c)] = 1;
                if (c > f.lastColumn)
                    f.lastColumn = c;
            }
            c += step;
        }
    }
    return f;
}

// Place leaves at most one worm per column over all six rows, so a swap never merges two, and
// lastColumn stays right because no worm changes column.
void ShuffleHalves(SField& f)
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < f.columns; ++j)
            if (RuntimeRand() % 100 + 1 > 50) {
                uint8_t& a = f.cells[size_t(i) * size_t(f.columns) + size_t(j)];
                uint8_t& b = f.cells[size_t(i + 3) * size_t(f.columns) + size_t(j)];
                const uint8_t t = a;
                a = b;
                b = t;
            }
}

} // namespace wormfield
