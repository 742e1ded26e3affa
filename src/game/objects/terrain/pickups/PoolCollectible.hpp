#pragma once

#include "game/objects/terrain/generation/SectionObjectDefinition.hpp"
#include "kelve/objects/interactive/Collectible.hpp"

namespace trx {

class EmptyImage;
class SectionDescriptor;
class TerrainSection;
class Texture;

/// A coin or a fuel can on the track. It reports once, and takes its definition out of the recipe for good.
class PoolCollectible : public Collectible {
public:
    /// The picture of a coin; the plain one for a value that has none of its own.
    static Texture* getTexture(int extraInt);

    using Collectible::Collectible;

    void setup(SectionDescriptor& parentSectionDescriptor, TerrainSection& parentTerrainSection,
               const SectionObjectDefinition& definition);
    /// Null once it is collected or back in its pool.
    const SectionObjectDefinition* objectDefinition() const { return _recipe ? _definition : nullptr; }
    EmptyImage& image() const { return *_image; }

    void onCollected(Object* collectingObject) override;
    void onDisposeToPool();

protected:
    void construct() override;
    /// The shape depends on what it is set up as, so the body starts with none.
    void createShape() override {}
    void createFilter() override {}
    void onDispose() override;

private:
    void becomeSensor(physics::Shape::Kind kind);
    void leaveRecipe();

    Ref<EmptyImage> _image;
    Weak<SectionDescriptor> _recipe;
    Weak<TerrainSection> _section;
    const SectionObjectDefinition* _definition = nullptr;  // owned by the recipe
};

}  // namespace trx
