#pragma once
// The engine's own state enumerations and their device values. Values outside a table give
// 0x7FFFFFFF, except the compare function, which gives 0.
#include <cstdint>

uint32_t MapBlendFactor(uint32_t engine);
uint32_t MapCompareFunc(uint32_t engine);
uint32_t MapTextureFilter(uint32_t engine);
uint32_t MapTextureAddress(uint32_t engine);
uint32_t MapSamplerType(uint32_t engine);
// Engine value plus one: 0 none, 1 clockwise, 2 counter-clockwise.
uint32_t MapCullMode(uint32_t engine);
// 1 subtract, 2 reverse subtract, 3 min, 4 max, 5 0x7FFFFFFF, every other value add.
uint32_t MapBlendOp(uint32_t engine);

// The engine blend factors the scene's drawables name most (indices of MapBlendFactor's table).
constexpr uint32_t kEngineBlendZero = 0;
constexpr uint32_t kEngineBlendOne = 1;
constexpr uint32_t kEngineBlendSrcColor = 2;
constexpr uint32_t kEngineBlendInvSrcColor = 3;
constexpr uint32_t kEngineBlendSrcAlpha = 4;
constexpr uint32_t kEngineBlendInvSrcAlpha = 5;
