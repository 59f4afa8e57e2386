#pragma once
// The game scene over a copy of the content whose colour schemes the test writes: schemes "S0",
// "S1", ... each with a light colour of its own and entries for the test's targets, and the rule
// that picks them. Rounds are played as the round flow plays them.
#include "app/flow/GameSceneFixture.h"

#include "app/AppManagers/MColorSchemes.h"

#include <fstream>
#include <sstream>

namespace TestSupport {

// Distinct colours, one per scheme.
inline const Engine::Color SchemeColours[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}};

class SchemeTest : public GameSceneTest {
protected:
    using MColorSchemes = Quarvin::Ostrand::AppManagers::MColorSchemes;

    SchemeTest() { content = CopyContent(); }

    void WriteContent(const std::string& file, const Engine::Json& json) {
        std::filesystem::create_directories((content / file).parent_path());
        std::ofstream(content / file) << json.dump(2);
    }
    Engine::Json ReadContent(const std::string& file) const {
        std::stringstream text;
        text << std::ifstream(content / file).rdbuf();
        return Engine::Json::parse(text.str());
    }
    static Engine::Json Colour(const Engine::Color& c) { return {c.r, c.g, c.b, c.a}; }

    // A scheme that lights the scene in `colour` and gives the "Panel" images that colour.
    static Engine::Json Scheme(const Engine::Color& colour) {
        return {{"class", "Quarvin.Ostrand.Configs.ColorSchemeConfig"},
                {"_useDefaultLight", false},
                {"_lightSettings", {{"LightColor", Colour(colour)}}},
                {"_imageColorSchemes", {{{"_id", "Panel"}, {"_color", Colour(colour)}}}}};
    }
    // Writes these schemes as "S0", "S1", ... and the configuration that picks them.
    void WriteSchemes(const std::vector<Engine::Json>& schemes, const std::string& rule, int interval) {
        Engine::Json list = Engine::Json::array();
        for (std::size_t i = 0; i < schemes.size(); ++i) {
            WriteContent("ColorSchemes/S" + std::to_string(i) + ".json", schemes[i]);
            list.push_back({{"asset", "ColorSchemes/S" + std::to_string(i)}});
        }
        WriteContent("ColorSchemes/ColorSchemesConfig.json",
                     {{"class", "Quarvin.Ostrand.Configs.ColorSchemesConfig"},
                      {"changeLogic", rule},
                      {"interval", interval},
                      {"_colorSchemes", list}});
    }
    void WriteSchemes(int count, const std::string& rule, int interval) {
        std::vector<Engine::Json> schemes;
        for (int i = 0; i < count; ++i)
            schemes.push_back(Scheme(SchemeColours[i]));
        WriteSchemes(schemes, rule, interval);
    }

    MColorSchemes* schemes() const { return Managers::Resolve<MColorSchemes>(); }
    // The name of the scheme in force, "" for none.
    std::string Scheme() const {
        const auto scheme = schemes()->CurrentScheme.Value();
        return scheme ? scheme->Name() : "";
    }
    // One round: Fight, the battle's end (reported `ends` times), the end delay, the end screen's
    // continue button, then the next round's start.
    void PlayRound(bool won, int ends = 1) {
        game()->FightClicked.Execute();
        for (int i = 0; i < ends; ++i)
            game()->GameplayEnded.Execute(won);
        runtime.RunFor(1.0);
        game()->OpenLobby(false, won).Forget();
        ASSERT_TRUE(RunUntilRound(++round));
    }

    std::filesystem::path content;
    int round = 1;
};

} // namespace TestSupport
