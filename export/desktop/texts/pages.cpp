/*
 * Fills fixed templates to produce the HTML pages of an applet or a Web Start link, the JNLP
 * descriptor and two Eclipse project files. Values go through sEchappeXml into numbered fields,
 * and the finished text is converted to UTF-8 once, at the end, to match the encoding that the
 * templates declare. Both HTML pages share one frame, which sPage puts around a body that is
 * already complete. Nothing is written to disk and no state is kept.
 */
#include "export/desktop/texts/pages.h"

#include "export/desktop/messages.h"
#include "support/text/conversions.h"

namespace vxjava {
namespace {

// The images asked for here and in kApplet must keep the sFichier names of kImagesPage, letter
// case included: a case-sensitive web server would not find vide.gif under its library name,
// Vide.gif. The style rules have braces of their own, so the template relies on Formate replacing
// only numbered fields.
constexpr CTStringView kDebutPage =
    uR"html(<html xmlns="http://www.w3.org/1999/xhtml">
<head>
<meta http-equiv="Content-type" content="text/html; charset=utf-8" />
<title>{0}</title>
<style type="text/css">
.l-0{font-family:Verdana, Arial, Helvetica, sans-serif;font-size:18pt;font-weight:bold;text-align:center;vertical-align:middle;background-image:url(Java_BG.jpg)}
.l-1{border-top:solid 1px #999999;border-bottom:solid 3px #FBC100;border-left:solid 1px #999999;}
.l-2{border-top:solid 1px #999999;border-bottom:solid 3px #FBC100;border-right:solid 1px #999999;border-left:none 0px}
.l-3{border-top:solid 1px #999999;border-bottom:solid 3px #FBC100;}
</style>
</head>
<body>
<table width=100% cellspacing=0>
<tr class="l-0">
<td class=l-1>
<img src=vide.gif width=112>
</td>
<td width=100% height=88 class=l-3>
{0}</td>
<td valign=bottom class=l-2>
<img src=Powered_By_Ostrane.gif width=112 height=40>
</td>
</tr>
<tr>
<td colspan=2 height=10 />
</tr>
<tr>
<td />
<td align=center>
)html";

constexpr CTStringView kFinPage = u"</td>\n<td />\n</tr>\n</table>\n</body>\n</html>\n\r\n\r\n";

// The object, embed and noembed elements are nested as successive fallbacks. Class, archive and
// size appear in both the object and the embed through the same fields, so that the two cannot
// differ; a change to one set of parameters usually needs its twin changed too.
constexpr CTStringView kApplet =
    u"<object\n"
    u"classid=\"clsid:8AD9C840-044E-11D1-B3E9-00805F499D93\"\n"
    u"width=\"{2}\" height=\"{3}\">\n"
    u"<param name=\"code\" value=\"{0}.class\" />\n"
    u"<param name=\"archive\" value=\"{1}\" />\n"
    u"<param name=\"type\" value=\"application/x-java-applet;version=1.4.2\">\n"
    u"<param name=\"scriptable\" value=\"false\">\n"
    u"<param name=\"separate_jvm\" value=\"true\">\n"
    u"<param name=\"classloader_cache\" value=\"false\">\n"
    u"<comment>\n"
    u"<embed\n"
    u"type=\"application/x-java-applet;version=1.4.2\" \n"
    u"code=\"{0}.class\" \n"
    u"archive=\"{1}\" \n"
    u"width=\"{2}\" height=\"{3}\" scriptable=\"false\"\n"
    u"pluginspage=\"https://www.java.com/download/\">\n"
    u"<noembed>\n"
    u"<br /><br /><br /><br /><br /><br />\n"
    u"<img src=\"Java.gif\">\n"
    u"<br /><br />\n"
    u"{4}</noembed>\n"
    u"</embed>\n"
    u"</comment>\n"
    u"</object>\n";

// Field 1 is both the title and the base of the file's own name, and the archive in field 4 is
// found relative to the codebase. Java Web Start grants all-permissions only to signed archives.
constexpr CTStringView kJnlp =
    u"<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
    u"<jnlp spec=\"1.0+\" codebase=\"{0}\" href=\"{1}.jnlp\">\r\n"
    u"<information>\r\n"
    u"\t<title>{1}</title>\r\n"
    u"\t<vendor>{2}</vendor> \r\n"
    u"\t<description>{3}</description>\r\n"
    u"\t<offline-allowed/>\r\n"
    u"</information>\r\n"
    u"<security> \r\n"
    u"\t<all-permissions/>\r\n"
    u"</security>\r\n"
    u"<resources>\r\n"
    u"\t<j2se version=\"1.5+\"/>\r\n"
    u"\t<jar href=\"{4}\"/>\r\n"
    u"</resources>\r\n"
    u"<application-desc main-class=\"{5}\"/>\r\n"
    u"</jnlp>\r\n";

constexpr CTStringView kProjetEclipse =
    u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    u"<projectDescription>\r\n"
    u"\t<name>{0}</name>\r\n"
    u"\t<comment></comment>\r\n"
    u"\t<projects>\r\n"
    u"\t</projects>\r\n"
    u"\t<buildSpec>\r\n"
    u"\t\t<buildCommand>\r\n"
    u"\t\t\t<name>org.eclipse.jdt.core.javabuilder</name>\r\n"
    u"\t\t\t<arguments>\r\n"
    u"\t\t\t</arguments>\r\n"
    u"\t\t</buildCommand>\r\n"
    u"\t</buildSpec>\r\n"
    u"\t<natures>\r\n"
    u"\t\t<nature>org.eclipse.jdt.core.javanature</nature>\r\n"
    u"\t\t<nature>fr.brimlow.ostrane.VXJava.ostranenature</nature>\r\n"
    u"\t</natures>\r\n"
    u"\t<ostrane>\r\n"
    u"\t\t<project>{1}</project>\r\n"
    u"\t</ostrane>\r\n"
    u"</projectDescription>\r\n";

// The src and bin folders are those that sScriptCompilationSources compiles from and into, so a
// renamed folder must change in both places.
constexpr CTStringView kClassPathEclipse =
    u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    u"<classpath>\r\n"
    u"\t<classpathentry kind=\"src\" path=\"src\"/>\r\n"
    u"\t<classpathentry kind=\"con\" path=\"org.eclipse.jdt.launching.JRE_CONTAINER\"/>\r\n"
    u"\t<classpathentry kind=\"lib\" path=\".\\{0}\"/>\r\n"
    u"\t<classpathentry kind=\"output\" path=\"bin\"/>\r\n"
    u"</classpath>\r\n";

// Fills a template with values that are all escaped.
template <class... Valeurs>
CTString sBalisage(CTStringView sModele, const Valeurs&... valeurs) {
    return Formate(sModele, sEchappeXml(valeurs)...);
}

// The body is joined on after the frame has been filled, so braces inside it are not read as
// fields and its markup is not escaped a second time.
std::string sPage(CTStringView sProjet, CTStringView sCorps) {
    return sVersUtf8(Concatene(sBalisage(kDebutPage, sProjet), sCorps, kFinPage));
}

// The folder of the address, with its final slash.
CTStringView sCodebase(CTStringView sAdresse) {
    // The slash is sought backwards from the extension, so slashes after it do not count:
    // a/b/x.jnlp gives a/b/, and a/x.jnlp?k=b/c gives a/. Without the extension, or without a
    // slash before it, the codebase is empty. The result is a view into the address and must not
    // outlive it.
    const size_t nExtension = sAdresse.find(u".jnlp");
    if (nExtension == kIntrouvable) return {};
    const size_t nBarre = sAdresse.rfind(u'/', nExtension);
    return nBarre == kIntrouvable ? CTStringView() : sAdresse.substr(0, nBarre + 1);
}

}  // namespace

std::string sPageApplet(CTStringView sProjet, const stApplet& applet) {
    // Does not use sBalisage, which would escape every argument: the names are escaped one by one,
    // the sizes are numbers, and the message goes in as it stands.
    return sPage(sProjet, Formate(kApplet, sEchappeXml(applet.sClasse), sEchappeXml(applet.sArchive), applet.nLargeur,
                                  applet.nHauteur, msg::kAppletNonLancee.sTexte()));
}

std::string sPageWebStart(CTStringView sProjet, CTStringView sAdresse, CTStringView sNom) {
    return sPage(sProjet, sBalisage(u"<a href=\"{0}\">{1}</a>\n", sAdresse, sNom));
}

std::string sFichierJNLP(const stDescriptionJNLP& description) {
    return sVersUtf8(sBalisage(kJnlp, sCodebase(description.sAdresse), description.sNom, description.sVendeur,
                               description.sDescription, description.sArchive, description.sClassePrincipale));
}

std::string sProjetEclipse(CTStringView sProjet, CTStringView sFichierProjet) {
    return sVersUtf8(sBalisage(kProjetEclipse, sProjet, sFichierProjet));
}

std::string sClassPathEclipse(CTStringView sArchive) {
    return sVersUtf8(sBalisage(kClassPathEclipse, sArchive));
}

}  // namespace vxjava
