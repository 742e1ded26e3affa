#pragma once

#include "platform/display/Sprite.hpp"

namespace trx {

class Image;
class MTextField;

/// A ribbon with a title on it.
class OfferTitle : public Sprite {
public:
    explicit OfferTitle(double titleSize = 18);

    void _setText(std::string_view text);

protected:
    void construct() override;

private:
    Ref<Image> _ribbon;
    Ref<MTextField> _title;
    double _titleSize;
};

}  // namespace trx
