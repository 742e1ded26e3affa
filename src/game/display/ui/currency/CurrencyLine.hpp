#pragma once

#include "platform/display/Sprite.hpp"

#include <optional>

namespace trx {

class Image;
class MTextField;

/// A currency's icon and an amount in that currency's colour.
class CurrencyLine : public Sprite {
public:
    enum Type { NONE = -1, RUBY = 0, COINS = 1 };

    explicit CurrencyLine(Type type) : _type(type) {}

    void _setText(std::string_view text);
    /// Centres the line in that width from now on. An amount too long for it is drawn smaller.
    void _setAlignCenter(int width);

protected:
    void construct() override;

private:
    void layOut();

    Type _type;
    /// Null for NONE.
    Ref<Image> _icon;
    Ref<MTextField> _amount;
    std::optional<int> _centeringWidth;
};

}  // namespace trx
