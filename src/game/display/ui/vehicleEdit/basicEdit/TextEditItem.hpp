/*
 * Adds a text input after the caption, and lets the owner set and read its text as a plain string.
 */
#pragma once

#include "game/display/ui/vehicleEdit/basicEdit/EditItem.hpp"
#include "game/display/ui/vehicleEdit/basicEdit/EditItemTextures.hpp"
#include "platform/ui/TextInput.hpp"

namespace trx {

/// A caption and a line of text.
class TextEditItem : public LabeledEditItem, public EditItemTextures<TextEditItem> {
public:
    const std::string& inputText() const { return _input->text(); }
    void setInputText(std::string text) { _input->setText(std::move(text)); }

protected:
    void construct() override {
        LabeledEditItem::construct();
        _input = addChild(make<ui::TextInput>());
        _input->setPrompt(placeholder);
        // The swatch belongs to a singleton, so all text items share one texture; PickerEditItem
        // has a pair of its own.
        _input->setBackgroundTexture(getTextInputTexture());
    }

private:
    Ref<ui::TextInput> _input;
};

}  // namespace trx
