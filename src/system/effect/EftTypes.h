#pragma once
// The records of the 3D particle effects: the curve and header records of an effect file, the
// element record that serves both as an element of a template and, copied, as a live emitter
// node, the vertex of quad and ring nodes, and the per-instance record the manager keeps.
//
// Files store the element record as 2,248 little-endian bytes with 32-bit pointers; here it is a
// native struct with one member per field (the comment gives the field's offset in the file)
// and native pointers for the run-time links. EftFile.cpp maps the file offsets to the members.
// An all-zero CEftEmitter is a valid, empty element (templates start zeroed).
#include <cstdint>
#include <type_traits>

#include "platform/gfx/Types.h"
#include "platform/math/Math.h"

namespace plat::gfx {
class Device;
}

class CEffectInstance;
struct CEftEmitter;

// Number of elements in one template and limits of the node's tables.
inline constexpr int kEftElementCount = 32;
inline constexpr int kEftMaxChildren = 8;
inline constexpr int kEftMaxFrames = 16;
inline constexpr int kEftCurveCount = 17;
inline constexpr int kEftCurveKeys = 8;

// One curve of the effect editor: keys in editor pixels, x 0 (birth) .. 480 (death) ascending,
// y 0 (top, value 1) .. 462 (bottom, value 0). Same layout as in the file.
struct EftCurve {
    struct Key {
        float x;
        float y;
    };
    int32_t keyCount;            // 0
    Key keys[kEftCurveKeys];     // 4
    float minimum;               // 68
    float maximum;               // 72
};
static_assert(sizeof(EftCurve) == 76);

// The tree of a template: root elements with their start delays and parent-child links.
// Same layout as in the file. After loading, the counts lie in 0..32 and every listed element
// index in 0..31 (the reader drops entries that do not).
struct EftHeader {
    int32_t rootCount;                            // 0
    int32_t rootElement[kEftElementCount];        // 4
    int32_t rootDelay[kEftElementCount];          // 132
    int32_t linkCount;                            // 260
    int32_t linkParent[kEftElementCount];         // 264
    int32_t linkChild[kEftElementCount];          // 392
    int32_t reserved[36];                         // 520, not read
};
static_assert(sizeof(EftHeader) == 664);

// A vertex of a quad or ring node (position + diffuse + specular + one texture coordinate).
struct EftVertex {
    plat::math::Vector3 position;
    uint32_t diffuse;
    uint32_t specular;
    float u;
    float v;
};
static_assert(sizeof(EftVertex) == 28);

// Texture rectangle of one animation frame.
struct EftTexRect {
    float u0;
    float v0;
    float u1;
    float v1;
};

// Flag bits of CEftEmitter::flags.
enum : int32_t {
    EFT_KEY_CURVES = 0x1,      // all curves evaluated as key curves
    EFT_LINEAR_CURVES = 0x2,   // curves linear between their first two keys (curve 1 still keyed)
    EFT_SIMPLE = 0x4,          // simple element
    EFT_RING = 0x8,            // ring geometry
    EFT_BILLBOARD = 0x10000,   // camera-facing quad
    EFT_MESH = 0x20000,        // mesh element
    EFT_HIDDEN = 0x40000,      // not drawn
    EFT_ENDLESS = 0x80000,     // restarts instead of dying
};

// One instance slot of the manager: the transform, pass and camera of a playing effect.
// Not copyable: `worldMatrix` points at its own `world`.
struct EftInstanceRecord {
    EftInstanceRecord() = default;
    EftInstanceRecord(const EftInstanceRecord&) = delete;
    EftInstanceRecord& operator=(const EftInstanceRecord&) = delete;

    // Stores the transform and builds world = Scaling(scale) x RotationYawPitchRoll(rotation in
    // degrees) x Translation(position).
    void SetTransform(const plat::math::Vector3& position, const plat::math::Vector3& rotation,
                      const plat::math::Vector3& scale);

    plat::math::Matrix* worldMatrix = &world;
    plat::math::Matrix world;
    plat::math::Vector3 position;
    plat::math::Vector3 rotation;              // degrees
    plat::math::Vector3 scale{1.0f, 1.0f, 1.0f};
    int32_t liveNodes = 0;                     // nodes spawned for this instance minus nodes that died
    int32_t tag = 0;                           // stored, not read
    int32_t slot = 0;
    uint8_t pass = 0;                          // render pass chosen by the caller
    const CEffectInstance* owner = nullptr;    // only compared
    int32_t cleared = 0;                       // cleared by Instantiate, not read
    int32_t hasCamera = 0;
    plat::math::Matrix view;                   // used for drawing when hasCamera is set
    plat::math::Matrix projection;
    int32_t fullViewport = 1;
    plat::gfx::Rect viewport;                  // left, top, right, bottom
    int32_t key = 0;                           // used by passes 3 and 5
};

// An element of a template, or (copied from one) a live emitter node. Fields marked "node"
// hold the state of a live node; in a template they are zero.
struct CEftEmitter {
    // Makes this node a copy of `element` and prepares it to live (vertex array of quads and
    // rings, life, delays, random spreads). The caller links the node into the live list after
    // this call: the copy overwrites `prev` and `next`.
    void Init(const CEftEmitter& element);
    // Appends `child` to the child slots; false (and nothing changes) when 8 are taken.
    bool AddChild(CEftEmitter* child);
    // Inherits position, direction and rotation from the parent node that spawned this node.
    void ApplyParent(CEftEmitter* parentNode);
    // Spawns the nodes of `element` for this node's instance, start delay 0, this as parent.
    void SpawnChild(CEftEmitter* element);
    // One 20 ms tick of the node.
    void Tick(plat::gfx::Device* device);
    // Draws the node.
    void Render(plat::gfx::Device* device);
    // Device state of opaque (blend kind 2) elements.
    void SetBlendStates(plat::gfx::Device* device);
    // Frees the vertex array of a quad or ring node (allocated with new[] by Init).
    void ReleaseVertices()
    {
        delete[] vertices;
        vertices = nullptr;
        vertexCount = 0;
    }

    EftInstanceRecord* instance;             // 0     node: its instance record
    int32_t flags;                           // 4     EFT_* bits
    int32_t blendKind;                       // 8     0 additive, 1 alpha, 2 opaque, else never spawned
    int32_t childCount;                      // 12    rebuilt from the header's links
    int32_t reserved16;                      // 16
    float meshFrame;                         // 20    node: current animation frame (starts with the file value)
    int32_t meshIndex;                       // 24    index into the mesh table (-1: none)
    int32_t meshFirstFrame;                  // 28
    int32_t meshLastFrame;                   // 32
    int32_t meshSpeed;                       // 36    frames per second, 0 means 15
    int32_t meshLoop;                        // 40
    EftVertex* vertices;                     // 44    node: vertex array of a quad or ring
    int32_t vertexCount;                     //       (native only) number of vertices in `vertices`
    int32_t spawnCount;                      // 48    nodes spawned per trigger
    int32_t totalLife;                       // 52    node: total life in ticks
    int32_t life;                            // 56    ticks (negative: endless); node: remaining ticks
    int32_t startDelay;                      // 60    node: start delay given by the spawner
    int32_t extraDelay;                      // 64    random extra delay bound
    int32_t spreadX;                         // 68    direction spread, first side axis, degrees
    int32_t spreadY;                         // 72    direction spread, second side axis, degrees
    float billboardDistance;                 // 76
    plat::math::Vector3 direction;           // 80
    plat::math::Vector3 position;            // 92
    plat::math::Vector3 rotation;            // 104   radians (x pitch, y yaw, z roll)
    plat::math::Vector3 scale;               // 116   node: from curves 14 to 16
    plat::math::Vector3 size;                // 128
    plat::math::Matrix world;                // 140   node: world matrix
    float speedFactor;                       // 204   node: from curve 0
    uint32_t diffuse;                        // 208   node: ARGB
    uint32_t specular;                       // 212   node: ARGB
    int32_t trigger;                         // 216   0 birth, 1 death, 2 age, 3 birth and periodic
    int32_t attachment;                      // 220   0 instance, 1 parent world, 2 parent position, 3 parent rotation
    int32_t inheritPosition;                 // 224
    int32_t inheritDirection;                // 228
    int32_t inheritAlpha;                    // 232
    float triggerAge;                        // 236   age or period in ticks (truncated)
    plat::math::Vector3 inheritRotation;     // 240   turn applied to an inherited direction
    CEftEmitter* parent;                     // 252   node: the parent node
    int32_t turnByParentRotation;            // 256
    int32_t inheritWorldPosition;            // 260
    int32_t frameLoop;                       // 264   texture animation loops
    int32_t ticksPerFrame;                   // 268
    int32_t frameTicks;                      // 272   node: tick counter of the texture frame
    int32_t frameCount;                      // 276   0..16, 0: untextured
    int32_t currentFrame;                    // 280   node: current texture frame
    int32_t frameTexture[kEftMaxFrames];     // 284   texture-table index per frame (-1: none)
    EftTexRect frameRect[kEftMaxFrames];     // 348
    float uScroll;                           // 604
    float vScroll;                           // 608
    int32_t reserved612[2];                  // 612
    CEftEmitter* children[kEftMaxChildren];  // 620   child elements (8 bytes per slot in the file)
    EftCurve curves[kEftCurveCount];         // 684
    int32_t lifeVariation;                   // 1976  node: the drawn variation
    plat::math::Vector3 coneAngles;          // 1980  spawn-offset cone
    float offsetMin;                         // 1992
    float offsetMax;                         // 1996  0: no offset
    float speedMultiplier;                   // 2000  spread; node: the multiplier
    plat::math::Vector3 rotationSpread;      // 2004
    float sizeFactorX;                       // 2016  spread; node: the factor
    float sizeFactorY;                       // 2020  negative: use the x factor
    float sizeFactorZ;                       // 2024  negative: use the x factor
    int32_t turbulenceChance;                // 2028  percent
    int32_t turbulenceMode;                  // 2032  -1 off, 1 once, else repeated
    int32_t turbulenceMask;                  // 2036
    plat::math::Vector3 turbulenceLower;     // 2040
    plat::math::Vector3 turbulenceUpper;     // 2052
    plat::math::Vector3 turbulenceLimit;     // 2064  0: none
    plat::math::Vector3 turbulenceAngles;    // 2076  node: current angles
    int32_t reserved2088[5];                 // 2088
    int32_t homingMode;                      // 2108  0 off, 1 steer, 2 move, 3 blend
    int32_t homingPeriod;                    // 2112  0 means 1
    int32_t homingChance;                    // 2116  0 means 100
    int32_t reserved2120;                    // 2120
    float homingAcceleration;                // 2124
    int32_t reserved2128[5];                 // 2128
    int32_t timeScaleCompanion;              // 2148  copied from the parent with the time scale
    int32_t reserved2152;                    // 2152
    float gravityBase;                       // 2156
    float gravityGrowth;                     // 2160
    int32_t reserved2164[2];                 // 2164
    int32_t ringSegments;                    // 2172  at least 3 (the reader caps it)
    float ringBottomRadius;                  // 2176
    float ringTopRadius;                     // 2180
    int32_t homingStartAge;                  // 2184
    float ringHeight;                        // 2188
    int32_t reserved2192[2];                 // 2192
    int32_t dead;                            // 2200  node
    int32_t reserved2204;                    // 2204
    int32_t started;                         // 2208  node: set on the first tick past the delays
    int32_t reserved2212[3];                 // 2212
    int32_t alphaOffset;                     // 2224
    float timeScale;                         // 2228
    int32_t timeScaleFlag;                   // 2232
    int32_t reserved2236;                    // 2236
    CEftEmitter* prev;                       // 2240  node: live list (next is also the free-list link)
    CEftEmitter* next;                       // 2244
    // (native only) Pool records are reused: a node knows its parent by record and by the number
    // the parent was made with, so a record that died and was taken again is not its parent.
    uint32_t serial;                         //       node: number of its making (never 0)
    uint32_t parentSerial;                   //       node: the parent's number when spawned
};
static_assert(std::is_trivially_copyable_v<CEftEmitter>);
static_assert(std::is_standard_layout_v<CEftEmitter>);

// The file's size of one element record.
inline constexpr int kEftRecordSize = 2248;

// The content of one effect file: 32 elements and the header.
struct EftTemplate {
    CEftEmitter elements[kEftElementCount];
    EftHeader header;
};
static_assert(std::is_trivially_copyable_v<EftTemplate>);
