#pragma once
// Base of every drawable of the scene queues: its visibility, queue, sort key and the render
// state it pushes through the render system before it draws.
#include <cstdint>

class IRenderable {
public:
    IRenderable() = default;
    virtual ~IRenderable() = default;
    virtual void Render() = 0;

    // Blend, depth bias, depth test and write, lighting, alpha test and cull, in that order.
    void ApplyRenderState() const;

    void SetDepthBias(uint32_t bias) { m_depthBias = bias; }
    void SetAlphaRef(uint32_t ref) { m_alphaRef = ref; }

    uint8_t m_visible = 1;
    uint8_t m_lighting = 1;
    uint8_t m_zTest = 1;
    uint8_t m_zWrite = 1;
    uint32_t m_queue = 0;
    uint32_t m_srcBlend = 1;    // engine blend factor: ONE
    uint32_t m_destBlend = 0;   // ZERO
    uint32_t m_depthBias = 0;
    uint32_t m_alphaFunc = 1;   // engine compare function: always (alpha test off)
    uint32_t m_alphaRef = 0;
    uint32_t m_cullMode = 2;    // counter-clockwise
    float m_sortKey = 0.0f;
    uint8_t m_flag = 0;
};
