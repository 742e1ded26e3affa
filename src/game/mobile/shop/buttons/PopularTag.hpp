#pragma once

#include "platform/display/Sprite.hpp"

namespace trx {

class MTextField;

/// A ribbon with a few words, for the edge of a shop tile.
class PopularTag : public Sprite {
public:
    void _setText(std::string_view text);

protected:
    void construct() override;

private:
    Ref<MTextField> _label;
};

}  // namespace trx
