#include "engine/assets/PreferencesStore.h"

#include "engine/assets/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <unistd.h>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {
namespace {

using Value = std::variant<int, float, std::string>;

struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>()(key); }
};
using Entries = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;

std::string Failure(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// Temporary file, sync, rename, then sync the folder so that the rename itself survives a crash.
std::string WriteAtomically(const std::filesystem::path& file, const std::string& text) {
    const std::string temp = file.string() + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return Failure("cannot create " + temp);
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            std::string error = Failure("cannot write " + temp);
            ::close(fd);
            ::unlink(temp.c_str());
            return error;
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        std::string error = Failure("cannot sync " + temp);
        ::close(fd);
        ::unlink(temp.c_str());
        return error;
    }
    if (::close(fd) != 0) return Failure("cannot close " + temp);
    if (::rename(temp.c_str(), file.c_str()) != 0) return Failure("cannot rename " + temp);
    const std::filesystem::path folder =
        file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

std::string Encode(const Entries& entries) {
    std::vector<const Entries::value_type*> sorted;
    sorted.reserve(entries.size());
    for (const auto& entry : entries)
        sorted.push_back(&entry);
    std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->first < b->first; });
    Json out = Json::object();
    for (const auto* entry : sorted)
        out[entry->first] = std::visit([](const auto& v) { return Serialization::ToJson(v); }, entry->second);
    return out.dump();
}

// The entries of a file's text; false with `problem` when it is not a store.
bool Decode(const std::string& text, Entries& entries, std::string& problem) {
    std::optional<Json> json = Serialization::Parse(text, problem);
    if (!json) return false;
    if (!json->is_object()) {
        problem = "it is not a JSON object";
        return false;
    }
    for (auto it = json->begin(); it != json->end(); ++it) {
        const Json& v = it.value();
        if (v.is_number_integer() && std::in_range<int>(v.get<std::int64_t>()))
            entries.emplace(it.key(), v.get<int>());
        else if (v.is_number_float() && std::isfinite(v.get<double>()))
            entries.emplace(it.key(), static_cast<float>(v.get<double>()));
        else if (v.is_string())
            entries.emplace(it.key(), v.get<std::string>());
        else {
            problem = "the value of \"" + it.key() + "\" is not an int, a float or a string";
            return false;
        }
    }
    return true;
}

} // namespace

struct PreferencesStore::Impl : std::enable_shared_from_this<Impl> {
    std::filesystem::path file;
    Entries entries;
    bool dirty = false;
    bool writable = true;             // false once an unreadable file could not be set aside: it must survive
    bool reportedWriteError = false;  // one report per run of failed writes
    std::weak_ptr<void> pendingWrite; // alive while an end-of-frame write is scheduled
    Listeners::Id quitListener = 0;

    template <class T> void Set(std::string_view key, T value) {
        auto it = entries.find(key);
        if (it == entries.end())
            entries.emplace(std::string(key), std::move(value));
        else if (T* same = std::get_if<T>(&it->second))
            *same = std::move(value);
        else
            it->second = std::move(value);
        Changed();
    }

    void Changed() {
        dirty = true;
        if (pendingWrite.expired()) ScheduleWrite();
    }

    // One write at the end of this frame, and one on quit should the frame not get there.
    void ScheduleWrite() {
        Runtime* runtime = Runtime::TryCurrent();
        if (!runtime) return;
        auto token = std::make_shared<int>(0); // dies with the scheduled call, run or dropped
        pendingWrite = token;
        std::weak_ptr<Impl> self = weak_from_this();
        quitListener = runtime->OnQuit().Add([self] {
            if (auto impl = self.lock()) impl->Write();
        });
        runtime->Schedule(FramePhase::EndOfFrame, [self, token, runtime] {
            auto impl = self.lock();
            if (!impl) return;
            impl->pendingWrite.reset();
            runtime->OnQuit().Remove(impl->quitListener);
            impl->Write();
        });
    }

    bool Write() {
        if (!dirty) return true;
        if (!writable) return false;
        const std::string error = WriteAtomically(file, Encode(entries));
        if (!error.empty()) {
            if (!reportedWriteError)
                Debug::LogError("PlayerPrefs: could not save " + file.string() + " (" + error +
                                "); the values stay in memory and the next change tries again");
            reportedWriteError = true;
            return false;
        }
        reportedWriteError = false;
        dirty = false;
        return true;
    }

    void Load() {
        std::error_code missing;
        if (!std::filesystem::exists(file, missing)) return;
        std::ifstream in(file, std::ios::binary);
        std::string text(std::istreambuf_iterator<char>(in), {});
        std::string problem = "it cannot be read";
        Entries read;
        if (in && Decode(text, read, problem)) return void(entries = std::move(read));
        SetAside(problem);
    }

    void SetAside(const std::string& problem) {
        std::filesystem::path aside;
        for (int n = 1;; ++n) {
            aside = file.string() + ".corrupt-" + std::to_string(n);
            if (std::error_code ignored; !std::filesystem::exists(aside, ignored)) break;
        }
        if (::rename(file.c_str(), aside.c_str()) == 0) {
            Debug::LogError("PlayerPrefs: " + file.string() + " could not be read (" + problem +
                            "); it was kept as " + aside.string() + " and play goes on from defaults");
            return;
        }
        writable = false;
        Debug::LogError("PlayerPrefs: " + file.string() + " could not be read (" + problem +
                        ") nor set aside (" + Failure("rename") +
                        "); it is left untouched, play goes on from defaults and nothing is saved");
    }
};

PreferencesStore::PreferencesStore(std::filesystem::path file) : _impl(std::make_shared<Impl>()) {
    _impl->file = std::move(file);
    _impl->Load();
}

PreferencesStore::~PreferencesStore() {
    _impl->Write();
}

int PreferencesStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = _impl->entries.find(key);
    const int* value = it == _impl->entries.end() ? nullptr : std::get_if<int>(&it->second);
    return value ? *value : defaultValue;
}

float PreferencesStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = _impl->entries.find(key);
    const float* value = it == _impl->entries.end() ? nullptr : std::get_if<float>(&it->second);
    return value ? *value : defaultValue;
}

std::string PreferencesStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = _impl->entries.find(key);
    const std::string* value = it == _impl->entries.end() ? nullptr : std::get_if<std::string>(&it->second);
    return value ? *value : std::string(defaultValue);
}

void PreferencesStore::SetInt(std::string_view key, int value) {
    _impl->Set(key, value);
}

void PreferencesStore::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value))
        return Debug::LogError("PlayerPrefs: refused to store a value that is not finite under \"" +
                               std::string(key) + "\"");
    _impl->Set(key, value);
}

void PreferencesStore::SetString(std::string_view key, std::string_view value) {
    _impl->Set(key, std::string(value));
}

bool PreferencesStore::HasKey(std::string_view key) const {
    return _impl->entries.find(key) != _impl->entries.end();
}

void PreferencesStore::DeleteKey(std::string_view key) {
    auto it = _impl->entries.find(key);
    if (it == _impl->entries.end()) return;
    _impl->entries.erase(it);
    _impl->Changed();
}

void PreferencesStore::DeleteAll() {
    if (_impl->entries.empty()) return;
    _impl->entries.clear();
    _impl->Changed();
}

bool PreferencesStore::Save() {
    return _impl->Write();
}

const std::filesystem::path& PreferencesStore::File() const {
    return _impl->file;
}

} // namespace Engine
