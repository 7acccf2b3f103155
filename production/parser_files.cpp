// Reading and writing the ".parser" documents and reading the parser list.
#include "production/parser_files.h"

#include "foundation/app_path.h"
#include "foundation/state_file.h"
#include "foundation/text_utils.h"
#include "production/gettext_command.h"

#include <QFileInfo>

namespace {
const QString Root_Name = QStringLiteral("Parser Command");
const QString Command_Text_Key = QStringLiteral("Command Text");
// Settings documents and the parser list are small; anything larger is not one of them.
constexpr qint64 Largest_Document = 16 * 1024 * 1024;

bool Readable_Document(const QString &FileName)
{
    const QFileInfo Info(FileName);
    return Info.isFile() && Info.size() <= Largest_Document;
}

bool Is_Default_Document(const QString &FileName)
{
    const QString Name = QFileInfo(FileName).absoluteFilePath();
    return Name == QFileInfo(Default_Parser_File()).absoluteFilePath() ||
           Name == QFileInfo(Foundation::Get_App_Path() + QStringLiteral("user/parser_default_values.sml"))
                       .absoluteFilePath();
}

bool Is_Set(const QString &Text) { return uCommon::Not_Blank(Text); }

void Add_Flag(uParser::TNode &Root, const QString &Key, bool On)
{
    if (On)
        TDataTree::Add_Value(Root, Key, QStringLiteral("True"));
}

void Add_Set(uParser::TNode &Root, const QString &Key, const QString &Value)
{
    if (Is_Set(Value))
        TDataTree::Add_Value(Root, Key, Value);
}

QStringList Child_Names(const uParser::TNode &Node)
{
    QStringList Names;
    for (const uParser::TNode &Child : Node.Nodes)
        Names.append(Child.Name);
    return Names;
}

// An "Extensions", "Keywords" or "LanguageList" node: its own value first, then its children.
QStringList Read_List(const uParser::TNode &Node)
{
    QStringList Items;
    if (!Node.Value.isEmpty())
        Items.append(Node.Value);
    return Items + Child_Names(Node);
}

TLanguage Read_Language(const uParser::TNode &Node)
{
    TLanguage Language;
    if (!Node.Value.isEmpty())
        Language.Name = Node.Value;
    for (const uParser::TNode &Child : Node.Nodes) {
        if (Child.Name == u"Name")
            Language.Name = Child.Value;
        else if (Child.Name == u"Extensions")
            Language.Extensions = Read_List(Child);
        else if (Child.Name == u"Keywords")
            Language.Keywords = Read_List(Child);
    }
    return Language;
}

TParser Read_Parser(const uParser::TNode &Node)
{
    TParser Parser;
    for (const uParser::TNode &Child : Node.Nodes) {
        if (Child.Name == u"Name")
            Parser.Name = Child.Value;
        else if (Child.Name == u"Languages") {
            for (const uParser::TNode &Item : Child.Nodes)
                if (Item.Name == u"Language")
                    Parser.Languages.append(Read_Language(Item));
        } else if (Child.Name == u"LanguageList")
            Parser.LanguageList = Read_List(Child);
    }
    return Parser;
}
}

QString Default_Parser_File()
{
    return Foundation::Get_App_Path() + QStringLiteral("user/parser_default_values.parser");
}

QString Parser_List_File() { return Foundation::Get_App_Path() + QStringLiteral("list/parsers.sml"); }

namespace {
// The settings a document's "Parser Command" node names: exactly those, so an option the node does
// not name is off and a value it does not name is empty.
TGetText Settings_Of(const uParser::TNode &Command)
{
    // The writer leaves out every option that is off and every empty value, so what the document
    // does not name is off or empty, whatever the settings held before.
    TGetText G;
    Init_GetText_Defaults(G);
    G.Encoding.Value.clear();
    G.Add_Comments.On = false;
    G.Keywords.Values.clear();
    const QString Beside = Foundation::Get_App_Path() + QStringLiteral("gettext/xgettext");
    for (const uParser::TNode &Node : Command.Nodes) {
        const QString &Key = Node.Name;
        const QString &Value = Node.Value;
        const auto Flag = [&](const char *Name, TKeyValueBool &Option) {
            if (Key == QLatin1String(Name)) {
                Option.On = uCommon::Str_To_Bool(Value);
                return true;
            }
            return false;
        };
        const auto Text = [&](const char *Name, QString &Field) {
            if (Key == QLatin1String(Name)) {
                Field = Value;
                return true;
            }
            return false;
        };
        const auto Valued = [&](const char *Name, TKeyValueBool &Option) {
            if (Key == QLatin1String(Name)) {
                Option.On = true;
                Option.Value = Value;
                return true;
            }
            return false;
        };
        const auto List = [&](const char *Name, QStringList &Field) {
            if (Key == QLatin1String(Name)) {
                if (!Node.Nodes.empty())
                    Field = Child_Names(Node);
                return true;
            }
            return false;
        };
        if (Key == u"AppName") {
            // The copy beside the program is saved by name, so a moved program folder still finds it.
            G.AppName = uCommon::Upper_Text(Value) == uCommon::Upper_Text(Beside) ? QStringLiteral("xgettext") : Value;
        } else if (Key == u"OutPutFile") {
            G.Output.FileName = Value;
            G.OutputDir.FileName.clear();
        } else if (Key == u"OutputDir") {
            G.OutputDir.FileName = Value;
            G.Output.FileName.clear();
        } else if (Text("Language", G.Language.Value) || Text("Source_Encoding", G.Encoding.Value) ||
                   Text("Page_Width", G.Width.Value) || Text("Copyright_Holder", G.Copyright_Holder.Value) ||
                   Text("Package_Name", G.Package_Name.Value) || Text("Package_Version", G.Package_Version.Value) ||
                   Text("Msgid_Bugs_Address", G.Msgid_Bugs_Address.Value) || Text("BaseFolder", G.BaseFolder) ||
                   Text("InputFileList", G.FilesFrom.FileName)) {
        } else if (Valued("Commente_Tag", G.Add_Comments) || Valued("Msgstr_Prefix", G.Msgstr_Prefix) ||
                   Valued("Msgstr_Suffix", G.Msgstr_Suffix)) {
        } else if (Flag("Do not Wrap Lines", G.No_Wrap) || Flag("Indented", G.Indent) ||
                   Flag("Strict_Uniforum", G.Strict) || Flag("Sorted_Output", G.Sort_Output) ||
                   Flag("Sort_By_File", G.Sort_By_File) || Flag("Force_Po", G.Force_Po) ||
                   Flag("Properties_Output", G.Properties_Output) || Flag("StringTable_Output", G.StringTable_Output) ||
                   Flag("Recognize_Qt", G.Qt) || Flag("Recognize_Kde", G.Kde) || Flag("Recognize_Boost", G.Boost) ||
                   Flag("Recognize_Trigraphs", G.Trigraphs) || Flag("Debug", G.Debug) ||
                   Flag("No_Location", G.No_Location) || Flag("Extract_all", G.Extract_All) ||
                   Flag("Join_Existing", G.Join_Existing) || Flag("Use_Escape", G.Escape) ||
                   Flag("Omit_Header", G.Omit_Header)) {
        } else {
            List("Keywords", G.Keywords.Values) || List("Flags", G.Flags.Values) ||
                List("Directories", G.Directories.Files) || List("Extensions", G.Extensions) ||
                List("InputFiles", G.InputFiles.Files);
        }
    }
    return G;
}

// The document's node of G's settings, without the command text made from them.
uParser::TNode Settings_Node(const TGetText &G)
{
    uParser::TNode Root{Root_Name, {}, {}};
    TDataTree::Add_Value(Root, QStringLiteral("AppName"), G.AppName);
    Add_Set(Root, QStringLiteral("Language"), G.Language.Value);
    Add_Set(Root, QStringLiteral("Source_Encoding"), G.Encoding.Value);
    if (G.Add_Comments.On)
        TDataTree::Add_Value(Root, QStringLiteral("Commente_Tag"), G.Add_Comments.Value);
    Add_Flag(Root, QStringLiteral("Force_Po"), G.Force_Po.On && !G.Properties_Output.On && !G.StringTable_Output.On);
    Add_Flag(Root, QStringLiteral("Properties_Output"), G.Properties_Output.On);
    Add_Flag(Root, QStringLiteral("StringTable_Output"), G.StringTable_Output.On);
    Add_Flag(Root, QStringLiteral("Do not Wrap Lines"), G.No_Wrap.On);
    Add_Set(Root, QStringLiteral("Page_Width"), G.Width.Value);
    Add_Flag(Root, QStringLiteral("Indented"), G.Indent.On);
    Add_Flag(Root, QStringLiteral("Strict_Uniforum"), G.Strict.On);
    Add_Flag(Root, QStringLiteral("Sorted_Output"), G.Sort_Output.On);
    Add_Flag(Root, QStringLiteral("Sort_By_File"), G.Sort_By_File.On);
    if (G.Msgstr_Prefix.On)
        TDataTree::Add_Value(Root, QStringLiteral("Msgstr_Prefix"), G.Msgstr_Prefix.Value);
    if (G.Msgstr_Suffix.On)
        TDataTree::Add_Value(Root, QStringLiteral("Msgstr_Suffix"), G.Msgstr_Suffix.Value);
    Add_Flag(Root, QStringLiteral("Recognize_Qt"), G.Qt.On);
    Add_Flag(Root, QStringLiteral("Recognize_Kde"), G.Kde.On);
    Add_Flag(Root, QStringLiteral("Recognize_Boost"), G.Boost.On);
    Add_Flag(Root, QStringLiteral("Recognize_Trigraphs"), G.Trigraphs.On);
    Add_Flag(Root, QStringLiteral("Debug"), G.Debug.On);
    Add_Flag(Root, QStringLiteral("No_Location"), G.No_Location.On);
    Add_Flag(Root, QStringLiteral("Extract_all"), G.Extract_All.On);
    Add_Flag(Root, QStringLiteral("Join_Existing"), G.Join_Existing.On);
    Add_Flag(Root, QStringLiteral("Use_Escape"), G.Escape.On);
    Add_Flag(Root, QStringLiteral("Omit_Header"), G.Omit_Header.On);
    if (!G.Omit_Header.On) {
        Add_Set(Root, QStringLiteral("Copyright_Holder"), G.Copyright_Holder.Value);
        Add_Set(Root, QStringLiteral("Package_Name"), G.Package_Name.Value);
        Add_Set(Root, QStringLiteral("Package_Version"), G.Package_Version.Value);
        Add_Set(Root, QStringLiteral("Msgid_Bugs_Address"), G.Msgid_Bugs_Address.Value);
    }
    const auto Add_List = [&](const QString &Key, const QStringList &Items) {
        if (!Items.isEmpty())
            TDataTree::Add_List(Root, Key, Items);
    };
    Add_List(QStringLiteral("Keywords"), G.Keywords.Values);
    Add_List(QStringLiteral("Flags"), G.Flags.Values);
    Add_Set(Root, QStringLiteral("BaseFolder"), G.BaseFolder);
    Add_List(QStringLiteral("Directories"), G.Directories.Files);
    Add_Set(Root, QStringLiteral("InputFileList"), G.FilesFrom.FileName);
    Add_List(QStringLiteral("Extensions"), G.Extensions);
    Add_List(QStringLiteral("InputFiles"), G.InputFiles.Files);
    Add_Set(Root, QStringLiteral("OutputDir"), G.OutputDir.FileName);
    Add_Set(Root, QStringLiteral("OutPutFile"), G.Output.FileName);
    return Root;
}

void Add_Command_Text(uParser::TNode &Root, const TGetText &G)
{
    TDataTree::Add_Value(Root, Command_Text_Key, Flatten_Command(Build_GetText_Command(G)));
}
}  // namespace

bool Save_Parser_Command(const TGetText &G, const QString &FileName, QString *Error, const TGetText *Read)
{
    TDataTree Tree;
    Tree.FileName = FileName;
    uParser::TNode Root = Settings_Node(G);
    QString Message;
    bool Done;
    if (Read) {
        // The command text is made again from the merged settings: it shows what a run of them gives.
        Tree.Root = Root;
        Done = Tree.Merge_To_File(Settings_Node(*Read), Message, Largest_Document, [](uParser::TNode &Merged) {
            for (uParser::TNode &Top : Merged.Nodes) {
                if (Top.Name != Root_Name)
                    continue;
                std::erase_if(Top.Nodes, [](const uParser::TNode &N) { return N.Name == Command_Text_Key; });
                Add_Command_Text(Top, Settings_Of(Top));
            }
        });
    } else {
        Add_Command_Text(Root, G);
        Tree.Root.Add_Node(Root);
        Done = Tree.Save_To_File(uCommon::TBase::Unread(uCommon::TBase::TUnread::Chosen_By_User), Message);
    }
    if (Error)
        *Error = Message;
    else if (!Done && !Message.isEmpty())
        uParser::Report_Error(Message, QStringLiteral("Save Failed"));
    return Done;
}

bool Load_Parser_Command(TGetText &Into, const QString &FileName)
{
    TDataTree Tree;
    if (uCommon::Is_Blank(FileName) || !Tree.Load_From_File(FileName, Largest_Document))
        return false;
    const bool Recognized = !Tree.Root.Nodes.empty() && Tree.Root.Nodes.front().Name == Root_Name;
    // Any file may be offered as a document; only settings of the program's own are copied aside
    // and reported when damaged, since only those get written over.
    if (Recognized || Is_Default_Document(FileName))
        Foundation::Report_Damaged_File(FileName, Tree.Damage);
    if (!Recognized)
        return false;
    Into = Settings_Of(Tree.Root.Nodes.front());
    return true;
}

void Load_Parsers(const TDataTree &Tree, TParsers &List)
{
    List.clear();
    for (const uParser::TNode &Node : Tree.Root.Nodes)
        if (Node.Name == u"Parser")
            List.append(Read_Parser(Node));
}

bool Load_Parser_List()
{
    TDataTree Tree;
    if (!Readable_Document(Parser_List_File()) || !Tree.Load_From_File(Parser_List_File()))
        return false;
    Load_Parsers(Tree, Parsers);
    return true;
}
