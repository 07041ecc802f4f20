/*
 * Writes a list of attributes to a binary buffer and reads it back. The list is a block holding a
 * version, a reserved block, a count and one block per attribute, which in turn holds its kind, an
 * identity block and a value that depends on the kind. Reading and writing must keep the same
 * order of fields. Since each block starts with its length, the reader can jump to its end and
 * pass over fields added there later.
 */
#include "support/streams/buffer.h"
#include "support/values/any.h"
#include "translator/model/type_stream.h"

namespace vxjava {

namespace {

constexpr uint32_t kVersionAttributs = 2;

// Two block lengths, the kind and the identifier.
constexpr size_t kOctetsAttributMin = 16;

void EcritAttribut(const CAttributCommun& attribut, CVXBuffer& flux) {
    // The value returned here must go back to the matching FinBloc; the identity block is closed
    // before this outer one, so the two nest.
    const size_t nBloc = flux.nDebutBloc();
    flux.EcritU32(static_cast<uint32_t>(attribut.nGenreAttribut()));

    const size_t nIdentite = flux.nDebutBloc();
    flux.EcritU32(attribut.nIdAttribut).EcritChaine(attribut.sNom);
    flux.FinBloc(nIdentite);

    switch (attribut.nGenreAttribut()) {
        // A boolean has no value in the stream: its kind and identity are all that is written, and
        // reading it leaves Valeur as a new attribute has it.
        case EGenreAttribut::Booleen: break;
        case EGenreAttribut::Entier: flux.EcritU32(attribut.nValeurEntiere()); break;
        case EGenreAttribut::Chaine: flux.EcritChaine(attribut.sValeurTexte()); break;
        case EGenreAttribut::Any: attribut.Any().EcritEnregistrement(flux); break;
    }
    flux.FinBloc(nBloc);
}

std::optional<CAttributCommun> LitAttribut(CVXBuffer& flux) {
    const size_t nFin = flux.nLitLongueurBloc();
    const auto eGenre = static_cast<EGenreAttribut>(flux.nLitU32());

    CAttributCommun attribut;
    const size_t nFinIdentite = flux.nLitLongueurBloc();
    // The jump to the end of the identity block skips whatever follows the name there.
    flux.LitU32(attribut.nIdAttribut).LitChaine(attribut.sNom).VaA(nFinIdentite);

    switch (eGenre) {
        case EGenreAttribut::Booleen: break;
        case EGenreAttribut::Entier: attribut.Valeur = flux.nLitU32(); break;
        case EGenreAttribut::Chaine: attribut.Valeur = flux.sLitChaine(); break;
        case EGenreAttribut::Any: {
            auto pValeur = std::make_shared<CAny>();
            pValeur->LitEnregistrement(flux);
            attribut.Valeur = pValeur;
            break;
        }
        // An unknown kind is not skipped, although its length is known: it makes bLitAttributs
        // fail for the whole list.
        default: return std::nullopt;
    }
    flux.VaA(nFin);
    // The reads above are not checked one by one; this single test discards the attribute if the
    // buffer has become invalid.
    return flux.bValide() ? std::optional(attribut) : std::nullopt;
}

}  // namespace

void EcritAttributs(const CListeAttributCommun& liste, CVXBuffer& flux) {
    const size_t nBloc = flux.nDebutBloc();
    flux.EcritU32(kVersionAttributs);
    flux.FinBloc(flux.nDebutBloc());  // room for fields of the list itself
    flux.EcritU32(static_cast<uint32_t>(liste.tabAttributs.size()));
    for (const CAttributCommun& attribut : liste.tabAttributs) EcritAttribut(attribut, flux);
    flux.FinBloc(nBloc);
}

bool bLitAttributs(CListeAttributCommun& liste, CVXBuffer& flux) {
    // The old content goes even if reading fails, and a failure part way leaves the attributes
    // already read, so callers must go by the result.
    liste = {};
    const size_t nFin = flux.nLitLongueurBloc();
    flux.nLitU32();  // the version
    // Steps over the reserved block whatever its length; EcritAttributs writes it empty.
    flux.VaA(flux.nLitLongueurBloc());
    for (uint32_t nReste = flux.nLitNombre(kOctetsAttributMin); nReste > 0; --nReste) {
        std::optional<CAttributCommun> attribut = LitAttribut(flux);
        if (!attribut) return false;
        liste.tabAttributs.push_back(std::move(*attribut));
    }
    flux.VaA(nFin);
    return flux.bValide();
}

}  // namespace vxjava
