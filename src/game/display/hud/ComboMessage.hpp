#pragma once

#include "platform/display/Sprite.hpp"

namespace trx {

class MTextField;

/// A message, with the coins that it earned beneath, that pops in around the sprite's origin, holds and fades. It
/// counts frames of _update().
class ComboMessage : public Sprite {
public:
    /// `delay` is the number of frames until it fades. A message that is still holding changes in place.
    void _showMessage(std::string_view text, std::optional<int> currency = {}, int delay = 250);
    /// Lets the message hold for one more second, in gold and swelling.
    void _hide(bool colorize = true, bool upScale = true);
    void _update();

protected:
    void construct() override;

private:
    enum class Phase { Hidden, Holding, Fading };

    void fitCoinIntoItsRoom();
    void layOut();

    Ref<Sprite> _pop;
    Ref<MTextField> _message;
    Ref<Sprite> _rewardLine;
    Ref<MTextField> _reward;
    Ref<DisplayObject> _coin;
    double _coinRoomCenter = 0;  ///< from the reward's left
    Phase _phase = Phase::Hidden;
    int _holdFrames = 0;
    bool _swelling = false;
};

}  // namespace trx
