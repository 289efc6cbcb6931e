/*
 * Binds a small zoo of C++ types to Lua and checks from both sides how objects, values, functions
 * and signals cross over. Binding functions passed to the Lua fixture register the types, after
 * which tests run script chunks that assert in Lua, or provoke an error and compare its text.
 * Plain structs, shared objects and tracked objects are all present, because each kind has its own
 * rules for how long a script may hold it.
 */
#include "lua/Binder.h"
#include "base/OrderedMap.h"
#include "base/Vector.h"
#include "framework/signals/Signal.h"
#include "tests/support/lua/LuaTest.h"

#include <map>

namespace Nimbus {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// The values leave a gap and do not start at 0, so a check against the bound values differs from a
// simple range starting at 0.
enum class Mood { Calm = 1, Angry = 3 };

// Has no shared or tracked base, so its lifetime in a script depends on the object that it is a
// part of.
struct Stats {
    int hp = 10;
    std::vector<int> marks;
};

struct Named {
    virtual ~Named() = default;
    std::string name = "nameless";
};

struct Animal : Shared {
    virtual std::string Sound() const { return "?"; }

    Stats stats;
    Vector3 home;
    Action onFed;
    Signal<int, Vector3, Animal&> moved;
};

// Named comes first, so the Animal part normally lies at another address than the dog itself.
// Going from one bound base to another therefore needs a real conversion of the pointer.
struct Dog : Named, Animal {
    explicit Dog(int years = 1) : age(years) {}
    std::string Sound() const override { return "woof"; }

    int age;
};

// Left out of the bindings, so a script has to see it as its nearest bound class, Zoo.Dog.
struct UnboundPuppy final : Dog {};

// Tracked but not shared: a script borrows it and cannot keep it alive.
struct Kennel : Trackable {
    Stats stats;
    std::shared_ptr<Animal> guest;
};

void BindZoo(Lua::Binder& lua) {
    // Before its bases, on purpose.
    lua.Class<Dog, Animal, Named>("Zoo.Dog").Constructor<int>(1).Field("age", &Dog::age);
    lua.Class<Named>("Named").Field("name", &Named::name);
    lua.Class<Animal>("Animal")
        .Method("Sound", &Animal::Sound)
        .Field("stats", &Animal::stats)
        .Field("home", &Animal::home)
        .Field("onFed", &Animal::onFed)
        .ReadOnly("moved", &Animal::moved);
    lua.Class<Stats>("Stats").Field("hp", &Stats::hp).Field("marks", &Stats::marks);
    lua.Class<Kennel>("Kennel").Field("stats", &Kennel::stats).Field("guest", &Kennel::guest);
    lua.Enum<Mood>("Mood", {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});
    // The overloads of Pick are told apart by the number and type of arguments. The last has 7 as
    // default for c, so Pick(1, 2) gives 2 + 7 = 9 and Pick(1, 2, 3) gives 5. In Split the
    // reference parameters are optional inputs and also extra results: Split(8) returns true, 4
    // and "ok", and Split(8, 1) starts half at 1 and returns 5.
    lua.Table("Zoo")
        .Static("Pick", [](int) { return "int"; })
        .Static("Pick", [](std::string_view) { return "text"; })
        .Static("Pick", [](const Dog&) { return "dog"; })
        .Static("Pick", [](Vector3) { return "vector"; })
        .Static(
            "Pick", [](int, int b, int c) { return b + c; }, 7)
        .Static("Split", [](int whole, int& half, std::string& note) { return half += whole / 2, note = "ok", true; })
        .Static("Adopt", [](std::shared_ptr<Animal> animal) { return animal; })
        .Static("Signed", [](std::int64_t number) { return number; })
        .Static("Unsigned", [](std::uint64_t number) { return number; })
        .Static("Byte", [](std::uint8_t number) { return number; })
        .Static("Real", [](float number) { return number; })
        .Static("Feel", [](Mood mood) { return mood; })
        .Static("Index", [](const std::map<std::string, std::vector<int>>& index) { return index; })
        .Static("FirstKey", [](const OrderedMap<int, bool>& map) { return map.begin()->first; })
        .Static("Echo", [](const Value& value) { return value; })
        .Static("Apply", [](Delegate<int(int)> function, int argument) { return function(argument); })
        .Static("Fail", [] { throw std::runtime_error("out of hay"); });
}

struct BinderTest : LuaTest {
    BinderTest() : LuaTest({BindZoo}) {}
};

struct Coin {
    int value = 0;
};

/// Its constant makes an object, and so the metatable of its kind, before its operators are bound.
void BindCoins(Lua::Binder& lua) {
    // The multiplication is a static because its left operand is a number, so there is no coin to
    // act as the object of a method.
    lua.Struct<Coin>("Coin")
        .Field("value", &Coin::value)
        .Constant("one", Coin{1})
        .Method("__add", [](const Coin& a, const Coin& b) { return Coin{a.value + b.value}; })
        .Method("__eq", [](const Coin& a, const Coin& b) { return a.value == b.value; })
        .Method("ToString", [](const Coin& coin) { return "coin " + std::to_string(coin.value); })
        .Static("__mul", [](int factor, const Coin& coin) { return Coin{factor * coin.value}; });
}

struct BinderOrderTest : LuaTest {
    BinderOrderTest() : LuaTest({BindCoins}) {}
};

TEST_F(BinderOrderTest, OperatorsBoundAfterAConstantOfTheirStructStillApply) {
    Run(R"(local three = Coin.one + Coin.one + Coin.one
           assert(three.value == 3, three.value)
           assert(tostring(three) == "coin 3" and tostring(Coin.one) == "coin 1", tostring(three))
           assert(Coin.one == Coin.one)
           assert((7 * Coin.one).value == 7))");
}

// The puppy goes in as a shared pointer to its base, as a plain pointer and inside a Value. All
// three, and the one that Adopt returns, must be the same Lua object, typed by what the object is
// and not by the pointer's type.
TEST_F(BinderTest, AnObjectKeepsItsIdentityAndItsMostDerivedBoundClass) {
    const std::shared_ptr<Animal> puppy = std::make_shared<UnboundPuppy>();
    Run(R"(local shared, borrowed, value = ...
           assert(rawequal(shared, borrowed) and rawequal(shared, value) and rawequal(shared, Zoo.Adopt(shared)))
           assert(shared.age == 1 and shared:Sound() == "woof" and shared.name == "nameless" and shared.wings == nil)
           shared.name = "Rex"
           assert(Zoo.Dog(4).age == 4 and Zoo.Dog.New().age == 1 and Animal.New == nil))",
        puppy, puppy.get(), Value(puppy));
    // Reads the name through C++ to show that the script wrote to the object itself and not to a
    // copy.
    EXPECT_EQ(static_cast<Dog&>(*puppy).name, "Rex");
}

TEST_F(BinderTest, ScriptsKeepSharedObjectsAliveAndNoLonger) {
    // The shared pointer returned here ends with this statement, and the script's dog is a local.
    // What remains is the global stats, a part of the dog, which has to keep the whole dog alive.
    const std::weak_ptr<Dog> dog = Run<std::shared_ptr<Dog>>("local dog = Zoo.Dog(); stats = dog.stats; return dog");
    scripts.LuaGC();
    Run("stats.hp = 3");
    EXPECT_EQ(dog.lock()->stats.hp, 3);
    Run("stats = nil");
    // Dropping the last reference is not enough by itself: the dog goes when the collector runs.
    scripts.LuaGC();
    EXPECT_TRUE(dog.expired());
}

TEST_F(BinderTest, ABorrowedObjectAndItsPartsNeverDangle) {
    std::optional<Kennel> kennel(std::in_place);
    Run("kennel = ...; stats = kennel.stats; kennel.guest = Zoo.Dog(); kennel.guest = nil", *kennel);
    // Destroys the first kennel and builds another in the same storage. The script's old
    // references must be recognised as dead although a live kennel now has that address.
    kennel.emplace();
    EXPECT_THAT(ErrorOf("return kennel.guest"), HasSubstr("'Kennel.guest' (Kennel expected, got a destroyed Kennel)"));
    EXPECT_THAT(ErrorOf("stats.hp = 1"), HasSubstr("a destroyed Stats"));
    // The old reference counts as null and differs from the new kennel, which is passed in as the
    // chunk's argument.
    Run("assert(IsNull(kennel) and not IsNull(...) and kennel ~= ...)", *kennel);
}

TEST_F(BinderTest, ConvertsArgumentsAndResults) {
    // Lua numbers here are exact for integers up to 2^53, so larger ones travel as text in both
    // directions. A fraction is cut off, as 2.9 becomes 2, and the string "1" chooses the text
    // overload although it looks like a number. Table keys arrive sorted, so -4 comes first. The
    // last lines show that reading home gives a copy: setting x on it leaves the dog at 0.
    Run(R"(assert(Zoo.Pick(1) == "int" and Zoo.Pick("1") == "text" and Zoo.Pick(1, 2) == 9 and Zoo.Pick(1, 2, 3) == 5)
           assert(Zoo.Pick(Zoo.Dog()) == "dog" and Zoo.Pick(Vector3()) == "vector")
           local done, half, note = Zoo.Split(8)
           assert(done == true and half == 4 and note == "ok" and select(2, Zoo.Split(8, 1)) == 5)
           assert(Zoo.Signed(-2^53) == -2^53 and Zoo.Signed("-9223372036854775808") == "-9223372036854775808")
           assert(Zoo.Unsigned("18446744073709551615") == "18446744073709551615" and Zoo.Byte(2.9) == 2)
           assert(Zoo.Feel(Mood.Angry) == 3 and Zoo.Index({a = {1, 2}, b = {}}).a[2] == 2)
           assert(Zoo.FirstKey({[900] = true, [-4] = true, [31] = false}) == -4)
           for _, value in ipairs({{}, print, "a\0b", 1.5, Zoo.Dog(), Entity(), Vector2(1, 2), io.stdout}) do
               assert(Zoo.Echo(value) == value)
           end
           local dog = Zoo.Dog()
           dog.home.x = 5
           assert(dog.home.x == 0))");
}

TEST_F(BinderTest, ErrorsNameTheFunctionThePositionAndTheType) {
    // Numbers are chosen just outside what fits: 256 for a byte, 2^63 one past the largest signed
    // value, 1e39 above the range of a float, and 0/0, which is not a number. Sound called with a
    // dot passes no self. The last chunk calls itself through C++ without end and must finish with
    // an error, not a crash.
    const std::pair<const char*, const char*> cases[] = {
        {"Zoo.Split(1, {})", "test:1: bad argument #2 to 'Zoo.Split' (integer expected, got table)"},
        {"Zoo.Byte(256)", "#1 to 'Zoo.Byte' (integer from 0 to 255 expected, got 256)"},
        {"Zoo.Unsigned(-1)", "integer from 0"},
        {"Zoo.Signed(2^63)", "integer from"},
        {"Zoo.Signed(0/0)", "integer from"},
        {"Zoo.Real(1e39)", "finite number expected"},
        {"Zoo.Feel(4)", "Mood expected, got 4"},
        {"Zoo.Adopt()", "Animal expected, got nil"},
        {"Zoo.Adopt(io.stdout)", "Animal expected, got userdata"},
        {"Zoo.Index({a = {true}})", "#1 to 'Zoo.Index' (integer expected, got boolean)"},
        {"Zoo.Pick(1, {})", "#2 to 'Zoo.Pick'"},
        {"Zoo.Pick(1, 2, 3, 4)", "too many arguments to 'Zoo.Pick'"},
        {"Zoo.Dog().Sound()", "bad self for 'Animal.Sound' (Animal expected, got nil)"},
        {"Entity():SetActive(1)", "#1 to 'Entity.SetActive' (boolean expected, got number)"},
        {"Zoo.Dog().age = {}", "bad value for 'Zoo.Dog.age'"},
        {"Zoo.Dog().moved = 1", "test:1: Zoo.Dog.moved cannot be set"},
        {"Mood.Calm = 2", "Mood.Calm cannot be set"},
        {"Animal()", "Animal has no constructor"},
        {"Zoo.Fail()", "test:1: Zoo.Fail: out of hay"},
        {"Zoo.Apply(function() return {} end, 1)", "bad result of a script function (integer expected, got table)"},
        {"local function f() return Zoo.Apply(f, 1) end f()", "too deeply"},
    };
    for (const auto& [chunk, message] : cases) {
        // Prints the chunk on failure, since the rows share one test.
        EXPECT_THAT(ErrorOf(chunk), HasSubstr(message)) << chunk;
    }
}

TEST_F(BinderTest, FunctionsAreDelegatesAlsoInsideCoroutines) {
    const auto dog = std::make_shared<Dog>();
    // Reading the field back gives the same function, not a wrapper around it. Apply also has to
    // call back into Lua while a coroutine is running: 4 doubled is 8.
    Run(R"(local dog = ...
           local function feed() fed = true end
           dog.onFed = feed
           assert(dog.onFed == feed)
           assert(coroutine.wrap(function() return Zoo.Apply(function(n) return Zoo.Byte(n * 2) end, 4) end)() == 8))",
        dog);
    // The function was a local of the finished chunk, so after this collection it is the delegate
    // in onFed that keeps it alive.
    scripts.LuaGC();
    dog->onFed();
    EXPECT_TRUE(Run<bool>("return fed"));
    EXPECT_THAT(ErrorOf("Zoo.Apply(function()\n error('deep') end, 1)"),
                AllOf(HasSubstr("test:2: deep"), HasSubstr("stack traceback")));

    // Starts the scripts anew while the dog still holds a function from before. The call that
    // follows has to return without harm.
    scripts.Init();
    dog->onFed();
}

TEST_F(BinderTest, SignalListenersAreAddedAndRemoved) {
    const auto dog = std::make_shared<Dog>();
    // The first dispatch adds 1 + 2 from the listener and 100 from the one that runs once, the
    // second adds 3 more, and the third finds nobody: 103, then 106, then still 106.
    Run(R"(dog, heard = ..., 0
           function listener(steps, place, who) assert(who == dog); heard = heard + steps + place.y end
           dog.moved:AddListener(listener)
           dog.moved:AddOnce(function() heard = heard + 100 end))",
        dog);
    dog->moved.Dispatch(1, {0, 2, 0}, *dog);
    dog->moved.Dispatch(1, {0, 2, 0}, *dog);
    Run("dog.moved:RemoveListener(listener)");
    dog->moved.Dispatch(1, {0, 2, 0}, *dog);
    EXPECT_EQ(Run<int>("return heard"), 106);

    // The opposite direction: C++ listens and Lua dispatches. The arguments are checked against
    // the signal's own types, so a string in place of the vector is an error.
    Signal<int, Vector3> typed;
    Vector3 received;
    typed.AddListener([&](int factor, Vector3 place) { received = place * static_cast<float>(factor); });
    Run("typed = ...; typed:Dispatch(2, Vector3(1, 2, 3))", typed);
    EXPECT_EQ(received, Vector3(2, 4, 6));
    EXPECT_THAT(ErrorOf("typed:Dispatch(2, 'here')"), HasSubstr("Signal.Dispatch"));
}

} // namespace
} // namespace Nimbus
