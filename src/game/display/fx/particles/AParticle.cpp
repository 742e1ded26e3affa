/*
 * Handles what the pooled particles share: putting an image on show, wearing it down, and
 * resetting it between spawns.
 */
#include "game/display/fx/particles/AParticle.hpp"

#include "game/display/EmptyImage.hpp"
#include "game/display/LayerGroups.hpp"

namespace trx {

AParticle::AParticle(int layer)
    : _layerGroupId(LayerGroups::FOREGROUND_PARTICLES), _layer(layer), _image(make<EmptyImage>()) {}

AParticle::~AParticle() = default;

void AParticle::onDispose() {
    _image->dispose();
    Object::onDispose();
}

void AParticle::_clean() {
    _image->_clean();
    _image->setTexture(nullptr);
    // A reused particle that kept this flag would be removed at the generator's next visit.
    _canRemove = false;
}

// Both ends count as inside. From 0.5 to 1, a `t` of 0.75 gives 0.5, while 0.4 gives none.
std::optional<double> AParticle::_getT(double start, double end, double t) {
    const double share = (t - start) / (end - start);
    return share >= 0 && share <= 1 ? std::optional(share) : std::nullopt;
}

void AParticle::show(Texture* texture, Point position, double rotation) {
    _image->setTexture(texture);
    _image->setPosition(position);
    _image->setRotation(rotation);
}

void AParticle::dwindle(double scale, double alpha) {
    _image->setScale(_image->scaleX() - scale);
    _image->setAlpha(_image->alpha() - alpha);
}

}  // namespace trx
