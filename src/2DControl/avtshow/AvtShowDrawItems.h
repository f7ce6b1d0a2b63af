#pragma once
// What the show control's parts share inside the control: the 3D items it hands to the 2D batch
// (one per model it may submit in a frame; the batch reads them when it flushes, so they live
// as long as the control) and the clock of the timed turn.
#include <cstddef>
#include <string>

#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/batch/2DBatch.h"
#include "avatar/AvatarModel.h"

class ILocalTime;

namespace Ctl2D {

// Draws one avatar model inside the control's rectangle.
class CAvtShowModelItem : public I2DObject3D {
public:
    void Render() override
    {
        if (model)
            model->Render();
    }
    // A model's item effects started for a view are keyed by the model's renderable interface.
    const void* EffectKeyObject() const override
    {
        return model ? static_cast<const void*>(static_cast<const IRenderable*>(model)) : this;
    }
    CAvatarModel* model = nullptr;
};

struct CCtlAvtShow::SDrawItems {
    // Main, extra, partner, partner's wings, pet or baby, extra, main's wings.
    static constexpr size_t kMax = 7;
    CAvtShowModelItem items[kMax];
    I2DObject3D* list[kMax] = {};
    size_t count = 0;
    void Add(CAvatarModel* model)
    {
        if (!model || count >= kMax)
            return;
        items[count].model = model;
        list[count] = &items[count];
        ++count;
    }
};

// The shop's state number: there the show frames some items by their part row and idles on the
// shop's motion categories.
constexpr int kAvtShowShopState = 14;

// A warning of the show control in the run-time log.
void AvtShowLog(const char* function, const std::string& text);

// The clock of the timed turn: the one given to CCtlAvtShow::SetClock, else the local clock.
ILocalTime* AvtShowClock();

} // namespace Ctl2D
