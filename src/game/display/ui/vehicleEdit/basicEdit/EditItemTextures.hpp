#pragma once

#include "kelve/utils/RenderUtils.hpp"
#include "platform/core/Singleton.hpp"

namespace trx {

/// Gives a class of items its own pair of swatches, each made on first use.
template <class Item>
class EditItemTextures {
public:
    static Texture* getTextInputTexture() { return singleton<InputSwatch>().texture; }
    static Texture* getBtnTexture() { return singleton<ButtonSwatch>().texture; }

private:
    struct InputSwatch {
        Ref<Texture> texture = RenderUtils::getTexture(50, 15, 0xC0C0C0);
    };
    struct ButtonSwatch {
        Ref<Texture> texture = RenderUtils::getTexture(15, 15);
    };
};

}  // namespace trx
