#pragma once

#include "platform/core/Value.hpp"

#include <optional>

namespace trx {

/// The JSON text of a value's plain form. JSON has no infinities and no NaN, so these are written as
/// `{"$number":"Infinity"}`, and a key that really begins with "$" gets a second one.
std::string toJson(const Value& value);

/// Reads what toJson() writes; none for a text that is no JSON or is nested absurdly deep.
std::optional<Value> parseJson(std::string_view text);

}  // namespace trx
