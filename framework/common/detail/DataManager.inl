#pragma once
// The template half of DataManager<T>.
#include "engine/assets/PlayerPrefs.h"

#include <utility>

namespace Selvane::Common::Modules::Data {

template <class T> void DataManager<T>::ResetData() {
    Engine::PlayerPrefs::DeleteAll();
}

template <class T> void DataManager<T>::SaveData() {
    Engine::PlayerPrefs::Save();
}

template <class T> int DataManager<T>::GetIntFromPrefs(std::string_view prefKey, int noKeyValue) {
    bool wrongKind = false;
    return Prefs::ReadInt(prefKey, noKeyValue, wrongKind);
}

template <class T> float DataManager<T>::GetFloatFromPrefs(std::string_view prefKey, float noKeyValue) {
    bool wrongKind = false;
    return Prefs::ReadFloat(prefKey, noKeyValue, wrongKind);
}

template <class T> bool DataManager<T>::GetBoolFromPrefs(std::string_view prefKey, bool noKeyValue) {
    bool wrongKind = false;
    return Prefs::ReadInt(prefKey, noKeyValue ? 1 : 0, wrongKind) != 0;
}

template <class T>
std::string DataManager<T>::GetStringFromPrefs(std::string_view prefKey, std::string_view noKeyResult) {
    bool wrongKind = false;
    return Prefs::ReadString(prefKey, noKeyResult, wrongKind);
}

template <class T>
template <class U>
U DataManager<T>::GetSerializedFromPrefs(std::string_view prefKey, U noKeyResult) {
    if (!Engine::PlayerPrefs::HasKey(prefKey)) return noKeyResult;
    const std::string text = GetStringFromPrefs(prefKey, "");
    std::string problem;
    U read = noKeyResult;
    if (!text.empty() && text != "null" &&
        Engine::Serialization::TryRead(std::string_view(text), read, problem))
        return read;
    Prefs::ReportBadSerialized(prefKey, problem);
    return noKeyResult;
}

template <class T> void DataManager<T>::SetIntToPrefs(std::string_view prefKey, int setValue) {
    Engine::PlayerPrefs::SetInt(prefKey, setValue);
}

template <class T> void DataManager<T>::SetFloatToPrefs(std::string_view prefKey, float setValue) {
    Engine::PlayerPrefs::SetFloat(prefKey, setValue);
}

template <class T> void DataManager<T>::SetBoolToPrefs(std::string_view prefKey, bool setValue) {
    Engine::PlayerPrefs::SetInt(prefKey, setValue ? 1 : 0);
}

template <class T>
void DataManager<T>::SetStringToPrefs(std::string_view prefKey, std::string_view setValue) {
    Engine::PlayerPrefs::SetString(prefKey, setValue);
}

template <class T>
template <class U>
void DataManager<T>::SetSerializableToPrefs(std::string_view prefKey, const U& setValue) {
    Engine::PlayerPrefs::SetString(prefKey, Engine::Serialization::ToText(setValue));
}

template <class T>
void DataManager<T>::BindIntRP(Engine::ReactiveProperty<int>& reactiveProperty, std::string prefKey,
                               int noKeyValue, bool saveOnChange) {
    bool wrongKind = false;
    const int loaded = Prefs::ReadInt(prefKey, noKeyValue, wrongKind);
    if (wrongKind) Prefs::ReportWrongKind(prefKey, "an int");
    Bind(reactiveProperty, loaded, wrongKind, saveOnChange,
         [key = std::move(prefKey)](int value) { Engine::PlayerPrefs::SetInt(key, value); });
}

template <class T>
void DataManager<T>::BindFloatRP(Engine::ReactiveProperty<float>& reactiveProperty, std::string prefKey,
                                 float noKeyValue, bool saveOnChange) {
    bool wrongKind = false;
    const float loaded = Prefs::ReadFloat(prefKey, noKeyValue, wrongKind);
    if (wrongKind) Prefs::ReportWrongKind(prefKey, "a number");
    Bind(reactiveProperty, loaded, wrongKind, saveOnChange,
         [key = std::move(prefKey)](float value) { Engine::PlayerPrefs::SetFloat(key, value); });
}

template <class T>
void DataManager<T>::BindBoolRP(Engine::ReactiveProperty<bool>& reactiveProperty, std::string prefKey,
                                bool noKeyValue, bool saveOnChange) {
    bool wrongKind = false;
    const bool loaded = Prefs::ReadInt(prefKey, noKeyValue ? 1 : 0, wrongKind) != 0;
    if (wrongKind) Prefs::ReportWrongKind(prefKey, "an int flag");
    Bind(reactiveProperty, loaded, wrongKind, saveOnChange,
         [key = std::move(prefKey)](bool value) { Engine::PlayerPrefs::SetInt(key, value ? 1 : 0); });
}

template <class T>
void DataManager<T>::BindStringRP(Engine::ReactiveProperty<std::string>& reactiveProperty,
                                  std::string prefKey, std::string noKeyValue, bool saveOnChange) {
    bool wrongKind = false;
    std::string loaded = Prefs::ReadString(prefKey, noKeyValue, wrongKind);
    if (wrongKind) Prefs::ReportWrongKind(prefKey, "a string");
    Bind(
        reactiveProperty, std::move(loaded), wrongKind, saveOnChange,
        [key = std::move(prefKey)](const std::string& value) { Engine::PlayerPrefs::SetString(key, value); });
}

template <class T>
template <class V, class Write>
void DataManager<T>::Bind(Engine::ReactiveProperty<V>& property, V loaded, bool wrongKind, bool saveOnChange,
                          Write write) {
    property.Value(std::move(loaded));
    bool keepStored = wrongKind; // the replay of the loaded value must not overwrite bad saved data
    this->LifetimeDisposables.Add(
        property.Subscribe([keepStored, saveOnChange, write = std::move(write)](const V& value) mutable {
            if (std::exchange(keepStored, false)) return;
            write(value);
            if (saveOnChange) Engine::PlayerPrefs::Save();
        }));
}

} // namespace Selvane::Common::Modules::Data
