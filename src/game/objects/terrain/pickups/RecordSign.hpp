#pragma once

#include "platform/display/Sprite.hpp"

namespace trx {

class EmptyImage;
class MTextField;

/// The signboard at a best distance, with the face or the vehicle that got there.
class RecordSign : public Sprite {
public:
    /// An id that the catalogue does not know leaves the sign without an icon.
    void _setDriverIcon(std::string_view driverId);
    void _setVehicleIcon(std::string_view vehicleId);
    void _setRecord(std::string_view record);

protected:
    void construct() override;

private:
    void showIcon(const std::string* textureName, double scale, double top);

    Ref<EmptyImage> _board;
    Ref<EmptyImage> _icon;
    Ref<MTextField> _distance;
};

}  // namespace trx
