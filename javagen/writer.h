// What every writer of Java needs from the generator, under short names.
#pragma once

#include "hostapi/project.h"
#include "javagen/java_generator.h"

namespace vxjava {

class CEcrivainJava {
public:
    explicit CEcrivainJava(CGenereCodeSourceJava& gen) : m_Gen(gen) {}

protected:
    CTexteCode& Java() const { return m_Gen.Texte(); }

    // The file being written names these framework classes, and must import them.
    void Utilise(std::initializer_list<CTStringView> tabClasses) const {
        for (CTStringView sClasse : tabClasses) m_Gen.Dependances().AjouteClasseFramework(sClasse);
    }

    // A documentation comment of one line, when comments are on.
    void Javadoc(CTStringView sTexte) const {
        m_Gen.Commentaire(u"/**");
        m_Gen.Commentaire(u" * {0}", sTexte);
        m_Gen.Commentaire(u" */");
    }

    // The element is not excluded, and belongs to the configuration.
    bool bEstGenere(CTStringView sNom, ETypeElement eType) const {
        const IProjetHote& projet = m_Gen.Export().Projet();
        return !projet.Elements().bEstExclu(sNom) && projet.bElementDansConfiguration(sNom, eType);
    }

    CGenereCodeSourceJava& m_Gen;
};

}  // namespace vxjava
