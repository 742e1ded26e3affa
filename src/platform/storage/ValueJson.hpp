#pragma once

#include "platform/core/Value.hpp"

#include <optional>
#include <string>
#include <vector>

namespace trx {

/// The JSON text of a value's plain form. JSON has no infinities and no NaN, so these are written as
/// `{"$number":"Infinity"}`, and a key that really begins with "$" gets a second one.
std::string toJson(const Value& value);

/// A member that JSON text gives more than once: where it lies (keys and list positions joined by "."), and a value
/// that a later one replaced.
struct OverwrittenMember {
    std::string path;
    Value value;
};

/// Reads what toJson() writes; none for a text that is no JSON, holds a NUL or is nested absurdly deep. A key given
/// twice in one map takes its last value; with `overwritten`, the earlier values are listed there.
std::optional<Value> parseJson(std::string_view text, std::vector<OverwrittenMember>* overwritten = nullptr);

}  // namespace trx
