/*
 * Lends images from the top of a stack and stacks them again, cleaned, when they come back; the
 * `_pooled` flag keeps one image from being stacked twice.
 */
#include "game/display/PoolImages.hpp"

#include <algorithm>

namespace trx {

PoolImages::PoolImages(int size, int sizeAdd) : _sizeAdd(std::max(sizeAdd, 1)) {
    grow(size);
}

Ref<EmptyImage> PoolImages::_getObject() {
    while (!_free.empty() && _free.back()->disposed()) _free.pop_back();
    // `_sizeAdd` is at least 1, so `back()` below has an image.
    if (_free.empty()) grow(_sizeAdd);

    Ref<EmptyImage> image = std::move(_free.back());
    _free.pop_back();
    image->_pooled = false;
    return image;
}

void PoolImages::_setObjectToPool(EmptyImage* image) {
    if (!image || image->disposed() || image->_pooled) return;
    image->_clean();
    image->_pooled = true;
    _free.emplace_back(image);
}

void PoolImages::grow(int count) {
    _size += count;
    for (int i = 0; i < count; ++i) _free.push_back(make<EmptyImage>());
}

}  // namespace trx
