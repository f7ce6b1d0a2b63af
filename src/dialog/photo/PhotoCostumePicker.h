#pragma once
// The costume picker of the photo-sticker booth: the category tabs, the grid of nine costume
// previews with its scroll bar, the wear request (13107) and the dressing of the booth's two
// avatars on the server's answers (13108 for the own avatar, 13109 for the partner's). It lives
// as long as the booth, inside the booth's layout, and changes only the booth's two avatars and
// the costume fields (the booth's, see UseFields): the player records it was given stay as they are.
//
// The booth builds it once its avatar controls show both players (the controls must have their
// models), calls Create, passes every server message to OnNetMsg and deletes it with itself.
// While the item catalogue has not filed its categories the picker waits behind a notice
// without buttons; the catalogue's ready call ends the wait. Its catalogue listener goes with
// it. Main thread only.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "data/catalog/ItemCatalog.h"

class CMsg;
class CPlayerInfo;
namespace Ctl2D {
class CCtlAvtShow;
class CCtlBase;
class CCtlScrollBar;
class ICtlInput;
} // namespace Ctl2D

// What the picker does to one of the booth's two posing avatars; the booth's is its avatar show
// control (CPhotoAvatarShowView), the tests' a recording one.
class IPhotoAvatarView {
public:
    virtual ~IPhotoAvatarView() = default;
    // False while the control shows no model: nothing is dressed then.
    virtual bool HasModel() const = 0;
    // The model's own body item of index 0..5 (face, hair, coat, trousers, hand, shoes).
    virtual int32_t BodyItem(int index) const = 0;
    // Puts a mesh on a part slot ("" empties it); `attach` scrolls the part's texture.
    virtual void SetAvatarPart(int32_t slot, const std::string& mesh, uint8_t attach, int32_t itemId) = 0;
    virtual void SetSkinColor(int skin, int male) = 0;
    virtual void SetPartTexture(int slot, const std::string& texture) = 0;
};

class CPhotoAvatarShowView : public IPhotoAvatarView {
public:
    explicit CPhotoAvatarShowView(Ctl2D::CCtlAvtShow* show) : m_show(show) {}
    bool HasModel() const override;
    int32_t BodyItem(int index) const override;
    void SetAvatarPart(int32_t slot, const std::string& mesh, uint8_t attach, int32_t itemId) override;
    void SetSkinColor(int skin, int male) override;
    void SetPartTexture(int slot, const std::string& texture) override;

private:
    Ctl2D::CCtlAvtShow* m_show;
};

class CPhotoCostumePicker {
public:
    static constexpr uint16_t kMsgWear = 13107;        // sent: i32 slot, i32 item id
    static constexpr uint16_t kMsgWearAck = 13108;     // i32 result, 0 accepted
    static constexpr uint16_t kMsgPartnerWear = 13109; // i32 slot, i32 item id
    static constexpr int kSlots = 21;                  // part slots 0..20 of the costume lists
    static constexpr int kCells = 9;
    static constexpr int kTabs = 16;
    static constexpr int kCategories = 11;             // tags 0..10
    static constexpr int32_t kNoItem = 0x7FFFFFFF;
    static constexpr int32_t kListKeyOffset = 255;     // the M-coin lists of a kind
    static constexpr int kScrollStep = 3;
    static constexpr int kScrollPage = 9;
    static constexpr const char* kWaitText = "请稍候……";

    struct SCategory {
        int32_t kindBase;
        int32_t slot;
    };
    // The category of a tab's tag 0..10.
    static const std::array<SCategory, kCategories>& Categories();

    using Items = std::array<int32_t, kSlots>;

    // Where the costume fields live: the booth keeps them (its photo record reads the costume
    // items), so the picker can work on the booth's own; by default they are the picker's.
    struct SFields {
        int32_t* ownItems = nullptr;     // kSlots each
        int32_t* partnerItems = nullptr;
        uint8_t* ownOnePiece = nullptr;
        uint8_t* partnerOnePiece = nullptr;
        uint8_t* waiting = nullptr;
    };

    // The avatar controls show the own and the partner's avatar (models already given); the
    // records are the players' own (not owned, never changed). The own record's sex chooses
    // the lists and the cell skeletons.
    CPhotoCostumePicker(Ctl2D::CCtlAvtShow* ownAvatar, const CPlayerInfo* ownRecord, Ctl2D::CCtlAvtShow* partnerAvatar,
                        const CPlayerInfo* partnerRecord);
    // The same over views of the two avatars (null views dress nothing).
    CPhotoCostumePicker(std::unique_ptr<IPhotoAvatarView> ownAvatar, const CPlayerInfo* ownRecord,
                        std::unique_ptr<IPhotoAvatarView> partnerAvatar, const CPlayerInfo* partnerRecord);
    // Keeps the costume fields in the given places from now on (a null pointer keeps the
    // picker's own); call before Create.
    void UseFields(const SFields& fields);
    // Withdraws the catalogue listener and closes the waiting notice it still has up.
    ~CPhotoCostumePicker();
    CPhotoCostumePicker(const CPhotoCostumePicker&) = delete;
    CPhotoCostumePicker& operator=(const CPhotoCostumePicker&) = delete;

    // Binds `scl_scroll`, `avt_normal_0..8`, `btn_normal_0..8` and `btn_0..15` of the booth's
    // open layout, takes both costume lists from the records, listens to the catalogue and
    // shows the first category, or the waiting notice while the catalogue is not ready.
    void Create();
    // 13108 and 13109 (true: the message was the picker's); other ids are left alone.
    bool OnNetMsg(CMsg& msg);

    // Handlers (public so that the booth and the tests can raise them as the controls do).
    void OnCategoryTab(int code, Ctl2D::ICtlInput* sender, int value);
    void OnCostumeClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPreviewScroll(Ctl2D::CCtlScrollBar* bar, int32_t position);
    void OnCatalogReady();
    void ResetPreviews();
    void FillPreviews(int32_t position);
    void OnWearAck(CMsg& msg);
    void OnPartnerWear(CMsg& msg);

    // What the booth's photo record and the tests read.
    const int32_t* OwnItems() const { return m_items[kOwn]; }
    const int32_t* PartnerItems() const { return m_items[kPartner]; }
    bool OwnOnePiece() const { return *m_onePiece[kOwn] != 0; }
    bool PartnerOnePiece() const { return *m_onePiece[kPartner] != 0; }
    bool IsWaiting() const { return *m_waiting != 0; }
    int32_t KindBase() const { return m_kindBase; }
    int32_t Slot() const { return m_slot; }
    int32_t ListKey() const { return m_listKey; }
    int32_t ChosenItem() const { return m_chosenItem; }
    // The shown category's items (empty when the catalogue has no list under the key).
    size_t ItemCount() const;
    // The handle of the catalogue listener (0: none registered).
    CItemCatalog::ListenerHandle ListenerHandle() const { return m_listener; }

private:
    enum ESide { kOwn = 0, kPartner = 1 };

    const CItemCatalog::CItemList* ItemList() const;
    int32_t ItemAt(size_t index) const;
    CItemCatalog* Catalog() const;
    void SelectCategory(int row);
    void FillFromStart(int32_t lastPosition);
    void HighlightTab(Ctl2D::ICtlInput* sender);
    void Dress(ESide side, int32_t slot, int32_t itemId);
    void PutModelItemBack(ESide side, int bodyIndex, int32_t part);
    bool MaleFlag() const;

    std::unique_ptr<IPhotoAvatarView> m_avatar[2];
    const CPlayerInfo* m_record[2] = {};
    Ctl2D::CCtlScrollBar* m_scroll = nullptr;
    Ctl2D::CCtlAvtShow* m_cells[kCells] = {};
    Ctl2D::CCtlBase* m_cellButtons[kCells] = {};
    Ctl2D::CCtlBase* m_tabs[kTabs] = {};

    int32_t m_kindBase = 2000;
    int32_t m_slot = 2;
    int32_t m_listKey = -1;
    int32_t m_chosenItem = kNoItem;
    Items m_ownItems{};
    Items m_partnerItems{};
    uint8_t m_ownFlags[3] = {0, 0, 0}; // own one-piece, partner one-piece, waiting
    int32_t* m_items[2] = {m_ownItems.data(), m_partnerItems.data()};
    uint8_t* m_onePiece[2] = {&m_ownFlags[0], &m_ownFlags[1]};
    uint8_t* m_waiting = &m_ownFlags[2];

    CItemCatalog* m_catalog = nullptr; // the catalogue the listener was given to
    CItemCatalog::ListenerHandle m_listener = 0;
    uint32_t m_noticeSerial = 0; // the waiting notice's serial (0: none of ours up)
};
