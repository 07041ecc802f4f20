// The small windows of the manifest editor. Each works on one node, which must outlive it, and changes that node only
// when it is confirmed and has refused nothing.
#pragma once

#include "android/manifest/tree.h"
#include "ui/framework/piloted_dialog.h"

namespace vxjava {

class IServiceXML;

class CFenSaisieManifest : public CVXDialogPilot {
protected:
    CFenSaisieManifest(CTStringView sFenetre, IServiceXML& xml, CNoeudManifestAndroid& noeud, HFenetre hParent);

    // Checks the inputs and applies them. False keeps the window open.
    virtual bool bValide() = 0;

    // From now on, what is typed as the name is turned into an XML name at each key.
    void SurveilleNom();
    // The name as XML allows it. None, after a message, when the field is empty.
    std::optional<CTString> LitNom() const;
    bool bNoeudGenere() const { return m_Noeud.eEtat == EEtatManifest::ETAT_GENERE; }

    IServiceXML& m_Xml;
    CNoeudManifestAndroid& m_Noeud;

private:
    void OnOK() final;
    void OnModificationNom();
};

// The name "android:name" adds no attribute: it gives the node its android:name.
class CFenAjoutAttributManifest final : public CFenSaisieManifest {
public:
    CFenAjoutAttributManifest(IServiceXML& xml, CNoeudManifestAndroid& noeud, HFenetre hParent);

private:
    bool bValide() override;
};

// Changes the value of one of the node's attributes or, without an attribute, the node's android:name.
class CFenModifAttributManifest final : public CFenSaisieManifest {
public:
    CFenModifAttributManifest(IServiceXML& xml, CNoeudManifestAndroid& noeud, CAttributManifestAndroid* pAttribut,
                              HFenetre hParent);

private:
    void OnInit() override;
    bool bValide() override;

    CAttributManifestAndroid* m_pAttribut;
};

// Appends children to the node.
class CFenAjoutNoeudManifest final : public CFenSaisieManifest {
public:
    enum class EMode { ParNom = 1, ParXML = 2 };  // also the window's page

    CFenAjoutNoeudManifest(IServiceXML& xml, CNoeudManifestAndroid& noeud, EMode eMode, HFenetre hParent);

private:
    void OnInit() override;
    bool bValide() override;
    bool bAjouteParNom();
    bool bAjouteFragment();

    EMode m_eMode;
};

class CFenModifNoeudManifest final : public CFenSaisieManifest {
public:
    CFenModifNoeudManifest(IServiceXML& xml, CNoeudManifestAndroid& noeud, HFenetre hParent);

private:
    void OnInit() override;
    bool bValide() override;
};

}  // namespace vxjava
