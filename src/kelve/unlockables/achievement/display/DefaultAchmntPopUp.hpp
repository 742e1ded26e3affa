#pragma once

#include "platform/display/Sprite.hpp"

namespace trx {

class Image;
class NineSliceImage;
class TextField;
class Texture;

/// Announces an unlock. Once on the stage it slides right by its own width, waits, slides back and disposes itself.
class DefaultAchmntPopUp : public Sprite {
public:
    explicit DefaultAchmntPopUp(std::string title, Texture* icon = nullptr);

protected:
    void onAddedToStage() override;
    void setTitle(std::string title);

private:
    void layOut();
    void slideBack();

    Ref<Sprite> _holder;
    Ref<NineSliceImage> _background;
    Ref<Image> _icon;
    Ref<TextField> _title;
};

}  // namespace trx
