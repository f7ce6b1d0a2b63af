/*
 * Holds one process-wide batch pointer that is read and swapped but never deleted here.
 */
#include "2DControl/2DBatch.h"

namespace Ctl2D {

namespace {
C2DBatch* g_batch = nullptr;
}

C2DBatch* Get2DBatch() { return g_batch; }

C2DBatch* Set2DBatch(C2DBatch* batch) {
    C2DBatch* old = g_batch;
    g_batch = batch;
    return old;
}

} // namespace Ctl2D
