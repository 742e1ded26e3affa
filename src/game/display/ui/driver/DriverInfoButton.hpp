#pragma once

#include "game/display/ui/button/ClickableSprite.hpp"
#include "game/display/ui/driver/ExperienceCounter.hpp"
#include "kelve/display/ScaleComponent.hpp"

namespace trx {

class DriverData;
class EmptyImage;
class Image;

/// A driver's portrait with level and experience, which follows the driver's record. A locked driver is shaded: darkly,
/// or lightly and with a pulsing hint if the player can afford the price.
class DriverInfoButton : public ClickableSprite {
public:
    explicit DriverInfoButton(DriverData* driverData);

    DriverData* driverData() const { return _driverData; }
    /// Null only stops following the record.
    void setDriverData(DriverData* driverData);
    /// For changes that the record does not announce: the lock and the balances.
    void refreshGraphics();

    /// Shows a tick.
    void _selected(bool selected);
    /// Shows a pulsing mark to the right of the button.
    void _activeAlert(bool active);

    /// `time` is in seconds.
    void animateToXP(int newXP, double time) { _experience.animateTo(newXP, time); }
    const ExperienceCounter& experience() const { return _experience; }

    void render(Renderer& renderer) override;

protected:
    void construct() override;

    /// A texture that does not exist takes the portrait away.
    void headTextureName(std::string_view textureName);
    void onDriverLoaded(DriverData& driverData);
    void onDriverDataChange(DriverData& driverData);
    void updateXPValue(int value) { _experience.show(value); }

private:
    Weak<DriverData> _driverData;
    Ref<Image> _background;
    Ref<ProgressBar> _bar;
    Ref<EmptyImage> _head;
    Ref<ShortenedNumberDisplay> _levelNumber;
    Ref<Image> _hint;
    Ref<Image> _tick;
    Ref<Image> _alert;
    ExperienceCounter _experience;
    HightlightComponent _alertGlow{0.5};
    ScaleComponent _alertSwell{1, 0.2};
    ScaleComponent _hintSwell{0.5, 0.2};
};

}  // namespace trx
