// The classes around the project class, judged by the real javac and java.
#include <filesystem>

#include "support/text/conversions.h"
#include "tests/harness/printers.h"
#include "tests/harness/programs.h"
#include "tests/harness/temp_folder.h"

namespace vxjava {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// Exports small projects with vxhost and has javac, java and javap judge what came out: the class
// that the developer may edit, the accessors of an applet and the trees of queries. A test writes
// its project into the fixture's temporary folder, exports it for one target, then reads the
// results or compiles sources against Exe/Essai.jar and runs them. The name in project.json gives
// the archive and the developer's class their name, so the paths in the tests follow it. The tests
// on merging export twice, since the first export makes the class that the second must merge.
class Companions : public testing::Test {
protected:
    Outcome Export(CTStringView target) const {
        return Vxhost({u"export", project.Path(), u"--target", CTString(target)});
    }

    // Compiles sources of the project folder against the exported archive, and runs one of their classes.
    Outcome CompileAndRun(const CTStringArray& sources, const CTString& encoding, const CTString& main_class) const {
        // The class path and the output folder are relative, so they mean the project's only
        // because both commands get the project folder as their working directory below.
        CCommande javac(u"javac", {u"-encoding", encoding, u"-cp", u"Exe/Essai.jar", u"-d", u"out"});
        for (const CTString& source : sources) javac.Ajoute(source);
        // The colon separates class path entries on Unix. UTF-8 is asked for because the tests
        // compare the output with UTF-8 literals such as "Ω".
        CCommande java(u"java", {u"-Dfile.encoding=UTF-8", u"-cp", u"Exe/Essai.jar:out", main_class});
        javac.sDossier = java.sDossier = project.Path();
        const Outcome compiled = RunProgram(javac);
        // When the compilation fails, its outcome is returned instead, so a test that compares the
        // output shows the compiler's messages.
        return compiled.status == 0 ? RunProgram(java) : compiled;
    }

    const TempFolder project{{{u"project.json", R"({"name": "Essai"})"}}};
};

// The first export makes Essai.java, with a generated part between two marker comments. Code is
// added by hand, the file is saved as UTF-16LE, and a second window gives the next export
// something to generate. What lies outside the markers must then be the same bytes.
TEST_F(Companions, TheDevelopersCodeSurvivesTheNextExportOfSources) {
    project.Write(u"windows/Accueil.json", R"({"controls": [{"kind": "button", "name": "Ok"}]})");
    project.Write(u"internal-windows/Pied.json", "{}");
    Outcome exported = Export(u"sources");
    ASSERT_EQ(exported.status, 0) << exported;

    constexpr CTStringView kUserClass = u"Exe/src/Essai.java";
    CTString text = project.ReadText(kUserClass);
    // The last brace closes the class, so the insertion becomes its last members. The static block
    // prints "Ω" as soon as the class is initialized, without a change to any generated method.
    text.insert(text.rfind(u'}'),
                u"static { System.out.println(signe()); }\nstatic String signe() { return \"Ω\"; }\n");
    project.Write(kUserClass, sEncodeTexte(text, EEncodage::Utf16LE));
    project.Write(u"windows/Fiche.json", "{}");
    exported = Export(u"sources");
    ASSERT_EQ(exported.status, 0) << exported;

    const std::string merged = project.Read(kUserClass);
    // The comparison is on encoded bytes, so a merge that kept the words but changed the encoding
    // would fail too. The part between the markers is left out, as it has to change.
    EXPECT_TRUE(merged.starts_with(sEncodeTexte(text.substr(0, text.find(u"// DEBUT")), EEncodage::Utf16LE)));
    EXPECT_TRUE(merged.ends_with(sEncodeTexte(text.substr(text.find(u"// FIN DU")), EEncodage::Utf16LE)));
    // Without this check, an export that left the whole class as it was would pass the two above.
    EXPECT_THAT(project.ReadText(kUserClass), HasText(u"return new Fiche(window);"));
    const CTStringArray sources{CTString(kUserClass), u"Exe/src/Accueil.java", u"Exe/src/Fiche.java"};
    // The window classes are compiled along with Essai, which creates them by name, as in "return
    // new Fiche(window);".
    EXPECT_EQ(CompileAndRun(sources, u"UTF-16LE", u"Essai").output, "Ω\n");
}

// A class with no markers has no part that the export may replace. The export still succeeds, says
// in a warning which file it could not update, and leaves the bytes alone.
TEST_F(Companions, AUserClassWithoutMarkersIsLeftAloneWithAWarning) {
    project.Write(u"Exe/src/Essai.java", "class Essai {}");
    const Outcome exported = Export(u"sources");
    EXPECT_EQ(exported.status, 0);
    EXPECT_THAT(exported.output, AllOf(HasSubstr("Echec de la mise à jour du fichier <"), HasSubstr("Essai.java>.")));
    EXPECT_EQ(project.Read(u"Exe/src/Essai.java"), "class Essai {}");
}

// A second process put a link to a file of mine in place of the developer's class: the class is merged through the
// project's folder, which refuses the link, so nothing of my file comes into the project, and my file is unchanged.
TEST_F(Companions, AUserClassThatBecameALinkToAFileOutsideIsNotRead) {
    project.Write(u"windows/Accueil.json", R"({"controls": [{"kind": "button", "name": "Ok"}]})");
    // This export makes a class with real markers, so the copy that the link will point at is one
    // that could be merged if it were read.
    Outcome exported = Export(u"sources");
    ASSERT_EQ(exported.status, 0) << exported;
    constexpr CTStringView kUserClass = u"Exe/src/Essai.java";
    CTString text = project.ReadText(kUserClass);
    // The word "secret" is what the test looks for later in the project's copy of the class.
    text.insert(text.rfind(u'}'), u"// my own secret\n");
    const TempFolder outside;
    const std::string mine = sEncodeTexte(text, EEncodage::Utf16LE);
    outside.Write(u"Mine.java", mine);
    const std::filesystem::path user_class = sVersUtf8(project.Path(kUserClass));
    // A link cannot be created under a name that is taken, so the class is removed first.
    std::filesystem::remove(user_class);
    std::filesystem::create_symlink(sVersUtf8(outside.Path(u"Mine.java")), user_class);

    project.Write(u"windows/Fiche.json", "{}");
    exported = Export(u"sources");
    EXPECT_EQ(exported.status, 0) << exported;
    EXPECT_THAT(exported.output, HasSubstr("Echec de la mise à jour du fichier <"));
    // Either result is accepted: the link is still there, or a plain file replaced it. Only the
    // second can be searched, because reading through the link would find the word in my own file.
    if (!std::filesystem::is_symlink(user_class)) {
        EXPECT_THAT(project.ReadText(kUserClass), Not(HasText(u"secret")));
    }
    EXPECT_TRUE(outside.Read(u"Mine.java") == mine);
}

// One variable is declared for each type, and javap shows the Java type that its accessor got: an
// integer gives int, one of 8 bytes long, a real double. For f, g and h the test asks only that
// the export succeeds.
TEST_F(Companions, AnAppletCompilesWithEveryKindOfAccessor) {
    project.Write(u"project.zk",
                  "a est un entier; b est un entier sur 8 octets; c est une chaîne; d est un réel; e est un booléen\n"
                  "f est un monétaire; g est une date; h est un tableau d'entiers");
    const Outcome exported = Export(u"applet");
    ASSERT_EQ(exported.status, 0) << exported;
    EXPECT_THAT(RunProgram(u"javap", {u"-cp", project.Path(u"Exe/Essai.jar"), u"GVXAEssai"}).output,
                AllOf(HasSubstr("int geta()"), HasSubstr("long getb()"), HasSubstr("String getc()"),
                      HasSubstr("setd(double)"), HasSubstr("sete(boolean)")));
}

// Each query becomes a class named GVXR and the query's name, without its accent: "Dû" gives
// GVXRDu. Show prints what initArbre returns, and the text of the tree is compared whole, so a
// lost or misplaced clause shows.
TEST_F(Companions, QueriesRebuildTheirTrees) {
    project.Write(u"queries/Dû.json", R"({
        "select": ["c.Nom", {"value": ["SUM", "f.Total"], "as": "Dû"}],
        "from": [{"join": "left", "left": "Client AS c", "right": "Facture AS f", "on": ["=", "c.Id", "f.Client"]}],
        "where": ["AND", ["LIKE", "c.Nom", {"text": "%\"Ω\\%x%"}], [">=", "f.Date", {"parameter": "pDepuis"}],
                  ["NOT NULL", "c.Ville"], ["MATCH", "c.Note", {"text": "a"}], ["BETWEEN", "f.Total", 1, 2.5],
                  ["NOT IN", "c.Id", {"select": ["Client"], "from": ["Litige"]}]],
        "groupBy": ["c.Nom"], "having": [">", ["COUNT"], 1], "orderBy": ["-c.Nom"], "limit": 10,
        "unionAll": {"select": [true], "from": ["Vide"]}})");
    project.Write(u"queries/Change.json",
                  R"({"update": "Client", "set": {"Nom": {"parameter": "p"}}, "where": ["IN", "Id", 1, 2]})");
    project.Write(u"queries/Ajoute.json", R"({"insert": "Client", "set": {"Id": 3}})");
    project.Write(u"queries/Brute.json", R"({"sql": "VACUUM"})");
    // This query belongs to a window instead of the queries folder, and still gets a class of its
    // own, GVXRVide.
    project.Write(u"windows/Fen.json", R"({"queries": {"Vide": {"delete": "Client"}}})");
    const Outcome exported = Export(u"application");
    ASSERT_EQ(exported.status, 0) << exported;

    project.Write(u"Show.java", R"(class Show { public static void main(String[] arguments) throws Exception {
        System.out.println(new GVXRDu().initArbre());
        System.out.println(new GVXRChange().initArbre());
        System.out.println(new GVXRAjoute().initArbre());
        System.out.println(new GVXRVide().initArbre());
        try { new GVXRBrute().initArbre(); } catch (Exception e) { System.out.println(e.getMessage()); }
    }})");
    // Column names lose their table's alias, so c.Nom gives Nom, and the union is a Requete inside
    // the first. The LIKE text loses the % at each end but keeps the one after the backslash. The
    // query given as raw SQL has no tree, so its initArbre throws, and the message is printed.
    EXPECT_EQ(
        CompileAndRun({u"Show.java"}, u"UTF-8", u"Show").output,
        "Requete[Select[Nom, SUM[Total]], From[Jointure[Client, Facture, =[Id, Client]]], "
        "Where[AND[LIKE[Nom, \"Ω\\%x], >=[Date, pDepuis], NOT NULL[Ville], MATCH[Note, a], BETWEEN[Total, 1, 2.5], "
        "Requete[Id, Select[Client], From[Litige]]]], GroupBy[Nom], Having[>[COUNT, 1]], OrderBy[Nom], Limit, "
        "Requete[Select[1], From[Vide]]]\n"
        "Requete[From[Client], Set[Nom, p], Where[IN[Id, 1, 2]]]\n"
        "Requete[From[Client], Set[Id, 3]]\n"
        "Requete[From[Client]]\n"
        "La requête n'a pas été analysée.\n");
}

}  // namespace
}  // namespace vxjava
