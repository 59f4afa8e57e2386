// How curves and gradients are read from content files and written to saved data:
//   curves as {"keys": [{"time", "value", "inTangent", "outTangent"}, ...]},
//   gradients as {"colorKeys": [{"time", "color"}, ...], "alphaKeys": [{"time", "alpha"}, ...]}.
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Gradient.h"
#include "engine/assets/Serialization.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

namespace {

// Doubles as the name under which the converter is registered and as the expected form quoted when
// a read fails, so both show the same text.
constexpr const char* CurveExpected = "a curve {\"keys\": [...]}";
constexpr const char* GradientExpected = "a gradient {\"colorKeys\": [...], \"alphaKeys\": [...]}";

// The list `name` of the object `json` (none when it is absent), each element read by `read`.
template <class Key, class Read>
std::vector<Key> ReadKeys(const Json& json, std::string_view name, ReadContext& context, Read read) {
    // An absent list and an empty one give the same result, no keys, so a curve written as {} is
    // accepted and evaluates to 0 everywhere.
    std::vector<Key> keys;
    const auto it = json.find(std::string(name));
    if (it == json.end()) return keys;
    ReadContext::Step member(context, name);
    // The lines below index the value as a list, so they count on Fail not coming back here.
    if (!it->is_array()) context.Fail("a list", *it);
    // Sized up front so that `read` fills default-made keys in place: a member it does not set
    // keeps its default, such as a tangent of 0.
    keys.resize(it->size());
    for (std::size_t i = 0; i < it->size(); ++i) {
        ReadContext::Step element(context, i);
        read((*it)[i], keys[i], context);
    }
    return keys;
}

// Refuses (unless the read ignores them) a member of the object `json` not in `allowed`.
void RefuseUnknown(const Json& json, std::string_view expected,
                   std::initializer_list<std::string_view> allowed, ReadContext& context) {
    // Checked before the loop, so a read that ignores unknown members accepts them here whatever
    // they hold.
    if (context.Policy() == ReadContext::UnknownKeys::Ignore) return;
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (std::find(allowed.begin(), allowed.end(), it.key()) != allowed.end()) continue;
        ReadContext::Step step(context, it.key());
        context.Fail("unknown member \"" + it.key() + "\" of " + std::string(expected));
    }
}

// Time and value have no sensible fallback and are required; a key without tangents is flat on
// both sides.
void ReadKeyframe(const Json& json, Keyframe& k, ReadContext& context) {
    context.ReadMembers(json, "a key {\"time\", \"value\", \"inTangent\", \"outTangent\"}",
                        {ReadContext::Required("time", k.time), ReadContext::Required("value", k.value),
                         ReadContext::Optional("inTangent", k.inTangent),
                         ReadContext::Optional("outTangent", k.outTangent)});
}

void ReadColorKey(const Json& json, GradientColorKey& k, ReadContext& context) {
    context.ReadMembers(json, "a colour key {\"time\", \"color\"}",
                        {ReadContext::Required("time", k.time), ReadContext::Required("color", k.color)});
}

void ReadAlphaKey(const Json& json, GradientAlphaKey& k, ReadContext& context) {
    context.ReadMembers(json, "an alpha key {\"time\", \"alpha\"}",
                        {ReadContext::Required("time", k.time), ReadContext::Required("alpha", k.alpha)});
}

// A number as every float is written.
Json Number(float value) {
    // Borrows the converter registered for float, so keys follow the same number format as other
    // saved floats. That converter has to be registered before the first curve or gradient is
    // written.
    return Serialization::Find(typeid(float))->write(&value);
}

// Builds the curve from the complete key list and assigns it last, after the checks. The
// constructor sorts, so the file may list its keys in any order.
void ReadCurve(const Json& json, AnimationCurve& curve, ReadContext& context) {
    if (!json.is_object()) context.Fail(CurveExpected, json);
    auto keys = ReadKeys<Keyframe>(json, "keys", context, ReadKeyframe);
    RefuseUnknown(json, CurveExpected, {"keys"}, context);
    curve = AnimationCurve(std::move(keys));
}

Json WriteCurve(const AnimationCurve& curve) {
    // Starts as an explicit list so that a curve without keys is written as [], which ReadKeys
    // accepts.
    Json keys = Json::array();
    // The tangents are written even when they are 0. Linear(0, 0, 2, 1) gives two keys, at times 0
    // and 2, each with both tangents 0.5.
    for (const Keyframe& k : curve.Keys())
        keys.push_back({{"time", Number(k.time)},
                        {"value", Number(k.value)},
                        {"inTangent", Number(k.inTangent)},
                        {"outTangent", Number(k.outTangent)}});
    return {{"keys", keys}};
}

// Colour and alpha keys are read independently: the two lists may differ in length and in times,
// and either may be absent.
void ReadGradient(const Json& json, Gradient& gradient, ReadContext& context) {
    if (!json.is_object()) context.Fail(GradientExpected, json);
    auto colorKeys = ReadKeys<GradientColorKey>(json, "colorKeys", context, ReadColorKey);
    auto alphaKeys = ReadKeys<GradientAlphaKey>(json, "alphaKeys", context, ReadAlphaKey);
    RefuseUnknown(json, GradientExpected, {"colorKeys", "alphaKeys"}, context);
    gradient = Gradient(std::move(colorKeys), std::move(alphaKeys));
}

// The colour is written as three numbers, r, g and b; opacity goes into the separate alpha keys,
// with times of its own.
Json WriteGradient(const Gradient& gradient) {
    Json colors = Json::array(), alphas = Json::array();
    for (const GradientColorKey& k : gradient.ColorKeys())
        colors.push_back({{"time", Number(k.time)},
                          {"color", Json::array({Number(k.color.r), Number(k.color.g), Number(k.color.b)})}});
    for (const GradientAlphaKey& k : gradient.AlphaKeys())
        alphas.push_back({{"time", Number(k.time)}, {"alpha", Number(k.alpha)}});
    return {{"colorKeys", colors}, {"alphaKeys", alphas}};
}

// The initialiser runs during static initialisation, which is what registers both converters; the
// bool exists to give it something to initialise. If this object file is left out of the link,
// neither type can be read or written.
const bool converters = [] {
    Serialization::Register<AnimationCurve>(CurveExpected, ReadCurve, WriteCurve);
    Serialization::Register<Gradient>(GradientExpected, ReadGradient, WriteGradient);
    return true;
}();

} // namespace

} // namespace Engine
