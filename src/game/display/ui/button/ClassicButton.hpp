#pragma once

#include "kelve/display/button/Button.hpp"

namespace trx {

class MTextField;

/// A medium button with one line of outlined text. It raises no game event: use its release callback.
class ClassicButton : public Button {
public:
    explicit ClassicButton(Color textColor);

    void _setText(std::string_view text);

protected:
    void construct() override;

private:
    Ref<MTextField> _label;
};

}  // namespace trx
