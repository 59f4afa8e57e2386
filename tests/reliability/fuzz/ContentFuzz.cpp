// The content reader on any text, read as a template or config and as a scene, in a copy of the
// shipped content so that the text can place and refer to real templates and configs: it never
// crashes, and whatever it refuses it refuses with an AssetError.
#include "FuzzEntry.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/ProjectSettings.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::filesystem::path& Content() {
    static std::filesystem::path folder;
    return folder;
}

void Write(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Reliability::Require(out.good(), "the input could not be written into the content copy");
}

// Verifies the file; an AssetError is the reader's answer to broken content.
void Read(const char* file) {
    try {
        Engine::Resources::Verify(file);
    } catch (const Engine::AssetError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Debug::LogEnabled(false);
    std::string pattern = (std::filesystem::temp_directory_path() / "content-fuzz-XXXXXX").string();
    Reliability::Require(::mkdtemp(pattern.data()) != nullptr, "no temporary folder");
    Content() = std::filesystem::path(pattern) / "assets";
    std::filesystem::copy(TANKMERGE_ASSETS, Content(), std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(Content() / "Fuzz");
    std::atexit([] { std::filesystem::remove_all(Content().parent_path()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine::Runtime runtime;
    Engine::Resources::Root(Content()); // forgets what the last input loaded
    Engine::ProjectSettings::Apply();
    Write(Content() / "Fuzz" / "Input.json", data, size);
    Write(Content() / "Scenes" / "FuzzInput.json", data, size);
    Read("Fuzz/Input.json");
    Read("Scenes/FuzzInput.json");
    Engine::Resources::UnloadAll();
    return 0;
}
