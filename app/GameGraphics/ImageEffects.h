#pragma once
// The image effects of the quality camera (the quality manager adds them). The main camera draws
// into "Main Camera RT", the screen's size scaled by the quality's downsample (x1, x0.5, x0.25;
// 24-bit depth, the engine's multisampling but at least 1, bilinear), and this object's camera
// copies it over the screen just before it draws itself (nothing: culling mask 0, no clearing),
// publishing it to the shaders as "_InputSampler0" with "_InputSampler0Size" (width, height,
// 1 / width, 1 / height). The interface's overlays stay at the screen's full size.
// It waits for the CQM contract, then rebuilds on every quality change and when the screen's size
// changes; a quality without post-processing switches it and its camera off (the main camera then
// draws straight to the screen) until a quality with post-processing switches them on again.
// Missing cameras stop a rebuild or a copy silently. This object follows the main camera.
#include "app/GameGraphics/CQM.h"
#include "app/GameGraphics/IQualityManager.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/rx/Disposable.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class ImageEffects final : public Engine::Behaviour {
    ENGINE_TYPE(ImageEffects, Engine::Behaviour)
public:
    ImageEffects() = default;
    ~ImageEffects() override;

    // (Re)builds the redirection for the quality in force (see the top of the file).
    void Initialize();
    // Takes the texture off the main camera.
    void ReleaseTargetTexture();

    // The enabled state given to the main camera after each copy.
    bool mainCameraEnabled = true;
    // The camera to redirect; the engine's main camera when not set.
    Engine::Ref<Engine::Camera> MainCamera;
    Quarvin::GameGraphics::IQualityManager* qualityManager = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Clear();
    // The quality manager while it lives (null before the contract came and after it went).
    Quarvin::GameGraphics::IQualityManager* LiveQualityManager() const;
    void Subscribe();
    void Unsubscribe();
    void OnPreRenderCamera();
    void SetInputTexture(int index, Engine::RenderTexture* texture);
    const std::pair<std::string, std::string>& InputNames(int index);

    std::unique_ptr<Engine::RenderTexture> _mainCameraRT;
    Engine::Ref<Engine::Camera> _imageEffectsCamera;
    Engine::Ref<Engine::Camera> _prevMainCamera;
    Engine::Vector2 _screenSize{0};
    std::vector<std::unique_ptr<Engine::RenderTexture>> _tempRT;
    std::vector<std::pair<std::string, std::string>> _inputSamplerCache;
    Engine::Vector2 _screenSizeOrigin{0};
    bool _subscribed = false;

    std::shared_ptr<Quarvin::GameGraphics::CQM> _cqm;
    Engine::Disposable _waitingForQuality;
    Engine::Listeners::Id _qualityListener = 0;
    Engine::Listeners::Id _preRenderListener = 0;
    // Switched off by a quality without post-processing: it keeps listening for the next one.
    bool _offForQuality = false;
};
