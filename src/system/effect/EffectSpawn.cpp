// How an effect template becomes live emitter nodes: the instance's world matrix, the child
// links of the template, spawning nodes of an element and preparing one node to live.
#include <algorithm>
#include <cstdint>

#include "platform/math/Math.h"
#include "system/effect/EffectMgr.h"
#include "system/effect/EftMath.h"

using plat::math::Matrix;
using plat::math::Vector3;

namespace {
// Turns a template into live nodes. Instantiate first rebuilds the child links between the
// template's elements, then spawns the root elements; SpawnEmitters copies an element into free
// nodes through Init, and ApplyParent adds what a child takes from the node that spawned it.
// Children come later through SpawnChild, by the same path. Each node is a full copy with its own
// random draws and vertices, but its child pointers still lead into the template, which must
// therefore outlive the nodes.
uint32_t g_nodeSerial = 0;

// Element indices come from file data, so they are checked before they index the element array.
bool InElementRange(int32_t index) { return index >= 0 && index < kEftElementCount; }

// Vertices of a node's quad or ring, with the colours a node starts with.
void FillCorners(EftVertex* v, const Vector3 corners[4], const EftTexRect& rect)
{
    // The order matches kQuadCorners: bottom left, bottom right, top right, top left. Since v
    // grows downwards in a texture, the bottom corners take v1; for a rectangle from 0 to 1,
    // corner 0 gets (0, 1).
    const float uv[4][2] = {{rect.u0, rect.v1}, {rect.u1, rect.v1}, {rect.u1, rect.v0}, {rect.u0, rect.v0}};
    for (int i = 0; i < 4; ++i) {
        v[i].position = corners[i];
        v[i].diffuse = 0xFFFFFFFFu;
        v[i].specular = 0;
        v[i].u = uv[i][0];
        v[i].v = uv[i][1];
    }
}

const Vector3 kQuadCorners[4] = {{-0.5f, -0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}};

// The random turn of an initial rotation spread s: a 15-bit signed fraction of s, in radians.
float RotationDraw(float s)
{
    // With s = 90, a field of 16384 gives about 45 degrees, or 0.785 radians.
    return static_cast<float>(EftRandomField()) * s / 32767.0f * (plat::math::kPi / 180.0f);
}
} // namespace

// Rotation is kept in degrees and converted only for the matrix, with y as yaw, x as pitch and z
// as roll.
void EftInstanceRecord::SetTransform(const Vector3& newPosition, const Vector3& newRotation, const Vector3& newScale)
{
    position = newPosition;
    rotation = newRotation;
    scale = newScale;
    Matrix s, r, t;
    plat::math::MatrixScaling(&s, scale.x, scale.y, scale.z);
    plat::math::MatrixRotationYawPitchRoll(&r, plat::math::ToRadian(rotation.y), plat::math::ToRadian(rotation.x),
                                           plat::math::ToRadian(rotation.z));
    plat::math::MatrixTranslation(&t, position.x, position.y, position.z);
    // Vectors are rows here, so the factors apply from left to right: scale, turn, move. With
    // scale 2, no rotation and position x = 10, the point x = 1 lands at 12; another order would
    // scale or turn the position too.
    world = s * r * t;
}

void CEffectMgr::Instantiate(EftInstanceRecord* record, EftTemplate* effect, int tag)
{
    record->tag = tag;
    record->cleared = 0;
    // The links are kept in the template itself, which other instances share, so they are counted
    // from zero each time. Otherwise every new instance would append the same children again.
    for (CEftEmitter& element : effect->elements)
        element.childCount = 0;
    const EftHeader& header = effect->header;
    // The count comes from the header and is clamped to the element count before it is used to
    // index the link arrays.
    const int32_t links = std::clamp(header.linkCount, 0, kEftElementCount);
    for (int32_t k = 0; k < links; ++k) {
        const int32_t parent = header.linkParent[k], child = header.linkChild[k];
        if (InElementRange(parent) && InElementRange(child))
            effect->elements[parent].AddChild(&effect->elements[child]);
    }
    const int32_t roots = std::clamp(header.rootCount, 0, kEftElementCount);
    // All links must stand before the first root spawns, because Init copies the element's
    // children and childCount into the node.
    for (int32_t k = 0; k < roots; ++k)
        if (InElementRange(header.rootElement[k]))
            SpawnEmitters(record, &effect->elements[header.rootElement[k]], header.rootDelay[k], nullptr);
}

void CEffectMgr::SpawnEmitters(EftInstanceRecord* record, CEftEmitter* element, int startDelay, CEftEmitter* parentNode)
{
    // An element of an unknown blend kind spawns none of its nodes; deciding it once keeps a huge
    // spawn count from a damaged file from spinning here.
    if (element->blendKind < 0 || element->blendKind > 2)
        return;
    for (int32_t i = 0; i < element->spawnCount; ++i) {
        CEftEmitter* node = TakeFreeNode();
        // When the pool runs dry the rest of the element is dropped: with a spawn count of 5 and 2
        // free nodes, 2 are spawned.
        if (!node)
            return;
        // Init overwrites the whole node, links included, so it has to run before AppendLive and
        // before the instance and delay are set.
        node->Init(*element);
        AppendLive(node);
        node->instance = record;
        node->startDelay = startDelay;
        if (parentNode)
            node->ApplyParent(parentNode);
        // Balances the decrement in TickAll when the node's life reaches 0.
        ++record->liveNodes;
    }
}

void CEftEmitter::SpawnChild(CEftEmitter* element)
{
    if (CEffectMgr* mgr = CEffectMgr::Get())
        mgr->SpawnEmitters(instance, element, 0, this);
}

bool CEftEmitter::AddChild(CEftEmitter* child)
{
    // A full child table refuses the link. Instantiate ignores the result, so surplus children are
    // left out.
    if (childCount < 0 || childCount >= kEftMaxChildren)
        return false;
    children[childCount++] = child;
    return true;
}

void CEftEmitter::Init(const CEftEmitter& element)
{
    *this = element;
    instance = nullptr;
    parent = nullptr;
    prev = next = nullptr;
    dead = 0;
    started = 0;
    // A reused node gets a new serial, so pointer and serial together identify one life of a node.
    // 0 is skipped on wrap-around because it stands for no parent.
    if (++g_nodeSerial == 0)
        ++g_nodeSerial;
    serial = g_nodeSerial;
    parentSerial = 0;
    // The copy brought the element's pointer along; the node must have vertices of its own,
    // because drawing writes into them.
    vertices = nullptr;
    vertexCount = 0;
    childCount = std::clamp(childCount, 0, kEftMaxChildren);
    frameCount = std::clamp(frameCount, 0, kEftMaxFrames);
    currentFrame = std::clamp(currentFrame, 0, kEftMaxFrames - 1);

    // Nodes with none of these flags get no vertices, and DrawQuad and DrawRing skip them.
    if (flags & (EFT_KEY_CURVES | EFT_LINEAR_CURVES | EFT_SIMPLE)) {
        const EftTexRect& rect = frameRect[currentFrame];
        if (flags & EFT_RING) {
            const int32_t n = EftRingSegmentCount(ringSegments);
            // Each segment has four corners of its own, so 12 segments take 48 vertices. DrawRing
            // divides by 4 to get the segments back.
            vertexCount = 4 * n;
            vertices = new EftVertex[static_cast<size_t>(vertexCount)];
            for (int32_t i = 0; i < n; ++i) {
                Vector3 corners[4];
                EftRingSegmentCorners(i, n, ringBottomRadius, ringTopRadius, ringHeight, corners);
                FillCorners(&vertices[4 * i], corners, rect);
            }
        } else {
            vertexCount = 4;
            vertices = new EftVertex[4];
            FillCorners(vertices, kQuadCorners, rect);
        }
    }

    world = Matrix::Identity();

    // A negative life is endless; its length is 1 - life (kept inside int32 for any file value).
    if (life < 0) {
        // A life of -100 becomes 101. The sum is made in 64 bits because 1 minus the smallest
        // int32 does not fit and is cut to INT32_MAX.
        life = static_cast<int32_t>(std::min<int64_t>(1 - static_cast<int64_t>(life), INT32_MAX));
        flags |= EFT_ENDLESS;
    }

    // A life of 1 has no room to vary, and a negative variation is no variation: the life stays
    // at least 1, so every node dies or restarts.
    if (lifeVariation != 0) {
        int32_t v = lifeVariation;
        // With life 10 and variation 15, v is cut to 9, so even a draw of -9 leaves a life of 1.
        if (v >= life)
            v = life - 1;
        const int32_t d = v > 0 ? EftSignedSpread(v) : 0;
        life = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(life) + d, INT32_MAX));
        lifeVariation = d;
    }

    // Taken after the variation, so it holds this node's own length and not the template's.
    totalLife = life;
    if (extraDelay != 0)
        extraDelay = EftRandomBelow(extraDelay);

    speedMultiplier = EftRandomScale(speedMultiplier);

    if (rotationSpread.x != 0.0f)
        rotation.x += RotationDraw(rotationSpread.x);
    if (rotationSpread.y != 0.0f)
        rotation.y += RotationDraw(rotationSpread.y);
    if (rotationSpread.z != 0.0f)
        rotation.z += RotationDraw(rotationSpread.z);

    // X is drawn first because a negative Y or Z factor means "same as X". If X draws 1.2 and the
    // Y factor is -1, both sizes grow by 1.2 and the proportions hold.
    sizeFactorX = EftRandomScale(sizeFactorX);
    size.x *= sizeFactorX;
    sizeFactorY = sizeFactorY >= 0.0f ? EftRandomScale(sizeFactorY) : sizeFactorX;
    size.y *= sizeFactorY;
    sizeFactorZ = sizeFactorZ >= 0.0f ? EftRandomScale(sizeFactorZ) : sizeFactorX;
    size.z *= sizeFactorZ;

    // The spread fields now hold the drawn angles, and ApplyParent turns an inherited direction by
    // the same ones.
    if (spreadX != 0)
        spreadX = EftSignedSpread(spreadX);
    if (spreadY != 0)
        spreadY = EftSignedSpread(spreadY);
    EftRotateVector(direction, static_cast<float>(spreadX), static_cast<float>(spreadY), 0.0f);

    if (offsetMax != 0.0f)
        position += EftRandomConeOffset(Vector3(0.0f, 0.0f, 1.0f), coneAngles, offsetMin, offsetMax);
}

// Runs after Init and adds to the values drawn there; it does not replace them.
void CEftEmitter::ApplyParent(CEftEmitter* parentNode)
{
    parent = parentNode;
    parentSerial = parentNode->serial;
    const bool fromWorld = inheritWorldPosition != 0;
    // The fourth row of a world matrix is its translation.
    const Vector3 inheritedPosition = fromWorld ? Vector3(parentNode->world._41, parentNode->world._42,
                                                          parentNode->world._43)
                                                : parentNode->position;
    const Vector3 inheritedDirection = parentNode->direction;
    Matrix turn = parentNode->world;
    turn._41 = turn._42 = turn._43 = 0.0f;

    if (inheritPosition || fromWorld) {
        position += inheritedPosition;
        // This is a second draw, on top of the offset that Init has already added.
        if (offsetMax != 0.0f)
            position += EftRandomConeOffset(Vector3(0.0f, 0.0f, 1.0f), coneAngles, offsetMin, offsetMax);
    }
    if (inheritDirection) {
        direction += inheritedDirection;
        // The sum of both directions is turned, first by the fixed inherited rotation and then by
        // the node's own spread.
        EftRotateVector(direction, inheritRotation.x, inheritRotation.y, inheritRotation.z);
        EftRotateVector(direction, static_cast<float>(spreadX), static_cast<float>(spreadY), 0.0f);
    }
    if (turnByParentRotation)
        plat::math::Vec3TransformNormal(&direction, &direction, &turn);
}
