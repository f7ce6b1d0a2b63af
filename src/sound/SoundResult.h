#pragma once
// Result codes of the key-sound layer (the values its callers compare against).
#include <cstdint>

constexpr int32_t DS_OK = 0;
constexpr int32_t E_INVALIDARG = int32_t(0x80070057u);
constexpr int32_t E_NOTIMPL = int32_t(0x80004001u);
constexpr int32_t E_FAIL = int32_t(0x80004005u);
constexpr int32_t CO_E_NOTINITIALIZED = int32_t(0x800401F0u);
constexpr int32_t DSERR_BUFFERLOST = int32_t(0x88780096u);
constexpr int32_t DSERR_NODRIVER = int32_t(0x88780078u);

constexpr uint32_t DSSCL_PRIORITY = 2;
constexpr uint32_t DSBPLAY_LOOPING = 1;
