#pragma once
// The drawable part of every control and, on its own, a plain 2D sprite: a picture with a
// source rectangle, a 2D transform, a colour, a depth, a clip rectangle and the UI effects
// running on it. Everything is drawn through the 2D batch.
#include <cstdint>
#include <cstddef>
#include <vector>

#include "2DControl/batch/2DBatch.h"

namespace plat::math {
struct Matrix;
}

namespace Ctl2D {

class CEftBase;

class C2DElement {
public:
    C2DElement();
    virtual ~C2DElement();
    C2DElement(const C2DElement&) = delete;
    C2DElement& operator=(const C2DElement&) = delete;

    virtual void Update();
    virtual bool Draw(C2DElement* parent);

    // The rectangle form of creation: position from the rectangle's corner, local and source
    // rectangle (0, 0, w, h). A rectangle of zero width or height, or none, gives false.
    bool Create(const SRectI* rect);
    // The picture form: the element is placed at the rectangle's corner; a rectangle with a
    // width and a height gives the size (the picture gives only its source rectangle), and
    // otherwise the picture of the current picture folder gives it. False when neither gives a
    // size. The texture is not set here: the caller's animation shows the picture.
    bool Create(const char* picName, const SRectI* rect);

    // Places the element at the mouse cursor, on the cursor's other side where it would leave
    // the 800 x 600 screen.
    void MoveToCursor();
    void MoveToDefaultPos();

    void SetSourceRect(int32_t left, int32_t top, int32_t right, int32_t bottom);
    void SetPic(uint32_t texture, const SRectI* source = nullptr);
    void UpdateTransform();

    void DrawPic(float x, float y, uint32_t texture, const SRectI* source, uint32_t colour);
    // Corner colours: top-left, top-right, bottom-left, bottom-right.
    void DrawPicEx(float x, float y, uint32_t texture, const SRectI* source, const uint32_t colours[4]);
    void DrawPicEx2(float x, float y, uint32_t texture, const SRectI* source, const uint32_t colours[4],
                    const plat::math::Matrix* transform);
    void DrawPicWave(float x, float y, uint32_t texture, const SRectI* source, uint32_t colour,
                     float amplitude, float phase, float period);
    void FillRect(const SRectI* rect, uint32_t colour);
    void DrawText(uint32_t font, const char* text, int32_t count, const SRectI* rect, uint32_t format,
                  uint32_t colour);
    void DrawTextNoShadow(uint32_t font, const char* text, int32_t count, const SRectI* rect,
                          uint32_t format, uint32_t colour);

    // Hands `count` 3D objects to the batch inside the rectangle at the element's depth; the first
    // object takes the camera mode. With camera mode 0 a rectangle that leaves the screen draws
    // nothing. `lightChoice` picks the batch's fixed light.
    void Draw3DObjects(const SRectI* rect, I2DObject3D* const* objects, int32_t count, uint8_t cameraMode,
                       int lightChoice);

    uint32_t GetPicWidth() const;
    uint32_t GetPicHeight() const;

    void AddEffect(CEftBase* effect);
    // Takes an effect off the list without deleting it (an effect whose construction failed).
    void DetachEffect(CEftBase* effect);
    // Whether the effect is still on the list (the list may have deleted it meanwhile).
    bool HasEffect(const CEftBase* effect) const;
    void ClearEffects();
    size_t GetEffectCount() const { return m_effects.size(); }
    CEftBase* GetEffect(size_t index) const { return index < m_effects.size() ? m_effects[index] : nullptr; }

    // Fields (public: effects, the control base and dialogs set them directly).
    SRectI m_srcRect{0, 0, 0, 0};
    SRectI m_localRect{0, 0, 0, 0};
    plat::math::Matrix* m_world = nullptr;
    uint32_t m_pic = 0;
    uint32_t m_colour = 0xFFFFFFFF;
    uint8_t m_stretch = 0;
    uint8_t m_flag1 = 0;
    uint8_t m_flag2 = 0;
    float m_x = 0, m_y = 0;
    int32_t m_depth = 0;
    float m_scaleX = 1, m_scaleY = 1;
    float m_scaleCentreX = 0, m_scaleCentreY = 0;
    float m_rot[4] = {0, 0, 0, 1};
    float m_rotCentreX = 0, m_rotCentreY = 0;
    float m_red = 1, m_green = 1, m_blue = 1, m_alpha = 1;
    uint32_t m_elapsed = 0;
    uint32_t m_shadowColour = 0x00FFFFFF;
    SRectI m_clipRect{0, 0, 800, 600};
    SRectI m_fullSrcRect{0, 0, 0, 0};
    uint8_t m_clip = 0;
    int32_t m_shadowMode = 0;

protected:
    // The quad of DrawPic/DrawPicEx: destination rectangle and texture coordinates; false when
    // there is nothing to draw.
    bool BuildQuad(float x, float y, uint32_t texture, const SRectI* source, bool wholeImageOnStretch,
                   SRectF* dest, SRectF* uv) const;

private:
    std::vector<CEftBase*> m_effects;
    C2DBatch* m_matrixOwner = nullptr; // batch whose pool gave m_world (null: own allocation)
};

// The element used on its own.
class C2DSprite : public C2DElement {
public:
    C2DSprite() = default;
    ~C2DSprite() override = default;
};

// Strip drawers: split the source rectangle into count horizontal strips (0: a default by
// height) and draw each through a temporary sprite with an identity world matrix.
void DrawPicStrips(uint32_t texture, const SRectI& source, float x, float y, int count,
                   const uint32_t colours[4], const plat::math::Matrix* transform);
void DrawPicWaveStrips(uint32_t texture, const SRectI& source, float x, float y, int count,
                       uint32_t colour, float amplitude, float phase, float period);
// Alpha fades between rows a and b (screen y): full colour beyond a, transparent beyond b.
void DrawPicFadeStrips(uint32_t texture, const SRectI& source, float x, float y, int count,
                       uint32_t colour, int rowA, int rowB);
// Visible only strictly between rows a and b; with a transform drawn at once.
void DrawPicBandStrips(uint32_t texture, const SRectI& source, float x, float y, int count,
                       uint32_t colour, int rowA, int rowB, const plat::math::Matrix* transform);

// Strip counts and the colours of the fade and band rows (exposed for tests).
int StripCount(int height, int count, int divisor);
uint32_t FadeRowColour(uint32_t colour, int row, int rowA, int rowB, uint32_t previous);
uint32_t BandRowColour(uint32_t colour, int row, int rowA, int rowB, uint32_t previous);

} // namespace Ctl2D
