// The colour schemes as content writes them: the names of the pick rules, and the readers of the
// scheme records, which report what a file leaves out or gets wrong and read on from a safe value.
#include "app/Configs/ColorSchemeChangeLogic.h"
#include "app/Configs/ColorSchemeConfig.h"
#include "app/Configs/ColorSchemesConfig.h"
#include "engine/assets/Enums.h"
#include "engine/assets/Serialization.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <initializer_list>
#include <string_view>
#include <utility>

namespace Quarvin::Ostrand::Configs {

namespace {

using Engine::Json;
using Engine::ReadContext;

// One warning, at the place being read, for each colour the record leaves out.
void WarnOfMissingColours(const Json& json, const ReadContext& context,
                          std::initializer_list<std::pair<std::string_view, std::string_view>> colours) {
    // Only reports: no colour is set here. The fallback is plain text for the message, so it has
    // to be changed along with the default colour of the record it describes.
    for (const auto& [name, fallback] : colours)
        if (!json.contains(name))
            Engine::Debug::LogWarning(context.Where() + ": no " + std::string(name) + ": " +
                                      std::string(fallback) + " is used");
}

// Reads a record through its fields, then lets `check` look at what was read. Config records are
// never written back, so they have no writer.
template <class T> void RegisterReader(std::function<void(const Json&, T&, const ReadContext&)> check) {
    // The type's short name goes into the description of what is expected, and check is moved into
    // the stored reader, which owns it from then on.
    Engine::Serialization::Register<T>(
        "an object with the fields of " + T::StaticType().shortName,
        [check = std::move(check)](const Json& json, T& value, ReadContext& context) {
            // The fields come first because CheckFog and CheckMaterials look at the values read.
            // The json is handed on too, since a default colour in the value looks the same as
            // that colour written in the file.
            context.ReadFields(json, &value, T::StaticType());
            check(json, value, context);
        },
        nullptr);
}

// The lambda keeps both views after this call has returned, so they must point at text that lives
// as long as the reader, as the string literals passed below do.
template <class T> void RegisterColoured(std::string_view colour, std::string_view fallback) {
    RegisterReader<T>([colour, fallback](const Json& json, T&, const ReadContext& context) {
        WarnOfMissingColours(json, context, {{colour, fallback}});
    });
}

void CheckFog(const Json& json, FogSettings& fog, const ReadContext& context) {
    WarnOfMissingColours(json, context, {{"FogColor", "grey"}});
    // Equal start and end are accepted. With FogStart 20 and FogEnd 5, the warning is logged
    // first, while fog still holds the 5 from the file, and then FogEnd becomes 20.01.
    if (fog.FogStart <= fog.FogEnd) return;
    Engine::Debug::LogWarning(Engine::Format("{0}: FogEnd {1} is before FogStart {2}: {3} is used",
                                             context.Where(), fog.FogEnd, fog.FogStart,
                                             fog.FogStart + 0.01f));
    fog.FogEnd = fog.FogStart + 0.01f;
}

void CheckMaterials(const Json&, RendererColorScheme& entry, const ReadContext& context) {
    // Tests the list as read, not the key, so an empty list written out in the file warns too. The
    // entry itself stays in the scheme.
    if (entry.Materials().empty())
        Engine::Debug::LogWarning(context.Where() + ": no _materials: the renderers of \"" + entry.ID() +
                                  "\" keep their own");
}

// A namespace-scope constant, so that its initialiser registers the readers during static
// initialisation without anyone calling it; the value true carries no meaning.
// EnvironmentLightSettings has no check and is listed under ENGINE_SERIALIZABLE instead.
const bool readersRegistered = [] {
    RegisterColoured<LightSettings>("LightColor", "white");
    RegisterColoured<ShadowsSettings>("ShadowsColor", "the default shadow colour");
    RegisterColoured<ImageColorScheme>("_color", "white");
    RegisterColoured<TextColorScheme>("_color", "white");
    RegisterReader<FogSettings>(CheckFog);
    RegisterReader<RendererColorScheme>(CheckMaterials);
    return true;
}();

} // namespace

// These strings tie content to the enumerators, and Problems() prints them as well; renaming one
// means changing the files that use it.
ENGINE_ENUM_NAMES(ColorSchemeChangeLogic, {"RandomEveryLevel", ColorSchemeChangeLogic::RandomEveryLevel},
                  {"RandomEveryXCompletedLevels", ColorSchemeChangeLogic::RandomEveryXCompletedLevels},
                  {"ChangeWithLevelProgression", ColorSchemeChangeLogic::ChangeWithLevelProgression});
ENGINE_SERIALIZABLE(std::vector<ImageColorScheme>, std::vector<TextColorScheme>,
                    std::vector<RendererColorScheme>, EnvironmentLightSettings,
                    std::vector<Engine::Ref<ColorSchemeConfig>>);

// The strings are the keys of a scheme file. Each use-default flag starts out true in the class,
// so a settings record counts only when the file also sets its flag to false.
void ColorSchemeConfig::Describe(Engine::TypeBuilder<ColorSchemeConfig>& type) {
    type.Field("_useDefaultLight", &ColorSchemeConfig::_useDefaultLight)
        .Field("_lightSettings", &ColorSchemeConfig::_lightSettings)
        .Field("_useDefaultEnvironmentLight", &ColorSchemeConfig::_useDefaultEnvironmentLight)
        .Field("_environmentLightSettings", &ColorSchemeConfig::_environmentLightSettings)
        .Field("_useDefaultShadows", &ColorSchemeConfig::_useDefaultShadows)
        .Field("_shadowsSettings", &ColorSchemeConfig::_shadowsSettings)
        .Field("_useDefaultFog", &ColorSchemeConfig::_useDefaultFog)
        .Field("_fogSettings", &ColorSchemeConfig::_fogSettings)
        .Field("_imageColorSchemes", &ColorSchemeConfig::_imageColorSchemes)
        .Field("_textColorSchemes", &ColorSchemeConfig::_textColorSchemes)
        .Field("_rendererColorSchemes", &ColorSchemeConfig::_rendererColorSchemes);
}

// Collects each problem instead of stopping at the first, so one pass shows all that has to be
// corrected; an empty result means none was found.
std::vector<std::string> ColorSchemesConfig::Problems() const {
    std::vector<std::string> problems;
    if (_colorSchemes.empty())
        problems.push_back(Name() + ": _colorSchemes is empty: no scheme can be picked");
    // Positions count from 0: an unset third entry is reported as _colorSchemes/2.
    for (std::size_t i = 0; i < _colorSchemes.size(); ++i)
        if (!_colorSchemes[i])
            problems.push_back(Engine::Format("{0}: _colorSchemes/{1} is not set", Name(), i));
    // The interval is looked at only when _showInterval() holds, so a leftover 0 is not reported
    // otherwise.
    if (_showInterval() && interval < 1)
        problems.push_back(Engine::Format("{0}: interval {1} must be at least 1 for {2}", Name(), interval,
                                          Engine::Enums::Name(changeLogic)));
    return problems;
}

} // namespace Quarvin::Ostrand::Configs

ENGINE_REGISTER(Quarvin::Ostrand::Configs::LightSettings);
ENGINE_REGISTER(Quarvin::Ostrand::Configs::EnvironmentLightSettings);
ENGINE_REGISTER(Quarvin::Ostrand::Configs::ShadowsSettings);
ENGINE_REGISTER(Quarvin::Ostrand::Configs::FogSettings);
ENGINE_REGISTER(Quarvin::Ostrand::Configs::ImageColorScheme);
ENGINE_REGISTER(Quarvin::Ostrand::Configs::TextColorScheme);
ENGINE_REGISTER(Quarvin::Ostrand::Configs::RendererColorScheme);
// A scheme file names this class in its "class" key, with dots in place of the colons.
ENGINE_REGISTER(Quarvin::Ostrand::Configs::ColorSchemeConfig);
ENGINE_REGISTER(Quarvin::Ostrand::Configs::ColorSchemesConfig);
