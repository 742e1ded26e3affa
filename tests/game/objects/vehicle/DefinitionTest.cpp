/*
 * Checks how vehicle definitions are filled from stored bags, saved, searched and handed out by
 * the bank. A definition's data lives in a store named "d_" plus its ID, so the tests plant data
 * by writing to that store before the definition is created. In the bank tests the order matters,
 * as the first look-up is what wipes or completes the stored data.
 */
#include "game/objects/vehicle/definitions/VehicleDef.hpp"
#include "game/objects/vehicle/definitions/VehicleDefinitionBank.hpp"
#include "game/objects/vehicle/definitions/vehicles/PremadeVehicles.hpp"
#include "platform/core/Errors.hpp"
#include "platform/storage/Stores.hpp"

#include <gmock/gmock.h>

#include <span>

namespace trx {
namespace {

using testing::ElementsAre;

VehicleDefinitionBank& bank() {
    return VehicleDefinitionBank::getInstance();
}

Value contentOf(const std::string& vehicleID) {
    return Stores::getInstance().data("d_" + vehicleID).toPlain();
}

TEST(DefinitionRecords, KeepWhatABagLacksAndConvertWhatItHas) {
    LineJointDef joint;
    joint.anchor1Pos = joint.anchor2Pos = {3, 3};
    // anchor1Pos loses its old x of 3, because a point in the bag replaces the whole field, while
    // anchor2Pos, which the bag lacks, keeps (3, 3). The other values have the wrong kind on
    // purpose: text turns into a flag or a number, a number into text, and none into 0.
    joint.loadFromObject(Value::map({{"anchor1Pos", Value::map({{"y", 7}})},
                                     {"stiff", ""},
                                     {"jointMin", "2.5"},
                                     {"damping", {}},
                                     {"objectID", 12}}));
    EXPECT_EQ(joint.anchor1Pos, (Point{0, 7}));
    EXPECT_EQ(joint.anchor2Pos, (Point{3, 3}));
    EXPECT_EQ(joint.direction, (Point{0.001, 1}));
    EXPECT_FALSE(joint.stiff);
    EXPECT_EQ(joint.jointMin, 2.5);
    EXPECT_EQ(joint.damping, 0);
    EXPECT_EQ(joint.objectID, "12");
    EXPECT_TRUE(joint.toStored()["joinedObject1ID"].isNone());

    WheelDef wheel;
    const Value box = Value::map({{"gType", "rectangle"}, {"topLeft", Value::map({{"x", 5}})}});
    wheel.loadFromObject(Value::map({{"graphicLayer", -2.7},
                                     {"material", "rubber"},
                                     {"shapes", Value::list({Value::map({{"gType", "undef"}}), Value(), box})}}));
    // The fraction is cut off towards zero; rounding down would give -3.
    EXPECT_EQ(wheel.graphicLayer, -2);
    EXPECT_EQ(wheel.material.getPhysicsMaterial(), physics::Material());
    ASSERT_EQ(wheel.shapes.size(), 1u);
    // The missing y comes out as -10, unlike the missing x of anchor1Pos above, which became 0.
    EXPECT_EQ(dynamic_cast<RectangleDef&>(*wheel.shapes[0]).topLeft, (Point{5, -10}));
}

TEST(VehicleDefinitions, AreSavedWithTheirLiveRecordsAndComeBackWhole) {
    VehicleDef truck("first");
    Truck::getDefinition(truck);
    // The nested record is changed in place and no setter is told, so saveData has to read the
    // live records.
    truck.bodies()[1]->shapes[1]->offset = {4, 5};
    truck.saveData();
    const Value saved = Stores::getInstance().flushedData("d_first");
    EXPECT_EQ(saved["_bodies"].items()[1]["shapes"].items()[1]["offset"]["y"], Value(5));

    DataStorage copy("d_second");
    for (const auto& [key, value] : saved.members()) copy.set(key, value);
    const VehicleDef loaded("second");
    EXPECT_TRUE(loaded.initializedFromSave());
    EXPECT_EQ(loaded.wheels().size(), 5u);
    EXPECT_EQ(loaded.fuelConsumptionPerSimTick(), 0.006);
    EXPECT_EQ(contentOf("second"), saved);
}

TEST(VehicleDefinitions, FindAndRemoveRecordsByID) {
    VehicleDef car("car");
    Mustang::getDefinition(Atm::getDefinition(car));
    EXPECT_EQ(car._suspensionPower, 0.05);  // which only the first table sets
    car.bodies()[3]->objectID = "";
    // The joint now shares its ID with a wheel. getPartDefWFromID finds the wheel first and
    // reaches the joint once the wheel is removed, while getPartDefWithShapeFromID doesn't fall
    // back on the joint.
    car.motorJoints()[0]->objectID = "wheel2";
    EXPECT_THAT(car.getIDs(), ElementsAre("chassis", "Max_Body", "Max_Head", "wheel1", "wheel2"));
    EXPECT_EQ(car.getPartDefWFromID("__rotor__"), car.rotor());
    // The rotor can be found by its ID but not removed by it.
    EXPECT_EQ(car.removePartDefWFromID("__rotor__"), nullptr);

    const auto wheel = car.wheels()[1];
    EXPECT_EQ(car.removePartDefWFromID("wheel2"), wheel);
    EXPECT_EQ(car.getPartDefWithShapeFromID("wheel2"), nullptr);
    EXPECT_EQ(car.getPartDefWFromID("wheel2"), car.motorJoints()[0]);
}

TEST(DefinitionBank, GoldVariantsDifferOnlyInTextures) {
    const std::pair<std::string, int> retextured[] = {{"MUSTANG", 1},  {"MOTORBIKE", 1},    {"BUGGY", 1},
                                                      {"ATV", 1},      {"MONSTERTRUCK", 1}, {"TRUCK", 2},
                                                      {"DRAGSTER", 1}, {"TRACTOR", 1},      {"TRAIN", 10}};
    for (const auto& [id, expected] : retextured) {
        const auto plain = bank().getExistingVehicleDef(id);
        const auto gold = bank().getExistingVehicleDef(id + "_GOLD");
        int different = 0;
        for (const std::string& part : plain->getIDs()) {
            const std::string& texture = plain->getPartDefWithShapeFromID(part)->textureName;
            // The exchange counts a differing texture and at the same time gives the gold part the
            // plain one, so that the contents can be compared as a whole below.
            different += std::exchange(gold->getPartDefWithShapeFromID(part)->textureName, texture) != texture;
        }
        EXPECT_EQ(different, expected) << id;
        EXPECT_EQ(contentOf(id), contentOf(id + "_GOLD")) << id;
    }
}

TEST(DefinitionBank, WipesASavedEditAtTheFirstLookUpAndThenServesOneDefinition) {
    // The edit is stored before the bank first looks the vehicle up. The 99 must give way to the
    // built-in 3, and its entry must vanish from the store as well.
    VehicleDef edited("BUGGY");
    edited.setFuelTankVolume(99);
    edited.saveData();

    const auto buggy = bank().getExistingVehicleDef("BUGGY");
    EXPECT_EQ(buggy->fuelTankVolume(), 3);
    EXPECT_TRUE(Stores::getInstance().flushedData("d_BUGGY")["_fuelTankVol"].isNone());
    EXPECT_EQ(bank().getExistingVehicleDef("BUGGY"), buggy);

    buggy->wheels().clear();
    bank().deleteVehicle("BUGGY");
    EXPECT_EQ(bank().getExistingVehicleDef("BUGGY")->wheels().size(), 2u);
    EXPECT_THROW(VehicleDefinitionBank(), Error);
}

TEST(DefinitionBank, ListsTheCatalogueAtTheFirstStart) {
    EXPECT_EQ(bank().vehicles().size(), 10u);
    EXPECT_EQ(DataStorage("__vehicle_bank").stored("Vehicles").toPlain(), Value::list());
}

TEST(DefinitionBank, CompletesAStoredListButNeverWipesADriverNamedInIt) {
    // Stored names keep their order and the missing vehicles follow them: TRAIN and dm stay in
    // front, the 7 is dropped as it is no text, and MUSTANG comes third.
    DataStorage("__vehicle_bank").set("Vehicles", Value::list({"TRAIN", "dm", 7}));
    DataStorage driver("d_dm");
    driver.set("xp", 500);
    const auto train = bank().getExistingVehicleDef("TRAIN");

    ASSERT_EQ(bank().vehicles().size(), 19u);
    EXPECT_THAT(std::span(bank().vehicles()).first(3), ElementsAre("TRAIN", "dm", "MUSTANG"));
    EXPECT_EQ(bank().getExistingVehicleDef("dm"), nullptr);
    bank().resetVehicleDefinitions();
    EXPECT_EQ(contentOf("dm"), Value::map({{"xp", 500}}));
    // The old definition is still held here, so its address can't be reused and a different
    // pointer does mean a new definition.
    EXPECT_NE(bank().getExistingVehicleDef("TRAIN"), train);
    EXPECT_EQ(train->wheels().size(), 7u);
}

}  // namespace
}  // namespace trx
