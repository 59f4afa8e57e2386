// How the renderer's components and materials are read from content files: the names of their
// enums and the converters of their list, dictionary and reference fields.
#include "engine/assets/Enums.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SceneLighting.h"

namespace Engine {

// Overwrites everything RenderSettings holds except subtractiveShadowColor, which has no field
// here and keeps its value.
void SceneLighting::Apply() const {
    RenderSettings::ambientLight(_ambientLight);
    RenderSettings::ambientIntensity(_ambientIntensity);
    RenderSettings::ambientMode(_ambientMode);
    RenderSettings::fog(_fog);
    RenderSettings::fogColor(_fogColor);
    RenderSettings::fogMode(_fogMode);
    RenderSettings::fogDensity(_fogDensity);
    RenderSettings::fogStartDistance(_fogStart);
    RenderSettings::fogEndDistance(_fogEnd);
    // Set in every case, so the sky of an earlier scene does not carry over into this one.
    RenderSettings::skybox(_skybox.TryGet());
    RenderSettings::shadowPlaneHeight(_shadowPlaneHeight);
    // Has to come last: it reads the ambient mode and the skybox set above, and in Skybox mode
    // replaces the ambient light with a mix of the sky's colours. Run earlier, it would work from
    // the previous settings, and the ambientLight call would then undo its result.
    RenderSettings::UpdateEnvironment();
}

ENGINE_REGISTER(SceneLighting);

// These strings are the spellings content files use, so renaming one here means changing the files
// that hold it.
ENGINE_ENUM_NAMES(CameraClearFlags, {"Skybox", CameraClearFlags::Skybox},
                  {"SolidColor", CameraClearFlags::SolidColor}, {"Depth", CameraClearFlags::Depth},
                  {"Nothing", CameraClearFlags::Nothing});
ENGINE_ENUM_NAMES(LightShadows, {"None", LightShadows::None}, {"Hard", LightShadows::Hard},
                  {"Soft", LightShadows::Soft});
ENGINE_ENUM_NAMES(FogMode, {"Linear", FogMode::Linear}, {"Exponential", FogMode::Exponential},
                  {"ExponentialSquared", FogMode::ExponentialSquared});
ENGINE_ENUM_NAMES(AmbientMode, {"Flat", AmbientMode::Flat}, {"Skybox", AmbientMode::Skybox});
ENGINE_SERIALIZABLE(std::vector<Ref<Material>>, Ref<Material>, std::vector<MeshPart>,
                    std::map<std::string, float>, std::map<std::string, Color>);

} // namespace Engine
