/*
 * Hands out the one Input whose signals InputQueue announces through.
 */
#include "platform/runtime/Input.hpp"

#include "platform/core/Singleton.hpp"

namespace trx {

Input& Input::getInstance() {
    return singleton<Input>();
}

}  // namespace trx
