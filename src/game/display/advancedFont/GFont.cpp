/*
 * Turns named styles into calls on two managers, one for text fields and one for number displays.
 * Text styles all end in `_getFont`, while number styles go straight to the number manager, which
 * shares glyph atlases between displays. The managers live in one singleton whose constructor
 * registers the fonts, so whichever accessor is called first makes the fonts known before a field
 * is asked for. The settings are a singleton of their own and can be changed without setting that
 * off.
 */
#include "game/display/advancedFont/GFont.hpp"

#include "game/assets/EmbeddedFonts.hpp"
#include "game/display/advancedFont/numberField/MNumberFieldManager.hpp"
#include "game/display/advancedFont/textfield/MTextFieldManager.hpp"
#include "game/display/numbers/AnimatedNumberDisplay.hpp"
#include "game/display/numbers/ShortenedNumberDisplay.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/text/FontLibrary.hpp"

namespace trx {
namespace {

// Every style below uses this face; it must be a name that `Managers` registers.
constexpr const char* displayFont = MTextFieldManager::POETSEN_ONE;

constexpr TextFilter strokeGlow{.blurX = 5, .blurY = 5, .strength = 10, .quality = 1};
// `filtersInRenderPixels` takes a filter with a distance other than 0 for a shadow and sets the
// distance itself, to 3 points, so another nonzero distance here makes no difference there.
constexpr TextFilter strokeShadow{.alpha = 0.8, .distance = 3, .angle = 45};
// In number displays the blur is scaled by the square root of size / 22, times render scale / 1.2,
// provided the distance is 0. At 26 points and scale 2, a blur of 2 becomes about 3.6 pixels.
constexpr TextFilter standardGlow{.blurX = 2, .blurY = 2, .strength = 4, .quality = 2};
constexpr TextFilter strongGlow{.blurX = 2, .blurY = 2, .strength = 10, .quality = 3};

struct Managers {
    // Both managers are constructed before this body runs, so their constructors cannot count on
    // the fonts being registered.
    Managers() {
        const auto embed = [](const char* name, const auto& files) {
            FontLibrary::getInstance().registerFont(name, {files.begin(), files.end()});
        };
        embed(displayFont, EmbeddedFonts::PoetsenOneClass);
        embed(MTextFieldManager::BIG_NOODLE, EmbeddedFonts::OrbitronLightClass);
        embed(MTextFieldManager::WALIBI_HOLAND, EmbeddedFonts::WalibiHollandClass);
    }

    MTextFieldManager texts;
    MNumberFieldManager numbers;
};

}  // namespace

GFont::Settings& GFont::settings() {
    return singleton<Settings>();
}

void GFont::_init() {
    // Called for its side effect alone; once the singleton exists, a further call changes nothing.
    singleton<Managers>();
}

MTextFieldManager& GFont::textManager() {
    return singleton<Managers>().texts;
}

MNumberFieldManager& GFont::m_managerNumber() {
    return singleton<Managers>().numbers;
}

Ref<MTextField> GFont::_getFont(std::string fontName, double size, Color color, TextFilters filters) {
    return textManager()._createNewTextField(std::move(fontName), size, color, std::move(filters));
}

Ref<MTextField> GFont::_getFontStyleClassic(double size, Color color, bool filters) {
    // Without `filters` the list is empty, which leaves the bare glyphs in the same face.
    return _getFont(displayFont, size, color, filters ? TextFilters{strokeGlow, strokeShadow} : TextFilters{});
}

Ref<MTextField> GFont::_getFontStyleShopCoinText(double size, Color color) {
    // The shop's coin, ruby and price styles build the same filter list as the classic one and
    // differ in their default size and colour, so an edit to either stroke filter shows in all
    // four.
    return _getFont(displayFont, size, color, {strokeGlow, strokeShadow});
}

Ref<MTextField> GFont::_getFontStyleShopRubyText(double size, Color color) {
    return _getFont(displayFont, size, color, {strokeGlow, strokeShadow});
}

Ref<MTextField> GFont::_getFontStyleShopPrice(double size, Color color) {
    return _getFont(displayFont, size, color, {strokeGlow, strokeShadow});
}

Ref<MTextField> GFont::_getFontStyleCurrency(double size, Color color) {
    return _getFont(displayFont, size, color, {standardGlow});
}

Ref<MTextField> GFont::_getFontStyleCurrencyRuby(double size, Color color) {
    return _getFont(displayFont, size, color, {standardGlow});
}

Ref<MTextField> GFont::_getFontStyleUpgradeTitle(double size, Color color) {
    return _getFont(displayFont, size, color, {standardGlow});
}

Ref<MTextField> GFont::_getFontStyleSmallestWhite(double size, Color color) {
    return _getFont(displayFont, size, color, {strongGlow});
}

Ref<MTextField> GFont::_getFontStyleSmallWhite(double size, Color color) {
    return _getFont(displayFont, size, color, {strongGlow});
}

Ref<MTextField> GFont::_getFontStyleMediumWhite(double size, Color color) {
    return _getFont(displayFont, size, color, {strongGlow});
}

Ref<MTextField> GFont::_getFontStyleLargeWhite(double size, Color color) {
    return _getFont(displayFont, size, color, {strongGlow});
}

Ref<MTextField> GFont::_getFontStyleHugeWhite(double size, Color color) {
    return _getFont(displayFont, size, color, {strongGlow});
}

Ref<MTextField> GFont::_getFontStyleMediumGold(double size, Color color) {
    return _getFont(displayFont, size, color, {strongGlow});
}

Ref<MTextField> GFont::_getFontStyleHugeGold(double size, Color color) {
    return _getFont(displayFont, size, color, {strongGlow});
}

Ref<MTextField> GFont::_getFontStyleShopBonus(double size, Color color) {
    // Passes no filters, so the empty default of `_getFont` applies.
    return _getFont(displayFont, size, color);
}

Ref<MTextField> GFont::_getFontStyleHugeGoldCustomFilter(double size, Color color, TextFilters filters) {
    return _getFont(displayFont, size, color, std::move(filters));
}

Ref<ShortenedNumberDisplay> GFont::_getNumberDisplayStyleCurrencyCoins(int maxDigits, int registration, int size,
                                                                       Color color) {
    // Size and colour pick the atlas, while `maxDigits` and `registration` belong to the display.
    // Displays that differ only in those two share their glyphs.
    return m_managerNumber().createNewNumberDisplay(maxDigits, registration, displayFont, size, color, {standardGlow});
}

Ref<ShortenedNumberDisplay> GFont::_getNumberDisplayStyleCurrencyGems(int maxDigits, int registration, int size,
                                                                      Color color) {
    return m_managerNumber().createNewNumberDisplay(maxDigits, registration, displayFont, size, color, {standardGlow});
}

Ref<ShortenedNumberDisplay> GFont::_getNumberDisplayStyleLevelNum(int maxDigits, int registration, int size,
                                                                  Color color) {
    return m_managerNumber().createNewNumberDisplay(maxDigits, registration, displayFont, size, color, {standardGlow});
}

Ref<AnimatedNumberDisplay> GFont::_getFontStyleAnimatedCurrencyNumber(int size, Color color) {
    // The filters are not part of the atlas's name. Asked for in the size and colour of an atlas
    // that another style has already built, this display gets that style's outline; the default
    // size of 22 keeps it apart from the coins' 26.
    return m_managerNumber().createNewAnimatedNumberDisplay(displayFont, size, color, {strongGlow});
}

}  // namespace trx
