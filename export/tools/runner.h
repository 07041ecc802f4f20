// Runs command-line tools for an exporter, with their input closed, and keeps "Trace.log" when the
// setting "KeepLogCommande" asks for it. A tool keeps its temporary files in a private folder: the run's own, or
// one of its own outside a run (CTemporairesOutil). No
// secret of a command reaches the trace or a report. A tool that runs longer than the setting "DelaiOutils" allows is
// ended, with what it started.
#pragma once

#include <chrono>
#include <functional>

#include "export/jdk/discovery.h"
#include "export/run/folders.h"
#include "support/errors/error.h"
#include "support/process/command.h"

namespace vxjava {

class CExportGen;

enum class EFinOutil { NonLance = 0, Termine = 1, DelaiDepasse = -1 };

struct stSortieOutil {
    EFinOutil eFin = EFinOutil::NonLance;
    std::optional<int> nCodeSortie;  // none unless the tool ended by itself
    std::string sSortie;             // standard output and standard error, merged, as much as is kept of them
    bool bSortieCoupee = false;      // the tool wrote more than is kept
    CXError erreurLancement;
    CTString sOutil;                     // the program's file name
    std::chrono::milliseconds delai{0};  // that it was given
    bool bDelaiDesReglages = false;      // the limit of "DelaiOutils", not one of the caller's

    bool bReussi() const { return nCodeSortie == 0; }
    // What the tool said or, failing that, what became of it. A report for the user cuts every line of the output at
    // a length that a message can show; the trace keeps them whole.
    enum class ELignes { Coupees, Entieres };
    CTString sCompteRendu(ELignes eLignes = ELignes::Coupees) const;
    std::int64_t nSecondesAccordees() const { return std::chrono::ceil<std::chrono::seconds>(delai).count(); }
    bool bContient(std::string_view sMarque) const { return sSortie.find(sMarque) != std::string::npos; }
};

struct stSurveillance {
    std::function<void()> Rafraichit;    // called every 100 ms, to keep a progress window alive
    std::chrono::milliseconds delai{0};  // after which the tool is ended; 0 for the limit of the settings
    std::string sAttendu;                // once this is printed the wait ends, and the tool runs on
};

class CLanceurOutils {
public:
    explicit CLanceurOutils(CExportGen& exporteur) : m_Export(exporteur) {}

    // These two report a failure to the run's errors, with its cause, the command and the output.
    // The tool must exit with 0, and its output must pass JugeSortieOutil.
    bool bExecuteCommande(const CCommande& commande, CTStringView sCause = {});
    // The command is first adapted to the installed JDK, and the exit status alone decides.
    bool bExecuteOutilJdk(EOutilJdk eOutil, const CCommande& commande, CTStringView sCause = {});

    // These two leave the judgement to the caller.
    stSortieOutil LanceOutil(const CCommande& commande, const stSurveillance& surveillance = {});
    stSortieOutil LanceOutilJdk(EOutilJdk eOutil, const CCommande& commande);

    void SignaleErreurOutil(const CCommande& commande, CTStringView sCause, const stSortieOutil& sortie);
    void SignaleErreurOutilTexte(const CCommande& commande, CTStringView sTexte, CTStringView sCause = {});

private:
    std::chrono::milliseconds Limite() const;
    bool bConclut(const CCommande& commande, const stSortieOutil& sortie, bool bReussi, CTStringView sCause);
    void TraceCommande(const CCommande& commande, const stSortieOutil& sortie);

    CExportGen& m_Export;
};

// The folder where a tool keeps its temporary files: the run's own during a run; outside one, a private folder of
// its own below the user's folder (or, without one, below the system's), removed with what the tool left there once
// the tool ended. Empty when none could be made.
class CTemporairesOutil {
public:
    explicit CTemporairesOutil(const stRepertoires& repertoires);
    ~CTemporairesOutil();
    CTemporairesOutil(const CTemporairesOutil&) = delete;
    CTemporairesOutil& operator=(const CTemporairesOutil&) = delete;

    const CTString& sDossier() const { return m_sDossier; }

private:
    CTString m_sDossier;
    bool m_bPropre = false;  // made for this tool alone
};

// Starts a program that outlives the export. A failure is shown at once.
bool bLanceSansAttendre(CCommande commande);

}  // namespace vxjava
