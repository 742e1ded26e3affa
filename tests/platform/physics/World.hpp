#pragma once

#include "platform/physics/Body.hpp"
#include "platform/physics/Space.hpp"

#include <gtest/gtest.h>

namespace trx::physics {

/// A space with gravity 300, and ways to fill and run it.
class World : public testing::Test, public Owner {
protected:
    static constexpr double frame = 0.025;

    Ref<Body> add(Shape shape, Point position, BodyType type = BodyType::Dynamic) {
        auto body = make<Body>(type, position);
        body->addShape(std::move(shape));
        body->setSpace(space);
        return body;
    }
    /// Its surface is at y 0.
    Ref<Body> addGround(const Material& material = {}) {
        return add(Shape::rectangle({-5000, 0, 10000, 200}, material), {}, BodyType::Static);
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) space->step(frame);
    }
    void TearDown() override { space = nullptr; }

    Ref<Space> space = make<Space>(Point{0, 300});
};

}  // namespace trx::physics
