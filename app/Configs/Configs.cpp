// The configuration assets and their field types, as content names them.
#include "app/Configs/BossStatsConfig.h"
#include "app/Configs/CoreConfig.h"
#include "app/Configs/DynamicDifficultyConfig.h"
#include "app/Configs/EconomyConfig.h"
#include "app/Configs/EnemyBossStatsConfig.h"
#include "app/Configs/EnemyStatsConfig.h"
#include "app/Configs/FXConfig.h"
#include "app/Configs/ItemVisualConfig.h"
#include "app/Configs/LevelsConfig.h"
#include "app/Configs/PlayerStatsConfig.h"
#include "app/Configs/PrefabConfig.h"
#include "app/Configs/SoundsConfig.h"
#include "app/Configs/TankAnimConfigFromChest.h"
#include "app/Configs/TankMaterialsConfig.h"
#include "app/Configs/UiBuyBtnConfig.h"
#include "app/Configs/VibrationsConfig.h"
#include "engine/assets/Enums.h"

namespace Quarvin::Ostrand::Configs {

// Each pair ties a text name to an enumerator. The string is written out by hand, so renaming the
// enumerator in C++ leaves the name in content as it was.
ENGINE_ENUM_NAMES(GameStart, {"StartOnTap", GameStart::StartOnTap}, {"StartOnHold", GameStart::StartOnHold});
// Content writes the keys of SoundsConfig::sounds with these names: "Collision" stands for
// SoundTypes::Collision, number 3. A new kind needs a pair here besides its enumerator and
// static_assert.
ENGINE_ENUM_NAMES(SoundTypes, {"UIButtonClick", SoundTypes::UIButtonClick},
                  {"LevelCompleted", SoundTypes::LevelCompleted}, {"LevelFailed", SoundTypes::LevelFailed},
                  {"Collision", SoundTypes::Collision});
ENGINE_ENUM_NAMES(MusicTypes, {"DefaultMusic", MusicTypes::DefaultMusic});
// "UIButtonClick" is also a SoundTypes name. The two do not clash, because each list belongs to
// its own enum.
ENGINE_ENUM_NAMES(VibrationsTypes, {"UIButtonClick", VibrationsTypes::UIButtonClick},
                  {"RoundWin", VibrationsTypes::RoundWin}, {"RoundLose", VibrationsTypes::RoundLose});
// The enum is nested in LevelsConfig, hence the class qualifier. Only the two names ending in
// Interval go with LevelsConfig::interval.
ENGINE_ENUM_NAMES(LevelsConfig::OnAllCompletedChoose,
                  {"RandomFromAll", LevelsConfig::OnAllCompletedChoose::RandomFromAll},
                  {"LoopAll", LevelsConfig::OnAllCompletedChoose::LoopAll},
                  {"RandomFromInterval", LevelsConfig::OnAllCompletedChoose::RandomFromInterval},
                  {"LoopInterval", LevelsConfig::OnAllCompletedChoose::LoopInterval});
// Field types that the Describe functions hand to the engine: the ReactiveProperty pair serves
// DynamicDifficultyConfig, the CItem list ItemVisualConfig, and the last three references
// PrefabConfig.
ENGINE_SERIALIZABLE(std::vector<DataContainers::UnitStats>, std::vector<DataContainers::BossUnitStats>,
                    Engine::ReactiveProperty<int>, Engine::ReactiveProperty<float>, MusicDictionary,
                    SoundsDictionary, VibrationsDictionary,
                    std::vector<Engine::Ref<Pavrel::Components::CItem>>,
                    Engine::Ref<Pavrel::Components::CBullet>, Engine::Ref<Pavrel::Components::CChest>,
                    Engine::Ref<Pavrel::Components::CCoin>);

} // namespace Quarvin::Ostrand::Configs

// AudioClipParameters is no asset of its own but the value type of both maps in SoundsConfig.
// CoreConfig is absent from this list because CoreConfig.cpp registers it.
ENGINE_REGISTER(Quarvin::Ostrand::Configs::AudioClipParameters);
ENGINE_REGISTER(Quarvin::Ostrand::Configs::VibrationParameters);
ENGINE_REGISTER(Quarvin::Ostrand::UiBuyBtnData);
ENGINE_REGISTER(Quarvin::Ostrand::UiBuyBtnSettings);
ENGINE_REGISTER(Quarvin::Ostrand::Configs::DynamicDifficultyConfig);
ENGINE_REGISTER(Quarvin::Ostrand::Configs::FXConfig);
ENGINE_REGISTER(Quarvin::Ostrand::Configs::LevelsConfig);
ENGINE_REGISTER(Quarvin::Ostrand::Configs::PrefabConfig);
ENGINE_REGISTER(Quarvin::Ostrand::Configs::SoundsConfig);
ENGINE_REGISTER(Quarvin::Ostrand::Configs::VibrationsConfig);
// From here on the classes sit directly in Quarvin::Ostrand rather than in Configs, and the
// qualifier has to follow the namespace of each header.
ENGINE_REGISTER(Quarvin::Ostrand::EconomyConfig);
ENGINE_REGISTER(Quarvin::Ostrand::PlayerStatsConfig);
ENGINE_REGISTER(Quarvin::Ostrand::EnemyStatsConfig);
ENGINE_REGISTER(Quarvin::Ostrand::EnemyBossStatsConfig);
ENGINE_REGISTER(Quarvin::Ostrand::BossStatsConfig);
ENGINE_REGISTER(Quarvin::Ostrand::ItemVisualConfig);
ENGINE_REGISTER(Quarvin::Ostrand::TankMaterialsConfig);
ENGINE_REGISTER(Quarvin::Ostrand::UiBuyBtnConfig);
ENGINE_REGISTER(Quarvin::Ostrand::TankAnimConfigFromChest);
