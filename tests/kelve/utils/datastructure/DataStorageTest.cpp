/*
 * Checks the storage behind saved data on three levels: live values, their defaults and what has
 * been flushed. Stores opened under one name work on the same live data, and a flush takes a
 * snapshot of it. A value is looked up among the stored ones first and then among the defaults.
 * The user data class builds on this with one store for its users and further ones for each user's
 * data.
 */
#include "kelve/utils/datastructure/AUserData.hpp"
#include "kelve/utils/datastructure/DataStorage.hpp"
#include "platform/core/Errors.hpp"
#include "platform/core/Geometry.hpp"
#include "platform/storage/Stores.hpp"

#include <gmock/gmock.h>

namespace trx {
namespace {

using testing::ElementsAre;
using testing::ThrowsMessage;

// Returns what the last flush took, not the live values, so that the two can be compared.
Value flushed(const std::string& name) {
    return Stores::getInstance().flushedData(name);
}

TEST(DataStorage, ReadsTheStoredValueThenTheDefaultThenFails) {
    DataStorage store("s");
    store.addDefaultValue("coins", 7);
    store.addDefaultValue("nothing", {});
    EXPECT_EQ(store.integer("coins"), 7);
    EXPECT_FALSE(store.isStored("coins"));
    // A default of none makes the key readable, but has does not count it; a key with neither
    // value nor default throws.
    EXPECT_FALSE(store.has("nothing"));
    EXPECT_TRUE(store.get("nothing").isNone());
    EXPECT_THROW(store.get("gems"), ArgumentError);

    // A stored none is still a stored value, so it hides the default of 7 until it is removed.
    store.set("coins", {});
    EXPECT_TRUE(store.get("coins").isNone());
    EXPECT_TRUE(store.call("hasProperty", {"coins"}).flag());
    EXPECT_THROW(store.call("sort"), ArgumentError);

    EXPECT_TRUE(store.remove("coins"));
    EXPECT_EQ(store.integer("coins"), 7);
    // Removing coins takes its key off the list, although its default still answers.
    EXPECT_THAT(store.keys(), ElementsAre("nothing"));
}

TEST(DataStorage, AKeyKeepsItsClassWhileTypesAreVerified) {
    DataStorage store("s");
    store.set("a", 1);
    // Integers and fractions are both of class Number, so this change is allowed while text is
    // not.
    store.set("a", 2.5);
    EXPECT_THAT([&] { store.set("a", "1"); },
                ThrowsMessage<ArgumentError>("[DataStorage] you're trying to set 'a's value of type [class Number] "
                                             "to a new value of type [class String]"));
    EXPECT_THROW(store.set("b", Value::wrap(Point{})), ArgumentError);
    // The refused writes left nothing behind.
    EXPECT_EQ(store.values(), ValueList{2.5});

    store.typeVerification = false;
    store.set("a", true);
    store.set("b", Value::wrap(Point{}));
    EXPECT_THAT(store.keys(), ElementsAre("a", "b"));
}

TEST(DataStorage, ViewsOfOneNameShareDataAndAFlushTakesThatMoment) {
    DataStorage first("s"), second("s");
    first.addDefaultValue("kept", 1);
    first.set("a", 1);
    second.flushData();
    // Written after the flush, so the snapshot still holds 1 while both views already read 2.
    second.set("a", 2);
    EXPECT_EQ(first.integer("a"), 2);
    EXPECT_EQ(flushed("s")["a"], Value(1));
    DataStorage::flushChangedStores();
    EXPECT_EQ(flushed("s")["a"], Value(2));

    // Clearing empties the live data and the flushed copy, but the default and its key survive.
    first.clearData();
    EXPECT_FALSE(second.has("a"));
    EXPECT_EQ(flushed("s"), Value::map());
    EXPECT_THAT(first.keys(), ElementsAre("kept"));
}

TEST(DataStorage, ClearingEmptyObjectsSparesPlainValues) {
    DataStorage store("s");
    store.set("map", Value::map());
    store.set("list", Value::list());
    store.set("full", Value::list({1}));
    store.set("flag", true);
    store.set("number", 3);
    store.set("text", "x");
    // Only empty maps and lists go; a list with one element and plain values stay.
    store.clearEmptyObjects();
    EXPECT_THAT(store.keys(), ElementsAre("full", "flag", "number", "text"));
}

TEST(DataStorage, FillingCopiesListsAndLeavesMaps) {
    DataStorage store("s");
    store.initializeWithDefaultWhenUndefined = true;
    store.addDefaultValue("list", Value::list({1}));
    store.addDefaultValue("map", Value::map());
    // Reading stores a copy of the default list first, so the added 2 does not leak into the
    // default. A map is not filled in this way.
    store.get("list").items().push_back(2);
    EXPECT_EQ(store.stored("list"), Value::list({1, 2}));
    EXPECT_EQ(store.getDefaultValue("list"), Value::list({1}));
    EXPECT_FALSE(store.fillWithDefault("map"));
}

TEST(DataStorage, AValueOfTheWrongKindReadsAsItsDefaultAndCanBeWrittenAgain) {
    DataStorage store("s");
    store.set("coins", "many");
    store.set("gems", 4);
    // The stored text does not match the class of the default, so the default is read instead. It
    // also no longer blocks writing a number, whereas the matching 4 is kept.
    store.addProperty("coins", 0);
    store.addProperty("gems", 0);
    EXPECT_EQ(store.get("coins"), Value(0));
    EXPECT_EQ(store.get("gems"), Value(4));
    EXPECT_NO_THROW(store.set("coins", 5));
}

TEST(AUserData, RegistersAUserOnceAndFlushesAndClearsAllItsStores) {
    // The list of users is first given a wrong kind of value, which creating the user data has to
    // replace.
    DataStorage("ZMB").set("users", "damaged");
    make<AUserData>("ZMB", "default");
    // The same user again must not be listed twice.
    const auto user = make<AUserData>("ZMB", "default");
    EXPECT_EQ(AUserData::numUsers("ZMB"), 1);
    // Registration changes live data only; nothing is saved before flushData.
    EXPECT_EQ(flushed("ZMB"), Value::map());

    user->achievementData().set("first", true);
    user->flushData();
    EXPECT_EQ(flushed("ZMB"), Value::map({{"users", Value::list({"default"})},
                                          {"selectedUser", "default"},
                                          {"default", Value::map({{"initialized", false}})}}));
    // Achievements live in a store of their own, named after game and user, and are flushed along
    // with the rest.
    EXPECT_TRUE(flushed("ZMB.default._achData")["first"].flag());
    user->setUserInitialized("default", true);
    EXPECT_TRUE(user->isUserInitialized("default"));

    user->clearData();
    EXPECT_EQ(user->selectedUser(), std::nullopt);
    // After clearing, the setting comes from its default again.
    EXPECT_EQ(user->graphicSettingsData().text("_preset"), "high");
    EXPECT_EQ(make<AUserData>(std::nullopt, std::nullopt)->achievementData().id(), "defGame.defUser._achData");
}

}  // namespace
}  // namespace trx
