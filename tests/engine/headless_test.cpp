/*
 * Runs the engine on the headless platform and checks two of its reports: the trace of an
 * exception that ends an event, and the list of objects seen on the screen. The first test throws
 * from a recursion inside dispatch and reads the error through an unhandledErrors listener. The
 * second fills the overlay with shapes, some of them out of sight, and compares them with what
 * screenObjects returns.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scroll_view.hpp"
#include "engine/text.hpp"
#include "platform/desktop/directory_resources.hpp"
#include "platform/headless/headless_platform.hpp"
#include "platform/headless/screen_objects.hpp"
#include "support/memory_documents.hpp"

namespace zuvelo::test {
namespace {

using engine::Box;
using engine::Rect;
using engine::Size;
using headless::ScreenObject;

// The engine on the headless platform, without the app.
struct Headless {
    Headless() : platform({.resourceRoot = desktop::findResources()}) {}

    desktop::DirectoryResources resources{desktop::findResources()};
    MemoryDocuments documents;
    headless::HeadlessPlatform platform;
    // Built from ports made of the members above, so it must stay below them; it is then also
    // destroyed before them.
    engine::Runtime runtime{platform.ports(resources, documents),
                            {.contentArea = {480, 800},
                             .frameTime = engine::Millis(16),
                             .systemFont = "fonts/OpenSans.ttf",
                             .systemFontBold = "fonts/OpenSans-Bold.ttf"}};
};

// Throws at the bottom of a recursion, so that failDeepInside(3) has four calls of itself on the
// stack. Inlining could take these frames out of the trace, where the test looks for the function
// by name.
[[gnu::noinline]] void failDeepInside(int depth) {
    if (depth == 0) throw std::runtime_error("There is no text POPUP_NOWHERE");
    failDeepInside(depth - 1);
    asm volatile("");  // Keeps the call from becoming a jump.
}

TEST(Headless, AnUnhandledErrorCarriesTheTraceOfWhereItWasThrown) {
    Headless headless;
    std::vector<engine::UnhandledError> errors;
    engine::Handle listener = headless.runtime.unhandledErrors.listen(
        [&](const engine::UnhandledError& error) { errors.push_back(error); });
    headless.runtime.dispatch([] { failDeepInside(3); });
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].message, "There is no text POPUP_NOWHERE");
    // The innermost call comes first: the trace begins at the function that threw, not at the
    // place that caught it.
    EXPECT_TRUE(errors[0].trace.starts_with("zuvelo::test::(anonymous namespace)::failDeepInside(int)"))
        << errors[0].trace;
    EXPECT_NE(errors[0].trace.find("zuvelo::engine::Runtime::dispatch"), std::string::npos)
        << errors[0].trace;
}

TEST(Headless, ListsWhatIsSeenWithItsAlphaThroughItsGroups) {
    Headless headless;
    engine::Group& layer = headless.runtime.overlay;
    auto& group = layer.add<engine::Group>();
    group.setAlpha(0.5);
    // Its alpha is multiplied by the group's: 0.5 * 0.5 = 0.25.
    group.addAt<Rect>({100, 100}, Size{20, 20}, engine::Color{1, 2, 3}).setAlpha(0.5);
    group.addAt<Rect>({100, 100}, Size{20, 20}).setAlpha(0);
    group.addAt<Rect>({100, 900}, Size{20, 20});  // Below the screen.
    auto& view =
        group.addAt<engine::ScrollView>({240, 200}, headless.runtime.transitions,
                                        engine::ScrollView::Options{.size = {200, 100}, .canScroll = false});
    view.content().addAt<Rect>({100, 50}, Size{100, 40});   // Inside the window.
    view.content().addAt<Rect>({100, 150}, Size{100, 40});  // On the screen, but below the window.
    view.content().addAt<engine::Image>({100, 50}, "images/btn_close.png", Size{10, 10}, engine::kBlack);
    view.content().addAt<engine::Text>({100, 80}, "Play",
                                       engine::TextStyle{headless.runtime.systemFont, 20, engine::kWhite});

    const std::vector<ScreenObject> objects = headless::screenObjects(headless.runtime);
    // Four of the seven shapes remain, in the order they were added.
    ASSERT_EQ(objects.size(), 4u);
    EXPECT_EQ(objects[0].kind, ScreenObject::Kind::rect);
    EXPECT_DOUBLE_EQ(objects[0].alpha, 0.25);
    EXPECT_EQ(objects[0].fill, (engine::Color{1, 2, 3}));
    // The window spans (140, 200) to (340, 300), and the rectangle lies 50 to 150 across and 30 to
    // 70 down in it.
    EXPECT_EQ(objects[1].box, (Box{190, 230, 290, 270}));
    EXPECT_EQ(objects[2].kind, ScreenObject::Kind::image);
    EXPECT_EQ(objects[2].content, "images/btn_close.png");
    EXPECT_EQ(objects[2].fill, engine::kBlack);
    EXPECT_EQ(objects[3].kind, ScreenObject::Kind::text);
    EXPECT_EQ(objects[3].content, "Play");
    EXPECT_DOUBLE_EQ(objects[3].alpha, 0.5);
    EXPECT_GT(objects[3].box.width(), 0);
}

}  // namespace
}  // namespace zuvelo::test
