/*
 * Start swaps the image's material for a private one, so the value set here does not reach other
 * users of the original; the component owns that material until OnDestroy.
 */
#include "gui/SaturatedSprite.h"

ENGINE_REGISTER(SaturatedSprite);

void SaturatedSprite::Describe(Engine::TypeBuilder<SaturatedSprite>& type) {
    type.Field("saturatedImage", &SaturatedSprite::saturatedImage);
}

void SaturatedSprite::Start() {
    Engine::Image* image = saturatedImage.TryGet();
    if (!image) return;
    const Engine::Material* current = image->material();
    _material = current ? current->Clone() : std::make_unique<Engine::Material>();
    _material->SetFloat("_Desaturate", 1);
    image->material(_material.get());
}

void SaturatedSprite::OnDestroy() {
    _material.reset();
}
