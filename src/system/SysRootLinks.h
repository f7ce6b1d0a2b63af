#pragma once
// The service entries that the system root fills when it makes their owners, and clears when
// it destroys them: the state machine's render hooks, the option record's links to the key map
// and the sound module, the sound module's effect entry of the router, and the owners of the
// player name list (2032, 2034, 2036) and of the option record (2042) in the router. Each entry
// finds its owner through the owner's slot at call time, so a missing owner is skipped.

// With the render system (manager 3).
void LinkStateRender(bool on);
// With the input manager (manager 6), whose key map takes the option record's bindings.
void LinkKeyMapOptions(bool on);
// With the player name list (manager 16).
void LinkNameList(bool on);
// With the room session (manager 23): the input manager reads its key style and gameplay byte.
void LinkRoomInput(bool on);
// With the sound module (manager 21): the three volume links and the router's effect entry.
void LinkSoundModule(bool on);
// For the life of the managers: the router hands 2042 to the options object.
void LinkOptionRecord(bool on);
// With the broadcast objects (managers 27, 31 to 34, 38): the router's 2016 texts, 2047, 2055,
// 2125 and 2134, 11501 and 11513.
void LinkTopNoticeBar(bool on);
void LinkSysNotice(bool on);
void LinkMonsterHunt(bool on);
void LinkAngelBadgeChallenge(bool on);
void LinkPartnerTeam(bool on);
void LinkFriendNotices(bool on);
void LinkBanner(bool on);
void LinkSuperCall(bool on);
void LinkBabyInfo(bool on);
// With the garden data (manager 30): the house room's maker of the garden's dialogs.
void LinkGardenData(bool on);
// The shared-house session reads the house messages the router offers it after the room session.
void LinkCohabitSession(bool on);
// With the item catalogue (manager 18): the flash sale's look-up of a goods record. The log-in
// state replaces the catalogue; the entry finds the current one through the slot.
void LinkItemCatalog(bool on);
// With the bag item list (manager 12): the router's 7001 and 7018 and the item bag's makers.
void LinkBagItemList(bool on);
// With the chat system manager (manager 17): the router's chat messages and the UI manager's
// word that the loudspeaker dialog closed.
void LinkChatSys(bool on);
// With the family data (manager 19): the router's family answers and the results screens'
// family effects (the goods the family owns).
void LinkFamilyData(bool on);
// With the UI manager (manager 9): the song state's photo frame over the couple game's photo.
void LinkPhotoFrame(bool on);
