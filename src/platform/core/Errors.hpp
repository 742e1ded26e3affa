#pragma once

#include <stdexcept>
#include <string>

namespace trx {

/// Base of the errors that the game raises itself. The name and id go into error reports.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message, int id = 0) : std::runtime_error(message), _id(id) {}

    virtual const char* name() const { return "Error"; }
    int id() const { return _id; }

private:
    int _id;
};

/// A caller passed something that the operation cannot take.
class ArgumentError : public Error {
public:
    using Error::Error;
    const char* name() const override { return "ArgumentError"; }
};

/// An index or a size lies outside what exists.
class RangeError : public Error {
public:
    using Error::Error;
    const char* name() const override { return "RangeError"; }
};

/// The operation is not possible at this moment of the object's life.
class StateError : public Error {
public:
    using Error::Error;
    const char* name() const override { return "StateError"; }
};

/// A file or a device cannot be used. The message names it.
class IOError : public Error {
public:
    using Error::Error;
    const char* name() const override { return "IOError"; }
};

}  // namespace trx
