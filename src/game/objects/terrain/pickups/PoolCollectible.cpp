/*
 * Lets one pooled object serve as a coin or a fuel can, with setup() choosing picture, layer and
 * sensor shape. It refers weakly to its recipe and section, either of which may go first.
 * Collecting or disposing of it strikes its definition from the recipe, while a plain return to
 * the pool leaves the definition there for the next time the section is built.
 */
#include "game/objects/terrain/pickups/PoolCollectible.hpp"

#include "game/display/EmptyImage.hpp"
#include "game/display/LayerGroups.hpp"
#include "game/objects/terrain/generation/CoinGenerator.hpp"
#include "game/objects/terrain/ground/TerrainSection.hpp"
#include "kelve/assets/AAssets.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/core/Singleton.hpp"

#include <map>

namespace trx {

namespace {

// Side of the square sensor used when the fuel picture is missing.
constexpr double boxWithoutPicture = 10;

struct PickUpTextures {
    PickUpTextures() {
        for (const int value : CoinGenerator::DEFINITIONS) {
            // A value without a picture gets no entry, which is what sends getTexture() to the
            // plain coin.
            if (Texture* texture = AAssets::getTexture("ico_coin_gold_" + std::to_string(value)))
                coins[value] = texture;
        }
    }

    std::map<int, Ref<Texture>> coins;
    Ref<Texture> plainCoin = AAssets::getTexture("ico_coin_gold");
    Ref<Texture> fuel = AAssets::getTexture("ico_gas");
};

physics::Shape boxAround(const Texture* picture) {
    return picture ? physics::Shape::box(picture->width(), picture->height())
                   : physics::Shape::box(boxWithoutPicture, boxWithoutPicture);
}

}  // namespace

Texture* PoolCollectible::getTexture(int extraInt) {
    const auto& textures = singleton<PickUpTextures>();
    const auto coin = textures.coins.find(extraInt);
    return coin != textures.coins.end() ? coin->second : textures.plainCoin;
}

void PoolCollectible::construct() {
    Collectible::construct();
    _image = make<EmptyImage>(getTexture(0));
    setView(_image);
}

void PoolCollectible::setup(SectionDescriptor& parentSectionDescriptor, TerrainSection& parentTerrainSection,
                            const SectionObjectDefinition& definition) {
    _recipe = &parentSectionDescriptor;
    _section = &parentTerrainSection;
    _definition = &definition;

    const bool isCoin = definition.objectID == SectionObjectID::COIN_COLLECTIBLE;
    _image->setTexture(isCoin ? getTexture(definition.extraInt) : singleton<PickUpTextures>().fuel.get());
    _image->pivotCenter();
    setGroup(isCoin ? LayerGroups::COLLECTIBLES_DOWN : LayerGroups::COLLECTIBLES_UP);
    // Comes after setTexture(), because a new circle takes its radius from the width of the
    // current picture.
    becomeSensor(isCoin ? physics::Shape::Kind::Circle : physics::Shape::Kind::Polygon);
    setPosition({static_cast<double>(definition.x), static_cast<double>(definition.y)});
}

void PoolCollectible::onCollected(Object* collectingObject) {
    Collectible::onCollected(collectingObject);
    leaveRecipe();
    // Dropping the listeners after the base class has run keeps a second collection from reaching
    // them.
    onCollected_Sig.removeAll();
}

// May run more than once, as onDispose() calls it too: the section is forgotten after the first
// call.
void PoolCollectible::onDisposeToPool() {
    if (_section) _section->removeObject(*this);
    _section = nullptr;
    _recipe = nullptr;
    onCollected_Sig.removeAll();
}

void PoolCollectible::onDispose() {
    // Must come before onDisposeToPool(), which clears the recipe that this call needs.
    leaveRecipe();
    onDisposeToPool();
    Collectible::onDispose();
}

/// All coins are of one size, so a shape of the right kind can stay.
void PoolCollectible::becomeSensor(physics::Shape::Kind kind) {
    if (!body()->shapes().empty() && body()->shapes().front().kind == kind) return;
    body()->clearShapes();
    body()->addShape(kind == physics::Shape::Kind::Circle ? physics::Shape::circle(half(_image->width()))
                                                          : boxAround(singleton<PickUpTextures>().fuel));
    // Called on the base class by name, since the override here does nothing; new shapes need
    // their filter set again.
    Collectible::createFilter();
}

void PoolCollectible::leaveRecipe() {
    // The definition belongs to the recipe, so the pointer is used only while the weak reference
    // still holds. Clearing that reference afterwards makes a second call harmless.
    if (_recipe) _recipe->removePooledObjectDefinition(_definition);
    _recipe = nullptr;
}

}  // namespace trx
