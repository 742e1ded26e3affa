#pragma once

#include "platform/display/Sprite.hpp"

namespace trx {

class NineSliceImage;
class TextField;

/// A hover panel: a title, a description, and a last row with a label and an amount. It takes no touches.
class RollOverPanel : public Sprite {
public:
    struct Metrics {
        double offsetX = 5;
        double offsetY = 5;
        double maxWidth = 0;
        double spacingY = 0;
    };

    TextField& titleTF() const { return *_title; }
    TextField& descriptionTF() const { return *_description; }
    /// Goes behind everything, in place of the previous one.
    void setBackground(Ref<NineSliceImage> background);

protected:
    RollOverPanel(double titleSize, std::string amountLabel, std::string amount, bool showAmount);

    void construct() override;
    /// Runs once, between the making of the texts and the first layout.
    virtual void initialize() {}
    virtual const Metrics& metrics() const = 0;

    void layOut();
    /// Changes one of the texts, and lays the panel out again.
    void write(TextField& field, std::string text);

    const Ref<TextField> _title;
    const Ref<TextField> _description;
    const Ref<TextField> _amountLabel;
    const Ref<TextField> _amount;
    bool _showAmount;

private:
    Ref<NineSliceImage> _background;
};

}  // namespace trx
