/*
 * Checks how store links are built and how they reach the browser. The link table drives
 * StorePage::Link alone and compares the returned optional with the expected text, or with no
 * value for a refusal. The Opening tests go one step further and install a recording opener in
 * place of a real browser, so the links passed on can be read back as a list. They capture the log
 * as well, because a refusal must show up there and a successful opening must not.
 */
#include "engine/services/StorePage.h"
#include "engine/services/Browser.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace {

struct LinkCase {
    const char* origin;
    const char* package;
    const char* link; // null: refused
};

class StoreLinks : public ::testing::TestWithParam<LinkCase> {};

TEST_P(StoreLinks, AreBuiltOnlyFromAnHttpsOriginAndAPackageName) {
    const LinkCase& c = GetParam();
    const std::optional<std::string> link = Engine::StorePage::Link(c.origin, c.package);
    // The message after EXPECT_FALSE is evaluated only when the check fails, which is when link
    // holds a value, so the dereference never touches an empty optional.
    if (c.link)
        EXPECT_EQ(link, std::optional<std::string>(c.link));
    else
        EXPECT_FALSE(link.has_value()) << *link;
}

// The two accepted rows show that a port may follow the host and that a later part of the package
// may hold digits and underscores, as in a.b_2. The refused rows mostly spoil one detail of a good
// pair: a slash after the host, an empty port, a package with no dot, or a part that starts with a
// digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoreLinks,
    ::testing::Values(LinkCase{"https://play.google.com", "com.studio.tankmerge",
                               "https://play.google.com/store/apps/details?id=com.studio.tankmerge"},
                      LinkCase{"https://store.example:8443", "a.b_2",
                               "https://store.example:8443/store/apps/details?id=a.b_2"},
                      LinkCase{"http://play.google.com", "com.studio.game", nullptr},
                      LinkCase{"https://play.google.com/", "com.studio.game", nullptr},
                      LinkCase{"https://evil.example/x?", "com.studio.game", nullptr},
                      LinkCase{"https://user@play.google.com", "com.studio.game", nullptr},
                      LinkCase{"https://play.google.com:443:1", "com.studio.game", nullptr},
                      LinkCase{"https://play.google.com:", "com.studio.game", nullptr},
                      LinkCase{"javascript:alert(1)", "com.studio.game", nullptr},
                      LinkCase{"https://play.google.com", "com.studio.game&referrer=x", nullptr},
                      LinkCase{"https://play.google.com", "com.studio.game\n", nullptr},
                      LinkCase{"https://play.google.com", "tankmerge", nullptr},
                      LinkCase{"https://play.google.com", "com..game", nullptr},
                      LinkCase{"https://play.google.com", "com.1game", nullptr},
                      LinkCase{"https://play.google.com", "", nullptr}));

class Opening : public ::testing::Test {
protected:
    // Members are initialised before the constructor body runs, so opener already exists here
    // although it is declared further down.
    Opening() { Engine::Browser::Install(opener); }
    // The installed opener is state outside the fixture, so it is taken out again and does not
    // carry over into the next test.
    ~Opening() override { Engine::Browser::Install(nullptr); }
    std::shared_ptr<Engine::RecordingUrlOpener> opener = std::make_shared<Engine::RecordingUrlOpener>();
    Engine::LogCapture log;
};

TEST_F(Opening, StorePageGoesToTheBrowser) {
    EXPECT_TRUE(Engine::StorePage::Open("https://play.google.com", "com.studio.tankmerge"));
    EXPECT_EQ(opener->Opened(),
              std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.studio.tankmerge"});
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(Opening, RefusedLinksNeverReachTheBrowserAndAreLogged) {
    // This one is refused for its origin. The three below go straight to OpenHttps and fail on the
    // scheme, a space in the host and an empty host.
    EXPECT_FALSE(Engine::StorePage::Open("file://", "com.studio.tankmerge"));
    EXPECT_FALSE(Engine::Browser::OpenHttps("http://example.com"));
    EXPECT_FALSE(Engine::Browser::OpenHttps("https://exa mple.com"));
    EXPECT_FALSE(Engine::Browser::OpenHttps("https://"));
    EXPECT_TRUE(Engine::Browser::OpenHttps("https://example.com/privacy?lang=en"));
    EXPECT_EQ(opener->Opened(), std::vector<std::string>{"https://example.com/privacy?lang=en"});
    // Four refusals give four errors; the one accepted address adds none.
    EXPECT_EQ(log.Count(Engine::LogType::Error, ": refused to open"), 4);
}

} // namespace
