#pragma once

namespace trx {

enum class BlendMode {
    Auto,  ///< as the parent's
    Normal,
    Add,
    None,  ///< overwrites what is beneath, which is faster
};

}  // namespace trx
