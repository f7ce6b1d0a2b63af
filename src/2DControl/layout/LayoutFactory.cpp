#include "2DControl/layout/LayoutFactory.h"

#include <algorithm>
#include <memory>

#include "2DControl/CtlEdit.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlPopMenu.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/CtlTab.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "2DControl/bars/ScrollBars.h"
#include "2DControl/labels/CtlLabel2.h"
#include "2DControl/labels/CtlNumLabel.h"
#include "2DControl/lists/CtlReportList.h"
#include "2DControl/lists/CtlTextList.h"
#include "2DControl/media/CtlMovie.h"
#include "2DControl/media/CtlWebBrowse.h"
#include "2DControl/layout/LayoutNodes.h"

namespace Ctl2D {

namespace {

const char* PicOrNone(const std::optional<std::string>& name) { return name ? name->c_str() : nullptr; }

// Constructs, names, lets `prepare` apply the record, then creates; null (and nothing left)
// when the create fails.
template <class T, class Prepare, class CreateFn>
CCtlBase* Make(const SNodeCommon& node, Prepare prepare, CreateFn create) {
    std::unique_ptr<T> control(new T);
    if (node.name)
        control->m_name = *node.name;
    prepare(*control);
    if (!create(*control))
        return nullptr;
    return control.release();
}

template <class T>
CCtlBase* MakePicture(const SNodeCommon& node, const char* picture, CCtlBase* parent) {
    return Make<T>(node, [](T&) {}, [&](T& c) { return c.Create(picture, &node.rect, parent, -1); });
}

void ApplyText(CCtlLabel& label, const STextAttrs& text) {
    if (text.labelText)
        label.SetText(*text.labelText);
    if (text.colour)
        label.SetTextColor(*text.colour);
    if (text.font)
        label.m_fontFace = *text.font;
    if (text.fontHeight)
        label.m_fontHeight = static_cast<int32_t>(*text.fontHeight);
    if (text.bold)
        label.m_weight = 700;
    if (text.italic)
        label.m_italic = 1;
    label.SetFormat(text.hAlign.value_or(label.m_hFormat), text.vAlign.value_or(label.m_vFormat), label.m_singleLine);
    if (text.value)
        label.m_tag = *text.value;
}

} // namespace

CCtlBase* MakeStaticCtl(const SStaticNode& node, CCtlBase* parent) {
    return Make<CCtlStatic>(
        node,
        [&](CCtlStatic& c) {
            if (node.needScrollWheel)
                c.SetNeedScrollWheel(*node.needScrollWheel ? 1 : 0);
        },
        [&](CCtlStatic& c) { return c.Create(PicOrNone(node.background), &node.rect, parent, -1); });
}

CCtlBase* MakePopMenuCtl(const SStaticNode& node, CCtlBase* parent) {
    return MakePicture<CCtlPopMenu>(node, PicOrNone(node.background), parent);
}

CCtlBase* MakeButtonCtl(const SButtonNode& node, CCtlBase* parent) {
    return Make<CCtlLabel>(
        node, [&](CCtlLabel& c) { ApplyText(c, node); },
        [&](CCtlLabel& c) { return c.Create(node.bgNormal.c_str(), &node.rect, parent, -1); });
}

CCtlBase* MakeLabelCtl(const SLabelNode& node, CCtlBase* parent) {
    if (node.second) {
        // The second label draws its background and children, never a text of its own.
        return Make<CCtlLabel2>(
            node, [&](CCtlLabel2& c) { ApplyText(c, node); },
            [&](CCtlLabel2& c) {
                return c.Create(&node.rect, parent) && (!node.background || c.Attach(node.background->c_str(), nullptr));
            });
    }
    return Make<CCtlLabel>(
        node,
        [&](CCtlLabel& c) {
            ApplyText(c, node);
            if (node.font)
                c.SetFontName(*node.font);
            if (node.fontHeight)
                c.SetFontHeight(static_cast<int32_t>(*node.fontHeight));
            if (node.bold)
                c.SetBold();
            c.SetFormat(c.m_hFormat, c.m_vFormat, node.singleLine ? 32 : 0);
            if (node.aniElapse)
                c.SetAniInterval(static_cast<int32_t>(*node.aniElapse));
            if (node.shadowMode)
                c.SetShadowMode(static_cast<int32_t>(*node.shadowMode));
            if (node.shadowColour)
                c.SetShadowColor(*node.shadowColour);
        },
        [&](CCtlLabel& c) { return c.Create(PicOrNone(node.background), &node.rect, parent, node.aniRepeatTimes); });
}

CCtlBase* MakeComboBoxCtl(const SComboBoxNode& node, const pugi::xml_node&, CCtlBase* parent) {
    return Make<CCtlLabel>(
        node, [&](CCtlLabel& c) { ApplyText(c, node); },
        [&](CCtlLabel& c) { return c.Create(PicOrNone(node.background), &node.rect, parent, -1); });
}

CCtlBase* MakeEditCtl(const SEditNode& node, CCtlBase* parent) {
    return Make<CCtlEdit>(
        node,
        [&](CCtlEdit& c) {
            c.m_options = node.options;
            c.m_weight = static_cast<int32_t>(node.weight);
            c.m_maxLength = node.limitText;
            c.m_textColour = node.textColour;
            c.m_backColour = node.backColour;
        },
        [&](CCtlEdit& c) { return c.Create(PicOrNone(node.background), &node.rect, parent); });
}

CCtlBase* MakeReportListCtl(const SReportListNode& node, const pugi::xml_node& element, CCtlBase* parent) {
    return Make<CCtlReportList>(
        node,
        [&](CCtlReportList& c) {
            c.SetRowArea(node.textArea);
            c.SetRowHeight(static_cast<int32_t>(node.rowHeight));
            c.SetTextFormats(node.hAlign, node.vAlign);
            c.SetHoverSelect(node.hoverLight);
            if (node.hoverPic)
                c.SetHoverPic(node.hoverPic->c_str());
        },
        [&](CCtlReportList& c) { return c.Create(PicOrNone(node.background), &node.rect, parent, &element); });
}

CCtlBase* MakeTextListCtl(const STextListNode& node, const pugi::xml_node& element, CCtlBase* parent) {
    return Make<CCtlTextList>(
        node,
        [&](CCtlTextList& c) {
            c.SetRowArea(node.textArea);
            c.SetRowHeight(static_cast<int32_t>(node.lineHeight));
            c.SetVisibleHeight(node.visibleHeight);
        },
        [&](CCtlTextList& c) { return c.Create(PicOrNone(node.background), &node.rect, parent, &element); });
}

CCtlBase* MakeScrollBarCtl(const SScrollBarNode& node, const pugi::xml_node& element, CCtlBase* parent) {
    const auto prepare = [&](CCtlScrollBar& c) {
        c.SetRange(node.minRange, node.maxRange);
        c.SetPageSize(node.pageSize);
    };
    if (node.vertical)
        return Make<CCtlScrollBarV>(node, prepare, [&](CCtlScrollBarV& c) {
            return c.Create(PicOrNone(node.background), &node.rect, parent, &element, node.withButtons);
        });
    return Make<CCtlScrollBarH>(node, prepare, [&](CCtlScrollBarH& c) {
        return c.Create(PicOrNone(node.background), &node.rect, parent, &element);
    });
}

CCtlBase* MakeSliderCtl(const SSliderNode& node, const pugi::xml_node& element, CCtlBase* parent) {
    return Make<CCtlSlider>(
        node,
        [&](CCtlSlider& c) {
            if (node.minRange || node.maxRange)
                c.SetRange(node.minRange.value_or(c.GetMin()), node.maxRange.value_or(c.GetMax()));
            if (node.step)
                c.SetPageSize(*node.step);
        },
        [&](CCtlSlider& c) { return c.Create(PicOrNone(node.background), &node.rect, parent, &element); });
}

CCtlBase* MakeProgressBarCtl(const SProgressBarNode& node, CCtlBase* parent) {
    return Make<CCtlProgressBar>(
        node,
        [&](CCtlProgressBar& c) {
            // The fixed text is layout text: "%%" stands for "%", and it is never a format.
            if (node.staticText) {
                std::string text;
                const std::string& s = *node.staticText;
                for (size_t i = 0; i < s.size(); ++i) {
                    text += s[i];
                    if (s[i] == '%' && i + 1 < s.size() && s[i + 1] == '%')
                        ++i;
                }
                c.SetStaticText(text);
            }
            // A new bar is full and is laid out in its first frame.
            c.SetRange(node.minRange, node.maxRange);
            c.m_position = node.maxRange;
            c.m_shown = node.maxRange + 1;
        },
        [&](CCtlProgressBar& c) { return c.Create(node.foreName.c_str(), node.backName.c_str(), &node.rect, parent); });
}

CCtlBase* MakeNumLabelCtl(const SNumLabelNode& node, CCtlBase* parent) {
    // Ten positions hold every 32-bit value; a larger count from a layout is cut to that.
    const auto count = static_cast<uint16_t>(std::clamp(node.labelNum, 0, 10));
    return Make<CCtlNumLabel>(
        node,
        [&](CCtlNumLabel& c) {
            c.SetHideZero(node.hideZero);
            c.SetDigitSpacing(node.alt);
        },
        [&](CCtlNumLabel& c) { return c.Create(&node.rect, node.number, node.digitName.c_str(), count, parent); });
}

CCtlBase* MakeMovieCtl(const SMovieNode& node, CCtlBase* parent) {
    return Make<CCtlMovie>(node, [](CCtlMovie&) {}, [&](CCtlMovie& c) {
        return c.Create(PicOrNone(node.background), node.movieName.c_str(), &node.rect, parent);
    });
}

CCtlBase* MakeWebBrowseCtl(const SWebBrowseNode& node, CCtlBase* parent) {
    return Make<CCtlWebBrowse>(node, [](CCtlWebBrowse&) {}, [&](CCtlWebBrowse& c) { return c.Create(node.url.c_str(), &node.rect, parent); });
}

CCtlBase* MakeTabCtl(const SNodeCommon& node, CCtlBase* parent) {
    return Make<CCtlTab>(node, [](CCtlTab&) {}, [&](CCtlTab& c) { return c.Create(&node.rect, parent); });
}

CCtlBase* MakeAvtShowCtl(const SNodeCommon& node, CCtlBase* parent) {
    return MakePicture<CCtlStatic>(node, PicOrNone(node.background), parent);
}

CCtlBase* MakeBeatupNoteCtl(const SBeatupNoteNode& node, CCtlBase* parent) {
    return MakePicture<CCtlStatic>(node, PicOrNone(node.background), parent);
}

} // namespace Ctl2D
