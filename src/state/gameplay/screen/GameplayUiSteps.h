#pragma once
// The layout steps the intros and play displays take by name: start an effect, start it unless
// it runs, spin a rotation, show, hide and test a control. A name the layout lacks does nothing
// (and tests as hidden, not running).
#include <cstdint>

namespace Ctl2D {
class CCtlBase;
class CEftBase;
} // namespace Ctl2D
class CAvatarModel;

namespace gameplay {

Ctl2D::CEftBase* FindEffect(const char* name);
void StartEffect(const char* name);
void StartEffectOnce(const char* name);
bool EffectRunning(const char* name);
// CEftCircumgyrate::Play on the named rotation.
void PlayRotation(const char* name);
// CEftCircumgyrate::RotateTo on the named rotation.
void RotateTo(const char* name, float degrees, float unused, float startAngle, int repeatTimes);
bool Shown(const char* name);
void Show(const char* name);
void Hide(const char* name);

// The item battle's opening stars, in the order they come: picture, milliseconds from the
// start and the scale effect that starts with it (the song and match intros).
struct SItemStar {
    const char* picture;
    uint32_t at;
    const char* effect;
};
extern const SItemStar kItemStars[6];

// A sound effect of the sound module, played once (through the state services' entry).
void PlaySoundEffect(int effect);
// The note panel's view option (0 up, 1 tilted, 2 down).
uint8_t NoteView();
// The model's skeleton animation is playing.
bool ModelPlaying(CAvatarModel* model);

} // namespace gameplay
