#pragma once
// What a gameplay dancer reads of the room it dances in: the game mode, the key style, the plimo
// flag and the stage scene id. The room session fills it; tests give their own.
#include <cstdint>

class IDancerRoom {
public:
    virtual ~IDancerRoom() = default;
    virtual int32_t GetGameMode() const = 0;  // EGameMode: 5 item battle, 6 pet dance
    virtual uint8_t GetKeyStyle() const = 0;  // EKeyStyle
    virtual bool HasPlimo() const = 0;
    virtual int32_t GetSceneId() const = 0;   // stage scene id
};

// The room the dancers read: the one set last, else a view of the process-wide room session
// (game mode, key style and scene id as stored there; no plimo flag until the session has one).
IDancerRoom& DancerRoom();
void SetDancerRoom(IDancerRoom* room);
