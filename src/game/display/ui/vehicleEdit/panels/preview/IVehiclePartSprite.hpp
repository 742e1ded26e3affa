#pragma once

#include "game/display/ui/vehicleEdit/panels/preview/BlueprintShapes.hpp"
#include "platform/display/Sprite.hpp"

namespace trx {

class VehicleDef;
class VehiclePartDefinition;

/// One part's drawing in the blueprint. It remembers the part by its id.
class IVehiclePartSprite : public Sprite {
public:
    /// None before the first drawing.
    const std::optional<std::string>& currentObjectID() const { return _objectID; }

    bool isDimmed() const { return _dimmed; }
    void setIsDimmed(bool dimmed);
    bool isSelected() const { return _selected; }
    void setIsSelected(bool selected);
    bool textureVisible() const { return _textureVisible; }
    void setTextureVisible(bool visible);

    /// Draws nothing for a kind of part that is not this sprite's. A joint's partners are looked up in `vehicleDef`.
    void showPart(const VehiclePartDefinition& part, std::shared_ptr<const VehicleDef> vehicleDef);
    /// Draws whatever part now has the id, if there is one.
    void redraw();
    /// Disposes the children, and the textures that were made for them.
    virtual void clearSprite();

protected:
    static constexpr Color selectedColor = 0xFF0000;
    static constexpr Color plainColor = 0xFFFFFF;
    static constexpr double dimmedAlpha = 0.3;

    virtual std::shared_ptr<VehiclePartDefinition> findPart(const VehicleDef& vehicleDef,
                                                            std::string_view id) const = 0;
    virtual void draw(const VehiclePartDefinition& part, const VehicleDef& vehicleDef) = 0;
    /// Overrides call this, which tints the drawings.
    virtual void applyStates();
    void addDrawings(const blueprint::Images& images);
    void onDispose() override;

private:
    std::shared_ptr<const VehicleDef> _vehicleDef;
    std::optional<std::string> _objectID;
    blueprint::Images _drawings;
    bool _dimmed = false;
    bool _selected = false;
    bool _textureVisible = true;
};

}  // namespace trx
