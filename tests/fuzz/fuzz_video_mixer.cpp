// Any bytes as the music file of a recorded video's song: the mixer decodes what it can,
// resamples it and lays it under the video, or leaves the song silent, and always gives exactly
// the length it was asked for.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/video/TrackMixer.h"

namespace fuzz_video_mixer_target {

const std::string& MusicPath()
{
    static const std::string path = "/tmp/qel_fuzz_video_" + std::to_string(::getpid()) + ".ogg";
    return path;
}

} // namespace fuzz_video_mixer_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_video_mixer_target;
    std::FILE* f = std::fopen(MusicPath().c_str(), "wb");
    if (!f)
        return 0;
    if (size)
        std::fwrite(data, 1, size, f);
    std::fclose(f);
    // The song twice, once overlapping itself, so that two readers of one file mix together.
    std::vector<plat::video::SSoundSpan> spans = {{MusicPath(), 0, 300}, {MusicPath(), 150, 250}};
    plat::video::CTrackMixer mixer(spans, 400, [](const std::string&) {});
    std::vector<int16_t> block(size_t(1024) * plat::video::CTrackMixer::kChannels);
    int64_t mixed = 0;
    while (int n = mixer.Render(block.data(), 1024))
        mixed += n;
    if (mixed != mixer.TotalFrames())
        __builtin_trap();
    std::remove(MusicPath().c_str());
    return 0;
}
