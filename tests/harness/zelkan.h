// Turns Zelkan into Java through the stand-in compiler, the real translator and the real Java back end. The exporter is
// replaced by one that keeps the classes in memory.
//
//   EXPECT_EQ(JavaOf(u"n++", u"n est un entier"), u"vVX_n.opInc();");
//   EXPECT_THAT(Translate({{u"classes/Compte.zk", "CLASSE Compte; FIN"}}).Class(u"GVXCCompte"), HasText(u"VXClasse"));
//
// Code that does not compile throws a devhost::Failure with the compiler's messages, which fails the test.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "hostapi/code/class_description.h"
#include "hostapi/code/expression_analyser.h"
#include "hostapi/code/node_store.h"
#include "hostapi/code/routine.h"
#include "javagen/companions/splash_class.h"
#include "javagen/files/generated_file.h"
#include "javagen/windows/project_windows.h"
#include "tests/harness/temp_folder.h"

namespace vxjava {

class CGenereCodeSourceGen;

struct TranslationOptions {
    bool android = false;
    bool comments = false;
    bool indentation = false;
    bool sources_only = false;
    bool applet = false;
    std::optional<stDescriptionSplash> splash = {};
    // The Android application has an icon, a map, advertising and a known screen, and starts with the device.
    bool android_extras = false;
    // For what Zelkan cannot say: may change each compiled routine, which it knows by name, before it is translated.
    std::function<void(CTStringView routine, UstTraitementCompile& compiled, CMagasinNoeuds& nodes)> edit = {};
    int maps_version = 2;
    // Resolves the imports against the built framework.
    bool imports = false;
    // The project's option that ends a local variable with its block.
    bool block_scopes = false;
    // Answers in place of the stand-in's analyser.
    IAnalyseurExpressions* analyser = nullptr;
    CTString unreadable_element = {};
    // Images outside the project that its windows name, and that the user confirmed for it.
    std::vector<CTString> confirmed_images = {};
    // The routine whose context the IDE refuses to make current.
    CTString refused_context = {};
    std::map<CTString, UstAutomatismes> automatisms = {};  // by routine name
    // By routine name, the procedures of the same element that stand for its ancestors.
    std::map<CTString, std::vector<CTString>> ancestors = {};
    // May change the description of each class.
    std::function<void(CZKCommunClass& description)> edit_class = {};
    // By their text, the statements that are compiled during the generation.
    std::map<CTString, UstListeInstructions> compiled_texts = {};
    // Replaces the run of the whole project.
    std::function<bool(CGenereCodeSourceGen& generator)> run = {};
};

struct Translation {
    bool succeeded = false;
    // As generated, by Java class name.
    std::map<CTString, CTString> classes;
    // What reached the IDE's error pane, warnings included, and their codes.
    std::vector<UstErreurHote> errors;
    std::vector<int> codes;
    // What the generator reported to the exporter.
    std::vector<CTString> export_errors;
    // The detail lines of the progress window, and the IDE's contexts as EditedCode::contexts() lists them.
    std::vector<CTString> progress;
    std::vector<CTString> contexts;
    // The images of the windows, by file name, with the variants that the code asks for.
    std::map<CTString, CDependanceFichier> images;
    // What the Android manifest learns of the windows.
    std::map<CTString, UstInfoFenetreCE> windows;

    // As Tidy leaves it. Fails the test when there is no such class.
    CTString Class(CTStringView name) const;
};

// A whole project, named "Essai" unless the files hold a project.json.
Translation Translate(const Files& files, const TranslationOptions& options = {});

// What surrounds a few statements. They stand in the procedure `Test` of the collection `Code`.
struct Surroundings {
    // Statements that come first, and whose Java is left out: mostly declarations.
    CTString before = {};
    // More of the collection's file: procedures, structures, globals.
    CTString collection = {};
    Files files = {};
    TranslationOptions options = {};
    // Hand-built statements, added after the written ones.
    std::function<void(UstListeInstructions& statements, CMagasinNoeuds& nodes)> build = {};
};

struct StatementTranslation : Translation {
    // The Java of the statements alone, and of the whole collection, as Tidy leaves them.
    CTString java;
    CTString collection;
};

StatementTranslation TranslateStatements(CTStringView statements, const Surroundings& surroundings = {});

// The Java of statements that must translate without error or warning.
CTString JavaOf(CTStringView statements, CTStringView before = {}, CTStringView collection = {});

// The lines that are not blank, without the blanks around them, joined by "\n".
CTString Tidy(CTStringView java);

// Tidy Java with a blank for each line end.
inline CTString OneLine(CTStringView java) {
    return sRemplace(java, u"\n", u" ");
}

}  // namespace vxjava
