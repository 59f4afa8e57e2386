#pragma once
// The game's static helpers: batch operations on tween handles and subscriptions, child-object,
// layer and activity helpers, value remapping and rounding, short number texts, string buffers,
// one-shot timers, a sphere query and the tables of tags, animator hashes and cached properties.
// Main thread only; the tables are built on first use and never change.
#include "app/EC.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Shader.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Disposable.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/studio/UMaths.h"

#include <concepts>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class U : public UMaths {
public:
    U() = delete;

    // Batch operations on tween handles that the caller keeps in its fields. Entries are handled
    // in order; an empty handle, or one whose tween was killed or has finished, is skipped.
    class Tweens {
    public:
        // Stops each without completing it: it stays where it is and its completion does not run.
        static void KillAll(std::initializer_list<Engine::Tween> tweens);
        static void PauseAll(std::initializer_list<Engine::Tween> tweens);
        static void PlayAll(std::initializer_list<Engine::Tween> tweens);
        // Jumps each to its end; its completion runs.
        static void CompleteTweens(std::initializer_list<Engine::Tween> tweens);
        // Rewinds each to its start, the start delay included.
        static void RewindAll(std::initializer_list<Engine::Tween> tweens);

        // ---- Shortcuts, each a new tween on the object's transform.
        // To the Euler angles in 1 s the shortest way, linear, looping forever, each loop adding
        // the turn again.
        static Engine::Tween Rotate1(Engine::GameObject& obj, const Engine::Vector3& angle);
        // The same, turning by the full angles given, beyond 360 degrees.
        static Engine::Tween Rotate2(Engine::GameObject& obj, const Engine::Vector3& angle);
        // The local x to its current value + moveOffset in `time` seconds, linear, back and forth
        // forever.
        static Engine::Tween MoveX1(Engine::GameObject& obj, float moveOffset, float time);
        // One local jump of jumpHeight to (x, 0, z) in `time` seconds, then the world y to 0 in 1 s.
        static Engine::Tween Jump(Engine::GameObject& obj, float jumpHeight, float time);
        // Rewinds the tweens of the text's rectangle, then punches the local scale of the text's
        // parent by 0.1 over 0.2 s (one swing, elasticity 1); an empty handle for a text without parent.
        static Engine::Tween PunchTextScale(Engine::Text& tmp);
        // Rewinds the tweens of tr, then punches its local scale by scale times itself over `time`
        // seconds (one swing, elasticity 1).
        static Engine::Tween DoPunchScale(Engine::RectTransform& tr, float scale, float time);
    };

    class Disp {
    public:
        // Disposes each subscription; empty ones and ones disposed before are harmless.
        static void KillAll(std::initializer_list<Engine::Disposable> disps);
        // Disposes each set for good (later additions are disposed at once); null entries are skipped.
        static void KillAll(std::initializer_list<Engine::CompositeDisposable*> disps);
    };

    // The debug colour palette: six hexadecimal digits, no leading sign.
    class C {
    public:
        inline static const std::string black = "000000";
        inline static const std::string gray = "adadad";
        inline static const std::string green = "19e619";
        inline static const std::string yellow = "f0f409";
        inline static const std::string orange = "ff9900";
        inline static const std::string blue = "00bfff";
        inline static const std::string red = "e34234";
        inline static const std::string magenta = "ce29ff";
        // The palette text of each debug colour.
        inline static const std::map<Quarvin::Ostrand::DataContainers::EC, std::string> c = {
            {Quarvin::Ostrand::DataContainers::EC::black, black},
            {Quarvin::Ostrand::DataContainers::EC::gray, gray},
            {Quarvin::Ostrand::DataContainers::EC::green, green},
            {Quarvin::Ostrand::DataContainers::EC::yellow, yellow},
            {Quarvin::Ostrand::DataContainers::EC::orange, orange},
            {Quarvin::Ostrand::DataContainers::EC::blue, blue},
            {Quarvin::Ostrand::DataContainers::EC::red, red},
            {Quarvin::Ostrand::DataContainers::EC::magenta, magenta}};
    };

    // Tag names, each the text of its own name.
    class Tags;
    // Animator parameter hashes of the texts of their names.
    class Anim;
    // Shader-property ids of the colour values the game sets on materials.
    class ShaderInt;
    class CashedProperties;

    class Phys {
    public:
        // The colliders touching the sphere on the layers of the mask, at most 10.
        static std::vector<Engine::Ref<Engine::Collider>> OverlapSphere(const Engine::Vector3& pos,
                                                                        float radius, int layer);
        // Pushes the rigid bodies (those not kinematic) of the colliders touching the sphere on any
        // layer, at most 10, away from pos with `power`, fading to nothing at `radius`, lifted by
        // `up`; each collider found is reported on the engine's log.
        static void CreateExplosion(const Engine::Vector3& pos, float radius, float power, float up);
    };

    // ---- Objects and children. Destruction takes effect at the end of the frame.
    // Activates or deactivates the component's object.
    static void SetActive(Engine::Component& c, bool state) { c.gameObject().SetActive(state); }
    // Destroys every object below the parent's (inactive ones included); nothing for null.
    template <class T>
    requires std::derived_from<T, Engine::Component>
    static void DestroyAllChildren(T* parent) {
        if (!parent) return;
        for (Engine::Transform* child : Below(parent->transform()))
            Engine::Object::Destroy(&child->gameObject());
    }
    // Destroys the object of every T below the parent and not on its own object (inactive ones
    // included); nothing for null. With T = Transform this is the form above.
    template <class T>
    requires(!std::is_same_v<T, Engine::Transform>) static void DestroyAllChildren(
        Engine::Transform* parent) {
        if (!parent) return;
        for (T* component : parent->gameObject().GetComponentsInChildren<T>(true))
            if (&component->gameObject() != &parent->gameObject())
                Engine::Object::Destroy(&component->gameObject());
    }
    // Deactivates every object below the parent's (inactive ones included); nothing for null.
    template <class T>
    requires std::derived_from<T, Engine::Component>
    static void SetActiveFalseAllChildren(T* parent) {
        if (!parent) return;
        for (Engine::Transform* child : Below(parent->transform()))
            child->gameObject().SetActive(false);
    }
    // Every T below the parent in hierarchy order (depth first, parent before children), inactive
    // ones included, without those on the parent's own transform; nothing for a null parent.
    template <class T>
    static std::optional<std::vector<Engine::Ref<T>>> GetAllChildren(Engine::Transform* parent) {
        if (!parent) return std::nullopt;
        std::vector<Engine::Ref<T>> children;
        for (T* component : parent->gameObject().GetComponentsInChildren<T>(true))
            if (&component->transform() != parent) children.emplace_back(component);
        return children;
    }
    // Whether the collider's object is on the named layer (false for an unknown name).
    static bool IsLayer(const Engine::Collider& col, const std::string& name);
    // Puts the object on the named layer; an unknown name changes nothing.
    static void ToLayer(Engine::GameObject& obj, const std::string& name);
    // The handle names a tween that is still active.
    static bool IsActive(const Engine::Tween& tween) { return tween.IsActive(); }
    // Stops the effect, then destroys its object; nothing for null.
    static void Kill(Engine::ParticleSystem* fx);

    // ---- Numbers and text
    // v's place in [imin, imax], clamped to [0, 1] (0 when imin equals imax), carried onto [omin, omax].
    static float Remap(float imin, float imax, float omin, float omax, float v);
    // The same place, as the normalised blend from omin to omax (the shorter way round).
    static Engine::Quaternion Remap(float imin, float imax, const Engine::Quaternion& omin,
                                    const Engine::Quaternion& omax, float v);
    // Hundredths, single precision, an exact half going to the even neighbour (0.125 -> 0.12).
    static float RoundTo2Decimals(float num);
    // Hundredths, double precision, an exact half going to the even neighbour.
    static double RoundTo2(double num);
    // How long `count` tweens take when each starts `delay` after the one before: duration + delay * count.
    static float DelayedTweenDuration(float duration, float delay, float count) {
        return duration + delay * count;
    }
    // -1 or +1, each with probability one half.
    static int RandomM1toP1();
    // Uniform in [-1, 1].
    static float RandomValue();
    // Three uniform values in [minOffset, maxOffset], drawn x, y, z.
    static Engine::Vector3 GetRandVec3(float minOffset, float maxOffset);
    // (a, 0, b) normalised, a then b uniform in [-angle, angle].
    static Engine::Vector3 GetNormalizedTorque(float angle);
    // Below 10000 a whole number ("F0") or one decimal ("F1"); above, thousands "K" or millions
    // "M" with at most one decimal ("0.#"). Halves round away from zero; "." is the separator.
    static std::string FormatNumber(float value, bool isNumbersAfterDecimalPoint);
    // Cuts the buffer to its first contextLength characters and appends the value's text.
    static std::string TextReBuilder(std::string& builder, int contextLength, float value);
    // Empties the buffer, releasing its storage, and writes "a / b".
    static std::string TextClearBuilder(std::string& builder, int a, int b);
    // Empties the buffer, releasing its storage, and writes a.
    static std::string TextStringBuilder(std::string& builder, int a);
    static std::string TextStringBuilder(std::string& builder, std::string_view a);
    // Runs the action once `time` seconds of game time have passed; disposing the result first cancels it.
    static Engine::Disposable ActionAfter(float time, std::function<void()> action);

private:
    // The transforms below `parent`, in hierarchy order, inactive ones included.
    static std::vector<Engine::Transform*> Below(Engine::Transform& parent);
};

class U::Tags {
public:
    static constexpr std::string_view centerCollider = "centerCollider", cell = "cell",
                                      enemySpot = "enemySpot", player = "player", enemy = "enemy",
                                      enemyWeapon = "enemyWeapon", target = "target", wall = "wall",
                                      tree = "tree", sword = "sword", bamboo = "bamboo", portal = "portal",
                                      tank = "tank", wallkill = "wallkill", bonusDistance = "bonusDistance",
                                      jumpArea = "jumpArea", floor = "floor", goal = "goal",
                                      gridData = "gridData", springer = "springer", gold = "gold",
                                      border = "border", bullet = "bullet", bonus = "bonus", chest = "chest",
                                      coin = "coin", fallingBridge = "fallingBridge",
                                      bridgeBlock = "bridgeBlock", jumpingWall = "jumpingWall",
                                      multiplier = "multiplier", money = "money", spike = "spike",
                                      football = "football", ball = "ball", forceTrigger = "forceTrigger",
                                      gate = "gate", trap = "trap", lava = "lava",
                                      spiningBall = "spiningBall", finish = "finish", recruit = "recruit",
                                      deadBody = "deadBody", Default = "Default", death = "death",
                                      dead = "dead", ground = "ground", attack = "attack";
};

class U::ShaderInt {
public:
    inline static const int BaseColor = Engine::Shader::PropertyToID("_BaseColor"),
                            Color = Engine::Shader::PropertyToID("_Color"),
                            EmissionColor = Engine::Shader::PropertyToID("_EmissionColor");
};

class U::Anim {
public:
    inline static const int states = Engine::Animator::StringToHash("states"),
                            idle = Engine::Animator::StringToHash("idle"),
                            alert = Engine::Animator::StringToHash("alert"),
                            run = Engine::Animator::StringToHash("run"),
                            jump = Engine::Animator::StringToHash("jump"),
                            look = Engine::Animator::StringToHash("look"),
                            swing = Engine::Animator::StringToHash("swing"),
                            hit = Engine::Animator::StringToHash("hit"),
                            idleBlend = Engine::Animator::StringToHash("idleBlend"),
                            runBlend = Engine::Animator::StringToHash("runBlend"),
                            attackBlend = Engine::Animator::StringToHash("attackBlend"),
                            atkMeleeBlend = Engine::Animator::StringToHash("atkMeleeBlend"),
                            atkRangeBlend = Engine::Animator::StringToHash("atkRangeBlend"),
                            winBlend = Engine::Animator::StringToHash("winBlend"),
                            dieBlend = Engine::Animator::StringToHash("dieBlend"),
                            dashBlend = Engine::Animator::StringToHash("dashBlend"),
                            caughtBlend = Engine::Animator::StringToHash("caughtBlend"),
                            offset = Engine::Animator::StringToHash("offset"),
                            runOffset = Engine::Animator::StringToHash("runOffset"),
                            dance = Engine::Animator::StringToHash("dance"),
                            win = Engine::Animator::StringToHash("win"),
                            lose = Engine::Animator::StringToHash("lose"),
                            isRunning = Engine::Animator::StringToHash("isRunning"),
                            attack = Engine::Animator::StringToHash("attack"),
                            meleeAttack = Engine::Animator::StringToHash("meleeAttack"),
                            rangeAttack = Engine::Animator::StringToHash("rangeAttack"),
                            death = Engine::Animator::StringToHash("death"),
                            bossWin = Engine::Animator::StringToHash("bossWin");

    // Sets the animator's float "offset" to a uniform value in [0, 0.7].
    static void SetAnimOffset(Engine::Animator& a);
};

class U::CashedProperties {
public:
    // Layer numbers of "enemies", "bulletWall" and "cell" (-1 for a layer the project lacks).
    static int EnemiesLayer();
    static int BulletWallLayer();
    static int CellsLayer();
    // Animator hashes of "run", "victory" and "bossDeath".
    static int Run();
    static int Victory();
    static int BossDeath();
    // The player's data folder + "/save.dat", and the folder + "/".
    static const std::string& FilePath();
    static const std::string& TaskFilePath();

    static constexpr std::string_view PolicyUrl = "https://selvane.example/privacy-policy";
    static constexpr std::string_view EventLevelStart = "level_start";
    static constexpr std::string_view EventLevelFinish = "level_finish";
    static constexpr std::string_view EventInterstitial = "complete_show_interstitial";
    static constexpr std::string_view EventRewarded = "complete_show_rewarded";
    static constexpr std::string_view EventFireratePowerup = "firerate_bonus";
    static constexpr std::string_view EventNukePowerup = "nuke_bonus";
    static constexpr std::string_view EventLevel_1GetReward = "level_1_player_get_reward";
    static constexpr std::string_view EventLevel_1ShowUpgrades = "level_1_player_show_upgrades";
    static constexpr std::string_view EventLevel_1CloseUpgrades = "level_1_player_close_upgrades";
    static constexpr std::string_view EventLevel_4ClaimButtonPressed = "level_4_player_get_ads_bonus";
    static constexpr std::string_view EventLevel_4NoThxButtonPressed = "level_4_player_press_notnx";
    static constexpr std::string_view EventLevel_4ShowLeaderboard = "level_4_player_show_leaderboard";
    static constexpr std::string_view EventLevel_4ShowUpgrades = "level_4_player_show_upgrades";
    static constexpr std::string_view EventLevel_4CloseUpgrades = "level_4_player_close_upgrades";
    static constexpr std::string_view ParamLevelNumber = "level_number";
    static constexpr std::string_view ParamLevelName = "level_name";
    static constexpr std::string_view ParamLevelType = "level_type";
    static constexpr std::string_view ParamResult = "result";
    static constexpr std::string_view ParamTime = "time";
    static constexpr std::string_view ParamPlace = "place";
};
