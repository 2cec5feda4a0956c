#pragma once

#include <exception>
#include <string>
#include <utility>

namespace tempirel::base {

// The runtime's error objects. Each is known by its class and carries the
// message that the application's error report shows.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}

    const std::string& message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// A text that is not an integer in the form the strict conversion takes.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// An integer division or remainder by zero.
class EDivByZero : public Exception {
public:
    EDivByZero() : Exception("Division by zero") {}
};

// An integer result that does not fit in 32 bits where no wrap is wanted.
class EIntOverflow : public Exception {
public:
    EIntOverflow() : Exception("Integer overflow") {}
};

// The silent abort: it ends the handler that raised it and is reported to no
// one. Nothing of ours raises it today; the error report keeps its rule of
// dropping it so that a handler can always give up quietly (the user
// cancelled, say) without an error box, as the platform's toolkit allowed.
class EAbort : public Exception {
public:
    EAbort() : Exception("Operation aborted") {}
};

} // namespace tempirel::base
