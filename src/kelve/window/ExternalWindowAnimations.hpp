#pragma once

namespace trx {

/// How a window comes and goes. An id that does not suit the direction ends at once.
enum class ExternalWindowAnimations {
    CUSTOM = -1,  ///< the window's own animateIn() or animateOut()
    NONE = 0,
    IN_SLIDE_AND_ROTATE = 1,
    IN_SLIDE_AND_FADE = 2,
    IN_FADE_AND_ROTATE_3D = 3,
    IN_ROTATE_AROUND_Y_3D = 4,
    OUT_FADE_AND_ROTATE_3D = 10,
    OUT_JUMP_FADE_AND_ROTATE_3D = 11,
};

}  // namespace trx
