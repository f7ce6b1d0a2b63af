// What players hear: the mixer's cost with every channel busy, Ogg decoding speed, and how
// long a key sound takes from the key's stamp to its first mixed frame.
#include <benchmark/benchmark.h>

#include <thread>
#include <vector>

#include "platform/audio/Mixer.h"
#include "platform/input/Input.h"
#include "sound/DirectSoundDevice.h"
#include "sound/MusicPlayer.h"
#include "sound/OggVorbisCodec.h"
#include "sound/SoundMgr.h"
#include "support/files/AudioFixtures.h"
#include "system/input/InputMgrDInput.h"
#include "system/input/KeyMap.h"

namespace bench_audio {

using namespace plat::audio;

// CPU time to mix one second of audio with all 32 channels playing (target: 20 ms or less).
static void BM_Mix32Channels(benchmark::State& state)
{
    Mixer m;
    auto wav = fixture::WaveImage(fixture::Sine16(44100, 44100, 2, 440.0, 3000.0), 44100, 2);
    auto ogg = fixture::OggImage(fixture::Sine16(44100 * 2, 44100, 2, 220.0, 3000.0), 44100, 2, 0.3f);
    std::vector<Sound*> streams;
    Sound* sample = m.CreateSound(wav.data(), kModeLoopNormal | kModeOpenMemory, wav.size(), false);
    for (int i = 0; i < kMaxChannels; ++i) {
        // A quarter are streams decoded while mixing, the rest decoded samples.
        Sound* s = sample;
        if (i % 4 == 0) {
            s = m.CreateSound(ogg.data(), kModeLoopNormal | kModeOpenMemory, ogg.size(), true);
            streams.push_back(s);
        }
        uint32_t ch = m.PlaySound(s, false);
        m.ChannelSetVolume(ch, 0.5f);
        m.ChannelSetPan(ch, (i % 5 - 2) * 0.4f);
    }
    std::vector<int16_t> out(size_t(1024) * 2);
    for (auto _ : state) {
        for (int done = 0; done < 44100; done += 1024)
            m.Render(out.data(), 1024);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["active"] = m.ActiveChannels();
    state.SetLabel("time per second of audio");
}
BENCHMARK(BM_Mix32Channels)->Unit(benchmark::kMillisecond);

// Decoding ten seconds of stereo Ogg Vorbis (target: 50x real time or faster).
static void BM_OggDecode(benchmark::State& state)
{
    auto ogg = fixture::OggImage(fixture::Sine16(44100 * 10, 44100, 2, 330.0, 10000.0), 44100, 2);
    COggVorbisCodec codec;
    std::vector<uint8_t> pcm;
    WaveFormat f;
    for (auto _ : state) {
        uint32_t n = codec.Decode(ogg.data(), uint32_t(ogg.size()), pcm, 0, f);
        benchmark::DoNotOptimize(n);
    }
    state.counters["realtime_x"] = benchmark::Counter(10.0 * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_OggDecode)->Unit(benchmark::kMillisecond);

// From a key event's stamp to the first mixed frame of its key sample: the input thread wakes,
// the frame drains the queue, the key map translates, the sound starts and the mixer renders
// one callback period (target: 12 ms or less, callback period excluded).
static void BM_KeySampleLatency(benchmark::State& state)
{
    auto mixer = std::make_shared<Mixer>();
    mixer->SetManualOutput(true);
    CSysMusic music(mixer);
    music.Init();
    CDirectSoundDevice::UseMixer(mixer);
    CSoundMgr sound;
    sound.InitDirectSound(nullptr);
    std::vector<int16_t> pcm(4410, 8000);
    sound.LoadKeySample(0, pcm.data(), uint32_t(pcm.size() * 2), WaveFormat{1, 1, 44100, 88200, 2, 16, 0});
    CInputMgrDInput input;
    input.Initialize();
    input.RequestReacquire();
    input.Poll();
    std::vector<int16_t> out(size_t(1024) * 2);
    uint8_t key = 0x1F; // S, bound to the first lane as the options do
    input.GetKeyMap()->Bind(key, 31);
    for (auto _ : state) {
        uint32_t stamp = plat::input::NowMs();
        auto t0 = std::chrono::steady_clock::now();
        input.GetInputObject()->InjectKey(key, true, stamp);
        while (input.GetQueuedCount() == 0)
            std::this_thread::yield();
        input.Poll();
        for (const SInputEvent& e : input.GetKeyMap()->GetEvents())
            if (e.nType == INPUT_KEY_DOWN)
                sound.PlayKeySample(0, 16, 8, 0);
        mixer->Render(out.data(), 1);
        auto t1 = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        input.GetInputObject()->InjectKey(key, false, stamp);
        while (input.GetQueuedCount() == 0)
            std::this_thread::yield();
        input.Poll();
        mixer->Render(out.data(), 1024);
    }
    input.Shutdown();
    CDirectSoundDevice::UseMixer(nullptr);
}
BENCHMARK(BM_KeySampleLatency)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

} // namespace bench_audio
