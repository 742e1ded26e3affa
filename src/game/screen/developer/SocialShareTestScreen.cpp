/*
 * Stacks five prefilled text fields down the right side of a white page, with a button back.
 */
#include "game/screen/developer/SocialShareTestScreen.hpp"

#include "platform/display/Stage.hpp"
#include "platform/ui/TextInput.hpp"

namespace trx {

void SocialShareTestScreen::initialize() {
    constexpr Point fieldSize{220, 40};
    backgroundColor = 0xFFFFFF;
    addBackButton(plateButton("Back"), 10);

    double y = 0;
    for (const char* text : {"unlock", "vehicle", "me/trundlax", "title---", "description---"}) {
        const auto field = addChild(make<ui::TextInput>(text));
        field->setFontSize(16);
        field->setSize(fieldSize.x, fieldSize.y);
        // On a stage 800 wide, x is 540. Rows 50 apart leave 10 between fields 40 high.
        field->setPosition(Stage::getInstance().stageWidth() - 40 - fieldSize.x, y);
        y += 50;
    }
}

}  // namespace trx
