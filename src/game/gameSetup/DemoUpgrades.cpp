/*
 * Registers three leveled upgrades for racer::Car with Game's upgrade manager. Small helpers build
 * the steps and the upgrade, set its initial step and register it under its alias; the further
 * steps are added afterwards through the returned reference. Game must therefore have its upgrade
 * manager before this runs.
 */
#include "game/gameSetup/DemoUpgrades.hpp"

#include "kelve/Game.hpp"
#include "kelve/objects/racer/vehicle/Car.hpp"
#include "kelve/upgrades/LeveledUpgrade.hpp"
#include "kelve/upgrades/UpgradeManager.hpp"

namespace trx {

namespace {

Ref<SingleUpgrade> carStep(std::string title, std::string description, int cost) {
    return make<SingleUpgrade>(UpgradeClass::of<racer::Car>(), std::move(title), std::move(description), nullptr, cost);
}

Ref<SingleUpgrade> initialStep() {
    return carStep("INIT Upgrade", "This will never be shown.", 0);
}

LeveledUpgrade& addCarUpgrade(const std::string& alias, std::string title, Ref<SingleUpgrade> initial) {
    const auto upgrade = make<LeveledUpgrade>(UpgradeClass::of<racer::Car>(), std::move(title), "bla bla bla");
    upgrade->setInitUpgrade(std::move(initial));
    Game::upgradesManager()->addLeveledUpgrade(upgrade, alias);
    // Callers go on adding steps after the local Ref is gone, so they rely on the manager holding
    // the object.
    return *upgrade;
}

}  // namespace

void DemoUpgrades::initUpgrades() {
    const auto stockEngine = initialStep();
    // The initial step sets the value and each later one adds to it: 200, then 300, 400 and 500
    // with all three.
    stockEngine->addIntPU("motorAccel", IPropertyUpgrade::TYPE_SETTER, 200);
    LeveledUpgrade& engine = addCarUpgrade("Car1", "EngineUpgrade", stockEngine);
    for (const char* title : {"TEST UPGRADE 1", "TEST UPGRADE 2", "TEST UPGRADE 3"}) {
        const auto step = carStep(title, "Adds 100 to motorAccel", 1);
        step->addIntPU("motorAccel", IPropertyUpgrade::TYPE_ADDER, 100);
        engine.addUpgrade(step);
    }

    addCarUpgrade("Car2", "Wrecking Ball", initialStep())
        .addUpgrade(carStep("TEST 2 UPGRADE 1", "Currently does nothing.", 0));
    addCarUpgrade("Car3", "Wrecking Ball", initialStep())
        .addUpgrade(carStep("TEST 3 UPGRADE 1", "Currently does nothing.", 1));
}

}  // namespace trx
