/*
 * Runs a simulated workspace through URL opening, default app changes and Finder reveals, and
 * compares its answers with what it recorded. Lookup and opening must agree: a URL that has an app
 * is opened and logged with that app's path, and one without an app is refused and leaves no
 * trace. Records build up inside one workspace, so a test that counts them starts from a new one.
 */
#include <array>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Plataforma/Simulada/MenuBar/SimulatedWorkspace.h"

namespace plataforma::simulada {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The scheme is the text before the first colon, compared without regard to case. An empty scheme,
// a missing one or one starting with a digit finds no app, just like a well-formed scheme that has
// no default.
TEST(SimulatedWorkspace, aURLGoesToTheDefaultAppOfItsSchemeWhateverTheCase) {
    struct Case {
        const char* url;
        std::optional<std::string> app;
    };
    const auto Cases = std::array{
        Case{"mailto:someone@example.com", SimulatedWorkspace::mailPath},
        Case{"MAILTO:someone@example.com", SimulatedWorkspace::mailPath},
        Case{"https://example.com/a?b=c", SimulatedWorkspace::safariPath},
        Case{"x-apple.systempreferences:com.apple.preference.security?Privacy_Accessibility",
             SimulatedWorkspace::systemSettingsPath},
        Case{"gopher://old.example", std::nullopt},
        Case{"no scheme at all", std::nullopt},
        Case{":empty-scheme", std::nullopt},
        Case{"1http://digit-first", std::nullopt},
    };
    for (const auto& c : Cases) {
        // A new workspace for each URL keeps the count below at 0 or 1, whatever the earlier cases
        // opened.
        SimulatedWorkspace workspace;
        EXPECT_EQ(workspace.urlForApplicationToOpenURL(c.url), c.app) << c.url;
        EXPECT_EQ(workspace.openURL(c.url), c.app.has_value()) << c.url;
        EXPECT_EQ(workspace.openedURLs().size(), c.app ? 1u : 0u) << c.url;
    }
}

TEST(SimulatedWorkspace, theDefaultAppsAndTheirIdentifiersCanBeChanged) {
    SimulatedWorkspace workspace;
    EXPECT_EQ(workspace.bundleIdentifierOfBundleAtPath(SimulatedWorkspace::mailPath), "com.apple.mail");

    workspace.setDefaultApplication("mailto", "/Applications/Google Chrome.app");
    workspace.setBundleIdentifier("/Applications/Google Chrome.app", "com.google.Chrome");
    // A bundle registered without an identifier answers the same as one that was never registered.
    workspace.setBundleIdentifier("/Applications/Bare.app", std::nullopt);
    EXPECT_EQ(workspace.urlForApplicationToOpenURL("mailto:x@y"), "/Applications/Google Chrome.app");
    EXPECT_EQ(workspace.bundleIdentifierOfBundleAtPath("/Applications/Google Chrome.app"),
              "com.google.Chrome");
    EXPECT_EQ(workspace.bundleIdentifierOfBundleAtPath("/Applications/Bare.app"), std::nullopt);
    EXPECT_EQ(workspace.bundleIdentifierOfBundleAtPath("/Applications/Unknown.app"), std::nullopt);

    ASSERT_TRUE(workspace.openURL("mailto:x@y"));
    EXPECT_THAT(workspace.openedURLs(),
                ElementsAre(SimulatedWorkspace::OpenedURL{"mailto:x@y", "/Applications/Google Chrome.app"}));

    workspace.setDefaultApplication("mailto", std::nullopt);
    EXPECT_FALSE(workspace.openURL("mailto:x@y"));
    // The refused open adds nothing, so the one record left is from the successful open before the
    // default was removed.
    EXPECT_EQ(workspace.openedURLs().size(), 1u);
}

TEST(SimulatedWorkspace, eachFinderRevealIsRecordedWithItsFiles) {
    SimulatedWorkspace workspace;
    EXPECT_THAT(workspace.finderSelections(), IsEmpty());
    workspace.activateFileViewerSelectingURLs({"file:///tmp/a.ips"});
    workspace.activateFileViewerSelectingURLs({"file:///tmp/b", "file:///tmp/c"});
    EXPECT_THAT(workspace.finderSelections(),
                ElementsAre(ElementsAre("file:///tmp/a.ips"), ElementsAre("file:///tmp/b", "file:///tmp/c")));
}

}  // namespace
}  // namespace plataforma::simulada
