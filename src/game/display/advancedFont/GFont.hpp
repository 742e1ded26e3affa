#pragma once

#include "game/display/advancedFont/textfield/MTextField.hpp"

namespace trx {

class AnimatedNumberDisplay;
class MNumberFieldManager;
class ShortenedNumberDisplay;

/// The game's text styles. Each factory gives a new field or number display; sizes are in points.
class GFont {
public:
    static constexpr Color COLOR_GREEN = 0x93BD10;
    static constexpr Color COLOR_GOLD = 0xFDC904;
    static constexpr Color COLOR_YELLOW = 0xFFCA00;
    static constexpr Color COLOR_BLACK = 0x000000;
    static constexpr Color COLOR_WHITE = 0xFFFFFF;
    static constexpr Color COLOR_RED = 0xFE3A3B;
    static constexpr Color COLOR_GRAY = 0xC3C8CC;

    /// To be settled before the first text is made.
    struct Settings {
        /// The render pixels per point that text fields are laid out in. They are drawn at the screen's resolution.
        double TEXT_SCALE = 1;
        /// Without effect: number glyphs are both laid out and drawn at the screen's resolution.
        double TEXT_NUMBER_SCALE = 1;
        /// Draws every text field in the plain face.
        bool SYSTEM_FONT_REQUIRED = false;
        bool DISPOSE_BITMAPDATA_WHEN_LOADED_ON_GPU = false;
    };
    static Settings& settings();

    /// Registers the fonts and makes the two managers. The first factory call does so too.
    static void _init();
    static MTextFieldManager& textManager();
    static MNumberFieldManager& m_managerNumber();

    static Ref<MTextField> _getFont(std::string fontName = "big_noodle_titling", double size = 16,
                                    Color color = COLOR_WHITE, TextFilters filters = {});

    // A thick outline and a drop shadow.
    static Ref<MTextField> _getFontStyleClassic(double size = 24, Color color = COLOR_WHITE, bool filters = true);
    static Ref<MTextField> _getFontStyleShopCoinText(double size = 18, Color color = COLOR_GOLD);
    static Ref<MTextField> _getFontStyleShopRubyText(double size = 18, Color color = COLOR_RED);
    static Ref<MTextField> _getFontStyleShopPrice(double size = 18, Color color = COLOR_WHITE);

    // The standard outline.
    static Ref<MTextField> _getFontStyleCurrency(double size = 28, Color color = COLOR_YELLOW);
    static Ref<MTextField> _getFontStyleCurrencyRuby(double size = 28, Color color = COLOR_RED);
    static Ref<MTextField> _getFontStyleUpgradeTitle(double size = 20, Color color = COLOR_YELLOW);

    // The strong outline.
    static Ref<MTextField> _getFontStyleSmallestWhite(double size = 13, Color color = COLOR_WHITE);
    static Ref<MTextField> _getFontStyleSmallWhite(double size = 16, Color color = COLOR_WHITE);
    static Ref<MTextField> _getFontStyleMediumWhite(double size = 20, Color color = COLOR_WHITE);
    static Ref<MTextField> _getFontStyleLargeWhite(double size = 24, Color color = COLOR_WHITE);
    static Ref<MTextField> _getFontStyleHugeWhite(double size = 36, Color color = COLOR_WHITE);
    static Ref<MTextField> _getFontStyleMediumGold(double size = 20, Color color = COLOR_GOLD);
    static Ref<MTextField> _getFontStyleHugeGold(double size = 36, Color color = COLOR_GOLD);

    // No outline.
    static Ref<MTextField> _getFontStyleShopBonus(double size = 13, Color color = COLOR_BLACK);
    static Ref<MTextField> _getFontStyleHugeGoldCustomFilter(double size = 36, Color color = COLOR_GOLD,
                                                             TextFilters filters = {});

    // Numbers. `registration` is one of ShortenedNumberDisplay's constants.
    static Ref<ShortenedNumberDisplay> _getNumberDisplayStyleCurrencyCoins(int maxDigits, int registration,
                                                                           int size = 26, Color color = COLOR_YELLOW);
    static Ref<ShortenedNumberDisplay> _getNumberDisplayStyleCurrencyGems(int maxDigits, int registration,
                                                                          int size = 26, Color color = COLOR_RED);
    static Ref<ShortenedNumberDisplay> _getNumberDisplayStyleLevelNum(int maxDigits, int registration, int size = 20,
                                                                      Color color = COLOR_WHITE);
    static Ref<AnimatedNumberDisplay> _getFontStyleAnimatedCurrencyNumber(int size = 22, Color color = COLOR_YELLOW);
};

}  // namespace trx
