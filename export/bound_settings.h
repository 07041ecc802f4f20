// A target's Java exporter whose settings are one value, and the table that binds each row of the policy
// (support/trust/policy.h) to the field of that value that holds it.
//
// Each target has one such table, and everything that deals with a row goes through it: listing the run's values for
// the policy, setting them aside, writing back the stored value of a row that was set aside and that the user did not
// set, and noting the row that a property of the IDE sets. A row that a target's settings hold and that its table
// lacks is neither decided nor written back: the tests check each target's table against the policy's rows.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "export/java_exporter.h"
#include "export/jdk/adaptation.h"

namespace vxjava {

using FnValeur = std::function<void(CTStringView)>;
using FnEcartee = std::function<bool(CTStringView)>;

// What a field of each kind holds for its row, and how what is set aside leaves it: a text is one value, emptied;
// a list holds one value in each entry, and loses those entries. A target adds the kinds of its own fields beside
// its table.
inline void PourChaqueValeur(const CTString& sTexte, const FnValeur& Valeur) {
    Valeur(sTexte);
}
inline void EcarteValeurs(CTString& sTexte, const FnEcartee& bEcartee) {
    if (bEcartee(sTexte)) sTexte.clear();
}
inline void PourChaqueValeur(const CTStringArray& tabTextes, const FnValeur& Valeur) {
    for (const CTString& sTexte : tabTextes) Valeur(sTexte);
}
inline void EcarteValeurs(CTStringArray& tabTextes, const FnEcartee& bEcartee) {
    std::erase_if(tabTextes, bEcartee);
}

// The field that member pointers lead to, from a value down.
template <auto Premier, auto... Suite, class Valeur>
constexpr auto& ChampDe(Valeur& valeur) {
    if constexpr (sizeof...(Suite) == 0) {
        return valeur.*Premier;
    } else {
        return ChampDe<Suite...>(valeur.*Premier);
    }
}

// One row of a target's table: the row of the policy, the field of the target's settings that holds it, and the
// property by which the IDE sets it.
template <class Cible, class Reglages>
struct stLiaisonLigne {
    const stLignePolitique* pLigne;
    std::optional<EProprieteExport> ePropriete;
    void (*PourChaque)(const Reglages& reglages, const FnValeur& Valeur);
    // In the run's settings: the values for which bEcartee answers true give way to what stands in for them.
    void (*Ecarte)(Cible& exporteur, Reglages& reglages, const FnEcartee& bEcartee);
    // The stored field over the one that the record will hold.
    void (*Reprend)(Reglages& aEcrire, const Reglages& stockes);
    // Whether the value is the row's default, or this user's own command for the run; null for never.
    bool (*bParDefaut)(Cible& exporteur, CTStringView sValeur) = nullptr;
};

// How a target's table is written. Cible is the target's exporter, Reglages its settings value.
template <class Cible, class Reglages>
struct CLiaisons {
    using Ligne = stLiaisonLigne<Cible, Reglages>;
    using FnParDefaut = bool (*)(Cible&, CTStringView);

    // A row held by the field that the member pointers lead to, from the settings value down.
    template <auto... Chemin>
    static constexpr Ligne Champ(const stLignePolitique& ligne, std::optional<EProprieteExport> ePropriete = {},
                                 FnParDefaut bParDefaut = nullptr) {
        return {&ligne,
                ePropriete,
                [](const Reglages& reglages, const FnValeur& Valeur) {
                    PourChaqueValeur(ChampDe<Chemin...>(reglages), Valeur);
                },
                [](Cible&, Reglages& reglages, const FnEcartee& bEcartee) {
                    EcarteValeurs(ChampDe<Chemin...>(reglages), bEcartee);
                },
                [](Reglages& aEcrire, const Reglages& stockes) {
                    ChampDe<Chemin...>(aEcrire) = ChampDe<Chemin...>(stockes);
                },
                bParDefaut};
    }

    // The rows that the desktop and Android share, in the order in which their values are listed: the output, then
    // the JDK's tools with their options and the key store. A tool of a JDK found and default options are their
    // rows' defaults, and so is what the IDE imposed for this run.
    static constexpr std::array<Ligne, 10> Java() {
        using namespace politique;
        using enum EProprieteExport;
        using J = stReglagesJava;
        using P = stParametresJava;
        return {{
            Sortie(),
            Champ<&J::java, &P::sCompilateur>(
                kCompilateur, Compilateur, [](Cible& e, CTStringView) { return e.Jdk().Compilateur().bParDefaut(); }),
            Champ<&J::java, &P::sOptionsCompilation>(
                kOptionsCompilation, OptionsCompilation,
                [](Cible& e, CTStringView s) { return bParmi(s, e.Jdk().OptionsDesNiveaux()); }),
            Champ<&J::java, &P::sOutilExtraction>(
                kExtracteur, OutilExtraction,
                [](Cible& e, CTStringView) { return e.Jdk().OutilExtraction().bParDefaut(); }),
            Champ<&J::java, &P::sOptionsExtraction>(
                kOptionsExtraction, OptionsExtraction,
                [](Cible&, CTStringView s) { return bParmi(s, {CTString(COutilsJdk::kOptionsExtractionParDefaut)}); }),
            Champ<&J::java, &P::sOutilCle>(kOutilCle, OutilCle,
                                           [](Cible& e, CTStringView) { return e.Jdk().OutilCle().bParDefaut(); }),
            Champ<&J::java, &P::sCommandeCle>(kCommandeCle, CommandeCle,
                                              [](Cible& e, CTStringView s) {
                                                  return bParmi(s, {e.Signature().ConstruitCommandeGenKey(true),
                                                                    e.Signature().ConstruitCommandeGenKey(false)});
                                              }),
            Champ<&J::java, &P::sFichierCles>(kFichierCles, FichierCles,
                                              [](Cible& e, CTStringView) { return e.bFichierClesImpose(); }),
            Champ<&J::java, &P::sOutilSignature>(
                kSignataire, OutilSignature,
                [](Cible& e, CTStringView) { return e.Jdk().OutilSignature().bParDefaut(); }),
            Champ<&J::java, &P::sOptionsSignature>(
                kOptionsSignature, OptionsSignature,
                [](Cible& e, CTStringView s) { return bParmi(s, {e.Signature().pszGetOptionsSignatureParDefaut()}); }),
        }};
    }

    // The proposed output takes the place of one set aside.
    static constexpr Ligne Sortie() {
        return {&politique::kSortie,
                EProprieteExport::NomSortie,
                [](const Reglages& reglages, const FnValeur& Valeur) { Valeur(reglages.sortie.sChemin); },
                [](Cible& exporteur, Reglages& reglages, const FnEcartee& bEcartee) {
                    if (bEcartee(reglages.sortie.sChemin)) reglages.sortie = exporteur.SortieParDefaut();
                },
                [](Reglages& aEcrire, const Reglages& stockes) { aEcrire.sortie = stockes.sortie; },
                [](Cible& exporteur, CTStringView) { return exporteur.bSortieImposee(); }};
    }

    // A table made of several, in order.
    template <std::size_t... N>
    static constexpr auto Joint(const std::array<Ligne, N>&... tables) {
        std::array<Ligne, (N + ...)> tabLignes{};
        std::size_t n = 0;
        ((std::ranges::copy(tables, tabLignes.begin() + n), n += N), ...);
        return tabLignes;
    }

private:
    // Options are their text, which is empty or one of what the exporter proposes for their default.
    static bool bParmi(CTStringView sOptions, const std::vector<CTString>& tabDefauts) {
        return sOptions.empty() || std::ranges::find(tabDefauts, sOptions) != tabDefauts.end();
    }
};

// The exporter of one target: its settings are a value of type ReglagesCible, which Cible's table binds row by row.
template <class Cible, class ReglagesCible>
class CExportJavaCible : public CExportJavaBase {
public:
    using Liaisons = CLiaisons<Cible, ReglagesCible>;

    // What the record holds once written: the run's settings, but for the rows set aside and not set by the user.
    ReglagesCible ReglagesAEcrire() const {
        ReglagesCible reglages = ReglagesDuRun();
        for (const typename Liaisons::Ligne& liaison : Cible::Lignes()) {
            if (bEcritStockee(*liaison.pLigne)) liaison.Reprend(reglages, m_Stockes);
        }
        return reglages;
    }

protected:
    using CExportJavaBase::CExportJavaBase;

    // The run's settings, as one value, and the value that replaces them.
    virtual ReglagesCible ReglagesDuRun() const = 0;
    virtual void RemplaceReglagesDuRun(const ReglagesCible& reglages) = 0;

    void RetientStockes() override { m_Stockes = ReglagesDuRun(); }

    // Every value of each row, in the order of the table. A place is shown relative to the project, and options are
    // known by their text with no secret in it.
    std::vector<stValeurRestreinte> ValeursRestreintes() override {
        Cible& exporteur = static_cast<Cible&>(*this);
        const ReglagesCible reglages = ReglagesDuRun();
        std::vector<stValeurRestreinte> tabValeurs;
        for (const typename Liaisons::Ligne& liaison : Cible::Lignes()) {
            const stLignePolitique& ligne = *liaison.pLigne;
            liaison.PourChaque(reglages, [&](CTStringView sBrute) {
                const CTString sValeur = sTelQueDecidee(ligne, sBrute);
                const bool bLieu = ligne.eSorte == ESorteRestreinte::Lieu || ligne.eSorte == ESorteRestreinte::Fichiers;
                const bool bParDefaut = liaison.bParDefaut && liaison.bParDefaut(exporteur, sBrute);
                tabValeurs.push_back(
                    {&ligne, sValeur, bLieu ? Repertoires().RendRelatifAuProjet(sValeur) : sValeur, bParDefaut});
            });
        }
        return tabValeurs;
    }

    void Ecarte(const stLignePolitique& ligne, const FnEcartee& bEcartee) override {
        ReglagesCible reglages = ReglagesDuRun();
        const FnEcartee bEcarteeTelleQueDecidee = [&](CTStringView sBrute) {
            return bEcartee(sTelQueDecidee(ligne, sBrute));
        };
        for (const typename Liaisons::Ligne& liaison : Cible::Lignes()) {
            if (liaison.pLigne == &ligne) liaison.Ecarte(static_cast<Cible&>(*this), reglages, bEcarteeTelleQueDecidee);
        }
        RemplaceReglagesDuRun(reglages);
    }

    // A value that the IDE sets through a property is this user's choice.
    bool bEcritPropriete(EProprieteExport ePropriete, const CAny& valeur) override {
        if (!CExportJavaBase::bEcritPropriete(ePropriete, valeur)) return false;
        NoteChoixDeLaPropriete(ePropriete);
        return true;
    }
    void NoteChoixDeLaPropriete(EProprieteExport ePropriete) {
        for (const typename Liaisons::Ligne& liaison : Cible::Lignes()) {
            if (liaison.ePropriete == ePropriete) NoteChoix(*liaison.pLigne);
        }
    }

private:
    static CTString sTelQueDecidee(const stLignePolitique& ligne, CTStringView sBrute) {
        return ligne.eSorte == ESorteRestreinte::Options ? sOptionsSansSecrets(sBrute) : CTString(sBrute);
    }

    ReglagesCible m_Stockes;  // as the record was read, before what the IDE imposes
};

}  // namespace vxjava
