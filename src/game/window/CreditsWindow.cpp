/*
 * Lays out the credits from the settings as centred lines, with two figures, a logo and a row of
 * link buttons. initialize() fixes the panel width first, because the lines and pictures are
 * placed by it. _addTitle() and _addName() share a running height, so the order of their calls is
 * the order on the panel.
 */
#include "game/window/CreditsWindow.hpp"

#include "game/display/advancedFont/GFont.hpp"
#include "game/display/ui/Fitting.hpp"
#include "game/display/ui/button/ButtonFactory.hpp"
#include "kelve/screen/ACreditsScreen.hpp"
#include "kelve/utils/GridAlign.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/runtime/Settings.hpp"

namespace trx {

namespace {

constexpr int panelPadding = 30;
constexpr int margin = 20;
constexpr int titleSpacing = 40;
constexpr int nameSpacing = 24;

constexpr struct {
    const char* icon;
    const char* linkID;
} links[] = {
    {"credits_facebook", ACreditsScreen::KELV_FACEBOOK},
    {"credits_twitter", ACreditsScreen::KELV_TWITTER},
    {"credits_google", ACreditsScreen::KELV_GOOGLE_PLUS},
    {"credits_youtube", ACreditsScreen::KELV_YOUTUBE},
};

}  // namespace

CreditsWindow::CreditsWindow(Value params) : ABasicExternalWindow(std::move(params)) {
    setCloseOnBackKeyPress(true);
    setCloseOnBarrierClick(false);
}

void CreditsWindow::initialize() {
    // With a close button 40 wide this is 500 + 30 + 40 = 570.
    _panelWidth = toInt32(WIDTH + panelPadding + closeBtn->width());
    updateBackground(_panelWidth, HEIGHT + panelPadding);

    const Settings::Credits& credits = Settings::getInstance().credits;
    // The running height starts at 200, so this title lands at 240 and the name below it at 264.
    // "Music" follows at 304, and its three names at 328, 352 and 376.
    _addTitle("Special Thanks");
    _addName(credits.thanks);
    _addTitle("Music");
    _addName(credits.music);
    _addName(credits.musicLicence);
    _addName(credits.musicLicenceAddress);
    // Placed at a height of its own, so it does not move the running height.
    addLine(GFont::_getFontStyleHugeGold(), "Credits", margin);
    addPictures();
    addLinkButtons();

    ABasicExternalWindow::initialize();
    centerGraphics();
}

void CreditsWindow::_addTitle(std::string_view title) {
    addLine(GFont::_getFontStyleMediumGold(), title, _lineY += titleSpacing);
}

void CreditsWindow::_addName(std::string_view title) {
    // The height advances whatever the text is, so an empty setting still takes up its line.
    addLine(GFont::_getFontStyleMediumWhite(), title, _lineY += nameSpacing);
}

void CreditsWindow::addLine(const Ref<MTextField>& line, std::string_view text, int y) {
    line->_setText(text);
    // Shrinking comes before centring, which uses the final width.
    shrinkToWidth(*line, _panelWidth - 2 * margin);
    graphics->addChild(line)->setPosition(half(_panelWidth - line->width()), y);
}

void CreditsWindow::addPictures() {
    graphics->addChild(imageOf("credits_char01"))->setPosition(margin, 110);
    const auto right = graphics->addChild(imageOf("credits_char02"));
    right->setPosition(_panelWidth - right->width() - margin, 100);
    const auto logo = graphics->addChild(imageOf("credits_kelvgames"));
    logo->setPosition(half(_panelWidth - logo->width()), 86);
}

void CreditsWindow::addLinkButtons() {
    std::vector<Ref<Button>> row;
    for (const auto& link : links) {
        const auto button = graphics->addChild(ButtonFactory::withIcon({}, link.icon));
        button->name = link.icon;
        // Capturing the entry by reference works because the table has static storage and outlives
        // each button.
        button->setReleaseCallback({this, [&link] { ACreditsScreen::openKelvLink(link.linkID); }});
        row.push_back(button);
    }
    // The count comes from the row itself, so it follows the table of links.
    GridAlign::left2RightIrregular(row, std::ssize(row), 186, 180, 10, 0);
}

}  // namespace trx
