/*
 * Gives each thread its own generator, so seeding one leaves the others' sequences alone.
 */
#include "system/base/RuntimeRand.h"

namespace {
thread_local CRuntimeRand t_rand;
}

void RuntimeSrand(uint32_t seed)
{
    t_rand.Seed(seed);
}

int RuntimeRand()
{
    return t_rand.Next();
}
