// The connectivity check: its rules against a fake client that answers as told, and the whole
// check against a server on the loopback address, whose address the check reads from its
// configuration.
#include "LoopbackHttpServer.h"
#include "PeripheryFixture.h"

#include "app/Modules/Networking/CNetworkManager.h"
#include "engine/core/Time.h"
#include "framework/common/Modules.h"

#include <chrono>

namespace {

using namespace TestSupport;
using Engine::Json;
using Selvane::Common::Modules::Modules;
using Selvane::Common::Modules::Networking::CNetworkManager;
using Status = Selvane::Common::Modules::Networking::NetworkManager::InternetStatus;

// Places the network module in a scene, with settings and address of the test's choosing, and
// talks to it through its contract as another module would.
class Connectivity : public PeripheryTest {
protected:
    // The installed client is shared by the whole process, so it is taken out again for the tests
    // that follow.
    ~Connectivity() override { Engine::Http::Install(nullptr); }

    // The module with these settings, asking `address`.
    void Place(const Json& settings, const std::string& address = "http://127.0.0.1:9/") {
        // Written before the scene is loaded, since the module refers to this file by its asset
        // name.
        Write("Configs/NetworkConfig.json",
              {{"class", "Selvane.Common.Modules.Networking.NetworkConfig"}, {"primaryAddress", address}});
        Json module = {{"class", "Selvane.Common.Modules.Networking.NetworkManager"},
                       {"_config", {{"asset", "Configs/NetworkConfig"}}}};
        // The test's settings are merged last and so win over the two entries above.
        module.update(settings);
        LoadScene(Json::array({{{"name", "Network"}, {"components", {module}}}}));
        contract = Modules::All.Resolve<CNetworkManager>();
        ASSERT_NE(contract, nullptr);
    }
    Status State() const { return contract->InternetStatus->Value(); }
    void Check() { contract->UpdateConnectionStatus.Execute(); }
    int Warnings() const { return log.Count(Engine::LogType::Warning); }

    std::shared_ptr<CNetworkManager> contract;
};

class WithAFakeClient : public Connectivity {
protected:
    // Members are built before the constructor's body runs, so `fake` is ready here although it is
    // declared below.
    WithAFakeClient() { Engine::Http::Install(fake); }
    std::shared_ptr<Engine::FakeHttpClient> fake = std::make_shared<Engine::FakeHttpClient>();
};

TEST_F(WithAFakeClient, NothingIsAskedUntilAModuleAsks) {
    Place({{"_timeout", 2}});
    // The 30 seconds are longer than both the time-out and the pause between checks, so a check
    // that started by itself would show.
    runtime.RunFor(30);
    EXPECT_EQ(State(), Status::None);
    EXPECT_TRUE(fake->Requests().empty());
}

TEST_F(WithAFakeClient, AnAnswerWithoutAnErrorIsConnectedAndSchedulesNothing) {
    fake->AnswerWith(204, "");
    Place({{"_timeout", 2}});
    Check();
    // The answer is ready at once, but the module takes it up in the next frame.
    runtime.Step();
    EXPECT_EQ(State(), Status::Connected);
    runtime.RunFor(30);
    // One request after 30 seconds shows that a successful check plans no further one.
    EXPECT_EQ(fake->Requests().size(), 1u);
    EXPECT_EQ(fake->Requests()[0]->Url(), "http://127.0.0.1:9/") << "the configured address";
    EXPECT_EQ(Warnings(), 0);
}

TEST_F(WithAFakeClient, ANoTimeoutCheckAsksNothingAndIsNeverConnected) {
    fake->AnswerWith(204, "");
    Place({{"_timeout", 0}});
    Check();
    // With no time allowed the verdict falls within the call itself, before any frame runs.
    EXPECT_EQ(State(), Status::NotReachable);
    // Long enough for three re-checks at 10 second intervals, none of which may send a request or
    // warn again.
    runtime.RunFor(35);
    EXPECT_EQ(State(), Status::NotReachable);
    EXPECT_TRUE(fake->Requests().empty());
    EXPECT_EQ(Warnings(), 1) << "turning unreachable is reported once, not at every re-check";
}

TEST_F(WithAFakeClient, AFailingRequestIsRetriedEveryFrameUntilTheTimeOutThenAgainTenSecondsLater) {
    fake->FailWith("refused");
    Place({{"_timeout", 1}});
    Check();
    // The time-out of 1 second plus a small margin, so that the check has surely ended.
    runtime.RunFor(1.2);
    EXPECT_EQ(State(), Status::NotReachable);
    const std::size_t firstCheck = fake->Requests().size();
    EXPECT_NEAR(static_cast<double>(firstCheck), 60, 2) << "one request a frame for one second";
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "the internet is not reachable (refused)"), 1);
    // Now at 1.2 + 9.5 = 10.7 seconds, just short of the next check, due at 1 + 10 = 11.
    runtime.RunFor(9.5);
    EXPECT_EQ(fake->Requests().size(), firstCheck) << "the pause between checks";
    fake->AnswerWith(204, "");
    // Ends at 11.7 seconds, past the check at 11. The client answers by now, so a single request
    // more is enough.
    runtime.RunFor(1);
    EXPECT_EQ(State(), Status::Connected) << "the next check, 10 s after the first ended";
    EXPECT_EQ(fake->Requests().size(), firstCheck + 1);
}

TEST_F(WithAFakeClient, AskingDuringACheckStartsItAfresh) {
    Place({{"_timeout", 2}});
    Check();
    runtime.RunFor(1.5);
    // No answer has been set, so the first request is still in flight; a retry follows a failure,
    // not mere waiting.
    ASSERT_EQ(fake->Requests().size(), 1u);
    Check();
    EXPECT_TRUE(fake->Requests()[0]->IsAborted()) << "the old request is given up";
    ASSERT_EQ(fake->Requests().size(), 2u);
    // 2.5 seconds after the first ask and 1 after the second: a time-out of 2 seconds counted from
    // the first would have struck already.
    runtime.RunFor(1.0);
    EXPECT_EQ(State(), Status::None) << "the time-out counts from the second ask";
    // 2.2 seconds after the second ask, so the time-out has passed by now.
    runtime.RunFor(1.2);
    EXPECT_EQ(State(), Status::NotReachable) << "a request still in flight counts as a failure";
    EXPECT_TRUE(fake->Requests()[1]->IsAborted());
}

TEST_F(WithAFakeClient, WithoutGameTimeOnlyAnAnswerEndsACheck) {
    Place({{"_timeout", 2}});
    // The time-out runs on game time, which stands still at scale 0, so 30 seconds of frames use
    // up none of it.
    Engine::Time::timeScale(0);
    Check();
    runtime.RunFor(30);
    EXPECT_EQ(State(), Status::None);
    fake->Requests()[0]->Answer(204, "");
    runtime.RunFor(0.1);
    EXPECT_EQ(State(), Status::Connected);
    // The time scale is static and has to be put back for later tests.
    Engine::Time::timeScale(1);
}

TEST_F(WithAFakeClient, TheDebugSwitchIsConnectedAtOnceWithAWarning) {
    Place({{"_timeout", 2}, {"_stateAlwaysConnected", true}});
    Check();
    EXPECT_EQ(State(), Status::Connected);
    // The switch skips the client altogether and so also hides a lost connection, which is why it
    // warns.
    EXPECT_TRUE(fake->Requests().empty());
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "[MNetwork]: Connection state always is CONNECTED!!!"), 1);
}

TEST_F(WithAFakeClient, EnabledAgainTheModuleAnswersAgain) {
    fake->AnswerWith(204, "");
    Place({{"_timeout", 2}});
    auto* module = Find<Selvane::Common::Modules::Networking::NetworkManager>("Network");
    module->enabled(false);
    EXPECT_EQ(Modules::All.Resolve<CNetworkManager>(), nullptr);
    module->enabled(true);
    // The module registers the same contract object again, so whoever kept it from before can go
    // on using it.
    ASSERT_EQ(Modules::All.Resolve<CNetworkManager>(), contract);
    Check();
    runtime.Step();
    EXPECT_EQ(State(), Status::Connected);
}

// The real client, recording what it sends so that the test can wait for each exchange to end
// before the next frame, which makes the frame-by-frame outcome the same on any machine.
class RecordingClient final : public Engine::HttpClient {
public:
    // Hands the call to the curl client and keeps the request, so that the tests can wait for it,
    // count it and see whether it was aborted.
    std::shared_ptr<Engine::HttpRequest> Get(const std::string& url) override {
        requests.push_back(curl.Get(url));
        return requests.back();
    }
    // Waits at most 5 seconds, and does nothing before the first request. The last entry is the
    // newest, as Get appends.
    void WaitForTheLatest() {
        if (!requests.empty()) requests.back()->WaitUntilDone(std::chrono::seconds(5));
    }
    Engine::CurlHttpClient curl{std::chrono::seconds(5)};
    std::vector<std::shared_ptr<Engine::HttpRequest>> requests;
};

class AgainstALoopbackServer : public Connectivity {
protected:
    AgainstALoopbackServer() { Engine::Http::Install(client); }
    // Frames for `seconds` of game time, each after the exchange in flight has ended.
    void RunSettled(double seconds) {
        // The wait comes before the Step, so each frame finds its exchange finished. At 60 frames
        // a second, 0.1 seconds are about six frames.
        for (double t = 0; t < seconds; t += runtime.FrameDuration()) {
            client->WaitForTheLatest();
            runtime.Step();
        }
    }
    std::shared_ptr<RecordingClient> client = std::make_shared<RecordingClient>();
};

TEST_F(AgainstALoopbackServer, AServerThatAnswersIsConnected) {
    LoopbackHttpServer server(LoopbackHttpServer::Mode::Answer);
    Place({{"_timeout", 2}}, server.Url());
    Check();
    RunSettled(0.1);
    EXPECT_EQ(State(), Status::Connected);
    // One connection over several frames: after a good answer nothing more is asked.
    EXPECT_EQ(server.Connections(), 1);
    EXPECT_EQ(Warnings(), 0);
}

TEST_F(AgainstALoopbackServer, AServerThatAnswersGarbageIsNotReachableWithOneWarning) {
    LoopbackHttpServer server(LoopbackHttpServer::Mode::Garbage);
    Place({{"_timeout", 1}}, server.Url());
    Check();
    // Slightly over the time-out of 1 second, leaving room for many failed exchanges before the
    // verdict.
    RunSettled(1.1);
    EXPECT_EQ(State(), Status::NotReachable);
    EXPECT_GT(server.Connections(), 1) << "asked again after each failure";
    EXPECT_EQ(Warnings(), 1);
    // The text stops at the bracket because the reason after it comes from the real client and is
    // not fixed here.
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "the internet is not reachable ("), 1);
}

TEST_F(AgainstALoopbackServer, AServerThatNeverAnswersIsGivenUpAtTheTimeOut) {
    LoopbackHttpServer server(LoopbackHttpServer::Mode::Hang);
    Place({{"_timeout", 1}}, server.Url());
    Check();
    runtime.RunFor(1.1); // the request hangs: nothing to wait for
    EXPECT_EQ(State(), Status::NotReachable);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "no answer in time"), 1);
    // A request that hangs occupies the whole check, unlike a failing one, which is repeated.
    ASSERT_EQ(client->requests.size(), 1u);
    EXPECT_TRUE(client->requests[0]->IsAborted());
    // The aborted request must really come to an end within 5 seconds, although the server still
    // holds the connection open.
    EXPECT_TRUE(client->requests[0]->WaitUntilDone(std::chrono::seconds(5)));
}

} // namespace
