#include "2DControl/layout/LayoutFactory.h"

#include <memory>

#include "2DControl/CtlEdit.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlPopMenu.h"
#include "2DControl/CtlScrollBar.h"
#include "2DControl/CtlStatic.h"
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
    return Make<CCtlLabel>(
        node,
        [&](CCtlLabel& c) {
            ApplyText(c, node);
            c.SetFormat(c.m_hFormat, c.m_vFormat, node.singleLine ? 32 : 0);
            if (node.aniElapse)
                c.SetAniInterval(static_cast<int32_t>(*node.aniElapse));
            if (node.shadowMode)
                c.SetShadowMode(static_cast<int32_t>(*node.shadowMode));
            if (node.shadowColour)
                c.SetShadowColor(*node.shadowColour);
        },
        // The second label shows no background picture.
        [&](CCtlLabel& c) {
            return c.Create(node.second ? nullptr : PicOrNone(node.background), &node.rect, parent, node.aniRepeatTimes);
        });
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

CCtlBase* MakeReportListCtl(const SReportListNode& node, const pugi::xml_node&, CCtlBase* parent) {
    return MakePicture<CCtlStatic>(node, PicOrNone(node.background), parent);
}

CCtlBase* MakeTextListCtl(const STextListNode& node, const pugi::xml_node&, CCtlBase* parent) {
    return MakePicture<CCtlStatic>(node, PicOrNone(node.background), parent);
}

CCtlBase* MakeScrollBarCtl(const SScrollBarNode& node, const pugi::xml_node&, CCtlBase* parent) {
    return MakePicture<CCtlScrollBar>(node, PicOrNone(node.background), parent);
}

CCtlBase* MakeSliderCtl(const SSliderNode& node, const pugi::xml_node&, CCtlBase* parent) {
    return MakePicture<CCtlStatic>(node, PicOrNone(node.background), parent);
}

CCtlBase* MakeProgressBarCtl(const SProgressBarNode& node, CCtlBase* parent) {
    return Make<CCtlLabel>(
        node,
        [&](CCtlLabel& c) {
            // The fixed text is layout text: "%%" stands for "%", and it is never a format.
            if (node.staticText) {
                std::string text;
                const std::string& s = *node.staticText;
                for (size_t i = 0; i < s.size(); ++i) {
                    text += s[i];
                    if (s[i] == '%' && i + 1 < s.size() && s[i + 1] == '%')
                        ++i;
                }
                c.SetText(text);
            }
        },
        [&](CCtlLabel& c) { return c.Create(node.backName.c_str(), &node.rect, parent, -1); });
}

CCtlBase* MakeNumLabelCtl(const SNumLabelNode& node, CCtlBase* parent) {
    return MakePicture<CCtlStatic>(node, node.digitName.c_str(), parent);
}

CCtlBase* MakeMovieCtl(const SMovieNode& node, CCtlBase* parent) {
    return MakePicture<CCtlStatic>(node, PicOrNone(node.background), parent);
}

CCtlBase* MakeWebBrowseCtl(const SWebBrowseNode& node, CCtlBase* parent) {
    return MakePicture<CCtlStatic>(node, nullptr, parent);
}

CCtlBase* MakeTabCtl(const SNodeCommon& node, CCtlBase* parent) { return MakePicture<CCtlStatic>(node, nullptr, parent); }

CCtlBase* MakeAvtShowCtl(const SNodeCommon& node, CCtlBase* parent) {
    return MakePicture<CCtlStatic>(node, PicOrNone(node.background), parent);
}

CCtlBase* MakeBeatupNoteCtl(const SBeatupNoteNode& node, CCtlBase* parent) {
    return MakePicture<CCtlStatic>(node, PicOrNone(node.background), parent);
}

} // namespace Ctl2D
