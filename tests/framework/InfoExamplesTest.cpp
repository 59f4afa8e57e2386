/*
 * Runs the example infos and systems in game time and compares the lines they log. Each test
 * spawns its objects, moves time on, takes the lines added since the last batch and checks them
 * before going further. The batches follow start-up, registration, ticking and removal. Taking a
 * batch uses it up, so the calls to NewLines must stay in step with the time that is run.
 */
#include "FrameworkFixture.h"

#include "framework/common/Examples/ExampleInfo1.h"
#include "framework/common/Examples/ExampleInfo2.h"
#include "framework/common/Examples/ExampleInfo3.h"
#include "framework/common/Examples/ExampleInfo4.h"
#include "framework/common/Examples/ExampleInfo5.h"
#include "framework/common/Examples/ExampleSystem.h"
#include "framework/common/Examples/ExampleSystem1.h"
#include "framework/common/Examples/ExampleSystem2.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace Selvane::Common::InfoSystems::Example;

// Splits the growing log into batches and separates the per-tick lines from the one-off events.
class InfoExamples : public TestSupport::FrameworkTest {
protected:
    // The example lines logged since the last call, in order.
    std::vector<std::string> NewLines() {
        std::vector<std::string> lines;
        // The log returns its whole history each time, so the loop starts at the mark left by the
        // previous call. After a batch of two lines the next one begins at index 2.
        const std::vector<std::string> all = log.Messages(Engine::LogType::Log);
        for (std::size_t i = _seen; i < all.size(); ++i)
            lines.push_back(all[i]);
        _seen = all.size();
        return lines;
    }
    static int CountOf(const std::vector<std::string>& lines, const std::string& line) {
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
    // The lines without the per-tick ones.
    static std::vector<std::string> Events(const std::vector<std::string>& lines) {
        std::vector<std::string> events;
        for (const std::string& line : lines)
            if (line.find("update actions") == std::string::npos) events.push_back(line);
        return events;
    }

private:
    std::size_t _seen = 0;
};

TEST_F(InfoExamples, ALateSystemMeetsItsInfosOnceItHasStarted) {
    runtime.FrameDuration(0.05);
    // Exists before the system, so the system finds it by walking the list. The info spawned after
    // the system is announced to it instead.
    Spawn<ExampleInfo2>("second", [](ExampleInfo2& info) { info.FloatProperty(1.5f); });
    Spawn<ExampleSystem>("system");
    ExampleInfo1* first = Spawn<ExampleInfo1>("first", [](ExampleInfo1& info) { info.IntProperty(7); });
    EXPECT_EQ(NewLines(), (std::vector<std::string>{"[ExampleSystem]: ExampleSystem started enabling.",
                                                    "[ExampleInfo1]: ExampleInfo1 started enabling."}));
    // By 2.02 s the info has finished its start-up but the system has not, so the info's
    // announcement has to wait. The following second takes the system past its own start-up.
    runtime.RunFor(2.02);
    EXPECT_EQ(NewLines(), (std::vector<std::string>{"[ExampleInfo1]: ExampleInfo1 is enabled."}));
    runtime.RunFor(1.0);
    const std::vector<std::string> started = NewLines();
    EXPECT_EQ(Events(started),
              (std::vector<std::string>{"[ExampleSystem]: ExampleSystem is enabled.",
                                        "[ExampleSystem]: new info2 with FloatProperty=1.5 registered.",
                                        "[ExampleSystem]: new info1 with IntProperty=7 registered. (first)"}))
        << "the walked info first, then the announced one";

    // Four frames of 0.05 s make 0.2 s, which holds the ten physics steps expected below.
    runtime.RunFrames(4);
    const std::vector<std::string> ticking = NewLines();
    EXPECT_EQ(CountOf(ticking, "[ExampleSystem]: on update actions on 1 of infos1 and 1 of infos2."), 4);
    EXPECT_EQ(CountOf(ticking, "[ExampleSystem]: on fixed update actions on 1 of infos1 and 1 of infos2."),
              10)
        << "two and a half physics steps of 0.02 s in each frame of 0.05 s";

    // The removal is reported once, and the tick of the next step already counts 0 of infos1.
    first->enabled(false);
    runtime.Step();
    const std::vector<std::string> left = NewLines();
    EXPECT_EQ(Events(left),
              (std::vector<std::string>{"[ExampleSystem]: info1 with IntProperty=7 was removed."}));
    EXPECT_EQ(CountOf(left, "[ExampleSystem]: on update actions on 0 of infos1 and 1 of infos2."), 1);
    // The line appears without a step, as disabling is handled within the call.
    Engine::GameObject::Find("system")->SetActive(false);
    EXPECT_EQ(NewLines(), (std::vector<std::string>{"[ExampleSystem]: ExampleSystem disabled."}));
    EXPECT_EQ(Failures(), 0);
}

TEST_F(InfoExamples, AnInfoDisabledDuringItsStartUpNeverJoins) {
    Spawn<ExampleSystem>("system");
    ExampleInfo1* first = Spawn<ExampleInfo1>("first");
    // Logs the size of the list, so the test sees an info that joined silently as well as one that
    // was announced.
    Spawn<ExampleSystem1>("counter");
    runtime.RunFor(1.0);
    // One second in, the start-up is still running. Three more seconds would be enough for it to
    // complete, so a late join would show.
    first->enabled(false);
    runtime.RunFor(3.0);
    const std::vector<std::string> lines = NewLines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("info1 with") != std::string::npos; }),
              0)
        << "no registration and no removal";
    // At least one zero count is required, since the check for no count of 1 would also pass if
    // the system had never ticked.
    EXPECT_GT(CountOf(lines, "\t [EMIS1] -> info1count=0;"), 0);
    EXPECT_EQ(CountOf(lines, "\t [EMIS1] -> info1count=1;"), 0);
}

TEST_F(InfoExamples, TheFiveClassSystemCountsAllButAnnouncesOnlyTwo) {
    Spawn<ExampleSystem2>("system");
    Spawn<ExampleInfo1>("first");
    Spawn<ExampleInfo2>("second");
    // The value is set before the object is activated, so it is in place when the announcement
    // prints it.
    Spawn<ExampleInfo3>("third", [](ExampleInfo3& info) { info.floatProperty = 2.5f; });
    Spawn<ExampleInfo4>("fourth");
    Spawn<ExampleInfo5>("fifth", [](ExampleInfo5& info) { info.intProperty = 4; });
    Spawn<ExampleInfo5>("fifth again", [](ExampleInfo5& info) { info.intProperty = 5; });
    // In the expected lines "info2" labels the ExampleInfo3 and "info1" the two ExampleInfo5.
    // ExampleInfo2 and ExampleInfo4 join without a line.
    EXPECT_EQ(Events(NewLines()), (std::vector<std::string>{"[ExampleInfo1]: ExampleInfo1 started enabling.",
                                                            "\t [EMIS] -> new info2 #third# -> 2.5",
                                                            "\t [EMIS] -> new info1 #fifth# -> 4",
                                                            "\t [EMIS] -> new info1 #fifth again# -> 5"}));
    // ExampleInfo1 is still starting and counts 0, while the others are listed already,
    // ExampleInfo5 twice.
    runtime.Step();
    EXPECT_EQ(NewLines(),
              (std::vector<std::string>{
                  "\t [EMIS] -> info1count=0; info2count=1; info3count=1; info4count=1; info5count=2;"}));
    // Two more seconds complete the start-up of ExampleInfo1. Each tick logs a line, so only the
    // last one is compared.
    runtime.RunFor(2.0);
    EXPECT_EQ(NewLines().back(),
              "\t [EMIS] -> info1count=1; info2count=1; info3count=1; info4count=1; info5count=2;");
}

} // namespace
