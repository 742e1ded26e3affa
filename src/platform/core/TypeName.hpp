#pragma once

#include <string>
#include <typeinfo>

namespace trx {

/// A class's name as it is written in the source, with its namespaces: "trx::Stage".
std::string typeName(const std::type_info& type);

}  // namespace trx
