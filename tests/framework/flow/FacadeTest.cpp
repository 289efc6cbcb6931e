/*
 * Checks how a facade ties signals to commands and views to mediators, and when those ties end.
 * Commands append a letter to the trace string that travels as the signal's argument, while views
 * and mediators append marks to the window's name, so each test compares one short text. The
 * signals belong to the fixture and outlive the facade, which lets a test dispatch after the
 * facade is gone.
 */
#include "framework/mvc/NBFacade.h"
#include "tests/framework/flow/FlowFixture.h"

namespace Nimbus {
namespace {

/// Appends its letter, or "?" if it has lost its facade.
template <char Letter>
struct Append : Command {
    void GetHandle(ValueSpan arguments) override { *arguments[0].To<std::string*>() += m_facade ? Letter : '?'; }
};

struct Window : DisplayObject {
    void OnAddStage(DisplayObject*) override { name += 'w'; }
};

struct WindowMediator : Mediator {
    void OnRegister() override { viewComponet()->name += '+'; }
    void OnRemove() override { viewComponet()->name += '-'; }
};

struct FacadeTest : FlowTest {
    std::shared_ptr<NBFacade> facade = NBFacade::Create<NBFacade>();
    Signal<std::string*> first;
    Signal<std::string*> second;
    Window& window = Entity::Create().AddComponent<Window>();
};

TEST_F(FacadeTest, RemappingAndUnmappingDetachTheOldCommand) {
    facade->commandMap().Map<Append<'a'>>(first);
    first.Dispatch(&trace);
    facade->commandMap().Map<Append<'b'>>(first);
    first.Dispatch(&trace);
    first.Dispatch(&trace);
    facade->commandMap().Unmap(first);
    first.Dispatch(&trace);
    facade->commandMap().Map<Append<'c'>>(first);
    facade.reset();
    first.Dispatch(&trace);
    // One "a", two "b" after the remapping, then silence after Unmap. The "c" is missing because
    // its mapping went with the facade.
    EXPECT_EQ(Trace(), "abb");
}

TEST_F(FacadeTest, AOnceCommandUnmapsOnlyItsOwnSignal) {
    // One command is mapped to two signals for a single use each. The first signal's second
    // dispatch does nothing, yet the second signal keeps its mapping until it fires.
    facade->commandMap().Maps<Append<'a'>>({&first, &second}, true);
    first.Dispatch(&trace);
    first.Dispatch(&trace);
    EXPECT_EQ(facade->commandMap().Count(), 1u);
    second.Dispatch(&trace);
    EXPECT_EQ(Trace(), "aa");
    EXPECT_EQ(facade->commandMap().Count(), 0u);
}

TEST_F(FacadeTest, AMediatorLivesWithItsViewEvenAfterUnMap) {
    const std::weak_ptr<Mediator> mediator = facade->mediatorMap().Map<WindowMediator>(window);
    EXPECT_THROW(facade->mediatorMap().Map<WindowMediator>(window), std::invalid_argument);
    // Takes the view out of the map only: the mediator must still be alive for the lock below and
    // still react to the stage signals.
    facade->mediatorMap().UnMap(window);
    mediator.lock()->AddSignal(first, [](std::string* text) { *text += 'm'; });
    window.addToStage().Dispatch(&window);
    window.removeToStage().Dispatch(&window);
    EXPECT_EQ(window.name, "w+-");
    first.Dispatch(&trace);

    // Destroying twice must do no harm. The mediator goes with the view, and its signal connection
    // with it, so "m" is traced once.
    window.Destory();
    window.Destory();
    Step();
    first.Dispatch(&trace);
    EXPECT_TRUE(mediator.expired());
    EXPECT_EQ(Trace(), "m");
}

TEST_F(FacadeTest, ASecondViewTakesTheHooksFromTheFirst) {
    Window& other = Entity::Create().AddComponent<Window>();
    facade->mediatorMap().Map<WindowMediator>(window)->SetViewComponet(other);
    window.addToStage().Dispatch(&window);
    other.addToStage().Dispatch(&other);
    // Both windows add their own "w", but only the second has a mediator left to add "+".
    EXPECT_EQ(window.name + other.name, "ww+");
    EXPECT_EQ(window.getSignal("addToStage"), nullptr);
}

} // namespace
} // namespace Nimbus
