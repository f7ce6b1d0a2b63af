// The cohabit photo of a house room: the two residents of the house block posed in the photo
// shows, drawn once into the room's target "cohabitphoto1", which the house scene's photo frame
// then shows, and put back after a device reset. The pass is the shared house's too
// (state/CohabitPhoto); the drawing needs the device inside its scene, so it runs in the room's
// render slot like the seat portraits.
#include "data/room/CohabitRoomSession.h"
#include "data/room/RoomSession.h"
#include "state/CohabitPhoto.h"
#include "state/room/StateRoom.h"

void CStateRoom::BuildCohabitPhoto()
{
    m_photo.textureName = kCohabitPhotoTexture;
    cohabitphoto::Build(m_photo);
}

void CStateRoom::StepCohabitPhoto()
{
    if (m_photo.taken) {
        // After a device reset the target is made anew and empty: its surface is taken again
        // and the kept pixels go back into it (the photo is drawn once per room screen).
        if (m_portraitsDirty && !m_photo.surface && m_photo.texture.handle)
            cohabitphoto::Restore(m_photo);
        return;
    }
    const CCohabitRoomSession* house = CCohabitRoomSession::Get();
    const CRoomSession* room = CRoomSession::Get();
    if (!house || house->photo.present != 1 || !room || room->houseRoom != 1 || !m_initialised)
        return;
    RenderCohabitPhoto();
    cohabitphoto::ClearAvatars(m_photo);
    m_photo.taken = 1;
}

void CStateRoom::RenderCohabitPhoto()
{
    cohabitphoto::Render(m_photo, m_stage);
}
