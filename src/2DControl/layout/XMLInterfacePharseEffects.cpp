// Effects nodes: each child element makes one UI effect on the control the node stands in.
#include "2DControl/layout/XMLInterfacePharse.h"

#include <cstring>

#include <pugixml.hpp>

#include "2DControl/CtlBase.h"
#include "2DControl/effects/EftAlphaBlend.h"
#include "2DControl/effects/EftAnimation.h"
#include "2DControl/effects/EftCircumgyrate.h"
#include "2DControl/effects/EftScale.h"
#include "2DControl/effects/EftTransform.h"
#include "2DControl/layout/LayoutNameTable.h"
#include "2DControl/layout/LayoutNodeReaders.h"
#include "2DControl/layout/XmlAttrSet.h"
#include "system/base/QelException.h"

namespace Ctl2D {

namespace {

// These strings tell the attribute readers and ThrowQelException which creator was at work, so
// each creator must pass its own.
const char* const kTransform = "Ctl2D::CXMLInterfacePharse::CreateEftTransform";
const char* const kScale = "Ctl2D::CXMLInterfacePharse::CreateEftScale";
const char* const kAlpha = "Ctl2D::CXMLInterfacePharse::CreateEftAlphaBlend";
const char* const kRotate = "Ctl2D::CXMLInterfacePharse::CreateEftCircumgyrate";
const char* const kAnimation = "Ctl2D::CXMLInterfacePharse::CreateEftAnimation";

// An int attribute given to a float field (centres, axes, angles).
void ReadIntAsFloat(const CXmlAttrSet& a, const char* f, const char* name, float* out) {
    // The value goes through a local integer, and the field is written only after a successful
    // read; an absent attribute leaves the parameter's own default. "90" becomes 90.0f.
    int32_t v = 0;
    if (ReadIntAttr(a, f, name, &v))
        *out = static_cast<float>(v);
}

// start_time, elapse and (but for the frame animation) period.
template <class Param>
void ReadTiming(const CXmlAttrSet& a, const char* f, Param* p) {
    // The attribute and field names do not pair up by sound: elapse fills interval and period
    // fills duration. The results are ignored, so none of the three is required.
    ReadUnsignedAttr(a, f, "start_time", &p->startTime);
    ReadUnsignedAttr(a, f, "elapse", &p->interval);
    ReadUnsignedAttr(a, f, "period", &p->duration);
}

// Shared by the four effects that can run backward; the frame animation reads repeat_times itself
// and has no enable_backward.
template <class Param>
void ReadRepeatAndBackward(const CXmlAttrSet& a, const char* f, Param* p) {
    ReadIntAttr(a, f, "repeat_times", &p->repeatTimes);
    ReadBoolAttr(a, f, "enable_backward", &p->backward);
}

// Without the attribute the answer is false, and the creator leaves the effect unstarted.
bool StartDirectly(const CXmlAttrSet& a, const char* f) {
    bool start = false;
    ReadBoolAttr(a, f, "startdirectly", &start);
    return start;
}

// A required end coordinate: a missing one is reported with an empty value.
float RequiredTarget(const CXmlAttrSet& a, const char* name) {
    // For a node with targetx="120" and no targety, the second call throws with the text xml error
    // at targety="". The exception leaves the whole load, unlike a null effect, which makes it
    // return false.
    int32_t v = 0;
    if (!ReadIntAttr(a, kTransform, name, &v))
        ThrowQelException(kLayoutSource, __LINE__, kTransform, "xml error at %s=\"%s\"", name, "");
    return static_cast<float>(v);
}

} // namespace

// Under the prefix "Bag:" a node named "fade" gives "Bag:fade"; a node without a name gives the
// bare prefix. This has to happen before CreateEffects registers the effect, because the table
// entry is made from GetName.
CEftBase* CXMLInterfacePharse::Named(const CXmlAttrSet& attrs, CEftBase* effect) {
    std::string name;
    ReadName(attrs, &name);
    effect->SetName(m_prefix + name);
    return effect;
}

// Fails at the first child that is not an element or whose creator returns null; effects made
// before that point are not undone here. An empty Effects element succeeds.
bool CXMLInterfacePharse::CreateEffects(const pugi::xml_node& element, CCtlBase* parent) {
    // Names are compared exactly, so the odd capital in "TransForm" matters. An element that
    // matches no row is passed over without an error.
    static const struct {
        const char* name;
        CEftBase* (CXMLInterfacePharse::*create)(const CXmlAttrSet&, CCtlBase*);
    } kKinds[] = {
        {"TransForm", &CXMLInterfacePharse::CreateEftTransform},
        {"Scale", &CXMLInterfacePharse::CreateEftScale},
        {"AlphaBlend", &CXMLInterfacePharse::CreateEftAlphaBlend},
        {"Circumgyrate", &CXMLInterfacePharse::CreateEftCircumgyrate},
        {"Animation", &CXMLInterfacePharse::CreateEftAnimation},
    };
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            return false;
        for (const auto& kind : kKinds) {
            if (std::strcmp(kind.name, child.name()) != 0)
                continue;
            // The attribute set is a temporary that lives until this call ends, so a creator must
            // not keep a reference to it.
            CEftBase* effect = (this->*kind.create)(CXmlAttrSet(child), parent);
            if (!effect)
                return false;
            if (m_names)
                m_names->RegisterEffect(effect->GetName().c_str(), effect);
            // One element makes one effect; the remaining rows need no look.
            break;
        }
    }
    return true;
}

CEftBase* CXMLInterfacePharse::CreateEftTransform(const CXmlAttrSet& attrs, CCtlBase* target) {
    // Null here makes CreateEffects, and with it the load, return false.
    if (!target)
        return nullptr;
    SEftTransformParam p;
    p.target = target;
    // Both coordinates are read before the effect is allocated, so a missing one throws with
    // nothing to release.
    p.endX = RequiredTarget(attrs, "targetx");
    p.endY = RequiredTarget(attrs, "targety");
    ReadTiming(attrs, kTransform, &p);
    ReadRepeatAndBackward(attrs, kTransform, &p);
    // The start is not an attribute: it is where the control stands when this node is read. A
    // control at m_x 10 with targetx="110" gets startX 10 and endX 110, so the control must
    // already have its position.
    p.startX = target->m_x;
    p.startY = target->m_y;
    auto* effect = new CEftTransform(p);
    if (StartDirectly(attrs, kTransform))
        effect->Start();
    return Named(attrs, effect);
}

CEftBase* CXMLInterfacePharse::CreateEftScale(const CXmlAttrSet& attrs, CCtlBase* target) {
    if (!target)
        return nullptr;
    SEftScaleParam p;
    p.target = target;
    // The ratios are read as floats, while the centre below goes through the integer reader.
    ReadFloatAttr(attrs, kScale, "start_ratex", &p.startRatioX);
    ReadFloatAttr(attrs, kScale, "start_ratey", &p.startRatioY);
    ReadFloatAttr(attrs, kScale, "end_ratex", &p.endRatioX);
    ReadFloatAttr(attrs, kScale, "end_ratey", &p.endRatioY);
    ReadTiming(attrs, kScale, &p);
    ReadIntAsFloat(attrs, kScale, "centerx", &p.centreX);
    ReadIntAsFloat(attrs, kScale, "centery", &p.centreY);
    ReadRepeatAndBackward(attrs, kScale, &p);
    auto* effect = new CEftScale(p);
    if (StartDirectly(attrs, kScale))
        effect->Start();
    return Named(attrs, effect);
}

CEftBase* CXMLInterfacePharse::CreateEftAlphaBlend(const CXmlAttrSet& attrs, CCtlBase* target) {
    if (!target)
        return nullptr;
    SEftAlphaBlendParam p;
    p.target = target;
    ReadFloatAttr(attrs, kAlpha, "start_alpha_rate", &p.startAlpha);
    ReadFloatAttr(attrs, kAlpha, "end_alpha_rate", &p.endAlpha);
    ReadTiming(attrs, kAlpha, &p);
    ReadRepeatAndBackward(attrs, kAlpha, &p);
    auto* effect = new CEftAlphaBlend(p);
    if (StartDirectly(attrs, kAlpha))
        effect->Start();
    return Named(attrs, effect);
}

CEftBase* CXMLInterfacePharse::CreateEftCircumgyrate(const CXmlAttrSet& attrs, CCtlBase* target) {
    if (!target)
        return nullptr;
    SEftCircumgyrateParam p;
    p.target = target;
    // Angles, centre and axis are all whole numbers in the file. Each axis component is optional
    // by itself, so a node may give axisz alone and keep the defaults of the other two.
    ReadIntAsFloat(attrs, kRotate, "start_angle", &p.startAngle);
    ReadIntAsFloat(attrs, kRotate, "end_angle", &p.endAngle);
    ReadIntAsFloat(attrs, kRotate, "centerx", &p.centreX);
    ReadIntAsFloat(attrs, kRotate, "centery", &p.centreY);
    ReadIntAsFloat(attrs, kRotate, "axisx", &p.axisX);
    ReadIntAsFloat(attrs, kRotate, "axisy", &p.axisY);
    ReadIntAsFloat(attrs, kRotate, "axisz", &p.axisZ);
    ReadTiming(attrs, kRotate, &p);
    ReadRepeatAndBackward(attrs, kRotate, &p);
    auto* effect = new CEftCircumgyrate(p);
    // This effect is set going with Play, where the transform, scale and alpha creators call
    // Start.
    if (StartDirectly(attrs, kRotate))
        effect->Play();
    return Named(attrs, effect);
}

// Reads neither period, enable_backward nor startdirectly, and makes no start call, so those
// attributes have no effect on an Animation node.
CEftBase* CXMLInterfacePharse::CreateEftAnimation(const CXmlAttrSet& attrs, CCtlBase* target) {
    if (!target)
        return nullptr;
    SEftAnimationParam p;
    p.target = target;
    ReadUnsignedAttr(attrs, kAnimation, "start_time", &p.startTime);
    ReadUnsignedAttr(attrs, kAnimation, "elapse", &p.interval);
    ReadIntAttr(attrs, kAnimation, "repeat_times", &p.repeatTimes);
    // The one required attribute of this kind. It is checked before the effect is allocated, and
    // its absence raises an exception instead of returning null.
    const char* picture = attrs.Find("ani_name");
    if (!picture)
        ThrowQelException(kLayoutSource, __LINE__, kAnimation, "xml error: ani_name must be specified");
    p.picName = picture;
    auto* effect = new CEftAnimation(p);
    return Named(attrs, effect);
}

} // namespace Ctl2D
