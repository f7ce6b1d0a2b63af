// The booth's costume part is the costume picker over the booth's own two avatars and costume
// fields, so every costume the picker puts on reaches the booth's photo record.
#include <memory>

#include "dialog/photo/PhotoCostumePicker.h"
#include "dialog/photo/PhotoStickerDlg.h"

namespace {

class CBoothCostumes final : public IPhotoBoothCostumes {
public:
    explicit CBoothCostumes(CPhotoStickerDlg& booth)
        : m_picker(booth.OwnShow(), booth.OwnRecord(), booth.PartnerShow(), booth.PartnerRecord())
    {
        m_picker.UseFields({booth.OwnItems(), booth.PartnerItems(), &booth.OwnOnePiece(), &booth.PartnerOnePiece(),
                            &booth.Waiting()});
    }
    void Create() override { m_picker.Create(); }
    bool OnNetMsg(CMsg& msg) override { return m_picker.OnNetMsg(msg); }

private:
    CPhotoCostumePicker m_picker;
};

} // namespace

std::unique_ptr<IPhotoBoothCostumes> MakePhotoBoothCostumes(CPhotoStickerDlg& booth)
{
    return std::make_unique<CBoothCostumes>(booth);
}
