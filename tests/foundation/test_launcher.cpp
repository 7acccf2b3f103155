// Detached launches and document opening, captured through the launcher's seam.
#include "foundation/launcher.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {
using Foundation::TLaunch_Request;

TEST(Launcher, HookCapturesLaunches)
{
    QList<TLaunch_Request> seen;
    // While this scope lives, each launch or open request reaches the lambda, whose true is what
    // the calls below are expected to return.
    const Foundation::TLaunch_Hook_Scope hook([&seen](const TLaunch_Request &request) {
        seen.append(request);
        return true;
    });
    // An argument holding a blank and a semicolon is expected to arrive as one list item, unsplit
    // and unquoted.
    EXPECT_TRUE(Foundation::Launch_Detached(QStringLiteral("/opt/editor"), {"-n12", "my file; rm.po"}));
    EXPECT_TRUE(Foundation::Open_Document(QStringLiteral("/tmp/help dir/index.html")));
    EXPECT_TRUE(Foundation::Open_Document(QStringLiteral("https://example.org/a?b=c")));
    EXPECT_TRUE(Foundation::Open_Document(QStringLiteral("docs/index.html")));

    ASSERT_EQ(seen.size(), 4);
    EXPECT_EQ(seen[0].Kind_Of, TLaunch_Request::Launch_Program);
    EXPECT_EQ(seen[0].Program, "/opt/editor");
    EXPECT_EQ(seen[0].Arguments, (QStringList{"-n12", "my file; rm.po"}));
    EXPECT_EQ(seen[1].Kind_Of, TLaunch_Request::Open_Url);
    EXPECT_EQ(seen[1].Program, "file:///tmp/help dir/index.html");
    EXPECT_EQ(seen[2].Program, "https://example.org/a?b=c");
    // A relative name is a local file, never a URL scheme.
    EXPECT_EQ(seen[3].Program, "file://" + QDir::current().absoluteFilePath(QStringLiteral("docs/index.html")));
}

TEST(Launcher, RealLaunchReportsFailure)
{
    // No hook here, so the launch is real: a program that starts gives true, while a missing
    // program or an empty name gives false.
    EXPECT_TRUE(Foundation::Launch_Detached(QStringLiteral("true"), {}));
    EXPECT_FALSE(Foundation::Launch_Detached(QStringLiteral("/no/such/program"), {}));
    EXPECT_FALSE(Foundation::Launch_Detached(QString(), {}));
}
}
