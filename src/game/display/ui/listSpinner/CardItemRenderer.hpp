#pragma once

#include "game/display/ui/listSpinner/ListSpinnerItemRenderer.hpp"

namespace trx {

class Image;
class MTextField;

/// What the track and vehicle cards share: a framed preview, a name above and a line of information below. All
/// pictures of a card have the same size and lie over each other.
class CardItemRenderer : public ListSpinnerItemRenderer {
public:
    const MTextField& title() const { return *_title; }
    const MTextField& info() const { return *_info; }

protected:
    /// What a card shows of a catalogue record or a spacer.
    struct Card {
        std::string_view name;
        std::string_view previewTextureName;
        int coinPrice = 0;
        bool locked = false;
        bool spacer = false;
    };

    static constexpr Color tintFor(bool locked) { return locked ? 0x787878 : 0xFFFFFF; }

    /// For initialize(). The backdrop, if any, lies between the frame and the preview.
    void buildCard(Ref<MTextField> info, Ref<Image> backdrop = nullptr);
    void showCard(const Card& card);
    /// The empty text hides the line.
    void showInfo(std::string_view markup, bool withCoin);
    void showNoItem();

    Point middle() const;

    Ref<MTextField> _title;

private:
    void showPreview(std::string_view textureName);

    Ref<Image> _frame;
    Ref<Image> _preview;
    Ref<Image> _bands;
    Ref<Image> _coin;
    Ref<MTextField> _info;
};

}  // namespace trx
