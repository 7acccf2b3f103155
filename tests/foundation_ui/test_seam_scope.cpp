// Replacements installed for a scope: the one in place before comes back when the scope ends, so a
// fixture's answer survives a test's own narrower one, and nothing leaks into the next test.
#include "foundation/app_path.h"
#include "foundation/app_path_scope.h"
#include "foundation/console.h"
#include "foundation/launcher.h"
#include "foundation/local_error_scope.h"
#include "foundation/local_text.h"
#include "foundation/ui/form_utils.h"
#include "foundation/ui/msg_box.h"
#include "foundation/ui/open_file_seam.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
// Which of the installed replacements answers a call: 0 when the real one would.
struct Seam_Case {
    const char *name;
    // Installs the replacement that answers with Mark for the life of the returned scope.
    std::function<std::shared_ptr<void>(int Mark, int &Seen)> install;
    std::function<void()> call;
};

template <typename Scope, typename Hook>
std::shared_ptr<void> make(Hook hook)
{
    return std::make_shared<Scope>(std::move(hook));
}

TEST(SeamScope, EachSeamPutsBackTheReplacementBeforeIt)
{
    const Seam_Case cases[] = {
        {"launch",
         [](int mark, int &seen) {
             return make<Foundation::TLaunch_Hook_Scope>([mark, &seen](const Foundation::TLaunch_Request &) {
                 seen = mark;
                 return true;
             });
         },
         [] { Foundation::Launch_Detached(QStringLiteral("/no/such/program"), {}); }},
        {"console",
         [](int mark, int &seen) {
             return make<uConsole::TConsole_Hook_Scope>(
                 [mark, &seen](const uConsole::TConsole_Request &, QStringList *, uConsole::TConsole_Result *) {
                     seen = mark;
                     return true;
                 });
         },
         [] { uConsole::Run_Console(QStringLiteral("/no/such/program"), {}, nullptr); }},
        {"open dialog",
         [](int mark, int &seen) {
             return make<uCommon::TOpen_File_Hook_Scope>(
                 [mark, &seen](const QString &, const QString &, const QString &) {
                     seen = mark;
                     return QString();
                 });
         },
         [] { uCommon::Select_File(QStringLiteral("All|*.*")); }},
        {"message box",
         [](int mark, int &seen) {
             return make<uMsgBox::TMsg_Box_Answer_Scope>([mark, &seen](const uMsgBox::TMsg_Request &) {
                 seen = mark;
                 return uMsgBox::IDOK;
             });
         },
         [] { uMsgBox::Show_Info(QStringLiteral("x")); }},
        {"localization errors",
         [](int mark, int &seen) {
             return make<uLocal::TLocal_Error_Reporter_Scope>(
                 [mark, &seen](const QString &, const QString &) { seen = mark; });
         },
         [] { uLocal::Report_Local_Error(QStringLiteral("x"), QStringLiteral("y")); }},
    };
    for (const Seam_Case &c : cases) {
        int seen = 0;
        {
            const auto outer = c.install(1, seen);
            {
                const auto inner = c.install(2, seen);
                c.call();
                EXPECT_EQ(seen, 2) << c.name;
            }
            seen = 0;
            c.call();
            EXPECT_EQ(seen, 1) << c.name << ": the outer replacement is back, not the real one";
        }
        // The real launcher, runner and reporter are quiet with these arguments; the real dialogs
        // would block, so they are not called after the last scope.
    }
}

TEST(SeamScope, TheProgramFolderOverrideComesBack)
{
    const QString before = Foundation::Get_App_Path();
    {
        const Foundation::TApp_Path_Scope other(QStringLiteral("/tmp/elsewhere"));
        EXPECT_EQ(Foundation::Get_App_Path(), QStringLiteral("/tmp/elsewhere/"));
    }
    EXPECT_EQ(Foundation::Get_App_Path(), before);
}
}
