/*
 * Drives property upgrades from single changes up to whole chains, with a gadget whose members
 * stand for the kinds an upgrade can act on. An upgrade finds its member by name, along a path of
 * parts if it has one. Steps collect such changes and apply them to registered objects once
 * unlocked; chains unlock steps in order, and the manager counts steps and chains. Costs come back
 * as the sum returned by a reset.
 */
#include "kelve/upgrades/LeveledUpgrade.hpp"
#include "kelve/upgrades/UpgradeManager.hpp"
#include "kelve/upgrades/propertyUpgrade/PropertyUpgrades.hpp"
#include "support/RuntimeFixture.hpp"

namespace trx {

namespace {

constexpr int setter = IPropertyUpgrade::TYPE_SETTER;
constexpr int adder = IPropertyUpgrade::TYPE_ADDER;

// Hands out its members by name in the form that fits them: a field to write, a part to step into,
// or a slot that takes a call, an effect or an image. An unknown name gives an empty member, which
// makes an upgrade fail rather than change something.
struct Gadget : Object, NamedMembers {
    Member member(std::string_view name) override {
        if (name == "power") return field(power);
        if (name == "label") return field(label);
        if (name == "part") return part.get();
        if (name == "fire") return Method{[this](const CallArguments& arguments) { calls.push_back(arguments); }};
        if (name == "hit") return EffectSlot{[this](const Effect& given) { effect = given; }};
        if (name == "look") return ImageSlot{[this](const Ref<DisplayObject>& image) { hasLook = image.get(); }};
        return {};
    }

    double power = 1;
    std::string label = "a";
    Ref<Object> part;
    std::vector<CallArguments> calls;
    Effect effect;
    // Starts as true so that receiving a null image shows as a change.
    bool hasLook = true;
};
struct BigGadget : Gadget {};

Ref<SingleUpgrade> powerStep(int type, int value, int cost, UpgradeClass target = UpgradeClass::of<Gadget>()) {
    const auto step = make<SingleUpgrade>(target, "", "", nullptr, cost);
    step->addIntPU("power", type, value);
    return step;
}

// The initial step sets power to 200 at no cost; three more add 100 each, for 1 + 2 + 4 = 7 in
// total.
Ref<LeveledUpgrade> powerChain() {
    const auto chain = make<LeveledUpgrade>(UpgradeClass::of<Gadget>(), "", "");
    chain->setInitUpgrade(powerStep(setter, 200, 0));
    for (const int cost : {1, 2, 4}) chain->addUpgrade(powerStep(adder, 100, cost));
    return chain;
}

using Upgrades = RuntimeFixture;

TEST_F(Upgrades, EachKindChangesItsMemberAlongItsPath) {
    const auto gadget = make<Gadget>(), part = make<Gadget>();
    // Three ways to fail without an exception: a part on the path is null, the member is text and
    // not a number, or the name is unknown.
    EXPECT_FALSE(PropUpgradeInt("power", setter, 5, {"part"}).applyUpgrade(*gadget));
    EXPECT_FALSE(PropUpgradeInt("label", setter, 5).applyUpgrade(*gadget));
    EXPECT_FALSE(PropUpgradeInt("nothing", setter, 5).applyUpgrade(*gadget));
    gadget->part = part;

    // A step with an empty class takes a gadget as well.
    const auto step = make<SingleUpgrade>(UpgradeClass{}, "", "", nullptr, 0);
    step->addNumberPU("power", adder, 0.5, {"part"});
    step->addStringPU("label", adder, "b");
    step->addFunctionCallPU("fire", CallArguments{2.0, true});
    step->addImagePU("look", "", "wheel");
    // Registering with a locked step changes nothing yet.
    ASSERT_TRUE(step->addUpgradeableObject(*gadget));
    EXPECT_EQ(gadget->label, "a");

    step->unlock();
    // A change added after the unlocking reaches the registered objects at once.
    step->addEffectPU("hit", {.modifier = 7});
    // The path leads to the part, so the gadget's own power stays at 1 and the part's becomes 1 +
    // 0.5.
    EXPECT_EQ(gadget->power, 1);
    EXPECT_EQ(part->power, 1.5);
    EXPECT_EQ(gadget->label, "ab");
    EXPECT_EQ(gadget->calls, std::vector<CallArguments>({{2.0, true}}));
    EXPECT_FALSE(gadget->hasLook);
    EXPECT_EQ(gadget->effect.modifier, 7);
    EXPECT_EQ(step->propertyUpgrades()[0]->toString(), "PropUpgradeNumber for part.power with value 0.5000");
    EXPECT_EQ(step->propertyUpgrades()[2]->toString(), "PropUpgradeFunctionCall for fire with arguments: 2,true");
}

TEST_F(Upgrades, MergingKeepsAddersAndYieldsToSetters) {
    PropUpgradeInt merged("power", adder, 100);
    EXPECT_TRUE(merged.mergeUpgrade(PropUpgradeInt("power", adder, 5)));
    // A number upgrade does not merge into an integer one, and the refusal leaves the value at 100
    // + 5 = 105.
    EXPECT_FALSE(merged.mergeUpgrade(PropUpgradeNumber("power", setter, 1)));
    EXPECT_EQ(std::pair(merged.type(), merged.value()), std::pair(adder, 105));
    // A setter discards what was added before it and also changes the type of the merged upgrade.
    merged.mergeUpgrade(PropUpgradeInt("power", setter, 50));
    EXPECT_EQ(std::pair(merged.type(), merged.value()), std::pair(setter, 50));
}

TEST_F(Upgrades, LateObjectsCatchUpAndAResetRefunds) {
    const auto chain = powerChain();
    const Ref<Gadget> early = make<Gadget>(), late = make<BigGadget>();
    // The chain is for gadgets, so it refuses a step for the derived class, though it accepts an
    // object of that class below.
    EXPECT_FALSE(chain->addUpgrade(powerStep(adder, 1, 1, UpgradeClass::of<BigGadget>())));
    EXPECT_FALSE(chain->addUpgradeableObject(*make<UpgradeManager>()));
    EXPECT_TRUE(chain->addUpgradeableObject(*early));
    EXPECT_FALSE(chain->addUpgradeableObject(*early));

    chain->unlockNextUpgrade();
    chain->unlockNextUpgrade();
    // A late object gets the initial step and both unlocked ones: 200 + 100 + 100 = 400.
    chain->addUpgradeableObject(*late);
    EXPECT_EQ(std::pair(early->power, late->power), std::pair(400.0, 400.0));
    // Replacing the initial step applies the unlocked ones again on top: 10 + 100 + 100 = 210.
    chain->setInitUpgrade(powerStep(setter, 10, 0));
    EXPECT_EQ(late->power, 210);

    // A disposed object is left out of later changes, so early keeps 210 while late falls back to
    // 10. The reset returns 1 + 2 = 3.
    early->dispose();
    EXPECT_EQ(chain->resetUnlockedUpgrades(), 3);
    EXPECT_EQ(std::pair(early->power, late->power), std::pair(210.0, 10.0));
    EXPECT_EQ(chain->nextUpgrade(), chain->singleUpgrades()[0].get());
}

TEST_F(Upgrades, TheManagerCountsBothKindsUnderSharedAliases) {
    const auto manager = make<UpgradeManager>();
    const auto chain = powerChain();
    const auto single = powerStep(adder, 1, 1);
    manager->addSingleUpgrade(single, "x");
    // The second registration takes over the alias, so "x" now answers for the chain. The single
    // upgrade loses its name but still counts in isAllUnlocked.
    manager->addLeveledUpgrade(chain, "x");
    EXPECT_EQ(manager->getSingleUpgrade("x"), nullptr);
    // The argument is what can be spent: the chain's next step costs 1, so 0 buys nothing.
    EXPECT_EQ(manager->getNumOfAvailableLvlUpgrades(0), 0);
    EXPECT_EQ(manager->getNumOfAvailableLvlUpgrades(1), 1);

    while (chain->unlockNextUpgrade()) {
    }
    EXPECT_TRUE(manager->isUpgradeUnlocked("x"));
    EXPECT_FALSE(manager->isUpgradeUnlocked("y"));
    EXPECT_FALSE(manager->isAllUnlocked());
    single->unlock();
    EXPECT_TRUE(manager->isAllUnlocked());
    EXPECT_EQ(manager->resetLvlUpgrades(), 7);
    EXPECT_EQ(manager->numOfUnlockedLvlUpgrades(), 0);
}

}  // namespace

}  // namespace trx
