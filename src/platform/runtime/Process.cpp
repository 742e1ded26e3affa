#include "platform/runtime/Process.hpp"

#include <unistd.h>

namespace trx {

long processId() {
    return static_cast<long>(getpid());
}

}  // namespace trx
