#pragma once

#include "game/display/EmptyImage.hpp"

#include <vector>

namespace trx {

/// A stack of spare images. It keeps no hold on those that it lends, so a taker may dispose one in place of giving
/// it back.
class PoolImages {
public:
    /// `sizeAdd` images are made whenever the pool runs dry, and at least one.
    explicit PoolImages(int size = 100, int sizeAdd = 50);

    Ref<EmptyImage> _getObject();
    /// Takes any image, and cleans it. One that is disposed, or is already here, is ignored.
    void _setObjectToPool(EmptyImage* image);

    /// How many images the pool has made.
    int size() const { return _size; }

private:
    void grow(int count);

    std::vector<Ref<EmptyImage>> _free;
    int _size = 0;
    int _sizeAdd;
};

}  // namespace trx
