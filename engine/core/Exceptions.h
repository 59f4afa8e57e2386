#pragma once
// The engine's exception types. Programming errors fail loudly with these; bad data is
// refused through the log and a safe default instead.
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
