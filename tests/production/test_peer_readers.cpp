// The files the program writes, read by their peers: catalogs saved and compiled to MO through the
// main window's commands load in Python's gettext, and the shipped export templates give JSON that
// Python's json reads, C that a C compiler takes and tab-separated records, all with the texts the MO
// file holds. The corpus includes a catalog without Plural-Forms, control characters and escapes of
// every kind, and catalog names that read like msgfmt options.
#include "mainwindow/edit_window.h"

#include "mainwindow/save_export.h"
#include "production/array_file.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {

struct TRun {
    int Code = -1;
    QString Output;
};

TRun Run_Program(const QString &Program, const QStringList &Arguments)
{
    QProcess P;
    P.setProcessChannelMode(QProcess::MergedChannels);
    P.start(Program, Arguments);
    TRun R;
    if (!P.waitForFinished(60000))
        return R;
    R.Code = P.exitStatus() == QProcess::NormalExit ? P.exitCode() : -1;
    R.Output = QString::fromUtf8(P.readAll());
    return R;
}

// Reads the three MO files and the exports; prints what disagrees and exits 1, or exits 0.
const char *const Peer_Check = R"(
import csv, gettext, json, re, sys
created, on_save, exported, saved_po, json_path, tsv_path, c_texts = sys.argv[1:]
problems = []
def load(path):
    with open(path, 'rb') as f:
        t = gettext.GNUTranslations(f)
    t.ngettext('one', 'many', 2)
    return t
t_created, t_saved, t_exported = load(created), load(on_save), load(exported)
def date(t):
    return t.info().get('po-revision-date')
if date(t_created) != '2020-01-02 03:04+0000':
    problems.append('the MO of the unchanged catalog has the date %r' % date(t_created))
with open(saved_po, encoding='utf-8') as f:
    saved_date = re.search(r'PO-Revision-Date: ([^\\]*)\\n', f.read()).group(1)
if date(t_saved) != saved_date:
    problems.append('the MO made on save has the date %r, the file %r' % (date(t_saved), saved_date))
for t in (t_created, t_exported):
    if {k: v for k, v in t._catalog.items() if k != ''} != {k: v for k, v in t_saved._catalog.items() if k != ''}:
        problems.append('the MO files hold different messages')
with open(json_path, encoding='utf-8') as f:
    document = json.load(f)
records = [v for k, v in document.items() if k != 'language']
for r in records:
    if r['translation']:
        key = r['context'] + '\x04' + r['source'] if r['context'] else r['source']
        if t_saved._catalog.get(key) != r['translation']:
            problems.append('JSON %r -> %r, MO %r' % (key, r['translation'], t_saved._catalog.get(key)))
with open(tsv_path, encoding='utf-8', newline='') as f:
    rows = [row for row in csv.reader(f, delimiter='\t', quoting=csv.QUOTE_NONE) if row]
if [len(row) for row in rows] != [3] * len(records):
    problems.append('tab-separated records: %r' % rows)
with open(c_texts, encoding='ascii') as f:
    pairs = [[bytes.fromhex(h).decode('utf-8') for h in line.rstrip('\n').split('\t')] for line in f]
if pairs != [[r['source'], r['translation']] for r in records]:
    problems.append('C texts %r, JSON %r' % (pairs, records))
print('\n'.join(problems))
sys.exit(1 if problems else 0)
)";

// Prints every text pair of a generated C file as hex, so its bytes reach the check unchanged.
const char *const C_Main = R"(#include <stdio.h>
#include "export.c"
static void hex(const char *s)
{
    for (; *s; ++s)
        printf("%02x", (unsigned char)*s);
}
int main(void)
{
    for (unsigned i = 0; i < sizeof texts / sizeof texts[0]; ++i) {
        hex(texts[i][0]);
        putchar('\t');
        hex(texts[i][1]);
        putchar('\n');
    }
    return source_file[0] == 0 && language[0] == 0;
}
)";

struct Peer_Readers : Edit_Window {
    QString Chosen;  // the name the export dialogs return

    void SetUp() override
    {
        Edit_Window::SetUp();
        Save_Answer.emplace([this](const QString &, const QString &, const QString &) { return Chosen; });
        Options.Create_Mo_On_Save = true;
    }

    static TExpressTemplate Shipped(const QString &Name)
    {
        QString Text;
        EXPECT_TRUE(Read_Template_Text(TestSupport::Data_Path(QStringLiteral("../../templates/") + Name), Text));
        Parse_Template(Text);
        return Current_Template;
    }

    QString Export(const TExpressTemplate &Template)
    {
        QStringList Out;
        Generate_Array_File(Po_List.get(), Out, Template, -1);
        const QString Name = Dir.filePath(QStringLiteral("export.") + Template.Extension);
        EXPECT_TRUE(Write_Generated_File(Name, Out, Template));
        return Name;
    }
};

}  // namespace

TEST_F(Peer_Readers, saved_compiled_and_exported_catalogs_read_back_in_their_peers)
{
    TARNELO_NEED_TOOL("msgfmt");
    TARNELO_NEED_TOOL("python3");
    TARNELO_NEED_TOOL("gcc");
    const TExpressTemplate Json = Shipped(QStringLiteral("JSON object.tml"));
    const TExpressTemplate C = Shipped(QStringLiteral("C string array.tml"));
    const TExpressTemplate Tabs = Shipped(QStringLiteral("Tab separated.tml"));
    const QString C_Program = Dir.filePath(QStringLiteral("texts"));
    TestSupport::Write_Bytes(Dir.filePath(QStringLiteral("main.c")), C_Main);

    for (const char *Name : {"no_plural_forms.po", "controls.po", "-o x.po", "--help.po", "-v.po"}) {
        SCOPED_TRACE(Name);
        const QString Path = Load(QStringLiteral("peer_corpus/") + QLatin1String(Name), QLatin1String(Name));
        const QString Base = Dir.filePath(QFileInfo(Path).completeBaseName());

        // Catalog > Create MO File on the catalog as it was read.
        Chosen = Base + QStringLiteral(".created.mo");
        frm_main->mnu_Create_Mo->trigger();
        // File > Save, which makes the MO file beside the catalog.
        frm_main->mnu_Save->trigger();
        // File > Export > Gettext Mo File.
        Chosen = Base + QStringLiteral(".exported.mo");
        frm_main->mnu_Save_As_Mo->trigger();
        EXPECT_TRUE(Asked.isEmpty()) << Asked.join(u'\n').toStdString();
        Asked.clear();

        // C99 still reads trigraphs, so a "??/" in a text must reach the compiler escaped.
        Export(C);
        const TRun Gcc = Run_Program(QStringLiteral("gcc"),
                                     {QStringLiteral("-std=c99"), QStringLiteral("-x"), QStringLiteral("c"),
                                      Dir.filePath(QStringLiteral("main.c")), QStringLiteral("-o"), C_Program});
        ASSERT_EQ(Gcc.Code, 0) << Gcc.Output.toStdString();
        const TRun Texts = Run_Program(C_Program, {});
        ASSERT_EQ(Texts.Code, 0) << Texts.Output.toStdString();
        const QString C_Texts = Dir.filePath(QStringLiteral("c_texts.txt"));
        TestSupport::Write_Bytes(C_Texts, Texts.Output.toUtf8());

        const TRun Check =
            Run_Program(QStringLiteral("python3"),
                        {QStringLiteral("-c"), QString::fromUtf8(Peer_Check), Base + QStringLiteral(".created.mo"),
                         Base + QStringLiteral(".mo"), Base + QStringLiteral(".exported.mo"), Path, Export(Json),
                         Export(Tabs), C_Texts});
        EXPECT_EQ(Check.Code, 0) << Check.Output.toStdString();
    }
}
