#include "harness/support/Rasterizer.hpp"

#include <cstdlib>

namespace trx {

void rasterizeOnTheDrawingThread() {
    setenv("LP_NUM_THREADS", "0", 0);  // read when a context's screen is made
}

}  // namespace trx
