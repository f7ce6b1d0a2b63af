/*
 * Builds the control for each kind of layout node from its parsed record. The makers share Make,
 * which constructs the control, names it, applies the record's settings and only then calls its
 * Create, so a failed Create yields null and leaves no control behind. Optional settings that the
 * layout omits mostly keep the control's own defaults. Kinds with content of their own also hand
 * the XML element to Create. The note display has a second step, ApplyBeatupNoteSettings, for
 * values that belong to its manager.
 */
#include "2DControl/layout/LayoutFactory.h"

#include <algorithm>
#include <memory>

#include "2DControl/CtlEdit.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlPopMenu.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/CtlTab.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/buttons/CtlComboBox.h"
#include "2DControl/bars/ScrollBars.h"
#include "2DControl/labels/CtlLabel2.h"
#include "2DControl/labels/CtlNumLabel.h"
#include "2DControl/lists/CtlReportList.h"
#include "2DControl/lists/CtlTextList.h"
#include "2DControl/media/CtlMovie.h"
#include "2DControl/media/CtlWebBrowse.h"
#include "2DControl/layout/LayoutNodes.h"
#include "system/render/UIPicMgr.h"
#include "ui/PicFolder.h"
#include "2DControl/worm/CtlBeatupNote.h"

namespace Ctl2D {

namespace {

// Null stands for no picture. Otherwise the pointer belongs to the record's string and is good
// only while the node lives unchanged.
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

// Writes only what the layout gives, so an absent attribute leaves the control's default. It must
// run before Create, inside prepare.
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
    // An alignment the layout omits is passed back as it stands, and the single-line setting is
    // kept.
    label.SetFormat(text.hAlign.value_or(label.m_hFormat), text.vAlign.value_or(label.m_vFormat), label.m_singleLine);
    if (text.value)
        label.m_tag = *text.value;
}

// The frames of a mini-game picture: always "MiniGame\\" + style, whatever folder the layout
// stands in (the mini-games' layouts are in MiniGame\\ themselves).
void LoadMiniGameFrames(const std::string& style, std::vector<STexRect>* frames) {
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        pics->GetPic(("MiniGame\\" + style).c_str(), frames);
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
    const char* mask = PicOrNone(node.bgAbnormal);
    // Taking the common label base lets one lambda prepare all three button classes.
    const auto prepare = [&](CCtlLabel& c) {
        ApplyText(c, node);
        // Buttons centre their caption unless the layout says otherwise.
        c.SetFormat(node.hAlign.value_or(1), node.vAlign.value_or(4), 32);
    };
    switch (node.kind) {
    case EButtonNodeKind::kCheckBox:
        return Make<CCtl3StateButton>(node, prepare, [&](CCtl3StateButton& c) {
            return c.Create(node.bgNormal.c_str(), node.bgHover.c_str(), node.bgPushed.c_str(), node.bgGray.c_str(),
                            node.bgFocus.c_str(), &node.rect, mask, parent);
        });
    case EButtonNodeKind::kComboButton:
        return Make<CCtlComboButton>(
            node,
            [&](CCtlComboButton& c) {
                prepare(c);
                // The limit is applied while the value is still unsigned; 4000000000 becomes 256,
                // where a cast first would make it negative.
                c.SetCount(static_cast<int32_t>(std::min<uint32_t>(node.comboNum, 256)));
                c.SetSpacing(node.interval);
            },
            [&](CCtlComboButton& c) {
                return c.Create(node.bgNormal.c_str(), node.bgHover.c_str(), node.bgPushed.c_str(),
                                node.bgGray.c_str(), node.bgFocus.c_str(), &node.rect, mask, parent);
            });
    case EButtonNodeKind::kButton:
    // A kind that has no case of its own becomes a plain button.
    default:
        return Make<CCtlButton>(node, prepare, [&](CCtlButton& c) {
            return c.Create(node.bgNormal.c_str(), node.bgHover.c_str(), node.bgPushed.c_str(), node.bgGray.c_str(),
                            node.bgFocus.c_str(), &node.rect, mask, parent, -1);
        });
    }
}

CCtlBase* MakeLabelCtl(const SLabelNode& node, CCtlBase* parent) {
    if (node.second) {
        // The second label draws its background and children, never a text of its own.
        return Make<CCtlLabel2>(
            node, [&](CCtlLabel2& c) { ApplyText(c, node); },
            [&](CCtlLabel2& c) {
                // The background is attached only after a successful Create. A label without one
                // is complete at that point, while a background that fails to attach makes the
                // whole node fail.
                return c.Create(&node.rect, parent) && (!node.background || c.Attach(node.background->c_str(), nullptr));
            });
    }
    return Make<CCtlLabel>(
        node,
        [&](CCtlLabel& c) {
            ApplyText(c, node);
            // ApplyText has written the font fields directly; for this kind the same values also
            // go through the label's own setters.
            if (node.font)
                c.SetFontName(*node.font);
            if (node.fontHeight)
                c.SetFontHeight(static_cast<int32_t>(*node.fontHeight));
            if (node.bold)
                c.SetBold();
            // Keeps the alignments ApplyText has just settled and replaces only the single-line
            // part, which here always follows the node.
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

CCtlBase* MakeComboBoxCtl(const SComboBoxNode& node, const pugi::xml_node& element, CCtlBase* parent) {
    CCtlBase* made = Make<CCtlComboBox>(
        node,
        [&](CCtlComboBox& c) {
            ApplyText(c, node);
            c.SetHoverLight(node.hoverLight);
        },
        [&](CCtlComboBox& c) { return c.Create(PicOrNone(node.background), &node.rect, &element, parent); });
    // A failed Create gives null, which the cast keeps, so items are added only to a finished box.
    // The cast itself is sound because Make built exactly this type.
    if (auto* combo = static_cast<CCtlComboBox*>(made)) {
        for (const std::string& item : node.initialItems)
            combo->AddString(item);
    }
    return made;
}

CCtlBase* MakeEditCtl(const SEditNode& node, CCtlBase* parent) {
    return Make<CCtlEdit>(
        node,
        [&](CCtlEdit& c) {
            // These values are not optional in the record, so they replace the control's defaults
            // every time.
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
            // A hover picture is set only when the layout names one; the other row settings are
            // always passed on.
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
    // Written against the common scroll bar base, so both directions get the same range and page
    // size before they are created.
    const auto prepare = [&](CCtlScrollBar& c) {
        c.SetRange(node.minRange, node.maxRange);
        c.SetPageSize(node.pageSize);
    };
    if (node.vertical)
        return Make<CCtlScrollBarV>(node, prepare, [&](CCtlScrollBarV& c) {
            // Only the vertical bar has a choice of buttons; the horizontal Create takes no such
            // argument.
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
            // Either end may be given alone. With just a maximum of 50, the slider keeps its
            // current minimum and the range runs from there to 50.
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
                    // Skips the second sign of a pair, so "50%%" becomes "50%". A lone "%" is
                    // kept, and "%%%" gives two.
                    if (s[i] == '%' && i + 1 < s.size() && s[i + 1] == '%')
                        ++i;
                }
                c.SetStaticText(text);
            }
            // A new bar is full and is laid out in its first frame.
            c.SetRange(node.minRange, node.maxRange);
            c.m_position = node.maxRange;
            // One past the maximum differs from m_position, which marks the bar as not yet laid
            // out.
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
            // Both must be set before Create, which places the digits with this spacing and paints
            // the first number with or without leading zeros.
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
    return MakePicture<CCtlAvtShow>(node, PicOrNone(node.background), parent);
}

CCtlBase* MakeBeatupNoteCtl(const SBeatupNoteNode& node, CCtlBase* parent) {
    return Make<CCtlBeatupNote>(
        node,
        [&](CCtlBeatupNote& c) {
            // Offsets the layout omits become 0, whatever the control held before.
            c.m_zoneOffsetL = node.offsetL.value_or(0.0f);
            c.m_zoneOffsetR = node.offsetR.value_or(0.0f);
            c.m_centreOffsetL = node.centreLineL.value_or(0.0f);
            c.m_centreOffsetR = node.centreLineR.value_or(0.0f);
            // The two styles fill separate frame lists, and either may be missing. Both are loaded
            // before Create, unlike the manager's values, which ApplyBeatupNoteSettings sets
            // later.
            if (node.noteStyle)
                LoadMiniGameFrames(*node.noteStyle, &c.NoteFrames());
            if (node.noteStyleRef)
                LoadMiniGameFrames(*node.noteStyleRef, &c.FlyingFrames());
        },
        [&](CCtlBeatupNote& c) { return c.Create(PicOrNone(node.background), &node.rect, parent, -1); });
}

// Needs a display that already has its manager. A null pointer, a control of another kind or a
// display without a manager is left untouched, because dynamic_cast gives null for the first two.
// Attributes the layout omits keep the manager's values.
void ApplyBeatupNoteSettings(const SBeatupNoteNode& node, CCtlBase* display) {
    auto* field = dynamic_cast<CCtlBeatupNote*>(display);
    CWormNoteMgr* m = field ? field->GetManager() : nullptr;
    if (!m)
        return;
    if (node.speed)
        m->m_speed = *node.speed;
    // A factor of zero or less is replaced by 1, so the manager never receives one from a layout.
    if (node.factor)
        m->m_flyFactor = *node.factor > 0.0f ? *node.factor : 1.0f;
    if (node.columnWidth)
        m->m_columnWidth = static_cast<int32_t>(*node.columnWidth);
    if (node.columnHeight)
        m->m_laneSpacing = static_cast<int32_t>(*node.columnHeight);
    // Both picture counts are held to at least 1: a layout's 0 or -2 becomes 1.
    if (node.texEachAni)
        m->m_framesPerPicture = std::max(1, *node.texEachAni);
    if (node.texEachAniRef)
        m->m_framesPerFlying = std::max(1, *node.texEachAniRef);
    // An interval of 0 counts as not chosen and becomes 50; an absent one changes nothing.
    if (node.aniInterval)
        m->m_frameInterval = *node.aniInterval ? static_cast<int32_t>(*node.aniInterval) : 50;
}

} // namespace Ctl2D
