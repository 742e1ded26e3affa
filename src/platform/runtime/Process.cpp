#include "platform/runtime/Process.hpp"

#include <pthread.h>
#include <unistd.h>

namespace trx {

long processId() {
    return static_cast<long>(getpid());
}

void nameThisThread(const char* name) {
    pthread_setname_np(pthread_self(), name);
}

}  // namespace trx
