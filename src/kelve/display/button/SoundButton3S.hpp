#pragma once

#include "kelve/display/button/Button3State.hpp"

namespace trx {

/// Steps through the engine's sound states: all on, music off, all off. It raises no game event.
class SoundButton3S : public Button3State {
public:
    explicit SoundButton3S(Ref<Texture> upState = nullptr, Ref<Texture> downState = nullptr,
                           Ref<Texture> overState = nullptr);

    /// Takes the engine's state. The button follows every change by itself.
    void updateStateDisplay();

protected:
    void construct() override;

private:
    void changeSoundState();
};

}  // namespace trx
