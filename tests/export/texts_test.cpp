#include <pugixml.hpp>

#include "export/desktop/texts/manifest.h"
#include "export/desktop/texts/pages.h"
#include "export/desktop/texts/scripts.h"
#include "tests/harness/printers.h"

namespace vxjava {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

TEST(Manifest, ListsItsAttributesInOrderAndEndsWithAnEmptyLineOrTheClassPath) {
    stManifeste manifest{u"Paie", u"La paie", u"", u"Acme", u"Acme 2013", u"VXVersion", u"GVXAPaie"};
    const CTString attributes =
        u"Manifest-Version: 1.0\r\nImplementation-Title: Paie\r\nImplementation-Description: La paie\r\n"
        u"Implementation-Version: \r\nImplementation-Vendor: Acme\r\nImplementation-Copyright: Acme 2013\r\n"
        u"Sealed: true\r\nMain-Class: VXVersion\r\nApplet-Class: GVXAPaie\r\n";
    EXPECT_EQ(sTexteManifeste(manifest), attributes + u"\r\n");

    manifest.tabClassPath = {u"a.jar", u"my lib é%.jar"};
    EXPECT_EQ(sTexteManifeste(manifest), attributes + u"Class-Path: a.jar my%20lib%20%C3%A9%25.jar\r\n");
}

TEST(Manifest, KeepsAValueToOneAttributeAndFoldsItBetweenCharacters) {
    const CTString accents(100, u'é');
    const CTString text =
        sTexteManifeste({.sDescription = accents + u"\r\nMain-Class: Evil", .sClassePrincipale = u"Good"});
    for (CTStringView line : DecoupeLignes(text)) EXPECT_LE(sVersUtf8(line).size(), 72u);
    EXPECT_THAT(sRemplace(text, u"\r\n ", u""), HasText(u": " + accents + u" Main-Class: Evil\r\n"));
}

TEST(Scripts, TheLauncherIsInTheConsolesCodePageAndNoNameCanAddACommand) {
    const std::string script =
        sScriptLancement({u"C:\\jdk\\java.exe", {u"My App.jar", u"a.jar", u"b&c%x%.jar"}, u"GVXPPaie"},
                         u"Paie\r\ndel *", u"Java", u"Ostrane");
    EXPECT_THAT(script, StartsWith("rem Ce fichier de commande a \x82t\x82 g\x82n\x82r\x82 par Ostrane lors de "
                                   "l'exportation Java du projet <Paie  del *>.\r\nrem Il peut"));
    EXPECT_THAT(script, HasSubstr("autre OS.\r\n\r\n"
                                  R"("C:\jdk\java.exe" -classpath "My App.jar";a.jar;"b&c%%x%%.jar" GVXPPaie)"
                                  "\r\n\r\nrem La ligne suivante"));
    EXPECT_THAT(script, EndsWith("en cas d'erreur : \r\nif errorlevel 1 pause\r\n"));
}

TEST(Scripts, TheSourcesAreCompiledInTheirOwnEncodingAgainstTheQuotedArchive) {
    const std::string script = sScriptCompilationSources(u"javac.exe", u"UTF-16LE", u"Mon été.jar");
    EXPECT_THAT(script, StartsWith("mkdir .\\bin\r\ndel /S /Q .\\bin\r\nrem La ligne"));
    EXPECT_THAT(script, EndsWith("pause\r\n\"javac.exe\" -encoding UTF-16LE -nowarn -d .\\bin -classpath "
                                 ".\\src;\"Mon \xE9t\xE9.jar\" .\\src\\*.java"));
}

TEST(Pages, EscapeEveryValue) {
    const std::string applet = sPageApplet(u"R&D <é>", {u"GVXAR_D", u"a\"b.jar", 640, 480});
    EXPECT_THAT(applet, HasSubstr("<title>R&amp;D &lt;é&gt;</title>\n"));
    EXPECT_THAT(applet, HasSubstr("width=\"640\" height=\"480\">\n<param name=\"code\" value=\"GVXAR_D.class\" />\n"
                                  "<param name=\"archive\" value=\"a&quot;b.jar\" />\n"));
    EXPECT_THAT(applet, HasSubstr("n'a pas débuté. <BR>\nVérifiez"));
    EXPECT_THAT(applet, EndsWith("</object>\n</td>\n<td />\n</tr>\n</table>\n</body>\n</html>\n\r\n\r\n"));

    const std::string link = sPageWebStart(u"P", u"http://h/a.jnlp?x=1&y=\"", u"a");
    EXPECT_THAT(link, HasSubstr("<a href=\"http://h/a.jnlp?x=1&amp;y=&quot;\">a</a>\n"));
    EXPECT_THAT(link, Not(HasSubstr("<object")));
}

TEST(Pages, TheXmlFilesReadBackAsTheyWereGiven) {
    const auto read = [](const std::string& xml, const char* path) {
        pugi::xml_document document;
        EXPECT_TRUE(document.load_string(xml.c_str())) << xml;
        return pugi::xpath_query(path).evaluate_string(document);
    };
    const std::string jnlp =
        sFichierJNLP({u"http://pc//A&B.jnlp", u"A&B", u"A&B.jar", u"Acme", u"</jnlp>", u"GVXPA_B"});
    EXPECT_EQ(read(jnlp, "/jnlp/@codebase"), "http://pc//");
    EXPECT_EQ(read(jnlp, "/jnlp/@href"), "A&B.jnlp");
    EXPECT_EQ(read(jnlp, "//description"), "</jnlp>");
    EXPECT_EQ(read(jnlp, "//jar/@href"), "A&B.jar");
    EXPECT_EQ(read(jnlp, "//application-desc/@main-class"), "GVXPA_B");
    EXPECT_EQ(read(sFichierJNLP({u"http://pc/apps/"}), "/jnlp/@codebase"), "");

    EXPECT_EQ(read(sProjetEclipse(u"R&D", u"/p/<1>"), "/projectDescription/name"), "R&D");
    EXPECT_EQ(read(sProjetEclipse(u"R&D", u"/p/<1>"), "//ostrane/project"), "/p/<1>");
    EXPECT_EQ(read(sClassPathEclipse(u"A&B.jar"), "//*[@kind='lib']/@path"), ".\\A&B.jar");
}

}  // namespace
}  // namespace vxjava
