#pragma once
// Visits 0..n-1 in a scrambled order without repeating: steps of a seeded size modulo the
// smallest table prime not below n, skipping residues of n and above. The order depends only on
// n and three table indices, so every client that passes the same arguments walks alike.
#include <cstdint>

extern const int32_t g_PrimeTable[];
constexpr int kPrimeTableSize = 331;
// The largest walk the table allows.
constexpr int kPrimeWalkMax = 24509;

class CPrimeWalk {
public:
    // A walk outside 1..24509 is refused (logged): its Next gives -1.
    CPrimeWalk(int n, int i1, int i2, int i3);

    // The next value, or -1 once all n were given (or the walk was refused). `reset` starts over.
    int Next(bool reset);

    int GetStep() const { return step; }
    int GetModulus() const { return modulus ? *modulus : 0; }

private:
    const int32_t* primes = g_PrimeTable;
    int step = 0;
    int current = 0;
    int size = 0;
    const int32_t* modulus = nullptr; // null: refused
    int draws = 0;
};
