/*
 * Exercises DataStorage, a keyed store with defaults and type checks, and AUserData, which keeps
 * the users of a game in such stores. Stores opened under one name see the same contents, even
 * through separate objects and before a flush. What was set but not flushed is gone after
 * restart(), so the tests open their stores again afterwards to see what was really saved.
 */
#include "ruze/AUserData.h"
#include "support/StorageTest.h"

#include <gmock/gmock.h>

namespace ruze {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

using DataStorageTest = support::StorageTest;

Ref<DataStorage> openStore() { return make<DataStorage>("store"); }

TEST_F(DataStorageTest, OnlyFlushedValuesSurviveARestart) {
    {
        const auto store = openStore();
        store->addDefaultValue("untouched", 7);
        store->set("list", Value::list());
        // get() hands out the stored list itself and not a copy, so this push needs no set() to be
        // included in the flush.
        store->get("list").push("edited in place");
        store->flushData();
        store->set("unflushed", true);
    }
    restart();
    EXPECT_THAT(openStore()->keys(), ElementsAre("list"));
    EXPECT_EQ(openStore()->get("list"), Value::list({"edited in place"}));

    openStore()->clearData();
    // No flush comes between clearing and restarting: clearData() also removes what was saved
    // before.
    restart();
    EXPECT_THAT(openStore()->keys(), ElementsAre());
}

TEST_F(DataStorageTest, DefaultsStandInForAbsentKeys) {
    const auto store = openStore();
    store->addDefaultValue("zero", 0);
    store->addDefaultValue("none", nullptr);
    store->set("extra", 1);
    EXPECT_TRUE(store->has("zero"));
    EXPECT_FALSE(store->has("none"));
    EXPECT_TRUE(store->get("none").isNull());
    // A key that has just a default is listed, but its value shows as null: `zero` gives Value()
    // here although its default is 0.
    EXPECT_THAT(store->values(), ElementsAre(Value(), Value(), 1));

    store->increment("zero", 5);
    EXPECT_EQ(store->getInt("zero"), 5);
    EXPECT_TRUE(store->remove("zero"));
    EXPECT_FALSE(store->remove("zero"));
    // Removing a key leaves its default in force, so reading gives 0 again, yet keys() no longer
    // lists it. After clearData() the key is listed once more.
    EXPECT_EQ(store->getInt("zero"), 0);
    EXPECT_THAT(store->keys(), ElementsAre("none", "extra"));

    store->clearData();
    EXPECT_THAT(store->keys(), ElementsAre("none", "zero"));
}

TEST_F(DataStorageTest, MisuseIsRefusedAndChangesNothing) {
    const auto store = openStore();
    store->set("flag", true);
    const auto refusal = [](const char* message) { return ThrowsMessage<ArgumentError>(StrEq(message)); };

    EXPECT_THAT([&] { return store->get("gone"); },
                refusal("[DataStorage] property gone doesn't exist and default value was not specified!"));
    EXPECT_THAT(
        [&] { store->set("flag", "yes"); },
        refusal("[DataStorage] you're trying to set 'flag's value of type Boolean to a new value of type String"));
    EXPECT_THAT([&] { store->set("thing", make<Object>()); }, refusal("[DataStorage] type Reference is not allowed."));
    EXPECT_THAT([&] { store->addDefaultValue("thing", make<Object>()); },
                refusal("[DataStorage] type Reference is not allowed."));
    EXPECT_THAT(store->keys(), ElementsAre("flag"));
    EXPECT_EQ(store->get("flag"), true);

    // A null fixes no type for the key, so a value of another type may follow it. The nested store
    // shows that a DataStorage is accepted where a plain Object is refused.
    store->set("open", nullptr);
    EXPECT_NO_THROW(store->set("open", make<DataStorage>("nested")));
    store->setTypeVerification(false);
    EXPECT_NO_THROW(store->set("flag", "yes"));
}

TEST_F(DataStorageTest, ASavedValueOfTheWrongTypeYieldsToItsDefault) {
    openStore()->set("coins", "lots");
    openStore()->set("name", "Ned");
    const auto store = openStore();
    store->addDefaultValue("coins", 10);
    store->addDefaultValue("name", "");
    // The saved `lots` is a string and the default a number, so counting starts from 10 and gives
    // 11. `Ned` has the type of its default and stays.
    store->increment("coins");
    EXPECT_THAT(store->values(), ElementsAre(11, "Ned"));
}

TEST_F(DataStorageTest, EmptyRecordsAreCleared) {
    const auto store = openStore();
    store->set("a", Value::map());
    store->set("b", Value::list());
    store->getOrCreateRecord("c").set("x", 1);
    // A zero is a value and not an empty record, so it outlives the clearing.
    store->set("d", 0);
    store->clearEmptyObjects();
    EXPECT_THAT(store->keys(), ElementsAre("c", "d"));
}

TEST_F(DataStorageTest, TheFillModeStoresCopiesOfDefaults) {
    const auto store = openStore();
    store->addDefaultValue("list", Value::list({1}));
    store->addDefaultValue("map", Value::map());
    EXPECT_FALSE(store->fillWithDefault("list"));

    store->setInitializeWithDefaultWhenUndefined(true);
    // In this mode get() first stores a copy of the default and returns that, which is why the
    // pushed 2 is still there on the next call. The default itself stays {1}, as the refill below
    // shows.
    store->get("list").push(2);
    EXPECT_EQ(store->get("list").size(), 2U);
    EXPECT_FALSE(store->fillWithDefault("map"));

    store->set("extra", 1);
    store->fillWithDefaults(true);
    EXPECT_THAT(store->values(), ElementsAre(Value::list({1}), Value()));
}

// make() has already run one of the two hooks when it returns, so tests can read `isNew` and
// `diary` at once. Both hooks open the diary after the base class has done its part;
// createNewUser() alone sets the flag.
class DiaryData final : public AUserData {
public:
    using AUserData::AUserData;

    Ref<DataStorage> diary;
    bool isNew = false;

private:
    void createNewUser(const std::string& userID) override {
        AUserData::createNewUser(userID);
        isNew = true;
        diary = openUserStore("_diary");
    }
    void loadUser(const std::string& userID) override {
        AUserData::loadUser(userID);
        diary = openUserStore("_diary");
    }
};

using AUserDataTest = support::StorageTest;

TEST_F(AUserDataTest, AUserIsCreatedOnceAndLoadedAfterAFlush) {
    EXPECT_TRUE(make<DiaryData>("game", "ann")->isNew);
    restart();
    EXPECT_EQ(AUserData::numUsers("game"), 0);
    {
        const auto data = make<DiaryData>("game", "ann");
        EXPECT_FALSE(data->isUserInitialized("ann"));
        data->setUserInitialized("ann", true);
        data->diary->set("mood", "fine");
        data->flushData();
    }
    restart();

    const auto data = make<DiaryData>("game", "ann");
    EXPECT_FALSE(data->isNew);
    EXPECT_TRUE(data->isUserInitialized("ann"));
    // The store's name joins the game, the user and the suffix with dots, so ann and bob keep
    // separate diaries.
    EXPECT_EQ(DataStorage("game.ann._diary").get("mood"), "fine");
    EXPECT_FALSE(make<DiaryData>("game", "bob")->diary->has("mood"));
    EXPECT_EQ(data->users(), Value::list({"ann", "bob"}));
    EXPECT_EQ(data->selectedUser(), "bob");
}

TEST_F(AUserDataTest, MissingIdsAndADamagedGameStoreGetDefaults) {
    // Both entries get the wrong type on purpose: a number where a list of users belongs, and a
    // boolean where a user's name belongs.
    DataStorage("defGame").set("users", 3);
    DataStorage("defGame").set("selectedUser", false);
    const auto data = make<AUserData>(std::nullopt, std::nullopt);
    EXPECT_EQ(data->users(), Value::list({"defUser"}));
    EXPECT_EQ(DataStorage("defGame").get("selectedUser"), "defUser");
}

} // namespace
} // namespace ruze
