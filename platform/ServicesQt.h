// The Qt implementations of the beep, the file dialogs, the print dialog, the clipboard and the help, and the
// installation of them (with the files on disk) in the services record. The question window and the two
// focus-search requests are windows of their own, installed by the program beside these.
#pragma once

#include "platform/Services.h"

class TFenetreAide;

#include <memory>
#include <string>
#include <string_view>

class TBipQt : public IBip
{
public:
    void Bip(int type) override;
};

class TDialoguesFichierQt : public IDialoguesFichier
{
public:
    std::optional<std::string> Ouvre(const TDemandeFichier& demande) override;
    std::optional<std::string> EnregistreSous(const TDemandeFichier& demande) override;
};

class TImpressionQt : public IImpression
{
public:
    std::unique_ptr<QPrinter> ChoisitImprimante(const std::string& titreTravail) override;
};

class TPressePapiersQt : public IPressePapiers
{
public:
    void FixeTexte(const std::string& texte) override;
    std::string Texte() override;
    bool ContientTexte() override;
};

// The help folder's pages, its contents "Quivane.html", shown in the program's own window (no browser needed),
// made at the first request and kept for the session. It holds a window, so it must go before the application.
class TAideQt : public IAide
{
public:
    explicit TAideQt(std::string dossier);
    ~TAideQt() override;

    std::string CheminFichier() override;
    bool FichierPresent() override;
    void AfficheSommaire() override;
    void AfficheRubrique(TContexteAide contexte) override;

private:
    void Montre(const std::string& page);

    std::string Dossier_;
    std::unique_ptr<TFenetreAide> Fenetre_;
};

// The help folder "aide" beside the executable.
std::string DossierAide();

// "label|pattern|label|pattern" as the Qt dialogs take it: "label (pattern);;label (pattern)", "*.*" being every file.
std::string FiltreQt(std::string_view filtre);

// Sets the beep, the file dialogs, the print dialog, the clipboard and the disk files in the record; leaves the
// question window, the focus requests and the help, which hold windows and live beside the application.
void InstalleServicesQt(TServices& services);
