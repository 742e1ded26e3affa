/*
 * Opens game windows one at a time and compares the places and sizes of their parts with fixed
 * numbers and with one another. A table pairs a function that makes a window with a function that
 * measures it. The single parameterised test opens the window, lets it settle, and wraps it in a
 * view that finds parts by type, name or texture. Boxes are taken in the coordinates of the
 * window's content layer, so they do not depend on where that layer stands. Several lookups go by
 * drawing order, so reordering a window's parts can change what is measured.
 */
#include "Menus.hpp"
#include "game/display/advancedFont/textfield/MTextField.hpp"
#include "game/display/ui/Fitting.hpp"
#include "game/display/ui/upgrade/UpgradeProgressBar.hpp"
#include "game/gameSetup/drivers/DriverBonuses.hpp"
#include "game/gameSetup/vehicles/UpgradeConstants.hpp"
#include "game/mobile/facebook/social/SocialUnlockWindow.hpp"
#include "game/window/BuyBonusWindow.hpp"
#include "game/window/BuyDriverWindow.hpp"
#include "game/window/BuyLevelWindow.hpp"
#include "game/window/BuyUpgradeWindow.hpp"
#include "game/window/DriverBonusInfoWindow.hpp"
#include "game/window/DriverBonusPurchaseWindow.hpp"
#include "game/window/DriverPickWindow.hpp"
#include "game/window/FreezeWindow.hpp"
#include "game/window/NotificationWindow.hpp"
#include "game/window/OptionsMainMenuWindow.hpp"
#include "game/window/PhotoShareWindow.hpp"
#include "kelve/assets/AAssets.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/NineSliceImage.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite3D.hpp"
#include "platform/display/Stage.hpp"
#include "platform/text/TextFormat.hpp"
#include "platform/ui/Scroller.hpp"

#include <functional>

namespace trx {
namespace {

/// One number of a window's layout, as measured and as it must be: within a point, or exactly for a yes or no.
struct Measure {
    // In the initialisers the bare name measured means the parameter, not the member, so decltype
    // still sees the type the caller passed. A comparison such as a == b arrives as bool and must
    // match exactly; with a tolerance of 1, false (0) would pass for true (1). The member is a
    // double and could not tell the two apart.
    Measure(std::string what, auto measured, auto wanted)
        : what(std::move(what)),
          measured(static_cast<double>(measured)),
          wanted(static_cast<double>(wanted)),
          tolerance(std::is_same_v<decltype(measured), bool> ? 0 : 1) {}

    std::string what;
    double measured;
    double wanted;
    double tolerance;
};

/// A window open on the title screen and at rest, seen through its content layer.
class Opened {
public:
    // The loop does not stop at the first match, so with several Sprite3D children the last one
    // becomes the content. The other methods dereference _content, so the window must have at
    // least one such child.
    Opened(Harness& game, ExternalWindow& window) : _game(game), _window(window) {
        for (DisplayObject* child : window.children()) {
            if (auto* layer = dynamic_cast<Sprite3D*>(child)) _content = layer;
        }
    }

    Sprite& content() const { return *_content; }
    // The overload is chosen by the static type of the argument: a text passed as a plain
    // DisplayObject would be measured here, by its bounds.
    Rectangle box(const DisplayObject& part) const { return part.boundsIn(*_content); }
    /// A text's box as it is laid out, in whole points, not as its pixels snap.
    Rectangle box(const MTextField& text) const {
        // x() and y() are taken as they stand, without conversion, so this matches the other boxes
        // only for a text whose parent shares the content's origin.
        return {text.x(), text.y(), static_cast<double>(text._width()), static_cast<double>(text._height())};
    }
    // Asks the whole game for the id, not just this window, and dereferences the answer, so the
    // button must be on show when this is called.
    Button& button(std::string_view id) const { return *_game.findButton(id); }

    /// The parts of the content of class T, in the order they are drawn.
    template <class T>
    std::vector<T*> all() const {
        std::vector<T*> found;
        collect(*_content, found);
        return found;
    }
    template <class T>
    T& first() const {
        // at(0) throws when the content has no such part, which fails the test at once instead of
        // reading past an empty vector.
        return *all<T>().at(0);
    }
    // Matches the button's own name within the content, for a button that is not looked up by its
    // id. When two share a name, the one drawn first wins.
    Button& named(std::string_view name) const {
        for (Button* button : all<Button>()) {
            if (button->name == name) return *button;
        }
        throw std::runtime_error("no button " + std::string(name));
    }
    // Compares textures rather than names, since an image keeps its texture; the first image drawn
    // with that texture is returned.
    Image& imageOf(std::string_view textureName) const {
        for (Image* image : all<Image>()) {
            if (image->texture() == AAssets::getTexture(textureName)) return *image;
        }
        throw std::runtime_error("no image of " + std::string(textureName));
    }

private:
    // Walks the tree depth first, adding a part before the parts inside it, which gives the
    // drawing order. The root itself is not added.
    template <class T>
    static void collect(Sprite& root, std::vector<T*>& found) {
        for (DisplayObject* child : root.children()) {
            if (auto* part = dynamic_cast<T*>(child)) found.push_back(part);
            // A button is collected when T matches it, but its inside is not entered. Labels and
            // icons on buttons therefore stay out of the lists, and all<MTextField>().back() can
            // mean the window's last text rather than the caption of its button.
            if (auto* group = dynamic_cast<Sprite*>(child); group && !dynamic_cast<Button*>(child)) {
                collect(*group, found);
            }
        }
    }

    Harness& _game;
    ExternalWindow& _window;
    Sprite3D* _content = nullptr;
};

// Both steps are functions because the table is built at program start, before a game is running.
// Some windows need a live game to be made: the photo window takes a snapshot of the stage.
struct WindowCase {
    const char* name;
    std::function<Ref<ExternalWindow>()> make;
    std::function<std::vector<Measure>(const Opened&)> measure;
};

// GoogleTest finds this function by argument lookup and uses it to print the parameter; otherwise
// it would fall back on dumping the bytes of the struct.
void PrintTo(const WindowCase& windowCase, std::ostream* out) {
    *out << windowCase.name;
}

// Passed to the window in the BuyButtonRow case and expected back as the position of its content.
constexpr Point buyAnchor{400, 300};

/// A message sits 10 points in from the panel's edges, and 10 over its OK.
std::vector<Measure> messageLayout(const Opened& window, bool withButton) {
    const Rectangle text = window.box(window.first<MTextField>());
    const Rectangle panel = window.box(window.first<NineSliceImage>());
    std::vector<Measure> measures{
        {"text x", text.x, 10},
        {"text y", text.y, 10},
        {"text width", text.width, 300},
        {"panel width", panel.width, text.right() + 10},
    };
    if (!withButton) {
        // The height follows the text, rounded up before the margin is added: a text that ends at
        // 47.3 needs a panel of 48 + 10 = 58. The comparison in the next measure yields a bool, so
        // it has to hold exactly.
        measures.push_back({"panel height", panel.height, std::ceil(text.bottom()) + 10});
        measures.push_back({"text centred", window.first<MTextField>()._align() == TextAlign::Center, 1});
        return measures;
    }
    const Rectangle ok = window.box(window.button("close_WND"));
    measures.push_back({"text left-aligned", window.first<MTextField>()._align() == TextAlign::Left, 1});
    // Centres the button under the 300 points of text: a button 100 wide starts at 10 + 100 = 110
    // and leaves 100 on its other side.
    measures.push_back({"OK x", ok.x, 10 + half(300 - ok.width)});
    measures.push_back({"OK y", ok.y, text.bottom() + 10});
    measures.push_back({"panel height", panel.height, std::ceil(ok.bottom()) + 10});
    return measures;
}

/// The question of a buy window, its width and the gap over its button.
std::vector<Measure> questionLayout(const Opened& window, double width, double gap) {
    // The question has to be the last text drawn outside a button. For a width of 350 the button's
    // middle is expected at 15 + 175 = 190 and the panel's width at 15 + 350 + 30 = 395; for 300
    // they are 165 and 345.
    const Rectangle question = window.box(*window.all<MTextField>().back());
    const Rectangle buy = window.box(window.button("buy"));
    const Rectangle panel = window.box(window.first<NineSliceImage>());
    return {
        {"question x", question.x, 15},
        {"question width", question.width, width},
        {"button middle", buy.center().x, 15 + width / 2},
        {"button y", buy.y, question.bottom() + gap},
        {"panel width", panel.width, 15 + width + 30},
        {"panel height", panel.height, buy.bottom() + 10},
    };
}

const WindowCase windowCases[] = {
    {"BuyDriver", [] { return make<BuyDriverWindow>("pk"); },
     [](const Opened& window) { return questionLayout(window, 350, 30); }},
    {"BuyBonus", [] { return make<BuyBonusWindow>("_dr_accel", "dm"); },
     [](const Opened& window) {
         auto measures = questionLayout(window, 300, 10);
         // The shared helper leaves the question's height in the window open, so this case adds
         // it.
         measures.push_back({"question y", window.all<MTextField>().back()->y(), 30});
         return measures;
     }},
    {"Notification",
     [] {
         return make<NotificationWindow>(Value::map({{"text", "Post failed, you may try again."}}));
     },
     [](const Opened& window) { return messageLayout(window, true); }},
    {"Freeze",
     [] {
         return make<FreezeWindow>(Value::map({{"text", "Posting to facebook..."}}));
     },
     [](const Opened& window) { return messageLayout(window, false); }},
    {"BuyButtonRow", [] { return make<BuyLevelWindow>("lvl_01", buyAnchor); },
     [](const Opened& window) {
         // The content's origin lies between the two buttons: cancel ends 15 to its left and OK
         // starts 15 to its right, a gap of 30. Both tops are 5 above the origin.
         const Rectangle cancel = window.box(window.button("close_WND"));
         const Rectangle ok = window.box(window.button("buy"));
         return std::vector<Measure>{
             {"content x", window.content().x(), buyAnchor.x},
             {"content y", window.content().y(), buyAnchor.y},
             {"cancel right", cancel.right(), -15},
             {"OK x", ok.x, 15},
             {"cancel y", cancel.y, -5},
             {"OK y", ok.y, -5},
         };
     }},
    {"Options", [] { return make<OptionsMainMenuWindow>(); },
     [](const Opened& window) {
         // The close button hangs over the panel's corner by 5 points both ways. With a sound
         // button 100 wide and a close button 40 wide, the panel is 100 + 30 + 40 = 170 wide, and
         // close runs from 135 to 175.
         const Rectangle sound = window.box(window.button("sound"));
         const Rectangle close = window.box(window.button("close_WND"));
         const Rectangle panel = window.box(window.first<NineSliceImage>());
         return std::vector<Measure>{
             {"sound x", sound.x, 15},
             {"sound y", sound.y, 15},
             {"panel width", panel.width, sound.width + 30 + close.width},
             {"panel height", panel.height, sound.height + 30},
             {"close x", close.x, panel.width - close.width + 5},
             {"close y", close.y, -5},
         };
     }},
    {"Unlock",
     [] {
         // This imageOf is a free function that supplies the picture; the measuring step then
         // finds that picture again through the member of the same name.
         return make<SocialUnlockWindow>(imageOf("head_max"), "driver", "dm", "Driver", "Max", "I have a new driver");
     },
     [](const Opened& window) {
         const Rectangle sign = window.box(window.imageOf("sing_red"));
         // The picture is compared by its own x() and y() and not by its box, because that point
         // is expected to be its middle: halfway across the sign and 45% of the way down, so 90
         // below the top of a sign 200 high.
         const Image& picture = window.imageOf("head_max");
         const Rectangle close = window.box(window.button("close"));
         const Rectangle share = window.box(window.button("share"));
         // Drawing order decides which line is which. The second is expected to start 10 points
         // above the bottom of the first, so their boxes overlap on purpose.
         const auto lines = window.all<MTextField>();
         const Rectangle first = window.box(*lines.at(0));
         const Rectangle second = window.box(*lines.at(1));
         return std::vector<Measure>{
             {"picture middle x", picture.x(), sign.x + half(sign.width)},
             {"picture middle y", picture.y(), sign.y + sign.height * 0.45},
             {"first line y", first.y, sign.y + sign.height * 0.668},
             {"first line width", first.width, sign.width},
             {"second line y", second.y, first.bottom() - 10},
             {"close x", close.x, 0},
             {"close y", close.y, 0},
             {"share x", share.x, sign.x + half(sign.width - share.width)},
             {"share y", share.y, sign.bottom() + 10},
         };
     }},
    {"Photo", [] { return make<PhotoShareWindow>(std::make_shared<Bitmap>(Stage::getInstance().snapshot())); },
     [](const Opened& window) {
         // The photo must be the last image drawn outside a button. A texture 1280 wide is shown
         // 384 wide, on paper of 384 * 1.06 = 407.04, or 407 in whole points.
         Image* photo = window.all<Image>().back();
         const double shownWidth = photo->texture()->width() * 0.3;
         const double shownHeight = photo->texture()->height() * 0.3;
         const NineSliceImage& print = window.first<NineSliceImage>();
         const Rectangle paper = window.box(print);
         const Rectangle edge = window.box(*window.all<Quad>().at(0));
         // Moves the edge into the paper's own coordinates, which is what keepsFree is asked about
         // below. The second keepsFree check probes a 2 by 2 square at the middle of the top side
         // and expects it not to be free; this shows that there is a rim there, so the first check
         // cannot pass merely for want of one.
         const Rectangle edgeOnPaper{edge.x - paper.x, edge.y - paper.y, edge.width, edge.height};
         const Rectangle shown = window.box(*photo);
         const Rectangle share = window.box(window.button("share"));
         const Rectangle cancel = window.box(window.button("cancel"));
         // The two buttons are placed as a group, so their height on the screen is checked on
         // their common parent.
         const DisplayObject& buttons = *window.button("share").parent();
         return std::vector<Measure>{
             {"photo width", shown.width, shownWidth},
             {"photo height", shown.height, shownHeight},
             {"paper width", paper.width, toInt32(shownWidth * 1.06)},
             {"paper height", paper.height, toInt32(shownHeight * 1.28)},
             {"paper top border", shown.y - paper.y, half(toInt32(shownHeight * 1.06)) - shownHeight / 2},
             {"edge left", shown.x - edge.x, 1.25},
             {"edge right", edge.right() - shown.right(), 0.75},
             {"paper colour", print.color(), 0xEEEEEE},
             // The photo keeps clear of the paper's rim, which is drawn at its picture's size, more than a point wide.
             {"edge clear of the paper's rim", print.keepsFree(edgeOnPaper), 1},
             {"rim wider than a point", print.keepsFree({paper.width / 2 - 1, 1, 2, 2}), 0},
             {"share right", share.right(), -30},
             {"cancel x", cancel.x, 30},
             {"buttons' y", buttons.y(), half(Stage::getInstance().stageHeight()) - buttons.pivotY() - 30},
         };
     }},
    {"BuyUpgrade", [] { return make<BuyUpgradeWindow>(UpgradeConstants::ENGINE_UPGRADES); },
     [](const Opened& window) {
         // The text beside the icon must end level with the button's right side. With an icon 60
         // wide and a button 100 wide, the title starts at 15 + 60 + 10 = 85 and the text is 280 +
         // 10 + 100 - 70 = 320 wide, ending at 405; the button runs from 305 to 405 and the panel
         // is 415 wide.
         const Rectangle icon = window.box(window.imageOf("btn_ico_engine"));
         const Rectangle buy = window.box(window.button("buy"));
         const Rectangle pips = window.box(window.first<UpgradeProgressBar>());
         const Rectangle title = window.box(*window.all<MTextField>().at(0));
         const Rectangle description = window.box(*window.all<MTextField>().at(1));
         const Rectangle panel = window.box(window.first<NineSliceImage>());
         return std::vector<Measure>{
             {"icon x", icon.x, 15},
             {"icon y", icon.y, 15},
             {"title x", title.x, icon.right() + 10},
             {"title y", title.y, 15},
             {"description y", description.y, title.bottom() + 2},
             {"text width", description.width, 280 + 10 + buy.width - (icon.width + 10)},
             {"pips x", pips.x, 15},
             {"pips middle", pips.center().y, buy.center().y},
             {"button x", buy.x, 15 + 280 + 10},
             {"button y", buy.y, icon.bottom() + 10},
             {"panel width", panel.width, buy.right() + 10},
             {"panel height", panel.height, buy.bottom() + 10},
         };
     }},
    {"BonusOffers", [] { return make<DriverBonusPurchaseWindow>(1, "dm"); },
     [](const Opened& window) {
         const Rectangle title = window.box(window.first<MTextField>());
         // Different offers fix different sides of the panel: this one its top left corner,
         // _dr_tires its bottom and _dr_fuel its right side.
         const Rectangle first = window.box(window.button("_dr_cash"));
         const Rectangle last = window.box(window.button("_dr_tires"));
         const Rectangle fuel = window.box(window.button("_dr_fuel"));
         const Rectangle panel = window.box(window.first<NineSliceImage>());
         return std::vector<Measure>{
             {"title y", title.y, 20},
             {"title width", title.width, panel.width},
             {"first offer x", first.x, 30},
             {"first offer y", first.y, 80},
             {"panel width", panel.width, fuel.right() + 30},
             {"panel height", panel.height, last.bottom() + 20},
         };
     }},
    {"BonusInfo", [] { return make<DriverBonusInfoWindow>("_dr_accel"); },
     [](const Opened& window) {
         const Rectangle title = window.box(*window.all<MTextField>().at(0));
         const Rectangle description = window.box(*window.all<MTextField>().at(1));
         const Rectangle icon = window.box(window.imageOf(DriverBonuses::getBonusTextureName("_dr_accel")));
         const Rectangle panel = window.box(window.first<NineSliceImage>());
         // The icon and the description are centred on each other, and either may be the taller.
         // Their union gives the top and bottom of the row in both cases. With an icon 50 wide,
         // the description runs from 90 for 240 points and ends at 330, 20 short of the panel's
         // 350.
         const Rectangle row = icon.united(description);
         return std::vector<Measure>{
             {"title x", title.x, 20},
             {"title y", title.y, 20},
             {"title width", title.width, 310},
             {"icon x", icon.x, 20},
             {"description x", description.x, 40 + icon.width},
             {"description width", description.width, 290 - icon.width},
             {"row y", row.y, title.bottom() + 20},
             {"row middle", icon.center().y, description.center().y},
             {"panel width", panel.width, 350},
             {"panel height", panel.height, row.bottom() + 20},
         };
     }},
    {"DriverPicker", [] { return make<DriverPickWindow>(); },
     [](const Opened& window) {
         const Rectangle roster = window.box(window.first<ui::Scroller>());
         const Rectangle panel = window.box(window.first<NineSliceImage>());
         // The name and the purchase button are expected to share a middle 100 points into this
         // group, so both are measured from the group's origin.
         const DisplayObject& details = *window.named("buyDriver").parent();
         const Rectangle purchase = window.box(window.named("buyDriver"));
         const Rectangle share = window.box(window.button("OGRAPH_SHARE_WND"));
         const MTextField* name = nullptr;
         // Looks through direct children alone and keeps the first text, so a text added to the
         // group ahead of the name would be measured in its place. The cast to a reference throws
         // if the parent is not a Sprite.
         for (DisplayObject* part : dynamic_cast<const Sprite&>(details).children()) {
             if (!name) name = dynamic_cast<MTextField*>(part);
         }
         return std::vector<Measure>{
             {"name width", name->_width(), 280},
             {"name middle", name->x() + name->_width() / 2.0, 100},
             {"roster x", roster.x, 15},
             {"roster y", roster.y, 15},
             {"roster height", roster.height, panel.height - 30},
             {"details x", details.x(), roster.right() + 20},
             {"details y", details.y(), 25},
             {"purchase middle", purchase.center().x - details.x(), 100},
             {"share x", share.x, purchase.right() + 10},
             {"share middle", share.center().y, purchase.center().y},
             {"right margin", panel.right() - share.right(), 30},
         };
     }},
};

// The game comes from the fixture; WithParamInterface adds the table row to a fixture that was not
// written for parameters.
class WindowLayout : public MenusTest, public testing::WithParamInterface<WindowCase> {};

TEST_P(WindowLayout, KeepsItsNumbers) {
    // Made inside the test body, when the fixture's game exists. This reference also keeps the
    // window alive while it is being measured.
    const Ref<ExternalWindow> window = GetParam().make();
    game.screen()->openExternalWindow(window);
    game.wait(1);
    game.untilWindow(game.windowName());
    // Parts may still be moving when the window first counts as open, so the numbers are read
    // after a further wait.
    game.wait(60);
    // Opened is a temporary and need not outlive the call, since the measures hold copied numbers
    // and names. EXPECT_NEAR lets the loop go on, so one run reports every number that is off.
    for (const auto& [what, measured, wanted, tolerance] : GetParam().measure(Opened(game, *window))) {
        EXPECT_NEAR(measured, wanted, tolerance) << what;
    }
}

// The row's name becomes the end of the test's name, as in
// Windows/WindowLayout.KeepsItsNumbers/BuyDriver. GoogleTest requires these names to be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Windows, WindowLayout, testing::ValuesIn(windowCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace trx
