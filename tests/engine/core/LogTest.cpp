/*
 * Checks which frames a stack trace names, for a trace taken directly, for logged errors and
 * exceptions, and for a stack captured now and turned into text later. Each probe function puts a
 * known name at the top of the stack, and the tests look for that name at the start of the first
 * line and for the test's own name further down.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

// Outside an anonymous namespace (the tests too), so that the executable names these frames; the
// work after each call keeps it from becoming a jump that leaves no frame.
namespace StackProbe {
[[gnu::noinline]] std::size_t TraceHere(std::string& out) {
    out = Engine::Debug::StackTrace();
    return out.size();
}
[[gnu::noinline]] std::size_t FailHere(Engine::LogCapture& log) {
    Engine::Debug::LogError("the grid is missing");
    return log.Entries().size();
}
[[gnu::noinline]] Engine::Debug::CallStack CaptureHere(int& captures) {
    Engine::Debug::CallStack stack = Engine::Debug::CallStack::Capture();
    ++captures;
    return stack;
}
} // namespace StackProbe

static std::string FirstLine(const std::string& text) {
    // Text without a line break comes back whole, because find then returns npos.
    return text.substr(0, text.find('\n'));
}

TEST(StackTrace, NamesTheCallingFunctionFirstDemangled) {
    std::string trace;
    ASSERT_GT(StackProbe::TraceHere(trace), 0u);
    // rfind from position 0 can match only at the start, so a result of 0 means "begins with". The
    // prefix stops at "std::" because standard libraries spell the full name of std::string
    // differently.
    EXPECT_EQ(FirstLine(trace).rfind("StackProbe::TraceHere(std::", 0), 0u) << trace;
    EXPECT_NE(trace.find("StackTrace_NamesTheCallingFunctionFirstDemangled_Test::TestBody()"),
              std::string::npos)
        << "the callers follow, outermost last:\n"
        << trace;
}

TEST(StackTrace, ErrorsAndExceptionsCarryTheStackOfTheCodeThatLoggedThem) {
    Engine::LogCapture log;
    StackProbe::FailHere(log);
    // Logged without being thrown, so the stack can only be that of the logging call, here the
    // test body.
    Engine::Debug::LogException(std::runtime_error("no manager"));
    Engine::Debug::Log("a plain line");
    ASSERT_EQ(log.Entries().size(), 3u);
    EXPECT_EQ(FirstLine(log.Entries()[0].stackTrace).rfind("StackProbe::FailHere(", 0), 0u)
        << log.Entries()[0].stackTrace;
    EXPECT_NE(log.Entries()[1].stackTrace.find("ErrorsAndExceptionsCarryTheStack"), std::string::npos)
        << log.Entries()[1].stackTrace;
    EXPECT_EQ(log.Entries()[2].stackTrace, "") << "plain lines stay cheap";
}

TEST(StackTrace, ACapturedStackIsNamedAsWhereItWasTakenNotWhereItIsRead) {
    int captures = 0;
    const Engine::Debug::CallStack stack = StackProbe::CaptureHere(captures);
    // CaptureHere has returned by now, yet its frame must still come first.
    const std::string text = stack.Text();
    EXPECT_EQ(FirstLine(text).rfind("StackProbe::CaptureHere(int&)", 0), 0u) << text;
    EXPECT_NE(text.find("ACapturedStackIsNamedAsWhereItWasTaken"), std::string::npos) << text;
}
