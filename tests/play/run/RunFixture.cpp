/*
 * Reads what is visible on the screen and puts a run into the states that tests need. The text
 * helpers build on one walk of the display tree, while the others act on the current run and let
 * the game advance where the physics has to catch up. `startGame` comes first, since the rest need
 * a run.
 */
#include "play/run/RunFixture.hpp"

#include "game/display/advancedFont/textfield/MTextField.hpp"
#include "game/objects/terrain/QuarterCosineTerrain.hpp"
#include "game/objects/vehicle/VehicleRig.hpp"
#include "game/objects/vehicle/parts/VehiclePartWithShapes.hpp"
#include "kelve/window/ExternalWindow.hpp"

namespace trx {

// Hiding an object hides its whole branch: a visible child of an invisible or fully transparent
// parent is not listed. Position is not considered, so objects off the stage are included.
std::vector<DisplayObject*> shownIn(DisplayObject& root) {
    if (!root.visible() || root.alpha() == 0) return {};
    std::vector<DisplayObject*> shown{&root};
    if (const auto* container = dynamic_cast<Sprite*>(&root)) {
        for (DisplayObject* child : container->children()) {
            for (DisplayObject* inner : shownIn(*child)) shown.push_back(inner);
        }
    }
    return shown;
}

std::vector<std::string> textsIn(DisplayObject& root) {
    std::vector<std::string> texts;
    for (DisplayObject* object : shownIn(root)) {
        const auto* field = dynamic_cast<MTextField*>(object);
        if (field && field->_getText() != " " && !field->_getText().empty()) texts.push_back(field->_getText());
    }
    return texts;
}

// The driver is chosen before the experience is set, because `driver()` looks up the current
// driver.
void RunFixture::startGame(int nth, const char* driverID, int experience) {
    game.boot();
    UserData::current().setGamesPlayed(nth - 1);
    PlayerData::current().setCurrentDriverID(driverID);
    driver().setXp(experience);
    game.startRun();
    game.wait(60);
}

std::vector<std::string> RunFixture::windowTexts() const {
    return textsIn(*game.window());
}

void RunFixture::carryTo(double goalX) {
    const QuarterCosineTerrainGen& ground = run().terrain()->getTerrainGenenerator();
    // Moves 300 units a step: from 1000 to 2000 it stops at 1000, 1300, 1600 and 1900. A goal at
    // or behind the vehicle skips the loop.
    for (double along = x(); along < goalX; along += 300) {
        run().moveVehicle(along, -2500);
        game.wait();
    }
    game.wait(10);
    // The vehicle lands at the x of the nearest ground vertex, which can differ from `goalX`, so
    // read the position afterwards.
    const Point level = ground.getNearestVerticle(goalX);
    run().moveVehicle(level.x, level.y - 80);
    game.wait(20);
}

void RunFixture::crash() {
    const Point pivot = vehicle().objectPosition() - Point{0, 120};
    for (VehiclePartWithShapes* part : vehicle().rig()->parts()) {
        // Mirroring through the pivot and adding pi turns the vehicle half round as one piece,
        // keeping the parts' places relative to each other. A part 120 below the pivot ends 120
        // above it.
        part->setPosition(pivot * 2 - part->position());
        part->setRotation(part->rotation() + pi);
    }
    game.waitUntil(
        "the crash", [&] { return vehicle().jointsDeactivated(); }, 120);
}

void RunFixture::drainTank() {
    vehicle().fuelTank().consumeFuel(vehicle().fuelTank().fuel());
}

void RunFixture::giveUp() {
    game.press("WND_OPTIONS");
    game.press("_game_over_window");
}

}  // namespace trx
