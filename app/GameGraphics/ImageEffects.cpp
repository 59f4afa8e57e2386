/*
 * Draws the scene at a scaled resolution by pointing the main camera at a texture that a second
 * camera then copies to the screen. OnEnable obtains the quality contract, then Subscribe and
 * Initialize run, and each later quality or size change goes through Initialize again, which tears
 * down with Clear before it builds. Per frame, Update follows the main camera and
 * OnPreRenderCamera does the copy. The texture and _prevMainCamera are the shared state:
 * _prevMainCamera is the camera that was last given the texture.
 */
#include "app/GameGraphics/ImageEffects.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/QualitySettings.h"
#include "framework/common/Modules.h"
#include "framework/studio/QuarvinLog.h"

#include <algorithm>

ENGINE_REGISTER(ImageEffects);

namespace {

using Quarvin::GameGraphics::GeneralDownsample;

// Factor for both screen axes. No data counts as full size, so a missing quality manager does not
// stop the redirection.
float Scale(const Quarvin::GameGraphics::QualityData* data) {
    if (!data) return 1.0f;
    switch (data->GeneralDownsample) {
    case GeneralDownsample::Downsample4x4:
        return 0.25f;
    case GeneralDownsample::Downsample2x2:
        return 0.5f;
    case GeneralDownsample::Native:
        break;
    }
    return 1.0f;
}

Engine::Vector2 ScreenSize() {
    return {static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height())};
}

} // namespace

// Unsubscribe is needed here because OnDisable keeps the quality listener when a quality switched
// this off, and that listener captures this.
ImageEffects::~ImageEffects() {
    Unsubscribe();
    Clear();
}

// The contract is kept once resolved, so enabling again builds immediately instead of waiting.
void ImageEffects::OnEnable() {
    if (_cqm) {
        Subscribe();
        Initialize();
        return;
    }
    _waitingForQuality =
        Selvane::Common::Modules::Modules::All.ResolveAsync<Quarvin::GameGraphics::CQM>().Subscribe(
            [this](const std::shared_ptr<Quarvin::GameGraphics::CQM>& cqm) {
                _cqm = cqm;
                Subscribe();
                Initialize();
            });
}

void ImageEffects::OnDisable() {
    Clear();
    _waitingForQuality.Dispose();
    // When a quality caused the disabling, the listener must survive, since it is what switches
    // the effects on again.
    if (!_offForQuality) Unsubscribe();
}

Quarvin::GameGraphics::IQualityManager* ImageEffects::LiveQualityManager() const {
    return _cqm ? _cqm->QualityManager.Value() : nullptr;
}

void ImageEffects::Subscribe() {
    qualityManager = LiveQualityManager();
    // _subscribed keeps a second enable from adding a second listener, which would rebuild twice
    // per change.
    if (_subscribed || !qualityManager) return;
    _qualityListener = qualityManager->OnQualityChanged().Add([this] { Initialize(); });
    _subscribed = true;
}

// A manager that has gone took its listeners with it.
void ImageEffects::Unsubscribe() {
    if (!_subscribed) return;
    _subscribed = false;
    // The stored pointer may outlive its manager, so it is compared with the live one before it is
    // used.
    if (qualityManager && qualityManager == LiveQualityManager())
        qualityManager->OnQualityChanged().Remove(_qualityListener);
}

void ImageEffects::Initialize() {
    // The old texture comes off its cameras first; the paths below that return early therefore
    // leave no redirection behind.
    Clear();
    qualityManager = LiveQualityManager();
    const Quarvin::GameGraphics::QualityData* data =
        qualityManager ? qualityManager->CurrentQualityData() : nullptr;
    Engine::Camera* own = gameObject().GetComponent<Engine::Camera>();
    if (data && !data->PostProcessEnabled) {
        // Set before enabled(false), because OnDisable reads it to decide whether to keep
        // listening.
        _offForQuality = true;
        if (own) own->enabled(false);
        enabled(false);
        return;
    }
    if (!enabled() || !gameObject().activeInHierarchy()) {
        // Its enable hook builds the redirection.
        _offForQuality = false;
        if (own) own->enabled(true);
        gameObject().SetActive(true);
        enabled(true);
        return;
    }
    Engine::Camera* main = MainCamera ? MainCamera.Get() : Engine::Camera::main();
    if (!main || !own) return;
    // Pins the camera that was found, so later frames and rebuilds use the same one.
    MainCamera = main;
    // Measured here only the first time; after that Update refreshes it when the window is
    // resized.
    if (glm::length(_screenSizeOrigin) < 1e-3f) _screenSizeOrigin = ScreenSize();
    _screenSize = _screenSizeOrigin * Scale(data);
    // The casts drop fractions: a 1366x768 screen at 0.25 gives 341.5x192, so a 341x192 texture.
    _mainCameraRT = std::make_unique<Engine::RenderTexture>(static_cast<int>(_screenSize.x),
                                                            static_cast<int>(_screenSize.y), 24);
    _mainCameraRT->Name("Main Camera RT");
    _mainCameraRT->antiAliasing(std::max(1, Engine::QualitySettings::antiAliasing()));
    _mainCameraRT->filterMode(Engine::FilterMode::Bilinear);
    _mainCameraRT->Create();
    main->targetTexture(_mainCameraRT.get());
    _prevMainCamera = main;
    _imageEffectsCamera = own;
    own->cullingMask(0);
    own->clearFlags(Engine::CameraClearFlags::Nothing);
    // Drawn after the main camera from the first frame on.
    own->depth(main->depth() + 1);
    own->enabled(true);
    _preRenderListener = own->OnPreRender().Add([this] { OnPreRenderCamera(); });
    Quarvin::Utils::QuarvinLog::Log("ImageEffects initialized.");
}

void ImageEffects::ReleaseTargetTexture() {
    if (!_mainCameraRT) return;
    // MainCamera is public and may have been replaced since the last copy, so both cameras are
    // checked. A camera that has meanwhile been given another target keeps it.
    for (const Engine::Ref<Engine::Camera>& camera : {MainCamera, _prevMainCamera})
        if (camera && camera->targetTexture() == _mainCameraRT.get()) camera->targetTexture(nullptr);
}

// Undoes Initialize and does nothing when repeated. The texture must leave the cameras before it
// is destroyed, as they refer to it by raw pointer.
void ImageEffects::Clear() {
    if (_imageEffectsCamera && _preRenderListener)
        _imageEffectsCamera->OnPreRender().Remove(_preRenderListener);
    _preRenderListener = 0;
    ReleaseTargetTexture();
    _mainCameraRT.reset();
}

void ImageEffects::Update() {
    Engine::Camera* main = MainCamera ? MainCamera.Get() : Engine::Camera::main();
    if (main) {
        transform().position(main->transform().position());
        transform().rotation(main->transform().rotation());
    }
    // A desktop window can be resized: the scene's resolution follows it.
    if (_mainCameraRT && ScreenSize() != _screenSizeOrigin) {
        // Stored before the rebuild, because Initialize sizes the texture from this value;
        // otherwise the old size would return and every Update would rebuild.
        _screenSizeOrigin = ScreenSize();
        Initialize();
    }
}

void ImageEffects::OnPreRenderCamera() {
    // Handles a MainCamera replaced from outside: the texture moves from the previous camera to
    // the new one.
    if (MainCamera != _prevMainCamera) {
        if (_prevMainCamera && _prevMainCamera->targetTexture() == _mainCameraRT.get())
            _prevMainCamera->targetTexture(nullptr);
        if (MainCamera) MainCamera->targetTexture(_mainCameraRT.get());
        _prevMainCamera = MainCamera;
    }
    if (!MainCamera || !_imageEffectsCamera) return;
    // Depth and field of view are copied each time, so this camera stays right after the main one
    // even if its depth changes in play.
    _imageEffectsCamera->depth(MainCamera->depth() + 1);
    _imageEffectsCamera->fieldOfView(MainCamera->fieldOfView());
    SetInputTexture(0, _mainCameraRT.get());
    Engine::Graphics::Blit(_mainCameraRT.get());
    _tempRT.clear();
    // Overwrites the main camera's enabled state at every copy, so code that wants it off must set
    // mainCameraEnabled instead.
    MainCamera->enabled(mainCameraEnabled);
}

// Builds names on demand and keeps them: asking for index 2 of an empty cache adds entries 0, 1
// and 2. The index must not be negative, and a later call that grows the cache can invalidate the
// returned reference.
const std::pair<std::string, std::string>& ImageEffects::InputNames(int index) {
    while (static_cast<int>(_inputSamplerCache.size()) <= index) {
        const int i = static_cast<int>(_inputSamplerCache.size());
        _inputSamplerCache.emplace_back(Engine::Format("_InputSampler{0}", i),
                                        Engine::Format("_InputSampler{0}Size", i));
    }
    return _inputSamplerCache[static_cast<std::size_t>(index)];
}

void ImageEffects::SetInputTexture(int index, Engine::RenderTexture* texture) {
    const auto& [textureName, sizeName] = InputNames(index);
    Engine::Graphics::SetGlobalTexture(textureName, texture);
    // A null texture is still published, but the size vector keeps its previous value.
    if (!texture) return;
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    Engine::Graphics::SetGlobalVector(sizeName, {w, h, 1 / w, 1 / h});
}
