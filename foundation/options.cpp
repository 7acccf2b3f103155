// The global options record, its defaults, and reading and writing user/options.sml.
#include "foundation/options.h"

#include "foundation/app_path.h"
#include "foundation/local_text.h"
#include "foundation/sml_document.h"
#include "foundation/state_file.h"
#include "foundation/text_utils.h"

#include <QDir>
#include <QFileInfo>

namespace uOptions {

TOptions Options;

QString Options_File_Name() { return Foundation::Get_App_Path() + QStringLiteral("user/options.sml"); }

void Set_Default_Options(TOptions &Options)
{
    // Numbers_Check, UI_Language and Language_File keep their values on purpose.
    Options.FileName = Options_File_Name();
    Options.Translator = TTranslator();
    Options.Translator.Plural_Form = QStringLiteral("nplurals=2; plural=(n != 1)");
    Options.Developer_Email.clear();
    Options.Grid = TGridOption();
    Options.Grid.Auto_Row_Height = true;
    Options.Grid.Font = {QStringLiteral("Tahoma"), QStringLiteral("Western"), 10};
    Options.Source_Font = {QStringLiteral("Tahoma"), QStringLiteral("Western"), 12};
    Options.Translation_Font = {QStringLiteral("Tahoma"), QStringLiteral("Western"), 12};
    Options.Verify_On_Open = true;
    Options.Skip_Large_Verify = true;
    Options.Text_Formatting_Check = true;
    Options.Tags_Check = true;
    Options.Punctuations_Check = true;
    Options.Double_Space_Check = true;
    Options.Translation_Length_Check = true;
    Options.Show_Error_Message = false;
    Options.Editor = TEditor();
    Options.Project.Project_File = QStringLiteral("projects/default.sml");
    Options.TM.Active_TM = {QStringLiteral("tm/"), true};
    Options.Show_Intro = true;
    Options.Create_Mo_On_Save = false;
    Options.Default_Keyboard_Language = QStringLiteral("English");
    Options.Application = TApplication_Option();
}

namespace {

using uParser::TNode;

// Section children are taken only under their exact name; a differently spelled one leaves the field.
void Read_Exact(const TNode &Section, const QString &Name, QString &Field)
{
    const TNode child = Section.Child(Name);
    if (child.Name == Name)
        Field = child.Value;
}

void Read_Font(const TNode &Section, TFontOption &Font)
{
    Read_Exact(Section, QStringLiteral("Face"), Font.Face);
    Read_Exact(Section, QStringLiteral("Script"), Font.Script);
    const TNode size = Section.Child(QStringLiteral("Size"));
    if (size.Name == u"Size")
        Font.Size = size.As_Integer();
}

// A section is used only when the tree-wide search finds it under its exact name.
bool Find_Section(const TDataTree &Tree, const QString &Name, TNode &Section)
{
    Section = Tree.Find_Node(Name);
    return Section.Name == Name;
}

void Read_Sections(const TDataTree &Tree, TOptions &Options, const TOptions &Defaults, bool Damaged)
{
    TNode node;
    if (Find_Section(Tree, QStringLiteral("Translator"), node)) {
        TTranslator &t = Options.Translator;
        t.Name = node.Value;
        for (const TNode &child : node.Nodes) {
            if (child.Name == u"Name")
                t.Name = child.Value;
            else if (child.Name == u"Email")
                t.Email = child.Value;
            else if (child.Name == u"Language Team")
                t.Language_Team = child.Value;
            else if (child.Name == u"Language Team Address")
                t.Language_Team_Address = child.Value;
            else if (child.Name == u"Language")
                t.Language = child.Value;
            else if (child.Name == u"Language Code")
                t.Language_Code = child.Value;
            else if (child.Name == u"Plural Form")
                t.Plural_Form = child.Value;
        }
    }
    if (Find_Section(Tree, QStringLiteral("Developer"), node))
        Read_Exact(node, QStringLiteral("Email"), Options.Developer_Email);
    if (Find_Section(Tree, QStringLiteral("Original text font"), node))
        Read_Font(node, Options.Source_Font);
    if (Find_Section(Tree, QStringLiteral("Translation text font"), node))
        Read_Font(node, Options.Translation_Font);
    if (Find_Section(Tree, QStringLiteral("Translation Memory"), node)) {
        const TNode active = node.Child(QStringLiteral("Active TM"));
        // Both are always assigned; one the file lacks takes its default. In a damaged file a missing
        // one may have stood on a bad line, so its field stays.
        const TNode path = active.Child(QStringLiteral("Path"));
        const TNode load = active.Child(QStringLiteral("Load on start"));
        if (active.Name == u"Active TM" && (!Damaged || !path.Name.isEmpty()))
            Options.TM.Active_TM.Path = path.Name.isEmpty() ? Defaults.TM.Active_TM.Path : path.Value;
        if (active.Name == u"Active TM" && (!Damaged || !load.Name.isEmpty()))
            Options.TM.Active_TM.Load_On_Start =
                load.Name.isEmpty() ? Defaults.TM.Active_TM.Load_On_Start : load.As_Boolean();
    }
    if (Find_Section(Tree, QStringLiteral("External Editors"), node)) {
        Read_Exact(node, QStringLiteral("Path"), Options.Editor.Path);
        Read_Exact(node, QStringLiteral("Parameters"), Options.Editor.Parameters);
    }
    if (Find_Section(Tree, QStringLiteral("Projects"), node))
        Read_Exact(node, QStringLiteral("Default project"), Options.Project.Project_File);
    if (Find_Section(Tree, QStringLiteral("Application"), node)) {
        const TNode last = node.Child(QStringLiteral("Last Opened File"));
        if (!last.Name.isEmpty())
            Options.Application.Last_Opened_File = last.Value;
        Read_Exact(node, QStringLiteral("Last Source Folder"), Options.Application.Last_Source_Folder);
        Read_Exact(node, QStringLiteral("Language File"), Options.Language_File);
        // Written as "Language " with a trailing blank: compare the trimmed name, so the key
        // survives a save and a load whether or not the blank is still there.
        for (const TNode &child : node.Nodes)
            if (uCommon::Trim_Text(child.Name) == u"Language")
                Options.UI_Language = child.Value;
    }
}

// Single keys are searched anywhere in the document and always assigned: a key the file lacks
// (a file with only some keys, one an older version wrote) takes its default. In a damaged file a
// key may be missing only because its line could not be read, so there a missing key leaves its
// field as it was.
void Read_Single_Keys(const TDataTree &Tree, TOptions &Options, const TOptions &Defaults, bool Damaged)
{
    const auto node = [Damaged](const TNode &Found, auto &Field, const auto &Default, auto Read) {
        if (!Found.Name.isEmpty())
            Field = Read(Found);
        else if (!Damaged)
            Field = Default;
    };
    const auto flag = [&](const char *Name, bool &Field, bool Default) {
        node(Tree.Find_Node(QString::fromLatin1(Name)), Field, Default, [](const TNode &N) { return N.As_Boolean(); });
    };
    const auto value = [](const TNode &N) { return N.Value; };
    TGridOption &grid = Options.Grid;
    const TGridOption &grid_default = Defaults.Grid;
    flag("Reference", grid.Reference, grid_default.Reference);
    flag("Domain", grid.Domain, grid_default.Domain);
    flag("Context", grid.Context, grid_default.Context);
    flag("Alternate language", grid.Alternate_Language, grid_default.Alternate_Language);
    flag("Line Number", grid.Line_Number, grid_default.Line_Number);
    flag("Text Length", grid.Text_Length, grid_default.Text_Length);
    flag("Auto Row Height", grid.Auto_Row_Height, grid_default.Auto_Row_Height);

    const TNode font = Tree.Find_Node(QStringLiteral("Main Grid")).Child(QStringLiteral("Font"));
    node(font.Child(QStringLiteral("Face")), grid.Font.Face, grid_default.Font.Face, value);
    node(font.Child(QStringLiteral("Script")), grid.Font.Script, grid_default.Font.Script, value);
    node(font.Child(QStringLiteral("Size")), grid.Font.Size, grid_default.Font.Size,
         [](const TNode &N) { return N.As_Integer(); });

    flag("Verify catalog on open", Options.Verify_On_Open, Defaults.Verify_On_Open);
    flag("Do not verify large catalog on open", Options.Skip_Large_Verify, Defaults.Skip_Large_Verify);
    flag("Check text formatting", Options.Text_Formatting_Check, Defaults.Text_Formatting_Check);
    flag("Check tags", Options.Tags_Check, Defaults.Tags_Check);
    flag("Check punctuations", Options.Punctuations_Check, Defaults.Punctuations_Check);
    flag("Check double space", Options.Double_Space_Check, Defaults.Double_Space_Check);
    flag("Check translation length", Options.Translation_Length_Check, Defaults.Translation_Length_Check);
    flag("Check numbers", Options.Numbers_Check, Defaults.Numbers_Check);
    flag("Show warning message on translation error", Options.Show_Error_Message, Defaults.Show_Error_Message);
    flag("Create MO On Save", Options.Create_Mo_On_Save, Defaults.Create_Mo_On_Save);
    flag("Show introductory window", Options.Show_Intro, Defaults.Show_Intro);
    node(Tree.Find_Node(QStringLiteral("Default Keyboard Language")), Options.Default_Keyboard_Language,
         Defaults.Default_Keyboard_Language, value);
}

void Add_Font(TNode &Parent, const QString &Name, const TFontOption &Font)
{
    TNode node{Name, QString(), {}};
    node.Add_Text(QStringLiteral("Face"), Font.Face);
    node.Add_Text(QStringLiteral("Script"), Font.Script);
    node.Add_Int(QStringLiteral("Size"), Font.Size);
    Parent.Add_Node(node);
}

// The default project is kept relative to the program folder, so the folder can move.
// A path outside it stays absolute.
QString Project_Path_Text(const QString &Path)
{
    const QString path = QDir::fromNativeSeparators(Path);
    if (QDir::isAbsolutePath(path)) {
        const QString app = Foundation::Get_App_Path();
        const QString clean = QDir::cleanPath(path);
        if (clean.startsWith(app))
            return clean.mid(app.size());
    }
    return path;
}

TNode Options_Tree(const TOptions &Options)
{
    TNode root{QStringLiteral("Options"), QString(), {}};

    const TTranslator &t = Options.Translator;
    TNode translator{QStringLiteral("Translator"), t.Name, {}};
    translator.Add_Text(QStringLiteral("Email"), t.Email);
    translator.Add_Text(QStringLiteral("Language Team"), t.Language_Team);
    translator.Add_Text(QStringLiteral("Language Team Address"), t.Language_Team_Address);
    translator.Add_Text(QStringLiteral("Language"), t.Language);
    translator.Add_Text(QStringLiteral("Language Code"), t.Language_Code);
    translator.Add_Text(QStringLiteral("Plural Form"), t.Plural_Form);
    root.Add_Node(translator);

    TNode developer{QStringLiteral("Developer"), QString(), {}};
    developer.Add_Text(QStringLiteral("Email"), Options.Developer_Email);
    root.Add_Node(developer);

    const TGridOption &g = Options.Grid;
    TNode grid{QStringLiteral("Main Grid"), QString(), {}};
    TNode columns{QStringLiteral("Columns"), QString(), {}};
    columns.Add_Bool(QStringLiteral("Reference"), g.Reference);
    columns.Add_Bool(QStringLiteral("Context"), g.Context);
    columns.Add_Bool(QStringLiteral("Domain"), g.Domain);
    columns.Add_Bool(QStringLiteral("Alternate Language"), g.Alternate_Language);
    columns.Add_Bool(QStringLiteral("Line Number"), g.Line_Number);
    columns.Add_Bool(QStringLiteral("Text Length"), g.Text_Length);
    grid.Add_Node(columns);
    grid.Add_Bool(QStringLiteral("Auto Row Height"), g.Auto_Row_Height);
    Add_Font(grid, QStringLiteral("Font"), g.Font);
    root.Add_Node(grid);

    Add_Font(root, QStringLiteral("Original text font"), Options.Source_Font);
    Add_Font(root, QStringLiteral("Translation text font"), Options.Translation_Font);

    TNode validation{QStringLiteral("Validation"), QString(), {}};
    validation.Add_Bool(QStringLiteral("Verify catalog on open"), Options.Verify_On_Open);
    validation.Add_Bool(QStringLiteral("Do not verify large catalog on open"), Options.Skip_Large_Verify);
    validation.Add_Bool(QStringLiteral("Check text formatting"), Options.Text_Formatting_Check);
    validation.Add_Bool(QStringLiteral("Check tags"), Options.Tags_Check);
    validation.Add_Bool(QStringLiteral("Check punctuations"), Options.Punctuations_Check);
    validation.Add_Bool(QStringLiteral("Check double space"), Options.Double_Space_Check);
    validation.Add_Bool(QStringLiteral("Check translation length"), Options.Translation_Length_Check);
    validation.Add_Bool(QStringLiteral("Check numbers"), Options.Numbers_Check);
    validation.Add_Bool(QStringLiteral("Show warning message on translation error"), Options.Show_Error_Message);
    root.Add_Node(validation);

    TNode memory{QStringLiteral("Translation Memory"), QString(), {}};
    TNode active{QStringLiteral("Active TM"), QString(), {}};
    active.Add_Text(QStringLiteral("Path"), Options.TM.Active_TM.Path);
    active.Add_Bool(QStringLiteral("Load on start"), Options.TM.Active_TM.Load_On_Start);
    memory.Add_Node(active);
    root.Add_Node(memory);

    TNode editors{QStringLiteral("External Editors"), QString(), {}};
    editors.Add_Text(QStringLiteral("Path"), Options.Editor.Path);
    editors.Add_Text(QStringLiteral("Parameters"), Options.Editor.Parameters);
    root.Add_Node(editors);

    TNode projects{QStringLiteral("Projects"), QString(), {}};
    projects.Add_Text(QStringLiteral("Default project"), Project_Path_Text(Options.Project.Project_File));
    root.Add_Node(projects);

    root.Add_Bool(QStringLiteral("Create MO On Save"), Options.Create_Mo_On_Save);
    root.Add_Bool(QStringLiteral("Show introductory window"), Options.Show_Intro);
    root.Add_Text(QStringLiteral("Default Keyboard Language"), Options.Default_Keyboard_Language);

    TNode application{QStringLiteral("Application"), QString(), {}};
    application.Add_Text(QStringLiteral("Last Opened File"),
                         QDir::fromNativeSeparators(Options.Application.Last_Opened_File));
    application.Add_Text(QStringLiteral("Last Source Folder"),
                         QDir::fromNativeSeparators(Options.Application.Last_Source_Folder));
    application.Add_Text(QStringLiteral("Language "), Options.UI_Language);
    application.Add_Text(QStringLiteral("Language File"), Options.Language_File);
    root.Add_Node(application);
    return root;
}

// What the record holds now is what the file was read as, or was written with.
void Remember_Synced(TOptions &Options) { Options.Synced.Tree = std::make_shared<const TNode>(Options_Tree(Options)); }

}  // namespace

bool Load_Options(TOptions &Options, QString *Error)
{
    if (Error)
        Error->clear();
    Options.FileName = Options_File_Name();
    // Anything there that is no regular file (a pipe, a folder) is refused by the read, with its reason.
    if (!QFileInfo::exists(Options.FileName)) {
        Remember_Synced(Options);
        return true;
    }
    TDataTree tree;
    tree.Report_Errors = !Error;
    if (!tree.Load_From_File(Options.FileName, Max_Options_Bytes)) {
        // Not read: no tree, which a save takes for a file whose reason was told at this reading.
        if (!tree.Error.isEmpty())
            Options.Synced.Tree.reset();
        if (Error && !tree.Error.isEmpty())
            *Error = Local_Text(QStringLiteral("Can not read the file:")) + u'\n' + Options.FileName + u'\n' +
                     tree.Error_Reason;
        return tree.Error.isEmpty();
    }
    // Copied aside before anything can save the options over it.
    Foundation::Report_Damaged_File(Options.FileName, tree.Damage);
    // What a key the file lacks takes; "Check numbers" has no default and keeps its value.
    TOptions defaults = Options;
    Set_Default_Options(defaults);
    Read_Sections(tree, Options, defaults, bool(tree.Damage));
    Read_Single_Keys(tree, Options, defaults, bool(tree.Damage));
    Remember_Synced(Options);
    return true;
}

bool Save_Options(TOptions &Options)
{
    TFontOption &font = Options.Grid.Font;
    if (uCommon::Is_Blank(font.Face))
        font.Face = QStringLiteral("Tahoma");
    if (uCommon::Is_Blank(font.Script))
        font.Script = QStringLiteral("Arabic");
    if (font.Size == 0)
        font.Size = 8;
    if (uCommon::Is_Blank(Options.Editor.Parameters))
        Options.Editor.Parameters = QStringLiteral("%file -n%line");

    TDataTree tree;
    tree.Root = Options_Tree(Options);
    tree.FileName = Options.FileName;
    // Every option is always written: one a file lacks (an older one, one written by hand) is
    // written with this program's value.
    tree.Missing = uParser::TMissing_Node::Never_Written;
    // Every key is looked up in either letter case: one another program wrote in another case is
    // the same key.
    tree.Key_Case = uParser::TKey_Case::Ignored;
    const uParser::TNode Base = Options.Synced.Tree ? *Options.Synced.Tree : uParser::TNode();
    // A file that could not be read is never written over (the merge reads it first), and its
    // reason was told when it was read, not again at each save.
    if (!Options.Synced.Tree && QFileInfo::exists(Options.FileName)) {
        QString Message;
        if (!tree.Merge_To_File(Base, Message, Max_Options_Bytes)) {
            if (!Message.isEmpty() && !Message.startsWith(Local_Text(QStringLiteral("Can not read the file:"))))
                uParser::Report_Error(Message, QStringLiteral("Save Failed"));
            return false;
        }
    } else if (!tree.Merge_To_File(Base, Max_Options_Bytes)) {
        return false;
    }
    Options.Synced.Tree = std::make_shared<const uParser::TNode>(std::move(tree.Root));
    return true;
}

}  // namespace uOptions
