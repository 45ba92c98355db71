/*
 * Applies upgrades to targets whose properties are reached by name, from single property changes
 * up to the manager. Car is the target: it keeps its properties in a map, so the tests can read
 * back what an upgrade did. A property change reports by its result whether it found its property
 * or function. Single and levelled upgrades remember their targets and bring them up to date on
 * unlocking, and also when a target or a change is added later.
 */
#include "ruze/upgrades/PropUpgradeEffect.h"
#include "ruze/upgrades/PropUpgradeFunctionCall.h"
#include "ruze/upgrades/PropUpgradeImage.h"
#include "ruze/upgrades/PropUpgradeValue.h"
#include "ruze/upgrades/UpgradeManager.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace ruze {
namespace {

constexpr int SET = IPropertyUpgrade::TYPE_SETTER;
constexpr int ADD = IPropertyUpgrade::TYPE_ADDER;

class Car : public Object, public IUpgradeTarget {
public:
    [[nodiscard]] bool has(std::string_view name) const override { return properties_.has(name); }
    [[nodiscard]] Value get(std::string_view name) override { return properties_[name]; }
    // Writes any name, even a new one. An upgrade that did not ask has() first would therefore
    // leave a trace, which the check for "wings" looks for.
    void set(std::string_view name, Value value) override { properties_.set(name, std::move(value)); }
    bool call(std::string_view name, std::span<const Value> arguments) override {
        if (name != "honk") return false;
        // Without arguments a honk counts as one; otherwise the first argument is the number of
        // honks.
        honks += arguments.empty() ? 1 : arguments[0].asInt();
        return true;
    }
    [[nodiscard]] double speed() { return get("speed").asNumber(); }

    int honks = 0;

private:
    Value properties_ = Value::map({{"speed", 3}, {"name", "Bug"}, {"load", "hay"}});
};

// Adds nothing to Car; it exists to be told apart from it by upgrade class.
class Truck final : public Car {};

Ref<SingleUpgrade> speedUpgrade(int type, double value, int cost = 0) {
    const auto upgrade = make<SingleUpgrade>(UpgradeParams{}, cost);
    upgrade->addNumberPU("speed", type, value);
    return upgrade;
}

TEST(PropertyUpgrade, ChangesThePropertyAtTheEndOfItsPath) {
    Car car;
    const auto trailer = make<Car>();
    car.set("trailer", trailer);

    EXPECT_TRUE(PropUpgradeNumber("speed", ADD, 5).applyUpgrade(car));
    EXPECT_TRUE(PropUpgradeInt("speed", SET, 1, {"trailer"}).applyUpgrade(car));
    // 7 is neither the setter nor the adder type. The call still succeeds because the property
    // exists, but the speed stays at 3 + 5 = 8.
    EXPECT_TRUE(PropUpgradeInt("speed", 7, 100).applyUpgrade(car));
    EXPECT_TRUE(PropUpgradeString("name", ADD, "gy").applyUpgrade(car));
    EXPECT_TRUE(PropUpgradeFunctionCall("honk", Value::list({3})).applyUpgrade(car));
    EXPECT_TRUE(PropUpgradeEffect("load", {.effectType = 6, .duration = 7}).applyUpgrade(car));

    EXPECT_FALSE(PropUpgradeInt("wings", SET, 2).applyUpgrade(car));
    // The path breaks in two ways here: the trailer has no trailer of its own, and "name" holds
    // text instead of a target.
    EXPECT_FALSE(PropUpgradeInt("speed", SET, 0, {"trailer", "trailer"}).applyUpgrade(car));
    EXPECT_FALSE(PropUpgradeInt("speed", SET, 0, {"name"}).applyUpgrade(car));
    EXPECT_FALSE(PropUpgradeFunctionCall("fly").applyUpgrade(car));

    EXPECT_EQ(car.speed(), 8);
    EXPECT_EQ(trailer->speed(), 1);
    EXPECT_EQ(car.get("name"), "Buggy");
    EXPECT_EQ(car.honks, 3);
    EXPECT_FALSE(car.has("wings"));
    EXPECT_EQ(car.get("load").object<Effect>()->duration, 7);
}

TEST(PropertyUpgrade, MergesWithItsOwnKindIntoACopy) {
    struct Case {
        int firstType;
        int laterType;
        int type;
        double value;
    };
    // The first change has the value 10 and the later one 2. A later setter replaces everything
    // before it, giving 2; a later adder keeps the first type and gives 10 + 2 = 12. A type that
    // is neither leaves the value at 10, but the merge still reports success.
    for (const Case& c :
         {Case{SET, ADD, SET, 12}, Case{ADD, SET, SET, 2}, Case{ADD, ADD, ADD, 12}, Case{ADD, 7, ADD, 10}}) {
        const PropUpgradeNumber first("speed", c.firstType, 10);
        const auto merged = first.copy();
        EXPECT_TRUE(merged->mergeUpgrade(PropUpgradeNumber("speed", c.laterType, 2)));
        // A change of another class is refused, even for the same property, and must leave the
        // merged result alone.
        EXPECT_FALSE(merged->mergeUpgrade(PropUpgradeInt("speed", SET, 99)));
        EXPECT_EQ(merged->type(), c.type);
        EXPECT_EQ(merged.as<PropUpgradeNumber>()->value(), c.value);
        EXPECT_EQ(first.value(), 10);
    }
}

TEST(PropertyUpgrade, DescribesItself) {
    EXPECT_EQ(PropUpgradeNumber("c", ADD, 1.5, {"a", "b"}).toString(), "PropUpgradeNumber for a.b.c with value 1.5000");
    EXPECT_EQ(PropUpgradeImage("c", "x", "y").toString(), R"(PropUpgradeImage for c with atlas "x"  and texture "y")");
    EXPECT_EQ(PropUpgradeFunctionCall("f").toString(), "PropUpgradeFunctionCall for f with arguments: null");
    EXPECT_EQ(PropUpgradeFunctionCall("f", Value::list({1, "a"})).toString(),
              "PropUpgradeFunctionCall for f with arguments: 1,a");
}

using ImageUpgradeTest = support::GameTest;

TEST_F(ImageUpgradeTest, WritesAnImageFromTheAtlasOrNone) {
    Car car;
    // An atlas that cannot be found must not overwrite the property, so "hay" is still there.
    EXPECT_FALSE(PropUpgradeImage("load", "no such atlas", "ball").applyUpgrade(car));
    EXPECT_EQ(car.get("load"), "hay");
    EXPECT_TRUE(PropUpgradeImage("load", "atlas", "ball").applyUpgrade(car));
    EXPECT_NE(car.get("load").object<Image>(), nullptr);
    EXPECT_TRUE(PropUpgradeImage("load", "atlas", "").applyUpgrade(car));
    EXPECT_TRUE(car.get("load").isNull());
}

TEST(SingleUpgrade, ReachesItsTargetsOnceUnlocked) {
    const auto upgrade = speedUpgrade(ADD, 5);
    upgrade->setUpgradeClass(UpgradeClass::of<Truck>());
    Car car;
    Truck early;
    Truck late;
    EXPECT_FALSE(upgrade->addUpgradeableObject(car));
    EXPECT_TRUE(upgrade->addUpgradeableObject(early));
    EXPECT_FALSE(upgrade->addUpgradeableObject(early));
    {
        // This target is destroyed while the upgrade still lists it, so unlock() has to pass over
        // it.
        Truck scrapped;
        upgrade->addUpgradeableObject(scrapped);
    }
    EXPECT_EQ(early.speed(), 3);

    upgrade->unlock();
    // A target added after the unlock is upgraded at once: 3 + 5 = 8. The change added below then
    // reaches the targets still listed, so `late` gets 9 while `early`, already removed, keeps its
    // 8.
    upgrade->addUpgradeableObject(late);
    upgrade->removeUpgradeableObject(early);
    upgrade->addIntPU("speed", ADD, 1);
    EXPECT_EQ(early.speed(), 8);
    EXPECT_EQ(late.speed(), 9);
}

TEST(LeveledUpgrade, IsBoughtInOrderAndRefunded) {
    LeveledUpgrade engine;
    // The base level sets the speed to 10 without being bought. Each level adds 5, so two levels
    // give 20 and all three give 25.
    engine.setInitUpgrade(speedUpgrade(SET, 10));
    for (const int cost : {100, 200, 400}) engine.addUpgrade(speedUpgrade(ADD, 5, cost));
    EXPECT_FALSE(engine.addUpgrade(make<SingleUpgrade>(UpgradeParams{.upgradeClass = UpgradeClass::of<Car>()}, 0)));

    Car early;
    Car late;
    engine.addUpgradeableObject(early);
    engine.unlockNextUpgrade();
    engine.unlockNextUpgrade();
    // Joins after two purchases and has to receive the base and both levels in one go.
    engine.addUpgradeableObject(late);
    EXPECT_EQ(early.speed(), 20);
    EXPECT_EQ(late.speed(), 20);

    // Refunds the two levels bought, 100 + 200 = 300, and applies the base again, which returns
    // the speed to 10.
    EXPECT_EQ(engine.resetUnlockedUpgrades(), 300);
    EXPECT_EQ(late.speed(), 10);
    while (engine.unlockNextUpgrade()) {
    }
    EXPECT_TRUE(engine.isAllUnlocked());
    EXPECT_EQ(late.speed(), 25);
}

TEST(LeveledUpgrade, ALateBaseLevelLeavesOldAndNewTargetsEqual) {
    // Both cars start at 3. An adding base gives 3 + 2 + 5 = 10. A setting base discards the 3 and
    // gives 2 + 5 = 7, the same as if it had come before the level.
    for (const auto& [baseType, speed] : std::map<int, double>{{ADD, 3 + 2 + 5}, {SET, 2 + 5}}) {
        LeveledUpgrade engine;
        const auto level = speedUpgrade(ADD, 5);
        level->addStringPU("name", ADD, "gy");
        engine.addUpgrade(level);
        Car early;
        engine.addUpgradeableObject(early);
        engine.unlockNextUpgrade();

        const auto base = speedUpgrade(baseType, 2);
        base->addFunctionCallPU("honk");
        // The early car already has the level: speed 8 and name "Buggy". Setting 2 now wipes out
        // the level's 5, which has to be added again, while the name must not grow a second "gy"
        // and the base's honk must happen once.
        engine.setInitUpgrade(base);
        Car late;
        engine.addUpgradeableObject(late);
        for (Car* car : {&early, &late}) {
            EXPECT_EQ(car->speed(), speed);
            EXPECT_EQ(car->get("name"), "Buggy");
            EXPECT_EQ(car->honks, 1);
        }
    }
}

TEST(LeveledUpgrade, OnlyADeepDisposalTakesTheLevelsAlong) {
    for (const bool deep : {false, true}) {
        LeveledUpgrade engine;
        const auto level = speedUpgrade(ADD, 5);
        engine.addUpgrade(level);
        // A level can be held from outside, as `level` is here, so a plain disposal leaves it
        // usable.
        engine.dispose(deep);
        EXPECT_EQ(level->isDisposed(), deep);
    }
}

TEST(UpgradeManager, AnswersOverBothKinds) {
    UpgradeManager manager;
    for (const int cost : {1000, 1001}) {
        const auto upgrade = make<LeveledUpgrade>();
        upgrade->addUpgrade(speedUpgrade(ADD, 1, cost));
        manager.addLeveledUpgrade(upgrade, std::to_string(cost));
    }
    manager.addSingleUpgrade(speedUpgrade(ADD, 1), "turbo");
    // The price may equal the money: 1000 buys the first upgrade but not the one for 1001.
    EXPECT_EQ(manager.getNumOfAvailableLvlUpgrades(1000), 1);
    EXPECT_EQ(manager.getSingleUpgrade("1000"), nullptr);

    for (const auto& upgrade : manager.leveledUpgrades()) upgrade->unlockNextUpgrade();
    // With their one level bought, neither upgrade has anything left to sell, however much money
    // there is.
    EXPECT_EQ(manager.getNumOfAvailableLvlUpgrades(5000), 0);
    EXPECT_EQ(manager.numOfUnlockedLvlUpgrades(), 2);
    EXPECT_TRUE(manager.isUpgradeUnlocked("1001"));
    EXPECT_FALSE(manager.isUpgradeUnlocked("turbo"));
    EXPECT_FALSE(manager.isAllUnlocked());

    manager.getSingleUpgrade("turbo")->unlock();
    EXPECT_TRUE(manager.isAllUnlocked());
    // Returns the cost of both levels, 1000 + 1001.
    EXPECT_EQ(manager.resetLvlUpgrades(), 2001);
}

} // namespace
} // namespace ruze
