#pragma once
// Gives one image a material of its own, a copy of the one it has (or a new one), with the
// shader value "_Desaturate" set to 1, from its first frame until it is destroyed.
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"

#include <memory>

class SaturatedSprite final : public Engine::Behaviour {
    ENGINE_TYPE(SaturatedSprite, Engine::Behaviour)
public:
    static void Describe(Engine::TypeBuilder<SaturatedSprite>& type);

    SaturatedSprite() = default;

    Engine::Ref<Engine::Image> saturatedImage;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::unique_ptr<Engine::Material> _material;
};
