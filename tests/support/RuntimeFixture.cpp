/*
 * Builds a headless Runtime for a test and collects the errors that reach the ErrorEdge during its
 * life. The listener, the seed and the rasterizer's setting come before the Runtime, so that they
 * already apply while it starts.
 */
#include "support/RuntimeFixture.hpp"

#include "harness/support/Rasterizer.hpp"
#include "platform/core/Random.hpp"

namespace trx {

RuntimeFixture::RuntimeFixture(PixelSize window, ServiceMode services) {
    ErrorEdge::getInstance().uncaught.add(&_errorWatch,
                                          [this](const UncaughtError& error) { _errors.push_back(error); });
    seedRandom(1);
    rasterizeOnTheDrawingThread();
    _runtime.emplace(
        LaunchOptions{.window = window, .dataDir = dataFolder.path(), .services = services, .headless = true});
}

RuntimeFixture::~RuntimeFixture() {
    endLifetime();  // a derived fixture's members are gone already
    _runtime.reset();
    // Comes after the Runtime is destroyed, so errors raised during its shutdown fail the test as
    // well; those handed out by takeErrors() are no longer listed.
    for (const UncaughtError& error : _errors) ADD_FAILURE() << "Uncaught " << error.name << ": " << error.message;
}

void RuntimeFixture::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) _runtime->step();
}

void RuntimeFixture::skip(int frames) {
    for (int frame = 0; frame < frames; ++frame) _runtime->step(false);
}

Snapshot RuntimeFixture::snapshot() {
    _runtime->redraw();
    return _runtime->window().capture();
}

}  // namespace trx
