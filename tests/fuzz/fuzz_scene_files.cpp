// Model, skeleton, motion, camera and dance-sequence readers on arbitrary bytes: a damaged file may raise the
// program exception, never read outside the image.
#include <cstddef>
#include <cstdint>

#include "system/scene/CameraFile.h"
#include "system/motion/DanceSeq.h"
#include "system/motion/Hierarchy.h"
#include "system/motion/Motion.h"
#include "system/scene/MeshFile.h"
#include "system/base/QelException.h"

// The first byte picks one reader and the remaining bytes become its image, so a one-byte input
// tests an empty image. Only CQelException counts as a proper refusal; another exception type
// would escape and end the run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    // Byte 9 gives 2, the camera reader; remainder 6 falls to the default case.
    const uint8_t kind = data[0] % 7;
    ++data;
    --size;
    try {
        switch (kind) {
        case 0: { CMeshFile m; m.Parse(data, size); break; }
        // The float follows the image length, 0 to 63, and so costs no input bytes.
        case 1: { CMeshFile m; m.Parse(data, size, true, float(size % 64)); break; }
        case 2: { CCameraFile c; c.Parse(data, size); break; }
        case 3: { CCameraListFile l; l.Parse(data, size); break; }
        case 4: { CHierarchy h; h.Load(data, size); h.UpdateFrameMatrices(plat::math::Matrix::Identity()); break; }
        case 5: {
            CMotion m;
            m.Load(data, size);
            CHierarchy h;
            // The hierarchy has loaded nothing here, so the motion's tracks meet one that was only
            // default-constructed.
            m.Apply(float(size % 32), 0.5f, &h, true);
            break;
        }
        default: { CDanceSeq d; d.LoadFromMemory(data, size); break; }
        }
    } catch (const CQelException&) {
    }
    return 0;
}
