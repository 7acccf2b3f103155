// Reading and writing the ".parser" documents and reading the parser list.
#include "production/parser_files.h"

#include "foundation/app_path.h"
#include "foundation/state_file.h"
#include "foundation/text_utils.h"
#include "production/gettext_command.h"

#include <QFileInfo>
#include <QHash>

namespace {
const QString Root_Name = QStringLiteral("Parser Command");
const QString Command_Text_Key = QStringLiteral("Command Text");
// Settings documents and the parser list are small; anything larger is not one of them.
constexpr qint64 Largest_Document = 16 * 1024 * 1024;

// What is there and no regular file (a pipe, a folder) is refused by the read, with its reason.
bool Readable_Document(const QString &FileName)
{
    const QFileInfo Info(FileName);
    return Info.exists() && (!Info.isFile() || Info.size() <= Largest_Document);
}

bool Is_Default_Document(const QString &FileName)
{
    const QString Name = QFileInfo(FileName).absoluteFilePath();
    return Name == QFileInfo(Default_Parser_File()).absoluteFilePath() ||
           Name == QFileInfo(Foundation::Get_App_Path() + QStringLiteral("user/parser_default_values.sml"))
                       .absoluteFilePath();
}

bool Is_Set(const QString &Text) { return uCommon::Not_Blank(Text); }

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
// Every setting of a parser command document, spelled once for its reader and its writer: its key,
// where it lives in the settings, and when it is written. Keys are exactly as the documents have
// them ("Commente_Tag", "Do not Wrap Lines", "Extract_all", "OutPutFile"), in the order written.
struct TParser_Key {
    const char *Key;
    QString &(*Text)(TGetText &) = nullptr;          // a value, written when set
    TKeyValueBool &(*Option)(TGetText &) = nullptr;  // an option, written "True" when on
    QStringList &(*Items)(TGetText &) = nullptr;     // a list, written when it has an item
    bool Tagged = false;                             // the option is written with its value, an empty one too
    bool Always = false;                             // the value is written even when not set
    bool (*Written)(const TGetText &) = nullptr;     // a further condition for writing it
    QString &(*Clears)(TGetText &) = nullptr;        // read, it empties this other value
};

template <auto Member> QString &Text_Of(TGetText &G) { return G.*Member; }
template <auto Member, auto Field> QString &Field_Of(TGetText &G) { return (G.*Member).*Field; }
template <auto Member> TKeyValueBool &Option_Of(TGetText &G) { return G.*Member; }
template <auto Member> QStringList &Items_Of(TGetText &G) { return G.*Member; }
template <auto Member, auto Field> QStringList &Items_In(TGetText &G) { return (G.*Member).*Field; }

template <auto Member> constexpr TParser_Key Value_Key(const char *Key, bool (*Written)(const TGetText &) = nullptr)
{
    return {.Key = Key, .Text = &Field_Of<Member, &TKeyValue::Value>, .Written = Written};
}
template <auto Member> constexpr TParser_Key File_Key(const char *Key, QString &(*Clears)(TGetText &) = nullptr)
{
    return {.Key = Key, .Text = &Field_Of<Member, &TFile::FileName>, .Clears = Clears};
}
template <auto Member> constexpr TParser_Key Flag_Key(const char *Key, bool (*Written)(const TGetText &) = nullptr)
{
    return {.Key = Key, .Option = &Option_Of<Member>, .Written = Written};
}
template <auto Member> constexpr TParser_Key Tagged_Key(const char *Key)
{
    return {.Key = Key, .Option = &Option_Of<Member>, .Tagged = true};
}

bool With_Header(const TGetText &G) { return !G.Omit_Header.On; }
// One output type at a time: "Force_Po" belongs to the PO output only.
bool Po_Output(const TGetText &G) { return !G.Properties_Output.On && !G.StringTable_Output.On; }

constexpr TParser_Key Parser_Keys[] = {
    {.Key = "AppName", .Text = &Text_Of<&TGetText::AppName>, .Always = true},
    Value_Key<&TGetText::Language>("Language"),
    Value_Key<&TGetText::Encoding>("Source_Encoding"),
    Tagged_Key<&TGetText::Add_Comments>("Commente_Tag"),
    Flag_Key<&TGetText::Force_Po>("Force_Po", &Po_Output),
    Flag_Key<&TGetText::Properties_Output>("Properties_Output"),
    Flag_Key<&TGetText::StringTable_Output>("StringTable_Output"),
    Flag_Key<&TGetText::No_Wrap>("Do not Wrap Lines"),
    Value_Key<&TGetText::Width>("Page_Width"),
    Flag_Key<&TGetText::Indent>("Indented"),
    Flag_Key<&TGetText::Strict>("Strict_Uniforum"),
    Flag_Key<&TGetText::Sort_Output>("Sorted_Output"),
    Flag_Key<&TGetText::Sort_By_File>("Sort_By_File"),
    Tagged_Key<&TGetText::Msgstr_Prefix>("Msgstr_Prefix"),
    Tagged_Key<&TGetText::Msgstr_Suffix>("Msgstr_Suffix"),
    Flag_Key<&TGetText::Qt>("Recognize_Qt"),
    Flag_Key<&TGetText::Kde>("Recognize_Kde"),
    Flag_Key<&TGetText::Boost>("Recognize_Boost"),
    Flag_Key<&TGetText::Trigraphs>("Recognize_Trigraphs"),
    Flag_Key<&TGetText::Debug>("Debug"),
    Flag_Key<&TGetText::No_Location>("No_Location"),
    Flag_Key<&TGetText::Extract_All>("Extract_all"),
    Flag_Key<&TGetText::Join_Existing>("Join_Existing"),
    Flag_Key<&TGetText::Escape>("Use_Escape"),
    Flag_Key<&TGetText::Omit_Header>("Omit_Header"),
    Value_Key<&TGetText::Copyright_Holder>("Copyright_Holder", &With_Header),
    Value_Key<&TGetText::Package_Name>("Package_Name", &With_Header),
    Value_Key<&TGetText::Package_Version>("Package_Version", &With_Header),
    Value_Key<&TGetText::Msgid_Bugs_Address>("Msgid_Bugs_Address", &With_Header),
    {.Key = "Keywords", .Items = &Items_In<&TGetText::Keywords, &TKeyValues::Values>},
    {.Key = "Flags", .Items = &Items_In<&TGetText::Flags, &TKeyValues::Values>},
    {.Key = "BaseFolder", .Text = &Text_Of<&TGetText::BaseFolder>},
    {.Key = "Directories", .Items = &Items_In<&TGetText::Directories, &TFiles::Files>},
    File_Key<&TGetText::FilesFrom>("InputFileList"),
    {.Key = "Extensions", .Items = &Items_Of<&TGetText::Extensions>},
    {.Key = "InputFiles", .Items = &Items_In<&TGetText::InputFiles, &TFiles::Files>},
    // An output folder and an output file exclude each other.
    File_Key<&TGetText::OutputDir>("OutputDir", &Field_Of<&TGetText::Output, &TFile::FileName>),
    File_Key<&TGetText::Output>("OutPutFile", &Field_Of<&TGetText::OutputDir, &TFile::FileName>),
};

const TParser_Key *Parser_Key(const QString &Key)
{
    static const QHash<QString, const TParser_Key *> By_Key = [] {
        QHash<QString, const TParser_Key *> Keys;
        for (const TParser_Key &K : Parser_Keys)
            Keys.insert(QString::fromLatin1(K.Key), &K);
        return Keys;
    }();
    return By_Key.value(Key);
}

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
        // Each key compared exactly, letter case too; a key given twice takes its last value.
        const TParser_Key *K = Parser_Key(Node.Name);
        if (!K)
            continue;
        if (K->Text) {
            K->Text(G) = Node.Value;
            if (K->Clears)
                K->Clears(G).clear();
        } else if (K->Option) {
            TKeyValueBool &Option = K->Option(G);
            Option.On = K->Tagged || uCommon::Str_To_Bool(Node.Value);
            if (K->Tagged)
                Option.Value = Node.Value;
        } else if (!Node.Nodes.empty()) {
            K->Items(G) = Child_Names(Node);
        }
    }
    // The copy beside the program is saved by name, so a moved program folder still finds it.
    if (uCommon::Upper_Text(G.AppName) == uCommon::Upper_Text(Beside))
        G.AppName = QStringLiteral("xgettext");
    return G;
}

// The document's node of G's settings, without the command text made from them.
uParser::TNode Settings_Node(const TGetText &Settings)
{
    uParser::TNode Root{Root_Name, {}, {}};
    TGetText G = Settings;  // the table's fields are reached through a record it may change
    for (const TParser_Key &K : Parser_Keys) {
        if (K.Written && !K.Written(G))
            continue;
        const QString Key = QString::fromLatin1(K.Key);
        if (K.Text) {
            if (K.Always || Is_Set(K.Text(G)))
                TDataTree::Add_Value(Root, Key, K.Text(G));
        } else if (K.Option) {
            if (K.Option(G).On)
                TDataTree::Add_Value(Root, Key, K.Tagged ? K.Option(G).Value : QStringLiteral("True"));
        } else if (!K.Items(G).isEmpty()) {
            TDataTree::Add_List(Root, Key, K.Items(G));
        }
    }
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
    // The default settings are shared with every other window and copy: never written whole. Read
    // nothing there, every setting of G is this window's and the file's others stay.
    if (Read || Is_Default_Document(FileName)) {
        // The command text is made again from the merged settings: it shows what a run of them gives.
        Tree.Root = Root;
        Done = Tree.Merge_To_File(Read ? Settings_Node(*Read) : uParser::TNode(), Message, Largest_Document,
                                  [](uParser::TNode &Merged) {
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
