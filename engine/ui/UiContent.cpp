// How the interface's components and assets are read from content files: the names of their
// enums, their reference fields, and the loaders of sprite (.png, .shape) and font (.ttf) files.
#include "engine/assets/Enums.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Engine {

using Corner = GridLayoutGroup::Corner;
using Constraint = GridLayoutGroup::Constraint;
using FillMethod = Image::FillMethod;
using FitMode = ContentSizeFitter::FitMode;
using GridAxis = GridLayoutGroup::Axis;
using ImageType = Image::Type;
using ScaleMode = CanvasScaler::ScaleMode;
using ScrollbarDirection = Scrollbar::Direction;
using Transition = Selectable::Transition;

// The strings are what content files spell, so renaming one breaks the files that use it, while
// the C++ enumerator can be renamed freely. A new enumerator needs a pair here to have a name.
ENGINE_ENUM_NAMES(RenderMode, {"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                  {"WorldSpace", RenderMode::WorldSpace});
// Read for the "alignment" field of a Text, among others.
ENGINE_ENUM_NAMES(TextAnchor, {"UpperLeft", TextAnchor::UpperLeft}, {"UpperCenter", TextAnchor::UpperCenter},
                  {"UpperRight", TextAnchor::UpperRight}, {"MiddleLeft", TextAnchor::MiddleLeft},
                  {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
                  {"LowerLeft", TextAnchor::LowerLeft}, {"LowerCenter", TextAnchor::LowerCenter},
                  {"LowerRight", TextAnchor::LowerRight});
ENGINE_ENUM_NAMES(HorizontalWrapMode, {"Wrap", HorizontalWrapMode::Wrap},
                  {"Overflow", HorizontalWrapMode::Overflow});
ENGINE_ENUM_NAMES(FontStyle, {"Normal", FontStyle::Normal}, {"Bold", FontStyle::Bold});
// "Overflow" is also a name of HorizontalWrapMode. Each enum has its own list, so the type of the
// field decides which value is meant.
ENGINE_ENUM_NAMES(VerticalWrapMode, {"Truncate", VerticalWrapMode::Truncate},
                  {"Overflow", VerticalWrapMode::Overflow});
// ImageType, like the other names declared with `using` above, is only an alias: the names belong
// to Image::Type itself.
ENGINE_ENUM_NAMES(ImageType, {"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced},
                  {"Filled", ImageType::Filled});
ENGINE_ENUM_NAMES(FillMethod, {"Horizontal", FillMethod::Horizontal}, {"Vertical", FillMethod::Vertical},
                  {"Radial90", FillMethod::Radial90}, {"Radial180", FillMethod::Radial180},
                  {"Radial360", FillMethod::Radial360});
ENGINE_ENUM_NAMES(ScaleMode, {"ConstantPixelSize", ScaleMode::ConstantPixelSize},
                  {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize});
// Belongs to Selectable, and so to the controls derived from it, such as Toggle.
ENGINE_ENUM_NAMES(Transition, {"None", Transition::None}, {"ColorTint", Transition::ColorTint});
ENGINE_ENUM_NAMES(FitMode, {"Unconstrained", FitMode::Unconstrained}, {"MinSize", FitMode::MinSize},
                  {"PreferredSize", FitMode::PreferredSize});
ENGINE_ENUM_NAMES(Corner, {"UpperLeft", Corner::UpperLeft}, {"UpperRight", Corner::UpperRight},
                  {"LowerLeft", Corner::LowerLeft}, {"LowerRight", Corner::LowerRight});
// Shares "Horizontal" and "Vertical" with FillMethod, but the values are of a different type.
ENGINE_ENUM_NAMES(GridAxis, {"Horizontal", GridAxis::Horizontal}, {"Vertical", GridAxis::Vertical});
ENGINE_ENUM_NAMES(Constraint, {"Flexible", Constraint::Flexible},
                  {"FixedColumnCount", Constraint::FixedColumnCount},
                  {"FixedRowCount", Constraint::FixedRowCount});

ENGINE_ENUM_NAMES(ScrollbarDirection, {"LeftToRight", ScrollbarDirection::LeftToRight},
                  {"RightToLeft", ScrollbarDirection::RightToLeft},
                  {"BottomToTop", ScrollbarDirection::BottomToTop},
                  {"TopToBottom", ScrollbarDirection::TopToBottom});

// The field types, beyond plain values and enums, that described components use here: a Text's
// "font" is a Ref<Font>, a Toggle's "graphic" a Ref<Graphic> and its "isOn" a
// ReactiveProperty<bool>.
ENGINE_SERIALIZABLE(Ref<Sprite>, Ref<Font>, Ref<Material>, Ref<Camera>, Ref<Graphic>, Ref<RectTransform>,
                    ReactiveProperty<bool>);

namespace {
// The lambda runs while static objects are initialised; the constant exists only to trigger it.
// Nothing refers to it by name, so if this file goes into a static library, the linker must be
// made to keep it or the registrations vanish.
const bool loadersRegistered = [] {
    // The border keeps its default of zero, so a sprite loaded this way covers the whole image and
    // has no fixed edges for slicing.
    Resources::RegisterLoader(".png", [](const std::filesystem::path& file) -> std::unique_ptr<Object> {
        return Sprite::Load(file.string());
    });
    // Unlike a .png, a rounded rectangle read here brings its own border, equal to its corner
    // radius. An AssetError thrown by LoadShape passes through to whoever asked for the file.
    Resources::RegisterLoader(".shape", [](const std::filesystem::path& file) -> std::unique_ptr<Object> {
        return Sprites::LoadShape(file.string());
    });
    // The written return type turns the specific pointer into a std::unique_ptr<Object>, so the
    // loaders share one signature.
    Resources::RegisterLoader(".ttf", [](const std::filesystem::path& file) -> std::unique_ptr<Object> {
        return Font::Load(file.string());
    });
    return true;
}();
} // namespace

} // namespace Engine
