#pragma once
// The engine's exception types, and the one rule for errors that all of its modules follow:
// - A programming error (a null argument, a call in the wrong state, a destroyed object followed
//   through its Ref, an index out of range) fails loudly where it happens: it throws one of these
//   or a standard logic error. Nothing catches it to hide it; the guard around hooks and
//   callbacks logs it (Runtime::Guard) and the frame goes on.
// - Bad data (content, saved data, an input script, the command line) gives one error naming the
//   file, the place in it (a JSON path or a line) and what was expected, and a safe result:
//   nothing half-read is kept.
//   - Content the engine reads (resources, scenes, values, project settings, the file loaders
//     of sprites, fonts and sounds, input scripts) throws AssetError (engine/assets/AssetError.h);
//     whoever asked reports it once (start-up as its error line, a hook's guard in the log, an
//     asynchronous load as the operation's error).
//   - Data that play must go on without (the preferences store, the analytics log, a screenshot)
//     is reported with one Debug::LogError line and play goes on from defaults.
//   - Low-level readers under these (Serialization::Parse and TryRead, Texture2D::LoadImage,
//     DataFolder::Prepare) answer false or nothing with a message; their caller names the file
//     and makes it the one error.
// - A line the engine logs itself begins with its module or class: "PlayerPrefs: could not save
//   ..."; a content error begins with its file.
#include <stdexcept>
#include <string>

namespace Engine {

// A handle was followed after its object was destroyed.
class MissingReferenceException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A cancellable wait or task was cancelled through its token.
class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
    using std::runtime_error::runtime_error;
};

// The task being awaited was destroyed before it ended, so its result will never come.
class BrokenPromiseException : public std::logic_error {
public:
    BrokenPromiseException() : std::logic_error("The awaited task was destroyed before it completed.") {}
};

// A required argument was null; carries the parameter's name.
class ArgumentNullException : public std::invalid_argument {
public:
    explicit ArgumentNullException(const std::string& paramName)
        : std::invalid_argument("Value cannot be null. (Parameter '" + paramName + "')"),
          _paramName(paramName) {}
    const std::string& ParamName() const { return _paramName; }

private:
    std::string _paramName;
};

// A call that is not valid in the object's current state.
class InvalidOperationException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A key looked up in a dictionary that does not hold it.
class KeyNotFoundException : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

// A value outside the allowed range of an argument or index.
class ArgumentOutOfRangeException : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

// The readable type name of the exception currently handled, for log lines.
std::string ExceptionTypeName(const std::exception& e);

} // namespace Engine
