#pragma once
// What a 2D element needs of a UI effect running on it (fade, move, scale, rotation, frame
// animation): it steps, says when it is finished or paused, and is deleted by the element.

namespace Ctl2D {

class C2DElement;

class CEftBase {
public:
    virtual ~CEftBase() = default;
    // Advances the effect by one frame; it changes the element it runs on.
    virtual void Step(C2DElement* element) = 0;
    virtual bool IsFinished() const = 0;
    virtual bool IsPaused() const = 0;
};

} // namespace Ctl2D
