#pragma once

#include "kelve/assets/AAssets.hpp"
#include "platform/core/MissingContent.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "support/Finger.hpp"
#include "support/GameFixture.hpp"

namespace trx {

/// The started game with a blank board over its screen, for trying widgets with the real art. A picture that is asked
/// for and missing fails the test.
class WidgetFixture : public GameFixture {
protected:
    void SetUp() override {
        game.waitUntil("the start-up", [] { return AAssets::getScale9Textures("screwed") != nullptr; });
        game.wait(60);
        Stage& stage = Stage::getInstance();
        board = stage.addChild(make<Sprite>());
        board->addChild(make<Quad>(stage.stageWidth(), stage.stageHeight(), 0x8BC5EE));
    }

    void TearDown() override {
        EXPECT_EQ(MissingContent::names(), std::vector<std::string>{});
        GameFixture::TearDown();
    }

    /// Puts a widget on the board, which keeps it.
    template <class T>
    T& show(const Ref<T>& widget, Point position = {200, 200}) {
        board->addChild(widget)->setPosition(position);
        return *widget;
    }

    Weak<Sprite> board;
    Finger finger{[this] { game.wait(); }};
};

}  // namespace trx
