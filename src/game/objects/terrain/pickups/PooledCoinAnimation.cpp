/*
 * Plays a coin that rises and fades over three glows, then marks itself for removal. The images
 * are built once in construct(); initialize() winds them back and dresses them for a new coin, and
 * update() moves each by fixed steps. The steps are per update and do not depend on the time
 * passed.
 */
#include "game/objects/terrain/pickups/PooledCoinAnimation.hpp"

#include "game/display/ImageFactory.hpp"
#include "game/display/fx/ParticleController.hpp"
#include "game/objects/terrain/pickups/PoolCollectible.hpp"
#include "platform/display/Sprite.hpp"

namespace trx {

namespace {

constexpr double auraScale = 3;
constexpr double sparkScale = 1.5;

/// What an image does in each frame until it has faded.
struct Motion {
    double fade = 0;
    double rise = 0;
    double shrink = 0;
    double turn = 0;
};

// Fades out in about 40 updates while rising about 40 units, longer than any glow, so the coin
// decides when the animation ends.
constexpr Motion coinMotion{.fade = 0.025, .rise = 1};
constexpr Motion auraMotion{.fade = 0.13};
// Both sparks are gone after 34 updates, by which time this one has risen 102 units and the slow
// one 68.
constexpr Motion fastSparkMotion{.fade = 0.03, .rise = 3, .shrink = 0.001, .turn = 0.02};
constexpr Motion slowSparkMotion{.fade = 0.03, .rise = 2, .shrink = 0.001, .turn = -0.01};

/// Whether there was anything left to show.
bool advance(EmptyImage& image, const Motion& motion) {
    // A faded image stays as it is and reports false, so the step that brings alpha to 0 still
    // counts as playing.
    if (image.alpha() <= 0) return false;
    image.setAlpha(image.alpha() - motion.fade);
    image.setY(image.y() - motion.rise);
    image.setScale(image.scaleY() - motion.shrink);
    image.setRotation(image.rotation() + motion.turn);
    return true;
}

// Values outside the three bands, such as 15 or 500, get the last colour.
Color glowColor(int value) {
    if (value >= 1 && value <= 10) return 0xE7996E;
    if (value >= 20 && value <= 100) return 0xFFFFFF;
    if (value >= 2000 && value <= 10000) return 0x00FFFF;
    return 0xFFFF00;
}

Ref<EmptyImage> makeGlow(double scale) {
    auto glow = ImageFactory::getImage("aura2");
    glow->pivotCenter();
    glow->setScale(scale);
    glow->setBlendMode(BlendMode::Add);
    // Stays hidden until initialize() shows it, which happens only at high particle quality.
    glow->setVisible(false);
    return glow;
}

}  // namespace

void PooledCoinAnimation::construct() {
    SceneSprite::construct();
    const auto container = make<Sprite>();
    _aura = container->addChild(makeGlow(auraScale));
    _slowSpark = container->addChild(makeGlow(sparkScale));
    _fastSpark = container->addChild(makeGlow(sparkScale));
    // Added last so that the coin is drawn over the glows.
    _coin = container->addChild(ImageFactory::getImageSetTexture(PoolCollectible::getTexture(0)));
    _coin->pivotCenter();
    setView(container);
}

void PooledCoinAnimation::initialize(const SectionObjectDefinition& coin) {
    reset();
    _setPosition(coin.x, coin.y);
    _coin->setTexture(PoolCollectible::getTexture(coin.extraInt));
    // The pivot is set again because the new picture may differ in size from the last.
    _coin->pivotCenter();
    for (EmptyImage* glow : {_aura, _fastSpark, _slowSpark}) {
        glow->setColor(glowColor(coin.extraInt));
        glow->setVisible(ParticleController::HIGH_QUALITY());
    }
}

void PooledCoinAnimation::_setPosition(double x, double y) {
    setPosition({std::trunc(x), std::trunc(y)});
}

void PooledCoinAnimation::reset() {
    for (EmptyImage* image : {_coin, _aura, _fastSpark, _slowSpark}) {
        image->setAlpha(1);
        image->setRotation(0);
        image->setY(0);
    }
    // Only the sparks shrink while playing, so the scales of the coin and the aura need no reset.
    _fastSpark->setScale(sparkScale);
    _slowSpark->setScale(sparkScale);
}

void PooledCoinAnimation::update(double timeDelta) {
    bool playing = advance(*_coin, coinMotion);
    if (ParticleController::HIGH_QUALITY()) {
        // The |= operator evaluates its right side even when playing is already true; a
        // short-circuiting || would hold the glows still until the coin had faded.
        playing |= advance(*_aura, auraMotion);
        playing |= advance(*_fastSpark, fastSparkMotion);
        playing |= advance(*_slowSpark, slowSparkMotion);
    }
    // Reached with false only on the update after the last image has faded.
    if (!playing) kill = true;
    SceneSprite::update(timeDelta);
}

}  // namespace trx
